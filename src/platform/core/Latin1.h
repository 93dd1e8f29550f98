#pragma once

#include <QByteArray>
#include <QString>

namespace platform {

// The database and the connection speak ISO8859_1. Text going in is mapped
// to Latin-1; a character outside it becomes its nearest plain form
// (typographic quotes and dashes, ellipsis, accented letters of other
// alphabets), or "?" where there is none, so no save fails on transliteration.
QByteArray toLatin1(const QString& text);

// The same for the text of a statement: there a character that would become
// a quote becomes "?" instead, so no mapping can end or open a literal.
// Text meant for a literal is mapped before it is quoted (see quotedSql).
QByteArray toLatin1Statement(const QString& text);

// The same mapping, kept as a QString (useful before a length check).
QString plainLatin1(const QString& text);

// Whether Windows-1252 holds the character: Latin-1's printable range and
// the typographic signs it puts in 0x80-0x9F (euro, quotes, dashes...).
bool fitsWindows1252(char32_t c);
// Text for a file read in the Windows ANSI code page: Windows-1252, each
// character it cannot hold mapped as toLatin1 maps it.
QByteArray toWindows1252(const QString& text);

inline QString fromLatin1(const char* data, qsizetype size)
{
    return QString::fromLatin1(data, size);
}

}  // namespace platform
