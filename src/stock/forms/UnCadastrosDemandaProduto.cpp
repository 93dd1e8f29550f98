#include "stock/forms/UnCadastrosDemandaProduto.h"

#include "data/UnDmDezeridi.h"
#include "data/forms/ListaLookUpTela.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shared/UnNumeros.h"
#include "shell/forms/UnClassePrincipal.h"
#include "stock/UnCadastrosDemandaProduto.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using platform::db::DataSet;

namespace {

struct CampoDemanda {
    const char* rotulo;
    const char* campo;
    const char* dica;
    const char* unidade;  // "u" the unit, "v" unit / Vendas, otherwise the text
};

const CampoDemanda kCamposDemanda[] = {
    {"A) Qtde Total Operações", "QT_OPERACAO_VENDA", "", "Vendas"},
    {"B) Qtde Total Vendida", "QT_VENDA", "", "u"},
    {"C) Valor das Vendas", "VL_VENDA", "", ""},
    {"D) Preço Médio de Venda", "VL_PRECO_MEDIO", "D = C / B", ""},
    {"E) Qtde Vendas Atípicas", "QT_VENDA_ATIPICA", "", "u"},
    {"F) Qtde Vendas Normais", "QT_VENDAS_NORMAIS", "F = B - E", "u"},
    {"G) Qtde Dias Com Estoque", "QT_DIAS_COM_ESTOQUE", "G = qtde de dias no mes - H", "Dias"},
    {"H) Qtde Dias Sem Estoque", "QT_DIAS_ZERADO", "", "Dias"},
    {"I) Qtde Vendas Perdidas", "QT_VENDA_PERDIDA", "", "u"},
    {"J) Qtde Perda Estimadas", "QT_PERDA_ESTOQUE", "", "u"},
    {"K) Qtde Perda Lançada", "QT_PERDA", "", "u"},
    {"L) Qtde Demanda Considerada", "QT_DEMANDA_CONSIDERADA", "L = F + I + ( J ou K )", "u"},
    {"M) Qtde Operações no Atacado", "QT_OPERACAO_VENDA_ATACADO", "", "Vendas"},
    {"N) Qtde Vendida no Atacado", "QT_VENDA_ATACADO", "", "u"},
    {"O) Venda Média no Atacado", "VL_MEDIA_ATACADO", "O = N / M", "v"},
    {"P) Qtde Operações no Varejo", "QT_OPERACAO_VAREJO", "P = A - M", "Vendas"},
    {"Q) Qtde Vendida no Varejo", "QT_VENDA_VAREJO", "Q = B - N", "u"},
    {"R) Venda Média no Varejo", "VL_MEDIA_VAREJO", "R = Q / P", "v"},
    {"S) Custo da Mercadoria Vendida", "VL_CMV", "Qtde da Venda * Custo Médio", ""},
    {"T) Custo Médio de Venda", "VL_CUSTO_MEDIO_VENDA", "T = S / B", ""},
};

QLineEdit* leituraDemanda(const QString& nome)
{
    auto* e = new QLineEdit;
    e->setObjectName(nome);
    e->setReadOnly(true);
    e->setAlignment(Qt::AlignRight);
    e->setMaximumWidth(160);
    return e;
}

void mascarasDemanda(DataSet& ds, std::initializer_list<const char*> quantidades, std::initializer_list<const char*> valores)
{
    const QString q = shared::displayMasks().sMascaraQuantidade.trimmed();
    const QString v = shared::displayMasks().sMascaraValor.trimmed();
    for (const char* c : quantidades)
        if (ds.fieldIndex(QLatin1String(c)) >= 0 && !q.isEmpty())
            ds.fieldDef(QLatin1String(c)).displayFormat = q;
    for (const char* c : valores)
        if (ds.fieldIndex(QLatin1String(c)) >= 0 && !v.isEmpty())
            ds.fieldDef(QLatin1String(c)).displayFormat = v;
}

void escondeEdicaoDemanda(TfrmClassePrincipal* mw)
{
    if (!mw)
        return;
    for (QToolButton* b : {mw->bttIncluir, mw->bttSalvar, mw->bttExcluir, mw->bttCancelar})
        if (b)
            b->setVisible(false);
}

}  // namespace

// --- history ---------------------------------------------------------------------------------------------

TfrmParConsultaHistoricoDemandaProduto::TfrmParConsultaHistoricoDemandaProduto(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmParConsultaHistoricoDemandaProduto"));
    setWindowTitle(QStringLiteral("Demandas de Produtos"));
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    auto* ficha = new QWidget;
    ficha->setObjectName(QStringLiteral("TabSheet1"));
    auto* raiz = new QVBoxLayout(ficha);
    auto* topo = new QHBoxLayout;
    lblProduto = new QLabel;
    lblProduto->setObjectName(QStringLiteral("lblProduto"));
    DBEditMes = leituraDemanda(QStringLiteral("DBEditMes"));
    DBEditAno = leituraDemanda(QStringLiteral("DBEditAno"));
    DBEditMes->setMaximumWidth(50);
    DBEditAno->setMaximumWidth(70);
    binder_->bind(DBEditMes, QStringLiteral("NO_MES"));
    binder_->bind(DBEditAno, QStringLiteral("NO_ANO"));
    topo->addWidget(new QLabel(QStringLiteral("Produto")));
    topo->addWidget(lblProduto, 1);
    topo->addWidget(new QLabel(QStringLiteral("Mês / Ano")));
    topo->addWidget(DBEditMes);
    topo->addWidget(new QLabel(QStringLiteral("/")));
    topo->addWidget(DBEditAno);
    raiz->addLayout(topo);
    auto* corpo = new QHBoxLayout;
    auto* principal = new QGridLayout;
    auto* adicionais = new QGroupBox(QStringLiteral("Informações Adicionais"));
    auto* ga = new QGridLayout(adicionais);
    int i = 0;
    for (const CampoDemanda& c : kCamposDemanda) {
        auto* e = leituraDemanda(QStringLiteral("DBEdit%1").arg(i + 1));
        e->setToolTip(QString::fromUtf8(c.dica));
        binder_->bind(e, QLatin1String(c.campo));
        campos << e;
        auto* u = new QLabel;
        u->setProperty("tipoUnidade", QString::fromUtf8(c.unidade));
        if (qstrcmp(c.unidade, "u") != 0 && qstrcmp(c.unidade, "v") != 0)
            u->setText(QString::fromUtf8(c.unidade));
        unidades << u;
        QGridLayout* g = i < 12 ? principal : ga;
        const int linha = i < 12 ? i : i - 12;
        g->addWidget(new QLabel(QString::fromUtf8(c.rotulo)), linha, 0);
        g->addWidget(e, linha, 1);
        g->addWidget(u, linha, 2);
        ++i;
    }
    corpo->addLayout(principal);
    corpo->addWidget(adicionais, 0, Qt::AlignTop);
    raiz->addLayout(corpo);
    raiz->addStretch();
    pc->addTab(ficha, QStringLiteral("Ficha"));
    binder_->setReadOnly(ficha, true);
    DBGrid1 = montaTabela();
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this] { DBEdit13Change(); });
    resize(900, 520);
}

void TfrmParConsultaHistoricoDemandaProduto::FormShow()
{
    if (DmDezeridi) {
        NomeDataSet = &DmDezeridi->IBQ_MovDemandaProduto;
        mascarasDemanda(*NomeDataSet,
                        {"QT_VENDA", "QT_VENDA_ATIPICA", "QT_VENDAS_NORMAIS", "QT_PERDA", "QT_VENDA_PERDIDA", "QT_PERDA_ESTOQUE",
                         "QT_DEMANDA_CONSIDERADA", "QT_VENDA_ATACADO", "QT_VENDA_VAREJO", "VL_MEDIA_ATACADO", "VL_MEDIA_VAREJO"},
                        {"VL_PRECO_MEDIO", "VL_CMV"});
    }
    for (QLabel* u : unidades)
        if (u->property("tipoUnidade").toString().size() == 1)
            u->clear();
    produtoMostrado_ = -1;
    TfrmCadastroPadrao::FormShow();
    if (permissaoAcesso()) {
        binder_->refresh();
        produtoMostrado_ = -1;
        DBEdit13Change();
    }
}

void TfrmParConsultaHistoricoDemandaProduto::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    escondeEdicaoDemanda(principal());
}

void TfrmParConsultaHistoricoDemandaProduto::DBEdit13Change()
{
    DataSet* ds = dsPadrao->dataSet();
    const int produto = ds && ds->active() && !ds->isEmpty() ? ds->fieldByName(QStringLiteral("ID_PRODUTO")).asInteger() : 0;
    if (produto == produtoMostrado_)
        return;
    produtoMostrado_ = produto;
    const stock::NomeUnidadeProduto n = stock::LeNomeUnidadeProduto(produto);
    lblProduto->setText(n.nome);
    for (QLabel* u : unidades) {
        const QString tipo = u->property("tipoUnidade").toString();
        if (tipo == QLatin1String("u"))
            u->setText(n.unidade);
        else if (tipo == QLatin1String("v"))
            u->setText(n.unidade.isEmpty() ? QString() : n.unidade + QStringLiteral(" / Vendas"));
    }
}

// --- forecast --------------------------------------------------------------------------------------------

TfrmConsultarDemandaPrevistaProduto::TfrmConsultarDemandaPrevistaProduto(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmConsultarDemandaPrevistaProduto"));
    setWindowTitle(QStringLiteral("Demandas Previstas de Produtos"));
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);
    auto* ficha = new QWidget;
    ficha->setObjectName(QStringLiteral("TabSheet1"));
    auto* f = new QFormLayout(ficha);
    lblProduto = new QLabel;
    lblProduto->setObjectName(QStringLiteral("lblProduto"));
    f->addRow(QStringLiteral("Produto"), lblProduto);
    DBEditMes = leituraDemanda(QStringLiteral("DBEditMes"));
    DBEditAno = leituraDemanda(QStringLiteral("DBEditAno"));
    DBEditMes->setMaximumWidth(50);
    DBEditAno->setMaximumWidth(70);
    binder_->bind(DBEditMes, QStringLiteral("NO_MES"));
    binder_->bind(DBEditAno, QStringLiteral("NO_ANO"));
    auto* mesAno = new QHBoxLayout;
    mesAno->addWidget(DBEditMes);
    mesAno->addWidget(new QLabel(QStringLiteral("/")));
    mesAno->addWidget(DBEditAno);
    mesAno->addStretch();
    f->addRow(QStringLiteral("Mês / Ano"), mesAno);
    DBEditQtde = new QLineEdit;
    DBEditQtde->setObjectName(QStringLiteral("DBEditQtde"));
    DBEditQtde->setAlignment(Qt::AlignRight);
    DBEditQtde->setMaximumWidth(160);
    binder_->bind(DBEditQtde, QStringLiteral("QT_DEMANDA_PREVISTA"));
    lblUnidade = new QLabel;
    lblUnidade->setObjectName(QStringLiteral("lblUnidade"));
    auto* qtde = new QHBoxLayout;
    qtde->addWidget(DBEditQtde);
    qtde->addWidget(lblUnidade);
    qtde->addStretch();
    auto* lQtde = new QLabel(QStringLiteral("&Demanda Prevista"));
    lQtde->setBuddy(DBEditQtde);
    f->addRow(lQtde, qtde);
    cbMetodo = new QComboBox;
    cbMetodo->setObjectName(QStringLiteral("cbMetodo"));
    cbSituacao = new QComboBox;
    cbSituacao->setObjectName(QStringLiteral("cbSituacao"));
    f->addRow(QStringLiteral("Método de Previsão"), cbMetodo);
    f->addRow(QStringLiteral("Situação do Cálculo"), cbSituacao);
    binder_->bind(cbMetodo, QStringLiteral("ID_PREVISAO_DEMANDA"));
    binder_->bind(cbSituacao, QStringLiteral("ID_SITUACAO_PREVISAO"));
    binder_->setReadOnly(cbMetodo, true);
    binder_->setReadOnly(cbSituacao, true);
    binder_->setReadOnly(DBEditMes, true);
    binder_->setReadOnly(DBEditAno, true);
    pc->addTab(ficha, QStringLiteral("Ficha"));
    DBGrid1 = montaTabela();
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this] { DBEdit1Change(); });
    connect(dsPadrao, &platform::db::DataSource::stateChanged, this, [this] { estado(); });
    resize(560, 260);
}

void TfrmConsultarDemandaPrevistaProduto::FormShow()
{
    if (DmDezeridi) {
        NomeDataSet = &DmDezeridi->IBQ_DemandaPrevistaProduto;
        mascarasDemanda(*NomeDataSet, {"QT_DEMANDA_PREVISTA"}, {});
    }
    data::forms::encheListaLookUp(cbMetodo, QStringLiteral("IBQ_PrevisaoDemanda"));
    data::forms::encheListaLookUp(cbSituacao, QStringLiteral("IBQ_SituacaoPrevisao"));
    HabilitaQtdeDemandaPrevista(false);
    lblUnidade->clear();
    TfrmCadastroPadrao::FormShow();
    if (permissaoAcesso()) {
        binder_->refresh();
        estado();
        DBEdit1Change();
    }
}

void TfrmConsultarDemandaPrevistaProduto::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    escondeEdicaoDemanda(principal());
}

void TfrmConsultarDemandaPrevistaProduto::estado()
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds)
        return;
    // No forecast is inserted here.
    if (ds->state() == platform::db::DataSetState::Insert) {
        ds->cancel();
        return;
    }
    HabilitaQtdeDemandaPrevista(ds->active() && !ds->isEmpty());
}

void TfrmConsultarDemandaPrevistaProduto::HabilitaQtdeDemandaPrevista(bool habilita)
{
    binder_->setReadOnly(DBEditQtde, !habilita);
    QPalette p = DBEditQtde->palette();
    p.setColor(QPalette::Base, habilita ? palette().color(QPalette::Base) : QColor(Qt::lightGray));
    DBEditQtde->setPalette(p);
}

void TfrmConsultarDemandaPrevistaProduto::DBEdit1Change()
{
    DataSet* ds = dsPadrao->dataSet();
    const int produto = ds && ds->active() && !ds->isEmpty() ? ds->fieldByName(QStringLiteral("ID_PRODUTO")).asInteger() : 0;
    const stock::NomeUnidadeProduto n = stock::LeNomeUnidadeProduto(produto);
    lblProduto->setText(n.nome);
    lblUnidade->setText(produto > 0 ? n.unidade : QString());
}
