#pragma once

#include <QString>

// Routines of higher areas that the main window calls at start-up and from
// its menu. The area that owns each one registers it at start-up; until
// then the call does nothing (the caller copes with that).

namespace shell {

// Keeps the daylight-saving flag of the parameters in step with the
// machine (the exchange area registers it).
void AjustarHorarioVeraoAutomatico();
void setAjusteHorarioVerao(void (*ajuste)());

}  // namespace shell
