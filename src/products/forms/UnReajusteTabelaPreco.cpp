/*
 * Two parameter dialogs that collect choices and hand them to the products functions, which do the
 * work on the prices. In the first, each list stores a record id beside its text, with 0 for the
 * placeholder at the top; selecao() gathers these ids with the product picked by search, and the
 * same selection serves both the preview and the execution. The second needs
 * pc_SetarTabelaPrecoAtual before anything else, since that call sets the destination table and
 * fills the list of origins. Percentages in both go through percentualDigitado, which stops the
 * action on text that is not a number.
 */
#include "products/forms/UnReajusteTabelaPreco.h"

#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/UnSeleciona.h"
#include "shared/UnValoresProduto.h"
#include "shell/forms/Application.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

using platform::Decimal;
using products::ListaReajuste;

namespace {

// The combo is created without a parent; it gets one, and with it an owner, when the form layout
// holding it is added to the layout of the parameter area.
QComboBox* listaReajuste(const QString& nome)
{
    auto* c = new QComboBox;
    c->setObjectName(nome);
    c->setMinimumWidth(320);
    return c;
}

// Refills a list without losing the user's choice, which is remembered by id because positions can
// shift between two readings. With id 7 chosen, the list returns to 7 wherever it now stands; if 7
// is gone, findData gives -1 and the placeholder at index 0 is selected. The placeholder carries
// id 0, so an untouched list reads as 0. The destino argument matters to the caller that lists
// origin tables; the others leave it at 0.
void preencheReajuste(QComboBox* c, ListaReajuste lista, const QString& vazio, int destino = 0)
{
    const QVariant atual = c->currentData();
    c->clear();
    c->addItem(vazio, 0);
    for (const auto& [id, texto] : products::OpcoesReajuste(lista, destino))
        c->addItem(texto, id);
    const int i = c->findData(atual);
    c->setCurrentIndex(i < 0 ? 0 : i);
}

// Reads a percentage in Brazilian notation, such as "2,50". An empty field counts as zero, so each
// caller decides whether zero is acceptable. Invalid text puts the focus back on the field and
// refuses; the dereference at the end relies on refuse not returning.
Decimal percentualDigitado(QLineEdit* e)
{
    const auto v = Decimal::parseBrazilian(e->text().isEmpty() ? QStringLiteral("0") : e->text());
    if (!v) {
        e->setFocus();
        platform::ui::refuse(QStringLiteral("Informe um percentual válido"));
    }
    return *v;
}

}  // namespace

TfrmReajusteTabelaPrecoProduto::TfrmReajusteTabelaPrecoProduto(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmReajusteTabelaPrecoProduto"));
    setWindowTitle(QStringLiteral("Reajuste das Tabelas de Preço"));
    auto* v = new QVBoxLayout(areaParametros());
    auto* f = new QFormLayout;
    rxlkTabela = listaReajuste(QStringLiteral("rxlkTabela"));
    f->addRow(QStringLiteral("Tabela de Preço"), rxlkTabela);
    auto* linhaProduto = new QHBoxLayout;
    edtProduto = new QLineEdit;
    edtProduto->setObjectName(QStringLiteral("rxlkProduto"));
    edtProduto->setReadOnly(true);
    edtProduto->setMinimumWidth(280);
    edtProduto->setText(QStringLiteral("<Todos>"));
    btnPesquisarProduto = shell::forms::botaoNomeado(QStringLiteral("btnPesquisarProduto"), QStringLiteral("Pesquisar Produto"),
                                                     areaParametros());
    linhaProduto->addWidget(edtProduto);
    linhaProduto->addWidget(btnPesquisarProduto);
    f->addRow(QStringLiteral("Produto"), linhaProduto);
    lkFabricante = listaReajuste(QStringLiteral("lkFabricante"));
    lkTipoProduto = listaReajuste(QStringLiteral("lkTipoProduto"));
    lkGrupoProduto = listaReajuste(QStringLiteral("lkGrupoProduto"));
    lkAplicacaoProduto = listaReajuste(QStringLiteral("lkAplicacaoProduto"));
    f->addRow(QStringLiteral("Fabricante"), lkFabricante);
    f->addRow(QStringLiteral("Tipo do Produto"), lkTipoProduto);
    f->addRow(QStringLiteral("Grupo do Produto"), lkGrupoProduto);
    f->addRow(QStringLiteral("Aplicação do Produto"), lkAplicacaoProduto);
    edreajuste = new QLineEdit(QStringLiteral("0,00"));
    edreajuste->setObjectName(QStringLiteral("edreajuste"));
    edreajuste->setMinimumWidth(100);
    f->addRow(QStringLiteral("% de Reajuste"), edreajuste);
    v->addLayout(f);
    auto* opcoes = new QGroupBox(QStringLiteral("Opções de Reajuste"));
    auto* vo = new QVBoxLayout(opcoes);
    auto* grupo = new QButtonGroup(this);
    // The order is tied to products::OpcaoReajuste: the position of a text becomes the button's id
    // and opcao() casts that position to the enum. Reordering the texts alone would run a
    // different formula from the one shown.
    static const char* const textos[4] = {"Aplicar reajuste por fora", "Aplicar reajuste por dentro",
                                          "Desfazer reajuste por fora", "Desfazer reajuste por dentro"};
    for (int i = 0; i < 4; ++i) {
        rgOpcaoReajuste[i] = new QRadioButton(QString::fromUtf8(textos[i]));
        rgOpcaoReajuste[i]->setObjectName(QStringLiteral("rgOpcaoReajuste%1").arg(i));
        grupo->addButton(rgOpcaoReajuste[i], i);
        vo->addWidget(rgOpcaoReajuste[i]);
    }
    // Checking a button from code does not raise idClicked, which answers only to clicks, so the
    // first formula has to be shown by the explicit MostraLegendaFormula call further down.
    rgOpcaoReajuste[0]->setChecked(true);
    v->addWidget(opcoes);
    v->addWidget(new QLabel(QStringLiteral("Será executado o reajuste conforme a fórmula abaixo:")));
    lblFormula = new QLabel;
    lblFormula->setObjectName(QStringLiteral("lblFormula"));
    lblFormula->setMinimumWidth(420);
    v->addWidget(lblFormula);
    btnConsultar = shell::forms::botaoNomeado(QStringLiteral("btnConsultar"),
                                              QStringLiteral("Consultar Produtos que Serão Reajustados"), areaParametros());
    v->addWidget(btnConsultar);
    btnConfirmar->setText(QStringLiteral("&Executar o Reajuste"));
    connect(grupo, &QButtonGroup::idClicked, this, [this](int) { MostraLegendaFormula(); });
    shell::forms::aoClicar(this, btnPesquisarProduto, [this] {
        // A result of zero or less means that no product was picked, and the earlier product and
        // its text stay as they were. The id kept in produto_ is what filters; the text in the
        // field is only for display.
        const int p = SelecionaProduto(true, false, 0);
        if (p <= 0)
            return;
        produto_ = p;
        edtProduto->setText(RetornaCdProduto(p) + QStringLiteral(" - ") + RetornaNomeProdutoID(p));
    });
    shell::forms::aoClicar(this, btnConsultar, [this] { ConsultaProdutosReajuste(); });
    shell::forms::aoClicar(this, btnConfirmar, [this] { ExecutaReajuste(); });
    MostraLegendaFormula();
    abreListas();
    resize(560, 520);
}

// The lists are read again on each activation, so records added meanwhile in other screens show
// up; preencheReajuste keeps the choices already made.
void TfrmReajusteTabelaPrecoProduto::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    abreListas();
}

void TfrmReajusteTabelaPrecoProduto::abreListas()
{
    preencheReajuste(rxlkTabela, ListaReajuste::Tabelas, QStringLiteral("<Todas>"));
    preencheReajuste(lkFabricante, ListaReajuste::Fabricantes, QStringLiteral("<Todos>"));
    preencheReajuste(lkTipoProduto, ListaReajuste::Tipos, QStringLiteral("<Todos>"));
    preencheReajuste(lkGrupoProduto, ListaReajuste::Grupos, QStringLiteral("<Todos>"));
    preencheReajuste(lkAplicacaoProduto, ListaReajuste::Atividades, QStringLiteral("<Todas>"));
}

// Lets the caller open the dialog with a table already chosen. The lists are refilled first so
// that a table created a moment ago can be found; an id that is not listed leaves the current
// choice alone.
void TfrmReajusteTabelaPrecoProduto::defineTabela(int idTabela)
{
    abreListas();
    const int i = rxlkTabela->findData(idTabela);
    if (i >= 0)
        rxlkTabela->setCurrentIndex(i);
}

void TfrmReajusteTabelaPrecoProduto::MostraLegendaFormula() { lblFormula->setText(products::LegendaFormulaReajuste(opcao())); }

// The index of the checked button is the enum value, so the third button, index 2, gives
// OpcaoReajuste(2). The last return only serves the case of no button being checked.
products::OpcaoReajuste TfrmReajusteTabelaPrecoProduto::opcao() const
{
    for (int i = 0; i < 4; ++i)
        if (rgOpcaoReajuste[i]->isChecked())
            return products::OpcaoReajuste(i);
    return products::OpcaoReajuste::AplicarPorFora;
}

// A list left on its placeholder contributes 0. The product comes from produto_, which starts at 0
// and changes only through the search button.
products::SelecaoReajuste TfrmReajusteTabelaPrecoProduto::selecao() const
{
    products::SelecaoReajuste s;
    s.tabela = rxlkTabela->currentData().toInt();
    s.produto = produto_;
    s.fabricante = lkFabricante->currentData().toInt();
    s.tipo = lkTipoProduto->currentData().toInt();
    s.grupo = lkGrupoProduto->currentData().toInt();
    s.atividade = lkAplicacaoProduto->currentData().toInt();
    return s;
}

// Zero is refused because it would change nothing, and since the field starts at "0,00",
// confirming without typing a value ends here too. Negative values are not stopped at this point.
void TfrmReajusteTabelaPrecoProduto::ExecutaReajuste()
{
    const Decimal p = percentualDigitado(edreajuste);
    if (p.isZero()) {
        edreajuste->setFocus();
        platform::ui::refuse(QStringLiteral("Informe o valor do reajuste"));
    }
    products::ExecutaReajuste(selecao(), opcao(), p);
}

// Shows the rows the current selection would reach, without needing a percentage or a formula. The
// price table screen is opened before the shared query is touched, so when the menu, the data
// module or the screen is not available the method leaves quietly and the query keeps its
// contents.
void TfrmReajusteTabelaPrecoProduto::ConsultaProdutosReajuste()
{
    auto* menu = frmMenuPrincipal();
    if (!menu || !dmProdutos)
        return;
    QWidget* tela = menu->AbreTelaRegistrada(QStringLiteral("TfrmTabelaPrecoProduto"));
    if (!tela)
        return;
    products::AbreSelecaoReajuste(dmProdutos->IBQ_Tabela_Preco_Produto, selecao());
    menu->bttFichaClick();
}

// --- the copy ------------------------------------------------------------------------------------

TfrmCopiarPrecosOutraTabela::TfrmCopiarPrecosOutraTabela(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmCopiarPrecosOutraTabela"));
    setWindowTitle(QStringLiteral("Copiar os Produtos de Outra Tabela"));
    auto* v = new QVBoxLayout(areaParametros());
    auto* texto = new QLabel(QStringLiteral("Este processamento irá copiar o preço de todos os produtos da tabela de origem "
                                            "para esta tabela, reajustando os valores conforme o % informado."));
    texto->setWordWrap(true);
    texto->setMinimumWidth(420);
    v->addWidget(texto);
    auto* f = new QFormLayout;
    lkTabelaOrigem = listaReajuste(QStringLiteral("lkTabelaOrigem"));
    f->addRow(QStringLiteral("Tabela de Origem"), lkTabelaOrigem);
    edtPercentual = new QLineEdit(QStringLiteral("0,00"));
    edtPercentual->setObjectName(QStringLiteral("edtPercentual"));
    edtPercentual->setMinimumWidth(100);
    f->addRow(QStringLiteral("Reajustar os preços em (%)"), edtPercentual);
    v->addLayout(f);
    btnConfirmar->setText(QStringLiteral("&Copiar os Preços"));
    shell::forms::aoClicar(this, btnConfirmar, [this] { ExecutaCopia(); });
    resize(480, 220);
}

// Must run before the copy: until then the destination is 0 and the list of origins is empty. The
// destination id also goes to the list query, so changing the table means calling this again
// rather than assigning the field.
void TfrmCopiarPrecosOutraTabela::pc_SetarTabelaPrecoAtual(int idTabela)
{
    it_iidTabelaPrecoAtual = idTabela;
    preencheReajuste(lkTabelaOrigem, ListaReajuste::TabelasOrigem, QStringLiteral("<Selecionar>"), idTabela);
}

// Unlike the readjustment, zero is accepted here and the origin prices are then copied with no
// percentage applied. The arguments are evaluated before the call, so an invalid percentage is
// refused before any copying begins. With "<Selecionar>" still chosen, the origin passed on is 0.
void TfrmCopiarPrecosOutraTabela::ExecutaCopia()
{
    products::ExecutaCopiaPrecos(lkTabelaOrigem->currentData().toInt(), it_iidTabelaPrecoAtual,
                                 percentualDigitado(edtPercentual));
}
