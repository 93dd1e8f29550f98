#include "platform/workbook/Workbook.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unzip.h>
#include <zip.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <string>

using namespace platform::workbook;

namespace {

QString folder() { return testsupport::workFolder(QStringLiteral("workbook")); }

TEST(WorkbookTest, WrittenCellsReadBackWithTheirTypesAndFormats)
{
    const QString path = folder() + QStringLiteral("/Cadastro de Clientes.xlsx");
    {
        Writer book(path);
        Sheet& sheet = book.addSheet();
        sheet.writeText(0, 0, QStringLiteral("Código"), {QString(), true});
        sheet.writeText(0, 1, QStringLiteral("Valor"), {QString(), true});
        sheet.writeText(1, 0, QStringLiteral("00123"));
        sheet.writeNumber(1, 1, 1234.5, {.numberFormat = QStringLiteral("#,##0.00")});
        sheet.writeNumber(1, 2, 42);
        sheet.writeDate(1, 3, QDate(2024, 2, 29));
        sheet.writeDate(1, 4, QDateTime(QDate(2023, 12, 31), QTime(13, 45, 10)));
        sheet.writeText(1, 5, QStringLiteral("linha 1\nlinha\t2 \x01 ação"));
        sheet.setColumnWidth(5, 30);
        Sheet& second = book.addSheet(QStringLiteral("Resumo"));
        second.writeText(2, 27, QStringLiteral("AB3"));
        book.close();
        EXPECT_TRUE(book.closed());
    }

    const Reader reader(path);
    EXPECT_EQ(reader.sheetNames(), (QStringList{QStringLiteral("Plan1"), QStringLiteral("Resumo")}));
    const SheetContents sheet = reader.sheet(0);

    struct Row {
        const char* name;
        int row, column;
        CellType type;
        QString text;
        double number;
        QString format;
        bool bold;
    };
    const Row rows[] = {
        {"bold header", 0, 0, CellType::Text, QStringLiteral("Código"), 0, QStringLiteral("General"), true},
        {"number-like text stays text", 1, 0, CellType::Text, QStringLiteral("00123"), 0, QStringLiteral("General"), false},
        {"amount with its format", 1, 1, CellType::Number, QStringLiteral("1234.5"), 1234.5, QStringLiteral("#,##0.00"), false},
        {"plain number", 1, 2, CellType::Number, QStringLiteral("42"), 42, QStringLiteral("General"), false},
        {"date", 1, 3, CellType::Date, QStringLiteral("45351"), 45351, QStringLiteral("dd/mm/yyyy"), false},
        {"control characters and accents survive", 1, 5, CellType::Text,
         QStringLiteral("linha 1\nlinha\t2 \x01 ação"), 0, QStringLiteral("General"), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Cell* c = sheet.cell(r.row, r.column);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->type, r.type);
        EXPECT_EQ(c->text.toStdString(), r.text.toStdString());
        EXPECT_DOUBLE_EQ(c->number, r.number);
        EXPECT_EQ(c->numberFormat.toStdString(), r.format.toStdString());
        EXPECT_EQ(c->bold, r.bold);
    }
    EXPECT_EQ(sheet.cell(1, 3)->dateTime, QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    const Cell* stamp = sheet.cell(1, 4);
    EXPECT_EQ(stamp->type, CellType::Date);
    EXPECT_EQ(stamp->numberFormat, QStringLiteral("dd/mm/yyyy hh:mm:ss"));
    EXPECT_EQ(stamp->dateTime, QDateTime(QDate(2023, 12, 31), QTime(13, 45, 10)));
    EXPECT_EQ(sheet.cell(0, 2), nullptr);
    EXPECT_EQ(sheet.rowCount(), 2);
    EXPECT_EQ(sheet.columnCount(), 6);
    EXPECT_NEAR(sheet.columnWidths.at(5), 30, 1);

    const SheetContents resumo = reader.sheet(QStringLiteral("Resumo"));
    ASSERT_EQ(resumo.cells.size(), 1u);
    EXPECT_EQ(resumo.cells[0].row, 2);
    EXPECT_EQ(resumo.cells[0].column, 27);
}

TEST(WorkbookTest, NumbersDatesAndNumberLikeTextsSurviveTheRoundTrip)
{
    const QString path = folder() + QStringLiteral("/ida e volta.xlsx");
    struct Row {
        const char* name;
        std::function<void(Sheet&, int row)> write;
        CellType type;
        QString text;  // as read back
        QString format;
        QDateTime date;  // dates only
    };
    const QString general = QStringLiteral("General");
    const QString brazilianDate = QStringLiteral("dd/mm/yyyy");
    const Row rows[] = {
        {"amount keeps its number format",
         [](Sheet& s, int r) { s.writeNumber(r, 0, -1234.56, {numberFormatCode(QStringLiteral("#,##0.00"))}); },
         CellType::Number, QStringLiteral("-1234.56"), QStringLiteral("#,##0.00"), {}},
        {"percent sign literal in the format",
         [](Sheet& s, int r) { s.writeNumber(r, 0, 12.5, {numberFormatCode(QStringLiteral("0.00%"))}); },
         CellType::Number, QStringLiteral("12.5"), QStringLiteral("0.00\"%\""), {}},
        {"bold number with a format",
         [](Sheet& s, int r) { s.writeNumber(r, 0, 0.125, {QStringLiteral("0.000"), true}); },
         CellType::Number, QStringLiteral("0.125"), QStringLiteral("0.000"), {}},
        {"format code too long for the library is left General",
         [](Sheet& s, int r) { s.writeNumber(r, 0, 7, {QStringLiteral("0\"") + QString(130, QLatin1Char('u')) + QStringLiteral("\"")}); },
         CellType::Number, QStringLiteral("7"), general, {}},
        {"date", [](Sheet& s, int r) { s.writeDate(r, 0, QDate(2024, 2, 29)); },
         CellType::Date, QStringLiteral("45351"), brazilianDate, QDateTime(QDate(2024, 2, 29), QTime(0, 0))},
        {"first day of the workbook", [](Sheet& s, int r) { s.writeDate(r, 0, QDate(1900, 1, 1)); },
         CellType::Date, QStringLiteral("1"), brazilianDate, QDateTime(QDate(1900, 1, 1), QTime(0, 0))},
        {"day after the 29 February 1900 that never was", [](Sheet& s, int r) { s.writeDate(r, 0, QDate(1900, 3, 1)); },
         CellType::Date, QStringLiteral("61"), brazilianDate, QDateTime(QDate(1900, 3, 1), QTime(0, 0))},
        {"date and time with its own format",
         [](Sheet& s, int r) {
             s.writeDate(r, 0, QDateTime(QDate(2023, 12, 31), QTime(13, 45, 10, 500)), {QStringLiteral("dd/mm/yyyy hh:mm")});
         },
         CellType::Date, QString(), QStringLiteral("dd/mm/yyyy hh:mm"), QDateTime(QDate(2023, 12, 31), QTime(13, 45, 10, 500))},
        {"leading zeros stay text", [](Sheet& s, int r) { s.writeText(r, 0, QStringLiteral("00123")); },
         CellType::Text, QStringLiteral("00123"), general, {}},
        {"number with a decimal comma stays text", [](Sheet& s, int r) { s.writeText(r, 0, QStringLiteral("1.234,50")); },
         CellType::Text, QStringLiteral("1.234,50"), general, {}},
        {"exponent-like text stays text", [](Sheet& s, int r) { s.writeText(r, 0, QStringLiteral("1E5")); },
         CellType::Text, QStringLiteral("1E5"), general, {}},
        {"formula-like text stays text", [](Sheet& s, int r) { s.writeText(r, 0, QStringLiteral("=SOMA(A1:A2)")); },
         CellType::Text, QStringLiteral("=SOMA(A1:A2)"), general, {}},
        {"text that reads like an escape stays as written",
         [](Sheet& s, int r) { s.writeText(r, 0, QStringLiteral("_x0041_ e _x00e7_")); },
         CellType::Text, QStringLiteral("_x0041_ e _x00e7_"), general, {}},
        {"characters the XML cannot carry",
         [](Sheet& s, int r) { s.writeText(r, 0, QStringLiteral("a") + QChar(0xFFFE) + QStringLiteral("\r b ")); },
         CellType::Text, QStringLiteral("a") + QChar(0xFFFE) + QStringLiteral("\r b "), general, {}},
        {"cell written twice keeps the last value",
         [](Sheet& s, int r) {
             s.writeNumber(r, 0, 1);
             s.writeText(r, 0, QStringLiteral("007"));
         },
         CellType::Text, QStringLiteral("007"), general, {}},
    };
    {
        Writer book(path);
        Sheet& sheet = book.addSheet();
        int row = 0;
        for (const Row& r : rows)
            r.write(sheet, row++);
        book.close();
    }
    const SheetContents sheet = Reader(path).sheet(0);
    int row = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Cell* c = sheet.cell(row++, 0);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->type, r.type);
        if (!r.text.isEmpty()) {
            EXPECT_EQ(c->text.toStdString(), r.text.toStdString());
        }
        EXPECT_EQ(c->numberFormat.toStdString(), r.format.toStdString());
        if (r.type == CellType::Date) {
            EXPECT_EQ(c->dateTime, r.date);
        }
    }
    EXPECT_TRUE(sheet.cell(2, 0)->bold);
    EXPECT_EQ(sheet.rowCount(), int(std::size(rows)));
}

TEST(WorkbookTest, AFileIsReplacedWholeOrLeftAlone)
{
    const QString base = folder();
    const QString path = base + QStringLiteral("/relatorio.xlsx");
    auto write = [](const QString& target, const QString& text) {
        Writer book(target);
        book.addSheet().writeText(0, 0, text);
        book.close();
    };
    write(path, QStringLiteral("primeira"));
    ASSERT_TRUE(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
    write(path, QStringLiteral("segunda"));
    EXPECT_EQ(Reader(path).sheet(0).text(0, 0), QStringLiteral("segunda"));
    // The replaced file's permissions stay (the "User" flags only echo the owner's).
    EXPECT_EQ(QFile::permissions(path) & ~(QFile::ReadUser | QFile::WriteUser | QFile::ExeUser),
              QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);

    // A write that cannot be finished (the name is a folder) leaves nothing behind.
    const QString blocked = base + QStringLiteral("/ocupado.xlsx");
    ASSERT_TRUE(QDir().mkpath(blocked));
    EXPECT_THROW(write(blocked, QStringLiteral("x")), WorkbookError);
    // A workbook dropped unclosed is written whole.
    {
        Writer book(base + QStringLiteral("/sem-fechar.xlsx"));
        book.addSheet().writeNumber(0, 0, 5);
    }
    EXPECT_EQ(Reader(base + QStringLiteral("/sem-fechar.xlsx")).sheet(0).cell(0, 0)->number, 5);
    EXPECT_EQ(QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{QStringLiteral("ocupado.xlsx"), QStringLiteral("relatorio.xlsx"), QStringLiteral("sem-fechar.xlsx")}));
}

// Rows written in order: the same cells, formats and widths as a workbook
// that keeps every cell, with two sheets written side by side; a cell
// above the row being written is refused naming it, and the file is
// written whole or left alone. The library's files of the rows lie
// beside the target while it is written and are gone afterwards.
TEST(WorkbookTest, RowsInOrderReadBackAsAnyOrder)
{
    const QString base = folder();
    const auto escreve = [&](const QString& path, RowOrder ordem) {
        Writer book(path, ordem);
        Sheet& a = book.addSheet();
        Sheet& b = book.addSheet(QStringLiteral("Resumo"));
        a.writeText(0, 0, QStringLiteral("Código"), {QString(), true});
        a.writeText(0, 1, QStringLiteral("Valor"), {QString(), true});
        for (int r = 1; r <= 300; ++r) {
            a.writeNumber(r, 1, r * 1.5, {.numberFormat = QStringLiteral("#,##0.00")});
            a.writeText(r, 0, QStringLiteral("%1 ação").arg(r, 5, 10, QLatin1Char('0')));
            a.writeDate(r, 2, QDate(2024, 1, 1).addDays(r));
            if (r % 100 == 0)
                b.writeText(r / 100, 0, QStringLiteral("bloco %1").arg(r / 100));
        }
        a.fitColumns();
        book.close();
    };
    escreve(base + QStringLiteral("/qualquer.xlsx"), RowOrder::Any);
    escreve(base + QStringLiteral("/em-ordem.xlsx"), RowOrder::InOrder);
    const auto celulas = [](const SheetContents& s) {
        QStringList l;
        for (const Cell c : s.cells)
            l << QStringLiteral("%1,%2:%3:%4:%5:%6").arg(c.row).arg(c.column).arg(int(c.type)).arg(c.text, c.numberFormat).arg(c.bold);
        return l;
    };
    const Reader qualquer(base + QStringLiteral("/qualquer.xlsx"));
    const Reader emOrdem(base + QStringLiteral("/em-ordem.xlsx"));
    EXPECT_EQ(emOrdem.sheetNames(), qualquer.sheetNames());
    for (int i = 0; i < 2; ++i) {
        const SheetContents q = qualquer.sheet(i), o = emOrdem.sheet(i);
        EXPECT_EQ(celulas(o), celulas(q));
        EXPECT_EQ(o.columnWidths, q.columnWidths);
    }
    EXPECT_EQ(emOrdem.sheet(0).text(300, 0), QStringLiteral("00300 ação"));

    // A cell above the row being written: refused, the old file kept.
    const QString path = base + QStringLiteral("/em-ordem.xlsx");
    {
        Writer book(path, RowOrder::InOrder);
        Sheet& s = book.addSheet();
        s.writeText(0, 0, QStringLiteral("a"));
        s.writeText(5, 3, QStringLiteral("b"));
        s.writeText(5, 1, QStringLiteral("c"));  // the same row, another column: fine
        try {
            s.writeText(4, 0, QStringLiteral("d"));
            ADD_FAILURE() << "a row above was written";
        } catch (const WorkbookError& e) {
            EXPECT_EQ(std::string(e.what()), "Plan1: A5: row 5 is already written (this workbook writes its rows in order)");
        }
    }
    EXPECT_EQ(Reader(path).sheet(0).text(5, 1), QStringLiteral("c"));
    EXPECT_EQ(QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name),
              (QStringList{QStringLiteral("em-ordem.xlsx"), QStringLiteral("qualquer.xlsx")}));
}

TEST(WorkbookTest, FittedColumnsFollowTheWidestCell)
{
    const QString path = folder() + QStringLiteral("/larguras.xlsx");
    Writer book(path);
    Sheet& sheet = book.addSheet();
    sheet.writeText(0, 0, QStringLiteral("Nome"), {QString(), true});
    sheet.writeText(1, 0, QString(40, QLatin1Char('x')));
    sheet.writeText(0, 1, QStringLiteral("Valor"), {QString(), true});
    sheet.writeNumber(1, 1, 1234567.891, {.numberFormat = QStringLiteral("#,##0.00")});
    sheet.writeText(0, 2, QString(400, QLatin1Char('y')));
    sheet.fitColumns();
    book.close();

    const SheetContents read = Reader(path).sheet(0);
    EXPECT_GE(read.columnWidths.at(0), 41);
    EXPECT_LT(read.columnWidths.at(0), 45);
    // "1.234.567,89" is twelve characters.
    EXPECT_GE(read.columnWidths.at(1), 13);
    EXPECT_LT(read.columnWidths.at(1), 17);
    EXPECT_LE(read.columnWidths.at(2), 256);
}

TEST(WorkbookTest, FontColourFillAndAlignmentReachTheStyles)
{
    const QString path = folder() + QStringLiteral("/Cores.xlsx");
    {
        Writer book(path);
        Sheet& sheet = book.addSheet();
        CellFormat marca;
        marca.fontName = QStringLiteral("Marlett");
        marca.fontColor = 0x00B050;
        marca.align = CellFormat::Align::Center;
        sheet.writeNumber(0, 0, 116, marca);
        CellFormat preto;
        preto.fontColor = 0;  // black, which the library would read as "none"
        preto.fillColor = 0x92CDDC;
        sheet.writeText(0, 1, QString(), preto);  // a blank cell keeps its fill
        book.close();
    }
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), path, QStringLiteral("xl/styles.xml")});
    ASSERT_TRUE(unzip.waitForFinished(30000));
    const QString estilos = QString::fromUtf8(unzip.readAllStandardOutput());
    for (const char* esperado : {"Marlett", "rgb=\"FF00B050\"", "rgb=\"FF000000\"", "rgb=\"FF92CDDC\"", "horizontal=\"center\"",
                                 "patternType=\"solid\""})
        EXPECT_TRUE(estilos.contains(QLatin1String(esperado))) << esperado;
    const SheetContents sheet = Reader(path).sheet(0);
    EXPECT_DOUBLE_EQ(sheet.cell(0, 0)->number, 116);
    ASSERT_NE(sheet.cell(0, 1), nullptr);
}

TEST(WorkbookTest, DisplayFormatsBecomeWorkbookFormatCodes)
{
    struct Row {
        const char* name;
        QString display;
        QString code;
    };
    const Row rows[] = {
        {"empty is General", QString(), QString()},
        {"amount mask stays", QStringLiteral("#,##0.00"), QStringLiteral("#,##0.00")},
        {"wide amount mask stays", QStringLiteral("###,###,##0.00"), QStringLiteral("###,###,##0.00")},
        {"quantity mask", QStringLiteral("0.000"), QStringLiteral("0.000")},
        {"record-count mask", QStringLiteral("###,##0"), QStringLiteral("###,##0")},
        {"percent sign is a literal", QStringLiteral("0.00%"), QStringLiteral("0.00\"%\"")},
        {"quoted currency", QStringLiteral("'R$ '#,##0.00"), QStringLiteral("\"R$ \"#,##0.00")},
        {"bare letters are quoted", QStringLiteral("#,##0.00 kg"), QStringLiteral("#,##0.00\" kg\"")},
        {"sections and empty zero", QStringLiteral("#,##0.00;-#,##0.00;''"), QStringLiteral("#,##0.00;-#,##0.00;")},
        {"trailing comma groups instead of scaling", QStringLiteral("0,.00"), QStringLiteral("#,0.00")},
        {"comma after several digits", QStringLiteral("##0,"), QStringLiteral("##,0")},
        {"exponent", QStringLiteral("0.00e+00"), QStringLiteral("0.00E+00")},
        {"slash is no fraction", QStringLiteral("0 /un"), QStringLiteral("0\" /un\"")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(numberFormatCode(r.display).toStdString(), r.code.toStdString());
    }
}

TEST(WorkbookTest, BrazilianMasksBecomeWorkbookFormatCodes)
{
    struct Row {
        const char* name;
        QString mask;
        QString code;
    };
    const Row rows[] = {
        {"empty is General", QString(), QString()},
        {"amount", QStringLiteral("###.##0,00"), QStringLiteral("###,##0.00")},
        {"weight", QStringLiteral("###.##0,000"), QStringLiteral("###,##0.000")},
        {"quantity without grouping", QStringLiteral("0,000"), QStringLiteral("0.000")},
        {"rate is a real percentage", QStringLiteral("##0,00%"), QStringLiteral("##0.00%")},
        {"one-place rate", QStringLiteral("##0,0%"), QStringLiteral("##0.0%")},
        {"currency with negatives in parentheses", QStringLiteral("R$ #.##0,00;\\(R$ #.##0,00\\)"),
         QStringLiteral("\"R$ \"#,##0.00;\"(R$ \"#,##0.00)")},
        {"quoted text keeps its separators", QStringLiteral("#.##0,00' p.c.'"), QStringLiteral("#,##0.00\" p.c.\"")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(maskFormatCode(r.mask).toStdString(), r.code.toStdString());
    }
}

TEST(WorkbookTest, FormulasDecimalsAndMaskedNumbersReadBackAsNumbers)
{
    const QString path = folder() + QStringLiteral("/formulas.xlsx");
    const CellFormat amount{maskFormatCode(QStringLiteral("###.##0,00"))};
    const CellFormat rate{maskFormatCode(QStringLiteral("##0,00%"))};
    {
        Writer book(path);
        Sheet& sheet = book.addSheet();
        sheet.writeDecimal(0, 1, platform::Decimal::fromSql(QStringLiteral("1234.5678")), amount);
        sheet.writeDecimal(1, 1, platform::Decimal::fromSql(QStringLiteral("-0.01")), amount);
        sheet.writeDecimal(0, 2, platform::Decimal::fromSql(QStringLiteral("0.125")), rate);
        sheet.writeFormula(2, 1, QStringLiteral("=SUM(B1:B2)"), 1234.5578, {amount.numberFormat, true});
        sheet.writeFormula(2, 2, QStringLiteral("SUM(C1:C2)"), 0.125, rate);
        sheet.fitColumns();
        book.close();
    }
    const SheetContents sheet = Reader(path).sheet(0);
    struct Row {
        const char* name;
        int row, column;
        QString value;  // as the file holds it
        QString format;
        QString formula;
        bool bold;
    };
    const Row rows[] = {
        {"amount as a number", 0, 1, QStringLiteral("1234.5678"), QStringLiteral("###,##0.00"), QString(), false},
        {"negative cent", 1, 1, QStringLiteral("-0.01"), QStringLiteral("###,##0.00"), QString(), false},
        {"rate as a fraction under a percentage", 0, 2, QStringLiteral("0.125"), QStringLiteral("##0.00%"), QString(), false},
        {"sum with its cached value", 2, 1, QStringLiteral("1234.5578"), QStringLiteral("###,##0.00"),
         QStringLiteral("SUM(B1:B2)"), true},
        {"sum without the sign", 2, 2, QStringLiteral("0.125"), QStringLiteral("##0.00%"), QStringLiteral("SUM(C1:C2)"), false},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Cell* c = sheet.cell(r.row, r.column);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->type, CellType::Number);
        EXPECT_EQ(c->text.toStdString(), r.value.toStdString());
        EXPECT_EQ(c->numberFormat.toStdString(), r.format.toStdString());
        EXPECT_EQ(c->formula.toStdString(), r.formula.toStdString());
        EXPECT_EQ(c->bold, r.bold);
    }
    // "1.234,56" and a bold cell a little wider; "12,50%".
    EXPECT_GE(sheet.columnWidths.at(1), 9);
    EXPECT_LE(sheet.columnWidths.at(1), 12);
    EXPECT_GE(sheet.columnWidths.at(2), 7);
}

TEST(WorkbookTest, AWriterLeftByAnExceptionLeavesTheOldFileAndNoTemporary)
{
    const QString dir = folder() + QStringLiteral("/abandoned");
    QDir(dir).removeRecursively();
    QDir().mkpath(dir);
    const QString path = dir + QStringLiteral("/Relatório.xlsx");
    {
        Writer book(path);
        book.addSheet().writeText(0, 0, QStringLiteral("antiga"));
        book.close();
    }
    try {
        Writer book(path);
        book.addSheet().writeText(0, 0, QStringLiteral("meia"));
        throw std::runtime_error("falhou no meio");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(Reader(path).sheet(0).text(0, 0), QStringLiteral("antiga"));
    EXPECT_EQ(QDir(dir).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Relatório.xlsx")});

    // Without an exception the destructor still writes, as before.
    {
        Writer book(path);
        book.addSheet().writeText(0, 0, QStringLiteral("nova"));
    }
    EXPECT_EQ(Reader(path).sheet(0).text(0, 0), QStringLiteral("nova"));
}

TEST(WorkbookTest, DateFormatsAndSerials)
{
    struct Row {
        const char* name;
        QString code;
        bool date;
    };
    const Row rows[] = {
        {"General", QStringLiteral("General"), false},
        {"amount", QStringLiteral("#,##0.00"), false},
        {"brazilian date", QStringLiteral("dd/mm/yyyy"), true},
        {"builtin", QStringLiteral("mm-dd-yy"), true},
        {"elapsed hours", QStringLiteral("[h]:mm:ss"), true},
        {"colour is not a date", QStringLiteral("[Red]0.00"), false},
        {"quoted letters are not a date", QStringLiteral("0\" dias\""), false},
        {"escaped letter is not a date", QStringLiteral("0\\d"), false},
        {"locale prefix then date", QStringLiteral("[$-416]d/m/yy"), true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(isDateFormat(r.code), r.date);
    }
    EXPECT_DOUBLE_EQ(dateSerial(QDateTime(QDate(1900, 1, 1), QTime(0, 0))), 1);
    EXPECT_DOUBLE_EQ(dateSerial(QDateTime(QDate(1900, 3, 1), QTime(0, 0))), 61);
    EXPECT_DOUBLE_EQ(dateSerial(QDateTime(QDate(2000, 1, 1), QTime(12, 0))), 36526.5);
    EXPECT_EQ(dateFromSerial(1), QDateTime(QDate(1900, 1, 1), QTime(0, 0)));
    EXPECT_EQ(dateFromSerial(61), QDateTime(QDate(1900, 3, 1), QTime(0, 0)));
    EXPECT_EQ(dateFromSerial(36526.5), QDateTime(QDate(2000, 1, 1), QTime(12, 0)));
    EXPECT_EQ(dateFromSerial(0, true), QDateTime(QDate(1904, 1, 1), QTime(0, 0)));
    EXPECT_THROW(dateSerial(QDateTime(QDate(1899, 12, 30), QTime(0, 0))), WorkbookError);

    EXPECT_EQ(dateFromSerial(2958465), QDateTime(QDate(9999, 12, 31), QTime(0, 0)));
    // Serials that are no day of the workbook give no date (and no overflow).
    for (double serial : {2958466.0, 1e300, -1.0, std::numeric_limits<double>::quiet_NaN(),
                          std::numeric_limits<double>::infinity()}) {
        SCOPED_TRACE(serial);
        EXPECT_FALSE(dateFromSerial(serial).isValid());
        EXPECT_FALSE(dateFromSerial(serial, true).isValid());
    }
}

// A workbook as other spreadsheet programs write it: inline and rich texts,
// booleans, built-in date formats, a 1904 date system, cells without
// references.
void writeForeignWorkbook(const QString& path)
{
    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    const std::pair<const char*, const char*> parts[] = {
        {"[Content_Types].xml", "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"xl/workbook.xml",
         "<?xml version=\"1.0\"?><workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
         "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
         "<workbookPr date1904=\"1\"/><sheets><sheet name=\"Preços\" sheetId=\"1\" r:id=\"rId7\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId7\" Type=\"worksheet\" Target=\"/xl/worksheets/folha.xml\"/></Relationships>"},
        {"xl/sharedStrings.xml",
         "<?xml version=\"1.0\"?><sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
         "<si><t>Produto</t></si>"
         "<si><r><rPr><b/></rPr><t xml:space=\"preserve\">Parafuso </t></r><r><t>M8</t></r><rPh><t>x</t></rPh></si>"
         "<si><t>A_x000D_B</t></si></sst>"},
        {"xl/styles.xml",
         "<?xml version=\"1.0\"?><styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
         "<numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"#,##0.000\"/></numFmts>"
         "<fonts count=\"2\"><font><sz val=\"11\"/></font><font><b/><sz val=\"11\"/></font></fonts>"
         "<cellStyleXfs count=\"1\"><xf numFmtId=\"14\" fontId=\"1\"/></cellStyleXfs>"
         "<cellXfs count=\"4\"><xf numFmtId=\"0\" fontId=\"0\"/><xf numFmtId=\"14\" fontId=\"0\"/>"
         "<xf numFmtId=\"164\" fontId=\"0\"/><xf numFmtId=\"0\" fontId=\"1\"/></cellXfs></styleSheet>"},
        {"xl/worksheets/folha.xml",
         "<?xml version=\"1.0\"?><worksheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
         "<cols><col min=\"1\" max=\"2\" width=\"20.5\" customWidth=\"1\"/></cols><sheetData>"
         "<row r=\"1\"><c r=\"A1\" t=\"s\" s=\"3\"><v>0</v></c><c t=\"inlineStr\"><is><t>Inline</t></is></c></row>"
         "<row><c t=\"s\"><v>1</v></c><c s=\"2\"><v>1234.5678</v></c><c s=\"1\"><v>0</v></c>"
         "<c t=\"b\"><v>1</v></c><c t=\"str\"><f>A1</f><v>Produto</v></c><c t=\"e\"><v>#DIV/0!</v></c>"
         "<c t=\"s\"><v>2</v></c><c s=\"2\"/></row>"
         "</sheetData></worksheet>"},
    };
    for (const auto& [name, text] : parts) {
        const zip_fileinfo info{};
        ASSERT_EQ(zipOpenNewFileInZip64(zip, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                        Z_DEFAULT_COMPRESSION, 0),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zip, text, unsigned(std::strlen(text))), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

TEST(WorkbookTest, ReadsWorkbooksOfOtherSpreadsheetPrograms)
{
    const QString path = folder() + QStringLiteral("/outro.xlsx");
    writeForeignWorkbook(path);
    const Reader reader(path);
    ASSERT_EQ(reader.sheetNames(), QStringList{QStringLiteral("Preços")});
    const SheetContents sheet = reader.sheet(QStringLiteral("Preços"));

    struct Row {
        const char* name;
        int row, column;
        CellType type;
        QString text;
        QString format;
    };
    const Row rows[] = {
        {"shared string in bold", 0, 0, CellType::Text, QStringLiteral("Produto"), QStringLiteral("General")},
        {"inline string without reference", 0, 1, CellType::Text, QStringLiteral("Inline"), QStringLiteral("General")},
        {"rich text without its phonetic run", 1, 0, CellType::Text, QStringLiteral("Parafuso M8"), QStringLiteral("General")},
        {"custom number format", 1, 1, CellType::Number, QStringLiteral("1234.5678"), QStringLiteral("#,##0.000")},
        {"built-in date format", 1, 2, CellType::Date, QStringLiteral("0"), QStringLiteral("mm-dd-yy")},
        {"boolean", 1, 3, CellType::Boolean, QStringLiteral("1"), QStringLiteral("General")},
        {"formula result", 1, 4, CellType::Text, QStringLiteral("Produto"), QStringLiteral("General")},
        {"error", 1, 5, CellType::Error, QStringLiteral("#DIV/0!"), QStringLiteral("General")},
        {"escaped carriage return", 1, 6, CellType::Text, QStringLiteral("A\rB"), QStringLiteral("General")},
        {"formatted but empty", 1, 7, CellType::Empty, QString(), QStringLiteral("#,##0.000")},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        const Cell* c = sheet.cell(r.row, r.column);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->type, r.type);
        EXPECT_EQ(c->text.toStdString(), r.text.toStdString());
        EXPECT_EQ(c->numberFormat.toStdString(), r.format.toStdString());
    }
    EXPECT_TRUE(sheet.cell(0, 0)->bold);
    EXPECT_EQ(sheet.cell(1, 2)->dateTime, QDateTime(QDate(1904, 1, 1), QTime(0, 0)));
    EXPECT_DOUBLE_EQ(sheet.columnWidths.at(0), 20.5);
    EXPECT_DOUBLE_EQ(sheet.columnWidths.at(1), 20.5);
}

TEST(WorkbookTest, UnreadableOrUnwritableFilesFailClearly)
{
    const QString base = folder();
    EXPECT_THROW(Reader(base + QStringLiteral("/nao-existe.xlsx")), WorkbookError);

    QFile text(base + QStringLiteral("/texto.xlsx"));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("isto não é uma planilha");
    text.close();
    EXPECT_THROW(Reader(text.fileName()), WorkbookError);

    Writer book(base + QStringLiteral("/pasta-inexistente/arquivo.xlsx"));
    book.addSheet().writeText(0, 0, QStringLiteral("x"));
    EXPECT_THROW(book.close(), WorkbookError);

    Writer names(base + QStringLiteral("/nomes.xlsx"));
    EXPECT_THROW(names.addSheet(QStringLiteral("a/b")), WorkbookError);
    EXPECT_THROW(names.addSheet().writeText(1048576, 0, QStringLiteral("além da última linha")), WorkbookError);
}

// --- crafted workbooks -------------------------------------------------------

// One part of a crafted workbook. No text leaves the part out; a declared
// size other than the true one is written into the archive's records as
// it is (the contents and their checksum stay true).
struct Part {
    std::string name;
    std::optional<std::string> text;
    std::optional<ZPOS64_T> declaredSize = std::nullopt;
};

std::string repeat(const std::string& text, int times)
{
    std::string out;
    out.reserve(text.size() * size_t(times));
    for (int i = 0; i < times; ++i)
        out += text;
    return out;
}

std::string sheetData(const std::string& rows) { return "<sheetData>" + rows + "</sheetData>"; }

// ` a0="" a1="" ...`: distinct attributes for one element.
std::string attributes(int count)
{
    std::string out;
    for (int i = 0; i < count; ++i)
        out += " a" + std::to_string(i) + "=\"\"";
    return out;
}

// Raw deflate of a text, as the archive stores it.
std::string deflated(const std::string& text)
{
    z_stream stream{};
    EXPECT_EQ(deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY), Z_OK);
    std::string out(deflateBound(&stream, uLong(text.size())), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(text.data()));
    stream.avail_in = uInt(text.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = uInt(out.size());
    EXPECT_EQ(deflate(&stream, Z_FINISH), Z_STREAM_END);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    return out;
}

// A one-sheet workbook ("Plan1") as spreadsheet programs write it, with two
// shared texts and two cell formats (the plain one and a date), whose sheet
// holds `worksheet` (the elements inside <worksheet>); `changes` replace,
// add or leave out parts.
void writeCrafted(const QString& path, const std::string& worksheet, const std::vector<Part>& changes = {})
{
    const std::string main = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    const std::string relationship = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    std::vector<Part> parts = {
        {"[Content_Types].xml", "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>"},
        {"xl/workbook.xml",
         "<?xml version=\"1.0\"?><workbook " + main + " xmlns:r=\"" + relationship.substr(0, relationship.size() - 1)
             + "\"><sheets><sheet name=\"Plan1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>"},
        {"xl/_rels/workbook.xml.rels",
         "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
         "<Relationship Id=\"rId1\" Type=\"" + relationship + "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
         "<Relationship Id=\"rId2\" Type=\"" + relationship + "styles\" Target=\"styles.xml\"/>"
         "<Relationship Id=\"rId3\" Type=\"" + relationship + "sharedStrings\" Target=\"sharedStrings.xml\"/>"
         "</Relationships>"},
        {"xl/styles.xml",
         "<?xml version=\"1.0\"?><styleSheet " + main + "><numFmts count=\"1\"><numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/></numFmts>"
         "<fonts count=\"1\"><font/></fonts><cellXfs count=\"2\"><xf numFmtId=\"0\" fontId=\"0\"/><xf numFmtId=\"164\" fontId=\"0\"/></cellXfs>"
         "</styleSheet>"},
        {"xl/sharedStrings.xml", "<?xml version=\"1.0\"?><sst " + main + "><si><t>primeiro</t></si><si><t>segundo</t></si></sst>"},
        {"xl/worksheets/sheet1.xml", "<?xml version=\"1.0\"?><worksheet " + main + ">" + worksheet + "</worksheet>"},
    };
    for (const Part& change : changes) {
        auto same = std::find_if(parts.begin(), parts.end(), [&](const Part& p) { return p.name == change.name; });
        if (same == parts.end())
            parts.push_back(change);
        else
            *same = change;
    }

    zipFile zip = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    ASSERT_NE(zip, nullptr);
    for (const Part& part : parts) {
        if (!part.text)
            continue;
        const zip_fileinfo info{};
        const std::string& text = *part.text;
        if (!part.declaredSize) {
            ASSERT_EQ(zipOpenNewFileInZip64(zip, part.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                            Z_BEST_COMPRESSION, 0),
                      ZIP_OK);
            ASSERT_EQ(zipWriteInFileInZip(zip, text.data(), unsigned(text.size())), ZIP_OK);
            ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
            continue;
        }
        const std::string stored = deflated(text);
        const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(text.data()), uInt(text.size()));
        ASSERT_EQ(zipOpenNewFileInZip2_64(zip, part.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                          Z_BEST_COMPRESSION, 1, 0),
                  ZIP_OK);
        ASSERT_EQ(zipWriteInFileInZip(zip, stored.data(), unsigned(stored.size())), ZIP_OK);
        ASSERT_EQ(zipCloseFileInZipRaw64(zip, *part.declaredSize, crc), ZIP_OK);
    }
    ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

// Reads every sheet of a workbook.
void readAll(const QString& path, const ReadLimits& limits)
{
    const Reader reader(path, limits);
    for (int i = 0; i < reader.sheetNames().size(); ++i)
        reader.sheet(i);
}

TEST(WorkbookTest, CraftedWorkbooksAreRefusedNamingTheSheetAndCell)
{
    const std::string sheet1 = "xl/worksheets/sheet1.xml";
    const std::string noRelationToSharedStrings =
        "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId2\" Type=\"styles\" Target=\"styles.xml\"/></Relationships>";
    const std::string noRelationToStyles =
        "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
        "<Relationship Id=\"rId1\" Type=\"worksheet\" Target=\"worksheets/sheet1.xml\"/>"
        "<Relationship Id=\"rId3\" Type=\"sharedStrings\" Target=\"sharedStrings.xml\"/></Relationships>";
    // About 2 MB of a well-formed sheet that deflates to a few kilobytes.
    const std::string bigSheet = "<?xml version=\"1.0\"?><worksheet><sheetData>"
                                 + repeat("<row><c t=\"inlineStr\"><is><t>xxxxxxxxxxxxxxxxxxxx</t></is></c></row>", 30000)
                                 + "</sheetData></worksheet>";
    const ReadLimits defaults;
    const ReadLimits oneMegabyte{.maxPartSize = 1024 * 1024};
    const ReadLimits fewCells{.maxCells = 5};

    struct Case {
        const char* file;
        std::string worksheet;
        std::vector<Part> changes;
        std::vector<QString> fragments;  // of the error's text
        ReadLimits limits = {};
        qint64 maxMilliseconds = 0;      // for the ones that used to take long
    };
    const Case cases[] = {
        // Parts too large once inflated.
        {"declared-3-GB.xlsx", sheetData(""), {{sheet1, "<worksheet/>", 3000000000u}},
         {QStringLiteral("xl/worksheets/sheet1.xml"), QStringLiteral("3000000000 bytes"), QStringLiteral("acima do limite")},
         defaults, 1000},
        {"inflates-past-its-declared-size.xlsx", sheetData(""), {{sheet1, bigSheet, 1000}},
         {QStringLiteral("xl/worksheets/sheet1.xml"), QStringLiteral("erro zip")}, defaults, 1000},
        {"over-the-callers-limit.xlsx", sheetData(""), {{sheet1, bigSheet}},
         {QStringLiteral("xl/worksheets/sheet1.xml"), QStringLiteral("acima do limite de 1048576")}, oneMegabyte, 1000},
        {"more-cells-than-the-callers-limit.xlsx", sheetData("<row r=\"2\">" + repeat("<c/>", 6) + "</row>"),
         {}, {QStringLiteral("planilha \"Plan1\", linha 2:"), QStringLiteral("mais de 5 células")}, fewCells},
        {"more-shared-texts-than-the-callers-limit.xlsx", sheetData(""),
         {{"xl/sharedStrings.xml", "<sst>" + repeat("<si><t>x</t></si>", 6) + "</sst>"}},
         {QStringLiteral("xl/sharedStrings.xml tem mais de 5 textos")}, fewCells},

        // XML that would make the parser hold much more than the file.
        {"nested-deeper-than-a-sheet.xlsx", repeat("<a>", 100000) + repeat("</a>", 100000),
         {}, {QStringLiteral("planilha \"Plan1\": elementos aninhados além de 256 níveis")}, defaults, 1000},
        {"nested-inside-a-cell.xlsx", sheetData("<row r=\"1\"><c r=\"A1\">" + repeat("<x>", 100000) + repeat("</x>", 100000) + "</c></row>"),
         {}, {QStringLiteral("planilha \"Plan1\": elementos aninhados")}, defaults, 1000},
        {"nested-inside-a-shared-text.xlsx", sheetData(""),
         {{"xl/sharedStrings.xml", "<sst><si><rPh>" + repeat("<x>", 100000) + repeat("</x>", 100000) + "</rPh></si></sst>"}},
         {QStringLiteral("xl/sharedStrings.xml: elementos aninhados")}, defaults, 1000},
        {"element-with-129-attributes.xlsx", sheetData("<row r=\"1\"><c r=\"A1\"" + attributes(129) + "><v>1</v></c></row>"),
         {}, {QStringLiteral("planilha \"Plan1\": elemento com mais de 128 atributos")}},
        {"element-with-100000-attributes.xlsx", sheetData("<row r=\"1\"><c r=\"A1\"" + attributes(100000) + "><v>1</v></c></row>"),
         {}, {QStringLiteral("planilha \"Plan1\": elemento com mais de 128 atributos")}, defaults, 1000},
        {"entity-expansion.xlsx", sheetData(""),
         {{"xl/sharedStrings.xml", "<?xml version=\"1.0\"?><!DOCTYPE sst [<!ENTITY a \"" + repeat("a", 100) + "\">"
                                   "<!ENTITY b \"" + repeat("&a;", 100) + "\"><!ENTITY c \"" + repeat("&b;", 100) + "\">"
                                   "<!ENTITY d \"" + repeat("&c;", 100) + "\">]><sst><si><t>&d;</t></si></sst>"}},
         {QStringLiteral("xl/sharedStrings.xml: XML inválido")}, defaults, 1000},

        // References outside A1:XFD1048576 or malformed.
        {"cell-A0.xlsx", sheetData("<row r=\"1\"><c r=\"A0\"><v>1</v></c></row>"),
         {}, {QStringLiteral("planilha \"Plan1\", célula A0:"), QStringLiteral("fora da planilha")}},
        {"cell-ZZZZZZ1.xlsx", sheetData("<row r=\"1\"><c r=\"ZZZZZZ1\"><v>1</v></c></row>"),
         {}, {QStringLiteral("planilha \"Plan1\", célula ZZZZZZ1:"), QStringLiteral("fora da planilha")}},
        {"cell-XFE1.xlsx", sheetData("<row r=\"1\"><c r=\"XFE1\"><v>1</v></c></row>"),
         {}, {QStringLiteral("planilha \"Plan1\", célula XFE1:"), QStringLiteral("fora da planilha")}},
        {"cell-letters-past-int.xlsx", sheetData("<row r=\"1\"><c r=\"ZZZZZZZZZZZZZZ1\"><v>1</v></c></row>"),
         {}, {QStringLiteral("célula ZZZZZZZZZZZZZZ1:"), QStringLiteral("fora da planilha")}},
        {"cell-A1048577.xlsx", sheetData("<row r=\"1\"><c r=\"A1048577\"><v>1</v></c></row>"),
         {}, {QStringLiteral("célula A1048577:"), QStringLiteral("fora da planilha")}},
        {"cell-row-past-int64.xlsx", sheetData("<row r=\"1\"><c r=\"A99999999999999999999\"><v>1</v></c></row>"),
         {}, {QStringLiteral("célula A99999999999999999999:"), QStringLiteral("fora da planilha")}},
        {"cell-column-1048576-beside-A2.xlsx",
         sheetData("<row r=\"1\"><c r=\"BGQCW1\"><v>1</v></c></row><row r=\"2\"><c r=\"A2\"><v>2</v></c></row>"),
         {}, {QStringLiteral("célula BGQCW1:"), QStringLiteral("fora da planilha")}},
        {"cell-A1B.xlsx", sheetData("<row r=\"1\"><c r=\"A1B\"><v>1</v></c></row>"),
         {}, {QStringLiteral("célula A1B:"), QStringLiteral("referência de célula inválida")}},
        {"cell-1A.xlsx", sheetData("<row r=\"1\"><c r=\"1A\"><v>1</v></c></row>"),
         {}, {QStringLiteral("célula 1A:"), QStringLiteral("referência de célula inválida")}},
        {"cell-accented-letter.xlsx", sheetData("<row r=\"1\"><c r=\"\u00c91\"><v>1</v></c></row>"),
         {}, {QStringLiteral("célula É1:"), QStringLiteral("referência de célula inválida")}},
        {"cells-past-XFD-without-references.xlsx", sheetData("<row r=\"7\">" + repeat("<c><v>1</v></c>", 16385) + "</row>"),
         {}, {QStringLiteral("planilha \"Plan1\", célula XFE7:"), QStringLiteral("fora da planilha")}, defaults, 1000},
        {"row-1048577.xlsx", sheetData("<row r=\"1048577\"><c><v>1</v></c></row>"),
         {}, {QStringLiteral("planilha \"Plan1\", linha 1048577:"), QStringLiteral("fora da planilha")}},
        {"row-0.xlsx", sheetData("<row r=\"0\"><c><v>1</v></c></row>"),
         {}, {QStringLiteral("planilha \"Plan1\", linha 0:")}},
        {"row-past-int.xlsx", sheetData("<row r=\"4294967297\"><c><v>1</v></c></row>"),
         {}, {QStringLiteral("linha 4294967297:")}},
        {"row-after-the-last-without-number.xlsx", sheetData("<row r=\"1048576\"><c><v>1</v></c></row><row><c><v>2</v></c></row>"),
         {}, {QStringLiteral("linha 1048577:")}},

        // Shared texts and styles that do not exist.
        {"shared-text-past-the-end.xlsx", sheetData("<row r=\"3\"><c r=\"B3\" t=\"s\"><v>2</v></c></row>"),
         {}, {QStringLiteral("planilha \"Plan1\", célula B3:"), QStringLiteral("texto compartilhado 2 não existe")}},
        {"shared-text-negative.xlsx", sheetData("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>-1</v></c></row>"),
         {}, {QStringLiteral("célula A1:"), QStringLiteral("texto compartilhado -1")}},
        {"shared-text-past-int.xlsx", sheetData("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>4294967296</v></c></row>"),
         {}, {QStringLiteral("célula A1:"), QStringLiteral("texto compartilhado 4294967296")}},
        {"style-past-the-end.xlsx", sheetData("<row r=\"1\"><c r=\"A1\" s=\"2\"><v>1</v></c></row>"),
         {}, {QStringLiteral("célula A1:"), QStringLiteral("estilo 2 não existe")}},
        {"style-past-int.xlsx", sheetData("<row r=\"1\"><c r=\"A1\" s=\"4294967296\"><v>1</v></c></row>"),
         {}, {QStringLiteral("célula A1:"), QStringLiteral("estilo 4294967296")}},
        {"style-not-a-number.xlsx", sheetData("<row r=\"1\"><c r=\"A1\" s=\"x\"><v>1</v></c></row>"),
         {}, {QStringLiteral("célula A1:"), QStringLiteral("índice de estilo inválido")}},

        // Parts the workbook needs but lacks.
        {"no-shared-strings.xlsx", sheetData("<row r=\"1\"><c r=\"A1\"><v>1</v></c><c r=\"B1\" t=\"s\"><v>0</v></c></row>"),
         {{"xl/sharedStrings.xml", std::nullopt}, {"xl/_rels/workbook.xml.rels", noRelationToSharedStrings}},
         {QStringLiteral("planilha \"Plan1\", célula B1:"), QStringLiteral("xl/sharedStrings.xml")}},
        {"shared-strings-named-but-missing.xlsx", sheetData(""), {{"xl/sharedStrings.xml", std::nullopt}},
         {QStringLiteral("falta a parte xl/sharedStrings.xml")}},
        {"no-styles.xlsx", sheetData("<row r=\"1\"><c r=\"A1\" s=\"0\"><v>1</v></c><c r=\"B1\" s=\"1\"><v>1</v></c></row>"),
         {{"xl/styles.xml", std::nullopt}, {"xl/_rels/workbook.xml.rels", noRelationToStyles}},
         {QStringLiteral("planilha \"Plan1\", célula B1:"), QStringLiteral("xl/styles.xml")}},
        {"sheet-part-missing.xlsx", sheetData(""), {{sheet1, std::nullopt}},
         {QStringLiteral("planilha \"Plan1\""), QStringLiteral("xl/worksheets/sheet1.xml")}},

        // Number cells that hold no number.
        {"number-is-text.xlsx", sheetData("<row r=\"4\"><c r=\"C4\"><v>abc</v></c></row>"),
         {}, {QStringLiteral("planilha \"Plan1\", célula C4:"), QStringLiteral("valor numérico inválido")}},
        {"date-is-infinite.xlsx", sheetData("<row r=\"4\"><c r=\"C4\" s=\"1\"><v>1e999</v></c></row>"),
         {}, {QStringLiteral("célula C4:"), QStringLiteral("valor numérico inválido")}},
        {"date-is-nan.xlsx", sheetData("<row r=\"4\"><c r=\"C4\" s=\"1\"><v>nan</v></c></row>"),
         {}, {QStringLiteral("célula C4:"), QStringLiteral("valor numérico inválido")}},

        // Date serials the workbook's calendar has no day for (31/12/9999 is
        // its last, 0 its first): an error of the cell, never an invalid date.
        {"date-serial-negative.xlsx", sheetData("<row r=\"4\"><c r=\"C4\" s=\"1\"><v>-1</v></c></row>"),
         {}, {QStringLiteral("planilha \"Plan1\", célula C4:"), QStringLiteral("data fora do intervalo da planilha (-1)")}},
        {"date-serial-far-negative.xlsx", sheetData("<row r=\"4\"><c r=\"D9\" s=\"1\"><v>-1e10</v></c></row>"),
         {}, {QStringLiteral("célula D9:"), QStringLiteral("data fora do intervalo")}},
        {"date-serial-after-9999.xlsx", sheetData("<row r=\"4\"><c r=\"C4\" s=\"1\"><v>2958466</v></c></row>"),
         {}, {QStringLiteral("célula C4:"), QStringLiteral("data fora do intervalo da planilha (2958466)")}},
        {"date-serial-1e20.xlsx", sheetData("<row r=\"4\"><c r=\"C4\" s=\"1\"><v>1e20</v></c></row>"),
         {}, {QStringLiteral("célula C4:"), QStringLiteral("data fora do intervalo")}},

        // More sheets than the limit: each would be a part to open.
        {"more-sheets-than-the-limit.xlsx", sheetData(""),
         {{"xl/workbook.xml", "<workbook xmlns:r=\"urn:r\"><sheets>" + repeat("<sheet name=\"P\" sheetId=\"1\" r:id=\"rId1\"/>", 1001)
                                  + "</sheets></workbook>"}},
         {QStringLiteral("mais de 1000 planilhas")}, defaults, 1000},

        // Date cells that hold no date.
        {"date-cell-month-13.xlsx", sheetData("<row r=\"4\"><c r=\"C4\" t=\"d\"><v>2024-13-45</v></c></row>"),
         {}, {QStringLiteral("planilha \"Plan1\", célula C4:"), QStringLiteral("data inválida (2024-13-45)")}},
        {"date-cell-text.xlsx", sheetData("<row r=\"4\"><c r=\"C4\" t=\"d\"><v>zzz</v></c></row>"),
         {}, {QStringLiteral("célula C4:"), QStringLiteral("data inválida (zzz)")}},
        {"date-cell-february-30.xlsx", sheetData("<row r=\"1\"><c r=\"A1\" t=\"d\"><v>2024-02-30T10:00:00</v></c></row>"),
         {}, {QStringLiteral("célula A1:"), QStringLiteral("data inválida")}},

        // A second cell at the place of another.
        {"same-reference-twice-in-a-row.xlsx", sheetData("<row r=\"2\"><c r=\"B2\"><v>1</v></c><c r=\"B2\"><v>2</v></c></row>"),
         {}, {QStringLiteral("planilha \"Plan1\", célula B2:"), QStringLiteral("aparece mais de uma vez")}},
        {"same-reference-in-two-rows.xlsx",
         sheetData("<row r=\"2\"><c r=\"B2\"><v>1</v></c></row><row r=\"2\"><c r=\"B2\" t=\"s\"><v>0</v></c></row>"),
         {}, {QStringLiteral("célula B2:"), QStringLiteral("aparece mais de uma vez")}},
        {"reference-and-next-place-meet.xlsx",
         sheetData("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row><row r=\"1\"><c><v>2</v></c></row>"),
         {}, {QStringLiteral("célula A1:"), QStringLiteral("aparece mais de uma vez")}},
        {"same-place-far-apart-out-of-order.xlsx",
         sheetData("<row r=\"3\"><c r=\"C3\"><v>1</v></c><c r=\"A3\"><v>2</v></c></row>"
                   "<row r=\"1\"><c r=\"A1\"><v>3</v></c></row><row r=\"3\"><c r=\"C3\"><v>4</v></c></row>"),
         {}, {QStringLiteral("célula C3:"), QStringLiteral("aparece mais de uma vez")}},
    };
    const QString base = folder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const QString path = base + QLatin1Char('/') + QString::fromLatin1(c.file);
        writeCrafted(path, c.worksheet, c.changes);
        QElapsedTimer timer;
        timer.start();
        try {
            readAll(path, c.limits);
            ADD_FAILURE() << "read without an error";
        } catch (const WorkbookError& e) {
            for (const QString& fragment : c.fragments)
                EXPECT_THAT(e.what(), testing::HasSubstr(fragment.toStdString()));
        } catch (const std::exception& e) {
            ADD_FAILURE() << "not a workbook error: " << e.what();
        }
        if (c.maxMilliseconds > 0) {
            EXPECT_LT(timer.elapsed(), testsupport::timeAllowance(c.maxMilliseconds));
        }
    }
}

// Cells out of the order of their places are found at their place and
// listed in the file's order; ISO dates read as dates, an empty one as an
// empty cell.
TEST(WorkbookTest, CellsOutOfOrderAndIsoDatesReadAtTheirPlace)
{
    const QString path = folder() + QStringLiteral("/fora-de-ordem.xlsx");
    writeCrafted(path, sheetData("<row r=\"3\"><c r=\"B3\" t=\"d\"><v>2024-02-29T10:30:00</v></c><c r=\"A3\"><v>7.50</v></c></row>"
                                 "<row r=\"1\"><c r=\"A1\" t=\"d\"><v>1899-12-31</v></c><c r=\"B1\" t=\"d\"><v></v></c>"
                                 "<c r=\"C1\" t=\"s\"><f>A1</f><v>1</v></c></row>"));
    const SheetContents sheet = Reader(path).sheet(0);
    QStringList order;
    for (const Cell& c : sheet.cells)
        order << cellReference(c.row, c.column);
    EXPECT_EQ(order.join(QLatin1Char(' ')), QStringLiteral("B3 A3 A1 B1 C1"));

    struct Row {
        int row, column;
        CellType type;
        QString text;
        QDateTime dateTime;
    };
    const Row rows[] = {
        {2, 1, CellType::Date, QStringLiteral("2024-02-29T10:30:00"), QDateTime(QDate(2024, 2, 29), QTime(10, 30))},
        {2, 0, CellType::Number, QStringLiteral("7.50"), {}},
        {0, 0, CellType::Date, QStringLiteral("1899-12-31"), QDateTime(QDate(1899, 12, 31), QTime(0, 0))},
        {0, 1, CellType::Empty, QString(), {}},
        {0, 2, CellType::Text, QStringLiteral("segundo"), {}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(cellReference(r.row, r.column).toStdString());
        const Cell* c = sheet.cell(r.row, r.column);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->type, r.type);
        EXPECT_EQ(c->text, r.text);
        EXPECT_EQ(sheet.text(r.row, r.column), r.text);
        EXPECT_EQ(c->dateTime, r.dateTime);
    }
    EXPECT_EQ(sheet.cell(2, 1)->number, dateSerial(QDateTime(QDate(2024, 2, 29), QTime(10, 30))));
    EXPECT_EQ(sheet.cell(0, 2)->formula, QStringLiteral("A1"));
    EXPECT_EQ(sheet.cell(1, 0), nullptr);
    EXPECT_EQ(sheet.cell(2, 2), nullptr);
    EXPECT_EQ(sheet.rowCount(), 3);
    EXPECT_EQ(sheet.columnCount(), 3);
}

TEST(WorkbookTest, CellsAtTheEdgesOfTheSheetReadAtTheirPlace)
{
    const QString path = folder() + QStringLiteral("/edges.xlsx");
    writeCrafted(path, sheetData("<row r=\"1\"><c r=\"A1\" t=\"s\"><v>1</v></c><c r=\"XFD1\" s=\"1\"><v>45351</v></c></row>"
                                 "<row r=\"2\"><c r=\"a2\"><v>2</v></c><c r=\"B2\"><v></v></c></row>"
                                 "<row r=\"3\"><c r=\"XFC3\"><v>4</v></c><c><v>5</v></c></row>"
                                 "<row r=\"1048575\"/><row><c r=\"XFD1048576\"><v>3</v></c></row>"));
    const SheetContents sheet = Reader(path).sheet(0);
    ASSERT_EQ(sheet.cells.size(), 7u);
    EXPECT_EQ(sheet.text(0, 0), QStringLiteral("segundo"));
    ASSERT_NE(sheet.cell(0, 16383), nullptr);
    EXPECT_EQ(sheet.cell(0, 16383)->dateTime, QDateTime(QDate(2024, 2, 29), QTime(0, 0)));
    EXPECT_EQ(sheet.cell(1, 0)->number, 2);
    EXPECT_EQ(sheet.cell(1, 1)->type, CellType::Empty);
    EXPECT_EQ(sheet.cell(2, 16383)->number, 5);
    EXPECT_EQ(sheet.cell(1048575, 16383)->number, 3);
    EXPECT_EQ(sheet.rowCount(), 1048576);
    EXPECT_EQ(sheet.columnCount(), 16384);
    // Places outside the sheet hold nothing, whatever their arithmetic.
    for (const auto& [row, column] : std::initializer_list<std::pair<int, int>>{{0, 16384}, {0, 1048576}, {1048576, 0}, {-1, 0}, {0, -1}}) {
        SCOPED_TRACE(testing::Message() << row << "," << column);
        EXPECT_EQ(sheet.cell(row, column), nullptr);
    }
}

TEST(WorkbookTest, AFloodOfColumnRangesReadsQuicklyAndTheLastRangeWins)
{
    // 30,000 ranges, each past the last column; the last sets two columns.
    const QString path = folder() + QStringLiteral("/column-ranges.xlsx");
    writeCrafted(path, "<cols>" + repeat("<col min=\"1\" max=\"16385\" width=\"9\"/>", 29999)
                           + "<col min=\"2\" max=\"3\" width=\"20\"/><col min=\"0\" max=\"5\" width=\"1\"/>"
                             "<col min=\"9\" max=\"8\" width=\"1\"/></cols>"
                           + sheetData("<row r=\"1\"><c r=\"A1\"><v>1</v></c></row>"));
    EXPECT_LT(QFileInfo(path).size(), 16 * 1024);
    QElapsedTimer timer;
    timer.start();
    const SheetContents sheet = Reader(path).sheet(0);
    const qint64 elapsed = timer.elapsed();
    EXPECT_LT(elapsed, testsupport::timeAllowance(1000));
    std::cout << "30,000 column ranges read in " << elapsed << " ms\n";
    ASSERT_EQ(sheet.columnWidths.size(), 16384u);
    EXPECT_EQ(sheet.columnWidths.begin()->first, 0);
    EXPECT_EQ(sheet.columnWidths.rbegin()->first, 16383);
    EXPECT_DOUBLE_EQ(sheet.columnWidths.at(0), 9);
    EXPECT_DOUBLE_EQ(sheet.columnWidths.at(1), 20);
    EXPECT_DOUBLE_EQ(sheet.columnWidths.at(2), 20);
    EXPECT_DOUBLE_EQ(sheet.columnWidths.at(3), 9);
    EXPECT_DOUBLE_EQ(sheet.columnWidths.at(16383), 9);
}

// One part of a written workbook, as its XML text.
QByteArray workbookPart(const QString& path, const char* part)
{
    unzFile z = unzOpen64(QFile::encodeName(path).constData());
    if (!z)
        return {};
    QByteArray out;
    if (unzLocateFile(z, part, 0) == UNZ_OK && unzOpenCurrentFile(z) == UNZ_OK) {
        char buffer[4096];
        for (int n; (n = unzReadCurrentFile(z, buffer, sizeof buffer)) > 0;)
            out.append(buffer, n);
        unzCloseCurrentFile(z);
    }
    unzClose(z);
    return out;
}

// Fills, font colours, alignment and borders reach the styles; a blank
// cell keeps its format; a comment is attached to its cell.
TEST(WorkbookTest, StyledCellsBlanksAndComments)
{
    const QString path = folder() + QStringLiteral("/estilos.xlsx");
    {
        Writer w(path);
        Sheet& s = w.addSheet(QStringLiteral("Zodurad"));
        CellFormat cabecalho;
        cabecalho.bold = true;
        cabecalho.fontColor = 0xFFFFFF;
        cabecalho.fillColor = 0x1F497D;
        cabecalho.align = CellFormat::Align::Right;
        s.writeText(0, 0, QStringLiteral("ATIVO"), cabecalho);
        s.writeBlank(0, 1, cabecalho);
        CellFormat marca;
        marca.fontName = QStringLiteral("Marlett");
        marca.align = CellFormat::Align::Center;
        marca.fontColor = 0xFF0000;
        marca.border = true;
        s.writeNumber(1, 2, 103, marca);
        s.writeComment(1, 0, QStringLiteral("Indica o retorno sobre as vendas mensais."));
        w.close();
    }
    const QByteArray estilos = workbookPart(path, "xl/styles.xml");
    EXPECT_TRUE(estilos.contains("FF1F497D")) << estilos.constData();
    EXPECT_TRUE(estilos.contains("FFFFFFFF"));
    EXPECT_TRUE(estilos.contains("FFFF0000"));
    EXPECT_TRUE(estilos.contains("Marlett"));
    EXPECT_TRUE(estilos.contains("horizontal=\"right\""));
    EXPECT_TRUE(estilos.contains("horizontal=\"center\""));
    EXPECT_TRUE(estilos.contains("<left style=\"thin\">"));
    const QByteArray folha = workbookPart(path, "xl/worksheets/sheet1.xml");
    EXPECT_TRUE(folha.contains("<c r=\"B1\" s=")) << folha.constData();
    const QByteArray notas = workbookPart(path, "xl/comments1.xml");
    EXPECT_TRUE(notas.contains("ref=\"A2\""));
    EXPECT_TRUE(notas.contains("Indica o retorno sobre as vendas mensais."));
    const SheetContents lida = Reader(path).sheet(0);
    EXPECT_EQ(lida.text(0, 0), QStringLiteral("ATIVO"));
    ASSERT_NE(lida.cell(1, 2), nullptr);
    EXPECT_EQ(lida.cell(1, 2)->number, 103);
}

}  // namespace
