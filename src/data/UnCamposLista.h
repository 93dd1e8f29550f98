#pragma once

#include "platform/db/DataSet.h"

#include <QString>
#include <utility>
#include <vector>

// Lookup fields that show, in place of a key, the name a list of the lookup
// module (dmLookUp) gives it: the grids of the financial documents, of the
// operation types and of the people register show names where their rows
// keep keys.

namespace data {

struct CampoLista {
    const char* nome;   // the lookup field
    const char* chave;  // this row's key field
    const char* lista;  // the list of dmLookUp ("IBQ_Pessoas")
    // The list's columns matched and shown, where they are not its key and
    // its name (a list read by a code); null: the list's own.
    const char* chaveLista = nullptr;
    const char* exibeLista = nullptr;
};
using CamposLista = std::vector<CampoLista>;

// Declares the lookup fields (after the table's fields, which stay where
// they are); each reads its list at once when the lookup module is there,
// else once reabreCamposLista binds it.
void declaraCamposLista(platform::db::DataSet& dataSet, const CamposLista& campos);
// Binds the fields to the lookup module's lists and reopens those lists,
// so names given on other screens since show too. Without the module the
// fields stay empty.
void reabreCamposLista(platform::db::DataSet& dataSet, const CamposLista& campos);

// The lists a screen already holds, each for the lookup field it names:
// its first column is the key and its second the name shown.
using ListasProprias = std::vector<std::pair<QString, platform::db::Query*>>;
// As reabreCamposLista, except that a field the screen holds a list for
// reads that list as it stands, and its lookup-module list is not read.
void ligaCamposLista(platform::db::DataSet& dataSet, const CamposLista& campos, const ListasProprias& proprias);

// The names of a financial document (IBQ_Financeiro), of an operation type
// (IBQ_Nat_Operacao) and of a person (IBQ_Pessoas).
const CamposLista& camposListaMovimentos();
const CamposLista& camposListaNaturezas();
const CamposLista& camposListaPessoas();
// The app situation's description ("Situação no APP") of a product, a
// product group or a price table (ST_SITUACAO_APP): lkDescricaoSituacaoApp.
const CamposLista& camposListaSituacaoApp();
// The NF-e payment type's name of a payment form (IBQ_FormaPagamento):
// lkTipoPagtoNFe.
const CamposLista& camposListaFormasPagamento();

}  // namespace data
