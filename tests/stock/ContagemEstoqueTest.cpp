#include "EstoqueFixture.h"

#include "stock/UnContagemEstoque.h"
#include "stock/UnFuncoesEstoque.h"

#include <gtest/gtest.h>

using namespace estoque;
using stock::DiferencaContagem;
using stock::ListaContagem;

namespace {

platform::Decimal qd(const char* s) { return platform::Decimal::fromSql(QString::fromLatin1(s)); }

QStringList textoLista(const ListaContagem& l)
{
    QStringList s;
    for (const DiferencaContagem& d : l.linhas())
        s << QStringLiteral("%1:%2>%3@%4").arg(d.idProduto).arg(d.estoque.toSql(), d.contagem.toSql(), d.custo.toSql());
    return s;
}

TEST(ListaContagem, EqualCountRemovesAndASecondCountReplaces)
{
    ListaContagem l;
    EXPECT_FALSE(l.registra({1, "A", "Arruela", qd("5"), qd("7"), qd("2")}));
    EXPECT_FALSE(l.registra({2, "B", "Bucha", qd("3"), qd("1"), qd("4")}));
    EXPECT_FALSE(l.registra({1, "A", "Arruela", qd("5"), qd("4"), qd("2.5")}));
    EXPECT_EQ(textoLista(l), (QStringList{"2:3>1@4", "1:5>4@2.5"}));
    EXPECT_TRUE(l.temPositivas() == false && l.temNegativas());
    EXPECT_TRUE(l.registra({2, "B", "Bucha", qd("3"), qd("3"), qd("4")}));
    EXPECT_EQ(textoLista(l), QStringList{"1:5>4@2.5"});
}

TEST(ListaContagem, ZeroingSkipsZeroAndCostsOne)
{
    ListaContagem l;
    l.registra({3, "C", "Cola", qd("-2"), qd("9"), qd("6")});
    const QList<stock::ProdutoContagem> produtos{{1, "A", "", "Arruela", "UN", "", qd("2")},
                                                 {2, "B", "", "Bucha", "UN", "", qd("2")},
                                                 {3, "C", "", "Cola", "UN", "", qd("2")}};
    const std::map<int, const char*> estoques{{1, "5"}, {2, "0"}, {3, "-2"}};
    int passos = 0;
    l.zera(produtos, [&](int id) { return qd(estoques.at(id)); }, [&](int) { ++passos; });
    EXPECT_EQ(passos, 3);
    // One row per product: the earlier count of 3 gives way to the zeroing.
    EXPECT_EQ(textoLista(l), (QStringList{"1:5>0@1", "3:-2>0@1"}));
    EXPECT_TRUE(l.temPositivas());
    EXPECT_TRUE(l.temNegativas());
}

// Company 901; product 931 with 10 in at 100,00; entry type 921 and exit
// type 922.
class AcertosEstoqueSuite : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        limpa();
        for (const char* s : {
                 "delete from CAD_PRODUTO where ID_PRODUTO in (931, 932)",
                 "delete from TAB_NAT_OPERACAO where ID_NAT_OPERACAO in (921, 922)",
                 "delete from CAD_PESSOA where ID_PESSOA = 901",
                 "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (901, 'Beta', 'Beta', 'S')",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_ORIGEM_MERC) values (931, 'A1', 'Arruela', 'UN', 0)",
                 "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (932, 'B1', 'Bucha', 'UN')",
                 "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, DS_SERIE_NF)"
                 " values (921, 'AE', 'ACERTO ENTRADA', 1, 'AE')",
                 "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, DS_SERIE_NF)"
                 " values (922, 'AS', 'ACERTO SAIDA', 2, 'AS')",
             })
            sql(QString::fromUtf8(s));
        operacao(9310, 901, 1, QDate(2025, 3, 1));
        linha(9310, 9310, 931, "10", "100");
        commit();
        stock::RecalculaEstoqueCustoMedio(0, QDate(2025, 3, 31));
    }
};

TEST_F(AcertosEstoqueSuite, OnlyPositivesMakeOneEntryWhoseCostReachesTheAverage)
{
    EXPECT_EQ(stock::NaturezasAcerto(1).size(), 1);
    ListaContagem l;
    l.registra({931, "A1", "Arruela contada", qd("10"), qd("15"), qd("12")});
    ASSERT_FALSE(l.temNegativas());
    const QList<int> ids = stock::GeraAcertosEstoque(901, QDate(2025, 3, 31), l.linhas(), 921, 0);
    ASSERT_EQ(ids.size(), 1);
    const QString id = QString::number(ids.first());
    EXPECT_EQ(linhas("select ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_ST_NF, cast(DT_EMISSAO as varchar(10)),"
                     " ID_TP_MOV_ESTOQUE, trim(DS_SERIE_NF), ID_TP_PAGTO, CT_FRETE from MOV_NF_COMERCIO where ID_NF_COMERCIO = "
                     + id),
              QStringList{"901|901|1|2025-03-31|1|AE|0|N"});
    EXPECT_EQ(linhas("select ID_PRODUTO, cast(QT_PRODUTO as varchar(20)), cast(VL_UNITARIO as varchar(20)),"
                     " cast(VL_TOTAL as varchar(20)), cast(VL_CUSTO_REAL as varchar(20)), NM_PRODUTO, ID_TRIBUT_ICMS,"
                     " CT_REVENDEDOR from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = " + id),
              QStringList{"931|5.000|12.0000|60.00|60.0000|Arruela contada|40|C"});
    EXPECT_EQ(valor("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 1 and ID_LOG_REGISTRO = " + id), "1");
    // (10 x 10,00 + 5 x 12,00) / 15 = 10,6667 a unit; the stock of 15 at it.
    stock::RecalculaEstoqueCustoMedio(0, QDate(2025, 3, 31));
    EXPECT_EQ(valor("select cast(cast(sum(VL_CUSTO_MEDIO * QT_ESTOQUE_ATUAL) as numeric(18, 4)) as varchar(30))"
                    " from MOV_PRODUTO_ESTOQUE"
                    " where ID_EMPRESA = 901 and ID_PRODUTO = 931 and DT_MOVIMENTO = (select max(DT_MOVIMENTO)"
                    " from MOV_PRODUTO_ESTOQUE where ID_EMPRESA = 901 and ID_PRODUTO = 931 and DT_MOVIMENTO <= '2025-03-31')"),
              "160.0005");
    EXPECT_EQ(valor("select cast(VL_CUSTO_MEDIO_UNIT as varchar(20)) from RPE_INDIVIDUAL(901, 931, '2025-03-31', 4)"),
              "10.6667");
    EXPECT_EQ(stock::PedidoOperacoes(ids), "id_nf_comercio," + id);
}

TEST_F(AcertosEstoqueSuite, BothSignsMakeTwoDocumentsAndZeroingWritesUnitCostOne)
{
    ListaContagem l;
    l.registra({932, "B1", "Bucha", qd("0"), qd("3"), qd("4")});
    l.zera({{931, "A1", "", "Arruela", "UN", "", qd("0")}}, [](int) { return qd("10"); });
    const QList<int> ids = stock::GeraAcertosEstoque(901, QDate(2025, 3, 31), l.linhas(), 921, 922);
    ASSERT_EQ(ids.size(), 2);
    EXPECT_EQ(linhas(QStringLiteral("select n.ID_TP_MOV_ESTOQUE, i.ID_PRODUTO, cast(i.QT_PRODUTO as varchar(20)),"
                                    " cast(i.VL_UNITARIO as varchar(20)) from MOV_NF_COMERCIO n join MOV_NF_COMERCIO_ITEM i"
                                    " on i.ID_NF_COMERCIO = n.ID_NF_COMERCIO where n.ID_NF_COMERCIO in (%1, %2) order by 1")
                         .arg(ids[0])
                         .arg(ids[1])),
              (QStringList{"1|932|3.000|4.0000", "2|931|10.000|1.0000"}));
    EXPECT_EQ(stock::PedidoOperacoes(ids), QStringLiteral("id_nf_comercio,%1;%2").arg(ids[0]).arg(ids[1]));
    stock::RecalculaEstoqueCustoMedio(0, QDate(2025, 3, 31));
    EXPECT_EQ(stock::RetornaEstoqueProduto(901, 931, 4, QDate(2025, 3, 31)).toSql(), "0");
}

}  // namespace
