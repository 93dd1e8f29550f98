#pragma once

#include "integrations/UnClientePedidoLoja.h"
#include "integrations/UnPedidoLojaVirtual.h"

#include <QString>
#include <functional>

// "Capturar Pedido da Loja Virtual": the capture's steps in their order.
// The file is fetched, kept in "Pedido" and read before the database is
// touched; then one transaction of the capture's own takes the whole order
// (customer, operation, items, event log and receivables): a refusal or a
// failure anywhere rolls it all back.
namespace integrations {

// The store settings of the parameter row.
struct ParametrosLoja {
    QString pasta;  // NM_PASTA_PEDIDO_LOJA
    int empresa = 0;
    int natureza = 0;
    int vendedor = 0;
    bool converteComposto = false;  // ST_CONVERTER_PRODUTO_COMPOSTO
};
ParametrosLoja LeParametrosLoja(platform::db::Transaction& tr);

// The operation type's rules that steer the capture.
struct RegrasNaturezaLoja {
    bool exigeEndereco = false;
    bool verificaEstoque = false;
    bool estoqueDisponivel = false;
};
RegrasNaturezaLoja VerificaRegrasNatureza(platform::db::Transaction& tr, int natureza);

struct ResultadoCapturaLoja {
    int idPessoa = 0;
    int idNfComercio = 0;
    QString arquivo;  // the local copy
};

// Captures the order `numero` (as typed). `avanca` is called after each
// stage (15 in all), for the form's gauge. Refusals are told through the
// message gate and end it by the silent abort; nothing is written then.
ResultadoCapturaLoja CapturaPedidoLoja(const QString& numero, const std::function<void()>& avanca = {});

// The operation captured for an order number; 0 when none.
int RetornaIDOperacaoPorPedido(const QString& numero);

}  // namespace integrations
