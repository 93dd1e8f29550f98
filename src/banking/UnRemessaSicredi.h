#pragma once

#include "banking/UnRemessa.h"

// Sicredi (bank 748): collection model 8 (CNAB 240, file layout 081, batch
// layout 040) and model 16 (CNAB 400, layout 2.00). Both name their files
// by the bank's daily scheme: the beneficiary code, the month as one
// character and the day, with an extension that numbers the files of the
// day (at most ten; the run refuses an eleventh before the writer).
namespace banking {

// The base name: the beneficiary code in five digits (its last five when
// longer), the month ("1" to "9", "O", "N", "D") and the day in two digits.
QString nomeBaseSicredi(const QString& cedente, const QDate& hoje);
// The extensions of the file and of its log by the number of other files
// the account already sent today: "CRM"/"LOG" for the first, "RM2"/"LG2"
// to "RM9"/"LG9", then "RM0"/"LG0".
std::pair<QString, QString> extensoesSicredi(int outrasDoDia);

// The text from its first character that is not "0", trimmed.
QString RetiraZerosEsquerda(const QString& texto);

// Model 8: file and batch headers, segments P and Q of each accepted title
// (R too when the account charges a fine), the batch and file trailers. A
// title without nosso número, with one that is not the 11 characters
// YY/BNNNNN-D when the firm prints the boletos, or whose protest code does
// not fit its one position, is logged and left out.
ArquivoRemessa remessaSicredi240(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                                 const CabecalhoRemessa& cabecalho);

// Model 16: header, one detail per accepted title followed by the drawer
// record (type 6) when the title's company is not the account's holder,
// trailer. The nosso número is the stored one without "-" and "/"; when the
// firm prints the boletos it must have 9 characters.
ArquivoRemessa remessaSicredi400(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                                 const CabecalhoRemessa& cabecalho);

}  // namespace banking
