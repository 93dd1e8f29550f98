#include "shell/forms/UnManutencaoEventoAutorizado.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shell/UnDmAdministrador.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnDireitos.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

namespace {

QToolButton* botaoBusca(QWidget* parent, const char* nome, const QString& dica, const QString& texto)
{
    auto* b = new QToolButton(parent);
    b->setObjectName(QLatin1String(nome));
    b->setText(texto);
    b->setToolTip(dica);
    return b;
}

bool ConfirmaExecucao() { return platform::ui::askYesNo(QStringLiteral("Tem certeza que deseja executar?")); }

}  // namespace

std::function<void(const QString&)>& TfrmAutorizacaoGrupoUsuario::abreArquivo()
{
    static std::function<void(const QString&)> abre = [](const QString& arquivo) {
        QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
    };
    return abre;
}

TfrmAutorizacaoGrupoUsuario::TfrmAutorizacaoGrupoUsuario(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmAutorizacaoGrupoUsuario"));
    setWindowTitle(QStringLiteral("Restrições de Acesso"));
    resize(841, 579);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(
        QStringLiteral("Siga os 4 passos abaixo para alterar as restrições de acesso ao sistema quorvel Zodurad"), this));

    auto* gbAplicativo = new QGroupBox(QStringLiteral("Aplicativo"), this);
    auto* la = new QHBoxLayout(gbAplicativo);
    la->addWidget(new QLabel(QStringLiteral("1º Passo: Selecione o aplicativo para ser configurado"), gbAplicativo));
    la->addWidget(new QLabel(QStringLiteral("Aplicativo:"), gbAplicativo));
    cbAplicativo = new QComboBox(gbAplicativo);
    cbAplicativo->setObjectName(QStringLiteral("cbAplicativo"));
    cbAplicativo->addItems(shell::aplicativosDireitos());
    la->addWidget(cbAplicativo);
    layout->addWidget(gbAplicativo);

    auto* gbGrupo = new QGroupBox(QStringLiteral("Grupo de Usuários"), this);
    auto* lg = new QHBoxLayout(gbGrupo);
    lg->addWidget(new QLabel(QStringLiteral("2º Passo: Selecione o grupo de usuários para ser configurado"), gbGrupo));
    lg->addWidget(new QLabel(QStringLiteral("Grupo de Usuários:"), gbGrupo));
    lcbGrupos = new QComboBox(gbGrupo);
    lcbGrupos->setObjectName(QStringLiteral("lcbGrupos"));
    lcbGrupos->setMaxVisibleItems(30);
    lg->addWidget(lcbGrupos);
    btnIncluirGrupoUsuario = botaoBusca(gbGrupo, "btnIncluirGrupoUsuario", QStringLiteral("Incluir um novo Grupo de Usuários"),
                                        QStringLiteral("+"));
    lg->addWidget(btnIncluirGrupoUsuario);
    layout->addWidget(gbGrupo);

    auto* passos = new QHBoxLayout;
    auto* gbRotinas = new QGroupBox(QStringLiteral("Rotinas Utilizadas"), this);
    auto* lr = new QGridLayout(gbRotinas);
    lr->addWidget(new QLabel(QStringLiteral("3º Passo: Selecione as rotinas utilizadas pelo grupo de usuários"), gbRotinas), 0, 0, 1, 4);
    clbForm = new QListWidget(gbRotinas);
    clbForm->setObjectName(QStringLiteral("clbForm"));
    lr->addWidget(clbForm, 1, 0, 1, 4);
    BitBtn1 = new QPushButton(QStringLiteral("Selecionar Todas Rotinas"), gbRotinas);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setToolTip(QStringLiteral("Selecionar Todos Formularios"));
    BitBtn2 = new QPushButton(QStringLiteral("Desmarcar Todas Rotinas"), gbRotinas);
    BitBtn2->setObjectName(QStringLiteral("BitBtn2"));
    lr->addWidget(BitBtn1, 2, 0, 1, 2);
    lr->addWidget(BitBtn2, 2, 2, 1, 2);
    lr->addWidget(new QLabel(QStringLiteral("Pesquisar:"), gbRotinas), 3, 0);
    edtPesquisarRotinaUtilizada = new QLineEdit(gbRotinas);
    edtPesquisarRotinaUtilizada->setObjectName(QStringLiteral("edtPesquisarRotinaUtilizada"));
    lr->addWidget(edtPesquisarRotinaUtilizada, 3, 1);
    btnPesquisarRotinaUtilizada = botaoBusca(gbRotinas, "btnPesquisarRotinaUtilizada",
                                             QStringLiteral("Pesquisar as rotinas com o texto informado"), QStringLiteral("?"));
    btnCancelarPesquisaRotinaUtilizada = botaoBusca(gbRotinas, "btnCancelarPesquisaRotinaUtilizada",
                                                    QStringLiteral("Cancelar a pesquisa de rotinas"), QStringLiteral("x"));
    lr->addWidget(btnPesquisarRotinaUtilizada, 3, 2);
    lr->addWidget(btnCancelarPesquisaRotinaUtilizada, 3, 3);
    passos->addWidget(gbRotinas);

    auto* gbAcoes = new QGroupBox(QStringLiteral("Ações Permitidas"), this);
    auto* lc = new QGridLayout(gbAcoes);
    lc->addWidget(new QLabel(QStringLiteral("4º Passo: Selecione as ações permitidas para o grupo de usuários"), gbAcoes), 0, 0, 1, 4);
    clbComponentes = new QListWidget(gbAcoes);
    clbComponentes->setObjectName(QStringLiteral("clbComponentes"));
    lc->addWidget(clbComponentes, 1, 0, 1, 4);
    BitBtn4 = new QPushButton(QStringLiteral("Selecionar Todas Ações"), gbAcoes);
    BitBtn4->setObjectName(QStringLiteral("BitBtn4"));
    BitBtn5 = new QPushButton(QStringLiteral("Desmarcar Todas Ações"), gbAcoes);
    BitBtn5->setObjectName(QStringLiteral("BitBtn5"));
    lc->addWidget(BitBtn4, 2, 0, 1, 2);
    lc->addWidget(BitBtn5, 2, 2, 1, 2);
    lc->addWidget(new QLabel(QStringLiteral("Pesquisar:"), gbAcoes), 3, 0);
    edtPesquisarAcaoPermitida = new QLineEdit(gbAcoes);
    edtPesquisarAcaoPermitida->setObjectName(QStringLiteral("edtPesquisarAcaoPermitida"));
    lc->addWidget(edtPesquisarAcaoPermitida, 3, 1);
    btnPesquisarAcaoPermitida = botaoBusca(gbAcoes, "btnPesquisarAcaoPermitida",
                                           QStringLiteral("Pesquisar as ações com o texto informado"), QStringLiteral("?"));
    btnCancelarPesquisaAcaoPermitida = botaoBusca(gbAcoes, "btnCancelarPesquisaAcaoPermitida",
                                                  QStringLiteral("Cancelar a pesquisa de ações"), QStringLiteral("x"));
    lc->addWidget(btnPesquisarAcaoPermitida, 3, 2);
    lc->addWidget(btnCancelarPesquisaAcaoPermitida, 3, 3);
    passos->addWidget(gbAcoes);
    layout->addLayout(passos, 1);

    auto* rodape = new QHBoxLayout;
    btnGerarPlanilhaRestricaoAplicativo = new QPushButton(QStringLiteral("Gerar Planilha das Restrições de Acesso"), this);
    btnGerarPlanilhaRestricaoAplicativo->setObjectName(QStringLiteral("btnGerarPlanilhaRestricaoAplicativo"));
    BitBtn3 = new QPushButton(QStringLiteral("Fechar"), this);
    BitBtn3->setObjectName(QStringLiteral("BitBtn3"));
    rodape->addWidget(btnGerarPlanilhaRestricaoAplicativo);
    rodape->addStretch();
    rodape->addWidget(BitBtn3);
    layout->addLayout(rodape);

    // Every handler runs guarded: a refusal ends in its silent abort and a
    // failure reaches the error screen, whether the toolkit or code fired it.
    const auto guardado = [](auto acao) { return [acao] { shell::runGuarded(acao); }; };
    connect(lcbGrupos, &QComboBox::activated, this, guardado([this] { SelecionaGrupo(); }));
    connect(cbAplicativo, &QComboBox::activated, this, guardado([this] {
        it_iIdAplicativo = shell::numeroAplicativo(cbAplicativo->currentText());
        if (grupo() != 0)
            SelecionaGrupo();
    }));
    connect(btnPesquisarRotinaUtilizada, &QToolButton::clicked, this, guardado([this] { SelecionaGrupo(); }));
    connect(edtPesquisarRotinaUtilizada, &QLineEdit::returnPressed, this, guardado([this] { SelecionaGrupo(); }));
    connect(btnCancelarPesquisaRotinaUtilizada, &QToolButton::clicked, this, guardado([this] {
        edtPesquisarRotinaUtilizada->clear();
        SelecionaGrupo();
        edtPesquisarRotinaUtilizada->setFocus();
    }));
    connect(clbForm, &QListWidget::itemClicked, this, guardado([this] { clbFormClick(); }));
    connect(btnPesquisarAcaoPermitida, &QToolButton::clicked, this, guardado([this] { clbFormClick(); }));
    connect(edtPesquisarAcaoPermitida, &QLineEdit::returnPressed, this, guardado([this] { clbFormClick(); }));
    connect(btnCancelarPesquisaAcaoPermitida, &QToolButton::clicked, this, guardado([this] {
        edtPesquisarAcaoPermitida->clear();
        clbFormClick();
        edtPesquisarAcaoPermitida->setFocus();
    }));
    connect(clbForm, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { shell::runGuarded([this, item] { aoMudarTela(item); }); });
    connect(clbComponentes, &QListWidget::itemChanged, this,
            [this](QListWidgetItem* item) { shell::runGuarded([this, item] { aoMudarAcao(item); }); });
    connect(BitBtn1, &QPushButton::clicked, this, guardado([this] { MarcaTodasTelas(true); }));
    connect(BitBtn2, &QPushButton::clicked, this, guardado([this] { MarcaTodasTelas(false); }));
    connect(BitBtn4, &QPushButton::clicked, this, guardado([this] { MarcaTodasAcoes(true); }));
    connect(BitBtn5, &QPushButton::clicked, this, guardado([this] { MarcaTodasAcoes(false); }));
    connect(btnIncluirGrupoUsuario, &QToolButton::clicked, this, guardado([] {
        if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
            mw->AbreTelaRegistrada(QStringLiteral("TfrmCadastroGrupoUsuarios"), "FICHA");
    }));
    connect(btnGerarPlanilhaRestricaoAplicativo, &QPushButton::clicked, this, guardado([this] { GeraPlanilhaRestricoes(); }));
    connect(BitBtn3, &QPushButton::clicked, this, [this] {
        if (auto* janela = parentWidget())
            janela->close();
        else
            close();
    });
}

int TfrmAutorizacaoGrupoUsuario::grupo() const
{
    return lcbGrupos->currentIndex() < 0 ? 0 : lcbGrupos->currentData().toInt();
}

void TfrmAutorizacaoGrupoUsuario::preencheGrupos()
{
    const QVariant atual = lcbGrupos->currentData();
    lcbGrupos->clear();
    auto& c = shared::mainConnection();
    for (platform::db::Rows q = platform::db::open(c.IBT_Gen, shell::sqlListaGrupos()); !q.eof(); q.next())
        lcbGrupos->addItem(q[1].asString(), q[0].asInteger());
    lcbGrupos->setPlaceholderText(QStringLiteral("<Selecione>"));
    lcbGrupos->setCurrentIndex(atual.isValid() ? lcbGrupos->findData(atual) : -1);
}

void TfrmAutorizacaoGrupoUsuario::FormShow()
{
    TfrmFormPadrao::FormShow();
    it_iIdAplicativo = 1;
    cbAplicativo->setCurrentIndex(0);
    preencheGrupos();
}

void TfrmAutorizacaoGrupoUsuario::FormActivate()
{
    TfrmFormPadrao::FormActivate();
    preencheGrupos();
}

void TfrmAutorizacaoGrupoUsuario::SelecionaGrupo()
{
    if (grupo() == 0) {
        clbForm->clear();
        clbComponentes->clear();
        return;
    }
    PreencheTela();
    // Group -1 holds every right: its marks show everything and cannot
    // change; choosing it runs "Selecionar Todas Rotinas", with its question.
    const bool comum = grupo() != shell::kGrupoTodosDireitos;
    for (QPushButton* b : {BitBtn1, BitBtn2, BitBtn4, BitBtn5})
        b->setEnabled(comum);
    clbForm->setEnabled(true);
    if (!comum)
        MarcaTodasTelas(true);
}

void TfrmAutorizacaoGrupoUsuario::PreencheTela()
{
    clbForm->clear();
    clbComponentes->clear();
    const auto telas = shell::ListaTelas(it_iIdAplicativo, grupo(), edtPesquisarRotinaUtilizada->text());
    if (telas.isEmpty()) {
        platform::ui::showWarning(QStringLiteral("Nenhum registro encontrado!"));
        edtPesquisarRotinaUtilizada->setFocus();
        edtPesquisarRotinaUtilizada->selectAll();
        throw platform::SilentAbort();
    }
    const bool comum = grupo() != shell::kGrupoTodosDireitos;
    preenchendo_ = true;
    for (const auto& t : telas) {
        auto* item = new QListWidgetItem(t.caption, clbForm);
        item->setData(Qt::UserRole, t.captionOriginal);
        item->setFlags(comum ? item->flags() | Qt::ItemIsUserCheckable : item->flags() & ~Qt::ItemIsUserCheckable);
        item->setCheckState(t.marcada || !comum ? Qt::Checked : Qt::Unchecked);
    }
    preenchendo_ = false;
    clbForm->setCurrentRow(0);
    clbFormClick();
}

void TfrmAutorizacaoGrupoUsuario::clbFormClick()
{
    if (grupo() == 0) {
        platform::ui::showWarning(QStringLiteral("Grupo não informado !"));
        lcbGrupos->setFocus();
        throw platform::SilentAbort();
    }
    clbComponentes->clear();
    QListWidgetItem* tela = clbForm->currentItem();
    if (!tela)
        return;
    formmarcado = clbForm->row(tela);
    const auto acoes = shell::ListaAcoes(it_iIdAplicativo, grupo(), tela->data(Qt::UserRole).toString(),
                                         edtPesquisarAcaoPermitida->text());
    if (acoes.isEmpty()) {
        platform::ui::showWarning(QStringLiteral("Nenhum registro encontrado!"));
        edtPesquisarAcaoPermitida->setFocus();
        edtPesquisarAcaoPermitida->selectAll();
        throw platform::SilentAbort();
    }
    const bool comum = grupo() != shell::kGrupoTodosDireitos;
    preenchendo_ = true;
    bool algumaMarcada = false;
    for (const auto& a : acoes) {
        auto* item = new QListWidgetItem(a.rotulo, clbComponentes);
        item->setData(Qt::UserRole, a.idComponente);
        item->setFlags(comum ? item->flags() | Qt::ItemIsUserCheckable : item->flags() & ~Qt::ItemIsUserCheckable);
        item->setCheckState(a.marcada ? Qt::Checked : Qt::Unchecked);
        algumaMarcada = algumaMarcada || a.marcada;
    }
    if (algumaMarcada)
        tela->setCheckState(Qt::Checked);
    preenchendo_ = false;
}

void TfrmAutorizacaoGrupoUsuario::MarcaTela(int indice, bool marcar)
{
    QListWidgetItem* item = clbForm->item(indice);
    if (!item)
        return;
    clbForm->setCurrentItem(item);
    const Qt::CheckState estado = marcar ? Qt::Checked : Qt::Unchecked;
    if (item->checkState() != estado) {
        item->setCheckState(estado);  // aoMudarTela writes it
        return;
    }
    // A screen shown marked may hold only part of its actions (one marked
    // action marks it): the button grants, or revokes, every one all the same.
    aoMudarTela(item);
}

void TfrmAutorizacaoGrupoUsuario::aoMudarTela(QListWidgetItem* item)
{
    if (preenchendo_ || grupo() == shell::kGrupoTodosDireitos)
        return;
    clbForm->setCurrentItem(item);
    shell::AlteraDireitosTela(it_iIdAplicativo, grupo(), item->data(Qt::UserRole).toString(),
                              edtPesquisarAcaoPermitida->text(), item->checkState() == Qt::Checked);
    clbFormClick();
}

void TfrmAutorizacaoGrupoUsuario::MarcaAcao(int indice, bool marcar)
{
    if (QListWidgetItem* item = clbComponentes->item(indice))
        item->setCheckState(marcar ? Qt::Checked : Qt::Unchecked);  // aoMudarAcao writes it
}

void TfrmAutorizacaoGrupoUsuario::aoMudarAcao(QListWidgetItem* item)
{
    if (preenchendo_ || grupo() == shell::kGrupoTodosDireitos)
        return;
    QListWidgetItem* tela = clbForm->item(formmarcado);
    if (!tela)
        return;
    shell::AlteraDireitoComponente(grupo(), item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked);
    // The screen shows marked while one of its actions is; it is not
    // unmarked here (the next listing shows what remains).
    bool alguma = clbComponentes->count() == 0;
    for (int i = 0; i < clbComponentes->count(); ++i)
        alguma = alguma || clbComponentes->item(i)->checkState() == Qt::Checked;
    if (alguma) {
        preenchendo_ = true;
        tela->setCheckState(Qt::Checked);
        preenchendo_ = false;
    }
}

void TfrmAutorizacaoGrupoUsuario::MarcaTodasTelas(bool marcar)
{
    if (!ConfirmaExecucao())
        throw platform::SilentAbort();
    for (int i = 0; i < clbForm->count(); ++i)
        MarcaTela(i, marcar);
}

void TfrmAutorizacaoGrupoUsuario::MarcaTodasAcoes(bool marcar)
{
    if (!ConfirmaExecucao())
        throw platform::SilentAbort();
    for (int i = 0; i < clbComponentes->count(); ++i)
        MarcaAcao(i, marcar);
}

void TfrmAutorizacaoGrupoUsuario::GeraPlanilhaRestricoes()
{
    const QString arquivo = shell::arquivoPlanilhaRestricoes(platform::programFolder(), cbAplicativo->currentText());
    if (QFile::exists(arquivo) && !QFile::remove(arquivo)) {
        platform::ui::showWarning(QStringLiteral("Não foi possivel deletar o arquivo ") + QDir::toNativeSeparators(arquivo)
                                  + QStringLiteral("\rFeche este arquivo caso esteja em uso."));
        throw platform::SilentAbort();
    }
    if (!QDir().mkpath(QFileInfo(arquivo).path())) {
        platform::ui::showWarning(QStringLiteral("O sistema não conseguiu criar o Arquivo, verifique se existe o\r"
                                                 "programa Excel instalado nesta máquina."));
        throw platform::SilentAbort();
    }
    if (shell::GeraPlanilhaRestricoes(arquivo, it_iIdAplicativo, grupo()))
        if (const auto& abre = abreArquivo())
            abre(arquivo);
}
