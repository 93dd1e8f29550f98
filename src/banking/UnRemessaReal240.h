#pragma once

#include "banking/UnRemessa.h"

// Banco Real (bank 356), CNAB 240: collection model 10 (no return).
namespace banking {

// The interest per day of segment P: VL_DOCUMENTO x PO_JUROS / 3000, plus
// 0,001, cut to the cent.
platform::Decimal jurosDiariosReal(const TituloRemessa& titulo, platform::Decimal poJuros);

// File header, batch header, segments P, Q and R per accepted title, batch
// trailer and file trailer.
ArquivoRemessa remessaReal240(const ContaRemessa& conta, const std::vector<TituloRemessa>& titulos, const CabecalhoRemessa& cabecalho);

}  // namespace banking
