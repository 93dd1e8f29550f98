#pragma once

#include "printing/UnLeiturasOrcamentos.h"
#include "printing/forms/UnLayoutComposto.h"

#include <QStringList>

// The quote OR6: the items with photo, IPI, ICMS-ST and DIFAL and the
// purpose of the goods; then (OR6_2) the installments in two columns,
// the conditions, the observations and the approval box.
class TfrmOrcamentoOR6 : public printing::forms::ParteLayout {
public:
    TfrmOrcamentoOR6();
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_Documento;
    platform::db::Rows IBQ_Produtos;

private:
    std::unique_ptr<printing::forms::BlocoEmpresa> empresa_;
};

class TfrmOrcamentoOR6_2 : public printing::forms::ParteLayout {
public:
    TfrmOrcamentoOR6_2();
    void Abre(int idNfComercio);
};

namespace printing::forms {
// The purpose of the goods from the items' categories: the majority line,
// then an exception line for each other purpose still counted.
QStringList FinalidadeMercadorias(const std::vector<printing::FinalidadeItem>& itens);
// The installments two per row in fixed columns, and the heading.
QString CabecalhoParcelasOR6();
QStringList LinhasParcelasOR6(platform::db::Rows& parcelas);
PartesLayout PartesOR6(int idNfComercio);
bool ImprimeModeloOR6();
}  // namespace printing::forms
