#pragma once

// The database a bench fills: a new file in the temporary folder (an old one
// of the same name is removed), forced writes off, left connected on `db`.
#include "platform/db/Migrations.h"
#include "platform/db/Query.h"

#include <QDir>
#include <QFile>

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
    if (esquema == Esquema::Sistema)
        platform::db::MigrationRunner::openOrCreate(db);
    else
        db.createDatabase();
    return path;
}

// Runs a statement of the fixture; a failure names it.
inline void executa(platform::db::Query& q, const QString& sql)
{
    q.setSql(sql);
    try {
        q.exec();
    } catch (const platform::db::DatabaseError& e) {
        throw platform::db::DatabaseError(QString::fromUtf8(e.what()) + QStringLiteral("\nin: ") + sql.left(300));
    }
}

}  // namespace bench
