#pragma once

// The database a bench fills: a new file in the temporary folder (an old one
// of the same name is removed), forced writes off, left connected on `db`.
#include "BenchMinimo.h"
#include "platform/db/EscritaForcada.h"
#include "platform/db/Migrations.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <utility>

namespace bench {

enum class Esquema { Sistema, Vazio };

// The path of the new database; `Esquema::Sistema` applies the system's
// migrations, `Esquema::Vazio` leaves it without tables.
inline QString criaBancoBench(platform::db::Database& db, const QString& arquivo, Esquema esquema = Esquema::Sistema)
{
    const QString path = QDir::tempPath() + QLatin1Char('/') + arquivo;
    QFile::remove(path);
    db.setDatabaseName(path);
    platform::db::ConnectOptions o;
    o.forcedWrites = false;
    db.setOptions(o);
    // The database the migrations made for the test suites, where the build's
    // tests left one (beside ERP_TEST_TEMPLATE, as CTest sets it: the
    // template's "-instalado" copy, installation rows kept), spares the
    // smallest run the migrations.
    QString modelo = qEnvironmentVariable("ERP_TEST_TEMPLATE");
    if (modelo.endsWith(QLatin1String(".fdb")))
        modelo = modelo.chopped(4) + QStringLiteral("-instalado.fdb");
    if (esquema == Esquema::Sistema && minimo() && !modelo.isEmpty() && QFile::exists(modelo))
        QFile::copy(modelo, path);
    if (esquema == Esquema::Sistema) {
        platform::db::MigrationRunner::openOrCreate(db);
        // The fixtures state their own operation types, payment plans,
        // financial motives and groups, with keys of their own, as the
        // suites do: the ones a new database ships go (the types and plans
        // before the motives they name).
        platform::db::Transaction tr(&db);
        platform::db::Query q(&db, &tr);
        for (const char* tabela : {"TAB_NAT_OPERACAO", "TAB_PLANO_PAGTO", "TAB_MOTIVO_FINANC", "TAB_GRUPO_MOTIVO"}) {
            q.setSql(QStringLiteral("delete from ") + QLatin1String(tabela));
            q.exec();
        }
        tr.commit();
    } else {
        db.createDatabase();
    }
    return path;
}

// Runs a statement of the fixture; a failure names it.
// The page cache the program asks of the embedded engine, or the one
// ERP_BENCH_PAGINAS asks for (0: the engine's own), for an attachment a
// bench times. Read when it connects.
inline void cacheDoPrograma(platform::db::Database& db)
{
    platform::db::ConnectOptions o = db.options();
    o.pageBuffers = qEnvironmentVariableIsSet("ERP_BENCH_PAGINAS") ? qEnvironmentVariableIntValue("ERP_BENCH_PAGINAS")
                                                                   : platform::db::kEmbeddedPageBuffers;
    db.setOptions(o);
}

// Forced writes as a firm's database has them (each page written through to
// the disk as the engine writes it), written into the header of the database
// `db` is about to open; ERP_BENCH_ESCRITA_FORCADA=0 turns them off (as the
// fixtures are built) to compare. The smallest run, whose figures mean
// nothing, keeps them off unless asked.
inline void escritaForcada(platform::db::Database& db)
{
    const bool ligadas = qEnvironmentVariableIsSet("ERP_BENCH_ESCRITA_FORCADA")
                             ? qEnvironmentVariableIntValue("ERP_BENCH_ESCRITA_FORCADA") != 0
                             : !minimo();
    platform::db::setForcedWrites(db.databaseName(), ligadas, db.options());
}

// Whether the database `db` is attached to writes through (its header's flag).
inline bool escritaForcadaLigada(platform::db::Database& db)
{
    platform::db::Transaction tr(&db);
    platform::db::Query q(&db, &tr);
    q.setSql(QStringLiteral("select mon$forced_writes from mon$database"));
    q.open();
    const bool ligada = q.field(0).asInteger() != 0;
    tr.commit();
    return ligada;
}

inline void executa(platform::db::Query& q, const QString& sql)
{
    q.setSql(sql);
    try {
        q.exec();
    } catch (const platform::db::DatabaseError& e) {
        throw platform::db::DatabaseError(QString::fromUtf8(e.what()) + QStringLiteral("\nin: ") + sql.left(300));
    }
}


// A fresh database of the schema, handed to the Firebird server through its
// folder `pasta` (named `nome`-<pid>.fdb there, open to the server's user);
// returns the file there, or an empty text with the reason on stderr.
inline QString bancoNoServidor(const QString& pasta, const QString& nome)
{
    QString local;
    {
        platform::db::Database db;
        local = criaBancoBench(db, nome + QStringLiteral(".fdb"));
        db.disconnect();
    }
    const QString arquivo = pasta + QStringLiteral("/%1-%2.fdb").arg(nome).arg(QCoreApplication::applicationPid());
    QFile::remove(arquivo);
    if (!QFile::copy(local, arquivo)) {
        std::fprintf(stderr, "cannot copy the database to %s\n", qPrintable(arquivo));
        return {};
    }
    QFile::remove(local);
    QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                       | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);
    return arquivo;
}

// Rows the engine read for this attachment so far: sequential and by index.
inline std::pair<qint64, qint64> linhasLidas(platform::db::Database& db)
{
    platform::db::Transaction tr(&db);
    platform::db::Query q(&db, &tr);
    q.setSql(QStringLiteral("select r.mon$record_seq_reads, r.mon$record_idx_reads from mon$attachments a join"
                            " mon$record_stats r on r.mon$stat_id = a.mon$stat_id where a.mon$attachment_id = current_connection"));
    q.open();
    const std::pair<qint64, qint64> r{q.field(0).asInt64(), q.field(1).asInt64()};
    tr.commit();
    return r;
}

// Record versions this attachment's reads cleaned up so far (garbage
// collected: purged and expunged), and those it backed out.
inline qint64 versoesColetadas(platform::db::Database& db)
{
    platform::db::Transaction tr(&db);
    platform::db::Query q(&db, &tr);
    q.setSql(QStringLiteral("select r.mon$record_purges + r.mon$record_expunges + r.mon$record_backouts from mon$attachments a"
                            " join mon$record_stats r on r.mon$stat_id = a.mon$stat_id"
                            " where a.mon$attachment_id = current_connection"));
    q.open();
    const qint64 n = q.field(0).asInt64();
    tr.commit();
    return n;
}

// The engine's page counters for this attachment so far: pages read from
// and written to the file, fetched from the cache and marked dirty.
struct Paginas {
    qint64 lidas = 0, gravadas = 0, buscadas = 0, marcadas = 0;
    Paginas operator-(const Paginas& o) const
    {
        return {lidas - o.lidas, gravadas - o.gravadas, buscadas - o.buscadas, marcadas - o.marcadas};
    }
};
inline Paginas paginas(platform::db::Database& db)
{
    platform::db::Transaction tr(&db);
    platform::db::Query q(&db, &tr);
    q.setSql(QStringLiteral("select i.mon$page_reads, i.mon$page_writes, i.mon$page_fetches, i.mon$page_marks"
                            " from mon$attachments a join mon$io_stats i on i.mon$stat_id = a.mon$stat_id"
                            " where a.mon$attachment_id = current_connection"));
    q.open();
    const Paginas p{q.field(0).asInt64(), q.field(1).asInt64(), q.field(2).asInt64(), q.field(3).asInt64()};
    tr.commit();
    return p;
}

// The process's peak resident memory so far, in MB (VmHWM).
inline double picoMB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& l : f.readAll().split('\n'))
        if (l.startsWith("VmHWM:"))
            return l.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

}  // namespace bench
