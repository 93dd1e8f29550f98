#pragma once

namespace shell::forms {

// Registers the support and update screens (update confirmation, forced
// update, database upload, about box, offline-support notice) and the
// satisfaction survey's opener. Called once by the program at start-up.
void installSuporteForms();

}  // namespace shell::forms
