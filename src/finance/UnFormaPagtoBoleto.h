#pragma once

#include <QString>

namespace finance {

// The boleto the system issues: the installed payment form -2 and any form
// the firm registers with the NF-e payment kind "15 - Boleto Bancário". Its
// titles take a nosso número and a digitable line, go into remittances and
// are settled by the bank's returns.
inline constexpr int kFormaPagtoBoleto = -2;
inline constexpr int kMeioPagtoNFeBoleto = -84015;

bool formaPagtoBoleto(int idTpPagto);
// The behaviour code of a payment form: -2 for a boleto form, else the form.
int comportamentoFormaPagto(int idTpPagto);
// The SQL condition that `coluna` (a payment-form id) is a boleto form.
QString condicaoFormaPagtoBoleto(const QString& coluna);

}  // namespace finance
