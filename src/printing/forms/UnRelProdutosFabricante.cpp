#include "printing/forms/UnRelProdutosFabricante.h"

#include "data/forms/ListaLookUpTela.h"
#include "platform/core/Messages.h"
#include "platform/report/RowSource.h"
#include "platform/ui/ReportPreview.h"
#include "printing/UnMolduraLayout.h"
#include "printing/forms/UnEtiquetasPessoas.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnRotulos.h"
#include "shared/UnTexto.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QBoxLayout>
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
namespace pf = printing::produtosfabricante;

namespace {

const QStringList kColunasProdutosFabricante{
    QStringLiteral("NM_PESQUISA"), QStringLiteral("NM_TP_PRODUTO"), QStringLiteral("NM_GR_PRODUTO"),
    QStringLiteral("CD_PRODUTO"),  QStringLiteral("NM_PRODUTO"),    QStringLiteral("DS_UNIDADE"),
    QStringLiteral("P1"),          QStringLiteral("P2"),            QStringLiteral("P3"),
    QStringLiteral("P4"),          QStringLiteral("P5"),            QStringLiteral("P6")};

QComboBox* comboProdutosFabricante(QWidget* pai, const char* nome, int largura = 360)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setMinimumWidth(largura);
    return c;
}

QLabel* rotuloProdutosFabricante(QWidget* pai, const QString& texto, QWidget* buddy)
{
    auto* l = new QLabel(texto, pai);
    l->setBuddy(buddy);
    return l;
}

std::optional<int> chaveProdutosFabricante(const QComboBox* c)
{
    const int k = c->currentData().toInt();
    return k == 0 ? std::nullopt : std::optional<int>(k);
}

}  // namespace

TfrmRelatorioProdutos::TfrmRelatorioProdutos(const std::vector<pf::ProdutoFabricante>& produtos, const QString& titulo,
                                             const QString& fabricante, int tipoPreco1, int tipoPreco2,
                                             const QString& mascaraValor, QWidget* parent)
    : TfrmRelatorioPadrao(parent)
{
    setObjectName(QStringLiteral("frmRelatorioProdutos"));
    setWindowTitle(titulo);
    qr.title = titulo;
    QRLabel1->text = titulo;
    QRLabel1->withSize(16);
    qr.page.bottomMargin = 200;
    qr.printIfEmpty = false;
    linhas_ = std::make_unique<MemoryRowSource>(kColunasProdutosFabricante);
    for (const pf::ProdutoFabricante& p : produtos) {
        std::vector<QVariant> linha{p.fabricante, p.tipo, p.grupo, p.codigo, p.nome, p.unidade};
        for (const platform::Decimal& preco : p.precos)
            linha.push_back(QVariant::fromValue(preco));
        linhas_->append(std::move(linha));
    }
    qr.source = linhas_.get();

    const int w = qr.page.printableWidth();
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    const QString mascara = mascaraValor.trimmed().isEmpty() ? QStringLiteral("#,##0.00") : mascaraValor.trimmed();
    const int xUnid = 900, wPreco = 320;
    // A kind outside 1..6 prints nothing; the second kind alone takes the
    // first column's place.
    const int t1 = pf::NomePrecoProduto(tipoPreco1).isEmpty() ? 0 : tipoPreco1;
    const int t2 = pf::NomePrecoProduto(tipoPreco2).isEmpty() ? 0 : tipoPreco2;
    const int x2 = t1 == 0 ? kXPreco1 : kXPreco2;

    Group& grupo = qr.addGroup(
        [](const RowSource& r) {
            return QVariant(r.text(QStringLiteral("NM_PESQUISA")) + QChar(1) + r.text(QStringLiteral("NM_TP_PRODUTO")) + QChar(1)
                            + r.text(QStringLiteral("NM_GR_PRODUTO")));
        },
        160, 0);
    grupo.keepWithFirstDetail = true;
    Band& gh = *grupo.header;
    gh.name = QStringLiteral("GroupHeaderBand1");
    gh.addFrame(0, 5, w, 100);
    gh.addText(15, 10, 300, 40, fabricante + QLatin1Char(':')).withName(QStringLiteral("QRLabel2")).bold();
    gh.addField(320, 10, w - 340, 40, QStringLiteral("NM_PESQUISA")).bold();
    gh.addText(15, 55, 150, 40, QStringLiteral("Tipo:")).bold();
    gh.addField(170, 55, 700, 40, QStringLiteral("NM_TP_PRODUTO"));
    gh.addText(900, 55, 150, 40, QStringLiteral("Grupo:")).bold();
    gh.addField(1060, 55, w - 1080, 40, QStringLiteral("NM_GR_PRODUTO"));
    QFont sublinhado = qr.baseFont;
    sublinhado.setBold(true);
    sublinhado.setUnderline(true);
    gh.addText(15, 115, 600, 40, QStringLiteral("Nome do Produto")).withFont(sublinhado);
    gh.addText(xUnid, 115, 200, 40, QStringLiteral("Unidade")).withFont(sublinhado);
    QRLabel7 = &gh.addText(kXPreco1, 115, wPreco, 40, pf::NomePrecoProduto(t1)).withName(QStringLiteral("QRLabel7")).withFont(sublinhado).align(direita);
    QRLabel5 = &gh.addText(x2, 115, wPreco, 40, pf::NomePrecoProduto(t2)).withName(QStringLiteral("QRLabel5")).withFont(sublinhado).align(direita);

    const auto preco = [](int tipo) {
        return [tipo](const Context& c) -> QVariant {
            if (tipo == 0)
                return {};
            return c.row().value(QStringLiteral("P%1").arg(tipo));
        };
    };
    Band& det = *DetailBand1;
    det.height = 116;
    det.addField(15, 5, w - 30, 50, QStringLiteral("NM_PRODUTO")).withName(QStringLiteral("QRDBText4"));
    det.addText(15, 60, 120, 50, QStringLiteral("Código:"));
    det.addField(140, 60, 700, 50, QStringLiteral("CD_PRODUTO"));
    det.addField(xUnid, 60, 200, 50, QStringLiteral("DS_UNIDADE"));
    QRLabel10 = &det.addExpression(kXPreco1, 60, wPreco, 50, preco(t1)).withName(QStringLiteral("QRLabel10")).withMask(mascara).align(direita);
    QRLabel11 = &det.addExpression(x2, 60, wPreco, 50, preco(t2)).withName(QStringLiteral("QRLabel11")).withMask(mascara).align(direita);
}

TfrmRelatorioProdutos::~TfrmRelatorioProdutos() = default;

TfrmParRelProdutos::TfrmParRelProdutos(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelProdutos"));
    setWindowTitle(QStringLiteral("Relatório de Produtos por Fabricante"));
    QWidget* a = areaParametros();
    auto* form = new QFormLayout(a);
    MaskEdit1 = new QLineEdit(a);
    MaskEdit1->setObjectName(QStringLiteral("MaskEdit1"));
    MaskEdit1->setMinimumWidth(360);
    form->addRow(rotuloProdutosFabricante(a, QStringLiteral("Nome do &Relatório:"), MaskEdit1), MaskEdit1);
    lkFabricante = comboProdutosFabricante(a, "lkFabricante");
    Label1 = rotuloProdutosFabricante(a, QStringLiteral("F&abricante:"), lkFabricante);
    form->addRow(Label1, lkFabricante);
    lkTipoProduto = comboProdutosFabricante(a, "lkTipoProduto");
    form->addRow(rotuloProdutosFabricante(a, QStringLiteral("&Tipo de Produto:"), lkTipoProduto), lkTipoProduto);
    lkGrupoProduto = comboProdutosFabricante(a, "lkGrupoProduto");
    form->addRow(rotuloProdutosFabricante(a, QStringLiteral("&Grupo de Produto:"), lkGrupoProduto), lkGrupoProduto);
    lkPreco1 = comboProdutosFabricante(a, "lkPreco1", 260);
    form->addRow(rotuloProdutosFabricante(a, QStringLiteral("Preço &1:"), lkPreco1), lkPreco1);
    lkPreco2 = comboProdutosFabricante(a, "lkPreco2", 260);
    form->addRow(rotuloProdutosFabricante(a, QStringLiteral("Preço &2:"), lkPreco2), lkPreco2);
    auto* rgOrdem = new QGroupBox(QStringLiteral("Ordem"), a);
    rgOrdem->setObjectName(QStringLiteral("rgOrdem"));
    auto* ordem = new QHBoxLayout(rgOrdem);
    rbNome = new QRadioButton(QStringLiteral("&Nome do Produto"), rgOrdem);
    rbCodigo = new QRadioButton(QStringLiteral("C&ódigo do Produto"), rgOrdem);
    rbNome->setChecked(true);
    ordem->addWidget(rbNome);
    ordem->addWidget(rbCodigo);
    ordem->addStretch(1);
    form->addRow(rgOrdem);
    ckProduto = new QCheckBox(QStringLiteral("Apenas Produtos &Disponíveis para Venda"), a);
    ckProduto->setObjectName(QStringLiteral("ckProduto"));
    form->addRow(QString(), ckProduto);
    btnConfirmar->setText(QStringLiteral("&Imprimir"));
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { BitBtn1Click(); }); });
    setTabOrder(MaskEdit1, lkFabricante);
    setTabOrder(lkFabricante, lkTipoProduto);
    setTabOrder(lkTipoProduto, lkGrupoProduto);
    setTabOrder(lkGrupoProduto, lkPreco1);
    setTabOrder(lkPreco1, lkPreco2);
    setTabOrder(lkPreco2, rbNome);
    setTabOrder(rbNome, rbCodigo);
    setTabOrder(rbCodigo, ckProduto);
    setTabOrder(ckProduto, btnConfirmar);
}

void TfrmParRelProdutos::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    data::forms::encheListaLookUp(lkPreco1, QStringLiteral("IBQ_Tipo_Preco"), PrimeiraEscolha{QStringLiteral("<NENHUM>"), 0});
    data::forms::encheListaLookUp(lkPreco2, QStringLiteral("IBQ_Tipo_Preco"), PrimeiraEscolha{QStringLiteral("<NENHUM>"), 0});
}

void TfrmParRelProdutos::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    const QString categoria = NomeCategoriaPessoa(QStringLiteral("FABRICANTE"));
    Label1->setText(RotuloComAtalhoLivre(categoria, u"FDGINRT"));
    setWindowTitle(QStringLiteral("Relatório de Produtos por ") + categoria);
    MaskEdit1->setText(QStringLiteral("Relatório de Produtos por ") + categoria);
    data::forms::encheListaLookUp(lkFabricante, QStringLiteral("IBQ_Fabricante"), PrimeiraEscolha{QStringLiteral("<Todos>"), 0});
    data::forms::encheListaLookUp(lkTipoProduto, QStringLiteral("IBQ_TipoProduto"), PrimeiraEscolha{QStringLiteral("<Todos>"), 0});
    data::forms::encheListaLookUp(lkGrupoProduto, QStringLiteral("IBQ_GrupoProduto"), PrimeiraEscolha{QStringLiteral("<Todos>"), 0});
    btnConfirmar->setEnabled(printing::forms::DireitoConfirmar(this));
    // A user restricted to the products for sale starts with the filter on
    // and may take it off.
    if (pf::RestricaoProdutosVenda(shared::mainConnection().IBTransaction, shared::logUser()))
        ckProduto->setChecked(true);
    MaskEdit1->setFocus();
}

TfrmRelatorioProdutos* TfrmParRelProdutos::BitBtn1Click()
{
    pf::FiltroProdutos f;
    f.fabricante = chaveProdutosFabricante(lkFabricante);
    f.tipo = chaveProdutosFabricante(lkTipoProduto);
    f.grupo = chaveProdutosFabricante(lkGrupoProduto);
    f.apenasVenda = ckProduto->isChecked();
    f.ordem = rbCodigo->isChecked() ? pf::OrdemProdutos::Codigo : pf::OrdemProdutos::Nome;
    const auto produtos = pf::LeProdutosFabricante(shared::mainConnection().IBTransaction, f);
    if (produtos.empty()) {
        platform::ui::messageBox(QStringLiteral("Não existem dados que atendam as condições para geração deste relatório."));
        return nullptr;
    }
    QString categoria = Label1->text();
    categoria.remove(QLatin1Char('&'));
    categoria.chop(1);
    auto* layout = new TfrmRelatorioProdutos(produtos, MaskEdit1->text(), categoria, lkPreco1->currentData().toInt(),
                                             lkPreco2->currentData().toInt(), printing::LeParametrosImpressao().mascaraValor,
                                             this);
    platform::ui::ReportPreview* preview = layout->Preview();
    QObject::connect(preview, &QObject::destroyed, layout, &QObject::deleteLater);
    return layout;
}

namespace printing::forms {

void installRelProdutosFabricante()
{
    shell::registerForm(QStringLiteral("TfrmParRelProdutos"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelProdutos(parent); });
}

}  // namespace printing::forms
