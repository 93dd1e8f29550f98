// Tab 7's agenda of tasks and tab 9's field-service link of the operation.

#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnTarefasOperacao.h"
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnNFComercioComponentes.h"
#include "people/forms/UnAgendaTarefas.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shared/UnValoresTarefa.h"
#include "shared/UnWeb.h"
#include "shell/forms/Aberturas.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QComboBox>
#include <QBoxLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QUrl>

#include <vector>

using platform::db::DataSet;
using platform::db::DataSetState;
using namespace commercial::forms::componentes;

namespace {

// Adds a group at the end of a page, whatever layout the page already has.
void acrescentaGrupoTarefas(QWidget* pagina, QWidget* grupo)
{
    QLayout* l = pagina->layout();
    if (!l)
        l = new QVBoxLayout(pagina);
    if (auto* grade = qobject_cast<QGridLayout*>(l))
        grade->addWidget(grupo, grade->rowCount(), 0, 1, std::max(1, grade->columnCount()));
    else if (auto* caixa = qobject_cast<QBoxLayout*>(l)) {
        caixa->addWidget(grupo);
        caixa->addStretch(1);
    } else
        l->addWidget(grupo);
}

// Tab 9: the group goes under the left column; the columns beside it that
// reached the last row are stretched down over it, so the group takes the
// room they leave instead of adding to the page's height.
void acrescentaGrupoColunaEsquerda(QWidget* pagina, QWidget* grupo)
{
    auto* grade = qobject_cast<QGridLayout*>(pagina->layout());
    if (!grade) {
        acrescentaGrupoTarefas(pagina, grupo);
        return;
    }
    const int linha = grade->rowCount();
    struct Item {
        QLayoutItem* item;
        int linha, coluna, linhas, colunas;
    };
    std::vector<Item> aoLado;
    for (int i = grade->count() - 1; i >= 0; --i) {
        int r = 0, c = 0, rs = 0, cs = 0;
        grade->getItemPosition(i, &r, &c, &rs, &cs);
        if (c >= 2 && r + rs >= linha - 1 && rs > 1)
            aoLado.push_back({grade->takeAt(i), r, c, rs, cs});
    }
    for (const Item& i : aoLado)
        grade->addItem(i.item, i.linha, i.coluna, linha + 1 - i.linha, i.colunas);
    grade->addWidget(grupo, linha, 0, 1, 2);
}

}  // namespace

void TfrmNFComercio::montaTarefas(QWidget* abaDetalhes, QWidget* abaControle)
{
    // "Agenda de Tarefas" on tab 7.
    auto* agenda = new QGroupBox(QStringLiteral("Agenda de Tarefas"));
    agenda->setObjectName(QStringLiteral("grpAgendaTarefas"));
    btnIncluirTarefa = botao("btnIncluirTarefa", QStringLiteral("Incluir (6)"));
    btnConsultarTarefas = botao("btnConsultarTarefas", QStringLiteral("Consultar"));
    btnImprimirTarefa = botao("btnImprimirTarefa", QStringLiteral("Imprimir (2)"));
    btnImprimirTarefa->setToolTip(QStringLiteral("Imprimir Relatório das Tarefas"));
    auto* la = new QHBoxLayout(agenda);
    for (QPushButton* b : {btnIncluirTarefa, btnConsultarTarefas, btnImprimirTarefa})
        la->addWidget(b);
    la->addStretch(1);
    acrescentaGrupoTarefas(abaDetalhes, agenda);

    // "Atendimento Externo - Auvo" on tab 9.
    auto* auvo = new QGroupBox(QStringLiteral("Atendimento Externo - Auvo"));
    auvo->setObjectName(QStringLiteral("grpAtendimentoExterno"));
    auto* g = new QGridLayout(auvo);
    g->setContentsMargins(6, 2, 6, 4);
    g->setVerticalSpacing(2);
    g->addWidget(new QLabel(QStringLiteral("Integração com o sistema Auvo de Atendimento Externo.")), 0, 0, 1, 2);
    DBEdit76 = edit("DBEdit76");
    DBEdit76->setMaxLength(10);
    DBEdit76->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("-?[0-9]{0,9}")), DBEdit76));
    binder_->bind(DBEdit76, QStringLiteral("CD_INTERNO_AUVO"));
    DBEdit76->setMinimumWidth(110);
    auto* rotuloCodigo = new QLabel(QStringLiteral("Código Interno Auvo:"));
    rotuloCodigo->setBuddy(DBEdit76);
    lblStatusTarefaAuvo = new QLabel;
    lblStatusTarefaAuvo->setObjectName(QStringLiteral("lblStatusTarefaAuvo"));
    auto* linhaCodigo = new QHBoxLayout;
    linhaCodigo->addWidget(rotuloCodigo);
    linhaCodigo->addWidget(DBEdit76);
    linhaCodigo->addSpacing(12);
    linhaCodigo->addWidget(new QLabel(QStringLiteral("Status da Tarefa:")));
    linhaCodigo->addSpacing(6);
    linhaCodigo->addWidget(lblStatusTarefaAuvo, 1);
    g->addLayout(linhaCodigo, 1, 0, 1, 2);
    btnIncluirTarefaSistemaAuvo = botao("btnIncluirTarefaSistemaAuvo", QStringLiteral("Incluir Tarefa no Sistema Auvo"));
    btnAlterarCodigoSistemaAuvo = botao("btnAlterarCodigoSistemaAuvo", QStringLiteral("Alterar Código Interno Auvo"));
    btnConsultarSistemaAuvo = botao("btnConsultarSistemaAuvo", QStringLiteral("Consultar Tarefa no Sistema Auvo"));
    g->addWidget(btnIncluirTarefaSistemaAuvo, 2, 0);
    g->addWidget(btnConsultarSistemaAuvo, 2, 1);
    g->addWidget(btnAlterarCodigoSistemaAuvo, 3, 0);
    acrescentaGrupoColunaEsquerda(abaControle, auvo);
    HabilitaCodigoAuvo(false);

    const auto liga = [this](QPushButton* b, void (TfrmNFComercio::*acao)()) {
        connect(b, &QPushButton::clicked, this, [this, acao] { shell::runGuarded([&] { (this->*acao)(); }); });
    };
    liga(btnIncluirTarefa, &TfrmNFComercio::btnIncluirTarefaClick);
    liga(btnConsultarTarefas, &TfrmNFComercio::btnConsultarTarefasClick);
    liga(btnImprimirTarefa, &TfrmNFComercio::btnImprimirTarefaClick);
    liga(btnIncluirTarefaSistemaAuvo, &TfrmNFComercio::btnIncluirTarefaSistemaAuvoClick);
    liga(btnAlterarCodigoSistemaAuvo, &TfrmNFComercio::btnAlterarCodigoSistemaAuvoClick);
    liga(btnConsultarSistemaAuvo, &TfrmNFComercio::btnConsultarSistemaAuvoClick);
    // Another page shown makes the code read-only again; another document
    // shown shows its status.
    connect(pc, &QTabWidget::currentChanged, this, [this] {
        HabilitaCodigoAuvo(false);
        MostraStatusTarefaAuvo();
    });
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this] { MostraStatusTarefaAuvo(); });
}

// --- the field-service link --------------------------------------------------------------------

void TfrmNFComercio::HabilitaCodigoAuvo(bool habilita)
{
    if (!DBEdit76)
        return;
    binder_->setReadOnly(DBEdit76, !habilita);
    DBEdit76->setFocusPolicy(habilita ? Qt::StrongFocus : Qt::ClickFocus);
    QPalette p = DBEdit76->palette();
    p.setColor(QPalette::Base, habilita ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0));
    DBEdit76->setPalette(p);
}

void TfrmNFComercio::MostraStatusTarefaAuvo()
{
    if (!lblStatusTarefaAuvo)
        return;
    const DataSet& nf = cabecalho();
    const bool comDocumento = nf.active() && !nf.isEmpty();
    lblStatusTarefaAuvo->setText(
        commercial::TextoStatusTarefaAuvo(comDocumento ? nf.fieldByName(QStringLiteral("CD_STATUS_TAREFA_AUVO")).value() : QVariant()));
}

void TfrmNFComercio::MarcaTarefaAuvoPendente()
{
    DataSet& nf = cabecalho();
    if (nf.state() != DataSetState::Edit && nf.state() != DataSetState::Insert)
        nf.edit();
    poe(nf, "CD_INTERNO_AUVO", 0);
    poe(nf, "CD_STATUS_TAREFA_AUVO", 0);
    binder_->refresh();
    salvaBarra();
}

void TfrmNFComercio::releOperacaoTarefas()
{
    salvaBarra();
    if (TfrmClassePrincipal* mw = principal())
        mw->bttAtualizaClick();
    MostraStatusTarefaAuvo();
}

void TfrmNFComercio::IncluiTarefaAuvo()
{
    releOperacaoTarefas();
    const DataSet& nf = cabecalho();
    if (!nf.active() || nf.isEmpty())
        return;
    commercial::VerificaInclusaoTarefaAuvo(commercial::LeDadosTarefaAuvo(
        inteiro(nf, "ID_NAT_OPERACAO"), inteiro(nf, "ID_DESTINATARIO_REMETENTE"), nf.fieldByName(QStringLiteral("CD_INTERNO_AUVO")).value(),
        inteiro(nf, "ID_ST_NF")));
    MarcaTarefaAuvoPendente();
    MostraStatusTarefaAuvo();
    platform::ui::showWarning(commercial::AvisoTarefaAuvoSolicitada());
}

void TfrmNFComercio::ConsultaTarefaAuvo()
{
    releOperacaoTarefas();
    const DataSet& nf = cabecalho();
    if (!nf.active() || nf.isEmpty())
        return;
    const QString endereco = commercial::ConsultaTarefaAuvo(nf.fieldByName(QStringLiteral("CD_INTERNO_AUVO")).value(),
                                                            nf.fieldByName(QStringLiteral("DS_RETORNO_AUVO")).asString());
    shared::openDesktopUrl(QUrl(endereco));
}

void TfrmNFComercio::btnIncluirTarefaSistemaAuvoClick()
{
    if (operacaoMostrada() != 0)
        IncluiTarefaAuvo();
}

void TfrmNFComercio::btnConsultarSistemaAuvoClick()
{
    if (operacaoMostrada() != 0)
        ConsultaTarefaAuvo();
}

void TfrmNFComercio::btnAlterarCodigoSistemaAuvoClick()
{
    if (operacaoMostrada() == 0)
        return;
    HabilitaCodigoAuvo(true);
    DBEdit76->setFocus();
}

// --- the agenda ------------------------------------------------------------------------------

void TfrmNFComercio::btnIncluirTarefaClick()
{
    const int id = operacaoMostrada();
    auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (id == 0 || !mw)
        return;
    // The task agenda is registered by the program at start-up; while unset, "Incluir (6)" and "Consultar" say it is not available
    if (!shell::formFactory(QStringLiteral("TfrmAgendaTarefas"))) {
        shell::forms::AvisaRotinaIndisponivel();
        return;
    }
    const int pessoa = inteiro(cabecalho(), "ID_DESTINATARIO_REMETENTE");
    AbrirDataSet = QStringLiteral("N");
    // The agenda opens afresh: an open one goes first (its pending task saved).
    for (QWidget* aberta : mw->listaFormularios())
        if (qobject_cast<TfrmAgendaTarefas*>(aberta)) {
            QWidget* janela = aberta->parentWidget() ? aberta->parentWidget() : aberta;
            if (!janela->close())
                return;
        }
    if (auto* agenda = shell::forms::abreTela<TfrmAgendaTarefas>(QStringLiteral("TfrmAgendaTarefas"), "INC"))
        agenda->novaTarefaDaOperacao(id, pessoa);
}

void TfrmNFComercio::btnConsultarTarefasClick()
{
    const int id = operacaoMostrada();
    auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (id == 0 || !mw || ContaTarefasOperacao(id) <= 0)
        return;
    if (mw->VerificaFormAtivo(QStringLiteral("TfrmAgendaTarefas"), QStringLiteral("frmAgendaTarefas")))
        return;
    if (!shell::formFactory(QStringLiteral("TfrmAgendaTarefas"))) {
        shell::forms::AvisaRotinaIndisponivel();
        return;
    }
    mw->setControlPanelVisible(false);
    mw->ProcuraRegistro = QStringLiteral("id_nf_comercio,") + QString::number(id);
    // The agenda opens on the operation's tasks.
    mw->AbreTelaRegistrada(QStringLiteral("TfrmAgendaTarefas"));
    AbrirDataSet = QStringLiteral("N");
}

void TfrmNFComercio::btnImprimirTarefaClick()
{
    const int id = operacaoMostrada();
    if (id == 0 || ContaTarefasOperacao(id) <= 0)
        return;
    commercial::AbreTelaOperacao(QStringLiteral("TfrmRelatorioContatoComercial"),
                                 {{QStringLiteral("iidNfComercio"), id}});
}
