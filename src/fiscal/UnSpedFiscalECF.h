#pragma once

#include "fiscal/UnSpedFiscal.h"

// The fiscal-printer registers of block C: one C400 per printer of the
// company, its reductions Z of the period (C405), each with the day's
// partial totals (C420) and the day's sales by tax situation, CFOP and rate
// (C490). The printers' summaries are written by the point-of-sale
// programs; a printer belongs to the company whose documents carry its
// serial.
namespace fiscal::sped {

void GravaRegistroC400(GeracaoSped& g);

// True when a printer of the company has a reduction in the period.
bool HaReducoesSped(GeracaoSped& g);

// The partial-total code of the file for a code of the printer's table.
QString CodigoTotalizadorSped(const QString& situacao);

}  // namespace fiscal::sped
