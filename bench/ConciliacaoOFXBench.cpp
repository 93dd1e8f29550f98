// "Conciliação Bancária via OFX" with a statement of 10,000 transactions and
// 200 identification rules of the bank: the time to read the file, identify
// its lines and import them as settled documents, in one unit of work; and a
// 200 MB stream refused without reading it into memory.
#include "BenchDatabase.h"
#include "banking/UnImportaOFX.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"

#include <QBuffer>
#include <QCoreApplication>
#include <benchmark/benchmark.h>

using namespace platform::db;

namespace {

// Measures the import of a bank statement from raw bytes to settled documents, and the refusal of
// an oversized stream. The import benchmark builds its database and file once, then repeats
// reading, account check, identification and import, rolling back each time. The refusal benchmark
// needs no database: it feeds the reader a generated device and expects an abort. Both report an
// error if the outcome differs from what is expected, so a fast but wrong run doesn't pass as a
// result.
const int kLancamentos = bench::tamanho(10000);
// Bounds both the rules inserted and the number in each memo, so every line of the statement has a
// rule with its text.
constexpr int kRegras = 200;

QString benchDatabase()
{
    static QString path;
    if (!path.isEmpty())
        return path;
    Database db;
    path = bench::criaBancoBench(db, QStringLiteral("erp-bench-conciliacao-ofx.fdb"));
    Transaction tr(&db);
    Query q(&db, &tr);
    // Rule i ties the text HISTORICO i to motive 9000 + i. Bank 001 and account 12345-6 are the
    // ones the generated statement names, and VerificaArquivoConta compares file and account.
    bench::executa(q, QStringLiteral(
        "execute block as declare i integer = 1; begin "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'FIRMA', 'FIRMA', 'S'); "
        "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, 'BANCO', 'BANCO'); "
        "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO, CD_BANCO, CD_CONTA, DV_CONTA)"
        " values (1, 'BB', 1, 2, '001', '12345', '6'); "
        "insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (9001, 'G'); "
        "while (i <= %1) do begin "
        "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (9000 + :i, 'MOTIVO ' || :i, 9001); "
        "insert into TAB_CONVERTE_HISTORICO_CONTA (ID_CONVERTE_HISTORICO_CONTA, CD_BANCO, DS_HISTORICO, ID_MOTIVO_FINANC)"
        " values (:i, '001', 'HISTORICO ' || :i, 9000 + :i); i = i + 1; end end").arg(kRegras));
    tr.commit();
    db.disconnect();
    return path;
}

// Line i = 1 becomes a DEBIT on 20260202 of -1,01 with memo HISTORICO 2 LINHA. Odd numbers are
// debits and even ones credits, days stop at 28 so each date exists in any month, and i itself
// serves as a distinct FITID.
QByteArray extrato()
{
    QByteArray b = "OFXHEADER:100\n\n<OFX>\n<BANKID>001\n<ACCTID>12345-6\n<BANKTRANLIST>\n<DTSTART>20260101\n<DTEND>20261231\n";
    for (int i = 1; i <= kLancamentos; ++i)
        b += QStringLiteral("<STMTTRN>\n<TRNTYPE>%1\n<DTPOSTED>2026%2%3\n<TRNAMT>%4%5,%6\n<FITID>%7\n<MEMO>HISTORICO %8 LINHA\n</STMTTRN>\n")
                 .arg(i % 2 ? QStringLiteral("DEBIT") : QStringLiteral("CREDIT"))
                 .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                 .arg(1 + i % 28, 2, 10, QLatin1Char('0'))
                 .arg(i % 2 ? QStringLiteral("-") : QString())
                 .arg(i % 1000)
                 .arg(i % 100, 2, 10, QLatin1Char('0'))
                 .arg(i)
                 .arg(1 + i % kRegras)
                 .toLatin1();
    b += "</BANKTRANLIST>\n<LEDGER>1000.00\n</OFX>\n";
    return b;
}

void BM_LerIdentificarImportar(benchmark::State& state)
{
    auto& con = shared::mainConnection();
    con.IBDezeridi.setDatabaseName(benchDatabase());
    con.IBDezeridi.connect();
    const QByteArray dados = extrato();
    int incluidos = 0;
    for (auto _ : state) {
        // A new buffer per iteration starts at position 0; one already read would be at its end.
        QBuffer b;
        b.setData(dados);
        b.open(QIODevice::ReadOnly);
        banking::LeitorOFX l;
        l.Process(b);
        const banking::ContaOFX c = banking::VerificaContaCorrente(con.IBT_Gen, 1);
        banking::VerificaArquivoConta(l, c);
        MemoryTable t;
        banking::CarregaLinhasOFX(l, c, t);
        banking::ConverteHistoricoMotivo(con.IBT_Gen, c.codigoBanco, t);
        incluidos = banking::IncluiMovimentosIdentificados(con.IBT_Gen, c, t, 1).incluidos;
        // Undone, so every iteration imports the same file.
        con.IBT_Gen.rollback();
    }
    state.counters["imported"] = incluidos;
    // Checks the last iteration only. A line left without a motive or not imported makes the count
    // differ and the benchmark fail.
    if (incluidos != kLancamentos)
        state.SkipWithError("not every line was imported");
    con.IBDezeridi.disconnect();
}
BENCHMARK(BM_LerIdentificarImportar)->Iterations(2)->Unit(benchmark::kMillisecond);

// A stream of 200 MB: refused at once, nothing read into memory.
class Gerador : public QIODevice {
public:
    Gerador() { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    // A sequential device has no fixed size, so this is where the 209,715,200 bytes are announced.
    // The base class adds what it has already buffered.
    qint64 bytesAvailable() const override { return (200LL << 20) - pos_ + QIODevice::bytesAvailable(); }

protected:
    // Produces the bytes on demand, so the stream itself never occupies 200 MB. Once all are
    // handed out, n is 0.
    qint64 readData(char* d, qint64 max) override
    {
        const qint64 n = std::min(max, (200LL << 20) - pos_);
        std::fill(d, d + n, 'x');
        pos_ += n;
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    qint64 pos_ = 0;
};

void BM_RecusaArquivoGrande(benchmark::State& state)
{
    platform::ui::Script::install();
    for (auto _ : state) {
        // A fresh device each time, because pos_ only moves forward.
        Gerador g;
        banking::LeitorOFX l;
        try {
            l.Process(g);
            // Reached only when Process returns normally, which means that the stream was
            // accepted; the expected path is the SilentAbort caught below.
            state.SkipWithError("a 200 MB stream was read");
        } catch (const platform::SilentAbort&) {
        }
    }
}
BENCHMARK(BM_RecusaArquivoGrande)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

// Nothing is disconnected here, as the import benchmark opens and closes the shared connection
// itself.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
