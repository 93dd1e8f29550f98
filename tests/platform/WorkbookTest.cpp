#include "platform/workbook/Workbook.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <zip.h>

#include <cstring>
#include <functional>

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

}  // namespace
