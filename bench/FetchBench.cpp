// Fetching 100,000 rows of ten columns: through AbreConsulta and the query
// layer, against the same fetch written directly on the client's OO API.
#include "BenchDatabase.h"
#include "platform/db/FbApi.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace platform::db;
using namespace Firebird;

namespace {

const char* kSelect = "select ID, CODIGO, NOME, CIDADE, UF, VALOR, QTDE, DATA, FLAG, OBS from T_BENCH";
constexpr int kRows = 100000;

QString benchDatabase()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    Database db;
    path = bench::criaBancoBench(db, QStringLiteral("erp-bench.fdb"), bench::Esquema::Vazio);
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

struct Totals {
    double sum = 0;
    qint64 ints = 0;
    qint64 chars = 0;
};

void BM_RawOoApi(benchmark::State& state)
{
    const QByteArray file = benchDatabase().toLocal8Bit();
    fb::Status status;
    IProvider* provider = fb::master()->getDispatcher();
    IXpbBuilder* dpb = fb::util()->getXpbBuilder(status.get(), IXpbBuilder::DPB, nullptr, 0);
    dpb->insertString(status.get(), isc_dpb_user_name, "SYSDBA");
    dpb->insertString(status.get(), isc_dpb_lc_ctype, "ISO8859_1");
    IAttachment* att = provider->attachDatabase(status.get(), file.constData(), dpb->getBufferLength(status.get()),
                                                dpb->getBuffer(status.get()));
    status.check();
    for (auto _ : state) {
        // The same transaction the layer uses: read committed, rec_version, nowait.
        static const unsigned char tpb[] = {isc_tpb_version3, isc_tpb_write, isc_tpb_read_committed,
                                            isc_tpb_rec_version, isc_tpb_nowait};
        ITransaction* tra = att->startTransaction(status.get(), sizeof tpb, tpb);
        IStatement* stmt = att->prepare(status.get(), tra, 0, kSelect, 3, IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata* meta = stmt->getOutputMetadata(status.get());
        status.check();
        const unsigned n = meta->getCount(status.get());
        std::vector<unsigned> off(n), nul(n), type(n);
        std::vector<int> scale(n);
        for (unsigned i = 0; i < n; ++i) {
            off[i] = meta->getOffset(status.get(), i);
            nul[i] = meta->getNullOffset(status.get(), i);
            type[i] = meta->getType(status.get(), i) & ~1u;
            scale[i] = meta->getScale(status.get(), i);
        }
        std::vector<unsigned char> buffer(meta->getMessageLength(status.get()));
        IResultSet* rs = stmt->openCursor(status.get(), tra, nullptr, nullptr, meta, 0);
        status.check();
        Totals t;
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
                case SQL_TEXT: t.chars += QString::fromLatin1(reinterpret_cast<const char*>(p), 2).size(); break;
                default: break;
                }
            }
        }
        rs->close(status.get());
        meta->release();
        stmt->free(status.get());
        tra->commit(status.get());
        benchmark::DoNotOptimize(t);
        state.counters["rows"] = rows;
    }
    att->detach(status.get());
    dpb->dispose();
    provider->release();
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

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
