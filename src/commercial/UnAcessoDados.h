#pragma once

#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <QString>
#include <QVariant>
#include <vector>

// The two transactions the area's statements run on, named at each call.
namespace commercial {

// The forms' transaction (IBTransaction): the document on the screen is
// saved on it, and the rules read there what the forms applied but did not
// yet commit.
inline platform::db::Transaction& transacaoTelas() { return shared::mainConnection().IBTransaction; }

// The general transaction (IBT_Gen): reads of what others committed, and
// short writes committed at once.
inline platform::db::Transaction& transacaoGeral() { return shared::mainConnection().IBT_Gen; }

// True when the database has the table (one that comes with a later module
// and some databases do not have yet).
bool TabelaExiste(platform::db::Transaction& tr, const QString& tabela);

// One entry of a choice list: its key and the text shown.
struct OpcaoLista {
    QVariant chave;
    QString texto;
};
using OpcoesLista = std::vector<OpcaoLista>;

// The rows of a statement of key and text (its first two columns), in its order.
OpcoesLista LeOpcoes(platform::db::Transaction& tr, const QString& sql, const platform::db::Params& params = {});

}  // namespace commercial
