// Builds the test template database from the migrations.
#include "platform/db/Connection.h"
#include "platform/db/Migrations.h"

#include <QCoreApplication>
#include <QFile>

#include <iostream>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: make_template <file.fdb>\n";
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    QFile::remove(path);
    try {
        platform::db::Database db;
        db.setDatabaseName(path);
        platform::db::ConnectOptions o;
        o.forcedWrites = false;
        db.setOptions(o);
        const QStringList applied = platform::db::MigrationRunner::openOrCreate(db);
        db.disconnect();
        std::cout << "template " << path.toStdString() << ": " << applied.size() << " migrations\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        QFile::remove(path);
        return 1;
    }
}
