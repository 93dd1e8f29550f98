#include "shared/UnRotulos.h"

QString RotuloComAtalhoLivre(const QString& nome, QStringView ocupadas)
{
    QString texto = nome;
    for (qsizetype i = 0; i < texto.size(); ++i)
        if (texto[i].isLetter() && !ocupadas.contains(texto[i].toUpper())) {
            texto.insert(i, QLatin1Char('&'));
            break;
        }
    return texto + QLatin1Char(':');
}
