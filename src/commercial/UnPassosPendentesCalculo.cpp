#include "commercial/UnPassosPendentesCalculo.h"

#include "platform/core/Pending.h"

namespace commercial::pendentes {

namespace {

void pendente(const char* nome) { platform::reachedPendingStep(QString::fromLatin1(nome)); }

}  // namespace

QStringList PassosPendentes()
{
    return {
        QStringLiteral("PreencheIndicadoresItens"),
        QStringLiteral("CalculaCustoRealItem"),
        QStringLiteral("VerificaIESubstituto"),
    };
}

// Pending: PreencheIndicadoresItens - the calculation step is not built: it logs when reached and does nothing
void PreencheIndicadoresItens(int)
{
    pendente("PreencheIndicadoresItens");
}
// Pending: CalculaCustoRealItem - the calculation step is not built: it logs when reached and does nothing
void CalculaCustoRealItem(int)
{
    pendente("CalculaCustoRealItem");
}
// Pending: VerificaIESubstituto - the calculation step is not built: it logs when reached and does nothing
void VerificaIESubstituto(int)
{
    pendente("VerificaIESubstituto");
}

}  // namespace commercial::pendentes
