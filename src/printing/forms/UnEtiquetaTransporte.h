#pragma once

#include "printing/forms/UnLayoutComposto.h"

#include <QDialog>

class QPushButton;
class QRadioButton;
class QSpinBox;

namespace printing::forms {

// The transport labels of a document on A4: model 0 the complete label
// (three a page, numbered "n / total"), model 1 the simplified one (two a
// page, all alike); `quantidade` labels.
PartesLayout PartesEtiquetaTransporte(int idNfComercio, int modelo, int quantidade);

// The volume labels of packaging model 86: two an A4 page, "VOLUME: n/total".
PartesLayout PartesEtiquetaVolumes(int idNfComercio, int volumes);

}  // namespace printing::forms

// "Imprimir Etiqueta para Embalagem Modelo 3": the volume labels of
// packaging model 86 (properties `iidModeloDoc`, `iidNfComercio` and
// `mskQtdeVolumes`, set by the operation form).
class TfrmParrelEtiquetaEmbalagemMod3 : public QDialog {
    Q_OBJECT
public:
    explicit TfrmParrelEtiquetaEmbalagemMod3(QWidget* parent = nullptr);

    QSpinBox* mskQtdeVolumes;
    QPushButton* btnConfirmar;
    QPushButton* btnFechar;

    void btnConfirmarClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};

// "Imprimir Etiqueta para Transporte": how many labels and which model.
// Opened without waiting by the operation form, with the document's id in
// the property `F_IdNfComercio` and its volumes in `edtQuantidade`; it
// stays open after printing.
class TfrmParametroEtiquetaTransporte : public QDialog {
    Q_OBJECT
public:
    explicit TfrmParametroEtiquetaTransporte(QWidget* parent = nullptr);

    QSpinBox* edtQuantidade;
    QRadioButton* rbCompleto;
    QRadioButton* rbSimplificado;
    QPushButton* btnConfirmar;  // "&Imprimir"
    QPushButton* btnFechar;

    void btnConfirmarClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
};
