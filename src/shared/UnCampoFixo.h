#pragma once

#include <QString>
#include <QVariant>

// Fixed-width fields and plain character sets for the bank, fiscal and
// accounting files. Every file writer pads, cuts and cleans its fields here
// and nowhere else: numeric fields are zero-filled on the left, alphanumeric
// fields blank-filled on the right. A width of 0 or less gives an empty field.
// Widths count characters; the writers map the text to the file's code page.

// Alphanumeric field: the value as text, trimmed, left-aligned and
// blank-filled; a null value gives blanks. A value longer than the width is
// cut from the untrimmed text (leading blanks stay in a cut field). Numbers
// convert with the decimal comma, dates as dd/mm/yyyy.
QString CompletaEspacosDireita(const QVariant& value, int width);
// Left-aligned and blank-filled (or cut) without trimming.
QString CompletaEspacosDireitaTexto(const QString& text, int width);
// Trimmed, right-aligned and blank-filled; a longer text keeps its end.
QString CompletaEspacosEsquerda(const QString& text, int width);
// Numeric field: trimmed, right-aligned and zero-filled; a longer text keeps
// its last (low-order) characters. The text is not checked: callers pass
// digits without separators.
QString CompletaZerosEsquerda(const QString& text, int width);
// The text repeated count times (empty for a count of 0 or less).
QString ReplicaTexto(const QString& text, int count);

// Accented letters to plain ones, "&" to "e", ° º ª to o/a, the double
// quote to a blank (an apostrophe is kept), "<" ">" to "(" ")".
QString RemoveAcentos(const QString& text);
// Without punctuation, symbols and a few foreign letters; trimmed.
QString RemoveCaracteresEspeciais(const QString& text);
// For matching imported names: accented letters (also as DOS-era files show
// them when read as Windows-1252) to plain ones, the apostrophe to the acute
// accent, then a-z upper-cased. Each character is replaced once: a real
// accented letter always becomes its own plain letter.
QString NormalizaTextoImportacao(const QString& text);

// Only the characters 0-9 (three names for one routine).
QString ApenasDigitos(const QString& text);
QString ExtraiDigitos(const QString& text);
QString SomenteNumeros(const QString& text);
// True when the first character is 0-9.
bool EhDigito(const QString& text);
// Only 0-9 and A-Z; lower-case letters are dropped, not converted.
QString SomenteLetrasNumeros(const QString& text);
// Without blanks and control characters (codes 0-32 and 127).
QString RemoveBrancos(const QString& text);
// CR LF becomes one blank; a lone LF is dropped; a lone CR stays.
QString RemoveQuebrasLinha(const QString& text);
// From the first digit 1-9 on, at most 20 characters; empty when there is none.
QString RemoveZerosEsquerda(const QString& text);
// Telephone for the fiscal XML: digits only, one leading zero dropped,
// empty below 6 digits, cut to 14.
QString FormataTelefoneXML(const QString& text);

namespace shared {
// Trims the characters with codes 0-32 on both sides (blanks and control
// characters, not other Unicode spaces), as every fixed-width field does.
QString trimBlanksAndControls(const QString& text);
}  // namespace shared
