#pragma once

#include "platform/db/Connection.h"

// What the screen of the commercial-operation spreadsheets reads and writes
// besides the spreadsheet engine (shared/UnFuncaoQuorvel).

namespace reports {

// The smallest positive key of the commercial-operation spreadsheet models
// (kind 1), the one the form preselects; 0 when there is none.
int RetornaPrimeiroRelatorio(platform::db::Database& database);

// Renames the sixteen person-category fields of the field catalogue
// (88 to 103) after the category names configured for the firm: the name
// offered in the model register and the column heading of the workbooks.
// Each rename is committed at once on the transaction; a field the
// catalogue does not hold is left alone. The names go in as parameters.
void AtualizaNomesCategorias(platform::db::Database& database, platform::db::Transaction& transaction);

}  // namespace reports
