#pragma once

#include "platform/db/Sql.h"

#include <QDate>
#include <QVariant>

#include <utility>
#include <vector>

namespace platform::db {
class DataSet;
}  // namespace platform::db

// The freight bills that outside carriers issue to the firm
// (mov_c_transporte) and the payable that pays each one.

namespace exchange {

// The values of the bill's payable, for the financial-movement form to show
// unsaved (the user completes and saves it there, or cancels): the
// carrier, the motive of the bill's operation type with its movement type
// and history, the bill number as the document, its emission and due
// dates, its company, the freight as document and settlement value, the
// bill in ID_CT_TRANSPORTE and 0 in the reductions and additions. Refused
// with a message: a movement of the bill exists ("Já existe"), or its
// operation type does not generate financial movements (ST_FINANCEIRO
// other than "S").
std::vector<std::pair<QString, QVariant>> DadosMovimentoFinanceiroCTeTerceiros(platform::db::Transaction& tr, int idCTransporte);

// The id_financeiro of the bill's payable; 0 when there is none.
int MovimentoFinanceiroCTeTerceiros(platform::db::Transaction& tr, int idCTransporte);

// The id_financeiro of the person's movement with that document number; 0
// when there is none.
int fc_VerificaMovimentoFinanceiroExistente(platform::db::Transaction& tr, int fc_iidPessoa, const QString& fc_sNoDocumento);

// Sets the register's dataset on the bills included on that day (the date
// bound), in key order; the caller opens it.
void FiltraCTeTerceirosIncluidosEm(platform::db::DataSet& ds, const QDate& dia);

}  // namespace exchange
