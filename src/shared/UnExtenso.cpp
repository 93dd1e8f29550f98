#include "shared/UnExtenso.h"

#include "platform/core/Messages.h"

#include <QCoreApplication>

#include <cstdint>

namespace {

// Indexed by the digit; there is no word for 0.
const char* const unidades[10] = {"", "Um", "Dois", "Tres", "Quatro", "Cinco", "Seis", "Sete", "Oito", "Nove"};
const char* const dezenoves[10] = {"", "Onze", "Doze", "Treze", "Quatorze", "Quinze",
                                   "Dezesseis", "Dezessete", "Dezoito", "Dezenove"};
const char* const dezenas[10] = {"", "Dez", "Vinte", "Trinta", "Quarenta", "Cinquenta",
                                 "Sessenta", "Setenta", "Oitenta", "Noventa"};
const char* const centenas[10] = {"", "Cento", "Duzentos", "Trezentos", "Quatrocentos", "Quinhentos",
                                  "Seiscentos", "Setecentos", "Oitocentos", "Novecentos"};

// The digit's index in the word tables; 0 (no word) for anything else.
int digitAt(const QString& text, qsizetype i)
{
    if (i >= text.size())
        return 0;
    const char16_t c = text.at(i).unicode();
    return c >= '1' && c <= '9' ? int(c - '0') : 0;
}

// The amount as "000000,00": six integer digits and two decimals, rounded
// half up (1,005 gives 1,01; 0,125 gives 0,13). Expects 0 <= value <=
// 999999.99.
QString sixDigitsAndCents(platform::Decimal value)
{
    const std::int64_t cents = value.rounded(2).units() / (platform::Decimal::scale / 100);
    return QStringLiteral("%1,%2")
        .arg(cents / 100, 6, 10, QLatin1Char('0'))
        .arg(cents % 100, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString ExtensoCentena(const QString& digitos)
{
    const int h = digitAt(digitos, 0);
    const int t = digitAt(digitos, 1);
    const int u = digitAt(digitos, 2);

    QString dezena;
    QString unidade;
    if (t == 1 && u != 0) {
        unidade = QLatin1String(dezenoves[u]);
    } else {
        dezena = QLatin1String(dezenas[t]);
        unidade = QLatin1String(unidades[u]);
    }

    QString centena;
    if (h == 1 && dezena.isEmpty() && unidade.isEmpty())
        centena = QStringLiteral("cem");
    else
        centena = QLatin1String(centenas[h]);

    QString result = centena;
    if (!centena.isEmpty() && (!dezena.isEmpty() || !unidade.isEmpty()))
        result += QLatin1String(" e ");
    result += dezena;
    if (!dezena.isEmpty() && !unidade.isEmpty())
        result += QLatin1String(" e ");
    result += unidade;
    return result;
}

QString ValorPorExtenso(platform::Decimal valor)
{
    if (valor > platform::Decimal::fromUnits(9999999900) || valor.isNegative()) {
        platform::ui::messageBox(QStringLiteral("O valor está fora do intervalo permitido.")
                                     + QStringLiteral("O número deve ser maior ou igual a zero e menor que 999.999,99.")
                                     + QStringLiteral(" Se não for corrigido o número não será escrito por extenso."),
                                 platform::ui::Icon::None, platform::ui::Ok, QCoreApplication::applicationName());
        return QString();
    }
    const QString s = sixDigitsAndCents(valor);
    if (s == QLatin1String("000000,00"))
        return QString();
    const QString milhares = s.mid(0, 3);
    const QString grupo = s.mid(3, 3);
    const QString centavos = s.mid(7, 2);

    const QString m = ExtensoCentena(milhares);
    const QString g = ExtensoCentena(grupo);
    const QString c = ExtensoCentena(QLatin1Char('0') + centavos);

    QString r = m;
    if (!m.isEmpty())
        r += grupo == QLatin1String("000") ? QStringLiteral(" Mil Reais") : QStringLiteral(" Mil, ");
    // No " e " between the thousands and a units group below ten: the amount
    // reads the same with or without centavos ("Um Mil, Cinco Reais").
    if (!m.isEmpty() || !g.isEmpty())
        r += g;
    if (m.isEmpty() && grupo == QLatin1String("001"))
        r += QStringLiteral(" Real");
    else if (grupo != QLatin1String("000"))
        r += QStringLiteral(" Reais");

    if (!c.isEmpty()) {
        r = m.isEmpty() && g.isEmpty() ? c : r + QStringLiteral(", e ") + c;
        r += centavos == QLatin1String("01") ? QStringLiteral(" Centavo.") : QStringLiteral(" Centavos");
    }
    return r;
}
