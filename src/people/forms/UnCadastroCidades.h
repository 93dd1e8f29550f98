#pragma once

#include "people/forms/UnCadastroTabelaPessoas.h"

#include <utility>
#include <vector>

class QLabel;
class QPushButton;
class QToolButton;

// "Cidades": the cities with their state, IBGE municipality code and ISS
// withholding, and on a page of its own the persons who serve the city.
// The record toolbar works on the city only: it is hidden on the persons'
// page, and a city being edited is saved before that page shows.
class TfrmCadastroCidades : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmCadastroCidades(QWidget* parent = nullptr);

    QComboBox* lkEstado = nullptr;
    QLineEdit* edtCodigoIBGE = nullptr;
    QPushButton* BtnEstado = nullptr;           // "Incluir um novo Estado"
    QPushButton* BitBtn4 = nullptr;             // "Consultar o Estado"
    QPushButton* btnMesmaPessoa = nullptr;      // "Pesquisar Código do IBGE"
    QWidget* tsPessoas = nullptr;               // "&2.Pessoas que Atendem"
    QTableView* RxDBGrid1 = nullptr;            // the persons serving the city
    QPushButton* BitBtn1 = nullptr;             // "&Consultar"
    QPushButton* BitBtn2 = nullptr;             // "&Excluir (1)"
    QPushButton* BitBtn3 = nullptr;             // "&Incluir (1)"

    // The record toolbar's buttons shown (true) or hidden.
    void HabilitaBotoes(bool mostrar);
    void pcChange(int indice);
    void AbrePessoas();
    // The person of the selected row of the persons grid (0: none).
    int pessoaSelecionada() const;
    void BitBtn3Click();  // add a person
    void BitBtn2Click();  // remove the selected person
    void BitBtn1Click();  // consult the selected person
    void BitBtn4Click();  // consult the state
    void btnMesmaPessoaClick();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    int idCidade() const;
    void legenda();
    std::vector<std::pair<QToolButton*, bool>> barraOculta_;
};
