#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTabWidget;

// "Balancete": a range of whole months of settled receipts and payments by
// motive group and motive, with the results, as a workbook.
class TfrmGerarPlanilhaBalancete : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmGerarPlanilhaBalancete(QWidget* parent = nullptr);
    QTabWidget* pcGeral = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QLineEdit* mskDtInicial = nullptr;
    QLineEdit* mskDtFinal = nullptr;
    QComboBox* lkNossaEmpresa = nullptr;
    QLabel* lblAguarde = nullptr;
    QProgressBar* ggProgresso = nullptr;
    QString it_sNomeArquivo;

    void btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
};
