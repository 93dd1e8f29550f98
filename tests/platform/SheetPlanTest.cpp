#include "platform/workbook/SheetPlan.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace wb = platform::workbook;

namespace {

// A plan writes its cells where they were placed, its formulas with their
// values; a formula the sheet refuses is told and the rest still written.
TEST(SheetPlan, WritesItsCellsAndTellsARefusedFormula)
{
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("plano.xlsx"));
    wb::SheetPlan plano;
    wb::CellFormat realce;
    realce.bold = true;
    realce.fillColor = 0x548135;
    realce.underline = true;
    realce.fontSize = 10;
    realce.align = wb::CellFormat::Align::Right;
    plano.text(1, 1, QStringLiteral("Total"), realce);
    plano.number(1, 2, platform::Decimal::fromSql(QStringLiteral("12.5")));
    plano.formula(1, 3, QStringLiteral("=SUM(B1:B1)"), platform::Decimal::fromSql(QStringLiteral("12.5")), realce);
    plano.formula(1048577, 1, QStringLiteral("=SUM(A1)"), {});  // past the sheet's last row
    EXPECT_EQ(plano.lastColumn(), 3);
    EXPECT_EQ(plano.at(1, 3)->format.fillColor, 0x548135);
    QStringList recusadas;
    {
        wb::Writer w(caminho);
        plano.writeTo(w.addSheet(QStringLiteral("Plano")), [&](const QString& f) { recusadas << f; });
        w.close();
    }
    EXPECT_EQ(recusadas, QStringList({"=SUM(A1)"}));
    const wb::SheetContents folha = wb::Reader(caminho).sheet(0);
    EXPECT_EQ(folha.text(0, 0), QStringLiteral("Total"));
    EXPECT_TRUE(folha.cell(0, 0)->bold);
    EXPECT_EQ(folha.cell(0, 1)->number, 12.5);
    EXPECT_EQ(folha.cell(0, 2)->formula, QStringLiteral("SUM(B1:B1)"));
    EXPECT_EQ(folha.cell(0, 2)->number, 12.5);

    // Without a listener the refusal is thrown.
    wb::Writer outro(pasta.filePath(QStringLiteral("outro.xlsx")));
    EXPECT_THROW(plano.writeTo(outro.addSheet()), wb::WorkbookError);
}

}  // namespace
