#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <vector>

struct TRestricaoAcessoFinanceiroUsuario;

// The balances of the current accounts at a reference date, for the two
// balance screens: from the account movements (the balance procedures over
// mov_conta) and from the settled titles of mov_financeiro (settlements
// made on the financial screen write no account movement, so the two
// differ). The tick summaries and the balance objective are plain
// functions. A user without financial access sees no account.

namespace finance {

// "Consulta Saldo das Contas Correntes": one row per account.
struct SaldoContaMovimento {
    int idConta = 0;
    QString nome;
    platform::Decimal atual, futuro, extrato;
    QDate dataAtual, dataFuturo, dataExtrato;  // latest movement of each; invalid when none
    bool marcada = false;
};

// The accounts of the group (0: all), by name, with the procedures'
// balances at the date.
std::vector<SaldoContaMovimento> SaldosContasMovimento(platform::db::Transaction& tr, const QDate& referencia, int idGrupo,
                                                       const TRestricaoAcessoFinanceiroUsuario& restricao);

// "Saldo das Contas Correntes": one row per account.
struct SaldoContaTitulos {
    QString grupo;
    int idConta = 0;
    QString nome;
    int idBanco = 0;
    int idTitular = 0;
    platform::Decimal atual, extrato;
    bool marcada = false;
};

// The accounts of the group (0: all), by group and name, with received
// minus paid over the titles settled (statement dated) up to the date; the
// user's restriction limits the titles counted.
std::vector<SaldoContaTitulos> SaldosContasTitulos(platform::db::Transaction& tr, const QDate& referencia, int idGrupo,
                                                   const TRestricaoAcessoFinanceiroUsuario& restricao);

// The tick summary: ticked, unticked and all, each a count and balances.
struct LadoResumo {
    int qtde = 0;
    platform::Decimal atual, futuro, extrato;
};
struct ResumoMarcacao {
    LadoResumo marcadas, desmarcadas, total;
};

template <class Linha>
ResumoMarcacao ResumoContas(const std::vector<Linha>& linhas);

// The row's balances moved to the side its tick now says.
void MudaMarcacao(ResumoMarcacao& r, const SaldoContaMovimento& linha);
void MudaMarcacao(ResumoMarcacao& r, const SaldoContaTitulos& linha);

// "S", "N" or "I" (invert) on every row.
template <class Linha>
void MarcaContas(std::vector<Linha>& linhas, QChar modo)
{
    for (Linha& l : linhas)
        l.marcada = modo == QLatin1Char('I') ? !l.marcada : modo == QLatin1Char('S');
}

// The balance objective: the ticked statement (0) or current (1) balance
// against the amount. Visible only for an amount above zero; a zero
// difference keeps the label as it was (changed false).
struct ObjetivoSaldo {
    bool visivel = false;
    bool mudou = false;
    QString texto;
    bool vermelho = false;  // "Falta" in red, "Sobra" in green
};
ObjetivoSaldo CalculaObjetivoSaldo(const ResumoMarcacao& r, int tipoSaldo, platform::Decimal objetivo);

// The four lines of the account's details.
struct DetalhesConta {
    QString nome, banco, dados, titular;
};
DetalhesConta DetalhesDaConta(platform::db::Transaction& tr, int idConta);

}  // namespace finance
