#include "Esquemas.h"

#include "ConferenciaRTC.h"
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
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return QString::fromUtf8(p.readAllStandardError());
    // A document that carries IBS/CBS also answers to the technical notes'
    // rules over its values, which the schema leaves open.
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read ") + arquivo;
    const QStringList regras = conferencia::confereDFeRTC(f.readAll());
    return regras.isEmpty() ? QString() : arquivo + QStringLiteral(" breaks the IBS/CBS rules:\n") + regras.join(QLatin1Char('\n'));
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
