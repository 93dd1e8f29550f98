#pragma once

#include "data/UnDmProdutos.h"
#include "platform/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QTime>

// The rules of the process phases (IBQ_Situacao_Orcamento: a new phase has
// its four flags "N", a phase without a description is refused) and of the
// loading orders (IBQ_OrdemCarregamento: a new order carries the logged
// user as its expedition operator; calcSituacaoCancelada reads "Cancelada"
// once a cancellation moment is recorded, "Normal" before).
//
// A loading order is made from the delivery agenda (GeraOrdemCarregamento),
// completed in its register, printed and cancelled
// (DesvinculaOrdemCarregamento). An item belongs to at most one order:
// the order takes it only while it has none, so two dispatchers who marked
// the same item never both get it.

namespace commercial {

void InstalaRegrasFasesCarregamento(TdmProdutos& dm);

// The refusal of a new order when one of the items has an order already.
QString MensagemItensComOrdem();

// A new order (number = key, issued now by the user, no vehicle, driver,
// loader nor notes) holding the items, as one unit of work. When any item
// already has an order (also one another workstation gave it a moment
// ago) nothing is written and the user is told (MensagemItensComOrdem).
// Returns the new order's key.
int GeraOrdemCarregamento(const QList<int>& itens, int usuario);

// One item of an order, as its register lists it.
struct ItemOrdemCarregamento {
    int idNfComercio = 0;
    QString documento;  // nr_nota_fiscal
    QString motivo;     // the operation type's class
    platform::Decimal quantidade;
    QString produto;         // the item's product name
    platform::Decimal peso;  // quantity x gross weight (none: 0)
};
struct ResumoProdutoOrdem {
    QString produto;
    platform::Decimal quantidade;
};
struct ProdutosOrdemCarregamento {
    QList<ItemOrdemCarregamento> itens;  // by document number, then product name
    QList<ResumoProdutoOrdem> resumo;    // by product name: same names summed
    platform::Decimal volumes, peso;     // totals of the items
};
ProdutosOrdemCarregamento CarregaProdutosOrdem(int idOrdem);

bool OrdemCarregamentoCancelada(int idOrdem);
// The text "Cancelado em dd/mm/yyyy hh:mm por <login>", empty while the
// order stands.
QString TextoCancelamentoOrdem(int idOrdem);
// Cancels the order and releases its items, as one unit of work; an order
// cancelled already (here or on another workstation) is refused with
// "Esta Ordem de Carregamento já foi cancelada.".
void DesvinculaOrdemCarregamento(int idOrdem, int usuario);

// The printed order: the order with its vehicle and driver (an order
// without either prints no line) and its items.
struct LinhaImpressaoOrdem {
    QString numero, motorista, placa, documento, motivo, produto, expedicao, cancelamento, responsavel, observacoes;
    QDate emissao;
    QTime hora;
    QDateTime cancelada;
    bool temItem = false;
    platform::Decimal quantidade, peso;
};
QList<LinhaImpressaoOrdem> LinhasImpressaoOrdem(int idOrdem);

}  // namespace commercial
