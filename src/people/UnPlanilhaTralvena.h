#pragma once

#include "people/UnPlanilhaPessoas.h"

// The client-relationship program's layout: a 24-column workbook of the
// person set, and the marks (cad_pessoa.st_enviar_tralvena) by which that
// program's module exports the persons itself.

namespace people {

// The 24 titles of row 1.
const QStringList& TitulosPlanilhaTralvena();

// Writes the workbook at `caminho`: one row per row of the person statement
// (a person with two commercial contacts, two billing addresses or two
// principal phones takes two rows), in nm_pesquisa order; dates are date
// cells. Refuses an empty set ("Nenhum Registro Encontrado", no file) and a
// file that cannot be written; a failed run leaves an older file whole. The
// number of rows written.
int GeraPlanilhaTralvena(platform::db::Transaction& tr, const QString& caminho, const ConjuntoExportacao& conjunto,
                         const ProgressoPlanilha& progresso = {});

struct ResultadoMarcacao {
    int marcadas = 0;      // "S"
    int semDados = 0;      // "N": no federal tax regime, seller or delivery address
};

// Sets the mark of every person of the set ("S" when the person has a
// federal tax regime, a seller and a delivery address, "N" otherwise) on a
// transaction of its own, committed; persons outside the set keep theirs.
// Shows the closing messages.
ResultadoMarcacao MarcaPessoasTralvena(const ConjuntoExportacao& conjunto);

}  // namespace people
