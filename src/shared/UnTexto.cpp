#include "shared/UnTexto.h"

#include "platform/core/Abort.h"
#include "shared/UnCampoFixo.h"

#include <stdexcept>

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

bool isUpperAscii(QChar c) { return c >= QLatin1Char('A') && c <= QLatin1Char('Z'); }

template <typename Drop>
QString without(const QString& text, Drop drop)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (!drop(c))
            out += c;
    return out;
}

}  // namespace

QString ExtraiCampo(const QString& text, int fieldNumber, QChar separator)
{
    int current = 1;
    QString field;
    for (QChar c : text) {
        if (c != separator) {
            field += c;
            continue;
        }
        if (current == fieldNumber)
            return field;
        ++current;
        field.clear();
    }
    if (current == fieldNumber)
        return field;
    throw std::runtime_error(QStringLiteral("Campo não encontrado.").toStdString());
}

QString EscapaLike(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        if (c == QLatin1Char('\\') || c == QLatin1Char('%') || c == QLatin1Char('_'))
            out += QLatin1Char('\\');
        out += c;
    }
    return out;
}

QString RemoveAspas(const QString& text)
{
    return without(text, [](QChar c) { return c == QLatin1Char('"') || c == QLatin1Char('\''); });
}

QString RemovePontos(const QString& text) { return RemoveCaractere(text, QLatin1Char('.')); }

QString RemoveVirgulas(const QString& text) { return RemoveCaractere(text, QLatin1Char(',')); }

QString RemoveCaractere(const QString& text, QChar character)
{
    return without(text, [&](QChar c) { return c == character; });
}

QString RemoveMascaraDocumento(const QString& text)
{
    return without(text, [](QChar c) {
        return c == QLatin1Char('.') || c == QLatin1Char(',') || c == QLatin1Char('/') || c == QLatin1Char('-');
    });
}

QString TrocaPontoVirgula(const QString& text)
{
    QString out = text;
    for (QChar& c : out) {
        if (c == QLatin1Char(','))
            c = QLatin1Char('.');
        else if (c == QLatin1Char('.'))
            c = QLatin1Char(',');
    }
    return out;
}

QString TrocaBarrasPorHifen(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\'))
            c = QLatin1Char('-');
    return out;
}

QString RemoveCifrao(const QString& text)
{
    const qsizetype at = text.indexOf(QLatin1String("R$"), 0, Qt::CaseInsensitive);
    return at < 0 ? text : text.mid(at + 2);
}

QString RemoveTrechoDelimitado(QChar delimiter, const QString& text)
{
    const qsizetype first = text.indexOf(delimiter);
    const qsizetype last = text.lastIndexOf(delimiter);
    if (first < 0 || first == last)
        return text;
    const QString after = text.mid(last + 1);
    if (first == 0)
        return after;
    return text.left(first) + QLatin1Char(' ') + after;
}

void QuebraTextoEmLista(const QString& text, QStringList& list)
{
    list.clear();
    QString joined = text;
    joined.replace(QLatin1String("#$D#$A"), QLatin1String(" "));
    joined.replace(QLatin1String("\r\n"), QLatin1String(" "));
    if (joined.isEmpty())
        return;
    list = joined.split(QLatin1String(";;"));
    // A text ending in the separator has no empty line after it.
    if (joined.endsWith(QLatin1String(";;")))
        list.removeLast();
}

QString FormataCNPJCPF(const QString& text)
{
    const QString s = shared::trimBlanksAndControls(RemoveMascaraDocumento(text));
    if (s.isEmpty())
        return s;
    const QChar dot = QLatin1Char('.');
    if (s.size() > 13)
        return s.mid(0, 2) + dot + s.mid(2, 3) + dot + s.mid(5, 3) + QLatin1Char('/') + s.mid(8, 4)
               + QLatin1Char('-') + s.mid(12, 2);
    return s.mid(0, 3) + dot + s.mid(3, 3) + dot + s.mid(6, 3) + QLatin1Char('-') + s.mid(9, 2);
}

QString FormataCEP(const QString& text)
{
    return text.mid(0, 5) + QLatin1Char('-') + text.mid(5, 3);
}

namespace shared {

CategoryNames& categoryNames()
{
    static CategoryNames names;
    return names;
}

}  // namespace shared

QString NomeCategoriaPessoa(const QString& key)
{
    struct Category {
        const char* key;
        QString shared::CategoryNames::*name;
        const char16_t* defaultName;
    };
    using N = shared::CategoryNames;
    static const Category categories[] = {
        {"CLIENTE", &N::NomeCategoriaCliente, u"Cliente"},
        {"FORNECEDOR", &N::NomeCategoriaFornecedor, u"Fornecedor"},
        {"FABRICANTE", &N::NomeCategoriaFabricante, u"Fabricante"},
        {"TRANSPORTADORA", &N::NomeCategoriaTransportadora, u"Transportador"},
        {"NOSSA EMPRESA", &N::NomeCategoriaNossaEmpresa, u"Nossa Zodurad"},
        {"FUNCIONARIO", &N::NomeCategoriaFuncionario, u"Funcionário"},
        {"VENDEDOR", &N::NomeCategoriaVendedor, u"Vendedor"},
        {"OUTROS", &N::NomeCategoriaOutros, u"Motorista"},
        {"OUTROS 2", &N::NomeCategoriaOutros_2, u"Segmento 1"},
        {"OUTROS 3", &N::NomeCategoriaOutros_3, u"Segmento 2"},
        {"OUTROS 4", &N::NomeCategoriaOutros_4, u"Segmento 3"},
        {"OUTROS 5", &N::NomeCategoriaOutros_5, u"Segmento 4"},
        {"OUTROS 6", &N::NomeCategoriaOutros_6, u"Segmento 5"},
        {"OUTROS 7", &N::NomeCategoriaOutros_7, u"Segmento 6"},
        {"OUTROS 8", &N::NomeCategoriaOutros_8, u"Segmento 7"},
        {"OUTROS 9", &N::NomeCategoriaOutros_9, u"Segmento 8"},
        {"SITUACAO", &N::NomeSituacao, u"Situação"},
        {"GRUPO", &N::NomeGrupo, u"Grupo Financeiro"},
        {"SUPERVISOR", &N::NomeSupervisor, u"Supervisor"},
    };
    const QString upper = key.toUpper();
    for (const Category& c : categories) {
        if (upper != QLatin1String(c.key))
            continue;
        const QString& configured = shared::categoryNames().*c.name;
        return configured.trimmed().isEmpty() ? QString::fromUtf16(c.defaultName) : configured;
    }
    return QString();
}

QString AcrescentaDigitoVerificador(const QString& code)
{
    for (QChar c : code)
        if (!isDigit(c))
            return QString();
    static const int weights[9] = {2, 9, 8, 7, 6, 5, 4, 3, 2};
    const QString padded = code.rightJustified(9, QLatin1Char('0'));
    int sum = 0;
    for (int i = 0; i < 9; ++i)
        sum += (padded.at(i).unicode() - '0') * weights[i];
    const int remainder = sum % 11;
    return code + QString::number(remainder == 10 ? 0 : remainder);
}

QString CodigoBarras2de5(const QString& digits)
{
    // 1 = wide element, 0 = narrow, for the digits 0 to 9.
    static const char* const patterns[10] = {"00110", "10001", "01001", "11000", "00101",
                                             "10100", "01100", "00011", "10010", "01010"};
    QString s = without(digits, [](QChar c) { return c == QLatin1Char(' ') || c == QLatin1Char('-'); });
    for (QChar c : s)
        if (!isDigit(c))
            throw platform::ConversionError(
                QStringLiteral("'%1' is not a valid integer value").arg(digits).toStdString());
    if (s.size() % 2 != 0)
        s.prepend(QLatin1Char('0'));

    QString out = QStringLiteral("<");
    for (qsizetype i = 0; i < s.size(); i += 2) {
        const char* bars = patterns[s.at(i).unicode() - '0'];
        const char* spaces = patterns[s.at(i + 1).unicode() - '0'];
        // A narrow/narrow, B narrow/wide, C wide/narrow, D wide/wide.
        for (int e = 0; e < 5; ++e)
            out += QLatin1Char(char('A' + (bars[e] == '1' ? 2 : 0) + (spaces[e] == '1' ? 1 : 0)));
    }
    out += QLatin1Char('>');
    return out;
}

QString DecodificaUTF8(const QString& text)
{
    QString out;
    out.reserve(text.size());
    const qsizetype n = text.size();
    qsizetype i = 0;
    // The next byte when it has the form 10xxxxxx; -1 otherwise.
    auto continuation = [&](qsizetype at) -> int {
        if (at >= n)
            return -1;
        const char16_t b = text.at(at).unicode();
        return (b & 0xFFC0) == 0x80 ? int(b & 63) : -1;
    };
    while (i < n) {
        const char16_t first = text.at(i).unicode();
        if (first < 128 || first > 255) {
            out += QChar(first);
            ++i;
            continue;
        }
        const int length = (first & 0xF8) == 0xF0 ? 4 : (first & 32) ? 3 : 2;
        char32_t value = 0;
        for (int k = 1; k < length; ++k) {
            const int next = continuation(i + k);
            if (next < 0)
                return out;
            value = (value << 6) | char32_t(next);
        }
        if (length == 2) {
            out += QChar(char16_t(((first & 63) << 6) | value));
        } else if (length == 3) {
            out += QChar(char16_t((((first & 31) << 12) | value) & 0xFFFF));
        } else {
            const char32_t codePoint = (char32_t(first & 7) << 18) | value;
            if (codePoint > 0x10FFFF)
                out += QChar(QChar::ReplacementCharacter);
            else
                out += QString::fromUcs4(&codePoint, 1);
        }
        i += length;
    }
    return out;
}

bool ValidaCaracteresPlanilha(const QString& text)
{
    static const QString others = QStringLiteral("!$%*+-./");
    for (QChar c : text)
        if (!isUpperAscii(c) && !isDigit(c) && !others.contains(c))
            return false;
    return true;
}

bool CaracterValidoLote(QChar character)
{
    const char16_t c = character.unicode();
    if (c == 8 || c == 9 || c == 127)
        return true;
    return c == '#' || c == '*' || c == '+' || c == '-' || c == '.' || c == '/' || c == ':' || isDigit(character)
           || isUpperAscii(character);
}

bool ContemNaoNumerico(const QString& text)
{
    for (QChar c : text)
        if (!isDigit(c))
            return true;
    return false;
}
