#pragma once

#include <QString>

// Routines of other areas that the main window calls at start-up and from
// its menu, kept here until the work that owns each one builds it. Each
// does the least it honestly can (nothing, where the caller copes with
// that) and is listed under "Pending" in docs/ARCHITECTURE.md. They live
// in namespace shell so that the real routine, when it comes, cannot be
// shadowed by one of these at link time: the caller is switched over and
// the line here removed.

namespace shell {

// Keeps the daylight-saving flag of the parameters in step with the
// machine. Nothing yet.
void AjustarHorarioVeraoAutomatico();

}  // namespace shell
