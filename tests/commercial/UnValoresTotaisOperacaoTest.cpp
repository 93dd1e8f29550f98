#include "Fixtures.h"

#include "commercial/UnValoresTotaisOperacao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"

#include <gtest/gtest.h>

using namespace commercial;
using platform::ui::Script;
using testsupport::dec;

namespace {

// A calculated document 900 of the type 90 and its items as each case sets them.
class AjusteValoresTotais : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        Script::clearShown();
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO", "CAD_PRODUTO", "TAB_NAT_OPERACAO where ID_NAT_OPERACAO = 90"});
        fixtures::sql({
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (91, 'P91', 'Parafuso', 'UN')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ST_SOMAR_ICMS)"
            " values (90, 2, 'VD', 'Venda', 'N')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO, VL_BASE_ICMS, VL_ICMS, VL_TOTAL_NF) values (900, 1, 90, 2, 2, '2026-03-05', 1000, 15, 1000)",
        });
        fixtures::commit();
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    // Items as "base:icms:minimum" (an empty minimum is null).
    static void itens(std::initializer_list<const char*> linhas)
    {
        int n = 0;
        for (const char* l : linhas) {
            const QStringList p = QString::fromLatin1(l).split(QLatin1Char(':'));
            fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                                         " NM_PRODUTO, NO_ITEM, PO_COMISSAO, QT_PRODUTO, VL_BASE_TOTAL_ICMS, VL_ICMS,"
                                         " VL_ICMS_MIN) values (%1, 900, 91, 'Parafuso', %1, 0, 1, %2, %3, %4)")
                              .arg(++n)
                              .arg(p[0], p[1], p[2].isEmpty() ? QStringLiteral("null") : p[2]));
        }
        fixtures::commit();
    }
    static QString coluna(const char* c)
    {
        return fixtures::leOutraEstacao(QStringLiteral("select list(coalesce(%1, 'null'), ' ') from (select * from"
                                                       " MOV_NF_COMERCIO_ITEM order by ID_NF_COMERCIO_ITEM)")
                                            .arg(QLatin1String(c)));
    }
    static QString cabecalho()
    {
        return fixtures::leOutraEstacao(QStringLiteral("select VL_BASE_ICMS || ' ' || VL_ICMS || ' ' || VL_TOTAL_NF from"
                                                       " MOV_NF_COMERCIO where ID_NF_COMERCIO = 900"));
    }
};

TEST_F(AjusteValoresTotais, BaseSpreadInProportionTheCentsLeftToTheLargestBase)
{
    struct Caso {
        std::initializer_list<const char*> itens;
        const char* baseAtual;
        const char* novo;
        const char* bases;
    };
    const Caso casos[] = {
        // 0.10 over 600 and 400: 0.06 and 0.04, nothing left.
        {{"600:0:", "400:0:"}, "1000", "1000.10", "600.06 400.04"},
        // Three equal bases: 0.03 each, the cent left to the first of them.
        {{"100:0:", "100:0:", "100:0:"}, "300", "300.10", "100.04 100.03 100.03"},
        // A lowering; the item without a base stays as it is.
        {{"0:0:", "250:0:", "750:0:"}, "1000", "999", "0.00 249.75 749.25"},
    };
    for (const Caso& c : casos) {
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM"});
        fixtures::sql(QStringLiteral("update MOV_NF_COMERCIO set VL_BASE_ICMS = %1, ID_ST_NF = 2").arg(QLatin1String(c.baseAtual)));
        itens(c.itens);
        const ResultadoAjuste r = AjustaValoresTotais(900, ValorAjustado::BaseICMS, dec(c.novo));
        EXPECT_EQ(coluna("VL_BASE_TOTAL_ICMS"), QLatin1String(c.bases)) << c.novo;
        EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select VL_BASE_ICMS || '' from MOV_NF_COMERCIO")),
                  dec(c.novo).toBrazilian(2, false).replace(QLatin1Char(','), QLatin1Char('.')));
        EXPECT_EQ(r.mensagem, QStringLiteral("Valores ajustados com sucesso"));
    }
}

TEST_F(AjusteValoresTotais, IcmsMovesItemByItemNeverBelowTheMinimum)
{
    struct Caso {
        std::initializer_list<const char*> itens;
        const char* somar;
        const char* novo;     // current ICMS is 15.00
        const char* icms;     // the items after
        const char* cabecalho;  // base icms total
        const char* mensagem;
    };
    const Caso casos[] = {
        // -0.05 wanted: the first item gives 0.02 down to its minimum, the
        // second is at its minimum; 0.03 could not be moved.
        {{"0:10:9.98", "0:5:5"}, "N", "14.95", "9.98 5.00", "1000.00 14.98 1000.00",
         "Não foi possível fazer o ajuste de todo o valor solicitado. Faltou o ajuste de R$ -0,03"},
        // The type adds the ICMS to the total: the total moves by what was applied.
        {{"0:10:9.98", "0:5:5"}, "S", "14.95", "9.98 5.00", "1000.00 14.98 999.98", nullptr},
        // +0.01: the item at its minimum takes it, the one a cent above takes nothing.
        {{"0:5.01:5", "0:5:5"}, "N", "15.01", "5.01 5.01", "1000.00 15.01 1000.00", "Valores ajustados com sucesso"},
        // Items without a minimum never change.
        {{"0:7:", "0:8:0"}, "N", "16", "7.00 8.00", "1000.00 15.00 1000.00", nullptr},
    };
    for (const Caso& c : casos) {
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM"});
        fixtures::sql({"update MOV_NF_COMERCIO set VL_ICMS = 15, VL_TOTAL_NF = 1000"});
        fixtures::sql(QStringLiteral("update TAB_NAT_OPERACAO set ST_SOMAR_ICMS = '%1' where ID_NAT_OPERACAO = 90")
                          .arg(QLatin1String(c.somar)));
        itens(c.itens);
        const ResultadoAjuste r = AjustaValoresTotais(900, ValorAjustado::ValorICMS, dec(c.novo));
        EXPECT_EQ(coluna("VL_ICMS"), QLatin1String(c.icms)) << c.novo;
        EXPECT_EQ(cabecalho(), QLatin1String(c.cabecalho)) << c.icms;
        if (c.mensagem)
            EXPECT_EQ(r.mensagem, QString::fromUtf8(c.mensagem));
    }
}

TEST_F(AjusteValoresTotais, RefusedWithoutADifferenceOrOutsideCalculado)
{
    itens({"600:10:9", "400:5:4"});
    const QString antes = coluna("VL_BASE_TOTAL_ICMS") + coluna("VL_ICMS") + cabecalho();
    EXPECT_THROW(AjustaValoresTotais(900, ValorAjustado::BaseICMS, dec("1000")), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Nenhum ajuste precisa ser feito"));
    fixtures::sql({"update MOV_NF_COMERCIO set ID_ST_NF = 1"});
    fixtures::commit();
    EXPECT_THROW(AjustaValoresTotais(900, ValorAjustado::ValorICMS, dec("20")), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Este ajuste só pode ser feito em documentos com a situação Calculado."));
    EXPECT_EQ(coluna("VL_BASE_TOTAL_ICMS") + coluna("VL_ICMS") + cabecalho(), antes);
}

TEST_F(AjusteValoresTotais, TotalsReadNullAsZero)
{
    fixtures::sql({"update MOV_NF_COMERCIO set VL_IBS = null, VL_CBS = 12.5, VL_RETENCAO_IR = 3"});
    fixtures::commit();
    const ValoresTotais v = LeValoresTotais(900);
    EXPECT_EQ(v.situacao, 2);
    EXPECT_EQ(v.valor(QStringLiteral("VL_IBS")), dec("0"));
    EXPECT_EQ(v.valor(QStringLiteral("VL_CBS")), dec("12.5"));
    EXPECT_EQ(v.valor(QStringLiteral("VL_RETENCAO_IR")), dec("3"));
    EXPECT_EQ(v.valor(QStringLiteral("VL_BASE_ICMS")), dec("1000"));
    for (int s : {1, 6})
        EXPECT_TRUE(ValoresTotaisEditaveis(s));
    for (int s : {2, 3, 4, 5, 7})
        EXPECT_FALSE(ValoresTotaisEditaveis(s));
}

}  // namespace
