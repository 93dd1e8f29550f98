#pragma once

#include "printing/forms/UnEnderecosContato.h"
#include "printing/forms/UnLayoutComposto.h"

#include <QList>

// The sales order (PD1): heading, addresses, contact, items with their
// specifications and storage lines, and the totals with the installments,
// printed texts, terms and signature, as one document.

// Company block and the order's heading.
class TfrmPedido : public printing::forms::ParteLayout {
public:
    TfrmPedido();
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_Pedido;

private:
    std::unique_ptr<printing::forms::BlocoEmpresa> empresa_;
};

// The item lines.
class TfrmPedido3 : public printing::forms::ParteLayout {
public:
    TfrmPedido3();
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_Pedido;
    platform::db::Rows IBQ_Produtos;
    QList<int> vIdProduto;  // products whose storage lines already printed

private:
    bool QRBand1BeforePrint();
    bool ChildBand2BeforePrint();
    std::unique_ptr<printing::forms::BlocoEmpresa> empresa_;
    platform::report::MemoryRowSource armazenagem_{
        {QStringLiteral("DS_TP_ESTOQUE"), QStringLiteral("SG_LOCAL_ARMAZENA"), QStringLiteral("QT_ARMAZENA_PRO"),
         QStringLiteral("NO_LOTE"), QStringLiteral("SG_APRES_PRODUTO")}};
    bool comArmazenagem_ = false;
    bool mostraArmazenagem_ = false;
    int idNfComercio_ = 0;
    int fator_ = -1;
    QString mascaraQuantidade_, mascaraValor_;
};

// Totals, installments, printed texts, terms and signature.
class TfrmPedido4 : public printing::forms::ParteLayout {
public:
    TfrmPedido4();
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_Pedido;
    platform::db::Rows IBQ_Parcelas;

private:
    bool temParcelas_ = false;
};

namespace printing::forms {
// The five parts of the order, opened for the document.
PartesLayout PartesPD1(int idNfComercio);
bool ImprimeModeloPD1();
}  // namespace printing::forms
