#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QTabWidget;

// "Planilha do Fluxo de Caixa Consolidado": a period, an own company (or
// every one) and a name give the day-by-day consolidated cash flow as a
// workbook in the "Excel" folder.
class TfrmPlanilhaFluxoCaixaConsolidado : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmPlanilhaFluxoCaixaConsolidado(QWidget* parent = nullptr);
    QTabWidget* pcGeral = nullptr;
    QWidget* TabSheet1 = nullptr;
    QWidget* TabSheet2 = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QComboBox* lkNossaEmpresa = nullptr;
    QLineEdit* edtNomeRelatorio = nullptr;
    QString it_sNomeArquivo;

    void btnConfirmarClick();
    // The whole generation; gives the workbook's path.
    QString GeraPlanilhaFluxoCaixaConsolidado();

protected:
    void FormShow() override;
    void FormActivate() override;
};

namespace reports::forms {
void installPlanilhaFluxoCaixaConsolidado();
}
