/*
 * Runs the start-up behind a splash dialog: finds the server ini, tests the connection, brings the
 * schema up to date and closes the connection again. The first showEvent queues FormShow, which
 * runs ProcuraLocalIniServidor and then ConectaBanco; the ini's path passes between them in
 * localarquivoiniteste. A step that fails sets erroconexao to 10 and calls solicitaTermino, and
 * the code after it tests these marks instead of a return value.
 */
#include "shell/UnSplash.h"

#include "platform/core/Paths.h"
#include "platform/db/Migrations.h"
#include "platform/ui/Messages.h"
#include "shell/UnAtualizacao.h"
#include "shell/UnConfiguracaoBanco.h"
#include "shell/UnLocalIni.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QStatusBar>
#include <QTimer>
#include <QVBoxLayout>

namespace ui = platform::ui;
using platform::db::DatabaseError;

namespace {
// Not an owner: whoever creates the splash also frees it, and the destructor only clears this
// pointer.
TfrmSplash* g_splash = nullptr;

// Override cursors form a stack, so each set needs its restore; the destructor gives it on every
// early return of ConectaBanco.
struct WaitCursor {
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
};
}  // namespace

TfrmSplash* frmSplash() { return g_splash; }
void setFrmSplash(TfrmSplash* splash) { g_splash = splash; }

// The transaction is built on the address of IBD_Teste, which the class declares first; keep that
// order, so that the database is constructed before the transaction and destroyed after it.
TfrmSplash::TfrmSplash(QWidget* parent)
    : QDialog(parent), IBTransaction1(&IBD_Teste), programIni_(ArquivoIniPrograma()),
      programFolder_(platform::programFolder()), today_(QDate::currentDate())
{
    setObjectName(QStringLiteral("frmSplash"));
    setWindowTitle(QStringLiteral("Aviso do Sistema"));
    IBD_Teste.setDefaultTransaction(&IBTransaction1);

    auto* layout = new QVBoxLayout(this);
    lblVersao = new QLabel(this);
    lblVersao->setObjectName(QStringLiteral("lblVersao"));
    layout->addStretch();
    layout->addWidget(lblVersao);
    StatusBar1 = new QStatusBar(this);
    StatusBar1->setSizeGripEnabled(false);
    layout->addWidget(StatusBar1);
    resize(480, 300);
}

TfrmSplash::~TfrmSplash()
{
    if (g_splash == this)
        g_splash = nullptr;
}

void TfrmSplash::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    // A show event comes again whenever the dialog is hidden and shown; the start-up must run
    // once.
    if (shown_)
        return;
    shown_ = true;
    // Let the splash paint before the start-up work.
    QTimer::singleShot(0, this, &TfrmSplash::FormShow);
}

void TfrmSplash::keyPressEvent(QKeyEvent* event)
{
    // QDialog would only close on Escape; this path also records that the application is to end.
    if (event->key() == Qt::Key_Escape) {
        solicitaTermino();
        return;
    }
    QDialog::keyPressEvent(event);
}

void TfrmSplash::mostraStatus(const QString& text)
{
    StatusBar1->showMessage(text);
    // The start-up blocks the event loop, so the text would not paint without this. It also
    // delivers waiting key presses: an Escape can set terminar_ in the middle of a step, which is
    // why FormShow tests it at the end.
    QApplication::processEvents();
}

void TfrmSplash::solicitaTermino()
{
    terminar_ = true;
    bAutorizado = false;
    // When FormShow is called without the dialog on screen, there is nothing to close and the two
    // flags alone carry the request.
    if (isVisible())
        reject();
}

void TfrmSplash::FormShow()
{
    lblVersao->setText(QStringLiteral("Atualização: ") + RetornaDataArquivo(QCoreApplication::applicationFilePath()).chopped(3));
    QApplication::processEvents();
    AlterarSenha = false;
    iTentativa = 0;
    erroconexao = 0;

    ProcuraLocalIniServidor();
    QApplication::processEvents();
    ConectaBanco();
    QApplication::processEvents();

    mostraStatus(QStringLiteral("Identificação do Usuário para Entrar no Sistema"));
    if (erroconexao == 10 || terminar_)
        return;

    // Screen pictures left behind by the error screen.
    const QDir here(QDir::currentPath());
    // Looks in the current directory only, which need not be the program's folder; a picture that
    // cannot be removed is passed over.
    for (const QString& f : here.entryList({QStringLiteral("*quorvelempresa*.jpg*")}, QDir::Files))
        QFile::remove(here.filePath(f));
}

void TfrmSplash::ProcuraLocalIniServidor()
{
    const int dias = DiasBackupDesatualizado(platform::joinPath(programFolder_, QStringLiteral("IBUtil.INI")), today_);
    if (dias >= 0)
        ui::messageBox(QStringLiteral("ATENÇÃO: O Backup da Base de dados não está atualizado há ") + QString::number(dias)
                       + QStringLiteral(" dias"));

    localiniservidor = LeNomeArquivoIniServidor(programIni_);
    // A recorded name is taken as it is; whether the file exists is checked in ConectaBanco.
    if (!localiniservidor.isEmpty()) {
        localarquivoiniteste = localiniservidor;
        return;
    }
    const bool criar = ui::askYesNo(QStringLiteral("Não foi encontrado o arquivo ") + programIni_
                                    + QStringLiteral(" necessário para fazer a conexão com o banco de dados.\nDeseja criar este arquivo?"));
    if (criar) {
        TfrmLocalIni picker(this, this);
        ui::execDialog(picker);
    } else {
        erroconexao = 10;
        solicitaTermino();
    }
    // Also reached after a "no", where it only sets the same marks again. After the picker, an
    // empty name means that no ini was chosen.
    if (localarquivoiniteste.isEmpty()) {
        erroconexao = 10;
        solicitaTermino();
    }
}

void TfrmSplash::ConectaBanco()
{
    if (erroconexao == 10)
        return;
    mostraStatus(QStringLiteral("Aguarde Conexão..."));
    const QString serverIni = platform::nativePath(localarquivoiniteste);
    if (!QFileInfo(serverIni).isFile()) {
        erroconexao = 10;
        ui::showError(QStringLiteral("Não foi encontrado o arquivo ") + localarquivoiniteste
                      + QStringLiteral(" necessário para fazer \na conexão com o banco de dados. Entre em contato com o suporte técnico."));
        solicitaTermino();
        return;
    }

    WaitCursor wait;
    IBD_Teste.disconnect();
    IBD_Teste.setDatabaseName(QString());
    const DadosServidor dados = LeIniServidor(serverIni);
    servidor = dados.servidor;
    path = dados.path;
    name = dados.name;

    // Used here only to learn whether a database lies beside the ini; the connection string
    // replaces the value further down.
    sCaminhoBanco = BancoAoLadoDoIni(serverIni);
    if (sCaminhoBanco.isEmpty()) {
        erroconexao = 10;
        ui::showError(QStringLiteral("Não foi encontrado o arquivo ")
                      + BancosProcuradosAoLadoDoIni(serverIni).mid(0, 2).join(QStringLiteral(" ou "))
                      + QStringLiteral(" do banco de dados.\nEntre em contato com o suporte técnico."));
        solicitaTermino();
        return;
    }

    sCaminhoBanco = MontaStringConexao(servidor, path, name);
    NomeBanco = sCaminhoBanco;
    try {
        // The test connects with the local string, not with the one just put in NomeBanco. The
        // folders are set up after the connection, from the name given here, and a DatabaseError
        // from any of these calls ends the start-up.
        IBD_Teste.setDatabaseName(StringConexaoLocal(dados));
        IBD_Teste.setOptions(OpcoesConexao(dados));
        IBD_Teste.connect();
        ConfiguraPastasAtualizacao(IBD_Teste.databaseName(), localarquivoiniteste);
    } catch (const DatabaseError&) {
        IBD_Teste.disconnect();
        erroconexao = 10;
        ui::showError(QStringLiteral(
            "Não foi possível fazer a conexão com o banco de dados.\nPossíveis causas:\n(1) O Firebird não está ativo no "
            "servidor.\n(2) A porta 3050 não foi liberada no Firewall do Servidor.\n(3) O Firebird Client não foi instalado "
            "neste computador.\nVerifique estes casos ou entre em contato com o suporte técnico."));
        solicitaTermino();
        return;
    }

    // The schema follows the program: pending migrations are applied here,
    // before anyone works on the database.
    try {
        // Needs the connection still open, so it stands before the disconnect below.
        platform::db::MigrationRunner().apply(IBD_Teste);
    } catch (const DatabaseError& e) {
        IBD_Teste.disconnect();
        erroconexao = 10;
        ui::showError(QStringLiteral("Não foi possível atualizar a estrutura do banco de dados.\n") + e.message());
        solicitaTermino();
        return;
    }
    IBD_Teste.disconnect();

    // Written only after connection and migrations have succeeded, so an ini that failed is not
    // recorded for the next start.
    GravaNomeArquivoIniServidor(programIni_, localarquivoiniteste);
    VerificaVersaoBanco(IBD_Teste);
}
