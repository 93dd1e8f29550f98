/*
 * Brings a database's schema up to date from a folder of numbered SQL scripts. openOrCreate()
 * creates or connects the database, then apply() runs what pending() finds: the scripts of
 * available() less the names held in SIS_MIGRACAO. The ledger is read from the database on each
 * call, so it alone decides what counts as applied. A script and its ledger row share one
 * transaction and stand or fall together.
 */
#include "platform/db/Migrations.h"

#include "platform/db/Query.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace platform::db {

MigrationRunner::MigrationRunner(QString folder) : folder_(std::move(folder)) {}

QStringList MigrationRunner::available() const
{
    QDir dir(folder_);
    // QDir::Name sorts by file name, and the four leading digits make that the order of
    // application: 0002_b.sql comes before 0010_a.sql. A file such as 12_x.sql fails the pattern
    // below and is passed over without an error.
    QStringList names = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
    static const QRegularExpression numbered(QStringLiteral("^\\d{4}_.+\\.sql$"));
    QStringList out;
    for (const QString& n : names)
        if (numbered.match(n).hasMatch())
            out << n;
    return out;
}

QStringList MigrationRunner::splitStatements(const QString& script)
{
    QStringList out;
    // The terminator changes while the script is read: "SET TERM ^ ;" ends at ";" and makes it
    // "^", so the semicolons of a procedure's body no longer split it until "SET TERM ; ^" puts
    // ";" back. The command itself is consumed by flush() and not returned as a statement.
    QString terminator = QStringLiteral(";");
    QString current;
    const qsizetype n = script.size();
    static const QRegularExpression setTerm(QStringLiteral("^\\s*set\\s+term\\s+(\\S+)\\s*$"),
                                            QRegularExpression::CaseInsensitiveOption);
    auto flush = [&]() {
        const QString stmt = current.trimmed();
        current.clear();
        if (stmt.isEmpty())
            return;
        const auto m = setTerm.match(stmt);
        if (m.hasMatch()) {
            terminator = m.captured(1);
            return;
        }
        out << stmt;
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = script[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < n && script[j] != c)
                ++j;
            // A quoted part is copied whole, so a terminator or "--" within it splits nothing. A
            // doubled quote reads as two literals side by side, which gives the same text.
            current += script.mid(i, j - i + 1);
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < n && script[i + 1] == QLatin1Char('-')) {
            qsizetype j = script.indexOf(QLatin1Char('\n'), i);
            if (j < 0)
                j = n;
            if (!current.trimmed().isEmpty())
                current += script.mid(i, j - i);
            i = j - 1;
        } else if (c == QLatin1Char('/') && i + 1 < n && script[i + 1] == QLatin1Char('*')) {
            qsizetype j = script.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            if (!current.trimmed().isEmpty())
                current += script.mid(i, j - i);
            i = j - 1;
        } else if (script.mid(i, terminator.size()) == terminator) {
            flush();
            i += terminator.size() - 1;
        } else {
            current += c;
        }
    }
    // The last statement may lack its terminator.
    flush();
    return out;
}

namespace {

void ensureLedger(Database& database)
{
    Transaction tr(&database);
    Query q(&database, &tr);
    q.setSql(QStringLiteral("select count(*) from rdb$relations where rdb$relation_name = 'SIS_MIGRACAO'"));
    q.open();
    const bool exists = q.field(0).asInteger() > 0;
    q.close();
    if (!exists) {
        q.setSql(QStringLiteral("create table SIS_MIGRACAO (NM_MIGRACAO varchar(120) not null primary key, "
                                "DH_APLICACAO timestamp default current_timestamp)"));
        q.exec();
    }
    // A new table can be used by other transactions once it is committed, and appliedNames() reads
    // this one in a transaction of its own.
    tr.commit();
}

QStringList appliedNames(Database& database)
{
    Transaction tr(&database);
    Query q(&database, &tr);
    q.setSql(QStringLiteral("select NM_MIGRACAO from SIS_MIGRACAO"));
    q.open();
    QStringList out;
    for (; !q.eof(); q.next())
        out << q.field(0).asString();
    q.close();
    tr.commit();
    return out;
}

}  // namespace

QStringList MigrationRunner::pending(Database& database)
{
    ensureLedger(database);
    const QStringList applied = appliedNames(database);
    QStringList out;
    for (const QString& name : available())
        if (!applied.contains(name))
            out << name;
    return out;
}

QStringList MigrationRunner::apply(Database& database)
{
    QStringList done;
    for (const QString& name : pending(database)) {
        QFile file(QDir(folder_).filePath(name));
        if (!file.open(QIODevice::ReadOnly))
            throw DatabaseError(QStringLiteral("Cannot read migration %1").arg(name));
        const QString script = QString::fromUtf8(file.readAll());
        Transaction tr(&database, Transaction::EndAction::Rollback);
        Query q(&database, &tr);
        try {
            for (const QString& statement : splitStatements(script)) {
                q.setSql(statement);
                q.exec();
            }
            q.setSql(QStringLiteral("insert into SIS_MIGRACAO (NM_MIGRACAO) values (:name)"));
            q.setParam(QStringLiteral("name"), name);
            q.exec();
            // The ledger row commits with the script's changes; after a failure neither remains,
            // and the script is pending again on the next run. Scripts applied earlier in the loop
            // stay committed.
            tr.commit();
        } catch (const DatabaseError& e) {
            tr.rollback();
            throw DatabaseError(QStringLiteral("Migration %1 failed: %2").arg(name, e.message()), e.gdsCode(), e.sqlCode());
        }
        // The columns' types this attachment read before may have changed.
        database.declaredTypes().clear();
        done << name;
    }
    return done;
}

QStringList MigrationRunner::openOrCreate(Database& database, const QString& folder)
{
    const QString name = database.databaseName();
    // "host:path" goes to a server; a drive letter ("C:\...") or a plain path
    // is a local file.
    static const QRegularExpression remote(QStringLiteral("^[^/\\\\:]{2,}:"));
    const bool local = !remote.match(name).hasMatch();
    if (local && !QFileInfo::exists(name)) {
        // The engine creates the database file but not its folder, so the path is made first.
        QDir().mkpath(QFileInfo(name).absolutePath());
        database.createDatabase();
    } else {
        database.connect();
    }
    return MigrationRunner(folder).apply(database);
}

}  // namespace platform::db
