// "3. Ações" of "Gestão Financeira": the processings of "3A", the
// alterations toggled on "3B" and "Outras Ações" of "3D", run over the
// scope chosen below them by the batch engine of finance (UnAlteracaoLote).

#include "finance/forms/UnSelecionarFormaPagto.h"
#include "shared/UnSeleciona.h"
#include "shared/UnTutorial.h"
#include "shared/UnDatas.h"
#include "shared/UnProgresso.h"

#include "finance/UnAgrupamento.h"
#include "finance/UnAntecipacao.h"
#include "finance/UnTransferencia.h"
#include "finance/UnDiasUteis.h"
#include "finance/forms/CamposTelaFinanceiro.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "platform/db/Connection.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnClassePrincipal.h"

#include <algorithm>
#include <functional>

#include <QApplication>
#include <QToolButton>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace finance::forms::campos;
using finance::AcaoLote;
using platform::Decimal;

namespace {

platform::db::Transaction& acTransacao() { return shared::mainConnection().IBT_Gen; }

// A toggled button shows its state: blue and bold when on.
void destacaBotaoAlteracao(QPushButton* b, bool ligado)
{
    QFont f = b->font();
    f.setBold(ligado);
    b->setFont(f);
    QPalette p = b->palette();
    p.setColor(QPalette::ButtonText, ligado ? Qt::blue : Qt::black);
    b->setPalette(p);
}

}  // namespace

QWidget* TfrmSelecionarFormaPagto::montaProcessamentos()
{
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    struct Botao {
        QPushButton*& botao;
        const char* nome;
        const char* texto;
        AcaoLote acao;
    };
    const Botao botoes[] = {
        {btnFazerBaixa, "btnFazerBaixa", "Fazer a Baixa (1)", AcaoLote::FazerBaixa},
        {btnCancelarBaixa, "btnCancelarBaixa", "Cancelar a Baixa", AcaoLote::CancelarBaixa},
        {btnGravarDataExtrato, "btnGravarDataExtrato", "Gravar Data do Extrato", AcaoLote::GravarDataExtrato},
        {btnApagarDataExtrato, "btnApagarDataExtrato", "Apagar Data do Extrato", AcaoLote::ApagarDataExtrato},
        {btnCapturarDataExtratoContaCorrente, "btnCapturarDataExtratoContaCorrente",
         "Capturar a Data do Extrato do Movimento de Conta Corrente", AcaoLote::CapturarDataExtrato},
        {btnCapturarContaCorrente, "btnCapturarContaCorrente", "Capturar a Conta Corrente do Movimento de Conta Corrente",
         AcaoLote::CapturarContaCorrente},
        {btnDesvincularContaCC, "btnDesvincularContaCC", "Desvincular do Movimento de Conta Corrente",
         AcaoLote::DesvincularContaCC},
        {btnDesvincularOpeCom, "btnDesvincularOpeCom", "Desvincular da Operação Comercial", AcaoLote::DesvincularOpeCom},
        {btnAlterarVenctoDiaUtil, "btnAlterarVenctoDiaUtil", "Alterar o Vencimento para um Dia Útil",
         AcaoLote::AlterarVenctoDiaUtil},
        {btnAlterarEmissaoIgualVencto, "btnAlterarEmissaoIgualVencto", "Alterar a Emissão para igual ao Vencimento",
         AcaoLote::AlterarEmissaoIgualVencto},
        {btnAtualizarCentroCustoCredor, "btnAtualizarCentroCustoCredor", "Atualizar com Centro de Custo do Credor / Devedor",
         AcaoLote::AtualizarCentroCusto},
        {btnApagarNumViagem, "btnApagarNumViagem", "Apagar Nº da Viagem", AcaoLote::ApagarNumViagem},
        {btnBloquearCredCliente, "btnBloquearCredCliente", "Bloquear Crédito dos Clientes", AcaoLote::BloquearCredito},
        {btnDesbloquearCredCliente, "btnDesbloquearCredCliente", "Desbloquear Crédito dos Clientes",
         AcaoLote::DesbloquearCredito},
        {btnExcluirMovimentoFinanceiro, "btnExcluirMovimentoFinanceiro", "Excluir o Movimento Financeiro", AcaoLote::Excluir},
    };
    int i = 0;
    for (const Botao& b : botoes) {
        b.botao = gfBotao(b.nome, QString::fromUtf8(b.texto));
        const AcaoLote acao = b.acao;
        connect(b.botao, &QPushButton::clicked, this, [this, acao] { shell::runGuarded([this, acao] { AlteraDocumentosLote(acao); }); });
        if (b.acao == AcaoLote::FazerBaixa) {
            dtFazerBaixa = gfData("dtFazerBaixa");
            gfEscreveData(dtFazerBaixa, shared::hoje());
            auto* linha = new QHBoxLayout;
            linha->addWidget(b.botao, 1);
            linha->addWidget(new QLabel(QStringLiteral("no dia")));
            linha->addWidget(dtFazerBaixa);
            g->addLayout(linha, i % 8, i / 8);
        } else {
            g->addWidget(b.botao, i % 8, i / 8);
        }
        ++i;
    }
    btnCancelarTransferenciaConta = gfBotao("btnCancelarTransferenciaConta", QStringLiteral("Cancelar Transferência entre Contas"));
    connect(btnCancelarTransferenciaConta, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnCancelarTransferenciaContaClick(); }); });
    g->addWidget(btnCancelarTransferenciaConta, i % 8, i / 8);
    g->setRowStretch(8, 1);
    return w;
}

QWidget* TfrmSelecionarFormaPagto::montaAgrupar()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    auto* caixa = new QGroupBox(QStringLiteral("Agrupamento de Contas Pendentes"));
    auto* g = new QGridLayout(caixa);
    auto* texto = new QLabel(QStringLiteral("Este processamento irá criar um novo documento financeiro no valor total e dar baixa destes "
                                            "registros com valor zero, para não alterar o caixa da empresa."));
    texto->setWordWrap(true);
    g->addWidget(texto, 0, 0, 1, 2);
    dtVencimentoAgrup = gfData("dtVencimentoAgrup");
    lkFormaPagtoAgrup = gfCombo("lkFormaPagtoAgrup", 30);
    lkContaCorrenteAgrup = gfCombo("lkContaCorrenteAgrup", 30);
    auto rotulo = [](const QString& t, QWidget* e) {
        auto* r = new QLabel(t);
        r->setBuddy(e);
        return r;
    };
    g->addWidget(rotulo(QStringLiteral("Vencimento"), dtVencimentoAgrup), 1, 0);
    g->addWidget(dtVencimentoAgrup, 1, 1, Qt::AlignLeft);
    g->addWidget(rotulo(QStringLiteral("Forma de Pagto / Recebto"), lkFormaPagtoAgrup), 2, 0);
    g->addWidget(lkFormaPagtoAgrup, 2, 1);
    g->addWidget(rotulo(QStringLiteral("Conta Crédito / Débito"), lkContaCorrenteAgrup), 3, 0);
    g->addWidget(lkContaCorrenteAgrup, 3, 1);
    connect(dtVencimentoAgrup, &QLineEdit::editingFinished, this, [this] {
        shell::runGuarded([this] {
            if (const QDate d = gfDataOuNada(dtVencimentoAgrup); d.isValid())
                gfEscreveData(dtVencimentoAgrup, AjustaVencimentoDiaUtil(acTransacao(), QString(), QStringLiteral("N"), d));
        });
    });
    btnAgruparMovimentos = gfBotao("btnAgruparMovimentos", QStringLiteral("Agrupar Movimentos"));
    connect(btnAgruparMovimentos, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnAgruparMovimentosClick(); }); });
    g->addWidget(btnAgruparMovimentos, 4, 1, Qt::AlignRight);
    l->addWidget(caixa);
    l->addStretch(1);
    return w;
}

QWidget* TfrmSelecionarFormaPagto::montaAlteracoes()
{
    auto* w = new QWidget;
    auto* g = new QGridLayout(w);
    lkAlterarCredorDevedor = gfCombo("lkAlterarCredorDevedor", 26);
    lkMotivoMovimento = gfCombo("lkMotivoMovimento", 26);
    lkContaCorrente = gfCombo("lkContaCorrente", 26);
    lkSituacaoCobranca = gfCombo("lkSituacaoCobranca", 26);
    lkFormaPagto = gfCombo("lkFormaPagto", 26);
    edtAlterarHistoricoMovimento = gfEdit("edtAlterarHistoricoMovimento", 50);
    edGravarNrViagem = gfEdit("edGravarNrViagem", 9, true);
    edtNumCheque = gfEdit("edtNumCheque", 12);
    edtCodBanco = gfEdit("edtCodBanco", 3);
    ceAlterarValorPrincipal = gfValor("ceAlterarValorPrincipal");
    ceAlterarDiaVencto = gfEdit("ceAlterarDiaVencto", 2, true);
    ceAlterarDiaVencto->setMaximumWidth(50);
    dtVencto = gfData("dtVencto");
    dtSituacaoCobranca = gfData("dtSituacaoCobranca");
    dtAlterarDataExtrato = gfData("dtAlterarDataExtrato");
    dtAlterarDataBaixa = gfData("dtAlterarDataBaixa");
    struct Toggle {
        const char* texto;
        const char* caixa;
        QCheckBox*& ckb;
        QWidget* entrada;
    };
    // The person and the motive each with their search beside the list,
    // enabled together with it.
    auto comBusca = [this](QComboBox* combo, const QString& nome, const QString& dica, std::function<int()> busca) {
        auto* caixa = new QWidget;
        auto* h = new QHBoxLayout(caixa);
        h->setContentsMargins(0, 0, 0, 0);
        h->addWidget(combo, 1);
        auto* b = gfBotaoPequeno(nome, QStringLiteral("..."), dica);
        h->addWidget(b);
        connect(b, &QToolButton::clicked, this, [combo, busca] {
            shell::runGuarded([combo, busca] {
                if (const int id = busca(); id != 0) {
                    gfPoeChave(combo, id);
                    combo->setFocus();
                }
            });
        });
        return caixa;
    };
    QWidget* credorComBusca = comBusca(lkAlterarCredorDevedor, QStringLiteral("btnPesquisaAlterarCredorDevedor"),
                                       QStringLiteral("Pesquisar Credor/Devedor (2)"),
                                       [] { return SelecionaPessoa(QStringLiteral("RDD")); });
    QWidget* motivoComBusca = comBusca(lkMotivoMovimento, QStringLiteral("btnPesquisaAlterarMotivo"),
                                       QStringLiteral("Pesquisar Motivo do Movimento (2)"), [] { return SelecionaMotivoFinanceiro(); });
    const Toggle lista[] = {
        {"Alterar o Credor / Devedor", "ckbAlterarCredorDevedor", ckbAlterarCredorDevedor, credorComBusca},
        {"Alterar o Motivo do Movimento", "ckbAlterarMotivoMovimento", ckbAlterarMotivoMovimento, motivoComBusca},
        {"Alterar a Conta Corrente", "ckbAlterarContaCorrente", ckbAlterarContaCorrente, lkContaCorrente},
        {"Alterar a Situação da Cobrança", "ckbAlterarSituacaoCobranca", ckbAlterarSituacaoCobranca, lkSituacaoCobranca},
        {"Alterar a Forma de Pagto", "ckbAlterarFormaPagto", ckbAlterarFormaPagto, lkFormaPagto},
        {"Alterar o Histórico", "ckbAlterarHistoricoMovimento", ckbAlterarHistoricoMovimento, edtAlterarHistoricoMovimento},
        {"Alterar o Nº do Evento Vinculado", "ckbAlterarNumViagem", ckbAlterarNumViagem, edGravarNrViagem},
        {"Alterar o Nº Cheque / Comprovante", "ckbAlterarNumCheque", ckbAlterarNumCheque, edtNumCheque},
        {"Alterar o Cód. Banco", "ckbAlterarCodBanco", ckbAlterarCodBanco, edtCodBanco},
        {"Alterar o Valor Principal", "ckbAlterarValorPrincipal", ckbAlterarValorPrincipal, ceAlterarValorPrincipal},
        {"Alterar o Dia do Vencimento", "ckbAlterarDiaVencto", ckbAlterarDiaVencto, ceAlterarDiaVencto},
        {"Alterar a Data do Vencimento", "ckbAlterarVencto", ckbAlterarVencto, dtVencto},
        {"Alterar a Data da Situação da Cobrança", "ckbAlterarDataSitCobranca", ckbAlterarDataSitCobranca, dtSituacaoCobranca},
        {"Alterar a Data do Extrato", "ckbAlterarDataExtrato", ckbAlterarDataExtrato, dtAlterarDataExtrato},
        {"Fazer a Baixa (2)", "ckbAlterarDataBaixa", ckbAlterarDataBaixa, dtAlterarDataBaixa},
    };
    int linha = 0;
    for (const Toggle& t : lista) {
        ToggleAlteracao tg;
        tg.botao = gfBotao(t.caixa, QString::fromUtf8(t.texto));
        tg.botao->setObjectName(QString::fromLatin1(t.caixa).replace(QStringLiteral("ckb"), QStringLiteral("btn")));
        tg.caixa = gfCaixa(t.caixa, QString());
        tg.caixa->hide();
        t.ckb = tg.caixa;
        tg.entradas = {t.entrada};
        t.entrada->setEnabled(false);
        const int coluna = linha < 8 ? 0 : 2;
        g->addWidget(tg.botao, linha % 8, coluna);
        g->addWidget(t.entrada, linha % 8, coluna + 1);
        QCheckBox* caixa = tg.caixa;
        QPushButton* botao = tg.botao;
        QWidget* entrada = t.entrada;
        connect(botao, &QPushButton::clicked, caixa, [caixa] { caixa->setChecked(!caixa->isChecked()); });
        connect(caixa, &QCheckBox::toggled, this, [this, caixa, botao, entrada](bool ligado) {
            destacaBotaoAlteracao(botao, ligado);
            entrada->setEnabled(ligado);
            if (caixa == ckbAlterarValorPrincipal && ligado)
                ceAlterarValorPrincipal->setText(gfDinheiro(Decimal()));
            if (caixa == ckbAlterarDiaVencto && ligado)
                ceAlterarDiaVencto->setText(QStringLiteral("0"));
            if (caixa == ckbAlterarDataBaixa) {
                if (ligado)
                    gfEscreveData(dtAlterarDataBaixa, shared::hoje());
                else
                    dtAlterarDataBaixa->clear();
            }
        });
        toggles.push_back(tg);
        ++linha;
    }
    // A due date typed is moved to a business day when the field is left.
    connect(dtVencto, &QLineEdit::editingFinished, this, [this] {
        shell::runGuarded([this] {
            if (const QDate d = gfDataOuNada(dtVencto); d.isValid())
                gfEscreveData(dtVencto, AjustaVencimentoDiaUtil(acTransacao(), QString(), QStringLiteral("N"), d));
        });
    });
    btnDesmarcarTodosAlterar = gfBotao("btnDesmarcarTodosAlterar", QStringLiteral("Desmarcar Todas"));
    btnExecutarAlteracao = gfBotao("btnExecutarAlteracao", QStringLiteral("Executar Todas as Ações Marcadas"));
    connect(btnDesmarcarTodosAlterar, &QPushButton::clicked, this, [this] { btnDesmarcarTodosAlterarClick(); });
    connect(btnExecutarAlteracao, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { AlteraDocumentosLote(AcaoLote::ExecutarMarcadas); }); });
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(btnDesmarcarTodosAlterar);
    botoes->addStretch(1);
    botoes->addWidget(btnExecutarAlteracao);
    g->addLayout(botoes, 8, 0, 1, 4);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    return w;
}

QWidget* TfrmSelecionarFormaPagto::montaCobrancaBancaria()
{
    auto* w = new QWidget;
    auto* l = new QVBoxLayout(w);
    auto* outras = new QGroupBox(QStringLiteral("Outras Ações"));
    auto* v = new QVBoxLayout(outras);
    btnCancelarDocCob = gfBotao("btnCancelarDocCob", QStringLiteral("Cancelar Documento de Cobrança"));
    btnMarcarGerarArqCob = gfBotao("btnMarcarGerarArqCob", QStringLiteral("Marcar para Gerar Arquivo de Cobrança"));
    connect(btnCancelarDocCob, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { AlteraDocumentosLote(AcaoLote::CancelarDocCob); }); });
    connect(btnMarcarGerarArqCob, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { AlteraDocumentosLote(AcaoLote::MarcarGerarArqCob); }); });
    v->addWidget(btnCancelarDocCob);
    v->addWidget(btnMarcarGerarArqCob);
    v->addStretch(1);

    auto* antecipacao = new QGroupBox(QStringLiteral("Desconto de Duplicatas para Recebimento Antecipado"));
    auto* ga = new QGridLayout(antecipacao);
    auto* texto = new QLabel(QStringLiteral("Este processamento irá alterar estes documentos para o Motivo da Antecipação e criar um novo "
                                            "documento de Recebimento com o valor total destes documentos."));
    texto->setWordWrap(true);
    ga->addWidget(texto, 0, 0, 1, 2);
    btnTutorialAntecipacao = gfBotao("btnTutorialAntecipacao", QStringLiteral("Tutorial"));
    btnTutorialAntecipacao->setToolTip(QStringLiteral("TUTORIAL: Como controlar o desconto bancário de duplicatas"));
    connect(btnTutorialAntecipacao, &QPushButton::clicked, this,
            [] { shell::runGuarded([] { AbreTutorialFormulario(QStringLiteral("frmSelecionarFormaPagto"), 1); }); });
    btnTutorialAntecipacao->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    ga->addWidget(btnTutorialAntecipacao, 0, 2, Qt::AlignTop | Qt::AlignRight);
    auto* alterar = new QGroupBox(QStringLiteral("Alterar Nestes Documentos"));
    auto* fa = new QGridLayout(alterar);
    lkMotivoAntecipDoc = gfCombo("lkMotivoAntecipDoc", 26);
    lkMotivoAntecipDoc->setToolTip(QStringLiteral("O motivo deve ser do tipo Recebimento Antecipado"));
    ceQtdeDocAlterarDocumento = gfMostrador("ceQtdeDocAlterarDocumento", "999.999");
    ceValorTotalAlterarDocumento = gfMostrador("ceValorTotalAlterarDocumento");
    fa->addWidget(new QLabel(QStringLiteral("Motivo da Antecipação")), 0, 0);
    fa->addWidget(lkMotivoAntecipDoc, 0, 1);
    fa->addWidget(new QLabel(QStringLiteral("Quantidade de documentos")), 1, 0);
    fa->addWidget(ceQtdeDocAlterarDocumento, 1, 1, Qt::AlignLeft);
    fa->addWidget(new QLabel(QStringLiteral("Valor total dos documentos")), 2, 0);
    fa->addWidget(ceValorTotalAlterarDocumento, 2, 1, Qt::AlignLeft);
    auto* criar = new QGroupBox(QStringLiteral("Criar Novo Documento"));
    auto* fc = new QGridLayout(criar);
    dtEmissaoContract = gfData("dtEmissaoContract");
    lkMotivoRecebtoCriado = gfCombo("lkMotivoRecebtoCriado", 26);
    dtPrevistaCredito = gfData("dtPrevistaCredito");
    ceValorLiquidoCreditado = gfValor("ceValorLiquidoCreditado");
    lblValorCobradoBanco = new QLabel(QStringLiteral("Valor cobrado pelo banco: 0,00 (0,00%)"));
    lblValorCobradoBanco->setObjectName(QStringLiteral("lblValorCobradoBanco"));
    fc->addWidget(new QLabel(QStringLiteral("Data da emissão / contratação")), 0, 0);
    fc->addWidget(dtEmissaoContract, 0, 1, Qt::AlignLeft);
    fc->addWidget(new QLabel(QStringLiteral("Motivo do recebimento")), 1, 0);
    fc->addWidget(lkMotivoRecebtoCriado, 1, 1);
    fc->addWidget(new QLabel(QStringLiteral("Data de vencimento / crédito")), 2, 0);
    fc->addWidget(dtPrevistaCredito, 2, 1, Qt::AlignLeft);
    fc->addWidget(new QLabel(QStringLiteral("Valor líquido que será creditado")), 3, 0);
    fc->addWidget(ceValorLiquidoCreditado, 3, 1, Qt::AlignLeft);
    fc->addWidget(lblValorCobradoBanco, 4, 0, 1, 2);
    btnEvetivarRecetoAntecipado = gfBotao("btnEvetivarRecetoAntecipado", QStringLiteral("Efetivar o Recebimento Antecipado"));
    fc->addWidget(btnEvetivarRecetoAntecipado, 5, 1, Qt::AlignRight);
    ga->addWidget(alterar, 1, 0, Qt::AlignTop);
    ga->addWidget(criar, 1, 1);
    connect(ceValorLiquidoCreditado, &QLineEdit::editingFinished, this, [this] { shell::runGuarded([this] { MostraTarifaBancaria(); }); });
    connect(btnEvetivarRecetoAntecipado, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnEvetivarRecetoAntecipadoClick(); }); });
    l->addWidget(antecipacao);
    // The instruction remittance and the other actions share one row.
    auto* linha = new QHBoxLayout;
    linha->addWidget(montaRemessaInstrucoes(), 3);
    linha->addWidget(outras, 2);
    l->addLayout(linha);
    l->addStretch(1);
    return w;
}

void TfrmSelecionarFormaPagto::AtualizaListasAcoes()
{
    auto& tr = acTransacao();
    const struct {
        QComboBox* combo;
        finance::ListaGestao lista;
    } listas[] = {
        {lkAlterarCredorDevedor, finance::ListaGestao::Pessoas}, {lkMotivoMovimento, finance::ListaGestao::Motivos},
        {lkContaCorrente, finance::ListaGestao::Contas},         {lkSituacaoCobranca, finance::ListaGestao::SituacoesCobranca},
        {lkFormaPagto, finance::ListaGestao::FormasPagto},
        {lkFormaPagtoAgrup, finance::ListaGestao::FormasPagto},
        {lkContaCorrenteAgrup, finance::ListaGestao::Contas},
        {lkMotivoAntecipDoc, finance::ListaGestao::Motivos},
        {lkMotivoRecebtoCriado, finance::ListaGestao::Motivos},
    };
    for (const auto& l : listas)
        gfEnche(l.combo, QString(), finance::ItensListaGestao(tr, l.lista));
}

void TfrmSelecionarFormaPagto::btnDesmarcarTodosAlterarClick()
{
    for (ToggleAlteracao& t : toggles)
        t.caixa->setChecked(false);
}

finance::AlteracoesLote TfrmSelecionarFormaPagto::alteracoes() const
{
    finance::AlteracoesLote a;
    a.credorDevedor = ckbAlterarCredorDevedor->isChecked();
    a.pessoa = gfChave(lkAlterarCredorDevedor);
    a.motivo = ckbAlterarMotivoMovimento->isChecked();
    a.idMotivo = gfChave(lkMotivoMovimento);
    a.contaCorrente = ckbAlterarContaCorrente->isChecked();
    a.conta = gfChave(lkContaCorrente);
    a.situacaoCobranca = ckbAlterarSituacaoCobranca->isChecked();
    a.situacao = gfChave(lkSituacaoCobranca);
    a.formaPagto = ckbAlterarFormaPagto->isChecked();
    a.tpPagto = gfChave(lkFormaPagto);
    a.historico = ckbAlterarHistoricoMovimento->isChecked();
    a.textoHistorico = edtAlterarHistoricoMovimento->text();
    a.numViagem = ckbAlterarNumViagem->isChecked();
    a.textoViagem = edGravarNrViagem->text();
    a.numCheque = ckbAlterarNumCheque->isChecked();
    a.textoCheque = edtNumCheque->text();
    a.codBanco = ckbAlterarCodBanco->isChecked();
    a.textoBanco = edtCodBanco->text();
    a.valorPrincipal = ckbAlterarValorPrincipal->isChecked();
    if (a.valorPrincipal)
        a.principal = gfLeValor(ceAlterarValorPrincipal);
    a.diaVencto = ckbAlterarDiaVencto->isChecked();
    a.dia = ceAlterarDiaVencto->text().trimmed().toInt();
    a.vencto = ckbAlterarVencto->isChecked();
    a.dataVencto = gfDataOuNada(dtVencto);
    a.dataSitCobranca = ckbAlterarDataSitCobranca->isChecked();
    a.dataSituacao = gfDataOuNada(dtSituacaoCobranca);
    a.dataExtrato = ckbAlterarDataExtrato->isChecked();
    a.novaDataExtrato = gfDataOuNada(dtAlterarDataExtrato);
    a.baixa = ckbAlterarDataBaixa->isChecked();
    a.dataBaixa = gfDataOuNada(dtAlterarDataBaixa);
    return a;
}

void TfrmSelecionarFormaPagto::AlteraDocumentosLote(AcaoLote acao)
{
    if (acaoEmAndamento)
        return;
    const finance::AlteracoesLote a = alteracoes();
    const QDate hoje = shared::hoje();
    const QDate dataBaixa1 = gfDataOuNada(dtFazerBaixa);
    if (const auto r = finance::ValidaEntradasAlteracaoLote(acao, a, dataBaixa1, hoje)) {
        platform::ui::messageBox(r->mensagem, r->erro ? platform::ui::Icon::Error : platform::ui::Icon::Warning);
        return;
    }
    const finance::EscopoAcao es = escopo();
    const QList<int> ids = finance::MontaListaIDFinanceiro(mt, es);
    if (ids.isEmpty()) {
        platform::ui::messageBox(QString::fromUtf8(finance::kMensagemEscopoVazio), platform::ui::Icon::Error);
        return;
    }
    auto& tr = acTransacao();
    const int tipoNovoMotivo = a.motivo && a.idMotivo ? finance::TipoMovimentoMotivo(tr, *a.idMotivo) : 0;
    if (const auto r = finance::ValidaDocumentosAlteracaoLote(acao, a, finance::LeDocumentosAlteracao(tr, ids), tipoNovoMotivo)) {
        platform::ui::messageBox(r->mensagem, r->erro ? platform::ui::Icon::Error : platform::ui::Icon::Warning);
        return;
    }
    const qint64 qtde = es == finance::EscopoAcao::RegistroAtual ? 1
                        : es == finance::EscopoAcao::Marcados    ? contadores.qtdMarcados
                                                                 : contadores.qtdTotal;
    const Decimal total = es == finance::EscopoAcao::RegistroAtual
                              ? (mt.eof() ? Decimal() : mt.value(QStringLiteral("vlbaixa")).value<Decimal>())
                          : es == finance::EscopoAcao::Marcados ? contadores.vlMarcados
                                                                : contadores.vlTotal;
    if (platform::ui::messageBox(finance::PerguntaConfirmacaoLote(qtde, total), platform::ui::Icon::Warning,
                                 platform::ui::Yes | platform::ui::No)
        != platform::ui::Yes)
        return;

    finance::ContextoAlteracaoLote ctx;
    ctx.usuario = principal() ? principal()->codusuario : 0;
    ctx.textoBloqueio = finance::TextoBloqueioParametro(tr);
    ctx.dataBaixa1 = dataBaixa1;
    ctx.agora = shared::agoraEmpresa();
    // While the run goes on the actions wait: no second run starts.
    acaoEmAndamento = true;
    pcAcoes->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The shared progress window, a step a document.
    MostraProgresso();
    IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Aguarde a alteração dos documentos..."),
                    QStringLiteral("Aguarde o processamento..."), 1, std::max(1, int(ids.size())));
    auto fim = [this] {
        FechaProgresso();
        QApplication::restoreOverrideCursor();
        pcAcoes->setEnabled(true);
        acaoEmAndamento = false;
    };
    try {
        finance::ExecutaAlteracaoLote(shared::mainConnection().IBDezeridi, acao, a, ids, ctx, [](int) {
            IncrementaProgresso();
            QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        });
    } catch (const finance::AlteracaoLoteInterrompida& e) {
        fim();
        platform::ui::messageBox(e.mensagem(), platform::ui::Icon::Error);
        btnPesquisarClick();
        return;
    } catch (...) {
        fim();
        throw;
    }
    fim();
    if (platform::ui::messageBox(QStringLiteral("Alterações executadas com sucesso. Gostaria de mostrar o resultado da pesquisa "
                                                "atualizado?"),
                                 platform::ui::Icon::Question, platform::ui::Yes | platform::ui::No)
        == platform::ui::Yes)
        btnPesquisarClick();
}

// --- scope figures ---------------------------------------------------------------------------------

std::pair<qint64, Decimal> TfrmSelecionarFormaPagto::qtdeValorEscopo() const
{
    switch (escopo()) {
    case finance::EscopoAcao::RegistroAtual:
        return {1, mt.eof() ? Decimal() : mt.value(QStringLiteral("vlbaixa")).value<Decimal>()};
    case finance::EscopoAcao::Marcados: return {contadores.qtdMarcados, contadores.vlMarcados};
    case finance::EscopoAcao::Todos: return {contadores.qtdTotal, contadores.vlTotal};
    }
    return {0, Decimal()};
}

// --- 3C. Agrupar -----------------------------------------------------------------------------------

void TfrmSelecionarFormaPagto::CarregaPadroesAgrupamento()
{
    // The current row's account and payment form, when it has them.
    if (const int id = idFinanceiroAtual(); id != 0) {
        const auto [conta, forma] = finance::ContaFormaPagtoDocumento(acTransacao(), id);
        if (conta != 0)
            gfPoeChave(lkContaCorrenteAgrup, conta);
        if (forma != 0)
            gfPoeChave(lkFormaPagtoAgrup, forma);
    }
    gfEscreveData(dtVencimentoAgrup, shared::hoje());
}

void TfrmSelecionarFormaPagto::btnAgruparMovimentosClick()
{
    if (acaoEmAndamento)
        return;
    const QDate vencimento = gfDataOuNada(dtVencimentoAgrup);
    if (!vencimento.isValid()) {
        platform::ui::messageBox(QStringLiteral("Informe o Vencimento"), platform::ui::Icon::Error);
        return;
    }
    const QList<int> ids = finance::MontaListaIDFinanceiro(mt, escopo());
    if (ids.isEmpty()) {
        platform::ui::messageBox(QString::fromUtf8(finance::kMensagemEscopoVazio), platform::ui::Icon::Error);
        return;
    }
    const auto [qtde, total] = qtdeValorEscopo();
    if (platform::ui::messageBox(finance::PerguntaAgrupamento(qtde, total), platform::ui::Icon::Warning,
                                 platform::ui::Yes | platform::ui::No)
        != platform::ui::Yes)
        return;
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    if (const auto r = finance::ValidaAgrupamento(tr, ids)) {
        platform::ui::messageBox(r->mensagem, platform::ui::Icon::Error);
        return;
    }
    finance::OpcoesAgrupamento o;
    o.vencimento = vencimento;
    o.tpPagto = gfChave(lkFormaPagtoAgrup);
    o.conta = gfChave(lkContaCorrenteAgrup);
    o.usuario = principal() ? principal()->codusuario : 0;
    o.agora = shared::agoraEmpresa();
    const int novo = finance::AgrupaDocumentos(tr, ids, o);
    tr.commit();
    btnPesquisarClick();
    AbreMovimentoFinanceiro(novo);
}

// --- 3D. the early receipt -------------------------------------------------------------------------

void TfrmSelecionarFormaPagto::AtualizaValoresAntecipacao()
{
    const auto [qtde, total] = qtdeValorEscopo();
    ceQtdeDocAlterarDocumento->setText(gfQtde(qtde));
    ceValorTotalAlterarDocumento->setText(gfDinheiro(total));
    ceValorLiquidoCreditado->setText(gfDinheiro(total));
    MostraTarifaBancaria();
}

void TfrmSelecionarFormaPagto::MostraTarifaBancaria()
{
    const Decimal total = Decimal::parseBrazilian(ceValorTotalAlterarDocumento->text().trimmed()).value_or(Decimal());
    const Decimal liquido = Decimal::parseBrazilian(ceValorLiquidoCreditado->text().trimmed()).value_or(Decimal());
    lblValorCobradoBanco->setText(finance::TextoTarifaBancaria(total, liquido));
}

void TfrmSelecionarFormaPagto::btnEvetivarRecetoAntecipadoClick()
{
    if (acaoEmAndamento)
        return;
    finance::EntradasAntecipacao e;
    e.motivoAntecipacao = gfChave(lkMotivoAntecipDoc);
    e.motivoRecebimento = gfChave(lkMotivoRecebtoCriado);
    e.emissao = gfDataOuNada(dtEmissaoContract);
    e.credito = gfDataOuNada(dtPrevistaCredito);
    e.liquido = gfLeValor(ceValorLiquidoCreditado);
    e.usuario = principal() ? principal()->codusuario : 0;
    if (const auto r = finance::ValidaEntradasAntecipacao(e)) {
        platform::ui::messageBox(r->mensagem, platform::ui::Icon::Error);
        return;
    }
    const QList<int> ids = finance::MontaListaIDFinanceiro(mt, escopo());
    if (ids.isEmpty()) {
        platform::ui::messageBox(QString::fromUtf8(finance::kMensagemEscopoVazio), platform::ui::Icon::Warning);
        return;
    }
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    int conta = 0;
    if (const auto r = finance::ValidaDocumentosAntecipacao(tr, ids, conta)) {
        platform::ui::messageBox(r->mensagem, platform::ui::Icon::Error);
        return;
    }
    const auto [qtde, total] = qtdeValorEscopo();
    e.total = total;
    if (platform::ui::messageBox(finance::PerguntaAntecipacao(qtde, total), platform::ui::Icon::Warning,
                                 platform::ui::Yes | platform::ui::No)
        != platform::ui::Yes)
        return;
    finance::EfetivaRecebimentoAntecipado(tr, ids, conta, e);
    tr.commit();
    if (platform::ui::messageBox(QStringLiteral("Alterações executadas com sucesso. Gostaria de mostrar o resultado da pesquisa "
                                                "atualizado?"),
                                 platform::ui::Icon::Question, platform::ui::Yes | platform::ui::No)
        == platform::ui::Yes)
        btnPesquisarClick();
}

// --- transfers and the single payoff ---------------------------------------------------------------

void TfrmSelecionarFormaPagto::btnCancelarTransferenciaContaClick()
{
    if (escopo() != finance::EscopoAcao::RegistroAtual) {
        platform::ui::messageBox(QStringLiteral("O cancelamento de transferência só pode ser feito com a opção Apenas para o registro "
                                                "selecionado"),
                                 platform::ui::Icon::Error);
        return;
    }
    const int id = idFinanceiroAtual();
    if (id == 0) {
        platform::ui::messageBox(QString::fromUtf8(finance::kMensagemEscopoVazio), platform::ui::Icon::Error);
        return;
    }
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    QString pergunta;
    if (const auto r = finance::ValidaCancelamentoTransferencia(tr, id, pergunta)) {
        platform::ui::messageBox(r->mensagem, platform::ui::Icon::Error);
        return;
    }
    if (platform::ui::messageBox(pergunta, platform::ui::Icon::Warning, platform::ui::Yes | platform::ui::No) != platform::ui::Yes)
        return;
    finance::CancelaTransferencia(tr, id);
    tr.commit();
    platform::ui::messageBox(QStringLiteral("Transferência cancelada com sucesso"), platform::ui::Icon::Warning);
    btnPesquisarClick();
}

void TfrmSelecionarFormaPagto::btnBaixarDocumentoClick()
{
    if (mt.isEmpty() || mt.eof())
        return;
    const QVariant baixa = mt.value(QStringLiteral("dt_baixa"));
    if (baixa.isValid() && !baixa.isNull()) {
        platform::ui::messageBox(QStringLiteral("Este documento já está baixado"), platform::ui::Icon::Error);
        return;
    }
    AbreMovimentoFinanceiro(idFinanceiroAtual());
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!menu)
        return;
    if (auto* movimento = qobject_cast<TfrmMovimentoFinanceiro*>(menu->ActiveMDIChild()))
        movimento->btnConfirmaBaixaClick();
}

void TfrmSelecionarFormaPagto::btnFazerTransferenciaClick()
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!menu)
        return;
    if (menu->VerificaFormAtivo(QStringLiteral("TfrmTransferenciaEntreContaCorrente"), QStringLiteral("frmTransferenciaEntreContaCorrente")))
        return;
    menu->AbreTelaRegistrada(QStringLiteral("TfrmTransferenciaEntreContaCorrente"));
}
