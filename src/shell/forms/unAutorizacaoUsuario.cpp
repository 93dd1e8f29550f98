/*
 * Asks for a user name and password and turns the result of
 * shell::VerificaAutorizacaoAdministrador into a yes or no for the session.
 * AutorizacaoAdministradorSessao builds the dialog, puts the caller's notice in it, runs it
 * modally and reads the flag left by the last attempt. The dialog ends by an accepted attempt, by
 * the third refusal or by the user leaving.
 */
#include "shell/forms/unAutorizacaoUsuario.h"

#include "platform/core/Messages.h"
#include "platform/ui/Messages.h"
#include "shell/UnDmAdministrador.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

TfrmAutorizacaoUsuario::TfrmAutorizacaoUsuario(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmAutorizacaoUsuario"));
    setWindowTitle(QStringLiteral("Autorização do Administrador"));
    auto* grade = new QGridLayout(this);
    lblAviso = new QLabel(this);
    lblAviso->setObjectName(QStringLiteral("lblAviso"));
    lblAviso->setWordWrap(true);
    grade->addWidget(lblAviso, 0, 0, 1, 2);
    meUsuario = new QLineEdit(this);
    meUsuario->setObjectName(QStringLiteral("meUsuario"));
    meUsuario->setMaxLength(15);
    meSenha = new QLineEdit(this);
    meSenha->setObjectName(QStringLiteral("meSenha"));
    meSenha->setEchoMode(QLineEdit::Password);
    grade->addWidget(new QLabel(QStringLiteral("Usuário:"), this), 1, 0);
    grade->addWidget(meUsuario, 1, 1);
    grade->addWidget(new QLabel(QStringLiteral("Senha:"), this), 2, 0);
    grade->addWidget(meSenha, 2, 1);
    auto* botoes = new QHBoxLayout;
    bttEntrar = new QPushButton(QStringLiteral("Autorizar"), this);
    bttEntrar->setObjectName(QStringLiteral("bttEntrar"));
    bttEntrar->setDefault(true);
    bttSair = new QPushButton(QStringLiteral("Sair"), this);
    bttSair->setObjectName(QStringLiteral("bttSair"));
    botoes->addWidget(bttEntrar);
    botoes->addWidget(bttSair);
    grade->addLayout(botoes, 3, 0, 1, 2);
    connect(bttEntrar, &QPushButton::clicked, this, &TfrmAutorizacaoUsuario::bttEntrarClick);
    connect(bttSair, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmAutorizacaoUsuario::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    meUsuario->setFocus();
}

void TfrmAutorizacaoUsuario::bttEntrarClick()
{
    // The check reads the password straight from the edit, so it has to run before the edit is
    // cleared.
    const shell::ResultadoAutorizacao resultado =
        shell::VerificaAutorizacaoAdministrador(meUsuario->text(), meSenha->text());
    // The typed password is not kept once checked.
    meSenha->clear();
    // Written on every attempt, so leaving after a refusal still reports false.
    bAutorizadoAdministrador = resultado == shell::ResultadoAutorizacao::Autorizado;
    if (!bAutorizadoAdministrador) {
        platform::ui::showWarning(shell::MensagemAutorizacao(resultado));
        meUsuario->setFocus();
        // Counts refusals only, and the test below reads it after the increment: refusals one and
        // two leave the dialog open, the third makes it 3 and rejects.
        ++itCont;
    }
    if (bAutorizadoAdministrador)
        accept();
    else if (itCont >= 3)
        reject();
}

namespace shell::forms {

int AutorizacaoAdministradorSessao::grupoUsuario() const
{
    // Without a main form there is no logged-in group to read, and 0 is returned.
    const TfrmMenuPrincipal* principal = frmMenuPrincipal();
    return principal ? principal->grupousuario : 0;
}

bool AutorizacaoAdministradorSessao::TfrmAutorizacaoUsuario(const QString& aviso)
{
    ::TfrmAutorizacaoUsuario dialogo(frmMenuPrincipal());
    // The notice must be set before execDialog, which returns only when the dialog has ended.
    dialogo.lblAviso->setText(aviso);
    platform::ui::execDialog(dialogo);
    return dialogo.bAutorizadoAdministrador;
}

}  // namespace shell::forms
