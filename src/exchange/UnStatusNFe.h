#pragma once

#include "shared/UnDatas.h"

#include <QDate>
#include <QString>
#include <QVariant>

// How the dialogs read the answer codes the monitor writes into the NF-e
// register. A code is a column value: NULL (or an empty text) means no
// answer yet.

namespace exchange {

// True for the denial codes on that date (110, 205, 301, and 302, 303
// before 9 September 2024).
bool StatusDenegacaoNFe(int codigo, const QDate& hoje = shared::hoje());

enum class SituacaoEvento { Pendente, Registrado, Recusado };
// MOV_NFE_INUTIL.CD_RESPOSTA: 102, or 563 with a protocol, voided; any other
// refused.
SituacaoEvento ClassificaInutilizacao(const QVariant& codigo, const QString& protocolo);

}  // namespace exchange
