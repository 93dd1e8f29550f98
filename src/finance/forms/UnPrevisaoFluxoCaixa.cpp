#include "finance/forms/UnPrevisaoFluxoCaixa.h"
#include "shared/UnDatas.h"

#include "data/UnDmDezeridi.h"
#include "data/UnDmFinanceiro.h"
#include "data/UndmLookUp.h"
#include "data/forms/ListaLookUpTela.h"
#include "finance/UnCadastrosContaMotivo.h"
#include "finance/UnDespesasPrevistas.h"
#include "finance/UnPrazosFaturamento.h"
#include "finance/UnReceitasPrevistas.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>

using platform::db::DataSet;

namespace {

void podeEditar(QWidget* w, bool sim)
{
    w->setEnabled(sim);
}

// Editable (white, in the tab order) or read-only (silver, skipped).
void editavel(QLineEdit* e, bool sim)
{
    e->setReadOnly(!sim);
    e->setFocusPolicy(sim ? Qt::StrongFocus : Qt::NoFocus);
    QPalette p = e->palette();
    p.setColor(QPalette::Base, sim ? QColor(Qt::white) : QColor(0xC0, 0xC0, 0xC0));
    e->setPalette(p);
}

void encheEmpresas(QComboBox* combo, const QString& todas)
{
    data::forms::encheListaLookUp(combo, QStringLiteral("IBQ_Empresa"), data::forms::PrimeiraEscolha{todas, 0});
}

// Yes/No with the warning icon; true for Yes.
bool confirmaAviso(const QString& texto)
{
    return platform::ui::messageBox(texto, platform::ui::Icon::Warning, platform::ui::Yes | platform::ui::No) == platform::ui::Yes;
}

void mostraAvisos(const finance::ResultadoPrevisao& r)
{
    if (!r.avisos.isEmpty())
        platform::ui::showWarning(r.avisos.join(QLatin1Char('\n')));
}

}  // namespace

// --- Despesas Programadas -------------------------------------------------------

TfrmDespesasProgramadas::TfrmDespesasProgramadas(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmDespesasProgramadas"), QStringLiteral("Despesas Programadas"))
{
    if (DmDezeridi)
        NomeDataSet = &DmDezeridi->IBQ_DespesasProgramadas;
    QWidget* p1 = pagina(QStringLiteral("1.Dados da Despesa"), "TabSheet1");
    RxDBLookupCombo1 = lista(p1, "ID_EMPRESA", QStringLiteral("Nossa Zodurad"), QStringLiteral("empresas"));
    RxDBLookupCombo2 = lista(p1, "ID_MOTIVO_FINANC", QStringLiteral("Motivo"), QStringLiteral("motivosPagamento"));
    DBEdit1 = campo(p1, "DS_MOTIVO_DESPESA", QStringLiteral("Descrição da Despesa"));
    DBRadioGroup1 = lista(p1, "CD_METODO_GERACAO", QStringLiteral("Método para Geração das Despesas"), QString());
    data::forms::encheOpcoesFixas(DBRadioGroup1, {{QStringLiteral("Valor informado"), QStringLiteral("V")},
                                                  {QStringLiteral("% do faturamento do mês anterior"), QStringLiteral("F")},
                                                  {QStringLiteral("% do recebimento do mês anterior"), QStringLiteral("R")}});
    DBEdit2 = campo(p1, "VL_DESPESA", QStringLiteral("Valor"));
    DBEdit5 = campo(p1, "PO_DESPESA", QStringLiteral("Percentual %"));
    lkTipoProgramacao = lista(p1, "ID_TP_PROGRAMA", QStringLiteral("Tipo de Programação"), QStringLiteral("tiposProgramacao"));
    lkDiaSemana = lista(p1, "NO_DIA_SEMANA", QStringLiteral("Dia da Semana"), QStringLiteral("diasSemana"));
    DBCheckBox1 = caixa(p1, "ST_SABADO", QStringLiteral("Inclusive aos Sábados"));
    DBCheckBox2 = caixa(p1, "ST_DOMINGO", QStringLiteral("Inclusive aos Domingos"));
    DBEdit3 = campo(p1, "NO_DIA", QStringLiteral("Dia (de 1 a 30)"));
    DBEdit3->setMaxLength(2);
    DBEdit4 = campo(p1, "NO_MES", QStringLiteral("Mês (de 1 a 12)"));
    DBEdit4->setMaxLength(2);
    DBDateEdit1 = campo(p1, "DT_INICIAL", QStringLiteral("Data Inicial"));
    DBDateEdit2 = campo(p1, "DT_FINAL", QStringLiteral("Data Final"));
    DBCheckBox3 = caixa(p1, "ST_ATIVO", QStringLiteral("Situação Ativo"));
    titulo("CD_METODO_GERACAO", QStringLiteral("Método de Geração"));
    titulo("VL_DESPESA", QStringLiteral("Valor"));
    titulo("PO_DESPESA", QStringLiteral("Percentual"));
    if (dsPadrao) {
        connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int) {
            shell::runGuarded([this] {
                dsPadraoDataChange();
                AjustaCamposMetodo();
            });
        });
        connect(dsPadrao, &platform::db::DataSource::stateChanged, this, [this] { shell::runGuarded([this] { dsPadraoDataChange(); }); });
    }
    connect(DBRadioGroup1, qOverload<int>(&QComboBox::activated), this, [this] { AjustaCamposMetodo(); });
    connect(lkTipoProgramacao, qOverload<int>(&QComboBox::activated), this, [this] { dsPadraoDataChange(); });
    resize(900, 520);
}

void TfrmDespesasProgramadas::dsPadraoDataChange()
{
    const int codigo = finance::CodigoTipoProgramacao(shared::mainConnection().IBTransaction, lkTipoProgramacao->currentData().toInt());
    const bool semana = codigo == 3, dia = codigo == 4 || codigo == 5, mes = codigo == 5;
    podeEditar(DBCheckBox1, codigo == 2);
    podeEditar(DBCheckBox2, codigo == 2);
    podeEditar(lkDiaSemana, semana);
    podeEditar(DBEdit3, dia);
    podeEditar(DBEdit4, mes);
    podeEditar(DBDateEdit2, codigo != 1);
}

void TfrmDespesasProgramadas::AjustaCamposMetodo()
{
    const bool valor = DBRadioGroup1->currentIndex() <= 0;
    editavel(DBEdit2, valor);
    editavel(DBEdit5, !valor);
}

void TfrmDespesasProgramadas::FormShow()
{
    encheListas();
    TfrmCadastroFinanceiro::FormShow();
    dsPadraoDataChange();
    AjustaCamposMetodo();
}

void TfrmDespesasProgramadas::FormActivate()
{
    TfrmCadastroFinanceiro::FormActivate();
    encheListas();
}

// --- the three runs ---------------------------------------------------------------

TfrmProcessamentoPrevisao::TfrmProcessamentoPrevisao(QWidget* parent, const char* nome, const QString& titulo,
                                                     const QString& rotuloPeriodo, const QString& aguarde, const QString& botao)
    : TfrmParametroProcessamento(parent)
{
    setObjectName(QLatin1String(nome));
    setWindowTitle(titulo);
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    form = new QFormLayout;
    lkEmpresa = new QComboBox(area);
    lkEmpresa->setObjectName(QStringLiteral("lkEmpresa"));
    lkEmpresa->setMinimumWidth(320);
    auto* rotuloEmpresa = new QLabel(QStringLiteral("Nossa &Zodurad"), area);
    rotuloEmpresa->setBuddy(lkEmpresa);
    form->addRow(rotuloEmpresa, lkEmpresa);
    auto* periodo = new QHBoxLayout;
    dtInicial = new QDateEdit(area);
    dtInicial->setObjectName(QStringLiteral("dtInicial"));
    dtFinal = new QDateEdit(area);
    dtFinal->setObjectName(QStringLiteral("dtFinal"));
    for (QDateEdit* e : {dtInicial, dtFinal}) {
        e->setCalendarPopup(true);
        e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    }
    lblA = new QLabel(QStringLiteral("a"), area);
    periodo->addWidget(dtInicial);
    periodo->addWidget(lblA);
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* rotuloPer = new QLabel(rotuloPeriodo, area);
    rotuloPer->setBuddy(dtInicial);
    form->addRow(rotuloPer, periodo);
    layout->addLayout(form);
    layout->addStretch(1);

    criaAguarde(aguarde);
    btnConfirmar->setText(botao);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(lkEmpresa, dtInicial);
    setTabOrder(dtInicial, dtFinal);
    resize(600, 230);
}

void TfrmProcessamentoPrevisao::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    dtInicial->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
}

void TfrmProcessamentoPrevisao::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    encheEmpresas(lkEmpresa, textoTodas);
}

void TfrmProcessamentoPrevisao::comAguarde(const std::function<void(const std::function<void(int, int)>&)>& corpo)
{
    const Aguardando esconde = mostraAguarde();
    corpo([this](int feitos, int total) {
        progressoAguarde(feitos, total);
    });
}

TfrmGerarDespesasProgramadas::TfrmGerarDespesasProgramadas(QWidget* parent)
    : TfrmProcessamentoPrevisao(parent, "frmGerarDespesasProgramadas", QStringLiteral("Geração das Despesas Previstas"),
                                QStringLiteral("&Período"), QStringLiteral("Aguarde..."), QStringLiteral("&Gerar as Despesas"))
{
    textoTodas = QStringLiteral("<Todos>");
}

void TfrmGerarDespesasProgramadas::btnConfirmarClick()
{
    const QString erro = finance::ValidaPeriodoDespesas(dtInicial->date(), dtFinal->date());
    if (!erro.isEmpty()) {
        platform::ui::showWarning(erro);
        return;
    }
    auto& tr = shared::mainConnection().IBTransaction;
    if (finance::ExisteDespesaMetodo(tr, 1)
        && !confirmaAviso(
            QStringLiteral("Para executar este processamento é necessário que tenham sido informados os valores do faturamento dos "
                           "meses anteriores das datas das despesas. Estes valores foram informados?")))
        return;
    if (finance::ExisteDespesaMetodo(tr, 2)
        && !confirmaAviso(
            QStringLiteral("Para executar este processamento é necessário que tenham sido gerados os valores das receitas previstas "
                           "nos meses anteriores das datas das despesas. Estes valores foram gerados?")))
        return;
    finance::ResultadoPrevisao r;
    comAguarde([&](const auto& progresso) {
        r = finance::GeraDespesasPrevistas(shared::mainConnection().IBDezeridi,
                                           {dtInicial->date(), dtFinal->date(), lkEmpresa->currentData().toInt()}, progresso);
    });
    mostraAvisos(r);
    platform::ui::showWarning(QStringLiteral("As despesas previstas foram geradas com sucesso."));
}

TfrmCalcularPrazoFaturamento::TfrmCalcularPrazoFaturamento(QWidget* parent)
    : TfrmProcessamentoPrevisao(parent, "frmCalcularPrazoFaturamento", QStringLiteral("Calcular Prazos de Faturamento"),
                                QStringLiteral("&Período de"), QStringLiteral("Aguarde. Processando..."),
                                QStringLiteral("&Calcular os Prazos"))
{
    auto* nota = new QLabel(QStringLiteral("IMPORTANTE: Este processamento utiliza o valor original dos documentos e considera apenas "
                                           "movimentos financeiros de recebimentos que estejam vinculados a uma operação comercial."),
                            areaParametros());
    nota->setObjectName(QStringLiteral("lblImportante"));
    nota->setWordWrap(true);
    form->addRow(nota);
}

void TfrmCalcularPrazoFaturamento::btnConfirmarClick()
{
    if (dtFinal->date() < dtInicial->date()) {
        platform::ui::showWarning(QStringLiteral("Período inválido."));
        return;
    }
    comAguarde([&](const auto& progresso) {
        finance::CalculaPrazosFaturamento(shared::mainConnection().IBDezeridi,
                                          {dtInicial->date(), dtFinal->date(), lkEmpresa->currentData().toInt()}, progresso);
    });
    platform::ui::showWarning(QStringLiteral("Peocessamento executado com sucesso"));
}

TfrmGerarReceitasPrevistas::TfrmGerarReceitasPrevistas(QWidget* parent)
    : TfrmProcessamentoPrevisao(parent, "frmGerarReceitasPrevistas", QStringLiteral("Geração das Receitas Previstas"),
                                QStringLiteral("&Período de"), QStringLiteral("Aguarde..."), QStringLiteral("&Gerar Receitas"))
{
    QWidget* area = areaParametros();
    lkMotivoMovimento = new QComboBox(area);
    lkMotivoMovimento->setObjectName(QStringLiteral("lkMotivoMovimento"));
    lkMotivoMovimento->setMinimumWidth(320);
    auto* rotuloMotivo = new QLabel(QStringLiteral("&Motivo do Movimento"), area);
    rotuloMotivo->setBuddy(lkMotivoMovimento);
    form->addRow(rotuloMotivo, lkMotivoMovimento);
    mskFloating = new QSpinBox(area);
    mskFloating->setObjectName(QStringLiteral("mskFloating"));
    mskFloating->setRange(0, 99);
    mskFloating->setValue(0);
    auto* linha = new QHBoxLayout;
    linha->addWidget(mskFloating);
    linha->addWidget(new QLabel(QStringLiteral("dias"), area));
    linha->addStretch(1);
    auto* rotuloFloat = new QLabel(QStringLiteral("F&loating de cobrança das Receitas Previstas"), area);
    rotuloFloat->setBuddy(mskFloating);
    form->addRow(rotuloFloat, linha);
    setTabOrder(dtFinal, lkMotivoMovimento);
    setTabOrder(lkMotivoMovimento, mskFloating);
    resize(640, 260);
}

void TfrmGerarReceitasPrevistas::FormActivate()
{
    TfrmProcessamentoPrevisao::FormActivate();
    const QVariant atual = lkMotivoMovimento->currentData();
    lkMotivoMovimento->clear();
    lkMotivoMovimento->addItem(QString(), 0);
    for (const finance::ItemEscolha& i : finance::itensLista(shared::mainConnection().IBTransaction, QStringLiteral("motivos")))
        lkMotivoMovimento->addItem(i.texto, i.chave);
    if (atual.isValid())
        lkMotivoMovimento->setCurrentIndex(std::max(0, lkMotivoMovimento->findData(atual)));
}

void TfrmGerarReceitasPrevistas::btnConfirmarClick()
{
    const int motivo = lkMotivoMovimento->currentData().toInt();
    if (motivo == 0) {
        platform::ui::showWarning(QStringLiteral("Informe o Motivo do Movimento Financeiro"));
        return;
    }
    if (dtFinal->date() < dtInicial->date()) {
        platform::ui::showWarning(QStringLiteral("Período inválido."));
        return;
    }
    finance::ResultadoPrevisao r;
    comAguarde([&](const auto& progresso) {
        r = finance::GeraReceitasPrevistas(
            shared::mainConnection().IBDezeridi,
            {dtInicial->date(), dtFinal->date(), lkEmpresa->currentData().toInt(), motivo, mskFloating->value()}, progresso);
    });
    mostraAvisos(r);
    platform::ui::showWarning(QStringLiteral("Processamento concluído com sucesso!"));
}

// --- Prazos de Faturamento --------------------------------------------------------

TfrmConsultarPrazoFaturamento::TfrmConsultarPrazoFaturamento(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmConsultarPrazoFaturamento"), QStringLiteral("Prazos de Faturamento"))
{
    if (dmFinanceiro)
        NomeDataSet = &dmFinanceiro->IBQ_PrazoFaturamento;
    QWidget* p1 = pagina(QStringLiteral("1.Dados Gerais"), "TabSheet1");
    lista(p1, "ID_EMPRESA", QStringLiteral("Nossa Zodurad"), QStringLiteral("empresas"));
    campo(p1, "QT_PRAZO", QStringLiteral("Prazo Faturamento (dias)"));
    campo(p1, "VL_FATURADO", QStringLiteral("Valor Faturado"));
    QLineEdit* po = campo(p1, "PO_FATURADO", QStringLiteral("Participação %"));
    editavel(po, false);
    binder->setReadOnly(po, true);
    titulo("QT_PRAZO", QStringLiteral("Prazo"));
    titulo("VL_FATURADO", QStringLiteral("Valor Faturado"));
    titulo("PO_FATURADO", QStringLiteral("% Participação"));
    resize(760, 420);
}

void TfrmConsultarPrazoFaturamento::FormShow()
{
    encheListas();
    TfrmCadastroFinanceiro::FormShow();
}

void TfrmConsultarPrazoFaturamento::FormActivate()
{
    TfrmCadastroFinanceiro::FormActivate();
    encheListas();
}

namespace finance::forms {

void installPrevisaoFluxoCaixa()
{
    shell::registerForm(QStringLiteral("TfrmDespesasProgramadas"),
                        [](QWidget* parent) -> QWidget* { return new TfrmDespesasProgramadas(parent); });
    shell::registerForm(QStringLiteral("TfrmGerarDespesasProgramadas"),
                        [](QWidget* parent) -> QWidget* { return new TfrmGerarDespesasProgramadas(parent); });
    shell::registerForm(QStringLiteral("TfrmCalcularPrazoFaturamento"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCalcularPrazoFaturamento(parent); });
    shell::registerForm(QStringLiteral("TfrmConsultarPrazoFaturamento"),
                        [](QWidget* parent) -> QWidget* { return new TfrmConsultarPrazoFaturamento(parent); });
    shell::registerForm(QStringLiteral("TfrmGerarReceitasPrevistas"),
                        [](QWidget* parent) -> QWidget* { return new TfrmGerarReceitasPrevistas(parent); });
}

}  // namespace finance::forms
