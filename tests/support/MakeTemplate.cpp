// Builds the test databases from the migrations: the installed one (as the
// program's --cria-banco makes it) and the suites' template beside it.
#include "platform/db/Connection.h"
#include "platform/db/Migrations.h"
#include "support/LinhasInstalacao.h"

#include <QCoreApplication>
#include <QFile>

#include <iostream>
#include <stdexcept>

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: make_template <file.fdb>\n";
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    const QString installed = testsupport::caminhoInstalado(path);
    QFile::remove(path);
    QFile::remove(installed);
    try {
        platform::db::ConnectOptions o;
        o.forcedWrites = false;
        platform::db::Database db;
        db.setDatabaseName(installed);
        db.setOptions(o);
        const QStringList applied = platform::db::MigrationRunner::openOrCreate(db);
        db.disconnect();
        if (!QFile::copy(installed, path))
            throw std::runtime_error("cannot copy the installed database");
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
        platform::db::Database modelo;
        modelo.setDatabaseName(path);
        modelo.setOptions(o);
        modelo.connect();
        testsupport::removeLinhasInstalacao(modelo);
        modelo.disconnect();
        std::cout << "template " << path.toStdString() << ": " << applied.size() << " migrations\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << e.what() << '\n';
        QFile::remove(path);
        QFile::remove(installed);
        return 1;
    }
}
