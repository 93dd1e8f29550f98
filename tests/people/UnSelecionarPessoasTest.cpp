/*
 * Checks how people are picked, marked, unmarked and listed, against a test database seeded with
 * seven persons. A FiltrosSelecao goes both to RecalculaQtdes, which counts, and to
 * MontaSQLSelecao, which builds the statement, and the helper linhas requires the two to agree.
 * Marking, unmarking and adding by code run on the IBT_Gen transaction, and their effect is read
 * back through a second attachment, so uncommitted work would not show. The tests share one set of
 * rows, so SetUp puts the marks back before each of them.
 */
#include "people/UnSelecionarPessoas.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <algorithm>

using people::Auditoria;
using people::Categoria;
using people::FiltrosSelecao;
using platform::ui::Script;

namespace {

// Seven persons: 7 is marked already. 1 has two delivery addresses in
// Campinas and two financial contacts; 2 one delivery address in Uberaba
// (MG) and one financial contact; 3 an invalid CPF; 4 an invalid CNPJ and an
// exempt registration; 5 a bad registration without its state; 6 a bad
// registration of SP. Region 10 is the first region of 1, the second of 2.
class SelecionarPessoas : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // Parents go in before the rows that refer to them: country, states, cities, persons, then
        // addresses and contacts. Columns left out of an insert matter as well, such as the birth
        // date nobody is given or the registration state missing on person 5.
        testsupport::execute({
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS) values (1, 'Brasil')",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS) values ('SP', 'São Paulo', 2, 1)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS) values ('MG', 'Minas Gerais', 2, 1)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (100, 'Campinas', 'SP')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (200, 'Uberaba', 'MG')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, CT_CLIENTE, NO_CNPJ_CPF,"
            " ID_REGIAO_VENDA, DT_CADASTRO) values (1, '001', 'Ana Lima', 'ANA', 'F', 'S', '52998224725', 10, '2024-01-10')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, CT_FORNECEDOR, NO_CNPJ_CPF,"
            " NO_IE_RG, UF_EMISSOR_RG_IE, ID_REGIAO_VENDA2, DH_LOG) values (2, '002', 'Bruno SA', 'BRUNO', 'J', 'S',"
            " '11222333000181', '110.042.490.114', 'SP', 10, '2024-02-05 18:30:00')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, CT_CLIENTE, NO_CNPJ_CPF)"
            " values (3, '003', 'Carla', 'CARLA', 'F', 'S', '12345678900')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, CT_CLIENTE, NO_CNPJ_CPF, NO_IE_RG,"
            " UF_EMISSOR_RG_IE) values (4, '004', 'Dora Ltda', 'DORA', 'J', 'S', '11222333000182', 'ISENTO', 'SP')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_IE_RG)"
            " values (5, '005', 'Eva ME', 'EVA', 'J', '123')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_IE_RG, UF_EMISSOR_RG_IE)"
            " values (6, '006', 'Fabio ME', 'FABIO', 'J', '123', 'SP')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, CT_CLIENTE, ST_SELECIONADO)"
            " values (7, '007', 'Gil', 'GIL', 'F', 'S', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_ENTREGA)"
            " values (1, 1, '13000000', 100, 'Rua A', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_ENTREGA)"
            " values (2, 1, '13000001', 100, 'Rua B', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_ENTREGA)"
            " values (3, 2, '38000000', 200, 'Rua C', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, ST_CONTATO_COBRANCA) values (1, 1, 'X', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, ST_CONTATO_COBRANCA) values (2, 1, 'Y', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, ST_CONTATO_COBRANCA) values (3, 2, 'Z', 'S')",
            // a contact left without its person must not hide the persons without one
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, ST_CONTATO_COBRANCA) values (4, null, 'W', 'S')",
        });
        // Seeding runs on IBTransaction while the tests work on IBT_Gen, which sees these rows
        // only once they are committed.
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::clearShown();
        auto& tr = tr_();
        // Some tests commit marks, so every test starts by resetting them: 7 marked, 1 to 6
        // unmarked, no audit flag. Without this the expected ids would depend on the order of the
        // tests.
        platform::db::exec(tr, QStringLiteral("update cad_pessoa set st_selecionado = iif(id_pessoa = 7, 'S', 'N'), st_auditoria = 'N'"));
        // Retaining keeps IBT_Gen usable for the test that follows, while the reset is already
        // visible to the second attachment.
        tr.commitRetaining();
    }
    static platform::db::Transaction& tr_() { return shared::mainConnection().IBT_Gen; }

    // The rows the filters give (a person once per matching address).
    static std::vector<int> linhas(const FiltrosSelecao& f, const people::ValidadorIE& v = {})
    {
        // The count and the statement get the same filters and the same validator. Each call
        // evaluates them on its own, so a validator is run through twice per call of linhas.
        const people::QtdesSelecao q = people::RecalculaQtdes(tr_(), f, v);
        const people::SelecaoSql s = people::MontaSQLSelecao(tr_(), f, v);
        std::vector<int> ids;
        for (auto r = platform::db::open(tr_(), s.sql, s.params); !r.eof(); r.next())
            ids.push_back(r[0].asInteger());
        // Sorting frees the expected lists from the row order of the statement. Duplicates are
        // kept on purpose, since a person with two matching addresses has to appear twice.
        std::sort(ids.begin(), ids.end());
        // aMarcar is optional. An empty one becomes -1, which no row count can equal, so a missing
        // count fails instead of passing for zero.
        EXPECT_EQ(q.aMarcar.value_or(-1), int(ids.size())) << "the count is the rows";
        return ids;
    }
    // Gives the text of the last message shown when the action aborts, "(no message)" when it
    // aborts without showing one, and a null string when it runs to its end. Exceptions other than
    // SilentAbort pass through and fail the test.
    static QString recusa(const std::function<void()>& acao)
    {
        // Messages of an earlier case must go first, or an abort without a message would be
        // reported with the old text.
        Script::clearShown();
        try {
            acao();
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("(no message)") : Script::shown().back().text;
        }
        return QString();
    }
    static QString committed(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
};

// Starts from default filters, so the audits given are the only restriction besides leaving out
// persons already marked.
FiltrosSelecao comAuditoria(std::initializer_list<Auditoria> a)
{
    FiltrosSelecao f;
    f.auditorias = a;
    return f;
}

// Each case names its filters and the sorted ids they must give. Person 7 is missing from every
// list because it is marked already, even where it meets the filter itself.
TEST_F(SelecionarPessoas, FiltersGiveTheirRows)
{
    struct Caso {
        const char* nome;
        FiltrosSelecao f;
        std::vector<int> ids;
    };
    std::vector<Caso> casos;
    casos.push_back({"no filter: every unmarked person", {}, {1, 2, 3, 4, 5, 6}});
    {
        FiltrosSelecao f;
        f.apenasCategorias = true;
        // The clients are 1, 3, 4 and 7; 7 drops out as marked, and 2 is only a supplier.
        f.categorias = {Categoria::Cliente};
        casos.push_back({"clients not marked yet", f, {1, 3, 4}});
    }
    {
        FiltrosSelecao f;
        f.idRegiao = 10;
        casos.push_back({"region 1 or region 2", f, {1, 2}});
    }
    {
        FiltrosSelecao f;
        // Addresses 1 and 2 both belong to person 1 and lie in city 100, so the statement yields
        // id 1 once for each address.
        f.idCidadeEntrega = 100;
        casos.push_back({"two delivery addresses in the city: twice", f, {1, 1}});
    }
    {
        FiltrosSelecao f;
        f.ufEntrega = QStringLiteral("MG");
        casos.push_back({"delivery state", f, {2}});
    }
    {
        FiltrosSelecao f;
        // Persons 1, 3 and 7 have type F, and 7 is out because of its mark.
        f.tipo = FiltrosSelecao::Fisica;
        casos.push_back({"natural persons", f, {1, 3}});
    }
    {
        FiltrosSelecao f;
        f.cadastradas = true;
        f.cadastroDe = QStringLiteral("01/01/2024");
        // Dates come in as day/month/year text. Person 1 was registered on the very last day of
        // the period, so an exclusive upper bound would lose it.
        f.cadastroAte = QStringLiteral("10/01/2024");
        casos.push_back({"registered in the period, last day included", f, {1}});
    }
    {
        FiltrosSelecao f;
        f.alteradas = true;
        f.alteracaoDe = QStringLiteral("05/02/2024");
        // The period is a single day and person 2 was changed at 18:30 on it. Comparing with
        // midnight of the last day would leave the row out.
        f.alteracaoAte = QStringLiteral("05/02/2024");
        casos.push_back({"changed on the day, evening included", f, {2}});
    }
    // 3 fails on its CPF and 4 on its CNPJ, which differs from the valid one of person 2 only in
    // the last digit. Persons 5 and 6 have no document number and are not reported as invalid.
    casos.push_back({"invalid CPF/CNPJ", comAuditoria({Auditoria::CnpjCpfInvalido}), {3, 4}});
    casos.push_back({"invalid registration: never ISENTO nor without state",
                     comAuditoria({Auditoria::InscricaoEstadualInvalida}), {6}});
    // Several audits are joined by "or": 3 and 4 come from the document check, 6 from the
    // registration check.
    casos.push_back({"both document audits: CPFs read too",
                     comAuditoria({Auditoria::CnpjCpfInvalido, Auditoria::InscricaoEstadualInvalida}), {3, 4, 6}});
    casos.push_back({"more than one financial contact", comAuditoria({Auditoria::MaisDeUmContatoFinanceiro}), {1}});
    // Contact 4 has a null person. In SQL, "not in" over a list that holds a null is never true,
    // so a condition written that way would return nobody here instead of these four.
    casos.push_back({"no financial contact", comAuditoria({Auditoria::SemContatoFinanceiro}), {3, 4, 5, 6}});
    casos.push_back({"no delivery address", comAuditoria({Auditoria::SemEnderecoEntrega}), {3, 4, 5, 6}});
    casos.push_back({"no kind of person", comAuditoria({Auditoria::SemTipoPessoa}), {}});
    // Person 2 is listed although it has a second region, because this audit looks at the first
    // one alone.
    casos.push_back({"no first region (plain condition)", comAuditoria({Auditoria::SemRegiao1}), {2, 3, 4, 5, 6}});
    casos.push_back({"CPF without birth date", comAuditoria({Auditoria::CpfSemDataNascimento}), {1, 3}});
    {
        // Person 2 is the only supplier and its CNPJ is valid, so the audit finds no id at all.
        // The result must then be empty; dropping the condition for want of ids would return
        // person 2.
        FiltrosSelecao f = comAuditoria({Auditoria::CnpjCpfInvalido});
        f.apenasCategorias = true;
        f.categorias = {Categoria::Fornecedor};
        casos.push_back({"all documents valid: nobody", f, {}});
    }
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(linhas(c.f), c.ids);
    }
    // With no filter the six unmarked persons are all to be marked, so the final selection is 1 +
    // 6 = 7, the same as the total.
    const people::QtdesSelecao q = people::RecalculaQtdes(tr_(), {});
    EXPECT_EQ(q.jaMarcadas, 1);
    EXPECT_EQ(q.naoMarcadas, 6);
    EXPECT_EQ(q.total(), 7);
    EXPECT_EQ(q.finalSelecionadas(), 7);
}

// The registration check is handed the cleaned registration and its state,
// never an exempt one nor one without a state.
TEST_F(SelecionarPessoas, RegistrationCheckSeesOnlyCheckableOnes)
{
    QStringList vistos;
    // Stands in for the real check and records what it is asked. A result other than 0 means
    // invalid, so "123" is the one registration it rejects.
    const people::ValidadorIE v = [&](const QString& ie, const QString& uf) {
        vistos << ie + QLatin1Char('/') + uf;
        return ie == QLatin1String("123") ? 1 : 0;
    };
    EXPECT_EQ(linhas(comAuditoria({Auditoria::InscricaoEstadualInvalida}), v), (std::vector<int>{6}));
    // The order in which persons are checked is not part of the rule, so the calls are sorted
    // before comparing. Person 2's number arrives without its dots.
    vistos.sort();
    // twice each: the count and the statement built again
    EXPECT_EQ(vistos, (QStringList{"110042490114/SP", "110042490114/SP", "123/SP", "123/SP"}));
}

// A refused filter must stop with its own message before any mark is written.
TEST_F(SelecionarPessoas, RefusedFiltersMarkNobody)
{
    // Restricting to categories without naming one is refused, not read as "all categories".
    FiltrosSelecao semCategoria;
    semCategoria.apenasCategorias = true;
    FiltrosSelecao periodoRuim;
    periodoRuim.cadastradas = true;
    // 31 February has the right shape but is no calendar date, so the whole period is refused.
    periodoRuim.cadastroDe = QStringLiteral("31/02/2024");
    periodoRuim.cadastroAte = QStringLiteral("01/03/2024");
    FiltrosSelecao alteracaoRuim;
    alteracaoRuim.alteradas = true;
    alteracaoRuim.alteracaoDe = QStringLiteral("01/03/2024");
    // This is an empty date mask. A blank end does not mean an open period; it is refused like a
    // wrong date.
    alteracaoRuim.alteracaoAte = QStringLiteral("  /  /    ");
    const std::pair<FiltrosSelecao, const char*> casos[] = {
        {semCategoria, "Selecione as categorias das pessoas"},
        {periodoRuim, "Data de início ou data de fim de Cadastro incorreta"},
        {alteracaoRuim, "Data de início ou data de fim de Alteração incorreta"},
    };
    for (const auto& [f, mensagem] : casos) {
        SCOPED_TRACE(mensagem);
        EXPECT_EQ(recusa([&] { people::MarcaPessoas(tr_(), f); }), QString::fromUtf8(mensagem));
        // The 1 is person 7, marked by SetUp; a higher number would mean that a refused filter had
        // marked somebody.
        EXPECT_EQ(committed(QStringLiteral("select count(*) from cad_pessoa where st_selecionado = 'S'")), QStringLiteral("1"));
    }
}

TEST_F(SelecionarPessoas, MarkAndUnmarkAreCommittedPerPerson)
{
    FiltrosSelecao f;
    f.idCidadeEntrega = 100;
    EXPECT_EQ(people::MarcaPessoas(tr_(), f), 2) << "one write per matching address";
    // The inner query sorts the ids before list joins them, which gives the text a fixed order to
    // compare with.
    EXPECT_EQ(committed(QStringLiteral("select list(id_pessoa) from (select id_pessoa from cad_pessoa"
                                       " where st_selecionado = 'S' order by id_pessoa)")),
              QStringLiteral("1,7"));
    // Person 1 still has both addresses in the city but is marked now, so nothing is left to mark.
    // The count is a real 0 here, not an empty optional.
    EXPECT_EQ(people::RecalculaQtdes(tr_(), f).aMarcar, 0);

    // Unmarking counts persons, not addresses: 1, just marked, and 7, marked by SetUp.
    EXPECT_EQ(people::DesmarcaTodas(tr_()), 2);
    EXPECT_EQ(committed(QStringLiteral("select count(*) from cad_pessoa where st_selecionado = 'S'")), QStringLiteral("0"));
    const people::QtdesSelecao q = people::ContaMarcadas(tr_());
    EXPECT_EQ(q.jaMarcadas, 0);
    EXPECT_EQ(q.naoMarcadas, 7);
}

TEST_F(SelecionarPessoas, AddingOnePersonByCode)
{
    // The code is compared as text with CD_PESSOA. "7" is an existing ID_PESSOA but not a code,
    // and the text with quotes is an unknown code like any other, not a piece of SQL. Only "007"
    // finds a person, who is marked already.
    const std::pair<const char*, const char*> recusas[] = {
        {"   ", "Informe o código da pessoa"},
        {"999", "Código da pessoa não encontrado"},
        {"7", "Código da pessoa não encontrado"},
        {"' or '1'='1", "Código da pessoa não encontrado"},
        {"007", "Esta pessoa já estava selecionada"},
    };
    for (const auto& [codigo, mensagem] : recusas) {
        SCOPED_TRACE(codigo);
        EXPECT_EQ(recusa([&] { people::IncluiPessoaNaLista(tr_(), QString::fromUtf8(codigo)); }), QString::fromUtf8(mensagem));
    }
    // Blanks around the code are ignored, and the null string says that no refusal came up.
    EXPECT_EQ(recusa([&] { people::IncluiPessoaNaLista(tr_(), QStringLiteral(" 003 ")); }), QString());
    EXPECT_EQ(committed(QStringLiteral("select st_selecionado from cad_pessoa where id_pessoa = 3")), QStringLiteral("S"));

    const auto lista = people::CarregaPessoasSelecionadas(tr_(), people::OrdemLista::NomeCompleto);
    // Two entries also show that the refusals above marked nobody: 3, added just now, and 7. By
    // full name, Carla comes before Gil. The size is asserted because the next lines index the
    // list.
    ASSERT_EQ(lista.size(), 2);
    EXPECT_EQ(lista[0].nmPessoa, QStringLiteral("Carla"));
    EXPECT_EQ(lista[1].cdPessoa, QStringLiteral("007"));
}

TEST(SelecionarPessoasTextos, CountersAndRegistrationCleaning)
{
    // A count not worked out yet has a placeholder of its own and is not shown as 0.
    EXPECT_EQ(people::FormataQtde(std::nullopt), QStringLiteral("000.000"));
    EXPECT_EQ(people::FormataQtde(0), QStringLiteral("0"));
    EXPECT_EQ(people::FormataQtde(1234567), QStringLiteral("1.234.567"));
    EXPECT_EQ(people::RemovePontuacaoIE(QStringLiteral("110.042.490-114")), QStringLiteral("110042490114"));
    // The state comes first here and the registration second, the reverse of the ValidadorIE
    // arguments. Punctuation is accepted, and changing the last digit from 4 to 5 is enough to
    // make the number invalid.
    EXPECT_EQ(people::InscricaoEstadualInvalida(QStringLiteral("SP"), QStringLiteral("110.042.490.114")), 0);
    EXPECT_NE(people::InscricaoEstadualInvalida(QStringLiteral("SP"), QStringLiteral("110.042.490.115")), 0);
}

}  // namespace
