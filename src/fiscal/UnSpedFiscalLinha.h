#pragma once

#include "platform/db/Sql.h"

#include <QByteArray>
#include <QChar>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <stdexcept>

// The line of the EFD ICMS/IPI file and its field formatter. Numbers and
// dates follow fixed pt-BR rules (decimal comma, no thousands separator,
// "ddmmyyyy"); the OS locale is never consulted.
namespace fiscal::sped {

// One field. `tipo` "C": the text (null gives empty) with blanks and control
// characters around removed, "|" and line breaks inside turned into a blank,
// characters outside Windows-1252 mapped to their plain form, then cut to
// `tamanho` characters. "N": an integer, a platform::Decimal or a text in
// Brazilian form (empty is 0), rounded to `decimais` places with halves away
// from zero, never padded nor cut; a text that is no number throws
// platform::ConversionError naming it. "D": a QDate as "ddmmyyyy" (an
// invalid date gives empty). Any other type gives empty.
QString FormataCampoSped(const QVariant& valor, QChar tipo, int tamanho = 0, int decimais = 0);

// "|" + each field + "|": the fields are already formatted.
QString LinhaSped(const QStringList& campos);

// The line as it goes to the file: Windows-1252 bytes ended by CR LF.
QByteArray BytesLinhaSped(const QString& linha);

// Short forms the register writers use: "C" cut to a size, "N" with its
// decimals, "D".
namespace campo {
inline QString c(const QVariant& v, int tamanho) { return FormataCampoSped(v, QLatin1Char('C'), tamanho); }
inline QString n(const QVariant& v, int decimais) { return FormataCampoSped(v, QLatin1Char('N'), 0, decimais); }
inline QString d(const QVariant& v) { return FormataCampoSped(v, QLatin1Char('D')); }
// A column of a row: an amount (null stays null, written 0) and a date
// (null written empty).
inline QVariant valor(const platform::db::Rows& r, const char* coluna)
{
    return r[coluna].isNull() ? QVariant() : QVariant::fromValue(r[coluna].asDecimal());
}
inline QString data(const platform::db::Rows& r, const char* coluna)
{
    return r[coluna].isNull() ? QString() : d(r[coluna].asDate());
}
}  // namespace campo

// SER of a document: models 55, 57 and 65 take three digits, "000" when the
// document has no series; other models keep the series as typed, cut to
// `tamanho`.
inline QString SerieDocumentoSped(int modelo, const QString& serie, int tamanho)
{
    const QString s = serie.trimmed();
    if (modelo == 55 || modelo == 57 || modelo == 65) {
        bool numero = false;
        const int v = s.toInt(&numero);
        if (s.isEmpty())
            return QStringLiteral("000");
        if (numero && v >= 0 && v <= 999)
            return QStringLiteral("%1").arg(v, 3, 10, QLatin1Char('0'));
    }
    return campo::c(s, tamanho);
}

// The SQL of an item's ICMS situation, `item` the alias of its
// mov_nf_comercio_item row: its CST or, where the calculation left none (the
// exits of a company under the Simples Nacional), its CSOSN, which the Guia
// asks for in CST_ICMS of those exits. The Sintegra record 54 takes the same.
inline QString CstIcmsItemSql(const QString& item)
{
    return QStringLiteral("coalesce(nullif(trim(%1.cd_situacao_tributaria), ''), trim(%1.cd_csosn))").arg(item);
}

// CFOP families: 1, 2 and 3 are entries, 5, 6 and 7 exits.
inline bool CfopEntradaSped(const QString& cfop)
{
    return cfop.startsWith(QLatin1Char('1')) || cfop.startsWith(QLatin1Char('2')) || cfop.startsWith(QLatin1Char('3'));
}
inline bool CfopSaidaSped(const QString& cfop)
{
    return cfop.startsWith(QLatin1Char('5')) || cfop.startsWith(QLatin1Char('6')) || cfop.startsWith(QLatin1Char('7'));
}

// What keeps the company out of register 0000 of either book, and where it
// is set: the billing address with its city, then its information for EFD
// (the people register's "Informações para EFD"); the address when both
// are there.
QString FaltaEmpresaRegistro0000(platform::db::Transaction& tr, int idEmpresa);

// Digits only (a CEP or a document typed with its mask).
inline QString DigitosSped(const QString& texto)
{
    QString d;
    for (const QChar ch : texto)
        if (ch.isDigit())
            d += ch;
    return d;
}

// A fiscal book refused for data the user mends in a register (the text
// says what and where): the screens show it alone, as a warning, without
// sending the user to the administrator.
class RecusaLivroFiscal : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A refusal before any file is written, naming the register and the row
// the user must mend: "Arquivo Sped não gerado. Registro 0150, participante
// C1: <motivo>".
[[noreturn]] inline void RecusaSped(const QString& registro, const QString& linha, const QString& motivo)
{
    throw RecusaLivroFiscal(
        QStringLiteral("Arquivo Sped não gerado. Registro %1, %2: %3").arg(registro, linha, motivo).toStdString());
}

// Stock movements 1, 3 and 5 are entries.
inline bool MovimentoEntradaSped(int tipoMovimento) { return tipoMovimento == 1 || tipoMovimento == 3 || tipoMovimento == 5; }

}  // namespace fiscal::sped
