#pragma once

#include "shell/forms/UnParametroRelatorio.h"

class QComboBox;
class QLineEdit;
class QRadioButton;

// "Gerar Arquivo ISS - Curitiba": the monthly ISS declaration file of one
// own company.
class TfrmGeraArquivoISS : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmGeraArquivoISS(QWidget* parent = nullptr);

    QComboBox* dblNossaEmpresa = nullptr;
    QLineEdit* meMesAno = nullptr;
    QRadioButton* rbNormal = nullptr;
    QRadioButton* rbTeste = nullptr;

    // The file written; empty when a check or an error stopped the run.
    QString btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
};
