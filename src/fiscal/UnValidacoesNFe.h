#pragma once

#include <QString>

namespace platform::db {
class Transaction;
}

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

// Refuses (error, then the silent abort) an item whose IPI legal-framework
// code does not fit its IPI CST: 02/52 take 301-399, 04/54 1-99, 05/55
// 101-199, any other CST none (0) or 999. An empty CST is not checked; a
// framework code that is not a number is refused with its own message.
void ValidarEnquadramentoIPI(platform::db::Transaction& tr, int idNfComercioItem, int noItem);

}  // namespace fiscal
