#pragma once

#include "people/UnEnderecoPessoa.h"
#include "shell/forms/UnParametroProcessamento.h"

#include <QPointer>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;
class TfrmCadastroEnderecoPessoas;

// "Pesquisar CEP": the CEPs of a street in a city of a state, as the
// postal-code service gives them (people::PesquisaCEPPorLogradouro), sorted; the
// chosen one goes into the address of the addresses form that opened it,
// which completes the address from it. A processing dialog: the group's
// rights on it and its buttons, its size kept; not modal; freed when closed.
class TfrmPesquisarCEP : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmPesquisarCEP(QWidget* parent = nullptr);
    // The addresses form the chosen CEP goes to.
    void setEnderecos(TfrmCadastroEnderecoPessoas* enderecos) { enderecos_ = enderecos; }

    QComboBox* lkEstado = nullptr;
    QLineEdit* mskCidade = nullptr;
    QLineEdit* mskLogradouro = nullptr;
    QPushButton* btnLocalizar = nullptr;
    QLabel* lblCepsEncontrados = nullptr;
    QTableWidget* sgGridResultado = nullptr;

    void CarregaEstados();
    void btnLocalizarClick();
    void btnConfirmarClick();
    // Empties the grid to its headings.
    void LimpaGradeResultado();

protected:
    void FormActivate() override;

private:
    bool ValidaFiltrosPesquisa();
    QPointer<TfrmCadastroEnderecoPessoas> enderecos_;
};

namespace people::forms {
// Registers "TfrmPesquisarCEP" with the main window's screens.
void installPesquisarCEP();
}  // namespace people::forms
