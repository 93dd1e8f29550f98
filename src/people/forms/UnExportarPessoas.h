#pragma once

#include "shell/forms/UnFormPadrao.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

// "Exportar Pessoas": all or the marked persons, written in one of four
// models (people::ExportaPessoas); the counts of both choices are read
// again whenever the screen is activated.
class TfrmExportarPessoas : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmExportarPessoas(QWidget* parent = nullptr);

    QRadioButton* rbTodasPessoas = nullptr;
    QRadioButton* rbApenasSelecionados = nullptr;
    QPushButton* BitBtn1 = nullptr;  // Alterar Seleção de Pessoas
    QComboBox* cbModeloExportacao = nullptr;
    // "Informações Opcionais", in the order of the custom model's groups.
    QList<QCheckBox*> informacoesOpcionais;
    QLineEdit* MaskEdit1 = nullptr;
    QLabel* lblMensagem = nullptr;
    QProgressBar* PrgBProgressao = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnFechar = nullptr;

    // The check boxes of "Informações Opcionais" follow the flag; ticks stay.
    void HabilitaInformacoesOpcionais(bool habilita);
    // Reads both counts into the captions.
    void AtualizaQtdes();
    void ExportaPessoas();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    bool usuarioRH() const;
};
