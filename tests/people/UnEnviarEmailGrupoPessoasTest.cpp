/*
 * Loads three people and nine contacts into the test database once, then checks which contacts the
 * group listing picks and what the sending step does with them. The first test compares listings
 * for several filter settings and ends with the refusal when no contact kind is asked for. The
 * second feeds a listing into the sender and records the copied text and the opened link through
 * desktop hooks. Both tests use the same committed rows, so a change to the seed data shifts the
 * expected strings of both.
 */
#include "people/UnEnviarEmailGrupoPessoas.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

using platform::ui::Script;
using Tipos = people::TiposContatoEmail;

// ZECA (marked): "com" commercial, "fin" financial, "pri" principal e-mail,
// "out" all three flags "N", "nul" all three null, "sem" without e-mail,
// "vaz" an empty e-mail ("out" flags). ANA: "a&b?c" commercial. FUNC (an
// employee, marked): "func" commercial.
class EnviarEmailGrupo : public testsupport::DatabaseSuite {
protected:
    // Runs once for the whole suite, so a test that altered these rows would affect the other one.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql{
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO, ST_SELECIONADO)"
            " values (1, '1', 'Zeca', 'ZECA', 'N', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO, ST_SELECIONADO)"
            " values (2, '2', 'Ana', 'ANA', 'N', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO, ST_SELECIONADO)"
            " values (3, '3', 'Func', 'FUNC', 'S', 'S')",
        };
        // The last four columns hold SQL fragments with their own quotes, so a bare null and the
        // empty string '' can both be expressed. Only the contact name is quoted by the insert
        // itself.
        const struct {
            int id, pessoa;
            const char *nome, *email, *comercial, *cobranca, *principal;
        } contatos[] = {
            {1, 1, "com", "'com@z.br'", "'S'", "'N'", "'N'"}, {2, 1, "fin", "'fin@z.br'", "'N'", "'S'", "'N'"},
            {3, 1, "pri", "'pri@z.br'", "'N'", "'N'", "'S'"}, {4, 1, "out", "'out@z.br'", "'N'", "'N'", "'N'"},
            {5, 1, "nul", "'nul@z.br'", "null", "null", "null"}, {6, 1, "sem", "null", "'S'", "'S'", "'S'"},
            {7, 1, "vaz", "''", "'N'", "'N'", "'N'"},          {8, 2, "amp", "'a&b?c@x.br'", "'S'", "'N'", "'N'"},
            {9, 3, "func", "'func@z.br'", "'S'", "'N'", "'N'"},
        };
        // Each arg call fills the lowest marker still open: the two ids take %1 and %2, then the
        // five strings take %3 to %7 in a single pass.
        for (const auto& c : contatos)
            sql << QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL,"
                                  " ST_CONTATO_COMERCIAL, ST_CONTATO_COBRANCA, ST_EMAIL_PRINCIPAL) values (%1, %2, '%3', %4, %5, %6, %7)")
                       .arg(c.id)
                       .arg(c.pessoa)
                       .arg(QLatin1String(c.nome), QLatin1String(c.email), QLatin1String(c.comercial),
                            QLatin1String(c.cobranca), QLatin1String(c.principal));
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
        Script::install();
    }
    static void TearDownTestSuite()
    {
        Script::uninstall();
        DatabaseSuite::TearDownTestSuite();
    }
    // Turns a listing into words such as "ZECA:com", so one string comparison checks both the
    // members and their order. An empty listing gives an empty string.
    static QString contatos(const QList<people::EmailGrupo>& lista)
    {
        QStringList out;
        for (const auto& e : lista)
            out << e.nomeFantasia + QLatin1Char(':') + e.pessoaContato;
        return out.join(QLatin1Char(' '));
    }
};

TEST_F(EnviarEmailGrupo, ContactKindsAndGroups)
{
    // The kinds are positional: the cases show billing first, commercial second and the remaining
    // contacts last, which leaves the principal e-mail third. "nul" and "sem" appear in no case,
    // even with all four kinds on, while the empty address of "vaz" does count. Limiting the
    // listing to marked people drops ANA, and FUNC turns up only when rh is true.
    const struct {
        bool selecionados, rh;
        Tipos tipos;
        const char* esperado;
    } casos[] = {
        {false, false, {true, true, true, true}, "ANA:amp ZECA:com ZECA:fin ZECA:pri ZECA:out ZECA:vaz"},
        {false, false, {true, false, false, false}, "ZECA:fin"},
        {false, false, {false, true, false, false}, "ANA:amp ZECA:com"},
        {false, false, {false, false, false, true}, "ZECA:out ZECA:vaz"},
        {true, false, {true, true, true, true}, "ZECA:com ZECA:fin ZECA:pri ZECA:out ZECA:vaz"},
        {true, true, {false, true, false, false}, "FUNC:func ZECA:com"},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(contatos(people::ListaEmailsGrupo(c.selecionados, c.rh, c.tipos)), QString::fromLatin1(c.esperado));
    }
    // Empties the record first, so that the count of one below belongs to this call alone.
    Script::clearShown();
    EXPECT_THROW(people::ListaEmailsGrupo(false, true, {false, false, false, false}), platform::SilentAbort);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().front().text, QStringLiteral("Informe o Tipo de Contato"));
}

TEST_F(EnviarEmailGrupo, TextAndLink)
{
    QStringList copiados;
    QList<QUrl> abertos;
    shared::setDesktopHooks({[&](const QUrl& u) {
                                 abertos << u;
                                 return true;
                             },
                             [&](const QString& t) { copiados << t; }});
    // Commercial plus the remaining kind selects four contacts, the last with an empty address.
    const QList<people::EmailGrupo> lista = people::ListaEmailsGrupo(false, false, {false, true, false, true});
    ASSERT_EQ(contatos(lista), "ANA:amp ZECA:com ZECA:out ZECA:vaz");
    people::EnviaEmailsGrupo(lista);
    // Each address is followed by "; ", so four entries give four separators, the last one
    // belonging to the empty address.
    EXPECT_EQ(copiados, QStringList{"a&b?c@x.br; com@z.br; out@z.br; ; "}) << "an empty address still takes its place";
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(abertos[0].scheme(), "mailto");
    // The link lacks the final separator of the copied text: three remain for four entries. Inside
    // the addresses & becomes %26 and ? becomes %3F; a bare ? would end the recipients and begin
    // the query part.
    EXPECT_EQ(abertos[0].toString(QUrl::FullyEncoded), "mailto:a%26b%3Fc@x.br;%20com@z.br;%20out@z.br;%20");
    EXPECT_TRUE(abertos[0].query().isEmpty()) << "no address can start a query";

    // The count stays at one, so an empty listing opens no link.
    people::EnviaEmailsGrupo({});
    EXPECT_EQ(abertos.size(), 1);
    // The hooks refer to this test's local lists, so empty ones replace them before the lists go
    // out of scope.
    shared::setDesktopHooks({});
}

}  // namespace
