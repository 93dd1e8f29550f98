#pragma once

#include "people/forms/UnCadastroTabelaPessoas.h"
#include "shell/forms/Capacidades.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// "Preços de Produtos": the register of the product prices of the price
// tables (dmProdutos->IBQ_Tabela_Preco_Produto), one product's price in one
// table with its validity. Salvar stores the row as one unit of work under
// the price rules; a new row takes its key from the price-row generator.
class TfrmTabelaPrecoProduto : public TfrmCadastroTabelaPessoas, public shell::SavesOwnRecord {
    Q_OBJECT
public:
    explicit TfrmTabelaPrecoProduto(QWidget* parent = nullptr);

    QComboBox* lkTabelaPreco = nullptr;
    QComboBox* lkProduto = nullptr;
    QLineEdit* edtCodigoProduto = nullptr;  // read-only
    QLineEdit* edtPreco = nullptr;
    QCheckBox* chkAtivo = nullptr;
    QLineEdit* edtValidade = nullptr;  // read-only
    QLabel* lblValidadePreco = nullptr;

    void salvaRegistro() override;

protected:
    void FormActivate() override;

private:
    void carregaListas();
    void registroMudou();
};
