#include "commercial/UnPassosPendentesCalculo.h"

#include "platform/core/Pending.h"

namespace commercial::pendentes {

namespace {

void pendente(const char* nome) { platform::reachedPendingStep(QString::fromLatin1(nome)); }

}  // namespace

QStringList PassosPendentes()
{
    return {
        QStringLiteral("VerificaIESubstituto"),
    };
}

// Pending: VerificaIESubstituto - the calculation step is not built: it logs when reached and does nothing
void VerificaIESubstituto(int)
{
    pendente("VerificaIESubstituto");
}

}  // namespace commercial::pendentes
