#pragma once

#include "shared/UnWeb.h"

#include <QDir>
#include <QString>

namespace shared {

// Where a user sets a setting of the program ini ("Section/Key"), for the
// messages that ask for it: "na chave ... da seção [...] do arquivo ...".
inline QString lugarConfiguracao(const QString& chave)
{
    const qsizetype barra = chave.indexOf(QLatin1Char('/'));
    return QStringLiteral("na chave \"%1\" da seção [%2] do arquivo %3")
        .arg(chave.mid(barra + 1), barra > 0 ? chave.left(barra) : QString(), QDir::toNativeSeparators(programIni()));
}

}  // namespace shared
