/*
 * Stock figures of one product are shown on pages that the caller owns, and the widgets are built
 * into those pages once, at construction. mostra() is the entry point: it stores the product,
 * loads the current stock and the status labels, and then fills just the page that is in front.
 * The pages share the current stock in `atual_` and the company total in `totalEstoque_`, whose
 * flag `totalLido_` tells whether it belongs to the product shown. The figures come from the
 * object returned by visoesEstoqueProduto(), and without one the grids are emptied. A double click
 * on a forecast day opens a modal dialog with that day's movements.
 */
#include "products/forms/UnEstoqueProdutoAbas.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "platform/ui/DataSetModel.h"
#include "shared/UnNumeros.h"
#include "shell/forms/Application.h"

#include <QBrush>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

using platform::Decimal;

namespace {

QString estAbaQtde(const Decimal& d) { return shared::formatMasked(d, shared::displayMasks().sMascaraQuantidade); }

// Creates a read-only grid with no rows and one column for each title. The fill functions address
// columns by number, so a change in the order of the titles must be repeated there.
QTableWidget* estAbaGrade(QWidget* pai, const char* nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QLatin1String(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->verticalHeader()->setVisible(false);
    g->horizontalHeader()->setStretchLastSection(true);
    platform::ui::keepColumnTitlesWhole(g);
    return g;
}

// The row must already exist, so callers set the row count first. The table owns the new item and
// deletes the one it replaces, so a colour or stored value from an earlier fill does not survive.
void estAbaCelula(QTableWidget* g, int linha, int coluna, const QString& texto, bool direita = false)
{
    auto* item = new QTableWidgetItem(texto);
    item->setTextAlignment(Qt::AlignVCenter | (direita ? Qt::AlignRight : Qt::AlignLeft));
    g->setItem(linha, coluna, item);
}

QLineEdit* estAbaPainel(QFormLayout* form, QWidget* pai, const char* nome, const QString& rotulo)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    // The field can be clicked to select and copy its text, but the Tab key passes over it.
    e->setFocusPolicy(Qt::ClickFocus);
    e->setAlignment(Qt::AlignRight);
    e->setMinimumWidth(110);
    form->addRow(rotulo, e);
    return e;
}

// Black is the result both for Preto and for a value outside the enumeration, which is why it is
// returned after the switch.
QColor estAbaCor(products::Cor c)
{
    switch (c) {
    case products::Cor::Vermelho: return Qt::red;
    case products::Cor::Verde: return QColor(0, 128, 0);
    case products::Cor::Prata: return QColor(192, 192, 192);
    case products::Cor::Preto: break;
    }
    return Qt::black;
}

// A null label is skipped, because montaSituacao() creates none for a page that is null or has no
// layout.
void estAbaTextoCor(QLabel* l, const products::TextoCor& t)
{
    if (!l)
        return;
    l->setText(t.texto);
    // name() gives the colour as #rrggbb, so Verde becomes "color: #008000; font-weight: bold;".
    l->setStyleSheet(QStringLiteral("color: %1; font-weight: bold;").arg(estAbaCor(t.cor).name()));
}

// Serves both pending grids, whose seven titles in montaPosicao() follow this column order.
// Setting the row count first removes surplus rows of the previous product, and an empty list
// clears the grid.
void estAbaPendentes(QTableWidget* g, const std::vector<products::ItemPendente>& itens)
{
    g->setRowCount(int(itens.size()));
    for (int i = 0; i < int(itens.size()); ++i) {
        const auto& it = itens[size_t(i)];
        estAbaCelula(g, i, 0, it.emissao.toString(QStringLiteral("dd/MM/yyyy")));
        estAbaCelula(g, i, 1, it.empresa);
        estAbaCelula(g, i, 2, it.serie);
        estAbaCelula(g, i, 3, it.numero, true);
        estAbaCelula(g, i, 4, it.pessoa);
        estAbaCelula(g, i, 5, estAbaQtde(it.quantidade), true);
        estAbaCelula(g, i, 6, it.prazo);
    }
}

const QColor kEstAbaVermelhoClaro(0xFF, 0x4F, 0x50);  // 5263615 as the colour value

}  // namespace

// The pages are taken by position, so the tab widget must already hold at least five, and pages 0,
// 1, 3 and 4 must each have a QVBoxLayout. Page 2 is not touched. `compra` and `venda` may be
// null.
TfraEstoqueProduto::TfraEstoqueProduto(QTabWidget* pc5, QWidget* compra, QWidget* venda, QObject* parent)
    : QObject(parent), pc5_(pc5)
{
    montaPosicao(pc5->widget(0));
    montaArmazenagem(pc5->widget(1));
    montaPrevisao(pc5->widget(3));
    montaFabricante(pc5->widget(4));
    montaSituacao(compra, lblSituacaoCompra, lblGiroCompra);
    montaSituacao(venda, lblSituacaoVenda_, lblGiroVenda_);
}

void TfraEstoqueProduto::montaPosicao(QWidget* pagina)
{
    // The cast is unchecked and relies on the page having been given a QVBoxLayout.
    auto* layout = static_cast<QVBoxLayout*>(pagina->layout());
    auto* linha = new QHBoxLayout;
    auto* f1 = new QFormLayout;
    auto* f2 = new QFormLayout;
    edtEstoqueAtual = estAbaPainel(f1, pagina, "edtEstoqueAtual", QStringLiteral("Estoque Atual"));
    edtEntradaPend_ = estAbaPainel(f1, pagina, "edtEntradaPendente", QStringLiteral("Entrada Pend."));
    edtSaidaPend_ = estAbaPainel(f1, pagina, "edtSaidaPendente", QStringLiteral("Saída Pend."));
    edtDisponivel = estAbaPainel(f2, pagina, "edtDisponivel", QStringLiteral("Disponível"));
    edtEstoqueFinal = estAbaPainel(f2, pagina, "edtEstoqueFinal", QStringLiteral("Estoque Final"));
    linha->addLayout(f1);
    linha->addLayout(f2);
    linha->addStretch();
    layout->addLayout(linha);

    // MostraPosicaoEstoque() writes its values in this order: the company in column 0, then stock,
    // pending out, available, pending in and final stock.
    grdPosicaoEstoque = estAbaGrade(pagina, "grdPosicaoEstoque",
                                    {QStringLiteral("Empresa"), QStringLiteral("Estoque Atual"), QStringLiteral("Saída Pend."),
                                     QStringLiteral("Disponível"), QStringLiteral("Entrada Pend."),
                                     QStringLiteral("Estoque Final")});
    grdPosicaoEstoque->setColumnWidth(0, 200);
    layout->addWidget(grdPosicaoEstoque, 1);
    auto* somas = new QHBoxLayout;
    somas->addWidget(new QLabel(QStringLiteral("Totais"), pagina));
    // The order of these names decides which sum each edit shows: MostraPosicaoEstoque() pairs
    // `totais_` with its array of sums by index. An edit added here needs a sum at the same place
    // there.
    for (const char* nome : {"edtTotalEstoque", "edtTotalSaida", "edtTotalDisponivel", "edtTotalEntrada", "edtTotalFinal"}) {
        auto* e = new QLineEdit(pagina);
        e->setObjectName(QLatin1String(nome));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::ClickFocus);
        e->setAlignment(Qt::AlignRight);
        e->setMinimumWidth(100);
        somas->addWidget(e);
        totais_.push_back(e);
    }
    edtTotalEstoque = totais_.front();
    somas->addStretch();
    layout->addLayout(somas);

    auto* pendentes = new QTabWidget(pagina);
    pendentes->setObjectName(QStringLiteral("pcPendentes"));
    const QStringList titulos{QStringLiteral("Emissão"), QStringLiteral("Empresa"),   QStringLiteral("Série"),
                              QStringLiteral("Número"),  QStringLiteral("Pessoa"),    QStringLiteral("Quantidade"),
                              QStringLiteral("Prazo de Entrega")};
    grdSaidaPendente = estAbaGrade(pendentes, "grdSaidaPendente", titulos);
    grdEntradaPendente = estAbaGrade(pendentes, "grdEntradaPendente", titulos);
    pendentes->addTab(grdSaidaPendente, QStringLiteral("Saídas Pendentes"));
    pendentes->addTab(grdEntradaPendente, QStringLiteral("Entradas Pendentes"));
    layout->addWidget(pendentes, 1);
}

void TfraEstoqueProduto::montaArmazenagem(QWidget* pagina)
{
    auto* layout = static_cast<QVBoxLayout*>(pagina->layout());
    auto* linha = new QHBoxLayout;
    auto* rotulo = new QLabel(QStringLiteral("&Ordenação"), pagina);
    cbOrdenacao = new QComboBox(pagina);
    cbOrdenacao->setObjectName(QStringLiteral("cbOrdenacao"));
    // The index of the chosen text is what Armazenagem() receives as the ordering, so the position
    // of a text in this list has a meaning.
    cbOrdenacao->addItems(products::OrdensArmazenagem());
    cbOrdenacao->setCurrentIndex(0);
    rotulo->setBuddy(cbOrdenacao);
    linha->addWidget(rotulo);
    linha->addWidget(cbOrdenacao);
    linha->addStretch();
    layout->addLayout(linha);
    grdArmazenagem = estAbaGrade(pagina, "grdArmazenagem",
                                 {QStringLiteral("Data do Lote"), QStringLiteral("Apresentação"), QStringLiteral("Lote"),
                                  QStringLiteral("Padrão de Qualidade"), QStringLiteral("Local"),
                                  QStringLiteral("Quantidade")});
    layout->addWidget(grdArmazenagem, 1);
    auto* f = new QFormLayout;
    edtArmAtual_ = estAbaPainel(f, pagina, "edtArmEstoqueAtual", QStringLiteral("Estoque Atual"));
    edtArmQtde_ = estAbaPainel(f, pagina, "edtQtdeArmazenagem", QStringLiteral("Qtde Armazenagem"));
    edtArmDiferenca_ = estAbaPainel(f, pagina, "edtDiferencaQtde", QStringLiteral("Diferença na Qtde"));
    layout->addLayout(f);
    // Connected last, because filling the list above already changes its index from -1 to 0. An
    // earlier connection would run MostraArmazenagem() before the grid and the edits it writes to
    // exist.
    connect(cbOrdenacao, &QComboBox::currentIndexChanged, this,
            [this] { shell::runGuarded([this] { MostraArmazenagem(); }); });
}

void TfraEstoqueProduto::montaPrevisao(QWidget* pagina)
{
    auto* layout = static_cast<QVBoxLayout*>(pagina->layout());
    lblUnidadePrevisao_ = new QLabel(pagina);
    lblUnidadePrevisao_->setObjectName(QStringLiteral("lblUnidadePrevisao"));
    layout->addWidget(lblUnidadePrevisao_);
    grdPrevisao = estAbaGrade(pagina, "grdPrevisao",
                              {QString(), QStringLiteral("Data Prevista"), QStringLiteral("Entrada Prevista"),
                               QStringLiteral("Saída Prevista"), QStringLiteral("Estoque Previsto"),
                               QStringLiteral("Sugestão de Compra"), QStringLiteral("Data Limite p/ Compra"),
                               QStringLiteral("Estoque Ajustado"), QStringLiteral("Prazo de Entrega")});
    // The untitled first column carries the product id and is not shown.
    grdPrevisao->setColumnHidden(0, true);
    // Widths of the visible columns, so entry i belongs to column i + 1: column 1 gets 75 + 40 =
    // 115 and column 6 gets 117 + 40 = 157. The last column also stretches over the space that is
    // left.
    const int larguras[] = {75, 85, 75, 85, 105, 117, 90, 87};
    for (int i = 0; i < 8; ++i)
        grdPrevisao->setColumnWidth(i + 1, larguras[i] + 40);
    layout->addWidget(grdPrevisao, 1);
    // The clicked cell's position is not used. abreDetalheDia() asks the grid for its current row
    // instead.
    connect(grdPrevisao, &QTableWidget::cellDoubleClicked, this, [this] { shell::runGuarded([this] { abreDetalheDia(); }); });
}

void TfraEstoqueProduto::montaFabricante(QWidget* pagina)
{
    auto* layout = static_cast<QVBoxLayout*>(pagina->layout());
    grdFabricante = estAbaGrade(pagina, "grdFabricante",
                                {QString(), QStringLiteral("Data Prevista"), QStringLiteral("Produção prevista"),
                                 QStringLiteral("Venda prevista"), QStringLiteral("Estoque previsto"),
                                 QStringLiteral("Entrega Possível")});
    grdFabricante->setColumnHidden(0, true);
    // Column 5 is left out because the last section stretches to the edge by itself.
    for (int i = 1; i <= 4; ++i)
        grdFabricante->setColumnWidth(i, 140);
    layout->addWidget(grdFabricante, 1);
}

// Called once for the purchase page and once for the sales page. The labels are returned through
// the reference parameters, so each page fills its own pair of members.
void TfraEstoqueProduto::montaSituacao(QWidget* pagina, QLabel*& situacao, QLabel*& giro)
{
    if (!pagina || !pagina->layout())
        return;
    auto* linha = new QHBoxLayout;
    auto* r1 = new QLabel(QStringLiteral("Situação do Estoque:"), pagina);
    situacao = new QLabel(pagina);
    // Both pages use the same object names, so a search by name has to start from the page and not
    // from a common ancestor.
    situacao->setObjectName(QStringLiteral("lblSituacaoEstoque"));
    situacao->setMinimumWidth(140);
    auto* r2 = new QLabel(QStringLiteral("Giro Médio:"), pagina);
    giro = new QLabel(pagina);
    giro->setObjectName(QStringLiteral("lblGiroMedio"));
    giro->setMinimumWidth(120);
    for (QWidget* w : {static_cast<QWidget*>(r1), static_cast<QWidget*>(situacao), static_cast<QWidget*>(r2),
                       static_cast<QWidget*>(giro)})
        linha->addWidget(w);
    linha->addStretch();
    // Position 0 puts the line above whatever the page already holds. The page's layout must be a
    // box layout for this cast.
    static_cast<QBoxLayout*>(pagina->layout())->insertLayout(0, linha);
}

void TfraEstoqueProduto::mostra(int idProduto, const QString& unidade)
{
    // The total is dropped only when the product changes. A repeated call for the same product
    // lets the forecast go on using the total already read.
    if (idProduto != idProduto_)
        totalLido_ = false;
    idProduto_ = idProduto;
    unidade_ = unidade.trimmed();
    // Must come after the id is stored and before the switch: it reads `idProduto_` and loads
    // `atual_`, which the position and storage pages show.
    MostraSituacaoEstoque();
    // The case numbers are the page positions used in the constructor, so moving a tab means
    // changing both. With page 2 in front, just the status labels are refreshed.
    switch (pc5_->currentIndex()) {
    case 0: MostraPosicaoEstoque(); break;
    case 1: MostraArmazenagem(); break;
    case 3: MontaPrevisaoEstoque(); break;
    case 4: MontaEstoqueFabricante(); break;
    default: break;
    }
}

void TfraEstoqueProduto::MostraSituacaoEstoque()
{
    products::VisoesEstoqueProduto* v = products::visoesEstoqueProduto();
    if (!v)
        return;
    // Kept in a member because the status and the turnover below are judged by the current stock,
    // and two of the pages show it again without another query.
    atual_ = v->EstoqueAtualProduto(idProduto_);
    const products::TextoCor situacao = v->SituacaoEstoque(idProduto_, atual_.atual);
    const products::TextoCor giro = v->GiroMedio(idProduto_, atual_.atual);
    // The purchase and sales pages show the same two results, so each is worked out once and
    // written twice.
    estAbaTextoCor(lblSituacaoCompra, situacao);
    estAbaTextoCor(lblSituacaoVenda_, situacao);
    estAbaTextoCor(lblGiroCompra, giro);
    estAbaTextoCor(lblGiroVenda_, giro);
}

void TfraEstoqueProduto::MostraPosicaoEstoque()
{
    products::VisoesEstoqueProduto* v = products::visoesEstoqueProduto();
    // False without a views object or a product. The edits are then blanked and the grids emptied,
    // so nothing of the previous product stays visible.
    const bool tem = v && idProduto_ > 0;
    for (auto [e, d] : {std::pair{edtEstoqueAtual, atual_.atual}, std::pair{edtEntradaPend_, atual_.entradaPendente},
                        std::pair{edtSaidaPend_, atual_.saidaPendente}, std::pair{edtDisponivel, atual_.disponivel},
                        std::pair{edtEstoqueFinal, atual_.estoqueFinal}})
        e->setText(tem ? estAbaQtde(d) : QString());
    const products::PosicaoEstoque p = tem ? v->PosicaoPorEmpresa(idProduto_) : products::PosicaoEstoque{};
    grdPosicaoEstoque->setRowCount(int(p.empresas.size()));
    for (int i = 0; i < int(p.empresas.size()); ++i) {
        const auto& e = p.empresas[size_t(i)];
        estAbaCelula(grdPosicaoEstoque, i, 0, e.empresa);
        // Column 0 holds the company, so the figures start at 1: `saidaPendente` lands in column 2
        // and `estoqueFinal` in column 5.
        int c = 1;
        for (const Decimal& d : {e.estoque, e.saidaPendente, e.disponivel, e.entradaPendente, e.estoqueFinal})
            estAbaCelula(grdPosicaoEstoque, i, c++, estAbaQtde(d), true);
    }
    // Same order as the edit names in montaPosicao(). The loop below runs over the edits, so this
    // array must have at least as many entries, now five.
    const Decimal somas[] = {p.total.estoque, p.total.saidaPendente, p.total.disponivel, p.total.entradaPendente,
                             p.total.estoqueFinal};
    for (size_t i = 0; i < totais_.size(); ++i)
        totais_[i]->setText(tem ? estAbaQtde(somas[i]) : QString());
    // Remembered for MontaPrevisaoEstoque(), which then need not read the positions again. The
    // flag takes the value of `tem`, so the zero total of a blank page does not pass for one that
    // was read.
    totalEstoque_ = p.total.estoque;
    totalLido_ = tem;
    estAbaPendentes(grdSaidaPendente, p.saidas);
    estAbaPendentes(grdEntradaPendente, p.entradas);
}

// Runs from mostra() and again whenever the ordering changes. In the second case `atual_` is still
// the value loaded by the last mostra().
void TfraEstoqueProduto::MostraArmazenagem()
{
    products::VisoesEstoqueProduto* v = products::visoesEstoqueProduto();
    const bool tem = v && idProduto_ > 0;
    const auto linhas = tem ? v->Armazenagem(idProduto_, cbOrdenacao->currentIndex())
                            : std::vector<products::LinhaArmazenagem>{};
    grdArmazenagem->setRowCount(int(linhas.size()));
    for (int i = 0; i < int(linhas.size()); ++i) {
        const auto& l = linhas[size_t(i)];
        estAbaCelula(grdArmazenagem, i, 0, l.dataLote.toString(QStringLiteral("dd/MM/yyyy")));
        estAbaCelula(grdArmazenagem, i, 1, l.apresentacao);
        estAbaCelula(grdArmazenagem, i, 2, l.lote);
        estAbaCelula(grdArmazenagem, i, 3, l.padrao);
        estAbaCelula(grdArmazenagem, i, 4, l.local);
        estAbaCelula(grdArmazenagem, i, 5, estAbaQtde(l.quantidade), true);
    }
    // The stored balance is asked for separately and is not added up from the rows above.
    const Decimal armazenado = tem ? v->SaldoArmazenado(idProduto_) : Decimal();
    edtArmAtual_->setText(tem ? estAbaQtde(atual_.atual) : QString());
    edtArmQtde_->setText(tem ? estAbaQtde(armazenado) : QString());
    // The difference is shown without its sign: with a current stock of 100, both 80 and 120 in
    // storage give 20.
    edtArmDiferenca_->setText(tem ? estAbaQtde((atual_.atual - armazenado).abs()) : QString());
}

void TfraEstoqueProduto::MontaPrevisaoEstoque()
{
    products::VisoesEstoqueProduto* v = products::visoesEstoqueProduto();
    lblUnidadePrevisao_->setText(QStringLiteral("Unidade: ") + unidade_);
    // Emptied before the test below, so leaving early does not keep the forecast of the previous
    // product.
    grdPrevisao->setRowCount(0);
    if (!v || idProduto_ <= 0)
        return;
    // The forecast starts from the total over all companies. If the position page was filled first
    // for this product, its total is reused; if this page is opened directly, the total is read
    // here.
    if (!totalLido_)
        totalEstoque_ = v->PosicaoPorEmpresa(idProduto_).total.estoque;
    totalLido_ = true;
    const products::PrevisaoEstoque p = v->Previsao(idProduto_, totalEstoque_, shared::hoje());
    // The warning does not end the function, and the forecast rows are filled in all the same.
    if (p.semPrazoCompra)
        platform::ui::showWarning(QStringLiteral("Informe o Prazo de Entrega da Compra, na aba de Compra, para poder "
                                                 "calcular corretamente a data limite para compra"));
    grdPrevisao->setRowCount(int(p.dias.size()));
    for (int i = 0; i < int(p.dias.size()); ++i) {
        const auto& d = p.dias[size_t(i)];
        estAbaCelula(grdPrevisao, i, 0, QString::number(idProduto_));
        estAbaCelula(grdPrevisao, i, 1, d.data.toString(QStringLiteral("dd/MM/yyyy")));
        estAbaCelula(grdPrevisao, i, 2, estAbaQtde(d.entrada), true);
        estAbaCelula(grdPrevisao, i, 3, estAbaQtde(d.saida), true);
        estAbaCelula(grdPrevisao, i, 4, estAbaQtde(d.previsto), true);
        estAbaCelula(grdPrevisao, i, 5, estAbaQtde(d.sugestao), true);
        estAbaCelula(grdPrevisao, i, 6, d.limiteCompra.isValid() ? d.limiteCompra.toString(QStringLiteral("dd/MM/yyyy")) : QString());
        estAbaCelula(grdPrevisao, i, 7, estAbaQtde(d.ajustado), true);
        estAbaCelula(grdPrevisao, i, 8, QString::number(d.prazoEntrega), true);
        // The date itself is stored beside its text, so abreDetalheDia() gets a real QDate and
        // need not parse the displayed format.
        grdPrevisao->item(i, 1)->setData(Qt::UserRole, d.data);
        // A day with no valid limit date has an empty cell without colour. The cell exists by now,
        // since the lines above created every item of the row.
        if (d.limiteCompra.isValid())
            grdPrevisao->item(i, 6)->setBackground(kEstAbaVermelhoClaro);
        // Only a negative term is marked: -3 gets the colour, 0 does not.
        if (d.prazoEntrega < 0)
            grdPrevisao->item(i, 8)->setBackground(kEstAbaVermelhoClaro);
    }
}

void TfraEstoqueProduto::MontaEstoqueFabricante()
{
    products::VisoesEstoqueProduto* v = products::visoesEstoqueProduto();
    // Without a product the empty list sets the row count to 0, which clears the grid.
    const auto linhas = v && idProduto_ > 0 ? v->EstoqueFabricante(idProduto_) : std::vector<products::PrevisaoFabricante>{};
    grdFabricante->setRowCount(int(linhas.size()));
    for (int i = 0; i < int(linhas.size()); ++i) {
        const auto& l = linhas[size_t(i)];
        estAbaCelula(grdFabricante, i, 0, QString::number(idProduto_));
        estAbaCelula(grdFabricante, i, 1, l.data.toString(QStringLiteral("dd/MM/yyyy")), true);
        estAbaCelula(grdFabricante, i, 2, estAbaQtde(l.producao), true);
        estAbaCelula(grdFabricante, i, 3, estAbaQtde(l.venda), true);
        estAbaCelula(grdFabricante, i, 4, estAbaQtde(l.estoque), true);
        estAbaCelula(grdFabricante, i, 5, l.entregaPossivel.toString(QStringLiteral("dd/MM/yyyy")), true);
    }
}

void TfraEstoqueProduto::abreDetalheDia()
{
    // The current row is -1 when the grid has none. The item is tested as well before its stored
    // date is read.
    const int linha = grdPrevisao->currentRow();
    if (linha < 0 || idProduto_ <= 0 || !grdPrevisao->item(linha, 1))
        return;
    const QDate dia = grdPrevisao->item(linha, 1)->data(Qt::UserRole).toDate();
    // An empty or invalid stored date opens nothing. The grid's window becomes the parent, so the
    // dialog is modal over the form that holds the tab.
    if (dia.isValid())
        TfrmDetalheProdutoDia::pcAbreForm(idProduto_, dia, grdPrevisao->window());
}

TfrmDetalheProdutoDia::TfrmDetalheProdutoDia(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmDetalheProdutoDia"));
    setWindowTitle(QStringLiteral("Detalhes dos Movimentos do Dia"));
    resize(720, 460);
    auto* l = new QVBoxLayout(this);
    // Five columns without company or delivery term, so estAbaPendentes() does not fit these
    // grids, and mostra() fills them itself.
    const QStringList titulos{QStringLiteral("Emissão"), QStringLiteral("Série"), QStringLiteral("Número"),
                              QStringLiteral("Pessoa"), QStringLiteral("Quantidade")};
    l->addWidget(new QLabel(QStringLiteral("Entradas Previstas"), this));
    grdEntradas = estAbaGrade(this, "grdEntradas", titulos);
    l->addWidget(grdEntradas, 1);
    l->addWidget(new QLabel(QStringLiteral("Saídas Previstas"), this));
    grdSaidas = estAbaGrade(this, "grdSaidas", titulos);
    l->addWidget(grdSaidas, 1);
    for (QTableWidget* g : {grdEntradas, grdSaidas})
        g->setColumnWidth(3, 260);
}

void TfrmDetalheProdutoDia::mostra(int idProduto, const QDate& dia)
{
    products::VisoesEstoqueProduto* v = products::visoesEstoqueProduto();
    // One loop serves both grids. The flag paired with each tells MovimentosDia() which direction
    // to return: true for the incoming grid, false for the outgoing one.
    for (auto [g, entradas] : {std::pair{grdEntradas, true}, std::pair{grdSaidas, false}}) {
        const auto linhas = v ? v->MovimentosDia(idProduto, dia, entradas) : std::vector<products::MovimentoDia>{};
        g->setRowCount(int(linhas.size()));
        for (int i = 0; i < int(linhas.size()); ++i) {
            const auto& m = linhas[size_t(i)];
            estAbaCelula(g, i, 0, m.emissao.toString(QStringLiteral("dd/MM/yyyy")));
            estAbaCelula(g, i, 1, m.serie);
            estAbaCelula(g, i, 2, m.numero, true);
            estAbaCelula(g, i, 3, m.pessoa);
            estAbaCelula(g, i, 4, estAbaQtde(m.quantidade), true);
        }
        // The first row is selected only if there is one, and an empty day leaves the grid without
        // a selection.
        if (g->rowCount() > 0)
            g->selectRow(0);
    }
}

void TfrmDetalheProdutoDia::pcAbreForm(int idProduto, const QDate& dia, QWidget* parent)
{
    // The dialog lives on the stack and exec() blocks until it is closed, so it must not be given
    // WA_DeleteOnClose. It is filled before exec() and appears with its rows in place.
    TfrmDetalheProdutoDia f(parent);
    f.mostra(idProduto, dia);
    f.exec();
}
