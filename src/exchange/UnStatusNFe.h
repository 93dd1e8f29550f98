#pragma once

#include "shared/UnDatas.h"

#include <QDate>
#include <QString>
#include <QVariant>

// How the dialogs read the answer codes the monitor writes into the NF-e
// register. A code is a column value: NULL (or an empty text) means no
// answer yet.

namespace exchange {

enum class SituacaoNFe { SemResposta, Autorizada, Denegada, Duplicidade, Rejeitada };
// MOV_NFE.CD_ST_NFE: 100 authorised; 110, 205, 301 denied; 302 and 303
// denied before 9 September 2024 and rejected from that day on; 204 a
// duplicate request (ask for the situation); any other rejected.
SituacaoNFe ClassificaStatusNFe(const QVariant& codigo, const QDate& hoje = shared::hoje());
// True for the denial codes on that date (110, 205, 301, and 302, 303
// before 9 September 2024).
bool StatusDenegacaoNFe(int codigo, const QDate& hoje = shared::hoje());

enum class SituacaoCancelamento { SemResposta, Aceito, Duplicidade, Recusado };
// MOV_NFE.CD_ST_CANCEL_NFE: 101, 135, 155 accepted; 573 a duplicate event
// (ask for the situation); any other refused.
SituacaoCancelamento ClassificaCancelamentoNFe(const QVariant& codigo);

enum class SituacaoEvento { Pendente, Registrado, Recusado };
// MOV_NFE_CORRECAO.CD_ST_CORRECAO: 135 registered.
SituacaoEvento ClassificaCartaCorrecao(const QVariant& codigo);
// MOV_NFE_INUTIL.CD_RESPOSTA: 102, or 563 with a protocol, voided; any other
// refused.
SituacaoEvento ClassificaInutilizacao(const QVariant& codigo, const QString& protocolo);

}  // namespace exchange
