#include "products/forms/UnSelecionarProdutos.h"
#include "products/forms/UnPrecificacaoProduto.h"
#include "shared/UnDatas.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "products/forms/ProductsForms.h"
#include "products/forms/UnSelecionarProdutosExportar.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnLog.h"
#include "shared/UnSeleciona.h"
#include "shared/UnShell.h"
#include "shared/UnTexto.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using platform::Decimal;
using products::ListaSelecao;

namespace {

platform::db::Transaction& tspTransacao() { return shared::mainConnection().IBT_Gen; }

QComboBox* tspCombo(const char* nome, int largura = 26)
{
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(nome));
    c->setMinimumContentsLength(largura);
    c->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    return c;
}

void tspEnche(QComboBox* c, ListaSelecao lista, const QString& vazio)
{
    QSignalBlocker bloqueio(c);
    const QVariant atual = c->currentData();
    c->clear();
    c->addItem(vazio, QVariant());
    for (const auto& [id, texto] : products::OpcoesSelecao(tspTransacao(), lista))
        c->addItem(texto, id);
    const int i = atual.isValid() ? c->findData(atual) : 0;
    c->setCurrentIndex(i < 0 ? 0 : i);
}

// The chosen key; `semEscolha` for the empty entry.
int tspChave(const QComboBox* c, int semEscolha = 0)
{
    const QVariant v = c->currentData();
    return v.isValid() ? v.toInt() : semEscolha;
}

QLineEdit* tspEdit(const char* nome, int caracteres, const QString& texto = QString())
{
    auto* e = new QLineEdit(texto);
    e->setObjectName(QLatin1String(nome));
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(caracteres + 2, QLatin1Char('0'))) + 12);
    return e;
}

QSpinBox* tspDias(const char* nome, int valor)
{
    auto* s = new QSpinBox;
    s->setObjectName(QLatin1String(nome));
    s->setRange(0, 99999);
    s->setValue(valor);
    s->setMinimumWidth(s->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 30);
    return s;
}

QDateEdit* tspData(const char* nome)
{
    auto* d = new QDateEdit(shared::hoje());
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    d->setMinimumWidth(d->fontMetrics().horizontalAdvance(QStringLiteral("00/00/00000")) + 36);
    return d;
}

QCheckBox* tspCheck(const QString& texto, const char* nome)
{
    auto* c = new QCheckBox(texto);
    c->setObjectName(QLatin1String(nome));
    return c;
}

QPushButton* tspBotao(const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    return b;
}

// A typed amount in Brazilian form; an empty edit is 0, anything else that
// does not read is refused.
Decimal tspValor(QLineEdit* e)
{
    const QString t = e->text().trimmed();
    if (t.isEmpty())
        return Decimal();
    const auto v = Decimal::parseBrazilian(t);
    if (!v) {
        e->setFocus();
        platform::ui::refuse(QStringLiteral("Informe um valor válido"));
    }
    return *v;
}

// The box enables its editors while it is ticked.
void tspLiga(QCheckBox* caixa, std::initializer_list<QWidget*> editores)
{
    for (QWidget* w : editores)
        w->setEnabled(caixa->isChecked());
    QObject::connect(caixa, &QCheckBox::toggled, caixa, [editores = std::vector<QWidget*>(editores)](bool ligado) {
        for (QWidget* w : editores)
            w->setEnabled(ligado);
    });
}

const QStringList& tspTiposPreco()
{
    static const QStringList tipos{QStringLiteral("COMPRA"), QStringLiteral("CUSTO"),   QStringLiteral("MÍNIMO"),
                                   QStringLiteral("MÁXIMO"), QStringLiteral("ATACADO"), QStringLiteral("VAREJO")};
    return tipos;
}

QStringList tspNomesSegmentos()
{
    QStringList r;
    for (int i = 2; i <= 9; ++i)
        r << NomeCategoriaPessoa(QStringLiteral("Outros %1").arg(i));
    return r;
}

// The user, now and the value mask's decimals (2 without a mask).
products::ContextoPreco tspContextoPreco()
{
    const QString mascara = shared::displayMasks().sMascaraValor;
    return {shared::logUser(), shared::agoraEmpresa(), mascara.isEmpty() ? 2 : CasasDecimaisMascara(mascara)};
}

}  // namespace

TfrmSelecionarProdutos::TfrmSelecionarProdutos(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmSelecionarProdutos"));
    setWindowTitle(QStringLiteral("Selecionar Produtos"));
    AbrirDataSet = QStringLiteral("N");
    auto* coluna = new QVBoxLayout(this);

    pcMain = new QTabWidget;
    pcMain->setObjectName(QStringLiteral("pcMain"));
    auto* tsParametros = new QWidget;
    auto* tsProdutoSelecionado = new QWidget;
    auto* tsAcaoDisponivel = new QWidget;
    pcMain->addTab(tsParametros, QStringLiteral("&1. Pesquisar"));
    pcMain->addTab(tsProdutoSelecionado, QStringLiteral("&2. Produtos Selecionados"));
    pcMain->addTab(tsAcaoDisponivel, QStringLiteral("&3. Alterar"));

    auto* v1 = new QVBoxLayout(tsParametros);
    pcParametros = new QTabWidget;
    pcParametros->setObjectName(QStringLiteral("pcParametros"));
    const char* subAbas[] = {"1A. Dados Gerais", "1B. Outras Condições", "1C. Situações", "1D. Tributação", "1E. Precificação"};
    QList<QWidget*> abas;
    for (const char* t : subAbas) {
        abas << new QWidget;
        pcParametros->addTab(abas.back(), QString::fromUtf8(t));
    }
    montaDadosGerais(abas[0]);
    montaOutrasCondicoes(abas[1]);
    montaSituacoes(abas[2]);
    montaTributacao(abas[3]);
    montaPrecificacao(abas[4]);
    v1->addWidget(pcParametros, 1);
    auto* botoes1 = new QHBoxLayout;
    btnCriarNovaLista = tspBotao(QStringLiteral("Criar Nova Lista"), "btnCriarNovaLista");
    btnIncluirLista = tspBotao(QStringLiteral("Incluir na Lista (1)"), "btnIncluirLista");
    botoes1->addStretch();
    botoes1->addWidget(btnCriarNovaLista);
    botoes1->addWidget(btnIncluirLista);
    v1->addLayout(botoes1);

    montaLista(tsProdutoSelecionado);
    montaAlterar(tsAcaoDisponivel);
    pcMain->addTab(new TfraImprimirSelecao([this] { return idsDaLista(); }), QStringLiteral("&4. Imprimir"));
    pcMain->addTab(new TfraExportarSelecao([this] { return idsDaLista(); }), QStringLiteral("&5. Exportar"));
    coluna->addWidget(pcMain, 1);

    auto* rodape = new QHBoxLayout;
    auto contador = [&](const char* texto, QLabel*& valor, const char* nome) {
        rodape->addWidget(new QLabel(QString::fromUtf8(texto)));
        valor = new QLabel;
        valor->setObjectName(QLatin1String(nome));
        valor->setMinimumWidth(valor->fontMetrics().horizontalAdvance(QStringLiteral("0.000.000")) + 8);
        rodape->addWidget(valor);
    };
    contador("Produtos Selecionados:", lblSelecionados, "lblSelecionados");
    contador("Produtos Não Selecionados:", lblNaoSelecionados, "lblNaoSelecionados");
    contador("Total de Produtos:", lblTotal, "lblTotal");
    rodape->addStretch();
    btnFechar = tspBotao(QStringLiteral("&Fechar"), "btnFechar");
    rodape->addWidget(btnFechar);
    coluna->addLayout(rodape);

    auto guarda = [this](QPushButton* b, auto acao) {
        connect(b, &QPushButton::clicked, this, [this, acao] { shell::runGuarded([this, acao] { (this->*acao)(); }); });
    };
    guarda(btnCriarNovaLista, &TfrmSelecionarProdutos::btnCriarNovaListaClick);
    guarda(btnIncluirLista, &TfrmSelecionarProdutos::btnIncluirListaClick);
    guarda(btnIncluirProduto, &TfrmSelecionarProdutos::btnIncluirProdutoClick);
    guarda(btnExcluirProdutoMarcado, &TfrmSelecionarProdutos::btnExcluirProdutoMarcadoClick);
    guarda(btnConsultarProduto, &TfrmSelecionarProdutos::btnConsultarProdutoClick);
    guarda(BitBtn15, &TfrmSelecionarProdutos::BitBtn15Click);
    guarda(BitBtn2, &TfrmSelecionarProdutos::BitBtn2Click);
    guarda(btnAplicarReajuste, &TfrmSelecionarProdutos::btnAplicarReajusteClick);
    guarda(btnAlteraMarkUp, &TfrmSelecionarProdutos::btnAlteraMarkUpClick);
    guarda(btnAlteraMarkUpPromocional, &TfrmSelecionarProdutos::btnAlteraMarkUpPromocionalClick);
    guarda(BitBtn1, &TfrmSelecionarProdutos::BitBtn1Click);
    guarda(btAlteraPrecificacao, &TfrmSelecionarProdutos::btAlteraPrecificacaoClick);
    for (int i = 0; i < 5; ++i)
        connect(btnEstoque[size_t(i)], &QPushButton::clicked, this, [this, i] { shell::runGuarded([this, i] { AlteraEstoque(i); }); });
    connect(btnFechar, &QPushButton::clicked, this, [this] { close(); });
    connect(cboOrdem, &QComboBox::currentIndexChanged, this, [this] {
        shell::runGuarded([this] {
            CarregaGradeSelecionados();
            AtualizaTotais();
        });
    });
    connect(pcMain, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 0) {
            pcParametros->setCurrentIndex(0);
            lkFabricante->setFocus();
        } else if (i == 1) {
            cboOrdem->setFocus();
        } else if (i == 2) {
            pcAlterar->setCurrentIndex(0);
            ckbAlterarUnidade->setFocus();
        }
    });
    connect(pcParametros, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 4)
            MostraNomesPrecificacao();
    });
    connect(pcAlterar, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 5)
            MostraNomesPrecificacao();
    });
    resize(1180, 660);
}

void TfrmSelecionarProdutos::montaDadosGerais(QWidget* aba)
{
    auto* g = new QGridLayout(aba);
    auto* f = new QFormLayout;
    lblFabricante = new QLabel(QStringLiteral("Fabricante"));
    lkFabricante = tspCombo("lkFabricante");
    f->addRow(lblFabricante, lkFabricante);
    lkTipoProduto = tspCombo("lkTipoProduto");
    f->addRow(QStringLiteral("Tipo do Produto"), lkTipoProduto);
    lkGrupoProduto = tspCombo("lkGrupoProduto");
    f->addRow(QStringLiteral("Grupo do Produto"), lkGrupoProduto);
    lkAplicacaoProduto = tspCombo("lkAplicacaoProduto");
    f->addRow(QStringLiteral("Aplicação do Produto"), lkAplicacaoProduto);
    lkCentroCusto = tspCombo("lkCentroCusto");
    f->addRow(QStringLiteral("Centro de Custo"), lkCentroCusto);
    lkFornecedor = tspCombo("lkFornecedor");
    f->addRow(QStringLiteral("Fornecedor"), lkFornecedor);
    lkTipoDemanda = tspCombo("lkTipoDemanda");
    f->addRow(QStringLiteral("Tipo de Demanda"), lkTipoDemanda);
    lkClassificacaoABC = tspCombo("lkClassificacaoABC");
    f->addRow(QStringLiteral("Classificação ABC"), lkClassificacaoABC);
    mskParteNome = tspEdit("mskParteNome", 30);
    f->addRow(QStringLiteral("Partes do Nome"), mskParteNome);
    g->addLayout(f, 0, 0);

    auto* d = new QGridLayout;
    ckbPrazoEntregaCompra = tspCheck(QStringLiteral("Prazo de entrega na compra de"), "ckbPrazoEntregaCompra");
    ceQtdeDiasInicialPrazoEntrega = tspDias("ceQtdeDiasInicialPrazoEntrega", 0);
    ceQtdeDiasFinalPrazoEntrega = tspDias("ceQtdeDiasFinalPrazoEntrega", 999);
    d->addWidget(ckbPrazoEntregaCompra, 0, 0);
    d->addWidget(ceQtdeDiasInicialPrazoEntrega, 0, 1);
    d->addWidget(new QLabel(QStringLiteral("a")), 0, 2);
    d->addWidget(ceQtdeDiasFinalPrazoEntrega, 0, 3);
    d->addWidget(new QLabel(QStringLiteral("dias")), 0, 4);
    ckbProvisionarEstoque = tspCheck(QStringLiteral("Período para provisionar estoque de"), "ckbProvisionarEstoque");
    ceQtdeDiasInicialProvisaoEstoque = tspDias("ceQtdeDiasInicialProvisaoEstoque", 0);
    ceQtdeDiasFinalProvisaoEstoque = tspDias("ceQtdeDiasFinalProvisaoEstoque", 999);
    d->addWidget(ckbProvisionarEstoque, 1, 0);
    d->addWidget(ceQtdeDiasInicialProvisaoEstoque, 1, 1);
    d->addWidget(new QLabel(QStringLiteral("a")), 1, 2);
    d->addWidget(ceQtdeDiasFinalProvisaoEstoque, 1, 3);
    d->addWidget(new QLabel(QStringLiteral("dias")), 1, 4);
    tspLiga(ckbPrazoEntregaCompra, {ceQtdeDiasInicialPrazoEntrega, ceQtdeDiasFinalPrazoEntrega});
    tspLiga(ckbProvisionarEstoque, {ceQtdeDiasInicialProvisaoEstoque, ceQtdeDiasFinalProvisaoEstoque});
    auto* seg = new QGroupBox;
    auto* gs = new QGridLayout(seg);
    ckbApenasSegmentos = tspCheck(QStringLiteral("Apenas os Produtos dos Segmentos abaixo:"), "ckbApenasSegmentos");
    gs->addWidget(ckbApenasSegmentos, 0, 0, 1, 2);
    for (int i = 0; i < 8; ++i) {
        ckbOutros[size_t(i)] = tspCheck(QStringLiteral("Outros %1").arg(i + 2), QStringLiteral("ckbOutros%1").arg(i + 2).toLatin1().constData());
        gs->addWidget(ckbOutros[size_t(i)], 1 + i / 2, i % 2);
    }
    tspLiga(ckbApenasSegmentos, {ckbOutros[0], ckbOutros[1], ckbOutros[2], ckbOutros[3], ckbOutros[4], ckbOutros[5],
                                 ckbOutros[6], ckbOutros[7]});
    auto* direita = new QVBoxLayout;
    direita->addLayout(d);
    direita->addWidget(seg);
    direita->addStretch();
    g->addLayout(direita, 0, 1);
    g->setRowStretch(1, 1);
}

void TfrmSelecionarProdutos::montaOutrasCondicoes(QWidget* aba)
{
    auto* g = new QGridLayout(aba);
    auto* esq = new QVBoxLayout;
    ckVenda = tspCheck(QStringLiteral("Apenas produtos disponíveis para venda."), "ckVenda");
    ckNaoVenda = tspCheck(QStringLiteral("Apenas produtos NÃO disponíveis para venda"), "ckNaoVenda");
    ckCompra = tspCheck(QStringLiteral("Apenas produtos disponíveis para compra."), "ckCompra");
    ckNaoCompra = tspCheck(QStringLiteral("Apenas produtos NÃO disponíveis para compra."), "ckNaoCompra");
    ckLoja = tspCheck(QStringLiteral("Apenas produtos disponíveis na loja virtual."), "ckLoja");
    ckNaoLoja = tspCheck(QStringLiteral("Apenas produtos NÃO disponíveis na loja virtual"), "ckNaoLoja");
    ckComEstoque = tspCheck(QStringLiteral("Apenas produtos com estoque."), "ckComEstoque");
    ckControlaEstoque = tspCheck(QStringLiteral("Apenas produtos que controlam estoque"), "ckControlaEstoque");
    ckUnidade = tspCheck(QStringLiteral("Apenas produtos com Unidade não cadastrada"), "ckUnidade");
    ckSemSubstituto = tspCheck(QStringLiteral("Apenas produtos sem produto substituto."), "ckSemSubstituto");
    ckCustoDesatualizado = tspCheck(QStringLiteral("Apenas produtos com o Preço de Custo desatualizado"), "ckCustoDesatualizado");
    ckPeso = tspCheck(QStringLiteral("Apenas produtos com Peso não informado"), "ckPeso");
    ckMedidas = tspCheck(QStringLiteral("Apenas produtos com Medidas não informadas"), "ckMedidas");
    for (QCheckBox* c : {ckVenda, ckNaoVenda, ckCompra, ckNaoCompra, ckLoja, ckNaoLoja, ckComEstoque, ckControlaEstoque, ckUnidade,
                         ckSemSubstituto, ckCustoDesatualizado, ckPeso, ckMedidas})
        esq->addWidget(c);
    esq->addStretch();
    g->addLayout(esq, 0, 0);

    auto* dir = new QGridLayout;
    int linha = 0;
    auto periodo = [&](QCheckBox*& caixa, const QString& texto, const char* nome, QDateEdit*& ini, QDateEdit*& fim,
                       const char* nIni, const char* nFim, QComboBox* preco) {
        caixa = tspCheck(texto, nome);
        dir->addWidget(caixa, linha++, 0, 1, 4);
        int col = 0;
        if (preco)
            dir->addWidget(preco, linha, col++);
        ini = tspData(nIni);
        fim = tspData(nFim);
        dir->addWidget(ini, linha, col++);
        dir->addWidget(new QLabel(QStringLiteral("a")), linha, col++);
        dir->addWidget(fim, linha++, col);
        if (preco)
            tspLiga(caixa, {preco, ini, fim});
        else
            tspLiga(caixa, {ini, fim});
    };
    periodo(chkProdutoCadastradoPeriodo, QStringLiteral("Apenas produtos cadastrados no período"), "chkProdutoCadastradoPeriodo",
            dtCadastroIni, dtCadastroFim, "dtCadastroIni", "dtCadastroFim", nullptr);
    cboPreco = tspCombo("cboPreco", 10);
    cboPreco->addItems(tspTiposPreco());
    periodo(chkProdutoPrecoAlt, QStringLiteral("Apenas produtos com alteração no período"), "chkProdutoPrecoAlt", dtAlteracaoIni,
            dtAlteracaoFim, "dtAlteracaoIni", "dtAlteracaoFim", cboPreco);
    periodo(chkProdutoSairamEstoqueZerado, QStringLiteral("Apenas produtos que sairam do estoque zerado no período"),
            "chkProdutoSairamEstoqueZerado", dtZeradoIni, dtZeradoFim, "dtZeradoIni", "dtZeradoFim", nullptr);
    chkApenasProdutoPreco = tspCheck(QStringLiteral("Apenas produtos com preço"), "chkApenasProdutoPreco");
    dir->addWidget(chkApenasProdutoPreco, linha++, 0, 1, 4);
    cboPrecoIntervaloValor = tspCombo("cboPrecoIntervaloValor", 10);
    cboPrecoIntervaloValor->addItems(tspTiposPreco());
    edtValorIni = tspEdit("edtValorIni", 10, QStringLiteral("0,00"));
    edtValorFinal = tspEdit("edtValorFinal", 10, QStringLiteral("0,00"));
    auto* lp = new QHBoxLayout;
    lp->addWidget(new QLabel(QStringLiteral("no preço")));
    lp->addWidget(cboPrecoIntervaloValor);
    lp->addWidget(new QLabel(QStringLiteral("de")));
    lp->addWidget(edtValorIni);
    lp->addWidget(new QLabel(QStringLiteral("a")));
    lp->addWidget(edtValorFinal);
    dir->addLayout(lp, linha++, 0, 1, 4);
    tspLiga(chkApenasProdutoPreco, {cboPrecoIntervaloValor, edtValorIni, edtValorFinal});
    auto* ll = new QHBoxLayout;
    ll->addWidget(new QLabel(QStringLiteral("Local de Armazenagem:")));
    edtLocal = tspEdit("edtLocal", 20);
    ll->addWidget(edtLocal);
    dir->addLayout(ll, linha++, 0, 1, 4);
    dir->setRowStretch(linha, 1);
    g->addLayout(dir, 0, 1);
}

void TfrmSelecionarProdutos::montaSituacoes(QWidget* aba)
{
    auto* f = new QFormLayout(aba);
    lkAcaoSugerida = tspCombo("lkAcaoSugerida");
    f->addRow(QStringLiteral("Situação do Estoque"), lkAcaoSugerida);
    lkSituacaoEspecificacao = tspCombo("lkSituacaoEspecificacao");
    f->addRow(QStringLiteral("Situação das Especificações"), lkSituacaoEspecificacao);
    lkSituacaoFoto = tspCombo("lkSituacaoFoto");
    f->addRow(QStringLiteral("Situação da Foto"), lkSituacaoFoto);
    lkSituacaoAnexo = tspCombo("lkSituacaoAnexo");
    f->addRow(QStringLiteral("Situação do Anexo"), lkSituacaoAnexo);
    lkSituacaoApp = tspCombo("lkSituacaoApp");
    f->addRow(QStringLiteral("Situação no APP"), lkSituacaoApp);
}

void TfrmSelecionarProdutos::montaTributacao(QWidget* aba)
{
    auto* g = new QGridLayout(aba);
    auto* f = new QGridLayout;
    int l = 0;
    lkOrigem = tspCombo("lkOrigem", 30);
    f->addWidget(new QLabel(QStringLiteral("Origem da Mercadoria")), l, 0);
    f->addWidget(lkOrigem, l++, 1, 1, 2);
    ckOrigemNaoInformada = tspCheck(QStringLiteral("Não Informada"), "ckOrigemNaoInformada");
    ckOrigemInformada = tspCheck(QStringLiteral("Informada"), "ckOrigemInformada");
    f->addWidget(ckOrigemNaoInformada, l, 1);
    f->addWidget(ckOrigemInformada, l++, 2);
    lkGrupoIcms = tspCombo("lkGrupoIcms", 30);
    f->addWidget(new QLabel(QStringLiteral("Grupo de Tributação do ICMS")), l, 0);
    f->addWidget(lkGrupoIcms, l++, 1, 1, 2);
    ckIcmsNaoInformado = tspCheck(QStringLiteral("Não Informado"), "ckIcmsNaoInformado");
    ckIcmsInformado = tspCheck(QStringLiteral("Informado"), "ckIcmsInformado");
    f->addWidget(ckIcmsNaoInformado, l, 1);
    f->addWidget(ckIcmsInformado, l++, 2);
    static const char* const csts[6][4] = {
        {"CST do IPI na Entrada", "mskCstIpiEnt", "BitBtn9", "Tabela CST IPI Entrada.pdf"},
        {"CST do IPI na Saída", "mskCstIpiSai", "BitBtn10", "Tabela CST IPI Saida.pdf"},
        {"CST do PIS na Entrada", "mskCstPisEnt", "BitBtn11", "Tabela CST PIS Entrada.pdf"},
        {"CST do PIS na Saída", "mskCstPisSai", "BitBtn12", "Tabela CST PIS Saida.pdf"},
        {"CST da COFINS na Entrada", "mskCstCofinsEnt", "BitBtn14", "Tabela CST COFINS Entrada.pdf"},
        {"CST da COFINS na Saída", "mskCstCofinsSai", "BitBtn13", "Tabela CST COFINS Saida.pdf"}};
    for (int i = 0; i < 6; ++i) {
        f->addWidget(new QLabel(QString::fromUtf8(csts[i][0])), l, 0);
        mskCst[size_t(i)] = tspEdit(csts[i][1], 3);
        mskCst[size_t(i)]->setMaxLength(2);
        f->addWidget(mskCst[size_t(i)], l, 1);
        auto* pdf = tspBotao(QStringLiteral("Tabela"), csts[i][2]);
        const QString arquivo = QString::fromUtf8(csts[i][3]);
        connect(pdf, &QPushButton::clicked, this, [arquivo] { shell::runGuarded([arquivo] { AbreAnexo(arquivo); }); });
        f->addWidget(pdf, l++, 2);
    }
    auto* l2 = new QHBoxLayout;
    l2->addWidget(new QLabel(QStringLiteral("Código NCM")));
    mskNcm = tspEdit("mskNcm", 10);
    mskNcm->setToolTip(QStringLiteral("Usar o formato 0000.00.00"));
    l2->addWidget(mskNcm);
    l2->addWidget(new QLabel(QStringLiteral("(Usar o formato 0000.00.00)")));
    f->addLayout(l2, l++, 0, 1, 3);
    f->setRowStretch(l, 1);
    g->addLayout(f, 0, 0);

    auto* dir = new QVBoxLayout;
    ckIpiSemAliquota = tspCheck(QStringLiteral("Produtos com CST e sem a Alíquota do IPI das Saídas"), "ckIpiSemAliquota");
    ckPisSaiSem = tspCheck(QStringLiteral("Produtos sem Alíquota ou Natureza da Receita - PIS Saída"), "ckPisSaiSem");
    ckPisEntSem = tspCheck(QStringLiteral("Produtos com CST e sem a Alíquota do PIS das Entradas"), "ckPisEntSem");
    ckCofinsSaiSem = tspCheck(QStringLiteral("Produtos sem Alíquota ou Natureza da Receita - COFINS Saída"), "ckCofinsSaiSem");
    ckCofinsEntSem = tspCheck(QStringLiteral("Produtos com CST e sem a Alíquota da COFINS das Entradas"), "ckCofinsEntSem");
    ckSemNcm = tspCheck(QStringLiteral("Produtos sem NCM"), "ckSemNcm");
    ckAtividadeSemContrib = tspCheck(
        QStringLiteral("Produtos com Código da Atividade e sem Alíquota de Contribuição Previdenciária"), "ckAtividadeSemContrib");
    ckContribSemAtividade = tspCheck(
        QStringLiteral("Produtos com Alíquota de Contribuição Previdenciária e sem Código da Atividade"), "ckContribSemAtividade");
    for (QCheckBox* c : {ckIpiSemAliquota, ckPisSaiSem, ckPisEntSem, ckCofinsSaiSem, ckCofinsEntSem, ckSemNcm,
                         ckAtividadeSemContrib, ckContribSemAtividade})
        dir->addWidget(c);
    dir->addStretch();
    g->addLayout(dir, 0, 1);
}

void TfrmSelecionarProdutos::montaPrecificacao(QWidget* aba)
{
    auto* g = new QGridLayout(aba);
    g->addWidget(new QLabel(QStringLiteral("Mínimo")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Máximo")), 0, 2);
    for (int i = 0; i < 11; ++i) {
        const int linha = 1 + i % 6;
        const int col = (i / 6) * 4;
        cbxFaixa[size_t(i)] = tspCheck(QStringLiteral("Outros Custos 0"), QStringLiteral("cbxFaixa%1").arg(i).toLatin1().constData());
        edFaixaMin[size_t(i)] = tspEdit(QStringLiteral("edFaixaMin%1").arg(i).toLatin1().constData(), 7, QStringLiteral("0,00"));
        edFaixaMax[size_t(i)] = tspEdit(QStringLiteral("edFaixaMax%1").arg(i).toLatin1().constData(), 7, QStringLiteral("999,99"));
        g->addWidget(cbxFaixa[size_t(i)], linha, col);
        g->addWidget(edFaixaMin[size_t(i)], linha, col + 1);
        g->addWidget(edFaixaMax[size_t(i)], linha, col + 2);
        tspLiga(cbxFaixa[size_t(i)], {edFaixaMin[size_t(i)], edFaixaMax[size_t(i)]});
    }
    g->addWidget(new QLabel(QStringLiteral("Mínimo")), 0, 5);
    g->addWidget(new QLabel(QStringLiteral("Máximo")), 0, 6);
    g->setRowStretch(7, 1);
    g->setColumnStretch(3, 1);
    g->setColumnStretch(7, 1);
}

void TfrmSelecionarProdutos::montaLista(QWidget* aba)
{
    auto* v = new QVBoxLayout(aba);
    auto* topo = new QHBoxLayout;
    topo->addWidget(new QLabel(QStringLiteral("Ordem")));
    cboOrdem = tspCombo("cboOrdem", 24);
    cboOrdem->addItems(products::TextosOrdemLista());
    topo->addWidget(cboOrdem);
    topo->addStretch();
    btnIncluirProduto = tspBotao(QStringLiteral("Incluir na Lista (2)"), "btnIncluirProduto");
    btnExcluirProdutoMarcado = tspBotao(QStringLiteral("Excluir da Lista"), "btnExcluirProdutoMarcado");
    topo->addWidget(btnIncluirProduto);
    topo->addWidget(btnExcluirProdutoMarcado);
    v->addLayout(topo);
    DBGrid1 = new QTableWidget(0, 4);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setHorizontalHeaderLabels(
        {QStringLiteral("Código Interno"), QStringLiteral("Código Fabricante"), QStringLiteral("Nome do Produto"), QStringLiteral("Excluir")});
    DBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    DBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    DBGrid1->horizontalHeader()->setSectionResizeMode(2, QHeaderView::Stretch);
    DBGrid1->setColumnWidth(0, 150);
    DBGrid1->setColumnWidth(1, 150);
    DBGrid1->verticalHeader()->hide();
    v->addWidget(DBGrid1, 1);
    auto* baixo = new QHBoxLayout;
    cbConsultar = tspCombo("cbConsultar", 30);
    cbConsultar->addItems({QStringLiteral("Consultar Produto"), QStringLiteral("Histórico de Demanda"),
                           QStringLiteral("Consultar Histórico de Demanda"), QStringLiteral("Consultar Demanda Prevista"),
                           QStringLiteral("Precificação do Produto")});
    btnConsultarProduto = tspBotao(QStringLiteral("Executar"), "btnConsultarProduto");
    btnConsultarProduto->setToolTip(QStringLiteral("Executar ação para o produto selecionado"));
    baixo->addWidget(cbConsultar);
    baixo->addWidget(btnConsultarProduto);
    baixo->addStretch();
    v->addLayout(baixo);
    connect(DBGrid1, &QTableWidget::cellClicked, this, [this](int linha, int coluna) {
        if (coluna == 3)
            AlternaExcluir(linha);
    });
    // The double click is the button's way in: nothing while the button is off.
    connect(DBGrid1, &QTableWidget::cellDoubleClicked, btnConsultarProduto, &QAbstractButton::click);
}

void TfrmSelecionarProdutos::montaAlterar(QWidget* aba)
{
    auto* v = new QVBoxLayout(aba);
    pcAlterar = new QTabWidget;
    pcAlterar->setObjectName(QStringLiteral("pcAlterar"));
    v->addWidget(pcAlterar);
    const char* titulos[] = {"3A. Dados Gerais", "3B. Preço", "3C. Estoque", "3D. Opções", "3E. Tributação", "3F. Precificação"};
    QList<QWidget*> p;
    for (const char* t : titulos) {
        p << new QWidget;
        pcAlterar->addTab(p.back(), QString::fromUtf8(t));
    }

    {  // 3A
        auto* g = new QGridLayout(p[0]);
        ckbAlterarUnidadeTributacao = tspCheck(QStringLiteral("Unidade para Tributação"), "ckbAlterarUnidadeTributacao");
        lkAlterarUnidadeTributacao = tspCombo("lkAlterarUnidadeTributacao");
        ckbAlterarFatorConversao = tspCheck(QStringLiteral("Fator de Conversão"), "ckbAlterarFatorConversao");
        ceAlterarFatorConversao = tspEdit("ceAlterarFatorConversao", 12, QStringLiteral("0,0000"));
        ckbAlterarUnidade = tspCheck(QStringLiteral("Unidade"), "ckbAlterarUnidade");
        mskAlterarUnidade = tspEdit("mskAlterarUnidade", 4);
        mskAlterarUnidade->setMaxLength(3);
        lkAlterarGrupoProduto = tspCombo("lkAlterarGrupoProduto");
        g->addWidget(ckbAlterarUnidade, 0, 0);
        g->addWidget(mskAlterarUnidade, 0, 1, Qt::AlignLeft);
        g->addWidget(ckbAlterarUnidadeTributacao, 1, 0);
        g->addWidget(lkAlterarUnidadeTributacao, 1, 1);
        g->addWidget(ckbAlterarFatorConversao, 2, 0);
        g->addWidget(ceAlterarFatorConversao, 2, 1, Qt::AlignLeft);
        g->addWidget(new QLabel(QStringLiteral("Grupo do Produto")), 3, 0);
        g->addWidget(lkAlterarGrupoProduto, 3, 1);
        BitBtn15 = tspBotao(QStringLiteral("Alterar (9)"), "BitBtn15");
        g->addWidget(BitBtn15, 4, 1, Qt::AlignLeft);
        g->setRowStretch(5, 1);
        g->setColumnStretch(2, 1);
        tspLiga(ckbAlterarUnidadeTributacao, {lkAlterarUnidadeTributacao});
        tspLiga(ckbAlterarFatorConversao, {ceAlterarFatorConversao});
        tspLiga(ckbAlterarUnidade, {mskAlterarUnidade});
    }
    {  // 3B
        auto* g = new QGridLayout(p[1]);
        cboTipoPreco = tspCombo("cboTipoPreco", 10);
        cboTipoPreco->addItems(tspTiposPreco());
        edtPercentualReajuste = tspEdit("edtPercentualReajuste", 8, QStringLiteral("0,00"));
        btnAplicarReajuste = tspBotao(QStringLiteral("Aplicar Reajuste"), "btnAplicarReajuste");
        g->addWidget(new QLabel(QStringLiteral("Reajustar o preço")), 0, 0);
        g->addWidget(cboTipoPreco, 0, 1);
        g->addWidget(new QLabel(QStringLiteral("em")), 0, 2);
        g->addWidget(edtPercentualReajuste, 0, 3);
        g->addWidget(new QLabel(QStringLiteral("%")), 0, 4);
        g->addWidget(btnAplicarReajuste, 0, 5);
        cboMarkup = tspCombo("cboMarkup", 14);
        cboMarkup->addItems({QStringLiteral("Mark-up Atacado"), QStringLiteral("Mark-up Varejo"), QStringLiteral("Mark-up Mínimo")});
        edtValorMarkUp = tspEdit("edtValorMarkUp", 10, QStringLiteral("0,0000"));
        btnAlteraMarkUp = tspBotao(QStringLiteral("Alterar Mark-up"), "btnAlteraMarkUp");
        g->addWidget(new QLabel(QStringLiteral("Alterar o campo")), 1, 0);
        g->addWidget(cboMarkup, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("para")), 1, 2);
        g->addWidget(edtValorMarkUp, 1, 3);
        g->addWidget(btnAlteraMarkUp, 1, 5);
        edtValorMarkUpPromocional = tspEdit("edtValorMarkUpPromocional", 10, QStringLiteral("0,0000"));
        dtPromocaoIni = tspData("dtPromocaoIni");
        dtPromocaoFim = tspData("dtPromocaoFim");
        btnAlteraMarkUpPromocional = tspBotao(QStringLiteral("Alterar Promoção"), "btnAlteraMarkUpPromocional");
        g->addWidget(new QLabel(QStringLiteral("Alterar o Preço Promocional usando o Mark-up")), 2, 0, 1, 2);
        g->addWidget(edtValorMarkUpPromocional, 2, 3);
        auto* lv = new QHBoxLayout;
        lv->addWidget(new QLabel(QStringLiteral("e com Validade de")));
        lv->addWidget(dtPromocaoIni);
        lv->addWidget(new QLabel(QStringLiteral("a")));
        lv->addWidget(dtPromocaoFim);
        lv->addStretch();
        g->addLayout(lv, 3, 0, 1, 5);
        g->addWidget(btnAlteraMarkUpPromocional, 3, 5);
        g->setRowStretch(4, 1);
        g->setColumnStretch(6, 1);
    }
    {  // 3C
        auto* g = new QGridLayout(p[2]);
        lkAlteraInfoTipoDemanda = tspCombo("lkAlteraInfoTipoDemanda");
        lkAlteraInfoPrevisaoDemanda = tspCombo("lkAlteraInfoPrevisaoDemanda");
        edtPrazoEntrega = tspDias("edtPrazoEntrega", 0);
        edtPerdaEstoque = tspEdit("edtPerdaEstoque", 8, QStringLiteral("0,00"));
        edtProvisionarEstoque = tspDias("edtProvisionarEstoque", 0);
        const char* rotulos[5] = {"Tipo de Demanda", "Método p/ Previsão de Demanda", "Prazo de Entrega na Compra",
                                  "Perda de Estoque", "Período para Provisionar Estoque"};
        const char* sufixos[5] = {"", "", "dias", "%", "dias"};
        const char* dicas[5] = {"Alterar o Tipo de Demanda", "Alterar o Método para Previsão de Demanda",
                                "Alterar o Prazo de Entrega na Compra", "Alterar a Perda de Estoque",
                                "Alterar o Período para Provisionar Estoque"};
        QWidget* editores[5] = {lkAlteraInfoTipoDemanda, lkAlteraInfoPrevisaoDemanda, edtPrazoEntrega, edtPerdaEstoque,
                                edtProvisionarEstoque};
        for (int i = 0; i < 5; ++i) {
            g->addWidget(new QLabel(QString::fromUtf8(rotulos[i])), i, 0);
            g->addWidget(editores[i], i, 1, Qt::AlignLeft);
            g->addWidget(new QLabel(QString::fromUtf8(sufixos[i])), i, 2);
            btnEstoque[size_t(i)] = tspBotao(QStringLiteral("Alterar (%1)").arg(i + 1),
                                             QStringLiteral("btnAlteraEstoque%1").arg(i + 1).toLatin1().constData());
            btnEstoque[size_t(i)]->setToolTip(QString::fromUtf8(dicas[i]));
            g->addWidget(btnEstoque[size_t(i)], i, 3);
        }
        g->setRowStretch(5, 1);
        g->setColumnStretch(4, 1);
    }
    {  // 3D
        auto* g = new QGridLayout(p[3]);
        cbAtualizaFlags = tspCombo("cbAtualizaFlags", 36);
        g->addWidget(new QLabel(QStringLiteral("Informação a ser alterada")), 0, 0);
        g->addWidget(cbAtualizaFlags, 0, 1);
        auto* caixa = new QGroupBox(QStringLiteral("Alterar para"));
        auto* hl = new QHBoxLayout(caixa);
        rbMarcado = new QRadioButton(QStringLiteral("Marcado"));
        rbMarcado->setObjectName(QStringLiteral("rbMarcado"));
        rbMarcado->setChecked(true);
        rbDesmarcado = new QRadioButton(QStringLiteral("Desmarcado"));
        rbDesmarcado->setObjectName(QStringLiteral("rbDesmarcado"));
        hl->addWidget(rbMarcado);
        hl->addWidget(rbDesmarcado);
        g->addWidget(caixa, 1, 1);
        BitBtn1 = tspBotao(QStringLiteral("Alterar (6)"), "BitBtn1");
        g->addWidget(BitBtn1, 2, 1, Qt::AlignLeft);
        g->setRowStretch(3, 1);
        g->setColumnStretch(2, 1);
    }
    {  // 3E
        auto* g = new QGridLayout(p[4]);
        static const char* const caixas[22] = {"Origem da Mercadoria", "Grupo de Tributação do ICMS", "CST do IPI na Entrada",
                                               "CST do IPI na Saída", "CST do PIS na Entrada", "CST do PIS na Saída",
                                               "CST da COFINS na Entrada", "CST da COFINS na Saída", "Código NCM",
                                               "Código EX da TIPI", "Código GTIN", "Código CEST", "Alíquota IPI",
                                               "Código da Atividade", "Natureza da Receita por CST PIS",
                                               "Natureza da Receita por CST COFINS", "Alíquota de Contribuição",
                                               "Cód. Enquadr. Legal IPI", "PIS Entrada", "PIS Saída", "COFINS Entrada",
                                               "COFINS Saida"};
        static const int limites[18] = {0, 0, 2, 2, 2, 2, 2, 2, 10, 3, 14, 7, 7, 8, 3, 3, 7, 3};
        static const char* const pdfs[6][2] = {{"BitBtn6", "Tabela CST IPI Entrada.pdf"},   {"BitBtn3", "Tabela CST IPI Saida.pdf"},
                                                {"BitBtn7", "Tabela CST PIS Entrada.pdf"},   {"BitBtn4", "Tabela CST PIS Saida.pdf"},
                                                {"BitBtn8", "Tabela CST COFINS Entrada.pdf"}, {"BitBtn5", "Tabela CST COFINS Saida.pdf"}};
        lkAlterarOrigemMercadoria = tspCombo("lkAlterarOrigemMercadoria", 24);
        lkAlterarGrupoICMS = tspCombo("lkAlterarGrupoICMS", 24);
        for (int i = 0; i < 18; ++i) {
            const int linha = i % 9;
            const int col = (i / 9) * 3;
            ckbTrib[size_t(i)] = tspCheck(QString::fromUtf8(caixas[i]), QStringLiteral("ckbAlterar%1").arg(i).toLatin1().constData());
            g->addWidget(ckbTrib[size_t(i)], linha, col);
            QWidget* editor = nullptr;
            if (i == 0)
                editor = lkAlterarOrigemMercadoria;
            else if (i == 1)
                editor = lkAlterarGrupoICMS;
            else {
                auto* e = tspEdit(QStringLiteral("edAlterar%1").arg(i).toLatin1().constData(), std::max(limites[i], 6),
                                  i == 12 || i == 16 ? QStringLiteral("0,00") : QString());
                if (i != 12 && i != 16)
                    e->setMaxLength(limites[i]);
                edTrib[size_t(i)] = e;
                editor = e;
            }
            g->addWidget(editor, linha, col + 1, Qt::AlignLeft);
            tspLiga(ckbTrib[size_t(i)], {editor});
            if (i >= 2 && i <= 7) {
                auto* pdf = tspBotao(QStringLiteral("Tabela"), pdfs[i - 2][0]);
                const QString arquivo = QString::fromUtf8(pdfs[i - 2][1]);
                connect(pdf, &QPushButton::clicked, this, [arquivo] { shell::runGuarded([arquivo] { AbreAnexo(arquivo); }); });
                g->addWidget(pdf, linha, col + 2);
            }
        }
        auto* taxas = new QGridLayout;
        static const char* const colunasTaxa[4] = {"Alíquota", "Red. Base Cálculo", "Alíquota ST", "Red. Base Cálculo ST"};
        for (int c = 0; c < 4; ++c)
            taxas->addWidget(new QLabel(QString::fromUtf8(colunasTaxa[c])), 0, c + 1);
        for (int r = 0; r < 4; ++r) {
            ckbTrib[size_t(18 + r)] = tspCheck(QString::fromUtf8(caixas[18 + r]),
                                               QStringLiteral("ckbAlterarTaxas%1").arg(r).toLatin1().constData());
            taxas->addWidget(ckbTrib[size_t(18 + r)], r + 1, 0);
            for (int c = 0; c < 4; ++c) {
                auto* e = tspEdit(QStringLiteral("edTaxa%1%2").arg(r).arg(c).toLatin1().constData(), 7, QStringLiteral("0,00"));
                edTaxasPisCofins[size_t(r)][size_t(c)] = e;
                taxas->addWidget(e, r + 1, c + 1);
            }
            const auto& e = edTaxasPisCofins[size_t(r)];
            tspLiga(ckbTrib[size_t(18 + r)], {e[0], e[1], e[2], e[3]});
        }
        g->addLayout(taxas, 9, 0, 1, 6);
        BitBtn2 = tspBotao(QStringLiteral("Alterar (7)"), "BitBtn2");
        g->addWidget(BitBtn2, 10, 4, Qt::AlignLeft);
        g->setRowStretch(11, 1);
        g->setColumnStretch(6, 1);
    }
    {  // 3F
        auto* g = new QGridLayout(p[5]);
        for (int i = 0; i < 11; ++i) {
            const int linha = i % 6;
            const int col = (i / 6) * 2;
            cbxAltera[size_t(i)] = tspCheck(QStringLiteral("Outros Custos 0"), QStringLiteral("cbxAltera%1").arg(i).toLatin1().constData());
            edAltera[size_t(i)] = tspEdit(QStringLiteral("edAltera%1").arg(i).toLatin1().constData(), 9, QStringLiteral("0,00"));
            g->addWidget(cbxAltera[size_t(i)], linha, col);
            g->addWidget(edAltera[size_t(i)], linha, col + 1);
            tspLiga(cbxAltera[size_t(i)], {edAltera[size_t(i)]});
        }
        btAlteraPrecificacao = tspBotao(QStringLiteral("Alterar (8)"), "btAlteraPrecificacao");
        g->addWidget(btAlteraPrecificacao, 6, 3, Qt::AlignLeft);
        g->setRowStretch(7, 1);
        g->setColumnStretch(4, 1);
    }
}

void TfrmSelecionarProdutos::abertaPeloMenu() { lkFabricante->setFocus(); }

void TfrmSelecionarProdutos::FormShow()
{
    TfrmFormPadrao::FormShow();
    pcMain->setCurrentIndex(0);
    pcParametros->setCurrentIndex(0);
    lblFabricante->setText(NomeCategoriaPessoa(QStringLiteral("Fabricante")));
    const QStringList segmentos = tspNomesSegmentos();
    for (int i = 0; i < 8; ++i)
        ckbOutros[size_t(i)]->setText(segmentos.value(i));
    cbAtualizaFlags->clear();
    cbAtualizaFlags->addItems(products::TextosOpcoesProduto(segmentos));
    cbAtualizaFlags->setCurrentIndex(0);
    auto& tr = tspTransacao();
    ckVenda->setChecked(products::RestricaoProdutosUsuario(tr, shared::logUser()));
    const bool estoque = products::FiltroEstoqueDisponivel(tr);
    ckComEstoque->setEnabled(estoque);
    if (!estoque)
        ckComEstoque->setToolTip(QStringLiteral("Indisponível: este banco de dados ainda não tem a posição de estoque por produto."));
    AbreTabelasAuxiliares();
    MostraNomesPrecificacao();
    CarregaGradeSelecionados();
    AtualizaTotais();
}

void TfrmSelecionarProdutos::FormActivate()
{
    TfrmFormPadrao::FormActivate();
    AbreTabelasAuxiliares();
}

void TfrmSelecionarProdutos::AbreTabelasAuxiliares()
{
    tspEnche(lkFabricante, ListaSelecao::Fabricantes, QStringLiteral("<TODOS>"));
    tspEnche(lkTipoProduto, ListaSelecao::Tipos, QStringLiteral("<TODOS>"));
    tspEnche(lkGrupoProduto, ListaSelecao::Grupos, QStringLiteral("<TODOS>"));
    tspEnche(lkAplicacaoProduto, ListaSelecao::Atividades, QStringLiteral("<TODAS>"));
    tspEnche(lkCentroCusto, ListaSelecao::CentrosCusto, QStringLiteral("<TODOS>"));
    tspEnche(lkFornecedor, ListaSelecao::Fornecedores, QStringLiteral("<TODOS>"));
    tspEnche(lkTipoDemanda, ListaSelecao::TiposDemanda, QStringLiteral("<TODOS>"));
    tspEnche(lkClassificacaoABC, ListaSelecao::ClassesAbc, QStringLiteral("<TODAS>"));
    tspEnche(lkAcaoSugerida, ListaSelecao::AcoesSugeridas, QStringLiteral("<TODAS>"));
    tspEnche(lkSituacaoEspecificacao, ListaSelecao::SituacoesEspecificacao, QStringLiteral("<TODAS>"));
    tspEnche(lkSituacaoFoto, ListaSelecao::SituacoesFoto, QStringLiteral("<TODAS>"));
    tspEnche(lkSituacaoAnexo, ListaSelecao::SituacoesAnexo, QStringLiteral("<TODAS>"));
    tspEnche(lkSituacaoApp, ListaSelecao::SituacoesApp, QStringLiteral("<TODAS>"));
    tspEnche(lkOrigem, ListaSelecao::Origens, QStringLiteral("<Todas>"));
    tspEnche(lkGrupoIcms, ListaSelecao::GruposIcms, QStringLiteral("<TODOS>"));
    tspEnche(lkAlterarUnidadeTributacao, ListaSelecao::UnidadesTributacao, QStringLiteral("<Não Informado>"));
    tspEnche(lkAlterarGrupoProduto, ListaSelecao::Grupos, QStringLiteral("<Não Alterar>"));
    tspEnche(lkAlteraInfoTipoDemanda, ListaSelecao::TiposDemanda, QStringLiteral("<NENHUM>"));
    tspEnche(lkAlteraInfoPrevisaoDemanda, ListaSelecao::PrevisoesDemanda, QStringLiteral("<NENHUM>"));
    tspEnche(lkAlterarOrigemMercadoria, ListaSelecao::Origens, QStringLiteral("<Nenhum>"));
    tspEnche(lkAlterarGrupoICMS, ListaSelecao::GruposIcms, QStringLiteral("<Nenhum>"));
}

void TfrmSelecionarProdutos::MostraNomesPrecificacao()
{
    const QStringList nomes = products::NomesPrecificacao(tspTransacao());
    for (int i = 0; i < 11; ++i) {
        cbxFaixa[size_t(i)]->setText(nomes.value(i));
        cbxAltera[size_t(i)]->setText(nomes.value(i));
    }
}

products::FiltroSelecaoProdutos TfrmSelecionarProdutos::filtro() const
{
    products::FiltroSelecaoProdutos f;
    f.fabricante = tspChave(lkFabricante);
    f.tipoProduto = tspChave(lkTipoProduto);
    f.grupoProduto = tspChave(lkGrupoProduto);
    f.atividade = tspChave(lkAplicacaoProduto);
    f.centroCusto = tspChave(lkCentroCusto);
    f.fornecedor = tspChave(lkFornecedor);
    f.tipoDemanda = tspChave(lkTipoDemanda);
    f.classeAbc = tspChave(lkClassificacaoABC);
    f.acaoSugerida = tspChave(lkAcaoSugerida);
    f.disponivelVenda = ckVenda->isChecked();
    f.naoDisponivelVenda = ckNaoVenda->isChecked();
    f.disponivelCompra = ckCompra->isChecked();
    f.naoDisponivelCompra = ckNaoCompra->isChecked();
    f.lojaVirtual = ckLoja->isChecked();
    f.naoLojaVirtual = ckNaoLoja->isChecked();
    f.comEstoque = ckComEstoque->isEnabled() && ckComEstoque->isChecked();
    f.controlaEstoque = ckControlaEstoque->isChecked();
    f.unidadeNaoCadastrada = ckUnidade->isChecked();
    f.semSubstituto = ckSemSubstituto->isChecked();
    f.cadastrados = {chkProdutoCadastradoPeriodo->isChecked(), dtCadastroIni->date(), dtCadastroFim->date()};
    f.precoAlterado = {chkProdutoPrecoAlt->isChecked(), dtAlteracaoIni->date(), dtAlteracaoFim->date()};
    f.precoAlteradoTipo = products::TipoPreco(std::max(0, cboPreco->currentIndex()));
    f.comPreco = chkApenasProdutoPreco->isChecked();
    f.comPrecoTipo = products::TipoPreco(std::max(0, cboPrecoIntervaloValor->currentIndex()));
    if (f.comPreco) {
        f.precoInicial = tspValor(edtValorIni);
        f.precoFinal = tspValor(edtValorFinal);
    }
    f.prazoEntrega = ckbPrazoEntregaCompra->isChecked();
    f.prazoEntregaDe = ceQtdeDiasInicialPrazoEntrega->value();
    f.prazoEntregaAte = ceQtdeDiasFinalPrazoEntrega->value();
    f.provisao = ckbProvisionarEstoque->isChecked();
    f.provisaoDe = ceQtdeDiasInicialProvisaoEstoque->value();
    f.provisaoAte = ceQtdeDiasFinalProvisaoEstoque->value();
    f.partesNome = mskParteNome->text();
    for (int i = 0; i < 11; ++i) {
        if (!cbxFaixa[size_t(i)]->isChecked())
            continue;
        const products::FaixaPercentual faixa{true, tspValor(edFaixaMin[size_t(i)]), tspValor(edFaixaMax[size_t(i)])};
        if (i < 4)
            f.impostos[size_t(i)] = faixa;
        else if (i == 4)
            f.lucratividade = faixa;
        else
            f.outrosCustos[size_t(i - 5)] = faixa;
    }
    f.saiuEstoqueZerado = {chkProdutoSairamEstoqueZerado->isChecked(), dtZeradoIni->date(), dtZeradoFim->date()};
    f.local = edtLocal->text();
    f.custoDesatualizado = ckCustoDesatualizado->isChecked();
    f.situacaoEspecificacao = tspChave(lkSituacaoEspecificacao);
    f.situacaoFoto = tspChave(lkSituacaoFoto);
    f.situacaoAnexo = tspChave(lkSituacaoAnexo);
    f.situacaoApp = tspChave(lkSituacaoApp);
    f.origem = tspChave(lkOrigem, -1);
    f.origemNaoInformada = ckOrigemNaoInformada->isChecked();
    f.origemInformada = ckOrigemInformada->isChecked();
    f.grupoIcms = tspChave(lkGrupoIcms);
    f.grupoIcmsNaoInformado = ckIcmsNaoInformado->isChecked();
    f.grupoIcmsInformado = ckIcmsInformado->isChecked();
    f.cstIpiEntrada = mskCst[0]->text();
    f.cstIpiSaida = mskCst[1]->text();
    f.cstPisEntrada = mskCst[2]->text();
    f.cstPisSaida = mskCst[3]->text();
    f.cstCofinsEntrada = mskCst[4]->text();
    f.cstCofinsSaida = mskCst[5]->text();
    f.cstIpiSemAliquota = ckIpiSemAliquota->isChecked();
    f.pisSaidaSemAliquota = ckPisSaiSem->isChecked();
    f.pisEntradaSemAliquota = ckPisEntSem->isChecked();
    f.cofinsSaidaSemAliquota = ckCofinsSaiSem->isChecked();
    f.cofinsEntradaSemAliquota = ckCofinsEntSem->isChecked();
    f.ncm = mskNcm->text();
    f.semNcm = ckSemNcm->isChecked();
    f.atividadeSemContribuicao = ckAtividadeSemContrib->isChecked();
    f.contribuicaoSemAtividade = ckContribSemAtividade->isChecked();
    f.pesoNaoInformado = ckPeso->isChecked();
    f.medidasNaoInformadas = ckMedidas->isChecked();
    f.apenasSegmentos = ckbApenasSegmentos->isChecked();
    for (int i = 0; i < 8; ++i)
        f.segmentos[size_t(i)] = ckbOutros[size_t(i)]->isChecked();
    return f;
}

std::vector<int> TfrmSelecionarProdutos::idsDaLista() const
{
    std::vector<int> ids;
    ids.reserve(lista.size());
    for (const auto& p : lista)
        ids.push_back(p.idProduto);
    return ids;
}

void TfrmSelecionarProdutos::CarregaGradeSelecionados()
{
    lista = products::CarregaListaSelecionados(tspTransacao(), shared::logUser(), products::OrdemLista(std::max(0, cboOrdem->currentIndex())));
    DBGrid1->setRowCount(0);
    DBGrid1->setRowCount(int(lista.size()));
    for (int i = 0; i < int(lista.size()); ++i) {
        const auto& p = lista[size_t(i)];
        DBGrid1->setItem(i, 0, new QTableWidgetItem(p.codInterno));
        DBGrid1->setItem(i, 1, new QTableWidgetItem(p.codFab));
        DBGrid1->setItem(i, 2, new QTableWidgetItem(p.nome));
        auto* marca = new QTableWidgetItem;
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        marca->setCheckState(Qt::Unchecked);
        DBGrid1->setItem(i, 3, marca);
    }
    if (!lista.empty())
        DBGrid1->setCurrentCell(0, 0);
}

void TfrmSelecionarProdutos::AtualizaTotais()
{
    const auto t = products::ContaProdutosSelecao(tspTransacao(), shared::logUser());
    const auto numero = [](int n) { return Decimal(n).toBrazilian(0, true); };
    lblSelecionados->setText(numero(t.selecionados));
    lblNaoSelecionados->setText(numero(t.naoSelecionados()));
    lblTotal->setText(numero(t.total));
}

void TfrmSelecionarProdutos::AlternaExcluir(int linha)
{
    if (linha < 0 || linha >= int(lista.size()))
        return;
    auto& p = lista[size_t(linha)];
    p.excluir = !p.excluir;
    DBGrid1->item(linha, 3)->setCheckState(p.excluir ? Qt::Checked : Qt::Unchecked);
}

void TfrmSelecionarProdutos::btnCriarNovaListaClick()
{
    const auto f = filtro();
    products::CriaNovaLista(tspTransacao(), shared::logUser(), f);
    CarregaGradeSelecionados();
    AtualizaTotais();
    pcMain->setCurrentIndex(1);
}

void TfrmSelecionarProdutos::btnIncluirListaClick()
{
    const auto f = filtro();
    products::IncluiNaLista(tspTransacao(), shared::logUser(), f);
    CarregaGradeSelecionados();
    AtualizaTotais();
    pcMain->setCurrentIndex(1);
}

void TfrmSelecionarProdutos::btnIncluirProdutoClick()
{
    const int id = SelecionaProduto(false, false, 0);
    if (id <= 0)
        return;
    products::IncluiNaLista(tspTransacao(), shared::logUser(), {}, id);
    CarregaGradeSelecionados();
    AtualizaTotais();
    pcMain->setCurrentIndex(1);
}

void TfrmSelecionarProdutos::btnExcluirProdutoMarcadoClick()
{
    std::vector<int> ids;
    for (const auto& p : lista)
        if (p.excluir)
            ids.push_back(p.idProduto);
    if (!ids.empty())
        products::ExcluiDaLista(tspTransacao(), shared::logUser(), ids);
    CarregaGradeSelecionados();
    AtualizaTotais();
}

void TfrmSelecionarProdutos::btnConsultarProdutoClick()
{
    const int linha = DBGrid1->currentRow();
    if (linha < 0 || linha >= int(lista.size()))
        return;
    const int id = lista[size_t(linha)].idProduto;
    auto* menu = frmMenuPrincipal();
    if (!menu)
        return;
    static const char* const telas[4] = {"TfrmCadastroProdutos", "TfrmAvaliacaoDemanda", "TfrmParConsultaHistoricoDemandaProduto",
                                         "TfrmConsultarDemandaPrevistaProduto"};
    const int acao = cbConsultar->currentIndex();
    if (acao >= 0 && acao < 4) {
        menu->AbreRegistro(QLatin1String(telas[acao]), QStringLiteral("id_produto"), id, false);
        return;
    }
    if (!products::VerificaTipoProdutoPrecificacao(tspTransacao(), id))
        platform::ui::refuse(QStringLiteral("Para utilizar a precificação do produto, o tipo de produto deve ser Mercadoria, Produto "
                                            "em Elaboração ou Produto Acabado."));
    if (auto* tela = qobject_cast<TfrmPrecificacaoProduto*>(menu->AbreTelaRegistrada(QStringLiteral("TfrmPrecificacaoProduto"))))
        tela->setItIdProduto(id);
}

void TfrmSelecionarProdutos::concluido()
{
    platform::ui::messageBox(products::kProcessamentoConcluido, platform::ui::Icon::Information);
}

void TfrmSelecionarProdutos::BitBtn15Click()
{
    products::AlteracaoDadosGerais d;
    d.alterarUnidadeTributacao = ckbAlterarUnidadeTributacao->isChecked();
    if (d.alterarUnidadeTributacao && lkAlterarUnidadeTributacao->currentData().isValid())
        d.unidadeTributacao = lkAlterarUnidadeTributacao->currentData().toInt();
    if (ckbAlterarFatorConversao->isChecked())
        d.fatorConversao = tspValor(ceAlterarFatorConversao);
    if (ckbAlterarUnidade->isChecked())
        d.unidade = mskAlterarUnidade->text();
    if (lkAlterarGrupoProduto->currentData().isValid())
        d.grupoProduto = lkAlterarGrupoProduto->currentData().toInt();
    products::AplicaAtribuicoes(tspTransacao(), products::AtribuicoesDadosGerais(d), idsDaLista());
    concluido();
}

void TfrmSelecionarProdutos::BitBtn2Click()
{
    products::AlteracaoTributacao t;
    auto marcado = [this](int i) { return ckbTrib[size_t(i)]->isChecked(); };
    auto texto = [this, &marcado](int i) { return marcado(i) ? std::optional<QString>(edTrib[size_t(i)]->text()) : std::nullopt; };
    auto taxa = [this, &marcado](int i) { return marcado(i) ? std::optional<Decimal>(tspValor(edTrib[size_t(i)])) : std::nullopt; };
    if (marcado(0))
        t.origem = tspChave(lkAlterarOrigemMercadoria, products::kSemChave);
    if (marcado(1))
        t.grupoIcms = tspChave(lkAlterarGrupoICMS, products::kSemChave);
    t.cstIpiEntrada = texto(2);
    t.cstIpiSaida = texto(3);
    t.cstPisEntrada = texto(4);
    t.cstPisSaida = texto(5);
    t.cstCofinsEntrada = texto(6);
    t.cstCofinsSaida = texto(7);
    t.ncm = texto(8);
    t.exTipi = texto(9);
    t.gtin = texto(10);
    t.cest = texto(11);
    t.aliquotaIpi = taxa(12);
    t.codigoAtividade = texto(13);
    t.naturezaPis = texto(14);
    t.naturezaCofins = texto(15);
    t.aliquotaContribuicao = taxa(16);
    t.enquadramentoIpi = texto(17);
    std::optional<std::array<Decimal, 4>>* conjuntos[4] = {&t.pisEntrada, &t.pisSaida, &t.cofinsEntrada, &t.cofinsSaida};
    for (int r = 0; r < 4; ++r)
        if (marcado(18 + r)) {
            std::array<Decimal, 4> v;
            for (int c = 0; c < 4; ++c)
                v[size_t(c)] = tspValor(edTaxasPisCofins[size_t(r)][size_t(c)]);
            *conjuntos[r] = v;
        }
    products::AplicaAtribuicoes(tspTransacao(), products::AtribuicoesTributacao(t), idsDaLista());
    concluido();
}

void TfrmSelecionarProdutos::btnAplicarReajusteClick()
{
    const Decimal p = tspValor(edtPercentualReajuste);
    if (cboTipoPreco->currentIndex() < 0 || p.isZero())
        return;
    const products::ContextoPreco c = tspContextoPreco();
    products::ReajustaPrecoSelecao(tspTransacao(), idsDaLista(), products::TipoPreco(cboTipoPreco->currentIndex()), p, c);
    concluido();
}

void TfrmSelecionarProdutos::btnAlteraMarkUpClick()
{
    const Decimal m = tspValor(edtValorMarkUp);
    if (cboMarkup->currentIndex() < 0 || m.isZero())
        return;
    const products::ContextoPreco c = tspContextoPreco();
    products::AlteraMarkupSelecao(tspTransacao(), idsDaLista(), products::TipoMarkup(cboMarkup->currentIndex()), m, c);
    concluido();
}

void TfrmSelecionarProdutos::btnAlteraMarkUpPromocionalClick()
{
    const products::ContextoPreco c = tspContextoPreco();
    products::AlteraPromocaoSelecao(tspTransacao(), idsDaLista(), tspValor(edtValorMarkUpPromocional), dtPromocaoIni->date(),
                                    dtPromocaoFim->date(), c);
    concluido();
}

void TfrmSelecionarProdutos::AlteraEstoque(int botao)
{
    const auto p = products::ParametroEstoque(botao);
    std::optional<int> valor;
    Decimal perda;
    switch (p) {
    case products::ParametroEstoque::TipoDemanda:
        if (lkAlteraInfoTipoDemanda->currentData().isValid())
            valor = lkAlteraInfoTipoDemanda->currentData().toInt();
        break;
    case products::ParametroEstoque::PrevisaoDemanda:
        if (lkAlteraInfoPrevisaoDemanda->currentData().isValid())
            valor = lkAlteraInfoPrevisaoDemanda->currentData().toInt();
        break;
    case products::ParametroEstoque::PrazoEntrega:
        valor = edtPrazoEntrega->value();
        break;
    case products::ParametroEstoque::PerdaEstoque:
        perda = tspValor(edtPerdaEstoque);
        break;
    case products::ParametroEstoque::ProvisaoEstoque:
        valor = edtProvisionarEstoque->value();
        break;
    }
    products::AlteraParametroEstoque(tspTransacao(), idsDaLista(), p, valor, perda);
    concluido();
}

void TfrmSelecionarProdutos::BitBtn1Click()
{
    products::AlteraOpcaoProdutos(tspTransacao(), idsDaLista(), cbAtualizaFlags->currentIndex(), rbMarcado->isChecked());
    concluido();
}

void TfrmSelecionarProdutos::btAlteraPrecificacaoClick()
{
    products::AlteracaoPrecificacao a{};
    for (int i = 0; i < 11; ++i)
        if (cbxAltera[size_t(i)]->isChecked())
            a[size_t(i)] = tspValor(edAltera[size_t(i)]);
    const auto atribuicoes = products::AtribuicoesPrecificacao(a);
    if (atribuicoes.vazia())
        platform::ui::refuse(products::kMarqueCampos, platform::ui::Icon::None);
    products::AplicaAtribuicoes(tspTransacao(), atribuicoes, idsDaLista());
    concluido();
}

namespace products::forms {

void installSelecionarProdutos()
{
    shell::registerForm(QStringLiteral("TfrmSelecionarProdutos"),
                        [](QWidget* parent) -> QWidget* { return new TfrmSelecionarProdutos(parent); });
}

}  // namespace products::forms
