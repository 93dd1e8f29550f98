#pragma once

#include "shell/forms/UnCadastroPadrao.h"

#include <QList>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;

// The users register over the administrator module's IBQUsuarios. The
// password is typed into two plain edits that are never bound to the
// dataset: the module's post turns it into its hash.
class TfrmCadastroUsuarios : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmCadastroUsuarios(QWidget* parent = nullptr);
    ~TfrmCadastroUsuarios() override;

    bool bAlterarSenha = false;  // a password change is under way

    QLineEdit* DBEdit1 = nullptr;  // ID_PESSOA (read-only mirror of the employee)
    QLineEdit* DBEdtCodigo = nullptr;
    QComboBox* lkUsuario = nullptr;  // the employee
    QLabel* lblFuncionario = nullptr;
    // The chosen person's employee mark: shown to everyone, ticked only by
    // an administrator (group -1) on a person who is not an employee yet.
    QCheckBox* ckFuncionario = nullptr;
    QLineEdit* DBEdtNome = nullptr;
    QLineEdit* DBEdtLogin = nullptr;
    QComboBox* lcbGrupo = nullptr;
    QLineEdit* edtSenha = nullptr;
    QLineEdit* edtConfirmacao = nullptr;
    QPushButton* btnAlterarSenha = nullptr;
    QPushButton* btnCancelarSenha = nullptr;
    QPushButton* btnConsultarUsuario = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BtnRemetente = nullptr;
    QComboBox* cbPreco1 = nullptr;
    QComboBox* cbPreco2 = nullptr;
    QList<QCheckBox*> cbSegmentos;
    QCheckBox* cbRestricaoNF = nullptr;
    QCheckBox* cbRestricaoCli = nullptr;
    QCheckBox* cbAlterarClienteVen = nullptr;
    QGroupBox* gbOpcoesGerais = nullptr;
    QGroupBox* gbBuscaRapida = nullptr;
    QTableView* DBGrid1 = nullptr;

    void dsPadraoDataChange();
    void AtualizaEdicaoSenha();
    void btnAlterarSenhaClick();
    void btnCancelarSenhaClick();
    void lkUsuarioExit();
    void btnConsultarUsuarioClick();
    void AtualizaMarcaFuncionario();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void preencheListas();
    bool editando() const;
    bool administrador() const;
    int pessoaDaMarca_ = -1;  // the person the employee mark was read for
};
