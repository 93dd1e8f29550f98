#pragma once

#include "banking/UnRemessa.h"

// Uniprime (bank 099), CNAB 400: collection model 21.
namespace banking {

// Header, one detail per accepted title, trailer, and the log of every
// title. When the firm prints the boletos, a nosso número not stored in 13
// characters is refused; a title without one is refused unless the bank
// prints the boletos.
ArquivoRemessa remessaUniprime400(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                                  const CabecalhoRemessa& cabecalho);

}  // namespace banking
