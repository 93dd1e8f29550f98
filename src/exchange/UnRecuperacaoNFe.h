#pragma once

#include <QString>

// The number of an NF-e whose operation lost it: checked against the other
// documents of the company, print model and series, then written with the
// renumbered installments in one unit of work.

namespace exchange {

// Gives the operation the number `numero` and its installments
// "<numero>/<part>" (the part after the old number's "/"). Refuses 0 and a
// number another operation of the same company, print model and trimmed
// series already has. A failure leaves number and installments as they
// were.
void RecuperaNumeroNFe(int idNfComercio, qint64 numero);

}  // namespace exchange
