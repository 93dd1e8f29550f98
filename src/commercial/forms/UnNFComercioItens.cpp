// Tabs "2.Produtos" and "6.Detalhes Técnicos" of the operation form: the
// item lines and the equipment serial numbers. The widgets bind
// commercial::ItensOperacao and commercial::SeriesOperacao, which hold the
// rules; these handlers only route clicks, keys and focus.

#include "commercial/forms/UnNFComercio.h"

#include "data/UnDmProdutos.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnDireitos.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using commercial::Aba;
using platform::db::DataSet;
using platform::db::DataSetState;

struct TfrmNFComercio::DetalhesItensSeries : commercial::TelaItensOperacao, commercial::TelaSeriesOperacao {
    explicit DetalhesItensSeries(TfrmNFComercio& f) : form(f), itens(*dmProdutos, *this), series(*this) {}

    TfrmNFComercio& form;
    commercial::ItensOperacao itens;
    commercial::SeriesOperacao series;
    platform::ui::FieldBinder* binderItens = nullptr;
    // The serial numbers' dataset is ours: its source and binder go before it.
    std::unique_ptr<platform::db::DataSource> dsNoSerie;
    std::unique_ptr<platform::ui::FieldBinder> binderSerie;

    // --- commercial::TelaItensOperacao ---
    void focaProduto() override
    {
        if (form.RxDBLookupCombo11->isEnabled())
            form.RxDBLookupCombo11->setFocus();
    }
    void focaQuantidade() override { form.DBEdit16->setFocus(); }
    void focaUnitario() override { form.DBEdit17->setFocus(); }
    void mostraContagemItens(int n) override { form.lblItens->setText(QStringLiteral("Itens: %1").arg(n)); }
    void habilitaGradeLinhas(bool sim) override
    {
        form.RxDBGrid1->setEnabled(sim);
        form.RxDBGrid1->viewport()->update();
    }
    void mostraUnidade(const QString& u) override { form.lblUnidade->setText(u); }

    // --- commercial::TelaSeriesOperacao ---
    void mostraPosicao(const QString& t) override
    {
        if (form.lblPosicaoSerie)
            form.lblPosicaoSerie->setText(t);
    }
    void focaEquipamento() override
    {
        if (form.RxDBLookupCombo14->isEnabled())
            form.RxDBLookupCombo14->setFocus();
    }
    void mostraAbaSeries() override { form.pc->setCurrentIndex(5); }
};

namespace {

void preencheProdutos(QComboBox* combo, const QString& sql)
{
    const QVariant atual = combo->currentData();
    combo->blockSignals(true);
    combo->clear();
    combo->addItem(QString(), QVariant());
    auto& c = shared::mainConnection();
    platform::db::Query q(&c.IBDezeridi, &c.IBTransaction);
    q.setSql(sql);
    q.open();
    for (; !q.eof(); q.next())
        combo->addItem(q.field(1).asString(), q.field(0).asInteger());
    const int i = combo->findData(atual);
    combo->setCurrentIndex(i < 0 ? 0 : i);
    combo->blockSignals(false);
}

QPushButton* botaoDetalhe(const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    b->setEnabled(false);
    return b;
}

QLineEdit* editDetalhe(const char* nome)
{
    auto* e = new QLineEdit;
    e->setObjectName(QLatin1String(nome));
    return e;
}

bool emEdicao(const DataSet& ds) { return ds.state() == DataSetState::Edit || ds.state() == DataSetState::Insert; }

}  // namespace

commercial::ItensOperacao& TfrmNFComercio::itens() { return detalhes_->itens; }
commercial::SeriesOperacao& TfrmNFComercio::series() { return detalhes_->series; }

void TfrmNFComercio::montaAbasItensSeries(QWidget* abaItens, QWidget* abaSeries)
{
    detalhes_ = std::make_shared<DetalhesItensSeries>(*this);
    DetalhesItensSeries& d = *detalhes_;
    if (!shared::displayMasks().sMascaraValor.isEmpty())
        d.itens.mascaraValor = shared::displayMasks().sMascaraValor;

    // Tab 2: the lines of the document.
    dsPadrao1 = new platform::db::DataSource(this);
    dsPadrao1->setDataSet(&dmProdutos->IBQ_NF_Comercio_Item);
    d.binderItens = new platform::ui::FieldBinder(dsPadrao1, this);
    RxDBLookupCombo11 = new QComboBox;
    RxDBLookupCombo11->setObjectName(QStringLiteral("RxDBLookupCombo11"));
    DBEdit14 = editDetalhe("DBEdit14");
    DBEdit14->setMaxLength(120);
    DBEdit16 = editDetalhe("DBEdit16");
    DBEdit17 = editDetalhe("DBEdit17");
    DBEdit18 = editDetalhe("DBEdit18");
    lblUnidade = new QLabel;
    lblUnidade->setObjectName(QStringLiteral("lblUnidade"));
    lblItens = new QLabel;
    lblItens->setObjectName(QStringLiteral("lblItens"));
    btnIncluirItem = botaoDetalhe("btnIncluir1", QStringLiteral("Incluir (1)"));
    btnSalvarItem = botaoDetalhe("btnSalvar1", QStringLiteral("Salvar (1)"));
    btnExcluirItem = botaoDetalhe("btnExcluir1", QStringLiteral("Excluir (1)"));
    RxDBGrid1 = new QTableView;
    RxDBGrid1->setObjectName(QStringLiteral("RxDBGrid1"));
    RxDBGrid1->setModel(new platform::ui::DataSetModel(dsPadrao1, RxDBGrid1));
    RxDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    RxDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);

    d.binderItens->bind(RxDBLookupCombo11, QStringLiteral("ID_PRODUTO"));
    d.binderItens->bind(DBEdit14, QStringLiteral("NM_PRODUTO"));
    d.binderItens->bind(DBEdit16, QStringLiteral("QT_PRODUTO"));
    d.binderItens->bind(DBEdit17, QStringLiteral("VL_UNITARIO"));
    d.binderItens->bind(DBEdit18, QStringLiteral("VL_TOTAL"));

    auto* linha = new QFormLayout;
    linha->addRow(QStringLiteral("Produto"), RxDBLookupCombo11);
    linha->addRow(QStringLiteral("Descrição p/ NF"), DBEdit14);
    auto* qtde = new QHBoxLayout;
    qtde->addWidget(DBEdit16);
    qtde->addWidget(lblUnidade);
    linha->addRow(QStringLiteral("Quantidade"), qtde);
    linha->addRow(QStringLiteral("Valor Unitário"), DBEdit17);
    linha->addRow(QStringLiteral("Valor Total"), DBEdit18);
    auto* botoes = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{btnIncluirItem, btnSalvarItem, btnExcluirItem, lblItens})
        botoes->addWidget(w);
    botoes->addStretch();
    auto* v = new QVBoxLayout(abaItens);
    v->addLayout(linha);
    v->addLayout(botoes);
    v->addWidget(RxDBGrid1, 1);

    connect(btnIncluirItem, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnIncluirItemClick(); }); });
    connect(btnSalvarItem, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnSalvarItemClick(); }); });
    connect(btnExcluirItem, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnExcluirItemClick(); }); });
    connect(RxDBLookupCombo11, &QComboBox::activated, this, [this](int i) {
        const int id = RxDBLookupCombo11->itemData(i).toInt();
        shell::runGuarded([&] { itens().ProdutoEscolhido(id); });
    });
    // Leaving the quantity brings the total along; leaving the unit price
    // runs its checks too.
    connect(DBEdit16, &QLineEdit::editingFinished, this, [this] {
        shell::runGuarded([this] {
            detalhes_->binderItens->commitAll();
            itens().RecalculaTotal();
        });
    });
    connect(DBEdit17, &QLineEdit::editingFinished, this, [this] {
        shell::runGuarded([this] {
            detalhes_->binderItens->commitAll();
            DBEdit17Exit();
        });
    });

    // Tab 6: the equipment serial numbers.
    d.dsNoSerie = std::make_unique<platform::db::DataSource>(nullptr);
    d.dsNoSerie->setDataSet(&d.series.IBQ_NoSerie);
    d.binderSerie = std::make_unique<platform::ui::FieldBinder>(d.dsNoSerie.get(), nullptr);
    RxDBLookupCombo14 = new QComboBox;
    RxDBLookupCombo14->setObjectName(QStringLiteral("RxDBLookupCombo14"));
    edtNoSerie = editDetalhe("DBEdit61");
    edtNoSerie->setMaxLength(20);
    lblPosicaoSerie = new QLabel(QStringLiteral("0 de 0"));
    lblPosicaoSerie->setObjectName(QStringLiteral("lblPosicaoSerie"));
    bttIncluirSerie = botaoDetalhe("bttIncluirSerie", QStringLiteral("Incluir (5)"));
    bttSalvarSerie = botaoDetalhe("bttSalvarSerie", QStringLiteral("Salvar (5)"));
    bttExcluirSerie = botaoDetalhe("bttExcluirSerie", QStringLiteral("Excluir (5)"));
    gradeSerie = new QTableView;
    gradeSerie->setObjectName(QStringLiteral("RxDBGrid6"));
    gradeSerie->setModel(new platform::ui::DataSetModel(d.dsNoSerie.get(), d.dsNoSerie.get()));
    gradeSerie->setEditTriggers(QAbstractItemView::NoEditTriggers);
    d.binderSerie->bind(RxDBLookupCombo14, QStringLiteral("ID_PRODUTO"));
    d.binderSerie->bind(edtNoSerie, QStringLiteral("NO_SERIE"));
    auto* serie = new QFormLayout;
    serie->addRow(QStringLiteral("Equipamento"), RxDBLookupCombo14);
    serie->addRow(QStringLiteral("Nº Série"), edtNoSerie);
    auto* botoesSerie = new QHBoxLayout;
    for (QWidget* w : std::initializer_list<QWidget*>{bttIncluirSerie, bttSalvarSerie, bttExcluirSerie, lblPosicaoSerie})
        botoesSerie->addWidget(w);
    botoesSerie->addStretch();
    auto* vs = new QVBoxLayout(abaSeries);
    vs->addLayout(serie);
    vs->addLayout(botoesSerie);
    vs->addWidget(gradeSerie, 1);
    connect(bttIncluirSerie, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { bttIncluirSerieClick(); }); });
    connect(bttSalvarSerie, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { bttSalvarSerieClick(); }); });
    connect(bttExcluirSerie, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { bttExcluirSerieClick(); }); });
    connect(RxDBLookupCombo14, &QComboBox::activated, this, [this](int i) {
        const int id = RxDBLookupCombo14->itemData(i).toInt();
        shell::runGuarded([&] { series().ProdutoEscolhido(id); });
    });
}

// --- buttons ---------------------------------------------------------------------------------------

void TfrmNFComercio::btnIncluirItemClick()
{
    detalhes_->binderItens->commitAll();
    itens().Incluir();
    detalhes_->binderItens->refresh();
}

void TfrmNFComercio::btnSalvarItemClick()
{
    detalhes_->binderItens->commitAll();
    itens().Salvar();
    detalhes_->binderItens->refresh();
}

void TfrmNFComercio::btnExcluirItemClick()
{
    itens().Excluir();
    detalhes_->binderItens->refresh();
}

void TfrmNFComercio::bttIncluirSerieClick()
{
    detalhes_->binderSerie->commitAll();
    series().Incluir();
    detalhes_->binderSerie->refresh();
}

void TfrmNFComercio::bttSalvarSerieClick()
{
    detalhes_->binderSerie->commitAll();
    series().Salvar();
    detalhes_->binderSerie->refresh();
}

void TfrmNFComercio::bttExcluirSerieClick()
{
    series().Excluir();
    detalhes_->binderSerie->refresh();
}

// --- keys and enabling -------------------------------------------------------------------------------

bool TfrmNFComercio::teclaDetalhe(QKeyEvent* e)
{
    if (e->modifiers() != Qt::NoModifier || AbrirDataSet == QLatin1String("N"))
        return false;
    const int aba = pc->currentIndex();
    auto aciona = [](QPushButton* b, bool foca) {
        if (b->isEnabled()) {
            if (foca)
                b->setFocus();
            b->click();
        }
        return true;
    };
    if (aba == 1) {
        switch (e->key()) {
        case Qt::Key_F2: return aciona(btnIncluirItem, true);
        case Qt::Key_F3: return aciona(btnSalvarItem, true);
        case Qt::Key_F5: return aciona(btnExcluirItem, false);
        default: return false;
        }
    }
    if (aba == 5) {
        switch (e->key()) {
        case Qt::Key_F2:
            aciona(bttIncluirSerie, false);
            detalhes_->focaEquipamento();
            return true;
        case Qt::Key_F3: return aciona(bttSalvarSerie, false);
        case Qt::Key_F5: {
            TfrmClassePrincipal* mw = principal();
            if (!mw || mw->bttExcluir->isEnabled())
                aciona(bttExcluirSerie, false);
            return true;
        }
        default: return false;
        }
    }
    return false;
}

void TfrmNFComercio::habilitaBotoesDetalhe()
{
    if (!detalhes_)
        return;
    DataSet& nf = dmProdutos->IBQ_NF_Comercio;
    const bool temLinha = nf.active() && (!nf.isEmpty() || nf.state() == DataSetState::Insert);
    const int situacao = temLinha ? nf.fieldByName(QStringLiteral("ID_ST_NF")).asInteger() : 0;
    const bool editavel = temLinha && commercial::permiteEditarLinhas(commercial::situacaoDe(situacao));
    const bool temId = temLinha && nf.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger() > 0;
    // Only where the group holds the button (the base form's tag 1).
    auto permite = [](QPushButton* b) { return shell::TagComponente(b) == 1; };
    for (QPushButton* b : {btnIncluirItem, btnSalvarItem, btnExcluirItem})
        b->setEnabled(editavel && permite(b));
    for (QPushButton* b : {bttIncluirSerie, bttSalvarSerie, bttExcluirSerie})
        b->setEnabled(editavel && temId && permite(b));
}

// --- what the controller asks of the tabs -----------------------------------------------------------

bool TfrmNFComercio::linhaPendente(Aba aba)
{
    if (aba == Aba::Parcelas)
        return parcelaPendente();
    if (!detalhes_)
        return false;
    if (aba == Aba::Itens)
        return emEdicao(dmProdutos->IBQ_NF_Comercio_Item) && btnSalvarItem->isEnabled();
    if (aba == Aba::InfTecnicas)
        return emEdicao(series().IBQ_NoSerie) && bttSalvarSerie->isEnabled();
    return false;
}

void TfrmNFComercio::salvaLinha(Aba aba)
{
    if (aba == Aba::Parcelas)
        return btnSalvarDuplicataClick();
    if (aba == Aba::Itens)
        btnSalvarItemClick();
    else if (aba == Aba::InfTecnicas)
        bttSalvarSerieClick();
}

void TfrmNFComercio::preparaAba(Aba aba)
{
    if (aba == Aba::Parcelas) {
        abreParcelas(true);
        return habilitaBotoesParcelas();
    }
    if (!detalhes_)
        return;
    if (aba == Aba::Itens) {
        preencheProdutos(RxDBLookupCombo11, QStringLiteral("select id_produto, nm_produto from cad_produto order by nm_produto"));
        itens().StartTabela();
        detalhes_->mostraContagemItens(itens().contagem());
        detalhes_->binderItens->refresh();
    } else if (aba == Aba::InfTecnicas) {
        preencheProdutos(RxDBLookupCombo14,
                         QStringLiteral("select p.id_produto, p.nm_produto from cad_produto p inner join tab_tipo_produto t "
                                        "on (t.id_tp_produto = p.id_tp_produto) where t.ct_equipamento = 'S' "
                                        "order by p.nm_produto"));
        series().Abre(operacaoMostrada());
        detalhes_->binderSerie->refresh();
    }
    habilitaBotoesDetalhe();
}

void TfrmNFComercio::habilitaGradeItens(bool sim)
{
    if (RxDBGrid1)
        detalhes_->habilitaGradeLinhas(sim);
}
