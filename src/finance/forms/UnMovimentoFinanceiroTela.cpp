#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "shell/forms/Aberturas.h"
#include "shared/UnDatas.h"
#include "finance/UnFormaPagtoBoleto.h"

#include "finance/forms/UnAvisoVencimento.h"
#include "finance/forms/UnNumeroEvento.h"

#include "data/UnCamposLista.h"
#include "data/UnDmFinanceiro.h"
#include "data/UnDmProdutos.h"
#include "finance/UnAcoesMovimentoFinanceiro.h"
#include "finance/UnBaixaFinanceiro.h"
#include "finance/UnCadastrosContaMotivo.h"
#include "finance/UnGestaoFinanceira.h"
#include "finance/UnPadroesFinanceiro.h"
#include "finance/UnRecibo.h"
#include "finance/forms/UnRelatorioRecibo.h"
#include "finance/forms/UnAutenticacaoDoc.h"
#include "finance/forms/UnConfirmaBaixaFinanceiro.h"
#include "finance/forms/UnMovimentoContas.h"
#include "finance/forms/UnDialogosDocumentoFinanceiro.h"
#include "platform/core/Messages.h"
#include "platform/ui/Messages.h"
#include "shared/UnAuxiliares.h"
#include "shared/UnValoresPessoa.h"
#include "finance/UnMovimentoFinanceiro.h"
#include "platform/core/Abort.h"
#include "platform/db/Campos.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "shared/UnNumeros.h"
#include "shared/UnTexto.h"
#include "shared/UnSeleciona.h"
#include "people/UnOcorrencias.h"
#include "people/forms/UnRegistroOcorrencias.h"
#include "shared/UnValoresFinanceiro.h"
#include "fiscal/UnLeitoresFiscais.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shell/UnRestricoesUsuario.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnDireitos.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "shell/forms/UnRegistroAlteracoesDados.h"

#include <QPointer>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <algorithm>
#include <utility>
#include <QDateEdit>
#include <QSpinBox>
#include "shared/UnWeb.h"
#include <QUrl>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QHeaderView>
#include <QVBoxLayout>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

platform::db::Transaction& transacaoMovimento() { return shared::mainConnection().IBTransaction; }

bool concedidoMovimento(const QWidget* w) { return shell::TagComponente(w) == 1; }

void pintaMovimento(QWidget* w, bool travado)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Base, travado ? QColor(Qt::lightGray) : QColor(Qt::white));
    w->setPalette(p);
}

// A button whose routine is not built here yet.
QPushButton* botaoPendenteMovimento(QWidget* pai, const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    QObject::connect(b, &QPushButton::clicked, b, [] { shell::forms::AvisaRotinaIndisponivel(); });
    return b;
}

// The bold heading over a group of fields; its text follows the side.
QLabel* tituloGrupoMovimento(QWidget* pai, const QString& texto, const char* nome)
{
    auto* l = new QLabel(texto, pai);
    l->setObjectName(QLatin1String(nome));
    QFont f = l->font();
    f.setBold(true);
    l->setFont(f);
    return l;
}

QPushButton* botaoMovimento(QWidget* pai, const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// Runs an action when the watched editor takes the focus.
class EntradaCampoMovimento : public QObject {
public:
    EntradaCampoMovimento(QWidget* campo, std::function<void()> entrou) : QObject(campo), entrou_(std::move(entrou))
    {
        campo->installEventFilter(this);
    }
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() == QEvent::FocusIn)
            entrou_();
        return false;
    }

private:
    std::function<void()> entrou_;
};

QString corMovimento(finance::CorTexto cor)
{
    switch (cor) {
    case finance::CorTexto::Vermelho: return QStringLiteral("color: red;");
    case finance::CorTexto::Verde: return QStringLiteral("color: green;");
    case finance::CorTexto::Azul: return QStringLiteral("color: blue;");
    case finance::CorTexto::Oliva: return QStringLiteral("color: olive;");
    case finance::CorTexto::Preto: break;
    }
    return QStringLiteral("color: black;");
}

}  // namespace

std::function<void(TfrmMovimentoFinanceiro&)>& TfrmMovimentoFinanceiro::DetalhesCobranca()
{
    static std::function<void(TfrmMovimentoFinanceiro&)> dialogo;
    return dialogo;
}

std::function<void(TfrmMovimentoFinanceiro&)>& TfrmMovimentoFinanceiro::DetalhesPagtoEletronico()
{
    static std::function<void(TfrmMovimentoFinanceiro&)> dialogo;
    return dialogo;
}

std::function<void(TfrmMovimentoFinanceiro&)>& TfrmMovimentoFinanceiro::ImprimeBoleto()
{
    static std::function<void(TfrmMovimentoFinanceiro&)> boleto;
    return boleto;
}

TfrmMovimentoFinanceiro::TfrmMovimentoFinanceiro(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmMovimentoFinanceiro"));
    setWindowTitle(QStringLiteral("Movimentos Financeiros"));
    if (dmFinanceiro)
        NomeDataSet = &dmFinanceiro->IBQ_Financeiro;
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    auto* ficha = new QWidget;
    auto* fichaLayout = new QHBoxLayout(ficha);
    auto* esquerda = new QVBoxLayout;
    fichaLayout->addLayout(esquerda, 1);
    pcAbas = new QTabWidget(ficha);
    pcAbas->setObjectName(QStringLiteral("pcAbas"));
    pcAbas->tabBar()->hide();
    esquerda->addWidget(pcAbas, 1);
    pc->addTab(ficha, QStringLiteral("Ficha"));

    RxDBGrid1 = montaTabela();
    RxDBGrid1->setObjectName(QStringLiteral("RxDBGrid1"));
    // Who and why first, then the dates and amounts as the document reads.
    platform::ui::keepColumnOrder(
        RxDBGrid1, {QStringLiteral("nm_credor"), QStringLiteral("ds_motivo_financ"), QStringLiteral("NO_DOCUMENTO"),
                    QStringLiteral("DT_EMISSAO"), QStringLiteral("DS_HISTORICO"), QStringLiteral("dsEmpresa"),
                    QStringLiteral("ds_tp_mov_financ"), QStringLiteral("nm_Centro_Custo"), QStringLiteral("DT_VENCTO"),
                    QStringLiteral("VL_DOCUMENTO"), QStringLiteral("ds_tp_cobranca"), QStringLiteral("NO_DOC_COBRANCA"),
                    QStringLiteral("DT_BAIXA"), QStringLiteral("DT_EXTRATO"), QStringLiteral("VL_IRRF"),
                    QStringLiteral("VL_PIS_RETIDO"), QStringLiteral("VL_COFINS_RETIDO"), QStringLiteral("VL_CS_RETIDO"),
                    QStringLiteral("VL_DESCONTO"), QStringLiteral("VL_MULTA"), QStringLiteral("VL_JUROS"),
                    QStringLiteral("VL_BAIXA"), QStringLiteral("lkForma_Pagamento")});

    // 1. Dados Gerais
    QWidget* a1 = aba(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    lkCredorDevedor = lista(a1, "ID_PESSOA", QStringLiteral("Credor/Devedor"), QStringLiteral("pessoas"));
    lkCredorDevedor->setObjectName(QStringLiteral("lkCredorDevedor"));  // the panel's shortcuts hand it a person
    lkMotivo = lista(a1, "ID_MOTIVO_FINANC", QStringLiteral("Motivo do Movimento"), QStringLiteral("motivos"));
    edDocumento = campo(a1, "NO_DOCUMENTO", QStringLiteral("Nº Documento"), true, true);
    edEmissao = campo(a1, "DT_EMISSAO", QStringLiteral("Emissão"));
    edHistorico = campo(a1, "DS_HISTORICO", QStringLiteral("Histórico"));
    LkEmpresa = lista(a1, "ID_EMPRESA", QStringLiteral("Nossa Zodurad"), QStringLiteral("empresas"));
    edValorDocumento = campo(a1, "VL_DOCUMENTO", QStringLiteral("Valor Principal"));
    edVencimento = campo(a1, "DT_VENCTO", QStringLiteral("Vencimento"));
    edDataBaixa = campo(a1, "DT_BAIXA", QStringLiteral("Data da Baixa"), false);
    connect(edDataBaixa, &QLineEdit::textChanged, this, [this] {
        if (dsPadrao->dataSet())
            VerificaBotaoRecibo();
    });
    edValorPago = campo(a1, "VL_BAIXA", QStringLiteral("Valor Pago"), false);
    edDataExtrato = campo(a1, "DT_EXTRATO", QStringLiteral("Data Extrato"));
    auto* grade1 = static_cast<QGridLayout*>(a1->layout());
    {
        // "Copiar Valor (1)" beside the principal: the clipboard's amount.
        int linha = 0, coluna = 0, rs = 0, cs = 0;
        grade1->getItemPosition(grade1->indexOf(edValorDocumento), &linha, &coluna, &rs, &cs);
        grade1->removeWidget(edValorDocumento);
        auto* principal = new QHBoxLayout;
        principal->setContentsMargins(0, 0, 0, 0);
        principal->addWidget(edValorDocumento, 1);
        btnCopiarValor1 = botaoMovimento(a1, QStringLiteral("Copiar Valor (1)"), "btnCopiarValor1");
        btnCopiarValor1->setToolTip(QStringLiteral("Copia o valor da área de transferência para o Valor Principal"));
        principal->addWidget(btnCopiarValor1);
        grade1->addLayout(principal, linha, coluna);
        connect(btnCopiarValor1, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnCopiarValor1Click(); }); });
    }
    {
        // Due-date tools: weekday, term with its spin, due on emission, bank holidays.
        auto* linhaPrazo = new QHBoxLayout;
        Lbl_DiaSemana = new QLabel(a1);
        Lbl_DiaSemana->setObjectName(QStringLiteral("Lbl_DiaSemana"));
        Lbl_DiaSemana->setMinimumWidth(90);
        mskPrazo = new QLineEdit(a1);
        mskPrazo->setObjectName(QStringLiteral("mskPrazo"));
        mskPrazo->setMaxLength(3);
        mskPrazo->setMaximumWidth(60);
        mskPrazo->setMinimumWidth(50);
        auto* lblPrazo = new QLabel(QStringLiteral("Prazo"), a1);
        lblPrazo->setBuddy(mskPrazo);
        auto* menos = botaoMovimento(a1, QStringLiteral("-"), "btnPrazoMenos");
        auto* mais = botaoMovimento(a1, QStringLiteral("+"), "btnPrazoMais");
        for (QPushButton* b : {menos, mais}) {
            b->setFocusPolicy(Qt::NoFocus);
            b->setMaximumWidth(32);
        }
        auto* naEmissao = botaoMovimento(a1, QStringLiteral("Vencimento na Data de Emissão"), "btnVenctoEmissao");
        naEmissao->setFocusPolicy(Qt::NoFocus);
        btnFeriado = botaoMovimento(a1, QStringLiteral("Feriado Bancário"), "btnFeriadoBancario");
        btnFeriado->setToolTip(QStringLiteral("Consultar feriados bancários Febraban"));
        btnFeriado->setFocusPolicy(Qt::NoFocus);
        btnFeriado->hide();
        linhaPrazo->addWidget(lblPrazo);
        linhaPrazo->addWidget(mskPrazo);
        linhaPrazo->addWidget(menos);
        linhaPrazo->addWidget(mais);
        linhaPrazo->addWidget(Lbl_DiaSemana);
        linhaPrazo->addWidget(naEmissao);
        linhaPrazo->addWidget(btnFeriado);
        linhaPrazo->addStretch(1);
        btnDetalhesPrincipal = botaoMovimento(a1, QStringLiteral("Detalhes do Valor Principal"), "btnDetalhesPrincipal");
        linhaPrazo->addWidget(btnDetalhesPrincipal);
        connect(btnDetalhesPrincipal, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnDetalhesPrincipalClick(); }); });
        grade1->addLayout(linhaPrazo, grade1->rowCount(), 0, 1, 4);
        connect(mskPrazo, &QLineEdit::editingFinished, this, [this] { shell::runGuarded([&] { prazoDigitado(); }); });
        connect(menos, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { giraPrazo(-1); }); });
        connect(mais, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { giraPrazo(1); }); });
        connect(naEmissao, &QPushButton::clicked, this, [this] {
            shell::runGuarded([&] {
                if (FSemRegistro())
                    return;
                binder_->commitAll();
                if (!editando(ds()))
                    ds().edit();
                poe(ds(), "DT_VENCTO", ds().fieldByName(QStringLiteral("DT_EMISSAO")).value());
                binder_->refresh();
                MensagemData();
            });
        });
        connect(btnFeriado, &QPushButton::clicked, this,
                [] { shared::openDesktopUrl(QUrl(finance::enderecoFeriadosBancarios())); });
    }
    {
        auto* linhaBaixa = new QHBoxLayout;
        auto* baixa1 = botaoMovimento(a1, QStringLiteral("Pagar/Receber"), "btnConfirmaBaixa");
        botoesBaixa << baixa1;
        auto* cancela1 = botaoMovimento(a1, QStringLiteral("Cancelar Baixa"), "btnCancelaBaixa1");
        cancela1->setToolTip(QStringLiteral("Cancelar Pagamento/Recebimento (1)"));
        botoesCancelaBaixa << cancela1;
        btnCopiarDataBaixa = botaoMovimento(a1, QStringLiteral("Copiar a Data da Baixa"), "btnCopiarDataBaixa");
        btnCancelarDataExtrato = botaoMovimento(a1, QStringLiteral("Cancelar Data do Extrato"), "btnCancelarDataExtrato");
        for (QPushButton* b : {baixa1, cancela1, btnCopiarDataBaixa, btnCancelarDataExtrato})
            linhaBaixa->addWidget(b);
        linhaBaixa->addStretch(1);
        grade1->addLayout(linhaBaixa, grade1->rowCount(), 0, 1, 4);
        connect(btnCopiarDataBaixa, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { copiaDataExtrato(true); }); });
        connect(btnCancelarDataExtrato, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { copiaDataExtrato(false); }); });
    }

    // 2. Dados Adicionais
    QWidget* a2 = aba(QStringLiteral("2. Dados Adicionais"), "TabSheet2");
    campo(a2, "NO_REFERENCIA", QStringLiteral("Nº Referência"));
    campo(a2, "NO_REFERENCIA_ORIGINAL", QStringLiteral("Nº Ref. Original"));
    campo(a2, "ID_NF_COMERCIO", QStringLiteral("Operação Comercial"), false);
    campo(a2, "ID_FINANCEIRO", QStringLiteral("Nº Documento Interno"), false);
    campo(a2, "ID_DOC_ORIGEM", QStringLiteral("Doc. Origem"), false);
    campo(a2, "ID_ATUALIZA_KIT", QStringLiteral("Nº Evento"), false);
    campo(a2, "ID_CTE", QStringLiteral("CT-e"), false);
    campo(a2, "ID_CT_TRANSPORTE", QStringLiteral("CT-e de Terceiros"), false);
    {
        auto* g = static_cast<QGridLayout*>(a2->layout());
        // The outside carrier's freight bill this payable pays.
        auto* cteTerceiros = botaoMovimento(a2, QStringLiteral("Consultar CT-e de Terceiros"), "btnConsultarCTeTerceiros");
        g->addWidget(cteTerceiros, g->rowCount(), 3);
        connect(cteTerceiros, &QPushButton::clicked, this, [this] {
            shell::runGuarded([&] {
                const int id = FSemRegistro() ? 0 : inteiro(ds(), "ID_CT_TRANSPORTE");
                if (auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal()); mw && id != 0)
                    mw->AbreRegistro(QStringLiteral("TfrmConhecimentoTransporteTerceiros"), QStringLiteral("ID_C_TRANSPORTE"), id, false);
            });
        });
        auto* obs = new QPlainTextEdit(a2);
        obs->setObjectName(QStringLiteral("DS_OBSERVACAO"));
        obs->setTabChangesFocus(true);
        binder_->bind(obs, QStringLiteral("DS_OBSERVACAO"));
        const int linha = g->rowCount();
        g->addWidget(new QLabel(QStringLiteral("Anotações"), a2), linha, 0);
        g->addWidget(obs, linha, 1, 1, 3);
        editaveis_ << obs;
        g->addWidget(montaGED(a2), linha + 2, 0, 1, 4);
        auto* evento = botaoMovimento(a2, QStringLiteral("Alterar / Copiar o Nº do Evento"), "btnAlterarNrEvento");
        auto* anotacoes = botaoMovimento(a2, QStringLiteral("Incluir Anotações"), "btnIncluirAnotacoes");
        g->addWidget(evento, linha + 1, 2);
        g->addWidget(anotacoes, linha + 1, 3);
        connect(evento, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnAlterarNrEventoClick(); }); });
        connect(anotacoes, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnIncluirAnotacoesClick(); }); });
    }

    // 3. Cobrança
    QWidget* a3 = aba(QStringLiteral("3. Cobrança"), "TabSheet3");
    lkConta = lista(a3, "ID_CONTA", QStringLiteral("Conta Corrente"), QStringLiteral("contas"));
    lkFormaPagto = lista(a3, "ID_TP_PAGTO", QStringLiteral("Forma de Pagamento"), QStringLiteral("formasPagto"));
    edNossoNumero = campo(a3, "NO_DOC_COBRANCA", QStringLiteral("Nosso Número"), true, true);
    edLinhaDigitavel = campo(a3, "DS_LINHA_DIGITAVEL", QStringLiteral("Linha Digitável"), true, true);
    edNumero = campo(a3, "NO_CHEQUE", QStringLiteral("Nº Cheque"), true, true);
    lblNumero = a3->findChild<QLabel*>(QStringLiteral("lbl_NO_CHEQUE"));
    edVenctoCheque = campo(a3, "DT_VENCTO", QStringLiteral("Vencimento"), false);
    edVenctoCheque->setObjectName(QStringLiteral("edVenctoCheque"));
    edBanco = campo(a3, "CD_EDI_BANCO", QStringLiteral("Banco"), true, true);
    lista(a3, "ID_SITUACAO_COBRANCA", QStringLiteral("Situação da Cobrança"), QStringLiteral("situacoesCobranca"));
    campo(a3, "DT_SITUACAO_COBRANCA", QStringLiteral("Data da Situação"));
    lista(a3, "ID_COBRADOR", QStringLiteral("Cobrador"), QStringLiteral("cobradores"));
    // The amount to collect and the receipt's number (the document's key),
    // shown only.
    campo(a3, "VL_BAIXA", QStringLiteral("Valor Total"), false)->setObjectName(QStringLiteral("edValorTotal3"));
    lista(a3, "ID_TP_COBRANCA", QStringLiteral("Tipo de Cobrança"), QStringLiteral("tiposCobranca"));
    campo(a3, "DT_LIMITE_PAGTO", QStringLiteral("Data Limite p/ Pagto"));
    campo(a3, "DT_EMAIL_ENVIADO_AVISO_VENCTO", QStringLiteral("Aviso de Vencimento"), false);
    campo(a3, "ID_FINANCEIRO", QStringLiteral("Nº do Recibo"), false)->setObjectName(QStringLiteral("edNumeroRecibo"));
    campo(a3, "DT_IMPRESSAO_RECIBO", QStringLiteral("Impressão do Recibo"), false);
    {
        auto* g = static_cast<QGridLayout*>(a3->layout());
        BitBtn4 = botaoPendenteMovimento(a3, QStringLiteral("Detalhes da Cobrança Bancária"), "BitBtn4");
        // Bank collection (-2, -3) and electronic payment (-1): the details
        // dialogs the banking screens register.
        QObject::disconnect(BitBtn4, &QPushButton::clicked, nullptr, nullptr);
        const int linhaDetalhes = g->rowCount();
        connect(BitBtn4, &QPushButton::clicked, this, [this] {
            const int forma = inteiro(ds(), "ID_TP_PAGTO");
            if ((forma == -3 || finance::formaPagtoBoleto(forma)) && DetalhesCobranca()) {
                DetalhesCobranca()(*this);
                BloqueiaCobrancaEmitida();
            } else if (forma == -1 && DetalhesPagtoEletronico()) {
                DetalhesPagtoEletronico()(*this);
            } else {
                shell::forms::AvisaRotinaIndisponivel();
            }
        });
        g->addWidget(BitBtn4, linhaDetalhes, 1);
        auto* saldo = botaoMovimento(a3, QStringLiteral("Consultar Saldo do Cliente"), "btnSaldoCliente");
        g->addWidget(saldo, linhaDetalhes, 3);
        connect(saldo, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { MostraSaldoCreditoCliente(); }); });
    }

    // 4. Deduções e Acréscimos
    QWidget* a4 = aba(QStringLiteral("4. Deduções e Acréscimos"), "TabSheet4");
    for (auto [c, r] : {std::pair{"VL_OUTROS", "Valor Complementar"}, {"VL_MONETARIA", "Atualização Monetária"}, {"VL_MULTA", "Multa"},
                        {"VL_JUROS", "Juros de Mora"}, {"VL_OUTROS_ACRESCIMOS", "Outros Acréscimos"}, {"VL_DESCONTO", "Desconto"},
                        {"VL_ABATIMENTO", "Abatimento"}, {"VL_OUTRAS_REDUCOES", "Outras Deduções"}, {"VL_ISS_RETIDO", "ISS Retido"},
                        {"VL_IRRF", "IRRF"}, {"VL_PIS_RETIDO", "PIS Retido"}, {"VL_COFINS_RETIDO", "COFINS Retido"},
                        {"VL_CS_RETIDO", "CSLL Retido"}, {"VL_VARIACAO_CAMBIAL", "Variação Cambial"}})
        campo(a4, c, QString::fromUtf8(r));
    // Each deduction and addition as a percentage of the principal, beside it.
    for (const char* c : {"VL_OUTROS", "VL_MONETARIA", "VL_MULTA", "VL_JUROS", "VL_OUTROS_ACRESCIMOS", "VL_DESCONTO", "VL_ABATIMENTO",
                          "VL_OUTRAS_REDUCOES", "VL_ISS_RETIDO", "VL_IRRF", "VL_PIS_RETIDO", "VL_COFINS_RETIDO", "VL_CS_RETIDO"}) {
        auto* lbl = a4->findChild<QLabel*>(QStringLiteral("lbl_") + QLatin1String(c));
        auto* pct = new QLabel(QStringLiteral("0,00%"), a4);
        pct->setObjectName(QStringLiteral("pct_") + QLatin1String(c));
        pct->setMinimumWidth(60);
        pct->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The percentage goes at the end of the field's caption row.
        auto* caixa = new QWidget(a4);
        auto* h = new QHBoxLayout(caixa);
        h->setContentsMargins(0, 0, 0, 0);
        auto* g4 = static_cast<QGridLayout*>(a4->layout());
        int linha = 0, coluna = 0, rs = 0, cs = 0;
        g4->getItemPosition(g4->indexOf(lbl), &linha, &coluna, &rs, &cs);
        g4->removeWidget(lbl);
        lbl->setParent(caixa);
        h->addWidget(lbl, 1);
        h->addWidget(pct);
        g4->addWidget(caixa, linha, coluna);
        percentuais << qMakePair(pct, c);
    }
    // Leaving any addition or deduction, or the exchange variation, keeps
    // the paid amount and the percentages in step.
    for (const char* c : {"VL_OUTROS", "VL_MONETARIA", "VL_MULTA", "VL_JUROS", "VL_OUTROS_ACRESCIMOS", "VL_DESCONTO", "VL_ABATIMENTO",
                          "VL_OUTRAS_REDUCOES", "VL_ISS_RETIDO", "VL_IRRF", "VL_PIS_RETIDO", "VL_COFINS_RETIDO", "VL_CS_RETIDO",
                          "VL_VARIACAO_CAMBIAL"})
        connect(a4->findChild<QLineEdit*>(QLatin1String(c)), &QLineEdit::editingFinished, this, [this] {
            shell::runGuarded([&] {
                if (FSemRegistro() || !editando(ds()))
                    return;
                CalcularValorBaixa(ds());
                binder_->refresh();
                AtualizaPercentuais();
            });
        });
    {
        auto* g = static_cast<QGridLayout*>(a4->layout());
        const int linha = g->rowCount();
        edTotalAcrescimos = new QLineEdit(a4);
        edTotalAcrescimos->setObjectName(QStringLiteral("edTotalAcrescimos"));
        edTotalReducoes = new QLineEdit(a4);
        edTotalReducoes->setObjectName(QStringLiteral("edTotalReducoes"));
        for (QLineEdit* e : {edTotalAcrescimos, edTotalReducoes}) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
            pintaMovimento(e, true);
        }
        g->addWidget(new QLabel(QStringLiteral("Total Acréscimos"), a4), linha, 0);
        g->addWidget(edTotalAcrescimos, linha, 1);
        g->addWidget(new QLabel(QStringLiteral("Total Deduções"), a4), linha, 2);
        g->addWidget(edTotalReducoes, linha, 3);
    }
    {
        // The settlement's own group: its heading follows the side.
        auto* g = static_cast<QGridLayout*>(a4->layout());
        QLabel* titulo = tituloGrupoMovimento(a4, QStringLiteral("Informações de Pagamento"), "lblGrupoBaixa4");
        const int linha = g->rowCount();
        g->addWidget(titulo, linha, 0, 1, 4);
        a4->setProperty("proximo", (linha + 1) * 2);
    }
    campo(a4, "VL_DOCUMENTO", QStringLiteral("Principal"), false);
    {
        // A paid amount typed here is booked as an addition or a deduction.
        QLineEdit* pago = campo(a4, "VL_BAIXA", QStringLiteral("Valor Pago"));
        pago->setObjectName(QStringLiteral("edValorPago4"));
        new EntradaCampoMovimento(pago, [this] {
            if (!FSemRegistro())
                valorBaixaAnterior_ = valor(ds(), "VL_BAIXA");
        });
        connect(pago, &QLineEdit::editingFinished, this, [this] {
            shell::runGuarded([&] {
                if (FSemRegistro())
                    return;
                binder_->commitAll();
                if (finance::CalcularValorDescontoAcrescimoBaixa(ds(), valorBaixaAnterior_))
                    valorBaixaAnterior_ = valor(ds(), "VL_BAIXA");
                binder_->refresh();
                AtualizaPercentuais();
            });
        });
    }
    campo(a4, "DT_BAIXA", QStringLiteral("Data da Baixa"), false);
    {
        auto* g = static_cast<QGridLayout*>(a4->layout());
        auto* linha = new QHBoxLayout;
        auto* b = botaoMovimento(a4, QStringLiteral("Pagar/Receber"), "btnConfirmaBaixa4");
        botoesBaixa << b;
        auto* c = botaoMovimento(a4, QStringLiteral("Cancelar Baixa"), "btnCancelaBaixa2");
        c->setToolTip(QStringLiteral("Cancelar Pagamento/Recebimento (2)"));
        botoesCancelaBaixa << c;
        auto* k = botaoMovimento(a4, QStringLiteral("Cancelar Pagamento da Comissão"), "btnCancelaComissao1");
        k->setToolTip(QStringLiteral("Cancelar Pagamento da Comissão (1)"));
        botoesCancelaComissao << k;
        for (QPushButton* x : {b, c, k})
            linha->addWidget(x);
        linha->addStretch(1);
        g->addLayout(linha, g->rowCount(), 0, 1, 4);
    }

    // 5. Baixa
    QWidget* a5 = aba(QStringLiteral("5. Baixa"), "TabSheet5");
    {
        QLabel* titulo = tituloGrupoMovimento(a5, QStringLiteral("Detalhes do Pagamento"), "lblGrupoBaixa5");
        static_cast<QGridLayout*>(a5->layout())->addWidget(titulo, 0, 0, 1, 4);
        a5->setProperty("proximo", 2);
    }
    campo(a5, "VL_BAIXA", QStringLiteral("Valor Total"), false);
    lkConta5 = lista(a5, "ID_CONTA", QStringLiteral("Conta Corrente"), QStringLiteral("contas"));
    lkFormaPagto5 = lista(a5, "ID_TP_PAGTO", QStringLiteral("Forma de Pagamento"), QStringLiteral("formasPagto"));
    edCheque5 = campo(a5, "NO_CHEQUE", QStringLiteral("Nº Cheque"), true, true);
    edCheque5->setObjectName(QStringLiteral("edCheque5"));
    edBanco5 = campo(a5, "CD_EDI_BANCO", QStringLiteral("Banco"), true, true);
    edBanco5->setObjectName(QStringLiteral("edBanco5"));
    edVencto5 = campo(a5, "DT_VENCTO", QStringLiteral("Vencimento"), false);
    edVencto5->setObjectName(QStringLiteral("edVencto5"));
    campo(a5, "DT_BAIXA", QStringLiteral("Data da Baixa"), false);
    {
        auto* g = static_cast<QGridLayout*>(a5->layout());
        const int linha = g->rowCount();
        auto* b = botaoMovimento(a5, QStringLiteral("Pagar/Receber"), "btnConfirmaBaixa5");
        g->addWidget(b, linha, 3);
        botoesBaixa << b;
        auto* c = botaoMovimento(a5, QStringLiteral("Cancelar Baixa"), "btnCancelaBaixa3");
        c->setToolTip(QStringLiteral("Cancelar Pagamento/Recebimento (3)"));
        g->addWidget(c, linha + 1, 3);
        botoesCancelaBaixa << c;
        auto* k = botaoMovimento(a5, QStringLiteral("Cancelar Pagamento da Comissão"), "btnCancelaComissao2");
        k->setToolTip(QStringLiteral("Cancelar Pagamento da Comissão (2)"));
        g->addWidget(k, linha + 1, 1);
        botoesCancelaComissao << k;
        // The account movement that records where the money went.
        auto* grupoConta = new QGroupBox(QStringLiteral("Vínculo com Movimentos em contas correntes"), a5);
        auto* gc = new QGridLayout(grupoConta);
        auto* vinculo = new QLabel(grupoConta);
        vinculo->setObjectName(QStringLiteral("lblMovimentoConta"));
        btnCriarMovConta = botaoMovimento(grupoConta, QStringLiteral("Criar um Movimento de Conta Corrente"), "btnCriarMovConta");
        btnConsultarMovConta =
            botaoMovimento(grupoConta, QStringLiteral("Consultar o Movimento de Conta Corrente"), "btnConsultarMovConta");
        gc->addWidget(vinculo, 0, 0, 1, 2);
        gc->addWidget(btnCriarMovConta, 1, 0);
        gc->addWidget(btnConsultarMovConta, 1, 1);
        g->addWidget(grupoConta, linha + 2, 0, 1, 4);
        // The cheques that paid or received the document.
        auto* grupoCheques = new QGroupBox(QStringLiteral("Vínculo com Cadastro de Cheques"), a5);
        auto* gq = new QGridLayout(grupoCheques);
        lblChequesVinculados = new QLabel(grupoCheques);
        lblChequesVinculados->setObjectName(QStringLiteral("lblChequesVinculados"));
        btnConsultarCheques = botaoMovimento(grupoCheques, QStringLiteral("Consultar os Cheques Vinculados"), "btnConsultarCheques");
        btnCriarCheque = botaoMovimento(grupoCheques, QStringLiteral("Criar um Cheque Vinculado"), "btnCriarCheque");
        gq->addWidget(lblChequesVinculados, 0, 0, 1, 2);
        gq->addWidget(btnConsultarCheques, 1, 0);
        gq->addWidget(btnCriarCheque, 1, 1);
        g->addWidget(grupoCheques, linha + 3, 0, 1, 4);
        connect(btnCriarMovConta, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { CriaMovimentoConta(); }); });
        connect(btnConsultarMovConta, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { ConsultaMovimentoConta(); }); });
        connect(btnConsultarCheques, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { ConsultaChequesVinculados(); }); });
        connect(btnCriarCheque, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { CriaChequeVinculado(); }); });
    }

    // 6. Centro de Custo
    QWidget* a6 = aba(QStringLiteral("6. Centro de Custo"), "TabSheet6");
    lkCentroCusto = lista(a6, "ID_CENTRO_CUSTO", QStringLiteral("Centro de Custo"), QStringLiteral("centrosCusto"));
    lkCentroCusto->setPlaceholderText(QStringLiteral("<Nenhum>"));
    lkTipoRateio = lista(a6, "ID_TP_RATEIO", QStringLiteral("Tipo de Rateio"), QStringLiteral("tiposRateio"));
    lkTipoRateio->setPlaceholderText(QStringLiteral("<Nenhum>"));
    {
        auto* g = static_cast<QGridLayout*>(a6->layout());
        const int linha = g->rowCount();
        btnRateioManual = botaoMovimento(a6, QStringLiteral("..."), "btnRateioManual");
        btnRateioManual->setToolTip(QStringLiteral("Mais Centros de Custo..."));
        auto* novoCentro = botaoMovimento(a6, QStringLiteral("Incluir um novo Centro de Custo"), "btnIncluirCentroCusto");
        auto* consultaCentro = btnConsultarCentroCusto =
            botaoMovimento(a6, QStringLiteral("Consultar Centro de Custo"), "btnConsultarCentroCusto");
        auto* novoTipo = botaoMovimento(a6, QStringLiteral("Incluir um novo Tipo de Rateio"), "btnIncluirTipoRateio");
        auto* consultaTipo = btnConsultarTipoRateio =
            botaoMovimento(a6, QStringLiteral("Consultar Tipo de Rateio"), "btnConsultarTipoRateio");
        // Each consult button only while its combo holds a choice.
        const auto segue = [](QComboBox* combo, QPushButton* botao) {
            connect(combo, &QComboBox::currentIndexChanged, botao, [combo, botao] {
                shell::forms::habilitaPorDireito(botao, combo->currentIndex() >= 0 && combo->currentData().toInt() != 0);
            });
            shell::forms::habilitaPorDireito(botao, false);
        };
        segue(lkCentroCusto, consultaCentro);
        segue(lkTipoRateio, consultaTipo);
        auto* botoes = new QHBoxLayout;
        for (QPushButton* b : {btnRateioManual, novoCentro, consultaCentro, novoTipo, consultaTipo})
            botoes->addWidget(b);
        botoes->addStretch(1);
        g->addLayout(botoes, linha, 0, 1, 4);
        gradeRateios = new QTableWidget(0, 3, a6);
        gradeRateios->setObjectName(QStringLiteral("gradeRateios"));
        gradeRateios->setHorizontalHeaderLabels({QStringLiteral("Centro de Custo"), QStringLiteral("Valor do Rateio"), QStringLiteral("%")});
        gradeRateios->setEditTriggers(QAbstractItemView::NoEditTriggers);
        gradeRateios->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
        gradeRateios->setMinimumHeight(120);
        g->addWidget(gradeRateios, linha + 1, 0, 1, 4);
        auto* alterar = botaoMovimento(a6, QStringLiteral("Alterar Centros de Custo"), "btnAlterarCentroCusto");
        alterar->setToolTip(QStringLiteral("Permite alterar os centros de custos após a baixa do documento"));
        g->addWidget(alterar, linha + 2, 1);
        connect(lkTipoRateio, &QComboBox::activated, this, [this] {
            const int tipo = lkTipoRateio->currentData().toInt();
            lkCentroCusto->setEnabled(tipo == finance::kRateioCentroUnico);
            btnRateioManual->setEnabled(tipo != finance::kRateioCentroUnico);
        });
        connect(btnRateioManual, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { abreRateioManual(false); }); });
        connect(alterar, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { abreRateioManual(true); }); });
        const auto abre = [this](const QString& classe, const char* campo, const QComboBox* combo) {
            shell::runGuarded([&] {
                salvaPendente();
                auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal());
                if (!mw)
                    return;
                if (!combo) {
                    mw->AbreTelaRegistrada(classe);
                    return;
                }
                const int chave = combo->currentData().toInt();
                if (chave != 0)
                    mw->AbreRegistro(classe, QLatin1String(campo), chave, false);
            });
        };
        connect(novoCentro, &QPushButton::clicked, this, [abre] { abre(QStringLiteral("TfrmCadastroCentroCusto"), "", nullptr); });
        connect(consultaCentro, &QPushButton::clicked, this,
                [this, abre] { abre(QStringLiteral("TfrmCadastroCentroCusto"), "ID_CENTRO_CUSTO", lkCentroCusto); });
        connect(novoTipo, &QPushButton::clicked, this, [abre] { abre(QStringLiteral("TfrmCadastroTpRateio"), "", nullptr); });
        connect(consultaTipo, &QPushButton::clicked, this,
                [this, abre] { abre(QStringLiteral("TfrmCadastroTpRateio"), "ID_TP_RATEIO", lkTipoRateio); });
    }

    montaBotoesRegistros();

    // The editors stay at the top of their page.
    for (int i = 0; i < pcAbas->count(); ++i) {
        auto* g = static_cast<QGridLayout*>(pcAbas->widget(i)->layout());
        g->setRowStretch(g->rowCount(), 1);
    }

    // Side panels.
    auto* direita = new QVBoxLayout;
    fichaLayout->addLayout(direita);
    auto* acoes = new QGroupBox(QStringLiteral("Ações"), ficha);
    auto* acoesL = new QVBoxLayout(acoes);
    {
        int acao = 0;
        for (auto [t, n, dica] : {std::tuple{"1. Copiar", "btnCopiar", "Gera uma ou mais cópias deste movimento financeiro"},
                                  {"2. Parcelar", "btnParcelar", "Divide este documento em uma ou mais parcelas"},
                                  {"3. Renegociar", "btnRenegociar", ""}}) {
            auto* b = botaoMovimento(acoes, QString::fromUtf8(t), n);
            b->setToolTip(QString::fromUtf8(dica));
            acoesL->addWidget(b);
            connect(b, &QPushButton::clicked, this, [this, a = ++acao] { shell::runGuarded([&] { acaoDocumento(a); }); });
        }
    }
    {
        auto* origem = botaoMovimento(acoes, QStringLiteral("4. Doc. Origem"), "btnDocOrigem");
        origem->setToolTip(QStringLiteral("Mostrar o documento que deu origem a este documento"));
        auto* gerados = botaoMovimento(acoes, QStringLiteral("5. Doc Gerados"), "btnDocGerados");
        gerados->setToolTip(QStringLiteral("Mostra todos os documentos gerados a partir deste documento"));
        auto* log = botaoMovimento(acoes, QStringLiteral("6. Consultar Log"), "btnLog");
        log->setToolTip(QStringLiteral("Consultar Log de Eventos"));
        for (QPushButton* b : {origem, gerados, log})
            acoesL->addWidget(b);
        connect(origem, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnDocOrigemClick(); }); });
        connect(gerados, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnDocGeradosClick(); }); });
        connect(log, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { ConsultaLogDocumento(); }); });
    }
    direita->addWidget(acoes);
    auto* impressao = new QGroupBox(QStringLiteral("Impressão"), ficha);
    auto* impL = new QVBoxLayout(impressao);
    for (auto [t, n] : {std::pair{"1. Boleto", "btnBoleto"}, {"3. Recibo", "btnRecibo"}, {"4. Autenticação", "btnAutenticacao"}})
        impL->addWidget(botaoPendenteMovimento(impressao, QString::fromUtf8(t), n));
    {
        auto* aviso = botaoMovimento(impressao, QStringLiteral("2. Aviso"), "btnAviso");
        impL->insertWidget(1, aviso);
        connect(aviso, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnAvisoClick(); }); });
    }
    if (auto* autenticacao = impressao->findChild<QPushButton*>(QStringLiteral("btnAutenticacao"))) {
        autenticacao->setToolTip(QStringLiteral("Imprime texto de autenticação no documento"));
        QObject::disconnect(autenticacao, &QPushButton::clicked, nullptr, nullptr);
        connect(autenticacao, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnAutenticacaoClick(); }); });
    }
    if (auto* boleto = impressao->findChild<QPushButton*>(QStringLiteral("btnBoleto")); boleto && ImprimeBoleto()) {
        QObject::disconnect(boleto, &QPushButton::clicked, nullptr, nullptr);
        connect(boleto, &QPushButton::clicked, this, [this] {
            shell::runGuarded([&] {
                ImprimeBoleto()(*this);
                if (!FSemRegistro()) {
                    if (editando(ds()))
                        ds().cancel();
                    ds().refresh();
                    binder_->refresh();
                    DBEdit7Change();
                    BloqueiaCobrancaEmitida();
                }
            });
        });
    }
    if (auto* recibo = impressao->findChild<QPushButton*>(QStringLiteral("btnRecibo"))) {
        QObject::disconnect(recibo, &QPushButton::clicked, nullptr, nullptr);
        connect(recibo, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnImprimirReciboClick(); }); });
    }
    direita->addWidget(impressao);
    direita->addStretch(1);

    // Bottom panels.
    auto* baixo = new QHBoxLayout;
    auto* situacao = new QGroupBox(QStringLiteral("Situação"), ficha);
    auto* sitL = new QVBoxLayout(situacao);
    LabelStatus = new QLabel(situacao);
    LabelStatus->setObjectName(QStringLiteral("LabelStatus"));
    Label_Dias = new QLabel(situacao);
    Label_Dias->setObjectName(QStringLiteral("Label_Dias"));
    sitL->addWidget(LabelStatus);
    sitL->addWidget(Label_Dias);
    baixo->addWidget(situacao, 1);
    auto* visao = new QGroupBox(QStringLiteral("Visão"), ficha);
    auto* visL = new QGridLayout(visao);
    for (int i = 0; i < pcAbas->count(); ++i) {
        auto* b = new QPushButton(pcAbas->tabText(i), visao);
        b->setObjectName(QStringLiteral("btnVisao%1").arg(i + 1));
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QPushButton::clicked, this, [this, i] { shell::runGuarded([&] { PAba(i + 1); }); });
        visL->addWidget(b, i / 3, i % 3);
        botoesVisao << b;
    }
    baixo->addWidget(visao, 2);
    esquerda->addLayout(baixo);

    for (QPushButton* b : botoesBaixa)
        connect(b, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnConfirmaBaixaClick(); }); });
    for (QPushButton* b : botoesCancelaBaixa)
        connect(b, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnCancelaBaixaClick(); }); });
    for (QPushButton* b : botoesCancelaComissao)
        connect(b, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnCancelaComissaoClick(); }); });

    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int coluna) { colunaMudou(coluna); });
    connect(dsPadrao, &platform::db::DataSource::stateChanged, this, [this] {
        // A settled document being edited keeps only the statement date open.
        if (dsPadrao->dataSet() && ds().state() == DataSetState::Edit && dmFinanceiro && dmFinanceiro->BAixado)
            fechar_campos();
    });
    resize(1100, 620);
    finance::setTelaMovimentoFinanceiro(this);
}

TfrmMovimentoFinanceiro::~TfrmMovimentoFinanceiro()
{
    if (&finance::telaMovimentoFinanceiro() == static_cast<finance::TelaMovimentoFinanceiro*>(this))
        finance::setTelaMovimentoFinanceiro(nullptr);
    disconnect(dsPadrao, nullptr, this, nullptr);
}

DataSet& TfrmMovimentoFinanceiro::ds() const { return *dsPadrao->dataSet(); }

QWidget* TfrmMovimentoFinanceiro::aba(const QString& titulo, const char* nome)
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QLatin1String(nome));
    auto* g = new QGridLayout(pagina);
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    pagina->setProperty("proximo", 0);
    pcAbas->addTab(pagina, titulo);
    return pagina;
}

// Places label and editor in the next of the page's two columns.
static void posicionaMovimento(QWidget* pagina, QWidget* rotulo, QWidget* editor)
{
    auto* g = static_cast<QGridLayout*>(pagina->layout());
    const int n = pagina->property("proximo").toInt();
    int linha = n / 2;
    // Rows added by hand below the editors push the next ones down.
    linha = std::max(linha, g->rowCount() - ((n % 2) ? 1 : 0));
    if (n % 2 == 0 && g->itemAtPosition(linha, 0))
        ++linha;
    const int coluna = (n % 2) * 2;
    g->addWidget(rotulo, linha, coluna);
    g->addWidget(editor, linha, coluna + 1);
    pagina->setProperty("proximo", linha * 2 + (n % 2) + 1);
}

QLineEdit* TfrmMovimentoFinanceiro::campo(QWidget* pagina, const char* nomeCampo, const QString& rotulo, bool editavel, bool maiusculas)
{
    auto* ed = new QLineEdit(pagina);
    ed->setObjectName(QLatin1String(nomeCampo));
    ed->setMinimumWidth(140);
    auto* lbl = new QLabel(rotulo, pagina);
    lbl->setObjectName(QStringLiteral("lbl_") + QLatin1String(nomeCampo));
    lbl->setBuddy(ed);
    if (maiusculas)
        connect(ed, &QLineEdit::textEdited, ed, [ed](const QString& t) {
            const int pos = ed->cursorPosition();
            ed->setText(t.toUpper());
            ed->setCursorPosition(pos);
        });
    binder_->bind(ed, QLatin1String(nomeCampo));
    if (editavel) {
        editaveis_ << ed;
    } else {
        binder_->setReadOnly(ed, true);
        ed->setFocusPolicy(Qt::ClickFocus);
        pintaMovimento(ed, true);
    }
    posicionaMovimento(pagina, lbl, ed);
    return ed;
}

QComboBox* TfrmMovimentoFinanceiro::lista(QWidget* pagina, const char* nomeCampo, const QString& rotulo, const QString& itens)
{
    auto* combo = new QComboBox(pagina);
    combo->setObjectName(QLatin1String(nomeCampo) + QStringLiteral("_") + QString::number(pcAbas->indexOf(pagina)));
    combo->setMinimumContentsLength(24);
    combo->setEditable(false);
    auto* lbl = new QLabel(rotulo, pagina);
    lbl->setBuddy(combo);
    binder_->bind(combo, QLatin1String(nomeCampo));
    editaveis_ << combo;
    listas_ << qMakePair(combo, itens);
    posicionaMovimento(pagina, lbl, combo);
    return combo;
}

void TfrmMovimentoFinanceiro::encheListas()
{
    // Each list is read once, however many combos show it; the grid's name
    // columns read the same lists (the kinds of movement only name a
    // column), which the data module keeps as long as the grid's dataset.
    auto& tr = transacaoMovimento();
    auto& listas = dmFinanceiro ? dmFinanceiro->ListasMovimentos : listasSemModulo_;
    QStringList lidas;
    auto le = [&](const QString& nome) -> platform::db::Query& {
        std::unique_ptr<platform::db::Query>& q = listas[nome];
        if (!q)
            q = std::make_unique<platform::db::Query>(&shared::mainConnection().IBDezeridi, &tr);
        if (!lidas.contains(nome)) {
            lidas << nome;
            q->close();
            q->setSql(nome == QLatin1String("motivos") ? finance::sqlMotivosMovimento(somenteLiberados_) : finance::sqlLista(nome));
            q->open();
            q->fetchAll();
        }
        return *q;
    };
    for (const auto& [combo, nome] : listas_) {
        platform::db::Query& q = le(nome);
        const bool antes = combo->blockSignals(true);
        combo->clear();
        combo->addItem(QString(), QVariant());
        for (q.first(); !q.eof(); q.next())
            combo->addItem(q.field(1).asString(), q.field(0).value());
        combo->blockSignals(antes);
    }
    if (NomeDataSet && dmFinanceiro && NomeDataSet == &dmFinanceiro->IBQ_Financeiro) {
        static const std::pair<const char*, const char*> kNomesGrade[] = {
            {"nm_credor", "pessoas"},           {"ds_motivo_financ", "motivos"},   {"dsEmpresa", "empresas"},
            {"ds_tp_mov_financ", "tiposMovimento"}, {"nm_Centro_Custo", "centrosCusto"}, {"ds_tp_cobranca", "tiposCobranca"},
            {"lkForma_Pagamento", "formasPagto"}, {"lkSituacaoCobranca", "situacoesCobranca"},
        };
        data::ListasProprias proprias;
        for (const auto& [campo, nome] : kNomesGrade)
            proprias.emplace_back(QString::fromLatin1(campo), &le(QString::fromLatin1(nome)));
        data::ligaCamposLista(*NomeDataSet, data::camposListaMovimentos(), proprias);
    } else if (NomeDataSet) {
        data::reabreCamposLista(*NomeDataSet, data::camposListaMovimentos());
    }
    binder_->refresh();
}

// --- show, activation, close ----------------------------------------------------------------

void TfrmMovimentoFinanceiro::FormShow()
{
    // The financial history open meanwhile is refreshed when this closes;
    // the people register is put back on the person it showed, and an open
    // operation reads its header again (its installments may change here).
    if (TfrmClassePrincipal* mw = principal()) {
        bHistoricoFinanceiro = mw->findChild<QWidget*>(QStringLiteral("frmConsultarHistoricoFinanceiro")) != nullptr;
        auto* pessoas = qobject_cast<TfrmCadastroPadrao*>(mw->findChild<QWidget*>(QStringLiteral("frmCadastroPessoas")));
        DataSet* cadastro = pessoas && pessoas->dsPadrao ? pessoas->dsPadrao->dataSet() : nullptr;
        bCadastroPessoas = cadastro != nullptr;
        iidPessoa = cadastro && cadastro->active() && !cadastro->isEmpty() ? inteiro(*cadastro, "ID_PESSOA") : 0;
        bOperacaoComercial = bOperacaoComercial || mw->findChild<QWidget*>(QStringLiteral("frmNFComercio")) != nullptr;
    }
    restricaoLogin_ = shell::userDataRestrictions().restricaoFinanceiro;
    somenteLiberados_ = finance::RetornaCategoriaLiberadaUsuario(transacaoMovimento(), shared::logUser()) == QLatin1String("S");
    // Every statement of the documents' dataset keeps both conditions,
    // whatever text "Todos", a search or another screen gives it.
    if (NomeDataSet)
        NomeDataSet->setRowRestriction(QStringLiteral("mf"), finance::restricaoMovimentos(restricaoLogin_, somenteLiberados_));
    encheListas();
    listasDaAbertura_ = true;
    if (NomeDataSet) {
        // The company's label and column take the name the firm gives its
        // own companies.
        const QString empresa = NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA"));
        if (NomeDataSet->findFieldDef(QStringLiteral("dsEmpresa")))
            NomeDataSet->fieldDef(QStringLiteral("dsEmpresa")).displayLabel = empresa;
        for (QLabel* l : findChildren<QLabel*>())
            if (l->buddy() == LkEmpresa)
                l->setText(empresa);
    }
    TfrmCadastroPadrao::FormShow();
    if (!PermissaoAcesso)
        return;
    if (auto* mw = principal(); mw && mw->it_sConfiguracaoAberturaTela == QLatin1String("FICHA"))
        pcAbas->setCurrentIndex(0);
    HabilitaBotoes();
    BloqueiaCamposOrigem();
}

void TfrmMovimentoFinanceiro::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    // The documents' dataset takes its keys from GEN_MOV_FINANCEIRO_ID_PRY
    // on post (the data module names it).
    // The lists just read as the screen opened are not read again for the
    // activation that follows.
    const bool recemLidas = std::exchange(listasDaAbertura_, false);
    if (dsPadrao->dataSet() && !editando(ds()) && !recemLidas)
        encheListas();
    HabilitaBotoes();
}

bool TfrmMovimentoFinanceiro::FormClose()
{
    if (!TfrmCadastroPadrao::FormClose())
        return false;
    if (NomeDataSet)
        NomeDataSet->setRowRestriction(QStringLiteral("mf"), restricaoLogin_);
    it_bAbrirTelaPesquisaPessoa = false;
    if (TfrmClassePrincipal* mw = principal(); mw && bHistoricoFinanceiro)
        if (QWidget* historico = mw->findChild<QWidget*>(QStringLiteral("frmConsultarHistoricoFinanceiro"));
            dynamic_cast<shell::RefazPesquisa*>(historico))
            // Queued on the history itself: gone by then, nothing runs.
            QMetaObject::invokeMethod(
                historico, [historico] { shell::runGuarded([historico] { dynamic_cast<shell::RefazPesquisa*>(historico)->refazPesquisa(); }); },
                Qt::QueuedConnection);
    if (TfrmClassePrincipal* mw = principal(); mw && bCadastroPessoas)
        if (auto* pessoas = qobject_cast<TfrmCadastroPadrao*>(mw->findChild<QWidget*>(QStringLiteral("frmCadastroPessoas")))) {
            pessoas->setEnabled(true);
            DataSet* cadastro = pessoas->dsPadrao ? pessoas->dsPadrao->dataSet() : nullptr;
            if (cadastro && cadastro->active() && iidPessoa != 0 && !editando(*cadastro))
                shell::runGuarded([&] { cadastro->locate(QStringLiteral("ID_PESSOA"), iidPessoa); });
        }
    if (bOperacaoComercial && dmProdutos && dmProdutos->IBQ_NF_Comercio.active() && !dmProdutos->IBQ_NF_Comercio.isEmpty()
        && !editando(dmProdutos->IBQ_NF_Comercio))
        shell::runGuarded([] { dmProdutos->IBQ_NF_Comercio.refreshRecord(); });
    bOperacaoComercial = false;
    // An open account-movements screen shows the value and date this
    // screen's saves gave its movement.
    if (auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal()))
        for (QWidget* w : mw->listaFormularios())
            if (auto* contas = qobject_cast<TfrmMovimentoContas*>(w))
                shell::runGuarded([&] { contas->AtualizaMovimento(); });
    return true;
}

bool TfrmMovimentoFinanceiro::FormKeyPress(QKeyEvent* e)
{
    if (TfrmCadastroPadrao::FormKeyPress(e))
        return true;
    // Alt+1 to Alt+6 (Alt alone) show the record tabs; the key goes no further.
    if (e->modifiers() == Qt::AltModifier && e->key() >= Qt::Key_1 && e->key() <= Qt::Key_6) {
        PAba(e->key() - Qt::Key_0);
        return true;
    }
    return false;
}

// --- selection ---------------------------------------------------------------------------------

void TfrmMovimentoFinanceiro::OpcaoMenu(int Pessoa, int Opcao) { FiltraMovimentos(finance::OpcaoMenu(Pessoa, Opcao)); }

void TfrmMovimentoFinanceiro::cadastroPessoasFechado() { lkCredorDevedor->setFocus(); }

void TfrmMovimentoFinanceiro::recebeEscolhaPainel(const shell::EscolhaPainel& escolha)
{
    if (escolha.opcao == QLatin1String("BAIXAR CONTAS A PAGAR")) {
        OpcaoMenu(escolha.pessoa, 1);
        return;
    }
    if (escolha.opcao == QLatin1String("BAIXAR CONTAS A RECEBER")) {
        OpcaoMenu(escolha.pessoa, 2);
        return;
    }
    // The screen's own person search stays off meanwhile, and off for good
    // once the person came from the panel.
    it_bAbrirTelaPesquisaPessoa = false;
    const QPointer<TfrmMovimentoFinanceiro> eu(this);
    const int pessoa = escolha.pessoa > 0 ? escolha.pessoa : SelecionaIDPessoa(QStringLiteral("RDD"));
    if (!eu)
        return;
    shell::forms::escolheNaLista(lkCredorDevedor, pessoa);
    if (escolha.pessoa <= 0)
        it_bAbrirTelaPesquisaPessoa = true;
}

void TfrmMovimentoFinanceiro::FiltraMovimentos(const QString& clausula)
{
    DataSet& d = ds();
    d.close();
    d.setSql(finance::sqlFiltraMovimentos(clausula));
    d.open();
    DBEdit7Change();
    // The toolbar's count follows the documents now selected.
    if (auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal()))
        mw->TotalRegistros();
}

// --- refresh -----------------------------------------------------------------------------------

void TfrmMovimentoFinanceiro::colunaMudou(int coluna)
{
    if (atualizando_ || !dsPadrao->dataSet())
        return;
    if (coluna < 0) {
        DBEdit7Change();
        return;
    }
    // The column is the dataset's, which need not follow the declared fields.
    const auto& colunas = ds().columns();
    if (coluna >= int(colunas.size()))
        return;
    const QString nome = colunas[size_t(coluna)].name.toUpper();
    if (aplicandoPadroes_)
        return;
    if (nome == QLatin1String("ID_PESSOA") && editando(ds())) {
        lkCredorDevedorChange();
        return;
    }
    if (nome == QLatin1String("ID_MOTIVO_FINANC") && editando(ds())) {
        // The motive fixes the document's type and side, and brings its defaults.
        aplicandoPadroes_ = true;
        struct Fim {
            bool& f;
            ~Fim() { f = false; }
        } fim{aplicandoPadroes_};
        if (const int tipo = finance::PadroesMotivo(transacaoMovimento(), ds(), inteiro(ds(), "ID_MOTIVO_FINANC"), shared::hoje());
            tipo != 0)
            iId_Tp_Movimento = tipo;
        bAuxiliar = false;
        bExcecao = false;
        MensagemData();
        return;
    }
    if (nome == QLatin1String("ID_CONTA") && editando(ds())) {
        aplicandoPadroes_ = true;
        struct Fim {
            bool& f;
            ~Fim() { f = false; }
        } fim{aplicandoPadroes_};
        finance::InstrucoesContaCobranca(transacaoMovimento(), ds(), inteiro(ds(), "ID_CONTA"));
    }
    if (nome == QLatin1String("DT_VENCTO") || nome == QLatin1String("DT_EMISSAO") || nome == QLatin1String("DT_BAIXA"))
        MensagemData();
    if (nome == QLatin1String("DT_BAIXA"))
        VerificaBotaoRecibo();
    if (nome == QLatin1String("ID_TP_PAGTO") || nome == QLatin1String("ID_TP_MOV_FINANC")) {
        aplicaLayoutCobranca();
        BitBtn4->setEnabled(finance::formaPagtoComDetalhes(inteiro(ds(), "ID_TP_PAGTO")) && concedidoMovimento(BitBtn4));
    }
    if (nome.startsWith(QLatin1String("VL_"))) {
        atualizaTotais();
        AtualizaPercentuais();
    }
}

void TfrmMovimentoFinanceiro::AtualizaDocumento()
{
    if (!dsPadrao->dataSet() || !ds().active())
        return;
    if (!editando(ds()) && !ds().isEmpty())
        ds().refresh();
    binder_->refresh();
    DBEdit7Change();
}

void TfrmMovimentoFinanceiro::VerificaBotaoRecibo()
{
    // The three cancel buttons while the settlement box or the document
    // holds a settlement date, typed or stored.
    const bool dataNaTela =
        QDate::fromString(edDataBaixa->text().trimmed(), QStringLiteral("dd/MM/yyyy")).isValid();
    const bool comBaixa = !FSemRegistro() && (dataNaTela || !nulo(ds(), "DT_BAIXA"));
    for (QPushButton* b : botoesCancelaBaixa)
        b->setEnabled(comBaixa && concedidoMovimento(b));
}

void TfrmMovimentoFinanceiro::DBEdit7Change()
{
    if (atualizando_ || !dsPadrao->dataSet())
        return;
    atualizando_ = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{atualizando_};
    HabilitaBotoes();
    CaptionForm();
    BloqueiaCobrancaEmitida();
    BloqueiaCamposOrigem();
    MensagemData();
    AtualizaPercentuais();
}

bool TfrmMovimentoFinanceiro::FSemRegistro() const
{
    const DataSet* d = dsPadrao->dataSet();
    return !d || !d->active() || (d->isEmpty() && !editando(*d));
}

void TfrmMovimentoFinanceiro::HabilitaBotoes()
{
    if (!dsPadrao->dataSet() || !ds().active())
        return;
    DataSet& d = ds();
    const bool comChave = !FSemRegistro() && !nulo(d, "ID_FINANCEIRO");
    auto* vinculo = findChild<QLabel*>(QStringLiteral("lblMovimentoConta"));
    const bool comMovimento = comChave && finance::existeMovimentoConta(transacaoMovimento(), inteiro(d, "ID_MOV_CONTA"));
    if (!comChave)
        vinculo->clear();
    else
        vinculo->setText(comMovimento ? QStringLiteral("Existe um Movimento de Conta Corrente vinculado")
                                      : QStringLiteral("Não existe um Movimento de Conta Corrente vinculado"));
    btnCriarMovConta->setEnabled(comChave && !comMovimento && concedidoMovimento(btnCriarMovConta));
    btnConsultarMovConta->setEnabled(comMovimento && concedidoMovimento(btnConsultarMovConta));
    AtualizaChequesVinculados(comChave ? inteiro(d, "ID_FINANCEIRO") : 0);
    if (auto* autenticacao = findChild<QPushButton*>(QStringLiteral("btnAutenticacao")))
        autenticacao->setEnabled(comChave && concedidoMovimento(autenticacao));
    aplicaLayoutCobranca();
    const finance::BloqueiosDocumento b = finance::bloqueiosDocumento(d);
    if (dmFinanceiro)
        dmFinanceiro->BAixado = b.baixado;
    if (b.baixado) {
        if (!editando(d))
            fechar_campos();
    } else {
        abrir_campos();
    }
    const int rateio = inteiro(d, "ID_TP_RATEIO");
    lkCentroCusto->setEnabled(rateio == -1 && !b.baixado);
    btnRateioManual->setEnabled(rateio != -1 && rateio != 0);
    atualizaRateios();
    if (d.state() == DataSetState::Browse) {
        bAuxiliar = true;
        bExcecao = false;
        iId_Tp_Movimento = inteiro(d, "ID_TP_MOV_FINANC");
    }
    BitBtn4->setEnabled(finance::formaPagtoComDetalhes(inteiro(d, "ID_TP_PAGTO")) && concedidoMovimento(BitBtn4));
    atualizaTotais();
    const bool comBaixa = comChave && !nulo(d, "DT_BAIXA");
    VerificaBotaoRecibo();
    const bool comissao = comChave && finance::HabilitaBtnCancelarPagtoComissao(transacaoMovimento(), d);
    for (QPushButton* b : botoesCancelaComissao)
        b->setEnabled(comissao && concedidoMovimento(b));
    const bool comExtrato = !nulo(d, "DT_EXTRATO");
    btnCopiarDataBaixa->setEnabled(comBaixa && !comExtrato && concedidoMovimento(btnCopiarDataBaixa));
    btnCancelarDataExtrato->setEnabled(comChave && comExtrato && concedidoMovimento(btnCancelarDataExtrato));
    findChild<QPushButton*>(QStringLiteral("btnConsultarCTeTerceiros"))->setEnabled(comChave && inteiro(d, "ID_CT_TRANSPORTE") != 0);
    habilitaBotoesRegistros();
    HabilitaBotoesGED();
}

// Puts buttons after an editor, in the editor's cell of its page.
static void botoesAoLado(QWidget* editor, std::initializer_list<QPushButton*> botoes)
{
    auto* g = static_cast<QGridLayout*>(editor->parentWidget()->layout());
    int linha = 0, coluna = 0, rs = 0, cs = 0;
    g->getItemPosition(g->indexOf(editor), &linha, &coluna, &rs, &cs);
    g->removeWidget(editor);
    auto* h = new QHBoxLayout;
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(2);
    h->addWidget(editor, 1);
    for (QPushButton* b : botoes) {
        // Beside the editor the button takes no tab stop of its own: the
        // register it opens is reached with the mouse or its shortcut.
        b->setFocusPolicy(Qt::NoFocus);
        h->addWidget(b);
    }
    g->addLayout(h, linha, coluna, rs, cs);
}

void TfrmMovimentoFinanceiro::montaBotoesRegistros()
{
    QWidget* a1 = pcAbas->widget(0);
    QWidget* a2 = pcAbas->widget(1);
    QWidget* a3 = pcAbas->widget(2);
    const auto botao = [](QWidget* pai, const char* texto, const char* nome, const char* dica) {
        QPushButton* b = botaoMovimento(pai, QString::fromUtf8(texto), nome);
        b->setToolTip(QString::fromUtf8(dica));
        return b;
    };
    btnPesquisarPessoa = botao(a1, "Pesquisar", "btnPesquisarPessoa", "Pesquisar Credor / Devedor");
    btnConsultarPessoa = botao(a1, "Consultar", "btnConsultarPessoa", "Consultar Credor/Devedor");
    btnIncluirPessoa = botao(a1, "Incluir", "btnIncluirPessoa", "Incluir um novo Credor/Devedor");
    // Three buttons beside them: the person's and the motive's combos ask
    // for a little less room, and still stretch with the window.
    for (QComboBox* c : {lkCredorDevedor, lkMotivo})
        c->setMinimumContentsLength(20);
    botoesAoLado(lkCredorDevedor, {btnPesquisarPessoa, btnConsultarPessoa, btnIncluirPessoa});
    btnPesquisarMotivo = botao(a1, "Pesquisar", "btnPesquisarMotivo", "Pesquisar Motivo do Movimento");
    btnConsultarMotivo = botao(a1, "Consultar", "btnConsultarMotivo", "Consultar Motivo do Movimento");
    btnIncluirMotivo = botao(a1, "Incluir", "btnIncluirMotivo", "Incluir um novo Motivo do Movimento");
    botoesAoLado(lkMotivo, {btnPesquisarMotivo, btnConsultarMotivo, btnIncluirMotivo});
    btnConsultarEmpresa = botao(a1, "Consultar", "btnConsultarEmpresa", "Consultar Nossa Zodurad");
    btnIncluirEmpresa = botao(a1, "Incluir", "btnIncluirEmpresa", "Incluir uma nova Zodurad");
    botoesAoLado(LkEmpresa, {btnConsultarEmpresa, btnIncluirEmpresa});
    btnSugerirHistorico = botao(a1, "Sugerir", "btnSugerirHistorico", "Sugerir Histórico");
    botoesAoLado(edHistorico, {btnSugerirHistorico});
    if (auto* operacao = a2->findChild<QLineEdit*>(QStringLiteral("ID_NF_COMERCIO"))) {
        btnConsultarOperacao = botao(a2, "Consultar", "btnConsultarOperacao", "Consultar a Operação Comercial");
        botoesAoLado(operacao, {btnConsultarOperacao});
    }
    if (auto* cte = a2->findChild<QLineEdit*>(QStringLiteral("ID_CTE"))) {
        btnConsultarCTe = botao(a2, "Consultar", "btnConsultarCTe", "Consultar o CT-e");
        botoesAoLado(cte, {btnConsultarCTe});
    }
    btnConsultarConta = botao(a3, "Consultar", "btnConsultarConta", "Consultar Conta Corrente");
    btnIncluirConta = botao(a3, "Incluir", "btnIncluirConta", "Incluir uma nova Conta para Cobrança");
    botoesAoLado(lkConta, {btnConsultarConta, btnIncluirConta});
    btnConsultarFormaPagto = botao(a3, "Consultar", "btnConsultarFormaPagto", "Consultar Forma Pagto");
    btnIncluirFormaPagto = botao(a3, "Incluir", "btnIncluirFormaPagto", "Incluir uma nova Forma de Pagamento");
    botoesAoLado(lkFormaPagto, {btnConsultarFormaPagto, btnIncluirFormaPagto});
    if (auto* aviso = a3->findChild<QLineEdit*>(QStringLiteral("DT_EMAIL_ENVIADO_AVISO_VENCTO"))) {
        btnApagarAviso = botao(a3, "Apagar", "btnApagarAviso", "Apagar para enviar um novo aviso ao cliente");
        btnCopiarEmailCobranca = botao(a3, "E-mail", "btnCopiarEmailCobranca", "Copiar e-mail do Contato Financeiro");
        botoesAoLado(aviso, {btnApagarAviso, btnCopiarEmailCobranca});
    }

    const auto liga = [this](QPushButton* b, std::function<void()> acao) {
        connect(b, &QPushButton::clicked, this, [acao = std::move(acao)] { shell::runGuarded([&] { acao(); }); });
    };
    liga(btnConsultarPessoa, [this] { abreRegistroDoDocumento(QStringLiteral("TfrmCadastroPessoas"), "ID_PESSOA"); });
    liga(btnIncluirPessoa, [this] { abreRegistroDoDocumento(QStringLiteral("TfrmCadastroPessoas"), nullptr); });
    liga(btnConsultarEmpresa, [this] { abreRegistroDoDocumento(QStringLiteral("TfrmCadastroPessoas"), "ID_EMPRESA", "ID_PESSOA"); });
    liga(btnIncluirEmpresa, [this] { abreRegistroDoDocumento(QStringLiteral("TfrmCadastroPessoas"), nullptr); });
    liga(btnConsultarMotivo, [this] { abreRegistroDoDocumento(QStringLiteral("TfrmCadastroMotivoFinanceiro"), "ID_MOTIVO_FINANC"); });
    liga(btnIncluirMotivo, [this] { abreRegistroDoDocumento(QStringLiteral("TfrmCadastroMotivoFinanceiro"), nullptr); });
    liga(btnConsultarConta, [this] { abreRegistroDoDocumento(QStringLiteral("TfrmCadastroContasCorrentes"), "ID_CONTA"); });
    liga(btnIncluirConta, [this] { abreRegistroDoDocumento(QStringLiteral("TfrmCadastroContasCorrentes"), nullptr); });
    liga(btnConsultarFormaPagto, [this] { abreRegistroDoDocumento(QStringLiteral("TfrmCadastroFormasPagamento"), "ID_TP_PAGTO"); });
    liga(btnIncluirFormaPagto, [this] { abreRegistroDoDocumento(QStringLiteral("TfrmCadastroFormasPagamento"), nullptr); });
    if (btnConsultarOperacao)
        liga(btnConsultarOperacao, [this] { abreRegistroDoDocumento(QStringLiteral("TfrmNFComercio"), "ID_NF_COMERCIO"); });
    if (btnConsultarCTe)
        liga(btnConsultarCTe,
             [this] { abreRegistroDoDocumento(QStringLiteral("TfrmConhecimentoTransporteEletronico"), "ID_CTE"); });
    // The searches put their choice into the combo, which brings its defaults.
    const auto escolhe = [this](const char* coluna, int id, QComboBox* combo) {
        if (id <= 0 || FSemRegistro())
            return;
        binder_->commitAll();
        if (!editando(ds()))
            ds().edit();
        poe(ds(), coluna, id);
        binder_->refresh();
        combo->setFocus();
    };
    liga(btnPesquisarPessoa, [this, escolhe] { escolhe("ID_PESSOA", SelecionaPessoa(QStringLiteral("R")), lkCredorDevedor); });
    liga(btnPesquisarMotivo, [this, escolhe] { escolhe("ID_MOTIVO_FINANC", SelecionaMotivoFinanceiro(), lkMotivo); });
    liga(btnSugerirHistorico, [this] {
        if (FSemRegistro())
            return;
        const QString historico = RetornaHistoricoMotivo(inteiro(ds(), "ID_MOTIVO_FINANC"));
        if (historico.isEmpty())
            return;
        binder_->commitAll();
        if (!editando(ds()))
            ds().edit();
        poe(ds(), "DS_HISTORICO", historico);
        binder_->refresh();
    });
    if (btnApagarAviso)
        liga(btnApagarAviso, [this] {
            if (FSemRegistro())
                return;
            salvaPendente();
            ds().edit();
            poe(ds(), "DT_EMAIL_ENVIADO_AVISO_VENCTO", QVariant());
            salvaRegistro();
            binder_->refresh();
        });
    if (btnCopiarEmailCobranca)
        liga(btnCopiarEmailCobranca, [this] {
            if (!FSemRegistro())
                QGuiApplication::clipboard()->setText(RetornaEmailsCobranca(inteiro(ds(), "ID_PESSOA")));
        });
}

void TfrmMovimentoFinanceiro::abreRegistroDoDocumento(const QString& classe, const char* campo, const char* chave)
{
    auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!mw)
        return;
    if (!campo) {
        mw->AbreTelaRegistrada(classe);
        return;
    }
    if (FSemRegistro())
        return;
    salvaPendente();
    const int id = inteiro(ds(), campo);
    if (id != 0)
        mw->AbreRegistro(classe, QLatin1String(chave ? chave : campo), id, false);
}

void TfrmMovimentoFinanceiro::habilitaBotoesRegistros()
{
    if (!btnConsultarPessoa)
        return;
    const bool vazio = FSemRegistro();
    const auto com = [&](const char* coluna) { return !vazio && inteiro(ds(), coluna) != 0; };
    const bool aberto = !vazio && nulo(ds(), "DT_BAIXA");
    const auto segue = [](QPushButton* b, bool estado) {
        if (b)
            b->setEnabled(estado && concedidoMovimento(b));
    };
    segue(btnConsultarPessoa, com("ID_PESSOA"));
    segue(btnConsultarMotivo, com("ID_MOTIVO_FINANC"));
    segue(btnConsultarEmpresa, com("ID_EMPRESA"));
    segue(btnConsultarConta, com("ID_CONTA"));
    segue(btnConsultarFormaPagto, com("ID_TP_PAGTO"));
    segue(btnConsultarOperacao, com("ID_NF_COMERCIO"));
    segue(btnConsultarCTe, com("ID_CTE"));
    segue(btnPesquisarPessoa, aberto);
    segue(btnPesquisarMotivo, aberto);
    segue(btnSugerirHistorico, aberto && com("ID_MOTIVO_FINANC"));
    segue(btnApagarAviso, !vazio && !nulo(ds(), "DT_EMAIL_ENVIADO_AVISO_VENCTO"));
    segue(btnCopiarEmailCobranca, com("ID_PESSOA"));
    for (QPushButton* b : {btnIncluirPessoa, btnIncluirMotivo, btnIncluirEmpresa, btnIncluirConta, btnIncluirFormaPagto})
        segue(b, true);
}

void TfrmMovimentoFinanceiro::aplicaLayoutCobranca()
{
    if (!dsPadrao->dataSet() || !ds().active())
        return;
    const finance::LayoutCobranca l = finance::AjustaCamposFormaPagto(finance::comportamentoFormaPagto(inteiro(ds(), "ID_TP_PAGTO")), inteiro(ds(), "ID_TP_MOV_FINANC"));
    auto mostra = [this](QWidget* ed, bool visivel) {
        ed->setVisible(visivel);
        if (auto* lbl = ed->parentWidget()->findChild<QLabel*>(QStringLiteral("lbl_") + ed->objectName()))
            lbl->setVisible(visivel);
        for (QLabel* lbl : ed->parentWidget()->findChildren<QLabel*>())
            if (lbl->buddy() == ed)
                lbl->setVisible(visivel);
    };
    mostra(edNumero, l.numeroVisivel);
    if (l.numeroVisivel && lblNumero) {
        lblNumero->setText(l.numeroRotulo);
        edNumero->setMaximumWidth(std::max(l.numeroLargura, 140));
    }
    mostra(edVenctoCheque, l.vencimentoVisivel);
    mostra(edBanco, l.bancoVisivel);
    mostra(edNossoNumero, l.nossoNumeroVisivel);
    mostra(edLinhaDigitavel, l.linhaVisivel);
    if (l.detalhes == finance::LayoutCobranca::Detalhes::Mostra) {
        BitBtn4->setText(l.detalhesRotulo);
        BitBtn4->setVisible(true);
    } else if (l.detalhes == finance::LayoutCobranca::Detalhes::Esconde) {
        BitBtn4->setVisible(false);
    }
    mostra(edCheque5, l.chequeBaixaVisivel);
    mostra(edBanco5, l.bancoBaixaVisivel);
    mostra(edVencto5, l.vencimentoBaixaVisivel);
}

void TfrmMovimentoFinanceiro::trava(const QList<QWidget*>& campos, bool travado)
{
    for (QWidget* w : campos) {
        binder_->setReadOnly(w, travado);
        pintaMovimento(w, travado);
        // The principal's copy button follows the principal.
        if (w == edValorDocumento && btnCopiarValor1)
            shell::forms::habilitaPorDireito(btnCopiarValor1, !travado);
    }
}

void TfrmMovimentoFinanceiro::btnCopiarValor1Click()
{
    if (FSemRegistro() || !btnCopiarValor1->isEnabled())
        return;
    const platform::Decimal v = ExtraiValorTexto(QGuiApplication::clipboard()->text());
    if (v.isZero())
        return;
    binder_->commitAll();
    if (!editando(ds()))
        ds().edit();
    poe(ds(), "VL_DOCUMENTO", QVariant::fromValue(v));
    CalcularValorBaixa(ds());
    binder_->refresh();
    AtualizaPercentuais();
}

void TfrmMovimentoFinanceiro::abrir_campos()
{
    trava(editaveis_, false);
    for (QPushButton* b : botoesBaixa)
        b->setEnabled(concedidoMovimento(b));
}

void TfrmMovimentoFinanceiro::fechar_campos()
{
    QList<QWidget*> campos = editaveis_;
    campos.removeAll(edDataExtrato);
    trava(campos, true);
    for (QPushButton* b : botoesBaixa)
        b->setEnabled(false);
}

void TfrmMovimentoFinanceiro::BloqueiaCobrancaEmitida()
{
    if (!dsPadrao->dataSet() || !ds().active())
        return;
    const finance::BloqueiosDocumento b = finance::bloqueiosDocumento(ds());
    if (b.baixado)
        return;  // everything is locked already
    trava({lkFormaPagto, lkFormaPagto5, lkConta, lkConta5, edNossoNumero, edLinhaDigitavel}, b.cobrancaEmitida);
}

void TfrmMovimentoFinanceiro::BloqueiaCamposOrigem()
{
    if (!dsPadrao->dataSet() || !ds().active())
        return;
    const finance::BloqueiosDocumento b = finance::bloqueiosDocumento(ds());
    const QList<QWidget*> origem = {lkCredorDevedor, edDocumento, edEmissao, LkEmpresa, edValorDocumento};
    if (b.origem)
        trava(origem, true);
    else if (!b.baixado)
        trava(origem, false);
    if (btnDetalhesPrincipal)
        shell::forms::habilitaPorDireito(btnDetalhesPrincipal, !b.origem);
}

void TfrmMovimentoFinanceiro::atualizaTotais()
{
    if (!dsPadrao->dataSet() || FSemRegistro()) {
        edTotalAcrescimos->clear();
        edTotalReducoes->clear();
        return;
    }
    edTotalAcrescimos->setText(finance::totalAcrescimos(ds()).toBrazilian(2, true));
    edTotalReducoes->setText(finance::totalReducoes(ds()).toBrazilian(2, true));
}

void TfrmMovimentoFinanceiro::PAba(int n)
{
    if (FSemRegistro())
        return;
    auto* mw = principal();
    if (mw && editando(ds()))
        mw->bttSalvarClick();
    if (mw && pc->currentIndex() != 0)
        mw->bttFichaClick();
    if (n < 1 || n > pcAbas->count())
        return;
    pcAbas->setCurrentIndex(n - 1);
    if (n == 2)
        findChild<QLineEdit*>(QStringLiteral("NO_REFERENCIA"))->setFocus();
    else if (n == 3)
        findChild<QLineEdit*>(QStringLiteral("DT_LIMITE_PAGTO"))->setFocus();
    else if (QWidget* primeiro = pcAbas->currentWidget()->nextInFocusChain(); primeiro && pcAbas->currentWidget()->isAncestorOf(primeiro))
        primeiro->setFocus();
}

// --- what the rules ask -------------------------------------------------------------------------

bool TfrmMovimentoFinanceiro::ativa() const
{
    auto* mw = principal();
    return mw && mw->ActiveMDIChild() == this;
}

QString TfrmMovimentoFinanceiro::textoCredorDevedor(const DataSet& d) const
{
    const int i = lkCredorDevedor->findData(d.fieldByName(QStringLiteral("ID_PESSOA")).value());
    return i > 0 ? lkCredorDevedor->itemText(i) : finance::TelaMovimentoFinanceiro::textoCredorDevedor(d);
}

QString TfrmMovimentoFinanceiro::textoEmpresa(const DataSet& d) const
{
    const int i = LkEmpresa->findData(d.fieldByName(QStringLiteral("ID_EMPRESA")).value());
    return i > 0 ? LkEmpresa->itemText(i) : finance::TelaMovimentoFinanceiro::textoEmpresa(d);
}

bool TfrmMovimentoFinanceiro::credorDevedorComFoco() const { return lkCredorDevedor->hasFocus(); }

void TfrmMovimentoFinanceiro::preparaNovoDocumento()
{
    if (pc->currentIndex() != 0)
        pc->setCurrentIndex(0);
    pcAbas->setCurrentIndex(0);
    limpaRotulos();
}

void TfrmMovimentoFinanceiro::limpaRotulos()
{
    LabelStatus->clear();
    Label_Dias->clear();
}

void TfrmMovimentoFinanceiro::CaptionForm()
{
    const QString pessoa = FSemRegistro() ? QString() : textoCredorDevedor(ds());
    setWindowTitle(dsPadrao->dataSet() ? finance::captionMovimento(ds(), pessoa) : QStringLiteral("Movimentos Financeiros"));
}

void TfrmMovimentoFinanceiro::lkCredorDevedorChange()
{
    if (FSemRegistro() || !editando(ds()) || nulo(ds(), "ID_PESSOA"))
        return;
    aplicandoPadroes_ = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{aplicandoPadroes_};
    finance::PadroesPessoa(transacaoMovimento(), ds(), inteiro(ds(), "ID_PESSOA"), shared::hoje());
    if (const int tipo = inteiro(ds(), "ID_TP_MOV_FINANC"); tipo != 0)
        iId_Tp_Movimento = tipo;
    aplicaLayoutCobranca();
    MensagemData();
}

void TfrmMovimentoFinanceiro::MensagemData()
{
    if (FSemRegistro()) {
        Lbl_DiaSemana->clear();
        mskPrazo->clear();
        btnFeriado->hide();
        return;
    }
    const DataSet& d = ds();
    auto dataDe = [&](const char* c) { return nulo(d, c) ? QDate() : d.fieldByName(QLatin1String(c)).asDate(); };
    const finance::TextosData t = finance::MensagemData(dataDe("DT_VENCTO"), dataDe("DT_EMISSAO"), dataDe("DT_BAIXA"),
                                                        inteiro(d, "ID_TP_MOV_FINANC"), shared::hoje());
    Lbl_DiaSemana->setText(t.diaSemana);
    Lbl_DiaSemana->setStyleSheet(corMovimento(t.corDiaSemana));
    btnFeriado->setVisible(t.feriado);
    mskPrazo->setText(t.comPrazo ? QString::number(t.prazo) : QString());
    Label_Dias->setText(t.dias);
    Label_Dias->setStyleSheet(corMovimento(t.corDias));
    if (!t.comSituacao)
        return;
    LabelStatus->setText(t.situacao);
    LabelStatus->setStyleSheet(corMovimento(t.corSituacao));
    for (QLabel* l : findChildren<QLabel*>())
        if (l->buddy() == lkCredorDevedor)
            l->setText(t.rotuloPessoa);
    // The amount and settlement-date captions of every tab follow the side.
    for (QLabel* l : findChildren<QLabel*>(QStringLiteral("lbl_VL_BAIXA")))
        l->setText(t.rotuloValor);
    for (QLabel* l : findChildren<QLabel*>(QStringLiteral("lbl_DT_BAIXA")))
        l->setText(t.rotuloDataBaixa);
    // Tab 5's account: where the money left or came in.
    // The accounts of tabs 3 and 5: where the money left or came in; the
    // payment forms as the side names them.
    for (QLabel* l : findChildren<QLabel*>()) {
        if (l->buddy() == lkConta5 || l->buddy() == lkConta)
            l->setText(t.rotuloConta);
        else if (l->buddy() == lkFormaPagto || l->buddy() == lkFormaPagto5)
            l->setText(t.rotuloFormaPagto);
    }
    if (auto* l = findChild<QLabel*>(QStringLiteral("lblGrupoBaixa4")))
        l->setText(t.rotuloGrupoBaixa);
    if (auto* l = findChild<QLabel*>(QStringLiteral("lblGrupoBaixa5")))
        l->setText(t.rotuloDetalhesBaixa);
    // "Pagar", "Pagar (2)", "Pagar (3)": tabs 1, 4 and 5.
    for (int i = 0; i < botoesBaixa.size(); ++i)
        botoesBaixa[i]->setText(i == 0 ? t.rotuloBaixa : QStringLiteral("%1 (%2)").arg(t.rotuloBaixa).arg(i + 1));
}

void TfrmMovimentoFinanceiro::VerificaOcorrencia(int idPessoa, const QString& nome)
{
    if (idPessoa <= 0)
        return;
    const int total = people::ContaAlertasPessoa(idPessoa);
    if (total <= 0)
        return;
    if (platform::ui::messageBox(QStringLiteral("Existem ") + QString::number(total) + QStringLiteral(" Avisos de Alerta para ") +
                                     nome + QStringLiteral(". Mostrar os Avisos?"),
                                 platform::ui::Icon::Warning, platform::ui::Yes | platform::ui::No) == platform::ui::Yes)
        people::forms::MostraAvisosAlertaPessoa(idPessoa);
}

void TfrmMovimentoFinanceiro::prazoDigitado()
{
    const QString texto = mskPrazo->text().trimmed();
    if (texto.isEmpty() || FSemRegistro())
        return;
    bool ok = false;
    const int n = texto.toInt(&ok);
    if (!ok)
        platform::ui::refuse(QStringLiteral("'%1' não é um número válido.").arg(texto), platform::ui::Icon::Error);
    const QDate emissao = nulo(ds(), "DT_EMISSAO") ? QDate() : ds().fieldByName(QStringLiteral("DT_EMISSAO")).asDate();
    if (!emissao.isValid())
        return;
    binder_->commitAll();
    if (!editando(ds()))
        ds().edit();
    poe(ds(), "DT_VENCTO", emissao.addDays(n));
    binder_->refresh();
    MensagemData();
}

void TfrmMovimentoFinanceiro::giraPrazo(int passo)
{
    bool ok = false;
    const int n = mskPrazo->text().trimmed().toInt(&ok);
    if (!ok || FSemRegistro() || nulo(ds(), "DT_VENCTO"))
        return;
    binder_->commitAll();
    if (!editando(ds()))
        ds().edit();
    poe(ds(), "DT_VENCTO", ds().fieldByName(QStringLiteral("DT_VENCTO")).asDate().addDays(passo));
    binder_->refresh();
    MensagemData();
    mskPrazo->setText(QString::number(n + passo));
}

void TfrmMovimentoFinanceiro::AtualizaPercentuais()
{
    const bool vazio = FSemRegistro();
    for (const auto& [rotulo, campo] : percentuais)
        rotulo->setText(finance::textoPercentual(
            vazio ? platform::Decimal() : finance::CalculaPercentual(valor(ds(), campo), valor(ds(), "VL_DOCUMENTO"))));
}

void TfrmMovimentoFinanceiro::salvaPendente()
{
    if (FSemRegistro())
        return;
    binder_->commitAll();
    if (editando(ds()))
        salvaRegistro();
}

void TfrmMovimentoFinanceiro::AtualizaSituacaoBaixa()
{
    bExcecao = true;
    MensagemData();
    HabilitaBotoes();
}

void TfrmMovimentoFinanceiro::btnConfirmaBaixaClick()
{
    if (FSemRegistro())
        return;
    salvaPendente();
    if (dmFinanceiro)
        dmFinanceiro->BAixado = false;
    const int id = inteiro(ds(), "ID_FINANCEIRO");
    {
        TfrmConfirmaBaixaFinanceiro dialogo(*this);
        platform::ui::execDialog(dialogo);
    }
    // "Sair" without "Confirmar" leaves what was typed in the document's
    // edit, for this screen's Salvar or Cancelar: nothing was written.
    if (editando(ds())) {
        binder_->refresh();
        DBEdit7Change();
        AtualizaSituacaoBaixa();
        return;
    }
    ds().refresh();
    // A list the settled document no longer belongs to (the open ones, or
    // one that held only the documents typed here) stays on that document.
    if (id != 0 && (ds().isEmpty() || inteiro(ds(), "ID_FINANCEIRO") != id))
        FiltraMovimentos(finance::clausulaDocumentoFinanceiro(id));
    binder_->refresh();
    DBEdit7Change();
    AtualizaSituacaoBaixa();
    if (!nulo(ds(), "DT_BAIXA") && finance::formaPagtoCreditoCliente(inteiro(ds(), "ID_TP_PAGTO")))
        MostraSaldoCreditoCliente();
}

void TfrmMovimentoFinanceiro::acaoDocumento(int acao)
{
    if (FSemRegistro())
        return;
    salvaPendente();
    const int id = inteiro(ds(), "ID_FINANCEIRO");
    if (id == 0)
        return;
    bool escreveu = false;
    QString rotuloPessoa;
    if (acao == 1)
        escreveu = TfrmDuplicaLancamento::abre(id, this, &rotuloPessoa);
    else if (acao == 2)
        escreveu = TfrmParcelamentoMovimentoFinanceiro::abre(id, this);
    else if (acao == 3)
        escreveu = TfrmRenegociacao::abre(id, this);
    if (!escreveu)
        return;
    if (editando(ds()))
        ds().cancel();
    // The list reloaded as the toolbar's Atualizar does, so new documents show.
    if (auto* mw = principal())
        mw->bttAtualizaClick();
    else
        ds().refresh();
    binder_->refresh();
    DBEdit7Change();
    HabilitaBotoes();
    if (acao == 1) {
        // After copies: the general page, its first field, the dialog's person label.
        if (pc)
            pc->setCurrentIndex(0);
        pcAbas->setCurrentIndex(0);
        if (!rotuloPessoa.isEmpty())
            for (QLabel* l : findChildren<QLabel*>())
                if (l->buddy() == lkCredorDevedor)
                    l->setText(rotuloPessoa);
        QWidget* geral = pcAbas->widget(0);
        for (QWidget* w = geral->nextInFocusChain(); w && w != geral; w = w->nextInFocusChain())
            if (geral->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisibleTo(geral)) {
                w->setFocus();
                break;
            }
    }
}

void TfrmMovimentoFinanceiro::abreRateioManual(bool alterar)
{
    if (FSemRegistro())
        return;
    salvaPendente();
    const int id = inteiro(ds(), "ID_FINANCEIRO");
    if (id == 0)
        return;
    // Read-only on a settled document and on one locked by its origin (an
    // operation's or a CT-e's), unless asked to change a settled one's shares.
    const finance::BloqueiosDocumento b = finance::bloqueiosDocumento(ds());
    const bool travado = !alterar && (b.baixado || b.origem);
    TfrmCentrosCusto_MovFinanceiro dialogo(id, travado, this);
    platform::ui::execDialog(dialogo);
    atualizaRateios();
}

void TfrmMovimentoFinanceiro::atualizaRateios()
{
    if (!gradeRateios)
        return;
    const int id = FSemRegistro() || nulo(ds(), "ID_FINANCEIRO") ? 0 : inteiro(ds(), "ID_FINANCEIRO");
    const std::vector<finance::RateioCentroCusto> rateios =
        id == 0 ? std::vector<finance::RateioCentroCusto>() : finance::RateiosDocumento(transacaoMovimento(), id);
    gradeRateios->setRowCount(int(rateios.size()));
    for (size_t i = 0; i < rateios.size(); ++i) {
        gradeRateios->setItem(int(i), 0, new QTableWidgetItem(rateios[i].nomeCentroCusto));
        auto* v = new QTableWidgetItem(rateios[i].valor.toBrazilian(2, true));
        v->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gradeRateios->setItem(int(i), 1, v);
        auto* p = new QTableWidgetItem(rateios[i].percentual.toBrazilian(2, true));
        p->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gradeRateios->setItem(int(i), 2, p);
    }
}

void TfrmMovimentoFinanceiro::btnCancelaBaixaClick()
{
    if (FSemRegistro())
        return;
    salvaPendente();
    if (dmFinanceiro)
        dmFinanceiro->BAixado = false;
    finance::CancelaBaixa(*dmFinanceiro);
    binder_->refresh();
    DBEdit7Change();
    AtualizaSituacaoBaixa();
    if (finance::formaPagtoCreditoCliente(inteiro(ds(), "ID_TP_PAGTO")))
        MostraSaldoCreditoCliente();
}

void TfrmMovimentoFinanceiro::btnCancelaComissaoClick()
{
    if (FSemRegistro())
        return;
    salvaPendente();
    if (!platform::ui::askYesNo(
            QStringLiteral("IMPORTANTE: Esta rotina irá cancelar o pagamento das comissões\r geradas com a baixa deste documento. Após "
                           "este cancelamento será\r possível fazer um novo pagamento das comissões deste documento.\r O estorno das "
                           "comissões já pagas ou a alteração das comissões\r a pagar deverá ser feito manualmente, deduzindo os "
                           "valores\r indicados na tela de consulta das comissões geradas.\r Confirma o cancelamento do pagamento da "
                           "comissão?"),
            platform::ui::No))
        return;
    finance::CancelaPagamentoComissao(*dmFinanceiro);
    binder_->refresh();
    HabilitaBotoes();
    platform::ui::showInfo(QStringLiteral("O pagamento da comissão foi cancelado"));
}

void TfrmMovimentoFinanceiro::copiaDataExtrato(bool copiar)
{
    if (FSemRegistro())
        return;
    salvaPendente();
    if (dmFinanceiro)
        dmFinanceiro->BAixado = false;
    ds().edit();
    poe(ds(), "DT_EXTRATO", copiar ? ds().fieldByName(QStringLiteral("DT_BAIXA")).value() : QVariant());
    binder_->refresh();
    salvaRegistro();
    HabilitaBotoes();
}

void TfrmMovimentoFinanceiro::MostraSaldoCreditoCliente()
{
    if (FSemRegistro())
        return;
    salvaPendente();
    const int empresa = inteiro(ds(), "ID_EMPRESA");
    const platform::Decimal saldo = RetornaSaldoCreditoCliente(inteiro(ds(), "ID_PESSOA"), empresa, shared::mainConnection().IBDezeridi);
    platform::ui::showWarning(finance::mensagemSaldoCredito(saldo, RetornaNomePesquisaPessoa(empresa)));
}

void TfrmMovimentoFinanceiro::salvaRegistro()
{
    binder_->commitAll();
    finance::SalvaFinanceiro(*dmFinanceiro);
    DBEdit7Change();
}

void TfrmMovimentoFinanceiro::excluiRegistro()
{
    finance::ExcluiFinanceiro(*dmFinanceiro);
    DBEdit7Change();
}

namespace finance::forms {

void installMovimentoFinanceiro()
{
    shell::registerForm(QStringLiteral("TfrmMovimentoFinanceiro"),
                        [](QWidget* parent) -> QWidget* { return new TfrmMovimentoFinanceiro(parent); });
}

}  // namespace finance::forms

void TfrmMovimentoFinanceiro::btnImprimirReciboClick()
{
    platform::db::DataSet& d = ds();
    if (!d.active() || (d.recordCount() == 0 && d.state() != platform::db::DataSetState::Insert))
        return;
    if (editando(d)) {
        binder_->commitAll();
        if (TfrmClassePrincipal* mw = principal())
            mw->bttSalvarClick();
        if (editando(d))
            return;
    }
    auto& tr = transacaoMovimento();
    const auto decimal = [&d](const char* campo) { return d.fieldByName(QLatin1String(campo)).asDecimal(); };
    const auto texto = [&d](const char* campo) { return d.fieldByName(QLatin1String(campo)).asString(); };
    DadosRecibo r;
    r.idFinanceiro = inteiro(d, "ID_FINANCEIRO");
    r.documento = texto("NO_DOCUMENTO");
    r.historico = texto("DS_HISTORICO");
    r.observacao = texto("DS_OBSERVACAO");
    r.emissao = d.fieldByName(QStringLiteral("DT_EMISSAO")).asDate();
    r.valorPago = decimal("VL_PAGO");
    const char* const campos[15] = {"VL_DOCUMENTO", "VL_DESCONTO", "VL_ABATIMENTO", "VL_OUTRAS_REDUCOES", "VL_OUTROS",
                                    "VL_ISS_RETIDO", "VL_IRRF", "VL_PIS_RETIDO", "VL_COFINS_RETIDO", "VL_CS_RETIDO",
                                    "VL_VARIACAO_CAMBIAL", "VL_MONETARIA", "VL_MULTA", "VL_JUROS", "VL_OUTROS_ACRESCIMOS"};
    for (int i = 0; i < 15; ++i)
        r.valores[std::size_t(i)] = decimal(campos[i]);
    const int idEmpresa = inteiro(d, "ID_EMPRESA");
    const int idPessoa = inteiro(d, "ID_PESSOA");
    const QDate baixa = d.fieldByName(QStringLiteral("DT_BAIXA")).asDate();
    r.localData = finance::LinhaLocalDataRecibo(finance::RetornaCidadePessoa(tr, idEmpresa),
                                                baixa.isValid() ? baixa : shared::hoje());
    if (finance::ReciboDePagamento(inteiro(d, "ID_TP_MOV_FINANC"))) {
        const auto empresa = finance::PessoaRecibo(tr, idEmpresa);
        const auto credor = finance::PessoaRecibo(tr, idPessoa);
        r.texto = finance::TextoRecibo(empresa[0], empresa[1], true, r.valorPago, r.historico, r.documento, r.emissao);
        (new TfrmRelatorioImpressaoReciboPagas(r, credor[0], credor[1]))->Preview();
    } else {
        const auto pagador = finance::PessoaRecibo(tr, idPessoa);
        r.texto = finance::TextoRecibo(pagador[0], pagador[1], false, r.valorPago, r.historico, r.documento, r.emissao);
        const finance::CabecalhoRecibo cabecalho = finance::LeCabecalhoRecibo(tr, idEmpresa);
        finance::VerificaEmpresaRecibo(cabecalho.nome);
        (new TfrmRelatorioImpressaoRecibo(r, cabecalho))->Preview();
    }
    // The print is recorded even when the preview is only looked at.
    if (!editando(d))
        d.edit();
    poe(d, "DT_IMPRESSAO_RECIBO", shared::hoje());
    GravaLogEvento(finance::kEventoImpressaoRecibo, shared::logUser(), r.idFinanceiro, QVariant(), QVariant(), QDateTime(),
                   shared::agoraEmpresa(),
                   finance::ObservacaoEventoRecibo(decimal("VL_DOCUMENTO"), r.emissao, lkCredorDevedor->currentText(), r.historico),
                   QString(), &tr);
    binder_->refresh();
    if (TfrmClassePrincipal* mw = principal())
        mw->bttSalvarClick();
}

void TfrmMovimentoFinanceiro::btnDetalhesPrincipalClick()
{
    if (FSemRegistro())
        return;
    binder_->commitAll();
    // The boxes follow the company's: read-only while the document is locked.
    TfrmDetalhesValorPrincipal dialogo(ds(), binder_->isReadOnly(LkEmpresa), this);
    if (platform::ui::execDialog(dialogo) == QDialog::Accepted) {
        binder_->refresh();
        atualizaTotais();
    }
}

void TfrmMovimentoFinanceiro::btnAlterarNrEventoClick()
{
    platform::db::DataSet& d = ds();
    if (FSemRegistro())
        return;
    if (editando(d)) {
        binder_->commitAll();
        if (TfrmClassePrincipal* mw = principal())
            mw->bttSalvarClick();
        if (editando(d))
            return;
    }
    TfrmAlterarNrViagem dialogo(this);
    dialogo.setIdFinanceiro(inteiro(d, "ID_FINANCEIRO"));
    dialogo.setIdNfComercio(inteiro(d, "ID_NF_COMERCIO"));
    dialogo.setNrEvento(inteiro(d, "ID_ATUALIZA_KIT"));
    platform::ui::execDialog(dialogo);
    AtualizaDocumento();
}

void TfrmMovimentoFinanceiro::btnIncluirAnotacoesClick()
{
    platform::db::DataSet& d = ds();
    if (FSemRegistro())
        return;
    TfrmIncluirAnotacoesMovimentoFinanceiro dialogo(this);
    if (platform::ui::execDialog(dialogo) != QDialog::Accepted || dialogo.memAnotacoes->toPlainText().isEmpty())
        return;
    binder_->commitAll();
    if (!editando(d))
        d.edit();
    poe(d, "DS_OBSERVACAO", finance::AnotacoesAcrescidas(d.fieldByName(QStringLiteral("DS_OBSERVACAO")).asString(),
                                                         dialogo.memAnotacoes->toPlainText()));
    binder_->refresh();
    if (TfrmClassePrincipal* mw = principal())
        mw->bttSalvarClick();
}

void TfrmMovimentoFinanceiro::btnAvisoClick()
{
    platform::db::DataSet& d = ds();
    if (FSemRegistro())
        return;
    if (editando(d)) {
        binder_->commitAll();
        if (TfrmClassePrincipal* mw = principal())
            mw->bttSalvarClick();
        if (editando(d))
            return;
    }
    const finance::AvisoVencimento aviso = finance::LeAvisoVencimento(transacaoMovimento(), inteiro(d, "ID_FINANCEIRO"));
    if (aviso.existe)
        (new TfrmImprimirAvisoVencimento(aviso))->Preview();
}

// --- tab 5: account movement and cheques ----------------------------------------------------

void TfrmMovimentoFinanceiro::CriaMovimentoConta()
{
    if (FSemRegistro())
        return;
    salvaPendente();
    DataSet& d = ds();
    if (nulo(d, "DT_BAIXA"))
        platform::ui::refuse(QStringLiteral("Informe a Data do Pagamento / Recebimento."));
    const int idFinanceiro = inteiro(d, "ID_FINANCEIRO");
    // The account movement takes the document's side: the payment types
    // (1, 3, 5, 7) a debit, the receipt types a credit.
    const int lado = finance::RetornaTipoBaseMovimento(inteiro(d, "ID_TP_MOV_FINANC"));
    TfrmGerarMovimentoContaCorrente dialogo(lado, this);
    for (QLabel* rotulo : pcAbas->widget(4)->findChildren<QLabel*>())
        if (rotulo->buddy() == lkConta5)
            dialogo.lblConta->setText(rotulo->text());
    const QString cheque = d.fieldByName(QStringLiteral("NO_CHEQUE")).asString();
    dialogo.edDocumento->setText((cheque.isEmpty() ? d.fieldByName(QStringLiteral("NO_DOCUMENTO")).asString() : cheque).left(10));
    dialogo.DataBaixaFinanceiro = d.fieldByName(QStringLiteral("DT_BAIXA")).asDate();
    if (const int conta = inteiro(d, "ID_CONTA"); conta != 0)
        dialogo.LK_Conta->setCurrentIndex(std::max(0, dialogo.LK_Conta->findData(conta)));
    platform::ui::execDialog(dialogo);
    if (!dialogo.bResultado)
        return;
    auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal());
    auto* movimentos = mw ? qobject_cast<TfrmMovimentoContas*>(mw->AbreTelaRegistrada(QStringLiteral("TfrmMovimentoContas"))) : nullptr;
    if (!movimentos || !dmFinanceiro)
        return;
    movimentos->bChamadaTelaFinanceiro = true;
    DataSet& mc = dmFinanceiro->IBQ_MOV_CONTA;
    if (!mc.active())
        return;
    if (!editando(mc))
        mc.insert();
    poe(mc, "ID_CONTA", dialogo.it_iidContaCorrente);
    poe(mc, "ID_FAVORECIDO", d.fieldByName(QStringLiteral("ID_PESSOA")).value());
    poe(mc, "DT_MOVIMENTO", d.fieldByName(QStringLiteral("DT_BAIXA")).value());
    const QDate extrato = dialogo.dataExtrato();
    poe(mc, "DT_EXTRATO", extrato.isValid() ? QVariant(extrato) : QVariant());
    poe(mc, "DS_HISTORICO", edHistorico->text());
    poe(mc, "VL_MOVIMENTO", d.fieldByName(QStringLiteral("VL_PAGO")).value());
    poe(mc, "ID_MOV_FINANC", idFinanceiro);
    poe(mc, "ID_TP_MOV_CONTA", lado);
    poe(mc, "ID_MOTIVO_CONTA", dialogo.motivo());
    poe(mc, "NO_DOCUMENTO", dialogo.edDocumento->text());
    // The movements screen's save writes it and links the document to it.
    movimentos->salvaRegistro();
    movimentos->HabilitaBotoes();
    if (editando(d))
        d.cancel();
    d.refresh();
    binder_->refresh();
    DBEdit7Change();
}

void TfrmMovimentoFinanceiro::ConsultaMovimentoConta()
{
    if (FSemRegistro())
        return;
    const int id = inteiro(ds(), "ID_MOV_CONTA");
    auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!mw || id <= 0)
        return;
    salvaPendente();
    // An open movements screen is brought forward and shown this movement;
    // a new one opens on it.
    bool aberta = false;
    for (QWidget* w : mw->listaFormularios())
        aberta = aberta || qobject_cast<TfrmMovimentoContas*>(w) != nullptr;
    if (aberta) {
        if (auto* movimentos = qobject_cast<TfrmMovimentoContas*>(mw->AbreTelaRegistrada(QStringLiteral("TfrmMovimentoContas")))) {
            movimentos->LocalizaMovimento(id);
            movimentos->bChamadaTelaFinanceiro = true;
        }
        return;
    }
    if (auto* movimentos = qobject_cast<TfrmMovimentoContas*>(mw->AbreRegistro(QStringLiteral("TfrmMovimentoContas"),
                                                                                QStringLiteral("id_mov_conta"), id, false)))
        movimentos->bChamadaTelaFinanceiro = true;
}

void TfrmMovimentoFinanceiro::AtualizaChequesVinculados(int idFinanceiro)
{
    const int quantidade = idFinanceiro > 0 ? finance::ContaChequesVinculados(transacaoMovimento(), idFinanceiro) : 0;
    lblChequesVinculados->setText(idFinanceiro > 0 ? finance::TextoChequesVinculados(quantidade) : QString());
    btnConsultarCheques->setEnabled(idFinanceiro > 0 && concedidoMovimento(btnConsultarCheques));
    btnCriarCheque->setEnabled(idFinanceiro > 0 && concedidoMovimento(btnCriarCheque));
}

void TfrmMovimentoFinanceiro::ConsultaChequesVinculados()
{
    if (FSemRegistro())
        return;
    salvaPendente();
    const int id = inteiro(ds(), "ID_FINANCEIRO");
    if (auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal()); mw && id > 0)
        mw->AbreRegistro(QStringLiteral("TfrmCadastroCheque"), QStringLiteral("id_financeiro"), id, false);
}

void TfrmMovimentoFinanceiro::CriaChequeVinculado()
{
    if (FSemRegistro())
        return;
    salvaPendente();
    const finance::ChequeVinculado c = finance::LeChequeVinculado(transacaoMovimento(), inteiro(ds(), "ID_FINANCEIRO"));
    auto* mw = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!c.encontrado || !mw || !dmFinanceiro)
        return;
    if (!mw->AbreTelaRegistrada(QStringLiteral("TfrmCadastroCheque")))
        return;
    DataSet& q = dmFinanceiro->IBQ_CadastroCheque;
    if (!q.active())
        return;
    if (q.state() != DataSetState::Insert) {
        if (editando(q))
            q.cancel();
        q.insert();
    }
    const auto textoOuNulo = [](const QString& t) { return t.isEmpty() ? QVariant() : QVariant(t); };
    poe(q, "CD_BANCO", textoOuNulo(c.banco));
    poe(q, "CD_AGENCIA", textoOuNulo(c.agencia));
    poe(q, "CD_CONTA", textoOuNulo(c.conta));
    poe(q, c.entregue ? "ID_PESSOA_ENTREGUE" : "ID_PESSOA_RECEBIDO", c.idPessoa);
    poe(q, c.entregue ? "DT_ENTREGA" : "DT_RECEBIMENTO", shared::hoje());
    poe(q, "NM_EMITENTE", textoOuNulo(c.emitente));
    poe(q, "NO_CNPJ_CPF", textoOuNulo(c.cnpjCpf));
    poe(q, "DT_EMISSAO", c.emissao.isValid() ? QVariant(c.emissao) : QVariant());
    poe(q, "VL_CHEQUE", QVariant::fromValue(c.valor));
    poe(q, "DT_VENCIMENTO", c.vencimento.isValid() ? QVariant(c.vencimento) : QVariant());
    poe(q, "ID_EMPRESA", c.idEmpresa);
    poe(q, "ID_FINANCEIRO", c.idFinanceiro);
}

// --- walks, log and authentication --------------------------------------------------------

void TfrmMovimentoFinanceiro::btnDocOrigemClick()
{
    if (FSemRegistro())
        return;
    salvaPendente();
    const int origem = inteiro(ds(), "ID_DOC_ORIGEM");
    if (origem == 0)
        platform::ui::refuse(QStringLiteral("Não existe documento de origem deste documento"));
    MostraDocumentoOrigem(inteiro(ds(), "ID_FINANCEIRO"), origem);
}

void TfrmMovimentoFinanceiro::btnDocGeradosClick()
{
    if (FSemRegistro())
        return;
    salvaPendente();
    if (const int id = inteiro(ds(), "ID_FINANCEIRO"); id != 0)
        MostraDocumentosGerados(id);
}

void TfrmMovimentoFinanceiro::MostraDocumentoOrigem(int idAtual, int idOrigem)
{
    FiltraMovimentos(finance::clausulaDocumentoFinanceiro(idOrigem));
    if (!ds().isEmpty())
        return;
    FiltraMovimentos(finance::clausulaDocumentoFinanceiro(idAtual));
    platform::ui::refuse(QStringLiteral("Não foi encontrado o documento de origem deste documento"));
}

void TfrmMovimentoFinanceiro::MostraDocumentosGerados(int idAtual)
{
    FiltraMovimentos(finance::clausulaDocumentosGerados(idAtual));
    if (!ds().isEmpty())
        return;
    FiltraMovimentos(finance::clausulaDocumentoFinanceiro(idAtual));
    platform::ui::refuse(QStringLiteral("Não foi encontrado nenhum documento gerado a partir deste documento"));
}

void TfrmMovimentoFinanceiro::ConsultaLogDocumento()
{
    if (FSemRegistro())
        return;
    const int id = inteiro(ds(), "ID_FINANCEIRO");
    if (id != 0)
        shell::forms::ConsultaLogEventos(3, id);
}

void TfrmMovimentoFinanceiro::btnAutenticacaoClick()
{
    if (FSemRegistro())
        return;
    salvaPendente();
    const QString porta = finance::PortaAutenticacao();
    {
        TfrmAutenticacaoDoc dialogo(porta, this);
        platform::ui::execDialog(dialogo);
        ItImpressaoAutenticao = dialogo.ItImpressaoAutenticao;
    }
    if (!ItImpressaoAutenticao)
        return;
    if (!finance::PortaAutenticacaoConfigurada(porta))
        platform::ui::refuse(QStringLiteral("O sistema não encontrou nenhuma impressora instalada no seu computador. Verifique.\r")
                             + QStringLiteral("A porta ") + porta + QStringLiteral(" não tem uma saída configurada (ImpressorasMatriciais)."));
    const DataSet& d = ds();
    const QString linha =
        finance::LinhaAutenticacao(finance::CodigoEmpresaAutenticacao(transacaoMovimento(), inteiro(d, "ID_EMPRESA")),
                                   d.fieldByName(QStringLiteral("NO_DOCUMENTO")).asString(), inteiro(d, "ID_TP_MOV_FINANC"),
                                   d.fieldByName(QStringLiteral("VL_BAIXA")).asDecimal(), shared::agoraEmpresa());
    finance::ImprimeAutenticacao(porta, linha);
}
