#pragma once

#include "platform/db/Connection.h"

#include <QString>

// The product access list of restricted users (cad_produto_usuario): the
// products a user restricted by segments (a flag ct_outros_2..9 "S" on both
// the user and the product) and/or to products for sale (st_venda "S") may
// use. The product searches and lookups filter by the list instead of
// evaluating the restriction each time; these routines rebuild it.

// Rebuilds the list of the user (0: of every user) and answers "OK" or the
// last error met: "E1" the list of an unrestricted user could not be
// emptied, "E2" an earlier rebuild stopped half-way and the force flag is
// not "S" (the user's list is left as it is), "E3" rows marked "A" remain
// after the rebuild, "E4" the marking failed. E1 on a failed delete and E4
// end the run; the others go on with the next user. Each product change is
// committed at once on a transaction of its own, so other workstations see
// the list change gradually. Other database errors propagate.
QString AtualizaProdutosUsuario(int idUsuario, const QString& forcar, platform::db::Database& conexao);

// True when st_restricao_pro_seg or st_restricao_pro_venda of the user is "S".
bool VerificaRestricaoProdutosUsuario(int idUsuario, platform::db::Database& conexao);

// The refusal shown to such a user where a function needs the whole register.
QString MensagemRestricaoProdutos();
