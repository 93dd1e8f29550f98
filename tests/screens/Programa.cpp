#include "screens/Programa.h"

#include "program/Programa.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnSeleciona.h"
#include "shared/UnWeb.h"
#include "shell/LoginContext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <cstdlib>

namespace telas {

namespace {

QString& arquivoConfiguracaoTela()
{
    static QString arquivo;
    return arquivo;
}

void apagaConfiguracaoTela() { QFile::remove(arquivoConfiguracaoTela()); }

}  // namespace

bool usaTelaEscritorio()
{
    // The offscreen platform reads its screens from a file named in the
    // platform's options; the file is this process's own.
    arquivoConfiguracaoTela() =
        QDir::temp().filePath(QStringLiteral("erp-tela-1366x768-%1.json").arg(QCoreApplication::applicationPid()));
    QFile f(arquivoConfiguracaoTela());
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    f.write(R"({"screens": [{"name": "escritorio", "x": 0, "y": 0, "width": 1366, "height": 768,)"
            R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
    f.close();
    std::atexit(apagaConfiguracaoTela);
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + arquivoConfiguracaoTela().toLocal8Bit());
    return true;
}

void ProgramaSuite::SetUp()
{
    ScreenSuite::SetUp();
    programa::instalaTelas();

    // The administrator (group -1: every right), as the login leaves it.
    shell::LoginContext ctx;
    ctx.codusuario = 1;
    ctx.grupousuario = -1;
    ctx.DepartamentoRH = QStringLiteral("S");
    shared::setLogUserSource([] { return 1; });
    mw->setContextoLogin(ctx);
    programa::criaModulosDados(ctx);
    mostra();
}

void ProgramaSuite::TearDown()
{
    ScreenSuite::TearDown();
    shared::setLogUserSource({});
    shared::clearSettingValues();
    shared::setProductSearchLauncher({});
    shared::setPersonSearchLauncher({});
    programa::liberaModulosDados();
    shared::mainConnection().IBTransaction.rollback();
}

}  // namespace telas
