// Fetching 100,000 rows of ten columns: through AbreConsulta and the query
// layer, through a forward-only read (platform::db::stream), against the
// same fetch written directly on the client's OO API. After the runs it
// prints each path's time as a ratio of the bare client's.
//
// The cold first read, one process a read, is timed from outside:
//   bench_fetch --cold-setup NAME     fills NAME in the temporary folder, prints its path
//   bench_fetch --cold-raw PATH       reads the rows once on the bare client
//   bench_fetch --cold-stream PATH    reads them once through stream()
// e.g. /usr/bin/time -v, or any tool that pairs two commands run in turn.
#include "BenchDatabase.h"
#include "platform/db/FbApi.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

using namespace platform::db;
using namespace Firebird;

namespace {

const char* kSelect = "select ID, CODIGO, NOME, CIDADE, UF, VALOR, QTDE, DATA, FLAG, OBS from T_BENCH";
const int kRows = bench::tamanho(100000);

// Fills a new database file with the rows; left disconnected.
QString fillBenchDatabase(const QString& file)
{
    Database db;
    const QString path = bench::criaBancoBench(db, file, bench::Esquema::Vazio);
    Transaction tr(&db);
    Query q(&db, &tr);
    q.setSql(QStringLiteral(
        "create table T_BENCH (ID integer not null primary key, CODIGO varchar(15), NOME varchar(60), "
        "CIDADE varchar(40), UF char(2), VALOR numeric(15,2), QTDE numeric(15,4), DATA date, FLAG char(1), "
        "OBS varchar(80))"));
    q.exec();
    tr.commit();
    q.setSql(QStringLiteral(
        "execute block as declare i integer = 1; begin while (i <= %1) do begin "
        "insert into T_BENCH values (:i, 'C' || :i, 'Cliente numero ' || :i, 'Sao Paulo', 'SP', :i * 1.25, "
        ":i / 3.0, dateadd(mod(:i, 3000) day to date '2020-01-01'), 'S', 'Observacao da linha ' || :i); "
        "i = i + 1; end end").arg(kRows));
    q.exec();
    tr.commit();
    db.disconnect();
    return path;
}

QString benchDatabase()
{
    static QString path;
    if (path.isEmpty())
        path = fillBenchDatabase(QStringLiteral("erp-bench.fdb"));
    return path;
}

struct Totals {
    double sum = 0;
    qint64 ints = 0;
    qint64 chars = 0;
};

// One read of every row on the bare client: the transaction the layer
// uses, the statement prepared, each value decoded as the layer's fields
// decode it. Returns the rows read.
int readRaw(IAttachment* att, fb::Status& status, Totals& t)
{
    // The same transaction the layer uses: read committed, rec_version, nowait.
    static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version,
                                        isc_tpb_nowait};
    ITransaction* tra = att->startTransaction(status.get(), sizeof tpb, tpb);
    IStatement* stmt = att->prepare(status.get(), tra, 0, kSelect, 3, IStatement::PREPARE_PREFETCH_METADATA);
    IMessageMetadata* meta = stmt->getOutputMetadata(status.get());
    status.check();
    const unsigned n = meta->getCount(status.get());
    std::vector<unsigned> off(n), nul(n), type(n), length(n);
    std::vector<int> scale(n);
    for (unsigned i = 0; i < n; ++i) {
        off[i] = meta->getOffset(status.get(), i);
        nul[i] = meta->getNullOffset(status.get(), i);
        type[i] = meta->getType(status.get(), i) & ~1u;
        scale[i] = meta->getScale(status.get(), i);
        length[i] = meta->getLength(status.get(), i);
    }
    std::vector<unsigned char> buffer(meta->getMessageLength(status.get()));
    IResultSet* rs = stmt->openCursor(status.get(), tra, nullptr, nullptr, meta, 0);
    status.check();
    int rows = 0;
    while (rs->fetchNext(status.get(), buffer.data()) == IStatus::RESULT_OK) {
        ++rows;
        for (unsigned i = 0; i < n; ++i) {
            if (*reinterpret_cast<short*>(&buffer[nul[i]]))
                continue;
            const unsigned char* p = &buffer[off[i]];
            switch (type[i]) {
            case SQL_LONG: t.ints += *reinterpret_cast<const int*>(p); break;
            case SQL_INT64:
                t.sum += double(*reinterpret_cast<const qint64*>(p)) / (scale[i] == -2 ? 100.0 : 10000.0);
                break;
            case SQL_TYPE_DATE: t.ints += QDate(1858, 11, 17).addDays(*reinterpret_cast<const int*>(p)).day(); break;
            case SQL_VARYING: {
                const unsigned short len = *reinterpret_cast<const unsigned short*>(p);
                t.chars += QString::fromLatin1(reinterpret_cast<const char*>(p + 2), len).size();
                break;
            }
            case SQL_TEXT: {
                // Fixed width, its padding dropped as the layer drops it.
                qsizetype len = qsizetype(length[i]);
                while (len > 0 && p[len - 1] == ' ')
                    --len;
                t.chars += QString::fromLatin1(reinterpret_cast<const char*>(p), len).size();
                break;
            }
            default: break;
            }
        }
    }
    rs->close(status.get());
    meta->release();
    stmt->free(status.get());
    tra->commit(status.get());
    status.check();
    return rows;
}

// The same read through the layer: a forward-only query, each column read
// through its field (amounts exactly, as Decimal).
int readStream(Database& db, Totals& t)
{
    Transaction tr(&db);
    int rows = 0;
    Rows r = stream(tr, QString::fromLatin1(kSelect));
    std::vector<Field> fields;
    for (int i = 0; i < r.query().fieldCount(); ++i)
        fields.push_back(r[i]);
    for (; !r.eof(); r.next()) {
        ++rows;
        for (const Field& f : fields) {
            switch (f.info().type) {
            case FieldType::Integer: t.ints += f.asInteger(); break;
            case FieldType::Date: t.ints += f.asDate().day(); break;
            case FieldType::Numeric: t.sum += f.asDecimal().toDouble(); break;
            default: t.chars += f.asString().size(); break;
            }
        }
    }
    tr.commit();
    return rows;
}

IAttachment* attachRaw(const QString& path, fb::Status& status)
{
    const QByteArray file = path.toLocal8Bit();
    IProvider* provider = fb::master()->getDispatcher();
    IXpbBuilder* dpb = fb::util()->getXpbBuilder(status.get(), IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(status.get(), isc_dpb_user_name, "SYSDBA");
    dpb->insertString(status.get(), isc_dpb_lc_ctype, "ISO8859_1");
    IAttachment* att = provider->attachDatabase(status.get(), file.constData(), dpb->getBufferLength(status.get()),
                                                dpb->getBuffer(status.get()));
    status.check();
    dpb->dispose();
    provider->release();
    return att;
}

void BM_RawOoApi(benchmark::State& state)
{
    fb::Status status;
    IAttachment* att = attachRaw(benchDatabase(), status);
    for (auto _ : state) {
        Totals t;
        const int rows = readRaw(att, status, t);
        benchmark::DoNotOptimize(t);
        state.counters["rows"] = rows;
    }
    att->detach(status.get());
}

void BM_AbreConsulta(benchmark::State& state)
{
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(benchDatabase());
    c.IBDezeridi.connect();
    for (auto _ : state) {
        Query q(&c.IBDezeridi);
        AbreConsulta(q, QString::fromLatin1(kSelect));
        std::vector<Field> fields;
        for (int i = 0; i < q.fieldCount(); ++i)
            fields.push_back(q.field(i));
        Totals t;
        int rows = 0;
        for (q.first(); !q.eof(); q.next()) {
            ++rows;
            for (const Field& f : fields) {
                switch (f.info().type) {
                case FieldType::Integer: t.ints += f.asInteger(); break;
                case FieldType::Date: t.ints += f.asDate().day(); break;
                case FieldType::Numeric: t.sum += f.asDouble(); break;
                default: t.chars += f.asString().size(); break;
                }
            }
        }
        c.IBT_Gen.commit();
        benchmark::DoNotOptimize(t);
        state.counters["rows"] = rows;
    }
    c.IBDezeridi.disconnect();
}

void BM_Stream(benchmark::State& state)
{
    Database db;
    db.setDatabaseName(benchDatabase());
    db.connect();
    for (auto _ : state) {
        Totals t;
        const int rows = readStream(db, t);
        benchmark::DoNotOptimize(t);
        state.counters["rows"] = rows;
    }
    db.disconnect();
}

void BM_FetchOnly(benchmark::State& state)
{
    auto& c = shared::mainConnection();
    c.IBDezeridi.setDatabaseName(benchDatabase());
    c.IBDezeridi.connect();
    for (auto _ : state) {
        Query q(&c.IBDezeridi);
        AbreConsulta(q, QString::fromLatin1(kSelect));
        c.IBT_Gen.commit();
    }
    c.IBDezeridi.disconnect();
}
BENCHMARK(BM_FetchOnly)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawOoApi)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_AbreConsulta)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_Stream)->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Shows the runs as usual and keeps each one's time per iteration, for the
// ratios printed at the end (the median of the repetitions, when
// repeated: --benchmark_repetitions=9 --benchmark_enable_random_interleaving=true).
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                times[run.run_name.function_name].push_back(run.real_accumulated_time / double(run.iterations));
                cpuTimes[run.run_name.function_name].push_back(run.cpu_accumulated_time / double(run.iterations));
            }
        ConsoleReporter::ReportRuns(runs);
    }
    static double median(std::vector<double>& t)
    {
        if (t.empty())
            return 0;
        std::sort(t.begin(), t.end());
        return t.size() % 2 ? t[t.size() / 2] : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2;
    }
    std::map<std::string, std::vector<double>> times, cpuTimes;
};

// One cold read in this process, for a tool that times whole processes.
int coldRead(const char* mode, const QString& path)
{
    Totals t;
    int rows = 0;
    if (std::strcmp(mode, "--cold-raw") == 0) {
        fb::Status status;
        IAttachment* att = attachRaw(path, status);
        rows = readRaw(att, status, t);
        att->detach(status.get());
    } else {
        Database db;
        db.setDatabaseName(path);
        db.connect();
        rows = readStream(db, t);
        db.disconnect();
    }
    std::printf("rows: %d, sum %.2f, ints %lld, chars %lld\n", rows, t.sum, t.ints, t.chars);
    return rows == kRows ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--cold-setup") == 0) {
        const QString path = fillBenchDatabase(QString::fromLocal8Bit(argv[2]));
        std::printf("%s\n", qPrintable(path));
        return 0;
    }
    if (argc == 3 && (std::strcmp(argv[1], "--cold-raw") == 0 || std::strcmp(argv[1], "--cold-stream") == 0))
        return coldRead(argv[1], QString::fromLocal8Bit(argv[2]));

    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // Wall and processor time: on a busy machine the wall time also holds
    // the waits for a processor.
    const double raw = RatioReporter::median(reporter.times["BM_RawOoApi"]);
    const double rawCpu = RatioReporter::median(reporter.cpuTimes["BM_RawOoApi"]);
    if (raw > 0 && rawCpu > 0)
        for (auto& [name, times] : reporter.times)
            if (name != "BM_RawOoApi")
                std::printf("%-16s %.3f x the bare client's wall time, %.3f x its processor time (medians)\n",
                            name.c_str(), RatioReporter::median(times) / raw,
                            RatioReporter::median(reporter.cpuTimes[name]) / rawCpu);
    benchmark::Shutdown();
    return 0;
}
