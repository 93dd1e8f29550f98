#pragma once

#include "shared/UnValidaDocumento.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

// The administrator's authorisation of a guarded operation: a member of the
// administrators' group types his login name and password. Three refused
// attempts close the dialog refused.
class TfrmAutorizacaoUsuario : public QDialog {
    Q_OBJECT
public:
    explicit TfrmAutorizacaoUsuario(QWidget* parent = nullptr);

    QLabel* lblAviso = nullptr;
    QLineEdit* meUsuario = nullptr;
    QLineEdit* meSenha = nullptr;
    QPushButton* bttEntrar = nullptr;
    QPushButton* bttSair = nullptr;

    int itCont = 0;                         // refused attempts
    bool bAutorizadoAdministrador = false;  // the last attempt's result

    void bttEntrarClick();

protected:
    void showEvent(QShowEvent* event) override;
};

namespace shell::forms {

// The session's side of the CPF/CNPJ policy: the logged-in group and this
// dialog, run modally through the dialog gate.
class AutorizacaoAdministradorSessao : public shared::AutorizacaoAdministrador {
public:
    int grupoUsuario() const override;
    bool TfrmAutorizacaoUsuario(const QString& aviso) override;
};

}  // namespace shell::forms
