#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"
#include "reports/UnSelecaoOperacoes.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// The evaluation reports of the commercial area: the sales of a period per
// advertising channel, the operations of a period with their process
// phase and the summary per phase, and the cash receipts of the
// operations of a channel. Every statement goes through the operation
// selection (MontaSelecaoOperacoes), so the user's operation types and his
// seller restriction apply; dates and keys are bound.
namespace reports {

// The share of a part in a total, times 100 and rounded to two places; 0
// when the total is 0.
platform::Decimal PorcentagemAvaliacao(platform::Decimal parte, platform::Decimal total);

// --- "Avaliação dos Canais de Divulgação" ---------------------------------------------------

struct FiltroAvaliacaoCanais {
    QDate inicial, final;
    std::optional<int> empresa, natureza;
    UsuarioOperacoes usuario;
};

struct LinhaAvaliacaoCanal {
    QString canal;  // as stored; empty for sales without a channel
    int qtde = 0;
    platform::Decimal valor;
};

struct AvaliacaoCanais {
    std::vector<LinhaAvaliacaoCanal> linhas;  // by channel name
    int qtdeTotal = 0;
    platform::Decimal valorTotal;
};

// Sales-statistics operations, not returned, printed or archived (3, 5),
// issued in the period, grouped by the channel's name (two channels of one
// name are one line).
AvaliacaoCanais LeAvaliacaoCanais(platform::db::Transaction& tr, const FiltroAvaliacaoCanais& f);
// The channel's name as printed: "<Não Informado>" for none.
QString NomeCanalAvaliacao(const QString& canal);

// --- "Avaliação de Operações Comerciais" ----------------------------------------------------

struct FiltroAvaliacaoOperacoes {
    QDate inicial, final;
    std::optional<int> natureza, classe, pessoa, vendedor, fase;
    UsuarioOperacoes usuario;
};

struct OperacaoAvaliacao {
    int idNfComercio = 0;
    QDate emissao;
    int numero = 0;
    QString pessoa;
    platform::Decimal valor;
    QString fase;  // as stored
    QDate dataFase;
    QString observacoes;
};

struct FaseAvaliacao {
    QString fase;  // the printed label
    int qtde = 0;
    platform::Decimal total;
};

// Every operation issued in the period (any type, situation or return
// mark) under the filters, by date, number and person.
std::vector<OperacaoAvaliacao> LeAvaliacaoOperacoes(platform::db::Transaction& tr, const FiltroAvaliacaoOperacoes& f);
// The same operations per phase label (blank and missing phases are one
// "<Não Informada>" line), in the order of the labels.
std::vector<FaseAvaliacao> LeResumoFasesAvaliacao(platform::db::Transaction& tr, const FiltroAvaliacaoOperacoes& f);
// The phase's label: "<Não Informada>" when empty after trimming.
QString NomeFaseAvaliacao(const QString& fase);

// --- "Recebimentos por Canal de Divulgação" -------------------------------------------------

struct FiltroRecebimentosCanal {
    QDate inicial, final;
    int empresa = 0;  // 0: every company
    int canal = 0;    // 0: every channel
    // The login's financial restriction on mf and tmf (empty: none).
    QString restricaoFinanceira;
    UsuarioOperacoes usuario;
};

// Columns ID_FINANCEIRO, DT_BAIXA, NO_DOCUMENTO, NM_PESQUISA, VL_BAIXA:
// receivables (type 2) settled in cash (payment type -4) in the period,
// linked to an operation, by settlement date and document number.
struct SelecaoRecebimentosCanal {
    QString sql;
    platform::db::Params params;
};
SelecaoRecebimentosCanal MontaRecebimentosCanal(const FiltroRecebimentosCanal& f);

}  // namespace reports
