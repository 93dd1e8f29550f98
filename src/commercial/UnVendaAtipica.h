#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <vector>

namespace fiscal {
class DecisoesCalculo;
}
namespace platform::db {
class Transaction;
}

// Atypical sales: a product line far above the quantity normally sold per
// sale operation of the product, in the same month of the previous year, is
// marked (ST_VENDA_ATIPICA "S") so that the demand history and the purchase
// forecasts leave it out. The product-line step of Calcular runs
// MarcarAtipicaDocumento on its product lines (fiscal::GanchosCalculo::MarcarAtipica).
namespace commercial {

// The monthly demand history of one product and month, as the stock keeps it.
struct DemandaMes {
    platform::Decimal qtVenda, qtVendaAtacado;
    int qtOperacaoVenda = 0, qtOperacaoVendaAtacado = 0;
};

// The normal quantity per sale: the average quantity per sale operation of
// the kind (wholesale, or retail: all sales less wholesale) times the
// factor, each step rounded to four places; 0 when there were no
// operations of the kind.
platform::Decimal QuantidadeNormalVenda(const DemandaMes& demanda, bool atacado, platform::Decimal fator);

// Whether every line of a document takes the normal mark ("N") whatever its
// history: its operation type does not mark (st_marcar_atipica) or the
// document has no date.
bool MarcaSempreNormal(const QString& stMarcarAtipica, const QDate& emissao);

// Marks the line normal ("N") or atypical ("S") against the history of the
// document's month a year earlier, under the operation type's settings
// (st_marcar_atipica, st_venda_atacado, vl_fator_atipica,
// st_confirmar_atipica: with confirmation the choice box asks and only "S"
// marks). A line already carrying the mark is not written. False when a
// database error stopped it (the calculation goes on with the next line).
bool MarcarAtipica(platform::db::Transaction& tr, int idNfComercioItem, fiscal::DecisoesCalculo& decisoes);
// The same for the lines named of one document, in their order (the
// questions follow it): the lines and their products' history read once,
// the marks written in batches. False when a database error stopped it.
bool MarcarAtipicaDocumento(platform::db::Transaction& tr, int idNfComercio, const std::vector<int>& itens,
                            fiscal::DecisoesCalculo& decisoes);

}  // namespace commercial
