#include "fiscal/UnSpedFiscalLinha.h"

#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/core/Latin1.h"

#include <QDate>

namespace fiscal::sped {

namespace {

bool ehControleOuBranco(QChar c)
{
    return c.isSpace() || c.category() == QChar::Other_Control;
}

QString formataTexto(const QVariant& valor, int tamanho)
{
    QString texto = valor.isNull() ? QString() : valor.toString();
    // Inside the text a "|" would open a field and a line break a line.
    for (QChar& c : texto)
        if (c == QLatin1Char('|') || c.category() == QChar::Other_Control || c == QChar::LineSeparator
            || c == QChar::ParagraphSeparator)
            c = QLatin1Char(' ');
    texto = platform::plainLatin1(texto);
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && ehControleOuBranco(texto.at(inicio)))
        ++inicio;
    while (fim > inicio && ehControleOuBranco(texto.at(fim - 1)))
        --fim;
    texto = texto.mid(inicio, fim - inicio);
    if (tamanho > 0 && texto.size() > tamanho)
        texto.truncate(tamanho);
    return texto;
}

platform::Decimal numeroDe(const QVariant& valor)
{
    if (valor.isNull())
        return platform::Decimal();
    if (valor.canConvert<platform::Decimal>() && valor.metaType() == QMetaType::fromType<platform::Decimal>())
        return valor.value<platform::Decimal>();
    switch (valor.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::Short:
        return platform::Decimal::fromInt64(valor.toLongLong());
    default:
        break;
    }
    const QString texto = valor.toString().trimmed();
    if (texto.isEmpty())
        return platform::Decimal();
    if (const auto lido = platform::Decimal::parseBrazilian(texto))
        return *lido;
    throw platform::ConversionError(QStringLiteral("'%1' não é um número válido.").arg(texto).toStdString());
}

}  // namespace

QString FormataCampoSped(const QVariant& valor, QChar tipo, int tamanho, int decimais)
{
    switch (tipo.toUpper().unicode()) {
    case 'C':
        return formataTexto(valor, tamanho);
    case 'N': {
        // Places beyond the four the value holds are zeros.
        const int casas = std::clamp(decimais, 0, platform::Decimal::places);
        QString texto = numeroDe(valor).rounded(casas, platform::Decimal::Rounding::HalfUp).toBrazilian(casas, false);
        if (decimais > casas)
            texto += QString(decimais - casas, QLatin1Char('0'));
        return texto;
    }
    case 'D': {
        const QDate data = valor.toDate();
        return data.isValid() ? data.toString(QStringLiteral("ddMMyyyy")) : QString();
    }
    default:
        return QString();
    }
}

QString LinhaSped(const QStringList& campos)
{
    return QLatin1Char('|') + campos.join(QLatin1Char('|')) + QLatin1Char('|');
}

QByteArray BytesLinhaSped(const QString& linha)
{
    QByteArray bytes = platform::toLatin1(linha);
    bytes.append("\r\n", 2);
    return bytes;
}

}  // namespace fiscal::sped
