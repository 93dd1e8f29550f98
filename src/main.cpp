#include "platform/db/Connection.h"
#include "platform/db/Migrations.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shell/Application.h"
#include "shell/UnErroSistema.h"
#include "shell/UnLocalIni.h"
#include "shell/UnMenuPrincipal.h"
#include "shell/UnSplash.h"

#include <QPointer>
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
    shell::Application app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("duraruzedadeze4"));
    shell::setErrorScreenEnabled(true);
    // The logs stamp their rows with the user logged in on the splash.
    shared::setLogUserSource([] { return frmSplash() ? frmSplash()->codusuario : 0; });

    const QStringList args = QApplication::arguments();
    const qsizetype create = args.indexOf(QStringLiteral("--cria-banco"));
    if (create >= 0 && create + 1 < args.size())
        return criaBanco(args.at(create + 1));

    auto* splash = new TfrmSplash;
    setFrmSplash(splash);
    shared::setServerIniSource([] { return frmSplash() ? frmSplash()->localarquivoiniteste : QString(); });
    shared::setLoginConnection(&splash->IBD_Teste);
    splash->exec();
    const bool autorizado = splash->bAutorizado;
    if (!autorizado) {
        shared::setLoginConnection(nullptr);
        delete splash;
        return 0;
    }

    // The main window and the data modules come with the login, in this
    // order: the data modules' datasets use the main window's connection.
    // Creating the main window installs the application's error handler.
    auto* menuPrincipal = new TfrmMenuPrincipal;
    shared::setLoginConnection(nullptr);
    // DmAdministrador, DmDezeridi: not built yet.
    auto* localIni = new TfrmLocalIni(splash);  // hidden, alive until the end
    // dmFinanceiro, dmLookUp, dmProdutos, dmNotaFiscal, DmServicos,
    // dmSugestaoCompras, dmEstoque, dmSintegra: not built yet.
    QPointer<TfrmSplash> splashVivo(splash);
    splash->hide();

    // The window shows when the loop starts; its show opens the connection.
    menuPrincipal->show();
    const int result = QApplication::exec();

    // Freed in this order (not the reverse of the creation): DmAdministrador,
    // DmDezeridi, frmLocalIni, dmFinanceiro, dmProdutos, dmNotaFiscal,
    // DmServicos, dmSugestaoCompras, dmSintegra, dmLookUp, dmEstoque.
    delete localIni;
    delete menuPrincipal;
    // The main window's close releases the splash; a run that ended otherwise
    // frees it here.
    delete splashVivo.data();
    return result;
}
