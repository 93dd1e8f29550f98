#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <QVariantMap>

// Labels printed from the operation form and the service-order layout OS1:
// which form opens and what it is handed. The label forms and the OS1
// report are windows of the printing area, opened by class name through
// the screens' opener (`telasOperacao()`); one not registered says it is
// not available.

namespace commercial {

// A window to open with the values it reads.
struct TelaEtiqueta {
    QString classe;
    QVariantMap propriedades;
};

// The packaging-label model of a line (iidModeloEtiqueta): the product's
// ID_MODELO_ETIQUETA, else the operation type's ID_MODELO_ETIQUETA_EMB; 0
// when neither has one.
int ModeloEtiquetaEmbalagem(int idProduto, int idNatOperacao);

// The packaging-label form of a model and what it is handed: 53, 54 and 55
// the model-2 form empty; 101 the model-2 form with the product's code, lot,
// expiry and manufacturing dates (when set), the line's quantity and the
// notice of the label printer; 86 the model-3 form with the model, the
// document and its volumes ("1" when none); any other the standard form.
TelaEtiqueta TelaEtiquetaEmbalagem(int modelo, int idProduto, platform::Decimal quantidade, int idNfComercio);

// btnImprimirEtiquetaEmbalagemClick after the line is saved: nothing for a
// line without a product; a warning and abort when there is no model;
// otherwise the window to open.
TelaEtiqueta EtiquetaEmbalagem(int idNfComercio, int idNatOperacao, int idProduto, platform::Decimal quantidade);

// btnImprimirEtiquetaProdutoClick: the product-label form for the document's
// products ("idDocumentoEtiqueta" holds the document's id).
TelaEtiqueta EtiquetaProdutos(int idNfComercio);

// btnImprimirEtiquetaTransporteClick: the transport-label form with the
// document's id as text and one label per volume (at least one).
TelaEtiqueta EtiquetaTransporte(int idNfComercio);

// HabilitaEtiquetaEmbalagem: false when the operation type has no packaging
// model (below 1) and the document no item lines; true otherwise (the form
// then enables the button only for a group whose rights allow it).
bool PermiteEtiquetaEmbalagem(int idNatOperacao, int idNfComercio);

// The top margin of layout OS1: four times the vl_margem_superior of the
// type's print model (with no type, of the first print model); 0 leaves
// the report's own margin.
int MargemSuperiorOS1(int idNatOperacao);

// ImprimeModeloOS1: previews the service order of layout OS1 ("TfrmImpressaoOS1",
// modal) with its top margin. True when the window opened.
bool ImprimeModeloOS1(int idNfComercio, int idNatOperacao);

}  // namespace commercial
