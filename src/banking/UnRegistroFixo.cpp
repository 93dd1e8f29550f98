#include "banking/UnRegistroFixo.h"

#include "shared/UnCampoFixo.h"

#include <stdexcept>

namespace banking {

QString montaRegistro(const std::vector<CampoFixo>& campos, int tamanho)
{
    QString registro;
    registro.reserve(tamanho);
    int proximo = 1;
    for (const CampoFixo& c : campos) {
        if (c.inicio != proximo || c.largura <= 0 || (c.picture != '9' && c.picture != 'X'))
            throw std::logic_error("fixed-width layout: field at " + std::to_string(c.inicio) + " does not follow position " +
                                   std::to_string(proximo));
        registro += c.picture == '9' ? CompletaZerosEsquerda(c.valor, c.largura) : CompletaEspacosDireita(c.valor, c.largura);
        proximo += c.largura;
    }
    if (proximo != tamanho + 1)
        throw std::logic_error("fixed-width layout ends at " + std::to_string(proximo - 1) + ", not " + std::to_string(tamanho));
    return registro;
}

QString maiusculasAscii(const QString& texto)
{
    QString r = texto;
    for (QChar& ch : r)
        if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
            ch = QChar(ch.unicode() - 32);
    return r;
}

}  // namespace banking
