/*
 * Tests the address, postal code and person panel functions of the people module by calling them
 * for real against a local fake web server and a test database, then comparing returned values,
 * dataset fields, stored rows and the messages shown to the user. Plain text helpers come first,
 * without a fixture; the rest sits on suite fixtures that seed and commit rows once, while each
 * test registers its own web answers. Messages pile up in Script, so a test calls clearShown()
 * before the step whose messages it wants to count alone. Committed results are read through a
 * second attachment, which cannot see the main connection's open transaction.
 */
#include "people/UnEnderecoPessoa.h"
#include "people/UnCadastroPessoa.h"
#include "people/UnTabelasPessoa.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/Error.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/FakeWebServer.h"
#include "support/TestDatabase.h"

#include <QElapsedTimer>
#include <QTcpServer>
#include <gtest/gtest.h>

#include <stdexcept>

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::db::Query;
using platform::ui::Script;

namespace {

// Texts of the messages shown since the last Script::clearShown(), in order. Comparing the whole
// list also catches a message too many, not just a missing one.
QStringList mensagens()
{
    QStringList r;
    for (const auto& m : Script::shown())
        r << m.text;
    return r;
}

// One text for several failures: an unreadable body, an HTTP error, a timeout and an answer
// carrying "erro". Both the single lookup and the street search show it.
const QString kSemRetorno =
    QStringLiteral("A pesquisa do CEP não teve um retorno. Aguarde alguns segundos e tente novamente.");
// Comes from LocalizaCEPEndereco, not from ConsultaCEP: a lookup that ends as NaoEncontrado in the
// table below shows no message by itself.
const QString kNaoEncontrado = QStringLiteral("CEP não encontrado!");

TEST(UnEnderecoPessoaTexto, CleaningOfAnswersAndTypedNames)
{
    EXPECT_EQ(people::RemoveEspacosForaDeAspas(QStringLiteral("{ \"a b\" :\t\"c\u00a0d\" ,\n\"e\": 1 }")),
              QStringLiteral("{\"a b\":\"c\u00a0d\",\"e\":1}"));
    // An accented letter falls back to its base letter, and a character without one becomes a
    // single question mark, so the euro sign and the ideograph give "? ?".
    EXPECT_EQ(people::ReduzParaASCII(QStringLiteral("São Gonçalo ÀÉÎõü ñ € 日")), QStringLiteral("Sao Goncalo AEIou n ? ?"));
    // The apostrophe turns into a blank, so D'ALIANÇA becomes two words, whereas the next case
    // shows dot, slash, hyphen and semicolon vanishing without one: "7/A-B;" gives "7AB".
    EXPECT_EQ(people::MantemLetrasDigitos(QStringLiteral("SÃO JOÃO D'ALIANÇA")), QStringLiteral("SAO JOAO D ALIANCA"));
    EXPECT_EQ(people::MantemLetrasDigitos(QStringLiteral("R. 7/A-B;")), QStringLiteral("R 7AB"));
    // Data is hidden in just one combination: the flag is false and the text is "S". An empty text
    // counts like "N".
    for (const auto& [rh, ct, oculta] : {std::tuple{false, "S", true}, std::tuple{true, "S", false},
                                         std::tuple{false, "N", false}, std::tuple{false, "", false}}) {
        SCOPED_TRACE(ct);
        EXPECT_EQ(people::OcultaDadosFuncionario(rh, QString::fromLatin1(ct)), oculta);
    }
}

TEST(UnEnderecoPessoaOrdem, RowsSortByCityStreetComplementDistrictKeepingTies)
{
    // The rows differ in one key at a time. Osasco wins by city; within Sao Paulo, Rua A comes
    // before Rua B, an empty complement before "ate 100", and Bela Vista before Se. 01000-004 and
    // 01000-006 are equal in all four keys and so test the tie.
    QList<people::LinhaCEP> linhas = {
        {"Sao Paulo", "Rua B", "", "Se", "01000-002"},       {"Sao Paulo", "Rua A", "ate 100", "Se", "01000-003"},
        {"Osasco", "Rua Z", "", "Centro", "06000-001"},      {"Sao Paulo", "Rua A", "", "Se", "01000-004"},
        {"Sao Paulo", "Rua A", "", "Bela Vista", "01000-005"}, {"Sao Paulo", "Rua A", "", "Se", "01000-006"},
        {"sao paulo", "Rua A", "", "Se", "01000-007"}};
    people::OrdenaLinhasCEP(linhas);
    // Each row has its own CEP, so the list of CEPs is enough to identify the resulting order.
    QStringList ceps;
    for (const auto& l : linhas)
        ceps << l.cep;
    EXPECT_EQ(ceps, QStringList({"06000-001", "01000-005", "01000-004", "01000-006", "01000-003", "01000-002",
                                 "01000-007"}))
        << "lower case sorts after upper case; equal rows keep the service's order";
}

// Fixture for the web lookups and the address rows of persons 1 and 2. Googletest builds a new
// object for each test, so the web answers of one test are gone in the next, while the seeded rows
// are shared by the suite.
class UnEnderecoPessoa : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // The city is stored in capitals without accents, so the service's "São José" matches only
        // if case and accents are ignored. AC is not seeded, which lets the lookup test create it.
        // Person 1 gets no address here: the lookup and counter tests need that list empty.
        testsupport::execute({
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('SC', 'SANTA CATARINA', 2)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (10, 'SAO JOSE', 'SC')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (1, '1', 'Ana', 'ANA')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, '2', 'Beto', 'BETO')",
        });
        // Without the commit the seeded rows would belong to an open transaction and be invisible
        // to a second attachment.
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        // The lookups take their base address from this setting, so pointing it at the fake server
        // is all that redirects them.
        shared::setSettingValue(QStringLiteral("ViaCEP/EnderecoBase"), servidor.base());
        // The timeout is set through a free function and outlives the fixture object. The test of
        // the silent service lowers it to 1, and TearDown does not restore it, so each test sets
        // it again.
        people::setPostalCodeTimeout(60);
    }
    // The setting names the port of this test's server, which ends with the fixture object, so it
    // is cleared before the next test starts.
    void TearDown() override
    {
        shared::clearSettingValues();
        DatabaseSuite::TearDown();
    }
    static QString um(const QString& sql)
    {
        Query q(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction);
        q.setSql(sql);
        q.open();
        return q.eof() ? QStringLiteral("<none>") : q.field(0).asString().trimmed();
    }
    // An address dataset of person 1, browsing its stored rows.
    std::unique_ptr<DataSet> enderecos()
    {
        auto& c = shared::mainConnection();
        auto ds = std::make_unique<DataSet>(&c.IBDezeridi, &c.IBTransaction);
        // The select takes all columns because the tests read ID_CIDADE, NM_LOGRADOURO and
        // NM_BAIRRO back by name after LocalizaCEPEndereco has filled them.
        ds->setSql(QStringLiteral("select * from CAD_END_PESSOA where ID_PESSOA = 1 order by ID_END_PESSOA"));
        ds->open();
        return ds;
    }
    // A path that no test has registered with set() is answered with 404, which some cases use on
    // purpose.
    testsupport::FakeWebServer servidor;
};

// Builds a complete answer in which only the CEP, city, state and city code vary. Street and
// district are longer than their columns and accented, so a successful lookup has to convert and
// cut them.
QByteArray respostaCEP(const char* cep, const char* cidade, const char* uf, const char* ibge)
{
    // The leading QByteArray makes each + a concatenation rather than pointer arithmetic. The
    // literal is split after \xa1 because a hex escape takes every hex digit that follows and
    // would swallow the c of "cias".
    return QByteArray("{\n  \"cep\": \"") + cep + "\",\n  \"logradouro\": \"Rua Dom Jos\xc3\xa9 Ant\xc3\xb4nio do Couto "
           "Filho com um nome muito longo de mais\",\n  \"complemento\": \"\",\n  \"bairro\": \"Jardim das Ac\xc3\xa1"
           "cias e dos Ip\xc3\xaas Amarelos\",\n  \"localidade\": \"" + cidade + "\",\n  \"uf\": \"" + uf
           + "\",\n  \"ibge\": \"" + ibge + "\"\n}";
}

TEST_F(UnEnderecoPessoa, LookupOfEachAnswerKind)
{
    servidor.set("/ws/88101000/json/", 200, respostaCEP("88101-000", "S\xc3\xa3o Jos\xc3\xa9", "SC", "4216602"));
    servidor.set("/ws/69900000/json/", 200, respostaCEP("69900-000", "Rio Branco", "AC", "1200401"));
    // Here "erro" is a string; the test of the unfound address sends the boolean true. Both forms
    // must lead to kSemRetorno.
    servidor.set("/ws/99999999/json/", 200, "{\n  \"erro\": \"true\"\n}");
    // Valid JSON with every field empty is a different case from an error: it gives NaoEncontrado,
    // and silently.
    servidor.set("/ws/99999998/json/", 200,
                 "{\"cep\":\"\",\"logradouro\":\"\",\"bairro\":\"\",\"localidade\":\"\",\"uf\":\"\",\"ibge\":\"\"}");
    servidor.set("/ws/99999997/json/", 200, respostaCEP("99999-997", "Sem Estado", "", ""));
    servidor.set("/ws/11111111/json/", 200, "<html>erro</html>");
    servidor.set("/ws/22222222/json/", 500, "falhou");

    struct Caso {
        const char* cep;
        people::RetornoCEP::Situacao situacao;
        QString cidade;
        QStringList mensagens;
    };
    using S = people::RetornoCEP::Situacao;
    // The first CEP is written with a hyphen although the server knows the path with digits only,
    // so it is found only if the hyphen is removed. Cases that fail must also return an empty
    // city, even when the answer named one, as 99999997 does.
    const Caso casos[] = {
        {"88101-000", S::Encontrado, QStringLiteral("Sao Jose"), {}},
        {"99999999", S::SemRetorno, {}, {kSemRetorno}},
        {"99999998", S::NaoEncontrado, {}, {}},
        {"99999997", S::NaoEncontrado, {}, {}},  // a city without a state cannot be stored
        {"11111111", S::SemRetorno, {}, {kSemRetorno}},
        {"22222222", S::SemRetorno, {}, {kSemRetorno}},
        {"33333333", S::SemRetorno, {}, {kSemRetorno}},  // 404
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.cep);
        // Clears the previous case's messages, since the comparison below is with the whole list.
        Script::clearShown();
        const people::RetornoCEP r = people::ConsultaCEP(QString::fromLatin1(c.cep));
        EXPECT_EQ(r.situacao, c.situacao);
        EXPECT_EQ(r.cidade, c.cidade);
        EXPECT_EQ(mensagens(), c.mensagens);
    }
    EXPECT_TRUE(servidor.asked().contains(QStringLiteral("/ws/88101000/json/"))) << "the CEP goes as digits";

    // Found: street and district cut, the known city matched without
    // accents; an unknown city and state are created.
    Script::clearShown();
    // Person 1 has no stored address, so the dataset opens empty.
    auto ds = enderecos();
    ASSERT_TRUE(people::LocalizaCEPEndereco(*ds, QStringLiteral("88101000"), nullptr));
    EXPECT_EQ(ds->state(), DataSetState::Insert) << "an empty list gets a new address";
    // "São José" from the service is reduced to "Sao Jose" and resolves to the seeded SAO JOSE, id
    // 10, instead of adding a second city.
    EXPECT_EQ(ds->fieldValue(QStringLiteral("ID_CIDADE")).toInt(), 10);
    // Cut to 50 characters after the accents are removed, which ends inside "muito".
    EXPECT_EQ(ds->fieldValue(QStringLiteral("NM_LOGRADOURO")).toString(),
              QStringLiteral("Rua Dom Jose Antonio do Couto Filho com um nome mu"));
    // Cut to 30 characters; the thirtieth is the blank after "Ipes", and it is kept.
    EXPECT_EQ(ds->fieldValue(QStringLiteral("NM_BAIRRO")).toString(), QStringLiteral("Jardim das Acacias e dos Ipes "));
    // The second lookup runs on the same unsaved record and replaces the values of the first.
    ASSERT_TRUE(people::LocalizaCEPEndereco(*ds, QStringLiteral("69900000"), nullptr));
    const int rioBranco = ds->fieldValue(QStringLiteral("ID_CIDADE")).toInt();
    // 10 is the highest seeded city id, so a greater one means that a city was created.
    EXPECT_GT(rioBranco, 10);
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select NM_CIDADE || '/' || SG_ESTADO || '/' || CD_MUNICIPIO from "
                                                 "TAB_CIDADE where ID_CIDADE = %1").arg(rioBranco)),
              QStringLiteral("Rio Branco/AC/1200401"))
        << "the city is committed at once";
    // The answer carries only the code "AC", so the full state name has to come from the program's
    // own data.
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select NM_ESTADO from TAB_ESTADO where SG_ESTADO = 'AC'")),
              QStringLiteral("ACRE"));
    EXPECT_TRUE(mensagens().isEmpty()) << mensagens().join('|').toStdString();
    // Drops only the unsaved address. The new city and state were committed during the lookup and
    // remain.
    ds->cancel();
}

TEST_F(UnEnderecoPessoa, NotFoundPutsABrowsingAddressIntoEditBeforeWriting)
{
    // Left uncommitted on purpose: enderecos() reads in the same transaction and sees the row.
    testsupport::execute({"insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, "
                          "NM_BAIRRO) values (50, 1, '88101000', 10, 'Rua Velha', 'Centro')"});
    servidor.set("/ws/99999999/json/", 200, "{\"erro\": true}");
    auto ds = enderecos();
    ASSERT_EQ(ds->state(), DataSetState::Browse);
    EXPECT_FALSE(people::LocalizaCEPEndereco(*ds, QStringLiteral("99999999"), nullptr));
    // Two messages in this order: the lookup reports the missing answer, then the caller adds that
    // the CEP was not found.
    EXPECT_EQ(mensagens(), QStringList({kSemRetorno, kNaoEncontrado}));
    // The dataset must leave Browse before fields can be written. Since the old street and city do
    // not belong to the new CEP, both are emptied, and the pending edit is what lets cancel()
    // bring "Rua Velha" back.
    EXPECT_EQ(ds->state(), DataSetState::Edit);
    EXPECT_EQ(ds->fieldValue(QStringLiteral("NM_LOGRADOURO")).toString(), QString());
    EXPECT_EQ(ds->fieldValue(QStringLiteral("ID_CIDADE")).toInt(), 0);
    ds->cancel();
    EXPECT_EQ(ds->fieldValue(QStringLiteral("NM_LOGRADOURO")).toString(), QStringLiteral("Rua Velha"))
        << "the stored address is untouched until saved";
}

TEST_F(UnEnderecoPessoa, ServiceThatNeverAnswersTimesOut)
{
    QTcpServer mudo;  // accepts the connection (backlog) and never answers
    ASSERT_TRUE(mudo.listen(QHostAddress::LocalHost));
    // listen() was given no port, so the system picked a free one, and serverPort() tells which.
    shared::setSettingValue(QStringLiteral("ViaCEP/EnderecoBase"), QStringLiteral("http://127.0.0.1:%1").arg(mudo.serverPort()));
    people::setPostalCodeTimeout(1);
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(people::ConsultaCEP(QStringLiteral("88101000")).situacao, people::RetornoCEP::Situacao::SemRetorno);
    // elapsed() counts milliseconds. The bound is loose: it proves that the wait ends, not its
    // exact length.
    EXPECT_LT(t.elapsed(), testsupport::timeAllowance(10000));
    EXPECT_EQ(mensagens(), QStringList({kSemRetorno}));

    // Without a configured address nothing is asked, and the message says
    // where the address goes.
    shared::setSettingValue(QStringLiteral("ViaCEP/EnderecoBase"), QString());
    Script::clearShown();
    // An empty setting has its own result, so a caller can tell a missing configuration from a
    // service that failed.
    EXPECT_EQ(people::ConsultaCEP(QStringLiteral("88101000")).situacao, people::RetornoCEP::Situacao::NaoConfigurado);
    EXPECT_EQ(mensagens(), QStringList({people::AvisoCEPNaoConfigurado()}));
    EXPECT_TRUE(people::AvisoCEPNaoConfigurado().contains(QStringLiteral("[ViaCEP]")));
}

TEST_F(UnEnderecoPessoa, StreetSearchListsSortedRowsAndWarns)
{
    // Blanks in city and street must reach the server as %20, otherwise this path is not matched
    // and the search fails. The rows are sent in the wrong order to show that the result is
    // sorted.
    servidor.set("/ws/SP/SAO%20PAULO/AV%20PAULISTA/json/", 200,
                 "[ {\"cep\":\"01310-200\",\"logradouro\":\"Avenida Paulista\",\"complemento\":\"de 1512 a 2132\","
                 "\"bairro\":\"Bela Vista\",\"localidade\":\"S\xc3\xa3o Paulo\",\"uf\":\"SP\"},\n"
                 "{\"cep\":\"01310-100\",\"logradouro\":\"Avenida Paulista\",\"complemento\":\"at\xc3\xa9 610\","
                 "\"bairro\":\"Bela Vista\",\"localidade\":\"S\xc3\xa3o Paulo\",\"uf\":\"SP\"} ]");
    const auto r = people::PesquisaCEPPorLogradouro(QStringLiteral("SP"), QStringLiteral("SAO PAULO"),
                                                    QStringLiteral("AV PAULISTA"));
    EXPECT_FALSE(r.falhou);
    ASSERT_EQ(r.linhas.size(), 2);
    // City and street are equal, so the complement decides: "ate 610" comes before "de 1512 a
    // 2132". It also arrives without its accent, as the text reduction applies to list rows too.
    EXPECT_EQ(r.linhas[0], (people::LinhaCEP{"Sao Paulo", "Avenida Paulista", "ate 610", "Bela Vista", "01310-100"}));
    EXPECT_EQ(r.linhas[1].cep, QStringLiteral("01310-200"));
    EXPECT_TRUE(mensagens().isEmpty());

    // Fifty rows: all listed, then the "too wide" warning.
    QByteArray muitos = "[";
    // Counts down so that the rows arrive as Rua 149 to Rua 100, the reverse of the expected
    // order. Starting the numbers at 100 keeps them at three digits, so text order equals numeric
    // order.
    for (int i = 49; i >= 0; --i)
        muitos += QByteArray(i == 49 ? "" : ",") + "{\"cep\":\"01000-" + QByteArray::number(100 + i)
                  + "\",\"logradouro\":\"Rua " + QByteArray::number(100 + i)
                  + "\",\"complemento\":\"\",\"bairro\":\"B\",\"localidade\":\"X\"}";
    servidor.set("/ws/SP/X/RUA/json/", 200, muitos + "]");
    servidor.set("/ws/SP/X/NADA/json/", 200, "[]");
    // The second row lacks "complemento". The search keeps the row read before it and still
    // reports failure, hence one row with falhou true below.
    servidor.set("/ws/SP/X/FALTA/json/", 200,
                 "[{\"cep\":\"1\",\"logradouro\":\"A\",\"complemento\":\"\",\"bairro\":\"B\",\"localidade\":\"X\"},"
                 "{\"cep\":\"2\",\"logradouro\":\"A\",\"bairro\":\"B\",\"localidade\":\"X\"}]");
    // An object where a list is expected counts as a failure, unlike the empty list, which is a
    // valid answer without rows.
    servidor.set("/ws/SP/X/OBJETO/json/", 200, "{\"erro\":true}");
    struct Caso {
        const char* rua;
        int linhas;
        bool falhou;
        QString mensagem;
    };
    // The row count and falhou are independent: 0 rows with falhou false means nothing matched, 0
    // rows with true means no usable answer. Each case shows exactly one message.
    const Caso casos[] = {
        {"RUA", 50, false, QStringLiteral("A pesquisa de CEP ficou muito abrangente. Inclua mais palavras para tornar a "
                                          "pesquisa mais específica.")},
        {"NADA", 0, false,
         QStringLiteral("Nenhum CEP foi encontrado nesta pesquisa. Reduza a quantidade de palavras e tente novamente.")},
        {"FALTA", 1, true, kSemRetorno},
        {"OBJETO", 0, true, kSemRetorno},
        {"NAO CONFIGURADO", 0, true, kSemRetorno},  // 404 from the server
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.rua);
        Script::clearShown();
        const auto res = people::PesquisaCEPPorLogradouro(QStringLiteral("SP"), QStringLiteral("X"), QString::fromLatin1(c.rua));
        EXPECT_EQ(res.linhas.size(), c.linhas);
        EXPECT_EQ(res.falhou, c.falhou);
        EXPECT_EQ(mensagens(), QStringList({c.mensagem}));
        // The wide result is sorted as well: the row sent last, Rua 100, comes out first.
        if (c.linhas == 50)
            EXPECT_EQ(res.linhas.first().logradouro, QStringLiteral("Rua 100"));
    }
}

TEST_F(UnEnderecoPessoa, CountersOfThePanel)
{
    // The counters see these rows without a commit, because the inserts and the counts share the
    // main connection.
    testsupport::execute({
        "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO) values (60, 2, '1', 10, 'A')",
        "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO) values (61, 2, '1', 10, 'B')",
        "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO) values (70, 2, 'C')",
    });
    EXPECT_EQ(people::ContaEnderecosPessoa(2), 2);
    EXPECT_EQ(people::ContaContatosPessoa(2), 1);
    // A person without rows, and person 0, who does not exist, count as zero rather than raising
    // an error.
    EXPECT_EQ(people::ContaEnderecosPessoa(1), 0);
    EXPECT_EQ(people::ContaContatosPessoa(0), 0);
}

// Person 2 with billing addresses 80 and 81 and delivery address 82;
// operations 500 (open) and 501 (being edited) use 80; 502 (printed) uses 83.
class ExclusaoEndereco : public UnEnderecoPessoa {
protected:
    static void SetUpTestSuite()
    {
        UnEnderecoPessoa::SetUpTestSuite();
        // ID_ST_NF carries the state: 1 for open, 6 for being edited, 3 for printed. Printed
        // operation 502 also delivers to 82. Address 84 is the only one of person 1 and is used by
        // open operation 503, so there is nowhere to move that operation.
        testsupport::execute({
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, ST_ENTREGA) "
            "values (80, 2, '1', 10, 'Fatura 1', 'S', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, ST_ENTREGA) "
            "values (81, 2, '1', 10, 'Fatura 2', 'S', 'N')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, ST_ENTREGA) "
            "values (82, 2, '1', 10, 'Entrega', 'N', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, ST_ENTREGA) "
            "values (83, 2, '1', 10, 'Emitido', 'S', 'N')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, ST_ENTREGA) "
            "values (84, 1, '1', 10, 'Unico', 'S', 'S')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, "
            "DT_EMISSAO, ID_END_FATURAMENTO, ID_END_ENTREGA) values (500, 1, 1, 2, 1, current_date, 80, 80)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, "
            "DT_EMISSAO, ID_END_FATURAMENTO, ID_END_ENTREGA) values (501, 1, 1, 2, 6, current_date, 80, 82)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, "
            "DT_EMISSAO, NR_NOTA_FISCAL, ID_END_FATURAMENTO, ID_END_ENTREGA) values (502, 1, 1, 2, 3, current_date, 1234, 83, 82)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, "
            "DT_EMISSAO, ID_END_FATURAMENTO, ID_END_ENTREGA) values (503, 1, 1, 1, 1, current_date, 84, 84)",
        });
        shared::mainConnection().IBTransaction.commit();
    }
};

TEST_F(ExclusaoEndereco, RefusedWhileIssuedDocumentsOrNoOtherAddressOfTheKind)
{
    // Person 2 has other billing addresses, so the printed operation alone causes this refusal.
    // The message names the operation and its document number.
    EXPECT_FALSE(people::ExcluiEnderecoPessoa(83));
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens().first().contains(QStringLiteral("operação 502 (documento nº 1234)"))) << mensagens().first().toStdString();
    EXPECT_FALSE(people::ExcluiEnderecoPessoa(82)) << "printed operation 502 delivers there";
    // The refusal of 82 has added a message too; without clearing, the count of one below would
    // fail.
    Script::clearShown();
    // Operation 503 is open and could be moved, but person 1 has no second billing address to take
    // it.
    EXPECT_FALSE(people::ExcluiEnderecoPessoa(84));
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens().first().contains(QStringLiteral("não tem outro endereço de faturamento")));
    // A refusal leaves the address in place: all three are still stored.
    EXPECT_EQ(um(QStringLiteral("select count(*) from CAD_END_PESSOA where ID_END_PESSOA in (82, 83, 84)")), QStringLiteral("3"));
}

TEST_F(ExclusaoEndereco, AllowedMovesOpenOperationsToAnotherAddressOfTheSameKind)
{
    // Operation 500 goes from 80/80 to 81/82 and 501 from 80/82 to 81/82. Address 83 also bills,
    // but 81 is the one expected. 82 cannot take the billing because its ST_FATURA is 'N', so the
    // two roles are replaced separately.
    EXPECT_TRUE(people::ExcluiEnderecoPessoa(80));
    EXPECT_TRUE(mensagens().isEmpty());
    // The inner select orders by operation so that 500 comes before 501 in the joined text.
    const QString sql = QStringLiteral("select list(ID_END_FATURAMENTO || '/' || ID_END_ENTREGA, ' ') from "
                                       "(select * from MOV_NF_COMERCIO where ID_NF_COMERCIO in (500, 501) order by ID_NF_COMERCIO)");
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), sql), QStringLiteral("81/82 81/82"))
        << "billing to the other billing address, delivery to the other delivery address, committed";
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select count(*) from CAD_END_PESSOA where ID_END_PESSOA = 80")),
              QStringLiteral("0"));
}

// Moving the operations and deleting the address must succeed or fail together. This test brings
// its own person, because the test above commits the removal of address 80 from the shared rows.
TEST_F(ExclusaoEndereco, AFailedDeleteChangesNothing)
{
    // Person 3: billing addresses 90 and 91, open operation 510 on 90; the
    // delete itself fails after the operation was moved.
    testsupport::execute({
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (3, '3', 'Caio', 'CAIO')",
        "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, ST_ENTREGA) "
        "values (90, 3, '1', 10, 'Fatura 1', 'S', 'S')",
        "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA, ST_ENTREGA) "
        "values (91, 3, '1', 10, 'Fatura 2', 'S', 'S')",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, "
        "DT_EMISSAO, ID_END_FATURAMENTO, ID_END_ENTREGA) values (510, 1, 1, 3, 1, current_date, 90, 90)",
        "create exception E_TESTE_END 'recusado'",
    });
    // Firebird applies definitions at commit, so the exception is committed before the trigger
    // that names it, and the trigger before the delete it has to stop.
    shared::mainConnection().IBTransaction.commit();
    testsupport::execute({"create trigger T_TESTE_END for CAD_END_PESSOA before delete as begin "
                          "if (old.ID_END_PESSOA = 90) then exception E_TESTE_END; end"});
    shared::mainConnection().IBTransaction.commit();
    // A database failure reaches the caller as an exception; false is kept for the refusals that
    // are explained to the user.
    EXPECT_THROW(people::ExcluiEnderecoPessoa(90), platform::db::DatabaseError);
    // Both references are back at 90 although the move ran before the delete, so the move was
    // undone as well.
    EXPECT_EQ(um(QStringLiteral("select ID_END_FATURAMENTO || '/' || ID_END_ENTREGA from MOV_NF_COMERCIO "
                                "where ID_NF_COMERCIO = 510")),
              QStringLiteral("90/90"));
    EXPECT_EQ(um(QStringLiteral("select count(*) from CAD_END_PESSOA where ID_END_PESSOA = 90")), QStringLiteral("1"));
    // The trigger was committed and would otherwise stay in the database the suite shares.
    testsupport::execute({"drop trigger T_TESTE_END"});
    shared::mainConnection().IBTransaction.commit();
}

}  // namespace

#include "people/UnImpressaoEnvelope.h"

namespace {

TEST(UnImpressaoEnvelope, OpenerOrNotAvailableAndTheCepAsPrinted)
{
    // This test has no database fixture, so it installs Script itself and uninstalls it at the
    // end.
    Script::install();
    // Eight digits get a hyphen after the fifth; a shorter text is printed as it is.
    EXPECT_EQ(people::FormataCEPEnvelope(QStringLiteral("01001000")), QStringLiteral("01001-000"));
    EXPECT_EQ(people::FormataCEPEnvelope(QStringLiteral("0100")), QStringLiteral("0100"));
    Script::clearShown();
    people::ImprimeEnvelopeEndereco(people::TipoImpressaoEnvelope::Envelope, {});
    ASSERT_EQ(Script::shown().size(), 1u) << "without the printing area the user is told";
    QString recebido;
    // The handler is stored beyond this call and captures the local recebido by reference, so it
    // has to be replaced by an empty one before the test returns.
    people::setAbreImpressaoEnvelope([&](people::TipoImpressaoEnvelope t, const people::DadosEnvelope& d) {
        recebido = (t == people::TipoImpressaoEnvelope::Etiqueta ? QStringLiteral("etiqueta ") : QString()) + d.cep;
    });
    people::ImprimeEnvelopeEndereco(people::TipoImpressaoEnvelope::Etiqueta, {.cep = QStringLiteral("01001-000")});
    EXPECT_EQ(recebido, QStringLiteral("etiqueta 01001-000"));
    people::setAbreImpressaoEnvelope({});
    Script::uninstall();
}

// Person 1 with two contacts and two addresses (the second one billing, in
// a city whose name is longer than the search list shows).
class CadastroPessoaDados : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // The flagged contact and the billing address have the higher ids, so plain id order would
        // put them second and the "flagged first" checks would fail.
        testsupport::execute({
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (10, 'Campinas', 'SP')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) "
            "values (11, 'Vila Bela da Santissima Trindade do Guapore', 'MT')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (1, '1', 'Zeca', 'ZECA')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO) values (1, 1, 'Primeiro')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, ST_CONTATO_COBRANCA) "
            "values (2, 1, 'Cobranca', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) "
            "values (1, 1, '13010000', 10, 'Rua Um', 'N')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) "
            "values (2, 1, '78000000', 11, 'Rua Dois', 'S')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    // Reads through a second attachment, so only committed changes show up.
    static QString committed(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
};

TEST_F(CadastroPessoaDados, PanelRowsComeFlaggedFirstAndAContactGoesCommitted)
{
    auto& tr = shared::mainConnection().IBTransaction;
    // The values of a row follow the order of the requested columns, so value(1) is NM_CONTATO.
    const QList<QVariantList> contatos =
        people::ContatosPainelPessoa(tr, 1, {QStringLiteral("ID_CONTATO_PESSOA"), QStringLiteral("NM_CONTATO")});
    ASSERT_EQ(contatos.size(), 2);
    EXPECT_EQ(contatos[0].value(1).toString(), QStringLiteral("Cobranca")) << "the collection contact first";
    // A column entry that is more than a plain name is refused with an exception; no rows are
    // returned for it.
    EXPECT_THROW(people::ContatosPainelPessoa(tr, 1, {QStringLiteral("NM_CONTATO from CAD_PESSOA --")}), std::invalid_argument);

    const people::LinhasPainel enderecos = people::EnderecosPainelPessoa(tr, 1);
    ASSERT_EQ(enderecos.linhas.size(), 2);
    // The address rows come with their own column list, so positions are looked up by name.
    // indexOf gives -1 for a missing column, which the two ASSERT_GE lines catch before the index
    // is used.
    const int logradouro = int(enderecos.colunas.indexOf(QStringLiteral("NM_LOGRADOURO")));
    const int cidade = int(enderecos.colunas.indexOf(QStringLiteral("NM_CIDADE")));
    ASSERT_GE(logradouro, 0);
    ASSERT_GE(cidade, 0);
    EXPECT_EQ(enderecos.linhas[0].value(logradouro).toString(), QStringLiteral("Rua Dois")) << "the billing address first";
    // The panel shows the full city name; only the search list cuts it.
    EXPECT_EQ(enderecos.linhas[0].value(cidade).toString().trimmed(),
              QStringLiteral("Vila Bela da Santissima Trindade do Guapore"));

    // The function commits by itself: the second attachment sees only contact 2 although the test
    // never commits.
    people::ExcluiContatoPessoa(tr, 1);
    EXPECT_EQ(committed(QStringLiteral("select list(ID_CONTATO_PESSOA) from CAD_CONTATO_PESSOA where ID_PESSOA = 1")),
              QStringLiteral("2"));
}

TEST_F(CadastroPessoaDados, ListsAndConditions)
{
    auto& tr = shared::mainConnection().IBTransaction;
    // A city name longer than the search list's width is cut, not refused.
    const people::ItensLista cidades = people::ListaCidadesUF(tr, 35);
    ASSERT_EQ(cidades.size(), 2);
    EXPECT_EQ(cidades[1].chave.toInt(), 11);
    // The first 35 characters end right after "do". The uncut form is "name - state", as the next
    // check shows, so a long name also loses its state here.
    EXPECT_EQ(cidades[1].texto, QStringLiteral("Vila Bela da Santissima Trindade do"));
    EXPECT_EQ(people::ListaCidadesUF(tr)[0].texto, QStringLiteral("Campinas - SP"));
    EXPECT_EQ(people::NomeCidadeUF(tr, 10).estado, QStringLiteral("SP"));
    // An unknown city id gives an empty name, not an exception.
    EXPECT_TRUE(people::NomeCidadeUF(tr, 99).nome.isEmpty());

    // The register's condition names its person for the accounting codes.
    struct Caso {
        QString condicao;
        int pessoa;
    };
    // Zero means that the condition names no person. The accounting condition gives 0 even though
    // it was built for person 12, and a condition on another column, such as id_cidade = 3, must
    // not have its number taken for a person.
    const Caso casos[] = {{people::CondicaoPessoa(12), 12},
                          {QStringLiteral(" and ID_PESSOA = 7"), 7},
                          {people::CondicaoContasContabeisPessoa(12), 0},
                          {QString(), 0},
                          {QStringLiteral(" and id_cidade = 3"), 0}};
    for (const Caso& c : casos)
        EXPECT_EQ(people::PessoaDaCondicao(c.condicao), c.pessoa) << c.condicao.toStdString();
}

}  // namespace
