#pragma once

#include "banking/UnRemessa.h"

// Bradesco (bank 237), CNAB 400: collection model 4.
namespace banking {

// The payer's address of 275-314: the street shortened so that ", Nº "
// number " - " complement always stays whole in the 40 positions.
QString enderecoBradesco(const TituloRemessa& t);

// Header, one detail per accepted title, trailer, and the log of every
// title. When the firm prints the boletos, a title whose nosso número is
// not stored as carteira, "/", eleven digits, "-" and the check digit (16
// characters) is logged and left out, and so is a title without one.
ArquivoRemessa remessaBradesco400(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                                  const CabecalhoRemessa& cabecalho);

}  // namespace banking
