#pragma once

#include "platform/core/SaidaBruta.h"

#include <QString>

namespace shared {

// The raw destination the workstation's settings give a printer port name
// ("LPT1", "\\host\printer"): the first `ImpressorasMatriciais/Porta<n>`
// (n from 1 to 32) equal to the name, case aside, and its `Destino<n>`. No
// destination when the name is empty or no port of that name is set.
platform::printer::DestinoBruto DestinoPortaImpressora(const QString& porta);

}  // namespace shared
