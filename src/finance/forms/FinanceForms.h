#pragma once

namespace finance::forms {

// Puts the finance windows behind the rules that show them (the credit
// windows). Called once at start-up.
void installFinanceForms();

}  // namespace finance::forms
