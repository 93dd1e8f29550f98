/*
 * Forwards a call through one replaceable function pointer; while it is null, nothing happens.
 */
#include "shell/PendingCalls.h"

namespace shell {

namespace {
void (*ajusteHorarioVerao)() = nullptr;
}

void AjustarHorarioVeraoAutomatico()
{
    if (ajusteHorarioVerao)
        ajusteHorarioVerao();
}

void setAjusteHorarioVerao(void (*ajuste)()) { ajusteHorarioVerao = ajuste; }

}  // namespace shell
