#include "printing/PedidoFixture.h"
#include "printing/forms/UnEtiquetaEmbalagemMod2.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"

#include <QDir>
#include <gtest/gtest.h>

using namespace printing::forms;

// Document 9381 (number 4321) to 9002 with product 9101 on two lines and
// 9102 on one; packaging models 53 to 55 with top margin 3 mm and left
// margin 2 mm (pages at 8 and 7 mm).
class EtiquetaEmbalagemA4 : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        pedidofixture::cria();
        pedidofixture::documento(9381, 9201, 9002, QStringLiteral("nr_nota_fiscal = 4321"), 2);
        testsupport::execute({
            "insert into mov_nf_comercio_item (id_nf_comercio_item, id_nf_comercio, no_item, id_produto, nm_produto, "
            "po_comissao, qt_produto) values (938199, 9381, 3, 9101, 'Produto Gamma (segunda linha)', 0, 1)",
            QStringLiteral("update cad_produto set ds_finalidade = 'Alimentação animal', ds_modo_usar = '%1', "
                           "ds_composicao = '%2', qt_validade = 12, id_tp_validade = -49002 where id_produto = 9101")
                .arg(QStringLiteral("Misturar à ração. ").repeated(20), QStringLiteral("Cálcio fósforo ").repeated(20)),
        });
        for (int modelo = 53; modelo <= 55; ++modelo)
            testsupport::execute({QStringLiteral(
                "update or insert into fix_modelo_doc (id_modelo_doc, cd_modelo_doc, ds_modelo_doc, qt_max_item, "
                "qt_max_parcela, qt_max_servico, qt_copias, tp_impressora, id_tp_documento, vl_margem_superior, "
                "vl_margem_esquerda) values (%1, 'EE%1', 'Embalagem %1', 0, 0, 0, 1, 'L', 3, 3, 2) matching "
                "(id_modelo_doc)").arg(modelo)});
        shared::mainConnection().IBTransaction.commit();
    }

    struct Gerado {
        QString pdf;
        int paginas = 0, copias = 0;
    };
    static Gerado gera(int modelo, int quantidade, const QDate& fabricacao = QDate(2026, 1, 15))
    {
        const PartesLayout partes =
            PartesEtiquetaEmbalagemA4(modelo, 9381, 9101, QStringLiteral("L-77"), fabricacao, quantidade);
        const platform::report::Document doc = GeraComposto(partes);
        Gerado g;
        g.pdf = QDir(testsupport::workFolder(QStringLiteral("etiqueta_embalagem_a4")))
                    .filePath(QStringLiteral("modelo%1.pdf").arg(modelo));
        doc.writePdf(g.pdf);
        g.paginas = doc.pageCount();
        g.copias = doc.copies;
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
            testsupport::pdfPageImage(g.pdf, 1, 60)
                .save(QDir(outra).filePath(QStringLiteral("etiqueta-embalagem-%1.png").arg(modelo)));
        return g;
    }
    // The text at x, y (mm from the band's corner, the page's margins
    // added) in a box w x h.
    static QString em(const Gerado& g, int pagina, int x, int y, int w, int h)
    {
        return testsupport::pdfAreaText(g.pdf, pagina, 70 + x, 80 + y, w, h);
    }
};

// Models 53 and 54: the first line of the product, each text in its box;
// the memos cut to 210 (54: composition 140) characters and to their box;
// the printer asked for one copy a label.
TEST_F(EtiquetaEmbalagemA4, UmaPorPaginaNosLugaresDoModelo)
{
    struct Caso {
        int modelo;
        int produto, finalidade, nf, modo, composicao, baseX, base;
    };
    for (const Caso& c : {Caso{53, 212, 310, 423, 603, 815, 180, 979}, Caso{54, 138, 214, 299, 421, 593, 106, 698}}) {
        const Gerado g = gera(c.modelo, 3);
        ASSERT_EQ(g.paginas, 1) << c.modelo;
        EXPECT_EQ(g.copias, 3);
        EXPECT_EQ(em(g, 1, 614, c.produto, 892, 45), QStringLiteral("Produto Gamma")) << c.modelo;
        EXPECT_EQ(em(g, 1, 614, c.finalidade, 892, 45), QStringLiteral("Alimentação animal")) << c.modelo;
        EXPECT_EQ(em(g, 1, 106, c.nf, 1315, 45), QStringLiteral("NF: 4321 - Cliente Alfa da Silva")) << c.modelo;
        const QString modo = em(g, 1, 13, c.modo, 790, 135);
        EXPECT_TRUE(modo.startsWith(QStringLiteral("Misturar à ração. Misturar"))) << modo.toStdString();
        EXPECT_LE(modo.size(), 210);
        const QString composicao = em(g, 1, 13, c.composicao, 790, c.modelo == 53 ? 135 : 80);
        EXPECT_TRUE(composicao.startsWith(QStringLiteral("Cálcio fósforo"))) << composicao.toStdString();
        EXPECT_LE(composicao.size(), c.modelo == 53 ? 210 : 140);
        // Nothing of the memos runs below their boxes.
        const int fimComposicao = c.composicao + (c.modelo == 53 ? 130 : 77);
        EXPECT_EQ(em(g, 1, 0, fimComposicao + 3, 900, c.base - fimComposicao - 6), QString()) << c.modelo;
        const QString linhaBase = em(g, 1, 0, c.base, 1000, 50);
        EXPECT_EQ(linhaBase, QStringLiteral("12 M 15/01/26 L-77")) << c.modelo;
    }
    // Without a manufacturing date its box is empty.
    const Gerado semData = gera(53, 1, QDate());
    EXPECT_EQ(em(semData, 1, 0, 979, 1000, 50), QStringLiteral("12 M L-77"));
}

// Model 55: four labels a page for each line of the product, the printer
// asked for a copy per four labels.
TEST_F(EtiquetaEmbalagemA4, QuatroPorPaginaPorLinha)
{
    const Gerado g = gera(55, 5);
    ASSERT_EQ(g.paginas, 2);
    EXPECT_EQ(g.copias, 2);
    EXPECT_EQ(gera(55, 4).copias, 1);
    for (int pagina = 1; pagina <= 2; ++pagina)
        for (int k = 0; k < 4; ++k) {
            const int topo = 521 * k;
            EXPECT_EQ(em(g, pagina, 85, topo + 103, 892, 45), QStringLiteral("Cliente Alfa da Silva")) << k;
            EXPECT_EQ(em(g, pagina, 85, topo + 172, 892, 45),
                      pagina == 1 ? QStringLiteral("Produto Gamma") : QStringLiteral("Produto Gamma (segunda linha)"))
                << k;
            EXPECT_EQ(em(g, pagina, 85, topo + 235, 892, 45), QStringLiteral("Alimentação animal")) << k;
            EXPECT_TRUE(em(g, pagina, 85, topo + 299, 770, 90).startsWith(QStringLiteral("Misturar à ração."))) << k;
            EXPECT_EQ(em(g, pagina, 0, topo + 390, 1900, 130), QString()) << k;
        }
}
