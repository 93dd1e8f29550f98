#pragma once

#include "printing/forms/UnLayoutComposto.h"

// The parts the order and quote layouts place right after their heading:
// the addressee's billing, delivery and collection addresses, and the
// contact recorded on the document.
namespace printing::forms {

enum class EstiloEndereco {
    Pedido,     // the address on one line, the contact on two
    Orcamento,  // the address on two lines, the contact under its heading
};

// One caption and address per run of addresses with the same flags (the
// first address, and each one whose billing, delivery and collection
// flags differ from the one before it).
class TfrmEnderecosDocumento : public ParteLayout {
public:
    explicit TfrmEnderecosDocumento(EstiloEndereco estilo);
    void Abre(int idNfComercio);

    platform::db::Rows IBQ_Enderecos;
    platform::report::Band* QRGroup1;

private:
    bool QRGroup1BeforePrint();
    EstiloEndereco estilo_;
    int idFaturamento_ = 0;
};

// "Endereço para " with "Faturamento", "Entrega" and "Cobrança" as the
// address is the document's billing address or marked for delivery or
// collection, separated by commas.
QString LegendaEndereco(bool faturamento, bool entrega, bool cobranca);

class TfrmContatoDocumento : public ParteLayout {
public:
    explicit TfrmContatoDocumento(EstiloEndereco estilo);
    void Abre(int idNfComercio);

private:
    EstiloEndereco estilo_;
};

}  // namespace printing::forms
