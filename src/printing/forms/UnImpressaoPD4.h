#pragma once

#include "platform/db/Sql.h"
#include "platform/report/RowSource.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <memory>

// Order layout PD4: the order as a block of at most five item lines (the
// first five by name) with their total, the freight block and payment,
// printed three times, and a receipt at the end.
class TfrmImpressaoPD4 : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmImpressaoPD4(QWidget* parent = nullptr);

    void Abre(int idNfComercio);

    platform::db::Rows IBQ_Documento;
    platform::db::Rows IBQ_Produtos;

    platform::report::Band* QRLoopBand1;
    platform::report::Band* ChildBand3;  // freight, expenses, discount, total
    platform::report::Band* ChildBand4;  // plan and payment
    platform::report::Band* QRBand1;     // summary: receipt
    platform::report::Element* lbTitulo;
    platform::report::Element* qrlValorTotalProduto;

    int i = 0;                 // line slot
    int iQtdeProdutos = 0;     // items of the document
    platform::Decimal cValorTotalProdutos;  // sum of the printed lines

    bool QRLoopBand1BeforePrint();
    bool ChildBand3BeforePrint();

private:
    platform::report::Element* texto(const QString& nome) const;
    std::unique_ptr<platform::report::QueryRowSource> documento_;
};

namespace printing::forms {
bool ImprimeModeloPD4();
}
