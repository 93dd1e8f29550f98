#pragma once

#include "support/PlanilhaLibreOffice.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <gtest/gtest.h>

namespace testsupport {

// The spreadsheet's own reading of a workbook: sheet 1 as CSV rows (UTF-8,
// cells as shown), converted by a headless office (the process's one
// profile, waited for as long as the office takes: support/PlanilhaLibreOffice.h).
inline QList<QStringList> leCsvPlanilha(const QString& xlsx, const QString& pasta)
{
    if (QStandardPaths::findExecutable(QStringLiteral("soffice")).isEmpty()) {
        ADD_FAILURE() << "soffice not found: scripts/setup installs libreoffice-calc-nogui";
        return {};
    }
    QString erro;
    if (!converteComLibreOffice(xlsx, pasta, QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1"), false, &erro)) {
        ADD_FAILURE() << "soffice failed: " << erro.toStdString();
        return {};
    }
    QFile f(pasta + QLatin1Char('/') + QFileInfo(xlsx).completeBaseName() + QStringLiteral(".csv"));
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no csv written";
        return {};
    }
    const QString texto = QString::fromUtf8(f.readAll());
    QList<QStringList> linhas;
    QStringList linha;
    QString celula;
    bool aspas = false;
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (aspas) {
            if (c == QLatin1Char('"') && i + 1 < texto.size() && texto[i + 1] == QLatin1Char('"'))
                celula += c, ++i;
            else if (c == QLatin1Char('"'))
                aspas = false;
            else
                celula += c;
        } else if (c == QLatin1Char('"')) {
            aspas = true;
        } else if (c == QLatin1Char(',')) {
            linha << celula, celula.clear();
        } else if (c == QLatin1Char('\n')) {
            linha << celula, celula.clear();
            linhas << linha, linha.clear();
        } else if (c != QLatin1Char('\r')) {
            celula += c;
        }
    }
    if (!celula.isEmpty() || !linha.isEmpty())
        linhas << (linha << celula);
    return linhas;
}

}  // namespace testsupport
