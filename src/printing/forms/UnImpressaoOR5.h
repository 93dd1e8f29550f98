#pragma once

#include "printing/forms/UnLayoutComposto.h"

// The sales quote OR5, landscape: company with letterhead and footer
// pictures, customer, the items with their NCM and delivery days, the
// totals, the commercial conditions and the important observations, with
// the page of pages on every page.
class TfrmImpressaoOR5 : public printing::forms::ParteLayout {
public:
    TfrmImpressaoOR5();
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_CLiente;
    platform::db::Rows IBQ_Itens;
};

namespace printing::forms {
// The address built piecewise: street, ", Nº " + number ("Nº " + number
// without a street), then ", " + complement and ", " + district when not
// empty (each alone when nothing came before).
QString FcMontaEndereco(const QString& rua, const QString& numero, const QString& bairro, const QString& complemento);
bool ImprimeModeloOR5();
}  // namespace printing::forms
