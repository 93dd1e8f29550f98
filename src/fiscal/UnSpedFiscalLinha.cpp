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

QString FaltaEmpresaRegistro0000(platform::db::Transaction& tr, int idEmpresa)
{
    const platform::db::Params empresa{{QStringLiteral("empresa"), idEmpresa}};
    const QString semEndereco =
        QStringLiteral("falta o endereço de faturamento com a cidade, de que saem a UF e o município: no cadastro de Pessoas, na "
                       "ficha da empresa, quadro \"Endereços\", um endereço com a cidade e \"Faturamento\" marcado.");
    if (!platform::db::exists(tr,
                              QStringLiteral("select 1 from cad_end_pessoa e join tab_cidade cid on cid.id_cidade = e.id_cidade"
                                             " where e.id_pessoa = :empresa and e.st_fatura = 'S'"),
                              empresa))
        return semEndereco;
    if (!platform::db::exists(tr, QStringLiteral("select 1 from cad_pessoa_efd where id_nossa_empresa = :empresa"), empresa))
        return QStringLiteral("faltam as informações para EFD da empresa (perfil, atividade, contabilista): no cadastro de "
                              "Pessoas, na ficha da empresa, aba \"3.Dados Específicos\", quadro \"(3E) Nossa empresa\", botão "
                              "\"Informações para EFD\", ou no botão \"EFD...\" ao lado da empresa nesta tela.");
    return semEndereco;
}

}  // namespace fiscal::sped
