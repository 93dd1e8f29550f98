#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QString>

// The firm's own CT-e (model 57) on its way to the transmitter: the issuing
// row MOV_CTE_RET (emission settings from the parameters, the access key
// composed once, the answers the CT-e monitor writes), the emitter check,
// the transmitter folders under the CT-e root, and the one-value lookups the
// CT-e and operation forms use. Every statement runs on the transaction the
// caller hands in (one unit of work).

namespace exchange {

// Checks that the company issues CT-e ("S" in st_emitente_cte) and answers
// its CNPJ, which names its transmitter folders. A company that does not
// issue is refused with "O Emitente não está marcado como emitente de
// CT-e."; one whose CNPJ is not 14 digits (letters, punctuation) is refused
// too: the access key takes digits only.
QString VerificarEmitenteCTe(platform::db::Transaction& tr, int idEmpresa);

// Creates the CT-e's issuing row (key from its generator) with the print
// format, emission form and environment of the parameters, or refreshes
// those three on the existing row; the key is never touched. Settings left
// empty in the parameters are refused with a message.
void GravarParametrosEmissaoCTe(platform::db::Transaction& tr, int idCte);

// Composes and stores the access key (cUF, yymm, CNPJ, 57, series, number,
// emission form, numeric code, check digit) when the issuing row has none.
// A stored key whose pieces no longer match the CT-e (number, series, date,
// emission form changed) is composed again while no answer arrived for it.
// A piece that is not digits of its width is refused with a message; no
// partial key is ever stored. No issuing row: nothing happens.
void GerarChaveAcessoCTe(platform::db::Transaction& tr, int idCte);

// TAB_PARAMETRO.NM_CAMINHO_RAIZ_CTE with a final separator; empty when the
// setting is empty.
QString RetornaCaminhoRaizCTe(platform::db::Transaction& tr);
// The folder of a kind (1 Envio ... 12 Retorno/OK, as the NF-e's) of the
// company under the root; empty for an unknown kind. Creates nothing.
QString RetornaPastaCTe(int tipo, const QString& raiz, const QString& cnpj);

// One-value lookups; no row answers 0 or an empty text.
int RetornaQtdeEmitentesCTe(platform::db::Transaction& tr);
int RetornaEmitenteCTe(platform::db::Transaction& tr);
QString RetornaSTEmitenteCTe(platform::db::Transaction& tr, int idPessoa);
int RetornaNaturezaCTePessoa(platform::db::Transaction& tr, int idPessoa);
platform::Decimal RetornaFreteToneladaPessoa(platform::db::Transaction& tr, int idPessoa);
int RetornaServicoNatureza(platform::db::Transaction& tr, int idNatureza);
int RetornaPapelTomadorNatureza(platform::db::Transaction& tr, int idNatureza);
QString RetornaProdutoPredominanteNatureza(platform::db::Transaction& tr, int idNatureza);
// Over the NF-e linked to the CT-e: 1 their count, 2 gross weight, 3 total
// value, 4 volumes; any other kind 0.
platform::Decimal RetornaTotaisNFeCTe(platform::db::Transaction& tr, int idCte, int tipo);

}  // namespace exchange
