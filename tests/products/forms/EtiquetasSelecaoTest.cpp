#include "platform/report/Renderer.h"
#include "products/forms/UnRelEtiquetaSelProd.h"
#include "support/forms/ReportOutput.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using products::forms::ModeloEtiqueta;

namespace {

std::vector<products::EtiquetaProduto> etqProdutos(int n, int precos = 0)
{
    std::vector<products::EtiquetaProduto> r;
    for (int i = 1; i <= n; ++i) {
        products::EtiquetaProduto e;
        e.idProduto = i;
        e.codigo = QStringLiteral("P%1").arg(i, 3, 10, QLatin1Char('0'));
        e.nome = QStringLiteral("Produto %1").arg(i);
        e.atacado = platform::Decimal::fromSql(QStringLiteral("12.5"));
        for (int k = 0; k < precos; ++k)
            e.precosQtde.emplace_back(platform::Decimal(10 * (k + 1)), platform::Decimal(100 - k));
        r.push_back(e);
    }
    return r;
}

TEST(EtiquetasSelecao, PaginasPorModelo)
{
    struct Caso {
        ModeloEtiqueta modelo;
        int produtos, paginas;
    };
    for (const Caso& c : {Caso{ModeloEtiqueta::PrecoAtacado, 10, 1}, Caso{ModeloEtiqueta::PrecoAtacado, 11, 2},
                          Caso{ModeloEtiqueta::PrecosQtde, 5, 1}, Caso{ModeloEtiqueta::PrecosQtde, 6, 2},
                          Caso{ModeloEtiqueta::ComFoto, 2, 1}, Caso{ModeloEtiqueta::ComFoto, 3, 2}}) {
        auto r = products::forms::MontaRelatorioEtiquetas(c.modelo, QString(), etqProdutos(c.produtos));
        EXPECT_EQ(platform::report::render(r->report).pageCount(), c.paginas) << int(c.modelo) << " " << c.produtos;
    }
}

// The codes of the page read back by a bar-code reader, and the texts.
TEST(EtiquetasSelecao, CodigosLidosEObservacao)
{
    QTemporaryDir pasta;
    const QString obs = QString(43, QLatin1Char('x'));
    auto r = products::forms::MontaRelatorioEtiquetas(ModeloEtiqueta::PrecoAtacado, obs, etqProdutos(11));
    const auto doc = platform::report::render(r->report);
    ASSERT_EQ(doc.pageCount(), 2);
    const QString png = pasta.filePath(QStringLiteral("p1.png"));
    ASSERT_TRUE(doc.pageImage(0, 300).save(png));
    QStringList lidos = testsupport::decodeBarcodes(png);
    lidos.sort();
    QStringList esperados;
    for (int i = 1; i <= 10; ++i)
        esperados << QStringLiteral("CODE-128:P%1").arg(i, 3, 10, QLatin1Char('0'));
    EXPECT_EQ(lidos, esperados);
    const QString png2 = pasta.filePath(QStringLiteral("p2.png"));
    ASSERT_TRUE(doc.pageImage(1, 300).save(png2));
    EXPECT_EQ(testsupport::decodeBarcodes(png2), QStringList{QStringLiteral("CODE-128:P011")});

    const QString pdf = pasta.filePath(QStringLiteral("e.pdf"));
    doc.writePdf(pdf);
    EXPECT_TRUE(testsupport::pdfPageText(pdf, 1).contains(obs));
    EXPECT_TRUE(testsupport::pdfPageText(pdf, 1).contains(QStringLiteral("12,50")));
}

TEST(EtiquetasSelecao, OitoPrecosPorQuantidade)
{
    QTemporaryDir pasta;
    auto produtos = etqProdutos(1, 8);
    auto r = products::forms::MontaRelatorioEtiquetas(ModeloEtiqueta::PrecosQtde, QStringLiteral("Obs 3"), produtos);
    const auto doc = platform::report::render(r->report);
    const QString pdf = pasta.filePath(QStringLiteral("e.pdf"));
    doc.writePdf(pdf);
    const QString texto = testsupport::pdfPageText(pdf, 1);
    EXPECT_TRUE(texto.contains(QStringLiteral("Qtde.Mínima")));
    EXPECT_TRUE(texto.contains(QStringLiteral("80"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("93,00")));
    EXPECT_TRUE(texto.contains(QStringLiteral("Obs 3")));
    const QString png = pasta.filePath(QStringLiteral("p.png"));
    ASSERT_TRUE(doc.pageImage(0, 300).save(png));
    EXPECT_EQ(testsupport::decodeBarcodes(png), QStringList{QStringLiteral("CODE-128:P001")});
}

}  // namespace
