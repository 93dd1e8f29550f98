#pragma once

#include "shell/forms/UnParametroRelatorio.h"

class QComboBox;
class QDateEdit;
class QLineEdit;

// "Planilha de Ordens de Carregamento".
class TfrmParRelPlanilhaOrdensCarregamento : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelPlanilhaOrdensCarregamento(QWidget* parent = nullptr);
    QDateEdit *dtInicial = nullptr, *dtFinal = nullptr;
    QComboBox *lkPlacaVeiculo = nullptr, *lkMotorista = nullptr, *lkProduto = nullptr;
    QLineEdit* mskNomeRelatorio = nullptr;
    // The workbook written (empty when refused or nothing found).
    QString GeraPlanilhaOrdens();

protected:
    void FormShow() override;
    void FormActivate() override;
};
