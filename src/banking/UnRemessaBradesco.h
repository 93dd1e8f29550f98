#pragma once

#include "banking/UnCnab400.h"
#include "banking/UnRemessaCampos.h"

// Bradesco (bank 237), CNAB 400: collection model 4.
namespace banking {

// The header's fields apart from the standard (the beneficiary code in
// 027-046, "MX" and the file number in 109-117) and the detail's 001-394;
// Uniprime's layout is Bradesco's with a few fields of its own.
Campos cabecalhoBradesco400(const ContaRemessa& conta, const CabecalhoRemessa& cabecalho);
Campos detalheBradesco400(const ContaRemessa& conta, const TituloRemessa& titulo);

// Header, one detail per accepted title, trailer, and the log of every
// title. When the firm prints the boletos, a title whose nosso número is
// not stored as carteira, "/", eleven digits, "-" and the check digit (16
// characters) is logged and left out, and so is a title without one.
ArquivoRemessa remessaBradesco400(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                                  const CabecalhoRemessa& cabecalho);

}  // namespace banking
