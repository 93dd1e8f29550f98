#pragma once

namespace shell::forms {

// Registers the administrator's tools with the form registry: the log
// configuration and viewer, the catalogue export and statement batches,
// the cost-centre merge, the salesman update and the document numbering.
void installFerramentasAdministrador();

}  // namespace shell::forms
