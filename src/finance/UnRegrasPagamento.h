#pragma once

#include "data/UnDmDezeridi.h"

#include <QString>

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

// Attaches the rules to IBQ_PlanoPagamento and IBQ_FormaPagamento.
void InstalaRegrasPagamento(TDmDezeridi& dm);

}  // namespace finance
