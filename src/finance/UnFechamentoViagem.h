#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <array>
#include <optional>
#include <vector>

// Sales trips (mov_atualiza_kit rows, never written here): the financial
// closing of a trip and the transfer of its balance to another trip of the
// same collaborator. The closing's totals are all worked out by
// CalculaFechamentoViagem; the layout only prints them.
namespace finance {

struct Viagem {
    bool existe = false;
    int id = 0;
    int idEmpresa = 0, idVendedor = 0;
    QString empresa, vendedor, regiao, kit;
    QDateTime inicio, fim;  // fim: invalid while the trip is open
};
Viagem LeViagem(platform::db::Transaction& tr, int idViagem);

// A trip number as typed: digits only, within an integer; 0 for anything else.
int NumeroViagem(const QString& texto);

// "( Receber do Colaborador )" above 0, "( Pagar ao Colaborador )" below,
// "( Sem Saldo a Transportar )" at 0.
QString LegendaSaldoFinal(platform::Decimal saldo);

struct LinhaFechamento {
    QDate data;
    platform::Decimal valor;
    QString tipo;  // "Pagto" / "Recebto" (movements only)
    QString formaPagto, documento, motivo, historico;
};
struct LinhaResumo {
    QString descricao;
    platform::Decimal valor;
};
struct LinhaCobranca {
    QDate data;
    platform::Decimal valorRecebido;
    QString formaPagto, documento, cliente;
    QDate vencimento;
    platform::Decimal valorOriginal;
};

// The payment types 1 to 5 of the closing: cash, cheque at sight,
// post-dated cheque, credit card, debit card.
inline constexpr std::array<int, 5> kTiposPagtoFechamento{-4, -5, -6, -8, -9};

struct FechamentoViagem {
    std::vector<LinhaFechamento> movimentos, despesas;
    std::vector<LinhaResumo> porMotivo, porForma;
    std::vector<LinhaCobranca> cobrancas;
    platform::Decimal totalPago, totalRecebido, totalDespesas, despesasDinheiro, totalCobrado;
    std::array<platform::Decimal, 5> cobrado{}, vendas{};
    platform::Decimal saldoAnterior, saldoFinal;
    QString legenda;
};

// The closing of a trip (0: every trip) over a period (either end may be
// missing): the movements with the collaborator, the informed expenses and
// their summaries, the collections the trip's seller received, the sales
// by payment type, the balance before the start and the final balance.
FechamentoViagem CalculaFechamentoViagem(platform::db::Transaction& tr, int idViagem, const QDate& inicio, const QDate& fim);

// --- balance transfer -------------------------------------------------------------------------

// The balance a transfer carries from a trip: CalculaSaldoViagem from its
// start with the balance before it, up to its end (today while it is open).
platform::Decimal SaldoViagemATransferir(const Viagem& viagem);

// The two motives kept in the parameters.
struct MotivosTransferenciaSaldo {
    int saida = 0, entrada = 0;
};
MotivosTransferenciaSaldo LeMotivosTransferenciaSaldo(platform::db::Transaction& tr);
void GravaMotivosTransferenciaSaldo(platform::db::Transaction& tr, const MotivosTransferenciaSaldo& m);

// Why a transfer cannot run, or nothing: the message and the box to go to
// (0 origin, 1 destination, 2 exit motive, 3 entry motive, -1 none).
struct RecusaTransferencia {
    QString mensagem;
    int foco = -1;
};
std::optional<RecusaTransferencia> ValidaTransferenciaSaldo(platform::db::Transaction& tr, const QString& origem,
                                                              const QString& destino, const MotivosTransferenciaSaldo& m);

// The two settled cash documents N/1 (origin) and N/2 (destination) for a
// balance, written on `tr` (the caller commits both or neither). A zero
// balance writes nothing and answers an empty list. The documents' keys.
std::vector<int> GeraLancamentosTransferencia(platform::db::Transaction& tr, int origem, int destino, platform::Decimal saldo,
                                              const MotivosTransferenciaSaldo& m, int usuario);

}  // namespace finance
