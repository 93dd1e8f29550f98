// Tab "5.Pagamentos" of the operation form: the parameters the header gives
// the installments, the installments grid and editors, and the buttons that
// add, save, delete, generate and consult them. The rules live in
// finance/UnParcelasOperacao and finance/UnParcelasPlano; these handlers
// move values between the widgets and those rules.

#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnNFComercioComponentes.h"
#include "commercial/UnAcoesAbasOperacao.h"
#include "commercial/UnListasNFComercio.h"

#include "data/UnDmFinanceiro.h"
#include "data/UnDmProdutos.h"
#include "finance/UnParcelasOperacao.h"
#include "finance/UnParcelasPlano.h"
#include "finance/UnRegrasFinanceiro.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "platform/core/Abort.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "shared/UnValorUnico.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnDireitos.h"
#include "shell/forms/UnFormularios.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using platform::db::DataSet;
using platform::db::DataSetState;

using namespace commercial::forms::componentes;

namespace {

constexpr int kAbaParcelas = 4;  // index of "5.Pagamentos"


DataSet* parcelasDs() { return dmFinanceiro ? &dmFinanceiro->IBQ_Financeiro_NF : nullptr; }






}  // namespace

// What the installment rules ask of the open operation form.
struct TfrmNFComercio::TelaParcelas : finance::TelaParcelasOperacao {
    explicit TelaParcelas(TfrmNFComercio& f) : form(f) { finance::setTelaParcelasOperacao(this); }
    ~TelaParcelas() override
    {
        if (&finance::telaParcelasOperacao() == this)
            finance::setTelaParcelasOperacao(nullptr);
    }
    TelaParcelas(const TelaParcelas&) = delete;
    TelaParcelas& operator=(const TelaParcelas&) = delete;
    TfrmNFComercio& form;

    bool aberta() const override { return true; }
    int operacaoAtual() const override { return campoInteiro(dmProdutos->IBQ_NF_Comercio, "ID_NF_COMERCIO"); }
    int destinatarioAtual() const override { return campoInteiro(dmProdutos->IBQ_NF_Comercio, "ID_DESTINATARIO_REMETENTE"); }
    void HabilitaBotoes(bool sim) override { form.mostraBarra(sim); }
    void mostraAbaParcelas() override
    {
        // Only the page changes: the tab step would save the row being saved.
        form.atalho_ = true;
        form.pc->setCurrentIndex(kAbaParcelas);
        form.atalho_ = false;
        form.controle().paginaAtual = commercial::Aba::Parcelas;
        if (form.cmbTipoPagtoParcela->isEnabled())
            form.cmbTipoPagtoParcela->setFocus();
    }
    void habilitaGradeParcelas(bool sim) override
    {
        form.RxDBGrid2->setEnabled(sim);
        form.RxDBGrid2->viewport()->update();
    }
    void salvaCabecalho() override { form.salvaBarra(); }
};

void TfrmNFComercio::montaAbaParcelas(QWidget* aba)
{
    telaParcelas_ = std::make_shared<TelaParcelas>(*this);

    // The header's parameters of the generation.
    cmbContaCobranca = lista("RxDBLookupCombo4");
    RxDBLookupCombo5 = lista("RxDBLookupCombo5");
    cmbFormaPagto = lista("RxDBLookupCombo7");
    edtValorPrimeiraParc = edit("DBEdit38");
    edtVencto1 = edit("edtVencto1");
    edtVencto1->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    CheckBoxIncluirFrete = new QCheckBox(QStringLiteral("Incluir Frete na 1º Parcela"));
    CheckBoxIncluirFrete->setObjectName(QStringLiteral("CheckBoxIncluirFrete"));
    CheckBoxImpostoAntec = new QCheckBox(QStringLiteral("Incluir os Impostos na 1ª Parcela"));
    CheckBoxImpostoAntec->setObjectName(QStringLiteral("CheckBoxImpostoAntec"));
    edtValorFinanceiro = edit("DBEdit39");
    edtValorFinanceiro->setFocusPolicy(Qt::NoFocus);
    binder_->bind(cmbContaCobranca, QStringLiteral("ID_CONTA"));
    binder_->bind(RxDBLookupCombo5, QStringLiteral("ID_PLANO_PAGTO"));
    binder_->bind(cmbFormaPagto, QStringLiteral("ID_TP_PAGTO"));
    binder_->bind(edtValorPrimeiraParc, QStringLiteral("VL_PRIMEIRA_PARC"));
    binder_->bind(edtVencto1, QStringLiteral("DT_VENCTO1"));
    binder_->bind(CheckBoxIncluirFrete, QStringLiteral("ST_INCLUIR_FRETE_PARC"));
    binder_->bind(CheckBoxImpostoAntec, QStringLiteral("ST_IMPOSTO_ANTEC"));
    binder_->bind(edtValorFinanceiro, QStringLiteral("VL_FINANCEIRO"));
    binder_->setReadOnly(edtValorFinanceiro, true);

    btnGerarParc = botao("btnGerarParc", QStringLiteral("Gerar Parcelas"));
    btnGerarParc->setToolTip(QStringLiteral("Gerar Parcelas (Alt+G)"));
    btnExcluirPagtos = botao("btnExcluirPagtos", QStringLiteral("Excluir todas as parcelas"));
    btnConsultarPlanoPagto = botao("btnConsultarPlanoPagto", QStringLiteral("Consultar Plano de Pagto"));
    btnConsultarFormaPagto = botao("btnConsultarFormaPagto", QStringLiteral("Consultar Forma Pagto"));
    BitBtn1 = botao("BitBtn1", QStringLiteral("Consultar as parcelas geradas no financeiro"));
    btnTipoCobranca = botao("btnTipoCobranca", QStringLiteral("Incluir uma Nova Conta para Cobrança"));
    BtnBancoCobranca = botao("BtnBancoCobranca", QStringLiteral("Incluir um novo Plano de Pagamento"));

    auto* grupo = new QGroupBox(QStringLiteral("Parâmetros para Geração das Parcelas"));
    grupo->setObjectName(QStringLiteral("GroupBoxParametrosParcelas"));
    auto* g = new QGridLayout(grupo);
    g->addWidget(new QLabel(QStringLiteral("Conta p/ Cobrança")), 0, 0);
    g->addWidget(cmbContaCobranca, 0, 1);
    g->addWidget(btnTipoCobranca, 0, 2, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("Plano de Pagto")), 1, 0);
    g->addWidget(RxDBLookupCombo5, 1, 1);
    g->addWidget(btnConsultarPlanoPagto, 1, 2);
    g->addWidget(BtnBancoCobranca, 1, 3);
    g->addWidget(new QLabel(QStringLiteral("Forma de Pagto")), 2, 0);
    g->addWidget(cmbFormaPagto, 2, 1);
    g->addWidget(btnConsultarFormaPagto, 2, 2);
    g->addWidget(new QLabel(QStringLiteral("Valor da 1º Parcela")), 3, 0);
    g->addWidget(edtValorPrimeiraParc, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("Vencto 1ª Parcela")), 4, 0);
    g->addWidget(edtVencto1, 4, 1);
    g->addWidget(CheckBoxIncluirFrete, 5, 0, 1, 2);
    g->addWidget(CheckBoxImpostoAntec, 6, 0, 1, 2);
    g->addWidget(new QLabel(QStringLiteral("VALOR FINANCEIRO")), 7, 0);
    g->addWidget(edtValorFinanceiro, 7, 1);
    g->addWidget(btnGerarParc, 8, 0);
    g->addWidget(btnExcluirPagtos, 8, 1);

    // The installments.
    dsPadrao2 = new platform::db::DataSource(this);
    dsPadrao2->setDataSet(parcelasDs());
    binderParcelas_ = new platform::ui::FieldBinder(dsPadrao2, this);
    edtNoDocumento = edit("DBEdit36");
    DBDateEdit3 = edit("DBDateEdit3");  // leaving it does nothing (DBDateEdit3Exit)
    DBDateEdit3->setPlaceholderText(QStringLiteral("dd/mm/aaaa"));
    DBEdit40 = edit("DBEdit40");
    cmbContaParcela = lista("RxDBLookupCombo8");
    edtDocCobranca = edit("DBEdit41");
    cmbTipoPagtoParcela = lista("RxDBLookupCombo10");
    edtDataBaixa = edit("DBDateEdit4");
    edtValorBaixa = edit("DBEdit43");
    for (QLineEdit* e : {edtDataBaixa, edtValorBaixa})
        e->setFocusPolicy(Qt::NoFocus);
    binderParcelas_->bind(edtNoDocumento, QStringLiteral("NO_DOCUMENTO"));
    binderParcelas_->bind(DBDateEdit3, QStringLiteral("DT_VENCTO"));
    binderParcelas_->bind(DBEdit40, QStringLiteral("VL_DOCUMENTO"));
    binderParcelas_->bind(cmbContaParcela, QStringLiteral("ID_CONTA"));
    binderParcelas_->bind(edtDocCobranca, QStringLiteral("NO_DOC_COBRANCA"));
    binderParcelas_->bind(cmbTipoPagtoParcela, QStringLiteral("ID_TP_PAGTO"));
    binderParcelas_->bind(edtDataBaixa, QStringLiteral("DT_BAIXA"));
    binderParcelas_->bind(edtValorBaixa, QStringLiteral("VL_BAIXA"));
    binderParcelas_->setReadOnly(edtDataBaixa, true);
    binderParcelas_->setReadOnly(edtValorBaixa, true);

    btnIncluirDuplicata = botao("btnIncluirDuplicata", QStringLiteral("Incluir (4)"));
    btnSalvarDuplicata = botao("btnSalvarDuplicata", QStringLiteral("Salvar (4)"));
    btnExcluirDuplicata = botao("btnExcluirDuplicata", QStringLiteral("Excluir (4)"));
    for (QPushButton* b : {btnIncluirDuplicata, btnSalvarDuplicata, btnExcluirDuplicata, btnGerarParc, btnExcluirPagtos,
                           btnConsultarPlanoPagto})
        b->setEnabled(false);

    RxDBGrid2 = new QTableView;
    RxDBGrid2->setObjectName(QStringLiteral("RxDBGrid2"));
    // The row picked in the grid (mouse or keys) is the one the editors below show.
    (new platform::ui::DataSetModel(dsPadrao2, RxDBGrid2))->attach(RxDBGrid2);

    auto* linha = new QFormLayout;
    linha->addRow(QStringLiteral("Nº Parcela"), edtNoDocumento);
    linha->addRow(QStringLiteral("Vencimento"), DBDateEdit3);
    linha->addRow(QStringLiteral("Valor"), DBEdit40);
    linha->addRow(QStringLiteral("Conta p/ Cobrança"), cmbContaParcela);
    linha->addRow(QStringLiteral("Doc. Cobrança"), edtDocCobranca);
    linha->addRow(QStringLiteral("Forma de Pagto"), cmbTipoPagtoParcela);
    linha->addRow(QStringLiteral("Data Baixa"), edtDataBaixa);
    linha->addRow(QStringLiteral("Valor Baixa"), edtValorBaixa);
    auto* botoes = new QHBoxLayout;
    for (QPushButton* b : {btnIncluirDuplicata, btnSalvarDuplicata, btnExcluirDuplicata, BitBtn1})
        botoes->addWidget(b);
    botoes->addStretch();
    btnDesconto = botao("btnDesconto", QStringLiteral("Desconto"));
    btnDesconto->setToolTip(QStringLiteral("Detalhes do Desconto (Alt+V)"));
    g->addWidget(btnDesconto, 8, 2);

    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(grupo);
    esquerda->addLayout(linha);
    esquerda->addStretch();
    auto* direita = new QVBoxLayout;
    direita->addLayout(botoes);
    direita->addWidget(RxDBGrid2, 1);
    auto* h = new QHBoxLayout(aba);
    h->addLayout(esquerda, 2);
    h->addLayout(direita, 3);

    const std::pair<QPushButton*, void (TfrmNFComercio::*)()> acoes[] = {
        {btnIncluirDuplicata, &TfrmNFComercio::btnIncluirDuplicataClick},
        {btnSalvarDuplicata, &TfrmNFComercio::btnSalvarDuplicataClick},
        {btnExcluirDuplicata, &TfrmNFComercio::btnExcluirDuplicataClick},
        {btnGerarParc, &TfrmNFComercio::btnGerarParcClick},
        {btnExcluirPagtos, &TfrmNFComercio::btnExcluirPagtosClick},
        {btnConsultarPlanoPagto, &TfrmNFComercio::btnConsultarPlanoPagtoClick},
        {btnConsultarFormaPagto, &TfrmNFComercio::btnConsultarFormaPagtoClick},
        {BitBtn1, &TfrmNFComercio::BitBtn1Click},
        {btnTipoCobranca, &TfrmNFComercio::btnTipoCobrancaClick},
        {BtnBancoCobranca, &TfrmNFComercio::BtnBancoCobrancaClick},
        {btnDesconto, &TfrmNFComercio::btnConsultaDescontoClick},
    };
    for (const auto& [b, acao] : acoes)
        connect(b, &QPushButton::clicked, this, [this, acao = acao] { shell::runGuarded([&] { (this->*acao)(); }); });

    // The binder hands the choice to the header first (it connected before).
    connect(RxDBLookupCombo5, QOverload<int>::of(&QComboBox::activated), this,
            [this] { shell::runGuarded([this] { RxDBLookupCombo5Change(); }); });
    connect(CheckBoxIncluirFrete, &QCheckBox::clicked, this,
            [this] { shell::runGuarded([this] { CheckBoxIncluirFreteClick(); }); });
    connect(DBEdit40, &QLineEdit::editingFinished, this, [this] { shell::runGuarded([this] { DBEdit40Change(); }); });
    connect(edtNumero, &QLineEdit::editingFinished, this, [this] { shell::runGuarded([this] { DBEdit2Exit(); }); });
    connect(RxDBGrid2, &QTableView::clicked, this, [this](const QModelIndex& i) { parcela = i.data().toString(); });
    connect(dsPadrao2, &platform::db::DataSource::stateChanged, this, [this] { dsPadrao2StateChange(); });
    // Another document or another situation: the buttons and the lock of
    // the first value follow it.
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int) {
        travaPrimeiraParcela();
        habilitaBotoesParcelas();
    });
    // The page shows the installments of the document shown, also when an
    // Alt key brought it (no tab step then).
    connect(pc, &QTabWidget::currentChanged, this, [this](int indice) {
        if (indice == kAbaParcelas)
            shell::runGuarded([this] {
                abreParcelas(false);
                habilitaBotoesParcelas();
            });
    });
}

// --- lists and loading ---------------------------------------------------------------------------------

void TfrmNFComercio::carregaListasPagamento()
{
    auto& tr = commercial::transacaoTelas();
    const commercial::OpcoesLista contas = commercial::LeLista(tr, commercial::ListaOperacao::Contas);
    carregaLista(cmbContaCobranca, contas);
    carregaLista(cmbContaParcela, contas);
    carregaLista(RxDBLookupCombo5, commercial::LeLista(tr, commercial::ListaOperacao::PlanosPagamento));
    const commercial::OpcoesLista tipos = commercial::LeLista(tr, commercial::ListaOperacao::TiposPagamento);
    carregaLista(cmbFormaPagto, tipos);
    carregaLista(cmbTipoPagtoParcela, tipos);
    binder_->refresh();
    binderParcelas_->refresh();
}

void TfrmNFComercio::abreParcelas(bool recarrega)
{
    DataSet* ds = parcelasDs();
    if (!ds)
        return;
    const int id = operacaoMostrada();
    if (!recarrega && ds->active() && ds->param(QStringLiteral("id_nf_comercio")).toInt() == id)
        return;
    carregaListasPagamento();
    if (ds->active()) {
        if (emEdicao(*ds))
            ds->cancel();
        ds->cancelUpdates();
        ds->close();
    }
    ds->setParam(QStringLiteral("id_nf_comercio"), id);
    ds->open();
    binderParcelas_->refresh();
    travaPrimeiraParcela();
}

finance::FormularioParcela TfrmNFComercio::formularioParcela() const
{
    DataSet& nf = cabecalho();
    const int id = campoInteiro(nf, "ID_NF_COMERCIO");
    // The stored document gives the operation type's motive; the header as
    // shown gives the rest (it may hold edits not saved yet).
    finance::FormularioParcela f = finance::FormularioDoDocumento(id);
    f.idNfComercio = id;
    f.idPessoa = campoInteiro(nf, "ID_DESTINATARIO_REMETENTE");
    f.idEmpresa = campoInteiro(nf, "ID_EMPRESA");
    f.dtEmissao = temLinha(nf) ? nf.fieldByName(QStringLiteral("DT_EMISSAO")).asDate() : QDate();
    f.idNatOperacao = campoInteiro(nf, "ID_NAT_OPERACAO");
    f.idPlanoPagto = campoInteiro(nf, "ID_PLANO_PAGTO");
    f.idTpPagto = campoInteiro(nf, "ID_TP_PAGTO");
    return f;
}

// --- the installment buttons ---------------------------------------------------------------------

void TfrmNFComercio::btnIncluirDuplicataClick()
{
    DataSet* ds = parcelasDs();
    if (!ds || operacaoMostrada() == 0)
        return;
    binderParcelas_->commitAll();
    // An installment in edit is saved first, when the user may save it.
    if (emEdicao(*ds) && btnSalvarDuplicata->isEnabled())
        btnSalvarDuplicataClick();
    abreParcelas(false);
    finance::IncluiParcelaOperacao(formularioParcela());
    binderParcelas_->refresh();
    edtNoDocumento->setFocus();
}

void TfrmNFComercio::btnSalvarDuplicataClick()
{
    if (!parcelasDs())
        throw platform::SilentAbort{};
    binderParcelas_->runOnRow(
        [this] { finance::SalvaParcelaOperacao(formularioParcela(), finance::OrigemParcela::Usuario, true); });
    controle().atualizaBotoes(entradaBotoes());
    habilitaBotoesParcelas();
}

void TfrmNFComercio::btnExcluirDuplicataClick()
{
    if (!parcelasDs())
        return;
    finance::ExcluiParcelaOperacao();
    binderParcelas_->refresh();
    habilitaBotoesParcelas();
}

void TfrmNFComercio::btnGerarParcClick()
{
    if (emEdicao(cabecalho()))
        salvaBarra();
    if (operacaoMostrada() == 0)
        return;
    commercial::RecusaGerarParcelasSemFinanceiro(campoInteiro(cabecalho(), "ID_NAT_OPERACAO"),
                                                 campoInteiro(cabecalho(), "ID_TP_MOV_ESTOQUE"),
                                                 RxDBLookupCombo9->currentText());
    geraParcelasPeloCalculo();
    if (pc->currentIndex() == kAbaParcelas) {
        abreParcelas(true);
        habilitaBotoesParcelas();
    }
}

void TfrmNFComercio::geraParcelasPeloCalculo()
{
    // The calculation with bBotaoGerarParcelas: it neither moves to another
    // tab nor changes the situation, and settles everything as one unit of
    // work (a refusal leaves the old installments).
    DataSet* ds = parcelasDs();
    if (!ds)
        return;
    if (emEdicao(*ds))
        ds->cancel();
    bBotaoGerarParcelas = true;
    executaCalculo();
}

void TfrmNFComercio::btnExcluirPagtosClick()
{
    DataSet* ds = parcelasDs();
    if (!ds || operacaoMostrada() == 0)
        return;
    binderParcelas_->commitAll();
    if (emEdicao(*ds))
        btnSalvarDuplicataClick();
    finance::ExcluiTodasParcelas(operacaoMostrada());
    abreParcelas(true);
    habilitaBotoesParcelas();
}

void TfrmNFComercio::btnConsultarPlanoPagtoClick()
{
    static QPointer<QWidget> tela;
    const int plano = campoInteiro(cabecalho(), "ID_PLANO_PAGTO");
    AbreFormulario(QStringLiteral("TfrmCadastroPlanosPagamento"), tela, 2, QStringLiteral("ID_PLANO_PAGTO"), plano);
    if (plano != 0)
        AbrirDataSet = QStringLiteral("N");
}

void TfrmNFComercio::btnConsultarFormaPagtoClick()
{
    static QPointer<QWidget> tela;
    const int tipo = campoInteiro(cabecalho(), "ID_TP_PAGTO");
    AbreFormulario(QStringLiteral("TfrmCadastroFormasPagamento"), tela, 2, QStringLiteral("ID_TP_PAGTO"), tipo);
    if (tipo != 0)
        AbrirDataSet = QStringLiteral("N");
}

void TfrmNFComercio::BitBtn1Click()
{
    const int id = operacaoMostrada();
    controle().iIdNfComercio = id;
    TelaNFComercio::iIdNfComercio = id;
    auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!mw)
        return;
    QWidget* financeiro = mw->AbreRegistro(QStringLiteral("TfrmMovimentoFinanceiro"), QStringLiteral("id_nf_comercio"), id, false);
    AbrirDataSet = QStringLiteral("N");
    // Opened from the operation: what changed there shows on the operation
    // once the movements' window goes.
    if (auto* f = qobject_cast<TfrmMovimentoFinanceiro*>(financeiro)) {
        f->bOperacaoComercial = true;
        connect(f, &QObject::destroyed, this, [this, id] {
            shell::runGuarded([this, id] {
                if (operacaoMostrada() != id)
                    return;
                if (cabecalho().state() == platform::db::DataSetState::Browse)
                    cabecalho().refreshRecord();
                abreParcelas(true);
                habilitaBotoesParcelas();
            });
        });
    }
}

void TfrmNFComercio::btnTipoCobrancaClick()
{
    static QPointer<QWidget> tela;
    AbreFormulario(QStringLiteral("TfrmCadastroContasCorrentes"), tela, 1);
    AbrirDataSet = QStringLiteral("N");
}

void TfrmNFComercio::BtnBancoCobrancaClick()
{
    static QPointer<QWidget> tela;
    AbreFormulario(QStringLiteral("TfrmCadastroPlanosPagamento"), tela, 1);
    AbrirDataSet = QStringLiteral("N");
}

// --- field handlers --------------------------------------------------------------------------------

void TfrmNFComercio::RxDBLookupCombo5Change()
{
    DataSet& nf = cabecalho();
    const int id = campoInteiro(nf, "ID_NF_COMERCIO");
    int gravado = 0;
    if (id != 0)
        gravado = commercial::PlanoPagamentoGravado(commercial::transacaoTelas(), id);
    const finance::MudancaPlano m = finance::MudancaPlanoPagto(campoInteiro(nf, "ID_PLANO_PAGTO"), gravado);
    btnConsultarPlanoPagto->setEnabled(m.consultarPlanoHabilitado && permitido(btnConsultarPlanoPagto));
    if (!m.stIncluirFreteParc.isEmpty() && emEdicao(nf)) {
        nf.setFieldValue(QStringLiteral("ST_INCLUIR_FRETE_PARC"), m.stIncluirFreteParc);
        nf.setFieldValue(QStringLiteral("ST_IMPOSTO_ANTEC"), m.stImpostoAntec);
        travaPrimeiraParcela();
    }
    Mudou_Plano_Pagto = m.mudouPlanoPagto;
    bAvisoParcela = m.mudouPlanoPagto;
}

void TfrmNFComercio::DBEdit2Exit()
{
    DataSet& nf = cabecalho();
    const int id = campoInteiro(nf, "ID_NF_COMERCIO");
    if (id == 0)
        return;
    const QString numero = nf.fieldByName(QStringLiteral("NR_NOTA_FISCAL")).asString().trimmed();
    // A document without a number has nothing to number its installments by.
    if (numero.isEmpty())
        return;
    finance::RenumeraParcelasDocumento(id, numero);
    binderParcelas_->refresh();
}

void TfrmNFComercio::CheckBoxIncluirFreteClick()
{
    DataSet& nf = cabecalho();
    travaPrimeiraParcela();
    if (CheckBoxIncluirFrete->isChecked() && emEdicao(nf))
        nf.setFieldValue(QStringLiteral("VL_PRIMEIRA_PARC"), QVariant::fromValue(platform::Decimal()));
}

void TfrmNFComercio::travaPrimeiraParcela()
{
    DataSet& nf = cabecalho();
    const bool frete = temLinha(nf) && nf.fieldByName(QStringLiteral("ST_INCLUIR_FRETE_PARC")).asString() == QLatin1String("S");
    binder_->setReadOnly(edtValorPrimeiraParc, frete);
    edtValorPrimeiraParc->setStyleSheet(frete ? QStringLiteral("background-color: silver") : QStringLiteral("background-color: white"));
}

void TfrmNFComercio::DBEdit40Change()
{
    DataSet* ds = parcelasDs();
    if (ds && emEdicao(*ds))
        ds->setFieldValue(QStringLiteral("VL_BAIXA"), ds->fieldValue(QStringLiteral("VL_DOCUMENTO")));
}

void TfrmNFComercio::VerificaDuplicatas()
{
    bDuplicatasBaixadas = finance::VerificaDuplicatas(operacaoMostrada());
}

// --- enabling and keys -----------------------------------------------------------------------------

void TfrmNFComercio::dsPadrao2StateChange() { habilitaBotoesParcelas(); }

void TfrmNFComercio::habilitaBotoesParcelas()
{
    if (!btnIncluirDuplicata)
        return;
    DataSet& nf = cabecalho();
    DataSet* ds = parcelasDs();
    const int situacao = campoInteiro(nf, "ID_ST_NF");
    const bool temId = campoInteiro(nf, "ID_NF_COMERCIO") > 0;
    // Installments change only on an open document or one reopened for
    // correction, and only where the group holds the button.
    const bool editavel = ds && temId && commercial::permiteEditarLinhas(commercial::situacaoDe(situacao));
    const bool editando = ds && emEdicao(*ds);
    const bool temParcelas = ds && ds->active() && !ds->isEmpty();
    btnIncluirDuplicata->setEnabled(editavel && !editando && permitido(btnIncluirDuplicata));
    btnSalvarDuplicata->setEnabled(editavel && editando && permitido(btnSalvarDuplicata));
    btnExcluirDuplicata->setEnabled(editavel && (editando || temParcelas) && permitido(btnExcluirDuplicata));
    btnExcluirPagtos->setEnabled(editavel && permitido(btnExcluirPagtos));
    btnGerarParc->setEnabled(editavel && permitido(btnGerarParc));
    btnConsultarPlanoPagto->setEnabled(campoInteiro(nf, "ID_PLANO_PAGTO") != 0 && permitido(btnConsultarPlanoPagto));
}

bool TfrmNFComercio::teclaParcelas(QKeyEvent* e)
{
    if (pc->currentIndex() != kAbaParcelas || AbrirDataSet == QLatin1String("N"))
        return false;
    if (e->modifiers() == Qt::AltModifier && e->key() == Qt::Key_G) {
        if (btnGerarParc->isEnabled())
            btnGerarParc->click();
        return true;
    }
    if (e->modifiers() == Qt::AltModifier && e->key() == Qt::Key_V) {
        if (btnDesconto->isEnabled())
            btnDesconto->click();
        return true;
    }
    if (e->modifiers() != Qt::NoModifier)
        return false;
    QPushButton* alvo = nullptr;
    switch (e->key()) {
    case Qt::Key_F2: alvo = btnIncluirDuplicata; break;
    case Qt::Key_F3: alvo = btnSalvarDuplicata; break;
    case Qt::Key_F5: alvo = btnExcluirDuplicata; break;
    default: return false;
    }
    if (alvo->isEnabled())
        alvo->click();
    return true;
}

bool TfrmNFComercio::parcelaPendente()
{
    DataSet* ds = parcelasDs();
    return ds && btnSalvarDuplicata && emEdicao(*ds) && btnSalvarDuplicata->isEnabled();
}

void TfrmNFComercio::descartaParcela()
{
    if (DataSet* ds = parcelasDs(); ds && emEdicao(*ds))
        ds->cancel();
}
