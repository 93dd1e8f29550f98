#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

// The commission base of a commercial operation. The commission update of
// a period writes the items' percentage and the installments' mark in its
// own unit of work (UnAtualizaComissao); the commission reports read the
// postings (UnPagamentoComissao).

// Commission base: products less discount, plus services when the operation
// type suggests commissions of kind 6; plus other expenses, freight and
// insurance when the parameter ST_COMISSAO_FRETE_DESPESA is "S", otherwise
// less the freight included in the item prices; plus IPI and ICMS-ST when
// ST_COMISSAO_IPI_ICMSST is "S". NULL counts as 0.
platform::Decimal CalculaBaseComissao(int idNfComercio);
// The same, read on the caller's unit of work.
platform::Decimal CalculaBaseComissao(platform::db::Transaction& tr, int idNfComercio);
