#include "finance/forms/UnGerarPlanilhaMovimento.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "finance/UnGestaoFinanceira.h"
#include "finance/UnSituacaoCredito.h"
#include "finance/forms/CamposTelaFinanceiro.h"
#include "platform/core/Paths.h"
#include "platform/db/Error.h"
#include "platform/ui/Messages.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnProgresso.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

using finance::OpcoesPlanilhaMovimento;
using platform::Decimal;
using namespace finance::forms::campos;

namespace {

platform::db::Transaction& pmTransacao() { return shared::mainConnection().IBT_Gen; }

QDateEdit* pmData(const QString& nome)
{
    auto* d = new QDateEdit;
    d->setObjectName(nome);
    d->setCalendarPopup(true);
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    return d;
}

QCheckBox* pmCaixa(const char* nome, const QString& texto)
{
    auto* c = new QCheckBox(texto);
    c->setObjectName(QLatin1String(nome));
    return c;
}

finance::PeriodoPlanilha pmPeriodo(const TfrmGerarPlanilhaMovimento::Periodo& p)
{
    if (!p.caixa->isChecked())
        return std::nullopt;
    return std::make_pair(p.inicial->date(), p.final->date());
}

void pmEnchePares(QComboBox* combo, const QString& vazio, const std::vector<std::pair<int, QString>>& itens)
{
    std::vector<finance::ItemListaGestao> l;
    for (const auto& [k, t] : itens)
        l.push_back({k, t});
    const std::optional<int> atual = gfChave(combo);
    gfEnche(combo, vazio, l);
    gfPoeChave(combo, atual);
}

}  // namespace

TfrmGerarPlanilhaMovimento::TfrmGerarPlanilhaMovimento(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmGerarPlanilhaMovimento"));
    setWindowTitle(QStringLiteral("Planilha de Movimentos Financeiros"));
    auto* layout = new QVBoxLayout(areaParametros());
    PageControl1 = new QTabWidget(areaParametros());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    PageControl1->addTab(montaPeriodos(), QStringLiteral("&1. Filtros por Período"));
    PageControl1->addTab(montaClassificacao(), QStringLiteral("&2. Filtros por Classificação"));
    PageControl1->addTab(montaPessoas(), QStringLiteral("&3. Filtros por Pessoas"));
    PageControl1->addTab(montaConteudo(), QStringLiteral("&4. Conteúdo da Planilha"));
    PageControl1->addTab(montaOutras(), QStringLiteral("&5. Outras Opções"));
    layout->addWidget(PageControl1);
    // Entering a tab puts the focus on its first control.
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        QWidget* primeiro[] = {chkDtEmissao.caixa, chkPagamento, lkEmpresa, grupo[1], mskNomeRelatorio};
        if (i >= 0 && i < 5 && isVisible())
            primeiro[i]->setFocus();
    });
    btnConfirmar->setText(QStringLiteral("&Gerar Planilha"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    mostraOpcoes(OpcoesPlanilhaMovimento::padrao(shared::hoje()));
    resize(1000, 600);
}

QWidget* TfrmGerarPlanilhaMovimento::montaPeriodos()
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("tabFiltroPeriodo"));
    auto* g = new QGridLayout(w);
    const struct {
        Periodo* p;
        const char* caixa;
        const char* texto;
        const char* ini;
        const char* fim;
    } periodos[] = {
        {&chkDtEmissao, "chkDtEmissao", "Emissão de", "dtInicio", "dtFinal"},
        {&chkDtVecto, "chkDtVecto", "Vencimento de", "dtVectoIni", "dtVectoFim"},
        {&chkDtPagto, "chkDtPagto", "Baixa de", "dtPagtoIni", "dtPagtoFim"},
        {&ckbDebitoCredito, "ckbDebitoCredito", "Débito/Crédito de", "dtDebitoCreditoIni", "dtDebitoCreditoFim"},
        {&chkDtInclusao, "chkDtInclusao", "Inclusão de", "dtInclusaoIni", "dtInclusaoFim"},
        {&chkDtAlteracao, "chkDtAlteracao", "Alteração de", "dtAlteracaoIni", "dtAlteracaoFim"},
        {&chkDtCobranca, "chkDtCobranca", "Situação de Cobrança de", "dtCobrancaIni", "dtCobrancaFim"},
        {&chkDtRemessa, "chkDtRemessa", "Remessa ao Banco de", "dtRemessaIni", "dtRemessaFim"},
        {&chkDtRetorno, "chkDtRetorno", "Retorno do Banco de", "dtRetornoIni", "dtRetornoFim"},
    };
    int linha = 0;
    for (const auto& p : periodos) {
        p.p->caixa = pmCaixa(p.caixa, QString::fromUtf8(p.texto));
        p.p->inicial = pmData(QLatin1String(p.ini));
        p.p->final = pmData(QLatin1String(p.fim));
        g->addWidget(p.p->caixa, linha, 0);
        g->addWidget(p.p->inicial, linha, 1);
        g->addWidget(new QLabel(QStringLiteral("a")), linha, 2);
        g->addWidget(p.p->final, linha, 3);
        Periodo* alvo = p.p;
        connect(alvo->caixa, &QCheckBox::toggled, this, [alvo](bool on) {
            alvo->inicial->setEnabled(on);
            alvo->final->setEnabled(on);
        });
        ++linha;
    }
    g->setColumnStretch(4, 1);
    g->setRowStretch(linha, 1);
    return w;
}

QWidget* TfrmGerarPlanilhaMovimento::montaClassificacao()
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("tabFiltro"));
    auto* g = new QGridLayout(w);
    auto* tipos = new QGroupBox(QStringLiteral("Tipos de Movimento Financeiro"));
    auto* gt = new QGridLayout(tipos);
    chkPagamento = pmCaixa("chkPagamento", QStringLiteral("Pagamento"));
    chkPagtoConfirma = pmCaixa("chkPagtoConfirma", QStringLiteral("Pagto a Confirmar"));
    chkPagtSmovto = pmCaixa("chkPagtSmovto", QStringLiteral("Pagto sem Movimento"));
    chkRecebimento = pmCaixa("chkRecebimento", QStringLiteral("Recebimento"));
    chkRecebtoConfirma = pmCaixa("chkRecebtoConfirma", QStringLiteral("Recebto a Confirmar"));
    chkRectSmovto = pmCaixa("chkRectSmovto", QStringLiteral("Recebto sem Movimento"));
    gt->addWidget(chkPagamento, 0, 0);
    gt->addWidget(chkPagtoConfirma, 1, 0);
    gt->addWidget(chkPagtSmovto, 2, 0);
    gt->addWidget(chkRecebimento, 0, 1);
    gt->addWidget(chkRecebtoConfirma, 1, 1);
    gt->addWidget(chkRectSmovto, 2, 1);
    auto* situacao = new QGroupBox(QStringLiteral("Situação da Baixa"));
    auto* vs = new QVBoxLayout(situacao);
    chkPagoRecebido = pmCaixa("chkPagoRecebido", QStringLiteral("Baixado (Pago / Recebido)"));
    chkPagarReceber = pmCaixa("chkPagarReceber", QStringLiteral("Não Baixado (A Pagar / A Receber)"));
    vs->addWidget(chkPagoRecebido);
    vs->addWidget(chkPagarReceber);
    g->addWidget(tipos, 0, 0, 1, 2);
    g->addWidget(situacao, 0, 2, 1, 2);
    const struct {
        QComboBox** combo;
        const char* nome;
        const char* rotulo;
    } listas[] = {
        {&lkMotivoMovimento, "lkMotivoMovimento", "Motivo do Movimento"},
        {&lkGrupoMotivoMovimento, "lkGrupoMotivoMovimento", "Grupo de Motivo do Movimento"},
        {&lkCentroCusto, "lkCentroCusto", "Centro de Custo"},
        {&lkGrupoCusto, "lkGrupoCusto", "Grupo de Custo"},
        {&lkFormaPagamento, "lkFormaPagamento", "Forma de Pagamento"},
        {&lkContaCobranca, "lkContaCobranca", "Conta para Cobrança"},
        {&lkSituacaoCobranca, "lkSituacaoCobranca", "Situação da Cobrança"},
        {&cbOperacaoComercial, "cbOperacaoComercial", "Operação Comercial"},
    };
    int linha = 1;
    for (const auto& l : listas) {
        *l.combo = gfCombo(l.nome, 34);
        auto* r = new QLabel(QString::fromUtf8(l.rotulo));
        r->setBuddy(*l.combo);
        g->addWidget(r, linha, 0);
        g->addWidget(*l.combo, linha, 1, 1, 2);
        ++linha;
    }
    cbOperacaoComercial->addItems({QStringLiteral("<Todos>"), QStringLiteral("Vinculado à Operação Comercial"),
                                   QStringLiteral("Não vinculado à Operação Comercial")});
    g->setColumnStretch(3, 1);
    g->setRowStretch(linha, 1);
    return w;
}

QWidget* TfrmGerarPlanilhaMovimento::montaPessoas()
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("tabFiltroPessoa"));
    auto* g = new QGridLayout(w);
    const struct {
        QComboBox** combo;
        const char* nome;
        const char* rotulo;
        QLabel** etiqueta;
    } listas[] = {
        {&lkEmpresa, "lkEmpresa", "Nossa Zodurad", nullptr},
        {&lkCredorDevedor, "lkCredorDevedor", "Credor / Devedor", nullptr},
        {&lkVendedor, "lkVendedor", "Vendedor:", &lblVendedor},
        {&rxlCobrador, "rxlCobrador", "Cobrador", nullptr},
        {&lkRegiao, "lkRegiao", "Região", nullptr},
        {&lkGrupoPessoa, "lkGrupoPessoa", "Grupo de Pessoa", &lbGrupoPessoa},
        {&lkUsuarioIncluido, "lkUsuarioIncluido", "Incluído pelo Usuário", nullptr},
        {&lkUsuarioAlterado, "lkUsuarioAlterado", "Alterado pelo Usuário", nullptr},
    };
    int linha = 0;
    for (const auto& l : listas) {
        *l.combo = gfCombo(l.nome, 34);
        auto* r = new QLabel(QString::fromUtf8(l.rotulo));
        r->setBuddy(*l.combo);
        if (l.etiqueta)
            *l.etiqueta = r;
        g->addWidget(r, linha, 0);
        g->addWidget(*l.combo, linha, 1);
        ++linha;
    }
    chkSelecionados = pmCaixa("chkSelecionados", QStringLiteral("Apenas dos credores/devedores selecionados"));
    btmSelecaoPessoas = gfBotao("btmSelecaoPessoas", QStringLiteral("Alterar Seleção de Pessoas"));
    g->addWidget(chkSelecionados, linha, 1);
    g->addWidget(btmSelecaoPessoas, linha, 2);
    connect(btmSelecaoPessoas, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btmSelecaoPessoasClick(); }); });
    g->setColumnStretch(3, 1);
    g->setRowStretch(linha + 1, 1);
    return w;
}

QWidget* TfrmGerarPlanilhaMovimento::montaConteudo()
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("TabSheet2"));
    auto* g = new QGridLayout(w);
    g->setVerticalSpacing(1);
    static const char* const titulos[] = {"",
                                          "1. Conteúdo Padrão",
                                          "2. Detalhamento",
                                          "3. Classificação",
                                          "4. Cobrança",
                                          "5. Cobrança Bancária",
                                          "6. Outras Informações",
                                          "7. Deduções e Acréscimos",
                                          "8. Informações Comerciais"};
    static const char* const objetos[] = {"",
                                          "ckbConteudoPadrao",
                                          "ckDetalhamento",
                                          "chkClassificaMovimento",
                                          "chkInfoCobranca",
                                          "chkDetalheCobranca",
                                          "chkOutrasInformacoes",
                                          "chkValores",
                                          "ckInfComerciais"};
    // Columns of options: 1 and 2, 3 and 4, 5 and 6, 7 and 8.
    const auto& cs = finance::ColunasPlanilhaMovimento();
    static const char* const rotulosItens[][2] = {{"ckb4ContaCorrente", "Conta Corrente"},
                                                  {"ckb7RetencaoCONFINS", "Retenção COFINS"},
                                                  {"ckbValorBaseComissao", "Valor Base da Comissão"}};
    int linha[4] = {0, 0, 0, 0};
    for (int opcao = 1; opcao <= finance::kOpcoesPlanilhaMovimento; ++opcao) {
        const int coluna = (opcao - 1) / 2;
        auto* cabeca = pmCaixa(objetos[opcao], QString::fromUtf8(titulos[opcao]));
        QFont negrito = cabeca->font();
        negrito.setBold(true);
        cabeca->setFont(negrito);
        grupo[opcao] = cabeca;
        if (linha[coluna] > 0)
            g->setRowMinimumHeight(linha[coluna]++, 8);
        g->addWidget(cabeca, linha[coluna]++, coluna);
        for (const finance::ColunaMovimento& c : cs) {
            if (c.opcao != opcao)
                continue;
            QString texto = c.titulo[0] ? QString::fromUtf8(c.titulo) : QStringLiteral("Vendedor do cliente");
            for (const auto& r : rotulosItens)
                if (qstrcmp(r[0], c.objeto) == 0)
                    texto = QString::fromUtf8(r[1]);
            auto* item = pmCaixa(c.objeto, texto);
            item->setContentsMargins(18, 0, 0, 0);
            itens[QLatin1String(c.objeto)] = item;
            g->addWidget(item, linha[coluna]++, coluna);
        }
        connect(cabeca, &QCheckBox::clicked, this, [this, opcao](bool on) { MarcaOpcoesGrupo(opcao, on); });
    }
    g->setRowStretch(*std::max_element(std::begin(linha), std::end(linha)), 1);
    return w;
}

QWidget* TfrmGerarPlanilhaMovimento::montaOutras()
{
    auto* w = new QWidget;
    w->setObjectName(QStringLiteral("TabSheet1"));
    auto* g = new QGridLayout(w);
    mskNomeRelatorio = gfEdit("mskNomeRelatorio", 60);
    mskNomeRelatorio->setMinimumWidth(mskNomeRelatorio->fontMetrics().averageCharWidth() * 44);
    auto* rNome = new QLabel(QStringLiteral("&Nome do Relatório"));
    rNome->setBuddy(mskNomeRelatorio);
    cboOrdem = gfCombo("cboOrdem", 24);
    cboOrdem->addItems({QStringLiteral("Data de Emissão"), QStringLiteral("Data de Vencto"), QStringLiteral("Data Baixa"),
                        QStringLiteral("Data Débito/Crédito"), QStringLiteral("Motivo do Movimento"),
                        QStringLiteral("Centro de Custo"), QStringLiteral("Credor / Devedor")});
    auto* rOrdem = new QLabel(QStringLiteral("&Ordenar por"));
    rOrdem->setBuddy(cboOrdem);
    ckSubTotal = pmCaixa("ckSubTotal", QStringLiteral("Incluir Sub-Total"));
    ckTotalGeral = pmCaixa("ckTotalGeral", QStringLiteral("Incluir Total Geral"));
    chkDtReferencia = pmCaixa("chkDtReferencia", QStringLiteral("Considerar como data de referência"));
    dtReferencia = pmData(QStringLiteral("dtReferencia"));
    ckbValorDoc = pmCaixa("ckbValorDoc", QStringLiteral("Filtrar com Valor Principal de "));
    ceValorDocIni = gfValor("ceValorDocIni");
    ceValorDocFim = gfValor("ceValorDocFim");
    ckbValorPagto = pmCaixa("ckbValorPagto", QStringLiteral("Filtrar com Valor Pagto de"));
    ceValorPagtoIni = gfValor("ceValorPagtoIni");
    ceValorPagtoFim = gfValor("ceValorPagtoFim");
    for (QLineEdit* e : {ceValorDocIni, ceValorDocFim, ceValorPagtoIni, ceValorPagtoFim})
        e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("999.999.999,99")) + 24);
    g->addWidget(rNome, 0, 0);
    g->addWidget(mskNomeRelatorio, 0, 1, 1, 3);
    g->addWidget(rOrdem, 1, 0);
    g->addWidget(cboOrdem, 1, 1, 1, 2);
    g->addWidget(ckSubTotal, 2, 1);
    g->addWidget(ckTotalGeral, 3, 1);
    g->addWidget(chkDtReferencia, 4, 0, 1, 2);
    g->addWidget(dtReferencia, 4, 2);
    g->addWidget(ckbValorDoc, 5, 0, 1, 1);
    g->addWidget(ceValorDocIni, 5, 1);
    g->addWidget(new QLabel(QStringLiteral("até")), 5, 2, Qt::AlignRight);
    g->addWidget(ceValorDocFim, 5, 3);
    g->addWidget(ckbValorPagto, 6, 0, 1, 1);
    g->addWidget(ceValorPagtoIni, 6, 1);
    g->addWidget(new QLabel(QStringLiteral("até")), 6, 2, Qt::AlignRight);
    g->addWidget(ceValorPagtoFim, 6, 3);
    g->setColumnStretch(4, 1);
    g->setRowStretch(7, 1);
    connect(chkDtReferencia, &QCheckBox::toggled, dtReferencia, &QWidget::setEnabled);
    connect(ckbValorDoc, &QCheckBox::toggled, this, [this](bool on) {
        ceValorDocIni->setEnabled(on);
        ceValorDocFim->setEnabled(on);
    });
    connect(ckbValorPagto, &QCheckBox::toggled, this, [this](bool on) {
        ceValorPagtoIni->setEnabled(on);
        ceValorPagtoFim->setEnabled(on);
    });
    return w;
}

void TfrmGerarPlanilhaMovimento::MarcaOpcoesGrupo(int opcao, bool marcado)
{
    grupo[opcao]->setChecked(marcado);
    for (const finance::ColunaMovimento& c : finance::ColunasPlanilhaMovimento())
        if (c.opcao == opcao)
            itens[QLatin1String(c.objeto)]->setChecked(marcado);
}

OpcoesPlanilhaMovimento TfrmGerarPlanilhaMovimento::opcoes() const
{
    OpcoesPlanilhaMovimento o;
    o.emissao = pmPeriodo(chkDtEmissao);
    o.vencimento = pmPeriodo(chkDtVecto);
    o.baixa = pmPeriodo(chkDtPagto);
    o.debitoCredito = pmPeriodo(ckbDebitoCredito);
    o.inclusao = pmPeriodo(chkDtInclusao);
    o.alteracao = pmPeriodo(chkDtAlteracao);
    o.cobranca = pmPeriodo(chkDtCobranca);
    o.remessa = pmPeriodo(chkDtRemessa);
    o.retorno = pmPeriodo(chkDtRetorno);
    const QCheckBox* tipos[7] = {nullptr, chkPagamento, chkRecebimento, chkPagtoConfirma, chkRecebtoConfirma, chkPagtSmovto, chkRectSmovto};
    for (int t = 1; t <= 6; ++t)
        o.tipos[size_t(t)] = tipos[t]->isChecked();
    o.baixado = chkPagoRecebido->isChecked();
    o.naoBaixado = chkPagarReceber->isChecked();
    o.motivo = gfChave(lkMotivoMovimento);
    o.grupoMotivo = gfChave(lkGrupoMotivoMovimento);
    o.centroCusto = gfChave(lkCentroCusto);
    o.grupoCusto = gfChave(lkGrupoCusto);
    o.formaPagto = gfChave(lkFormaPagamento);
    o.conta = gfChave(lkContaCobranca);
    o.situacaoCobranca = gfChave(lkSituacaoCobranca);
    o.operacaoComercial = std::max(0, cbOperacaoComercial->currentIndex());
    o.empresa = gfChave(lkEmpresa);
    o.credorDevedor = gfChave(lkCredorDevedor);
    o.vendedor = gfChave(lkVendedor);
    o.cobrador = gfChave(rxlCobrador);
    o.regiao = gfChave(lkRegiao);
    o.grupoPessoa = gfChave(lkGrupoPessoa);
    o.usuarioIncluido = gfChave(lkUsuarioIncluido);
    o.usuarioAlterado = gfChave(lkUsuarioAlterado);
    o.selecionados = chkSelecionados->isChecked();
    o.ordem = std::max(0, cboOrdem->currentIndex());
    o.subTotal = ckSubTotal->isChecked();
    o.totalGeral = ckTotalGeral->isChecked();
    if (chkDtReferencia->isChecked())
        o.referencia = dtReferencia->date();
    if (ckbValorDoc->isChecked())
        o.valorDocumento = std::make_pair(gfLeValor(ceValorDocIni), gfLeValor(ceValorDocFim));
    if (ckbValorPagto->isChecked())
        o.valorPagto = std::make_pair(gfLeValor(ceValorPagtoIni), gfLeValor(ceValorPagtoFim));
    for (int g = 1; g <= finance::kOpcoesPlanilhaMovimento; ++g)
        o.grupos[size_t(g)] = grupo[g]->isChecked();
    for (const finance::ColunaMovimento& c : finance::ColunasPlanilhaMovimento())
        o.colunas.push_back(itens.at(QLatin1String(c.objeto))->isChecked());
    o.tituloVendedor = itens.at(QStringLiteral("ckb6Comprador"))->text();
    return o;
}

void TfrmGerarPlanilhaMovimento::mostraOpcoes(const OpcoesPlanilhaMovimento& o)
{
    const QDate hoje = shared::hoje();
    const auto poe = [hoje](Periodo& p, const finance::PeriodoPlanilha& v) {
        p.caixa->setChecked(v.has_value());
        p.inicial->setDate(v ? v->first : hoje);
        p.final->setDate(v ? v->second : hoje);
        p.inicial->setEnabled(v.has_value());
        p.final->setEnabled(v.has_value());
    };
    poe(chkDtEmissao, o.emissao);
    poe(chkDtVecto, o.vencimento);
    poe(chkDtPagto, o.baixa);
    poe(ckbDebitoCredito, o.debitoCredito);
    poe(chkDtInclusao, o.inclusao);
    poe(chkDtAlteracao, o.alteracao);
    poe(chkDtCobranca, o.cobranca);
    poe(chkDtRemessa, o.remessa);
    poe(chkDtRetorno, o.retorno);
    QCheckBox* tipos[7] = {nullptr, chkPagamento, chkRecebimento, chkPagtoConfirma, chkRecebtoConfirma, chkPagtSmovto, chkRectSmovto};
    for (int t = 1; t <= 6; ++t)
        tipos[t]->setChecked(o.tipos[size_t(t)]);
    chkPagoRecebido->setChecked(o.baixado);
    chkPagarReceber->setChecked(o.naoBaixado);
    cbOperacaoComercial->setCurrentIndex(o.operacaoComercial);
    cboOrdem->setCurrentIndex(o.ordem);
    ckSubTotal->setChecked(o.subTotal);
    ckTotalGeral->setChecked(o.totalGeral);
    chkDtReferencia->setChecked(o.referencia.has_value());
    dtReferencia->setDate(o.referencia.value_or(hoje));
    dtReferencia->setEnabled(o.referencia.has_value());
    ckbValorDoc->setChecked(o.valorDocumento.has_value());
    ceValorDocIni->setText(gfDinheiro(o.valorDocumento ? o.valorDocumento->first : Decimal()));
    ceValorDocFim->setText(gfDinheiro(o.valorDocumento ? o.valorDocumento->second : Decimal::fromSql(QStringLiteral("999999999.99"))));
    ceValorDocIni->setEnabled(o.valorDocumento.has_value());
    ceValorDocFim->setEnabled(o.valorDocumento.has_value());
    ckbValorPagto->setChecked(o.valorPagto.has_value());
    ceValorPagtoIni->setText(gfDinheiro(o.valorPagto ? o.valorPagto->first : Decimal()));
    ceValorPagtoFim->setText(gfDinheiro(o.valorPagto ? o.valorPagto->second : Decimal::fromSql(QStringLiteral("999999999.99"))));
    ceValorPagtoIni->setEnabled(o.valorPagto.has_value());
    ceValorPagtoFim->setEnabled(o.valorPagto.has_value());
    for (int g = 1; g <= finance::kOpcoesPlanilhaMovimento; ++g)
        grupo[g]->setChecked(o.grupos[size_t(g)]);
    const auto& cs = finance::ColunasPlanilhaMovimento();
    for (size_t i = 0; i < cs.size(); ++i)
        itens[QLatin1String(cs[i].objeto)]->setChecked(i < o.colunas.size() && o.colunas[i]);
}

void TfrmGerarPlanilhaMovimento::FormShow()
{
    TfrmParametroProcessamento::FormShow();
    PageControl1->setCurrentIndex(0);
    const QDate hoje = shared::hoje();
    for (Periodo* p : {&chkDtEmissao, &chkDtVecto, &chkDtPagto, &ckbDebitoCredito, &chkDtInclusao, &chkDtAlteracao,
                       &chkDtCobranca, &chkDtRemessa, &chkDtRetorno}) {
        p->inicial->setDate(hoje);
        p->final->setDate(hoje);
    }
    dtReferencia->setDate(hoje);
    chkDtEmissao.caixa->setChecked(true);
    chkDtEmissao.inicial->setEnabled(true);
    chkDtEmissao.final->setEnabled(true);
    mskNomeRelatorio->setText(QString::fromUtf8(finance::kNomePlanilhaMovimentos));
    const QString vendedor = NomeCategoriaPessoa(QStringLiteral("VENDEDOR"));
    lblVendedor->setText(vendedor + QStringLiteral(":"));
    itens[QStringLiteral("ckb6Comprador")]->setText(vendedor + QStringLiteral(" do cliente"));
    const QString grupoPessoa = finance::NomeGrupoPessoaParametro(pmTransacao());
    lbGrupoPessoa->setText(grupoPessoa.isEmpty() ? QStringLiteral("Grupo de Pessoa") : grupoPessoa);
    cboOrdem->setCurrentIndex(0);
}

void TfrmGerarPlanilhaMovimento::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    auto& tr = pmTransacao();
    using L = finance::ListaGestao;
    const QString todos = QStringLiteral("<Todos>"), todas = QStringLiteral("<Todas>");
    const struct {
        QComboBox* combo;
        const QString& vazio;
        L lista;
    } listas[] = {
        {lkMotivoMovimento, todos, L::Motivos},      {lkGrupoMotivoMovimento, todos, L::GruposMotivo},
        {lkCentroCusto, todos, L::CentrosCusto},     {lkGrupoCusto, todos, L::GruposCusto},
        {lkFormaPagamento, todas, L::FormasPagto},   {lkContaCobranca, todas, L::Contas},
        {lkSituacaoCobranca, todas, L::SituacoesCobranca}, {lkEmpresa, todas, L::Empresas},
        {lkCredorDevedor, todos, L::Pessoas},        {lkVendedor, todos, L::Vendedores},
        {rxlCobrador, todos, L::Cobradores},         {lkGrupoPessoa, todos, L::GruposPessoa},
    };
    for (const auto& l : listas) {
        const std::optional<int> atual = gfChave(l.combo);
        gfEnche(l.combo, l.vazio, finance::ItensListaGestao(tr, l.lista));
        gfPoeChave(l.combo, atual);
    }
    pmEnchePares(lkRegiao, todas, finance::RegioesVenda(tr));
    const auto usuarios = finance::UsuariosSistema(tr);
    pmEnchePares(lkUsuarioIncluido, todos, usuarios);
    pmEnchePares(lkUsuarioAlterado, todos, usuarios);
}

void TfrmGerarPlanilhaMovimento::btmSelecaoPessoasClick()
{
    TfrmMenuPrincipal* menu = frmMenuPrincipal();
    if (!menu || !shell::formFactory(QStringLiteral("TfrmSelecionarPessoas"))) {
        shell::forms::AvisaRotinaIndisponivel();
        return;
    }
    if (!menu->VerificaFormAtivo(QStringLiteral("TfrmSelecionarPessoas"), QStringLiteral("frmSelecionarPessoas")))
        menu->AbreTelaRegistrada(QStringLiteral("TfrmSelecionarPessoas"));
}

void TfrmGerarPlanilhaMovimento::btnConfirmarClick()
{
    OpcoesPlanilhaMovimento o = opcoes();
    const std::vector<finance::AvisoPlanilha> avisos = finance::VerificaOpcoesPlanilha(o);
    for (const finance::AvisoPlanilha& a : avisos) {
        platform::ui::messageBox(a.texto, a.alerta ? platform::ui::Icon::Warning : platform::ui::Icon::Information, platform::ui::Ok,
                                 a.titulo);
        if (a.recusa)
            return;
    }
    mostraOpcoes(o);
    const QString nome = mskNomeRelatorio->text().trimmed();
    const QString caminho = shared::workbookPath(platform::programFolder(), nome);
    const QString pasta = QFileInfo(caminho).absolutePath();
    const QString erroGeral = QStringLiteral("Houve um erro durante o processamento !");
    if (!QDir().mkpath(pasta)) {
        platform::ui::messageBox(erroGeral, platform::ui::Icon::Error);
        return;
    }
    // The previous workbook of that name goes only once there are rows to
    // replace it: an empty period keeps it.
    const auto liberaArquivo = [&] {
        if (!QFileInfo::exists(caminho) || QFile::remove(caminho))
            return true;
        platform::ui::messageBox(QStringLiteral("Não foi possivel deletar o arquivo ") + nome
                                     + QStringLiteral("\rFeche este arquivo caso esteja em uso."),
                                 platform::ui::Icon::Warning);
        platform::ui::messageBox(erroGeral, platform::ui::Icon::Error);
        return false;
    };
    int linhas = 0;
    struct Fecha {
        bool aberto = false;
        ~Fecha()
        {
            if (aberto)
                FechaProgresso();
        }
    } fecha;
    try {
        linhas = finance::GeraPlanilhaMovimentos(pmTransacao(), o, shell::userDataRestrictions().restricaoFinanceira, caminho,
                                                 [&fecha](int n, int total) {
                                                     if (!fecha.aberto) {
                                                         MostraProgresso();
                                                         fecha.aberto = true;
                                                     }
                                                     if (n == 1 || n % 200 == 0 || n == total) {
                                                         IniciaProgresso(QStringLiteral("Aviso Sistema"),
                                                                         QStringLiteral("Processando..."),
                                                                         QStringLiteral("%1 de %2").arg(n).arg(total), 0, total);
                                                         QApplication::processEvents();
                                                     }
                                                 },
                                                 liberaArquivo);
    } catch (const platform::db::DatabaseError& e) {
        platform::ui::messageBox(erroGeral + QStringLiteral("\r") + QString::fromUtf8(e.what()), platform::ui::Icon::Error);
        return;
    } catch (const platform::workbook::WorkbookError& e) {
        platform::ui::messageBox(QStringLiteral("Não foi possível criar o arquivo solicitado. Possíveis causas:\r"
                                                "O arquivo já está aberto.\rO Excel nã está instalado em seu computador.\r")
                                     + QString::fromUtf8(e.what()),
                                 platform::ui::Icon::Warning);
        platform::ui::messageBox(erroGeral, platform::ui::Icon::Error);
        return;
    }
    if (linhas < 0)
        return;
    if (linhas == 0) {
        platform::ui::messageBox(QStringLiteral("Nenhum registro encontrado !"), platform::ui::Icon::Warning);
        return;
    }
    sNomeArquivo = caminho;
    shared::entregaPlanilha(caminho);
    if (fecha.aberto) {
        FechaProgresso();
        fecha.aberto = false;
    }
    platform::ui::messageBox(QStringLiteral("O arquivo \"") + QFileInfo(caminho).fileName() + QStringLiteral("\" foi gravado na pasta ")
                                 + QDir::toNativeSeparators(pasta) + QDir::separator(),
                             platform::ui::Icon::Warning);
}

namespace finance::forms {

void installGerarPlanilhaMovimento()
{
    shell::registerForm(QStringLiteral("TfrmGerarPlanilhaMovimento"),
                        [](QWidget* parent) -> QWidget* { return new TfrmGerarPlanilhaMovimento(parent); });
}

}  // namespace finance::forms
