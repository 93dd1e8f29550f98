#pragma once

#include "platform/core/Abort.h"
#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QList>
#include <QString>

#include <functional>

// The steps that turn a CT-e being edited into an issued one: the freight
// from the recipient's price per tonne, the calculation (checks, cargo
// totals, fiscal fields, the CFOP check, status 2), and the issue (number,
// receivable, access key, request). Every step runs on the caller's
// transaction (one unit of work) and refuses with one message.

namespace exchange {

// The CT-e statuses of mov_cte.ID_ST_CTE.
enum SituacaoCTe { CTeAberto = 1, CTeCalculado = 2, CTeAutorizado = 3, CTeCancelado = 4 };

// Gross weight in kg / 1000 x the recipient's price per tonne, exact.
platform::Decimal ValorFreteSugeridoCTe(platform::db::Transaction& tr, int idCte);
// VL_TOTAL_PREST := the suggested freight rounded half up to two places
// (1,234 kg at 55.55 gives 68.55); a recipient without a price stores 0.
// Answers the value stored.
platform::Decimal CalcularValorFreteCTe(platform::db::Transaction& tr, int idCte);

// QT_NFE, VL_TOTAL_PESO_BRUT, VL_TOTAL_CARGA and VL_TOTAL_VOLUMES from the
// linked NF-e.
void AtualizarTotaisNFeCTe(platform::db::Transaction& tr, int idCte);

// The delivery cities of the linked NF-e (id_cidade), in name order.
QList<int> CidadesFinaisCTe(platform::db::Transaction& tr, int idCte);

// The refusal of a CT-e with no final city where its NF-e do not settle
// one: told like the other refusals; the form then takes the user to the
// final-city list.
struct CidadeFinalCTeFaltando : platform::SilentAbort {};

// The checks before a calculation, in order, each refused with its message;
// answers the warnings that do not stop it (freight 0, freight other than
// the suggested one).
QStringList ValidarCTe(platform::db::Transaction& tr, int idCte);

// "Calcular CT-e": checks, totals, fiscal fields (final, emitter and start
// cities, CST 90, the final state's FCP and ICMS rates), the CFOP against
// the start and final states, the issuing row, status 2. Answers the
// warnings of ValidarCTe.
QStringList CalcularCTe(platform::db::Transaction& tr, int idCte);

// Series and number from the company's model-97 numbering row, taken in one
// UPDATE ... RETURNING; a numbered CT-e keeps its own. Refused: no row,
// more than one, or another CT-e of the emitter with that series and number.
void NumerarCTe(platform::db::Transaction& tr, int idCte, int idEmpresa);

// The receivable of the CT-e (once; only when the operation type generates
// financial movements): the number + "/A", the payer (the sender when it
// takes the service: role -444 or the role of code "0", else the
// recipient), due date and payment type of the first
// installment of the linked NF-e (none: the CT-e date and type 0), event 40
// in the log. Refused: the operation type has no financial reason. Answers
// the new id_financeiro, 0 when none was created.
int GerarFinanceiroCTe(platform::db::Transaction& tr, int idCte, int idUsuario);

// "Imprimir": calculated first when open, then the emitter's certificate
// (`certificadoValido`, the form's check; false abandons silently before
// any number, receivable or key), then number, receivable and key;
// answers true when the CT-e is authorised already (CD_ST_CTE 100: print
// it), false when the request was written ("CTe<key>-cte.xml"). The caller
// commits the unit; the file is written after the rows.
bool EmitirCTe(platform::db::Transaction& tr, int idCte, int idUsuario, QStringList* avisos = nullptr,
               const std::function<bool()>& certificadoValido = {});

// ID_ST_CTE := status.
void AlterarSituacaoCTe(platform::db::Transaction& tr, int idCte, int situacao);

}  // namespace exchange
