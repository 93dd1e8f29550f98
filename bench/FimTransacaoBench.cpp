// What ending a transaction costs a screen, on the Firebird server: a grid
// reads a long list on demand (its first 100 rows), opened on the
// transaction a save then writes on and commits. The grid's result is read
// on the attachment's reader (Database::readerTransaction), so ending the
// save's transaction (Transaction::commitWork) reads none of the rest of
// the list, and the grid reads on afterwards; committing retaining would
// keep the transaction, which holds the server's oldest snapshot back.
// Timed for lists of 1,000, 10,000 and 100,000 rows of ten columns.
//
// Then it shows, on the server's own counters, which transactions hold the
// oldest active back while another attachment works: a read committed one
// left open (as a retained one stays), and a read-only read committed one
// (which the engine starts as already committed).
//
// Needs the server and ISC_PASSWORD, the database kept in
// ERP_TEST_SERVER_DIR, as bench/dia-servidor.sh sets them.
#include "BenchDatabase.h"
#include "platform/db/DataSet.h"
#include "platform/db/FbApi.h"
#include "platform/db/Sql.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <ibase.h>

#include <algorithm>
#include <cstdio>
#include <vector>

using namespace platform::db;

namespace {

const int kRows = bench::tamanho(100000);

platform::db::ConnectOptions opcoesServidor()
{
    platform::db::ConnectOptions opcoes;
    opcoes.password = qEnvironmentVariable("ISC_PASSWORD");
    return opcoes;
}

// A database with T_BENCH of kRows rows, handed to the server; its path there.
QString preparaBanco(const QString& pasta)
{
    QString local;
    {
        Database db;
        local = bench::criaBancoBench(db, QStringLiteral("erp-bench-fim-transacao.fdb"), bench::Esquema::Vazio);
        Transaction tr(&db);
        Query q(&db, &tr);
        bench::executa(q, QStringLiteral("create table T_BENCH (ID integer not null primary key, CODIGO varchar(15), NOME varchar(60), "
                                         "CIDADE varchar(40), UF char(2), VALOR numeric(15,2), QTDE numeric(15,4), DATA date, FLAG char(1), "
                                         "OBS varchar(80))"));
        tr.commit();
        bench::executa(q, QStringLiteral("execute block as declare i integer = 1; begin while (i <= %1) do begin "
                                         "insert into T_BENCH values (:i, 'C' || :i, 'Cliente numero ' || :i, 'Sao Paulo', 'SP', :i * 1.25, "
                                         ":i / 3.0, dateadd(mod(:i, 3000) day to date '2020-01-01'), 'S', 'Observacao da linha ' || :i); "
                                         "i = i + 1; end end")
                                  .arg(kRows));
        tr.commit();
        db.disconnect();
    }
    const QString arquivo = pasta + QStringLiteral("/erp-bench-fim-transacao-%1.fdb").arg(QCoreApplication::applicationPid());
    QFile::remove(arquivo);
    if (!QFile::copy(local, arquivo))
        return {};
    QFile::remove(local);
    QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                       | QFileDevice::ReadOther | QFileDevice::WriteOther);
    return arquivo;
}

double mediana(std::vector<double> v)
{
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

// Milliseconds of the commit of a transaction on which a grid has read the
// first 100 rows of `linhas`.
double fimComGrade(Database& db, int linhas, bool retendo)
{
    Transaction tr(&db);
    DataSet grade(&db, &tr);
    grade.objectName = QStringLiteral("IBQ_Grade");
    grade.setSql(QStringLiteral("select * from T_BENCH where ID <= %1 order by ID").arg(linhas));
    grade.open();
    for (int i = 0; i < 99; ++i)
        grade.next();
    exec(tr, QStringLiteral("update T_BENCH set FLAG = 'N' where ID = 1"));
    QElapsedTimer t;
    t.start();
    if (retendo)
        tr.commitRetaining();
    else
        tr.commitWork();
    const double ms = double(t.nsecsElapsed()) / 1e6;
    // The grid reads on to its last row after the commit.
    grade.last();
    if (grade.recordCount() != linhas)
        std::fprintf(stderr, "the grid read %d rows of %d\n", grade.recordCount(), linhas);
    tr.commit();
    return ms;
}

qlonglong numero(Database& db, const char* sql)
{
    Transaction tr(&db);
    const qlonglong n = scalarOr<qlonglong>(tr, QString::fromLatin1(sql), {}, -1);
    tr.commit();
    return n;
}

// The oldest active and oldest snapshot the server's header gives while
// attachment `a` keeps a transaction of the kind open with a cursor on it
// and `b` commits 50 transactions.
void quemSegura(Database& a, Database& b, const char* nome, std::initializer_list<unsigned char> tags)
{
    fb::Status status;
    std::vector<unsigned char> tpb{isc_tpb_version3};
    tpb.insert(tpb.end(), tags);
    Firebird::ITransaction* t = a.handle()->startTransaction(status.get(), unsigned(tpb.size()), tpb.data());
    status.check();
    Firebird::IResultSet* cursor =
        a.handle()->openCursor(status.get(), t, 0, "select ID from T_BENCH", 3, nullptr, nullptr, nullptr, nullptr, 0);
    status.check();
    const qlonglong inicio = numero(b, "select current_transaction from rdb$database");
    for (int i = 0; i < 50; ++i)
        numero(b, "select current_transaction from rdb$database");
    const qlonglong oat = numero(b, "select mon$oldest_active from mon$database");
    const qlonglong ost = numero(b, "select mon$oldest_snapshot from mon$database");
    const qlonglong listada = numero(b, "select count(*) from mon$transactions t join mon$attachments m"
                                        " on m.mon$attachment_id = t.mon$attachment_id where m.mon$attachment_id <> current_connection");
    std::printf("%-34s started before %lld; then: oldest active %lld, oldest snapshot %lld, other attachment's open transactions %lld\n",
                nome, inicio, oat, ost, listada);
    cursor->close(status.get());
    t->commit(status.get());
    status.check();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QString pasta = qEnvironmentVariable("ERP_TEST_SERVER_DIR");
    if (pasta.isEmpty() || qEnvironmentVariableIsEmpty("ISC_PASSWORD")) {
        std::fprintf(stderr, "set ERP_TEST_SERVER_DIR and ISC_PASSWORD (see bench/dia-servidor.sh) and start the server\n");
        return bench::minimo() ? 77 : 2;  // 77: skipped, for CTest
    }
    const QString arquivo = preparaBanco(pasta);
    if (arquivo.isEmpty())
        return 2;
    Database a, b;
    for (Database* db : {&a, &b}) {
        db->setDatabaseName(QStringLiteral("localhost:") + arquivo);
        db->setOptions(opcoesServidor());
        db->connect();
    }
    std::printf("commit of a save with a grid open on its transaction (median of 5, ms)\n%10s %12s %12s\n", "rows", "retaining", "ending");
    for (int linhas : {1000, 10000, kRows}) {
        std::vector<double> retendo, encerrando;
        for (int i = 0; i < 5; ++i) {
            retendo.push_back(fimComGrade(a, linhas, true));
            encerrando.push_back(fimComGrade(a, linhas, false));
        }
        std::printf("%10d %12.2f %12.2f\n", linhas, mediana(retendo), mediana(encerrando));
    }
    quemSegura(a, b, "read committed, read-write:", {isc_tpb_write, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait});
    quemSegura(a, b, "read committed, read-only:", {isc_tpb_read, isc_tpb_read_committed, isc_tpb_rec_version, isc_tpb_wait});
    a.disconnect();
    b.disconnect();
    QFile::remove(arquivo);
    return 0;
}
