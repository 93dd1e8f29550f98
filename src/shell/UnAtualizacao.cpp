#include "shell/UnAtualizacao.h"

#include "platform/core/Paths.h"

#include <QCoreApplication>
#include <QFileInfo>

QString NomeExecutavel;
QString PastaExecutavel;
QString NomeBanco;
QString PastaUpdate;
QString VersaoERP;
int ScriptRodado = 0;

QString RetornaDataArquivo(const QString& file)
{
    return QFileInfo(file).lastModified().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
}

void ConfiguraPastasAtualizacao(const QString& databaseName, const QString& serverIni)
{
    NomeBanco = databaseName;
    NomeExecutavel = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    PastaExecutavel = platform::programFolder();
    // The Update folder lies beside the data folder, the server ini's folder.
    const QString dataFolder = QFileInfo(platform::nativePath(serverIni)).absolutePath();
    PastaUpdate = platform::joinPath(dataFolder, QStringLiteral("Update/"));
}

void VerificaVersaoBanco(platform::db::Database&)
{
    // Pending: the version check against the server's copy comes with the
    // update tools.
}
