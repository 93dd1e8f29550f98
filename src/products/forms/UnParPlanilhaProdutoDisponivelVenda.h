#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QLineEdit;
class QPushButton;

// "Produtos Disponíveis para Venda": writes the price list of the products
// for sale, with their stock, as a workbook named after the sheet, and
// offers it as a spreadsheet model ("Publicar Planilha").
class TfrmParPlanilhaProdutoDisponivelVenda : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmParPlanilhaProdutoDisponivelVenda(QWidget* parent = nullptr);

    QLineEdit* mskNomeRelatorio = nullptr;  // "Nome da Planilha"
    QPushButton* BitBtn1 = nullptr;         // "Publicar Planilha"

    void btnConfirmarClick();
    void BitBtn1Click();
};
