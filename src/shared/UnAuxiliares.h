#pragma once

#include "platform/core/Decimal.h"

#include <QString>

// Small helpers shared by the screens: number texts to values and to SQL
// text, one column of the parameter row as text, e-mail address lists,
// substring counts, line breaks and the workbook check of the exports.
// The rounding and truncation routines live in UnNumeros.

namespace platform::db {
class Database;
}

// A Brazilian number text as an exact value: the "." thousands separators
// are dropped, an empty text is 0, the decimal separator is ",". Blanks
// around the number are ignored; more than four decimals round half up. A
// text that is not a number throws platform::ConversionError.
platform::Decimal ConverteTextoValor(const QString& text);

// "1.234,5678" -> "1234.5678": the "." are dropped and "," becomes ".", for
// numbers formatted the Brazilian way that go into statement text.
QString ConverteNumeroSQL(const QString& text);

// One column of the parameter row (ID_PARAMETRO = 1) as text, read on the
// given attachment. Only real columns of TAB_PARAMETRO are accepted
// (checked as LeParametro checks them); any other name throws
// platform::db::DatabaseError.
QString LeParametroTexto(const QString& column, platform::db::Database& database);

// Checks a list of addresses separated by ";", "," or blanks: every address
// of lower-case letters, digits and "@.-_", one "@", a user part of two
// characters or more, a domain longer than four characters with a "." and a
// last part of two characters or more. "ERRO" when any fails, otherwise
// the number of addresses ("0" for an empty list).
QString VerificaEnderecosEmail(const QString& addresses);

// How many times the part occurs in the text, counted without overlaps
// from the left ("aa" in "aaa" is 1); 0 when either is empty.
int ContaOcorrencias(const QString& part, const QString& text);

// Each carriage return and line feed pair becomes one blank; a line feed
// on its own is dropped; everything else, a lone carriage return included,
// stays.
QString TrocaQuebraLinhaPorEspaco(const QString& text);

// Which spreadsheet program the exports can use: 1 when a workbook can be
// written (the folder "Excel" beside the program is created when missing,
// "Teste XLSX.xlsx" is written there and deleted again); 0 after telling
// the user when it cannot. Throws std::runtime_error
// "Não pode ser Criado o Diretório <folder>" when the folder cannot be made.
int DetectaAplicativoPlanilha();

// The settled balance of the client-credit payment type (payment types
// whose NF-e kind is -454): settled payments (kind 1) count positive,
// settled receipts (kind 2) negative. A person or company of 0 takes every
// one; read on the given attachment. 0 when nothing qualifies.
platform::Decimal RetornaSaldoCreditoCliente(int idPessoa, int idEmpresa, platform::db::Database& database);

namespace shared {
// DetectaAplicativoPlanilha with the program folder given.
int detectSpreadsheetApp(const QString& programFolder);
}  // namespace shared
