/*
 * Builds the parameter form and the printed layout of a price list of products grouped by group
 * name. Confirming the form turns the chosen filters into a FiltroProdutosGrupo, reads the
 * products and, if there are some, hands them to a layout that copies them into its own row source
 * before it is shown. The layout reads its rows by column name, so the column list, the order in
 * which rows are appended and the price keys have to stay in step. The look-up lists are filled
 * when the form is shown or activated, not in its constructor.
 */
#include "reports/forms/UnRelProdutosGrupo.h"

#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Messages.h"
#include "platform/report/RowSource.h"
#include "reports/forms/UnParametrosComercio.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"
#include "shared/UnRotulos.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace platform::report;
using data::forms::PrimeiraEscolha;
namespace pg = reports::produtosgrupo;
namespace cm = reports::forms::comercio;

namespace {

// Rows are appended by position in this order: four product fields, then the prices as P1 to P6.
// The price expression builds its key from "P" and the type number, so one more price type needs
// one more column here.
const QStringList kColunasProdutosGrupo{QStringLiteral("NM_GR_PRODUTO"), QStringLiteral("CD_PRODUTO"), QStringLiteral("NM_PRODUTO"),
                                        QStringLiteral("DS_UNIDADE"),    QStringLiteral("P1"),         QStringLiteral("P2"),
                                        QStringLiteral("P3"),            QStringLiteral("P4"),         QStringLiteral("P5"),
                                        QStringLiteral("P6")};

}  // namespace

TfrmRelatorioProdutosGrupo::TfrmRelatorioProdutosGrupo(const std::vector<pg::ProdutoGrupo>& produtos, const QString& titulo,
                                                       int tipoPreco1, int tipoPreco2, const QString& mascaraValor,
                                                       QWidget* parent)
    : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmRelatorioProdutosGrupo"));
    setWindowTitle(titulo);
    qr.title = titulo;
    QRLabel1->text = titulo;
    qr.printIfEmpty = false;
    // qr.source receives a plain pointer to this object, so linhas_ has to live as long as the
    // layout prints. The values are copied into it, and the produtos vector is not needed after
    // the constructor.
    linhas_ = std::make_unique<MemoryRowSource>(kColunasProdutosGrupo);
    for (const pg::ProdutoGrupo& p : produtos) {
        std::vector<QVariant> linha{p.grupo, p.codigo, p.nome, p.unidade};
        for (const platform::Decimal& preco : p.precos)
            linha.push_back(QVariant::fromValue(preco));
        linhas_->append(std::move(linha));
    }
    qr.source = linhas_.get();

    const int w = qr.page.printableWidth();
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    // A mask that is empty or holds just spaces falls back to two decimals.
    const QString mascara = mascaraValor.trimmed().isEmpty() ? QStringLiteral("###,##0.00") : mascaraValor.trimmed();
    const int xNome = 400, xUnid = 1050, wPreco = 300;
    // A price type outside 1..6 prints nothing; with price 2 alone it takes
    // the first price column.
    const int t1 = pg::NomePrecoProdutosGrupo(tipoPreco1).isEmpty() ? 0 : tipoPreco1;
    const int t2 = pg::NomePrecoProdutosGrupo(tipoPreco2).isEmpty() ? 0 : tipoPreco2;
    // With types 0 and 3 the second price prints at 1260, in the place of the missing first one;
    // with 2 and 3 it stays at 1590.
    const int x2 = tipoPreco1 == 0 && tipoPreco2 != 0 ? kXPreco1 : kXPreco2;

    Group& grupo = qr.addGroup(QStringLiteral("NM_GR_PRODUTO"), 110, 0);
    Band& gh = *grupo.header;
    gh.name = QStringLiteral("GroupHeaderBand1");
    gh.addFrame(0, 5, w, 100);
    gh.addText(15, 12, 150, 40, QStringLiteral("Grupo:")).bold();
    gh.addField(170, 12, w - 190, 40, QStringLiteral("NM_GR_PRODUTO")).bold();
    gh.addText(xNome, 58, xUnid - xNome - 10, 40, QStringLiteral("Nome do Produto")).bold();
    gh.addText(xUnid, 58, 200, 40, QStringLiteral("Unidade")).bold();
    QRLabel7 = &gh.addText(kXPreco1, 58, wPreco, 40, pg::NomePrecoProdutosGrupo(t1)).withName(QStringLiteral("QRLabel7")).bold().align(direita);
    QRLabel5 = &gh.addText(x2, 58, wPreco, 40, pg::NomePrecoProdutosGrupo(t2)).withName(QStringLiteral("QRLabel5")).bold().align(direita);

    // Returns the expression for one price column. It runs later, while the report prints, so tipo
    // is captured by value. Type 3 reads column P3; type 0 gives an empty value.
    const auto preco = [](int tipo) {
        return [tipo](const Context& c) -> QVariant {
            if (tipo == 0)
                return {};
            return c.row().value(QStringLiteral("P%1").arg(tipo));
        };
    };
    Band& det = *DetailBand1;
    det.height = 42;
    det.addText(15, 0, 110, 40, QStringLiteral("Código:"));
    det.addField(130, 0, xNome - 140, 40, QStringLiteral("CD_PRODUTO"));
    det.addField(xNome, 0, xUnid - xNome - 10, 40, QStringLiteral("NM_PRODUTO"));
    det.addField(xUnid, 0, 200, 40, QStringLiteral("DS_UNIDADE"));
    QRLabel10 = &det.addExpression(kXPreco1, 0, wPreco, 40, preco(t1)).withName(QStringLiteral("QRLabel10")).withMask(mascara).align(direita);
    QRLabel11 = &det.addExpression(x2, 0, wPreco, 40, preco(t2)).withName(QStringLiteral("QRLabel11")).withMask(mascara).align(direita);
}

// Defined here because the header only forward-declares MemoryRowSource, and linhas_ needs the
// complete type to delete it.
TfrmRelatorioProdutosGrupo::~TfrmRelatorioProdutosGrupo() = default;

TfrmParRelProdutosGrupo::TfrmParRelProdutosGrupo(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelProdutosGrupo"));
    setWindowTitle(QStringLiteral("Relatório de Produtos por Grupo"));
    QWidget* a = areaParametros();
    auto* form = new QFormLayout(a);
    lkFabricante = cm::combo(a, "lkFabricante");
    Label1 = cm::rotulo(a, QStringLiteral("F&abricante:"), lkFabricante);
    form->addRow(Label1, lkFabricante);
    lkTipoProduto = cm::combo(a, "lkTipoProduto");
    form->addRow(cm::rotulo(a, QStringLiteral("&Tipo de Produto:"), lkTipoProduto), lkTipoProduto);
    lkGrupoProduto = cm::combo(a, "lkGrupoProduto");
    form->addRow(cm::rotulo(a, QStringLiteral("&Grupo de Produto:"), lkGrupoProduto), lkGrupoProduto);
    ckProduto = new QCheckBox(QStringLiteral("Apenas Produtos &Disponíveis para Venda"), a);
    ckProduto->setObjectName(QStringLiteral("ckProduto"));
    form->addRow(QString(), ckProduto);
    auto* rgOrdem = new QGroupBox(QStringLiteral("Ordenação"), a);
    rgOrdem->setObjectName(QStringLiteral("rgOrdem"));
    auto* ordem = new QHBoxLayout(rgOrdem);
    rbNome = new QRadioButton(QStringLiteral("&Nome do Produto"), rgOrdem);
    rbCodigo = new QRadioButton(QStringLiteral("C&ódigo do Produto"), rgOrdem);
    rbNome->setChecked(true);
    ordem->addWidget(rbNome);
    ordem->addWidget(rbCodigo);
    ordem->addStretch(1);
    form->addRow(rgOrdem);
    lkPreco1 = cm::combo(a, "lkPreco1", 260);
    form->addRow(cm::rotulo(a, QStringLiteral("Preço &1"), lkPreco1), lkPreco1);
    lkPreco2 = cm::combo(a, "lkPreco2", 260);
    form->addRow(cm::rotulo(a, QStringLiteral("Preço &2"), lkPreco2), lkPreco2);
    MaskEdit1 = new QLineEdit(QStringLiteral("Relatório de Produtos por Grupo"), a);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    form->addRow(cm::rotulo(a, QStringLiteral("Nome do &Relatório"), MaskEdit1), MaskEdit1);
    btnConfirmar->setText(QStringLiteral("&Imprimir"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn1Click(); }); });
    // Every pair starts with the widget that ended the one before, which makes a single chain. A
    // new field has to be put into both neighbouring pairs.
    setTabOrder(lkFabricante, lkTipoProduto);
    setTabOrder(lkTipoProduto, lkGrupoProduto);
    setTabOrder(lkGrupoProduto, ckProduto);
    setTabOrder(ckProduto, rbNome);
    setTabOrder(rbNome, rbCodigo);
    setTabOrder(rbCodigo, lkPreco1);
    setTabOrder(lkPreco1, lkPreco2);
    setTabOrder(lkPreco2, MaskEdit1);
    setTabOrder(MaskEdit1, btnConfirmar);
}

// Refills the price lists on activation. Key 0, "<NENHUM>", reaches the layout as a price column
// that prints nothing.
void TfrmParRelProdutosGrupo::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    data::forms::encheListaLookUp(lkPreco1, QStringLiteral("IBQ_Tipo_Preco"), PrimeiraEscolha{QStringLiteral("<NENHUM>"), 0});
    data::forms::encheListaLookUp(lkPreco2, QStringLiteral("IBQ_Tipo_Preco"), PrimeiraEscolha{QStringLiteral("<NENHUM>"), 0});
}

void TfrmParRelProdutosGrupo::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    data::forms::encheListaLookUp(lkFabricante, QStringLiteral("IBQ_Fabricante"), PrimeiraEscolha{QStringLiteral("<Todos>"), 0});
    data::forms::encheListaLookUp(lkTipoProduto, QStringLiteral("IBQ_TipoProduto"), PrimeiraEscolha{QStringLiteral("<Todos>"), 0});
    data::forms::encheListaLookUp(lkGrupoProduto, QStringLiteral("IBQ_GrupoProduto"), PrimeiraEscolha{QStringLiteral("<Todos>"), 0});
    // Called directly so that the price lists are already filled when the rest of this method
    // runs.
    FormActivate();
    btnConfirmar->setEnabled(cm::direitoConfirmar(this));
    // The caption follows the configured category name, so its shortcut is picked at run time. D,
    // G, I, N, R and T are used by the other captions of this form; a changed shortcut there must
    // be changed in this list too.
    Label1->setText(RotuloComAtalhoLivre(cm::categoria("FABRICANTE", "Fabricante"), u"FDGINRT"));
    // A user restricted to the products for sale starts with only those; the
    // box stays his to untick (this is a price list, not a sale).
    ckProduto->setChecked(pg::RestritoProdutosVenda(shared::mainConnection().IBTransaction, shared::logUser()));
    lkFabricante->setFocus();
}

TfrmRelatorioProdutosGrupo* TfrmParRelProdutosGrupo::BitBtn1Click()
{
    pg::FiltroProdutosGrupo f;
    f.fabricante = cm::chave(lkFabricante);
    f.tipo = cm::chave(lkTipoProduto);
    f.grupo = cm::chave(lkGrupoProduto);
    f.apenasVenda = ckProduto->isChecked();
    f.ordem = rbCodigo->isChecked() ? pg::OrdemProdutosGrupo::Codigo : pg::OrdemProdutosGrupo::Nome;
    const std::vector<pg::ProdutoGrupo> produtos = pg::LeProdutosGrupo(shared::mainConnection().IBTransaction, f);
    if (produtos.empty()) {
        platform::ui::messageBox(QStringLiteral("Não existem dados que atendam as condições para geração deste relatório."));
        return nullptr;
    }
    auto* layout = new TfrmRelatorioProdutosGrupo(produtos, MaskEdit1->text(), lkPreco1->currentData().toInt(),
                                                  lkPreco2->currentData().toInt(), shared::displayMasks().sMascaraValor, this);
    cm::mostra(layout);
    return layout;
}

namespace reports::forms {

void installRelProdutosGrupo()
{
    // The form is registered under its class name as text; callers that open it by name depend on
    // this exact spelling.
    shell::registerForm(QStringLiteral("TfrmParRelProdutosGrupo"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelProdutosGrupo(parent); });
}

}  // namespace reports::forms
