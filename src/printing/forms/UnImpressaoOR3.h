#pragma once

#include "printing/forms/UnLayoutComposto.h"

// The quote OR3: company, addressee and contact, the initial text, the
// equipment with its defects, the products, the services with their
// specifications, the totals, the conditions, the final text and the
// signatures. Each of its parts starts its pages with the company block.
namespace printing::forms {

// Heading: numbered title, the party, its billing address, the contact
// and the initial text.
class TfrmOrcamentoModelo3 : public ParteComEmpresa {
public:
    TfrmOrcamentoModelo3();
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_Pedido;
};

// One block per equipment of the document.
class TfrmOrcamentoModelo3Equipamentos : public ParteComEmpresa {
public:
    TfrmOrcamentoModelo3Equipamentos();
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_Equipamentos;
};

// The products or the services, under their heading (printed without
// rows too).
class TfrmOrcamentoModelo3Linhas : public ParteComEmpresa {
public:
    explicit TfrmOrcamentoModelo3Linhas(bool servicos);
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_Linhas;

private:
    bool LinhaBeforePrint();
    bool servicos_;
    bool omiteValores_ = false;
    QString mascaraQuantidade_, mascaraValor_;
};

// Totals, printing information, conditions, final text and signatures.
class TfrmOrcamentoModelo3Totais : public ParteComEmpresa {
public:
    TfrmOrcamentoModelo3Totais();
    void Abre(int idNfComercio);
    platform::Decimal vl_total_items, vl_total_servicos;
};

PartesLayout PartesOR3(int idNfComercio);
bool ImprimeModeloOR3();

}  // namespace printing::forms
