#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>

// The next person code ("Gerar Novo Código da Pessoa"). Person codes are
// texts of up to 15 characters; the proposal counts only the codes of the
// proposal's own shape, the prefix followed by digits alone, and takes the
// numeric largest of them plus one, kept at the width of that largest code
// ("00099" gives "00100", "9" and "10" give "11"). A code already in use is
// never proposed. With no code of that shape the first proposal is the
// prefix followed by "00001".

namespace people {

// The proposal for a prefix (upper-cased and trimmed here; empty for none)
// among the codes given. Empty when the next number would not fit the 15
// characters of a code.
QString ProximoCodigoPessoa(const QString& prefixo, const QStringList& codigosEmUso);

// The same over the codes of cad_pessoa that start with the prefix (bound
// as a parameter with `%`, `_` and the escape character taken literally),
// read on the connection's default transaction.
QString GeraCodigoPessoa(const QString& prefixo, platform::db::Database& conexao);

// The LIKE pattern of "starts with the text": `\`, `%` and `_` escaped with
// `\` (the statement says ESCAPE '\'), then "%".
QString PadraoComecaCom(const QString& texto);

}  // namespace people
