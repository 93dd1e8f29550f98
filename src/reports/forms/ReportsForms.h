#pragma once

namespace reports::forms {

// Registers the report screens under the class names the menu uses. The
// program calls it at start-up; screen tests too.
void installReportsForms();

}  // namespace reports::forms
