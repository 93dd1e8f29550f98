#pragma once

#include <QString>

class QComboBox;

namespace exchange::forms {

// Fills a combo from a list of the lookup data module, reopened so it shows
// what was committed since: a first empty choice with the text given, then
// every row (the list's display column, or the column named) keyed by the
// list's key. Signals stay quiet while it fills.
void encheListaLookUp(QComboBox* combo, const QString& lista, const QString& vazio = QString(), const QString& coluna = QString());

}  // namespace exchange::forms
