#include "finance/UnRateioComissao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <ostream>
#include <stdexcept>

using platform::Decimal;
using platform::db::Database;
using platform::db::Query;
using platform::db::Transaction;

namespace {

using testsupport::dec;

void commit(const QStringList& statements)
{
    testsupport::execute(statements);
    shared::mainConnection().IBTransaction.commit();
}

// A record of the per-item table: the five sellers' percentages on the item.
ComissaoItemRateio registro(const std::vector<const char*>& percentuais)
{
    ComissaoItemRateio r;
    int i = 0, comissionados = 0;
    for (const char* p : percentuais) {
        r.percentuais[size_t(i++)] = dec(p);
        if (dec(p) > Decimal())
            ++comissionados;
    }
    r.comissionados = comissionados == 0 ? 1 : comissionados;
    return r;
}

// Products 10 and 11; company 1, client 2, sellers 30 to 34. Each case
// builds its own operation: sellers 2 to 5 are additional commissions.
class RateioComissao : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        commit({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA) values (1, 'EMPRESA', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (2, 'CLIENTE')"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (10, 'PARAFUSO', 'UN')"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (11, 'PORCA', 'UN')"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                           " ID_SUGERIR_COMISSAO) values (6, '6', 'RATEIO', 2, 6)"),
            QStringLiteral("update TAB_PARAMETRO set ST_COMISSAO_FRETE_DESPESA = 'N'"),
        });
    }

protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        platform::ui::Script::clearShown();
    }

    static Database& conexao() { return shared::mainConnection().IBDezeridi; }

    // Operation id with the sellers' percentages on the operation, its
    // discount and services; sellers 2 to 5 additional unless said.
    static void operacao(int id, const char* desconto = "0", const char* servico = "0", const char* adicional = "'S'")
    {
        commit({QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                               " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, ID_VENDEDOR, ID_VENDEDOR2, ID_VENDEDOR3,"
                               " PO_COMISSAO, PO_COMISSAO2, PO_COMISSAO3, ST_COMISSAO_AD2, ST_COMISSAO_AD3, VL_DESCONTO,"
                               " VL_SERVICO) values (%1, 1, 6, 2, 1, '2026-03-10', 30, 31, 32, 3, 2, 1, %4, %4, %2, %3)")
                    .arg(id)
                    .arg(QLatin1String(desconto), QLatin1String(servico), QLatin1String(adicional))});
    }
    // Item number no of the operation: quantity times unit price.
    static void item(int operacao, int id, int no, const char* qt, const char* unitario, const char* extra = "")
    {
        const QString more = QLatin1String(extra);
        commit({QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                               " PO_COMISSAO, NO_ITEM, QT_PRODUTO, VL_UNITARIO%5) values (%1, %2, 10, 'PARAFUSO', 0, %3, %4%6)")
                    .arg(id)
                    .arg(operacao)
                    .arg(no)
                    .arg(QLatin1String(qt) + QStringLiteral(", ") + QLatin1String(unitario),
                         more.isEmpty() ? QString() : QStringLiteral(", ") + more.section(QLatin1Char('='), 0, 0),
                         more.isEmpty() ? QString() : QStringLiteral(", ") + more.section(QLatin1Char('='), 1))});
    }
    // What another workstation reads: committed values only.
    static Decimal committed(const QString& sql)
    {
        Database db;
        db.setDatabaseName(databasePath());
        Transaction tr(&db);
        Query q(&db, &tr);
        q.setSql(sql);
        q.open();
        const Decimal value = q.field(0).asDecimal();
        q.close();
        tr.commit();
        return value;
    }
    static Decimal percentual(int operacao, const char* column)
    {
        return committed(QStringLiteral("select %1 from MOV_NF_COMERCIO where ID_NF_COMERCIO = %2")
                             .arg(QLatin1String(column))
                             .arg(operacao));
    }
    static Decimal percentualItem(int id)
    {
        return committed(QStringLiteral("select PO_COMISSAO from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = %1").arg(id));
    }
};

// One item of 1 000,00 with sellers 1 and 2 at 3 % and 2 %: 15,00 and 10,00.
TEST_F(RateioComissao, TheWorkedExampleToTheCent)
{
    operacao(100);
    item(100, 1001, 1, "10", "100");
    TabelaRateioComissao tabela{registro({"3", "2", "0", "0", "0"})};

    RatearComissaoVendedores(100, tabela, true, conexao());

    EXPECT_EQ(tabela[0].idNfComercioItem, 1001);
    EXPECT_EQ(tabela[0].base, dec("1000"));
    EXPECT_EQ(tabela[0].valores[0], dec("15"));
    EXPECT_EQ(tabela[0].valores[1], dec("10"));
    EXPECT_EQ(tabela[0].valores[2], Decimal());
    EXPECT_EQ(percentual(100, "PO_COMISSAO"), dec("1.5"));
    EXPECT_EQ(percentual(100, "PO_COMISSAO2"), dec("1"));
    EXPECT_EQ(percentual(100, "PO_COMISSAO3"), Decimal()) << "a seller without share on any item gets 0";
    EXPECT_EQ(percentual(100, "VL_PO_PRODUTO_TOTAL"), dec("2.5"));
    EXPECT_EQ(percentualItem(1001), dec("2.5"));
    EXPECT_TRUE(platform::ui::Script::shown().empty());
}

// Each case: its items (quantity x unit price, number), the table's
// percentages per item, the operation's discount and services, and the
// expected operation percentages, total and item percentages, to the cent.
TEST_F(RateioComissao, SplitsToTheCent)
{
    struct Item {
        const char* qt;
        const char* unitario;
        std::vector<const char*> percentuais;
        const char* esperado;  // the item's effective percentage
    };
    const struct {
        const char* name;
        const char* desconto;
        const char* servico;
        std::vector<Item> itens;
        std::array<const char*, 5> esperados;
        const char* total;
    } cases[] = {
        // 4 % of 99,99 is 3,9996, cut to 3,99: the item shows 3,99 %.
        {"one_seller_on_every_item", "0", "0",
         {{"1", "100", {"4"}, "4"}, {"3", "33.33", {"4"}, "3.99"}},
         {"4", "0", "0", "0", "0"}, "4"},
        {"second_seller_at_zero_takes_nothing", "0", "0",
         {{"1", "1000", {"4", "0"}, "4"}},
         {"4", "0", "0", "0", "0"}, "4"},
        // A third of 1 % of 1 000,00 is 3,333...: each value is cut to 3,33.
        {"values_truncated_to_cents", "0", "0",
         {{"1", "1000", {"1", "1", "1"}, "1"}},
         {"0.33", "0.33", "0.33", "0", "0"}, "0.99"},
        // Seller 2 only on the second item: 40 + 10 of 1 500 and 5 of 1 500.
        {"sellers_counted_per_item", "0", "0",
         {{"1", "1000", {"4"}, "4"}, {"1", "500", {"4", "2"}, "3"}},
         {"3.33", "0.33", "0", "0", "0"}, "3.66"},
        // Bases 600 and 400 bear the net of -50: 570 and 380, total 950.
        {"discount_and_services_shared_by_the_bases", "100", "50",
         {{"1", "600", {"5"}, "5"}, {"1", "400", {"5"}, "5"}},
         {"5", "0", "0", "0", "0"}, "5"},
        // -100 over three bases of 100: 66,6667, 66,6667 and 66,6666.
        {"the_last_item_takes_the_rounding", "100", "0",
         {{"1", "100", {"3"}, "3"}, {"1", "100", {"3"}, "3"}, {"1", "100", {"3"}, "3"}},
         {"3", "0", "0", "0", "0"}, "3"},
        {"item_with_base_zero", "0", "0",
         {{"1", "0", {"4"}, "0"}, {"1", "100", {"4"}, "4"}},
         {"4", "0", "0", "0", "0"}, "4"},
        {"total_base_zero", "0", "0",
         {{"1", "0", {"4", "2"}, "0"}},
         {"0", "0", "0", "0", "0"}, "0"},
    };
    int operacaoId = 200;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const int id = ++operacaoId;
        operacao(id, c.desconto, c.servico);
        TabelaRateioComissao tabela;
        int no = 0;
        for (const Item& i : c.itens) {
            ++no;
            item(id, id * 10 + no, no, i.qt, i.unitario);
            tabela.push_back(registro(i.percentuais));
        }
        RatearComissaoVendedores(id, tabela, true, conexao());
        static const char* const colunas[] = {"PO_COMISSAO", "PO_COMISSAO2", "PO_COMISSAO3", "PO_COMISSAO4", "PO_COMISSAO5"};
        for (int k = 0; k < 5; ++k)
            EXPECT_EQ(percentual(id, colunas[k]), dec(c.esperados[size_t(k)])) << colunas[k];
        EXPECT_EQ(percentual(id, "VL_PO_PRODUTO_TOTAL"), dec(c.total));
        for (int n = 1; n <= no; ++n)
            EXPECT_EQ(percentualItem(id * 10 + n), dec(c.itens[size_t(n - 1)].esperado)) << "item " << n;
    }
}

// The values the form reads back: bases and values cut to cents.
TEST_F(RateioComissao, TheTableKeepsBasesAndValuesCutToCents)
{
    operacao(300, "100", "0");
    item(300, 3001, 1, "1", "100");
    item(300, 3002, 2, "1", "100");
    item(300, 3003, 3, "1", "100");
    TabelaRateioComissao tabela{registro({"1.5", "1.5"}), registro({"1.5", "1.5"}), registro({"1.5", "1.5"})};
    RatearComissaoVendedores(300, tabela, true, conexao());
    // 66,6667 x 0,75 % = 0,500000...; 66,6666 x 0,75 % = 0,4999995 -> 0,5000.
    for (const auto& r : tabela) {
        EXPECT_EQ(r.valores[0], dec("0.5"));
        EXPECT_EQ(r.valores[1], dec("0.5"));
    }
    EXPECT_EQ(tabela[0].base, dec("66.66"));
    EXPECT_EQ(tabela[2].base, dec("66.66"));
}

TEST_F(RateioComissao, IncludedFreightLeavesTheBaseUnlessFreightEarnsCommission)
{
    operacao(400);
    item(400, 4001, 1, "10", "100", "ST_FRETE_INCLUSO, VL_FRETE_UNIT='S', 10");
    TabelaRateioComissao tabela{registro({"2"})};
    RatearComissaoVendedores(400, tabela, true, conexao());
    EXPECT_EQ(tabela[0].base, dec("900"));
    EXPECT_EQ(tabela[0].valores[0], dec("18"));

    commit({QStringLiteral("update TAB_PARAMETRO set ST_COMISSAO_FRETE_DESPESA = 'S'")});
    RatearComissaoVendedores(400, tabela, true, conexao());
    commit({QStringLiteral("update TAB_PARAMETRO set ST_COMISSAO_FRETE_DESPESA = 'N'")});
    EXPECT_EQ(tabela[0].base, dec("1000"));
    EXPECT_EQ(tabela[0].valores[0], dec("20"));
}

// A record whose item is gone keeps nothing from an earlier split.
TEST_F(RateioComissao, RecordsWithoutAnItemStartAfresh)
{
    operacao(500);
    item(500, 5001, 1, "1", "1000");
    TabelaRateioComissao tabela{registro({"2"}), registro({"2"})};
    tabela[1].idNfComercioItem = 5099;
    tabela[1].valores[0] = dec("99");
    RatearComissaoVendedores(500, tabela, true, conexao());
    EXPECT_EQ(tabela[1].idNfComercioItem, 0);
    EXPECT_EQ(tabela[1].valores[0], Decimal());
    EXPECT_EQ(percentual(500, "PO_COMISSAO"), dec("2"));
}

TEST_F(RateioComissao, RefusalsWriteNothing)
{
    const QString fixa = QStringLiteral("Quando o tipo de comissão é Rateio por Vendedor não é permitido marcar a opção Fixar "
                                        "comissão de venda dos produtos");
    const QString adicional = QStringLiteral("Quando o tipo de comissão é Rateio por Vendedor deve estar marcada a opção "
                                             "Comissão Adicional de todos os comissionados em Detalhes da Comissão de Venda");
    const struct {
        const char* name;
        const char* adicional;
        const char* extra;
        bool verificar;
        QString message;
    } cases[] = {
        {"fixed_item_commission", "'S'", "ST_MANTER_COMISSAO='S'", true, fixa},
        {"second_seller_not_additional", "'N'", "", true, adicional},
        {"additional_mark_missing", "null", "", true, adicional},
    };
    int id = 600;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        platform::ui::Script::clearShown();
        operacao(++id, "0", "0", c.adicional);
        item(id, id * 10 + 1, 1, "1", "1000", c.extra);
        TabelaRateioComissao tabela{registro({"3", "2"})};
        EXPECT_THROW(RatearComissaoVendedores(id, tabela, c.verificar, conexao()), platform::SilentAbort);
        ASSERT_EQ(platform::ui::Script::shown().size(), 1u);
        EXPECT_EQ(platform::ui::Script::shown().front().text, c.message);
        EXPECT_EQ(platform::ui::Script::shown().front().icon, platform::ui::Icon::Warning);
        EXPECT_EQ(platform::ui::Script::shown().front().title, QStringLiteral("Aviso do Sistema"));
        EXPECT_EQ(percentual(id, "PO_COMISSAO"), dec("3")) << "the operation keeps its percentages";
        EXPECT_EQ(tabela[0].idNfComercioItem, 0);
    }
    // Without the check the same operation is split.
    TabelaRateioComissao tabela{registro({"3", "2"})};
    RatearComissaoVendedores(id, tabela, false, conexao());
    EXPECT_EQ(percentual(id, "PO_COMISSAO"), dec("1.5"));

    platform::ui::Script::clearShown();
    VerificaManterComissao(601, 5, conexao());
    EXPECT_TRUE(platform::ui::Script::shown().empty()) << "only type 6 forbids fixed commissions";
}

TEST_F(RateioComissao, AnItemWithoutItsRecordIsRefusedBeforeAnythingIsWritten)
{
    operacao(700);
    item(700, 7001, 1, "1", "1000");
    item(700, 7002, 3, "1", "1000");  // number 3 in a table of 2
    TabelaRateioComissao tabela{registro({"2"}), registro({"2"})};
    EXPECT_THROW(RatearComissaoVendedores(700, tabela, true, conexao()), std::out_of_range);
    EXPECT_EQ(percentual(700, "PO_COMISSAO"), dec("3"));

    operacao(701);
    item(701, 7011, 1, "1", "1000");
    item(701, 7012, 1, "1", "500");  // two items numbered 1
    EXPECT_THROW(RatearComissaoVendedores(701, tabela, true, conexao()), std::out_of_range);
    EXPECT_EQ(percentual(701, "PO_COMISSAO"), dec("3"));
}

// Another workstation holds the second item: the split fails at its last
// write, and nothing of it may stay, not even after the forms' transaction
// commits.
TEST_F(RateioComissao, AFailedSplitLeavesTheOperationAsItWas)
{
    operacao(800);
    item(800, 8001, 1, "1", "1000");
    item(800, 8002, 2, "1", "1000");
    Database outra;
    outra.setDatabaseName(databasePath());
    Transaction travada(&outra);
    outra.setDefaultTransaction(&travada);
    testsupport::execute({QStringLiteral("update MOV_NF_COMERCIO_ITEM set QT_PRODUTO = 2 where ID_NF_COMERCIO_ITEM = 8002")},
                         &outra);

    TabelaRateioComissao tabela{registro({"3", "2"}), registro({"3", "2"})};
    try {
        RatearComissaoVendedores(800, tabela, true, conexao());
        ADD_FAILURE() << "the locked item should have stopped the split";
    } catch (const platform::db::DatabaseError& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.message().toStdString();
    }
    shared::mainConnection().IBTransaction.commit();
    EXPECT_EQ(percentual(800, "PO_COMISSAO"), dec("3"));
    EXPECT_EQ(percentual(800, "VL_PO_PRODUTO_TOTAL"), Decimal());
    EXPECT_EQ(percentualItem(8001), Decimal());

    travada.rollback();
    outra.disconnect();
    RatearComissaoVendedores(800, tabela, true, conexao());
    EXPECT_EQ(percentual(800, "PO_COMISSAO"), dec("1.5"));
    EXPECT_EQ(percentualItem(8002), dec("2.5"));
}

}  // namespace
