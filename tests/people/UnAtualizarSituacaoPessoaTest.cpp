#include "people/UnAtualizarSituacaoPessoa.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using platform::ui::Script;
using Tipos = people::TiposMovimentoSituacao;

// Period 2024-03-01 to 2024-03-31. Persons: 1 client with a sale on the
// first day, 2 client whose sale is the day before, 3 carrier, 4 seller,
// 5 own company of that sale; 6 of a financial document, 7 of a task at
// 18:00 of the last day, 8 of a task at 00:00 of the day after, 9 of an
// occurrence, 10 without anything and an empty flag.
class AtualizarSituacaoPessoa : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql;
        for (int p = 1; p <= 10; ++p)
            sql << QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, ST_ATIVO_INATIVO)"
                                  " values (%1, '%1', 'P%1', 'P%1', %2)")
                       .arg(p)
                       .arg(p == 10 ? QStringLiteral("null") : QStringLiteral("'S'"));
        sql << "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
               " DT_EMISSAO, ID_TRANSPORTADORA, ID_VENDEDOR) values (1, 5, 1, 1, 7, '2024-03-01', 3, 4)"
            << "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
               " DT_EMISSAO) values (2, 5, 1, 2, 1, '2024-02-29')"
            << "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
               " DT_VENCTO, VL_DOCUMENTO, ID_SITUACAO_COBRANCA) values (1, 6, 5, 1, 1, '2024-03-31', '2024-04-30', 10, 0)"
            << "insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_PESSOA, DH_CRIACAO) values (1, 'T', 7, '2024-03-31 18:00')"
            << "insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_PESSOA, DH_CRIACAO) values (2, 'T', 8, '2024-04-01 00:00')"
            << "insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_PESSOA, DH_CRIACAO) values (3, 'T', 2, '2024-04-01 00:00:01')"
            << "insert into MOV_OCORRENCIA (ID_OCORRENCIA, ID_PESSOA, TX_OCORRENCIA, DT_REGISTRO) values (1, 9, 'x', '2024-03-15')";
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
        Script::install();
    }
    static void TearDownTestSuite()
    {
        Script::uninstall();
        DatabaseSuite::TearDownTestSuite();
    }
    void SetUp() override { Script::clearShown(); }
    // The active persons, committed.
    static QString ativas()
    {
        return testsupport::readFromSecondAttachment(
            databasePath(), QStringLiteral("select list(id_pessoa || coalesce(st_ativo_inativo, '?'), ' ') from"
                                           " (select * from cad_pessoa where id_pessoa <= 10 order by id_pessoa)"));
    }
    static void roda(const Tipos& tipos, QDate de = QDate(2024, 3, 1), QDate ate = QDate(2024, 3, 31))
    {
        people::AtualizaSituacaoPessoas(de, ate, tipos);
    }
};

TEST_F(AtualizarSituacaoPessoa, KindsOfMovement)
{
    const struct {
        Tipos tipos;
        const char* esperado;
    } casos[] = {
        {{true, false, false, false}, "1S 2N 3S 4S 5S 6N 7N 8N 9N 10N"},
        {{false, true, false, false}, "1N 2N 3N 4N 5S 6S 7N 8N 9N 10N"},
        {{false, false, true, false}, "1N 2N 3N 4N 5N 6N 7S 8S 9N 10N"},
        {{false, false, false, true}, "1N 2N 3N 4N 5N 6N 7N 8N 9S 10N"},
        {{true, true, true, true}, "1S 2N 3S 4S 5S 6S 7S 8S 9S 10N"},
    };
    for (const auto& c : casos) {
        roda(c.tipos);
        EXPECT_EQ(ativas(), QString::fromLatin1(c.esperado));
    }
    EXPECT_TRUE(Script::shown().empty());
}

TEST_F(AtualizarSituacaoPessoa, RefusalsChangeNothing)
{
    roda({true, true, true, true});
    const QString antes = ativas();
    const struct {
        Tipos tipos;
        QDate de, ate;
        const char* mensagem;
    } casos[] = {
        {{false, false, false, false}, {2024, 3, 1}, {2024, 3, 31}, "Informe os Tipos de Movimentos Considerados"},
        {{true, false, false, false}, {2024, 4, 1}, {2024, 3, 31}, "A data inicial não pode ser maior que a data final !"},
    };
    for (const auto& c : casos) {
        Script::clearShown();
        EXPECT_THROW(roda(c.tipos, c.de, c.ate), platform::SilentAbort);
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_EQ(Script::shown().front().text, QString::fromUtf8(c.mensagem));
    }
    EXPECT_EQ(ativas(), antes);
}

// An error half-way (a person the database refuses to activate) undoes the
// whole run.
TEST_F(AtualizarSituacaoPessoa, ErrorMidRunLeavesEveryFlag)
{
    roda({true, true, true, true});
    const QString antes = ativas();
    testsupport::execute({"create exception E_TESTE_SITUACAO 'recusada'",
                          "create trigger TESTE_SITUACAO_BU for CAD_PESSOA before update as begin"
                          " if (new.id_pessoa = 9 and new.st_ativo_inativo = 'S') then exception E_TESTE_SITUACAO; end"});
    shared::mainConnection().IBTransaction.commit();
    EXPECT_THROW(roda({true, true, true, true}), platform::db::DatabaseError);
    EXPECT_EQ(ativas(), antes);
    testsupport::execute({"drop trigger TESTE_SITUACAO_BU"});
    shared::mainConnection().IBTransaction.commit();
}

}  // namespace
