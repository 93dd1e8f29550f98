#include "data/UnDmProdutos.h"
#include "platform/db/DataSet.h"
#include "products/UnRegrasProduto.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

// The product's losses and minimum quantities take the parameters' quantity
// mask each time the products open.
class MascarasProduto : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            "delete from CAD_PRODUTO",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, QT_PERDA_INCLUIR, QT_MINIMA_EXIGIR, VL_VENDA) "
            "values (1, 'Parafuso', 'UN', 1234.5, 2.25, 10)",
        });
        dm = std::make_unique<TdmProdutos>();
        products::InstalaRegrasProduto(*dm);
    }
    void TearDown() override
    {
        dm.reset();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
    static void mascara(const char* m)
    {
        testsupport::execute({QStringLiteral("update TAB_PARAMETRO set FM_MASCARA_QUANTIDADE = '%1' where ID_PARAMETRO = 1")
                                  .arg(QLatin1String(m))});
    }
    QString mostrado(const char* campo)
    {
        auto& p = dm->IBQ_Produto;
        const QString nome = QString::fromLatin1(campo);
        return shared::formatMasked(p.fieldByName(nome).asDecimal(), p.fieldDef(nome).displayFormat);
    }
    std::unique_ptr<TdmProdutos> dm;
};

TEST_F(MascarasProduto, QuantidadesComAMascaraDosParametrosAoAbrir)
{
    struct Caso {
        const char* mascara;
        const char* perda;
        const char* minima;
    };
    const Caso casos[] = {
        {"#,##0.000", "1.234,500", "2,250"},
        {"#,##0", "1.235", "2"},
        {"0.0", "1234,5", "2,3"},
    };
    auto& p = dm->IBQ_Produto;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mascara);
        mascara(c.mascara);
        p.close();
        p.open();
        ASSERT_FALSE(p.eof());
        for (const char* campo : {"QT_PERDA_INCLUIR", "QT_MINIMA_EXIGIR"})
            EXPECT_EQ(p.fieldDef(QString::fromLatin1(campo)).displayFormat, QString::fromLatin1(c.mascara)) << campo;
        EXPECT_EQ(mostrado("QT_PERDA_INCLUIR"), QString::fromLatin1(c.perda));
        EXPECT_EQ(mostrado("QT_MINIMA_EXIGIR"), QString::fromLatin1(c.minima));
    }
    // Other amounts keep their own format.
    EXPECT_TRUE(p.fieldDef(QStringLiteral("VL_VENDA")).displayFormat.isEmpty());
}

}  // namespace
