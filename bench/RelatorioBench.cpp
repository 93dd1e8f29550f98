// A grouped report rendered to PDF: 20,000 detail rows in 40 groups with
// group and report totals (about 500 A4 pages). Reports the time of a whole
// render (layout and PDF) and the process's peak resident memory.
#include "platform/report/Renderer.h"

#include <QDir>
#include <QGuiApplication>
#include <benchmark/benchmark.h>
#include <sys/resource.h>

using namespace platform::report;

namespace {

constexpr int kLinhas = 20000;
constexpr int kGrupos = 40;

void BM_RelatorioPdf(benchmark::State& state)
{
    MemoryRowSource rows({QStringLiteral("GRUPO"), QStringLiteral("ID"), QStringLiteral("NOME"),
                          QStringLiteral("EMISSAO"), QStringLiteral("VALOR")});
    for (int i = 0; i < kLinhas; ++i)
        rows.append({i / (kLinhas / kGrupos), i + 1, QStringLiteral("CLIENTE DE TESTE NUMERO %1").arg(i + 1),
                     QDate(2024, 1, 1).addDays(i % 365),
                     QVariant::fromValue(platform::Decimal::fromUnits(qint64(i) * 1234567 % 100000000))});
    Report report;
    report.title = QStringLiteral("Vendas por grupo");
    report.source = &rows;
    Band& header = report.addBand(BandKind::PageHeader, 120);
    header.addSystem(0, 0, 1500, 80, SystemData::ReportTitle).withSize(14).bold().withBackground(Qt::lightGray);
    header.addSystem(1500, 0, 400, 80, SystemData::PageOfCount).align(Qt::AlignRight | Qt::AlignVCenter);
    header.addLine(0, 110, 1900, 0);
    Group& g = report.addGroup(QStringLiteral("GRUPO"), 60, 60);
    g.header->addText(0, 0, 300, 50, QStringLiteral("Grupo:")).bold();
    g.header->addField(300, 0, 300, 50, QStringLiteral("GRUPO")).bold();
    g.footer->addText(0, 0, 600, 50, QStringLiteral("Total do grupo")).bold();
    g.footer->addCount(800, 0, 200, 50, 0);
    g.footer->addSum(1400, 0, 500, 50, QStringLiteral("VALOR"), 0).withMask(QStringLiteral("###,##0.00"))
        .align(Qt::AlignRight | Qt::AlignVCenter).bold();
    Band& detail = report.addBand(BandKind::Detail, 65);
    detail.addField(0, 0, 200, 50, QStringLiteral("ID"));
    detail.addField(250, 0, 900, 50, QStringLiteral("NOME"));
    detail.addField(1150, 0, 250, 50, QStringLiteral("EMISSAO"));
    detail.addField(1400, 0, 500, 50, QStringLiteral("VALOR")).withMask(QStringLiteral("###,##0.00"))
        .align(Qt::AlignRight | Qt::AlignVCenter);
    Band& summary = report.addBand(BandKind::Summary, 60);
    summary.addText(0, 0, 600, 50, QStringLiteral("Total geral")).bold();
    summary.addSum(1400, 0, 500, 50, QStringLiteral("VALOR")).withMask(QStringLiteral("###,##0.00"))
        .align(Qt::AlignRight | Qt::AlignVCenter).bold();
    Band& footer = report.addBand(BandKind::PageFooter, 60);
    footer.addLine(0, 0, 1900, 0);
    footer.addSystem(0, 10, 800, 50, SystemData::DateTime);

    const QString file = QDir::temp().filePath(QStringLiteral("erp-bench-relatorio.pdf"));
    int pages = 0;
    for (auto _ : state) {
        const Document doc = render(report);
        doc.writePdf(file);
        pages = doc.pageCount();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["pages"] = pages;
    state.counters["maxRSS_MB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_RelatorioPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
