#pragma once

#include "printing/forms/UnLayoutComposto.h"

// The item lists RM1 (requisition), CT1 (quotation request to a
// supplier) and OC2 (purchase order with prices, followed by OC2_2 with
// the installments, totals and the buyer): the company block, the title
// line and the initial text on the first page, the numbered items with
// their specifications, and the closing texts.
namespace printing::forms {

enum class ModeloListaItens { RM1, CT1, OC2 };

class TfrmImpressaoListaItens : public ParteLayout {
public:
    explicit TfrmImpressaoListaItens(ModeloListaItens modelo);
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_NF_Comercio;  // the document
    platform::db::Rows IBQ_Itens;
    int iNoItem = 0;

private:
    bool ItemBeforePrint();
    ModeloListaItens modelo_;
    QString mascaraQuantidade_, mascaraValor_;
    bool especificacoes_ = false;
    std::unique_ptr<BlocoEmpresa> empresa_;
};

// The title line: the print title, " - " (OC2: " - Série ") and the series
// when there is one, " - Nº " and the number when there is one.
QString TituloListaItens(const QString& nmImpressao, const QString& serie, const QString& numero, bool serieOC2);

// OC2's second part: installments, totals, conditions, texts and buyer.
class TfrmImpressaoOC2_2 : public ParteLayout {
public:
    TfrmImpressaoOC2_2();
    void Abre(int idNfComercio);
    platform::db::Rows IBQ_Parcelas;

private:
    bool temParcelas_ = false;
};

PartesLayout PartesListaItens(int idNfComercio, ModeloListaItens modelo);
bool ImprimeModeloRM1();
bool ImprimeModeloCT1();
bool ImprimeModeloOC2();

}  // namespace printing::forms
