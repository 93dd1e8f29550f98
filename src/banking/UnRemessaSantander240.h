#pragma once

#include "banking/UnRemessa.h"

// Banco Santander, CNAB 240 (the bank's version 040): collection model 12.
// Segments P, Q and R per title.
namespace banking {

// A title without nosso número, with one that is not of 13 characters while
// the firm prints the boletos, or whose first instruction's bank code does
// not fit the one-digit protest code, is logged and left out.
ArquivoRemessa remessaSantander240(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                                   const CabecalhoRemessa& cabecalho);

}  // namespace banking
