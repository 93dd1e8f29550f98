#pragma once

#include "printing/forms/UnLayoutComposto.h"

// The purchase order OC1: the heading with the supplier, the item lines
// (pages headed by the company block, or by the company's own picture),
// and the totals, terms and the purchase authorisation.
namespace printing::forms {

class TfrmOrdemCompra : public ParteComEmpresa {
public:
    TfrmOrdemCompra();
    void Abre(int idNfComercio);
};

class TfrmOrdemCompra1 : public ParteComEmpresa {
public:
    TfrmOrdemCompra1();
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_Produtos;

private:
    bool QRGroup1BeforePrint();
    QString mascaraQuantidade_, mascaraValor_;
};

class TfrmOrdemCompra2 : public ParteLayout {
public:
    TfrmOrdemCompra2();
    void Abre(int idNfComercio);
};

PartesLayout PartesOC1(int idNfComercio);
bool ImprimeModeloOC1();

}  // namespace printing::forms
