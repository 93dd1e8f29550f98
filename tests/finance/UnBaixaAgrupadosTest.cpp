/*
 * Runs the payoff of grouped financial documents against a test database and checks the rows it
 * leaves behind. A fixture test seeds MOV_FINANCEIRO and commits, calls BaixaDocumentosAgrupados
 * or BaixaParcelasAVista with an id, then reads single columns back as text. The reads go through
 * a second attachment, so an expected value also proves that the payoff committed its work. The
 * table test of finance::parteAgrupada needs no rows, since it checks only the arithmetic that
 * splits one amount of the grouping document among the grouped ones.
 */
#include "finance/UnBaixaAgrupados.h"
#include "platform/db/Error.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using platform::Decimal;
using platform::db::Database;
using platform::db::Query;
using platform::db::Transaction;

class BaixaAgrupados : public testsupport::DatabaseSuite {
protected:
    // The base set-up comes first because the delete needs the database it provides. The tests
    // reuse ids such as 10 and 11, so rows left by an earlier test would mix into the next group;
    // the commit makes the empty table visible to other attachments too.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({QStringLiteral("delete from MOV_FINANCEIRO")});
        shared::mainConnection().IBTransaction.commit();
    }

    // A financial row of company 1, motive 1, person 1 unless told otherwise;
    // "extra" lists more columns and values.
    static QString linha(int id, const char* documento, const char* origem, const char* baixa, const char* vlBaixa,
                         const QString& colunas = {}, const QString& valores = {})
    {
        // The arguments are pasted in as SQL text, so a date brings its own quotes and a missing
        // value is the word null. Extra columns and values must match in number and order:
        // DS_OBSERVACAO with 'ANTIGA' ends the two lists with ", DS_OBSERVACAO" and ", 'ANTIGA'".
        // The single arg call fills all the places in one pass, so a percent sign inside a value
        // is not taken for a placeholder.
        return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                              " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, ID_SITUACAO_COBRANCA, VL_DOCUMENTO, ID_DOC_ORIGEM,"
                              " DT_BAIXA, VL_BAIXA%6) values (%1, 1, 1, 1, 2, '2026-03-01', '2026-03-31', 0, %2, %3, %4, %5%7)")
            .arg(QString::number(id), QLatin1String(documento), QLatin1String(origem), QLatin1String(baixa),
                 QLatin1String(vlBaixa), colunas.isEmpty() ? QString() : QStringLiteral(", ") + colunas,
                 valores.isEmpty() ? QString() : QStringLiteral(", ") + valores);
    }
    static void prepara(const QStringList& sql)
    {
        // Statements run in list order, so an update may follow the insert of the row it changes.
        // Without the commit, neither the second attachment used for reading nor a competing
        // connection would see the rows.
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }

    // One column as the database text gives it, "nulo" for null; read on an
    // attachment of its own, so only committed work shows.
    static std::string le(int id, const char* coluna)
    {
        // The coalesce keeps null apart from zero: "nulo" means the column was never written,
        // "0.00" that a zero was stored. Several tests rely on this to tell an untouched row from
        // a settled one.
        const QString valor = testsupport::readFromSecondAttachment(
            databasePath(), QStringLiteral("select coalesce(cast(%1 as varchar(400)), 'nulo') from MOV_FINANCEIRO"
                                           " where ID_FINANCEIRO = %2")
                                .arg(QLatin1String(coluna))
                                .arg(id));
        return valor.toStdString();
    }

    // The worked example: three documents of 100.00 grouped into document 10
    // of 300.00, paid on 15/03/2026 with a discount of 10.00. Document 12
    // already has an observation, the others none.
    static void exemplo()
    {
        // 290 is the face value 300 less the discount of 10. The grouped rows already carry a
        // payment date, and their paid value is 0 in two rows and null in the other; both count as
        // unpaid, so the payoff must replace the date and fill in the value.
        prepara({
            linha(10, "300", "null", "'2026-03-15'", "290", QStringLiteral("VL_DESCONTO"), QStringLiteral("10")),
            linha(11, "100", "10", "'2026-03-01'", "0"),
            linha(12, "100", "10", "'2026-03-01'", "null", QStringLiteral("DS_OBSERVACAO"), QStringLiteral("'ANTIGA'")),
            linha(13, "100", "10", "'2026-03-01'", "0"),
        });
    }
};

TEST_F(BaixaAgrupados, WorkedExampleSpreadsTheDiscountAndRounding)
{
    exemplo();
    BaixaDocumentosAgrupados(10);

    struct Esperado {
        int id;
        const char* desconto;
        const char* outrasReducoes;
        const char* baixa;
    };
    // 10.00 x 100 / 300 = 3.33 each; the nets add up to 290.01, so the first
    // one gives the cent back.
    const Esperado esperados[] = {{11, "3.33", "0.01", "96.66"}, {12, "3.33", "0.00", "96.67"}, {13, "3.33", "0.00", "96.67"}};
    // Each net is 100.00 - 3.33 = 96.67, and three of them make 290.01 against the 290.00 paid.
    // Document 11 takes the extra 0.01 as another reduction, which gives 96.66 + 96.67 + 96.67 =
    // 290.00. The discount shares themselves stay at 3.33 and add up to 9.99.
    for (const Esperado& e : esperados) {
        SCOPED_TRACE(e.id);
        EXPECT_EQ(le(e.id, "DT_BAIXA"), "2026-03-15");
        EXPECT_EQ(le(e.id, "DT_EXTRATO"), "2026-03-15");
        EXPECT_EQ(le(e.id, "VL_DOCUMENTO"), "100.00");
        EXPECT_EQ(le(e.id, "VL_DESCONTO"), e.desconto);
        EXPECT_EQ(le(e.id, "VL_OUTRAS_REDUCOES"), e.outrasReducoes);
        // A column that neither side carried is stored as zero on a settled row, not left null.
        EXPECT_EQ(le(e.id, "VL_JUROS"), "0.00");
        EXPECT_EQ(le(e.id, "VL_BAIXA"), e.baixa);
        // The note goes in front, also where there was no observation.
        const QString obs = QString::fromStdString(le(e.id, "DS_OBSERVACAO"));
        EXPECT_TRUE(obs.contains(QStringLiteral(" Este documento foi baixado automaticamente devido à baixa do documento"
                                                " resultante do agrupamento deste com outros documentos.\r")))
            << obs.toStdString();
        // The note starts with a date and time of exactly 19 characters. Only its format is
        // checked, because the value depends on when the test runs.
        EXPECT_TRUE(QDateTime::fromString(obs.left(19), QStringLiteral("dd/MM/yyyy hh:mm:ss")).isValid()) << obs.toStdString();
        // Comparing with the id test checks both directions: the old text must survive behind the
        // note in document 12, and must not appear in the others.
        EXPECT_EQ(obs.endsWith(QStringLiteral("\rANTIGA")), e.id == 12) << obs.toStdString();
    }
    // The paid value moves into the other reductions, so the grouping document closes at zero: 300
    // - 10 - 290 = 0. Its discount stays as entered.
    EXPECT_EQ(le(10, "VL_BAIXA"), "0.00");
    EXPECT_EQ(le(10, "VL_OUTRAS_REDUCOES"), "290.00");
    EXPECT_EQ(le(10, "VL_DESCONTO"), "10.00");
    EXPECT_TRUE(QString::fromStdString(le(10, "DS_OBSERVACAO"))
                    .endsWith(QStringLiteral(" Este documento é o resultado do agrupamento de diversos outros documentos."
                                             " Devido a isso, a baixa deste documento gerou a baixa de todos os documentos"
                                             " que foram agrupados e este documento foi baixado com valor zero para não"
                                             " duplicar o valor.\r")));
}

// Interest the grouped documents carried is spread by their own interest;
// a fine only the grouping document has, by face value.
TEST_F(BaixaAgrupados, ColumnsTheGroupedCarriedFollowTheirOwnValues)
{
    // The amount paid is 400 + 20 + 40 = 460. The grouped interest adds up to 10 + 30 = 40, so the
    // shares are 20 x 10 / 40 = 5 and 20 x 30 / 40 = 15. No grouped row has a fine, so that one is
    // split by face value: 40 x 100 / 400 = 10 and 40 x 300 / 400 = 30.
    prepara({
        linha(10, "400", "null", "'2026-03-15'", "460", QStringLiteral("VL_JUROS, VL_MULTA"), QStringLiteral("20, 40")),
        linha(11, "100", "10", "'2026-03-01'", "0", QStringLiteral("VL_JUROS"), QStringLiteral("10")),
        linha(12, "300", "10", "'2026-03-01'", "0", QStringLiteral("VL_JUROS"), QStringLiteral("30")),
    });
    BaixaDocumentosAgrupados(10);
    EXPECT_EQ(le(11, "VL_JUROS"), "5.00");
    EXPECT_EQ(le(12, "VL_JUROS"), "15.00");
    EXPECT_EQ(le(11, "VL_MULTA"), "10.00");
    EXPECT_EQ(le(12, "VL_MULTA"), "30.00");
    // The share replaces the interest the row had instead of adding to it: 100 + 5 + 10 = 115, and
    // 300 + 15 + 30 = 345. Together they give 460, so no rounding correction is due.
    EXPECT_EQ(le(11, "VL_BAIXA"), "115.00");
    EXPECT_EQ(le(12, "VL_BAIXA"), "345.00");
    EXPECT_EQ(le(10, "VL_OUTRAS_REDUCOES"), "460.00");
}

// Documents of another person, company or motive, and one already paid
// with a value, stay as they were; they still count in the face-value check
// and in the rounding sum (their missing columns counting as 0), so the
// settled one takes no false correction.
TEST_F(BaixaAgrupados, OnlyMatchingUnpaidDocumentsAreSettled)
{
    // The five face values add up to 500 and so pass the consistency check. Rows 12, 13 and 14
    // each differ from the grouping document in one field only, and row 15 only in its paid value,
    // so each condition is tested alone.
    prepara({
        linha(10, "500", "null", "'2026-03-15'", "500"),
        linha(11, "100", "10", "'2026-03-01'", "0"),
        linha(12, "100", "10", "'2026-03-01'", "0"),
        QStringLiteral("update MOV_FINANCEIRO set ID_PESSOA = 2 where ID_FINANCEIRO = 12"),
        linha(13, "100", "10", "'2026-03-01'", "0"),
        QStringLiteral("update MOV_FINANCEIRO set ID_EMPRESA = 2 where ID_FINANCEIRO = 13"),
        linha(14, "100", "10", "'2026-03-01'", "0"),
        QStringLiteral("update MOV_FINANCEIRO set ID_MOTIVO_FINANC = 2 where ID_FINANCEIRO = 14"),
        linha(15, "100", "10", "'2026-03-01'", "100"),
    });
    BaixaDocumentosAgrupados(10);
    EXPECT_EQ(le(11, "DT_BAIXA"), "2026-03-15");
    EXPECT_EQ(le(11, "VL_BAIXA"), "100.00");
    // All five nets count, 5 x 100 = 500, which equals the amount paid. If only document 11 were
    // summed, the missing 400 would be booked on it as a correction.
    EXPECT_EQ(le(11, "VL_OUTRAS_REDUCOES"), "0.00");
    EXPECT_EQ(le(11, "VL_OUTROS_ACRESCIMOS"), "0.00");
    for (int id : {12, 13, 14, 15}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(le(id, "DT_BAIXA"), "2026-03-01");
        EXPECT_EQ(le(id, "DS_OBSERVACAO"), "nulo");
        EXPECT_EQ(le(id, "VL_DESCONTO"), "nulo");
    }
    EXPECT_EQ(le(15, "VL_BAIXA"), "100.00");
    EXPECT_EQ(le(10, "VL_BAIXA"), "0.00");
}

TEST_F(BaixaAgrupados, InconsistentGroupOnlyGetsANote)
{
    // The grouped face values make 100 + 150 = 250, not 300, and this mismatch is what stops the
    // payoff.
    prepara({
        linha(10, "300", "null", "'2026-03-15'", "300", QStringLiteral("DS_OBSERVACAO"), QStringLiteral("'PAGO NO CAIXA'")),
        linha(11, "100", "10", "'2026-03-01'", "0"),
        linha(12, "150", "10", "'2026-03-01'", "0"),
    });
    BaixaDocumentosAgrupados(10);
    const QString obs = QString::fromStdString(le(10, "DS_OBSERVACAO"));
    EXPECT_TRUE(obs.endsWith(QStringLiteral(" Foi encontrada uma inconsistência nos documentos que foram agrupados neste"
                                            " documento e devido a isso não serão baixados estes documentos agrupados.\r"
                                            "PAGO NO CAIXA")))
        << obs.toStdString();
    EXPECT_EQ(le(10, "VL_BAIXA"), "300.00");
    // Null here shows that the paid value was not moved to the reductions, as it is after a
    // successful payoff.
    EXPECT_EQ(le(10, "VL_OUTRAS_REDUCOES"), "nulo");
    EXPECT_EQ(le(11, "VL_BAIXA"), "0.00");
    EXPECT_EQ(le(11, "DS_OBSERVACAO"), "nulo");
}

TEST_F(BaixaAgrupados, NothingToSettleChangesNothing)
{
    // Three separate reasons to do nothing: document 10 has no row pointing to it, document 20 has
    // a grouped row but no payment date, and 99 has no row at all. None of the calls may throw,
    // since an exception would fail the test.
    prepara({
        linha(10, "300", "null", "'2026-03-15'", "300"),
        linha(20, "300", "null", "null", "300"),
        linha(21, "300", "20", "'2026-03-01'", "0"),
    });
    BaixaDocumentosAgrupados(10);  // groups nothing
    BaixaDocumentosAgrupados(20);  // not paid off itself
    BaixaDocumentosAgrupados(99);  // does not exist
    EXPECT_EQ(le(10, "VL_BAIXA"), "300.00");
    EXPECT_EQ(le(10, "DS_OBSERVACAO"), "nulo");
    EXPECT_EQ(le(20, "VL_BAIXA"), "300.00");
    EXPECT_EQ(le(21, "DT_BAIXA"), "2026-03-01");
    EXPECT_EQ(le(21, "DS_OBSERVACAO"), "nulo");
}

// Another workstation holds the second grouped document: the payoff fails
// there and leaves nothing settled, not even the first one; once the row is
// free the same call settles the whole group.
TEST_F(BaixaAgrupados, FailureHalfWayLeavesNothingSettled)
{
    exemplo();
    // The competing update needs a connection and a transaction of its own. It stays uncommitted,
    // which keeps row 12 locked while the payoff runs, and it touches a column the test does not
    // check.
    Database outra;
    outra.setDatabaseName(databasePath());
    outra.setOptions({});
    Transaction trOutra(&outra, Transaction::EndAction::Rollback);
    Query trava(&outra, &trOutra);
    trava.setSql(QStringLiteral("update MOV_FINANCEIRO set DS_HISTORICO = 'EM USO' where ID_FINANCEIRO = 12"));
    trava.exec();

    try {
        BaixaDocumentosAgrupados(10);
        ADD_FAILURE() << "the payoff ran over a locked document";
    } catch (const platform::db::DatabaseError& e) {
        EXPECT_TRUE(e.isLockConflict()) << e.what();
    }
    // The lock must be gone before the second call below, or that call would meet the same
    // conflict.
    trOutra.rollback();

    for (int id : {11, 12, 13}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(le(id, "DT_BAIXA"), "2026-03-01");
        EXPECT_EQ(le(id, "VL_DESCONTO"), "nulo");
        EXPECT_EQ(le(id, "DS_OBSERVACAO"), id == 12 ? "ANTIGA" : "nulo");
    }
    EXPECT_EQ(le(11, "VL_BAIXA"), "0.00");
    // The grouping document must be unchanged as well: if it were already at zero, the retry would
    // have no amount left to spread.
    EXPECT_EQ(le(10, "VL_BAIXA"), "290.00");
    EXPECT_EQ(le(10, "DS_OBSERVACAO"), "nulo");

    // The results equal those of the worked example, so the failed attempt left nothing behind
    // that counts twice.
    BaixaDocumentosAgrupados(10);
    EXPECT_EQ(le(11, "VL_BAIXA"), "96.66");
    EXPECT_EQ(le(13, "VL_BAIXA"), "96.67");
    EXPECT_EQ(le(10, "VL_BAIXA"), "0.00");
}

TEST(ParteAgrupada, ShareOfAColumn)
{
    // The amounts are kept as text and turned into Decimal directly, so no binary rounding blurs
    // the half-cent cases. The first three are the column's value in the grouping document, in the
    // grouped one and summed over the group; then come the two face values and the expected share.
    struct Case {
        const char* name;
        const char* agrupador;
        const char* documento;
        const char* soma;
        const char* docAgrupado;
        const char* docAgrupador;
        const char* parte;
    };
    // With a sum of zero the face values decide, 10 x 100 / 300 = 3.33; otherwise the own value
    // does, so 20 x 0 / 40 gives 0 although the face values would give 5. A grouping face value of
    // zero yields 0 instead of a division by zero. Halves round away from zero, 0.005 to 0.01 and
    // -0.005 to -0.01. 10 / 2000.01 is just under 0.005 and must become 0, which rounding first to
    // three places would turn into 0.01.
    const Case cases[] = {
        {"by_face_value", "10", "0", "0", "100", "300", "3.33"},
        {"by_own_value", "20", "30", "40", "300", "400", "15"},
        {"own_value_zero_in_a_carried_column", "20", "0", "40", "100", "400", "0"},
        {"grouping_without_the_column", "0", "30", "40", "100", "400", "0"},
        {"grouping_face_value_zero", "10", "0", "0", "100", "0", "0"},
        {"half_cent_goes_up", "0.01", "0", "0", "50", "100", "0.01"},
        {"negative_half_cent_goes_down", "-0.01", "0", "0", "50", "100", "-0.01"},
        {"just_below_half_stays", "10", "0", "0", "1", "2000.01", "0"},
        {"negative_exchange_variation", "-7", "0", "0", "100", "300", "-2.33"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Decimal parte = finance::parteAgrupada(Decimal::fromSql(QLatin1String(c.agrupador)),
                                                     Decimal::fromSql(QLatin1String(c.documento)),
                                                     Decimal::fromSql(QLatin1String(c.soma)),
                                                     Decimal::fromSql(QLatin1String(c.docAgrupado)),
                                                     Decimal::fromSql(QLatin1String(c.docAgrupador)));
        EXPECT_EQ(parte, Decimal::fromSql(QLatin1String(c.parte)));
    }
}

// Installments due on the issue date are paid at face value; later ones and
// other operations stay open.
TEST_F(BaixaAgrupados, CashInstallmentsPaidOnIssue)
{
    // The rows are written out because linha fixes a later due date and always sets DT_BAIXA,
    // which must start as null here. Row 2 differs from row 1 by its due date and row 3 by its
    // ID_NF_COMERCIO.
    prepara({
        QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                       " DT_EMISSAO, DT_VENCTO, ID_SITUACAO_COBRANCA, VL_DOCUMENTO, VL_BAIXA, ID_NF_COMERCIO)"
                       " values (1, 1, 1, 1, 2, '2026-03-01', '2026-03-01', 0, 100, 90, 7)"),
        QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                       " DT_EMISSAO, DT_VENCTO, ID_SITUACAO_COBRANCA, VL_DOCUMENTO, VL_BAIXA, ID_NF_COMERCIO)"
                       " values (2, 1, 1, 1, 2, '2026-03-01', '2026-04-01', 0, 100, 100, 7)"),
        QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                       " DT_EMISSAO, DT_VENCTO, ID_SITUACAO_COBRANCA, VL_DOCUMENTO, VL_BAIXA, ID_NF_COMERCIO)"
                       " values (3, 1, 1, 1, 2, '2026-03-01', '2026-03-01', 0, 100, 100, 8)"),
    });
    // The argument is matched with ID_NF_COMERCIO, not with the id of a financial row.
    BaixaParcelasAVista(7);
    EXPECT_EQ(le(1, "DT_BAIXA"), "2026-03-01");
    // The row was seeded with 90, so 100.00 shows that the face value overwrote it.
    EXPECT_EQ(le(1, "VL_BAIXA"), "100.00");
    EXPECT_EQ(le(2, "DT_BAIXA"), "nulo");
    EXPECT_EQ(le(3, "DT_BAIXA"), "nulo");
}

}  // namespace
