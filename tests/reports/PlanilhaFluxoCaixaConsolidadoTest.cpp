/*
 * Checks the consolidated cash flow sheet in three stages: the column grid worked out from two
 * dates, the plan of cells built over a small database, and the .xlsx file written from the same
 * parameters. The grid tests need no database. The others share rows committed once for the suite,
 * and a rollback after each test drops what the test itself added. Expected figures are worked by
 * hand from those rows, so changing one row can move several balances, totals and row lists. The
 * workbook is compared with a freshly built plan, and a closing control test shows that
 * LibreOffice's recalculation is real.
 */
#include "reports/UnPlanilhaFluxoCaixaConsolidado.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "support/PlanilhaLibreOffice.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

using platform::Decimal;
using platform::ui::Script;
using reports::ColunaFluxoCaixa;
namespace wb = platform::workbook;

namespace {

// A text that does not fit the format gives an invalid QDate, not an error, so a mistyped date in
// a case would reach the grid unnoticed.
QDate diaFluxo(const char* texto) { return QDate::fromString(QString::fromLatin1(texto), QStringLiteral("dd/MM/yyyy")); }

// --- The grid, a pure function of the two dates ----------------------------------

TEST(GradeFluxoCaixa, ColumnsOfAPeriod)
{
    struct Caso {
        const char* nome;
        const char* inicial;
        const char* final;
        QStringList linha1;  // of the first value columns
        QStringList linha2;  // of every value column, from column 2
    };
    // In the first case 30/12 and 31/12 take columns 2 and 3, December closes in 4 and 2023 in 5,
    // then 01/01 opens column 6 and GERAL ends in 10. A month or year that the period covers in
    // part still gets its total: one day, 15/03/2024, gives four columns. Reversed dates give an
    // empty grid here; the message to the user comes from GeraPlanilhaFluxoCaixaConsolidado.
    const Caso casos[] = {
        {"across a change of year", "30/12/2023", "02/01/2024", {"Sábado", "Domingo", "TOTAL", "TOTAL", "Segunda-feira"},
         {"30/12/2023", "31/12/2023", "Dez/2023", "2023", "01/01/2024", "02/01/2024", "Jan/2024", "2024", "GERAL"}},
        {"one day", "15/03/2024", "15/03/2024", {"Sexta-feira", "TOTAL", "TOTAL", "TOTAL"},
         {"15/03/2024", "Mar/2024", "2024", "GERAL"}},
        {"to the end of February of a leap year", "28/02/2024", "01/03/2024", {"Quarta-feira", "Quinta-feira", "TOTAL"},
         {"28/02/2024", "29/02/2024", "Fev/2024", "01/03/2024", "Mar/2024", "2024", "GERAL"}},
        {"the initial date after the final one", "02/01/2024", "01/01/2024", {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const std::vector<ColunaFluxoCaixa> grade = reports::GradeFluxoCaixa(diaFluxo(c.inicial), diaFluxo(c.final));
        QStringList linha1, linha2;
        // Column 1 holds the row labels, so values start at 2. The numbers must run without a gap,
        // because the totals refer to their parts by column number.
        int esperada = 2;
        for (const ColunaFluxoCaixa& col : grade) {
            EXPECT_EQ(col.coluna, esperada++);
            // Collecting stops once the case's list is full, so the first heading row is checked
            // as a prefix. The second row takes every column and so also catches a missing or
            // surplus one.
            if (linha1.size() < c.linha1.size())
                linha1 << reports::CabecalhoFluxoCaixa(col, 1);
            linha2 << reports::CabecalhoFluxoCaixa(col, 2);
        }
        EXPECT_EQ(linha1, c.linha1);
        EXPECT_EQ(linha2, c.linha2);
    }
}

TEST(GradeFluxoCaixa, BalanceDatesOfTheTotals)
{
    // 15/11/2023 to 10/02/2025: the opening row shows each year's balance
    // on the day before its part of the period, the closing row on its
    // last day inside the period.
    const std::vector<ColunaFluxoCaixa> grade = reports::GradeFluxoCaixa(diaFluxo("15/11/2023"), diaFluxo("10/02/2025"));
    QStringList anos, meses, geral;
    for (const ColunaFluxoCaixa& c : grade) {
        // Both balance dates go into one text, opening date first, so a single comparison covers
        // the pair.
        const QString texto = c.saldoInicial.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('-') +
                              c.saldoFinal.toString(QStringLiteral("dd/MM/yyyy"));
        // Months are narrowed to November, January and February: the two cut months at the ends of
        // the period, the months that open a year, and a leap February.
        if (c.tipo == ColunaFluxoCaixa::Tipo::Ano)
            anos << QString::number(c.ano) + QLatin1Char(':') + texto;
        else if (c.tipo == ColunaFluxoCaixa::Tipo::Mes && (c.mes == 11 || c.mes == 2 || c.mes == 1))
            meses << reports::CabecalhoFluxoCaixa(c, 2) + QLatin1Char(':') + texto;
        else if (c.tipo == ColunaFluxoCaixa::Tipo::Geral)
            geral << texto;
        else if (c.tipo == ColunaFluxoCaixa::Tipo::Dia && c.dia == diaFluxo("01/01/2024"))
            EXPECT_EQ(texto, QStringLiteral("31/12/2023-01/01/2024"));
    }
    // 2023 opens from 14/11, the day before the period, and not from 31/12/2022; 2025 closes on
    // 10/02, where the period ends. 2024 lies wholly inside, so it runs from the last day of 2023
    // to its own last day.
    EXPECT_EQ(anos, QStringList({"2023:14/11/2023-31/12/2023", "2024:31/12/2023-31/12/2024", "2025:31/12/2024-10/02/2025"}));
    EXPECT_EQ(meses.join(QLatin1Char(' ')).toStdString(),
              "Nov/2023:14/11/2023-30/11/2023 Jan/2024:31/12/2023-31/01/2024 Fev/2024:31/01/2024-29/02/2024"
              " Nov/2024:31/10/2024-30/11/2024 Jan/2025:31/12/2024-31/01/2025 Fev/2025:31/01/2025-10/02/2025");
    EXPECT_EQ(geral, QStringList({"14/11/2023-10/02/2025"}));
}

TEST(GradeFluxoCaixa, TotalFormulasAndColumnLetters)
{
    // Columns built by hand set tipo and parcelas alone, which is enough for the formula once the
    // row is given. A month turns its parts into one range, 6 and 36 giving F to AJ.
    ColunaFluxoCaixa mes;
    mes.tipo = ColunaFluxoCaixa::Tipo::Mes;
    mes.parcelas = {6, 36};
    EXPECT_EQ(reports::FormulaTotalFluxoCaixa(mes, 5), QStringLiteral("=SUM(F5:AJ5)"));
    ColunaFluxoCaixa ano;
    ano.tipo = ColunaFluxoCaixa::Tipo::Ano;
    // A year adds its parts one by one, since its month totals are not adjacent: 32 is AF and 63
    // is BK. A range between them would also take in the day columns and count the same amounts
    // twice.
    ano.parcelas = {32, 63};
    EXPECT_EQ(reports::FormulaTotalFluxoCaixa(ano, 5), QStringLiteral("=SUM(AF5+BK5)"));

    // The grid's own month of 30/12/2023-02/01/2024: days in B and C, the
    // year adds D, the whole period the two years.
    const std::vector<ColunaFluxoCaixa> grade = reports::GradeFluxoCaixa(diaFluxo("30/12/2023"), diaFluxo("02/01/2024"));
    // Day columns carry amounts and no formula, hence the empty texts. Here 2023 has a single
    // month, D, and 2024 a single month, H; GERAL adds the year columns E and I.
    QStringList formulas;
    for (const ColunaFluxoCaixa& c : grade)
        formulas << reports::FormulaTotalFluxoCaixa(c, 7);
    EXPECT_EQ(formulas, QStringList({"", "", "=SUM(B7:C7)", "=SUM(D7)", "", "", "=SUM(F7:G7)", "=SUM(H7)", "=SUM(E7+I7)"}));

    // The letters count in base 26 without a zero digit, so 26 is Z and 27 is AA. 1379 is 2*676 +
    // 1*26 + 1, giving BAA. 16384, XFD, is the last column an .xlsx sheet can have, and 0 gives an
    // empty text.
    const struct {
        int coluna;
        const char* letras;
    } letras[] = {{0, ""}, {1, "A"}, {26, "Z"}, {27, "AA"}, {36, "AJ"}, {702, "ZZ"}, {703, "AAA"}, {1379, "BAA"}, {16384, "XFD"}};
    for (const auto& l : letras)
        EXPECT_EQ(reports::RetornaLetraColuna(l.coluna), QString::fromLatin1(l.letras)) << l.coluna;
}

// --- The sheet over a fixture database ---------------------------------------------
//
// Companies 9501 and 9502. Account groups 51 "Bancos" and 52 "Caixas":
// 501 "Banco A" (9501, 1,000.00 in February less a payment of 10.00 in
// January), 502 "Banco Zero" (9501, nothing), 503 "Caixa B" (9502, 200.00
// in January), 504 "Tipo Zero" (9502, only a movement of type 0), 505
// "Sem Grupo" (9501, no group, a receipt in the period). Motive groups 61
// "Vendas", 62 "Despesas Fixas", 63 "Só Aberto"; motive 605 names a group
// that does not exist. In 01/03/2024-03/03/2024: receipts 300.00 (601,
// 9501) on the 1st, 50.00 whose motive is not registered (9501) on the 2nd, 20.00 (605,
// 9502) on the 3rd; a payment of 120.00 (602, 9501) on the 2nd; each
// posted to an account on its day. 603 was paid in January, 604 only has
// an open title.
class FluxoCaixaConsolidado : public testsupport::DatabaseSuite {
protected:
    // Runs once for the whole suite, after the base class has done its own part, so tests must
    // treat these rows as shared and fixed.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql{
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9501, 'Empresa A Ltda', 'EMPRESA A', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9502, 'Empresa B Ltda', 'EMPRESA B', 'S')",
            "insert into TAB_GRUPO_CONTA (ID_GRUPO_CONTA, NM_GRUPO_CONTA) values (51, 'Bancos')",
            "insert into TAB_GRUPO_CONTA (ID_GRUPO_CONTA, NM_GRUPO_CONTA) values (52, 'Caixas')",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_GRUPO_CONTA) values (501, 'Banco A', 9501, 51)",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_GRUPO_CONTA) values (502, 'Banco Zero', 9501, 51)",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_GRUPO_CONTA) values (503, 'Caixa B', 9502, 52)",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_GRUPO_CONTA) values (504, 'Tipo Zero', 9502, 52)",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (505, 'Sem Grupo', 9501)",
            "insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (61, 'Vendas')",
            "insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (62, 'Despesas Fixas')",
            "insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (63, 'Só Aberto')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (601, 'Venda Balcão', 61)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (602, 'Aluguel', 62)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (603, 'Luz', 62)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (604, 'Aberto', 63)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (605, 'Diversos', 999)",
        };
        // id, type, motive (0: none registered), company, settled on, amount
        const struct {
            // A null baixa marks a title still open. Motive 0 is written as the number 0, not as a
            // null, and matches no row of TAB_MOTIVO_FINANC.
            int id, tipo, motivo, empresa;
            const char* baixa;
            const char* valor;
        } titulos[] = {{95001, 2, 601, 9501, "2024-03-01", "300"}, {95002, 2, 0, 9501, "2024-03-02", "50"},
                       {95003, 2, 605, 9502, "2024-03-03", "20"},  {95004, 1, 602, 9501, "2024-03-02", "120"},
                       {95005, 1, 603, 9501, "2024-01-15", "10"},  {95006, 1, 604, 9501, nullptr, "99"}};
        // The company fills both ID_PESSOA and ID_EMPRESA, and the amount both VL_DOCUMENTO and
        // VL_BAIXA. The open title 95006 thus has 99 as its settled amount with no settlement
        // date, and its group must still show zeros. The quotes belong to the date argument, so
        // that null goes in unquoted.
        for (const auto& t : titulos)
            sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                                  " DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA) values (%1, %4, %4, %3, %2,"
                                  " '2024-01-01', '2024-03-01', %5, %6, %6, 1)")
                       .arg(t.id)
                       .arg(t.tipo)
                       .arg(t.motivo)
                       .arg(t.empresa)
                       .arg(t.baixa ? QStringLiteral("'%1'").arg(QString::fromLatin1(t.baixa)) : QStringLiteral("null"))
                       .arg(QString::fromLatin1(t.valor));
        // id, account, date, type, amount
        const struct {
            // Type 2 adds to the account, type 1 takes from it, and type 0 must count for nothing.
            // Account 501 opens March with 1000 - 10 = 990. Movement 95110 falls on 04/03, a day
            // after the period, and must not reach the closing balance.
            int id, conta;
            const char* data;
            int tipo;
            const char* valor;
        } movimentos[] = {{95101, 501, "2024-02-10", 2, "1000"}, {95102, 501, "2024-01-15", 1, "10"},
                          {95103, 503, "2024-01-05", 2, "200"},  {95104, 504, "2024-03-02", 0, "500"},
                          {95105, 504, "2024-01-02", 0, "70"},   {95106, 501, "2024-03-01", 2, "300"},
                          {95107, 505, "2024-03-02", 2, "50"},   {95108, 503, "2024-03-03", 2, "20"},
                          {95109, 501, "2024-03-02", 1, "120"},  {95110, 501, "2024-03-04", 1, "999"}};
        for (const auto& m : movimentos)
            sql << QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA,"
                                  " VL_MOVIMENTO) values (%1, %2, '%3', 1, %4, %5)")
                       .arg(m.id)
                       .arg(m.conta)
                       .arg(QString::fromLatin1(m.data))
                       .arg(m.tipo)
                       .arg(QString::fromLatin1(m.valor));
        testsupport::execute(sql);
        // The commit is what lets these rows outlive the rollback that TearDown makes after each
        // test.
        shared::mainConnection().IBTransaction.commit();
    }
    // A failed assertion here keeps the test body from running, so nothing is written when the
    // temporary folder could not be created.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        ASSERT_TRUE(pasta_.isValid());
        // Workbooks go to an Excel folder below the program folder; pointing that at the temporary
        // one keeps the output of the tests apart from real files.
        platform::setProgramFolder(pasta_.path() + QLatin1Char('/'));
    }
    void TearDown() override
    {
        // Drops rows that a test inserted without a commit, before the base class takes down its
        // own part, so the next test finds the suite's rows alone.
        shared::mainConnection().IBTransaction.rollback();
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    // Builds the plan in memory, without a file, for 01/03 to 03/03/2024. A company of 0 means all
    // companies.
    static wb::SheetPlan planilha(int empresa)
    {
        reports::ParametrosFluxoCaixa p;
        p.inicial = QDate(2024, 3, 1);
        p.final = QDate(2024, 3, 3);
        p.empresa = empresa;
        return reports::MontaFluxoCaixaConsolidado(shared::mainConnection().IBTransaction, p);
    }
    // Column 1 of every row from row 3.
    static QStringList rotulos(const wb::SheetPlan& plano)
    {
        QStringList r;
        // Rows 1 and 2 are the two heading rows. A missing label enters the list as a marker, so a
        // gap shows up in the comparison instead of shifting the labels after it.
        for (int linha = 3; linha <= plano.lastRow(); ++linha)
            r << (plano.at(linha, 1) ? plano.at(linha, 1)->text : QStringLiteral("<vazia>"));
        return r;
    }
    // The values of a row, columns B (1st) to G (GERAL), as "300.00".
    static QStringList valores(const wb::SheetPlan& plano, int linha)
    {
        QStringList r;
        // Reads the number held by the cell, which for a formula is its computed result, so totals
        // can be checked by value here and by formula text elsewhere. The amounts come without a
        // thousands separator, as in 1190.00, so the comma replaced is the decimal one.
        for (int c = 2; c <= 7; ++c)
            r << (plano.at(linha, c) ? plano.at(linha, c)->number.toBrazilian(2, false).replace(QLatin1Char(','), QLatin1Char('.'))
                                     : QStringLiteral("<vazia>"));
        return r;
    }
    // Gives the first matching row from aPartirDe on, or 0 when there is none, which cannot be
    // mistaken for a row since rows count from 1. Account labels appear in both the opening and
    // the closing block, so the second one needs a later starting row.
    static int linhaDe(const wb::SheetPlan& plano, const QString& rotulo, int aPartirDe = 3)
    {
        for (int linha = aPartirDe; linha <= plano.lastRow(); ++linha)
            if (plano.at(linha, 1) && plano.at(linha, 1)->text == rotulo)
                return linha;
        return 0;
    }
    // GoogleTest makes a new fixture object for each test, so each one gets an empty folder that
    // is deleted with the object.
    QTemporaryDir pasta_;
};

TEST_F(FluxoCaixaConsolidado, RowsOfEveryCompany)
{
    const wb::SheetPlan plano = planilha(0);
    // An account without balance and movement gets no row, its group
    // stays; type 0 never makes a row; "Grupo Diversos" holds the motive
    // whose group does not exist; a group used only by open titles is a
    // row of zeros; a motive without settlement in the period has no row.
    EXPECT_EQ(rotulos(plano),
              QStringList({"SALDO INICIAL", "Contas Diversas", "Sem Grupo", "Bancos", "Banco A", "Caixas", "Caixa B", "RECEITAS",
                           "Grupo Diversos", "Diversos", "Vendas", "Venda Balcão", "SALDO DISPONIVEL", "DESPESAS", "Despesas Fixas",
                           "Aluguel", "Só Aberto", "RESULTADO", "SALDO FINAL", "Contas Diversas", "Sem Grupo", "Bancos", "Banco A",
                           "Caixas", "Caixa B", "CHECK"}));
    // Columns B-D the days, E March, F 2024, G the whole period.
    const struct {
        // The opening balance is 990 in Banco A plus 200 in Caixa B, 1190. Day 1 adds 300, giving
        // 1490; day 2 adds 50 and takes 120, giving 1420; day 3 adds 20, giving 1440. Totals keep
        // the first opening and the last closing balance. SALDO DISPONIVEL is opening plus
        // receipts, for the period 1190 + 370 = 1560, and CHECK is 1190 + 250 - 1440 = 0.
        const char* rotulo;
        int ocorrencia;
        QStringList valores;
    } linhas[] = {
        {"SALDO INICIAL", 1, {"1190.00", "1490.00", "1420.00", "1190.00", "1190.00", "1190.00"}},
        {"Bancos", 1, {"990.00", "1290.00", "1170.00", "990.00", "990.00", "990.00"}},
        {"RECEITAS", 1, {"300.00", "50.00", "20.00", "370.00", "370.00", "370.00"}},
        {"Grupo Diversos", 1, {"0.00", "0.00", "20.00", "20.00", "20.00", "20.00"}},
        {"Vendas", 1, {"300.00", "0.00", "0.00", "300.00", "300.00", "300.00"}},
        {"SALDO DISPONIVEL", 1, {"1490.00", "1540.00", "1440.00", "1560.00", "1560.00", "1560.00"}},
        {"DESPESAS", 1, {"0.00", "120.00", "0.00", "120.00", "120.00", "120.00"}},
        {"Só Aberto", 1, {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
        {"RESULTADO", 1, {"300.00", "-70.00", "20.00", "250.00", "250.00", "250.00"}},
        {"SALDO FINAL", 1, {"1490.00", "1420.00", "1440.00", "1440.00", "1440.00", "1440.00"}},
        {"Sem Grupo", 2, {"0.00", "50.00", "50.00", "50.00", "50.00", "50.00"}},
        {"CHECK", 1, {"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}},
    };
    for (const auto& l : linhas) {
        SCOPED_TRACE(l.rotulo);
        // Starting at 2 makes the first search begin at row 3; each further round starts below the
        // row just found. For "Sem Grupo" the second round reaches the closing block.
        int linha = 2;
        for (int i = 0; i < l.ocorrencia; ++i)
            linha = linhaDe(plano, QString::fromUtf8(l.rotulo), linha + 1);
        ASSERT_GT(linha, 0);
        EXPECT_EQ(valores(plano, linha), l.valores);
    }

    // The formulas of the totals and of the formula rows.
    const int receitas = linhaDe(plano, QStringLiteral("RECEITAS"));
    const int despesas = linhaDe(plano, QStringLiteral("DESPESAS"));
    const int resultado = linhaDe(plano, QStringLiteral("RESULTADO"));
    const int saldoFinal = linhaDe(plano, QStringLiteral("SALDO FINAL"));
    // With three days in one month and one year, the month sums B to D, the year has the month E
    // as its single part, and GERAL has the year F.
    EXPECT_EQ(plano.at(receitas, 5)->text, QStringLiteral("=SUM(B%1:D%1)").arg(receitas));
    EXPECT_EQ(plano.at(receitas, 6)->text, QStringLiteral("=SUM(E%1)").arg(receitas));
    EXPECT_EQ(plano.at(receitas, 7)->text, QStringLiteral("=SUM(F%1)").arg(receitas));
    EXPECT_EQ(plano.at(resultado, 3)->text, QStringLiteral("=SUM(C%1-C%2)").arg(receitas).arg(despesas));
    // Opening balance plus result less closing balance. Row 3 is written out because SALDO INICIAL
    // is the first row under the headings.
    EXPECT_EQ(plano.at(linhaDe(plano, QStringLiteral("CHECK")), 7)->text, QStringLiteral("=(G3+G%1-G%2)").arg(resultado).arg(saldoFinal));
    EXPECT_EQ(plano.at(linhaDe(plano, QStringLiteral("SALDO DISPONIVEL")), 2)->text, QStringLiteral("=(B3+B%1)").arg(receitas));
    // Balance totals are values, not formulas.
    EXPECT_EQ(plano.at(3, 5)->kind, wb::PlannedCell::Kind::Number);

    // Styles: the receipts total green, bold and underlined; the payment
    // motives' pale yellow; Calibri 10 everywhere; the result's closing
    // cells centred.
    const wb::PlannedCell* r = plano.at(receitas, 2);
    EXPECT_EQ(r->format.fillColor, 0x548135);
    EXPECT_TRUE(r->format.bold && r->format.underline);
    EXPECT_EQ(r->format.fontName, QStringLiteral("Calibri"));
    EXPECT_EQ(r->format.fontSize, 10);
    EXPECT_EQ(plano.at(linhaDe(plano, QStringLiteral("Aluguel")), 3)->format.fillColor, 0xFFF3CB);
    EXPECT_EQ(plano.at(3, 5)->format.fillColor, 0xBFBFBF);
    EXPECT_FALSE(plano.at(3, 5)->format.underline);
    EXPECT_TRUE(plano.at(3, 2)->format.underline);
    EXPECT_EQ(plano.at(resultado, 7)->format.align, wb::CellFormat::Align::Center);
    EXPECT_EQ(plano.at(resultado, 4)->format.align, wb::CellFormat::Align::Right);
    EXPECT_EQ(plano.at(resultado, 4)->format.fontColor, 0xFFFFFF);
}

TEST_F(FluxoCaixaConsolidado, OneCompany)
{
    // Limiting the company drops Caixas and Grupo Diversos, whose rows came from company 9502
    // alone. "Só Aberto" stays, because its open title belongs to 9501.
    const wb::SheetPlan plano = planilha(9501);
    EXPECT_EQ(rotulos(plano), QStringList({"SALDO INICIAL", "Contas Diversas", "Sem Grupo", "Bancos", "Banco A", "RECEITAS", "Vendas",
                                           "Venda Balcão", "SALDO DISPONIVEL", "DESPESAS", "Despesas Fixas", "Aluguel", "Só Aberto",
                                           "RESULTADO", "SALDO FINAL", "Contas Diversas", "Sem Grupo", "Bancos", "Banco A", "CHECK"}));
    // Without the 200 of Caixa B: 990, then 990 + 300 = 1290, then 1290 + 50 - 120 = 1220.
    EXPECT_EQ(valores(plano, 3), QStringList({"990.00", "1290.00", "1220.00", "990.00", "990.00", "990.00"}));
    // The receipt without motive counts in the total only.
    EXPECT_EQ(valores(plano, linhaDe(plano, QStringLiteral("RECEITAS"))),
              QStringList({"300.00", "50.00", "0.00", "350.00", "350.00", "350.00"}));
    EXPECT_EQ(valores(plano, linhaDe(plano, QStringLiteral("CHECK"))), QStringList({"0.00", "0.00", "0.00", "0.00", "0.00", "0.00"}));
}

TEST_F(FluxoCaixaConsolidado, ASettlementWithoutAccountMovementShowsInTheCheckRow)
{
    // The receipt is settled on day 2 but has no row in MOV_CONTA, so it raises the receipts and
    // leaves the account balances as they were. No commit follows, which keeps it out of the other
    // tests.
    testsupport::execute({"insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                          " DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA) values (95050, 9501, 9501,"
                          " 601, 2, '2024-03-02', '2024-03-02', '2024-03-02', 7.5, 7.5, 1)"});
    const wb::SheetPlan plano = planilha(0);
    // On day 2 the result is 57.50 - 120 = -62.50, so 1490 - 62.50 - 1420 leaves 7.50. Day 3 opens
    // from the account balance and returns to zero, while the month, year and period totals keep
    // the difference.
    EXPECT_EQ(valores(plano, linhaDe(plano, QStringLiteral("CHECK"))), QStringList({"0.00", "7.50", "0.00", "7.50", "7.50", "7.50"}));
}

TEST_F(FluxoCaixaConsolidado, RefusedPeriodsWriteNothing)
{
    reports::ParametrosFluxoCaixa p;
    p.inicial = QDate(2024, 3, 2);
    p.final = QDate(2024, 3, 1);
    // Emptying the list first ensures that the message read below comes from this call.
    Script::clearShown();
    EXPECT_THROW(reports::GeraPlanilhaFluxoCaixaConsolidado(shared::mainConnection().IBTransaction, p, QStringLiteral("X")),
                 platform::SilentAbort);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("A data inicial não pode ser maior que a data final"));
    // These dates span 19724 days, above the 16384 columns of a sheet even before the totals are
    // added.
    p.inicial = QDate(1970, 1, 1);  // past column XFD
    p.final = QDate(2024, 1, 1);
    EXPECT_THROW(reports::GeraPlanilhaFluxoCaixaConsolidado(shared::mainConnection().IBTransaction, p, QStringLiteral("X")),
                 platform::SilentAbort);
    // Checked after both refusals, since both calls use the name X and either could have left the
    // file behind.
    EXPECT_FALSE(QFileInfo::exists(pasta_.filePath(QStringLiteral("Excel/X.xlsx"))));
}

// The file read back by LibreOffice as written and recalculated, and by
// the platform's reader: every cell holds the figures computed.
TEST_F(FluxoCaixaConsolidado, TheWorkbookReadsBackWithItsFormulas)
{
    reports::ParametrosFluxoCaixa p;
    // Crossing a year end gives 65 days, four months, two years and GERAL, so the formulas reach
    // columns with two letters and years of more than one month.
    p.inicial = QDate(2023, 12, 30);
    p.final = QDate(2024, 3, 3);
    const QString caminho =
        reports::GeraPlanilhaFluxoCaixaConsolidado(shared::mainConnection().IBTransaction, p, QStringLiteral("../Fluxo/Consolidado"));
    // The typed name stays inside the folder.
    EXPECT_EQ(caminho, QDir(pasta_.path()).filePath(QStringLiteral("Excel/_Fluxo_Consolidado.xlsx")));
    // The plan is built again from the same parameters and transaction, and serves as the expected
    // content of the file.
    const wb::SheetPlan plano = reports::MontaFluxoCaixaConsolidado(shared::mainConnection().IBTransaction, p);

    const wb::Reader leitor(caminho);
    EXPECT_EQ(leitor.sheetNames(), QStringList({"Fluxo de Caixa Consolidado"}));
    const wb::SheetContents folha = leitor.sheet(0);
    int formulas = 0;
    // The key of a cell is its row and column, in that order, both counted from 1.
    for (const auto& [lugar, celula] : plano.cells()) {
        if (celula.kind != wb::PlannedCell::Kind::Formula)
            continue;
        ++formulas;
        // The reader counts rows and columns from 0, hence the two subtractions. It also gives
        // formulas without the leading equals sign, which is put back for the comparison.
        const wb::Cell* lida = folha.cell(lugar.first - 1, lugar.second - 1);
        ASSERT_NE(lida, nullptr);
        EXPECT_EQ(QStringLiteral("=") + lida->formula, celula.text);
    }
    // Keeps the loop above from passing with few or no formulas to compare.
    EXPECT_GT(formulas, 100);

    // The first pass reads the results stored beside the formulas when the file was written; the
    // second reads what LibreOffice works out from the formulas themselves. A wrong stored value
    // fails the first pass, and a formula that does not give its planned figure fails the second.
    for (bool recalcula : {false, true}) {
        SCOPED_TRACE(recalcula ? "recalculated" : "as written");
        QString erro;
        const std::vector<QStringList> csv = testsupport::leComLibreOffice(caminho, pasta_.path(), recalcula, &erro);
        ASSERT_FALSE(csv.empty()) << erro.toStdString();
        for (const auto& [lugar, celula] : plano.cells()) {
            // The CSV lookup counts from 1 like the plan, so the key is used unchanged.
            const QString lido = testsupport::celulaCsv(csv, lugar.first, lugar.second);
            if (celula.kind == wb::PlannedCell::Kind::Text) {
                EXPECT_EQ(lido, celula.text) << lugar.first << "," << lugar.second;
            } else if (celula.kind != wb::PlannedCell::Kind::Date) {
                bool ok = false;
                const double v = lido.toDouble(&ok);
                EXPECT_TRUE(ok && std::abs(v - celula.number.toDouble()) < 0.005)
                    << lugar.first << "," << lugar.second << ": " << lido.toStdString() << " <> " << celula.number.toSql().toStdString();
            }
        }
    }
}

// The recalculating profile really recalculates: a formula cached with a
// wrong value reads back with the value it gives.
TEST_F(FluxoCaixaConsolidado, TheRecalculatingReaderRecalculates)
{
    const QString caminho = pasta_.filePath(QStringLiteral("controle.xlsx"));
    {
        wb::Writer w(caminho);
        // The last argument is the stored result, set to 5 on purpose although the formula gives
        // 2, so the two ways of reading can be told apart. The block ends before the file is read,
        // with the writer closed and gone.
        w.addSheet().writeFormula(0, 0, QStringLiteral("=1+1"), 5);
        w.close();
    }
    // Reading 5 shows that the plain profile trusts the stored result, and 2 that the other one
    // computes it. If both gave 5, the recalculated pass of the workbook test would prove nothing
    // about the formulas.
    EXPECT_EQ(testsupport::celulaCsv(testsupport::leComLibreOffice(caminho, pasta_.path(), false), 1, 1), QStringLiteral("5"));
    EXPECT_EQ(testsupport::celulaCsv(testsupport::leComLibreOffice(caminho, pasta_.path(), true), 1, 1), QStringLiteral("2"));
}

}  // namespace
