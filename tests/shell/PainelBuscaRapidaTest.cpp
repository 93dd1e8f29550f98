/*
 * Checks the shell's control panel and quick search against a test database, by comparing exact
 * rows, texts and colours with expected values. Two fixtures built on DatabaseSuite insert a small
 * set of rows in SetUp, and their tests call free functions in the shell namespace. Most of these
 * fill a DataSet with a query and return a bool. Only after a true result does a test open the
 * query, often through the helper coluna, which turns one column into a list of strings. Where a
 * test declares fields or price columns, it does so before the query is prepared.
 */
#include "shared/MainConnection.h"
#include "shell/UnBuscaRapida.h"
#include "shell/UnPainelControle.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using platform::Decimal;
using platform::db::Database;
using platform::db::DataSet;
using platform::db::Query;

// The queries and shell calls below all go through this one connection. The expectations hold only
// if testsupport::execute writes to the database that this connection reads.
Database& db() { return shared::mainConnection().IBDezeridi; }

// Opens the query, loads its rows and returns one column as text in the order the query delivers
// them, so comparing the result also checks the sort. An empty result gives an empty list. The
// query stays open afterwards, which lets a caller read recordCount or another column.
QStringList coluna(Query& q, const char* nome)
{
    QStringList out;
    q.open();
    q.fetchAll();
    // Starting from first() makes each call read from the top, so the same query can be walked
    // twice for two different columns, as the task test does.
    for (q.first(); !q.eof(); q.next())
        out << q.fieldByName(QString::fromLatin1(nome)).asString();
    return out;
}

// Users 10 (commercial), 11 (billing only), 12 (no area); messages, tasks
// and shortcuts around them. "Today" is 10/03/2026.
class PainelControle : public testsupport::DatabaseSuite {
protected:
    // A fixed day, passed to the shell functions as a parameter, keeps the literal due dates below
    // late, due today or due tomorrow whenever the tests run.
    const QDate hoje{2026, 3, 10};

    void SetUp() override
    {
        // The base class sets up first, since the rows built below need its database ready.
        DatabaseSuite::SetUp();
        QStringList sql = {
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_COMERCIAL, CD_PRECO1, CD_PRECO2)"
            " values (10, 'Maria Souza', 1, 'MARIA', 'S', 2, 0)",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_FATURAMENTO)"
            " values (11, 'Joao', 1, 'JOAO', 'S')",
            "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO) values (12, 'Ana', 1, 'ANA')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (1, 'CLIENTE UM LTDA', 'CLIENTE UM')",
        };
        // The last argument goes into the SQL without quotes, so a caller passes either the word
        // null for an unread message or a date that carries its own quotes. User 11 is the sender
        // of all five messages.
        auto mensagem = [&](int id, int destino, const char* lida) {
            sql << QStringLiteral("insert into SIS_COMUNICACAO (ID_COMUNICACAO, DT_COMUNICACAO, HO_COMUNICACAO, ID_REMETENTE,"
                                  " ID_DESTINATARIO, DS_ASSUNTO, DT_RECEB) values (%1, '2026-03-01', '10:00', 11, %2, 'A', %3)")
                       .arg(id).arg(destino).arg(QString::fromLatin1(lida));
        };
        mensagem(1, 10, "null");
        mensagem(2, 10, "null");
        mensagem(3, 10, "'2026-03-02'");
        mensagem(4, 11, "null");
        mensagem(5, 12, "'2026-03-02'");
        // tasks: id, addressee, commercial, financial, due, started, concluded, cancelled
        auto tarefa = [&](int id, const char* usuario, const char* com, const char* fin, const char* aviso, const char* extra) {
            sql << QStringLiteral("insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA, ID_PESSOA, ID_USUARIO_AVISO, ST_COMERCIAL,"
                                  " ST_FINANCEIRO, DT_AVISO, DH_INICIO, DH_CONCLUSAO, DH_CANCELAMENTO) values (%1, 'T%1', 1, %2,"
                                  " '%3', '%4', '%5', %6)")
                       .arg(id).arg(QString::fromLatin1(usuario), QString::fromLatin1(com), QString::fromLatin1(fin),
                                     QString::fromLatin1(aviso), QString::fromLatin1(extra));
        };
        tarefa(1, "10", "N", "N", "2026-03-05", "null, null, null");                // his, late
        tarefa(2, "null", "S", "N", "2026-03-10", "null, null, null");              // his area, today
        tarefa(3, "11", "S", "N", "2026-03-10", "null, null, null");                // another user's
        tarefa(4, "null", "S", "N", "2026-03-11", "'2026-03-10 08:00', null, null");  // started, tomorrow
        tarefa(5, "null", "S", "N", "2026-03-12", "null, null, null");              // in two days
        tarefa(6, "10", "S", "N", "2026-03-01", "null, '2026-03-02 09:00', null");  // concluded
        tarefa(7, "10", "S", "N", "2026-03-01", "null, null, '2026-03-02 09:00'");  // cancelled
        tarefa(8, "null", "N", "S", "2026-03-09", "null, null, null");              // financial area only
        // The text is placed between quotes and before the later arg() calls, so it must hold
        // neither an apostrophe nor a mark such as %3, which the next arg() would fill in. The
        // form name is derived from the id: shortcut 2 opens 'frmX2'.
        auto atalho = [&](int id, const char* texto, int ordem, const char* ativo, int comercial, int financeiro) {
            sql << QStringLiteral("insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, ATIVO, NS_COMERCIAL,"
                                  " NS_FINANCEIRO, NS_OPERACIONAL, NS_ADMINISTRATIVO, NS_COMPRAS) values (%1, '%2', 'frmX%1', %3, %4,"
                                  " %5, %6, 0, 0, 0)")
                       .arg(id).arg(QString::fromUtf8(texto)).arg(ordem).arg(QString::fromLatin1(ativo)).arg(comercial).arg(financeiro);
        };
        // The rows separate the rules. Shortcut 2 has a null ATIVO and a commercial value of 3 and
        // still counts for a commercial user, so neither 'S' nor 1 is required. Shortcut 4 has
        // order 0 and would come first in the list if 'N' did not remove it.
        atalho(1, "Lançar OPERAÇÃO COMERCIAL", 2, "'S'", 1, 0);
        atalho(2, "Cadastrar Pessoas", 1, "null", 3, 0);
        atalho(3, "Lançar MOVIMENTO FINANCEIRO", 3, "'S'", 0, 2);
        atalho(4, "Desativado", 0, "'N'", 1, 1);
        // This row leaves ATIVO and the other area columns out of the insert and has the highest
        // order number, so it comes last whenever it is listed at all.
        sql << QStringLiteral("insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, NS_COMERCIAL)"
                              " values (5, 'Sugestão de Compra', 'frmSugestaoCompra', 9, 1)");
        testsupport::execute(sql);
    }
};

// Counting goes by addressee and missing receipt date: user 10 has messages 1 and 2 unread and 3
// read, which gives 2. User 11 sent all five but received only message 4, which gives 1. The cases
// also cover the singular text and the empty line for zero.
TEST_F(PainelControle, UnreadMessagesOfTheUserOnly)
{
    struct {
        int usuario;
        int naoLidas;
        QString linha;
    } casos[] = {
        {10, 2, QStringLiteral("Você tem 2 mensagens não lidas")},
        {11, 1, QStringLiteral("Você tem 1 mensagem não lida")},
        {12, 0, QString()},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.usuario);
        const int n = shell::ContaMensagensNaoLidas(c.usuario, db());
        EXPECT_EQ(n, c.naoLidas);
        EXPECT_EQ(shell::LinhaMensagens(n), c.linha);
    }
}

// A task is listed when it names the user, or when it names nobody and belongs to one of the
// user's areas. Task 1 comes in by name although both of its area flags are 'N'. Task 3 has the
// commercial flag but names user 11, so the area does not bring it to Maria. With today at 10/03,
// task 4, due on 11/03, is the last date let in.
TEST_F(PainelControle, TasksOfTheUserAndOfHisAreasDueUpToTomorrow)
{
    DataSet q(&db());
    const shell::UsuarioPainel maria = shell::LeUsuarioPainel(10, db());
    EXPECT_EQ(maria.nmAcesso, QStringLiteral("MARIA"));
    ASSERT_TRUE(shell::PreparaTarefasPendentes(q, 10, maria, hoje));
    // 3 is another user's, 5 due in two days, 6 concluded, 7 cancelled, 8 of an area she is not in
    EXPECT_EQ(coluna(q, "ID_TAREFA"), (QStringList{"1", "2", "4"}));
    // The column called NM_PESSOA carries the short search name here: the person's full name is
    // 'CLIENTE UM LTDA', but 'CLIENTE UM' from NM_PESQUISA is expected.
    EXPECT_EQ(coluna(q, "NM_PESSOA"), (QStringList{"CLIENTE UM", "CLIENTE UM", "CLIENTE UM"}));
    // The count is taken after coluna has fetched the rows, so it covers the whole result and not
    // just a first part.
    EXPECT_EQ(shell::LinhaTarefas(q.recordCount()), QStringLiteral("Existem 3 tarefas pendentes"));

    // Billing alone gives the financial shortcuts but no task.
    const shell::UsuarioPainel joao = shell::LeUsuarioPainel(11, db());
    // The answer is false even though task 3 names user 11 and is due today, and task 8 has the
    // financial flag. The user's areas decide before any task is looked at.
    EXPECT_FALSE(shell::PreparaTarefasPendentes(q, 11, joao, hoje));
    DataSet atalhos(&db());
    ASSERT_TRUE(shell::PreparaAtalhos(atalhos, joao));
    EXPECT_EQ(coluna(atalhos, "DS_OPCAO"), (QStringList{QStringLiteral("Lançar MOVIMENTO FINANCEIRO")}));

    // No area: neither shortcuts nor tasks, and the queries stay unopened.
    const shell::UsuarioPainel ana = shell::LeUsuarioPainel(12, db());
    EXPECT_FALSE(shell::PreparaAtalhos(atalhos, ana));
    EXPECT_FALSE(shell::PreparaTarefasPendentes(q, 12, ana, hoje));
}

TEST_F(PainelControle, ShortcutsOfTheAreasInOrderWithoutTheDeactivated)
{
    DataSet q(&db());
    ASSERT_TRUE(shell::PreparaAtalhos(q, shell::LeUsuarioPainel(10, db())));
    EXPECT_EQ(coluna(q, "DS_OPCAO"), (QStringList{QStringLiteral("Cadastrar Pessoas"), QStringLiteral("Lançar OPERAÇÃO COMERCIAL")}));
    q.close();
    // The third argument lets the purchase suggestion in. Without it the same user gets two
    // shortcuts, with it three, and the order of the first two does not change.
    ASSERT_TRUE(shell::PreparaAtalhos(q, shell::LeUsuarioPainel(10, db()), true));
    EXPECT_EQ(coluna(q, "DS_OPCAO"), (QStringList{QStringLiteral("Cadastrar Pessoas"), QStringLiteral("Lançar OPERAÇÃO COMERCIAL"),
                                                  QStringLiteral("Sugestão de Compra")}))
        << "the purchase suggestion only while its screen exists";
    EXPECT_EQ(shell::CorAtalho(QStringLiteral("Lançar OPERAÇÃO COMERCIAL")), 0x00FFFFu);
    EXPECT_EQ(shell::CorAtalho(QStringLiteral("Consultar HISTÓRICO FINANCEIRO")), 0xC0DCC0u);
    EXPECT_FALSE(shell::CorAtalho(QStringLiteral("Cadastrar Pessoas")));
}

// These rules take plain values and need no database, so the test uses no fixture. The times sit
// on both sides of each change: 11:59 is still morning, 12:00 is afternoon, 17:59 is afternoon and
// 18:00 is evening.
TEST(PainelControleRegras, GreetingSituationAndPriceColumns)
{
    EXPECT_EQ(shell::Saudacao(QTime(11, 59)), QStringLiteral("Bom dia, "));
    EXPECT_EQ(shell::Saudacao(QTime(12, 0)), QStringLiteral("Boa tarde, "));
    EXPECT_EQ(shell::Saudacao(QTime(17, 59)), QStringLiteral("Boa tarde, "));
    EXPECT_EQ(shell::Saudacao(QTime(18, 0)), QStringLiteral("Boa noite, "));
    const QDate hoje(2026, 3, 10);
    // A true first argument wins over the date: this task is three days past due and still reads
    // "Em Andamento" instead of "Atrasado".
    EXPECT_EQ(shell::SituacaoTarefa(true, hoje.addDays(-3), hoje), QStringLiteral("Em Andamento"));
    EXPECT_EQ(shell::SituacaoTarefa(false, hoje, hoje), QStringLiteral("Para Hoje"));
    EXPECT_EQ(shell::SituacaoTarefa(false, hoje.addDays(1), hoje), QStringLiteral("Para Amanhã"));
    EXPECT_EQ(shell::SituacaoTarefa(false, hoje.addDays(-1), hoje), QStringLiteral("Atrasado"));
    EXPECT_EQ(shell::LinhaTarefas(1234), QStringLiteral("Existem 1.234 tarefas pendentes"));
    EXPECT_EQ(shell::ColunaPrecoUsuario(2)->campo, QStringLiteral("VL_CUSTO"));
    EXPECT_EQ(shell::ColunaPrecoUsuario(2)->titulo, QStringLiteral("Custo"));
    // Choice 0 is valid and means an empty column, so it returns an entry with empty field and
    // title. Choice 9 returns no entry at all, so callers must test the result before using ->.
    EXPECT_TRUE(shell::ColunaPrecoUsuario(0)->campo.isEmpty());
    EXPECT_TRUE(shell::ColunaPrecoUsuario(0)->titulo.isEmpty());
    EXPECT_FALSE(shell::ColunaPrecoUsuario(9));
}

// Persons with contacts and document numbers; products with codes, stock
// and a restricted user's list.
class BuscaRapida : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        // Codes 12, 120 and 1234 share a prefix, so exact and prefix searches give different
        // results. Person 1 has two contacts, with the main one inserted second, so taking the
        // first row would show the wrong name. Product 10 has more pending output than stock, and
        // product 11 is both not for sale and the only one on user 20's list.
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CD_PESSOA, NO_CNPJ_CPF, CT_CLIENTE, ID_VENDEDOR,"
            " CT_FUNCIONARIO, ID_ST_CREDITO) values (1, 'JOSE DA SILVA', 'ZE', '12', '12345678909', 'S', 50, 'N', 2)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CD_PESSOA, NO_CNPJ_CPF, CT_CLIENTE, ID_VENDEDOR,"
            " CT_FUNCIONARIO) values (2, 'SILVA COMERCIO LTDA', 'SILVA COMERCIO', '120', '11222333000181', 'S', 51, 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CD_PESSOA, NO_CNPJ_CPF, CT_CLIENTE, CT_FUNCIONARIO)"
            " values (3, 'MARIA D''AVILA', 'MARIA', '1234', '98765432100', 'N', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CD_PESSOA, NO_CNPJ_CPF, CT_CLIENTE, CT_FUNCIONARIO)"
            " values (4, 'Açougue 100% Boi_Gordo', 'açougue são joão', '77', '55555555555', 'N', 'N')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL)"
            " values (1, 1, 'SECRETARIA', '1111', 'N')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL)"
            " values (2, 1, 'JOSE', '2222', 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, CD_PRODUTO, ST_VENDA) values (10, 'PARAFUSO SEXTAVADO', 'UN', 'P10', 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, CD_PRODUTO, ST_VENDA) values (11, 'PARAFUSO FENDA', 'UN', 'P11', 'N')",
            "insert into CAD_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL, QT_SAIDA_PEND) values (10, 10, 12)",
            "insert into CAD_PRODUTO_ESTOQUE (ID_PRODUTO, QT_ESTOQUE_ATUAL, QT_SAIDA_PEND) values (11, 10, 4)",
            // the product's own code rows, as written by the database, give way to the fixture's
            "delete from CAD_PRODUTO_CODIGO",
            "insert into CAD_PRODUTO_CODIGO (ID_PRODUTO_CODIGO, ID_PRODUTO, CT_CATEGORIA, CD_PRODUTO) values (1, 10, 'I', 'P10')",
            "insert into CAD_PRODUTO_CODIGO (ID_PRODUTO_CODIGO, ID_PRODUTO, CT_CATEGORIA, CD_PRODUTO) values (2, 10, 'O', 'FORN-77')",
            "insert into CAD_PRODUTO_CODIGO (ID_PRODUTO_CODIGO, ID_PRODUTO, CT_CATEGORIA, CD_PRODUTO) values (3, 11, 'I', 'P11')",
            "insert into CAD_PRODUTO_USUARIO (ID_USUARIO, ID_PRODUTO, ST_SITUACAO) values (20, 11, 'I')",
        });
    }
};

// Runs name and code searches through one table under three contexts: free, exact code, and
// limited to the clients of seller 50. The expected order is part of the check: "12" gives 3, 2,
// 1, which follows the search names MARIA, SILVA COMERCIO, ZE and not the full names. Documents
// are stored as bare digits, so "11.222" has to lose its mask to match the start of
// 11222333000181.
TEST_F(BuscaRapida, PersonsByNameCodeAndDocument)
{
    shell::ContextoBusca livre;
    shell::ContextoBusca exata;
    exata.exataPessoa = true;
    shell::ContextoBusca restrito;
    restrito.restricaoCliente = true;
    // This condition is SQL text that names its columns through cad_pessoa. Seller 51's client,
    // person 2, drops out, while person 3 passes because she is not a client.
    restrito.restricaoCadPessoa = QStringLiteral(" ((cad_pessoa.ID_VENDEDOR = 50) or (cad_pessoa.CT_CLIENTE <> 'S'))");
    struct {
        const char* caso;
        bool porNome;
        QString texto;
        const shell::ContextoBusca* contexto;
        QStringList ids;
    } casos[] = {
        {"name_word_in_either_name", true, QStringLiteral("silva"), &livre, {"2", "1"}},
        {"every_word", true, QStringLiteral("silva jose"), &livre, {"1"}},
        {"quote_is_plain_text", true, QStringLiteral("d'avila"), &livre, {"3"}},
        {"quote_injection_finds_nothing", true, QStringLiteral("' or 1=1 or '"), &livre, {}},
        {"accents_in_any_case", true, QStringLiteral("AÇOUGUE São"), &livre, {"4"}},
        {"percent_in_name_is_literal", true, QStringLiteral("100%"), &livre, {"4"}},
        {"underscore_in_name_is_literal", true, QStringLiteral("i_g"), &livre, {"4"}},
        {"wildcards_alone_find_only_themselves", true, QStringLiteral("% _"), &livre, {"4"}},
        {"backslash_in_name_is_literal", true, QStringLiteral("\\o"), &livre, {}},
        {"word_longer_than_both_names", true, QString(5000, QLatin1Char('s')), &livre, {}},
        {"name_hides_client_of_other_seller", true, QStringLiteral("silva"), &restrito, {"1"}},
        {"code_prefix", false, QStringLiteral("12"), &livre, {"3", "2", "1"}},
        {"code_exact", false, QStringLiteral("12"), &exata, {"1"}},
        {"cpf_with_mask_exact", false, QStringLiteral("123.456.789-09"), &exata, {"1"}},
        {"cnpj_prefix_with_mask", false, QStringLiteral("11.222"), &livre, {"2"}},
        {"wildcard_typed_is_literal", false, QStringLiteral("%"), &livre, {}},
        {"quote_in_code", false, QStringLiteral("x'y"), &livre, {}},
        {"client_of_other_seller_hidden_by_code", false, QStringLiteral("120"), &restrito, {}},
        {"client_of_other_seller_hidden_by_document", false, QStringLiteral("11222333000181"), &restrito, {}},
        {"own_client_and_non_clients", false, QStringLiteral("12"), &restrito, {"3", "1"}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        DataSet q(&db());
        const bool preparada = c.porNome ? shell::PreparaBuscaPessoaNome(q, c.texto, *c.contexto)
                                         : shell::PreparaBuscaPessoaCodigo(q, c.texto, *c.contexto);
        ASSERT_TRUE(preparada);
        // This looks for the typed text anywhere in the SQL, not just in the condition. Since "12"
        // and "%" are among the cases, a query that contains either of them for an unrelated
        // reason also fails here.
        EXPECT_FALSE(q.sqlText().contains(c.texto)) << "typed text goes as a parameter";
        EXPECT_EQ(coluna(q, "ID_PESSOA"), c.ids);
    }
    // Text made only of spaces leaves no word to search for, so nothing is prepared and the caller
    // gets false.
    DataSet vazio(&db());
    EXPECT_FALSE(shell::PreparaBuscaPessoaNome(vazio, QStringLiteral("   "), livre));
}

TEST_F(BuscaRapida, PersonRowsBringTheMainContactAndTheGuardedDocument)
{
    // The flag reaches the query only through DeclaraCamposPessoa, while the search context stays
    // at its defaults in both passes. It changes one value: the document of person 3, the only
    // employee, which reads "Acesso Restrito" without it.
    for (bool rh : {false, true}) {
        SCOPED_TRACE(rh);
        DataSet q(&db());
        shell::DeclaraCamposPessoa(q, rh);
        shell::ContextoBusca contexto;
        ASSERT_TRUE(shell::PreparaBuscaPessoaNome(q, QStringLiteral("a"), contexto));
        q.open();
        q.fetchAll();
        // The letter "a" occurs in the names of all four persons. Person 1 has two contacts, so a
        // count of 4 also shows that contacts do not multiply the person's row.
        ASSERT_EQ(q.recordCount(), 4);
        ASSERT_TRUE(q.locate(QStringLiteral("ID_PESSOA"), 1));
        EXPECT_EQ(q.fieldByName(QStringLiteral("NM_CONTATO")).asString(), QStringLiteral("JOSE"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("NO_TELEFONE")).asString(), QStringLiteral("2222"));
        EXPECT_EQ(q.fieldByName(QStringLiteral("CPF_CNPJ")).asString(), QStringLiteral("123.456.789-09"));
        ASSERT_TRUE(q.locate(QStringLiteral("ID_PESSOA"), 2));
        EXPECT_TRUE(q.fieldByName(QStringLiteral("NM_CONTATO")).asString().isEmpty());
        EXPECT_EQ(q.fieldByName(QStringLiteral("CPF_CNPJ")).asString(), QStringLiteral("11.222.333/0001-81"));
        ASSERT_TRUE(q.locate(QStringLiteral("ID_PESSOA"), 3));
        EXPECT_EQ(q.fieldByName(QStringLiteral("CPF_CNPJ")).asString(),
                  rh ? QStringLiteral("987.654.321-00") : QStringLiteral("Acesso Restrito"));
    }
    EXPECT_EQ(shell::CorSituacaoCredito(2), 0xFFFF00u);
    EXPECT_EQ(shell::CorSituacaoCredito(3), 0xFF0000u);
    EXPECT_EQ(shell::CorSituacaoCredito(1), 0xFFFFFFu);
}

// The search reads a copy of the names that the register keeps: a renamed
// person is found by the new name only, a deleted one no more.
TEST_F(BuscaRapida, NameSearchFollowsRenamesAndDeletions)
{
    // Each call builds a new DataSet, so it sees the latest changes. EXPECT_TRUE is needed here
    // because the ASSERT macros return without a value, which does not compile in a lambda that
    // returns a list.
    auto achados = [this](const char* texto) {
        DataSet q(&db());
        EXPECT_TRUE(shell::PreparaBuscaPessoaNome(q, QString::fromUtf8(texto), shell::ContextoBusca()));
        return coluna(q, "ID_PESSOA");
    };
    testsupport::execute({"update CAD_PESSOA set NM_PESSOA = 'MARIA SOUZA' where ID_PESSOA = 3"});
    EXPECT_EQ(achados("souza"), QStringList{"3"});
    // The old surname stood only in the full name, as the search name of person 3 is 'MARIA'. A
    // hit here would mean that the copied names had kept a word from before the update.
    EXPECT_EQ(achados("avila"), QStringList());
    testsupport::execute({"update CAD_PESSOA set NM_PESQUISA = 'ANA' where ID_PESSOA = 3"});
    EXPECT_EQ(achados("ana"), QStringList{"3"});
    EXPECT_EQ(achados("maria"), QStringList{"3"}) << "still in the full name";
    testsupport::execute({"delete from CAD_CONTATO_PESSOA where ID_PESSOA = 3", "delete from CAD_PESSOA where ID_PESSOA = 3"});
    EXPECT_EQ(achados("maria"), QStringList());
}

// Products are found by words of the name or by the start of any of their codes, so "forn" reaches
// product 10 through its second code, FORN-77. Expected ids follow the product name, with FENDA
// (11) before SEXTAVADO (10). The sale context removes product 11 and the user's list removes
// product 10.
TEST_F(BuscaRapida, ProductsByNameAndAnyCodeWithAvailableStock)
{
    shell::ContextoBusca livre;
    shell::ContextoBusca venda;
    venda.somenteVenda = true;
    shell::ContextoBusca lista;
    lista.codusuario = 20;
    lista.restricaoProdutos = true;
    shell::ContextoBusca exata;
    exata.exataProduto = true;
    struct {
        const char* caso;
        bool porNome;
        QString texto;
        const shell::ContextoBusca* contexto;
        QStringList ids;
    } casos[] = {
        {"name_words", true, QStringLiteral("parafuso"), &livre, {"11", "10"}},
        {"two_words", true, QStringLiteral("sext para"), &livre, {"10"}},
        {"sale_only", true, QStringLiteral("parafuso"), &venda, {"10"}},
        {"users_list", true, QStringLiteral("parafuso"), &lista, {"11"}},
        {"other_code_prefix", false, QStringLiteral("forn"), &livre, {"10"}},
        {"code_prefix_lists_each_product_once", false, QStringLiteral("P1"), &livre, {"11", "10"}},
        {"code_exact", false, QStringLiteral("P1"), &exata, {}},
        {"code_sale_only", false, QStringLiteral("P1"), &venda, {"10"}},
        {"code_users_list", false, QStringLiteral("P1"), &lista, {"11"}},
        {"quote", false, QStringLiteral("P1' or 'a'='a"), &livre, {}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        DataSet q(&db());
        ASSERT_TRUE(c.porNome ? shell::PreparaBuscaProdutoNome(q, c.texto, *c.contexto)
                              : shell::PreparaBuscaProdutoCodigo(q, c.texto, *c.contexto));
        EXPECT_EQ(coluna(q, "ID_PRODUTO"), c.ids);
    }
    DataSet q(&db());
    shell::DeclaraCamposProduto(q);
    ASSERT_TRUE(shell::PreparaBuscaProdutoNome(q, QStringLiteral("parafuso"), livre));
    q.open();
    ASSERT_TRUE(q.locate(QStringLiteral("ID_PRODUTO"), 10));
    // Available stock is current stock less pending output, but it does not go below zero: 10 - 12
    // would be -2, and an empty Decimal is expected. Product 11 gives 10 - 4 = 6.
    EXPECT_EQ(q.fieldByName(QStringLiteral("calcEstoqueDisponivel")).asDecimal(), Decimal());
    ASSERT_TRUE(q.locate(QStringLiteral("ID_PRODUTO"), 11));
    EXPECT_EQ(q.fieldByName(QStringLiteral("calcEstoqueDisponivel")).asDecimal(), Decimal::fromInt64(6));
}

TEST_F(BuscaRapida, ContextFromTheUserAndTheParameters)
{
    // The update has no where clause and adds no row, so it relies on a TAB_PARAMETRO row already
    // being in the test database. The mix of 'S' and 'N' makes both true and false flags appear in
    // the result.
    testsupport::execute({
        "insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO, ST_RESTRICAO_CLI, ST_RH, ST_RESTRICAO_PRO,"
        " ST_RESTRICAO_PRO_SEG) values (20, 'Vendedor', 1, 'VEND', 'S', 'N', 'S', 'S')",
        "update TAB_PARAMETRO set ST_PESQUISA_EXATA_PESSOA = 'S', ST_PESQUISA_EXATA_PRODUTO = 'N'",
    });
    const shell::ContextoBusca c = shell::LeContextoBusca(20, QStringLiteral("(x)"), db());
    EXPECT_TRUE(c.restricaoCliente);
    EXPECT_FALSE(c.departamentoRH);
    EXPECT_TRUE(c.somenteVenda);
    EXPECT_TRUE(c.restricaoProdutos);
    EXPECT_TRUE(c.exataPessoa);
    EXPECT_FALSE(c.exataProduto);
    // The restriction text is handed through unchanged, so whoever supplies it must pass a
    // condition that is valid SQL.
    EXPECT_EQ(c.restricaoCadPessoa, QStringLiteral("(x)"));
}

}  // namespace

namespace {

// PRECO1 and PRECO2 are fixed field names whose source and title depend on the user's two choices.
// Choice 2 reads VL_CUSTO (7.5), choice 6 reads VL_VENDA (12.9), and choice 0 leaves the column
// untitled and null.
TEST_F(BuscaRapida, EachUserChoosesTheTwoPriceColumns)
{
    testsupport::execute({"update CAD_PRODUTO set VL_CUSTO = 7.5, VL_VENDA = 12.9, VL_ATACADO = 11 where ID_PRODUTO = 10"});
    DataSet q(&db());
    shell::DeclaraCamposProduto(q);
    shell::DefineColunasPreco(q, 2, 0, QStringLiteral("#,##0.00"));
    EXPECT_EQ(q.fieldDef(QStringLiteral("PRECO1")).displayLabel, QStringLiteral("Custo"));
    EXPECT_TRUE(q.fieldDef(QStringLiteral("PRECO2")).displayLabel.isEmpty());
    ASSERT_TRUE(shell::PreparaBuscaProdutoNome(q, QStringLiteral("sextavado"), shell::ContextoBusca{}));
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("PRECO1")).asDecimal(), Decimal::fromScaled(75, -1));
    EXPECT_TRUE(q.fieldByName(QStringLiteral("PRECO2")).isNull());
    // The query is closed before its price columns are redefined, then opened again without a new
    // prepare call. The search text and its parameters must therefore survive both close() and
    // DefineColunasPreco.
    q.close();
    shell::DefineColunasPreco(q, 9, 6, QString());  // 9 is no choice: the designed wholesale column
    EXPECT_EQ(q.fieldDef(QStringLiteral("PRECO1")).displayLabel, QStringLiteral("Atacado"));
    EXPECT_EQ(q.fieldDef(QStringLiteral("PRECO2")).displayLabel, QStringLiteral("Varejo"));
    q.open();
    EXPECT_EQ(q.fieldByName(QStringLiteral("PRECO1")).asDecimal(), Decimal::fromInt64(11));
    EXPECT_EQ(q.fieldByName(QStringLiteral("PRECO2")).asDecimal(), Decimal::fromScaled(129, -1));
}

}  // namespace
