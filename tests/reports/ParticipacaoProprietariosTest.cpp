/*
 * Tests the percentage and the value due to the owners of a sold product, and the run that writes
 * them to MOV_PARTICIPA_NF for a period. The first three tests call the calculation and month
 * functions directly and need no database. The others share one set of sales, committed once for
 * the suite, while the rows of MOV_PARTICIPA_NF are put back before each test. They run the update
 * and compare the whole table, read back as lines of text, so a row lost, doubled or changed in
 * another month shows up. A test that alters the schema must undo it before it ends, because the
 * tables outlive the test.
 */
#include "platform/db/Sql.h"
#include "reports/UnParticipacaoProprietarios.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::Decimal;
using testsupport::dec;
namespace part = reports::participacao;

namespace participacao_proprietarios {

// A fixed rule gives its percentage as it is: the first case keeps 10 although the maximum is 8. A
// variable rule multiplies the rate by the unit price, raises the result to the minimum and then
// cuts it to the maximum. The order matters when the limits cross: 1 x 3 = 3 is raised to 8, then
// cut to 6.
TEST(ParticipacaoProprietarios, PercentageOfTheRule)
{
    using T = part::TipoParticipacao;
    // Keeps an absent limit apart from a limit of zero: nullptr becomes an empty optional, so 2 x
    // 4 = 8 passes without bounds, whereas a maximum of 0 would be a real value.
    const auto opt = [](const char* v) -> std::optional<Decimal> {
        if (!v)
            return std::nullopt;
        return dec(v);
    };
    struct Caso {
        const char* nome;
        T tipo;
        const char *fixa, *por1, *minimo, *maximo, *unitario, *esperado;
    } casos[] = {
        {"fixa", T::Fixa, "10", "2", "5", "8", "4", "10"},
        {"variavel_sem_limites", T::Variavel, "0", "2", nullptr, nullptr, "4", "8"},
        {"variavel_abaixo_do_minimo", T::Variavel, "0", "1", "5", "12", "3", "5"},
        {"variavel_acima_do_maximo", T::Variavel, "0", "1", "5", "12", "15", "12"},
        {"variavel_dentro_dos_limites", T::Variavel, "0", "0.5", "5", "12", "20", "10"},
        {"maximo_abaixo_do_minimo_vence", T::Variavel, "0", "1", "8", "6", "3", "6"},
        {"meio_porcento_por_real_base_20_limite_8", T::Variavel, "0", "0.5", "5", "8", "20", "8"},
        {"meio_porcento_por_real_base_6_minimo_5", T::Variavel, "0", "0.5", "5", "8", "6", "5"},
        {"sem_tipo", T::Nenhuma, "10", "2", nullptr, nullptr, "4", "0"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The values are positional: type, fixed percentage, rate per unit of price, minimum,
        // maximum. Two neighbours of the same type can be swapped without a compile error.
        const part::RegraParticipacao regra{c.tipo, dec(c.fixa), dec(c.por1), opt(c.minimo), opt(c.maximo)};
        EXPECT_EQ(part::PercentualParticipacao(regra, dec(c.unitario)), dec(c.esperado));
    }
    // Codes and ids of list 48 agree.
    EXPECT_EQ(part::TipoPorCodigo(QStringLiteral("1")), T::Fixa);
    EXPECT_EQ(part::TipoPorCodigo(QStringLiteral("2")), T::Variavel);
    // A code outside the two known ones gives no participation instead of an error.
    EXPECT_EQ(part::TipoPorCodigo(QStringLiteral("3")), T::Nenhuma);
    // The ids are negative, unlike the codes; the products of the database fixture below store
    // these same -1 and -2 in ID_TP_PARTICIPACAO.
    EXPECT_EQ(part::TipoPorId(-1), T::Fixa);
    EXPECT_EQ(part::TipoPorId(-2), T::Variavel);
    // An invalid QVariant, which carries no id at all, also means no participation.
    EXPECT_EQ(part::TipoPorId(QVariant()), T::Nenhuma);
}

// The net value is the item total times received over products, the unit price is net over
// quantity, and the owner's value is net x percentage x share. For the second case: 500 x 800 /
// 1000 = 400, 400 / 5 = 80, and 10 % of 400 at a full share is 40. A zero in products or in
// quantity must give 0 in place of a division.
TEST(ParticipacaoProprietarios, ValueOfAnItemAndItsGuards)
{
    // With a fixed rule the percentage stays 10 even when the net value is 0; with the variable
    // one it follows the unit price, so a quantity of 0 brings both down to 0.
    const part::RegraParticipacao fixa10{part::TipoParticipacao::Fixa, dec("10"), {}, {}, {}};
    const part::RegraParticipacao variavel{part::TipoParticipacao::Variavel, {}, dec("2"), {}, {}};
    struct Caso {
        const char* nome;
        part::RegraParticipacao regra;
        const char *total, *qt, *produtos, *recebido, *po;
        const char *liquido, *unitario, *percentual, *valor;
    } casos[] = {
        {"metade_de_10_porcento_de_1000", fixa10, "1000", "10", "1000", "1000", "50", "1000", "100", "10", "50"},
        {"liquido_proporcional_ao_recebido", fixa10, "500", "5", "1000", "800", "100", "400", "80", "10", "40"},
        {"variavel_2_por_real_a_4", variavel, "40", "10", "40", "40", "100", "40", "4", "8", "3.2"},
        {"sem_parcelas_vale_zero", fixa10, "1000", "10", "1000", "0", "50", "0", "0", "10", "0"},
        {"produtos_zero_vale_zero", fixa10, "1000", "10", "0", "1000", "50", "0", "0", "10", "0"},
        {"quantidade_zero_sem_unitario", variavel, "100", "0", "100", "100", "100", "100", "0", "0", "0"},
        {"centavos_arredondados", fixa10, "33.33", "3", "100", "100", "33.3333", "33.33", "11.11", "10", "1.11"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The four amounts go in as item total, quantity, products total of the document and
        // amount received. In the last case 33.33 x 10 % x 33.3333 % is about 1.11099, expected as
        // 1.11.
        const part::ValorParticipacao v =
            part::CalculaParticipacao({dec(c.total), dec(c.qt), dec(c.produtos), dec(c.recebido)}, c.regra, dec(c.po));
        EXPECT_EQ(v.liquido, dec(c.liquido));
        EXPECT_EQ(v.unitario, dec(c.unitario));
        EXPECT_EQ(v.percentual, dec(c.percentual));
        EXPECT_EQ(v.valor, dec(c.valor));
    }
}

TEST(ParticipacaoProprietarios, MonthProposedAndItsDays)
{
    // January must step back into December of the previous year, and the 31st must not spill over,
    // since February has no such day.
    EXPECT_EQ(part::MesAnteriorAtualizacao(QDate(2026, 1, 15)), QStringLiteral("12/2025"));
    EXPECT_EQ(part::MesAnteriorAtualizacao(QDate(2026, 3, 31)), QStringLiteral("02/2026"));
    struct Caso {
        const char* mes;
        QDate inicio, fim;
    } casos[] = {
        {"02/2024", QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {"02/2023", QDate(2023, 2, 1), QDate(2023, 2, 28)},
        {"12/2025", QDate(2025, 12, 1), QDate(2025, 12, 31)},
        {"13/2025", QDate(), QDate()},
        {"  /    ", QDate(), QDate()},
    };
    // A month that can't be read gives two null dates, which compare equal to QDate(); the valid
    // ones cover both lengths of February.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mes);
        const auto [inicio, fim] = part::PeriodoDoMes(QString::fromLatin1(c.mes));
        EXPECT_EQ(inicio, c.inicio);
        EXPECT_EQ(fim, c.fim);
    }
}

// Owners 20 and 21, client 2. Product 1: fixed 10 %, owned half by each;
// product 2: variable 2 % per R$ 1,00, minimum 5, maximum 12, owned by 20;
// product 3 has a type but only an owner with share 0. March 2026:
//  100 (2nd): product 1, 10 x 100, net installments 1.000 -> 50,00 each;
//  101 (5th): product 2, 10 x 10, installment 100 less 20 of discount ->
//             net 80, unit 8, 16 % -> 12 % -> 9,60;
//  102 (10th): product 2, 10 x 2, installment 20 -> unit 2, 4 % -> 5 % -> 1,00;
//  103 (15th): product 1 without installments -> two rows of 0;
//  104 (31st): product 3 -> no row;
//  105 returned, 106 in situation 2, 107 of a nature outside the sales
//  statistics -> nothing; 108 (1st April) -> another month.
class ParticipacaoBanco : public testsupport::DatabaseSuite {
public:
    // Runs once for all tests of the class, so no test may change these sales and leave them
    // changed.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql{
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, '001', 'EMPRESA', 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, 'CLIENTE', 'CLI')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR) values (20, 'DONO A', 'DONO A', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FORNECEDOR) values (21, 'DONO B', 'DONO B', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA)"
            " values (1, '1', 'VENDA', 2, 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ST_ESTAT_VENDA)"
            " values (2, '2', 'REMESSA', 2, 'N')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
            " values (7, 'VENDAS', 1, 1)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_TP_PARTICIPACAO, PO_PARTICIPACAO_FIXA)"
            " values (1, 'P1', 'TOURO UM', 'DS', -1, 10)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_TP_PARTICIPACAO, PO_PARTICIPACAO_POR1,"
            " PO_PARTICIPACAO_MIN, PO_PARTICIPACAO_MAX) values (2, 'P2', 'TOURO DOIS', 'DS', -2, 2, 5, 12)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_TP_PARTICIPACAO, PO_PARTICIPACAO_FIXA)"
            " values (3, 'P3', 'TOURO TRES', 'DS', -1, 10)",
            "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO) values (1, 1, 20, 50)",
            "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO) values (2, 1, 21, 50)",
            "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO) values (3, 2, 20, 100)",
            "insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR, PO_PARTICIPACAO) values (4, 3, 21, 0)",
        };
        // Each entry becomes a document with a single item. A null parcela means that no
        // installment is written, and desconto is then not read.
        struct Doc {
            int id, natureza, situacao;
            const char *data, *devolvido;
            int produto;
            const char *qt, *unitario, *total, *parcela, *desconto;
        } docs[] = {
            {100, 1, 3, "2026-03-02", "N", 1, "10", "100", "1000", "1000", "0"},
            {101, 1, 5, "2026-03-05", "N", 2, "10", "10", "100", "100", "20"},
            {102, 1, 3, "2026-03-10", "N", 2, "10", "2", "20", "20", "0"},
            {103, 1, 3, "2026-03-15", "N", 1, "10", "100", "1000", nullptr, nullptr},
            {104, 1, 3, "2026-03-31", "N", 3, "1", "100", "100", "100", "0"},
            {105, 1, 3, "2026-03-20", "S", 1, "1", "100", "100", "100", "0"},
            {106, 1, 2, "2026-03-20", "N", 1, "1", "100", "100", "100", "0"},
            {107, 2, 3, "2026-03-20", "N", 1, "1", "100", "100", "100", "0"},
            {108, 1, 3, "2026-04-01", "N", 1, "1", "100", "100", "100", "0"},
        };
        for (const Doc& d : docs) {
            // QString::arg fills every occurrence of the lowest marker left, so the id serves as
            // key and as document number, and the total as VL_TOTAL_NF and VL_PRODUTOS. With one
            // item per document the item total equals the products total, so the net value is
            // simply what the installment leaves: 100 x 80 / 100 = 80 for 101.
            sql << QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                                  " ID_ST_NF, DT_EMISSAO, NR_NOTA_FISCAL, DS_SERIE_NF, VL_TOTAL_NF, VL_PRODUTOS, ST_DEVOLVIDO)"
                                  " values (%1, 1, %2, 2, %3, '%4', %1, '1', %5, %5, '%6')")
                       .arg(d.id)
                       .arg(d.natureza)
                       .arg(d.situacao)
                       .arg(QLatin1String(d.data), QLatin1String(d.total), QLatin1String(d.devolvido));
            sql << QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                                  " PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL) values (%1, %1, %2, 'TOURO', 0, %3, %4, %5)")
                       .arg(d.id)
                       .arg(d.produto)
                       .arg(QLatin1String(d.qt), QLatin1String(d.unitario), QLatin1String(d.total));
            // Document 103 gets no row here, which is a different case from an installment of
            // value 0. The discount has its own column, so the 80 of document 101 has to be worked
            // out from 100 and 20.
            if (d.parcela)
                sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, DT_VENCTO, ID_PESSOA, ID_EMPRESA,"
                                      " ID_TP_MOV_FINANC, ID_MOTIVO_FINANC, DT_EMISSAO, VL_DOCUMENTO, VL_DESCONTO, ID_NF_COMERCIO,"
                                      " ID_SITUACAO_COBRANCA) values (%1, '%1', '%2', 2, 1, 2, 7, '%2', %3, %4, %1, 0)")
                           .arg(d.id)
                           .arg(QLatin1String(d.data), QLatin1String(d.parcela), QLatin1String(d.desconto));
        }
        testsupport::execute(sql);
        // The update receives the database and not this transaction, so the sales must be
        // committed to be visible whichever transaction it reads in.
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        // Every test starts from exactly two rows. The March one points to document 999, which is
        // not among the sales, so a rebuild can't produce it again and its absence proves the
        // deletion.
        DatabaseSuite::SetUp();
        // A stale row of March and one of April.
        commit({QStringLiteral("delete from MOV_PARTICIPA_NF"),
                QStringLiteral("insert into MOV_PARTICIPA_NF (ID_PARTICIPA_NF, ID_FORNECEDOR, ID_PRODUTO, ID_NF_COMERCIO, DT_EMISSAO,"
                               " VL_PARTICIPA) values (9001, 20, 1, 999, '2026-03-01', 77)"),
                QStringLiteral("insert into MOV_PARTICIPA_NF (ID_PARTICIPA_NF, ID_FORNECEDOR, ID_PRODUTO, ID_NF_COMERCIO, DT_EMISSAO,"
                               " VL_PARTICIPA) values (9002, 20, 1, 108, '2026-04-01', 88)")});
    }

protected:
    // Also carries the alter table statements, which have to be committed before the update runs.
    static void commit(const QStringList& sql)
    {
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }
    // Reads every month on purpose, so that a change outside the period is seen too. Date,
    // document and owner fix the order, which keeps the comparison of lists stable.
    static QStringList linhas()
    {
        QStringList l;
        platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
        // The cursor belongs to the for statement, so it is gone before the commit below.
        for (platform::db::Rows r = platform::db::open(
                 tr, QStringLiteral("select id_nf_comercio, id_fornecedor, id_produto, dt_emissao, qt_venda, vl_total, vl_participa"
                                    " from mov_participa_nf order by dt_emissao, id_nf_comercio, id_fornecedor"));
             !r.eof(); r.next())
            l << QStringLiteral("%1 %2 %3 %4 %5 %6 %7")
                     .arg(r[0].asInteger())
                     .arg(r[1].asInteger())
                     .arg(r[2].asInteger())
                     .arg(r[3].asDate().toString(QStringLiteral("dd/MM")))
                     .arg(r[4].asDecimal().toSql(), r[5].asDecimal().toSql(), r[6].asDecimal().toSql());
        // Ends the reading transaction, so the next call starts a new one and sees what the update
        // has committed meanwhile.
        tr.commit();
        return l;
    }
    // Both ends of the period count: document 104, of the 31st, is among the items read, and 108,
    // of 1 April, is not.
    static part::ResultadoAtualizacao marco()
    {
        return part::AtualizaParticipacaoProprietarios(shared::mainConnection().IBDezeridi, QDate(2026, 3, 1), QDate(2026, 3, 31));
    }
};

TEST_F(ParticipacaoBanco, RebuildsTheMonthOneRowPerItemAndOwner)
{
    const QStringList esperado{
        "100 20 1 02/03 10 1000 50", "100 21 1 02/03 10 1000 50",  // two owners at 50 % of 10 % of 1.000,00
        "101 20 2 05/03 10 100 9.6",                               // 16 % bounded to 12 % of 80,00
        "102 20 2 10/03 10 20 1",                                  // 4 % raised to 5 % of 20,00
        "103 20 1 15/03 10 1000 0", "103 21 1 15/03 10 1000 0",    // no installments
        "108 20 1 01/04 0 0 88",                                   // April untouched
    };
    const part::ResultadoAtualizacao r = marco();
    // Items 100 to 104.
    EXPECT_EQ(r.itens, 5);  // product 3 is read, but has no owner
    // Two owners for 100, one each for 101 and 102, two for 103 and none for 104: 2 + 1 + 1 + 2 +
    // 0 = 6. The April row in the list expected was not written by the run, so it isn't counted.
    EXPECT_EQ(r.linhas, 6);
    EXPECT_EQ(linhas(), esperado);

    // A second run gives the same rows.
    marco();
    // Holds only if the rows of the first run are replaced and not added to.
    EXPECT_EQ(linhas(), esperado);
}

// The refusal comes from a temporary check constraint, so the update fails inside the database,
// after its work on the month has begun.
TEST_F(ParticipacaoBanco, AFailureMidMonthLeavesTheMonthAsItWas)
{
    // Rows of the operation 103 (the fourth item of the month) are refused.
    commit({QStringLiteral("alter table MOV_PARTICIPA_NF add constraint CK_TESTE_PARTICIPA check (ID_NF_COMERCIO <> 103)")});
    const QStringList antes = linhas();
    // An EXPECT and not an ASSERT: the test must go on to the next statement even if nothing is
    // thrown, or the constraint would stay and break the other tests.
    EXPECT_ANY_THROW(marco());
    commit({QStringLiteral("alter table MOV_PARTICIPA_NF drop constraint CK_TESTE_PARTICIPA")});
    EXPECT_EQ(linhas(), antes);
    // Guards the comparison above, which two empty lists would also pass.
    EXPECT_EQ(antes.size(), 2);
    // The key is not part of the text lines, so this checks that the very row 9001 is still there
    // with its value.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select vl_participa from mov_participa_nf where id_participa_nf = 9001")),
              QStringLiteral("77"));
}

TEST_F(ParticipacaoBanco, AMonthWithoutSalesIsEmptied)
{
    // February has no sales and neither of the two prepared rows, so the run must end normally
    // with no items and leave March and April alone.
    const part::ResultadoAtualizacao r =
        part::AtualizaParticipacaoProprietarios(shared::mainConnection().IBDezeridi, QDate(2026, 2, 1), QDate(2026, 2, 28));
    EXPECT_EQ(r.itens, 0);
    EXPECT_EQ(linhas().size(), 2);
}

}  // namespace participacao_proprietarios
