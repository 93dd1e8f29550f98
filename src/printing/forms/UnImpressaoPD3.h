#pragma once

#include "printing/forms/UnLayoutComposto.h"

// The order PD3: company, addressee with its billing and delivery
// addresses and contact, title line; the products with their total and
// net weight; the services; the values, installments and conditions.
namespace printing::forms {

class TfrmPedidoPD3 : public ParteComEmpresa {
public:
    TfrmPedidoPD3();
    void Abre(int idNfComercio);
};

// Products (PD31) or services (PD32): nothing at all without rows.
class TfrmPedidoPD3Linhas : public ParteLayout {
public:
    explicit TfrmPedidoPD3Linhas(bool servicos);
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_Linhas;

private:
    bool LinhaBeforePrint();
    bool servicos_;
    QString mascaraQuantidade_, mascaraValor_;
};

class TfrmPedidoPD33 : public ParteLayout {
public:
    TfrmPedidoPD33();
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_Parcelas;
};

// The CEP as 99.999-999.
QString CepPontuado(const QString& cep);
// The net weight as "###,###" + " Kg"; nothing for 0.
QString PesoTotalPD3(const platform::Decimal& peso);
PartesLayout PartesPD3(int idNfComercio);
bool ImprimeModeloPD3();

}  // namespace printing::forms
