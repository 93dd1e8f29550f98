#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Query.h"

#include <QString>

// The numbering of printed documents, TAB_NUM_DOCUMENTO: one row per own
// company, print model and series holding the next number to use.

namespace shell {

// Reserves the next number of the company, model and series (the series
// compared trimmed) and answers it; the row is left holding the one after.
// The read and the increment are one statement committed at once on a
// transaction of its own, so two workstations never get the same number:
// the second waits for the first's row and, when the first commits, reads
// the row again. Answers 0 when no row exists or its next number is 0 (the
// row is then left as it is).
int ReservaProximoNumero(int empresa, int modelo, const QString& serie, platform::db::Database& conexao);
int ReservaProximoNumero(int empresa, int modelo, const QString& serie);
// The same step on the caller's transaction (the query's), for a number
// taken inside a larger unit of work: the row stays held until it ends, so
// the unit takes it as its last write. A row another workstation holds is
// waited for, and tried again when that one commits, until the lock timeout;
// then the lock conflict is raised.
int TomaProximoNumero(platform::db::Query& q, int empresa, int modelo, const QString& serie);

// Gives a reserved number back: the row goes back to `numero` only while it
// still holds `numero` + 1 (no other workstation reserved after it), in a
// short transaction of its own. True when it was given back.
bool DevolveNumeroReservado(int empresa, int modelo, const QString& serie, int numero, platform::db::Database& conexao);
bool DevolveNumeroReservado(int empresa, int modelo, const QString& serie, int numero);

// Rules of the register's rows: the company a new row proposes (that of the
// parameter row, 0 when it has none), and the series a row keeps when saved
// (none for a model whose document kind is 8).
int EmpresaPadraoNumDocumento();
QString SerieAoGravar(int idModeloDoc, const QString& serie);

// The register's statement; the names of company and model are the
// dataset's lookups, which follow the keys as they are chosen.
QString SqlNumDocumentos();
// The print models the numbering rows name: key, description and code.
QString SqlModelosDocNumeracao();
// The lists of the record view: key, then name, by name.
QString SqlListaEmpresasNumDocumento();
QString SqlListaModelosDoc();

}  // namespace shell
