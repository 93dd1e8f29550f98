#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <array>
#include <map>
#include <memory>

namespace platform::db {
class DataSet;
class Transaction;
}
namespace fiscal {
class DecisoesCalculo;
}

// The commissions of a commercial operation: the five commissioned persons
// of the header filled from the registers when the seller is chosen, each
// product line's suggested commission by the operation type's kind, the
// commission by payment condition (kind 4) and the header's commission at
// the end of the calculation. The calculation's steps write on the
// transaction given and never commit.

namespace commercial {

using platform::Decimal;

// The rates of the five commissioned persons on one product line (kind 6),
// kept by line id so the split finds each line's own rates whatever the
// grid's order or the line numbers.
struct RateioLinhaComissao {
    std::array<Decimal, 5> percentuais{};
    int comissionados = 0;
};
struct MatrizComissao {
    std::map<int, RateioLinhaComissao> linhas;
    // What the suggestions read, once per calculation: the header,
    // operation type and highest commission, every product line with its
    // product, and the rules of the type's kind.
    struct Documento;
    std::shared_ptr<Documento> documento;
};

// The matrix of the calculation under way: emptied when a calculation
// starts (IniciaComissoesCalculo), filled by the line suggestions, read by
// the header's commission.
MatrizComissao& matrizComissaoCalculo();
void IniciaComissoesCalculo();

// The line suggestion (kinds 1 to 7) for one product line. The first line
// of a document reads the whole document into the matrix; the lines after
// it are taken from there (a matrix serves one pass over the lines). Asking: a
// different suggestion is put as a question and written on Yes; not asking
// it is written at once. Warnings and the question go through `decisoes`;
// a line without product, and a commissioned person of kind 7 without an
// escalated table, abort.
void SugereComissaoFaixaPreco(platform::db::Transaction& tr, int idNfComercioItem, bool perguntar,
                              fiscal::DecisoesCalculo& decisoes, MatrizComissao& matriz);

// Kind 4: each product line's commission from the payment-condition table by
// company, seller, plan and the line's discount below the list price.
// `somaProdutos` is the lines' total of this calculation. Never aborts.
void CalculaComissaoCondicaoPagto(platform::db::Transaction& tr, int idNfComercio, Decimal somaProdutos,
                                  fiscal::DecisoesCalculo& decisoes);

// The header's commission at the end of the calculation (only when the
// header has products): the values and bases of the five sellers and the
// supervisor's share, what the operation form called CalculaComissaoDocumento.
// A commission value without a seller refuses with
// `erroPadrao` and sets `sRetorno` to "Erro".
void AtualizaComissaoDocumento(platform::db::Transaction& tr, int idNfComercio, const MatrizComissao& matriz,
                               fiscal::DecisoesCalculo& decisoes, QString& sRetorno);

// The seller chosen on the header (in edit): the commissioned persons of
// slots 2 to 5 come from the client's register when the seller is the
// client's own, else from the seller's; no seller clears them.
void PreencheComissionados(platform::db::Transaction& tr, platform::db::DataSet& cabecalho);

}  // namespace commercial
