#pragma once

#include <QString>
#include <QVariant>

#include <initializer_list>
#include <optional>

class QComboBox;

namespace data::forms {

// The first choice of a lookup list, before its rows ("<Nenhum>", "Todos").
struct PrimeiraEscolha {
    QString texto;
    QVariant chave;
};

// Fills a combo from a list of the lookup data module, reopened so it shows
// what was committed since: the first choice (none when not given), then
// every row (the list's display column, or the column named, trimmed) keyed
// by the list's key. The choice shown before stays when its key is still
// listed. Signals stay quiet while it fills. A combo that lies on a screen
// is filled again at every activation of the screen.
void encheListaLookUp(QComboBox* combo, const QString& lista, const std::optional<PrimeiraEscolha>& primeira,
                      const QString& coluna = QString());
// The same with an empty first choice (no key) showing the text given.
void encheListaLookUp(QComboBox* combo, const QString& lista, const QString& vazio = QString(),
                      const QString& coluna = QString());

// One choice of a fixed list: the text shown and the value the field stores.
struct OpcaoFixa {
    QString texto;
    QVariant chave;
};

// Fills a combo with a fixed list of choices, in the order given, each keyed
// by its value. Signals stay quiet while it fills; the choice shown before
// stays when its value is still listed.
void encheOpcoesFixas(QComboBox* combo, std::initializer_list<OpcaoFixa> opcoes);

}  // namespace data::forms
