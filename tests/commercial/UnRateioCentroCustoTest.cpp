#include "commercial/UnRateioCentroCusto.h"
#include "commercial/Fixtures.h"
#include "fiscal/UnProdutosCalculo.h"

#include <gtest/gtest.h>

namespace {

using commercial::CalculaRateioParcela;
using commercial::RateiaCentroCustoParcelas;
using commercial::TotalCentroCusto;
using fixtures::le;
using fixtures::linhas;
using fixtures::sql;
using testsupport::dec;

// ---------------------------------------------------------------------------
// The split of one installment, to the cent.

struct CasoRateio {
    const char* nome;
    std::vector<TotalCentroCusto> totais;
    const char* parcela;
    const char* esperado;  // "centre:percentage:amount" per share, blank-separated
};

QString mostra(const std::vector<commercial::RateioCentroCusto>& rateio)
{
    QStringList partes;
    for (const auto& r : rateio)
        partes << QStringLiteral("%1:%2:%3")
                      .arg(r.idCentroCusto)
                      .arg(r.poRateio.toBrazilian(2, false), r.vlRateio.toBrazilian(2, false));
    return partes.join(QLatin1Char(' '));
}

TEST(CalculaRateioParcela, SharesToTheCent)
{
    const CasoRateio casos[] = {
        {"single centre takes everything", {{1, dec("60")}}, "100", "1:100,00:100,00"},
        {"items and services of one centre stay apart", {{1, dec("70")}, {1, dec("30")}}, "100",
         "1:70,00:70,00 1:30,00:30,00"},
        {"three equal centres: the last share takes the cent",
         {{1, dec("10")}, {2, dec("10")}, {3, dec("10")}}, "100", "1:33,33:33,33 2:33,33:33,33 3:33,33:33,34"},
        {"equal item and service totals are not merged",
         {{1, dec("50")}, {1, dec("50")}, {2, dec("100")}}, "100", "1:25,00:25,00 1:25,00:25,00 2:50,00:50,00"},
        {"an installment of zero gets zero amounts", {{1, dec("1")}, {2, dec("2")}}, "0",
         "1:33,33:0,00 2:66,67:0,00"},
        {"shares above the installment: the last gives back", {{1, dec("1")}, {2, dec("1")}}, "0.01",
         "1:50,00:0,01 2:50,00:0,00"},
        // 0.50 / 1.01 is 49.50495...%: a quotient rounded to four places
        // first (49.5050) would wrongly give 49.51.
        {"percentage decided on the exact quotient", {{1, dec("0.50")}, {2, dec("0.51")}}, "100",
         "1:49,50:49,50 2:50,50:50,50"},
        // 33.33% of 50.03 is 16.674999: 16.67, not 16.68.
        {"amount decided on the exact product", {{1, dec("5")}, {2, dec("5")}, {3, dec("5")}}, "50.03",
         "1:33,33:16,67 2:33,33:16,67 3:33,33:16,69"},
        {"a negative line total still shares by proportion", {{1, dec("150")}, {2, dec("-50")}}, "10",
         "1:150,00:15,00 2:-50,00:-5,00"},
        {"no centre: no shares", {}, "100", ""},
        {"totals adding up to zero: no shares", {{1, dec("10")}, {2, dec("-10")}}, "100", ""},
    };
    for (const CasoRateio& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(mostra(CalculaRateioParcela(c.totais, dec(c.parcela))), QString::fromLatin1(c.esperado));
    }
}

// ---------------------------------------------------------------------------
// The split written for an operation.

// Operation 1; cost centres 1, 2 and 3 (centre 9 is not registered).
class RateioCentroCusto : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"MOV_FINANCEIRO_CENTRO_CUSTO", "MOV_FINANCEIRO", "MOV_NF_COMERCIO_ITEM",
                         "MOV_NF_COMERCIO_SERVICO", "MOV_NF_COMERCIO", "TAB_CENTRO_CUSTO", "TAB_GRUPO_CUSTO"});
        sql({
            "insert into TAB_GRUPO_CUSTO (ID_GRUPO_CUSTO, NM_GRUPO_CUSTO) values (1, 'GERAL')",
            "insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (1, 'A', 1)",
            "insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (2, 'B', 1)",
            "insert into TAB_CENTRO_CUSTO (ID_CENTRO_CUSTO, NM_CENTRO_CUSTO, ID_GRUPO_CUSTO) values (3, 'C', 1)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
            " ID_ST_NF, DT_EMISSAO) values (1, 1, 1, 2, 1, '2026-03-01')",
        });
        fixtures::commit();
    }

    // Lines; the centre is an SQL literal ("null" for none).
    static void item(int id, const char* centro, const char* valor)
    {
        sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                           " NM_PRODUTO, PO_COMISSAO, ID_CENTRO_CUSTO, VL_TOTAL) values (%1, 1, 1, 'P', 0, %2, %3)")
                .arg(id)
                .arg(QLatin1String(centro), QLatin1String(valor)));
    }
    static void servico(int id, const char* centro, const char* valor)
    {
        sql(QStringLiteral("insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO,"
                           " ID_CENTRO_CUSTO, VL_TOTAL_SERVICO) values (%1, 1, %2, %3)")
                .arg(id)
                .arg(QLatin1String(centro), QLatin1String(valor)));
    }
    // An installment of operation 1; settled on the date when one is given.
    static void parcela(int id, const char* valor, const char* baixa = nullptr)
    {
        sql(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_NF_COMERCIO, ID_PESSOA, ID_EMPRESA,"
                           " ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO,"
                           " ID_SITUACAO_COBRANCA, ID_TP_RATEIO, DT_BAIXA) values (%1, 1, 2, 1, 1, 2, '2026-03-01',"
                           " '2026-04-01', %2, 1, -1, %3)")
                .arg(id)
                .arg(QLatin1String(valor), baixa ? QStringLiteral("'%1'").arg(QLatin1String(baixa))
                                                 : QStringLiteral("null")));
    }
    // A share written before the calculation.
    static void rateioAntigo(int chave, int financeiro, int centro, const char* po, const char* vl)
    {
        sql(QStringLiteral("insert into MOV_FINANCEIRO_CENTRO_CUSTO (ID_FINANCEIRO_CENTRO_CUSTO, ID_FINANCEIRO,"
                           " ID_CENTRO_CUSTO, PO_RATEIO, VL_RATEIO) values (%1, %2, %3, %4, %5)")
                .arg(chave)
                .arg(financeiro)
                .arg(centro)
                .arg(QLatin1String(po), QLatin1String(vl)));
    }
    // The shares of an installment in key order: "centre|percentage|amount".
    static QString rateio(int financeiro)
    {
        return linhas(QStringLiteral("select ID_CENTRO_CUSTO, cast(PO_RATEIO as varchar(20)),"
                                     " cast(VL_RATEIO as varchar(20)) from MOV_FINANCEIRO_CENTRO_CUSTO"
                                     " where ID_FINANCEIRO = %1 order by ID_FINANCEIRO_CENTRO_CUSTO")
                          .arg(financeiro));
    }
    static QString tipoRateio(int financeiro)
    {
        return le(QStringLiteral("select ID_TP_RATEIO from MOV_FINANCEIRO where ID_FINANCEIRO = %1").arg(financeiro));
    }
    static QString chaves(int financeiro)
    {
        return linhas(QStringLiteral("select ID_FINANCEIRO_CENTRO_CUSTO from MOV_FINANCEIRO_CENTRO_CUSTO"
                                     " where ID_FINANCEIRO = %1 order by 1")
                          .arg(financeiro));
    }
};

TEST_F(RateioCentroCusto, LinesOfTheOperationSplitEveryOpenInstallment)
{
    struct Caso {
        const char* nome;
        void (*monta)();
        const char* parcela10;  // shares of the installment of 100.00
        const char* parcela11;  // shares of the installment of 0.00
    };
    const Caso casos[] = {
        {"60 on A and 40 without centre: all to A",
         [] {
             item(1, "1", "60");
             item(2, "null", "40");
         },
         "1|100.00|100.00", "1|100.00|0.00"},
        {"A items 70 and services 30: two shares of A",
         [] {
             item(1, "1", "30");
             item(2, "1", "40");
             servico(1, "1", "30");
         },
         "1|70.00|70.00 / 1|30.00|30.00", "1|70.00|0.00 / 1|30.00|0.00"},
        {"three equal centres: the cent on the highest key",
         [] {
             item(1, "3", "20");
             item(2, "1", "20");
             servico(1, "2", "20");
         },
         "1|33.33|33.33 / 3|33.33|33.33 / 2|33.33|33.34", "1|33.33|0.00 / 3|33.33|0.00 / 2|33.33|0.00"},
        {"equal item and service totals of A count twice",
         [] {
             item(1, "1", "50");
             servico(1, "1", "50");
             servico(2, "2", "100");
         },
         "1|25.00|25.00 / 1|25.00|25.00 / 2|50.00|50.00", "1|25.00|0.00 / 1|25.00|0.00 / 2|50.00|0.00"},
        {"a centre missing from the register does not count",
         [] {
             item(1, "1", "60");
             item(2, "9", "40");
         },
         "1|100.00|100.00", "1|100.00|0.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::limpa({"MOV_FINANCEIRO_CENTRO_CUSTO", "MOV_FINANCEIRO", "MOV_NF_COMERCIO_ITEM",
                         "MOV_NF_COMERCIO_SERVICO"});
        c.monta();
        parcela(10, "100");
        parcela(11, "0");
        RateiaCentroCustoParcelas(1);
        EXPECT_EQ(rateio(10), QString::fromLatin1(c.parcela10));
        EXPECT_EQ(rateio(11), QString::fromLatin1(c.parcela11));
        EXPECT_EQ(tipoRateio(10), QStringLiteral("-2"));
        EXPECT_EQ(tipoRateio(11), QStringLiteral("-2"));
    }
}

TEST_F(RateioCentroCusto, SettledInstallmentKeepsItsSharesAndKind)
{
    item(1, "1", "50");
    item(2, "2", "50");
    parcela(10, "80", "2026-03-15");
    parcela(11, "20");
    rateioAntigo(1, 10, 3, "100", "80");
    rateioAntigo(2, 11, 3, "100", "20");
    fixtures::commit();

    RateiaCentroCustoParcelas(1);

    EXPECT_EQ(rateio(10), QStringLiteral("3|100.00|80.00"));
    EXPECT_EQ(chaves(10), QStringLiteral("1"));
    EXPECT_EQ(tipoRateio(10), QStringLiteral("-1"));
    EXPECT_EQ(rateio(11), QStringLiteral("1|50.00|10.00 / 2|50.00|10.00"));
    EXPECT_EQ(tipoRateio(11), QStringLiteral("-2"));
}

TEST_F(RateioCentroCusto, WithoutCentresNothingIsWritten)
{
    // No line names a centre, or the totals do not add up to anything.
    for (const bool negativo : {false, true}) {
        SCOPED_TRACE(negativo ? "totals adding to zero" : "no centre");
        fixtures::limpa({"MOV_FINANCEIRO_CENTRO_CUSTO", "MOV_FINANCEIRO", "MOV_NF_COMERCIO_ITEM"});
        item(1, "null", "100");
        if (negativo) {
            item(2, "1", "30");
            item(3, "2", "-30");
        }
        parcela(10, "100");
        rateioAntigo(1, 10, 3, "100", "100");
        RateiaCentroCustoParcelas(1);
        EXPECT_EQ(rateio(10), QStringLiteral("3|100.00|100.00"));
        EXPECT_EQ(tipoRateio(10), QStringLiteral("-1"));
    }
}

TEST_F(RateioCentroCusto, SecondRunReplacesTheShares)
{
    item(1, "1", "60");
    item(2, "2", "40");
    parcela(10, "100");
    RateiaCentroCustoParcelas(1);
    const QString primeiras = chaves(10);

    // The lines changed between two calculations.
    sql(QStringLiteral("update MOV_NF_COMERCIO_ITEM set VL_TOTAL = 20 where ID_NF_COMERCIO_ITEM = 1"));
    RateiaCentroCustoParcelas(1);

    EXPECT_EQ(rateio(10), QStringLiteral("1|33.33|33.33 / 2|66.67|66.67"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_FINANCEIRO_CENTRO_CUSTO")), QStringLiteral("2"));
    EXPECT_NE(chaves(10), primeiras);
}

TEST_F(RateioCentroCusto, StepLeavesTheCommitToTheCalculation)
{
    item(1, "1", "100");
    parcela(10, "100");
    fixtures::commit();

    RateiaCentroCustoParcelas(1);
    EXPECT_EQ(rateio(10), QStringLiteral("1|100.00|100.00"));
    // Another workstation sees nothing until the calculation commits.
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from MOV_FINANCEIRO_CENTRO_CUSTO")),
              QStringLiteral("0"));

    // A calculation undone takes the split with it.
    shared::mainConnection().IBTransaction.rollback();
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_FINANCEIRO_CENTRO_CUSTO")), QStringLiteral("0"));
    EXPECT_EQ(tipoRateio(10), QStringLiteral("-1"));
}

TEST_F(RateioCentroCusto, FailureHalfWayKeepsTheOldShares)
{
    // The second installment's shares cannot be stored: the first
    // installment's new shares, the deletes and the marks go back too.
    item(1, "1", "50");
    item(2, "2", "50");
    parcela(10, "100");
    parcela(11, "40");
    rateioAntigo(1, 10, 3, "100", "100");
    rateioAntigo(2, 11, 3, "100", "40");
    fixtures::commit();
    sql(QStringLiteral("create exception E_RATEIO_TESTE 'recusado'"));
    sql(QStringLiteral("create trigger T_RATEIO_TESTE for MOV_FINANCEIRO_CENTRO_CUSTO before insert as begin"
                       " if (new.ID_FINANCEIRO = 11) then exception E_RATEIO_TESTE; end"));
    fixtures::commit();

    EXPECT_ANY_THROW(RateiaCentroCustoParcelas(1));

    EXPECT_EQ(rateio(10), QStringLiteral("3|100.00|100.00"));
    EXPECT_EQ(rateio(11), QStringLiteral("3|100.00|40.00"));
    EXPECT_EQ(tipoRateio(10), QStringLiteral("-1"));
    EXPECT_EQ(tipoRateio(11), QStringLiteral("-1"));

    sql(QStringLiteral("drop trigger T_RATEIO_TESTE"));
    sql(QStringLiteral("drop exception E_RATEIO_TESTE"));
    fixtures::commit();
}

TEST_F(RateioCentroCusto, SecondWorkstationSplittingTheSameOperationDoesNotAddShares)
{
    item(1, "1", "100");
    parcela(10, "100");
    fixtures::commit();

    // Another workstation is in the middle of its own calculation of the
    // operation: it has marked the installment and not committed yet.
    platform::db::Database outra;
    outra.setDatabaseName(shared::mainConnection().IBDezeridi.databaseName());
    platform::db::ConnectOptions opcoes;
    opcoes.lockTimeout = 1;
    outra.setOptions(opcoes);
    outra.connect();
    platform::db::Transaction tr(&outra);
    platform::db::Query q(&outra, &tr);
    q.setSql(QStringLiteral("update MOV_FINANCEIRO set ID_TP_RATEIO = -2 where ID_FINANCEIRO = 10"));
    q.exec();
    q.setSql(QStringLiteral("insert into MOV_FINANCEIRO_CENTRO_CUSTO (ID_FINANCEIRO_CENTRO_CUSTO, ID_FINANCEIRO,"
                            " ID_CENTRO_CUSTO, PO_RATEIO, VL_RATEIO) values (-1, 10, 1, 100, 100)"));
    q.exec();

    // This one waits for the row and gives up, writing nothing of its own.
    EXPECT_ANY_THROW(RateiaCentroCustoParcelas(1));
    EXPECT_EQ(rateio(10), QString());

    tr.commit();
    outra.disconnect();
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from MOV_FINANCEIRO_CENTRO_CUSTO")),
              QStringLiteral("1"));
}

TEST_F(RateioCentroCusto, StatementsDoNotGrowWithTheShares)
{
    item(1, "1", "10");
    item(2, "2", "10");
    servico(1, "3", "10");
    for (int i = 0; i < 12; ++i)
        parcela(100 + i, "10.01");
    fiscal::ContadorComandos contador;
    RateiaCentroCustoParcelas(1, &contador);
    // Two reads, the key block, the mark and the delete; one insert per share.
    EXPECT_EQ(contador.leituras, 3);
    EXPECT_EQ(contador.escritas, 2 + 12 * 3);
    EXPECT_EQ(le(QStringLiteral("select count(*) from MOV_FINANCEIRO_CENTRO_CUSTO")), QStringLiteral("36"));
    EXPECT_EQ(le(QStringLiteral("select cast(min(s) as varchar(20)) from (select sum(VL_RATEIO) as s from MOV_FINANCEIRO_CENTRO_CUSTO"
                                " group by ID_FINANCEIRO)")),
              QStringLiteral("10.01"));
}

}  // namespace
