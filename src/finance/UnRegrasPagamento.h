#pragma once

#include "data/UnDmDezeridi.h"

#include <QString>
#include <array>
#include <optional>

// The rules of the payment plans (DmDezeridi.IBQ_PlanoPagamento) and payment
// forms (IBQ_FormaPagamento): defaults of a new row, the installment days
// and limits of a plan, the NF-e payment indicator, the mark that sends a
// renamed row to the sales-force app again, and the refusal to delete a row
// the app still holds.

namespace finance {

// What the plan rules move on the payment-plan register while it is open;
// without a register open nothing is shown or focused.
class TelaPlanosPagamento {
public:
    virtual ~TelaPlanosPagamento() = default;
    // Shows the page "1.Dados Gerais" (0) or "2.Outras Opções" (1).
    virtual void mostraPagina(int /*pagina*/) {}
    // Focuses an edit: "dbParcelas", "DBEdit2" or "dbDias" + installment.
    virtual void focaCampo(const QString& /*nome*/) {}
    // The note on plans of more than 24 installments, for the current plan.
    virtual void PInfoAcimade25parcela() {}
};
// The open register (null: none).
void setTelaPlanosPagamento(TelaPlanosPagamento* tela);

// "1.Não preencher", "2.Igual à data da baixa", "3.Usar Floating da C/C";
// empty for any other value.
QString TextoGravaDataExtrato(int idGravaDtExtrato);

// The day the register suggests for the installment after `k` when `k`'s
// edit is left (`dias[j]` is installment j's day, 1 to 24), or nothing:
// after day 1 with 3 or more installments, day 1 again; after day 2 always,
// and after day k (3 to 23) with more than k installments, the same step
// again (2 × day k − day k−1).
std::optional<int> SugestaoPrazoPlano(int k, int parcelas, const std::array<int, 25>& dias);

// The note of plans of more than 24 installments whose days 23 and 24 are
// both above 0, empty otherwise.
QString NotaPlanoAcima24Parcelas(int parcelas, int dia23, int dia24);

// "Atualizar no APP" for a saved plan: refused unless the app is on and
// the plan is for sale; updated in the app when it has an app id, included
// otherwise. The outcome is written in the plan's row.
void AtualizaPlanoPagamentoApp(int idPlano);
// "Excluir no APP": refused unless the app is on and the plan was sent and
// not deleted yet; deleted in the app when it has an app id.
void ExcluiPlanoPagamentoApp(int idPlano);

// The same two actions for a saved payment form ("Esta forma de pagamento
// não está disponível para venda" unless it is for sale).
void AtualizaFormaPagamentoApp(int idForma);
void ExcluiFormaPagamentoApp(int idForma);

// Attaches the rules to IBQ_PlanoPagamento and IBQ_FormaPagamento.
void InstalaRegrasPagamento(TDmDezeridi& dm);

}  // namespace finance
