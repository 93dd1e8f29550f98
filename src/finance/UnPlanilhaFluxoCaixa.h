#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"
#include "shell/UnRestricoesUsuario.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// "Gerar Planilha de Previsão do Fluxo de Caixa": the daily forecast of a
// period (mov_previsao_despesa by its adjusted date) as a workbook, each day
// closed by its total row with sum formulas, the day's balance and the
// running balance from the typed initial balance.
namespace finance {

struct LinhaPrevisaoFluxo {
    QDate data;        // DT_AJUSTADA
    QString motivo;    // DS_MOTIVO_FINANC
    QString empresa;   // NM_PESQUISA of the company
    platform::Decimal recPrevista, recLancada, programado, lancado;
};

// The forecast rows of the period in date and reason-key order, of one
// company or of all. The user's financial access limits them: a
// payables-only user sees no receipts, a receivables-only user no
// expenses (a row left with nothing is left out), a user without financial
// access nothing, a user of released reasons only those reasons.
std::vector<LinhaPrevisaoFluxo> LePrevisaoFluxo(platform::db::Transaction& tr, const QDate& inicial, const QDate& final,
                                                std::optional<int> empresa,
                                                const TRestricaoAcessoFinanceiroUsuario& restricao);

extern const char* const kSemRegistroPlanilhaFluxo;  // "Não foi encontrado nenhum registro ..."
extern const char* const kNomePlanilhaFluxo;         // the default report name
constexpr int kCorTotalFluxo = 0x92CDDC;             // the total rows' fill (red 146, green 205, blue 220)

// Writes the sheet to `caminho` (rows 1 and 2, the data and day totals).
// Throws platform::workbook::WorkbookError when it cannot be written.
void GravaPlanilhaFluxoCaixa(const QString& caminho, const std::vector<LinhaPrevisaoFluxo>& linhas,
                             const QDate& inicial, const platform::Decimal& saldoInicial);

}  // namespace finance
