#pragma once

#include "shell/forms/UnFormPadrao.h"

#include <QList>

class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QTableWidget;

// "Excluir Lista de Produtos": products found by filters, marked in the
// grid (Ctrl+click, Ctrl+Space or the buttons) and deleted with every row
// that refers to them.
class TfrmExcluirlistaProdutos : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmExcluirlistaProdutos(QWidget* parent = nullptr);

    QComboBox* lkFabricante = nullptr;
    QComboBox* lkTipoProduto = nullptr;
    QComboBox* lkGrupoProduto = nullptr;
    QComboBox* lkAtividade = nullptr;
    QLineEdit* edPalavraChave = nullptr;
    QRadioButton* rbNome = nullptr;
    QRadioButton* rbCodigoInterno = nullptr;
    QRadioButton* rbCodigoFabricante = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QPushButton* BitBtn4 = nullptr;  // "Marcar Todos"
    QPushButton* BitBtn3 = nullptr;  // "Desmarcar Todos"
    QPushButton* BitBtn1 = nullptr;  // "Excluir Todos Produtos Marcados"
    QPushButton* BitBtn2 = nullptr;  // "Sair"
    QProgressBar* ProgressBar1 = nullptr;

    void btnPesquisarClick();
    void BitBtn4Click();
    void BitBtn3Click();
    void BitBtn1Click();
    // The keys of the marked rows, in the grid's order.
    QList<int> marcados() const;

protected:
    void FormShow() override;
};

namespace stock::forms {
// Registers this file's screens and those of the stock workbooks and
// registers built beside it.
void installManutencaoEstoque();
}  // namespace stock::forms
