#pragma once

#include "shell/forms/UnParametroRelatorio.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QTabWidget;

// "Gerar Planilha de Previsão do Fluxo de Caixa": the period, the initial
// balance, the company and the report name; the workbook is written by
// finance (UnPlanilhaFluxoCaixa) and opened.
class TfrmGerarPlanilhaFluxoCaixa : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmGerarPlanilhaFluxoCaixa(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QLineEdit* ceSaldoInicial = nullptr;
    QComboBox* lkEmpresa = nullptr;
    QLineEdit* mskNomeRelatorio = nullptr;

    void btnConfirmarClick();
    // The path of the last workbook written (empty when none).
    QString sNomeArquivo;

protected:
    void FormShow() override;
    void FormActivate() override;
};

namespace finance::forms {
void installGerarPlanilhaFluxoCaixa();
}
