#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;

// "Exportar Produtos para Loja Virtual": the store's product workbook
// (integrations::ExportaProdutosLojaVirtual), opened once written.
class TfrmExportarProdutosLojaVirtual : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmExportarProdutosLojaVirtual(QWidget* parent = nullptr);

    QGroupBox* GroupBox1 = nullptr;
    QCheckBox* ckbProdutoLojaVirtual = nullptr;
    QCheckBox* ckbProdutosAlteracaoEstoquePreco = nullptr;
    QLabel* Label1 = nullptr;
    QDateEdit* dtInicial = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* mskNomeArquivo = nullptr;
    int iQtdeRegistros = 0;

    // The workbook written, or empty when the run was refused.
    QString btnConfirmarClick();
    void ckbProdutosAlteracaoEstoquePrecoClick();
};

namespace integrations::forms {
void installExportarProdutosLojaVirtual();
}
