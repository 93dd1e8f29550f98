#pragma once

#include "integrations/UnClientePedidoLoja.h"
#include "integrations/UnPedidoLojaVirtual.h"
#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QDateTime>
#include <QString>

// The commercial operation of a store order: the header with the store's
// company, operation type and seller, the carrier, payment plan and form
// named in the order, the totals after the items, the document number and
// the event-log row. Everything on the capture's transaction.
namespace integrations {

// What the capture carries from step to step.
struct EstadoCapturaLoja {
    int status = 2;            // ID_ST_NF: 1 when something is to be checked by hand
    bool aviso = false;        // a warning about the order was shown
    bool parcelasPermitidas = true;
};

// The store's operation type, the columns that steer the capture.
struct NaturezaLoja {
    int id = 0;
    int tpMovEstoque = 0;
    QString serie;
    int modeloDoc = 0;  // 0: none
    QString cfop;
    int tpPreco = 0;
    bool financeiro = false;
    bool verificaEstoque = false;
    bool estoqueDisponivel = false;
    bool verificaMinimo = false;
    int motivoFinanc = 0;
};
NaturezaLoja LeNaturezaLoja(platform::db::Transaction& tr, int natureza);

// The payment plan's name looked up: payment form + " " + installments,
// trimmed, cut to 30 characters.
QString NomePlanoPedidoLoja(const PedidoLoja& pedido);

// What refuses the order before anything is written: an operation type
// without print model; with finance on, an operation type without its financial
// reason; a payment plan of more than 24 terms.
void VerificaOperacaoPedidoLoja(platform::db::Transaction& tr, int empresa, const NaturezaLoja& natureza,
                                const PedidoLoja& pedido);

struct OperacaoLoja {
    int id = 0;
    int numero = 0;
    int empresa = 0;
    int pessoa = 0;
    int plano = 0;
    int tpPagto = 0;
    QDate emissao;
    platform::Decimal total;  // the store's total, VL_TOTAL_NF as written
};

// The header (without its number) and the carrier, plan and payment-form
// lookups, with their warnings.
OperacaoLoja GravaCabecalhoPedidoLoja(platform::db::Transaction& tr, int empresa, int vendedor,
                                      const NaturezaLoja& natureza, const PedidoLoja& pedido,
                                      const ValoresPedidoLoja& valores, const ClientePedidoLoja& cliente,
                                      EstadoCapturaLoja& estado);

// The running sums of the items (Part of the items' step).
struct SomasItensLoja {
    platform::Decimal produtos;  // the order lines' totals
    platform::Decimal pesoBruto;
    platform::Decimal pesoLiquido;
};

// The totals after the items: freight, discounts, the difference to the
// store's total (above 0 into other expenses, below 0 a warning), the
// document status.
void CompletaTotaisPedidoLoja(platform::db::Transaction& tr, const OperacaoLoja& operacao, const PedidoLoja& pedido,
                              const ValoresPedidoLoja& valores, const SomasItensLoja& somas, EstadoCapturaLoja& estado);

// Takes the document number on the capture's transaction (the numbering
// row stays held until the capture ends), writes it into the header and
// the event-log row. Answers the number; 0 when the type's series, company
// and model have no numbering row, the operation then left without one.
int NumeraPedidoLoja(platform::db::Transaction& tr, OperacaoLoja& operacao, const NaturezaLoja& natureza, int usuario,
                     const QDateTime& agora);

}  // namespace integrations
