#pragma once

#include "shell/forms/UnParametroRelatorio.h"

class QComboBox;
class QDateEdit;
class QLineEdit;

// "Planilha de Impostos": the tax workbook of a period, for one own company
// or all of them ("<Todas>"), written into the "Excel" folder and opened.
class TfrmGerarPlanilhaImposto : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmGerarPlanilhaImposto(QWidget* parent = nullptr);

    QComboBox* RxDBLookupCombo1 = nullptr;
    QDateEdit* dtInicio = nullptr;
    QDateEdit* dtFinal = nullptr;
    QLineEdit* mskNomeRelatorio = nullptr;
    QString itNomeArquivo;

    // The workbook written; empty when the name was missing or it failed.
    QString btnConfirmarClick();

protected:
    void FormShow() override;
};
