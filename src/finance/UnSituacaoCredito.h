#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <vector>

namespace platform::db {
class Transaction;
}

// The clients' credit status kept by the overdue receivables: the run that
// blocks clients with receivables overdue beyond the days the system allows
// and releases those who have none, and the day's changes it logged (event
// 21 of the control log).
namespace finance {

inline constexpr int kSituacaoCreditoLiberado = 1;
inline constexpr int kSituacaoCreditoBloqueado = 3;
inline constexpr int kEventoSituacaoCredito = 21;

// One overdue receivable as the block reason lists it.
struct ContaAtrasada {
    QDate vencimento, emissao;
    platform::Decimal valor;
    QString documento;
};

// "Crédito bloqueado por motivo de mais de <dias> dias de atraso nos
// pagamentos abaixo: (Atualizado em dd/mm/yyyy)" and one "Vencto: " line per
// receivable, in the order given.
QString MotivoBloqueioCredito(int dias, const QDate& dia, const std::vector<ContaAtrasada>& contas);
QString MotivoLiberacaoCredito(const QDate& dia);

struct ResultadoSituacaoCredito {
    int bloqueados = 0;
    int liberados = 0;
};

// The run at `agora` for `usuario`. Each client's new status, reason and
// log row are one unit, committed before the next client; a failure stops
// the run with a message naming the clients already changed, and leaves the
// failing client as he was.
ResultadoSituacaoCredito AtualizaSituacaoCredito(platform::db::Transaction& tr, int usuario, const QDateTime& agora);

// The credit-status changes logged between two days (by `usuario`, or by
// anyone for 0), by client name then time.
struct AlteracaoCredito {
    QString codigo, nome, cnpjCpf, motivo;
    QDateTime quando;
};
std::vector<AlteracaoCredito> AlteracoesCredito(platform::db::Transaction& tr, const QDate& inicial, const QDate& final,
                                                int usuario);

// The users to choose from, by name.
std::vector<std::pair<int, QString>> UsuariosSistema(platform::db::Transaction& tr);

}  // namespace finance

namespace finance {
// The days a receivable may be overdue before its client is blocked (null
// counts as 0).
int DiasAtrasoBloqueioCredito(platform::db::Transaction& tr);
}  // namespace finance
