#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <utility>
#include <vector>

// Commissions of a commercial operation: its commission base, the
// percentage written to all its items, the mark of commission calculated on
// its installments, and the two statements of the commission report (on
// billed operations and on received installments).
//
// An operation carries up to five sellers (id_vendedor, id_vendedor2 ...
// id_vendedor5), each with a percentage (po_comissao ... po_comissao5) and a
// switch (st_credito_fat ... st_credito_fat5): "S" credits the slot's
// commission on billing, anything else on receipt. One person may hold
// several slots.
//
// The routines run on the main connection: reads on the general
// transaction, writes committed there at once. Values reach the statements
// as bound parameters.

// Commission base: products less discount, plus services when the operation
// type suggests commissions of kind 6; plus other expenses, freight and
// insurance when the parameter ST_COMISSAO_FRETE_DESPESA is "S", otherwise
// less the freight included in the item prices; plus IPI and ICMS-ST when
// ST_COMISSAO_IPI_ICMSST is "S". NULL counts as 0.
platform::Decimal CalculaBaseComissao(int idNfComercio);
// The same, read on the caller's unit of work.
platform::Decimal CalculaBaseComissao(platform::db::Transaction& tr, int idNfComercio);

// Writes the percentage, rounded half up to two places, to every item of
// the operation, and commits.
void AtualizaComissaoItens(int idNfComercio, platform::Decimal percentual);

// Writes the mark to st_calc_comissao of every installment of the operation
// ("S" once the commission was updated), and commits.
void MarcaCalculoComissao(int idNfComercio, const QString& marca);

namespace finance {

// A statement with the values its parameters take. The caller may put text
// of its own in front (a select list), set parameters of its own and run it.
struct CommissionStatement {
    QString sql;
    platform::db::Params params;

    // Sets the statement and its values on the query.
    void applyTo(platform::db::Query& query) const;
};

}  // namespace finance

// The report statements. One row per (operation, seller) on billing, one per
// (installment, seller) on receipt, the seller's percentage in the column
// po_Comissao_Vendedor (rows with 0 left out), ordered by seller name and
// date. The period is inclusive (issue date on billing, payoff date on
// receipt); a company or seller of 0 leaves its condition out. With the
// select list the statement is complete; without it, it starts at its FROM
// clause for a select list of the caller's. With the seller parameter it
// also asks for "p.id_Pessoa = :idPessoa", which the caller sets.
finance::CommissionStatement SQLComissaoVendedores(const QDate& dataInicial, const QDate& dataFinal, int idEmpresa,
                                                   int idVendedor, bool comSelect, bool comParametroVendedor);
finance::CommissionStatement SQLComissaoRecebimentos(const QDate& dataInicial, const QDate& dataFinal, int idEmpresa,
                                                     int idVendedor, bool comSelect, bool comParametroVendedor);
