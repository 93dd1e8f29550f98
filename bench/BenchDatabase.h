#pragma once

// The database a bench fills: a new file in the temporary folder (an old one
// of the same name is removed), forced writes off, left connected on `db`.
#include "platform/db/Migrations.h"
#include "platform/db/Query.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>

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

}  // namespace bench
