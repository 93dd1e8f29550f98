// "3. Ações" of "Gestão Financeira": the processings of "3A", the
// alterations toggled on "3B" and "Outras Ações" of "3D", run over the
// scope chosen below them by the batch engine of finance (UnAlteracaoLote).

#include "finance/forms/UnSelecionarFormaPagto.h"

#include "finance/forms/CamposTelaFinanceiro.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QApplication>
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
            gfEscreveData(dtFazerBaixa, QDate::currentDate());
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
    g->setRowStretch(8, 1);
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
    const Toggle lista[] = {
        {"Alterar o Credor / Devedor", "ckbAlterarCredorDevedor", ckbAlterarCredorDevedor, lkAlterarCredorDevedor},
        {"Alterar o Motivo do Movimento", "ckbAlterarMotivoMovimento", ckbAlterarMotivoMovimento, lkMotivoMovimento},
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
                    gfEscreveData(dtAlterarDataBaixa, QDate::currentDate());
                else
                    dtAlterarDataBaixa->clear();
            }
        });
        toggles.push_back(tg);
        ++linha;
    }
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
    auto* v = new QHBoxLayout(outras);
    btnCancelarDocCob = gfBotao("btnCancelarDocCob", QStringLiteral("Cancelar Documento de Cobrança"));
    btnMarcarGerarArqCob = gfBotao("btnMarcarGerarArqCob", QStringLiteral("Marcar para Gerar Arquivo de Cobrança"));
    connect(btnCancelarDocCob, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { AlteraDocumentosLote(AcaoLote::CancelarDocCob); }); });
    connect(btnMarcarGerarArqCob, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { AlteraDocumentosLote(AcaoLote::MarcarGerarArqCob); }); });
    v->addWidget(btnCancelarDocCob);
    v->addWidget(btnMarcarGerarArqCob);
    v->addStretch(1);
    l->addWidget(outras);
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
    const QDate hoje = QDate::currentDate();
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
    ctx.agora = QDateTime::currentDateTime();
    // While the run goes on the actions wait: no second run starts.
    acaoEmAndamento = true;
    pcAcoes->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto fim = [this] {
        QApplication::restoreOverrideCursor();
        pcAcoes->setEnabled(true);
        acaoEmAndamento = false;
    };
    try {
        finance::ExecutaAlteracaoLote(shared::mainConnection().IBDezeridi, acao, a, ids, ctx,
                                      [](int) { QApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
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
