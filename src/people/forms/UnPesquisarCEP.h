#pragma once

#include "people/UnEnderecoPessoa.h"

#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TfrmCadastroEnderecoPessoas;

// "Pesquisar CEP": the CEPs of a street in a city of a state, as the
// postal-code service gives them (people::PesquisaCEPPorLogradouro), sorted; the
// chosen one goes into the address of the addresses form that opened it,
// which completes the address from it. Not modal; freed when closed.
class TfrmPesquisarCEP : public QWidget {
    Q_OBJECT
public:
    explicit TfrmPesquisarCEP(TfrmCadastroEnderecoPessoas* enderecos, QWidget* parent = nullptr);

    QComboBox* lkEstado = nullptr;
    QLineEdit* mskCidade = nullptr;
    QLineEdit* mskLogradouro = nullptr;
    QPushButton* btnLocalizar = nullptr;
    QLabel* lblCepsEncontrados = nullptr;
    QTableWidget* sgGridResultado = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnFechar = nullptr;

    void CarregaEstados();
    void btnLocalizarClick();
    void btnConfirmarClick();
    // Empties the grid to its headings.
    void LimpaGradeResultado();

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool ValidaFiltrosPesquisa();
    TfrmCadastroEnderecoPessoas* enderecos_;
};
