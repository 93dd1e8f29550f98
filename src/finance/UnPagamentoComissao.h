#pragma once

#include "platform/core/Decimal.h"
#include "shared/UnDatas.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>
#include <vector>

// The commission payables of a period: one payable per seller for the
// commission postings credited in the period for one own company, with the
// income-tax retention, under the protocol of one payment run
// (mov_comissao_gerada); and the cancelling of a run as a whole.
//
// A run is one unit of work on a transaction of its own: the run's row, the
// stamps of the postings it pays (and of their documents, installments and
// settlements) and the payables commit together or not at all. Runs of one
// company follow each other through a lock row taken first in the same
// transaction, so two workstations never pay the same postings twice.
// Only the postings summed are stamped: a billing or receipt posting of a
// document not delivered (st_entrega "N") stays open for a later run.

namespace finance {

struct ParametrosPagamentoComissao {
    QDate inicial, final;
    int idEmpresa = 0;
    int idMotivo = 0;
    QDate vencimento;
    // The collection situation given to the payables (none: left at 0
    // without a date).
    std::optional<int> situacaoCobranca;
    int idUsuario = 0;
    QDate hoje = shared::hoje();
};

// One seller's commission and retention.
struct ContaPagarVendedor {
    int idVendedor = 0;
    QString nome;
    int regimeFederal = 0;  // -251 Simples Nacional: nothing retained
    platform::Decimal faturamento, recebimento;
    platform::Decimal acrescimo, acrescimoIRRF;  // additions without / with retention
    platform::Decimal desconto, descontoIRRF;    // deductions (positive) without / with retention
    platform::Decimal poRetencao;                // the rate applied
    platform::Decimal total, irrf, liquido;
    int idFinanceiro = 0;                        // the payable written (0 in a preview)
};

struct ResultadoPagamentoComissao {
    int protocolo = 0;
    std::vector<ContaPagarVendedor> vendedores;
};

// The regime whose sellers have nothing retained.
constexpr int kRegimeSimplesNacional = -251;

// The total, the retention and the net of one seller, given the company's
// rate and minimum retention: billing, receipts and the settlements marked
// for retention form the base; a retention below the minimum is not made.
void CalculaContaPagarVendedor(ContaPagarVendedor& conta, platform::Decimal poRetencaoEmpresa,
                               platform::Decimal minimoRetencao);

// The postings of a company credited in a period that are to be paid
// (payable, not cancelled, received), paid already or not, over
// `mov_comissao mc` with the parameters :inicial, :final and :empresa. A
// payment run takes those still open of delivered documents; the
// commission statement shows them all.
QString CondicaoComissoesPeriodo();

// The input checks, in order; refuses (the message gate and the silent
// abort) naming what is missing. `rotuloEmpresa` is the company label's
// caption.
void VerificaParametrosPagamentoComissao(const ParametrosPagamentoComissao& p, const QString& rotuloEmpresa);

// What a run would pay now, per seller (by name), read on `tr`.
std::vector<ContaPagarVendedor> PreviaContasPagarComissao(platform::db::Transaction& tr, const ParametrosPagamentoComissao& p);

// Called after each seller's payable: done, of how many.
using ProgressoPagamentoComissao = std::function<void(int feitos, int total)>;

// The run. Refuses "Nenhum registro encontrado." when nothing is payable
// (nothing written); any failure leaves nothing of the run.
ResultadoPagamentoComissao GeraContasPagarComissao(platform::db::Database& database, const ParametrosPagamentoComissao& p,
                                                   const ProgressoPagamentoComissao& progresso = {});

// Undoes run `protocolo` as one unit: its payables and its row go, every
// posting, document, installment and settlement it stamped is free again.
// Refused, naming the document, while one of its payables is settled.
void CancelaComissaoGerada(platform::db::Database& database, int protocolo);

// A payment run as the cancelling screen lists it.
struct ComissaoGerada {
    int protocolo = 0;
    QDate geracao, inicial, final, vencimento;
    QString usuario, empresa;
};

// The runs, newest first.
std::vector<ComissaoGerada> ListaComissoesGeradas(platform::db::Transaction& tr);

// The history text of a run's payables.
QString HistoricoContaPagarComissao(const QDate& inicial, const QDate& final);

}  // namespace finance
