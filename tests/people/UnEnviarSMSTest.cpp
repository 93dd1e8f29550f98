/*
 * Checks the three stages of preparing an SMS batch: normalising phone numbers, validating the
 * form data, and writing the file for the selected people. The number test needs no database; the
 * others rebuild their people and contacts before each test and write below a temporary program
 * folder. Validation and file generation receive the main connection's transaction, the same one
 * the fixture commits its rows on.
 */
#include "people/UnEnviarSMS.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

TEST(CelularSMS, Normaliza)
{
    struct Caso {
        const char *fone, *esperado;
    };
    // The second argument, 21, is the area used when a number has none. "021 7654 3210" loses its
    // leading zero and gains 55, while "0 55 (21) 99876-5432" does not get 55 twice. Seven digits,
    // an empty input and the number starting with 3 all give an empty result. One expected value
    // is written with a hyphen for reading, which is removed before the comparison.
    for (const Caso& c : {Caso{"(11) 98765-4321", "5511987654321"}, Caso{"8765-4321", "55218765-4321"},
                          Caso{"+55 11 3456-7890", ""}, Caso{"0 55 (21) 99876-5432", "5521998765432"},
                          Caso{"1234567", ""}, Caso{"021 7654 3210", "552176543210"}, Caso{"", ""}})
        EXPECT_EQ(people::NormalizaCelularSMS(QString::fromUtf8(c.fone), QStringLiteral("21")),
                  QString::fromUtf8(c.esperado).remove(QLatin1Char('-')))
            << c.fone;
}

// Persons 981 (two contacts) and 982 selected, 983 not.
class EnviarSMS : public testsupport::DatabaseSuite {
protected:
    // Everyone is deselected first, so people left by other tests cannot add lines to the file.
    // Contacts are deleted before the people they belong to.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        ASSERT_TRUE(pasta_.isValid());
        // The generated file goes below the program folder, so pointing it at the temporary
        // directory keeps the test from writing anywhere else.
        platform::setProgramFolder(pasta_.path() + QLatin1Char('/'));
        testsupport::execute({
            QStringLiteral("update CAD_PESSOA set ST_SELECIONADO = 'N'"),
            QStringLiteral("delete from CAD_CONTATO_PESSOA where ID_CONTATO_PESSOA between 91 and 94"),
            QStringLiteral("delete from CAD_PESSOA where ID_PESSOA between 981 and 983"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, ST_SELECIONADO) values (981, 'P981', 'Ana', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, ST_SELECIONADO) values (982, 'P982', 'Bia', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, ST_SELECIONADO) values (983, 'P983', 'Caio', 'N')"),
            QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE) values (91, 981, 'a', '(11) 98765-4321')"),
            QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE) values (92, 981, 'b', '3456-7890')"),
            QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE) values (93, 982, 'c', '8765-4321')"),
            QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE) values (94, 983, 'd', '98765-0000')"),
        });
        // Commits the rows but keeps the transaction open, so the tests can go on using it.
        tr().commitRetaining();
    }
    void TearDown() override
    {
        platform::setProgramFolder(QString());
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    // Reports the outcome of a validation as text: the last message shown, one marker for an abort
    // without a message, and another when nothing was refused. Other exceptions pass through and
    // fail the test.
    QString recusa(const people::DadosSMS& d)
    {
        Script::clearShown();
        try {
            people::ValidaDadosSMS(tr(), d);
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("<sem mensagem>") : Script::shown().back().text;
        }
        return QStringLiteral("<não recusou>");
    }
    // Googletest builds a new fixture object for each test, so each gets its own directory,
    // deleted along with the object.
    QTemporaryDir pasta_;
};

TEST_F(EnviarSMS, RecusasNaOrdem)
{
    const people::DadosSMS bom{QStringLiteral("Promoção"), QStringLiteral("21"), QStringLiteral("lote"), QStringLiteral("Loja")};
    // Copies the valid data and lets the caller spoil one copy, so each refusal can be traced to
    // the fields changed there.
    auto com = [&bom](auto muda) {
        people::DadosSMS d = bom;
        muda(d);
        return d;
    };
    EXPECT_EQ(recusa(com([](auto& d) { d.texto = QStringLiteral("  "); })), QStringLiteral("Informe o texto do SMS"));
    // Text and sender share one limit: 150 + 15 = 165 characters, and the message asks for 5
    // fewer, which puts the limit at 160.
    EXPECT_EQ(recusa(com([](auto& d) {
                  d.texto = QString(150, QLatin1Char('x'));
                  d.remetente = QString(15, QLatin1Char('y'));
              })),
              QStringLiteral("O tamanho da mensagem excedeu o limite permitido. Reduza 5 caracteres do texto do SMS ou do nome do remetente."));
    EXPECT_EQ(recusa(com([](auto& d) { d.texto = QStringLiteral("a;b"); })),
              QStringLiteral("O texto do SMS não pode conter ponto-e-vírgula."));
    EXPECT_EQ(recusa(com([](auto& d) { d.area = QStringLiteral("2"); })), QStringLiteral("Informe o Código de Área"));
    EXPECT_EQ(recusa(com([](auto& d) { d.arquivo = QString(); })), QStringLiteral("Informe o nome do arquivo"));
    // Only the refusal of a name that climbs out of the folder is required here, not the wording
    // of its message.
    EXPECT_NE(recusa(com([](auto& d) { d.arquivo = QStringLiteral("../fora"); })), QStringLiteral("<não recusou>"));
    // The unspoiled data must pass, otherwise the refusals above would prove nothing.
    EXPECT_EQ(recusa(bom), QStringLiteral("<não recusou>"));
    // Comes last because it removes the selection that the accepted case above depends on.
    testsupport::execute({QStringLiteral("update CAD_PESSOA set ST_SELECIONADO = 'N'")});
    EXPECT_EQ(recusa(bom), QStringLiteral("Selecionar as pessoas para o envio do SMS"));
}

TEST_F(EnviarSMS, ArquivoEmLatin1ComCRLF)
{
    int linhas = 0;
    const QString caminho = people::GeraArquivoSMS(
        tr(), {QStringLiteral("Promoção já"), QStringLiteral("21"), QStringLiteral("lote 1"), QStringLiteral(" Loja Ágil ")}, &linhas);
    EXPECT_EQ(caminho, pasta_.path() + QStringLiteral("/ZEnvia/lote 1.csv"));
    // Of the four contacts two are written: 92 has a number starting with 3, and 94 belongs to a
    // person who is not selected.
    EXPECT_EQ(linhas, 2);
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The fields are number, text, person code with contact id, and sender. The file is opened
    // without text mode, so the \r\n pairs are compared as stored. In Latin-1 each accented letter
    // is one byte, such as E7 for ç. A hex escape in C++ swallows following hex digits, so the
    // next character must not be one.
    EXPECT_EQ(f.readAll(), QByteArray("5511987654321;Promo\xe7\xe3o j\xe1;P981#91;Loja \xc1gil\r\n"
                                      "552187654321;Promo\xe7\xe3o j\xe1;P982#93;Loja \xc1gil\r\n"));
    // The parameters keep the sender as typed, with its outer blanks, although the file carries it
    // trimmed.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select DS_SMS_TEXTO || '|' || CD_SMS_AREA || '|' || NM_SMS_REMETENTE"
                                                    " from tab_parametro where id_parametro = 1")),
              QStringLiteral("Promoção já|21| Loja Ágil "));
    EXPECT_EQ(people::LeParametrosSMS(tr()).area, QStringLiteral("21"));
    // A fixed time makes the name predictable. Hyphens separate the time parts too, since Windows
    // does not accept colons in file names.
    EXPECT_EQ(people::NomeArquivoSMSPadrao(QDateTime(QDate(2026, 3, 4), QTime(5, 6, 7))),
              QStringLiteral("Dados para envio de SMS 04-03-2026 05-06-07"));
}

}  // namespace
