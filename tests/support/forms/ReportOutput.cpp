#include "support/forms/ReportOutput.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace testsupport {

QString runTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForStarted(10000)) {
        ADD_FAILURE() << program.toStdString() << " could not start (installed by scripts/setup)";
        return {};
    }
    process.waitForFinished(60000);
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return {};
    }
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfText(const QString& pdf)
{
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

QString pdfPageText(const QString& pdf, int page)
{
    return runTool(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), QStringLiteral("-f"),
                                                 QString::number(page), QStringLiteral("-l"), QString::number(page),
                                                 pdf, QStringLiteral("-")});
}

QString pdfAreaText(const QString& pdf, int page, int x, int y, int width, int height)
{
    // At 254 dots an inch a dot is a tenth of a millimetre.
    return runTool(QStringLiteral("pdftotext"),
                   {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-x"), QString::number(x),
                    QStringLiteral("-y"), QString::number(y), QStringLiteral("-W"), QString::number(width),
                    QStringLiteral("-H"), QString::number(height), QStringLiteral("-f"), QString::number(page),
                    QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")})
        .simplified();
}

qint64 partialFileBytes(const QString& folder)
{
    qint64 bytes = 0;
    for (const QFileInfo& f : QDir(folder).entryInfoList({QStringLiteral(".*.tmp")}, QDir::Files | QDir::Hidden))
        bytes += f.size();
    return bytes;
}

QMap<QString, QString> pdfInfo(const QString& pdf)
{
    QMap<QString, QString> info;
    const QString out = runTool(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : out.split(QLatin1Char('\n'))) {
        const int colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0)
            info.insert(line.left(colon).trimmed(), line.mid(colon + 1).trimmed());
    }
    return info;
}

QByteArray pictureBytes(const QColor& colour, int width, int height, const char* format)
{
    QImage img(width, height, QImage::Format_RGB32);
    img.fill(colour);
    QByteArray bytes;
    QBuffer b(&bytes);
    b.open(QIODevice::WriteOnly);
    img.save(&b, format);
    return bytes;
}

QImage pdfPageImage(const QString& pdf, int page, int dpi)
{
    QTemporaryDir dir;
    const QString base = dir.filePath(QStringLiteral("page"));
    runTool(QStringLiteral("pdftoppm"), {QStringLiteral("-r"), QString::number(dpi), QStringLiteral("-f"),
                                         QString::number(page), QStringLiteral("-l"), QString::number(page),
                                         QStringLiteral("-singlefile"), QStringLiteral("-png"), pdf, base});
    return QImage(base + QStringLiteral(".png"));
}

QStringList decodeBarcodes(const QString& imageFile)
{
    QProcess process;
    process.start(QStringLiteral("zbarimg"), {QStringLiteral("-q"), imageFile});
    if (!process.waitForStarted(10000)) {
        ADD_FAILURE() << "zbarimg could not start (installed by scripts/setup)";
        return {};
    }
    process.waitForFinished(60000);
    // zbarimg answers 4 when it finds nothing: an empty list, for the test to judge.
    return QString::fromUtf8(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

double imageDifference(const QImage& a, const QImage& b, int threshold)
{
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    const QImage ga = a.convertToFormat(QImage::Format_Grayscale8);
    const QImage gb = b.convertToFormat(QImage::Format_Grayscale8);
    qint64 differing = 0;
    for (int y = 0; y < ga.height(); ++y) {
        const uchar* la = ga.constScanLine(y);
        const uchar* lb = gb.constScanLine(y);
        for (int x = 0; x < ga.width(); ++x)
            if (std::abs(int(la[x]) - int(lb[x])) > threshold)
                ++differing;
    }
    return double(differing) / (double(ga.width()) * ga.height());
}

}  // namespace testsupport
