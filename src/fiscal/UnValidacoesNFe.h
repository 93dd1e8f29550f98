#pragma once

#include <QString>

// Checks of the codes an NF-e carries that rule registers validate before
// saving.

namespace fiscal {

// Refuses (warning, then the silent abort) a CSOSN other than 101, 102, 103,
// 201, 202, 203, 300, 400, 500 and 900.
void ValidarCSOSN(const QString& csosn);

// True when the fiscal benefit code (cBenef) is INVALID: not empty, not one
// of "NULO", "VAZIO", "SEM CBENEF" and "SEM cBenef", and of a length other
// than 8 and 10. The caller refuses on true.
bool ValidarCodigoBeneficio(const QString& codigo);

}  // namespace fiscal
