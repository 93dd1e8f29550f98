#include "shared/UnCampoFixo.h"

#include "platform/core/Format.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QTime>

namespace {

bool isBlankOrControl(QChar c) { return c.unicode() <= 0x20; }

bool ehDigito(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

QString variantText(const QVariant& v)
{
    // An amount read exactly: the same text, from its exact digits.
    if (v.metaType() == QMetaType::fromType<platform::Decimal>())
        return v.value<platform::Decimal>().toSql().replace(QLatin1Char('.'), QLatin1Char(','));
    switch (v.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float:
        return platform::plainNumberText(v.toDouble());  // a double the caller holds, written as it is
    case QMetaType::QDate:
        return v.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime:
        return v.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: {
        const QDateTime dt = v.toDateTime();
        return dt.time() == QTime(0, 0) ? dt.toString(QStringLiteral("dd/MM/yyyy"))
                                        : dt.toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    }
    case QMetaType::Bool:
        return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QByteArray:
        return QString::fromLatin1(v.toByteArray());
    default:
        return v.toString();
    }
}

// Builds a text from the characters of another one, keeping those the
// predicate accepts.
template <typename Keep>
QString filtered(const QString& text, Keep keep)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text)
        if (keep(c))
            out += c;
    return out;
}

// Character -> replacement, first entry for a character wins.
using CharTable = QHash<char16_t, QString>;

void addPairs(CharTable& table, const char16_t* characters, const QString& replacement)
{
    for (const char16_t* p = characters; *p; ++p)
        if (!table.contains(*p))
            table.insert(*p, replacement);
}

QString replaced(const QString& text, const CharTable& table)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        const auto it = table.constFind(c.unicode());
        if (it == table.constEnd())
            out += c;
        else
            out += *it;
    }
    return out;
}

const CharTable& accentTable()
{
    static const CharTable table = [] {
        CharTable t;
        addPairs(t, u"°óòõôöº", QStringLiteral("o"));
        addPairs(t, u"áàãâäª", QStringLiteral("a"));
        addPairs(t, u"éèêë&", QStringLiteral("e"));
        addPairs(t, u"íìîï", QStringLiteral("i"));
        addPairs(t, u"úùûü", QStringLiteral("u"));
        addPairs(t, u"ýÿ", QStringLiteral("y"));
        addPairs(t, u"ç", QStringLiteral("c"));
        addPairs(t, u"ñ", QStringLiteral("n"));
        addPairs(t, u"ÁÀÃÂÄ", QStringLiteral("A"));
        addPairs(t, u"ÉÈÊË", QStringLiteral("E"));
        addPairs(t, u"ÍÌÎÏ", QStringLiteral("I"));
        addPairs(t, u"ÓÒÕÔÖ", QStringLiteral("O"));
        addPairs(t, u"ÚÙÛÜ", QStringLiteral("U"));
        addPairs(t, u"ÝŸ", QStringLiteral("Y"));
        addPairs(t, u"Ç", QStringLiteral("C"));
        addPairs(t, u"Ñ", QStringLiteral("N"));
        // The double quote would end a printer's or a sheet's text; an
        // apostrophe is kept, part of names such as D'Oeste.
        addPairs(t, u"\"", QStringLiteral(" "));
        addPairs(t, u"<", QStringLiteral("("));
        addPairs(t, u">", QStringLiteral(")"));
        return t;
    }();
    return table;
}

const CharTable& importTable()
{
    static const CharTable table = [] {
        CharTable t;
        // The letters themselves first: where a letter is also what a DOS-era
        // byte of another letter looks like in Windows-1252 (Ç, Ö, ä, â, à,
        // ê, é), the letter's own plain form is the one kept.
        addPairs(t, u"º°", QStringLiteral("."));
        addPairs(t, u"çÇ", QStringLiteral("C"));
        addPairs(t, u"ãâáàäÃÂÁÀÄ", QStringLiteral("A"));
        addPairs(t, u"éèêÉÈÊ\u0090", QStringLiteral("E"));
        addPairs(t, u"îíìïÎÍÌÏ", QStringLiteral("I"));
        addPairs(t, u"õôóòöÕÔÓÒÖ", QStringLiteral("O"));
        addPairs(t, u"ûúùüÛÚÙÜ", QStringLiteral("U"));
        addPairs(t, u"'", QStringLiteral("´"));
        // Code-page-850 bytes of accented letters as read in Windows-1252.
        addPairs(t, u"¦§øª", QStringLiteral("."));
        addPairs(t, u"‡€", QStringLiteral("C"));
        addPairs(t, u"Æƒ…„Ç¶µ·Ž", QStringLiteral("A"));
        addPairs(t, u"Œ¡\u008d‹×ÖÞØ", QStringLiteral("I"));
        addPairs(t, u"ä“¢•”åâà™", QStringLiteral("O"));
        addPairs(t, u"–£—\u0081êéëš", QStringLiteral("U"));
        return t;
    }();
    return table;
}

// The characters RemoveCaracteresEspeciais drops.
const QString& specialCharacters()
{
    static const QString list = QString::fromUtf16(u"<>!@#$%¨&*()_+={}[]?;:,|*\"~^´`¨æÆø£Øƒªº¿®½¼ßµþýÝ-./");
    return list;
}

}  // namespace

namespace shared {

QString trimBlanksAndControls(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlankOrControl(text.at(begin)))
        ++begin;
    while (end > begin && isBlankOrControl(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}

}  // namespace shared

using shared::trimBlanksAndControls;

QString CompletaEspacosDireita(const QVariant& value, int width)
{
    if (width <= 0)
        return QString();
    if (!value.isValid() || value.isNull())
        return QString(width, QLatin1Char(' '));
    const QString text = variantText(value);
    const QString trimmed = trimBlanksAndControls(text);
    if (trimmed.size() > width)
        return text.left(width);
    return trimmed.leftJustified(width, QLatin1Char(' '));
}

QString CompletaEspacosDireitaTexto(const QString& text, int width)
{
    if (width <= 0)
        return QString();
    return text.leftJustified(width, QLatin1Char(' '), true);
}

QString CompletaEspacosEsquerda(const QString& text, int width)
{
    if (width <= 0)
        return QString();
    const QString trimmed = trimBlanksAndControls(text);
    if (trimmed.size() > width)
        return trimmed.right(width);
    return trimmed.rightJustified(width, QLatin1Char(' '));
}

QString CompletaZerosEsquerda(const QString& text, int width)
{
    if (width <= 0)
        return QString();
    const QString trimmed = trimBlanksAndControls(text);
    if (trimmed.size() > width)
        return trimmed.right(width);
    return trimmed.rightJustified(width, QLatin1Char('0'));
}

QString ReplicaTexto(const QString& text, int count)
{
    return count <= 0 ? QString() : text.repeated(count);
}

QString RemoveAcentos(const QString& text)
{
    return replaced(text, accentTable());
}

QString RemoveCaracteresEspeciais(const QString& text)
{
    const QString& special = specialCharacters();
    return trimBlanksAndControls(filtered(text, [&](QChar c) { return !special.contains(c); }));
}

QString NormalizaTextoImportacao(const QString& text)
{
    QString out = replaced(text, importTable());
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return out;
}

QString ApenasDigitos(const QString& text)
{
    return filtered(text, ehDigito);
}

QString ExtraiDigitos(const QString& text) { return ApenasDigitos(text); }

QString SomenteNumeros(const QString& text) { return ApenasDigitos(text); }

bool EhDigito(const QString& text)
{
    return !text.isEmpty() && ehDigito(text.at(0));
}

QString SomenteLetrasNumeros(const QString& text)
{
    return filtered(text, [](QChar c) { return ehDigito(c) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')); });
}

QString RemoveBrancos(const QString& text)
{
    return filtered(text, [](QChar c) { return !isBlankOrControl(c) && c.unicode() != 0x7F; });
}

QString RemoveQuebrasLinha(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            out += QLatin1Char(' ');
            ++i;
        } else if (c != QLatin1Char('\n')) {
            out += c;
        }
    }
    return out;
}

QString RemoveZerosEsquerda(const QString& text)
{
    for (qsizetype i = 0; i < text.size(); ++i)
        if (text.at(i) >= QLatin1Char('1') && text.at(i) <= QLatin1Char('9'))
            return text.mid(i, 20);
    return QString();
}

QString FormataTelefoneXML(const QString& text)
{
    QString digits = ApenasDigitos(text);
    if (digits.startsWith(QLatin1Char('0')))
        digits.remove(0, 1);
    if (digits.size() < 6)
        return QString();
    return digits.left(14);
}
