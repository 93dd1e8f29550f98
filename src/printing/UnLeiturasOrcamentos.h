#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QString>
#include <vector>

// The reads of the quotes OR4, OR5 and OR6, on the operation forms'
// transaction.
namespace printing {

// OR4: one row per item, by observation, kit and item, with the
// document's columns, the customer (NM_CLIENTE, CD_CLIENTE, CLIENTE_FONE,
// CLIENTE_FAX), the seller when the person is a representative (VENDEDOR,
// FONE_VENDEDOR), the product's codes, the type's title and the plan.
platform::db::Rows AbreItensOR4(int idNfComercio);

// OR5: the items with "Código: " code, "NCM: " code, price total and
// value total (with ICMS-ST), by observation, kit and item.
platform::db::Rows AbreItensOR5(int idNfComercio);
// OR5's customer and document: the customer's billing address, contact,
// freight type, plan, "<days> dias " as PROPOSTA, the seller
// (REPRESENTANTE) with its main phone and e-mail, and the document values.
platform::db::Rows AbreClienteOR5(int idNfComercio);

// OR6: the items with "code - name" (DS_PRODUTO_NF) and the line total
// with IPI and ICMS-ST (VL_TOTAL_PRODUTO).
platform::db::Rows AbreItensOR6(int idNfComercio);
// The addressee's billing (_FAT) and first delivery (_ENT) addresses.
platform::db::Rows AbreClienteOR6(int idPessoa);
// The installments (NO_DOCUMENTO, VL_BAIXA, DT_VENCTO, DS_TP_PAGTO) by due
// date; without those drawing on the customer's credit balance when asked.
platform::db::Rows AbreParcelasOR6(int idNfComercio, bool semSaldoCliente);
// What the installments drawing on the customer's credit balance add up to.
platform::Decimal SaldoClienteOR6(int idNfComercio);

// The items' purpose as the buyer stated it ("C" consumption, "I"
// industrialisation, "R" resale), by item number.
struct FinalidadeItem {
    int noItem = 0;
    QString categoria;
};
std::vector<FinalidadeItem> LeFinalidadesItens(int idNfComercio);

// A person's type ("F"/"J").
QString TipoPessoaLayout(int idPessoa);

}  // namespace printing
