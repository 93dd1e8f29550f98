#pragma once

#include "commercial/UnAcessoDados.h"
#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// The reads and writes of the operation form's small dialogs: the
// customer's equipment, the export details, the carrier and plate, the
// supplier's pending entries and the price options. Each write is a unit
// of work of its own, values bound.
namespace commercial {

// --- customer equipment ("Equipamentos do Cliente") ---
struct EquipamentoCliente {
    int idProduto = 0;
    QString codigo;
    QString registro;
    QString nome;
};
// The products registered as the customer's equipment (cad_produto.id_cliente), by code.
std::vector<EquipamentoCliente> EquipamentosCliente(platform::db::Transaction& tr, int idCliente);

}  // namespace commercial
