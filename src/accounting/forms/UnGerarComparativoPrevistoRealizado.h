#pragma once

#include "shell/forms/UnParametroProcessamento.h"
#include "shell/forms/UnParametroRelatorio.h"

class QComboBox;
class QDateEdit;
class QLineEdit;
class QTabWidget;

// "Gerar Comparativo Previsto x Realizado": the period, the own company and
// the accepted variations; "&Processar" rebuilds the period's comparison.
// The tolerances are kept in the parameters when the window closes.
class TfrmGerarComparativoPrevistoRealizado : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmGerarComparativoPrevistoRealizado(QWidget* parent = nullptr);
    QTabWidget* PageControl1 = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QComboBox* lkNossaEmpresa = nullptr;
    QLineEdit* cePoVariacaoDespesa = nullptr;
    QLineEdit* cePoVariacaoReceita = nullptr;

    void btnConfirmarClick();
    void LeParametrosVariacao();
    void GravaParametrosVariacao();

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;
};

// "Gerar Planilha Comparativa do Previsto x Realizado": the comparison of a
// period and company written to a workbook with its day balances.
class TfrmGerarPlanilhaComparativoPrevistoRealizado : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmGerarPlanilhaComparativoPrevistoRealizado(QWidget* parent = nullptr);
    QTabWidget* PageControl1 = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QLineEdit* ceSaldoIncial = nullptr;
    QComboBox* lkNossaEmpresa = nullptr;
    QLineEdit* edtNomeRelatorio = nullptr;
    QString sNomeArquivo;

    void btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
};
