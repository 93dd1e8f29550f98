#pragma once

#include "fiscal/UnSpedFiscal.h"

// Block D of the EFD ICMS/IPI file: the freight bills of outside carriers
// placed in the period by their date of acquisition (D100), with the air
// freight complement (D150), the documents each bill carried (D160 and its
// D162 lines) and the analytic line (D190), whose entry CFOPs add their ICMS
// to the credits block E declares.
namespace fiscal::sped {

void GeraBlocoD(GeracaoSped& g);

}  // namespace fiscal::sped
