#pragma once

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// A small CSV reader for the order sheets of outside systems: fields in
// double quotes as RFC 4180 has them (a doubled quote inside, separators
// and line breaks kept), the separator ";" or "," told by the header row,
// the text UTF-8 when it reads as such, else Windows-1252. Cells are kept
// exactly as written, blanks included.

namespace imports {

struct TabelaCsv {
    QChar separador = QLatin1Char(';');
    std::vector<QStringList> linhas;  // the header first
};

// The largest file the reader takes (bytes).
constexpr qint64 kTamanhoMaximoCsv = qint64(50) * 1024 * 1024;

// The text of the bytes: UTF-8 (a leading byte-order mark dropped) when
// every byte sequence is valid UTF-8, else Windows-1252.
QString DecodificaCsv(const QByteArray& bytes);
// The records of the text (separator sniffed on the first line: the one of
// ";" and "," seen more often outside quotes; ";" on a tie).
TabelaCsv LeTextoCsv(const QString& texto);
// The file read whole; none, with the reason, when it is missing, over
// the size limit or not text (a NUL byte).
std::optional<TabelaCsv> LeArquivoCsv(const QString& caminho, QString* motivo);

}  // namespace imports
