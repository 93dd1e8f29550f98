#pragma once

#include "printing/forms/UnEnderecosContato.h"
#include "printing/forms/UnLayoutComposto.h"

// The quotes OR1 and OR2: heading, addresses, contact, items with their
// optional cost, freight, commission, web link, specifications and photo,
// and the totals with the terms and acceptance block, as one document.
// OR2 prints shorter item lines, the product's cost and profit on a line
// of their own, and no cost total, margin nor additional information.

enum class ModeloOrcamento { OR1, OR2 };

// Company block, numbered title and the client.
class TfrmOrcamento : public printing::forms::ParteLayout {
public:
    TfrmOrcamento();
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_Pedido;

private:
    std::unique_ptr<printing::forms::BlocoEmpresa> empresa_;
};

// The items.
class TfrmOrcamento3 : public printing::forms::ParteLayout {
public:
    explicit TfrmOrcamento3(ModeloOrcamento modelo);
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_Pedido;
    platform::db::Rows IBQ_Produtos;
    bool ExisteFoto = false;

private:
    bool QRGroup1BeforePrint();
    bool FotoBeforePrint(platform::report::Band& b);
    bool flag(const char* campo) const;
    ModeloOrcamento modelo_;
    QString mascaraQuantidade_, mascaraValor_;
};

// Totals, additional information, terms, validity and acceptance.
class TfrmOrcamento4 : public printing::forms::ParteLayout {
public:
    explicit TfrmOrcamento4(ModeloOrcamento modelo);
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_Pedido;

private:
    ModeloOrcamento modelo_;
};

namespace printing::forms {
PartesLayout PartesOrcamento(int idNfComercio, ModeloOrcamento modelo);
bool ImprimeModeloOR1();
bool ImprimeModeloOR2();
}  // namespace printing::forms
