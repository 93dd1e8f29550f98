#include "finance/forms/UnCadastrosFinanceirosPequenos.h"

#include "data/forms/ListaLookUpTela.h"
#include "finance/UnRegrasCadastrosFinanceiros.h"
#include "data/UnDmDezeridi.h"
#include "data/UnDmFinanceiro.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QToolButton>
#include <QUrl>

using platform::db::DataSetState;

namespace {

const QString kBancoCentral = QStringLiteral("https://www.bcb.gov.br");

void abrePaginaBancoCentral(const QString& caminho) { shared::openDesktopUrl(QUrl(kBancoCentral + caminho)); }

}  // namespace

// --- collection accounts ------------------------------------------------------------------------

TfrmCadastroTipoCobranca::TfrmCadastroTipoCobranca(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmCadastroTipoCobranca"), QStringLiteral("Tabela de Contas para Cobrança"))
{
    if (dmFinanceiro)
        NomeDataSet = &dmFinanceiro->IBQ_TipoCobranca;
    QWidget* p = pagina(QStringLiteral("Informações para Boleto de Cobrança"), "TabSheet1");
    campo(p, "DS_TP_COBRANCA", QStringLiteral("Nome da Conta"));
    campo(p, "CD_BANCO", QStringLiteral("Código do Banco"));
    campo(p, "DV_BANCO", QStringLiteral("DV"));
    campo(p, "NM_BANCO", QStringLiteral("Nome do Banco"));
    campo(p, "CD_AGENCIA", QStringLiteral("Código da Agência"));
    campo(p, "DV_AGENCIA", QStringLiteral("DV"));
    campo(p, "NM_AGENCIA", QStringLiteral("Nome da Agência"));
    campo(p, "CD_CONTA", QStringLiteral("Número da C/C"));
    campo(p, "DV_CONTA", QStringLiteral("DV"));
    campo(p, "NM_TITULAR", QStringLiteral("Titular da Conta"));
    campo(p, "CD_OPERACAO", QStringLiteral("Operação"));
    campo(p, "CD_APLICACAO", QStringLiteral("Aplicação"));
    campo(p, "CD_CARTEIRA", QStringLiteral("Carteira"));
    campo(p, "CD_CEDENTE", QStringLiteral("Código do Cedente"));
    campo(p, "NO_NOSSONUMERO_FIXO", QStringLiteral("Nosso Número Fixo"));
    campo(p, "NO_PROXIMO_NUM", QStringLiteral("Nosso Número Variável"));
    campo(p, "PO_MULTA", QStringLiteral("Multa"));
    campo(p, "PO_JUROS", QStringLiteral("Juros de Mora (% a.m.)"));
    memo(p, "DS_LOCAL_PAGTO", QStringLiteral("Local de Pagamento"));
    memo(p, "DS_INSTRUCAO_COB", QStringLiteral("Instruções para Cobrança"));
    titulo("CD_BANCO", QStringLiteral("Banco"));
    titulo("CD_AGENCIA", QStringLiteral("Agência"));
    titulo("CD_CONTA", QStringLiteral("Conta"));
    if (NomeDataSet)
        for (const char* c : {"ID_TP_COBRANCA", "DS_LOCAL_PAGTO", "DS_INSTRUCAO_COB"})
            if (auto* def = const_cast<platform::db::FieldDef*>(NomeDataSet->findFieldDef(QLatin1String(c))))
                def->visible = false;
    if (dsPadrao)
        connect(dsPadrao, &platform::db::DataSource::stateChanged, this, [this] { bloqueia(); });
    resize(900, 600);
}

// Whatever puts the rows into edit or insert is undone after the notice.
void TfrmCadastroTipoCobranca::bloqueia()
{
    platform::db::DataSet* ds = dsPadrao ? dsPadrao->dataSet() : nullptr;
    if (bloqueando_ || !ds || (ds->state() != DataSetState::Edit && ds->state() != DataSetState::Insert))
        return;
    bloqueando_ = true;
    ds->cancel();
    platform::ui::messageBox(QStringLiteral("Esta tabela esta bloqueada, favor passar os dados\npara o Cadastro de Contas Correntes."),
                             platform::ui::Icon::Information, platform::ui::Ok, QStringLiteral("Aviso do Sistema"));
    bloqueando_ = false;
}

bool TfrmCadastroTipoCobranca::FormClose()
{
    const bool fechou = TfrmCadastroFinanceiro::FormClose();
    if (fechou && dmFinanceiro) {
        dmFinanceiro->IBQ_TipoCobranca.close();
        dmFinanceiro->IBQ_TipoCobranca.open();
    }
    return fechou;
}

// --- account groups -----------------------------------------------------------------------------

TfrmCadastroGrupoConta::TfrmCadastroGrupoConta(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmCadastroGrupoConta"), QStringLiteral("Grupos de Conta Corrente"))
{
    if (dmFinanceiro)
        NomeDataSet = &dmFinanceiro->IBQ_Grupo_Conta;
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    edNome = campo(p, "NM_GRUPO_CONTA", QStringLiteral("Grupo de Contas"));
    titulo("ID_GRUPO_CONTA", QStringLiteral("Código"));
    if (dsPadrao) {
        connect(dsPadrao, &platform::db::DataSource::stateChanged, this, [this] { AtualizaGrupoSistema(); });
        connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this] { AtualizaGrupoSistema(); });
    }
    resize(620, 260);
}

void TfrmCadastroGrupoConta::AtualizaGrupoSistema()
{
    platform::db::DataSet* ds = dsPadrao ? dsPadrao->dataSet() : nullptr;
    const bool sistema = ds && ds->active() && ds->state() != DataSetState::Insert && !ds->eof()
                         && !ds->fieldByName(QStringLiteral("ID_GRUPO_CONTA")).isNull()
                         && ds->fieldByName(QStringLiteral("ID_GRUPO_CONTA")).asInteger() < 0;
    binder->setReadOnly(edNome, sistema);
    QPalette paleta = edNome->palette();
    paleta.setColor(QPalette::Base, sistema ? QColor(Qt::lightGray) : palette().color(QPalette::Base));
    edNome->setPalette(paleta);
    if (TfrmClassePrincipal* mw = principal())
        for (QToolButton* b : {mw->bttSalvar, mw->bttExcluir, mw->bttCancelar})
            if (b)
                b->setVisible(!sistema);
}

void TfrmCadastroGrupoConta::FormActivate()
{
    TfrmCadastroFinanceiro::FormActivate();
    AtualizaGrupoSistema();
}

// --- account-movement motives -------------------------------------------------------------------

TfrmMotivoMovimentoConta::TfrmMotivoMovimentoConta(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmMotivoMovimentoConta"), QStringLiteral("Motivos de Movimento de Conta Corrente"))
{
    if (dmFinanceiro)
        NomeDataSet = &dmFinanceiro->IBQ_TAB_MOTIVO_CONTA;
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    campo(p, "DS_MOTIVO_CONTA", QStringLiteral("Descrição do Motivo:"));
    QComboBox* tipo = lista(p, "ID_TP_MOV_CONTA", QStringLiteral("Tipo de Movimento"), QString());
    data::forms::encheOpcoesFixas(tipo, {{QString(), QVariant()},
                                         {QStringLiteral("Débito"), 1},
                                         {QStringLiteral("Crédito"), 2},
                                         {QStringLiteral("Sem Movimento"), 0}});
    campo(p, "DS_HISTORICO", QStringLiteral("Sugestão para o histórico do movimento:"));
    titulo("ID_MOTIVO_CONTA", QStringLiteral("Código"));
    titulo("DS_MOTIVO_CONTA", QStringLiteral("Descrição do Motivo"));
    titulo("DS_HISTORICO", QStringLiteral("Histórico"));
    resize(720, 300);
}

// --- occurrence motives and situations ----------------------------------------------------------

TfrmOpcaoOcorrencia::TfrmOpcaoOcorrencia(QWidget* parent, int tabela)
    : TfrmCadastroFinanceiro(parent, tabela == 64 ? QStringLiteral("frmMotivoOcorrencia") : QStringLiteral("frmSituacaoOcorrencia"),
                             tabela == 64 ? QStringLiteral("Motivo da Ocorrência") : QStringLiteral("Situação da Ocorrência"))
    , tabela_(tabela)
{
    if (DmDezeridi)
        NomeDataSet = tabela == 64 ? &DmDezeridi->IBQ_MotivoOcorrencia : &DmDezeridi->IBQ_SituacaoOcorrencia;
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    campo(p, "DS_OPCAO_TABELA", QStringLiteral("Descrição: "));
    titulo("DS_OPCAO_TABELA", windowTitle());
    if (NomeDataSet)
        for (const char* c : {"ID_OPCAO_TABELA", "ID_TABELA", "CD_OPCAO_TABELA", "DS_OBS"})
            if (auto* def = const_cast<platform::db::FieldDef*>(NomeDataSet->findFieldDef(QLatin1String(c))))
                def->visible = false;
    // The motives' grid does not switch to the record on a double click.
    if (tabela == 64)
        disconnect(DBGrid1, &QTableView::doubleClicked, this, nullptr);
    resize(620, 260);
}

void TfrmOpcaoOcorrencia::FormActivate()
{
    TfrmCadastroFinanceiro::FormActivate();
    if (TfrmClassePrincipal* mw = principal())
        mw->mywhere = finance::CondicaoOpcoesTabela(tabela_);
}

// --- collection situations ----------------------------------------------------------------------

TfrmSituacaoCobranca::TfrmSituacaoCobranca(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmSituacaoCobranca"), QStringLiteral("Situações de Cobrança"))
{
    if (dmFinanceiro)
        NomeDataSet = &dmFinanceiro->IBQ_Situacao_Cobranca;
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    campo(p, "DS_SITUACAO_COBRANCA", QStringLiteral("Situação de Cobrança"));
    caixa(p, "ST_LIBERADO_FINANCEIRO", QStringLiteral("Liberado pelo Financeiro"));
    titulo("ID_SITUACAO_COBRANCA", QStringLiteral("Código"));
    titulo("ST_LIBERADO_FINANCEIRO", QStringLiteral("Liberado"));
    resize(620, 260);
}

// --- currencies and quotes ----------------------------------------------------------------------

TfrmCadastroMoedasEstrangeiras::TfrmCadastroMoedasEstrangeiras(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmCadastroMoedasEstrangeiras"), QStringLiteral("Moedas Estrangeiras"))
{
    if (dmFinanceiro)
        NomeDataSet = &dmFinanceiro->IBQ_CadastroMoedaEstrangeira;
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    campo(p, "CD_MOEDA", QStringLiteral("Código da Moeda"), true);
    campo(p, "SB_MOEDA", QStringLiteral("Símbolo da Moeda"));
    campo(p, "NM_MOEDA", QStringLiteral("Nome da Moeda"));
    auto* tabela = new QPushButton(QStringLiteral("Consultar Tabela do Banco Central"), p);
    tabela->setObjectName(QStringLiteral("btnTabelaBancoCentral"));
    linha(p, tabela, 1);
    connect(tabela, &QPushButton::clicked, this, [] { abrePaginaBancoCentral(QStringLiteral("/estabilidadefinanceira/todasmoedas")); });
    titulo("ID_MOEDA", QStringLiteral("Código"));
    resize(620, 300);
}

TfrmCotacaoMoedaEstrangeira::TfrmCotacaoMoedaEstrangeira(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmCotacaoMoedaEstrangeira"), QStringLiteral("Cotações de Moedas Estrangeiras"))
{
    if (dmFinanceiro)
        NomeDataSet = &dmFinanceiro->IBQ_CadastroCotacaoMoedaEstrangeira;
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    lista(p, "ID_MOEDA", QStringLiteral("Moeda Estrangeira"), QStringLiteral("moedas"));
    campo(p, "DT_COTACAO_MOEDA", QStringLiteral("Data da Cotação"));
    campo(p, "VL_COTACAO_MOEDA", QStringLiteral("Valor da Cotação"));
    auto* hoje = new QPushButton(QStringLiteral("Cotação de Hoje"), p);
    hoje->setObjectName(QStringLiteral("btnCotacaoHoje"));
    linha(p, hoje, 1);
    connect(hoje, &QPushButton::clicked, this, [] { abrePaginaBancoCentral(QStringLiteral("/estabilidadefinanceira/cotacoestodas")); });
    titulo("ID_COTACAO_MOEDA", QStringLiteral("Código"));
    resize(620, 300);
}

void TfrmCotacaoMoedaEstrangeira::FormShow()
{
    encheListas();
    TfrmCadastroFinanceiro::FormShow();
}

void TfrmCotacaoMoedaEstrangeira::FormActivate()
{
    TfrmCadastroFinanceiro::FormActivate();
    if (NomeDataSet && NomeDataSet->state() == DataSetState::Browse)
        encheListas();
}

// --- billing forecasts --------------------------------------------------------------------------

TfrmFaturamentoPrevisto::TfrmFaturamentoPrevisto(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmFaturamentoPrevisto"), QStringLiteral("Faturamentos Previstos"))
{
    if (dmFinanceiro)
        NomeDataSet = &dmFinanceiro->IBQ_FaturaPrevisto;
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    lista(p, "ID_EMPRESA", QStringLiteral("Nossa Zodurad:"), QStringLiteral("empresas"));
    campo(p, "NO_MES", QStringLiteral("Mês:"));
    campo(p, "NO_ANO", QStringLiteral("Ano:"));
    campo(p, "VL_FATURA", QStringLiteral("Faturamento Previsto:"));
    // The working days follow month and year: the binder keeps the editor
    // locked in every state, so Tab reaches it but typing does not.
    binder->setReadOnly(campo(p, "QT_DIAS_UTEIS", QStringLiteral("Qtde de Dias Úteis:")), true);
    if (NomeDataSet)
        for (const char* c : {"ID_FATURA_PREVISTO", "DT_INICIAL", "DT_FINAL"})
            if (auto* def = const_cast<platform::db::FieldDef*>(NomeDataSet->findFieldDef(QLatin1String(c))))
                def->visible = false;
    resize(620, 300);
}

void TfrmFaturamentoPrevisto::FormShow()
{
    encheListas();
    TfrmCadastroFinanceiro::FormShow();
}

void TfrmFaturamentoPrevisto::FormActivate()
{
    TfrmCadastroFinanceiro::FormActivate();
    if (NomeDataSet && NomeDataSet->state() == DataSetState::Browse)
        encheListas();
}

namespace finance::forms {

void installCadastrosFinanceirosPequenos()
{
    shell::registerForm(QStringLiteral("TfrmCadastroTipoCobranca"), [](QWidget* p) -> QWidget* { return new TfrmCadastroTipoCobranca(p); });
    shell::registerForm(QStringLiteral("TfrmCadastroGrupoConta"), [](QWidget* p) -> QWidget* { return new TfrmCadastroGrupoConta(p); });
    shell::registerForm(QStringLiteral("TfrmMotivoMovimentoConta"), [](QWidget* p) -> QWidget* { return new TfrmMotivoMovimentoConta(p); });
    shell::registerForm(QStringLiteral("TfrmMotivoOcorrencia"), [](QWidget* p) -> QWidget* { return new TfrmOpcaoOcorrencia(p, 64); });
    shell::registerForm(QStringLiteral("TfrmSituacaoOcorrencia"), [](QWidget* p) -> QWidget* { return new TfrmOpcaoOcorrencia(p, 63); });
    shell::registerForm(QStringLiteral("TfrmSituacaoCobranca"), [](QWidget* p) -> QWidget* { return new TfrmSituacaoCobranca(p); });
    shell::registerForm(QStringLiteral("TfrmCadastroMoedasEstrangeiras"),
                        [](QWidget* p) -> QWidget* { return new TfrmCadastroMoedasEstrangeiras(p); });
    shell::registerForm(QStringLiteral("TfrmCotacaoMoedaEstrangeira"),
                        [](QWidget* p) -> QWidget* { return new TfrmCotacaoMoedaEstrangeira(p); });
    shell::registerForm(QStringLiteral("TfrmFaturamentoPrevisto"), [](QWidget* p) -> QWidget* { return new TfrmFaturamentoPrevisto(p); });
}

}  // namespace finance::forms
