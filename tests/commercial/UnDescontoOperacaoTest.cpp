#include "Fixtures.h"

#include "commercial/UnDescontoOperacao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"

#include <gtest/gtest.h>

using namespace commercial;
using platform::Decimal;
using platform::ui::Script;
using testsupport::dec;

namespace {

ColunasDesconto colunas(const char* tipo1, const char* tipo2, const char* po1, const char* po2, const char* vl1,
                        const char* vl2)
{
    return {QString::fromLatin1(tipo1), QString::fromLatin1(tipo2), dec(po1), dec(po2), dec(vl1), dec(vl2)};
}

// Each recalculation as the dialog runs it when a box is left: the columns
// it leaves and what it shows.
TEST(DescontoOperacao, RecalculationsOfOnePart)
{
    using Rotina = std::optional<ResultadoDesconto> (*)(const ColunasDesconto&, Decimal, Decimal, bool*);
    struct Caso {
        const char* nome;
        Rotina rotina;
        ColunasDesconto c;
        const char* bruto;
        const char* esperado;  // po1 po2 vl1 vl2 | total net percentage
    };
    const Caso casos[] = {
        {"10 % of 1000.00", CalculaDesconto1, colunas("P", "P", "10", "0", "0", "0"), "1000", "10 0 100 0 | 100 900 10"},
        {"then 5 % of what is left", CalculaDesconto2, colunas("P", "P", "10", "5", "100", "0"), "1000",
         "10 5 100 45 | 145 855 14.5"},
        {"discount 1 again keeps discount 2 in step", CalculaDesconto1, colunas("P", "P", "20", "5", "100", "45"), "1000",
         "20 5 200 40 | 240 760 24"},
        {"33.333 + 0.001 cut to cents", CalculaDesconto1, colunas("P", "P", "10", "0", "0", "0"), "333.33",
         "10 0 33.33 0 | 33.33 300 9.999"},
        {"a value of 100.00 over 300.00", CalculaPorcentagem1, colunas("V", "P", "0", "0", "100", "0"), "300",
         "33.33 0 100 0 | 100 200 33.33"},
        {"value 2 over what discount 1 left", CalculaPorcentagem2, colunas("P", "V", "10", "0", "100", "90"), "1000",
         "10 10 100 90 | 190 810 19"},
        {"100 % is a whole discount", CalculaDesconto1, colunas("P", "P", "100", "0", "0", "0"), "80", "100 0 80 0 | 80 0 100"},
    };
    for (const Caso& c : casos) {
        bool acima = true;
        const auto r = c.rotina(c.c, dec(c.bruto), dec(c.bruto), &acima);
        ASSERT_TRUE(r.has_value()) << c.nome;
        EXPECT_FALSE(acima) << c.nome;
        const QString obtido = QStringList{r->colunas.po1.toSql(), r->colunas.po2.toSql(), r->colunas.vl1.toSql(),
                                           r->colunas.vl2.toSql(), QStringLiteral("|"), r->total.toSql(),
                                           r->liquido.toSql(), r->porcentagem.toSql()}
                                   .join(QLatin1Char(' '));
        EXPECT_EQ(obtido, QLatin1String(c.esperado)) << c.nome;
    }
}

TEST(DescontoOperacao, LimitsAndAPartWithoutGrossValue)
{
    // Both discounts together past the gross value: nothing comes back to store.
    bool acima = false;
    EXPECT_FALSE(CalculaPorcentagem2(colunas("V", "V", "0", "0", "200", "150"), dec("300"), dec("300"), &acima));
    EXPECT_TRUE(acima);
    acima = false;
    EXPECT_FALSE(CalculaPorcentagem1(colunas("V", "P", "0", "0", "300.01", "0"), dec("300"), dec("300"), &acima));
    EXPECT_TRUE(acima);

    EXPECT_TRUE(PorcentagemDescontoValida(dec("100")));
    EXPECT_FALSE(PorcentagemDescontoValida(dec("100.01")));
    EXPECT_FALSE(PorcentagemDescontoValida(dec("-1")));

    // No gross value (an operation without lines): nothing is worked out.
    const ColunasDesconto c = colunas("P", "P", "10", "5", "0", "0");
    EXPECT_FALSE(CalculaDesconto1(c, Decimal(), Decimal()));
    EXPECT_FALSE(CalculaDesconto2(c, Decimal(), Decimal()));
    EXPECT_FALSE(CalculaPorcentagem1(c, Decimal(), Decimal()));
    EXPECT_FALSE(CalculaPorcentagem2(c, Decimal(), Decimal()));
    const ResultadoDesconto resumo = ResumoDesconto(c, Decimal(), Decimal());
    EXPECT_EQ(resumo.total, Decimal());
    EXPECT_EQ(resumo.porcentagem, Decimal());
}

class DistribuicaoDesconto : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        Script::clearShown();
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO_SERVICO", "MOV_NF_COMERCIO", "CAD_PRODUTO"});
        fixtures::sql({
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (81, 'P81', 'Parafuso', 'UN')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO, VL_PRODUTOS, VL_DESC1, VL_DESC2, PO_DESCONTO_1, PO_DESCONTO_2, VL_DESC1_S, VL_DESCONTO)"
            " values (800, 1, 1, 2, 2, '2026-03-05', 30, 10, 0, 33.3333, 0, 4, 10)",
        });
        for (int i = 1; i <= 3; ++i)
            fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                                         " NM_PRODUTO, NO_ITEM, PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL) values"
                                         " (%1, 800, 81, 'Parafuso', %2, 0, %3, 10, 10)")
                              .arg(8000 + i)
                              .arg(i)
                              .arg(i == 2 ? QStringLiteral("3") : QStringLiteral("1")));
        fixtures::commit();
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    static QString itens()
    {
        return fixtures::leOutraEstacao(QStringLiteral("select list(VL_TOTAL || ':' || VL_UNITARIO, ' ') from (select * from"
                                                       " MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 800 order by"
                                                       " ID_NF_COMERCIO_ITEM)"));
    }
    static QString cabecalho()
    {
        return fixtures::leOutraEstacao(QStringLiteral("select ID_ST_NF || ' ' || VL_PRODUTOS || ' ' || VL_DESC1 || ' ' ||"
                                                       " VL_DESC2 || ' ' || PO_DESCONTO_1 || ' ' || VL_DESC1_S || ' ' ||"
                                                       " VL_DESCONTO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 800"));
    }
    static QString ultimaMensagem() { return Script::shown().empty() ? QString() : Script::shown().back().text; }
};

TEST_F(DistribuicaoDesconto, TheProductsDiscountGoesIntoTheLinesTheCentsLeftToTheLast)
{
    DistribuiDescontoProdutos(800);
    // 10.00 over three lines of 10.00: two thirds of each, 6.67 + 6.67 and
    // the cent left over taken from the last; unit prices over the quantities.
    EXPECT_EQ(itens(), QStringLiteral("6.67:6.6700 6.67:2.2233 6.66:6.6600"));
    // The header: the products' new value, open again, without the products'
    // discount; the services' discount and the total discount stay.
    EXPECT_EQ(cabecalho(), QStringLiteral("1 20.00 0.00 0.00 0.0000 4.00 10.00"));
}

TEST_F(DistribuicaoDesconto, RefusalsWriteNothing)
{
    const QString antesItens = itens();
    const QString antesCabecalho = cabecalho();
    struct Caso {
        const char* preparo;
        const char* mensagem;
    };
    const Caso casos[] = {
        {"update MOV_NF_COMERCIO set ID_ST_NF = 1", "Para distribuir o desconto o documento precisar estar na situação CALCULADO"},
        {"update MOV_NF_COMERCIO set VL_DESC1 = 0", "Não existe desconto para distribuir nos produtos"},
        {"update MOV_NF_COMERCIO set VL_PRODUTOS = 0", "O documento não tem valor de produtos"},
        {"update MOV_NF_COMERCIO_ITEM set QT_PRODUTO = 0 where NO_ITEM = 3", "O produto \"Parafuso\" (item 3) está com a quantidade zerada"},
    };
    for (const Caso& c : casos) {
        fixtures::sql(QString::fromUtf8(c.preparo));
        fixtures::commit();
        Script::clearShown();
        EXPECT_THROW(DistribuiDescontoProdutos(800), platform::SilentAbort) << c.preparo;
        EXPECT_TRUE(ultimaMensagem().startsWith(QString::fromUtf8(c.mensagem))) << ultimaMensagem().toStdString();
        EXPECT_EQ(itens(), antesItens) << c.preparo;
        fixtures::sql({"update MOV_NF_COMERCIO set ID_ST_NF = 2, VL_DESC1 = 10, VL_PRODUTOS = 30",
                       "update MOV_NF_COMERCIO_ITEM set QT_PRODUTO = 1 where NO_ITEM = 3"});
        fixtures::commit();
    }
    EXPECT_EQ(cabecalho(), antesCabecalho);
}

}  // namespace
