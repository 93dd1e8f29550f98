#pragma once

#include "reports/UnRelContasPagarReceber.h"

#include "platform/core/Decimal.h"

#include <functional>

// The forecast cash flow: the open payables and receivables due in a
// period, each payable taking cash out and each receivable bringing it in,
// from an opening balance made of the open documents already overdue on
// the period's first day under the same filters. Every key and date is
// bound; the login's financial restriction applies.
namespace reports {

struct OpcoesFluxoCaixaPrevisto : FiltroRelatorioFinanceiro {
    bool aConfirmar = false;  // types 3 and 4 besides 1 and 2
    QList<int> ignorar;       // situations left out when no single one is chosen
};

// FROM/WHERE of the documents due in the period (a blank initial date has
// no lower bound).
SelecaoFinanceira SelecaoFluxoCaixaPrevisto(const OpcoesFluxoCaixaPrevisto& opcoes);
// One row per document by due date and number: ID_FINANCEIRO, ID_PESSOA,
// DT_BAIXA, NO_DOCUMENTO, NM_PESQUISA, VL_BAIXA, ID_TP_MOV_FINANC,
// DS_HISTORICO, DS_MOTIVO_FINANC, DS_OBSERVACAO, DT_VENCTO, PAGO (types 1
// and 3) and RECEBIDO (the other types).
QString SqlFluxoCaixaPrevisto(const SelecaoFinanceira& selecao);
// Receivables minus payables of the open documents due before the initial
// date, under the listing's filters and types; 0 for a blank initial date.
platform::Decimal SaldoInicialFluxoCaixaPrevisto(platform::db::Transaction& tr, const OpcoesFluxoCaixaPrevisto& opcoes);

// The workbook: the titles, one row per document ("A Pagar" or "A Receber",
// the other 0), then "Total do Período: " with both totals. Written only
// when there is a document; the number of documents written. `passo` is
// called once with the count, then once per document with -1.
int GeraPlanilhaFluxoCaixa(platform::db::Transaction& tr, const OpcoesFluxoCaixaPrevisto& opcoes, const QString& caminho,
                           const std::function<void(int)>& passo = {});

}  // namespace reports
