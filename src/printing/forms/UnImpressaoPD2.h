#pragma once

#include "platform/db/Sql.h"
#include "platform/report/RowSource.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <memory>

// Order layout PD2: one page with the customer, the item lines by name,
// the products' total, freight and totals when they differ from the
// products, payment and a receipt block. Its datasets are opened by `Abre`
// for the document of the print context; the copies are the type's.
class TfrmImpressaoPD2 : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmImpressaoPD2(QWidget* parent = nullptr);

    void Abre(int idNfComercio);

    platform::db::Rows IBQ_Documento;
    platform::db::Rows IBQ_Produtos;

    platform::report::Band* QRBand1;      // title
    platform::report::Band* QRBand2;      // detail
    platform::report::Band* QRBand3;      // summary
    platform::report::Band* ChildBand1;   // freight and totals
    platform::report::Band* ChildBand2;   // plan and payment
    platform::report::Band* ChildBand3;   // receipt
    platform::report::Element* lbTitulo;
    platform::report::Element* qrlCliente;
    platform::report::Element* qrlFoneCliente;
    platform::report::Element* qrlEndereco;

    void qrBeforePrint();
    bool QRBand1BeforePrint();

private:
    platform::report::Element* texto(const char* nome) const;
    void poeValor(const char* nome, const QString& valor);
    std::unique_ptr<platform::report::QueryRowSource> produtos_;
    bool semValores_ = false;
};

namespace printing::forms {
// ImprimeModeloPD2: the layout for the print context's document, its copies
// the type's QT_COPIAS, previewed.
bool ImprimeModeloPD2();
}
