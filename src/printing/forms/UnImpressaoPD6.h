#pragma once

#include "platform/db/Sql.h"
#include "platform/report/RowSource.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <memory>

// Order layout PD6: the order or quote with the company, representative and
// customer blocks, the items by number with IPI and ICMS-ST and the totals
// box; the type's "Cab" picture, when there is one, as the logo.
class TfrmImpressaoPD6 : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmImpressaoPD6(QWidget* parent = nullptr);

    void Abre(int idNfComercio);

    platform::db::Rows IBQ_Documento;
    platform::db::Rows IBQ_Produtos;

    platform::report::Band* QRBand1;     // page header (the frame's)
    platform::report::Band* QRBand2;     // title: company and representative
    platform::report::Band* ChildBand1;  // customer and conditions
    platform::report::Band* ChildBand2;  // column captions
    platform::report::Band* QRBand3;     // detail
    platform::report::Band* QRBand4;     // summary
    platform::report::Element* qrlPedido;

    void QRBand1BeforePrint(int page);
    bool QRBand2BeforePrint();

private:
    platform::report::Element* texto(const char* nome) const;
    std::unique_ptr<platform::report::QueryRowSource> produtos_;
    QImage cabecalho_;
    bool cabecalhoLido_ = false;
};

namespace printing::forms {
bool ImprimeModeloPD6();
}
