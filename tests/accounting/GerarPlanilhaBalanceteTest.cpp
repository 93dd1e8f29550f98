/*
 * Checks the balancete spreadsheet from the typed months to the saved file. The period test works
 * on text alone; the fixture loads a set of titles once, and its tests turn a period and a company
 * into a sheet plan through MontaBalancete, then compare rows, formulas and formats. The last test
 * saves the workbook with GeraPlanilhaBalancete and compares what is read back with a plan built
 * from the same titles. Since the titles are shared, changing one amount moves the expected
 * figures of several tests.
 */
#include "accounting/UnGerarPlanilhaBalancete.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "shared/MainConnection.h"
#include "support/PlanilhaLibreOffice.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <cmath>

using platform::Decimal;
using platform::ui::Script;
namespace wb = platform::workbook;

namespace {

// Runs acao and returns the refusal as text, so accepted and refused input can be compared in the
// same way. SilentAbort is the one exception caught; another type leaves the function and fails
// the test.
template <typename F>
QString recusaBalancete(F acao)
{
    // Without this, back() below could return a message shown by an earlier case.
    Script::clearShown();
    try {
        acao();
    } catch (const platform::SilentAbort&) {
        // An abort that showed nothing gets its own marker, so it differs from both a refusal with
        // a message and an accepted input.
        return Script::shown().empty() ? QStringLiteral("<sem mensagem>") : Script::shown().back().text;
    }
    return QStringLiteral("<não recusou>");
}

TEST(ValidaPeriodoBalancete, MonthsOfThePeriod)
{
    Script::install();
    // Both end months count, so 12/2023 to 11/2024 gives 12. The slash may be missing, as in
    // 022024, and the last day follows the leap year: 29 in 2024, 28 in 2023. The refusals cover
    // an empty mask, months 13 and 00, a year of two digits and an end before the start.
    const struct {
        const char* inicial;
        const char* final;
        const char* periodo;  // first day - last day / months, or the refusal
    } casos[] = {
        {"12/2023", "11/2024", "01/12/2023-30/11/2024/12"},
        {"022024", "02/2024", "01/02/2024-29/02/2024/1"},
        {"03/2022", "02/2023", "01/03/2022-28/02/2023/12"},
        {"  /    ", "02/2023", "Informe o mês inicial para a geração da planilha"},
        {"01/2023", "  /    ", "Informe o mês final para a geração da planilha"},
        {"13/2023", "02/2023", "O mês inicial informado é inválido"},
        {"01/2023", "00/2023", "O mês final informado é inválido"},
        {"01/20  ", "02/2023", "O mês inicial informado é inválido"},
        {"03/2024", "02/2024", "O mês final não pode ser anterior ao mês inicial"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.inicial);
        QString obtido;
        const QString recusa = recusaBalancete([&] {
            const accounting::PeriodoBalancete p =
                accounting::ValidaPeriodoBalancete(QString::fromLatin1(c.inicial), QString::fromLatin1(c.final));
            // Reached only if the period is accepted; after a refusal obtido stays empty and the
            // message is compared instead.
            obtido = p.inicial.toString(QStringLiteral("dd/MM/yyyy")) + QLatin1Char('-') + p.final.toString(QStringLiteral("dd/MM/yyyy")) +
                     QLatin1Char('/') + QString::number(p.meses);
        });
        EXPECT_EQ(recusa == QStringLiteral("<não recusou>") ? obtido : recusa, QString::fromUtf8(c.periodo));
    }
    // The months are joined with a hyphen because a slash cannot stand in a file name. An empty
    // company name adds no suffix.
    EXPECT_EQ(accounting::NomePlanilhaBalancete(accounting::ValidaPeriodoBalancete(QStringLiteral("12/2023"), QStringLiteral("11/2024")), {}),
              QStringLiteral("Balancete de 12-2023 a 11-2024"));
    Script::uninstall();
}

// Companies 9601 and 9602; motive groups 71 "Receitas Operacionais" and
// 72 "Administrativo"; motives 701 "Vendas" and 702 "Serviços" (71), 703
// "Aluguel" (72), 704 "Sem Grupo" (a group that does not exist).
// January to March 2024: receipts 1,000.00 (701, Jan), 500.00 (702, Feb),
// 80.00 (704, Mar); payments 50.00 (703, Jan, company 9602), 100.00 (702,
// Feb), 300.00 (703, Mar); a receipt of 0 and one of -20.00 ignored.
// December 2023: receipts 400.00 and -30.00, payments 150.00 and 20.00
// (9602).
class PlanilhaBalancete : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql{
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9601, 'Empresa A Ltda', 'EMPRESA A', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9602, 'Empresa B Ltda', 'EMPRESA B', 'S')",
            "insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (71, 'Receitas Operacionais')",
            "insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (72, 'Administrativo')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (701, 'Vendas', 71)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (702, 'Serviços', 71)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (703, 'Aluguel', 72)",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (704, 'Sem Grupo', 999)",
        };
        // Tipo 2 is a receipt and 1 a payment; baixa is the settlement date. The last title has no
        // such date, so its 999 appears in none of the expected totals.
        const struct {
            int tipo, motivo, empresa;
            const char* baixa;
            const char* valor;
        } titulos[] = {{2, 701, 9601, "2024-01-10", "1000"}, {2, 702, 9601, "2024-02-10", "500"}, {2, 704, 9601, "2024-03-01", "80"},
                       {1, 703, 9602, "2024-01-20", "50"},   {1, 702, 9601, "2024-02-15", "100"}, {1, 703, 9601, "2024-03-05", "300"},
                       {2, 701, 9601, "2024-01-12", "0"},    {2, 701, 9601, "2024-02-01", "-20"}, {2, 701, 9601, "2023-12-05", "400"},
                       {2, 701, 9601, "2023-12-07", "-30"},  {1, 703, 9601, "2023-12-06", "150"}, {1, 703, 9602, "2023-12-08", "20"},
                       {1, 703, 9601, nullptr, "999"}};
        int id = 96001;
        // Each arg call fills the lowest marker still left, so the calls must keep the order of
        // the numbers %1 to %6. The company goes into %4 twice (person and company) and the amount
        // into %6 twice (document and settled value).
        for (const auto& t : titulos)
            sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                                  " DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA) values (%1, %4, %4, %3,"
                                  " %2, '2023-12-01', '2024-01-01', %5, %6, %6, 1)")
                       .arg(id++)
                       .arg(t.tipo)
                       .arg(t.motivo)
                       .arg(t.empresa)
                       .arg(t.baixa ? QStringLiteral("'%1'").arg(QString::fromLatin1(t.baixa)) : QStringLiteral("null"))
                       .arg(QString::fromLatin1(t.valor));
        // Inserted and committed once, before the first test of the suite reads them.
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        // Installed before the assertion below: after a fatal failure in SetUp the test body is
        // skipped, but TearDown still runs and uninstalls it.
        Script::install();
        ASSERT_TRUE(pasta_.isValid());
        // The workbook is expected in the Excel folder under this one, so each test writes inside
        // its own temporary folder.
        platform::setProgramFolder(pasta_.path() + QLatin1Char('/'));
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    static accounting::PeriodoBalancete periodo(const char* inicial, const char* final)
    {
        return accounting::ValidaPeriodoBalancete(QString::fromLatin1(inicial), QString::fromLatin1(final));
    }
    // With empresa 0 the plan takes in the titles of all companies.
    static wb::SheetPlan planilha(const char* inicial, const char* final, int empresa = 0)
    {
        return accounting::MontaBalancete(shared::mainConnection().IBTransaction, periodo(inicial, final), empresa);
    }
    // A row as text: the label and each value, amounts as "1000.00".
    static QString linha(const wb::SheetPlan& plano, int r)
    {
        // Rows and columns of a plan count from 1. A place without a cell gives an empty part, and
        // a formula cell gives its number, so the calculated values are compared here and the
        // formula texts separately.
        QStringList partes;
        for (int c = 1; c <= plano.lastColumn(); ++c) {
            const wb::PlannedCell* celula = plano.at(r, c);
            if (!celula)
                partes << QString();
            else if (celula->kind == wb::PlannedCell::Kind::Text)
                partes << celula->text;
            else
                partes << celula->number.toBrazilian(2, false).replace(QLatin1Char(','), QLatin1Char('.'));
        }
        // Drops the empty parts at the end, so a row shorter than the sheet ends at its last value
        // and a blank row becomes an empty string.
        while (!partes.isEmpty() && partes.back().isEmpty())
            partes.removeLast();
        return partes.join(QLatin1Char('|'));
    }
    QTemporaryDir pasta_;
};

TEST_F(PlanilhaBalancete, RowsOfEveryCompany)
{
    // The average divides by the months of the period, empty ones included: Serviços has 500.00 /
    // 3 = 166.67. The share is taken from the total receipts, for payments too: Administrativo has
    // 350.00 / 1580.00 = 22.15%.
    const wb::SheetPlan plano = planilha("01/2024", "03/2024");
    const QStringList esperado{
        "Descrição|jan/2024|fev/2024|mar/2024|Total do Período|Média Mensal|% da Receita",
        // a group with receipts and payments gives a green and a red row,
        // both with the same motives
        "Receitas Operacionais|1000.00|500.00|0.00|1500.00|500.00|94.94",
        "Serviços|0.00|500.00|0.00|500.00|166.67|31.65",
        "Vendas|1000.00|0.00|0.00|1000.00|333.33|63.29",
        "Administrativo|50.00|0.00|300.00|350.00|116.67|22.15",
        "Aluguel|50.00|0.00|300.00|350.00|116.67|22.15",
        "Receitas Operacionais|0.00|100.00|0.00|100.00|33.33|6.33",
        "Serviços|0.00|100.00|0.00|100.00|33.33|6.33",
        "Vendas|0.00|0.00|0.00|0.00|0.00|0.00",
        "",
        "",
        // the motive without group counts in the total only
        "TOTAL DAS RECEITAS|1000.00|500.00|80.00|1580.00|526.67|100.00",
        "TOTAL DAS DESPESAS|50.00|100.00|300.00|450.00|150.00|28.48",
        "RESULTADO OPERACIONAL|950.00|400.00|-220.00|1130.00|376.67|71.52",
        "",
        // the opening value: December's receipts less payments, the
        // negative receipt included
        "RESULTADO ACUMULADO|1150.00|1550.00|1330.00",
        "",
        "SALDO INICIAL|200.00",
    };
    QStringList obtido;
    for (int r = 1; r <= plano.lastRow(); ++r)
        obtido << linha(plano, r);
    // Compared as one text, so a missing or extra row also fails and the output shows the sheet as
    // a whole.
    EXPECT_EQ(obtido.join(QLatin1Char('\n')).toStdString(), esperado.join(QLatin1Char('\n')).toStdString());

    // Row 12 holds the receipts and row 13 the payments, so these references depend on the number
    // of group rows above. The share column subtracts as well: 100.00 - 28.48 = 71.52.
    EXPECT_EQ(plano.at(14, 2)->text, QStringLiteral("=B12-B13"));
    EXPECT_EQ(plano.at(14, 7)->text, QStringLiteral("=G12-G13"));
    // The first month starts from the opening value written as a number, 400 - 30 - 150 - 20 =
    // 200.00; each later month adds its result to the accumulated value on its left.
    EXPECT_EQ(plano.at(16, 2)->text, QStringLiteral("=200.00+B14"));
    EXPECT_EQ(plano.at(16, 4)->text, QStringLiteral("=C16+D14"));

    // Fills: green receipt group and total, red payment group and total,
    // even motive rows shaded, odd ones not; the header white on olive.
    EXPECT_EQ(plano.at(2, 1)->format.fillColor, 0x9BBB59);
    EXPECT_TRUE(plano.at(2, 5)->format.bold);
    EXPECT_EQ(plano.at(7, 3)->format.fillColor, 0xC0504D);
    EXPECT_EQ(plano.at(12, 4)->format.fillColor, 0x9BBB59);
    EXPECT_EQ(plano.at(13, 4)->format.fillColor, 0xC0504D);
    // Shading follows the row number in the sheet, not the place within the group: the first
    // motive of the green group is on row 3 and plain, that of the red group on row 8 and shaded.
    // A fill of -1 means none.
    for (int r : {3, 9})
        EXPECT_EQ(plano.at(r, 2)->format.fillColor, -1) << r;
    for (int r : {4, 6, 8})
        EXPECT_EQ(plano.at(r, 2)->format.fillColor, 0xDDD9C4) << r;
    EXPECT_EQ(plano.at(16, 3)->format.fillColor, 0xFFFF99);
    EXPECT_EQ(plano.at(1, 2)->format.fontColor, 0xFFFFFF);
    EXPECT_EQ(plano.at(1, 2)->format.align, wb::CellFormat::Align::Right);
    EXPECT_TRUE(plano.at(14, 7)->format.numberFormat.contains(QLatin1Char('%')));
}

TEST_F(PlanilhaBalancete, OneCompanyOneMonthAndNoTitles)
{
    // One company, one month: the average is the total.
    const wb::SheetPlan mes = planilha("03/2024", "03/2024", 9602);
    // Company 9602 has no title in March 2024, so there are no group rows, rows 2 and 3 stay blank
    // and the totals start on row 4.
    EXPECT_EQ(linha(mes, 1), QStringLiteral("Descrição|mar/2024|Total do Período|Média Mensal|% da Receita"));
    EXPECT_EQ(linha(mes, 4), QStringLiteral("TOTAL DAS RECEITAS|0.00|0.00|0.00|0.00"));
    // The negative receipt of this month is left out: 500.00, not 480.00.
    const wb::SheetPlan fevereiro = planilha("02/2024", "02/2024", 9601);
    EXPECT_EQ(linha(fevereiro, 2), QStringLiteral("Receitas Operacionais|500.00|500.00|500.00|100.00"));

    // No settled title: the totals on row 4, every share 0.
    const wb::SheetPlan vazio = planilha("01/2020", "02/2020");
    // With receipts of zero the share has no divisor and must come out as 0.
    EXPECT_EQ(linha(vazio, 4), QStringLiteral("TOTAL DAS RECEITAS|0.00|0.00|0.00|0.00|0.00"));
    EXPECT_EQ(linha(vazio, 5), QStringLiteral("TOTAL DAS DESPESAS|0.00|0.00|0.00|0.00|0.00"));
    EXPECT_EQ(linha(vazio, 10), QStringLiteral("SALDO INICIAL|0.00"));
}

TEST_F(PlanilhaBalancete, ColumnsPastZ)
{
    // 25 months: the months fill B to Z, the totals AA to AC.
    const wb::SheetPlan plano = planilha("01/2019", "01/2021");
    // The result follows the two totals, and the accumulated row comes two rows below it, after a
    // blank one.
    const int resultado = 6;  // no group rows: totals on 4 and 5
    // The pointers used below are checked first, since reading through a null one would end the
    // whole test program.
    for (auto [r, c] : {std::pair{1, 27}, {resultado, 27}, {resultado, 29}, {resultado + 2, 26}})
        ASSERT_NE(plano.at(r, c), nullptr) << r << "," << c;
    EXPECT_EQ(plano.at(1, 27)->text, QStringLiteral("Total do Período"));
    EXPECT_EQ(plano.at(resultado, 27)->text, QStringLiteral("=AA4-AA5"));
    EXPECT_EQ(plano.at(resultado, 29)->text, QStringLiteral("=AC4-AC5"));
    // Column 26 is still Z, so this formula has single letters while the totals above already need
    // two.
    EXPECT_EQ(plano.at(resultado + 2, 26)->text, QStringLiteral("=Y8+Z6"));
    // The accumulated row stops at the last month and has no total, average or share.
    EXPECT_EQ(plano.at(resultado + 2, 27), nullptr);
}

TEST_F(PlanilhaBalancete, TheWorkbookReadsBackWithItsFormulas)
{
    const QString caminho = accounting::GeraPlanilhaBalancete(shared::mainConnection().IBTransaction, periodo("01/2024", "03/2024"),
                                                              9601, QStringLiteral("EMPRESA/A"));
    // The slash in the company name becomes an underscore; left in, it would name a further
    // folder.
    EXPECT_EQ(caminho, QDir(pasta_.path()).filePath(QStringLiteral("Excel/Balancete de 01-2024 a 03-2024 EMPRESA_A.xlsx")));
    const wb::SheetPlan plano = planilha("01/2024", "03/2024", 9601);
    const wb::SheetContents folha = wb::Reader(caminho).sheet(0);
    int formulas = 0;
    for (const auto& [lugar, celula] : plano.cells())
        if (celula.kind == wb::PlannedCell::Kind::Formula) {
            ++formulas;
            // The plan counts rows and columns from 1 and the reader from 0. The file keeps a
            // formula without the equals sign, which is put back for the comparison.
            const wb::Cell* lida = folha.cell(lugar.first - 1, lugar.second - 1);
            ASSERT_NE(lida, nullptr);
            EXPECT_EQ(QStringLiteral("=") + lida->formula, celula.text);
        }
    // Six in the result row (three months, total, average and share) and three in the accumulated
    // row, one for each month.
    EXPECT_EQ(formulas, 6 + 3);
    // The first pass reads the values stored with the formulas, the second those LibreOffice
    // calculates, so both have to agree with the plan.
    for (bool recalcula : {false, true}) {
        SCOPED_TRACE(recalcula ? "recalculated" : "as written");
        QString erro;
        const std::vector<QStringList> csv = testsupport::leComLibreOffice(caminho, pasta_.path(), recalcula, &erro);
        ASSERT_FALSE(csv.empty()) << erro.toStdString();
        for (const auto& [lugar, celula] : plano.cells()) {
            const QString lido = testsupport::celulaCsv(csv, lugar.first, lugar.second);
            if (celula.kind == wb::PlannedCell::Kind::Text) {
                EXPECT_EQ(lido, celula.text) << lugar.first << "," << lugar.second;
            } else {
                bool ok = false;
                const double v = lido.toDouble(&ok);
                // The tolerance is half a cent, as the amounts are compared to two decimals.
                EXPECT_TRUE(ok && std::abs(v - celula.number.toDouble()) < 0.005)
                    << lugar.first << "," << lugar.second << ": " << lido.toStdString() << " <> " << celula.number.toSql().toStdString();
            }
        }
    }
}

}  // namespace
