#pragma once

#include "data/UnDmProdutos.h"
#include "platform/db/Connection.h"

#include <QString>

// A client's own price table, from the people register: created for the
// person (the price-table creation screen does the rest), and removed from
// the person, deleted when no other person uses it.

namespace people {

// Refuses a new table for a person that already has one (its table's id
// above 0): "Não permite criar uma nova tabela quando já existe uma tabela
// vinculada à pessoa" and the silent abort.
void VerificaCriarTabelaPrecoPessoa(int idTabelaPrecoAtual);

// Puts the module's price table dataset, reopened, into insert with the
// proposed name: the person's short name.
void IniciaTabelaPrecoPessoa(TdmProdutos& dm, const QString& nmPesquisa);

// "Excluir tabela de preço desta pessoa": after the confirmation, unlinks
// the person from the table and, when no other person uses it, unlinks
// every person and deletes the table. One unit of work on the
// connection's default transaction, committed: a refusal of the
// database (the table still referenced elsewhere) leaves the person linked
// and the table in place, and is raised. False when the user said No.
bool ExcluiTabelaPrecoPessoa(int idPessoa, int idTabelaPreco, platform::db::Database& conexao);

}  // namespace people
