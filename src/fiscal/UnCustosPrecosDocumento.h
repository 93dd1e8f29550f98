#pragma once

#include "platform/core/Decimal.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace platform::db {
class Transaction;
}

// The document's values carried back into the stock cost and the product
// register on calculation: the real cost of a returned item from the
// stock's average cost, the product's cost and prices from an item, and one
// price column overwritten with its history. Everything runs on the
// calculation's transaction (it never commits).

namespace fiscal {

class DecisoesCalculo;

// What the returned items of one calculation share.
struct EstadoCustoDevolucao {
    int itAcaoDisponivel = -1;            // the last choice of the no-cost dialog
    bool itProdutoIncompletoDev = false;  // an item could not get its cost: stop after the loop
};

// The real cost of a returned or re-entered item: quantity x the stock's
// average unit cost at the origin document's date. An entry without that
// cost asks what to do (`DecisoesCalculo::escolherAcaoCustoDevolucao`);
// Cancelar aborts the calculation.
void ValidaCustoEntradaDevolucao(platform::db::Transaction& tr, int idNfComercioItem, EstadoCustoDevolucao& estado,
                                 DecisoesCalculo& decisoes);

// The operation type's price-update flags ("S" to act).
struct AtualizacaoPrecos {
    QString custo, precoBase, minimo, varejo, atacado;
};
// The product's cost, price base, minimum, retail and wholesale prices
// from each item's real cost and price base (line totals), each with its
// previous value, time and user. The document's items with their products
// and real costs are read once; each item then writes only the prices that
// change, and a later item of the same product compares with what an
// earlier one wrote.
class AtualizacaoPrecosDocumento {
public:
    AtualizacaoPrecosDocumento(platform::db::Transaction& tr, int idNfComercio, const AtualizacaoPrecos& flags,
                               int idUsuario, const QDateTime& agora);
    ~AtualizacaoPrecosDocumento();
    // Whether any flag is on: none, and nothing is read or written.
    bool ativa() const;
    // The item's real cost as read with the document (0 for none).
    platform::Decimal custoReal(int idNfComercioItem) const;
    void atualiza(int idNfComercioItem, platform::Decimal custoReal, platform::Decimal precoBase);

private:
    struct Dados;
    std::unique_ptr<Dados> d_;
};

// One price of the product (kinds 1 to 6: purchase, cost, minimum, maximum,
// wholesale, retail) set to the value, keeping the previous one (0 for
// none) and the time; nothing when the amount is the same. Another kind
// throws before reaching SQL.
void GravaPrecoComHistorico(platform::db::Transaction& tr, int idProduto, int idTpPreco, platform::Decimal valor,
                            const QDateTime& agora);

}  // namespace fiscal
