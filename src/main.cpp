#include "platform/db/Connection.h"
#include "platform/db/Migrations.h"
#include "program/Programa.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnErroSistema.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "shell/forms/UnSplash.h"

#include <QTextStream>
#include <QTimer>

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
    shell::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("duraruzedadeze4"));
    shell::instalaTerminoPorSinal();
    programa::instalaTelas();
    shell::setErrorScreenEnabled(true);

    const QStringList args = QApplication::arguments();
    const qsizetype create = args.indexOf(QStringLiteral("--cria-banco"));
    if (create >= 0 && create + 1 < args.size())
        return criaBanco(args.at(create + 1));

    // While the user logs in, the logs and the image folders follow the
    // start-up form.
    auto* splash = new TfrmSplash;
    shared::setLogUserSource([splash] { return splash->codusuario; });
    shared::setServerIniSource([splash] { return splash->localarquivoiniteste; });
    shared::setLoginConnection(&splash->IBD_Teste);
    splash->exec();
    shared::setLoginConnection(nullptr);
    if (!splash->bAutorizado) {
        shared::setLogUserSource({});
        shared::setServerIniSource({});
        delete splash;
        return 0;
    }

    // The login's result travels as a value; the start-up form stays,
    // hidden, until the main window has closed.
    std::unique_ptr<TfrmMenuPrincipal> menuPrincipal = programa::inicia(splash->contextoLogin());
    splash->hide();
    // Between two of the user's actions the workstation holds no
    // transaction open on the server.
    shared::endIdleTransactionsBetweenActions();

    // Once the show has opened the connection (its own queued call runs
    // first), the termination signals are the program's again.
    QTimer::singleShot(0, menuPrincipal.get(), [] { shell::instalaTerminoPorSinal(); });
    const int result = QApplication::exec();

    delete splash;
    programa::encerra();
    menuPrincipal.reset();
    return result;
}
