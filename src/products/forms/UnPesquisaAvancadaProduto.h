#pragma once

#include "shell/forms/Aberturas.h"

#include "products/forms/CamposPesquisaProduto.h"

#include <QDialog>
#include <QString>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;

// "Pesquisa Avançada de Produtos": builds the product statement out of the
// same criteria as the product search and hands it, with its values, to
// the main window (`sSqlProduto`), which runs it in its own product grid.
// The user's product list bounds the statement whatever the boxes say.
class TfrmPesquisaAvancadaProduto : public QDialog, public shell::PesquisaAvancada {
    Q_OBJECT
public:
    explicit TfrmPesquisaAvancadaProduto(QWidget* parent = nullptr);
    shell::PesquisaSql pesquisaFeita() const override { return sSqlProduto; }

    // The statement of the last search; empty until one is run.
    shell::PesquisaSql sSqlProduto;
    // The logged-in user (the main window's, when there is one).
    int it_iidUsuario = 0;

    QLineEdit* mePalavraChave = nullptr;
    QLineEdit* meProduto = nullptr;
    QLineEdit* meCodigo = nullptr;
    QLineEdit* meCodigoInterno = nullptr;
    QLineEdit* meCodigoFabricante = nullptr;
    QLineEdit* mskNumeroRegistro = nullptr;
    QComboBox* cbFabricante = nullptr;
    QComboBox* cbTipoProduto = nullptr;
    QComboBox* cbGrupoProduto = nullptr;
    QComboBox* cbAplicacaoProduto = nullptr;
    QCheckBox* ckbProdutoInativo = nullptr;
    QCheckBox* ckbApenasProdutoDisponivelCompra = nullptr;
    QPushButton* btnPesquisar = nullptr;
    QPushButton* btnNovaPesquisa = nullptr;
    QPushButton* btnFechar = nullptr;

    void LimpaPesquisa();

public slots:
    // Stores the statement and closes.
    void Pesquisar();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void reabreListas();

    products::forms::CamposPesquisaProduto campos_;
};
