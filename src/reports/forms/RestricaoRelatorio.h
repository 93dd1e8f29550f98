#pragma once

#include "platform/report/Report.h"

#include <QString>

namespace reports::forms {

// Under the report's page header (its title or column header when it has
// none), on every page it prints on, the line that says which operations
// the user's rights leave out (reports::TextoRestricaoOperacoes); nothing
// when the text is empty.
void AcrescentaRestricaoOperacoes(platform::report::Report& qr, const QString& texto);

}  // namespace reports::forms
