#pragma once

#include "reports/UnRelContasPagarReceber.h"

#include "platform/core/Decimal.h"

#include <optional>

// The selections of the settled-documents reports: the paid and received
// listings and the cash book. Every key and date is bound; the filters are
// the frame's (company, motive, cost centre, person).
namespace reports {

struct OpcoesContasPagas : FiltroRelatorioFinanceiro {
    bool recebidas = false;  // receipts (2, 4) instead of payments (1, 3)
    int vendedor = 0;        // receipts of this seller's operations only
};

// FROM/WHERE of the settled documents: those with a person and a motive,
// settled between the period dates (and up to the reference date, issued
// up to it too, when it counts).
SelecaoFinanceira SelecaoContasPagas(const OpcoesContasPagas& opcoes);

// One row per document in settlement order: the frame's columns plus
// VL_ORIGINAL (principal and others), VL_DEDUCOES, VL_ACRESCIMOS and
// ATRASO_MEDIO (days late times the principal).
QString SqlContasPagas(const SelecaoFinanceira& selecao);
// DESCRICAO, QUANTIDADE, VALOR by motive.
QString SqlResumoMotivoPagas(const SelecaoFinanceira& selecao);

// The delay in days weighted by the principal, rounded to whole days;
// nothing when the principals add up to zero.
std::optional<platform::Decimal> AtrasoMedio(const platform::Decimal& atrasoVezesPrincipal, const platform::Decimal& principal);

// The cash book: payments (1) and receipts (2) settled in the period.
SelecaoFinanceira SelecaoLivroCaixa(const FiltroRelatorioFinanceiro& filtro);
// The movements in settlement order with PAGO and RECEBIDO.
QString SqlLivroCaixa(const SelecaoFinanceira& selecao);
// DS_TP_PAGTO, PAGO, RECEBIDO by payment form.
QString SqlResumoLivroCaixa(const SelecaoFinanceira& selecao);
// Receipts minus payments settled before the period's first day, under the
// same company, motive, cost-centre and person filters as the listing, so
// the final balance is the balance of what the listing covers.
platform::Decimal SaldoInicialLivroCaixa(platform::db::Transaction& tr, const FiltroRelatorioFinanceiro& filtro);

// The open documents of the payables or receivables selection grouped by
// person: documents with a person only, by the person's name, due date and
// number; the person's first collection contact joined (one row each).
QString SqlListagemPorPessoa(const SelecaoFinanceira& selecao);

// The aging of the open documents: eighteen due-date ranges counted from
// today, seven overdue (section 1) and eleven from today on (section 2).
struct FaixaPendencia {
    int grupo = 0;
    int subGrupo = 0;
    QString descricao;
    QString inicio;  // "dd/mm/yyyy" or "Anterior"
    QString fim;     // "dd/mm/yyyy" or "Posterior"
    platform::Decimal receber, pagar, resultado, acumulado;
};
struct FiltroPendencias {
    int empresa = 0;
    int situacao = 0;        // one situation; its marks in the grid then do not count
    QList<int> ignorar;      // situations left out when none is chosen
    bool aConfirmar = false; // types 3 and 4 besides 1 and 2
    QString restricao;
};
// The range (1 to 18) of a due date seen from `hoje`.
int FaixaVencimento(const QDate& vencimento, const QDate& hoje);
// The eighteen ranges of the open documents, summed in memory from one
// statement grouped by due date and type; each run has its own figures.
std::vector<FaixaPendencia> CalculaPendencias(platform::db::Transaction& tr, const FiltroPendencias& filtro, const QDate& hoje);

// The summaries by motive: the cash flow takes the open documents due in
// the period, the cash book those settled in it.
struct FiltroResumoMotivo {
    bool livroCaixa = false;
    bool recebimento = false;  // types 2 and 4; else 1 and 3
    QDate inicial;             // invalid: no lower bound
    QDate final;
    int empresa = 0, centro = 0, grupo = 0;
    int situacao = 0;          // cash flow only
    QList<int> ignorar;        // cash flow only
    QString restricao;
};
struct LinhaResumoMotivo {
    QString grupo, motivo;
    int idGrupo = 0;
    platform::Decimal total;
};
struct ResumoMotivo {
    std::vector<LinhaResumoMotivo> linhas;  // by group name and motive
    // The filtered period total: the base of the group's and the period's
    // incidences. In the cash book it also counts the documents without a
    // motive or group, which have no line.
    platform::Decimal totalGeral;
    // The base of each motive's incidence: every document of the side,
    // cost centre and period (and the user's restriction), whatever
    // company, group or situation was chosen.
    platform::Decimal totalMotivos;
};
ResumoMotivo CalculaResumoMotivo(platform::db::Transaction& tr, const FiltroResumoMotivo& filtro);
// Days of the period, both ends counted.
int DiasPeriodo(const QDate& inicial, const QDate& final);
// A month's share of the total: total / days × 30.
platform::Decimal MediaMensal(const platform::Decimal& total, int dias);
// The share of the total in percent; nothing for a zero total.
platform::Decimal Incidencia(const platform::Decimal& valor, const platform::Decimal& total);
// "12,34%".
QString TextoIncidencia(const platform::Decimal& percentual);
// The motive groups by name.
std::vector<ItemListaRelatorio> GruposMotivoRelatorio(platform::db::Transaction& tr);

// The sellers (people with the representative category) by name.
std::vector<ItemListaRelatorio> VendedoresRelatorio(platform::db::Transaction& tr);

}  // namespace reports
