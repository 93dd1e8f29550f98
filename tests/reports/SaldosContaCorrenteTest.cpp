#include "platform/db/Sql.h"
#include "reports/UnRelContasCorrentes.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::Decimal;
using testsupport::dec;

namespace {

// One account with a movement of each type a row may carry: a credit (2), a
// debit (1), a type no register offers (3), type 0 and no type. The
// balances and the reports' lists count them alike: the opening balance
// plus what a report lists is the balance at the end of its period.
class SaldosContaCorrente : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql{QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (950, 'TITULAR', 'TITULAR')"),
                        QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (901, 'CONTA', 950)"),
                        QStringLiteral("insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA) values (9801, 'MOTIVO')")};
        const struct {
            int id;
            const char* data;
            const char* tipo;
            const char* valor;
        } movimentos[] = {
            {1, "2025-02-20", "2", "1000"}, {2, "2025-03-05", "1", "200"},    {3, "2025-03-06", "3", "70"},
            {4, "2025-03-07", "0", "999"},  {5, "2025-03-08", "null", "555"},
        };
        for (const auto& m : movimentos)
            sql << QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, DT_EXTRATO, ID_TP_MOV_CONTA, VL_MOVIMENTO,"
                                  " ID_MOTIVO_CONTA, DS_HISTORICO) values (%1, 901, '%2', '%2', %3, %4, 9801, 'H')")
                       .arg(m.id)
                       .arg(QLatin1String(m.data), QLatin1String(m.tipo), QLatin1String(m.valor));
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }
};

Decimal somaListada(const reports::ConsultaContaCorrente& c)
{
    Decimal soma;
    for (platform::db::Rows r = platform::db::open(shared::mainConnection().IBTransaction, c.sql, c.parametros); r; r.next())
        soma += r["VL_CREDITO"].asDecimal() - r["VL_DEBITO"].asDecimal();
    return soma;
}

TEST_F(SaldosContaCorrente, SaldoDeAberturaMaisOListadoEOSaldoDoFim)
{
    auto& tr = shared::mainConnection().IBTransaction;
    const QDate inicio(2025, 3, 1), fim(2025, 3, 31);
    // 1000 credit - 200 debit + 70 of type 3, counted as a credit as the reports list it.
    EXPECT_EQ(reports::SaldoDisponivelConta(tr, 901, fim), dec("870"));
    EXPECT_EQ(reports::SaldoExtratoConta(tr, 901, fim), dec("870"));
    EXPECT_EQ(reports::SaldoExtratoConta(tr, 901, inicio.addDays(-1)) + somaListada(reports::MontaSQLExtrato(901, inicio, fim)),
              reports::SaldoExtratoConta(tr, 901, fim));
    EXPECT_EQ(reports::SaldoDisponivelConta(tr, 901, inicio.addDays(-1))
                  + somaListada(reports::SqlMovimentoContaCorrente(901, inicio, fim)),
              reports::SaldoDisponivelConta(tr, 901, fim));
    EXPECT_EQ(platform::db::scalarOr<Decimal>(tr, QStringLiteral("select SALDO_FUTURO from ATUALIZA_SALDO_FUTURO(901)"), {}, Decimal()),
              dec("870"));
    EXPECT_EQ(platform::db::scalarOr<Decimal>(tr, QStringLiteral("select SALDO_FUTURO from ATUALIZA_SALDO_FUTURO(0)"), {}, Decimal()),
              dec("870"));
}

}  // namespace
