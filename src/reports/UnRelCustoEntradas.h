#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// "Relatório de Custo das Entradas no Estoque": the quantity and real cost
// of the products that entered stock through commercial operations in a
// period of stock dates, by operation class.
namespace reports::custoentradas {

struct FiltroCustoEntradas {
    QDate inicial, final;
    std::optional<int> empresa;
};

// One product within an operation class.
struct LinhaCustoEntrada {
    int idClasse = 0;  // 0: the operation type has no class
    QString classe;    // empty: none
    QString nmProduto, cdProduto;
    platform::Decimal qtde;       // the sum of the quantities
    platform::Decimal custoTotal; // the sum of the items' real costs, four places
    platform::Decimal custoReal;  // custoTotal / qtde; 0 when the quantity is 0
};

// The items of the operations of stock-movement type 1 (entry) whose stock
// date (dt_saida_entrada) lies in the period, by class, product code and
// name; ordered by class description (none first), then product name.
std::vector<LinhaCustoEntrada> LeCustoEntradas(platform::db::Transaction& tr, const FiltroCustoEntradas& f);

// "<Não Informado>" for a class without description.
QString NomeClasseCustoEntrada(const QString& classe);

}  // namespace reports::custoentradas
