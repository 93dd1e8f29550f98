#pragma once

#include "banking/UnRemessa.h"

// Caixa Econômica Federal, CNAB 240 of the SIGCB collection: collection
// model 15. Segments P, Q and R per title.
namespace banking {

// A title of an account whose boletos the firm prints without a nosso
// número, or whose nosso número is not of 19 characters, is logged and left
// out; when the bank prints them every title goes, with zeros as number.
ArquivoRemessa remessaCaixa240(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                               const CabecalhoRemessa& cabecalho);

}  // namespace banking
