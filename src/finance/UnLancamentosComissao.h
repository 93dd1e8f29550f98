#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QStringList>
#include <functional>

// The run that turns printed commercial operations and commission
// settlements of a period into commission postings (mov_comissao):
// per seller slot, one posting on billing or one per installment on
// receipt; one posting per settlement.
//
// Runs of several workstations follow each other (a lock row held on a
// transaction of its own). A document's postings are written together, or
// not at all: a settlement that has its posting is never posted again, nor
// is a seller's billing posting or an installment's receipt posting that
// exists (an installment settled after its open posting was made lost that
// posting, and the next run posts it received); a document that failed is
// left as it was for the next run.

namespace finance {

struct PeriodoLancamentoComissao {
    QDate inicial;
    QDate final;
    int idEmpresa = 0;  // 0: every own company
};

struct ResultadoLancamentoComissao {
    int documentos = 0;  // documents the period offered
    int acertos = 0;     // settlements the period offered
    int lancamentos = 0; // postings written
    // Documents whose total is zero: their receipt postings were left out
    // ("série/número").
    QStringList semValorTotal;
};

// Called after each document and each settlement: done, of how many.
using ProgressoLancamento = std::function<void(int feitos, int total)>;

ResultadoLancamentoComissao GeraLancamentosComissao(platform::db::Database& database, const PeriodoLancamentoComissao& periodo,
                                                    const ProgressoLancamento& progresso = {});

}  // namespace finance
