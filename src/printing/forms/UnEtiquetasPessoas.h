#pragma once

#include "people/UnImpressaoEnvelope.h"
#include "printing/UnImpressaoPessoas.h"
#include "printing/forms/UnLayoutComposto.h"
#include "shell/forms/UnParametroRelatorio.h"

#include <QDialog>
#include <QSpinBox>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace printing::forms {

// The layouts of a person's address, built from the dialogs' texts.
//
// One label on the 2 x 10 sheet (custom paper 215.9 x 297.4 mm), on the
// first free position after `saltar` used ones.
PartesLayout PartesEtiquetaPessoa(const pessoas::TextoEndereco& t, int saltar);
// The correspondence labels of a model, one per address, down the columns.
PartesLayout PartesEtiquetasCorrespondencia(const std::vector<pessoas::EnderecoCorrespondencia>& enderecos,
                                            pessoas::ModeloEtiqueta modelo);
// An envelope (models Destinatario and Remetente, A4 landscape, the logo
// when given) or the A4 sheet folded in two (CartaoA4, never a logo),
// every element moved by the margins.
PartesLayout PartesEnvelope(const pessoas::TextoEndereco& t, pessoas::ModeloEnvelope modelo,
                            pessoas::MargensEnvelope margens, const QByteArray& logo);

// A whole-number field with up and down buttons whose down button stops at
// 0 (a number typed below it stays).
class MargemSpin : public QSpinBox {
    Q_OBJECT
public:
    explicit MargemSpin(QWidget* parent = nullptr);
    void stepBy(int steps) override;

protected:
    StepEnabled stepEnabled() const override;
};

// The address fields the label and envelope dialogs share.
class CamposEndereco {
public:
    QLineEdit* EditNomePessoa = nullptr;
    QLineEdit* EditNomeContato = nullptr;
    QLineEdit* EditLogradouro = nullptr;
    QLineEdit* EditNumero = nullptr;
    QLineEdit* EditComplemento = nullptr;
    QLineEdit* EditBairro = nullptr;
    QLineEdit* EditCidade = nullptr;
    QLineEdit* EditEstado = nullptr;
    QLineEdit* EditCEP = nullptr;

    // Lays the fields out in a form layout of `pai` and fills them.
    void monta(QWidget* pai, QFormLayout* form, const people::DadosEnvelope& dados);
    pessoas::TextoEndereco texto() const;
};

}  // namespace printing::forms

// "Impressão de Etiqueta": one label for the address on show.
class TfrmImpressaoEnvelope : public QDialog, public printing::forms::CamposEndereco {
    Q_OBJECT
public:
    explicit TfrmImpressaoEnvelope(const people::DadosEnvelope& dados, QWidget* parent = nullptr);

    QSpinBox* SpinEdit1 = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* btnFechar = nullptr;

    void btnImprimirClick();
};

// "Impressão de Envelope": an envelope or the folded sheet for the address.
class TfrmImpressaoEnvelopeNovo : public QDialog, public printing::forms::CamposEndereco {
    Q_OBJECT
public:
    explicit TfrmImpressaoEnvelopeNovo(const people::DadosEnvelope& dados, QWidget* parent = nullptr);

    QComboBox* lk_modelorelatorio = nullptr;
    QCheckBox* cbLogoMarca = nullptr;
    printing::forms::MargemSpin* mskMargemSuperior = nullptr;
    printing::forms::MargemSpin* mskMargemEsquerda = nullptr;
    QPushButton* btnImprimir = nullptr;
    QPushButton* btnFechar = nullptr;

    int ValorMargemSuperior = 0;
    int ValorMargemEsquerda = 0;

    void ModeloChange();
    // Stores the margins and previews the model's layout.
    void btnImprimirClick();
};

// "Etiquetas para Correspondência".
class TfrmParRelEtiquetas : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelEtiquetas(QWidget* parent = nullptr);

    QRadioButton* rbTodasPessoas = nullptr;
    QRadioButton* rbApenasSelecionados = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QComboBox* cbModelo = nullptr;

    void btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
};

namespace printing::forms {
void installEtiquetasPessoas();
// Whether the logged-in user sees the persons flagged as employees.
bool VeFuncionarios();
// The run button's right for the user's group on the form.
bool DireitoConfirmar(QWidget* form);
// Opens the people-selection form (or brings it to the front).
void AbreSelecaoPessoas();
}  // namespace printing::forms
