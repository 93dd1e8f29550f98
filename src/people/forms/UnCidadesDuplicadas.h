#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;

// "Excluir Cidades Duplicadas": tells duplicated cities apart by their
// names as it shows, then moves every use of one city to another and
// deletes the first.
class TfrmCidadesDuplicadas : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmCidadesDuplicadas(QWidget* parent = nullptr);

    QComboBox* RxDBLookupCombo5 = nullptr;  // "Excluir a Cidade"
    QLineEdit* edUFExcluir = nullptr;
    QComboBox* RxDBLookupCombo1 = nullptr;  // "Substituir pela Cidade"
    QLineEdit* edUFSubstituir = nullptr;
    QLabel* lblExecutando = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    void btnConfirmarClick();
    // Both lists read again, the choices kept where the city still exists.
    void AbreListas();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void escolhaMudou();
};
