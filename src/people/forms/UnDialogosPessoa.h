#pragma once

#include "people/UnCadastroRapidoPessoa.h"

#include <QDialog>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The people register's dialogs for a new person from another: the copy of
// the current person (TfrmDuplicarPessoa) and the quick registration of a
// legal person from its CNPJ (TfrmCadastroRapidoPessoa). Both work on the
// register's person dataset (DmDezeridi.IBQ_Pessoas) and its toolbar.

class TfrmDuplicarPessoa : public QDialog {
    Q_OBJECT
    Q_PROPERTY(int it_iidPessoaAtual READ pessoaAtual WRITE setPessoaAtual)
public:
    explicit TfrmDuplicarPessoa(QWidget* parent = nullptr);

    int it_iidPessoaAtual = 0;
    bool it_bCancelarDuplicacao = false;
    QString it_sNM_PESSOA_Duplic, it_sNM_PESQUISA_Duplic, it_sNO_CNPJ_CPF_Duplic;

    QLabel* lbNome = nullptr;
    QLabel* lbNomeReduzido = nullptr;
    QLabel* lbDocumento = nullptr;
    QLineEdit* edtNM_PESSOA = nullptr;
    QLineEdit* edtNM_PESQUISA = nullptr;
    QLineEdit* edtNO_CNPJCPF = nullptr;
    QPushButton* btnFechar = nullptr;
    QPushButton* BitBtn1 = nullptr;

    int pessoaAtual() const { return it_iidPessoaAtual; }
    // The register hands the person over once the dialog exists; the edits
    // show it at once.
    void setPessoaAtual(int idPessoa);
    void CarregaPessoa(int idPessoa);
    void BitBtn1Click();
};

class TfrmCadastroRapidoPessoa : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCadastroRapidoPessoa(QWidget* parent = nullptr);

    QLineEdit* edtCNPJCPF = nullptr;
    QCheckBox* chkCliente = nullptr;
    QCheckBox* chkFabricante = nullptr;
    QCheckBox* chkNossaEmpresa = nullptr;
    QCheckBox* chkVendedor = nullptr;
    QCheckBox* chkFornecedor = nullptr;
    QCheckBox* chkTransportador = nullptr;
    QCheckBox* chkFuncionario = nullptr;
    QCheckBox* chkMotorista = nullptr;
    QCheckBox* chkVerMapa = nullptr;
    QPushButton* btnIncluirPessoa = nullptr;
    QPushButton* btnFechar = nullptr;

    void btnIncluirPessoaClick();

protected:
    void keyReleaseEvent(QKeyEvent* event) override;

private:
    people::CategoriasRapidas categorias() const;
    int IncluiPessoa(const QString& cnpj);
};

namespace people::forms {
// Registers the two dialogs.
void installDialogosPessoa();
}  // namespace people::forms
