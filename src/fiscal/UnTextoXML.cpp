#include "fiscal/UnTextoXML.h"

#include "shared/MainConnection.h"
#include "platform/core/Messages.h"
#include "shared/UnDatas.h"
#include "shared/UnValidaDocumento.h"

#include <QRegularExpression>

namespace {

// Pass 2: the marked letters and the markup characters.
QChar semMarcaXML(QChar c)
{
    static const QString de = QStringLiteral("áàãâäªéèêëíìîïóòõôöº°úùûüýÿçñÁÀÃÂÄÉÈÊËÍÌÎÏÓÒÕÔÖÚÙÛÜÝŸÇÑ&<>'\"");
    static const QString para = QStringLiteral("aaaaaaeeeeiiiiooooooouuuuyycnAAAAAEEEEIIIIOOOOOUUUUYYCNe()  ");
    const qsizetype i = de.indexOf(c);
    return i < 0 ? c : para.at(i);
}

// Pass 3: the characters a text element may keep.
bool permitidoXML(QChar c)
{
    const ushort u = c.unicode();
    if ((u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z') || (u >= '0' && u <= '9') || u == ' ')
        return true;
    return QStringLiteral(",.;:/?!@#$%*()_=-+\\").contains(c);
}

}  // namespace

QString TratarTextoXML(const QString& texto)
{
    QString linhas;
    linhas.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('\r') && i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('\n')) {
            linhas += QLatin1Char(';');
            ++i;
        } else if (c != QLatin1Char('\n')) {
            linhas += c;
        }
    }
    QString limpo;
    limpo.reserve(linhas.size());
    for (QChar c : linhas) {
        c = semMarcaXML(c);
        limpo += permitidoXML(c) ? c : QLatin1Char(' ');
    }
    qsizetype inicio = 0;
    qsizetype fim = limpo.size();
    while (inicio < fim && limpo.at(inicio) == QLatin1Char(' '))
        ++inicio;
    while (fim > inicio && limpo.at(fim - 1) == QLatin1Char(' '))
        --fim;
    return limpo.mid(inicio, fim - inicio);
}

namespace {
QString tratarTextoNFe(const QString& texto, bool mantemAcentos)
{
    static const QString marcas = QStringLiteral("áàãâäªéèêëíìîïóòõôöº°úùûüýÿçñÁÀÃÂÄÉÈÊËÍÌÎÏÓÒÕÔÖÚÙÛÜÝŸÇÑ");
    QString limpo;
    limpo.reserve(texto.size());
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto.at(i);
        if (c == QLatin1Char('\r') && i + 1 < texto.size() && texto.at(i + 1) == QLatin1Char('\n')) {
            limpo += QLatin1Char(';');
            ++i;
        } else if (c == QLatin1Char('\n')) {
            continue;
        } else if (!mantemAcentos && marcas.contains(c)) {
            limpo += semMarcaXML(c);
        } else {
            const ushort u = c.unicode();
            limpo += (u >= 0x20 && u < 0x7F) || (u >= 0xA0 && u <= 0xFF) ? c : QLatin1Char(' ');
        }
    }
    return limpo.trimmed();
}
}  // namespace

QString TratarTextoNFe(const QString& texto) { return tratarTextoNFe(texto, false); }

QString TratarTextoAcentuadoNFe(const QString& texto) { return tratarTextoNFe(texto, true); }

QString FormatarNumeroXML(int casas, const platform::Decimal& valor)
{
    return valor.toBrazilian(casas, false).replace(QLatin1Char(','), QLatin1Char('.'));
}

QString FormatarNumeroXML(int casas, double valor)
{
    return FormatarNumeroXML(casas, platform::Decimal::fromDouble(valor));
}

QString FormatarDataXML(const QDate& data) { return data.toString(QStringLiteral("yyyy-MM-dd")); }

QString SomenteNumerosNFe(const QString& texto)
{
    QString digitos;
    for (QChar c : texto.trimmed())
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            digitos += c;
    return digitos;
}

DocumentoParteXML DocumentoParte(const QString& documento, const QString& pessoa)
{
    DocumentoParteXML d;
    for (QChar c : documento)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            d.numero += c;
    d.cpf = d.numero.size() == 11;
    const bool valido = d.cpf ? ValidaCPF(d.numero) : d.numero.size() == 14 && ValidaCNPJAlfanumerico(d.numero);
    if (!valido)
        platform::ui::refuse(QStringLiteral("O CPF ou CNPJ de %1 (\"%2\") não é válido: informe o CPF (11 dígitos) ou o CNPJ"
                                            " (14 dígitos) com os dígitos verificadores corretos no cadastro da pessoa.")
                                 .arg(pessoa.trimmed(), documento.trimmed()));
    return d;
}

QString RetornaFusoHorarioXML() { return shared::timeZoneOffset(shared::readTimeZoneSetting()); }

QString RetornaDataHoraXML(const QDate& data)
{
    return FormatarDataXML(data) + QLatin1Char('T') + DataHoraRede().mid(11, 14);
}

int CalcularDigitoChaveAcesso(const QString& chave)
{
    static const QString pesos = QStringLiteral("4329876543298765432987654329876543298765432");
    if (chave.size() != 43)
        return -1;
    int soma = 0;
    for (int i = 0; i < 43; ++i) {
        const QChar c = chave.at(i);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return -1;
        soma += (c.unicode() - '0') * (pesos.at(i).unicode() - '0');
    }
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

bool ChaveAcessoValida(const QString& chave)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]{44}$"));
    return digitos.match(chave).hasMatch() && CalcularDigitoChaveAcesso(chave.left(43)) == chave.at(43).digitValue();
}
