#pragma once

#include "printing/forms/UnLayoutComposto.h"

#include <memory>

// The service orders OS4, OS5 and OSE.
//
// OS4 and OS5: one block per equipment line of the order with the defect
// the customer reported and room for the defect found and the service
// done, then signatures (OS4 also a billing box and a receipt); copies by
// the type's QT_COPIAS. OSE: the equipment, the requested services, the
// planned services and materials with values and subtotals (either may be
// omitted per document), the defect found, the services executed and the
// closing texts.
namespace printing::forms {

enum class ModeloOrdemServico { OS4, OS5 };

class TfrmImpressaoOS4 : public ParteLayout {
public:
    explicit TfrmImpressaoOS4(ModeloOrdemServico modelo);
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_OrdemServico;
    platform::db::Rows IBQ_Defeito;

private:
    ModeloOrdemServico modelo_;
    std::unique_ptr<BlocoEmpresa> empresa_;
};

// OSE in three parts: the heading with the requested services; the
// planned services; the defect found, the planned materials and the
// closing.
class TfrmImpressaoOSE_Novo : public ParteLayout {
public:
    TfrmImpressaoOSE_Novo();
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_Comercio;
};
class TfrmImpressaoOSE_Servicos : public ParteLayout {
public:
    TfrmImpressaoOSE_Servicos();
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_MovNfComercioServico;

private:
    platform::Decimal somaServicos_;
};
class TfrmImpressaoOSE_Materiais : public ParteLayout {
public:
    TfrmImpressaoOSE_Materiais();
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_Produto;

private:
    bool temItens_ = false;
};

// "Defeito Encontrado:" and "Serviços Executados:": with a text the band is
// 42 pixels high, empty it is 67 pixels high with three ruled lines for
// handwriting.
void AjustaTextoManuscrito(platform::report::Band& b, bool vazio);

PartesLayout PartesOrdemServico(int idNfComercio, ModeloOrdemServico modelo);
PartesLayout PartesOSE(int idNfComercio);
bool ImprimeModeloOS4();
bool ImprimeModeloOS5();
bool ImprimeModeloOSENovo();

}  // namespace printing::forms
