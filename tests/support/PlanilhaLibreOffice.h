#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <vector>

namespace testsupport {

// The headless office's profile, made once per test process and reused by
// every conversion of the process: making a profile costs more than a
// conversion, many times more on a loaded machine. With `recalcula` a second
// profile tells the office to recalculate every formula when it loads a file.
inline QString perfilLibreOffice(bool recalcula)
{
    static QTemporaryDir base;
    const QString perfil = base.filePath(recalcula ? QStringLiteral("perfil-recalcula") : QStringLiteral("perfil"));
    if (recalcula && !QFile::exists(perfil + QStringLiteral("/user/registrymodifications.xcu"))) {
        QDir().mkpath(perfil + QStringLiteral("/user"));
        QFile xcu(perfil + QStringLiteral("/user/registrymodifications.xcu"));
        if (xcu.open(QIODevice::WriteOnly | QIODevice::Truncate))
            xcu.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                      "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" xmlns:xs=\"http://www.w3.org/2001/XMLSchema\""
                      " xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n"
                      "<item oor:path=\"/org.openoffice.Office.Calc/Formula/Load\"><prop oor:name=\"OOXMLRecalcMode\" oor:op=\"fuse\">"
                      "<value>0</value></prop></item>\n"
                      "</oor:items>\n");
    }
    return perfil;
}

// Converts `arquivo` into the folder `saida` with the office's filter. It
// waits for the office to end however long a loaded machine makes it take:
// the end of the process is the condition, and the suite's own time limit
// the only bound. False, with `erro` set, when the office failed or wrote
// no file.
inline bool converteComLibreOffice(const QString& arquivo, const QString& saida, const QString& filtro, bool recalcula = false,
                                   QString* erro = nullptr)
{
    QDir().mkpath(saida);
    const QString escrito = QDir(saida).filePath(QFileInfo(arquivo).completeBaseName() + QLatin1Char('.')
                                                 + filtro.section(QLatin1Char(':'), 0, 0));
    QFile::remove(escrito);  // an earlier conversion's file is no answer
    QProcess soffice;
    soffice.setProcessChannelMode(QProcess::MergedChannels);
    soffice.start(QStringLiteral("soffice"),
                  {QStringLiteral("-env:UserInstallation=file://") + perfilLibreOffice(recalcula), QStringLiteral("--headless"),
                   QStringLiteral("--norestore"), QStringLiteral("--nologo"), QStringLiteral("--nolockcheck"),
                   QStringLiteral("--convert-to"), filtro, QStringLiteral("--outdir"), saida, arquivo});
    const bool iniciou = soffice.waitForStarted(-1);
    const bool terminou = iniciou && soffice.waitForFinished(-1);
    if (terminou && soffice.exitStatus() == QProcess::NormalExit && soffice.exitCode() == 0 && QFile::exists(escrito))
        return true;
    if (erro)
        *erro = (iniciou ? QString() : QStringLiteral("soffice not started: ") + soffice.errorString() + QLatin1Char(' '))
                + QString::fromUtf8(soffice.readAll());
    return false;
}

// A workbook read back by LibreOffice: every cell of its first sheet as
// CSV text, the values themselves (not as shown). With `recalcula` the
// office recalculates every formula when it loads the file, so a formula
// cell shows what the formula gives, not the value the writer cached. The
// rows are empty when LibreOffice wrote nothing; `erro` then says what it
// printed.
inline std::vector<QStringList> leComLibreOffice(const QString& arquivo, const QString& pasta, bool recalcula,
                                                 QString* erro = nullptr)
{
    const QString saida = QDir(pasta).filePath(recalcula ? QStringLiteral("csv-recalculado") : QStringLiteral("csv"));
    converteComLibreOffice(arquivo, saida, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,false"),
                           recalcula, erro);
    QFile csv(QDir(saida).filePath(QFileInfo(arquivo).completeBaseName() + QStringLiteral(".csv")));
    std::vector<QStringList> linhas;
    if (!csv.open(QIODevice::ReadOnly))
        return linhas;
    // Fields may be quoted; none of the workbooks read here has a quote
    // or a line break inside a text.
    for (const QString& linha : QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'))) {
        QStringList campos;
        QString campo;
        bool aspas = false;
        const QString limpa = QString(linha).remove(QLatin1Char('\r'));
        for (QChar c : limpa) {
            if (c == QLatin1Char('"'))
                aspas = !aspas;
            else if (c == QLatin1Char(',') && !aspas)
                campos << campo, campo.clear();
            else
                campo += c;
        }
        campos << campo;
        linhas.push_back(campos);
    }
    while (!linhas.empty() && linhas.back().join(QString()).isEmpty())
        linhas.pop_back();
    return linhas;
}

// The CSV text of a cell (row and column from 1), empty outside.
inline QString celulaCsv(const std::vector<QStringList>& linhas, int linha, int coluna)
{
    if (linha < 1 || linha > int(linhas.size()) || coluna < 1 || coluna > linhas[size_t(linha - 1)].size())
        return {};
    return linhas[size_t(linha - 1)][coluna - 1];
}

}  // namespace testsupport
