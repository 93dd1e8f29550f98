#pragma once

#include "shell/forms/UnCadastroPadrao.h"

#include <functional>

class QComboBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

namespace platform::db {
class DataSet;
}
namespace platform::ui {
class FieldBinder;
}  // namespace platform::ui

// A register of a few fields over a data module's dataset: the record page
// and the grid, the grid's double click back to the record.
class TfrmCadastroSimplesComercio : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    TfrmCadastroSimplesComercio(const QString& nome, const QString& titulo, std::function<platform::db::DataSet*()> dados,
                                QWidget* parent = nullptr);
    QTableView* DBGrid1 = nullptr;
    platform::ui::FieldBinder* binder() const { return binder_; }

protected:
    QLineEdit* texto(const char* nome, const char* campo, const QString& rotulo, int tamanho);
    QComboBox* lista(const char* nome, const char* campo, const QString& rotulo, const char* listaLookUp, const QString& vazio);
    void FormShow() override;
    void mostraVazias();
    QFormLayout* form_ = nullptr;
    QWidget* ficha_ = nullptr;

private:
    std::function<platform::db::DataSet*()> dados_;
    platform::ui::FieldBinder* binder_ = nullptr;
};

// "Fases do Processo Comercial".
class TfrmSituacaoDocumento : public TfrmCadastroSimplesComercio {
    Q_OBJECT
public:
    explicit TfrmSituacaoDocumento(QWidget* parent = nullptr);
    QLineEdit* DBEdit1 = nullptr;
    QComboBox* lkDepartamento = nullptr;

protected:
    void FormActivate() override;
};

// "Tabelas de Frete".
class TfrmTabelaFrete : public TfrmCadastroSimplesComercio {
    Q_OBJECT
public:
    explicit TfrmTabelaFrete(QWidget* parent = nullptr);
};

// "Motivos de Cancelamento".
class TfrmMotivoCancelamento : public TfrmCadastroSimplesComercio {
    Q_OBJECT
public:
    explicit TfrmMotivoCancelamento(QWidget* parent = nullptr);
    QLineEdit* DBEdit1 = nullptr;
};

// "Modalidades de Transporte", with the seal for the transport label.
class TfrmModalidadeTransporte : public TfrmCadastroSimplesComercio {
    Q_OBJECT
public:
    explicit TfrmModalidadeTransporte(QWidget* parent = nullptr);
    QComboBox* lkTransportador = nullptr;
    QLabel* imgChancela = nullptr;
    QPushButton* btnIncluirImagem = nullptr;
    // The seal of the current modality, or an empty box.
    void CarregaChancela();
    // Stores the picture as the current modality's seal.
    void GravaChancela(const QString& arquivo);

protected:
    void FormActivate() override;
};

// "Modos de Solicitação".
class TfrmCadastroModosSolicitacao : public TfrmCadastroSimplesComercio {
    Q_OBJECT
public:
    explicit TfrmCadastroModosSolicitacao(QWidget* parent = nullptr);
};

namespace commercial::forms {
void installCadastrosTransporteComercio();
}
