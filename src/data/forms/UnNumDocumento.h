#pragma once

#include "shell/forms/UnCadastroPadrao.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace platform::db {
class DataSet;
}
namespace platform::ui {
class FieldBinder;
}

// "Numerações de Documentos": the next number of each printed document per
// own company, print model and series, kept through the record toolbar over
// DmDezeridi.IBQ_Num_Documento (its rules attached by
// data::InstalaRegrasNumeracao).
class TfrmNumDocumento : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmNumDocumento(QWidget* parent = nullptr);
    ~TfrmNumDocumento() override;

    // DmDezeridi's numbering rows, once shown.
    platform::db::DataSet* IBQ_Num_Documento = nullptr;
    QLabel* lblEmpresa = nullptr;
    QComboBox* lkEmpresa = nullptr;
    QComboBox* lkModeloDoc = nullptr;
    QLineEdit* edtCodigoModelo = nullptr;
    QLineEdit* edtSerie = nullptr;
    QLineEdit* edtProximoNumero = nullptr;
    QTableView* DBGrid1 = nullptr;

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void abreListas();
    platform::ui::FieldBinder* binder_ = nullptr;
    bool mostrado_ = false;
};
