#pragma once

#include <QString>
#include <QStringList>

namespace platform::db {

class Database;

// The schema's migrations: files "NNNN_subject.sql" applied in order, each
// once, each in its own transaction, recorded in SIS_MIGRACAO.
class MigrationRunner {
public:
    // Reads the migrations from a folder (or a resource path such as
    // ":/db/migrations").
    explicit MigrationRunner(QString folder = QStringLiteral(":/db/migrations"));

    // Applies what is pending; returns the names applied.
    QStringList apply(Database& database);
    QStringList pending(Database& database);

    // Creates the file through the embedded engine when it does not exist
    // (the connection string has no host), then applies what is pending.
    static QStringList openOrCreate(Database& database, const QString& folder = QStringLiteral(":/db/migrations"));

    // Splits a script into statements the way isql does, honouring
    // "SET TERM" and skipping comments between statements.
    static QStringList splitStatements(const QString& script);

private:
    QStringList available() const;
    QString folder_;
};

}  // namespace platform::db
