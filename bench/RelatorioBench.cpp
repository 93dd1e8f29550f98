// A grouped report rendered to PDF: 20,000 detail rows in 40 groups with
// group and report totals (about 500 A4 pages). Reports the time of a whole
// render (layout and PDF) and the process's peak resident memory.
// BM_PdfWriterDireto is its floor: the same pages painted by hand straight
// on QPdfWriter, no engine; the engine's target is within 1.05 times it
// (run each with --benchmark_filter and compare the whole processes).
#include "BenchMinimo.h"
#include "platform/core/Relogio.h"
#include "platform/core/Format.h"
#include "platform/report/Renderer.h"

#include <QDateTime>
#include <QDir>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sys/resource.h>

using namespace platform::report;

namespace {

// Times two ways of producing the same PDF from generated rows: through the report engine, and
// with bands placed and painted by hand. Each benchmark builds its rows before the timed loop, so
// an iteration covers pagination, painting and writing. The hand-written one first assigns every
// band to a page, then paints the pages in that order, adding up the totals as it goes. The
// positions, texts and row formulas are written out in both, so a layout change in one must be
// repeated in the other. main prepares Qt and the heap before the benchmarks run.
const int kLinhas = bench::tamanho(20000);
// Rows get their group from i / (kLinhas / kGrupos): with 20,000 rows the divisor is 500, so rows
// 0 to 499 are group 0 and row 19,999 is group 39. kLinhas must not be below kGrupos, or the
// divisor becomes zero.
constexpr int kGrupos = 40;

void BM_RelatorioPdf(benchmark::State& state)
{
    MemoryRowSource rows({QStringLiteral("GRUPO"), QStringLiteral("ID"), QStringLiteral("NOME"),
                          QStringLiteral("EMISSAO"), QStringLiteral("VALOR")});
    // The amounts are repeatable, not random: row 81 gives 99,999,927 units, and row 82 gives
    // 101,234,494, which wraps to 1,234,494. The qint64 cast is needed because the product
    // outgrows an int within the 20,000 rows.
    for (int i = 0; i < kLinhas; ++i)
        rows.append({i / (kLinhas / kGrupos), i + 1, QStringLiteral("CLIENTE DE TESTE NUMERO %1").arg(i + 1),
                     QDate(2024, 1, 1).addDays(i % 365),
                     QVariant::fromValue(platform::Decimal::fromUnits(qint64(i) * 1234567 % 100000000))});
    Report report;
    report.title = QStringLiteral("Vendas por grupo");
    // The report holds a pointer to rows, which therefore has to outlive every render; declaring
    // it before the report ensures that.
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
    // The count and sum here end in a 0 that the grand total on the summary band leaves out.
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
        // The same report is rendered again in each iteration, so its source has to be readable
        // from the start every time.
        const Document doc = render(report);
        doc.writePdf(file);
        pages = doc.pageCount();
    }
    rusage usage{};
    // ru_maxrss is the high-water mark of the whole process, in kilobytes on Linux. It never
    // falls, so it also includes the rows and whatever ran earlier in the process.
    getrusage(RUSAGE_SELF, &usage);
    state.counters["pages"] = pages;
    state.counters["maxRSS_MB"] = double(usage.ru_maxrss) / 1024.0;
}
BENCHMARK(BM_RelatorioPdf)->Unit(benchmark::kMillisecond)->Iterations(3);

// The floor: the rows, group bands, totals and page bands of the report
// above at the same places, in the same fonts and formats, painted with
// QPainter on QPdfWriter by a loop written for this one layout.
void BM_PdfWriterDireto(benchmark::State& state)
{
    // Typed fields stand in for the row source, so the hand-written loop pays for no lookup by
    // name and no QVariant.
    struct Linha {
        int grupo, id;
        QString nome;
        QDate emissao;
        platform::Decimal valor;
    };
    std::vector<Linha> linhas;
    for (int i = 0; i < kLinhas; ++i)
        linhas.push_back({i / (kLinhas / kGrupos), i + 1, QStringLiteral("CLIENTE DE TESTE NUMERO %1").arg(i + 1),
                          QDate(2024, 1, 1).addDays(i % 365), platform::Decimal::fromUnits(qint64(i) * 1234567 % 100000000)});
    const QString file = QDir::temp().filePath(QStringLiteral("erp-bench-relatorio-direto.pdf"));
    const QString mascara = QStringLiteral("###,##0.00");
    // Tenths of a millimetre, as the report gives them.
    constexpr int topo = 100, fimUtil = 2970 - 160, esquerda = 100;
    constexpr int cabecalho = 120, rodape = 60, cabGrupo = 60, detalhe = 65, rodGrupo = 60, resumo = 60;
    // The pages: where each band goes, found first so "x de N" is known.
    enum Faixa { CabGrupo, Detalhe, RodGrupo, Resumo };
    struct Item {
        Faixa faixa;
        int linha;  // the row (the group's last for its footer)
        int y;
    };
    std::vector<std::vector<Item>> paginas;
    // Rebuilds the page list from nothing. It runs inside the timed loop because the engine's
    // render has to paginate too.
    const auto monta = [&] {
        paginas.assign(1, {});
        int y = topo + cabecalho;
        const auto poe = [&](Faixa f, int linha, int altura) {
            // A band that would pass the limit moves whole to a new page; ending exactly on it
            // still fits. On page one a group header ends at 280 and 38 details of 65 end at 2750,
            // so the next detail opens page two.
            if (y + altura > fimUtil - rodape) {
                paginas.emplace_back();
                y = topo + cabecalho;
            }
            paginas.back().push_back({f, linha, y});
            y += altura;
        };
        for (int i = 0; i < kLinhas; ++i) {
            // Groups are found by comparing neighbours, so the rows must be ordered by group. The
            // tests on i come first and keep the index inside the vector at both ends.
            if (i == 0 || linhas[size_t(i)].grupo != linhas[size_t(i - 1)].grupo)
                poe(CabGrupo, i, cabGrupo);
            poe(Detalhe, i, detalhe);
            if (i + 1 == kLinhas || linhas[size_t(i + 1)].grupo != linhas[size_t(i)].grupo)
                poe(RodGrupo, i, rodGrupo);
        }
        // The summary uses no row data, but the painting loop looks up a row for every item, so it
        // needs a valid index.
        poe(Resumo, kLinhas - 1, resumo);
    };
    const auto fonte = [](qreal pontos, bool negrito) {
        QFont f(QStringLiteral("Arial"));
        // The painter works in hundredths of a millimetre, 2540 to the inch, so points are
        // converted to that unit: 10 points become 353 and 14 become 494.
        f.setPixelSize(qRound(pontos * 2540.0 / 72.0));
        f.setHintingPreference(QFont::PreferNoHinting);
        f.setBold(negrito);
        return f;
    };
    const QString agora = platform::now().toString(QStringLiteral("dd/MM/yyyy hh:mm:ss"));
    int pages = 0;
    for (auto _ : state) {
        monta();
        QPdfWriter writer(file);
        writer.setTitle(QStringLiteral("Vendas por grupo"));
        writer.setResolution(1200);
        writer.setPageSize(QPageSize(QPageSize::A4));
        // With no margins the origin is the corner of the sheet, and the left and top offsets come
        // from esquerda and topo. Page size, margins and resolution are set before the painter
        // opens the first page.
        writer.setPageMargins(QMarginsF());
        QPainter p(&writer);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        // One unit becomes a hundredth of a millimetre: 2540 units make an inch, which is 1200
        // dots at this resolution.
        p.scale(1200 / 2540.0, 1200 / 2540.0);
        const QFont normal = fonte(10, false), negrito = fonte(10, true), titulo = fonte(14, true);
        const QFont* atual = nullptr;
        const auto usa = [&](const QFont& f) {
            // Fonts are compared by address, which works because only the three named fonts above
            // are passed. A run of detail rows thus sets its font once.
            if (atual != &f) {
                p.setFont(f);
                atual = &f;
            }
        };
        // x counts from the left margin but y from the top of the sheet, as stored in Item. The
        // factor 10 turns tenths of a millimetre into hundredths, so x = 1400 lands at 15,000.
        const auto texto = [&](int x, int y, int w, int h, const QString& t, int alinha = Qt::AlignLeft | Qt::AlignVCenter) {
            p.drawText(QRectF((esquerda + x) * 10.0, y * 10.0, w * 10.0, h * 10.0), alinha, t);
        };
        const auto linha = [&](int x, int y, int w) {
            // This pen, 0.3 mm wide, stays on the painter, so the callers set plain black again
            // before drawing text.
            p.setPen(QPen(Qt::black, 30));
            p.drawLine(QPointF((esquerda + x) * 10.0, y * 10.0), QPointF((esquerda + x + w) * 10.0, y * 10.0));
        };
        // The totals live outside the page loop because a group can run over several pages; being
        // inside the iteration, they start afresh for each PDF.
        platform::Decimal somaGrupo, somaGeral;
        int contaGrupo = 0;
        const int total = int(paginas.size());
        for (int n = 0; n < total; ++n) {
            // The painter has already opened the first page, so asking for one at n = 0 would
            // leave a blank sheet in front.
            if (n > 0)
                writer.newPage();
            // The grey goes down before the title, which it would otherwise cover. The size is
            // already in hundredths: 15000 by 800 is the title's 1500 by 80.
            p.fillRect(QRectF(esquerda * 10.0, topo * 10.0, 15000, 800), Qt::lightGray);
            p.setPen(Qt::black);
            usa(titulo);
            texto(0, topo, 1500, 80, QStringLiteral("Vendas por grupo"));
            usa(normal);
            texto(1500, topo, 400, 80, QStringLiteral("%1 de %2").arg(n + 1).arg(total), Qt::AlignRight | Qt::AlignVCenter);
            linha(0, topo + 110, 1900);
            p.setPen(Qt::black);
            for (const Item& it : paginas[size_t(n)]) {
                const Linha& l = linhas[size_t(it.linha)];
                switch (it.faixa) {
                case CabGrupo:
                    // Only a group header clears the group's sum and count, and only details add
                    // to them, so items must be painted in the order monta placed them.
                    somaGrupo = {};
                    contaGrupo = 0;
                    usa(negrito);
                    texto(0, it.y, 300, 50, QStringLiteral("Grupo:"));
                    texto(300, it.y, 300, 50, QString::number(l.grupo));
                    break;
                case Detalhe:
                    somaGrupo += l.valor;
                    somaGeral += l.valor;
                    ++contaGrupo;
                    usa(normal);
                    texto(0, it.y, 200, 50, QString::number(l.id));
                    texto(250, it.y, 900, 50, l.nome);
                    texto(1150, it.y, 250, 50, l.emissao.toString(QStringLiteral("dd/MM/yyyy")));
                    texto(1400, it.y, 500, 50, platform::formatFloat(l.valor, mascara), Qt::AlignRight | Qt::AlignVCenter);
                    break;
                case RodGrupo:
                    usa(negrito);
                    texto(0, it.y, 600, 50, QStringLiteral("Total do grupo"));
                    texto(800, it.y, 200, 50, QString::number(contaGrupo));
                    texto(1400, it.y, 500, 50, platform::formatFloat(somaGrupo, mascara), Qt::AlignRight | Qt::AlignVCenter);
                    break;
                case Resumo:
                    usa(negrito);
                    texto(0, it.y, 600, 50, QStringLiteral("Total geral"));
                    texto(1400, it.y, 500, 50, platform::formatFloat(somaGeral, mascara), Qt::AlignRight | Qt::AlignVCenter);
                    break;
                }
            }
            // The rule sits at 2750, the very limit poe keeps the bands above, and the text below
            // it ends at 2810.
            linha(0, fimUtil - rodape, 1900);
            p.setPen(Qt::black);
            usa(normal);
            texto(0, fimUtil - rodape + 10, 800, 50, agora);
        }
        // Ending the painter completes the PDF while the writer still exists, and keeps that work
        // inside the iteration.
        p.end();
        pages = total;
    }
    state.counters["pages"] = pages;
}
BENCHMARK(BM_PdfWriterDireto)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// The platform variable has to be set before QGuiApplication reads it, and a value given by the
// user is kept. The application object must exist before the benchmarks, which use fonts and text
// drawing.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The PDF writer frees and takes back a large block for every page:
    // the heap is left as it is, so the memory manager's returns to the
    // system weigh on neither benchmark.
    mallopt(M_TRIM_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
