#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace platform::db {
class Transaction;
}
#include <utility>
#include <vector>

// The merge of a person registered twice: every reference to the person
// deleted, in a fixed list of tables and columns, moves to the person that
// replaces it, step by step (each step committed, so what finished stays
// done), then the person is deleted. Tables or columns this database lacks
// (read from its catalogue) are passed over.
namespace people {

// Every person (id and search name) by search name, for both lists.
std::vector<std::pair<int, QString>> PessoasParaFusao();

// The number of steps, for a progress bar.
int PassosExclusaoPessoaDuplicada();

// "TABLE.COLUMN" of every column the merge re-points (the steps of the
// list, then every further column that holds a person's key), and of the
// columns named like a person's key that it leaves (users, the person's
// own keys, scratch rows). Together they hold every such column of the
// catalogue, by foreign key and by name.
QStringList ColunasFusaoPessoa();
QStringList ColunasForaDaFusaoPessoa();

// The first of those columns (the person's contacts, addresses, accounting
// rows and cities served aside) where a row other than the person's own
// holds its key, "TABLE.COLUMN"; empty when none does. Deleting a person is
// refused while one does: few of them have a foreign key that would.
QString ReferenciaPessoa(platform::db::Transaction& tr, int idPessoa);

// Refuses (message, silent abort, nothing written) a missing choice, the
// same person twice and a person of our companies; then runs the steps,
// telling each one's table before it runs. A database error ends the run
// with the dependency message; the steps already committed stay.
void ExcluiPessoaDuplicada(int idPessoaExcluida, int idPessoaSubstituta,
                           const std::function<void(int passo, const QString& tabela)>& progresso = {});

}  // namespace people
