#pragma once

#include "banking/UnRemessa.h"

// Banco do Brasil, CNAB 400 with the detail record of type 7 (agreements of
// seven digits): collection model 1.
namespace banking {

// The wallet's first two characters must be digits; refused (by message)
// before any title is written.
void verificaCarteiraBancoBrasil(const ContaRemessa& conta);

// Header, one type 7 record per accepted title (with its type 5 fine record
// when the account charges a fine), trailer, and the log of every title.
// A title whose nosso número is not of 17 characters (boletos printed by the
// firm) or that has none is logged and left out.
ArquivoRemessa remessaBancoBrasil400Tipo7(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                                          const CabecalhoRemessa& cabecalho);

// Banco do Brasil, CNAB 400 with the detail record of type 1 (agreements of
// six digits, nosso número of eleven digits and a check digit): collection
// model 2. A title whose boleto the firm prints and whose nosso número is
// not stored as eleven digits, a separator and the check digit is logged
// and left out; a title the bank numbers without one is sent with zeros.
ArquivoRemessa remessaBancoBrasil400Tipo1(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                                          const CabecalhoRemessa& cabecalho);

}  // namespace banking
