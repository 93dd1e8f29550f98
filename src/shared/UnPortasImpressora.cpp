/*
 * Resolves a printer port name to its raw destination by searching the numbered port settings in
 * ascending order.
 */
#include "shared/UnPortasImpressora.h"

#include "shared/UnWeb.h"

namespace shared {

platform::printer::DestinoBruto DestinoPortaImpressora(const QString& porta)
{
    const QString procurada = porta.trimmed();
    if (procurada.isEmpty())
        return {};
    for (int n = 1; n <= 32; ++n) {
        const QString nome = settingValue(QStringLiteral("ImpressorasMatriciais/Porta%1").arg(n)).trimmed();
        // An unset number is skipped, not taken as the end: with only Porta1 and Porta3 set,
        // Porta3 is still found.
        if (nome.isEmpty() || nome.compare(procurada, Qt::CaseInsensitive) != 0)
            continue;
        return platform::printer::interpretaDestino(settingValue(QStringLiteral("ImpressorasMatriciais/Destino%1").arg(n)));
    }
    return {};
}

}  // namespace shared
