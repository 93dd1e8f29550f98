#include "banking/UnRegistroFixo.h"

#include "shared/UnCampoFixo.h"

#include <algorithm>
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

Campos sobrepoe(Campos padrao, const Campos& banco)
{
    const auto coberto = [&banco](const CampoFixo& p) {
        return std::any_of(banco.begin(), banco.end(), [&p](const CampoFixo& b) {
            return b.inicio < p.inicio + p.largura && p.inicio < b.inicio + b.largura;
        });
    };
    padrao.erase(std::remove_if(padrao.begin(), padrao.end(), coberto), padrao.end());
    padrao.insert(padrao.end(), banco.begin(), banco.end());
    std::stable_sort(padrao.begin(), padrao.end(), [](const CampoFixo& a, const CampoFixo& b) { return a.inicio < b.inicio; });
    return padrao;
}

QString textoArquivoBanco(const QString& texto)
{
    static const QString pontuacao = QStringLiteral(" .,-/():;@_+*%=");
    // The marks go first, so what they leave is capitalised like any letter.
    QString r = RemoveAcentos(texto);
    for (QChar& ch : r) {
        if (ch >= QLatin1Char('a') && ch <= QLatin1Char('z'))
            ch = QChar(ch.unicode() - 32);
        else if (!(ch >= QLatin1Char('A') && ch <= QLatin1Char('Z')) && !(ch >= QLatin1Char('0') && ch <= QLatin1Char('9')) &&
                 !pontuacao.contains(ch))
            ch = QLatin1Char(' ');
    }
    return r;
}

}  // namespace banking
