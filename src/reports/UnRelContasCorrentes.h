#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <vector>

// The current-account reports: the statement of one account by statement
// date (with its workbook), the movements of one account by movement date,
// the balances of every account and the movements of one motive. A
// movement of type 1 is a debit, any other type a credit; type 0 never
// takes part. Balances come from the procedures ATUALIZA_SALDO_DISPONIVEL,
// ATUALIZA_SALDO_EXTRATO and ATUALIZA_SALDO_FUTURO; every key and date is
// bound.
namespace reports {

// The balances of an account at the end of a day: available (by movement
// date) and statement (by statement date).
struct SaldosContaCorrente {
    platform::Decimal disponivel;
    platform::Decimal extrato;
};
// One call of each procedure.
SaldosContaCorrente AtualizaSaldosConta(platform::db::Transaction& tr, int conta, const QDate& referencia);
platform::Decimal SaldoDisponivelConta(platform::db::Transaction& tr, int conta, const QDate& referencia);
platform::Decimal SaldoExtratoConta(platform::db::Transaction& tr, int conta, const QDate& referencia);

// The available balance after each movement of a statement: one
// procedure call per distinct movement date, remembered for the run.
class SaldosDisponiveisPorData {
public:
    SaldosDisponiveisPorData(platform::db::Transaction& tr, int conta) : tr_(tr), conta_(conta) {}
    platform::Decimal saldo(const QDate& data);
    int chamadas() const { return int(saldos_.size()); }

private:
    platform::db::Transaction& tr_;
    int conta_;
    std::map<QDate, platform::Decimal> saldos_;
};

// "1.234,56 C" for a balance of zero or more, "1.234,56 D" for the
// absolute value of a negative one.
QString TextoSaldoCD(const platform::Decimal& saldo);

// A report name as a sheet name: at most 31 characters, none of
// "[]:*?/\", no apostrophe at either end; "Plan1" when nothing is left.
QString NomeAbaPlanilha(const QString& nome);

// The account chosen in a dialog.
struct ContaCorrenteRelatorio {
    int id = 0;
    QString nome;
};
// Every account by name.
std::vector<ContaCorrenteRelatorio> ContasCorrentesRelatorio(platform::db::Transaction& tr);
// The account motives by description.
std::vector<ContaCorrenteRelatorio> MotivosContaRelatorio(platform::db::Transaction& tr);

// The statement's movements of one account whose statement date lies in the
// period, by statement date: DT_EXTRATO, DS_HISTORICO, NO_DOCUMENTO,
// VL_MOVIMENTO, ID_TP_MOV_CONTA, VL_DEBITO, VL_CREDITO, CD_AGENCIA,
// DV_AGENCIA, CD_CONTA, DV_CONTA, ID_BANCO, DS_MOTIVO_CONTA, DT_MOVIMENTO,
// NM_PESQUISA.
struct ConsultaContaCorrente {
    QString sql;
    platform::db::Params parametros;
};
ConsultaContaCorrente MontaSQLExtrato(int conta, const QDate& inicial, const QDate& final);

// The heading of an account: its bank's name (empty without one) and the
// agency and account numbers.
struct CabecalhoConta {
    QString banco, agencia, dvAgencia, conta, dvConta;
};
CabecalhoConta LeCabecalhoConta(platform::db::Transaction& tr, int conta);

// The statement workbook: row 1 the titles, row 2 "Saldo Anterior", one
// row per movement, a "Total do Dia" row after each statement date and
// "Total do Período". The file is written only when the period has a
// movement; the number of movements written (0: nothing written).
struct OpcoesPlanilhaExtrato {
    int conta = 0;
    QDate inicial, final;
    QString nomeRelatorio;
    QString caminho;
};
// Called once with the number of movements, then once per movement.
using PassoPlanilha = std::function<void(int total)>;
int GeraPlanilhaExtrato(platform::db::Transaction& tr, const OpcoesPlanilhaExtrato& opcoes, const PassoPlanilha& passo = {});

// The movements of one account by movement date: the statement's columns
// plus ID_MOTIVO_CONTA and ID_FAVORECIDO.
ConsultaContaCorrente SqlMovimentoContaCorrente(int conta, const QDate& inicial, const QDate& final);

// The balances of every account at a reference date, by account name: one
// call of each procedure per account.
struct SaldoContaCorrenteRelatorio {
    int id = 0;
    QString nome;
    platform::Decimal atual, futuro, extrato;
};
std::vector<SaldoContaCorrenteRelatorio> SaldosContasCorrentes(platform::db::Transaction& tr, const QDate& referencia);

// The movements of one account and one motive in a period of movement
// dates, by movement date (type 0 left out).
ConsultaContaCorrente SqlMovimentosPorMotivo(int conta, int motivo, const QDate& inicial, const QDate& final);

}  // namespace reports
