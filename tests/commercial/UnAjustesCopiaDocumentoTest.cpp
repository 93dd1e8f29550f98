#include "commercial/Fixtures.h"
#include "commercial/UnAjustesCopiaDocumento.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::Decimal;

namespace {

platform::db::Transaction& trCopia() { return shared::mainConnection().IBTransaction; }

// What a second workstation sees of the statement: only committed rows.
QString vistoDeFora(const char* sql) { return fixtures::leOutraEstacao(QString::fromUtf8(sql)); }
QString linhasCopia(const char* sql) { return fixtures::linhas(QString::fromUtf8(sql)); }

// Company 1 and client 2; origin operation 100 (type 1, number 123 of
// 05/03/2026); the copy is operation 200 (type 2). Products: kits 1 and 2,
// raw materials 3 and 9, input 5, plain 4, product 6 with 10 % IPI,
// product 7 whose stock entry is 12 of product 8. Service 1.
class AjustesCopia : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"MOV_FINANCEIRO", "MOV_NF_COMERCIO_SERIE", "MOV_NF_COMERCIO_DESPESA", "MOV_NF_COMERCIO_SERVICO",
                         "MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO", "TAB_PRODUTO_MATERIA_PRIMA", "TAB_PRODUTO_INSUMO",
                         "TAB_PRODUTO_MAO_OBRA", "TAB_SERVICO", "CAD_PRODUTO", "TAB_NAT_OPERACAO", "TAB_MOTIVO_FINANC",
                         "CAD_PESSOA"});
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (1, 'EMPRESA', 'EMPRESA')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, 'CLIENTE', 'CLIENTE')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
            " DS_HISTORICO) values (10, 'VENDAS', 1, 2, 'HIST VENDAS')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
            " DS_HISTORICO) values (11, 'COMPRAS', 1, 1, 'HIST COMPRAS')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
            " DS_HISTORICO) values (20, 'RECEBER', 1, 2, 'HIST RECEBER')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC,"
            " DS_HISTORICO) values (30, 'ANTECIPADO', 1, 2, 'RECEBIDO ANTECIPADO')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ST_FINANCEIRO, ID_MOTIVO_FINANC) values (1, '1', 'VENDA', 2, 'S', 20)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ST_FINANCEIRO, ID_MOTIVO_FINANC) values (2, '2', 'COPIA', 2, 'S', 10)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ST_FINANCEIRO) values (4, '4', 'SEM FINANCEIRO', 2, 'N')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE) values (1, 'KIT A', 'KIT A', 'UN')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE) values (2, 'KIT B', 'KIT B', 'UN')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE) values (3, 'CHAPA', 'CHAPA NF', 'UN')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE) values (4, 'AVULSO', 'AVULSO', 'UN')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE) values (5, 'COLA', 'COLA NF', 'UN')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, PO_ALIQUOTA_IPI)"
            " values (6, 'COM IPI', 'COM IPI', 'UN', 10)",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, PO_ALIQUOTA_IPI)"
            " values (10, 'IPI 7', 'IPI 7', 'UN', 7)",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE) values (8, 'UNIDADE', 'UNIDADE NF', 'UN')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, ID_PRODUTO_ENTRADA_ESTOQUE,"
            " QT_PRODUTO_ENTRADA_ESTOQUE) values (7, 'CAIXA', 'CAIXA', 'CX', 8, 12)",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, ID_PRODUTO_ENTRADA_ESTOQUE,"
            " QT_PRODUTO_ENTRADA_ESTOQUE) values (11, 'GRAO', 'GRAO', 'G', 8, 0.001)",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE) values (9, 'PARAFUSO', 'PARAFUSO', 'UN')",
            "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE)"
            " values (1, 'S1', 'MONTAGEM', 'MONTAGEM NF', 1, 'HR')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO, NR_NOTA_FISCAL) values (100, 1, 1, 2, 3, '2026-03-05', 123)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " DT_EMISSAO, ID_DOC_ORIGEM, VL_PRODUTOS, VL_TOTAL_NF, VL_FRETE, ID_TRANSPORTADORA, TX_OBS_NF)"
            " values (200, 1, 2, 2, 1, '2026-03-15', 100, 20, 25, 5, 2, 'OBS')",
        });
        fixtures::commit();
    }
    void TearDown() override
    {
        trCopia().rollback();
        DatabaseSuite::TearDown();
    }

    // A line of operation `nf`.
    static void item(int id, int nf, int produto, const char* qt, const char* unitario, const char* total)
    {
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                                     " NM_PRODUTO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO, CT_REVENDEDOR)"
                                     " values (%1, %2, %3, 'LINHA', %4, %5, %6, 0, 'R')")
                          .arg(id)
                          .arg(nf)
                          .arg(produto)
                          .arg(QLatin1String(qt), QLatin1String(unitario), QLatin1String(total)));
    }
};

TEST_F(AjustesCopia, TheFactorMultipliesEveryAmountButTheInstallments)
{
    struct Caso {
        const char* fator;
        const char* unitario;
        const char* totalNf;
    };
    const Caso casos[] = {{"0", "10.0000", "25.00"}, {"-1", "10.0000", "25.00"}, {"1", "10.0000", "25.00"},
                          {"1.5", "15.0000", "37.50"}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.fator);
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO_DESPESA", "MOV_NF_COMERCIO_SERVICO", "MOV_FINANCEIRO"});
        fixtures::sql({"update MOV_NF_COMERCIO set VL_TOTAL_NF = 25 where ID_NF_COMERCIO = 200",
                       "insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, DS_DESPESA, VL_DESPESA,"
                       " DT_DESPESA) values (1, 200, 'FRETE', 5, '2026-03-15')",
                       "insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, ID_SERVICO, QT_SERVICO,"
                       " VL_UNITARIO, VL_TOTAL_SERVICO) values (1, 200, 1, 1, 7, 7)",
                       "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                       " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_NF_COMERCIO)"
                       " values (1, 2, 1, 10, 2, '2026-03-15', '2026-04-15', 20, 1, 200)"});
        item(1, 200, 4, "2", "10", "20");
        fixtures::commit();
        commercial::ConverteValoresMonetarios(trCopia(), 200, Decimal::fromSql(QString::fromLatin1(c.fator)));
        EXPECT_EQ(linhasCopia("select cast(VL_UNITARIO as varchar(20)) from MOV_NF_COMERCIO_ITEM"), QLatin1String(c.unitario));
        EXPECT_EQ(linhasCopia("select cast(VL_TOTAL_NF as varchar(20)) from MOV_NF_COMERCIO where ID_NF_COMERCIO = 200"),
                  QLatin1String(c.totalNf));
        const bool meio = QLatin1String(c.fator) == QLatin1String("1.5");
        EXPECT_EQ(linhasCopia("select cast(VL_DESPESA as varchar(20)) from MOV_NF_COMERCIO_DESPESA"),
                  meio ? QStringLiteral("7.50") : QStringLiteral("5.00"));
        EXPECT_EQ(linhasCopia("select cast(VL_TOTAL_SERVICO as varchar(20)) from MOV_NF_COMERCIO_SERVICO"),
                  meio ? QStringLiteral("10.50") : QStringLiteral("7.00"));
        EXPECT_EQ(linhasCopia("select cast(VL_DOCUMENTO as varchar(20)) from MOV_FINANCEIRO"), QStringLiteral("20.00"));
        // The copy's unit of work commits nothing of its own.
        EXPECT_EQ(vistoDeFora("select cast(VL_UNITARIO as varchar(20)) from MOV_NF_COMERCIO_ITEM"), QStringLiteral("10.0000"));
        trCopia().rollback();
    }
}

TEST_F(AjustesCopia, CompositionsBuildTheCopysLinesAndLabour)
{
    fixtures::sql({
        // Kit 1: 1.5 sheets (40 %), 2 of glue (10 %), 1.6 h of labour (20 %),
        // and a screw of quantity 0.
        "insert into TAB_PRODUTO_MATERIA_PRIMA (ID_PRODUTO_MATERIA_PRIMA, ID_PRODUTO, ID_MATERIA_PRIMA, QT_UTILIZADA,"
        " PO_MATERIA_PRIMA) values (1, 1, 3, 1.5, 40)",
        "insert into TAB_PRODUTO_MATERIA_PRIMA (ID_PRODUTO_MATERIA_PRIMA, ID_PRODUTO, ID_MATERIA_PRIMA, QT_UTILIZADA,"
        " PO_MATERIA_PRIMA) values (2, 1, 9, 0, 5)",
        "insert into TAB_PRODUTO_INSUMO (ID_PRODUTO_INSUMO, ID_PRODUTO, ID_INSUMO, QT_UTILIZADO, PO_INSUMO)"
        " values (1, 1, 5, 2, 10)",
        "insert into TAB_PRODUTO_MAO_OBRA (ID_PRODUTO_MAO_OBRA, ID_PRODUTO, ID_SERVICO, QT_UTILIZADO, PO_MAO_OBRA)"
        " values (1, 1, 1, 1.6, 20)",
        // Kit 2 shares the sheet (0.5, 50 %) and the labour (1.6 h, 10 %).
        "insert into TAB_PRODUTO_MATERIA_PRIMA (ID_PRODUTO_MATERIA_PRIMA, ID_PRODUTO, ID_MATERIA_PRIMA, QT_UTILIZADA,"
        " PO_MATERIA_PRIMA) values (3, 2, 3, 0.5, 50)",
        "insert into TAB_PRODUTO_MAO_OBRA (ID_PRODUTO_MAO_OBRA, ID_PRODUTO, ID_SERVICO, QT_UTILIZADO, PO_MAO_OBRA)"
        " values (2, 2, 1, 1.6, 10)",
    });
    item(1, 100, 1, "2", "50", "100");
    item(2, 100, 2, "1", "50", "50");
    item(3, 100, 4, "3", "10", "30");
    fixtures::commit();
    commercial::GeraItensComposicao(trCopia(), 100, 200);
    // One sheet line with both kits' quantities and shares; the glue with
    // its own; the plain product copied as it was; nothing of the screw.
    EXPECT_EQ(linhasCopia("select ID_PRODUTO, NM_PRODUTO, cast(QT_PRODUTO as varchar(20)), cast(VL_TOTAL as varchar(20)),"
                          " cast(VL_UNITARIO as varchar(20)), coalesce(NO_CFOP, '-'), CT_REVENDEDOR"
                          " from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 200 order by ID_PRODUTO"),
              QStringLiteral("3|CHAPA NF|3.500|65.00|18.5714|1|R / 4|LINHA|3.000|30.00|10.0000|-|R / "
                             "5|COLA NF|4.000|10.00|2.5000|-|R"));
    // Labour: the first kit writes the exact 3.2 h; the second adds the
    // whole 2 h per kit.
    EXPECT_EQ(linhasCopia("select DS_SERVICO_NF, cast(QT_SERVICO as varchar(20)), cast(VL_TOTAL_SERVICO as varchar(20)),"
                          " cast(VL_UNITARIO as varchar(20)) from MOV_NF_COMERCIO_SERVICO where ID_NF_COMERCIO = 200"),
              QStringLiteral("MONTAGEM NF|5.2000|25.00|4.8077"));
}

TEST_F(AjustesCopia, IpiLeavesTheUnitPriceAndTheRoundingCentGoesIntoTheIpi)
{
    item(1, 200, 6, "1", "110", "110");
    item(2, 200, 10, "7", "3.33", "23.31");
    item(3, 200, 4, "2", "10", "20");
    fixtures::commit();
    commercial::RetiraIPIPrecosUnitarios(trCopia(), 200);
    EXPECT_EQ(linhasCopia("select cast(VL_UNITARIO as varchar(20)), cast(VL_TOTAL as varchar(20)),"
                          " cast(coalesce(VL_IPI, 0) as varchar(20)), cast(coalesce(PO_ALIQ_IPI, 0) as varchar(20))"
                          " from MOV_NF_COMERCIO_ITEM order by ID_NF_COMERCIO_ITEM"),
              QStringLiteral("100.0000|100.00|10.00|10.00 / 3.1121|21.78|1.53|7.00 / 10.0000|20.00|0.00|0.00"));
}

TEST_F(AjustesCopia, AComplementaryCopyKeepsItsLinesWithoutValuesAndNamesTheOrigin)
{
    item(1, 200, 4, "3", "10", "30");
    fixtures::sql({"insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, ID_SERVICO) values (1, 200, 1)",
                   "insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, DS_DESPESA, VL_DESPESA,"
                   " DT_DESPESA) values (1, 200, 'FRETE', 5, '2026-03-15')",
                   "insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, ID_PRODUTO) values (1, 200, 4)",
                   // Another operation's lines stay.
                   "insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, ID_SERVICO) values (2, 100, 1)"});
    fixtures::commit();
    commercial::AjustaNFeComplementar(trCopia(), 200, 100);
    EXPECT_EQ(linhasCopia("select cast(QT_PRODUTO as varchar(20)), cast(VL_UNITARIO as varchar(20)),"
                          " cast(VL_TOTAL as varchar(20)) from MOV_NF_COMERCIO_ITEM"),
              QStringLiteral("1.000|0.0000|0.00"));
    EXPECT_EQ(linhasCopia("select (select count(*) from MOV_NF_COMERCIO_SERVICO where ID_NF_COMERCIO = 200),"
                          " (select count(*) from MOV_NF_COMERCIO_DESPESA), (select count(*) from MOV_NF_COMERCIO_SERIE),"
                          " (select count(*) from MOV_NF_COMERCIO_SERVICO) from RDB$DATABASE"),
              QStringLiteral("0|0|0|1"));
    EXPECT_EQ(linhasCopia("select TX_OBS_NF, cast(VL_TOTAL_NF as varchar(20)), cast(VL_FRETE as varchar(20)),"
                          " coalesce(ID_TRANSPORTADORA, 0), ST_MANTER_FRETE from MOV_NF_COMERCIO where ID_NF_COMERCIO = 200"),
              QStringLiteral("NF-e Complementar da NF-e número 123 emitida em 05/03/2026.|0.00|0.00|0|N"));
}

TEST_F(AjustesCopia, TheBalanceKeepsOnlyWhatEarlierCopiesDidNotCarry)
{
    struct Caso {
        const char* nome;
        int origem;
        const char* itens;
        const char* produtos;
    };
    const Caso casos[] = {
        // The sheet went whole in the earlier copy; 0.125 of the plain
        // product comes off exactly; the glue was not carried.
        {"linked", 100, "4|4.875|19.50 / 5|2.000|6.00", "25.50"},
        // An unlinked copy finds no earlier copies.
        {"unlinked", 0, "3|10.000|20.00 / 4|5.000|20.00 / 5|2.000|6.00", "46.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO where ID_NF_COMERCIO = 150"});
        fixtures::sql({"insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                       " ID_ST_NF, DT_EMISSAO, ID_DOC_ORIGEM) values (150, 1, 2, 2, 1, '2026-03-10', 100)"});
        item(1, 150, 3, "10", "2", "20");
        item(2, 150, 4, "0.125", "4", "0.50");
        item(3, 200, 3, "10", "2", "20");
        item(4, 200, 4, "5", "4", "20");
        item(5, 200, 5, "2", "3", "6");
        fixtures::commit();
        commercial::AjustaSaldoProdutos(trCopia(), 200, c.origem);
        EXPECT_EQ(linhasCopia("select ID_NF_COMERCIO_ITEM, cast(QT_PRODUTO as varchar(20)), cast(VL_TOTAL as varchar(20))"
                              " from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 200 order by 1"),
                  QLatin1String(c.itens));
        EXPECT_EQ(linhasCopia("select cast(VL_PRODUTOS as varchar(20)) from MOV_NF_COMERCIO where ID_NF_COMERCIO = 200"),
                  QLatin1String(c.produtos));
        trCopia().rollback();
    }
}

TEST_F(AjustesCopia, ProductsAreReplacedByTheirStockEntrySubstitutes)
{
    shared::displayMasks().sMascaraValor = QStringLiteral("#,##0.00");
    item(1, 200, 7, "2", "24", "50");   // 24 units: 2.0833 kept as 2.08
    item(2, 200, 11, "1", "5", "5");    // 0.001 of a unit rounds to nothing
    item(3, 200, 4, "1", "10", "10");
    fixtures::commit();
    commercial::TrocaProdutoSubstituto(trCopia(), 200);
    EXPECT_EQ(linhasCopia("select ID_PRODUTO, NM_PRODUTO, cast(QT_PRODUTO as varchar(20)), cast(VL_UNITARIO as varchar(20)),"
                          " cast(VL_TOTAL as varchar(20)) from MOV_NF_COMERCIO_ITEM order by ID_NF_COMERCIO_ITEM"),
              QStringLiteral("8|UNIDADE NF|24.000|2.0800|50.00 / 11|LINHA|1.000|5.0000|5.00 / 4|LINHA|1.000|10.0000|10.00"));
}

// Origin installments: 123/01 open (due 10/02, pending, motive of kind 2)
// and 123/02 paid on 01/02 (kind 1). The copy is issued 10 days after the
// origin.
class ParcelasCopia : public AjustesCopia {
protected:
    void SetUp() override
    {
        AjustesCopia::SetUp();
        fixtures::sql({
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
            " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_NF_COMERCIO, ID_CONTA,"
            " VL_COMISS_REPRE) values (1, '123/01', 2, 1, 20, 3, '2026-03-05', '2026-04-10', 50, 1, 100, 7, 2.5)",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
            " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_NF_COMERCIO, ID_CONTA,"
            " DT_BAIXA, VL_BAIXA, VL_JUROS) values (2, '123/02', 2, 1, 20, 1, '2026-03-05', '2026-05-10', 50, 1, 100, 7,"
            " '2026-04-01', 51, 1)",
            "update or insert into TAB_PARAMETRO (ID_PARAMETRO, ID_MOTIVO_RECEBIDO_ANTEC, ID_MOTIVO_PAGO_ANTEC)"
            " values (1, 0, 0) matching (ID_PARAMETRO)",
        });
        fixtures::commit();
    }
    static commercial::CopiaParcelasEntrada entrada()
    {
        commercial::CopiaParcelasEntrada e;
        e.idOrigem = 100;
        e.idNovo = 200;
        e.idNatDestino = 2;
        e.emissaoOrigem = QDate(2026, 3, 5);
        e.emissaoCopia = QDate(2026, 3, 15);
        e.idEmpresaOrigem = 1;
        e.idDestinatarioOrigem = 2;
        return e;
    }
    static QString copiadas()
    {
        return linhasCopia("select NO_DOCUMENTO, cast(DT_VENCTO as varchar(10)), coalesce(cast(DT_BAIXA as varchar(10)), '-'),"
                           " cast(coalesce(VL_BAIXA, 0) as varchar(20)), ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DS_HISTORICO,"
                           " ID_EMPRESA, ID_PESSOA, cast(DT_EMISSAO as varchar(10)), cast(VL_COMISS_REPRE as varchar(20))"
                           " from MOV_FINANCEIRO where ID_NF_COMERCIO = 200 order by DT_VENCTO");
    }
};

// A paid pendency (an order paid in advance) moves into the copy with its
// payoff; a paid title still in force stays the origin's receipt or
// payment, and its copy comes open, moved like the other open ones.
TEST_F(ParcelasCopia, PaidInstallmentsKeepTheirDatesAndOpenOnesMove)
{
    struct Caso {
        const char* nome;
        int tipoPaga;
        bool atualiza, cancela;
        const char* copia;
        const char* origem;
        const char* jurosCopia;
    };
    const Caso casos[] = {
        {"paid pendency, shifted and cancelled", 3, true, true,
         "01|2026-04-20|-|0.00|10|2|VENDAS|1|2|2026-03-15|0.00 / "
         "02|2026-05-10|2026-04-01|51.00|10|2|VENDAS|1|2|2026-03-15|0.00",
         "5 / 5", "1.00"},
        {"paid pendency as it was", 3, false, false,
         "01|2026-04-10|-|0.00|10|2|VENDAS|1|2|2026-03-15|0.00 / "
         "02|2026-05-10|2026-04-01|51.00|10|2|VENDAS|1|2|2026-03-15|0.00",
         "3 / 3", "1.00"},
        {"paid title in force", 1, true, true,
         "01|2026-04-20|-|0.00|10|2|VENDAS|1|2|2026-03-15|0.00 / "
         "02|2026-05-20|-|50.00|10|2|VENDAS|1|2|2026-03-15|0.00",
         "5 / 1", "0.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        platform::db::exec(trCopia(), QStringLiteral("update MOV_FINANCEIRO set ID_TP_MOV_FINANC = :t, ID_MOV_CONTA = 9,"
                                                     " DT_EXTRATO = DT_BAIXA where ID_FINANCEIRO = 2"),
                           {{QStringLiteral("t"), c.tipoPaga}});
        commercial::CopiaParcelasEntrada e = entrada();
        e.atualizaVencimento = c.atualiza;
        e.cancelarPendencia = c.cancela;
        commercial::CopiaParcelas(trCopia(), e);
        EXPECT_EQ(copiadas(), QLatin1String(c.copia));
        EXPECT_EQ(linhasCopia("select ID_TP_MOV_FINANC from MOV_FINANCEIRO where ID_NF_COMERCIO = 100 order by 1 desc"),
                  QLatin1String(c.origem));
        // The payoff's own amounts, statement date and movement go with it.
        const bool paga = std::string(c.jurosCopia) != "0.00";
        EXPECT_EQ(linhasCopia("select cast(coalesce(VL_JUROS, 0) as varchar(20)), coalesce(ID_MOV_CONTA, 0),"
                              " coalesce(cast(DT_EXTRATO as varchar(10)), '-') from MOV_FINANCEIRO"
                              " where ID_NF_COMERCIO = 200 and NO_DOCUMENTO = '02'"),
                  QLatin1String(c.jurosCopia) + (paga ? QStringLiteral("|9|2026-04-01") : QStringLiteral("|0|-")));
        EXPECT_EQ(vistoDeFora("select count(*) from MOV_FINANCEIRO"), QStringLiteral("2"));
        trCopia().rollback();
    }
}

TEST_F(ParcelasCopia, AdvanceMotivesInterCompanyCopiesAndTypesWithoutInstallments)
{
    // A received-in-advance motive replaces motive, history and kind of
    // installments whose motive and the destination's are receivables.
    fixtures::sql("update TAB_PARAMETRO set ID_MOTIVO_RECEBIDO_ANTEC = 30 where ID_PARAMETRO = 1");
    fixtures::commit();
    commercial::CopiaParcelas(trCopia(), entrada());
    EXPECT_EQ(linhasCopia("select ID_MOTIVO_FINANC, DS_HISTORICO, ID_TP_MOV_FINANC from MOV_FINANCEIRO"
                          " where ID_NF_COMERCIO = 200"),
              QStringLiteral("30|RECEBIDO ANTECIPADO|2 / 30|RECEBIDO ANTECIPADO|2"));
    trCopia().rollback();

    // Inter-company: the number stays whole, the sides swap, the payoff goes.
    commercial::CopiaParcelasEntrada e = entrada();
    e.entreEmpresas = true;
    commercial::CopiaParcelas(trCopia(), e);
    EXPECT_EQ(linhasCopia("select NO_DOCUMENTO, ID_EMPRESA, ID_PESSOA, coalesce(cast(DT_BAIXA as varchar(10)), '-'),"
                          " coalesce(ID_CONTA, 0), ID_TP_PAGTO from MOV_FINANCEIRO where ID_NF_COMERCIO = 200 order by 1"),
              QStringLiteral("123/01|2|1|-|0|0 / 123/02|2|1|-|0|0"));
    trCopia().rollback();

    // A destination type without installments copies none.
    e = entrada();
    e.idNatDestino = 4;
    commercial::CopiaParcelas(trCopia(), e);
    EXPECT_EQ(linhasCopia("select count(*) from MOV_FINANCEIRO where ID_NF_COMERCIO = 200"), QStringLiteral("0"));
    EXPECT_EQ(linhasCopia("select ID_TP_MOV_FINANC from MOV_FINANCEIRO order by 1 desc"), QStringLiteral("3 / 1"));
}

}  // namespace
