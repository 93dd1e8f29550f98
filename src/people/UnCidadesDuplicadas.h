#pragma once

#include <QList>
#include <QString>
#include <functional>

// Cities registered twice: telling them apart by name, and merging one into
// another.

namespace people {

struct CidadeLista {
    int id = 0;
    QString nome;
    QString uf;
};

// Every city by name and state, read fresh (for the two choices).
QList<CidadeLista> ListaCidadesMesclagem();

// Every city sharing its name and state (ignoring case) with a city of a
// lower key gets " (<its key>)" after its name, the name shortened when
// the whole would not fit the column. One unit of work, committed; the
// number of groups found. `passo(feitos, total)` follows the groups.
int DiferenciaCidadesDuplicadas(const std::function<void(int, int)>& passo = {});

// Moves every use of city `excluir` to city `manter` (address city and
// payment place, the city of commercial operations, the cities a person
// serves: a person serving both keeps the row of `manter`) and deletes
// `excluir`, all as one unit of work: a step the database refuses leaves
// every row as before. Refuses an empty choice or the same city twice
// before anything runs. `passo(n)` follows the steps (1 to 6).
void SubstituiCidade(int excluir, int manter, const std::function<void(int)>& passo = {});

}  // namespace people
