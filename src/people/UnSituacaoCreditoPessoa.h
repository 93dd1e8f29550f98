#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <functional>
#include <vector>

// The credit situation of a person on the people register: the credit its
// open receivables use against its limit, the validation of its credit for
// the configured number of days, its balance of credit-type payments
// (returns, loyalty programme, other credits) at each own company, and the
// restriction notices shown when the register opens on it.

namespace people {

// "Utilizado: " and "Disponível: " of a limit and the credit used.
struct CreditoUtilizado {
    platform::Decimal utilizado;
    QString textoUtilizado;   // "Utilizado: " + the amount
    QString textoDisponivel;  // empty when the limit is 0 or less
    bool disponivelVermelho = false;  // nothing left to use
};

// The figures for a limit and the credit used: available is the limit less
// the used credit, shown as 0 in red when nothing is left.
CreditoUtilizado CalculaCreditoUtilizado(platform::Decimal limite, platform::Decimal utilizado);

// The same with the person's open receivables whose payment type is not a
// guaranteed one (RetornaPendenciaReceberPessoa) as the credit used.
CreditoUtilizado MostraCreditoUtilizado(int idPessoa, platform::Decimal limite);

// One own company's line of the client's balance.
struct SaldoClienteEmpresa {
    int idEmpresa = 0;
    QString nmPesquisa;
    platform::Decimal saldoCliente;
};

// The statement of the balance per own company (parameter iidPessoa): every
// person with ct_empresa 'S' and minus the sum of the person's settled
// movements of types 1 and 2 at that company paid with the credit payment
// type (id_tp_pagto_nfe -454), settled type 1 counting positive and type 2
// negative; 0 where there is none.
QString SqlSaldoProgramaFidelidadePessoa();

// That balance, read on the connection's default transaction.
std::vector<SaldoClienteEmpresa> SaldoProgramaFidelidadePessoa(int idPessoa, platform::db::Database& conexao);

// The client's balance over all own companies.
struct SaldoTotalCliente {
    platform::Decimal total;
    QString texto;  // "R$ ###,###,##0.00"
    bool negativo = false;  // "SALDO NEGATIVO" shows
};
SaldoTotalCliente SaldoTotalFidelidadePessoa(int idPessoa, platform::db::Database& conexao);

// The caption of the validation button for the configured days; empty when
// there are none (the button keeps its design caption).
QString LegendaValidarProximosDias(int dias);

// "Validar para os próximos nnn dias": the person in edit with its
// DT_VALIDADE_CREDITO set to `hoje` plus the configured days (today itself
// when none are configured). The caller saves it.
void ValidaCreditoProximosDias(platform::db::DataSet& pessoa, const QDate& hoje);

// The restriction window of a person for a kind (2 restricted, 3 blocked),
// answering whether it showed. The finance area installs it at start-up;
// without it nothing is shown.
void setVerificacaoRestricaoCredito(std::function<bool(int idPessoa, int tipo)> verificacao);

// On showing the register on a person: the window of credit with
// restrictions, then that of blocked credit, each when its condition holds.
void VerificaRestricoesCredito(int idPessoa);

// The legend of the credit validity date: "Válido por mais N dias" and
// "Válido apenas para hoje" in green, "Venceu a N dias" in red, nothing for
// no date (the colour left as it was).
struct ValidadeCredito {
    enum class Cor { Inalterada, Verde, Vermelha };
    QString texto;
    Cor cor = Cor::Inalterada;
};

// The finance area installs the rule of the legend at start-up; without it
// the legend is empty.
void setLegendaValidadeCredito(std::function<ValidadeCredito(const QDateTime& validade, const QDate& hoje)> legenda);

// The legend of a validity date seen on the day given.
ValidadeCredito MostraValidadeCredito(const QDateTime& validade, const QDate& hoje);

}  // namespace people
