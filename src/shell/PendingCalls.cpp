#include "shell/PendingCalls.h"

namespace shell {

void ExecutaAssistente(int) {}
void AjustarHorarioVeraoAutomatico() {}

}  // namespace shell
