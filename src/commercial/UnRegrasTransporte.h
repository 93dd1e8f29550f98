#pragma once

#include "data/UnDmProdutos.h"

// The rules of the transport documents and vehicles of dmProdutos: the CT-e
// the firm issues, the freight bills it receives from carriers (required
// data in order, service value and ICMS, kept while finance pays them), the
// MDF-e (issuer from the company's billing address, delete only while open,
// its electronic records kept under the negated key) and the vehicles and
// trailers (required data and the plate).

namespace commercial {

// What the rules ask of the CT-e screen while it is open; unset, nothing is
// shown.
class TelaCTe {
public:
    virtual ~TelaCTe() = default;
    virtual void mostraSituacao(int /*situacao*/) {}  // the situation's name and the buttons it allows
    virtual void mostraValorFrete() {}                // the freight per ton and the suggested freight
};
void setTelaCTe(TelaCTe* tela);

// What the rules ask of the MDF-e screen while it is open; unset, nothing is
// shown or focused.
class TelaMDFe {
public:
    virtual ~TelaMDFe() = default;
    virtual void mostraSituacao(int /*situacao*/) {}
    virtual void mostraEmpresa(int /*idEmpresa*/) {}  // the issuing company's name in its lookup
    virtual void focaEmpresa() {}                     // the company lookup
    virtual void focaPlacaVeiculo() {}                // the vehicle-plate lookup
};
void setTelaMDFe(TelaMDFe* tela);

// Attaches the rules to IBQ_MOV_CTE, IBQ_Mov_c_Transporte, IBQ_MOV_MDF,
// IBQ_CAD_VEICULO and IBQ_CAD_VEICULO_REBOQUE. The MDF-e's delete statement
// also points the MDF-e's electronic records (mov_mdfe) to the negated key,
// in the same statement: a delete refused or failed leaves them as they were.
void InstalaRegrasTransporte(TdmProdutos& dm);

// A company chosen as the MDF-e's issuer (the row in edit or insert): from
// the company's billing address, the issuer's and the start state (the
// address city's), the loading city and the issuer's address row. A company
// without a billing address changes nothing.
void PreencheEmitenteMDFe(platform::db::DataSet& mdf);

}  // namespace commercial
