/*
 * Checks the replacement of one seller, the pair, by a first and a second seller on people and on
 * operations. Each test commits rows of its own, runs SubstituiVendedores through executa and
 * reads the result from a second attachment, so only committed changes count. People are handled
 * in the first pass and operations in the second, with a callback after each. A failure between
 * the passes has to undo both.
 */
#include "people/UnSubstituiVendedores.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <stdexcept>

namespace {

// Every run commits, so each test works on a pair of its own. Sellers 51,
// 52 and 53; client 90 and operation type 9901 for the operations.
class SubstituiVendedores : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql{
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE) values (9901, 'V', 'VENDA', 2)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (90, 'C90', 'CLIENTE', 'CLIENTE')",
        };
        // 50, 54, 55 and 56 are the pairs, one for each test, because a committed run would
        // otherwise change what the next test finds.
        for (int v : {50, 51, 52, 53, 54, 55, 56})
            sql << QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT)"
                                  " values (%1, 'V%1', 'VENDEDOR %1', 'VENDEDOR %1', 'S')")
                       .arg(v);
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }
    // A person with seller and representative ("null" for none).
    static void pessoa(int id, const char* vendedor, const char* representante)
    {
        // The seller arguments go into the SQL as bare text, which is why "null" gives a real
        // null. The id fills every %1 at once, and the two names then take %2 and %3.
        comita({QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ID_VENDEDOR, ID_REPRESENTANTE)"
                               " values (%1, 'P%1', 'P%1', 'P%1', %2, %3)")
                    .arg(id)
                    .arg(QLatin1String(vendedor), QLatin1String(representante))});
    }
    // An operation with its first three sellers and situation.
    static void operacao(int id, const char* v1, const char* v2, const char* v3, int situacao)
    {
        // Person 90 serves as both company and recipient. The situation takes %2, ahead of the
        // three sellers.
        comita({QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                               " ID_ST_NF, DT_EMISSAO, ID_VENDEDOR, ID_VENDEDOR2, ID_VENDEDOR3) values (%1, 90, 9901, 90, %2, '2026-01-05',"
                               " %3, %4, %5)")
                    .arg(id)
                    .arg(situacao)
                    .arg(QLatin1String(v1), QLatin1String(v2), QLatin1String(v3))});
    }
    // Committing the starting rows keeps them out of reach of a later rollback, so a failed run
    // can be compared with them.
    static void comita(const QStringList& sql)
    {
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }
    // Read by another workstation: what was committed.
    static QString le(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    // Gives "seller/representative" with 0 for none. Without coalesce a single null would turn the
    // whole joined text into null.
    static QString vendedoresPessoa(int id)
    {
        return le(QStringLiteral("select coalesce(id_vendedor, 0) || '/' || coalesce(id_representante, 0) from cad_pessoa"
                                 " where id_pessoa = %1")
                      .arg(id));
    }
    static QString vendedoresOperacao(int id)
    {
        return le(QStringLiteral("select coalesce(id_vendedor, 0) || '/' || coalesce(id_vendedor2, 0) || '/' || coalesce(id_vendedor3, 0)"
                                 " from mov_nf_comercio where id_nf_comercio = %1")
                      .arg(id));
    }
    // Replaces dupla by v1 and v2. An empty passo is a valid argument and means that nobody
    // follows the steps.
    static people::ResultadoSubstituicaoVendedores executa(int dupla, int v1, int v2,
                                                           const std::function<void(int, int)>& passo = {})
    {
        return people::SubstituiVendedores(shared::mainConnection().IBDezeridi, dupla, v1, v2, passo);
    }
};

TEST_F(SubstituiVendedores, ThePairGivesWayOnPeopleAndOperations)
{
    pessoa(600, "50", "null");
    pessoa(601, "50", "53");
    pessoa(602, "53", "50");  // the pair as representative stays
    operacao(700, "50", "53", "null", 1);  // the second seller is replaced
    operacao(701, "50", "null", "null", 4);  // cancelled: replaced too
    operacao(702, "53", "50", "null", 3);  // the pair as second seller stays
    operacao(703, "50", "null", "53", 3);  // the third seller stays
    std::vector<std::pair<int, int>> passos;
    // The callback receives the number of the pass and the rows it changed: 2 people (600, 601),
    // then 3 operations (700, 701, 703).
    const auto r = executa(50, 51, 52, [&](int passo, int linhas) { passos.emplace_back(passo, linhas); });
    EXPECT_EQ(r.pessoas, 2);
    EXPECT_EQ(r.operacoes, 3);
    EXPECT_EQ(passos, (std::vector<std::pair<int, int>>{{1, 2}, {2, 3}}));
    // The current values are read while this array is filled, so it has to stay below the run. A
    // match depends on the first seller alone: 602 and 702 hold 50 in second place and keep it,
    // while 703 gets 52 in its empty second place and keeps 53 as third.
    struct Caso {
        const char* nome;
        QString atual;
        const char* esperado;
    } casos[] = {
        {"pessoa_sem_representante", vendedoresPessoa(600), "51/52"},
        {"pessoa_com_representante", vendedoresPessoa(601), "51/52"},
        {"dupla_como_representante", vendedoresPessoa(602), "53/50"},
        {"segundo_vendedor_substituido", vendedoresOperacao(700), "51/52/0"},
        {"operacao_cancelada", vendedoresOperacao(701), "51/52/0"},
        {"dupla_como_segundo_vendedor", vendedoresOperacao(702), "53/50/0"},
        {"terceiro_vendedor_fica", vendedoresOperacao(703), "51/52/53"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(c.atual, QString::fromLatin1(c.esperado));
    }
    // Run again: nothing left to change.
    const auto segunda = executa(50, 51, 52);
    EXPECT_EQ(segunda.pessoas, 0);
    EXPECT_EQ(segunda.operacoes, 0);
}

TEST_F(SubstituiVendedores, APairNobodyUsesChangesNothing)
{
    // Other tests commit rows with 51 and 52 too, so the count is compared with the one taken
    // before and not with a fixed number.
    const QString antes = le(QStringLiteral("select count(*) from cad_pessoa where id_vendedor = 51 or id_representante = 52"));
    const auto r = executa(54, 51, 52);
    EXPECT_EQ(r.pessoas, 0);
    EXPECT_EQ(r.operacoes, 0);
    EXPECT_EQ(le(QStringLiteral("select count(*) from cad_pessoa where id_vendedor = 51 or id_representante = 52")), antes);
}

TEST_F(SubstituiVendedores, ThePairAsFirstSellerKeepsItAndSetsTheSecond)
{
    pessoa(610, "55", "null");
    operacao(710, "55", "53", "null", 2);
    // The pair is its own replacement as first seller. The rows still count as changed, since the
    // second seller becomes 52, over an empty one and over 53.
    const auto r = executa(55, 55, 52);
    EXPECT_EQ(r.pessoas, 1);
    EXPECT_EQ(r.operacoes, 1);
    EXPECT_EQ(vendedoresPessoa(610), QStringLiteral("55/52"));
    EXPECT_EQ(vendedoresOperacao(710), QStringLiteral("55/52/0"));
}

// A failure between the two passes leaves people and operations as they
// were: the people already changed are rolled back with the rest.
TEST_F(SubstituiVendedores, AFailureMidRunChangesNothing)
{
    pessoa(620, "56", "53");
    operacao(720, "56", "53", "null", 3);
    EXPECT_THROW(executa(56, 51, 52,
                         [](int passo, int) {
                             // Step 1 is reported once the people are changed and before the
                             // operations are touched, so throwing here hits the run halfway. The
                             // exception has to reach the caller.
                             if (passo == 1)
                                 throw std::runtime_error("falha no meio");
                         }),
                 std::runtime_error);
    EXPECT_EQ(vendedoresPessoa(620), QStringLiteral("56/53"));
    EXPECT_EQ(vendedoresOperacao(720), QStringLiteral("56/53/0"));
    // The same run without the failure goes through.
    const auto r = executa(56, 51, 52);
    // The person is found again under 56, which confirms the rollback, and the connection can
    // carry a new run after the failed one.
    EXPECT_EQ(r.pessoas, 1);
    EXPECT_EQ(vendedoresPessoa(620), QStringLiteral("51/52"));
}

}  // namespace
