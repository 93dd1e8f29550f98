#include "shell/PendingCalls.h"

namespace shell {

// Pending: AjustarHorarioVeraoAutomatico - the daylight-saving flag of the parameters is not kept in step yet; does nothing
void AjustarHorarioVeraoAutomatico() {}

}  // namespace shell
