/*
 * Checks the run that blocks clients with receivables overdue beyond the allowed days and releases
 * those who are up to date, together with its log, its report and its texts. The database tests
 * share one set of clients and receivables, run AtualizaSituacaoCredito at a fixed moment and read
 * back status, reason and log rows. The report test needs two runs on successive days under
 * different users, since AlteracoesCredito lists what those runs logged. The failure test makes
 * the database refuse one client and checks that the changes made before it survive. The last test
 * needs no database and covers only the wording of the blocking reason.
 */
#include "finance/UnSituacaoCredito.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using platform::Decimal;

// A fixed moment passed to each run, so results do not depend on the day the tests are run. The
// dates in the expected texts follow from it: 31 days earlier is 28-02-2026 and 45 days earlier is
// 14-02-2026.
const QDateTime kAgora(QDate(2026, 3, 31), QTime(10, 15));

// In a Qt date format two single quotes produce one literal quote, so the result is a complete SQL
// literal such as '2026-02-28'. This lets titulo put either a date or the bare word null in the
// same place.
QString dia(int diasAntes) { return kAgora.date().addDays(-diasAntes).toString(QStringLiteral("''yyyy-MM-dd''")); }

// 30 days allowed. Clients 1 to 5; client 4 blocked by hand.
class SituacaoCredito : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            QStringLiteral("delete from MOV_LOG_CONTROLE"),
            QStringLiteral("delete from MOV_FINANCEIRO"),
            QStringLiteral("delete from CAD_PESSOA"),
            QStringLiteral("update TAB_PARAMETRO set QT_DIAS_ATRASO_BLOQ_CRED = 30"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF, ID_ST_CREDITO)"
                           " values (1, 'C1', 'ATRASADO', 'ATRASADO', '11222333000181', 1)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ID_ST_CREDITO)"
                           " values (2, 'C2', 'NO LIMITE', 'NO LIMITE', 1)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ID_ST_CREDITO)"
                           " values (3, 'C3', 'COM RESTRICOES', 'COM RESTRICOES', 2)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ID_ST_CREDITO, TX_RESTRICAO)"
                           " values (4, 'C4', 'BLOQUEADO A MAO', 'BLOQUEADO A MAO', 3, 'A MAO')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA)"
                           " values (5, 'C5', 'SO PAGAR', 'SO PAGAR')"),
        });
        // Client 1: one receivable 31 days overdue; 2: 30 days; 3: two
        // receivables 45 and 31 days overdue; 4: a receivable settled; 5: a
        // payable 90 days overdue.
        titulo(10, 1, 2, 31, "100", "1234.5");
        // Exactly 30 days is still within the limit, so this client is not blocked; one day later
        // the same receivable is 31 days overdue, which the report test relies on.
        titulo(20, 2, 2, 30, "200", "10");
        // The receivable with the lower id falls due later. The reason text must list the older
        // due date first, so output in id order would fail.
        titulo(30, 3, 2, 31, "302", "7");
        titulo(31, 3, 2, 45, "301", "8.25");
        // Although 60 days past due, it has been paid, so it does not count and the manual block
        // on client 4 is lifted.
        titulo(40, 4, 2, 60, "400", "5", true);
        // A payable, which must not affect the client's credit: the status of client 5 starts as
        // null and stays null.
        titulo(50, 5, 1, 90, "500", "9");
        // Committed, so that a rollback in the failure test undoes only what the run left pending
        // and not these rows.
        shared::mainConnection().IBTransaction.commit();
        platform::ui::Script::clearShown();
    }

    void TearDown() override
    {
        // The transaction is shared by the whole program, so what a test left open is undone
        // before the base class finishes.
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    // Adds one document with the same value as its original and its net amount. If baixado is set,
    // it was settled the day before kAgora; otherwise the settlement date is null, which marks it
    // as open.
    static void titulo(int id, int pessoa, int tipo, int diasAtraso, const char* doc, const char* valor, bool baixado = false)
    {
        testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                             " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA,"
                                             " ID_SITUACAO_COBRANCA, NO_DOCUMENTO) values (%1, %2, 1, 1, %3, '2026-01-02', %4, %5, %6, %6, 0,"
                                             " '%7')")
                                  .arg(id)
                                  .arg(pessoa)
                                  .arg(tipo)
                                  .arg(dia(diasAtraso), baixado ? dia(1) : QStringLiteral("null"), QLatin1String(valor),
                                       QLatin1String(doc))});
    }

    static QString situacao(int pessoa)
    {
        return testsupport::readValue(QStringLiteral("select ID_ST_CREDITO from CAD_PESSOA where ID_PESSOA = %1").arg(pessoa));
    }
    static QString motivo(int pessoa)
    {
        return testsupport::readValue(QStringLiteral("select TX_RESTRICAO from CAD_PESSOA where ID_PESSOA = %1").arg(pessoa));
    }

    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
};

TEST_F(SituacaoCredito, BloqueiaAtrasadosELiberaOsEmDia)
{
    const finance::ResultadoSituacaoCredito r = finance::AtualizaSituacaoCredito(tr(), 7, kAgora);
    // Clients 1 and 3 are blocked and client 4 is released. Client 2 already has the right status
    // and client 5 has none, so neither is counted.
    EXPECT_EQ(r.bloqueados, 2);
    EXPECT_EQ(r.liberados, 1);
    const struct {
        int pessoa;
        const char* situacao;
    } casos[] = {{1, "3"}, {2, "1"}, {3, "3"}, {4, "1"}, {5, "null"}};
    for (const auto& c : casos)
        EXPECT_EQ(situacao(c.pessoa), QLatin1String(c.situacao)) << "client " << c.pessoa;
    // The text is compared in full, separators included: the heading ends with a carriage return
    // and each receivable starts with another, which leaves an empty line after the heading. The
    // heading's date uses slashes, the receivables' dates use hyphens.
    EXPECT_EQ(motivo(3),
              QStringLiteral("Crédito bloqueado por motivo de mais de 30 dias de atraso nos pagamentos abaixo: (Atualizado em 31/03/2026)\r"
                             "\rVencto: 14-02-2026 - Valor: 8,25 - Documento: 301 - Emissão:02-01-2026"
                             "\rVencto: 28-02-2026 - Valor: 7,00 - Documento: 302 - Emissão:02-01-2026"));
    EXPECT_TRUE(motivo(1).endsWith(QStringLiteral("Valor: 1.234,50 - Documento: 100 - Emissão:02-01-2026")));
    // The release replaces the reason typed by hand, 'A MAO', with its own text.
    EXPECT_EQ(motivo(4), QStringLiteral("Crédito desbloqueado por moivo de estar com os pagamentos em dia. (Atualizado em 31/03/2026)"));
    EXPECT_EQ(motivo(2), QStringLiteral("null"));

    // Each change logged, committed, for the user who ran it.
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(),
                  QStringLiteral("select list(ID_LOG_REGISTRO || ':' || ID_NOVO_CONTEUDO || ':' || ID_LOG_USUARIO, ' ') from"
                                 " (select * from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 21 order by ID_LOG_REGISTRO)")),
              QStringLiteral("1:3:7 3:3:7 4:1:7"));
    // The log names both the old and the new status, here 2 to 3, so the run has to know the
    // status from before its update.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select DS_LOG_OBSERVACAO from MOV_LOG_CONTROLE where ID_LOG_REGISTRO = 3")),
              QStringLiteral("Alteração da Situação de Crédito de: Crédito com Restrições para Crédito Bloqueado."));

    // A second run changes nothing.
    const finance::ResultadoSituacaoCredito de_novo = finance::AtualizaSituacaoCredito(tr(), 7, kAgora);
    // Clients 1 and 3 are still overdue, but they are already blocked. Only a real change of
    // status counts.
    EXPECT_EQ(de_novo.bloqueados + de_novo.liberados, 0);
}

TEST_F(SituacaoCredito, RelatorioPorPeriodoEUsuario)
{
    finance::AtualizaSituacaoCredito(tr(), 7, kAgora);
    // Client 1 pays; another user's run the next day releases him, and
    // client 2's receivable is then 31 days overdue.
    testsupport::execute({QStringLiteral("update MOV_FINANCEIRO set DT_BAIXA = '2026-04-01' where ID_PESSOA = 1")});
    // This run makes two changes, 3 to 1 for client 1 and 1 to 3 for client 2. Clients 3 and 4
    // keep the status from the first run and get no new entry.
    finance::AtualizaSituacaoCredito(tr(), 8, kAgora.addDays(1));

    // Joins the entries in the order received, as name@day, so the comparisons below check the
    // sorting as well as the content.
    const auto nomes = [](const std::vector<finance::AlteracaoCredito>& lista) {
        QStringList n;
        for (const auto& a : lista)
            n << a.nome + QLatin1Char('@') + a.quando.toString(QStringLiteral("dd"));
        return n.join(QLatin1Char(' '));
    };
    const QDate d1 = kAgora.date(), d2 = d1.addDays(1);
    // Both ends of the period are included: the changes logged at 10:15 are found with d1 as first
    // and last day.
    EXPECT_EQ(nomes(finance::AlteracoesCredito(tr(), d1, d1, 7)), QStringLiteral("ATRASADO@31 BLOQUEADO A MAO@31 COM RESTRICOES@31"));
    EXPECT_EQ(nomes(finance::AlteracoesCredito(tr(), d1, d2, 8)), QStringLiteral("ATRASADO@01 NO LIMITE@01"));
    // User 0 means no filter by user. The order is by name and then by time: ATRASADO@31 is in
    // March and comes before ATRASADO@01 in April.
    EXPECT_EQ(nomes(finance::AlteracoesCredito(tr(), d1, d2, 0)),
              QStringLiteral("ATRASADO@31 ATRASADO@01 BLOQUEADO A MAO@31 COM RESTRICOES@31 NO LIMITE@01"));
    EXPECT_TRUE(finance::AlteracoesCredito(tr(), d2.addDays(1), d2.addDays(2), 0).empty());
    // The number is stored as bare digits and comes back with its punctuation. Client 1 is first
    // by name and is the one client loaded with a number.
    EXPECT_EQ(finance::AlteracoesCredito(tr(), d1, d1, 7).front().cnpjCpf, QStringLiteral("11.222.333/0001-81"));
}

TEST_F(SituacaoCredito, FalhaNumClienteParaEDizQuemJaFoiAlterado)
{
    // Client 3 cannot be written: the run stops there, naming client 1,
    // which stays blocked and logged; client 3 and the release of 4 wait.
    testsupport::execute({QStringLiteral("create exception E_TESTE_CREDITO 'recusado'")});
    // The exception is committed before the trigger that refers to it is created, and the trigger
    // in turn before the run that should hit it.
    shared::mainConnection().IBTransaction.commit();
    testsupport::execute({QStringLiteral("create trigger TESTE_CREDITO_BU for CAD_PESSOA before update as begin"
                                         " if (new.ID_PESSOA = 3) then exception E_TESTE_CREDITO; end")});
    shared::mainConnection().IBTransaction.commit();
    // Client 1 is handled before client 3 and the release of client 4 comes later, so this one
    // refusal leaves a finished, a failed and an untouched client to check.
    EXPECT_THROW(finance::AtualizaSituacaoCredito(tr(), 7, kAgora), platform::SilentAbort);
    ASSERT_FALSE(platform::ui::Script::shown().empty());
    const QString texto = platform::ui::Script::shown().back().text;
    EXPECT_TRUE(texto.startsWith(QStringLiteral("A situação de crédito de COM RESTRICOES não pôde ser alterada:"))) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(QStringLiteral("Clientes já alterados: ATRASADO"))) << texto.toStdString();
    // Discards whatever is still pending. What the checks below find for client 1, both the status
    // and the single log row, must therefore have been committed before client 3 failed.
    tr().rollback();
    EXPECT_EQ(situacao(1), QStringLiteral("3"));
    EXPECT_EQ(situacao(3), QStringLiteral("2"));
    EXPECT_EQ(situacao(4), QStringLiteral("3"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_LOG_CONTROLE where ID_LOG_EVENTO = 21")),
              QStringLiteral("1"));
    // Removed in reverse order of creation, because the exception cannot be dropped while the
    // trigger still uses it.
    testsupport::execute({QStringLiteral("drop trigger TESTE_CREDITO_BU")});
    shared::mainConnection().IBTransaction.commit();
    testsupport::execute({QStringLiteral("drop exception E_TESTE_CREDITO")});
    shared::mainConnection().IBTransaction.commit();
}

TEST(MotivoCredito, TextosDoBloqueioEDaLiberacao)
{
    // With no receivables the text is the heading and its one closing carriage return.
    EXPECT_EQ(finance::MotivoBloqueioCredito(5, QDate(2026, 1, 9), {}),
              QStringLiteral("Crédito bloqueado por motivo de mais de 5 dias de atraso nos pagamentos abaixo: (Atualizado em 09/01/2026)\r"));
    // Splitting at the carriage returns gives the heading as part 0, the empty line as part 1 and
    // the first receivable as part 2. The entry holds the due date before the issue date, and the
    // amount is grouped in thousands.
    EXPECT_EQ(finance::MotivoBloqueioCredito(0, QDate(2026, 1, 9), {{QDate(2025, 12, 1), QDate(2025, 11, 1), Decimal::fromInt64(1000000), QStringLiteral("D1")}})
                  .section(QLatin1Char('\r'), 2),
              QStringLiteral("Vencto: 01-12-2025 - Valor: 1.000.000,00 - Documento: D1 - Emissão:01-11-2025"));
}

}  // namespace
