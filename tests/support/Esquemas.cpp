#include "Esquemas.h"

#include "Referencias.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace testsupport {

std::optional<QString> validaEsquema(const QString& arquivo, const QString& xsd)
{
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty())
        return referenciaAusente(QStringLiteral("xmllint"));
    if (xsd.isEmpty() || !QFileInfo::exists(xsd))
        return referenciaAusente(xsd.isEmpty() ? QStringLiteral("the schema under ../shared/xsd") : xsd);
    QProcess p;
    p.start(xmllint, {QStringLiteral("--noout"), QStringLiteral("--schema"), xsd, arquivo});
    if (!p.waitForFinished(60000))
        return QStringLiteral("xmllint did not finish on ") + arquivo;
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0 ? QString()
                                                                       : QString::fromUtf8(p.readAllStandardError());
}

QString esquemasSemAssinatura(const QString& origem, const QString& pasta)
{
    const QDir de(caminhoFonte("/../shared/xsd/") + origem);
    if (!de.exists() || !QDir().mkpath(pasta))
        return {};
    for (const QString& nome : de.entryList({QStringLiteral("*.xsd")}, QDir::Files)) {
        QFile in(de.filePath(nome));
        if (!in.open(QIODevice::ReadOnly))
            return {};
        QByteArray texto = in.readAll();
        texto.replace("<xs:element ref=\"ds:Signature\"/>", "<xs:element ref=\"ds:Signature\" minOccurs=\"0\"/>");
        QFile out(QDir(pasta).filePath(nome));
        if (!out.open(QIODevice::WriteOnly) || out.write(texto) != texto.size())
            return {};
    }
    return pasta;
}

}  // namespace testsupport
