#include "platform/core/SaidaBruta.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace platform::printer {

namespace {

bool nomeFilaValido(const QString& fila)
{
    if (fila.isEmpty() || fila.size() > 127 || fila.startsWith(QLatin1Char('-')))
        return false;
    for (QChar c : fila)
        if (c.unicode() <= 32 || c.unicode() >= 127 || c == QLatin1Char('/') || c == QLatin1Char('\\')
            || c == QLatin1Char('#') || c == QLatin1Char('"') || c == QLatin1Char('\''))
            return false;
    return true;
}

QString programaLp() { return QStandardPaths::findExecutable(QStringLiteral("lp")); }

}  // namespace

DestinoBruto interpretaDestino(const QString& texto)
{
    const QString t = texto.trimmed();
    DestinoBruto d;
    if (t.startsWith(QLatin1String("cups:"), Qt::CaseInsensitive)) {
        const QString fila = t.mid(5).trimmed();
        if (nomeFilaValido(fila)) {
            d.tipo = DestinoBruto::Tipo::FilaCups;
            d.alvo = fila;
        }
    } else if (!t.isEmpty() && QDir::isAbsolutePath(t)) {
        d.tipo = DestinoBruto::Tipo::Dispositivo;
        d.alvo = QDir::cleanPath(t);
    }
    return d;
}

bool destinoDisponivel(const DestinoBruto& destino)
{
    switch (destino.tipo) {
    case DestinoBruto::Tipo::Nenhum:
        return false;
    case DestinoBruto::Tipo::FilaCups:
        return !programaLp().isEmpty();
    case DestinoBruto::Tipo::Dispositivo: {
        QFile f(destino.alvo);
        if (QFileInfo(destino.alvo).isDir())
            return false;
        const bool ok = f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly);
        f.close();
        return ok;
    }
    }
    return false;
}

void enviaBruto(const DestinoBruto& destino, const QByteArray& bytes)
{
    switch (destino.tipo) {
    case DestinoBruto::Tipo::Nenhum:
        throw ErroSaidaBruta("nenhuma saída de impressora configurada");
    case DestinoBruto::Tipo::Dispositivo: {
        QFile f(destino.alvo);
        if (QFileInfo(destino.alvo).isDir()
            || !f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::ExistingOnly))
            throw ErroSaidaBruta((destino.alvo + QStringLiteral(": ") + f.errorString()).toStdString());
        const qint64 escritos = f.write(bytes);
        const bool ok = escritos == bytes.size() && f.flush();
        const QString erro = f.errorString();
        f.close();
        if (!ok)
            throw ErroSaidaBruta((destino.alvo + QStringLiteral(": ") + erro).toStdString());
        return;
    }
    case DestinoBruto::Tipo::FilaCups: {
        const QString lp = programaLp();
        if (lp.isEmpty())
            throw ErroSaidaBruta("o programa lp (CUPS) não está instalado");
        QProcess p;
        p.start(lp, {QStringLiteral("-s"), QStringLiteral("-d"), destino.alvo, QStringLiteral("-o"), QStringLiteral("raw")});
        if (!p.waitForStarted(10000))
            throw ErroSaidaBruta(("lp: " + p.errorString()).toStdString());
        p.write(bytes);
        p.closeWriteChannel();
        if (!p.waitForFinished(60000)) {
            p.kill();
            p.waitForFinished(5000);
            throw ErroSaidaBruta("lp não terminou o envio para a fila " + destino.alvo.toStdString());
        }
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
            throw ErroSaidaBruta(("lp -d " + destino.alvo + ": " + QString::fromLocal8Bit(p.readAllStandardError()).trimmed())
                                     .toStdString());
        return;
    }
    }
}

}  // namespace platform::printer
