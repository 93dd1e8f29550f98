#include "people/forms/PeopleForms.h"
#include "people/forms/UnAtualizaCodigoCidade.h"
#include "people/forms/UnAtualizarSituacaoPessoa.h"
#include "people/forms/UnEnviarEmailGrupoPessoas.h"
#include "people/forms/UnCidadesDuplicadas.h"
#include "people/forms/UnCadastroCidades.h"
#include "people/forms/UnCadastroFonesContatos.h"
#include "people/forms/UnCadastrosPessoasTabelas.h"
#include "people/forms/UnExportarPessoas.h"
#include "people/forms/UnFotoPessoas.h"
#include "people/forms/UnSelecionarPessoas.h"

#include "data/UnDmDezeridi.h"
#include "platform/ui/Messages.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnClassePrincipal.h"

#include <QFileInfo>

namespace people::forms {

namespace {

template <class T>
void registra(const char* classe)
{
    shell::registerForm(QLatin1String(classe), [](QWidget* parent) -> QWidget* { return new T(parent); });
}

// The photo viewer is modal: it runs here and leaves nothing to place.
QWidget* mostraFoto(QWidget* parent)
{
    QString codigo;
    if (DmDezeridi && DmDezeridi->IBQ_Pessoas.active() && !DmDezeridi->IBQ_Pessoas.isEmpty())
        codigo = DmDezeridi->IBQ_Pessoas.fieldByName(QStringLiteral("CD_PESSOA")).asString();
    QString pasta;
    if (auto* mw = dynamic_cast<TfrmClassePrincipal*>(parent))
        pasta = QFileInfo(mw->arquivoIniPrograma()).absolutePath();
    TfrmFotoPessoas foto(codigo, pasta, parent);
    platform::ui::execDialog(foto);
    return nullptr;
}

}  // namespace

void installPeopleRegisterForms()
{
    registra<TfrmCadastroPais>("TfrmCadastroPais");
    registra<TfrmCadastroEstado>("TfrmCadastroEstado");
    registra<TfrmRegiaoVenda>("TfrmRegiaoVenda");
    registra<TfrmTabelaSituacao>("TfrmTabelaSituacao");
    registra<TfrmCadastrogrupoempresa>("TfrmCadastrogrupoempresa");
    registra<TfrmCadastroContaContabilClienteFornecedor>("TfrmCadastroContaContabilClienteFornecedor");
    registra<TfrmCadastroCidades>("TfrmCadastroCidades");
    registra<TfrmCadastroFonesContatos>("TfrmCadastroFonesContatos");
    registra<TfrmSelecionarPessoas>("TfrmSelecionarPessoas");
    registra<TfrmExportarPessoas>("TfrmExportarPessoas");
    shell::registerForm(QStringLiteral("TfrmFotoPessoas"), mostraFoto);
    registra<TfrmCidadesDuplicadas>("TfrmCidadesDuplicadas");
    registra<TfrmAtualizaCodigoCidade>("TfrmAtualizaCodigoCidade");
    registra<TfrmAtualizarSituacaoPessoa>("TfrmAtualizarSituacaoPessoa");
    registra<TfrmEnviarEmailGrupoPessoas>("TfrmEnviarEmailGrupoPessoas");
}

}  // namespace people::forms
