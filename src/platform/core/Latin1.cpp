#include "platform/core/Latin1.h"

#include <QStringEncoder>

namespace platform {
namespace {

// Characters outside Latin-1 that have an obvious plain spelling.
const char* plainSpelling(char32_t c)
{
    switch (c) {
    case 0x2018: case 0x2019: case 0x201A: case 0x201B: case 0x2032: case 0x02BC: case 0x2035:
        return "'";
    case 0x201C: case 0x201D: case 0x201E: case 0x201F: case 0x2033: case 0x2036:
        return "\"";
    case 0x2010: case 0x2011: case 0x2012: case 0x2013: case 0x2014: case 0x2015: case 0x2212:
        return "-";
    case 0x2026: return "...";
    case 0x2022: case 0x2023: case 0x2043: case 0x25CF: return "*";
    case 0x2039: return "<";
    case 0x203A: return ">";
    case 0x20AC: return "EUR";
    case 0x2122: return "TM";
    case 0x2030: return "%.";
    case 0x0152: return "OE";
    case 0x0153: return "oe";
    case 0x0131: return "i";
    case 0x0141: return "L";
    case 0x0142: return "l";
    case 0x0110: return "D";
    case 0x0111: return "d";
    case 0x2002: case 0x2003: case 0x2004: case 0x2005: case 0x2006: case 0x2007:
    case 0x2008: case 0x2009: case 0x200A: case 0x202F: case 0x205F: case 0x3000:
        return " ";
    case 0x200B: case 0x200C: case 0x200D: case 0x2060: case 0xFEFF: case 0xFE0F: case 0xFE0E:
        return "";
    case 0x2028: case 0x2029: return "\n";
    default:
        return nullptr;
    }
}

void appendPlain(QByteArray& out, char32_t c, bool statement)
{
    if (c < 0x100) {
        out.append(char(c));
        return;
    }
    if (const char* s = plainSpelling(c)) {
        if (statement && (*s == '\'' || *s == '"'))
            s = "?";
        out.append(s);
        return;
    }
    // Letters with marks from other alphabets: keep the base letter when the
    // decomposition leads back into Latin-1 (ő -> o, Š -> S).
    const QString decomposed = QString::fromUcs4(&c, 1).normalized(QString::NormalizationForm_KD);
    if (!decomposed.isEmpty() && decomposed.at(0).unicode() < 0x100 && decomposed.at(0).unicode() >= 0x20) {
        for (QChar d : decomposed)
            if (d.unicode() < 0x100)
                out.append(char(d.unicode()));
        return;
    }
    out.append('?');
}

}  // namespace

static QByteArray convert(const QString& text, bool statement)
{
    QByteArray out;
    out.reserve(text.size());
    const auto* p = text.constData();
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = p[i].unicode();
        if (u < 0x100) {
            out.append(char(u));
        } else if (QChar::isHighSurrogate(u) && i + 1 < n && QChar::isLowSurrogate(p[i + 1].unicode())) {
            appendPlain(out, QChar::surrogateToUcs4(u, p[i + 1].unicode()), statement);
            ++i;
        } else {
            appendPlain(out, u, statement);
        }
    }
    return out;
}

QByteArray toLatin1(const QString& text) { return convert(text, false); }

QByteArray toLatin1Statement(const QString& text) { return convert(text, true); }

QString plainLatin1(const QString& text)
{
    const QByteArray bytes = toLatin1(text);
    return QString::fromLatin1(bytes);
}

bool fitsWindows1252(char32_t c)
{
    static const char16_t especiais[] = u"€‚ƒ„…†‡ˆ‰Š‹ŒŽ‘’“”•–—˜™š›œžŸ";
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF))
        return true;
    for (char16_t e : especiais)
        if (e != 0 && c == e)
            return true;
    return false;
}

QByteArray toWindows1252(const QString& text)
{
    QString cabe;
    cabe.reserve(text.size());
    for (char32_t c : text.toUcs4()) {
        const QString letra = QString::fromUcs4(&c, 1);
        cabe += fitsWindows1252(c) ? letra : plainLatin1(letra);
    }
    QStringEncoder cp1252("Windows-1252");
    return cp1252.encode(cabe);
}

}  // namespace platform
