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
// Then two of the program's reports saved through their own caller, the
// preview's save, on the embedded engine with a database of their own
// sized for the pages asked: the commercial operations report (documents
// with their withheld taxes' line) and the receivables report (every
// document open, with its history and motive lines). "pagina" saves
// as soon as the preview shows its first page (the reports laid out again
// a page at a time into the file); "inteiro" lets the preview lay the
// whole document out first, as a save did before. The listing's statement
// is first walked alone: the engine sorts it in memory, which grows with
// the rows whatever the report does. Target: the save's peak above the
// statement's own the same at both sizes for "pagina".
// Measured here (8 cores, cores 2-7, load average 21 to 28), peak of the
// statement alone / peak of the save:
//   operations, 2,000 pages (30,000 documents): 75.4 / 104.5 MB page by
//     page (25.7 s), 75.4 / 141.1 MB laid out whole first (53.2 s);
//     10,000 pages (150,000): 130.6 / 144.8 MB page by page (141.2 s);
//   receivables, 1,957 pages (30,000 documents): 75.7 / 96.2 MB page by
//     page (10.1 s), 76.3 / 115.9 MB laid out whole first (19.5 s);
//     9,783 pages (150,000): 131.2 / 150.0 MB page by page (95.4 s).
// Page by page the save adds 29 and 14 MB (operations), 21 and 19 MB
// (receivables) over its statement at the two sizes; laid out whole it
// adds 66 and 40 MB at the smaller one already.
//
//   bench_memoria_saidas                     every case
//   bench_memoria_saidas relatorio <paginas> pagina|inteiro
//   bench_memoria_saidas planilha <linhas> ordem|qualquer
//   bench_memoria_saidas operacoes|receber <paginas> pagina|inteiro
#include "BenchDatabase.h"
#include "platform/db/Sql.h"
#include "platform/report/Renderer.h"
#include "platform/ui/ReportPreview.h"
#include "platform/workbook/Workbook.h"
#include "reports/UnRelContasPagarReceber.h"
#include "reports/UnSelecaoOperacoes.h"
#include "reports/forms/UnRelContasPagarReceber.h"
#include "reports/forms/UnRelatorioEntradaSaida.h"
#include "shared/MainConnection.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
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

// Documents a page holds, with the lines the runs tick.
constexpr int kOperacoesPorPagina = 15;
constexpr int kReceberPorPagina = 15;

QString bancoOperacoes(int documentos)
{
    using namespace platform::db;
    Database db;
    const QString path = bench::criaBancoBench(
        db, QStringLiteral("erp-bench-memoria-operacoes-%1.fdb").arg(QCoreApplication::applicationPid()));
    Transaction tr(&db);
    Query q(&db, &tr);
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA) values (1, 'EMPRESA A', 'A', 'S', 'J'); "
        "while (i <= 2000) do begin "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, TP_PESSOA, NO_CNPJ_CPF) values (100 + :i,"
        " 'CLIENTE ' || :i, 'CLIENTE ' || :i, 'S', 'F', '12345678909'); i = i + 1; end "
        "insert into TAB_CLASSE_OPERACAO (ID_CLASSE_OPERACAO, DS_CLASSE_OPERACAO) values (901, 'VENDAS'); "
        "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO) values (901, 'DINHEIRO'); "
        "i = 1; while (i <= 20) do begin "
        "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
        " ID_CLASSE_OPERACAO, ST_ESTAT_VENDA) values (900 + :i, 'N' || :i, 'NATUREZA ' || :i, 2, 901, 'S'); "
        "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (1, 900 + :i); i = i + 1; end "
        "end"));
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; begin while (i <= %1) do begin "
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
        " ID_TP_MOV_ESTOQUE, ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF, VL_PRODUTOS, ID_TP_PAGTO,"
        " ST_DEVOLVIDO) values (:i, 1, 101 + mod(:i, 2000), 901 + mod(:i, 20), 2, 3,"
        " dateadd(:i * 1826 / %1 day to date '2021-01-01'), '1', :i, 50, 50, 901, 'N'); i = i + 1; end end")
                                  .arg(documentos));
    tr.commit();
    db.disconnect();
    return path;
}

QString bancoReceber(int documentos)
{
    using namespace platform::db;
    Database db;
    const QString path =
        bench::criaBancoBench(db, QStringLiteral("erp-bench-memoria-receber-%1.fdb").arg(QCoreApplication::applicationPid()));
    Transaction tr(&db);
    Query q(&db, &tr);
    bench::executa(q, QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA)"
                                     " values (1, '1', 'EMPRESA', 'EMPRESA', 'S')"));
    bench::executa(q, QStringLiteral("insert into TAB_SITUACAO_COBRANCA (ID_SITUACAO_COBRANCA, DS_SITUACAO_COBRANCA)"
                                     " values (1, 'EM CARTEIRA')"));
    bench::executa(q, QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO)"
                                     " values (9001, 'VENDAS', 1)"));
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 2; begin while (i <= 1001) do begin"
        " insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (:i, :i, 'PESSOA ' || :i, 'PESSOA ' || :i);"
        " i = i + 1; end end"));
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; begin while (i <= %1) do begin"
        " insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
        " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_TP_PAGTO, ID_SITUACAO_COBRANCA, DS_HISTORICO) values (:i,"
        " lpad(:i, 8, '0'), 2 + mod(:i, 1000), 1, 9001, 2, '2025-01-01', dateadd(mod(:i, 700) day to date '2025-01-01'),"
        " 100 + mod(:i, 97), 100 + mod(:i, 97), -2, 1, 'HISTORICO DO DOCUMENTO'); i = i + 1; end end")
                          .arg(documentos));
    tr.commit();
    db.disconnect();
    return path;
}

// Sets the peak resident set back to the resident set now.
void zeraPico()
{
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// The resident set now, in MB.
double residenteMB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmRSS:"))
            return l.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// The preview's page count as the PDF holds it, read by poppler's pdfinfo.
int paginasPdf(const QString& arquivo)
{
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {arquivo});
    p.waitForFinished(-1);
    for (const QByteArray& l : p.readAllStandardOutput().split('\n'))
        if (l.startsWith("Pages:"))
            return l.mid(6).trimmed().toInt();
    return -1;
}

int relatorioPrograma(const QString& qual, int paginas, bool porPagina)
{
    const bool operacoes = qual == QLatin1String("operacoes");
    QElapsedTimer t;
    t.start();
    // The database is made by a process of its own: its memory (the
    // migrations, the engine's cache filled by the inserts) is no part of
    // the save's.
    QProcess cria;
    cria.start(QCoreApplication::applicationFilePath(), {QStringLiteral("base"), qual, QString::number(paginas)});
    cria.waitForFinished(-1);
    const QString banco = QString::fromLocal8Bit(cria.readAllStandardOutput()).trimmed().split(QLatin1Char('\n')).last();
    if (cria.exitCode() != 0 || !QFileInfo::exists(banco)) {
        std::fprintf(stderr, "%s", cria.readAllStandardError().constData());
        return 1;
    }
    const double carga = t.elapsed() / 1000.0;
    auto& con = shared::mainConnection();
    con.IBDezeridi.setDatabaseName(banco);
    con.IBDezeridi.connect();
    const QString arquivo = QDir::temp().filePath(QStringLiteral("erp-bench-memoria-%1-%2.pdf").arg(qual).arg(QCoreApplication::applicationPid()));
    // The report's listing statement walked through alone first: the
    // engine's own memory for it (its sort, its cache) grows with the rows
    // and stays with the process; the save's share is its peak less the
    // resident set before it.
    const reports::SelecaoOperacoes selecaoOperacoes = reports::MontaSelecaoOperacoes(reports::OpcoesOperacoes{}, {1, 0});
    {
        reports::OpcoesContasAReceber opcoesReceber;
        opcoesReceber.final = QDate(2027, 12, 31);
        const reports::SelecaoFinanceira s = reports::SelecaoContasAReceber(opcoesReceber);
        int linhas = 0;
        for (platform::db::Rows r = operacoes ? platform::db::stream(con.IBTransaction, reports::SqlListaOperacoes(selecaoOperacoes),
                                                                     selecaoOperacoes.params)
                                              : platform::db::stream(con.IBTransaction, reports::SqlListagem(s), s.parametros);
             r; r.next())
            ++linhas;
        con.IBTransaction.commit();
        std::printf("%-9s %6d linhas lidas sozinhas: pico %7.1f MB\n", qPrintable(qual), linhas, bench::picoMB());
    }
    zeraPico();
    const double inicio = residenteMB();
    t.restart();
    {
        std::unique_ptr<QWidget> dono;
        platform::ui::ReportPreview* previa = nullptr;
        if (operacoes) {
            // As the parameters' confirm does: the report on a transaction of
            // its own, its preview.
            auto rel = std::make_unique<TfrmRelatorioEntradaSaida>();
            rel->setAttribute(Qt::WA_DeleteOnClose, false);
            reports::forms::ImpressaoOperacoes impressao;
            impressao.impostos = true;
            if (!rel->Carrega(con.IBDezeridi, selecaoOperacoes, impressao))
                return 1;
            previa = rel->PreviewComposto();
            previa->setAttribute(Qt::WA_DeleteOnClose, false);
            dono = std::move(rel);
        } else {
            auto f = std::make_unique<TfrmParRelContasAReceber>();
            f->dtInicial->setDate(f->dtInicial->minimumDate());
            f->dtFinal->setDate(QDate(2027, 12, 31));
            f->chkHistorico->setChecked(true);
            f->chkMotivo->setChecked(true);
            previa = f->BitBtn1Click();
            if (!previa)
                return 1;
            previa->setAttribute(Qt::WA_DeleteOnClose, false);
            dono = std::move(f);
        }
        if (!porPagina)
            previa->finishLayout();
        previa->saveTo(arquivo);
        delete previa;
    }
    const double tempo = t.elapsed() / 1000.0;
    std::printf("%-9s %-8s %6d paginas pedidas (%d no pdf)  base %6.1f s  salvar %7.1f s  antes %6.1f MB  pico %7.1f MB"
                "  pdf %6.1f MB\n",
                qPrintable(qual), porPagina ? "pagina" : "inteiro", paginas, paginasPdf(arquivo), carga, tempo, inicio,
                bench::picoMB(), QFileInfo(arquivo).size() / 1048576.0);
    QFile::remove(arquivo);
    con.IBTransaction.commit();
    con.IBDezeridi.disconnect();
    QFile::remove(banco);
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList a = app.arguments();
    if (a.size() >= 4 && a[1] == QLatin1String("base")) {
        const int paginas = a[3].toInt();
        const QString banco = a[2] == QLatin1String("operacoes") ? bancoOperacoes(paginas * kOperacoesPorPagina)
                                                                 : bancoReceber(paginas * kReceberPorPagina);
        std::printf("%s\n", qPrintable(banco));
        return 0;
    }
    if (a.size() >= 4 && (a[1] == QLatin1String("operacoes") || a[1] == QLatin1String("receber")))
        return relatorioPrograma(a[1], a[2].toInt(), a[3] == QLatin1String("pagina"));
    if (a.size() >= 4 && a[1] == QLatin1String("relatorio"))
        return relatorio(a[2].toInt(), a[3] == QLatin1String("pagina"));
    if (a.size() >= 4 && a[1] == QLatin1String("planilha"))
        return planilha(a[2].toInt(), a[3] == QLatin1String("ordem"));
    const QList<QStringList> casos = bench::minimo() ? QList<QStringList>{
        {"planilha", "200", "ordem"}, {"relatorio", "50", "pagina"}, {"operacoes", "20", "pagina"}, {"receber", "20", "pagina"},
    } : QList<QStringList>{
        {"planilha", "20000", "qualquer"},  {"planilha", "200000", "qualquer"}, {"planilha", "20000", "ordem"},
        {"planilha", "200000", "ordem"},    {"relatorio", "5000", "inteiro"},   {"relatorio", "5000", "pagina"},
        {"relatorio", "50000", "pagina"},
        {"operacoes", "2000", "inteiro"},   {"operacoes", "2000", "pagina"},    {"operacoes", "10000", "pagina"},
        {"receber", "2000", "inteiro"},     {"receber", "2000", "pagina"},      {"receber", "10000", "pagina"},
    };
    int rc = 0;
    for (const QStringList& c : casos) {
        QProcess p;
        p.setProcessChannelMode(QProcess::ForwardedChannels);
        p.start(QCoreApplication::applicationFilePath(), c);
        p.waitForFinished(-1);
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            std::fprintf(stderr, "%s failed\n", qPrintable(c.join(QLatin1Char(' '))));
            rc = 1;
        }
    }
    return rc;
}
