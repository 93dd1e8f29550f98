/*
 * Asks the user to confirm a system update and hands over to the external updater.
 * AtualizaEConfirma is the entry: it brings the updater itself up to date, then shows the
 * confirmation dialog unless one is already visible. The dialog lists the programs connected to
 * the database, and its update button goes on only if no other connection is listed, an updater is
 * configured and a verified local copy could be prepared. Once the updater starts, the application
 * ends. The forced path first looks for a new version, then joins the same entry.
 */
#include "shell/forms/UnConfirmaAtualz.h"
#include "shell/forms/UnSplash.h"

#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnPastaServidor.h"
#include "shared/UnShell.h"
#include "shared/UnWeb.h"
#include "shell/UnAtualizacao.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QUrl>
#include <QVBoxLayout>

namespace ui = platform::ui;

TfrmConfirmaAtualz::TfrmConfirmaAtualz(QWidget* parent) : QDialog(parent)
{
    // AtualizaEConfirma looks for an open dialog by this object name, so both places must change
    // together.
    setObjectName(QStringLiteral("frmConfirmaAtualz"));
    setWindowTitle(QStringLiteral("Confirmação de Atualização"));
    const QString sistema = shell::kNomePrograma;  // the product's title
    auto* layout = new QVBoxLayout(this);
    PageControl1 = new QTabWidget(this);
    layout->addWidget(PageControl1);

    auto* aba1 = new QWidget;
    auto* l1 = new QVBoxLayout(aba1);
    for (const QString& t : {QStringLiteral("Já está disponível no site uma nova versão do sistema ") + sistema + QLatin1Char('.'),
                             QStringLiteral("OBSERVAÇÕES IMPORTANTES:"),
                             QStringLiteral("1. Para fazer esta atualização o seu sistema será finalizado."),
                             QStringLiteral("2. Feche as demais telas para salvar as informações."),
                             QStringLiteral("3. Solicite a todos os usuários para que fechem o sistema ") + sistema + QLatin1Char('.'),
                             QStringLiteral("4. Finalize todos os aplicativos vinculados ao ") + sistema
                                 + QStringLiteral(" em toda a rede.")})
        l1->addWidget(new QLabel(t, aba1));
    lbAqui = new QLabel(QStringLiteral("Clique <a href=\"#\">aqui</a> para consultar o conteúdo das últimas atualizações."), aba1);
    // The "#" target only makes the label emit linkActivated. The address is read from the
    // settings at each click, and one that LinkWebValido rejects opens nothing, without a message.
    connect(lbAqui, &QLabel::linkActivated, this, [] {
        const QString noticias = shared::settingValue(QStringLiteral("Web/NoticiasAtualizacao"));
        if (LinkWebValido(noticias))
            shared::openDesktopUrl(QUrl(noticias));
    });
    l1->addWidget(lbAqui);
    auto* botoes = new QHBoxLayout;
    btatualiza = new QPushButton(QStringLiteral("Atualizar o Sistema"), aba1);
    btCancelar = new QPushButton(QStringLiteral("Cancelar"), aba1);
    botoes->addWidget(btatualiza);
    botoes->addWidget(btCancelar);
    l1->addLayout(botoes);
    PageControl1->addTab(aba1, QStringLiteral("1. Atualização"));

    auto* aba2 = new QWidget;
    auto* l2 = new QVBoxLayout(aba2);
    sgAplicativos = new QTableWidget(0, 2, aba2);
    // Both headers are hidden because ListaAplicativos writes the column captions into row 0 of
    // the grid itself.
    sgAplicativos->horizontalHeader()->hide();
    sgAplicativos->verticalHeader()->hide();
    sgAplicativos->setColumnWidth(0, 299);
    sgAplicativos->setColumnWidth(1, 231);
    sgAplicativos->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l2->addWidget(sgAplicativos);
    btVerificarNovamente = new QPushButton(QStringLiteral("Verificar Novamente"), aba2);
    l2->addWidget(btVerificarNovamente);
    PageControl1->addTab(aba2, QStringLiteral("2. Aplicativos em Execução"));

    connect(btatualiza, &QPushButton::clicked, this, [this] { btatualizaClick(); });
    connect(btCancelar, &QPushButton::clicked, this, [this] { btCancelarClick(); });
    connect(btVerificarNovamente, &QPushButton::clicked, this, [this] { btVerificarNovamenteClick(); });
    // Opening the second page repeats what its button does, so the user sees a current list
    // without pressing it.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int aba) {
        if (aba == 1)
            btVerificarNovamenteClick();
    });
}

// Each showing starts on the first page with the update button focused. The listing is needed even
// though its page is hidden: btatualizaClick counts aplicativos_, which is otherwise filled only
// when page 2 opens or its button is pressed.
void TfrmConfirmaAtualz::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    PageControl1->setCurrentIndex(0);
    btatualiza->setFocus();
    ListaAplicativos();
}

void TfrmConfirmaAtualz::ListaAplicativos()
{
    // The main connection, in a transaction of its own so that each listing
    // sees a fresh snapshot of the monitoring tables.
    platform::db::Database& banco = shared::mainConnection().IBDezeridi;
    platform::db::Transaction tr(&banco);
    // Emptied first because the loop appends; without this a repeated listing would count the same
    // connections twice and block the update.
    aplicativos_.clear();
    for (const AplicativoConectado& a : AplicativosConectados(tr))
        aplicativos_.append({a.endereco, a.programa});
    // The rows are already copied into aplicativos_, so the transaction can end before the grid is
    // filled.
    tr.commit();
    // One extra row holds the captions: 3 connections give 4 rows, with connection 0 in row 1.
    // Count connections from aplicativos_, not from the grid's rows.
    sgAplicativos->setRowCount(aplicativos_.size() + 1);
    sgAplicativos->setItem(0, 0, new QTableWidgetItem(QStringLiteral("IP do Computador")));
    sgAplicativos->setItem(0, 1, new QTableWidgetItem(QStringLiteral("Aplicativo")));
    for (int i = 0; i < aplicativos_.size(); ++i) {
        sgAplicativos->setItem(i + 1, 0, new QTableWidgetItem(aplicativos_[i].first));
        sgAplicativos->setItem(i + 1, 1, new QTableWidgetItem(aplicativos_[i].second));
    }
}

// GravaDesconectar runs before the new listing, the reverse of showEvent, which lists without it.
void TfrmConfirmaAtualz::btVerificarNovamenteClick()
{
    GravaDesconectar();
    ListaAplicativos();
}

// Runs the checks from the cheapest to the one that prepares files, and each refusal shows its
// reason and leaves the dialog open for another try. Only the last step, starting the updater,
// leads to the end of the program.
void TfrmConfirmaAtualz::btatualizaClick()
{
    GravaDesconectar();
    // This workstation holds one attachment, its main connection (the
    // listing reads through it): any other is another workstation's or
    // another program's.
    if (aplicativos_.size() > 1) {
        ui::showError(QStringLiteral("A atualização não poderá ser executada neste momento pois existem outros usuários ou "
                                     "aplicativos na rede que estão conectados ao banco de dados do ")
                      + shell::kNomePrograma + QStringLiteral(".\n\nVerifique na aba 2 os aplicativos que "
                      "estão em execução neste momento. Deve existir apenas 1 conexão aberta do ")
                      + NomeExecutavel + QStringLiteral(". Os demais aplicativos da lista devem ser fechados.\n\nVerifique "
                      "o IP do computador que está com o aplicativo aberto e solicite ao usuário deste computador que "
                      "feche o aplicativo."));
        return;
    }
    // Tested before the local copy is prepared, so a workstation without an updater leaves no
    // prepared folder behind.
    if (shared::programaConfigurado(QStringLiteral("Programas/Atualizador")).isEmpty()) {
        ui::showError(QStringLiteral("O programa de atualização não está configurado neste computador."));
        return;
    }
    // The updater installs only a local copy checked against the signed
    // manifest, never the share's files.
    const PreparoAtualizacao preparo = PreparaAtualizacaoLocal(
        QDir(PastaExecutavel).filePath(NomeExecutavel), PastaUpdate, true);
    // Has its own message because here the files are not reported as failing the manifest check;
    // preparo.motivo gives the reason.
    if (preparo.decisao == DecisaoAtualizacao::Anterior) {
        ui::showError(QStringLiteral("A atualização não será instalada: ") + preparo.motivo + QLatin1Char('.'));
        return;
    }
    // Tests for the one accepted decision instead of listing the bad ones, so a value added later
    // to DecisaoAtualizacao is refused until it is handled here.
    if (preparo.decisao != DecisaoAtualizacao::Instalar) {
        ui::showError(QStringLiteral("Os arquivos da atualização na pasta ") + PastaUpdate
                      + QStringLiteral(" não conferem com o manifesto de atualização e não serão instalados.\n")
                      + preparo.motivo);
        return;
    }
    // An empty text means the updater is accepted; any other text is the reason shown. From this
    // point a prepared local folder exists, so both remaining failures discard it before they
    // return.
    if (const QString recusa = RecusaAtualizador(preparo.pastaLocal); !recusa.isEmpty()) {
        DescartaAtualizacaoLocal(preparo.pastaLocal);
        ui::showError(QStringLiteral("A atualização não será feita: ") + recusa);
        return;
    }
    // The updater receives the prepared local folder and the user's id, so it_iIdUsuario has to be
    // set before the dialog is shown.
    if (!shared::iniciaProgramaConfigurado(QStringLiteral("Programas/Atualizador"),
                                           ArgumentosAtualizacaoConfirmada(preparo.pastaLocal, it_iIdUsuario))) {
        DescartaAtualizacaoLocal(preparo.pastaLocal);
        ui::showError(QStringLiteral("O programa de atualização não pôde ser iniciado."));
        return;
    }
    // Set before the exit request, so that a close of this dialog while the program ends does not
    // write "CONECTAR". QCoreApplication::exit only asks the event loops to finish; the method
    // still returns normally.
    iniciouAtualizador_ = true;
    QCoreApplication::exit(0);
}

// Giving up the update writes "CONECTAR", after the GravaDesconectar calls the buttons may have
// made. When the updater has started this is skipped, since the program is ending for the
// installation.
void TfrmConfirmaAtualz::closeEvent(QCloseEvent* event)
{
    if (!iniciouAtualizador_)
        GravaArquivoConectado(QStringLiteral("CONECTAR"));
    QDialog::closeEvent(event);
}

TfrmForcaAtualizacao::TfrmForcaAtualizacao(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmForcaAtualizacao"));
    setWindowTitle(QStringLiteral("Forçar Atualização"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Deseja forçar a atualização do sistema?"), this));
    auto* botoes = new QHBoxLayout;
    btnSim = new QPushButton(QStringLiteral("Sim"), this);
    btnNao = new QPushButton(QStringLiteral("Não"), this);
    botoes->addWidget(btnSim);
    botoes->addWidget(btnNao);
    layout->addLayout(botoes);
    connect(btnSim, &QPushButton::clicked, this, [this] { btnSimClick(); });
    // Refusing needs no handler of its own: nothing has been fetched or changed before the user
    // answers.
    connect(btnNao, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmForcaAtualizacao::btnSimClick()
{
    // Without a fresh manifest nothing downloaded can be verified: fetch it.
    try {
        // Only ErroVerificacaoVersao is caught; another exception leaves this method with the
        // dialog still open.
        ProcuraNovaVersao(VersaoERP, QStringLiteral("forcar"));
    } catch (const ErroVerificacaoVersao&) {
        ui::messageBox(QStringLiteral("Não foi possível verificar se existe uma nova versão do sistema pois não "
                                      "conseguiu acesso ao site da Quorvel."),
                       ui::Icon::None);
        reject();
        return;
    }
    // The confirmation gets this dialog's parent, not this dialog, which closes right after. The
    // result is ignored: accept() means that the version check worked, not that an update was
    // started.
    shell::forms::AtualizaEConfirma(parentWidget(), idUsuario);
    accept();
}

namespace shell::forms {

// False means the updater could not be brought up to date and no confirmation was shown. True
// means the confirmation was shown or was already open; it does not tell whether the user went
// ahead.
bool AtualizaEConfirma(QWidget* parent, int idUsuario)
{
    // Comes first because the confirmation ends by starting that updater.
    if (!AtualizaAtualizador(UltimoManifestoSite()))
        return false;
    // A second request while the dialog is on screen counts as done, which avoids two
    // confirmations at once. Hidden dialogs with that name are passed over.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("frmConfirmaAtualz") && w->isVisible())
            return true;
    TfrmConfirmaAtualz confirma(parent);
    // Both fields are filled before execDialog, as the buttons can be used as soon as the dialog
    // shows.
    confirma.FileNameBancoDados = shared::mainConnection().IBDezeridi.databaseName();
    confirma.it_iIdUsuario = idUsuario;
    ui::execDialog(confirma);
    return true;
}

}  // namespace shell::forms
