#pragma once

#include "commercial/UnSituacaoAdministrativa.h"

namespace commercial::forms {

// Does the group hold the right of that administrative move (its button of
// "Operações Comerciais" granted)? Group -1 holds every right.
bool GrupoPodeAlterarSituacao(int grupo, SituacaoAdministrativa s);

}  // namespace commercial::forms
