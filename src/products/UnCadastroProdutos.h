#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSet.h"

#include <QString>
#include <optional>
#include <vector>

// The defaults the product register fills while the user types, as rules
// on the product row: the code for invoices from the internal code, the
// description and short name from the name, the cost centre from the
// group, the unit volume from the dimensions, and which participation
// fields a participation type opens. Each puts the row into edit when it
// writes and it is not being edited. Also what the register reads and
// writes beside the product row: its supplier list and the condition that
// keeps the record toolbar on one product's rows.

namespace products {

// Is the code outside the characters an NF-e accepts? Through the check
// set at start-up (servicosProduto); unset, every code is accepted.
bool CodigoProdutoForaPadraoNFe(const QString& codigo);

// An empty CD_PRODUTO_FAB takes CD_PRODUTO.
void PreencheCodigoNF(platform::db::DataSet& ds);
// With a name: an empty DS_PRODUTO_NF takes it, an empty
// NM_PRODUTO_REDUZIDO its first 29 characters.
void PreencheNomesProduto(platform::db::DataSet& ds);
// With a group and no cost centre: the group's cost centre, when positive.
void PropoeCentroCustoGrupo(platform::db::DataSet& ds);
// With length, width and height all non-zero: VL_VOLUME_UNIT := their product.
void CalculaVolumeProduto(platform::db::DataSet& ds);

// The participation fields a type opens: -1 the fixed share, -2 the three
// variable ones, any other none.
struct CamposParticipacao {
    bool fixa = false;
    bool variavel = false;
};
CamposParticipacao CamposParticipacaoEditaveis(const QVariant& tipo);

// Whether a product other than `idProduto` (0 or less: any) has the code for
// invoices.
bool CodigoNFEmOutroProduto(platform::db::Transaction& tr, const QString& codigo, int idProduto);

// One supplier of a product as the register lists it.
struct FornecedorProduto {
    int idProdutoFornecedor = 0;
    int idFornecedor = 0;
    QString nome;                                    // the supplier's search name
    std::optional<platform::Decimal> participacao;  // per cent; none when not given
    QString gerarRoyalties;                          // "S" or "N"
};
// The product's suppliers in the order they were added.
std::vector<FornecedorProduto> FornecedoresProduto(platform::db::Transaction& tr, int idProduto);
// Deletes one supplier row and commits.
void ExcluiFornecedorProduto(platform::db::Transaction& tr, int idProdutoFornecedor);

// The condition the record toolbar appends to keep a list on one product's
// rows: " and id_produto = <id>".
QString CondicaoDoProduto(int idProduto);

}  // namespace products
