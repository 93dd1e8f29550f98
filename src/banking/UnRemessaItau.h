#pragma once

#include "banking/UnCnab400.h"

// Itaú (bank 341), CNAB 400: collection model 9.
namespace banking {

// The carteira code of position 108 for the account's carteira ("109" I,
// "150" U, "147" E, "191" 1, any other I), compared as three digits.
QString codigoCarteiraItau(const QString& carteira);

// 001-037 of a detail, the collection's and the instruction file's: the
// company's registration and its agency and account.
Campos contaItau400(const ContaRemessa& conta);

// The bank's layout on the CNAB 400 frame (its header is also the
// instruction file's).
Banco400 bancoItau400();

// Header, one detail per accepted title (with its fine record when the
// account charges a fine), trailer, and the log of every title. When the
// firm prints the boletos, a title whose nosso número is not stored as
// carteira, "/", eight digits, "-" and the check digit (14 characters) is
// logged and left out.
ArquivoRemessa remessaItau400(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                              const CabecalhoRemessa& cabecalho);

}  // namespace banking
