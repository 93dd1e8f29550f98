#include "shared/UnPastaServidor.h"

#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "shared/MainConnection.h"
#include "shared/UnShell.h"
#include "shared/UnWeb.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSaveFile>
#include <QSettings>

namespace {

void pedeEncerramento()
{
    if (QCoreApplication::instance())
        QMetaObject::invokeMethod(QCoreApplication::instance(), "quit", Qt::QueuedConnection);
}

QString comBarra(QString folder)
{
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    return folder;
}

}  // namespace

QString RetornaPastaDadosServidor()
{
    QString ini = shared::serverIniPath();
    if (ini.isEmpty() && QFileInfo::exists(shared::programIni()))
        ini = QSettings(shared::programIni(), QSettings::IniFormat)
                  .value(QStringLiteral("IniServidor/nomearquivo"))
                  .toString();
    if (!ini.isEmpty() || QFileInfo::exists(shared::programIni())) {
        ini = platform::nativePath(ini);
        if (ini.isEmpty() || !QFileInfo(ini).isFile()) {
            platform::ui::showError(
                QStringLiteral("Não foi encontrado o arquivo de inicialização dentro da pasta quorvel Zodurad"));
            pedeEncerramento();
        }
        return comBarra(QFileInfo(ini).absolutePath());
    }
    QDir programa(platform::programFolder());
    programa.cdUp();
    const QString dados = comBarra(programa.filePath(QStringLiteral("Dados")));
    if (!QFileInfo(dados).isDir()) {
        platform::ui::showError(QStringLiteral("Não foi encontrado a pasta Dados no servidor"));
        pedeEncerramento();
    }
    return dados;
}

bool GravaArquivoConectado(const QString& estado)
{
    const QString pasta = RetornaPastaDadosServidor();
    bool gravado = false;
    if (QFileInfo(pasta).isDir()) {
        QSaveFile marca(pasta + QStringLiteral("Conectado.txt"));
        if (marca.open(QIODevice::WriteOnly)) {
            marca.write(estado.toLatin1() + "\r\n");
            gravado = marca.commit();
        }
    }
    if (!gravado)
        platform::ui::showError(QStringLiteral("Não foi possível acessar a pasta Dados no Servidor."));
    return gravado;
}

bool GravaDesconectar() { return GravaArquivoConectado(QStringLiteral("DESCONECTAR")); }

bool ExecutaAssistente(int codusuario)
{
    const QString comando = shared::settingValue(QStringLiteral("Programas/Assistente"));
    if (comando.isEmpty())
        return false;
    const QStringList partes = QProcess::splitCommand(comando);
    if (partes.isEmpty() || ProcessoEmExecucao(partes.first()))
        return false;
    return shared::iniciaProgramaConfigurado(QStringLiteral("Programas/Assistente"), {QString::number(codusuario)});
}
