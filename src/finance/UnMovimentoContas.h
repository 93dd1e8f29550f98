#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QString>
#include <utility>
#include <vector>

// What the current-account movements screen asks of the database: the quick
// search over mov_conta, the three balances of an account (or of every
// account) with their last dates, and a movement's link to its documents.

namespace finance {

// The quick search's boxes as typed.
struct BuscaRapidaConta {
    int conta = 0;                 // 0: every account
    QDate movimento;               // invalid: any
    bool ePosteriores = false;     // that day and every later one
    QDate extrato;                 // invalid: any
    bool semData = false;          // only movements not yet reconciled
    QString documento;             // the number's start, any case
    QString valor;                 // "1.234,56"; empty or 0: any
};

// The statement of the movements' dataset for a quick search, with its
// parameters (every typed value is bound). A value that is not a number is
// refused with a message.
struct ConsultaMovConta {
    QString sql;
    platform::db::Params params;
};
ConsultaMovConta sqlBuscaRapidaConta(const BuscaRapidaConta& busca);
// Every movement, by date and number (the screen's first listing).
QString sqlMovimentosConta();
// The one movement another screen asks the movements screen to show.
ConsultaMovConta sqlMovimentoConta(int idMovConta);

// The balances of an account (0: every account) on a reference date: current
// (movements up to the date), future (every movement) and statement
// (movements reconciled up to the date), each with the last date it counts.
struct SaldosConta {
    platform::Decimal atual, futuro, extrato;
    QDate ultimoMovimento, ultimoMovimentoFuturo, ultimoExtrato;
};
SaldosConta saldosConta(platform::db::Transaction& tr, int conta, const QDate& referencia);

// "Credor" for zero or more, "Devedor" below zero.
QString rotuloSaldo(platform::Decimal saldo);

// The documents pointing at a movement.
int documentosDoMovimento(platform::db::Transaction& tr, int idMovConta);

// The account's internet-banking address as a web address (http or https
// only); empty when the account has none or it names another scheme.
QString internetBankingConta(platform::db::Transaction& tr, int conta);

// The agency and account of an account for the balance panel.
struct DadosConta {
    QString agencia, dvAgencia, conta, dvConta;
};
DadosConta dadosConta(platform::db::Transaction& tr, int conta);

// A movement motive's kind (1 debit, 2 credit, 0 none) and default history.
struct MotivoConta {
    int tipo = 0;
    bool temTipo = false;  // the motive exists and its kind is filled (0 included)
    QString historico;
};
MotivoConta motivoConta(platform::db::Transaction& tr, int idMotivoConta);

// The account holder of an account (0 without one).
int titularConta(platform::db::Transaction& tr, int conta);

// The financial motives of one kind (1 payment, 2 receipt), by description:
// (key, description).
std::vector<std::pair<int, QString>> motivosFinanceirosDoTipo(platform::db::Transaction& tr, int tipo);

// What a new pre-dated cheque takes from a movement's account: the bank,
// agency and account, and the holder as issuer (search name and CNPJ/CPF).
struct ChequeDaConta {
    QString banco, agencia, conta;
    int titular = 0;
    QString emitente, cnpjCpf;
};
ChequeDaConta chequeDaConta(platform::db::Transaction& tr, int conta);

}  // namespace finance
