/*
 * Checks a person's credit figures: limit used and available, validity date, restriction warnings
 * and loyalty balance. The first tests call the calculations with plain values and need no
 * database. The CreditoPessoaBanco tests read a small set of financial documents, each seeded so
 * that it either counts in a sum or must be left out of it. The validity test changes the shared
 * parameter row and puts it back before it ends.
 */
#include "people/UnSituacaoCreditoPessoa.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::Decimal;
using testsupport::dec;

namespace {

TEST(SituacaoCreditoPessoa, UtilizadoEDisponivel)
{
    // Available is limit minus used, never shown below zero: 1000 - 1200 gives "0,00" in red.
    // Using the limit exactly is red too. A limit of 0 yields no available text at all and no red,
    // although 400 is in use.
    struct {
        const char* nome;
        const char* limite;
        const char* utilizado;
        const char* textoUtilizado;
        const char* textoDisponivel;
        bool vermelho;
    } casos[] = {
        {"sobra_em_preto", "1000", "400", "Utilizado: 400,00", "Disponível: 600,00", false},
        {"excedido_zero_em_vermelho", "1000", "1200", "Utilizado: 1.200,00", "Disponível: 0,00", true},
        {"no_limite_zero_em_vermelho", "1000", "1000", "Utilizado: 1.000,00", "Disponível: 0,00", true},
        {"sem_limite_sem_disponivel", "0", "400", "Utilizado: 400,00", "", false},
        {"centavos_exatos", "1500000.10", "0.15", "Utilizado: 0,15", "Disponível: 1.499.999,95", false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // The amounts are built from text as decimals, so 1500000.10 - 0.15 must give exactly
        // 1499999.95, without binary rounding.
        const people::CreditoUtilizado r = people::CalculaCreditoUtilizado(dec(c.limite), dec(c.utilizado));
        EXPECT_EQ(r.textoUtilizado, QString::fromUtf8(c.textoUtilizado));
        EXPECT_EQ(r.textoDisponivel, QString::fromUtf8(c.textoDisponivel));
        EXPECT_EQ(r.disponivelVermelho, c.vermelho);
    }
}

TEST(SituacaoCreditoPessoa, LegendaDoBotaoDeValidacao)
{
    EXPECT_EQ(people::LegendaValidarProximosDias(30), QStringLiteral("Validar para os próximos 30 dias"));
    EXPECT_EQ(people::LegendaValidarProximosDias(1500), QStringLiteral("Validar para os próximos 1.500 dias"));
    // With no days to validate for, the caption is empty rather than "0 dias".
    EXPECT_TRUE(people::LegendaValidarProximosDias(0).isEmpty());
}

TEST(SituacaoCreditoPessoa, AvisosDeRestricaoNaOrdem)
{
    QList<std::pair<int, int>> chamadas;
    // The callback holds a reference to the local list chamadas, so it has to be uninstalled
    // before this test returns; the empty function set further down does that.
    people::setVerificacaoRestricaoCredito([&](int pessoa, int tipo) {
        chamadas.append({pessoa, tipo});
        return true;
    });
    // Person 0 stands for no person, and the check is not called for it.
    people::VerificaRestricoesCredito(0);
    EXPECT_TRUE(chamadas.isEmpty());
    people::VerificaRestricoesCredito(10);
    // Both types are asked, 2 before 3, and the true returned for the first does not stop the
    // second.
    EXPECT_EQ(chamadas, (QList<std::pair<int, int>>{{10, 2}, {10, 3}}));
    people::setVerificacaoRestricaoCredito({});
    people::VerificaRestricoesCredito(10);  // nobody installed: nothing, no failure
    EXPECT_EQ(chamadas.size(), 2);
}

// Own companies 1 (ALFA) and 2 (BETA); client 10 with open, guaranteed,
// settled and credit-type documents; client 11 who used more credit than
// it returned.
class CreditoPessoaBanco : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        auto& c = shared::mainConnection();
        QStringList sql = {
            "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE, ST_PAGTO_GARANTIDO) values (91, 'Prazo', 15, 'N')",
            "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE, ST_PAGTO_GARANTIDO) values (92, 'Cartão', 3, 'S')",
            "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE, ST_PAGTO_GARANTIDO) values (93, 'Crédito', -454, 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'E1', 'Alfa Ltda', 'ALFA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (2, 'E2', 'Beta Ltda', 'BETA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, VL_LIMITE_CREDITO) "
            "values (10, 'C10', 'Cliente Dez', 'DEZ', 'S', 1000)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (11, 'C11', 'Cliente Onze', 'ONZE', 'S')",
            "update TAB_PARAMETRO set QT_DIAS_VALIDA_CREDITO = 30 where ID_PARAMETRO = 1",
        };
        // id, person, company, movement type, settled?, amount, payment type
        struct {
            // An unsettled document gets a null DT_BAIXA. Its VL_BAIXA still receives the amount,
            // because %6 fills both value columns, so only the date tells open from settled.
            int id, pessoa, empresa, tipo;
            bool baixado;
            const char* valor;
            int pagto;
        } docs[] = {
            {1, 10, 1, 2, false, "300.00", 91},  // open receivable
            {2, 10, 2, 2, false, "100.00", 91},  // open receivable, other company
            {3, 10, 1, 2, false, "500.00", 92},  // open but guaranteed
            {4, 10, 1, 2, true, "200.00", 91},   // settled
            {5, 10, 1, 1, true, "150.00", 93},   // credit returned to the client at ALFA
            {6, 10, 1, 2, true, "50.00", 93},    // credit used at ALFA
            {7, 10, 2, 2, true, "80.00", 93},    // credit used at BETA
            {8, 10, 2, 1, false, "999.00", 93},  // credit not settled: not counted
            {9, 11, 1, 2, true, "30.25", 93},
        };
        for (const auto& d : docs)
            sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, "
                                  "ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, "
                                  "ID_SITUACAO_COBRANCA, ID_TP_PAGTO) values (%1, %2, %3, 1, %4, current_date, "
                                  "current_date - 10, %5, %6, %6, 0, %7)")
                       .arg(d.id)
                       .arg(d.pessoa)
                       .arg(d.empresa)
                       .arg(d.tipo)
                       .arg(d.baixado ? QStringLiteral("current_date") : QStringLiteral("null"))
                       .arg(QString::fromLatin1(d.valor))
                       .arg(d.pagto);
        // The rows are written through IBDezeridi, the connection the tests hand to the functions,
        // and committed so that every test starts from the same data.
        testsupport::execute(sql, &c.IBDezeridi);
        c.IBTransaction.commit();
    }
};

TEST_F(CreditoPessoaBanco, UtilizadoSaoOsRecebiveisAbertosNaoGarantidos)
{
    // Documents 1 and 2 make 300 + 100 = 400, across both companies. Document 3 is guaranteed, 4
    // is settled, and 8 is open but of movement type 1, so none of them uses up the limit.
    const people::CreditoUtilizado r = people::MostraCreditoUtilizado(10, dec("1000"));
    EXPECT_EQ(r.utilizado, dec("400"));
    EXPECT_EQ(r.textoDisponivel, QStringLiteral("Disponível: 600,00"));
    EXPECT_FALSE(r.disponivelVermelho);
}

TEST_F(CreditoPessoaBanco, SaldoPorEmpresaETotal)
{
    auto& db = shared::mainConnection().IBDezeridi;
    const auto linhas = people::SaldoProgramaFidelidadePessoa(10, db);
    // The lines are indexed below, so a wrong size has to end the test here.
    ASSERT_EQ(linhas.size(), 2u);
    EXPECT_EQ(linhas[0].nmPesquisa, QStringLiteral("ALFA"));
    // At ALFA 150 returned minus 50 used leaves 100. The 200 of document 4 is settled too, but its
    // payment type is not the credit one.
    EXPECT_EQ(linhas[0].saldoCliente, dec("100"));
    EXPECT_EQ(linhas[1].nmPesquisa, QStringLiteral("BETA"));
    // At BETA only the 80 used counts, since the 999 returned is not settled; the balance of one
    // company may go below zero.
    EXPECT_EQ(linhas[1].saldoCliente, dec("-80"));

    const people::SaldoTotalCliente positivo = people::SaldoTotalFidelidadePessoa(10, db);
    // The total nets the companies: 100 - 80 = 20.
    EXPECT_EQ(positivo.total, dec("20"));
    EXPECT_EQ(positivo.texto, QStringLiteral("R$ 20,00"));
    EXPECT_FALSE(positivo.negativo);

    const people::SaldoTotalCliente negativo = people::SaldoTotalFidelidadePessoa(11, db);
    // Client 11 has a single document, 30.25 used and nothing returned, so the total keeps its
    // sign and sets the flag.
    EXPECT_EQ(negativo.total, dec("-30.25"));
    EXPECT_TRUE(negativo.negativo);

    // A person without documents has a 0 line per company.
    const auto vazio = people::SaldoProgramaFidelidadePessoa(1, db);
    // The lines come from the own companies and not from the documents, so nobody lacks a line for
    // want of movements.
    ASSERT_EQ(vazio.size(), 2u);
    EXPECT_EQ(vazio[0].saldoCliente, Decimal());
}

TEST_F(CreditoPessoaBanco, ValidarParaOsProximosDias)
{
    auto& c = shared::mainConnection();
    platform::db::DataSet pessoa(&c.IBDezeridi, &c.IBTransaction);
    pessoa.setSql(QStringLiteral("select * from CAD_PESSOA where ID_PESSOA = 10"));
    pessoa.open();
    // The day is passed in, which keeps the result fixed. 2024 is a leap year: 20 February plus 30
    // days is 9 days to the 29th and 21 more, 21 March.
    const QDate hoje(2024, 2, 20);
    people::ValidaCreditoProximosDias(pessoa, hoje);
    // The date is only set in the open record. The dataset stays in Edit, and posting is left to
    // the caller.
    EXPECT_EQ(pessoa.state(), platform::db::DataSetState::Edit);
    EXPECT_EQ(pessoa.fieldByName(QStringLiteral("DT_VALIDADE_CREDITO")).asDate(), QDate(2024, 3, 21));

    // Without configured days the validity is today.
    testsupport::execute({"update TAB_PARAMETRO set QT_DIAS_VALIDA_CREDITO = 0 where ID_PARAMETRO = 1"}, &c.IBDezeridi);
    c.IBTransaction.commit();
    // The record is still being edited from the first call; the second one reads the parameter
    // again and replaces 21 March by today.
    people::ValidaCreditoProximosDias(pessoa, hoje);
    EXPECT_EQ(pessoa.fieldByName(QStringLiteral("DT_VALIDADE_CREDITO")).asDate(), hoje);
    // Cancelling drops both dates, so person 10 stays as seeded. The parameter is then set back to
    // 30, since it is a committed row shared by the whole suite.
    pessoa.cancel();
    testsupport::execute({"update TAB_PARAMETRO set QT_DIAS_VALIDA_CREDITO = 30 where ID_PARAMETRO = 1"}, &c.IBDezeridi);
    c.IBTransaction.commit();
}

}  // namespace
