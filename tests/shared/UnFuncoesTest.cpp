/*
 * Checks the shared text, filter, parameter and key helpers against exact results. The plain tests
 * compare returned strings and need no data; the UnFuncoesDb tests run the helpers on the main
 * connection and, where a commit matters, read back through a second attachment. Statements run
 * with a false commit flag stay pending on the general transaction until something commits it, so
 * the order of calls within a test is part of what it checks.
 */
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "platform/core/Abort.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::db::DatabaseError;
using shared::mainConnection;

namespace {

struct TextCase {
    const char* name;
    QString in;
    QString out;
};

TEST(UnFuncoes, TrocaVirgulaPorPonto)
{
    // Dots go and the comma becomes the decimal point, so "1.234,56" gives "1234.56". Text with
    // neither, such as "42", and a null string come back equal to the input.
    const TextCase rows[] = {
        {"grouped_millions", QStringLiteral("1.234.567,89"), QStringLiteral("1234567.89")},
        {"negative", QStringLiteral("-3,5"), QStringLiteral("-3.5")},
        {"thousands", QStringLiteral("1.234,56"), QStringLiteral("1234.56")},
        {"plain", QStringLiteral("42"), QStringLiteral("42")},
        {"empty", QString(), QString()},
    };
    for (const auto& row : rows) {
        // Names the row in a failure message; without it every row would report the same line.
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TrocaVirgulaPorPonto(row.in), row.out);
    }
}

TEST(UnFuncoes, FiltroPalavrasLike)
{
    // After trimming, each single blank ends a word, so "a  b" holds an empty word between its two
    // blanks, which turns into like '%%'. Empty input gives that same clause, not an empty filter.
    // The text a' or '1'='1 splits at its blanks into three words, and every quote in them is
    // doubled.
    const TextCase rows[] = {
        {"one_word_trimmed", QStringLiteral("  ab  "), QStringLiteral("x like '%ab%'")},
        {"two_blanks_give_an_empty_word", QStringLiteral("a  b"), QStringLiteral("x like '%a%' and x like '%%' and x like '%b%'")},
        {"empty", QString(), QStringLiteral("x like '%%'")},
        {"quotes_doubled", QStringLiteral("d'agua"), QStringLiteral("x like '%d''agua%'")},
        {"injection_stays_inside_the_literal", QStringLiteral("a' or '1'='1"),
         QStringLiteral("x like '%a''%' and x like '%or%' and x like '%''1''=''1%'")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FiltroPalavrasLike(row.in, QStringLiteral("x")), row.out);
        // Both functions must return the same text, so a change made to only one of them fails
        // here.
        EXPECT_EQ(MontaFiltroLikePalavras(row.in, QStringLiteral("x")), row.out);
    }
}

TEST(UnFuncoes, MontaFiltroNomeProdutoEServico)
{
    // A word may sit in either column, hence the "or" inside each pair and the "and" between
    // words. The words are raised to upper case because the columns are compared through Upper().
    EXPECT_EQ(MontaFiltroNomeProduto(QStringLiteral("p"), QStringLiteral("caixa azul")),
              QStringLiteral(" ((Upper(p.nm_produto) like '%CAIXA%' or Upper(p.ds_produto_nf) like '%CAIXA%') and "
                             "(Upper(p.nm_produto) like '%AZUL%' or Upper(p.ds_produto_nf) like '%AZUL%'))"));
    // Unlike FiltroPalavrasLike, no words means no filter at all, so a caller must test for an
    // empty result before joining it with "and".
    EXPECT_EQ(MontaFiltroNomeProduto(QStringLiteral("p"), QString()), QString());
    EXPECT_EQ(MontaFiltroNomeProduto(QStringLiteral("p"), QStringLiteral("   ")), QString());
    platform::db::Params params;
    EXPECT_EQ(MontaFiltroNomeServico(QStringLiteral("s"), QStringLiteral("   "), params), QString());
    // A filter that is left out must not leave bound values behind that no statement names.
    EXPECT_TRUE(params.empty());
    // The alias is written into the statement as an identifier, which cannot be bound as a
    // parameter, so one with other characters raises an error.
    EXPECT_THROW(MontaFiltroNomeProduto(QStringLiteral("p;drop"), QStringLiteral("x")), DatabaseError);
    EXPECT_THROW(MontaFiltroNomeServico(QStringLiteral("s;drop"), QStringLiteral("x"), params), DatabaseError);
}

TEST(UnFuncoes, ExtraiPalavrasKeepsQuotedRuns)
{
    // A quoted run is one word and keeps its quotes. Runs of blanks and line ends separate words
    // without producing empty ones, which differs from the splitting in FiltroPalavrasLike.
    EXPECT_EQ(shared::ExtraiPalavras(QStringLiteral("  um \"dois tres\"  quatro\r\ncinco")),
              (QStringList{QStringLiteral("um"), QStringLiteral("\"dois tres\""), QStringLiteral("quatro"), QStringLiteral("cinco")}));
}

class UnFuncoesDb : public testsupport::DatabaseSuite {
protected:
    // Firebird shows another attachment only committed work, so this tells a pending change from a
    // published one. The value arrives as text, which is why counts are compared with "0" or "2".
    static QString other(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
};

TEST_F(UnFuncoesDb, GravaParametroKindsAndLeParametro)
{
    // The first argument picks how the text is stored: in these calls 1 keeps it as text, 2 makes
    // it an integer key and 5 a time of day. The quote in the name must survive the round trip.
    GravaParametro(1, QStringLiteral("NM_EMPRESA"), QStringLiteral("O'Neil & Cia"));
    EXPECT_EQ(LeParametro(QStringLiteral("NM_EMPRESA")), QStringLiteral("O'Neil & Cia"));
    EXPECT_EQ(other(QStringLiteral("select NM_EMPRESA from TAB_PARAMETRO")), QStringLiteral("O'Neil & Cia"))
        << "written and committed";

    GravaParametro(2, QStringLiteral("ID_EMPRESA"), QStringLiteral("12"));
    EXPECT_EQ(LeParametroInteiro(QStringLiteral("ID_EMPRESA")), 12);
    GravaParametro(2, QStringLiteral("ID_EMPRESA"), QStringLiteral("0"));
    // LeParametroInteiro gives 0 for a null column too, so it can't tell the two apart; coalesce
    // to -99 can.
    EXPECT_EQ(other(QStringLiteral("select coalesce(ID_EMPRESA, -99) from TAB_PARAMETRO")), QStringLiteral("-99"))
        << "a key of 0 is written as null";
    EXPECT_THROW(GravaParametro(2, QStringLiteral("ID_EMPRESA"), QStringLiteral("doze")), platform::ConversionError);
    // The refused "doze" must leave the column as it was: still null, read as 0.
    EXPECT_EQ(LeParametroInteiro(QStringLiteral("ID_EMPRESA")), 0);

    GravaParametro(5, QStringLiteral("HR_INI_RESUMIR"), QStringLiteral("08:30"));
    EXPECT_EQ(LeParametro(QStringLiteral("HR_INI_RESUMIR")), QStringLiteral("08:30:00"));

    // Only columns of the parameter row reach the statement.
    EXPECT_THROW(GravaParametro(1, QStringLiteral("NM_EMPRESA = 'x', ID_PARAMETRO"), QStringLiteral("y")), DatabaseError);
    EXPECT_THROW(LeParametro(QStringLiteral("1 from rdb$database --")), DatabaseError);
    // The column is a valid one here, so the error comes from the unknown kind 9 alone.
    EXPECT_THROW(GravaParametro(9, QStringLiteral("NM_EMPRESA"), QStringLiteral("x")), DatabaseError);
}

TEST_F(UnFuncoesDb, ExecutaComandoWithAndWithoutCommit)
{
    auto& q = mainConnection().IBQ_Gen;
    ExecutaComando(q, QStringLiteral("insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (70, 'PENDENTE')"), false);
    // Row 70 exists but is uncommitted, so the second attachment counts 0.
    EXPECT_EQ(other(QStringLiteral("select count(*) from SIS_GR_USUARIO where ID_GR_USUARIO = 70")), QStringLiteral("0"));
    // A later commit on the general transaction, by anyone, publishes it.
    ExecutaComandoSQL(q, QStringLiteral("insert into SIS_GR_USUARIO (ID_GR_USUARIO, NM_GR_USUARIO) values (71, 'OUTRO')"), true);
    EXPECT_EQ(other(QStringLiteral("select count(*) from SIS_GR_USUARIO where ID_GR_USUARIO in (70, 71)")), QStringLiteral("2"));
    ExecutaInstrucaoSQL(q, QStringLiteral("delete from SIS_GR_USUARIO where ID_GR_USUARIO = 70"), false);
    // The commit is sent as a statement of its own, so the pending delete is published although
    // the flag is false. Only row 71 remains of the two.
    ExecutaComando(q, QStringLiteral("Commit retain"), false);
    EXPECT_EQ(other(QStringLiteral("select count(*) from SIS_GR_USUARIO where ID_GR_USUARIO in (70, 71)")), QStringLiteral("1"));

    AbreConsulta(q, QStringLiteral("select ID_GR_USUARIO from SIS_GR_USUARIO order by 1"));
    // Row 71 joins two groups the database already held, the lowest with id -1.
    EXPECT_EQ(q.recordCount(), 3) << "every row fetched at open";
    EXPECT_EQ(q.field(0).asInteger(), -1);
    EXPECT_EQ(q.transaction(), &mainConnection().IBT_Gen);

    // AbreConsultaParametro takes no statement and runs the one already set on the query, so
    // setSql has to come first.
    q.setSql(QStringLiteral("select NM_GR_USUARIO from SIS_GR_USUARIO where ID_GR_USUARIO = :id"));
    AbreConsultaParametro(q, QStringLiteral("id"), QStringLiteral("71"));
    EXPECT_EQ(q.field(0).asString(), QStringLiteral("OUTRO"));
}

// Typed words are data: "%", "_", "\" and a quote are found as themselves.
TEST_F(UnFuncoesDb, MontaFiltroNomeServicoFindsTheTypedWordsLiterally)
{
    // An empty table lets the expected ids below be listed exactly.
    testsupport::execute({QStringLiteral("delete from TAB_SERVICO")});
    // Ids follow this order from 1. Names come with near twins that an unescaped wildcard would
    // also find: "100%" would match 1 and 2, "filtro_ar" 3 and 4.
    const char* const nomes[] = {"TROCA 100% OLEO", "TROCA 1000 OLEO", "FILTRO_AR", "FILTROXAR", "D'AGUA", "BARRA\\LATERAL",
                                 "BARRA LATERAL"};
    int id = 0;
    // The name replaces :n only after arg() has run, so a percent sign in it is never scanned as a
    // placeholder.
    for (const char* nome : nomes)
        testsupport::execute({QStringLiteral("insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, "
                                             "ID_GRUPO_SERVICO, DS_UNIDADE) values (%1, '%1', :n, :n, 1, 'UN')")
                                  .arg(++id)
                                  .replace(QStringLiteral(":n"), platform::db::quotedSql(QString::fromUtf8(nome)))});
    struct Row {
        const char* name;
        const char* typed;
        const char* found;  // the ids, in order
    } rows[] = {
        {"percent", "100% oleo", "1"},
        {"underscore", "filtro_ar", "3"},
        {"quote", "d'agua", "5"},
        {"quote_that_would_close_the_text", "a' or '1'='1", ""},
        {"backslash", "barra\\lateral", "6"},
        {"two_words_both_anywhere", "oleo troca", "1,2"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The caller's own parameter is in the list first; the filter has to add its words beside
        // it, or :grupo would have no value.
        platform::db::Params params{{QStringLiteral("grupo"), 1}};
        const QString filtro = MontaFiltroNomeServico(QStringLiteral("s"), QString::fromUtf8(row.typed), params);
        // Stops the test here, because an empty filter would leave the statement with a dangling
        // "and".
        ASSERT_FALSE(filtro.isEmpty());
        QStringList ids;
        for (platform::db::Rows r = platform::db::open(
                 mainConnection().IBTransaction,
                 QStringLiteral("select s.ID_SERVICO from TAB_SERVICO s where s.ID_GRUPO_SERVICO = :grupo and") + filtro
                     + QStringLiteral(" order by 1"),
                 params);
             !r.eof(); r.next())
            ids << r[0].asString();
        EXPECT_EQ(ids.join(QLatin1Char(',')), QString::fromLatin1(row.found)) << filtro.toStdString();
    }
    mainConnection().IBTransaction.rollback();
}

TEST_F(UnFuncoesDb, KeysAndCodes)
{
    // The -1 is the group stored for user -2, not an error code; a missing row gives 0, as the
    // next check shows.
    EXPECT_EQ(RetornaCampoInteiro(QStringLiteral("sis_usuario"), QStringLiteral("id_gr_usuario"),
                                  QStringLiteral("id_usuario"), -2),
              -1);
    EXPECT_EQ(RetornaCampoInteiro(QStringLiteral("sis_usuario"), QStringLiteral("id_gr_usuario"),
                                  QStringLiteral("id_usuario"), 999),
              0)
        << "no row gives 0";

    const int first = GeraIDProcedure(QStringLiteral("SP_GEN_CAD_PRODUTO_CD_PRODUTO"));
    EXPECT_EQ(GeraIDProcedure(QStringLiteral("SP_GEN_CAD_PRODUTO_CD_PRODUTO")), first + 1);

    // The generator's next three person codes were typed by hand already.
    auto& q = mainConnection().IBQ_Gen;
    // Asking the procedure uses up a number, so the next one is its result plus 1. If it returns
    // 10, the loop takes 11, 12 and 13, and ProximoCodigoPessoa must step over them to 14.
    const int next = GeraIDProcedure(QStringLiteral("SP_GEN_CAD_PESSOA_CD_PESSOA")) + 1;
    // These inserts are not committed, yet the search for a free code must see them.
    for (int i = 0; i < 3; ++i)
        ExecutaComando(q, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA) values (%1, 'P', '%2')")
                              .arg(i + 1).arg(next + i), false);
    EXPECT_EQ(ProximoCodigoPessoa(), QString::number(next + 3));

    const QString produto = ProximoCodigoProduto();
    // The two calls above used first and first + 1, and no product holds the next code.
    EXPECT_EQ(produto, QString::number(first + 2));
}

TEST_F(UnFuncoesDb, GravaAtualizaKitFinanceiroMarksOnlyTheOperation)
{
    auto& q = mainConnection().IBQ_Gen;
    // Chained arg() calls fill the lowest placeholder first: the row id, then ID_NF_COMERCIO, then
    // ID_ATUALIZA_KIT.
    const QString insert = QStringLiteral(
        "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, "
        "DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA, ID_NF_COMERCIO, ID_ATUALIZA_KIT) "
        "values (%1, 1, 1, 1, 2, current_date, current_date, 10, 1, %2, %3)");
    // Row 1 is unmarked, row 2 already carries the mark, and row 3 belongs to operation 501 and
    // must stay null.
    ExecutaComando(q, insert.arg(1).arg(500).arg(QStringLiteral("null")), false);
    ExecutaComando(q, insert.arg(2).arg(500).arg(3), false);
    ExecutaComando(q, insert.arg(3).arg(501).arg(QStringLiteral("null")), false);
    GravaAtualizaKitFinanceiro(500, 3);
    // Seeing the rows from the second attachment also proves that the call committed, pending
    // inserts included. Without coalesce the null in row 3 would make its whole text null and
    // list() would skip it.
    EXPECT_EQ(other(QStringLiteral("select list(ID_FINANCEIRO || '=' || coalesce(ID_ATUALIZA_KIT, 0), ',') from "
                                   "(select * from MOV_FINANCEIRO order by ID_FINANCEIRO)")),
              QStringLiteral("1=3,2=3,3=0"));
}

}  // namespace
