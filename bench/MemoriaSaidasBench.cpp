// The memory of long outputs at two sizes, each run in a process of its
// own and measured by its peak resident set (VmHWM):
//  - a report of 5,000 and of 50,000 A4 pages (rows made as they are read,
//    so only the engine holds anything; "x de y" on every page), written
//    a page at a time (platform::report::writePdf), and at 5,000 pages
//    also laid out whole first (render, then Document::writePdf);
//  - a workbook of 20,000 and of 200,000 rows of 12 cells, written with
//    its rows in order (RowOrder::InOrder) and keeping every cell.
// Target: the same memory at both sizes for the page-by-page report and
// the rows-in-order workbook. Measured here (8 cores, load average 17 to 9):
// workbook keeping every cell 53.6 MB at 20,000 rows and 307.6 MB at
// 200,000; rows in order 22.8 and 22.9 MB (0.8 and 5.2 s). Report laid out
// whole at 5,000 pages 128.0 MB (34.6 s); page by page 27.1 MB at 5,000
// pages (20.4 s) and 31.3 MB at 50,000 (292.7 s, a 168 MB PDF).
//
//   bench_memoria_saidas                     every case
//   bench_memoria_saidas relatorio <paginas> pagina|inteiro
//   bench_memoria_saidas planilha <linhas> ordem|qualquer
#include "BenchDatabase.h"
#include "platform/report/Renderer.h"
#include "platform/workbook/Workbook.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>

#include <cstdio>

using namespace platform::report;

namespace {

using bench::picoMB;


// Rows made from their number as they are read: the source holds nothing.
class LinhasGeradas : public RowSource {
public:
    explicit LinhasGeradas(qint64 total) : total_(total) {}
    bool first() override
    {
        i_ = 0;
        eof_ = total_ == 0;
        return !eof_;
    }
    bool next() override
    {
        if (i_ + 1 >= total_) {
            eof_ = true;
            return false;
        }
        ++i_;
        return true;
    }
    bool eof() const override { return eof_; }
    void prior() override
    {
        if (i_ > 0)
            --i_;
        eof_ = false;
    }
    QVariant value(const QString& field) const override
    {
        if (field == QLatin1String("GRUPO"))
            return int(i_ / 2000);
        if (field == QLatin1String("ID"))
            return int(i_ + 1);
        if (field == QLatin1String("NOME"))
            return QStringLiteral("CLIENTE DE TESTE NUMERO %1").arg(i_ + 1);
        if (field == QLatin1String("EMISSAO"))
            return QDate(2024, 1, 1).addDays(int(i_ % 365));
        if (field == QLatin1String("VALOR"))
            return QVariant::fromValue(platform::Decimal::fromUnits(i_ * 1234567 % 100000000));
        return {};
    }

private:
    qint64 total_;
    qint64 i_ = 0;
    bool eof_ = true;
};

int relatorio(int paginas, bool porPagina)
{
    // 52.85 detail rows a page, with the group bands between them.
    LinhasGeradas linhas(qint64(paginas) * 5285 / 100);
    Report report;
    report.title = QStringLiteral("Vendas por grupo");
    report.source = &linhas;
    Band& header = report.addBand(BandKind::PageHeader, 120);
    header.addSystem(0, 0, 1500, 80, SystemData::ReportTitle).withSize(14).bold();
    header.addSystem(1500, 0, 400, 80, SystemData::PageOfCount).align(Qt::AlignRight | Qt::AlignVCenter);
    Group& g = report.addGroup(QStringLiteral("GRUPO"), 60, 60);
    g.header->addText(0, 0, 300, 50, QStringLiteral("Grupo:"));
    g.header->addField(300, 0, 300, 50, QStringLiteral("GRUPO"));
    g.footer->addText(0, 0, 600, 50, QStringLiteral("Total do grupo"));
    g.footer->addSum(1400, 0, 500, 50, QStringLiteral("VALOR"), 0).withMask(QStringLiteral("###,###,##0.00"))
        .align(Qt::AlignRight | Qt::AlignVCenter);
    Band& detail = report.addBand(BandKind::Detail, 48);
    detail.addField(0, 0, 200, 45, QStringLiteral("ID"));
    detail.addField(220, 0, 900, 45, QStringLiteral("NOME"));
    detail.addField(1140, 0, 250, 45, QStringLiteral("EMISSAO"));
    detail.addField(1400, 0, 500, 45, QStringLiteral("VALOR")).withMask(QStringLiteral("###,###,##0.00"))
        .align(Qt::AlignRight | Qt::AlignVCenter);
    Band& summary = report.addBand(BandKind::Summary, 60);
    summary.addText(0, 0, 600, 50, QStringLiteral("Total geral"));
    summary.addSum(1400, 0, 500, 50, QStringLiteral("VALOR")).withMask(QStringLiteral("###,###,##0.00"));

    const QString arquivo = QDir::temp().filePath(QStringLiteral("erp-bench-memoria-%1.pdf").arg(QCoreApplication::applicationPid()));
    const QDateTime quando(QDate(2025, 3, 17), QTime(10, 0));
    QElapsedTimer t;
    t.start();
    int feitas = 0;
    if (porPagina) {
        writePdf(report, arquivo, quando);
    } else {
        const Document doc = render(report, quando);
        feitas = doc.pageCount();
        doc.writePdf(arquivo);
    }
    const qint64 tamanho = QFileInfo(arquivo).size();
    std::printf("relatorio %-8s %6d paginas pedidas%s  %7.1f s  pico %7.1f MB  pdf %6.1f MB\n",
                porPagina ? "pagina" : "inteiro", paginas,
                feitas ? qPrintable(QStringLiteral(" (%1 feitas)").arg(feitas)) : "", t.elapsed() / 1000.0, picoMB(),
                tamanho / 1048576.0);
    QFile::remove(arquivo);
    return 0;
}

int planilha(int linhas, bool emOrdem)
{
    namespace wb = platform::workbook;
    const QString arquivo = QDir::temp().filePath(QStringLiteral("erp-bench-memoria-%1.xlsx").arg(QCoreApplication::applicationPid()));
    QElapsedTimer t;
    t.start();
    {
        wb::Writer w(arquivo, emOrdem ? wb::RowOrder::InOrder : wb::RowOrder::Any);
        wb::Sheet& s = w.addSheet();
        wb::CellFormat data;
        data.numberFormat = QStringLiteral("dd/mm/yyyy");
        wb::CellFormat valor;
        valor.numberFormat = wb::maskFormatCode(QStringLiteral("#.##0,00"));
        for (int c = 0; c < 12; ++c)
            s.writeText(0, c, QStringLiteral("Coluna %1").arg(c + 1), {QString(), true});
        for (int r = 1; r <= linhas; ++r) {
            s.writeDate(r, 0, QDate(2020, 1, 1).addDays(r % 1800), data);
            s.writeText(r, 1, QStringLiteral("OPERACAO %1").arg(r));
            s.writeNumber(r, 2, r);
            for (int c = 3; c < 9; ++c)
                s.writeText(r, c, QStringLiteral("TEXTO %1 DA COLUNA %2").arg(r % 997).arg(c));
            s.writeDecimal(r, 9, platform::Decimal::fromUnits(qint64(r) * 12345 % 10000000), valor);
            s.writeDecimal(r, 10, platform::Decimal::fromUnits(qint64(r) * 777 % 1000000), valor);
            s.writeText(r, 11, QStringLiteral("OBS"));
        }
        s.fitColumns();
        w.close();
    }
    std::printf("planilha  %-8s %7d linhas  %7.1f s  pico %7.1f MB  xlsx %6.1f MB\n", emOrdem ? "ordem" : "qualquer", linhas,
                t.elapsed() / 1000.0, picoMB(), QFileInfo(arquivo).size() / 1048576.0);
    QFile::remove(arquivo);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() >= 4 && a[1] == QLatin1String("relatorio"))
        return relatorio(a[2].toInt(), a[3] == QLatin1String("pagina"));
    if (a.size() >= 4 && a[1] == QLatin1String("planilha"))
        return planilha(a[2].toInt(), a[3] == QLatin1String("ordem"));
    const QList<QStringList> casos{
        {"planilha", "20000", "qualquer"},  {"planilha", "200000", "qualquer"}, {"planilha", "20000", "ordem"},
        {"planilha", "200000", "ordem"},    {"relatorio", "5000", "inteiro"},   {"relatorio", "5000", "pagina"},
        {"relatorio", "50000", "pagina"},
    };
    for (const QStringList& c : casos) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QCoreApplication::applicationFilePath(), c);
        p.waitForFinished(-1);
    }
    return 0;
}
