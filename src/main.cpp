#include "platform/db/Connection.h"
#include "platform/db/Migrations.h"
#include "shell/UnSplash.h"

#include <QApplication>
#include <QTextStream>

namespace {

// "--cria-banco <file>" creates a new database from the migrations and ends:
// the first run of a workstation uses it before the program starts.
int criaBanco(const QString& file)
{
    try {
        platform::db::Database db;
        db.setDatabaseName(file);
        const QStringList applied = platform::db::MigrationRunner::openOrCreate(db);
        QTextStream(stdout) << "Banco de dados " << file << ": " << applied.size() << " migrações aplicadas\n";
        return 0;
    } catch (const std::exception& e) {
        QTextStream(stderr) << e.what() << '\n';
        return 1;
    }
}

}  // namespace

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("duraruzedadeze4"));

    const QStringList args = QApplication::arguments();
    const qsizetype create = args.indexOf(QStringLiteral("--cria-banco"));
    if (create >= 0 && create + 1 < args.size())
        return criaBanco(args.at(create + 1));

    auto* splash = new TfrmSplash;
    setFrmSplash(splash);
    splash->exec();
    const bool autorizado = splash->bAutorizado;
    if (!autorizado) {
        delete splash;
        return 0;
    }
    // The main window and the data modules come with the login.
    delete splash;
    return 0;
}
