#pragma once

#include "shell/forms/UnParametroRelatorio.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QProgressBar;
class QRadioButton;

// "Gerar Arquivo Sintegra": the Sintegra file of one own company and one
// period, or the critique file of the documents to correct first.
class TfrmGeraArquivoSintegra : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmGeraArquivoSintegra(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* dblNossaEmpresa = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QRadioButton* RadioButton1 = nullptr;  // Normal
    QRadioButton* RadioButton2 = nullptr;  // Retificação Total
    QCheckBox* ckbTipo60 = nullptr;
    QCheckBox* ckbTipo60D = nullptr;
    QCheckBox* ckbTipo60I = nullptr;
    QCheckBox* chkTipo61 = nullptr;
    QCheckBox* chkTipo61R = nullptr;
    QCheckBox* ckbTipo74 = nullptr;
    QDateEdit* dtInventario = nullptr;
    QCheckBox* CheckBox1 = nullptr;  // only products available for sale
    QCheckBox* ckbApenasDocumentosVenda = nullptr;
    QComboBox* RxDBLookupCombo1 = nullptr;  // the in-state sale type of record 75
    QProgressBar* Gauge1 = nullptr;
    QLabel* lblAguarde = nullptr;

    // The period's default: the month of the day 30 days before `hoje`.
    static std::pair<QDate, QDate> PeriodoPadrao(const QDate& hoje);

    // The run; the full path of the file written (the critique file when
    // documents must be corrected; empty when a check or an error stopped it).
    QString btnConfirmarClick();
    void ckbTipo74Click();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void carregaListas();
};
