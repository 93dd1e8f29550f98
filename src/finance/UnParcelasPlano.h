#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <vector>

// Installments of a commercial operation from its payment plan
// (tab_plano_pagto): the values, document numbers and due dates as plain
// functions, the generation step of the calculation, the plan getters and
// the installment buttons that work on the whole document.

namespace finance {

// --- plain rules (no database) ----------------------------------------------

// What the due dates need of a plan.
struct PlanoVencimentos {
    int qtParcelas = 0;
    std::array<int, 24> prazos{};  // QT_PRAZO1..24 in days (null counts as 0)
    bool mesmoDia = false;         // ST_MESMO_DIA = "S"
    int calcVencto1 = 1;           // ID_CALC_VENCTO1, null counts as 1
};

// The values of n installments over the financial amount VF. A first value
// (typed or from the plan's percentage) other than 0 is installment 1 and
// the rest is split over the others; without one, installment 1 carries
// its share plus the extra (freight and/or taxes paid in advance). Each
// share is truncated to cents (TruncaDuasCasas) and the last installment
// takes the remainder, so the values add up to VF. Empty for n <= 0.
std::vector<platform::Decimal> ValoresParcelasPlano(int n, platform::Decimal vlFinanceiro,
                                                     platform::Decimal vlPrimeiraParcela,
                                                     platform::Decimal extraPrimeiraParcela);

// The mark of installment i of n: the i-th letter "A".."X" for plans of up
// to 24 installments, else i zero-padded to the width of n.
QString MarcaParcela(int i, int n);

// Moves a due date off non-business days (or leaves it), see
// AjustaVencimentoDiaUtil.
using AjusteVencimento = std::function<QDate(const QDate&)>;

// The due dates of the n installments of the plan for a document issued on
// `emissao`. `vencto1` is the first due date typed on the header (null: none),
// `primeiraParcLembrada` the one remembered when the document was loaded
// (only installments beyond the 24th look at it). Every date passes through
// `ajuste` (none: dates stay).
std::vector<QDate> VencimentosParcelas(const PlanoVencimentos& plano, const QDate& emissao, const QDate& vencto1,
                                       const QDate& primeiraParcLembrada, const AjusteVencimento& ajuste);

// `FcNUmeroParcelaDoc`: the installment part of a document number, the text
// behind the first "/" standing before the last character, trimmed; empty
// when there is none ("100/1" gives "1", "100/" gives "").
QString FcNUmeroParcelaDoc(const QString& noDocumento);

// --- the plan's getters (main connection, forms' transaction) ----------------

bool RetornaCalculaValorPrimeiraParcela(int idPlanoPagto);
platform::Decimal RetornaPercentualPrimeiraParcela(int idPlanoPagto);
QString RetornaAplicarMotivoTodas(int idPlanoPagto);
// An integer column of the plan, 0 when null or without a plan. Only the
// plan's integer columns are accepted (QT_PARCELAS, QT_PRAZO1..24,
// ID_CALC_VENCTO1, ID_MOTIVO_RECEBTO1, ID_MOTIVO_PAGTO1, ID_CONTA1,
// ID_CONTA_OUTRAS); any other name throws std::invalid_argument.
int RetornaCampoPlanoPagto(int idPlanoPagto, const QString& coluna);
// How the first due date is computed (ID_CALC_VENCTO1, null as 1).
int RetornaCalculoPrimeiroVencimento(int idPlanoPagto);

// --- the generation (a step of the calculation) ------------------------------

// What the generation needs of the operation form's working fields.
struct ContextoParcelas {
    QString stFinanceiro;          // sStFinanceiro: st_financeiro of the operation type
    QDate dataPrimeiraParcela;     // dDataPrimeiraParc: DT_VENCTO1 when the document was loaded
};

// `GeraParcelasPlanoPagto`: builds the installments of the document from its
// payment plan, reading the header from the database on IBTransaction.
// Nothing happens without a plan. Refusals (boleto on a payable, a first
// value on a single installment or not below the total or above the net
// value, settled installments or ones of a payment type blocked for the
// commercial side among the old rows, the installment save's own refusals)
// show their message and throw platform::SilentAbort. The old rows are
// deleted and the new ones written through dmFinanceiro->IBQ_Financeiro_NF
// and SalvaParcelaOperacao as one unit of work on IBTransaction that is not
// committed here: a refusal half-way leaves the old installments as they
// were. With the plan's first-value percentage the header's VL_PRIMEIRA_PARC
// is written (on IBTransaction too).
void GeraParcelasPlanoPagto(int idNfComercio, const ContextoParcelas& ctx);

// --- buttons of tab "5.Pagamentos" that act on the whole document ---------

// "Excluir todas as parcelas": refuses without installments ("Não existe
// parcelas neste documento.") and outside situations ABERTO (1) and EM
// EDIÇÃO (6); asks for confirmation (No ends quietly, returning false);
// deletes the open installments whose payment type is not blocked for the
// commercial side, commits and reloads IBQ_Financeiro_NF when it
// is open. Settled and blocked installments stay. A pending installment
// edit is saved first by the caller (SalvaParcelaOperacao).
bool ExcluiTodasParcelas(int idNfComercio);

// `AlteraTipoMovimentoProdutoParcela`: a document closed instead of deleted
// keeps its rows as kind 5 (entry side: stock types 1, 3, 5) or 6; the
// header's id_tp_mov_estoque and its installments' id_tp_mov_financ take
// that kind. Written in the forms transaction and committed by the caller,
// with the archiving it is part of.
void AlteraTipoMovimentoProdutoParcela(int idNfComercio);

// `RestauraTiposMovimentoNatureza`: a reopened document takes back its
// operation type's stock type and, when the type has a motive, that
// motive's financial kind on its installments; logs event 35 "Reedição".
// Committed as one unit of work.
void RestauraTiposMovimentoNatureza(int idNfComercio);

}  // namespace finance
