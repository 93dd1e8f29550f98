#pragma once

#include "shell/forms/UnCadastroPadrao.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QTableView;
class QToolButton;

namespace platform::ui {
class FieldBinder;
class DataSetModel;
}  // namespace platform::ui

// "Modelos de Documentos": the printer settings of the fixed print models
// (DmDezeridi->IBQ_Modelo_Documento), kept through the record toolbar; and,
// as TfrmCadastroModeloDuplicata, "Modelos de Duplicatas" over the duplicata
// models (IBQ_Modelo_Duplicata), which have no document kind, limits nor
// copies. The models are never inserted nor deleted here; their code,
// limits, document kind and printer type are shown only. The printer comes from the
// system's print queues (data::filasImpressao()); the copies and margins
// move by arrows; the parameter box shown follows the model's printer type.
class TfrmCadastroImpressoras : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    enum class Modelos { Documentos, Duplicatas };
    explicit TfrmCadastroImpressoras(QWidget* parent = nullptr, Modelos modelos = Modelos::Documentos);
    ~TfrmCadastroImpressoras() override;

    // Up and down arrows of one integer field.
    struct Setas {
        QToolButton* acima = nullptr;
        QToolButton* abaixo = nullptr;
    };

    QLineEdit* edtTpDocumento = nullptr;  // nmTpDocumento
    QLineEdit* edtCodigo = nullptr;       // CD_MODELO_DOC
    QLineEdit* edtTipoImpressora = nullptr;
    QLineEdit* edtDescricao = nullptr;
    QLineEdit* edtMaxItem = nullptr;
    QLineEdit* edtMaxServico = nullptr;
    QLineEdit* edtMaxParcela = nullptr;
    QLineEdit* edtImpressora = nullptr;  // NM_IMPRESSORA
    QToolButton* btnPesquisarImpressora = nullptr;
    QComboBox* RxDBLookupCombo1 = nullptr;  // the printer family
    QLineEdit* edtCopias = nullptr;
    Setas SpinButton1;  // copies
    QGroupBox* GroupBox1 = nullptr;  // matrix
    QLineEdit* edtMargemSuperiorMatricial = nullptr;
    Setas SpinButton5;
    QGroupBox* GroupBox2 = nullptr;  // laser / deskjet
    QLineEdit* edtMargemSuperiorLaser = nullptr;
    Setas SpinButton3;
    QLineEdit* edtMargemEsquerda = nullptr;
    Setas SpinButton4;
    QLineEdit* DBEdit8 = nullptr;  // TP_IMPRESSORA, hidden
    // Duplicata models: what the printer column names for the model's kind.
    QLabel* lblUsoImpressora = nullptr;
    QTableView* DBGrid1 = nullptr;

    // Shows the box of the model's printer type (record view only).
    void MostraParametrosImpressora();
    void btnPesquisarImpressoraClick();
    void DBGrid1DblClick();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    Setas setas(const QString& nome, const QString& campo);
    void carregaFamilias();
    void ajustaGrade();

    Modelos modelos_;
    platform::ui::FieldBinder* binder_ = nullptr;
    platform::ui::DataSetModel* modelo_ = nullptr;
};

// "Modelos de Duplicatas".
class TfrmCadastroModeloDuplicata : public TfrmCadastroImpressoras {
    Q_OBJECT
public:
    explicit TfrmCadastroModeloDuplicata(QWidget* parent = nullptr) : TfrmCadastroImpressoras(parent, Modelos::Duplicatas) {}
};
