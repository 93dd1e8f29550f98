#pragma once

#include "integrations/UnPedidoLojaVirtual.h"
#include "platform/db/Connection.h"

#include <QDateTime>
#include <QStringList>

// The customer of a store order: the checks that refuse the order, the
// buyer's and delivery cities, the customer found by CPF or registered, and
// a known customer's register kept in line with the order (addresses,
// phones, e-mail, delivery contact), blocked for credit where it differs.
// Every statement runs on the capture's transaction, every value of the
// order bound as a parameter.
namespace integrations {

struct ClientePedidoLoja {
    int idPessoa = 0;
    int idEnderecoFatura = 0;  // 0 when none was created or kept
    int cidadeComprador = 0;
    int cidadeEntrega = 0;
    bool enderecoIncompleto = false;
    bool semEntrega = false;
    bool novo = false;
    // The blocks' messages, told once the order is saved.
    QStringList avisos;
};

// The order's refusals, before anything is written: a number already in an
// operation, no name, no CPF.
void VerificaPedidoLoja(platform::db::Transaction& tr, const PedidoLoja& pedido);

// The city of that name and state (names compared upper-cased), created
// when missing and both are given; 0 when either is empty.
int CidadePedidoLoja(platform::db::Transaction& tr, const QString& nome, const QString& estado);

// Checks the order and settles its customer. `exigeEndereco` is the
// operation type's address rule. The credit blocks are written here and
// told through the message gate; the capture goes on after them.
ClientePedidoLoja GravaClientePedidoLoja(platform::db::Transaction& tr, const PedidoLoja& pedido,
                                         const ValoresPedidoLoja& valores, bool exigeEndereco, int usuario,
                                         const QDateTime& agora);

}  // namespace integrations
