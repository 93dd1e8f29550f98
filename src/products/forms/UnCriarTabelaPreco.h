#pragma once

#include "shell/forms/Aberturas.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Criar Tabela de Preço": names the price table its opener put into insert
// in dmProdutos->IBQ_Tabela_Preco before creating the dialog (for the
// client itIdCliente; the proposed name shows at once), refuses an
// empty or used name, marks the table active, gives it the next key, fills
// it on request with the products for sale at a suggested price and binds
// it to the client, all stored as one unit. tabelaCriada is the new
// table's key afterwards (0 when the user gave up).
class TfrmCriarTabelaPreco : public QDialog, public shell::CriacaoTabelaPrecoCliente {
    Q_OBJECT
public:
    explicit TfrmCriarTabelaPreco(QWidget* parent = nullptr);
    void defineCliente(int idPessoa) override { itIdCliente = idPessoa; }

    int itIdCliente = 0;
    QLineEdit* edtNomeTabela = nullptr;
    QCheckBox* CheckBox1 = nullptr;   // "Inserir todos os produtos disponíveis para venda."
    QComboBox* cbxSugestao = nullptr; // "Sugestão de preço"
    QPushButton* btnCriarTabela = nullptr;
    QPushButton* btnCancelar = nullptr;

    int tabelaCriada() const override { return idTabelaCriada_; }

    // "Criar Tabela"; a refusal says why and leaves the dialog open.
    void btnCriarTabelaClick();

private:
    int idTabelaCriada_ = 0;
};
