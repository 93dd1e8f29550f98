#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <optional>
#include <vector>

namespace platform::db {
class DataSet;
class Transaction;
}

// The cost-centre shares of a financial document (mov_financeiro_centro_custo).
// A document's ID_TP_RATEIO says where they come from: -1 its own cost
// centre at 100 %, -2 a split made by hand, a positive value the stored
// apportionment type's percentages, 0 or empty none. The amount shared is
// VL_DOCUMENTO + VL_OUTROS.

namespace finance {

inline constexpr int kRateioCentroUnico = -1;
inline constexpr int kRateioManual = -2;

// "Não é possível efetuar a baixa por que os valores do rateio por centro de
// custo não conferem."
extern const QString kRateioNaoConfere;

// Rebuilds the shares of a stored document in the caller's unit of work
// (nothing committed): removed and made again for -1 and a stored type (the
// type's shares add up to the amount, the remainder on the last in key
// order), removed for none, kept for a split by hand. A failing share fails
// the caller's unit.
void GeraCentrosCustoFinanceiro(platform::db::Transaction& tr, int idFinanceiro);

// The check of a split by hand before a document is stored settled: its
// shares must add up to the amount and to 100 %, else kRateioNaoConfere is
// refused. Other kinds, and open documents, pass.
void VerificaRateioManual(platform::db::Transaction& tr, const platform::db::DataSet& documento);

// --- the split dialog --------------------------------------------------------

struct RateioCentroCusto {
    int id = 0;
    int idCentroCusto = 0;
    QString nomeCentroCusto;
    platform::Decimal valor;
    platform::Decimal percentual;
};
// The document's shares in key order, with the cost centres' names.
std::vector<RateioCentroCusto> RateiosDocumento(platform::db::Transaction& tr, int idFinanceiro);

// The document's amount to share and whether it is settled.
struct TotalRateio {
    platform::Decimal total;
    bool baixado = false;
};
TotalRateio TotalRateioDocumento(platform::db::Transaction& tr, int idFinanceiro);

// The share a new line proposes: what remains of the amount and of 100 %.
RateioCentroCusto propostaRateio(const std::vector<RateioCentroCusto>& rateios, platform::Decimal total);
// A percentage's amount and an amount's percentage, in cents; a typed
// amount over a document of amount zero is refused.
platform::Decimal valorDoPercentual(platform::Decimal total, platform::Decimal percentual);
platform::Decimal percentualDoValor(platform::Decimal total, platform::Decimal valor);

// Stores one share (a new one when its id is 0) or deletes one, each
// committed at once on a transaction of its own. A share needs its cost
// centre, amount and percentage ("Todos os Campos são Obrigatórios").
// Returns the share's id.
int GravaRateio(int idFinanceiro, const RateioCentroCusto& rateio);
void ExcluiRateio(int idRateio);

// "Fechar": a settled document whose shares do not add up to its amount is
// refused ("A soma do valor total dos centros de custos não confere com o
// valor total do documento.").
void ConfereTotalRateio(platform::db::Transaction& tr, int idFinanceiro);

// --- apportionment types ------------------------------------------------------

// The percentage a new line of a type proposes: 100 - the type's total. Type
// -1 takes one cost centre only ("Este tipo de rateio tem somente um centro
// de custo", refused with the information icon).
platform::Decimal propostaPercentualTipo(int idTipo, int linhas, platform::Decimal total);

// The cost centres of a type (key, centre, its name, percentage) in key
// order, and their total.
struct LinhaTipoRateio {
    int id = 0;
    int idCentroCusto = 0;
    QString nomeCentroCusto;
    platform::Decimal percentual;
};
std::vector<LinhaTipoRateio> LinhasTipoRateio(platform::db::Transaction& tr, int idTipo);
platform::Decimal totalLinhasTipo(const std::vector<LinhaTipoRateio>& linhas);
// Stores a line of a type (a new one when its id is 0; its key from the
// table's generator) or deletes one, each committed at once. A line needs its
// cost centre. Returns the line's id.
int GravaLinhaTipoRateio(int idTipo, const LinhaTipoRateio& linha);
void ExcluiLinhaTipoRateio(int idLinha);

}  // namespace finance
