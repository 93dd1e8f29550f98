#include "shared/UnAuxiliares.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using platform::db::DatabaseError;
using shared::mainConnection;

namespace {

TEST(UnAuxiliares, ConverteTextoValor)
{
    const auto v = [](const char* sql) { return platform::Decimal::fromSql(QString::fromLatin1(sql)); };
    const struct {
        const char* name;
        QString in;
        platform::Decimal out;
    } rows[] = {
        {"empty_is_zero", QString(), v("0")},
        {"only_thousand_dots_is_zero", QStringLiteral("."), v("0")},
        {"thousands_and_comma", QStringLiteral("1.234,56"), v("1234.56")},
        {"millions", QStringLiteral("12.345.678,9"), v("12345678.9")},
        {"negative", QStringLiteral("-0,5"), v("-0.5")},
        {"blanks_around", QStringLiteral(" 42 "), v("42")},
        {"dot_is_never_decimal", QStringLiteral("1.5"), v("15")},
        {"typed_cents_exact", QStringLiteral("0,1"), v("0.1")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ConverteTextoValor(row.in), row.out);
    }
    for (const QString& bad : {QStringLiteral("abc"), QStringLiteral("1,2,3"), QStringLiteral("R$ 5"),
                               QStringLiteral("inf"), QStringLiteral("nan")}) {
        SCOPED_TRACE(bad.toStdString());
        EXPECT_THROW(ConverteTextoValor(bad), platform::ConversionError);
    }
}

TEST(UnAuxiliares, ConverteNumeroSQL)
{
    EXPECT_EQ(ConverteNumeroSQL(QStringLiteral("1.234,5678")), QStringLiteral("1234.5678"));
    EXPECT_EQ(ConverteNumeroSQL(QStringLiteral("1.234.567")), QStringLiteral("1234567"));
    EXPECT_EQ(ConverteNumeroSQL(QStringLiteral("-0,0100")), QStringLiteral("-0.0100"));
}

TEST(UnAuxiliares, VerificaEnderecosEmail)
{
    const struct {
        const char* name;
        QString in;
        QString out;
    } rows[] = {
        {"two_with_semicolon_blank", QStringLiteral("ana@firma.com.br; jo@b.org"), QStringLiteral("2")},
        {"comma_and_repeated_separators", QStringLiteral(",ab@cd.com,,  ,x_y-z.1@dom.net;"), QStringLiteral("2")},
        {"empty", QString(), QStringLiteral("0")},
        {"only_separators", QStringLiteral(" ;, "), QStringLiteral("0")},
        {"capital_letter", QStringLiteral("Ana@firma.com"), QStringLiteral("ERRO")},
        {"two_at_signs", QStringLiteral("ana@b@firma.com"), QStringLiteral("ERRO")},
        {"one_letter_user", QStringLiteral("a@firma.com"), QStringLiteral("ERRO")},
        {"one_letter_top_level", QStringLiteral("ana@firma.c"), QStringLiteral("ERRO")},
        {"no_at", QStringLiteral("ana.firma.com"), QStringLiteral("ERRO")},
        {"domain_without_dot", QStringLiteral("ana@firmacom"), QStringLiteral("ERRO")},
        {"domain_of_four", QStringLiteral("ana@a.co"), QStringLiteral("ERRO")},
        {"domain_of_five", QStringLiteral("ana@ab.co"), QStringLiteral("1")},
        {"accented_letter", QStringLiteral("joão@firma.com"), QStringLiteral("ERRO")},
        {"one_bad_among_good", QStringLiteral("ana@firma.com; x"), QStringLiteral("ERRO")},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(VerificaEnderecosEmail(row.in), row.out);
    }
}

TEST(UnAuxiliares, ContaOcorrencias)
{
    const struct {
        const char* name;
        QString part;
        QString text;
        int out;
    } rows[] = {
        {"repeated", QStringLiteral("ab"), QStringLiteral("ababab"), 3},
        {"no_overlap", QStringLiteral("aa"), QStringLiteral("aaa"), 1},
        {"absent", QStringLiteral("x"), QStringLiteral("abc"), 0},
        {"case_sensitive", QStringLiteral("A"), QStringLiteral("aAa"), 1},
        {"empty_part", QString(), QStringLiteral("abc"), 0},
        {"empty_text", QStringLiteral("a"), QString(), 0},
        {"part_longer_than_text", QStringLiteral("abcd"), QStringLiteral("abc"), 0},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ContaOcorrencias(row.part, row.text), row.out);
    }
}

TEST(UnAuxiliares, TrocaQuebraLinhaPorEspaco)
{
    const struct {
        const char* name;
        QString in;
        QString out;
    } rows[] = {
        {"crlf_becomes_blank", QStringLiteral("linha um\r\nlinha dois"), QStringLiteral("linha um linha dois")},
        {"lone_lf_dropped", QStringLiteral("a\nb"), QStringLiteral("ab")},
        {"lone_cr_stays", QStringLiteral("a\rb"), QStringLiteral("a\rb")},
        {"cr_cr_lf", QStringLiteral("a\r\r\nb"), QStringLiteral("a\r b")},
        {"trailing_crlf", QStringLiteral("a\r\n"), QStringLiteral("a ")},
        {"empty", QString(), QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(TrocaQuebraLinhaPorEspaco(row.in), row.out);
    }
}

class UnAuxiliaresPlanilha : public ::testing::Test {
protected:
    void SetUp() override { platform::ui::Script::clearShown(); }
};

TEST_F(UnAuxiliaresPlanilha, WritesAndRemovesTheTestWorkbook)
{
    const QString root = testsupport::workFolder(QStringLiteral("aux_planilha_ok"));
    // Leftovers of an earlier check are removed.
    QDir().mkpath(root + QStringLiteral("/Excel"));
    QFile stale(root + QStringLiteral("/Excel/Teste ODS.ods"));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    EXPECT_EQ(shared::detectSpreadsheetApp(root), 1);
    EXPECT_TRUE(QFileInfo(root + QStringLiteral("/Excel")).isDir());
    EXPECT_TRUE(QDir(root + QStringLiteral("/Excel")).entryList(QDir::Files | QDir::NoDotAndDotDot).isEmpty());
    EXPECT_TRUE(platform::ui::Script::shown().empty());

    // The folder is created when missing.
    const QString fresh = testsupport::workFolder(QStringLiteral("aux_planilha_fresh"));
    EXPECT_EQ(shared::detectSpreadsheetApp(fresh), 1);
    EXPECT_TRUE(QFileInfo(fresh + QStringLiteral("/Excel")).isDir());
}

TEST_F(UnAuxiliaresPlanilha, WorkbookThatCannotBeWrittenWarns)
{
    const QString root = testsupport::workFolder(QStringLiteral("aux_planilha_blocked"));
    // A folder in the place of the test file: nothing can be written there.
    ASSERT_TRUE(QDir().mkpath(root + QStringLiteral("/Excel/Teste XLSX.xlsx/x")));

    EXPECT_EQ(shared::detectSpreadsheetApp(root), 0);
    ASSERT_EQ(platform::ui::Script::shown().size(), 1u);
    const auto& shown = platform::ui::Script::shown().front();
    EXPECT_TRUE(shown.text.startsWith(QStringLiteral("Não foi possível criar o arquivo da planilha.")));
    EXPECT_EQ(shown.title, QStringLiteral("Aviso do Sistema"));
    EXPECT_EQ(shown.icon, platform::ui::Icon::Warning);
}

TEST_F(UnAuxiliaresPlanilha, FolderThatCannotBeCreatedThrows)
{
    const QString root = testsupport::workFolder(QStringLiteral("aux_planilha_nofolder"));
    QFile file(root + QStringLiteral("/Excel"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    try {
        shared::detectSpreadsheetApp(root);
        FAIL() << "expected an error";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Não pode ser Criado o Diretório ") + root + QStringLiteral("/Excel"));
    }
    EXPECT_TRUE(platform::ui::Script::shown().empty());
}

class UnAuxiliaresDb : public testsupport::DatabaseSuite {};

TEST_F(UnAuxiliaresDb, LeParametroTexto)
{
    GravaParametro(1, QStringLiteral("NM_EMPRESA"), QStringLiteral("Firma d'Água"));
    GravaParametro(2, QStringLiteral("ID_EMPRESA"), QStringLiteral("7"));
    auto& main = mainConnection().IBDezeridi;
    EXPECT_EQ(LeParametroTexto(QStringLiteral("NM_EMPRESA"), main), QStringLiteral("Firma d'Água"));
    EXPECT_EQ(LeParametroTexto(QStringLiteral(" id_empresa "), main), QStringLiteral("7"));

    platform::db::Database other;
    other.setDatabaseName(databasePath());
    other.setOptions({});
    EXPECT_EQ(LeParametroTexto(QStringLiteral("NM_EMPRESA"), other), QStringLiteral("Firma d'Água"));
    EXPECT_EQ(LeParametroTexto(QStringLiteral("ID_EMPRESA"), other), QStringLiteral("7"));

    // Only columns of the parameter row reach the statement, on either attachment.
    for (auto* db : {&main, &other}) {
        EXPECT_THROW(LeParametroTexto(QStringLiteral("NM_NAO_EXISTE"), *db), DatabaseError);
        EXPECT_THROW(LeParametroTexto(QStringLiteral("1 from rdb$database --"), *db), DatabaseError);
        EXPECT_THROW(LeParametroTexto(QStringLiteral("NM_EMPRESA, NM_EMPRESA"), *db), DatabaseError);
    }
    other.disconnect();
}

TEST_F(UnAuxiliaresDb, RetornaSaldoCreditoCliente)
{
    // Payment type 93 is client credit, 91 is not. Person 10 at company 1:
    // a settled payment of 100 and a settled receipt of 30 in credit, plus
    // rows that stay out (open, another payment type, kind 3); person 11 and
    // company 2 have one row each.
    const struct {
        const char *id, *pessoa, *empresa, *tipo, *pagto, *baixa, *valor;
    } linhas[] = {
        {"1", "10", "1", "1", "93", "current_date", "100"}, {"2", "10", "1", "2", "93", "current_date", "30"},
        {"3", "10", "1", "1", "93", "null", "50"},          {"4", "10", "1", "1", "91", "current_date", "20"},
        {"5", "10", "1", "3", "93", "current_date", "7"},   {"6", "11", "1", "1", "93", "current_date", "40"},
        {"7", "10", "2", "2", "93", "current_date", "5"},
    };
    auto& main = mainConnection().IBDezeridi;
    QStringList sqls = {
        QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE) values (93, 'Crédito', -454)"),
        QStringLiteral("insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE) values (91, 'Prazo', 15)"),
    };
    for (const auto& l : linhas)
        sqls << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, "
                               "ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, "
                               "ID_SITUACAO_COBRANCA, ID_TP_PAGTO) values (%1, %2, %3, 1, %4, current_date, current_date, "
                               "%5, %6, %6, 0, %7)")
                    .arg(QLatin1String(l.id), QLatin1String(l.pessoa), QLatin1String(l.empresa), QLatin1String(l.tipo),
                         QLatin1String(l.baixa), QLatin1String(l.valor), QLatin1String(l.pagto));
    testsupport::execute(sqls, &main);

    const struct {
        const char* name;
        int pessoa, empresa;
        const char* expected;
    } rows[] = {
        {"person_at_company", 10, 1, "70"},
        {"person_everywhere", 10, 0, "65"},
        {"everyone_at_company", 0, 1, "110"},
        {"everyone_everywhere", 0, 0, "105"},
        {"nothing_qualifies", 12, 0, "0"},
    };
    // On the main attachment the forms' transaction sees the rows at once;
    // another attachment, once they are committed.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RetornaSaldoCreditoCliente(row.pessoa, row.empresa, main).toSql(), QLatin1String(row.expected));
    }
    mainConnection().IBTransaction.commit();
    platform::db::Database other;
    other.setDatabaseName(databasePath());
    other.setOptions({});
    EXPECT_EQ(RetornaSaldoCreditoCliente(10, 1, other).toSql(), QStringLiteral("70"));
    other.disconnect();
}

}  // namespace
