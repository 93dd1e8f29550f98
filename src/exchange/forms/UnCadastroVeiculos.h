#pragma once

#include "shell/forms/UnCadastroPadrao.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;
class QFormLayout;

namespace platform::ui {
class FieldBinder;
}  // namespace platform::ui

// The road vehicles the MDF-e names: "Veículos" (traction units,
// dmProdutos->IBQ_CAD_VEICULO) and "Reboques" (trailers,
// IBQ_CAD_VEICULO_REBOQUE), kept through the record toolbar. The plate is
// typed in capitals; the lists (wheel, body and owner types, states,
// drivers, owners) are read again each time the screen is activated; the
// person buttons search, add or consult the driver and the owner. The
// checks (plate, required types, the system's own rows) are the data
// module's.
class TfrmCadastroVeiculoBase : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    QLineEdit* DBEdit1 = nullptr;  // DS_PLACA_VEICULO
    QLineEdit* DBEdit2 = nullptr;  // VL_TARA_VEICULO
    QComboBox* lkTipoCarroceria = nullptr;
    QComboBox* lkEstado = nullptr;
    QComboBox* lkProprietario = nullptr;
    QComboBox* lkTipoProprietario = nullptr;
    QPushButton* BitBtn1 = nullptr;  // "Pesquisar Proprietário"
    QPushButton* BitBtn2 = nullptr;  // "Incluir um novo Proprietário"
    QPushButton* BitBtn3 = nullptr;  // "Consultar Proprietário"
    QTableView* DBGrid1 = nullptr;

    // A person chosen by the search goes into the field (edit mode when
    // needed); none chosen (0) stores nothing.
    void escolhePessoa(const char* campo, const QString& tipoPesquisa);

protected:
    TfrmCadastroVeiculoBase(QWidget* parent, const char* nome, const QString& titulo);
    void montaFim();
    void FormShow() override;
    void FormActivate() override;
    // The lists of the screen, read again.
    virtual void carregaListas();
    QComboBox* combo(const char* nome, const char* campo, const QString& rotulo);
    void botoesPessoa(QPushButton*& pesquisa, QPushButton*& inclui, QPushButton*& consulta, const char* campo,
                      const QString& tipoPesquisa, const QString& quem, QComboBox* lista, const char* nomes[3]);
    virtual platform::db::DataSet* dadosCadastro() const = 0;

    QWidget* ficha_ = nullptr;
    QFormLayout* form_ = nullptr;
    platform::ui::FieldBinder* binder_ = nullptr;
};

class TfrmCadastroVeiculo : public TfrmCadastroVeiculoBase {
    Q_OBJECT
public:
    explicit TfrmCadastroVeiculo(QWidget* parent = nullptr);
    QComboBox* lkTipoRodado = nullptr;
    QComboBox* lkCondutor = nullptr;
    QPushButton* btnPesquisaCondutor = nullptr;
    QPushButton* btnIncluirCondutor = nullptr;
    QPushButton* btnConsultarCondutor = nullptr;

protected:
    void carregaListas() override;
    platform::db::DataSet* dadosCadastro() const override;
};

class TfrmCadastroVeiculoReboque : public TfrmCadastroVeiculoBase {
    Q_OBJECT
public:
    explicit TfrmCadastroVeiculoReboque(QWidget* parent = nullptr);
    QLineEdit* DBEdit3 = nullptr;  // VL_CAPACIDADE_VEIC

protected:
    platform::db::DataSet* dadosCadastro() const override;
};

namespace exchange::forms {
// Registers both screens with the shell.
void installCadastroVeiculos();
}  // namespace exchange::forms
