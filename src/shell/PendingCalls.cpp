#include "shell/PendingCalls.h"

namespace shell {

void AjustarHorarioVeraoAutomatico() {}

}  // namespace shell
