#pragma once

#include "banking/UnCnab240.h"

// Sicoob, CNAB 240 (layout 081): collection model 17. Segments P and Q per
// title, R when the account charges a fine, S when the title has
// instruction text.
namespace banking {

// The bank's records as the frame takes them (the base of the Ailos layout).
Banco240 bancoSicoob240();

ArquivoRemessa remessaSicoob240(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                                const CabecalhoRemessa& cabecalho);

// Ailos, CNAB 240 (layout 087): collection model 18, the Sicoob layout with
// its own bank code, versions, agreement in the headers, a nosso número of
// 17 digits, protest instruction 168 and a few codes of its own.
Banco240 bancoAilos240();
ArquivoRemessa remessaAilos240(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                               const CabecalhoRemessa& cabecalho);

}  // namespace banking
