#include "platform/report/Renderer.h"
#include "support/Referencias.h"
#include "platform/ui/ReportPreview.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"

#include <QTest>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>

using namespace platform::report;
using platform::Decimal;

namespace {

QString outFile(const QString& name)
{
    static const QString folder = testsupport::workFolder(QStringLiteral("report_engine"));
    return QDir(folder).filePath(name);
}

Decimal dec(const char* sql)
{
    return Decimal::fromSql(QString::fromLatin1(sql));
}

// Lines of the text with their runs of blanks made single, for comparing
// what pdftotext lays out.
QStringList squeezedLines(const QString& text)
{
    QStringList lines;
    for (QString line : text.split(QLatin1Char('\n'))) {
        line = line.simplified();
        if (!line.isEmpty())
            lines << line;
    }
    return lines;
}

// The sales of three sellers, grouped by seller: a page header with the
// page count, a group header and footer with the group's total and count,
// and the report's total in the summary.
struct SalesReport {
    MemoryRowSource rows{{QStringLiteral("VENDEDOR"), QStringLiteral("CLIENTE"), QStringLiteral("VALOR")}};
    Report report;

    SalesReport()
    {
        report.title = QStringLiteral("Vendas por vendedor");
        report.source = &rows;
        Band& header = report.addBand(BandKind::PageHeader, 80);
        header.addSystem(0, 0, 1200, 60, SystemData::ReportTitle).bold();
        header.addSystem(1400, 0, 500, 60, SystemData::PageOfCount).align(Qt::AlignRight | Qt::AlignVCenter);
        Group& g = report.addGroup(QStringLiteral("VENDEDOR"), 60, 60);
        g.header->addText(0, 0, 300, 50, QStringLiteral("Vendedor:"));
        g.header->addField(300, 0, 800, 50, QStringLiteral("VENDEDOR"));
        g.footer->addText(0, 0, 600, 50, QStringLiteral("Total do vendedor"));
        g.footer->addCount(700, 0, 200, 50, 0);
        g.footer->addSum(1300, 0, 500, 50, QStringLiteral("VALOR"), 0).withMask(QStringLiteral("###,##0.00"))
            .align(Qt::AlignRight | Qt::AlignVCenter);
        Band& detail = report.addBand(BandKind::Detail, 50);
        detail.addField(100, 0, 800, 50, QStringLiteral("CLIENTE"));
        detail.addField(1300, 0, 500, 50, QStringLiteral("VALOR")).withMask(QStringLiteral("###,##0.00"))
            .align(Qt::AlignRight | Qt::AlignVCenter);
        Band& summary = report.addBand(BandKind::Summary, 60);
        summary.addText(0, 0, 600, 50, QStringLiteral("Total geral"));
        summary.addCount(700, 0, 200, 50);
        summary.addSum(1300, 0, 500, 50, QStringLiteral("VALOR")).withMask(QStringLiteral("###,##0.00"))
            .align(Qt::AlignRight | Qt::AlignVCenter);
    }
    void add(const char* seller, const QString& client, Decimal value)
    {
        rows.append({QString::fromLatin1(seller), client, QVariant::fromValue(value)});
    }
};

TEST(ReportEngine, GroupAndReportTotalsToTheCent)
{
    SalesReport s;
    // Tenths that binary floating point cannot hold add up exactly.
    s.add("ANA", QStringLiteral("Cliente 1"), dec("0.10"));
    s.add("ANA", QStringLiteral("Cliente 2"), dec("0.20"));
    s.add("ANA", QStringLiteral("Cliente 3"), dec("1234567.01"));
    s.add("BRUNO", QStringLiteral("Cliente 4"), dec("-5.55"));
    s.add("CARLA", QStringLiteral("Cliente 5"), dec("999.99"));
    s.add("CARLA", QStringLiteral("Cliente 6"), dec("0.01"));
    const QString pdf = outFile(QStringLiteral("totais.pdf"));
    render(s.report).writePdf(pdf);

    const QStringList lines = squeezedLines(testsupport::pdfText(pdf));
    const QStringList expected = {
        QStringLiteral("Vendas por vendedor 1 de 1"),
        QStringLiteral("Vendedor: ANA"),
        QStringLiteral("Cliente 1 0,10"),
        QStringLiteral("Cliente 2 0,20"),
        QStringLiteral("Cliente 3 1.234.567,01"),
        QStringLiteral("Total do vendedor 3 1.234.567,31"),
        QStringLiteral("Vendedor: BRUNO"),
        QStringLiteral("Cliente 4 -5,55"),
        QStringLiteral("Total do vendedor 1 -5,55"),
        QStringLiteral("Vendedor: CARLA"),
        QStringLiteral("Cliente 5 999,99"),
        QStringLiteral("Cliente 6 0,01"),
        QStringLiteral("Total do vendedor 2 1.000,00"),
        QStringLiteral("Total geral 6 1.235.561,76"),
    };
    EXPECT_EQ(lines, expected);
}

TEST(ReportEngine, PagesBreakWithHeadersAndCountOnEveryPage)
{
    SalesReport s;
    for (int i = 1; i <= 150; ++i)
        s.add(i <= 100 ? "ANA" : "BRUNO", QStringLiteral("Cliente %1").arg(i), dec("10.00"));
    const Document doc = render(s.report);
    ASSERT_GE(doc.pageCount(), 3);
    const QString pdf = outFile(QStringLiteral("paginas.pdf"));
    doc.writePdf(pdf);

    const auto info = testsupport::pdfInfo(pdf);
    EXPECT_EQ(info.value(QStringLiteral("Pages")).toInt(), doc.pageCount());
    EXPECT_TRUE(info.value(QStringLiteral("Page size")).startsWith(QStringLiteral("595 x 842 pts (A4)")))
        << info.value(QStringLiteral("Page size")).toStdString();
    int clientes = 0;
    for (int page = 1; page <= doc.pageCount(); ++page) {
        SCOPED_TRACE(page);
        const QStringList lines = squeezedLines(testsupport::pdfPageText(pdf, page));
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(lines.first(), QStringLiteral("Vendas por vendedor %1 de %2").arg(page).arg(doc.pageCount()));
        clientes += int(lines.filter(QRegularExpression(QStringLiteral("^Cliente \\d+ 10,00$"))).size());
    }
    // Every row once, none lost or repeated at a page break.
    EXPECT_EQ(clientes, 150);
    const QString all = testsupport::pdfText(pdf);
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("Total do vendedor +100 +1\\.000,00"))));
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("Total do vendedor +50 +500,00"))));
    EXPECT_TRUE(all.contains(QRegularExpression(QStringLiteral("Total geral +150 +1\\.500,00"))));
}

TEST(ReportEngine, WrappedTextGrowsItsBand)
{
    MemoryRowSource rows({QStringLiteral("COD"), QStringLiteral("OBS")});
    const QString longText = QStringLiteral(
        "alfa bravo charlie delta echo foxtrot golf hotel india juliett kilo lima mike november oscar papa "
        "quebec romeo sierra tango uniform victor whiskey xray yankee zulu");
    rows.append({QStringLiteral("PRIMEIRO"), longText});
    rows.append({QStringLiteral("SEGUNDO"), QStringLiteral("curto")});
    Report report;
    report.source = &rows;
    Band& detail = report.addBand(BandKind::Detail, 50);
    detail.addField(0, 0, 400, 50, QStringLiteral("COD")).align(Qt::AlignLeft | Qt::AlignTop);
    detail.addField(500, 0, 500, 50, QStringLiteral("OBS")).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    const QString pdf = outFile(QStringLiteral("quebra.pdf"));
    render(report).writePdf(pdf);

    const QStringList lines = squeezedLines(testsupport::pdfText(pdf));
    const int first = int(lines.indexOf(QRegularExpression(QStringLiteral("PRIMEIRO .*"))));
    const int second = int(lines.indexOf(QRegularExpression(QStringLiteral("SEGUNDO .*"))));
    ASSERT_GE(first, 0);
    ASSERT_GT(second, first + 3) << lines.join(QLatin1Char('|')).toStdString();
    // Every word of the wrapped text lies above the next row, none beside it.
    const QString between = lines.mid(first, second - first).join(QLatin1Char(' '));
    for (const QString& word : longText.split(QLatin1Char(' ')))
        EXPECT_TRUE(between.contains(word)) << word.toStdString();
    EXPECT_EQ(lines[second], QStringLiteral("SEGUNDO curto"));
}

TEST(ReportEngine, EmptyReportPrintsOnlyWhenAsked)
{
    struct Case {
        const char* name;
        bool printIfEmpty;
        int pages;
    } cases[] = {{"printed_when_empty", true, 1}, {"nothing_when_empty", false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SalesReport s;
        s.report.printIfEmpty = c.printIfEmpty;
        Band& footer = s.report.addBand(BandKind::PageFooter, 50);
        footer.addText(0, 0, 600, 50, QStringLiteral("Rodapé"));
        const Document doc = render(s.report);
        ASSERT_EQ(doc.pageCount(), c.pages);
        if (c.pages == 0)
            continue;
        const QString pdf = outFile(QStringLiteral("vazio.pdf"));
        doc.writePdf(pdf);
        const QStringList lines = squeezedLines(testsupport::pdfText(pdf));
        const QStringList expected = {QStringLiteral("Vendas por vendedor 1 de 1"),
                                      QStringLiteral("Total geral 0 0,00"), QStringLiteral("Rodapé")};
        EXPECT_EQ(lines, expected);
    }
}

// Child bands follow their parent and may be suppressed one by one; a loop
// band prints its count on each row; the report's handler runs before the
// first band, and elements switched off there do not print.
TEST(ReportEngine, ChildAndLoopBandsFollowTheirTurn)
{
    struct Case {
        const char* name;
        bool primeiroFilho;  // the first child prints
        bool ocultaValor;    // the report's handler disables the value
        QStringList expected;
    } cases[] = {
        {"both_children", true, false,
         {"Bloco 1", "Bloco 2", "Bloco 3", "Resumo", "Filho um 10", "Filho dois"}},
        {"first_child_suppressed_value_off", false, true,
         {"Bloco", "Bloco", "Bloco", "Resumo", "Filho dois"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryRowSource rows{{QStringLiteral("N")}};
        rows.append({1});
        Report report;
        report.source = &rows;
        report.copies = 3;
        int volta = 0;
        Band& loop = report.addBand(BandKind::Loop, 60);
        loop.printCount = 3;
        loop.addText(0, 0, 300, 50, QStringLiteral("Bloco"));
        Element& numero = loop.addExpression(300, 0, 200, 50, [&volta](const Context&) { return QVariant(++volta); })
                              .withName(QStringLiteral("numero"));
        Band& resumo = report.addBand(BandKind::Summary, 60);
        resumo.addText(0, 0, 600, 50, QStringLiteral("Resumo"));
        Band& um = report.addChild(resumo, 60);
        um.addText(0, 0, 400, 50, QStringLiteral("Filho um"));
        um.addText(400, 0, 200, 50, QStringLiteral("10")).withName(QStringLiteral("valor"));
        um.beforePrint = [&c](Band&) { return c.primeiroFilho; };
        Band& dois = report.addChild(resumo, 60);
        dois.addText(0, 0, 600, 50, QStringLiteral("Filho dois"));
        report.beforePrint = [&] {
            numero.visible = !c.ocultaValor;
            report.element(QStringLiteral("valor"))->visible = !c.ocultaValor;
        };
        const Document doc = render(report);
        EXPECT_EQ(doc.copies, 3);
        QPrinter printer(QPrinter::HighResolution);
        doc.preparePrinter(printer);
        EXPECT_EQ(printer.copyCount(), 3);
        const QString pdf = outFile(QStringLiteral("filhos.pdf"));
        doc.writePdf(pdf);
        EXPECT_EQ(squeezedLines(testsupport::pdfText(pdf)), c.expected);
    }
}

TEST(ReportEngine, LandscapeTurnsTheSheet)
{
    SalesReport s;
    s.add("ANA", QStringLiteral("Cliente 1"), dec("1"));
    s.report.page.landscape = true;
    const QString pdf = outFile(QStringLiteral("paisagem.pdf"));
    render(s.report).writePdf(pdf);
    EXPECT_TRUE(testsupport::pdfInfo(pdf).value(QStringLiteral("Page size")).startsWith(
        QStringLiteral("842 x 595 pts (A4)")))
        << testsupport::pdfInfo(pdf).value(QStringLiteral("Page size")).toStdString();
}

// A sub-detail lists each master row's own rows, through the hook that
// positions them for the master.
TEST(ReportEngine, SubDetailFollowsItsMaster)
{
    MemoryRowSource orders({QStringLiteral("PEDIDO")});
    orders.append({1});
    orders.append({2});
    MemoryRowSource items({QStringLiteral("ITEM")});
    Report report;
    report.source = &orders;
    report.addBand(BandKind::Detail, 50).addField(0, 0, 600, 50, QStringLiteral("PEDIDO")).withMask(QStringLiteral("'Pedido '0"));
    Band& sub = report.addBand(BandKind::SubDetail, 50);
    sub.source = &items;
    sub.masterChanged = [](const RowSource& master, RowSource& detail) {
        auto& mem = static_cast<MemoryRowSource&>(detail);
        mem.clear();
        for (int i = 1; i <= master.value(QStringLiteral("PEDIDO")).toInt(); ++i)
            mem.append({QStringLiteral("item %1.%2").arg(master.value(QStringLiteral("PEDIDO")).toInt()).arg(i)});
    };
    sub.addField(200, 0, 600, 50, QStringLiteral("ITEM"));
    const QString pdf = outFile(QStringLiteral("subdetalhe.pdf"));
    render(report).writePdf(pdf);
    const QStringList expected = {QStringLiteral("Pedido 1"), QStringLiteral("item 1.1"), QStringLiteral("Pedido 2"),
                                  QStringLiteral("item 2.1"), QStringLiteral("item 2.2")};
    EXPECT_EQ(squeezedLines(testsupport::pdfText(pdf)), expected);
}

QByteArray pngOf(const QColor& colour, const QSize& size)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A small layout with every kind of drawing: frames, a shaded box, lines,
// texts in fonts and alignments, a picture from a blob field.
Report fixtureLayout(MemoryRowSource& rows)
{
    Report report;
    report.page.width = 1000;
    report.page.length = 600;
    report.page.leftMargin = report.page.rightMargin = report.page.topMargin = report.page.bottomMargin = 50;
    report.source = &rows;
    Band& title = report.addBand(BandKind::Title, 150);
    title.addFrame(0, 0, 900, 140, QColor(Qt::lightGray)).withPen(5);
    title.addText(20, 10, 860, 120, QStringLiteral("Relatório de Prova")).withSize(16).bold()
        .align(Qt::AlignCenter);
    Band& detail = report.addBand(BandKind::Detail, 120);
    detail.addImage(0, 10, 100, 100, QStringLiteral("FOTO"));
    detail.addField(150, 10, 450, 100, QStringLiteral("NOME")).withSize(12);
    detail.addField(600, 10, 300, 100, QStringLiteral("VALOR")).withMask(QStringLiteral("#,##0.00"))
        .align(Qt::AlignRight | Qt::AlignVCenter).withSize(12);
    detail.addLine(0, 118, 900, 0).withPen(3);
    rows.append({pngOf(Qt::red, {40, 40}), QStringLiteral("Primeira linha"), QVariant::fromValue(dec("1234.5"))});
    rows.append({pngOf(Qt::blue, {40, 40}), QStringLiteral("Segunda linha"), QVariant::fromValue(dec("-0.75"))});
    return report;
}

TEST(ReportEngine, RenderedPageMatchesTheStoredImage)
{
    MemoryRowSource rows({QStringLiteral("FOTO"), QStringLiteral("NOME"), QStringLiteral("VALOR")});
    Report report = fixtureLayout(rows);
    const QString pdf = outFile(QStringLiteral("imagem.pdf"));
    render(report).writePdf(pdf);
    const QImage page = testsupport::pdfPageImage(pdf, 1, 50);
    const QString stored = testsupport::caminhoFonte("/tests/fixtures/relatorio_prova.png");
    if (qEnvironmentVariableIsSet("ERP_WRITE_FIXTURES"))
        page.save(stored);
    const QImage expected(stored);
    ASSERT_FALSE(expected.isNull()) << stored.toStdString();
    EXPECT_LT(testsupport::imageDifference(page, expected), 0.01);

    // The pictures come from the blob field: red on the first row, blue on
    // the second (the page at 50 dpi: 1 mm is about 2 pixels).
    const auto at = [&](double xmm, double ymm) { return page.pixelColor(int(xmm * 50 / 25.4), int(ymm * 50 / 25.4)); };
    EXPECT_GT(at(10, 26).red(), 200);
    EXPECT_LT(at(10, 26).blue(), 60);
    EXPECT_GT(at(10, 38).blue(), 200);
    EXPECT_LT(at(10, 38).red(), 60);
}

TEST(ReportEngine, BarcodesDecodeToTheirDigits)
{
    // A boleto's 44 digits in Interleaved 2 of 5, and a QR code.
    const QString boleto = QStringLiteral("23793381286000000012345678901234567890123456");
    const QString qr = QStringLiteral("https://exemplo.com.br/nfce?p=35200114200166000187650010000000011000000019|2|1");
    ASSERT_EQ(boleto.size(), 44);
    MemoryRowSource rows({QStringLiteral("BARRAS")});
    rows.append({boleto});
    Report report;
    report.source = &rows;
    Band& detail = report.addBand(BandKind::Detail, 700);
    detail.addBarcode(0, 0, 1030, 130, BarcodeType::Interleaved2of5, QStringLiteral("BARRAS"));
    detail.addBarcode(0, 250, 400, 400, BarcodeType::QrCode, QString(), qr);
    detail.addBarcode(1000, 250, 800, 130, BarcodeType::Code128, QString(), QStringLiteral("NF123-ABC"));
    const QString pdf = outFile(QStringLiteral("barras.pdf"));
    render(report).writePdf(pdf);
    const QString png = outFile(QStringLiteral("barras.png"));
    ASSERT_TRUE(testsupport::pdfPageImage(pdf, 1, 300).save(png));
    QStringList found = testsupport::decodeBarcodes(png);
    found.sort();
    const QStringList expected = {QStringLiteral("CODE-128:NF123-ABC"), QStringLiteral("I2/5:") + boleto,
                                  QStringLiteral("QR-Code:") + qr};
    EXPECT_EQ(found, expected);
}

TEST(ReportEngine, BarcodeDataItsSymbologyRefusesFailsTheRender)
{
    struct Case {
        const char* name;
        BarcodeType type;
        const char* data;
    } cases[] = {{"odd_digit_count", BarcodeType::Interleaved2of5, "123"},
                 {"letters_in_2of5", BarcodeType::Interleaved2of5, "12AB"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Report report;
        report.printIfEmpty = true;
        report.addBand(BandKind::Summary, 100).addBarcode(0, 0, 500, 100, c.type, QString(), QString::fromLatin1(c.data));
        EXPECT_THROW(render(report), ReportError);
    }
}

// The 44 digits of a boleto's bar code, made different by a seed.
QString boletoDigits(int seed)
{
    return QStringLiteral("2379338128600000001234567890123456789012345%1").arg(seed);
}

// The codes zbarimg finds on a page of the PDF at 300 dpi.
QStringList codesOnPage(const QString& pdf, int page)
{
    const QString png = outFile(QFileInfo(pdf).completeBaseName() + QStringLiteral("_%1.png").arg(page));
    if (!testsupport::pdfPageImage(pdf, page, 300).save(png))
        return {QStringLiteral("(no image)")};
    QStringList found = testsupport::decodeBarcodes(png);
    found.sort();
    return found;
}

// Documents one per page, each numbered on its own ("Folha 1 de 2"), the
// report's pages numbered over all of them, and a document that runs onto
// a second page with its header (bar code included) printed again there.
TEST(ReportEngine, GroupsStartOnNewPagesRepeatTheirHeaderAndNumberTheirPages)
{
    MemoryRowSource rows({QStringLiteral("DOC"), QStringLiteral("BARRAS"), QStringLiteral("ITEM")});
    const struct {
        const char* doc;
        int items;
    } documents[] = {{"A", 2}, {"B", 30}, {"C", 1}};
    for (int d = 0; d < 3; ++d)
        for (int i = 1; i <= documents[d].items; ++i)
            rows.append({QString::fromLatin1(documents[d].doc), boletoDigits(d), QStringLiteral("Item %1").arg(i)});
    Report report;
    report.page.width = 1480;
    report.page.length = 2100;
    report.source = &rows;
    Band& header = report.addBand(BandKind::PageHeader, 80);
    header.addText(0, 0, 600, 60, QStringLiteral("Documentos"));
    header.addSystem(800, 0, 480, 60, SystemData::PageOfCount).align(Qt::AlignRight | Qt::AlignVCenter);
    Group& g = report.addGroup(QStringLiteral("DOC"), 230, 60);
    g.startOnNewPage = true;
    g.repeatHeader = true;
    g.header->addText(0, 0, 300, 60, QStringLiteral("Documento"));
    g.header->addField(300, 0, 200, 60, QStringLiteral("DOC"));
    g.header->addText(800, 0, 200, 60, QStringLiteral("Folha"));
    g.header->addSystem(1000, 0, 280, 60, SystemData::PageOfCount, 0).align(Qt::AlignRight | Qt::AlignVCenter);
    g.header->addBarcode(0, 80, 1030, 130, BarcodeType::Interleaved2of5, QStringLiteral("BARRAS"));
    g.footer->addText(0, 0, 600, 60, QStringLiteral("Total do documento"));
    g.footer->addCount(800, 0, 200, 60, 0);
    report.addBand(BandKind::Detail, 60).addField(100, 0, 600, 60, QStringLiteral("ITEM"));
    const Document doc = render(report);
    ASSERT_EQ(doc.pageCount(), 4);
    const QString pdf = outFile(QStringLiteral("documentos.pdf"));
    doc.writePdf(pdf);

    const struct Page {
        const char* doc;
        const char* sheet;
        int seed;
        bool footer;
    } pages[] = {{"A", "1 de 1", 0, true}, {"B", "1 de 2", 1, false}, {"B", "2 de 2", 1, true}, {"C", "1 de 1", 2, true}};
    QStringList items[3];
    for (int page = 1; page <= 4; ++page) {
        SCOPED_TRACE(page);
        const Page& expected = pages[page - 1];
        const QStringList lines = squeezedLines(testsupport::pdfPageText(pdf, page));
        ASSERT_GE(lines.size(), 3) << lines.join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(lines[0], QStringLiteral("Documentos %1 de 4").arg(page));
        EXPECT_EQ(lines[1], QStringLiteral("Documento %1 Folha %2").arg(QLatin1String(expected.doc),
                                                                         QLatin1String(expected.sheet)));
        const int d = expected.seed;
        items[d] << lines.filter(QRegularExpression(QStringLiteral("^Item \\d+$")));
        EXPECT_EQ(lines.last() == QStringLiteral("Total do documento %1").arg(documents[d].items), expected.footer)
            << lines.last().toStdString();
        EXPECT_EQ(codesOnPage(pdf, page), QStringList{QStringLiteral("I2/5:") + boletoDigits(d)});
    }
    // Every item of every document once, in order, none lost at the break.
    for (int d = 0; d < 3; ++d) {
        QStringList expected;
        for (int i = 1; i <= documents[d].items; ++i)
            expected << QStringLiteral("Item %1").arg(i);
        EXPECT_EQ(items[d], expected) << documents[d].doc;
    }
}

// A cover page, then one row per page; the last row's break adds no empty
// page.
TEST(ReportEngine, BandEndsItsPage)
{
    MemoryRowSource rows({QStringLiteral("LINHA")});
    for (int i = 1; i <= 3; ++i)
        rows.append({QStringLiteral("Linha %1").arg(i)});
    Report report;
    report.source = &rows;
    Band& title = report.addBand(BandKind::Title, 100);
    title.addText(0, 0, 1000, 100, QStringLiteral("Capa do relatório"));
    title.newPageAfter = true;
    report.addBand(BandKind::ColumnHeader, 60).addText(0, 0, 600, 60, QStringLiteral("Coluna"));
    Band& detail = report.addBand(BandKind::Detail, 60);
    detail.addField(0, 0, 600, 60, QStringLiteral("LINHA"));
    detail.newPageAfter = true;
    report.addBand(BandKind::PageFooter, 60).addSystem(0, 0, 600, 60, SystemData::PageOfCount);
    const Document doc = render(report);
    ASSERT_EQ(doc.pageCount(), 4);
    const QString pdf = outFile(QStringLiteral("nova_pagina.pdf"));
    doc.writePdf(pdf);
    const QStringList expected[] = {
        {QStringLiteral("Capa do relatório"), QStringLiteral("1 de 4")},
        {QStringLiteral("Coluna"), QStringLiteral("Linha 1"), QStringLiteral("2 de 4")},
        {QStringLiteral("Coluna"), QStringLiteral("Linha 2"), QStringLiteral("3 de 4")},
        {QStringLiteral("Coluna"), QStringLiteral("Linha 3"), QStringLiteral("4 de 4")},
    };
    for (int page = 1; page <= 4; ++page)
        EXPECT_EQ(squeezedLines(testsupport::pdfPageText(pdf, page)), expected[page - 1]) << page;
}

// Three reports as one document: the second goes on under the first on
// the same page, the third runs onto a second page with its own page
// header; pages count the whole document, each page carries the footer of
// the report that finishes it, a report without rows adds nothing and a
// picture marked for the last page shows only there.
TEST(ReportEngine, CompositeReportsFollowOneAnother)
{
    MemoryRowSource one({QStringLiteral("T")}), none({QStringLiteral("T")}), many({QStringLiteral("T")});
    one.append({QStringLiteral("Cabeçalho do pedido")});
    for (int i = 1; i <= 60; ++i)
        many.append({QStringLiteral("Item %1").arg(i)});
    Report a, b, c, d;
    a.copies = 3;
    a.source = &one;
    a.addBand(BandKind::Detail, 60).addField(0, 0, 1000, 60, QStringLiteral("T"));
    a.addBand(BandKind::PageFooter, 60).addText(0, 0, 1000, 60, QStringLiteral("Rodapé A"));
    b.source = &none;
    b.addBand(BandKind::Detail, 60).addField(0, 0, 1000, 60, QStringLiteral("T"));
    c.source = &one;
    c.addBand(BandKind::Title, 60).addText(0, 0, 1000, 60, QStringLiteral("Título C"));
    c.addBand(BandKind::Detail, 60).addText(0, 0, 1000, 60, QStringLiteral("Endereço C"));
    d.source = &many;
    d.addBand(BandKind::PageHeader, 60).addText(0, 0, 1000, 60, QStringLiteral("Cabeçalho D"));
    d.addBand(BandKind::Detail, 50).addField(0, 0, 1000, 50, QStringLiteral("T"));
    Band& footer = d.addBand(BandKind::PageFooter, 120);
    footer.addSystem(0, 0, 600, 60, SystemData::PageOfCount);
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    footer.addImage(1000, 0, 200, 100).image = red;
    footer.elements().back()->lastPageOnly = true;

    const Document doc = renderComposite({&a, &b, &c, &d});
    ASSERT_EQ(doc.pageCount(), 2);
    EXPECT_EQ(doc.copies, 3);
    const QString pdf = outFile(QStringLiteral("composto.pdf"));
    doc.writePdf(pdf);
    const QStringList p1 = squeezedLines(testsupport::pdfPageText(pdf, 1));
    const QStringList p2 = squeezedLines(testsupport::pdfPageText(pdf, 2));
    ASSERT_GE(p1.size(), 4);
    EXPECT_EQ(p1.mid(0, 4), (QStringList{QStringLiteral("Cabeçalho do pedido"), QStringLiteral("Título C"),
                                         QStringLiteral("Endereço C"), QStringLiteral("Item 1")}));
    EXPECT_EQ(p1.last(), QStringLiteral("1 de 2"));
    EXPECT_FALSE(p1.contains(QStringLiteral("Rodapé A")));
    EXPECT_FALSE(p1.contains(QStringLiteral("Cabeçalho D"))) << "a continued page keeps the header it has";
    ASSERT_FALSE(p2.isEmpty());
    EXPECT_EQ(p2.first(), QStringLiteral("Cabeçalho D"));
    EXPECT_EQ(p2.last(), QStringLiteral("2 de 2"));
    EXPECT_EQ((p1 + p2).filter(QRegularExpression(QStringLiteral("^Item \\d+$"))).size(), 60);
    const auto redPixels = [&](int index) {
        const QImage img = doc.pageImage(index, 50);
        int n = 0;
        for (int y = img.height() / 2; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                n += img.pixelColor(x, y) == QColor(Qt::red);
        return n;
    };
    EXPECT_EQ(redPixels(0), 0);
    EXPECT_GT(redPixels(1), 0);
}

// The PDF written a page at a time holds the very pages of the PDF of the
// whole document: a report with "x de y" on every page (counted by a first
// layout), one with page numbers alone, one that numbers the pages of its
// groups (laid out whole first), and reports laid out as one document with
// a picture on the last page only.
TEST(ReportEngine, PdfWrittenPageByPageHoldsTheSamePages)
{
    SalesReport vendas;
    // Enough pages for their texts to fill several of the document's blocks, let go as the pages are painted.
    for (int i = 1; i <= 3000; ++i)
        vendas.add(i <= 2000 ? "ANA" : "BRUNO", QStringLiteral("Cliente %1 com o nome por extenso").arg(i), dec("10.00"));

    MemoryRowSource linhas({QStringLiteral("LINHA")});
    for (int i = 1; i <= 200; ++i)
        linhas.append({QStringLiteral("Linha %1").arg(i)});
    Report numeros;
    numeros.source = &linhas;
    numeros.addBand(BandKind::Detail, 60).addField(0, 0, 600, 60, QStringLiteral("LINHA"));
    numeros.addBand(BandKind::PageFooter, 60).addSystem(0, 0, 600, 60, SystemData::PageNumber);

    MemoryRowSource docs({QStringLiteral("DOC"), QStringLiteral("ITEM")});
    for (int d = 0; d < 3; ++d)
        for (int i = 1; i <= 40 * (d + 1); ++i)
            docs.append({QStringLiteral("D%1").arg(d), QStringLiteral("Item %1").arg(i)});
    Report grupos;
    grupos.source = &docs;
    Group& g = grupos.addGroup(QStringLiteral("DOC"), 60, 0);
    g.startOnNewPage = true;
    g.header->addField(0, 0, 300, 60, QStringLiteral("DOC"));
    g.header->addSystem(800, 0, 280, 60, SystemData::PageOfCount, 0);
    grupos.addBand(BandKind::Detail, 60).addField(100, 0, 600, 60, QStringLiteral("ITEM"));

    MemoryRowSource um({QStringLiteral("T")}), muitos({QStringLiteral("T")});
    um.append({QStringLiteral("Cabeçalho do pedido")});
    for (int i = 1; i <= 150; ++i)
        muitos.append({QStringLiteral("Item %1").arg(i)});
    Report a, b;
    a.source = &um;
    a.addBand(BandKind::Detail, 60).addField(0, 0, 1000, 60, QStringLiteral("T"));
    b.source = &muitos;
    b.addBand(BandKind::Detail, 50).addField(0, 0, 1000, 50, QStringLiteral("T"));
    Band& rodape = b.addBand(BandKind::PageFooter, 120);
    rodape.addSystem(0, 0, 600, 60, SystemData::PageOfCount);
    QImage red(40, 40, QImage::Format_RGB32);
    red.fill(Qt::red);
    rodape.addImage(1000, 0, 200, 100).image = red;
    rodape.elements().back()->lastPageOnly = true;

    const QDateTime quando(QDate(2025, 3, 17), QTime(10, 0));
    struct Caso {
        const char* nome;
        std::function<Document()> inteiro;
        std::function<void(const QString&)> porPagina;
    };
    const Caso casos[] = {
        {"page of count", [&] { return render(vendas.report, quando); },
         [&](const QString& f) { writePdf(vendas.report, f, quando); }},
        {"page numbers", [&] { return render(numeros, quando); }, [&](const QString& f) { writePdf(numeros, f, quando); }},
        {"group pages", [&] { return render(grupos, quando); }, [&](const QString& f) { writePdf(grupos, f, quando); }},
        {"composite", [&] { return renderComposite({&a, &b}, quando); },
         [&](const QString& f) { writePdfComposite({&a, &b}, f, quando); }},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const Document doc = c.inteiro();
        ASSERT_GE(doc.pageCount(), 3);
        const QString inteiro = outFile(QStringLiteral("inteiro.pdf"));
        const QString paginado = outFile(QStringLiteral("paginado.pdf"));
        doc.writePdf(inteiro);
        c.porPagina(paginado);
        EXPECT_EQ(testsupport::pdfInfo(paginado).value(QStringLiteral("Pages")).toInt(), doc.pageCount());
        EXPECT_EQ(testsupport::pdfText(paginado).toStdString(), testsupport::pdfText(inteiro).toStdString());
        // The last page, where a picture may print on it alone.
        EXPECT_LT(testsupport::imageDifference(testsupport::pdfPageImage(paginado, doc.pageCount(), 40),
                                               testsupport::pdfPageImage(inteiro, doc.pageCount(), 40)),
                  0.001);
    }
}

// A band's handler reads where it would start (the print position, from
// the top of the sheet), and a band ending its page at the end of one
// report moves the next report of a composite to a new page: the report
// that follows a short one shares its page, the one after a long one does
// not.
TEST(ReportEngine, PrintPositionAndABreakCarriedToTheNextReport)
{
    Report primeiro, segundo;
    MemoryRowSource linhas({QStringLiteral("T")});
    primeiro.source = &linhas;
    primeiro.addBand(BandKind::Detail, 100).addField(0, 0, 1000, 60, QStringLiteral("T"));
    std::vector<qreal> posicoes;
    EXPECT_EQ(primeiro.layout, nullptr);
    Band& fim = primeiro.addBand(BandKind::Summary, 0);
    fim.beforePrint = [&](Band& b) {
        posicoes.push_back(primeiro.layout ? primeiro.layout->printPosition() : -1);
        b.newPageAfter = posicoes.back() > 1400;
        return true;
    };
    segundo.printIfEmpty = true;
    segundo.addBand(BandKind::Title, 60).addText(0, 0, 1000, 60, QStringLiteral("Segunda via"));
    const struct {
        int linhas;
        qreal posicao;
        int paginas;
    } casos[] = {{5, 600, 1}, {14, 1500, 2}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.linhas);
        linhas.clear();
        for (int i = 0; i < c.linhas; ++i)
            linhas.append({QStringLiteral("Linha %1").arg(i)});
        posicoes.clear();
        const Document doc = renderComposite({&primeiro, &segundo});
        ASSERT_EQ(posicoes.size(), 1u);
        EXPECT_EQ(posicoes[0], c.posicao);  // top margin 100 + 100 a line
        EXPECT_EQ(doc.pageCount(), c.paginas);
        const auto& ultima = doc.pages.back();
        ASSERT_FALSE(ultima.empty());
        EXPECT_EQ(ultima.back().text, QStringLiteral("Segunda via"));
        EXPECT_EQ(ultima.back().rect.top(), c.paginas == 1 ? c.posicao : 100);
        EXPECT_EQ(primeiro.layout, nullptr);
    }
}

// A band's handler sets its height for each row (a picture row taller than
// a plain one), and a memo filled by code keeps its lines and columns in a
// fixed-pitch font.
TEST(ReportEngine, BandHeightPerRowAndFixedPitchMemo)
{
    MemoryRowSource rows({QStringLiteral("FOTO")});
    rows.append({QStringLiteral("S")});
    rows.append({QStringLiteral("N")});
    Report report;
    report.source = &rows;
    Band& detail = report.addBand(BandKind::Detail, 60);
    detail.addField(0, 0, 400, 50, QStringLiteral("FOTO"));
    detail.beforePrint = [&](Band& b) {
        b.height = rows.text(QStringLiteral("FOTO")) == QLatin1String("S") ? 400 : 60;
        return true;
    };
    QFont mono(QStringLiteral("DejaVu Sans Mono"));
    mono.setStyleHint(QFont::Monospace);
    mono.setPointSizeF(8);
    Band& summary = report.addBand(BandKind::Summary, 50);
    summary.addExpression(0, 0, 1800, 50, [](const Context&) {
        return QStringLiteral("01  10/04/2025  100,00    02  10/05/2025  100,00\n"
                              "03  10/06/2025  1.100,00  04  10/07/2025  100,00");
    }).withFont(mono).wrap().align(Qt::AlignLeft | Qt::AlignTop);
    const Document doc = render(report);
    ASSERT_EQ(doc.pageCount(), 1);
    std::vector<qreal> y;
    for (const PlacedItem& item : doc.pages[0])
        y.push_back(item.rect.y());
    ASSERT_EQ(y.size(), 3u);
    EXPECT_EQ(y[1] - y[0], 400);
    EXPECT_EQ(y[2] - y[1], 60);
    EXPECT_GT(doc.pages[0][2].rect.height(), 50) << "two lines grow the memo";
    const QString pdf = outFile(QStringLiteral("memo.pdf"));
    doc.writePdf(pdf);
    // Same characters, same place: the second column lines up.
    const QStringList lines = testsupport::pdfText(pdf).split(QLatin1Char('\n'));
    const QStringList first = lines.filter(QStringLiteral("10/04/2025"));
    const QStringList second = lines.filter(QStringLiteral("10/06/2025"));
    ASSERT_EQ(first.size(), 1);
    ASSERT_EQ(second.size(), 1);
    EXPECT_EQ(first[0].indexOf(QStringLiteral("02 ")), second[0].indexOf(QStringLiteral("04 ")))
        << first[0].toStdString() << "\n" << second[0].toStdString();
}

// Labels down three columns of a given width and gap: a full column goes
// on at the top of the next, the last one on a new page; the page header
// spans the page and the band's own moves and height hold per row.
TEST(ReportEngine, DetailFlowsDownColumnsWithTheirGap)
{
    MemoryRowSource rows({QStringLiteral("N")});
    for (int i = 1; i <= 10; ++i)
        rows.append({i});
    Report report;
    report.source = &rows;
    report.page.topMargin = 100;
    report.page.bottomMargin = 100;
    report.page.length = 1000;  // 800 of body: three labels a column under the header
    report.page.leftMargin = 50;
    report.columns = 3;
    report.columnWidth = 600;
    report.columnGap = 30;
    EXPECT_EQ(report.columnPitch(), 630);
    report.addBand(BandKind::PageHeader, 100).addText(0, 0, 1900, 50, QStringLiteral("Cabeçalho"));
    Band& label = report.addBand(BandKind::Detail, 220);
    Element& n = label.addField(10, 0, 300, 50, QStringLiteral("N"));
    label.beforePrint = [&](Band& b) {
        // The fourth row moves its text and grows its band.
        const bool quarta = rows.value(QStringLiteral("N")).toInt() == 4;
        n.y = quarta ? 20 : 0;
        b.height = quarta ? 240 : 220;
        return true;
    };
    const Document doc = render(report);
    ASSERT_EQ(doc.pageCount(), 2);
    const auto where = [&](int page, const QString& text) {
        for (const PlacedItem& item : doc.pages[std::size_t(page)])
            if (item.text == text)
                return item.rect.topLeft();
        return QPointF(-1, -1);
    };
    EXPECT_EQ(where(0, QStringLiteral("Cabeçalho")), QPointF(50, 100));
    EXPECT_EQ(where(0, QStringLiteral("1")), QPointF(60, 200));
    EXPECT_EQ(where(0, QStringLiteral("2")), QPointF(60, 420));
    EXPECT_EQ(where(0, QStringLiteral("3")), QPointF(60, 640));
    EXPECT_EQ(where(0, QStringLiteral("4")), QPointF(690, 220));
    EXPECT_EQ(where(0, QStringLiteral("5")), QPointF(690, 440));
    EXPECT_EQ(where(0, QStringLiteral("6")), QPointF(690, 660));
    EXPECT_EQ(where(0, QStringLiteral("7")), QPointF(1320, 200));
    EXPECT_EQ(where(0, QStringLiteral("8")), QPointF(1320, 420));
    EXPECT_EQ(where(0, QStringLiteral("9")), QPointF(1320, 640));
    EXPECT_EQ(where(1, QStringLiteral("Cabeçalho")), QPointF(50, 100));
    EXPECT_EQ(where(1, QStringLiteral("10")), QPointF(60, 200));
}

// An element in a bar code's quiet zone is refused with a message naming
// both; white enough around the code (a linear code needs it only at its
// sides) renders a code that reads.
TEST(ReportEngine, BarcodeKeepsItsQuietZone)
{
    const QString boleto = boletoDigits(7);
    const QString qr = QStringLiteral("https://exemplo.com.br/q");
    struct Case {
        const char* name;
        BarcodeType type;
        QRect code;   // the code's rectangle on the band
        QRect other;  // a text, or a frame when frame is set
        bool frame;
        const char* refusal;  // the white asked for; empty: accepted
    } cases[] = {
        // Ten bars of 0.254 mm beside the 2 of 5; four modules of 1.2 mm
        // round the QR (25 modules in 30 mm).
        {"text_1mm_left_of_2of5", BarcodeType::Interleaved2of5, {300, 100, 1030, 130}, {0, 100, 290, 60}, false, "2,5 mm"},
        {"text_1mm_right_of_qr", BarcodeType::QrCode, {0, 100, 300, 300}, {310, 200, 400, 60}, false, "4,8 mm"},
        {"text_1mm_under_qr", BarcodeType::QrCode, {0, 100, 300, 300}, {0, 410, 400, 60}, false, "4,8 mm"},
        {"frame_1mm_round_2of5", BarcodeType::Interleaved2of5, {300, 100, 1030, 130}, {290, 90, 1050, 150}, true, "2,5 mm"},
        {"text_1mm_over_2of5", BarcodeType::Interleaved2of5, {300, 100, 1030, 130}, {300, 30, 600, 60}, false, ""},
        {"text_3mm_left_of_2of5", BarcodeType::Interleaved2of5, {300, 100, 1030, 130}, {0, 100, 270, 60}, false, ""},
        {"frame_4mm_round_2of5", BarcodeType::Interleaved2of5, {300, 100, 1030, 130}, {260, 60, 1110, 210}, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Report report;
        report.printIfEmpty = true;
        Band& band = report.addBand(BandKind::Summary, 500);
        const QString data = c.type == BarcodeType::QrCode ? qr : boleto;
        band.addBarcode(c.code.x(), c.code.y(), c.code.width(), c.code.height(), c.type, QString(), data)
            .withName(QStringLiteral("CODIGO"));
        // A text ends at its box's edge nearest the code.
        const QRect& o = c.other;
        if (c.frame)
            band.addFrame(o.x(), o.y(), o.width(), o.height()).withName(QStringLiteral("VIZINHO"));
        else
            band.addText(o.x(), o.y(), o.width(), o.height(), QStringLiteral("Sacado"))
                .withName(QStringLiteral("VIZINHO"))
                .align((o.x() < c.code.x() ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
        if (*c.refusal) {
            try {
                render(report);
                ADD_FAILURE() << "rendered";
            } catch (const ReportError& e) {
                const QString message = QString::fromStdString(e.what());
                EXPECT_TRUE(message.contains(QStringLiteral("código de barras CODIGO")) && message.contains(QStringLiteral("VIZINHO"))
                            && message.contains(QLatin1String(c.refusal)))
                    << e.what();
            }
            continue;
        }
        const QString pdf = outFile(QStringLiteral("margem_%1.pdf").arg(QLatin1String(c.name)));
        render(report).writePdf(pdf);
        const QString prefix = c.type == BarcodeType::QrCode ? QStringLiteral("QR-Code:") : QStringLiteral("I2/5:");
        EXPECT_EQ(codesOnPage(pdf, 1), QStringList{prefix + data});
    }
}

// A query of the data layer feeds the report; NUMERIC columns add up
// exactly through the adapter.
class ReportQuerySource : public testsupport::DatabaseSuite {};

TEST_F(ReportQuerySource, SumsNumericColumnsExactly)
{
    platform::db::Query q(&shared::mainConnection().IBDezeridi);
    q.setSql(QStringLiteral(
        "select 'A' as G, cast(0.10 as numeric(15,2)) as V from rdb$database union all "
        "select 'A', cast(0.20 as numeric(15,2)) from rdb$database union all "
        "select 'B', cast(922337203685.47 as numeric(18,2)) from rdb$database union all "
        "select 'B', cast(0.01 as numeric(18,2)) from rdb$database"));
    QueryRowSource source(q);
    Report report;
    report.source = &source;
    Group& g = report.addGroup(QStringLiteral("G"), 0, 50);
    g.footer->addField(0, 0, 200, 50, QStringLiteral("G"));
    g.footer->addSum(300, 0, 800, 50, QStringLiteral("V"), 0).withMask(QStringLiteral("#,##0.00"));
    report.addBand(BandKind::Summary, 50).addSum(300, 0, 800, 50, QStringLiteral("V")).withMask(QStringLiteral("#,##0.00"));
    const QString pdf = outFile(QStringLiteral("consulta.pdf"));
    render(report).writePdf(pdf);
    const QStringList expected = {QStringLiteral("A 0,30"), QStringLiteral("B 922.337.203.685,48"),
                                  QStringLiteral("922.337.203.685,78")};
    EXPECT_EQ(squeezedLines(testsupport::pdfText(pdf)), expected);
}

// A query walked forward only keeps one row: a group's footer still prints
// on the group's last row and the next group keeps its first row.
TEST_F(ReportQuerySource, ForwardOnlyQueryKeepsEveryRowAcrossGroupBreaks)
{
    platform::db::Query q(&shared::mainConnection().IBDezeridi);
    q.setForwardOnly(true);
    q.setSql(QStringLiteral(
        "select 'A' as G, 'a1' as N from rdb$database union all select 'A', 'a2' from rdb$database union all "
        "select 'B', 'b1' from rdb$database union all select 'B', 'b2' from rdb$database union all "
        "select 'C', 'c1' from rdb$database"));
    QueryRowSource source(q);
    Report report;
    report.source = &source;
    report.addBand(BandKind::Detail, 50).addField(0, 0, 300, 50, QStringLiteral("N"));
    Group& g = report.addGroup(QStringLiteral("G"), 0, 50);
    g.footer->addText(0, 0, 200, 50, QStringLiteral("fim"));
    g.footer->addField(250, 0, 200, 50, QStringLiteral("N"));
    g.footer->addCount(500, 0, 200, 50, 0);
    const QString pdf = outFile(QStringLiteral("consulta_avante.pdf"));
    render(report).writePdf(pdf);
    const QStringList expected = {QStringLiteral("a1"), QStringLiteral("a2"), QStringLiteral("fim a2 2"), QStringLiteral("b1"),
                                  QStringLiteral("b2"), QStringLiteral("fim b2 2"), QStringLiteral("c1"), QStringLiteral("fim c1 1")};
    EXPECT_EQ(squeezedLines(testsupport::pdfText(pdf)), expected);
}

// A report that counts its pages first walks its rows twice: a query
// walked forward only runs again for the second pass, which lists every
// row, not the last one alone.
TEST_F(ReportQuerySource, ForwardOnlyQueryIsReadAgainForAPageCount)
{
    platform::db::Query q(&shared::mainConnection().IBDezeridi);
    q.setForwardOnly(true);
    q.setSql(QStringLiteral("with recursive n as (select 1 as I from rdb$database union all select I + 1 from n where I < 150)"
                            " select 'Linha ' || I as T from n"));
    QueryRowSource source(q);
    Report report;
    report.source = &source;
    report.addBand(BandKind::Detail, 60).addField(0, 0, 600, 60, QStringLiteral("T"));
    report.addBand(BandKind::PageFooter, 60).addSystem(0, 0, 600, 60, SystemData::PageOfCount);
    const QDateTime quando(QDate(2025, 3, 17), QTime(10, 0));
    const QString paginado = outFile(QStringLiteral("consulta_paginada.pdf"));
    writePdf(report, paginado, quando);
    const Document doc = render(report, quando);
    ASSERT_GE(doc.pageCount(), 3);
    const QString inteiro = outFile(QStringLiteral("consulta_inteira.pdf"));
    doc.writePdf(inteiro);
    const QString texto = testsupport::pdfText(paginado);
    EXPECT_EQ(texto.toStdString(), testsupport::pdfText(inteiro).toStdString());
    const QStringList linhas = squeezedLines(texto);
    EXPECT_TRUE(linhas.contains(QStringLiteral("Linha 1")));
    EXPECT_TRUE(linhas.contains(QStringLiteral("Linha 150")));
}

TEST(ReportPreviewWidget, ZoomsPagesPrintsAndSaves)
{
    SalesReport s;
    for (int i = 1; i <= 150; ++i)
        s.add("ANA", QStringLiteral("Cliente %1").arg(i), dec("1.00"));
    platform::ui::ReportPreview preview(render(s.report));
    preview.resize(800, 900);
    preview.show();
    const int pages = preview.pageCount();
    ASSERT_GE(pages, 3);

    preview.fitWidth();
    const QSize wide = preview.pageSize();
    preview.fitPage();
    const QSize whole = preview.pageSize();
    EXPECT_GT(wide.width(), whole.width());
    // Fitted to the page, the whole sheet is in sight.
    EXPECT_LE(whole.height(), 900);
    preview.setZoom(2.0);
    EXPECT_NEAR(preview.pageSize().width(), 2 * 210 / 25.4 * preview.logicalDpiX(), 3);
    preview.zoomOut();
    EXPECT_DOUBLE_EQ(preview.zoom(), 1.6);

    const struct Step {
        const char* button;
        int page;
    } steps[] = {{"btnProxima", 1}, {"btnUltima", pages - 1}, {"btnProxima", pages - 1},
                 {"btnAnterior", pages - 2}, {"btnPrimeira", 0}, {"btnAnterior", 0}};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.button);
        auto* b = preview.findChild<QToolButton*>(QString::fromLatin1(step.button));
        ASSERT_NE(b, nullptr);
        b->click();
        EXPECT_EQ(preview.currentPage(), step.page);
    }

    // The printer (here a PDF file) and the saved PDF carry the same pages.
    const QString printed = outFile(QStringLiteral("impresso.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    preview.document().preparePrinter(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    preview.printTo(printer);
    const QString saved = outFile(QStringLiteral("salvo.pdf"));
    preview.saveTo(saved);
    EXPECT_EQ(testsupport::pdfInfo(printed).value(QStringLiteral("Pages")).toInt(), pages);
    EXPECT_EQ(testsupport::pdfText(printed), testsupport::pdfText(saved));
    EXPECT_LT(testsupport::imageDifference(testsupport::pdfPageImage(printed, 2, 50),
                                           testsupport::pdfPageImage(saved, 2, 50)),
              0.002);
}

}  // namespace

namespace {

// What a page places, item by item, to compare two layouts of one report.
QStringList placed(const std::vector<PlacedItem>& page)
{
    QStringList items;
    for (const PlacedItem& item : page)
        items << QStringLiteral("%1 %2,%3 %4x%5 %6")
                     .arg(quintptr(item.element))
                     .arg(item.rect.x())
                     .arg(item.rect.y())
                     .arg(item.rect.width())
                     .arg(item.rect.height())
                     .arg(item.text);
    return items;
}

// The sales report followed by a one-page summary report: a composite
// whose first report runs over many pages.
struct SalesAndSummary {
    SalesReport sales;
    MemoryRowSource lines{{QStringLiteral("T")}};
    Report summary;

    explicit SalesAndSummary(int rows)
    {
        for (int i = 1; i <= rows; ++i)
            sales.add(i <= rows / 2 ? "ANA" : "BRUNO", QStringLiteral("Cliente %1").arg(i), dec("1.25"));
        lines.append({QStringLiteral("Resumo final")});
        summary.source = &lines;
        summary.addBand(BandKind::Detail, 60).addField(0, 0, 1000, 60, QStringLiteral("T"));
    }
    std::vector<Report*> reports() { return {&sales.report, &summary}; }
};

}  // namespace

// Laid out a step at a time, a page once ready never changes, and the
// whole comes out as renderComposite lays it.
TEST(ReportPagination, ReadyPagesAreFinalAndTheWholeIsWhatRenderGives)
{
    SalesAndSummary s(400);
    const Document expected = renderComposite(s.reports());
    ASSERT_GE(expected.pageCount(), 5);

    Pagination pagination(s.reports());
    EXPECT_FALSE(pagination.document().complete);
    std::vector<QStringList> firstSeen;
    int ready = 0;
    while (!pagination.advance(0)) {
        ASSERT_GE(pagination.readyPages(), ready);
        ready = pagination.readyPages();
        ASSERT_LT(ready, expected.pageCount()) << "the last page is ready only at the end";
        for (int i = int(firstSeen.size()); i < ready; ++i)
            firstSeen.push_back(placed(pagination.document().pages[std::size_t(i)]));
    }
    const Document doc = pagination.take();
    EXPECT_TRUE(doc.complete);
    ASSERT_EQ(doc.pageCount(), expected.pageCount());
    for (int i = 0; i < doc.pageCount(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(placed(doc.pages[std::size_t(i)]), placed(expected.pages[std::size_t(i)]));
        if (i < int(firstSeen.size()))
            EXPECT_EQ(firstSeen[std::size_t(i)], placed(doc.pages[std::size_t(i)]));
    }
    EXPECT_EQ(testsupport::imageDifference(doc.pageImage(0, 50), expected.pageImage(0, 50)), 0.0);
}

// The texts a document shows are its own: a copy keeps showing them once
// the document it came from is gone, over many pages and with a text longer
// than the blocks they are kept in.
TEST(ReportPagination, ACopyKeepsItsTextsWhenTheOriginalIsGone)
{
    SalesAndSummary s(3000);
    MemoryRowSource memo({QStringLiteral("OBS")});
    QString longText;
    for (int i = 0; longText.size() < 40000; ++i)
        longText += QStringLiteral("palavra%1 ").arg(i);
    memo.append({longText});
    Report memoReport;
    memoReport.source = &memo;
    memoReport.addBand(BandKind::Detail, 50).addField(0, 0, 1900, 50, QStringLiteral("OBS"));
    std::vector<Report*> reports = s.reports();
    reports.push_back(&memoReport);

    std::vector<QStringList> expected;
    std::unique_ptr<Document> copy;
    QImage firstPage;
    {
        auto original = std::make_unique<Document>(renderComposite(reports));
        ASSERT_GE(original->pageCount(), 30);
        for (const auto& page : original->pages)
            expected.push_back(placed(page));
        firstPage = original->pageImage(0, 50);
        copy = std::make_unique<Document>(*original);
    }
    ASSERT_EQ(int(expected.size()), copy->pageCount());
    for (int i = 0; i < copy->pageCount(); ++i)
        ASSERT_EQ(placed(copy->pages[std::size_t(i)]), expected[std::size_t(i)]) << i;
    EXPECT_EQ(copy->pages.back().back().text, longText);
    EXPECT_EQ(testsupport::imageDifference(copy->pageImage(0, 50), firstPage), 0.0);
}

// The preview shows page 1 while the rest is still being laid out ("1 de
// ..." until the count is known), lays the rest out from the event loop,
// and ends with the pages render gives; a PDF asked for midway is whole.
// Esc closes the preview window, as it closes the program's other windows.
TEST(ReportPreviewWidget, EscClosesThePreviewWindow)
{
    SalesAndSummary s(10);
    platform::ui::ReportPreview preview(renderComposite(s.reports()));
    preview.resize(800, 900);
    preview.show();
    QApplication::processEvents();
    ASSERT_TRUE(preview.isVisible());
    QTest::keyClick(&preview, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(preview.isVisible());
}

TEST(ReportPreviewWidget, ShowsTheFirstPageBeforeTheLayoutEnds)
{
    SalesAndSummary s(3000);
    const Document expected = renderComposite(s.reports());
    ASSERT_GE(expected.pageCount(), 20);

    platform::ui::ReportPreview preview(std::make_unique<Pagination>(s.reports()));
    preview.resize(800, 900);
    preview.show();
    ASSERT_FALSE(preview.laidOut());
    ASSERT_GE(preview.pageCount(), 1);
    EXPECT_LT(preview.pageCount(), expected.pageCount());
    EXPECT_FALSE(preview.pageSize().isEmpty()) << "page 1 is on show";
    auto* label = preview.findChild<QLabel*>(QStringLiteral("lblPagina"));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), QStringLiteral("Página 1 de ..."));
    EXPECT_EQ(placed(preview.document().pages[0]), placed(expected.pages[0]));
    // The header's "x de y" waits for the count.
    const QImage early = preview.document().pageImage(0, 50);

    bool finished = false;
    QObject::connect(&preview, &platform::ui::ReportPreview::layoutFinished, [&] { finished = true; });
    QElapsedTimer clock;
    clock.start();
    while (!finished && clock.elapsed() < 60000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    ASSERT_TRUE(preview.laidOut());
    ASSERT_EQ(preview.pageCount(), expected.pageCount());
    for (int i = 0; i < expected.pageCount(); ++i)
        ASSERT_EQ(placed(preview.document().pages[std::size_t(i)]), placed(expected.pages[std::size_t(i)])) << i;
    EXPECT_EQ(label->text(), QStringLiteral("Página 1 de %1").arg(expected.pageCount()));
    EXPECT_EQ(testsupport::imageDifference(preview.document().pageImage(0, 50), expected.pageImage(0, 50)), 0.0);
    EXPECT_GT(testsupport::imageDifference(early, expected.pageImage(0, 50), 0), 0.0)
        << "before the end, page 1 showed no page count";

    // A second preview saved at once: the reports go into the PDF a page
    // at a time, counted first for their "x de y", without the preview
    // laying the whole document out; the preview then comes back to its
    // first page and lays the same pages out as before.
    platform::ui::ReportPreview midway(std::make_unique<Pagination>(s.reports()));
    ASSERT_FALSE(midway.laidOut());
    const QString pdf = outFile(QStringLiteral("previa-inteira.pdf"));
    midway.saveTo(pdf);
    EXPECT_FALSE(midway.laidOut());
    ASSERT_GE(midway.pageCount(), 1);
    EXPECT_EQ(placed(midway.document().pages[0]), placed(expected.pages[0]));
    EXPECT_EQ(testsupport::pdfInfo(pdf).value(QStringLiteral("Pages")).toInt(), expected.pageCount());
    const QStringList last = squeezedLines(testsupport::pdfPageText(pdf, expected.pageCount()));
    EXPECT_TRUE(last.contains(QStringLiteral("Resumo final")));
    EXPECT_TRUE(last.contains(QStringLiteral("Vendas por vendedor %1 de %1").arg(expected.pageCount())));
    const QString whole = outFile(QStringLiteral("previa-documento.pdf"));
    expected.writePdf(whole);
    EXPECT_EQ(testsupport::pdfText(pdf).toStdString(), testsupport::pdfText(whole).toStdString());
    ASSERT_TRUE(midway.finishLayout());
    ASSERT_EQ(midway.pageCount(), expected.pageCount());
    for (int i = 0; i < expected.pageCount(); ++i)
        ASSERT_EQ(placed(midway.document().pages[std::size_t(i)]), placed(expected.pages[std::size_t(i)])) << i;

    // Printed before the layout ends, the range asked goes to the printer
    // (here a PDF file) a page at a time too.
    platform::ui::ReportPreview printing(std::make_unique<Pagination>(s.reports()));
    ASSERT_FALSE(printing.laidOut());
    const QString printed = outFile(QStringLiteral("previa-impressa.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printing.document().preparePrinter(printer);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    printer.setPrintRange(QPrinter::PageRange);
    printer.setFromTo(2, 3);
    printing.printTo(printer);
    EXPECT_FALSE(printing.laidOut());
    ASSERT_EQ(testsupport::pdfInfo(printed).value(QStringLiteral("Pages")).toInt(), 2);
    for (int page = 2; page <= 3; ++page)
        EXPECT_EQ(squeezedLines(testsupport::pdfPageText(printed, page - 1)), squeezedLines(testsupport::pdfPageText(whole, page)))
            << page;
}
