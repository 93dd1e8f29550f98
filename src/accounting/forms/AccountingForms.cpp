#include "accounting/forms/AccountingForms.h"

#include "accounting/forms/UnBalancoPatrimonialTelas.h"
#include "accounting/forms/UnContasContabeisTelas.h"
#include "accounting/forms/UnCordilheiraTelas.h"
#include "accounting/forms/UnGerarComparativoPrevistoRealizado.h"
#include "accounting/forms/UnGerarPlanilhaBalancete.h"
#include "accounting/forms/UnLancamentosContabeisTelas.h"
#include "shell/forms/FormRegistry.h"

namespace accounting::forms {

namespace {

template <class T>
void registra(const char* classe)
{
    shell::registerForm(QLatin1String(classe), [](QWidget* parent) -> QWidget* { return new T(parent); });
}

}  // namespace

void installAccountingForms()
{
    registra<TfrmPlanoContaContabeis>("TfrmPlanoContaContabeis");
    registra<TfrmCadastroContaContabilEspecifica>("TfrmCadastroContaContabilEspecifica");
    registra<TfrmAtualizarContaContabilClienteFornecedor>("TfrmAtualizarContaContabilClienteFornecedor");
    registra<TfrmParGerarLancamentosContabeis>("TfrmParGerarLancamentosContabeis");
    registra<TfrmExportarXMLContabilidade>("TfrmExportarXMLContabilidade");
    registra<TfrmGerarComparativoPrevistoRealizado>("TfrmGerarComparativoPrevistoRealizado");
    registra<TfrmGerarPlanilhaComparativoPrevistoRealizado>("TfrmGerarPlanilhaComparativoPrevistoRealizado");
    registra<TfrmGerarPlanilhaBalancete>("TfrmGerarPlanilhaBalancete");
    registra<TfrmAtualizarBalancoPatrimonial>("TfrmAtualizarBalancoPatrimonial");
    registra<TfrmGerarPlanilhaBalancoPatrimonial>("TfrmGerarPlanilhaBalancoPatrimonial");
    registra<TfrmParRelBalanceteGerencial>("TfrmParRelBalanceteGerencial");
    registra<TfrmParGeraArquivoCordilheira>("TfrmParGeraArquivoCordilheira");
    registra<TfrmParLancamentoContabilCordilheira>("TfrmParLancamentoContabilCordilheira");
    registra<TfrmParRelConciliacaoContabel>("TfrmParRelConciliacaoContabel");
}

}  // namespace accounting::forms
