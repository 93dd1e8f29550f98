#pragma once

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <vector>

namespace testsupport {

// A workbook read back by LibreOffice: every cell of its first sheet as
// CSV text, the values themselves (not as shown). With `recalcula` the
// profile tells LibreOffice to recalculate every formula when it loads the
// file, so a formula cell shows what the formula gives, not the value the
// writer cached. The rows are empty when LibreOffice wrote nothing; `erro`
// then says what it printed.
inline std::vector<QStringList> leComLibreOffice(const QString& arquivo, const QString& pasta, bool recalcula,
                                                 QString* erro = nullptr)
{
    const QString perfil = QDir(pasta).filePath(recalcula ? QStringLiteral("perfil-recalcula") : QStringLiteral("perfil"));
    if (recalcula) {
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
    const QString saida = QDir(pasta).filePath(recalcula ? QStringLiteral("csv-recalculado") : QStringLiteral("csv"));
    QDir().mkpath(saida);
    QProcess soffice;
    soffice.start(QStringLiteral("soffice"),
                  {QStringLiteral("-env:UserInstallation=file://") + perfil, QStringLiteral("--headless"), QStringLiteral("--convert-to"),
                   QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,1033,false,true,false"), QStringLiteral("--outdir"), saida,
                   arquivo});
    soffice.waitForFinished(180000);
    QFile csv(QDir(saida).filePath(QFileInfo(arquivo).completeBaseName() + QStringLiteral(".csv")));
    std::vector<QStringList> linhas;
    if (!csv.open(QIODevice::ReadOnly)) {
        if (erro)
            *erro = QString::fromUtf8(soffice.readAllStandardError() + soffice.readAllStandardOutput());
        return linhas;
    }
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
