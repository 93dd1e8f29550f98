#include "products/forms/UnPrecificacaoProduto.h"

#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/ReportPreview.h"
#include "products/UnFotoAnexoProduto.h"
#include "products/forms/UnRelComposicaoProdutos.h"
#include "shared/MainConnection.h"
#include "shared/UnSeleciona.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QVBoxLayout>

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;
using products::ListaComposicao;
using shell::forms::aoClicar;
using shell::forms::botaoNomeado;

namespace {

QString valorFicha(const Decimal& v, const char* mascara = "###,##0.00")
{
    return platform::formatFloat(v, QString::fromLatin1(mascara));
}

bool editandoFicha(const DataSet* ds)
{
    return ds && (ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert);
}

QLabel* valorLabel(const QString& nome)
{
    auto* l = new QLabel;
    l->setObjectName(nome);
    l->setMinimumWidth(110);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setFrameShape(QFrame::StyledPanel);
    return l;
}

}  // namespace

TfrmPrecificacaoProduto::TfrmPrecificacaoProduto(QWidget* parent)
    : TfrmFormPadrao(parent),
      produto_(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      parametro_(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction),
      informacoes_(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction)
{
    setObjectName(QStringLiteral("frmPrecificacaoProduto"));
    setWindowTitle(QStringLiteral("Ficha Técnica do Produto"));
    produto_.setSql(products::SqlProdutoCusteio());
    produto_.cachedUpdates = true;
    parametro_.setSql(products::SqlParametroCusteio());
    parametro_.cachedUpdates = true;
    informacoes_.setSql(products::SqlFichaProduto());
    fonteProduto_ = new platform::db::DataSource(this);
    fonteProduto_->setDataSet(&produto_);
    fonteParametro_ = new platform::db::DataSource(this);
    fonteParametro_->setDataSet(&parametro_);
    binderProduto_ = new platform::ui::FieldBinder(fonteProduto_, this);
    binderParametro_ = new platform::ui::FieldBinder(fonteParametro_, this);

    listas[0].tipo = ListaComposicao::Componentes;
    listas[1].tipo = ListaComposicao::Insumos;
    listas[2].tipo = ListaComposicao::Servicos;
    if (dmProdutos) {
        listas[0].dados = &dmProdutos->IBQ_ProdutoMateriaPrima;
        listas[1].dados = &dmProdutos->IBQ_ProdutoInsumo;
        listas[2].dados = &dmProdutos->IBQ_ProdutoMaoObra;
    }

    auto* v = new QVBoxLayout(this);
    pc = new QTabWidget;
    pc->setObjectName(QStringLiteral("pc"));
    pc->addTab(montaInformacoes(), QStringLiteral("1. Informações do Produto"));
    pc->addTab(montaLista(listas[0], QStringLiteral("Componente")), QStringLiteral("2. Componentes"));
    pc->addTab(montaLista(listas[1], QStringLiteral("Insumo")), QStringLiteral("3. Insumos"));
    pc->addTab(montaLista(listas[2], QStringLiteral("Serviço")), QStringLiteral("4. Serviços"));
    pc->addTab(montaOutrosCustos(), QStringLiteral("5. Outros Custos"));
    pc->addTab(montaPrecificacao(), QStringLiteral("6. Precificação"));
    pc->addTab(montaAtualizar(), QStringLiteral("7. Atualizar Preços"));
    v->addWidget(pc);
    connect(pc, &QTabWidget::currentChanged, this, [this](int p) {
        if (idProduto_ <= 0)
            return;
        try {
            if (p >= 1 && p <= 3)
                atualizaLista(listas[size_t(p - 1)]);
            else if (p == 5)
                RecalculaTudo();
        } catch (const platform::SilentAbort&) {
        }
    });
    // Nothing is offered before a product is loaded.
    estadoBotoes();
    for (QPushButton* b : {btnAtualizarPrecoBase, btnAtualizarPrecoAtacado, btnAtualizarPrecoVarejo, btnSalvar6,
                           btnRecalcular, btnImprimirFicha})
        b->setEnabled(false);
    resize(1000, 640);
}

TfrmPrecificacaoProduto::~TfrmPrecificacaoProduto()
{
    for (Lista& l : listas)
        if (editandoFicha(l.dados))
            l.dados->cancel();
}

// --- building ------------------------------------------------------------------------------------

QWidget* TfrmPrecificacaoProduto::montaInformacoes()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsInformacoes"));
    auto* lado = new QHBoxLayout(p);
    auto* f = new QFormLayout;
    lado->addLayout(f, 1);
    // The photo beside the data, the product's file from the photo folder.
    auto* grupoFoto = new QGroupBox(QStringLiteral("Foto do Produto"));
    grupoFoto->setObjectName(QStringLiteral("grpFotoProduto"));
    auto* vf = new QVBoxLayout(grupoFoto);
    imgFoto = new QLabel;
    imgFoto->setObjectName(QStringLiteral("imgFoto"));
    imgFoto->setFixedSize(260, 260);
    imgFoto->setAlignment(Qt::AlignCenter);
    vf->addWidget(imgFoto);
    vf->addStretch();
    lado->addWidget(grupoFoto, 0, Qt::AlignTop);
    static const char* const rotulos[12] = {"Produto:", "Código Interno:", "Tipo:", "Grupo:", "Aplicação do Produto:",
                                            "Centro de Custo:", "Especificações Técnicas:", "Unidade:",
                                            "Peso Bruto (kg):", "Peso Líquido (kg):", "Medidas (C x L x A) (cm):",
                                            "Volume (cm3):"};
    for (int i = 0; i < 12; ++i) {
        auto* l = new QLabel;
        l->setObjectName(QStringLiteral("lblInformacao%1").arg(i + 1));
        l->setMinimumWidth(380);
        l->setWordWrap(i == 6);
        lblInformacoes_[size_t(i)] = l;
        f->addRow(QString::fromUtf8(rotulos[i]), l);
    }
    btnImprimirFicha = botaoNomeado(QStringLiteral("btnImprimirFicha"), QStringLiteral("Imprimir a Ficha Técnica do Produto"), p);
    f->addRow(btnImprimirFicha);
    aoClicar(this, btnImprimirFicha, [this] { ImprimeFicha(); });
    return p;
}

QWidget* TfrmPrecificacaoProduto::montaLista(Lista& l, const QString& nomeMembro)
{
    const int n = int(l.tipo) + 1;  // the tab's number
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsLista%1").arg(n));
    auto* v = new QVBoxLayout(p);
    l.fonte = new platform::db::DataSource(this);
    l.fonte->setDataSet(l.dados);
    l.binder = new platform::ui::FieldBinder(l.fonte, this);
    l.grade = new QTableView;
    l.grade->setObjectName(QStringLiteral("grdLista%1").arg(n));
    l.grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    l.grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    l.modelo = new platform::ui::DataSetModel(l.fonte, this);
    l.modelo->attach(l.grade);
    v->addWidget(l.grade, 1);

    auto* totais = new QHBoxLayout;
    l.quantidadeItens = valorLabel(QStringLiteral("lblQuantidadeItens%1").arg(n));
    l.custoTotal = valorLabel(QStringLiteral("lblCustoTotal%1").arg(n));
    totais->addWidget(new QLabel(QStringLiteral("Quantidade de Itens:")));
    totais->addWidget(l.quantidadeItens);
    totais->addWidget(new QLabel(QStringLiteral("Custo Total %1").arg(n - 1)));
    totais->addWidget(l.custoTotal);
    if (l.tipo != ListaComposicao::Servicos) {
        l.pesoTotal = valorLabel(QStringLiteral("lblPesoTotal%1").arg(n));
        totais->addWidget(new QLabel(QStringLiteral("Peso Total %1 (KG)").arg(n - 1)));
        totais->addWidget(l.pesoTotal);
    }
    totais->addStretch();
    v->addLayout(totais);

    static const char* const titulosDetalhe[3] = {"Dados do Componente", "Dados do Insumo", "Dados do Serviço"};
    auto* detalhe = new QGroupBox(QString::fromUtf8(titulosDetalhe[int(l.tipo) - 1]));
    auto* g = new QGridLayout(detalhe);
    l.membro = new QLabel;
    l.membro->setObjectName(QStringLiteral("lblMembro%1").arg(n));
    l.membro->setMinimumWidth(300);
    l.detalhe = new QLabel;
    l.detalhe->setObjectName(QStringLiteral("lblDetalhe%1").arg(n));
    l.detalhe->setMinimumWidth(300);
    auto* quantidade = new QLineEdit;
    quantidade->setObjectName(QStringLiteral("edtQuantidade%1").arg(n));
    quantidade->setMinimumWidth(120);
    auto* item = new QLineEdit;
    item->setObjectName(QStringLiteral("edtNoItem%1").arg(n));
    item->setMinimumWidth(60);
    if (l.dados) {
        l.binder->bind(quantidade, l.tipo == ListaComposicao::Componentes ? QStringLiteral("QT_UTILIZADA")
                                                                         : QStringLiteral("QT_UTILIZADO"));
        l.binder->bind(item, QStringLiteral("NO_ITEM"));
    }
    int linha = 0;
    if (l.tipo == ListaComposicao::Servicos) {
        l.lkServico = new QComboBox;
        l.lkServico->setObjectName(QStringLiteral("lkServico"));
        l.lkServico->setMinimumWidth(300);
        g->addWidget(new QLabel(nomeMembro), linha, 0);
        g->addWidget(l.lkServico, linha++, 1, 1, 3);
        connect(l.lkServico, &QComboBox::activated, this, [this, &l](int) {
            if (!l.dados || !editandoFicha(l.dados))
                return;
            l.dados->setFieldValue(QStringLiteral("ID_SERVICO"), l.lkServico->currentData());
            mostraDetalhe(l);
        });
    } else {
        g->addWidget(new QLabel(nomeMembro), linha, 0);
        g->addWidget(l.membro, linha++, 1, 1, 3);
    }
    if (l.tipo == ListaComposicao::Servicos) {
        g->addWidget(l.detalhe, linha++, 0, 1, 4);
        l.detalhe->hide();
    }
    // Code and unit of the member; for a product its unit weight and the
    // line's weight.
    auto valor = [n](const char* nome) {
        auto* v = new QLabel;
        v->setObjectName(QStringLiteral("%1%2").arg(QLatin1String(nome)).arg(n));
        v->setMinimumWidth(120);
        v->setFrameShape(QFrame::StyledPanel);
        return v;
    };
    l.codigo = valor("lblCodigo");
    l.unidade = valor("lblUnidade");
    g->addWidget(new QLabel(QStringLiteral("Cód. Interno")), linha, 0);
    g->addWidget(l.codigo, linha, 1);
    g->addWidget(new QLabel(QStringLiteral("Unidade")), linha, 2);
    g->addWidget(l.unidade, linha++, 3);
    if (l.tipo != ListaComposicao::Servicos) {
        l.pesoUnitario = valor("lblPesoUnitario");
        l.pesoTotalLinha = valor("lblPesoTotalLinha");
        l.pesoUnitario->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l.pesoTotalLinha->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        g->addWidget(new QLabel(QStringLiteral("Peso Unitário")), linha, 0);
        g->addWidget(l.pesoUnitario, linha, 1);
        g->addWidget(new QLabel(QStringLiteral("Peso Total")), linha, 2);
        g->addWidget(l.pesoTotalLinha, linha++, 3);
    }
    auto* rotuloQtde = new QLabel(QStringLiteral("Quantidade"));
    rotuloQtde->setBuddy(quantidade);
    auto* rotuloItem = new QLabel(QStringLiteral("Nº Item"));
    rotuloItem->setBuddy(item);
    g->addWidget(rotuloQtde, linha, 0);
    g->addWidget(quantidade, linha, 1);
    g->addWidget(rotuloItem, linha, 2);
    g->addWidget(item, linha++, 3);
    connect(quantidade, &QLineEdit::editingFinished, this, [this, &l] { mostraDetalhe(l); });
    v->addWidget(detalhe);

    auto* botoes = new QHBoxLayout;
    l.incluir = botaoNomeado(QStringLiteral("btnIncluir%1").arg(n), QStringLiteral("Incluir (%1)").arg(n), p);
    l.salvar = botaoNomeado(QStringLiteral("btnSalvar%1").arg(n), QStringLiteral("Salvar (%1)").arg(n), p);
    l.excluir = botaoNomeado(QStringLiteral("btnExcluir%1").arg(n), QStringLiteral("Excluir (%1)").arg(n), p);
    l.atualizar = botaoNomeado(QStringLiteral("btnAtualizar%1").arg(n), QStringLiteral("Atualizar (%1)").arg(n), p);
    for (QPushButton* b : {l.incluir, l.salvar, l.excluir, l.atualizar})
        botoes->addWidget(b);
    if (l.tipo != ListaComposicao::Servicos) {
        l.pesquisar = botaoNomeado(QStringLiteral("btnPesquisar%1").arg(n),
                                   QStringLiteral("Pesquisar ") + nomeMembro, p);
        botoes->addWidget(l.pesquisar);
        aoClicar(this, l.pesquisar, [this, &l] { pesquisaMembro(l); });
    }
    if (l.tipo == ListaComposicao::Componentes) {
        btnIncluirProprioProduto =
            botaoNomeado(QStringLiteral("btnIncluirProprioProduto"), QStringLiteral("Incluir o Próprio Produto"), p);
        botoes->addWidget(btnIncluirProprioProduto);
        aoClicar(this, btnIncluirProprioProduto, [this] { incluiProprioProduto(); });
    }
    botoes->addStretch();
    v->addLayout(botoes);
    aoClicar(this, l.incluir, [this, &l] { incluiLinha(l); });
    aoClicar(this, l.salvar, [this, &l] { salvaLinha(l); });
    aoClicar(this, l.excluir, [this, &l] { excluiLinha(l); });
    aoClicar(this, l.atualizar, [this, &l] { atualizaLista(l); });
    connect(l.fonte, &platform::db::DataSource::stateChanged, this, [this] { estadoBotoes(); });
    connect(l.fonte, &platform::db::DataSource::dataChanged, this, [this, &l](int coluna) {
        if (coluna < 0)
            mostraDetalhe(l);
    });
    return p;
}

QWidget* TfrmPrecificacaoProduto::montaOutrosCustos()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsOutrosCustos"));
    auto* h = new QHBoxLayout(p);
    auto grupo = [&](const QString& titulo, int quantos, auto rotulo, auto campo, QLabel*& total, const char* nomeTotal) {
        auto* g = new QGroupBox(titulo);
        auto* f = new QGridLayout(g);
        for (int i = 0; i < quantos; ++i) {
            auto* nome = new QLineEdit;
            nome->setObjectName(QStringLiteral("edt%1").arg(QLatin1String(rotulo(i))));
            nome->setMinimumWidth(180);
            binderParametro_->bind(nome, QLatin1String(rotulo(i)));
            auto* valor = new QLineEdit;
            valor->setObjectName(QStringLiteral("edt%1").arg(QLatin1String(campo(i))));
            valor->setMinimumWidth(80);
            binderProduto_->bind(valor, QLatin1String(campo(i)));
            connect(valor, &QLineEdit::editingFinished, this, [this] { RecalculaPrecos(); });
            f->addWidget(nome, i, 0);
            f->addWidget(valor, i, 1);
        }
        total = valorLabel(QLatin1String(nomeTotal));
        f->addWidget(new QLabel(QStringLiteral("Total")), quantos, 0, Qt::AlignRight);
        f->addWidget(total, quantos, 1);
        return g;
    };
    static const char* const dsImpostos[4] = {"DS_IMPOSTO1", "DS_IMPOSTO2", "DS_IMPOSTO3", "DS_IMPOSTO4"};
    static const char* const poImpostos[4] = {"PO_IMPOSTO1", "PO_IMPOSTO2", "PO_IMPOSTO3", "PO_IMPOSTO4"};
    static const char* const dsOutros[12] = {"DS_OUTROS_CUSTOS1", "DS_OUTROS_CUSTOS2", "DS_OUTROS_CUSTOS3",
                                             "DS_OUTROS_CUSTOS4", "DS_OUTROS_CUSTOS5", "DS_OUTROS_CUSTOS6",
                                             "DS_OUTROS_CUSTOS_7", "DS_OUTROS_CUSTOS_8", "DS_OUTROS_CUSTOS_9",
                                             "DS_OUTROS_CUSTOS_10", "DS_OUTROS_CUSTOS_11", "DS_OUTROS_CUSTOS_12"};
    static const char* const poOutros[12] = {"PO_OUTROS_CUSTOS1", "PO_OUTROS_CUSTOS2", "PO_OUTROS_CUSTOS3",
                                             "PO_OUTROS_CUSTOS4", "PO_OUTROS_CUSTOS5", "PO_OUTROS_CUSTOS6",
                                             "PO_OUTROS_CUSTOS_7", "PO_OUTROS_CUSTOS_8", "PO_OUTROS_CUSTOS_9",
                                             "PO_OUTROS_CUSTOS_10", "PO_OUTROS_CUSTOS_11", "PO_OUTROS_CUSTOS_12"};
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(grupo(QStringLiteral("Impostos"), 4, [](int i) { return dsImpostos[i]; },
                              [](int i) { return poImpostos[i]; }, lblTotalImpostos, "lblTotalImpostos"));
    auto* fixo = new QGroupBox(QStringLiteral("Custo Fixo Operacional"));
    auto* ff = new QFormLayout(fixo);
    auto* custoFixo = new QLineEdit;
    custoFixo->setObjectName(QStringLiteral("edtPO_CUSTO_FIXO"));
    custoFixo->setMinimumWidth(80);
    binderParametro_->bind(custoFixo, QStringLiteral("PO_CUSTO_FIXO"));
    connect(custoFixo, &QLineEdit::editingFinished, this, [this] { RecalculaPrecos(); });
    ff->addRow(QStringLiteral("Custo Fixo:"), custoFixo);
    lblPorcentagemTotal = valorLabel(QStringLiteral("lblPorcentagemTotal"));
    ff->addRow(QStringLiteral("Porcentagem Total"), lblPorcentagemTotal);
    esquerda->addWidget(fixo);
    esquerda->addStretch();
    h->addLayout(esquerda);
    h->addWidget(grupo(QStringLiteral("Outros Custos"), 12, [](int i) { return dsOutros[i]; },
                       [](int i) { return poOutros[i]; }, lblTotalOutrosCustos, "lblTotalOutrosCustos"));
    return p;
}

QWidget* TfrmPrecificacaoProduto::montaPrecificacao()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsPrecificacao"));
    auto* v = new QVBoxLayout(p);
    auto* resumo = new QGroupBox(QStringLiteral("Resumo da Precificação"));
    auto* f = new QFormLayout(resumo);
    lblCustoComponentes = valorLabel(QStringLiteral("lblCustoComponentes"));
    lblCustoInsumos = valorLabel(QStringLiteral("lblCustoInsumos"));
    lblCustoServicos = valorLabel(QStringLiteral("lblCustoServicos"));
    lblCustoTotal = valorLabel(QStringLiteral("lblCustoTotal"));
    lblMarkup = valorLabel(QStringLiteral("lblMarkup"));
    f->addRow(QStringLiteral("Custo Componentes"), lblCustoComponentes);
    f->addRow(QStringLiteral("Custo Insumos"), lblCustoInsumos);
    f->addRow(QStringLiteral("Custo Serviços"), lblCustoServicos);
    f->addRow(QStringLiteral("Custo Total"), lblCustoTotal);
    f->addRow(QStringLiteral("Mark-Up"), lblMarkup);
    auto* margem = new QLineEdit;
    margem->setObjectName(QStringLiteral("edtPO_MARGEM"));
    margem->setMinimumWidth(80);
    binderProduto_->bind(margem, QStringLiteral("PO_MARGEM"));
    f->addRow(QStringLiteral("Lucratividade:"), margem);
    v->addWidget(resumo);

    auto* venda = new QGroupBox(QStringLiteral("Preço de Venda"));
    auto* g = new QGridLayout(venda);
    g->addWidget(new QLabel(QStringLiteral("Preço")), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("Margem")), 0, 2);
    g->addWidget(new QLabel(QStringLiteral("%")), 0, 3);
    static const char* const linhas[3] = {"Calculado", "Concorrente", "Negociado"};
    for (int i = 0; i < 3; ++i) {
        g->addWidget(new QLabel(QString::fromLatin1(linhas[i])), i + 1, 0);
        if (i == 0) {
            lblPreco[0] = valorLabel(QStringLiteral("lblPrecoCalculado"));
            g->addWidget(lblPreco[0], 1, 1);
        } else {
            auto* e = new QLineEdit;
            e->setObjectName(i == 1 ? QStringLiteral("edtVL_CONCORRENTE") : QStringLiteral("edtVL_NEGOCIADO"));
            e->setMinimumWidth(110);
            binderProduto_->bind(e, i == 1 ? QStringLiteral("VL_CONCORRENTE") : QStringLiteral("VL_NEGOCIADO"));
            g->addWidget(e, i + 1, 1);
        }
        lblMargem[size_t(i)] = valorLabel(QStringLiteral("lblMargem%1").arg(QLatin1String(linhas[i])));
        lblPorcentagem[size_t(i)] = valorLabel(QStringLiteral("lblPorcentagem%1").arg(QLatin1String(linhas[i])));
        g->addWidget(lblMargem[size_t(i)], i + 1, 2);
        g->addWidget(lblPorcentagem[size_t(i)], i + 1, 3);
    }
    v->addWidget(venda);
    auto* botoes = new QHBoxLayout;
    btnRecalcular = botaoNomeado(QStringLiteral("btnRecalcular"), QStringLiteral("Recalcular"), p);
    btnSalvar6 = botaoNomeado(QStringLiteral("btnSalvar6"), QStringLiteral("Salvar (6)"), p);
    botoes->addWidget(btnRecalcular);
    botoes->addWidget(btnSalvar6);
    botoes->addStretch();
    v->addLayout(botoes);
    v->addStretch();
    aoClicar(this, btnRecalcular, [this] { RecalculaTudo(); });
    aoClicar(this, btnSalvar6, [this] { SalvaProduto(); });
    return p;
}

QWidget* TfrmPrecificacaoProduto::montaAtualizar()
{
    auto* p = new QWidget;
    p->setObjectName(QStringLiteral("tsAtualizarPrecos"));
    auto* h = new QHBoxLayout(p);
    static const char* const titulos[3] = {"Preço Base", "Preço de Atacado", "Preço de Varejo"};
    static const char* const nomes[3] = {"Base", "Atacado", "Varejo"};
    QPushButton** botoes[3] = {&btnAtualizarPrecoBase, &btnAtualizarPrecoAtacado, &btnAtualizarPrecoVarejo};
    for (int i = 0; i < 3; ++i) {
        auto* g = new QGroupBox(QString::fromUtf8(titulos[i]));
        auto* f = new QFormLayout(g);
        const QString n = QLatin1String(nomes[i]);
        auto rotulo = [&](std::array<QLabel*, 3>& onde, const char* prefixo, const QString& texto) {
            onde[size_t(i)] = valorLabel(QStringLiteral("lbl%1%2").arg(QLatin1String(prefixo), n));
            f->addRow(texto, onde[size_t(i)]);
        };
        rotulo(lblAtual, "Atual", QString::fromUtf8(titulos[i]) + QStringLiteral(" Atual"));
        if (i > 0) {
            rotulo(lblLucroAtual, "LucroAtual", QStringLiteral("Lucro Líquido Atual"));
            auto* margem = new QLineEdit;
            margem->setObjectName(i == 1 ? QStringLiteral("edtPO_MARGEM_ATACADO") : QStringLiteral("edtPO_MARGEM7"));
            margem->setMinimumWidth(80);
            binderProduto_->bind(margem, i == 1 ? QStringLiteral("PO_MARGEM_ATACADO") : QStringLiteral("PO_MARGEM"));
            connect(margem, &QLineEdit::editingFinished, this, [this] { RecalculaPrecos(); });
            f->addRow(QStringLiteral("Novo Lucro Líquido"), margem);
        }
        rotulo(lblNovo, "Novo", QStringLiteral("Novo ") + QString::fromUtf8(titulos[i]));
        rotulo(lblReajuste, "Reajuste", QStringLiteral("Reajuste"));
        rotulo(lblVariacao, "Variacao", QStringLiteral("Variação do Preço"));
        lblLegenda[size_t(i)] = new QLabel;
        lblLegenda[size_t(i)]->setObjectName(QStringLiteral("lblLegenda%1").arg(n));
        lblLegenda[size_t(i)]->setMinimumWidth(220);
        f->addRow(lblLegenda[size_t(i)]);
        *botoes[i] = botaoNomeado(QStringLiteral("btnAtualizarPreco%1").arg(n),
                                  QStringLiteral("Atualizar ") + QString::fromUtf8(titulos[i]), g);
        f->addRow(*botoes[i]);
        h->addWidget(g);
    }
    aoClicar(this, btnAtualizarPrecoBase, [this] { AtualizaPreco(products::PrecoAtualizado::Base); });
    aoClicar(this, btnAtualizarPrecoAtacado, [this] { AtualizaPreco(products::PrecoAtualizado::Atacado); });
    aoClicar(this, btnAtualizarPrecoVarejo, [this] { AtualizaPreco(products::PrecoAtualizado::Varejo); });
    return p;
}

// --- opening ------------------------------------------------------------------------------------

void TfrmPrecificacaoProduto::setItIdProduto(int id)
{
    // The product comes as a property; a record request left for this
    // opening is not for the next register.
    if (TfrmClassePrincipal* mw = principal())
        mw->ProcuraRegistro.clear();
    idProduto_ = id;
    PC_AtualizaInformacaoDoProduto();
}

void TfrmPrecificacaoProduto::PC_AtualizaInformacaoDoProduto()
{
    if (idProduto_ < 1)
        return;
    for (QPushButton* b : {btnSalvar6, btnRecalcular, btnImprimirFicha})
        shell::forms::habilitaPorDireito(b, true);
    pc->setCurrentIndex(0);
    informacoes_.close();
    informacoes_.setParam(QStringLiteral("idProduto"), idProduto_);
    informacoes_.open();
    if (!informacoes_.isEmpty()) {
        auto t = [this](const char* c) { return informacoes_.fieldByName(QString::fromLatin1(c)).asString().trimmed(); };
        auto d = [this](const char* c, const char* m) {
            return platform::formatFloat(informacoes_.fieldByName(QString::fromLatin1(c)).asDecimal(), QString::fromLatin1(m));
        };
        const QString valores[12] = {t("NM_PRODUTO"), t("CD_PRODUTO"), t("NM_TP_PRODUTO"), t("NM_GR_PRODUTO"),
                                     t("NM_ATIVIDADE"), t("NM_CENTRO_CUSTO"), t("TX_ESPECIFICACOES"), t("DS_UNIDADE"),
                                     d("PESO_BRUTO", "###,###0.000"), d("PESO_LIQUIDO", "###,###0.000"),
                                     d("VL_COMPRIMENTO", "#,##0.0") + QStringLiteral(" x ") + d("VL_LARGURA", "#,##0.0")
                                         + QStringLiteral(" x ") + d("VL_ALTURA", "#,##0.0"),
                                     d("VL_VOLUME_UNIT", "###,###,##0.0")};
        for (int i = 0; i < 12; ++i)
            lblInformacoes_[size_t(i)]->setText(valores[i]);
        setWindowTitle(QStringLiteral("Ficha Técnica do Produto - ") + t("CD_PRODUTO") + QStringLiteral(" - ") + t("NM_PRODUTO"));
    }
    mostraFoto(informacoes_.isEmpty() ? QString() : informacoes_.fieldByName(QStringLiteral("CD_PRODUTO")).asString().trimmed());
    produto_.close();
    produto_.setParam(QStringLiteral("idProduto"), idProduto_);
    produto_.open();
    parametro_.close();
    parametro_.open();
    binderProduto_->refresh();
    binderParametro_->refresh();
    if (listas[2].lkServico && dmProdutos) {
        listas[2].lkServico->clear();
        platform::db::Query& s = dmProdutos->IBQ_ComponenteServico;
        if (!s.isOpen())
            s.open();
        s.fetchAll();
        for (s.first(); !s.eof(); s.next())
            listas[2].lkServico->addItem(s.fieldByName(QStringLiteral("NM_SERVICO")).asString().trimmed(),
                                         s.fieldByName(QStringLiteral("ID_SERVICO")).asInteger());
        listas[2].lkServico->setCurrentIndex(-1);
    }
    for (Lista& l : listas)
        carregaLista(l);
    RecalculaTudo();
}

void TfrmPrecificacaoProduto::carregaLista(Lista& l, int chave)
{
    if (!l.dados || idProduto_ <= 0)
        return;
    if (editandoFicha(l.dados))
        l.dados->cancel();
    l.dados->close();
    l.dados->setParam(QStringLiteral("idProduto"), idProduto_);
    l.dados->open();
    l.dados->fetchAll();
    static const std::pair<const char*, const char*> titulos[] = {
        {"NO_ITEM", "Nº Item"},          {"lkMateriaPrima", "Componente"},  {"lkInsumo", "Insumo"},
        {"lkServico", "Serviço"},        {"QT_UTILIZADA", "Quantidade"},   {"QT_UTILIZADO", "Quantidade"},
        {"lkUnidade", "Unidade"},        {"lkValorUnitario", "Preço Base"}, {"calcValorTotal", "Custo Total"},
        {"PO_MATERIA_PRIMA", "% do Custo"}, {"PO_INSUMO", "% do Custo"},  {"PO_MAO_OBRA", "% do Custo"},
        {"PO_PESO", "% do Peso"},
    };
    for (const auto& def : l.dados->fieldDefs()) {
        auto* d = const_cast<platform::db::FieldDef*>(&def);
        d->visible = false;
        for (auto [campo, rotulo] : titulos)
            if (def.name.compare(QLatin1String(campo), Qt::CaseInsensitive) == 0) {
                d->visible = true;
                d->displayLabel = QString::fromUtf8(rotulo);
            }
        if (l.tipo == ListaComposicao::Servicos && def.name == QLatin1String("lkValorUnitario"))
            d->displayLabel = QStringLiteral("Custo Unit.");
        if (def.name.startsWith(QLatin1String("QT_")))
            d->displayFormat = QStringLiteral("###,##0.000000");
        if (def.name.startsWith(QLatin1String("PO_")))
            d->displayFormat = QStringLiteral("##0.00000000");
        if (def.name == QLatin1String("lkValorUnitario"))
            d->displayFormat = QStringLiteral("###,##0.00");
    }
    l.grade->resizeColumnsToContents();
    if (chave > 0)
        l.dados->locate(l.tipo == ListaComposicao::Componentes ? QStringLiteral("ID_PRODUTO_MATERIA_PRIMA")
                        : l.tipo == ListaComposicao::Insumos   ? QStringLiteral("ID_PRODUTO_INSUMO")
                                                               : QStringLiteral("ID_PRODUTO_MAO_OBRA"),
                        chave);
    l.quantidadeItens->setText(QString::number(l.dados->recordCount()));
    l.binder->refresh();
    mostraDetalhe(l);
    estadoBotoes();
}

// --- the lists ------------------------------------------------------------------------------------

void TfrmPrecificacaoProduto::mostraFoto(const QString& codigo)
{
    const QString arquivo = products::ArquivoFotoProduto(products::PastaFotosProdutos(), codigo);
    const QPixmap foto = arquivo.isEmpty() ? QPixmap() : QPixmap(arquivo);
    if (foto.isNull())
        imgFoto->clear();
    else
        imgFoto->setPixmap(foto.scaled(imgFoto->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfrmPrecificacaoProduto::mostraDetalhe(Lista& l)
{
    for (QLabel* v : {l.membro, l.detalhe, l.codigo, l.unidade, l.pesoUnitario, l.pesoTotalLinha})
        if (v)
            v->clear();
    if (!l.dados || !l.dados->active() || (l.dados->isEmpty() && !editandoFicha(l.dados)))
        return;
    const char* campo = l.tipo == ListaComposicao::Componentes ? "lkMateriaPrima"
                        : l.tipo == ListaComposicao::Insumos   ? "lkInsumo"
                                                               : "lkServico";
    l.membro->setText(l.dados->fieldByName(QLatin1String(campo)).asString());
    if (l.lkServico)
        l.lkServico->setCurrentIndex(l.lkServico->findData(l.dados->fieldByName(QStringLiteral("ID_SERVICO")).asInteger()));
    l.detalhe->setText(QStringLiteral("Unidade: ") + l.dados->fieldByName(QStringLiteral("lkUnidade")).asString().trimmed());
    const char* chave = l.tipo == ListaComposicao::Componentes ? "ID_MATERIA_PRIMA"
                        : l.tipo == ListaComposicao::Insumos   ? "ID_INSUMO"
                                                               : "ID_SERVICO";
    const int idMembro = l.dados->fieldByName(QLatin1String(chave)).asInteger();
    if (idMembro <= 0)
        return;
    const std::optional<products::MembroComposicao> m =
        products::LeMembroComposicao(shared::mainConnection().IBTransaction, l.tipo, idMembro);
    if (!m)
        return;
    l.codigo->setText(m->codigo);
    l.unidade->setText(m->unidade);
    if (l.pesoUnitario) {
        const char* qtde = l.tipo == ListaComposicao::Componentes ? "QT_UTILIZADA" : "QT_UTILIZADO";
        const Decimal quantidade = l.dados->fieldByName(QLatin1String(qtde)).asDecimal();
        l.pesoUnitario->setText(valorFicha(m->pesoUnitario.rounded(4), "###,###,##0.000"));
        l.pesoTotalLinha->setText(valorFicha(products::PesoTotalMembro(quantidade, m->pesoUnitario), "###,###,##0.000"));
    }
}

void TfrmPrecificacaoProduto::incluiLinha(Lista& l)
{
    if (!l.dados || idProduto_ <= 0)
        return;
    salvaLinha(l);
    l.dados->insert();
    l.dados->setFieldValue(QStringLiteral("ID_PRODUTO"), idProduto_);
    l.dados->setFieldValue(QStringLiteral("NO_ITEM"), products::Fc_NrItemLista(l.tipo, idProduto_));
    l.binder->refresh();
    if (l.tipo == ListaComposicao::Servicos) {
        l.lkServico->setCurrentIndex(-1);
        l.lkServico->setFocus();
        return;
    }
    const int produto = SelecionaProduto(false, false, 0);
    if (produto > 0)
        l.dados->setFieldValue(l.tipo == ListaComposicao::Componentes ? QStringLiteral("ID_MATERIA_PRIMA")
                                                                       : QStringLiteral("ID_INSUMO"),
                               produto);
    mostraDetalhe(l);
    if (QLineEdit* q = findChild<QLineEdit*>(QStringLiteral("edtQuantidade%1").arg(int(l.tipo) + 1)))
        q->setFocus();
}

void TfrmPrecificacaoProduto::salvaLinha(Lista& l)
{
    if (!l.dados || !editandoFicha(l.dados))
        return;
    l.binder->commitAll();
    const int chave = products::SalvaLinhaComposicao(*l.dados, l.tipo, idProduto_);
    RecalculaTudo();
    carregaLista(l, chave);
}

void TfrmPrecificacaoProduto::excluiLinha(Lista& l)
{
    if (!l.dados || !l.dados->active() || l.dados->isEmpty())
        return;
    if (editandoFicha(l.dados)) {
        l.dados->cancel();
        carregaLista(l);
        return;
    }
    static const char* const perguntas[3] = {"Tem certeza que deseja excluir este componente?",
                                             "Tem certeza que deseja excluir este Insumo?",
                                             "Tem certeza que deseja excluir este Serviço?"};
    if (!platform::ui::askYesNo(QString::fromUtf8(perguntas[int(l.tipo) - 1])))
        return;
    const int chave = l.dados->fieldByName(l.tipo == ListaComposicao::Componentes ? QStringLiteral("ID_PRODUTO_MATERIA_PRIMA")
                                           : l.tipo == ListaComposicao::Insumos   ? QStringLiteral("ID_PRODUTO_INSUMO")
                                                                                  : QStringLiteral("ID_PRODUTO_MAO_OBRA"))
                          .asInteger();
    products::ExcluiLinhaComposicao(shared::mainConnection().IBTransaction, l.tipo, idProduto_, chave);
    carregaLista(l);
    RecalculaTudo();
}

void TfrmPrecificacaoProduto::atualizaLista(Lista& l)
{
    salvaLinha(l);
    carregaLista(l);
    RecalculaTudo();
}

void TfrmPrecificacaoProduto::pesquisaMembro(Lista& l)
{
    if (!l.dados || idProduto_ <= 0)
        return;
    const QString campo = l.tipo == ListaComposicao::Componentes ? QStringLiteral("ID_MATERIA_PRIMA") : QStringLiteral("ID_INSUMO");
    if (!l.dados->isEmpty() && l.dados->fieldByName(campo).asInteger() > 0) {
        const int produto = SelecionaProduto(false, false, 0);
        if (produto <= 0)
            return;
        if (!editandoFicha(l.dados))
            l.dados->edit();
        l.dados->setFieldValue(campo, produto);
        mostraDetalhe(l);
    } else if (!editandoFicha(l.dados)) {
        incluiLinha(l);
    }
}

void TfrmPrecificacaoProduto::incluiProprioProduto()
{
    Lista& l = listas[0];
    if (!l.dados || idProduto_ <= 0)
        return;
    if (l.dados->state() != DataSetState::Insert) {
        salvaLinha(l);
        l.dados->insert();
    }
    l.dados->setFieldValue(QStringLiteral("ID_PRODUTO"), idProduto_);
    l.dados->setFieldValue(QStringLiteral("ID_MATERIA_PRIMA"), idProduto_);
    l.dados->setFieldValue(QStringLiteral("NO_ITEM"), products::Fc_NrItemLista(l.tipo, idProduto_));
    l.dados->setFieldValue(QStringLiteral("QT_UTILIZADA"), QVariant::fromValue(Decimal(1)));
    l.binder->refresh();
    salvaLinha(l);
}

void TfrmPrecificacaoProduto::estadoBotoes()
{
    for (Lista& l : listas) {
        const bool editando = editandoFicha(l.dados);
        const bool temLinhas = l.dados && l.dados->active() && !l.dados->isEmpty();
        const bool comProduto = idProduto_ > 0;
        shell::forms::habilitaPorDireito(l.salvar, editando);
        shell::forms::habilitaPorDireito(l.excluir, temLinhas || (l.dados && l.dados->state() == DataSetState::Insert));
        shell::forms::habilitaPorDireito(l.incluir, comProduto && (l.tipo != ListaComposicao::Servicos || !editando));
    }
}

// --- the costing -----------------------------------------------------------------------------------

void TfrmPrecificacaoProduto::leEdicoes()
{
    binderProduto_->commitAll();
    binderParametro_->commitAll();
    if (!produto_.active() || produto_.isEmpty())
        return;
    auto v = [this](const char* c) { return produto_.fieldByName(QString::fromLatin1(c)).asDecimal(); };
    static const char* const impostos[4] = {"PO_IMPOSTO1", "PO_IMPOSTO2", "PO_IMPOSTO3", "PO_IMPOSTO4"};
    static const char* const outros[12] = {"PO_OUTROS_CUSTOS1", "PO_OUTROS_CUSTOS2", "PO_OUTROS_CUSTOS3",
                                           "PO_OUTROS_CUSTOS4", "PO_OUTROS_CUSTOS5", "PO_OUTROS_CUSTOS6",
                                           "PO_OUTROS_CUSTOS_7", "PO_OUTROS_CUSTOS_8", "PO_OUTROS_CUSTOS_9",
                                           "PO_OUTROS_CUSTOS_10", "PO_OUTROS_CUSTOS_11", "PO_OUTROS_CUSTOS_12"};
    for (int i = 0; i < 4; ++i)
        entrada_.impostos[size_t(i)] = v(impostos[i]);
    for (int i = 0; i < 12; ++i)
        entrada_.outrosCustos[size_t(i)] = v(outros[i]);
    entrada_.margem = v("PO_MARGEM");
    entrada_.margemAtacado = v("PO_MARGEM_ATACADO");
    entrada_.concorrente = v("VL_CONCORRENTE");
    entrada_.negociado = v("VL_NEGOCIADO");
    entrada_.precoBase = v("VL_PRECO_BASE");
    entrada_.atacado = v("VL_ATACADO");
    entrada_.varejo = v("VL_VENDA");
    if (parametro_.active() && !parametro_.isEmpty())
        entrada_.custoFixo = parametro_.fieldByName(QStringLiteral("PO_CUSTO_FIXO")).asDecimal();
}

void TfrmPrecificacaoProduto::RecalculaTudo()
{
    if (idProduto_ <= 0)
        return;
    products::TotaisComposicao t;
    entrada_ = products::RecalculaComposicao(idProduto_, &t);
    for (Lista& l : listas)
        if (l.dados && l.dados->active() && !editandoFicha(l.dados)) {
            l.dados->refresh();
        }
    listas[0].pesoTotal->setText(valorFicha(t.pesoComponentes, "###,###,##0.000"));
    listas[1].pesoTotal->setText(valorFicha(t.pesoInsumos, "###,###,##0.000"));
    RecalculaPrecos();
}

void TfrmPrecificacaoProduto::RecalculaPrecos()
{
    leEdicoes();
    custeio_ = products::CalculaCusteio(entrada_);
    mostraCusteio();
}

void TfrmPrecificacaoProduto::mostraCusteio()
{
    const products::Custeio& c = custeio_;
    listas[0].custoTotal->setText(valorFicha(entrada_.componentes));
    listas[1].custoTotal->setText(valorFicha(entrada_.insumos));
    listas[2].custoTotal->setText(valorFicha(entrada_.servicos));
    lblCustoComponentes->setText(valorFicha(entrada_.componentes));
    lblCustoInsumos->setText(valorFicha(entrada_.insumos));
    lblCustoServicos->setText(valorFicha(entrada_.servicos));
    lblCustoTotal->setText(valorFicha(c.custoTotal));
    lblTotalImpostos->setText(valorFicha(c.totalImpostos, "##0.00"));
    lblTotalOutrosCustos->setText(valorFicha(c.totalOutrosCustos, "##0.00"));
    lblPorcentagemTotal->setText(valorFicha(c.porcentagemTotal, "##0.00"));
    lblMarkup->setText(valorFicha(c.markup, "##0.000000"));
    lblPreco[0]->setText(valorFicha(c.calculado.preco));
    const products::MargemPreco* m[3] = {&c.calculado, &c.concorrente, &c.negociado};
    for (size_t i = 0; i < 3; ++i) {
        lblMargem[i]->setText(valorFicha(m[i]->margem));
        lblPorcentagem[i]->setText(valorFicha(m[i]->porcentagem, "##0.00"));
    }
    const Decimal atual[3] = {c.precoBaseAtual, c.atacadoAtual, c.varejoAtual};
    const Decimal novo[3] = {c.novoPrecoBase, c.novoAtacado, c.novoVarejo};
    const Decimal reajuste[3] = {c.reajusteBase, c.reajusteAtacado, c.reajusteVarejo};
    const Decimal variacao[3] = {c.variacaoBase, c.variacaoAtacado, c.variacaoVarejo};
    for (size_t i = 0; i < 3; ++i) {
        lblAtual[i]->setText(valorFicha(atual[i]));
        lblNovo[i]->setText(valorFicha(novo[i]));
        lblReajuste[i]->setText(valorFicha(reajuste[i], "##0.00"));
        lblVariacao[i]->setText(valorFicha(variacao[i]));
        lblLegenda[i]->setText(products::LegendaVariacao(atual[i], novo[i]));
    }
    lblLucroAtual[1]->setText(valorFicha(c.lucroAtacadoAtual, "##0.00"));
    lblLucroAtual[2]->setText(valorFicha(c.lucroVarejoAtual, "##0.00"));
    shell::forms::habilitaPorDireito(btnAtualizarPrecoBase, c.atualizaBase);
    shell::forms::habilitaPorDireito(btnAtualizarPrecoAtacado, c.atualizaAtacado);
    shell::forms::habilitaPorDireito(btnAtualizarPrecoVarejo, c.atualizaVarejo);
}

void TfrmPrecificacaoProduto::SalvaProduto()
{
    if (idProduto_ <= 0)
        platform::ui::refuse(QStringLiteral("Informe o Produto"));
    binderProduto_->commitAll();
    binderParametro_->commitAll();
    auto& tr = shared::mainConnection().IBTransaction;
    platform::db::UnitOfWork unidade(tr, {&parametro_, &produto_});
    for (DataSet* ds : {&parametro_, &produto_}) {
        if (editandoFicha(ds))
            ds->post();
        if (ds->updatesPending())
            ds->applyUpdates();
    }
    unidade.commit();
}

void TfrmPrecificacaoProduto::AtualizaPreco(products::PrecoAtualizado preco)
{
    if (idProduto_ <= 0)
        return;
    RecalculaPrecos();
    const products::Custeio c = custeio_;
    const bool permitido = preco == products::PrecoAtualizado::Base      ? c.atualizaBase
                           : preco == products::PrecoAtualizado::Atacado ? c.atualizaAtacado
                                                                        : c.atualizaVarejo;
    if (!permitido)
        return;
    if (preco != products::PrecoAtualizado::Base)
        SalvaProduto();
    const Decimal valor = preco == products::PrecoAtualizado::Base      ? c.novoPrecoBase
                          : preco == products::PrecoAtualizado::Atacado ? c.novoAtacado
                                                                       : c.novoVarejo;
    products::GravaPrecoCusteio(idProduto_, preco, valor);
    if (editandoFicha(&produto_))
        produto_.cancel();
    produto_.close();
    produto_.open();
    binderProduto_->refresh();
    RecalculaPrecos();
}

void TfrmPrecificacaoProduto::ImprimeFicha()
{
    if (idProduto_ <= 0 || informacoes_.isEmpty())
        return;
    auto* relatorio = new Tfrmrel_ComposicaoProdutos;
    relatorio->itCodProduto = idProduto_;
    relatorio->itNomeProduto = informacoes_.fieldByName(QStringLiteral("NM_PRODUTO")).asString().trimmed();
    relatorio->itCdInternoProduto = informacoes_.fieldByName(QStringLiteral("CD_PRODUTO")).asString().trimmed();
    relatorio->AbreConsultas();
    platform::ui::ReportPreview* preview = relatorio->Preview();
    preview->setParent(nullptr, Qt::Window);
    preview->setObjectName(QStringLiteral("previewFichaTecnica"));
    preview->setWindowModality(Qt::ApplicationModal);
    preview->showMaximized();
    connect(preview, &QObject::destroyed, relatorio, &QObject::deleteLater);
}
