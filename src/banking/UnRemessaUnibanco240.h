#pragma once

#include "banking/UnRemessa.h"

// Unibanco (bank 409), CNAB 240, file version 080 and batch 020: collection
// model 5.
namespace banking {

// The protest field of segment P (221-223): "1" and the days of the first
// instruction with bank code 6, else "300"; the write-off field (224-227):
// "1015" for code 2, "1030" for 3, "1000" for 4, else "0000".
QString protestoUnibanco(const TituloRemessa& titulo);
QString baixaUnibanco(const TituloRemessa& titulo);

// File header, batch header, segments P and Q per accepted title, batch
// trailer (whose total sums VL_DOCUMENTO + VL_OUTROS) and file trailer.
ArquivoRemessa remessaUnibanco240(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos,
                                  const CabecalhoRemessa& cabecalho);

}  // namespace banking
