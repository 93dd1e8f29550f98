// The escalated commission: bands chained from their ends, a base spread
// over them, and a month generated from the documents of commission mode 7
// (issued, cancelled later, returned), replaced and deleted as a unit.

#include "finance/UnComissaoEscalonada.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::Decimal;
using platform::ui::Script;
using testsupport::dec;

namespace comissao_escalonada {

// Fills in just the end and the percentage; the start and the size are left for EncadeiaFaixas to
// derive.
finance::FaixaEscalonamento faixa(const char* fim, const char* percentual)
{
    finance::FaixaEscalonamento f;
    f.fim = dec(fim);
    f.percentual = dec(percentual);
    return f;
}

// The bands go in unsorted and come out ordered by their end. The first starts at 0.01 and each
// later one a cent above the previous end. The size counts both ends, so 500.01 to 1000 gives 1000
// - 500.01 + 0.01 = 500.
TEST(FaixasEscalonamento, EncadeadasPeloFinal)
{
    const auto faixas =
        finance::EncadeiaFaixas({faixa("1000", "1"), faixa("999999999.99", "3"), faixa("500", "0.5")});
    // Stops the test on a wrong count, since the loop below indexes three elements.
    ASSERT_EQ(faixas.size(), 3u);
    const char* esperado[][3] = {{"0.01", "500", "500"}, {"500.01", "1000", "500"}, {"1000.01", "999999999.99", "999998999.99"}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(faixas[i].inicio, dec(esperado[i][0])) << i;
        EXPECT_EQ(faixas[i].fim, dec(esperado[i][1])) << i;
        EXPECT_EQ(faixas[i].tamanho, dec(esperado[i][2])) << i;
    }
    EXPECT_EQ(faixas[2].fim, finance::FimUltimaFaixa());
    // A lone band keeps the end it was given: 250 is not stretched to FimUltimaFaixa, and the size
    // runs from 0.01 to 250.
    const auto unica = finance::EncadeiaFaixas({faixa("250", "2")});
    EXPECT_EQ(unica[0].inicio, dec("0.01"));
    EXPECT_EQ(unica[0].tamanho, dec("250"));
}

// Each band takes what fits its size and passes on the rest: 1500 leaves 1000 at 1 % and 500 at 2
// %, 10 each. A base that ends exactly on a band's end adds no empty slice. The commission is
// rounded to cents, so 0.01 at 2 % earns 0, yet that slice is still returned. Zero and negative
// bases give no slices at all.
TEST(FaixasEscalonamento, BaseEspalhadaPelasFaixas)
{
    const auto faixas = finance::EncadeiaFaixas({faixa("1000", "1"), faixa("999999999.99", "2")});
    struct Caso {
        const char* base;
        std::vector<std::pair<const char*, const char*>> fatias;  // sale, commission
    } casos[] = {
        {"1500", {{"1000", "10"}, {"500", "10"}}},
        {"1000", {{"1000", "10"}}},
        {"333.33", {{"333.33", "3.33"}}},
        {"1000.01", {{"1000", "10"}, {"0.01", "0"}}},
        {"0", {}},
        {"-150", {}},
    };
    for (const Caso& c : casos) {
        const auto fatias = finance::DistribuiBase(dec(c.base), faixas);
        ASSERT_EQ(fatias.size(), c.fatias.size()) << c.base;
        for (std::size_t i = 0; i < fatias.size(); ++i) {
            EXPECT_EQ(fatias[i].venda, dec(c.fatias[i].first)) << c.base;
            EXPECT_EQ(fatias[i].comissao, dec(c.fatias[i].second)) << c.base;
        }
    }
}

// Table 1: up to 1,000.00 at 1 %, the rest at 2 %. Person 10 has it, 11 has
// none, 12 has it and returns more than it sells. Type 1 pays commission by
// escalation, type 2 (returns) deducts it, type 3 pays per document.
class ComissaoEscalonadaMes : public testsupport::DatabaseSuite {
public:
    // Runs once for the suite, and the rows are committed, so the registrations outlive the
    // rollbacks of single tests. Tests must leave them as they are; SetUp renews just the
    // documents and the generated months.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        commit({
            QStringLiteral("insert into TAB_COMISSAO_ESCALONAMENTO (ID_COMISSAO_ESCALONAMENTO, DS_COMISSAO_ESCALONAMENTO)"
                           " values (1, 'PADRAO')"),
            QStringLiteral("insert into TAB_COMISSAO_ESCALONAMENTO_FAIX (ID_COMISSAO_ESCALONAMENTO_FAIX,"
                           " ID_COMISSAO_ESCALONAMENTO, VL_FAIXA_VALOR, VL_FAIXA_VALOR_FINAL, PO_COMISSAO)"
                           " values (1, 1, 0, 999999999.99, 2)"),
            QStringLiteral("insert into TAB_COMISSAO_ESCALONAMENTO_FAIX (ID_COMISSAO_ESCALONAMENTO_FAIX,"
                           " ID_COMISSAO_ESCALONAMENTO, VL_FAIXA_VALOR, VL_FAIXA_VALOR_FINAL, PO_COMISSAO)"
                           " values (2, 1, 0, 1000, 1)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'EMPRESA', 'EMPRESA', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, 'CLIENTE', 'CLI')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, ID_COMISSAO_ESCALONAMENTO)"
                           " values (10, 'ANA', 'ANA', 1)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (11, 'BRUNO', 'BRUNO')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, ID_COMISSAO_ESCALONAMENTO)"
                           " values (12, 'CAIO', 'CAIO', 1)"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                           " ID_SUGERIR_COMISSAO, ST_COMISSAO_PAGAR, ST_DESCONTAR_COMISSAO) values (1, '1', 'VENDA', 2, 7, 'S', 'N')"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                           " ID_SUGERIR_COMISSAO, ST_COMISSAO_PAGAR, ST_DESCONTAR_COMISSAO) values (2, '2', 'DEVOLUCAO', 1, 7, 'N', 'S')"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                           " ID_SUGERIR_COMISSAO, ST_COMISSAO_PAGAR, ST_DESCONTAR_COMISSAO) values (3, '3', 'OUTRA', 2, 1, 'S', 'N')"),
        });
        // The bands were inserted with start 0, no size and the wider band first. This call writes
        // the chained starts and sizes that the first test reads back and that the slices print as
        // their limits.
        finance::RecalculaFaixasEscalonamento(shared::mainConnection().IBDezeridi, 1);
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        // Clears what an earlier test generated. The slices are not named here, although a later
        // test counts their whole table, so they have to go together with their month rows.
        commit({QStringLiteral("delete from MOV_COMISSAO_ESCALONAMENTO"), QStringLiteral("delete from MOV_NF_COMERCIO")});
        // id, type, status, issue, cancellation, products/discounts/ICMS, sellers 1 and 2
        const char* documentos[] = {
            "100, 1, 3, '2026-03-05', null, 1400, 50, 20, 30, 10, null",         // 1,300.00
            "101, 1, 4, '2026-03-10', '2026-04-02 10:00', 200, 0, 0, 0, 10, 11",  // cancelled in April
            "102, 1, 4, '2026-03-12', '2026-03-20 09:00', 300, 0, 0, 0, 10, null",  // cancelled in March
            "103, 1, 5, '2026-03-15', null, 100, null, null, null, 12, 0",
            "104, 2, 3, '2026-03-16', null, 250, 0, 0, 0, 12, null",
            "105, 3, 3, '2026-03-17', null, 999, 0, 0, 0, 10, null",              // not escalated
            "106, 1, 1, '2026-03-18', null, 999, 0, 0, 0, 10, null",              // not printed
            "107, 1, 3, '2026-04-01', null, 999, 0, 0, 0, 10, null",              // next month
        };
        // Each text above supplies the first eleven column values in the order of the column list;
        // the company (1) and the recipient (2) are the same for all documents and follow it.
        // Reordering the columns means reordering every text.
        QStringList sql;
        for (const char* d : documentos)
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_NAT_OPERACAO, ID_ST_NF, DT_EMISSAO,"
                                  " DH_CANCEL_NFE, VL_PRODUTOS, VL_DESC1, VL_DESC2, VL_ICMS, ID_VENDEDOR, ID_VENDEDOR2,"
                                  " ID_EMPRESA, ID_DESTINATARIO_REMETENTE) values (%1, 1, 2)")
                       .arg(QLatin1String(d));
        commit(sql);
    }

    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

protected:
    // Execution alone would leave the rows in the open transaction, where a rollback could still
    // discard them.
    static void commit(const QStringList& sql)
    {
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }
    // Packs one person's month into a single text: count/total for issued (c, d and dc mark
    // cancelled, returned and cancelled returns), then valid count/base, average ticket,
    // commission, average percentage and table. The two columns wrapped in Coalesce may be null,
    // and a null would otherwise wipe out the whole text. The year is fixed at 2026, and the month
    // fills the first placeholder although it is the second parameter.
    static QString linha(int pessoa, int mes)
    {
        return testsupport::readValue(
            QStringLiteral("select QT_DOC_EMITIDOS || '/' || VL_TOTAL_OPERACOES || ' c ' || QT_DOC_CANCELADOS || '/' ||"
                           " VL_TOTAL_CANCELAMENTOS || ' d ' || QT_DOC_DEVOLVIDOS || '/' || VL_TOTAL_DEVOLUCOES || ' dc ' ||"
                           " QT_DOC_DEV_CANCELADAS || '/' || VL_TOTAL_DEV_CANCELADAS || ' v ' || QT_DOC_VALIDOS || '/' ||"
                           " VL_BASE_COMISSAO || ' t ' || VL_TICKET_MEDIO || ' = ' || VL_TOTAL_COMISSAO || ' ' ||"
                           " Coalesce(PO_COMISSAO_MEDIA, -1) || ' tab ' || Coalesce(ID_TABELA_COMISSAO_ESCALONAMENT, 0)"
                           " from MOV_COMISSAO_ESCALONAMENTO where NO_ANO_COMPETENCIA = 2026 and NO_MES_COMPETENCIA = %1"
                           " and ID_COMISSIONADO = %2")
                .arg(mes)
                .arg(pessoa));
    }
    // The inner select sorts by band end so that the list comes out in band order. With no slices
    // the aggregate is null, which the tests see as the text "null".
    static QString fatias(int pessoa, int mes)
    {
        return testsupport::readValue(
            QStringLiteral("select list(v.VL_INICIO_FAIXA || '-' || v.VL_FINAL_FAIXA || ':' || v.VL_TOTAL_VENDA || '@' ||"
                           " v.PO_COMISSAO || '=' || v.VL_COMISSAO, ' ') from (select v.* from MOV_COMISSAO_ESCALONAMENTO_VAL v"
                           " join MOV_COMISSAO_ESCALONAMENTO m on m.ID_MOV_COMISSAO_ESCALONAMENTO ="
                           " v.ID_MOV_COMISSAO_ESCALONAMENTO where m.NO_MES_COMPETENCIA = %1 and m.ID_COMISSIONADO = %2"
                           " order by v.VL_FINAL_FAIXA) v")
                .arg(mes)
                .arg(pessoa));
    }
};

TEST_F(ComissaoEscalonadaMes, FaixasGravadasEncadeadasERepetidaRecusada)
{
    EXPECT_EQ(testsupport::readValue(QStringLiteral(
                  "select list(VL_FAIXA_VALOR || '-' || VL_FAIXA_VALOR_FINAL || ':' || VL_TAMANHO_FAIXA, ' ') from (select *"
                  " from TAB_COMISSAO_ESCALONAMENTO_FAIX where ID_COMISSAO_ESCALONAMENTO = 1 order by VL_FAIXA_VALOR_FINAL)")),
              QStringLiteral("0.01-1000.00:1000.00 1000.01-999999999.99:999998999.99"));
    auto& tr = shared::mainConnection().IBTransaction;
    // The third argument is the ID of the band being saved, with 0 for a new one. Band 2 of table
    // 1 already ends at 1000, so a new band with that end is refused, and the message shows the
    // value in Brazilian format.
    EXPECT_THROW(finance::RecusaFaixaRepetida(tr, 1, 0, dec("1000")), platform::SilentAbort);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_TRUE(Script::shown().back().text.contains(QStringLiteral("1.000,00"))) << Script::shown().back().text.toStdString();
    // The band itself may keep its end; another table may use it.
    EXPECT_NO_THROW(finance::RecusaFaixaRepetida(tr, 1, 2, dec("1000")));
    EXPECT_NO_THROW(finance::RecusaFaixaRepetida(tr, 2, 0, dec("1000")));
    // Two workstations saving at once meet the unique rule.
    EXPECT_ANY_THROW(testsupport::execute({QStringLiteral(
        "insert into TAB_COMISSAO_ESCALONAMENTO_FAIX (ID_COMISSAO_ESCALONAMENTO_FAIX, ID_COMISSAO_ESCALONAMENTO,"
        " VL_FAIXA_VALOR, VL_FAIXA_VALOR_FINAL, PO_COMISSAO) values (3, 1, 0, 1000, 5)")}));
    // Ends the transaction that the refused insert ran in, so nothing of it stays open for the
    // next test.
    tr.rollback();
}

TEST_F(ComissaoEscalonadaMes, MesGeradoPorPessoa)
{
    // Persons 10, 11 and 12 each get a row, with or without a table. Document 101 counts in full
    // for both its sellers, 200.00 each, and is not split. For person 10 that makes 1400 - 50 - 20
    // - 30 = 1300.00 plus 200.00; the ticket is 1500 / 2 = 750.00 and the average percentage 20 /
    // 1500 = 1.33.
    EXPECT_EQ(finance::GeraComissaoEscalonadaMes(shared::mainConnection().IBDezeridi, 3, 2026).comissionados, 3);
    // 1,300.00 + 200.00 (cancelled only in April); the one cancelled in
    // March counts nowhere.
    EXPECT_EQ(linha(10, 3), QStringLiteral("2/1500.00 c 0/0.00 d 0/0.00 dc 0/0.00 v 2/1500.00 t 750.00 = 20.00 1.33 tab 1"));
    EXPECT_EQ(fatias(10, 3), QStringLiteral("0.01-1000.00:1000.00@1.00=10.00 1000.01-999999999.99:500.00@2.00=10.00"));
    // No table: counts and base, no slices.
    EXPECT_EQ(linha(11, 3), QStringLiteral("1/200.00 c 0/0.00 d 0/0.00 dc 0/0.00 v 1/200.00 t 200.00 = 0.00 0.00 tab 0"));
    EXPECT_EQ(fatias(11, 3), QStringLiteral("null"));
    // Returns above sales: a negative base earns nothing.
    EXPECT_EQ(linha(12, 3), QStringLiteral("1/100.00 c 0/0.00 d 1/250.00 dc 0/0.00 v 0/-150.00 t 0.00 = 0.00 0.00 tab 1"));
    // Person 12 sold 100.00 in document 103, whose null discounts count as zero and whose second
    // seller 0 gets no row. Less the return of 250.00 the base is -150.00. One sale minus one
    // return leaves 0 valid documents, and the ticket is then 0.00 instead of a division by zero.
    EXPECT_EQ(fatias(12, 3), QStringLiteral("null"));

    // April: the March sale cancelled, and the April sale.
    EXPECT_EQ(finance::GeraComissaoEscalonadaMes(shared::mainConnection().IBDezeridi, 4, 2026).comissionados, 2);
    // A cancellation is deducted in the month it happens: 999.00 - 200.00 = 799.00, all within the
    // first band, so 1 % gives 7.99. The valid count is 1 - 1 = 0, hence no ticket.
    EXPECT_EQ(linha(10, 4), QStringLiteral("1/999.00 c 1/200.00 d 0/0.00 dc 0/0.00 v 0/799.00 t 0.00 = 7.99 1.00 tab 1"));
    // With a cancellation and no sale, both the valid count and the base go negative, and the
    // ticket is -200 / -1 = 200.00.
    EXPECT_EQ(linha(11, 4), QStringLiteral("0/0.00 c 1/200.00 d 0/0.00 dc 0/0.00 v -1/-200.00 t 200.00 = 0.00 0.00 tab 0"));
}

TEST_F(ComissaoEscalonadaMes, RegerarSubstituiEExcluirLevaAsFatias)
{
    auto& db = shared::mainConnection().IBDezeridi;
    finance::GeraComissaoEscalonadaMes(db, 3, 2026);
    finance::GeraComissaoEscalonadaMes(db, 4, 2026);
    // March is generated a second time with April in between, which shows that the replacement
    // touches just its own month: March still has three rows, not six.
    finance::GeraComissaoEscalonadaMes(db, 3, 2026);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_COMISSAO_ESCALONAMENTO where NO_MES_COMPETENCIA = 3")),
              QStringLiteral("3"));
    // Person 10 has two slices in March and one in April, where 799.00 stays inside the first
    // band. Persons 11 and 12 have none.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_COMISSAO_ESCALONAMENTO_VAL")), QStringLiteral("3"));

    // The return value counts the month rows removed, one per person, and not their slices. The
    // two rows left afterwards are April's, for persons 10 and 11.
    EXPECT_EQ(finance::ExcluiComissaoEscalonadaMes(db, 3, 2026), 3);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_COMISSAO_ESCALONAMENTO")), QStringLiteral("2"));
    // April's slice (person 10) is all that is left.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_COMISSAO_ESCALONAMENTO_VAL")), QStringLiteral("1"));
}

// A generation that fails part way leaves the month as it was.
TEST_F(ComissaoEscalonadaMes, FalhaNoMeioDeixaOMesComoEstava)
{
    auto& db = shared::mainConnection().IBDezeridi;
    finance::GeraComissaoEscalonadaMes(db, 3, 2026);
    const QString antes = linha(10, 3) + fatias(10, 3) + linha(11, 3);
    // Raises person 10's March base from 1500.00 to 1600.00, so a regeneration that got through
    // would change the compared text.
    commit({QStringLiteral("update MOV_NF_COMERCIO set VL_PRODUTOS = 1500 where ID_NF_COMERCIO = 100")});
    testsupport::execute({QStringLiteral("create exception E_TESTE_FALHA 'falha de teste'")});
    // The exception has to be committed before the trigger that refers to it is created.
    shared::mainConnection().IBTransaction.commit();
    // Fails the insert for person 12 alone, so rows for the other two persons are accepted and
    // have to be undone with the rest of the run.
    testsupport::execute({QStringLiteral("create trigger T_TESTE_FALHA for MOV_COMISSAO_ESCALONAMENTO before insert as begin"
                                         " if (new.ID_COMISSIONADO = 12) then exception E_TESTE_FALHA; end")});
    shared::mainConnection().IBTransaction.commit();
    EXPECT_ANY_THROW(finance::GeraComissaoEscalonadaMes(db, 3, 2026));
    // The trigger was committed, so no rollback removes it; left in place it would break any later
    // generation that includes person 12.
    testsupport::execute({QStringLiteral("drop trigger T_TESTE_FALHA")});
    shared::mainConnection().IBTransaction.commit();
    // The old values must be back, slices included: the previous month may not be lost even though
    // the run was meant to replace it.
    EXPECT_EQ(linha(10, 3) + fatias(10, 3) + linha(11, 3), antes);
}

// The condition 0=0 lets each filter be appended as " and ..." whether or not another one is
// present. With month 3 and year 0 the order clause follows the month directly, which proves that
// no year condition slipped in between.
TEST(ComissaoEscalonadaPesquisa, MesOuAnoZeroNaoFiltra)
{
    EXPECT_EQ(finance::SqlPesquisaComissaoEscalonadaMes(0, 0),
              QStringLiteral("select * from MOV_COMISSAO_ESCALONAMENTO where 0=0 order by NO_ANO_COMPETENCIA desc, "
                             "NO_MES_COMPETENCIA desc"));
    EXPECT_TRUE(finance::SqlPesquisaComissaoEscalonadaMes(3, 0).contains(QStringLiteral(" and NO_MES_COMPETENCIA = 3 order")));
    EXPECT_FALSE(finance::SqlPesquisaComissaoEscalonadaMes(3, 0).contains(QStringLiteral("NO_ANO_COMPETENCIA =")));
    EXPECT_TRUE(finance::SqlPesquisaComissaoEscalonadaMes(0, 2026).contains(QStringLiteral(" and NO_ANO_COMPETENCIA = 2026")));
}

}  // namespace comissao_escalonada
