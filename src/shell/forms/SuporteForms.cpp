#include "shell/forms/SuporteForms.h"

#include "platform/ui/Messages.h"
#include "shared/UnLogAcesso.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnConfirmaAtualz.h"
#include "shell/forms/UnEnviarBancoDadosQuorvel.h"
#include "shell/forms/UnPesquisaSatisfacaoQuorvel.h"
#include "shell/forms/UnSobre.h"

#include <QApplication>

namespace shell::forms {

void installSuporteForms()
{
    registerForm(QStringLiteral("TfrmConfirmaAtualz"), [](QWidget* p) { return new TfrmConfirmaAtualz(p); });
    registerForm(QStringLiteral("TfrmForcaAtualizacao"), [](QWidget* p) { return new TfrmForcaAtualizacao(p); });
    registerForm(QStringLiteral("TfrmEnviarBancoDadosQuorvel"), [](QWidget* p) { return new TfrmEnviarBancoDadosQuorvel(p); });
    registerForm(QStringLiteral("TfrmSobre"), [](QWidget* p) { return new TfrmSobre(p); });
    registerForm(QStringLiteral("TfrmSuporteSemInternet"), [](QWidget* p) { return new TfrmSuporteSemInternet(p); });
    shared::setSatisfactionSurveyOpener([](const shared::SatisfactionSurveyData& d) {
        TfrmPesquisaSatisfacaoQuorvel survey(QApplication::activeWindow());
        survey.it_iIdUsuario = d.idUsuario;
        survey.it_sNomeUsuario = d.nomeUsuario;
        survey.it_sNomeGrupoUsuario = d.nomeGrupoUsuario;
        survey.it_sCNPJEmpresa = d.cnpjEmpresa;
        platform::ui::execDialog(survey);
    });
}

}  // namespace shell::forms
