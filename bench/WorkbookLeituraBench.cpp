// The memory a large sheet takes to read. Generate the file, then read it
// in a process of its own so the peak measured is the read's alone:
//   bench_workbook_leitura --gera /tmp/planilha.xlsx
//   bench_workbook_leitura /tmp/planilha.xlsx
// The sheet has 400,000 rows of ten cells as spreadsheets write them: two
// shared texts, six numbers, a date and a flag. With --gera-textos the file
// is about 3 MB of nothing but text cells (3.2 million cells over 320,000
// rows, over 100,000 distinct texts). The read prints its cells, its
// time and its peak resident memory, which should stay under 400 MB, and
// the time under 10 s.
#include "BenchMinimo.h"
#include "platform/workbook/Workbook.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>
#include <string>
#include <sys/resource.h>
#include <zip.h>

namespace {

const int kLinhas = bench::tamanho(400000);
constexpr int kColunas = 10;
constexpr double kLimiteMB = 400;
constexpr qint64 kLimiteMs = 10000;

bool escreveParte(zipFile zip, const char* nome, const std::string& texto)
{
    const zip_fileinfo info{};
    return zipOpenNewFileInZip64(zip, nome, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION, 1)
               == ZIP_OK
           && zipWriteInFileInZip(zip, texto.data(), unsigned(texto.size())) == ZIP_OK && zipCloseFileInZip(zip) == ZIP_OK;
}

bool gera(const QString& caminho)
{
    const std::string main = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    std::string textos = "<?xml version=\"1.0\"?><sst " + main + ">";
    for (int i = 0; i < 1000; ++i)
        textos += "<si><t>Produto " + std::to_string(i) + "</t></si>";
    textos += "</sst>";
    std::string planilha = "<?xml version=\"1.0\"?><worksheet " + main + "><sheetData>";
    planilha.reserve(size_t(kLinhas) * kColunas * 24);
    const char* letras = "ABCDEFGHIJ";
    for (int r = 1; r <= kLinhas; ++r) {
        const std::string linha = std::to_string(r);
        planilha += "<row r=\"" + linha + "\">";
        for (int c = 0; c < kColunas; ++c) {
            const std::string ref = std::string(1, letras[c]) + linha;
            if (c < 2)
                planilha += "<c r=\"" + ref + "\" t=\"s\"><v>" + std::to_string((r * (c + 7)) % 1000) + "</v></c>";
            else if (c < 8)
                planilha += "<c r=\"" + ref + "\"><v>" + std::to_string((r % 977) * (c + 1)) + "." + std::to_string(c) + "</v></c>";
            else if (c == 8)
                planilha += "<c r=\"" + ref + "\" s=\"1\"><v>" + std::to_string(45000 + r % 365) + "</v></c>";
            else
                planilha += "<c r=\"" + ref + "\" t=\"b\"><v>" + std::to_string(r % 2) + "</v></c>";
        }
        planilha += "</row>";
    }
    planilha += "</sheetData></worksheet>";

    zipFile zip = zipOpen64(QFile::encodeName(caminho).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    const bool ok =
        escreveParte(zip, "[Content_Types].xml",
                     "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>")
        && escreveParte(zip, "xl/workbook.xml",
                        "<?xml version=\"1.0\"?><workbook " + main + " xmlns:r=\"" + rel.substr(0, rel.size() - 1)
                            + "\"><sheets><sheet name=\"Plan1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>")
        && escreveParte(zip, "xl/_rels/workbook.xml.rels",
                        "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Type=\"" + rel + "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                        "<Relationship Id=\"rId2\" Type=\"" + rel + "styles\" Target=\"styles.xml\"/>"
                        "<Relationship Id=\"rId3\" Type=\"" + rel + "sharedStrings\" Target=\"sharedStrings.xml\"/>"
                        "</Relationships>")
        && escreveParte(zip, "xl/styles.xml",
                        "<?xml version=\"1.0\"?><styleSheet " + main + "><numFmts count=\"1\"><numFmt numFmtId=\"164\" "
                        "formatCode=\"dd/mm/yyyy\"/></numFmts><fonts count=\"1\"><font/></fonts><cellXfs count=\"2\">"
                        "<xf numFmtId=\"0\" fontId=\"0\"/><xf numFmtId=\"164\" fontId=\"0\"/></cellXfs></styleSheet>")
        && escreveParte(zip, "xl/sharedStrings.xml", textos) && escreveParte(zip, "xl/worksheets/sheet1.xml", planilha);
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

// 3.2 million text cells in about 3 MB: 100,000 shared texts, each row's
// ten cells (placed by their order, as some programs write them) pointing
// at ten of them.
bool geraTextos(const QString& caminho)
{
    constexpr int linhas = 320000;
    constexpr int distintos = 100000;
    const std::string main = "xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"";
    const std::string rel = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
    std::string textos = "<?xml version=\"1.0\"?><sst " + main + ">";
    for (int i = 0; i < distintos; ++i)
        textos += "<si><t>Cliente " + std::to_string(i) + "</t></si>";
    textos += "</sst>";
    std::string planilha = "<?xml version=\"1.0\"?><worksheet " + main + "><sheetData>";
    for (int r = 1; r <= linhas; ++r) {
        planilha += "<row r=\"" + std::to_string(r) + "\">";
        for (int c = 0; c < 10; ++c)
            planilha += "<c t=\"s\"><v>" + std::to_string((r * 2 + c) % distintos) + "</v></c>";
        planilha += "</row>";
    }
    planilha += "</sheetData></worksheet>";
    zipFile zip = zipOpen64(QFile::encodeName(caminho).constData(), APPEND_STATUS_CREATE);
    if (!zip)
        return false;
    const bool ok =
        escreveParte(zip, "[Content_Types].xml",
                     "<?xml version=\"1.0\"?><Types xmlns=\"http://schemas.openxmlformats.org/package/2006/content-types\"/>")
        && escreveParte(zip, "xl/workbook.xml",
                        "<?xml version=\"1.0\"?><workbook " + main + " xmlns:r=\"" + rel.substr(0, rel.size() - 1)
                            + "\"><sheets><sheet name=\"Plan1\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>")
        && escreveParte(zip, "xl/_rels/workbook.xml.rels",
                        "<?xml version=\"1.0\"?><Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
                        "<Relationship Id=\"rId1\" Type=\"" + rel + "worksheet\" Target=\"worksheets/sheet1.xml\"/>"
                        "<Relationship Id=\"rId3\" Type=\"" + rel + "sharedStrings\" Target=\"sharedStrings.xml\"/>"
                        "</Relationships>")
        && escreveParte(zip, "xl/sharedStrings.xml", textos) && escreveParte(zip, "xl/worksheets/sheet1.xml", planilha);
    return zipClose(zip, nullptr) == ZIP_OK && ok;
}

double cpuSegundos()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_utime.tv_sec + uso.ru_stime.tv_sec) + double(uso.ru_utime.tv_usec + uso.ru_stime.tv_usec) / 1e6;
}

double picoMB()
{
    rusage uso{};
    getrusage(RUSAGE_SELF, &uso);
    return double(uso.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 3 && (args.at(1) == QLatin1String("--gera") || args.at(1) == QLatin1String("--gera-textos"))) {
        const bool textos = args.at(1) == QLatin1String("--gera-textos");
        if (!(textos ? geraTextos(args.at(2)) : gera(args.at(2)))) {
            std::fprintf(stderr, "não foi possível escrever %s\n", qPrintable(args.at(2)));
            return 1;
        }
        std::printf("%s: %lld bytes, %d células\n", qPrintable(args.at(2)), QFile(args.at(2)).size(),
                    textos ? 3200000 : kLinhas * kColunas);
        return 0;
    }
    if (args.size() != 2) {
        std::fprintf(stderr, "uso: %s --gera ARQUIVO | %s ARQUIVO\n", argv[0], argv[0]);
        return 2;
    }
    const double antes = picoMB();
    const double cpuAntes = cpuSegundos();
    QElapsedTimer relogio;
    relogio.start();
    try {
        const platform::workbook::Reader leitor(args.at(1));
        const platform::workbook::SheetContents planilha = leitor.sheet(0);
        const qint64 ms = relogio.elapsed();
        const double cpu = cpuSegundos() - cpuAntes;
        const double pico = picoMB();
        std::printf("células lidas: %zu (%d x %d)\n", planilha.cells.size(), planilha.rowCount(), planilha.columnCount());
        const bool dentro = pico < kLimiteMB && ms < kLimiteMs;
        // On a machine busy with other work the clock counts their time
        // too; the processor time is the read's own.
        std::printf("processador: %.1f s; ", cpu);
        std::printf("tempo: %lld ms (limite %lld ms); memória antes: %.0f MB; pico: %.0f MB (limite %.0f MB): %s\n", ms,
                    kLimiteMs, antes, pico, kLimiteMB, dentro ? "dentro" : "ACIMA");
        return dentro ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
