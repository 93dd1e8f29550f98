#include "shell/forms/AdministradorForms.h"

#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnCadastroGrupoUsuarios.h"
#include "shell/forms/UnCadastroUsuarios.h"
#include "shell/forms/UnManutencaoEventoAutorizado.h"
#include "shell/forms/unAutorizacaoUsuario.h"

namespace shell::forms {

void installAdministradorForms()
{
    static AutorizacaoAdministradorSessao sessao;
    shared::setAutorizacaoAdministrador(&sessao);
    registerForm(QStringLiteral("TfrmCadastroUsuarios"), [](QWidget*) { return new TfrmCadastroUsuarios; });
    registerForm(QStringLiteral("TfrmCadastroGrupoUsuarios"), [](QWidget*) { return new TfrmCadastroGrupoUsuarios; });
    registerForm(QStringLiteral("TfrmAutorizacaoGrupoUsuario"), [](QWidget*) { return new TfrmAutorizacaoGrupoUsuario; });
    registerForm(QStringLiteral("TfrmRegistroAcessoSistema"), [](QWidget*) { return new TfrmRegistroAcessoSistema; });
}

}  // namespace shell::forms
