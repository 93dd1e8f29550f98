/*
 * Exercises the checks made when the user leaves a number, name or contact field, with the
 * administrator's answer scripted and the messages captured. A database test puts the dataset of
 * person 3 into insert or edit, enters a value, calls the check and compares the returned bool,
 * the field and the messages. The edit is then cancelled, so the stored persons stay as they were
 * and the cases do not affect one another. The duplicate policy is read from a parameter row that
 * the test writes beforehand through another connection.
 */
#include "data/UnDmDezeridi.h"
#include "people/UnDocumentosPessoa.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shared/UnValidaDocumento.h"
#include "support/Comitado.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

using platform::db::DataSet;
using platform::db::DataSetState;
using platform::ui::Script;

namespace {

// The logged-in session: its group and the administrator's answer; the
// notices the authorisation dialog was opened with.
struct Sessao : shared::AutorizacaoAdministrador {
    // Group 1 is the administrator in the cases below; any test that leaves this at 2 runs as an
    // ordinary user.
    int grupo = 2;
    bool autoriza = false;
    QStringList avisos;
    int grupoUsuario() const override { return grupo; }
    bool TfrmAutorizacaoUsuario(const QString& aviso) override
    {
        // The notice is recorded before the answer is given, so an empty list means that the
        // dialog was not opened at all.
        avisos << aviso;
        return autoriza;
    }
};

// Person 1 holds a CPF, person 2 a CNPJ, person 3 (the one edited) holds
// the CPF "52998224725"; "D'Avila Comercio" has no apostrophe once stored.
class DocumentosPessoa : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // Committed: the number check reads on the general transaction.
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF) values (1, 'Ana Silva', 'ANA', "
            "'11144477735')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF) values (2, 'DAvila Comercio', "
            "'DAVILA', '11222333000181')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF) values (3, 'Bruno Souza', 'BRUNO', "
            "'52998224725')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        // Registers a pointer to a member of the fixture. TearDown has to clear it, since the
        // object is gone after the test.
        shared::setAutorizacaoAdministrador(&sessao);
        Script::clearShown();
        auto& c = shared::mainConnection();
        // Works on the main connection's own transaction, the one that committed the three
        // persons.
        pessoas = std::make_unique<DataSet>(&c.IBDezeridi, &c.IBTransaction);
        pessoas->setSql(QStringLiteral("select * from cad_pessoa where id_pessoa = 3"));
        data::declareTableFields(*pessoas, QStringLiteral("CAD_PESSOA"));
        pessoas->open();
    }
    void TearDown() override
    {
        // Released first, because it holds pointers to the connection and transaction that the
        // base class may deal with next.
        pessoas.reset();
        shared::setAutorizacaoAdministrador(nullptr);
        DatabaseSuite::TearDown();
    }
    // The policy as the parameters form saves it: committed, so the number
    // check reads it on the person's own transaction.
    static void politica(int valor)
    {
        testsupport::gravaEmOutraConexao(
            {QStringLiteral("update tab_parametro set TP_TRATAMENTO_CNPJ_CPF = '%1' where id_parametro = 1").arg(valor)});
    }
    // A new person (no key yet) or person 3 in edit, with the number typed.
    void digita(bool novo, const QString& numero)
    {
        // The state of the dataset is what tells the checks a new person from an edited one; there
        // is no separate argument for it.
        if (novo)
            pessoas->insert();
        else
            pessoas->edit();
        // Stored as typed, punctuation included; taking that out is left to the check under test.
        pessoas->setFieldValue(QStringLiteral("NO_CNPJ_CPF"), numero);
    }
    QString numero() const { return pessoas->fieldByName(QStringLiteral("NO_CNPJ_CPF")).asString(); }
    static QStringList mensagens()
    {
        QStringList out;
        for (const auto& m : Script::shown())
            out << m.text;
        return out;
    }

    Sessao sessao;
    std::unique_ptr<DataSet> pessoas;
};

// Each duplicate policy as the user leaves the CPF edit with person 1's
// number: what the field keeps, whether the user may leave, what was said
// and whether the administrator was asked.
TEST_F(DocumentosPessoa, DuplicatePolicyOnLeavingTheNumber)
{
    const QString duplicado = QStringLiteral("Existe outra pessoa cadastrada com este mesmo CPF. O cadastro ficará duplicado.");
    const QString naoAutorizado = QStringLiteral("Operação não autorizada.O CPF não será alterado.");
    const QString naoPermitido = QStringLiteral("Operação não permitida. Este CPF já está cadastrado no sistema.");
    // The column fica counts only when sai is true. If the user may not leave, the field must
    // still hold the number exactly as typed, so that it can be corrected.
    struct Caso {
        const char* nome;
        int politica;
        bool novo;
        int grupo;
        bool autoriza;
        bool sai;
        QString fica;  // the field afterwards
        QStringList ditas;
        bool pediuAutorizacao;
    };
    // Policy 3 is the only one that asks, and it skips the question when the user is the
    // administrator. A refusal on edit still lets the user leave, since the old number can be put
    // back; on insert there is none, so the focus stays.
    const Caso casos[] = {
        {"no policy: kept silently", 1, false, 2, false, true, QStringLiteral("11144477735"), {}, false},
        {"2: kept with the error", 2, false, 2, false, true, QStringLiteral("11144477735"), {duplicado}, false},
        {"3, administrator: kept with the error", 3, false, 1, false, true, QStringLiteral("11144477735"), {duplicado}, false},
        {"3, authorised", 3, false, 2, true, true, QStringLiteral("11144477735"), {}, true},
        {"3, refused on edit: the previous number comes back", 3, false, 2, false, true, QStringLiteral("52998224725"),
         {naoAutorizado}, true},
        {"3, refused on insert: nothing to come back to", 3, true, 2, false, false, QStringLiteral("11144477735"),
         {naoAutorizado}, true},
        {"4: refused", 4, false, 2, false, false, QStringLiteral("11144477735"), {naoPermitido}, false},
        {"4 on insert: refused", 4, true, 2, false, false, QStringLiteral("11144477735"), {naoPermitido}, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        politica(c.politica);
        sessao.grupo = c.grupo;
        sessao.autoriza = c.autoriza;
        // One session serves the whole loop, so notices from the previous case have to go before
        // this one is judged.
        sessao.avisos.clear();
        Script::clearShown();
        digita(c.novo, QStringLiteral("111.444.777-35"));
        // The 1 stands for the CPF edit. The last argument is the number held before the edit,
        // which comes back when the administrator refuses.
        const bool sai = people::VerificaCNPJCPFPessoa(*pessoas, 1, QStringLiteral("52998224725"));
        EXPECT_EQ(sai, c.sai);
        // A kept number is stored without its punctuation.
        EXPECT_EQ(numero(), c.sai ? c.fica : QStringLiteral("111.444.777-35"));
        EXPECT_EQ(mensagens(), c.ditas);
        EXPECT_EQ(!sessao.avisos.isEmpty(), c.pediuAutorizacao);
        if (c.pediuAutorizacao) {
            EXPECT_EQ(sessao.avisos.value(0),
                      QStringLiteral("Existe outra pessoa cadastra com este mesmo CPF. Peça autorização do Administrador"));
        }
        // Leaves insert or edit mode, so the next case starts again from person 3 as stored.
        pessoas->cancel();
    }
}

// Nothing is checked for an empty number or one unchanged since the edit
// began (an existing duplicate is not reported again); wrong digits keep the
// user in the edit; the CNPJ edit checks as a CNPJ.
TEST_F(DocumentosPessoa, NumberChecksOnlyWhatChanged)
{
    // Policy 4 refuses duplicates outright, so a case that passes with the number of person 1
    // proves that the duplicate check was skipped.
    politica(4);
    struct Caso {
        const char* nome;
        // 1 for the CPF edit, 2 for the CNPJ edit.
        int tipo;
        const char* digitado;
        const char* anterior;
        bool sai;
        const char* dita;  // nullptr: nothing said
    };
    // For 529982247 the weighted sum is 295, remainder 9 by 11, so the first check digit is 11 - 9
    // = 2. The second sum is 347, remainder 6, which gives 5. The right ending is thus 25, and 26
    // fails. The ten-digit number is stopped by its length and gets another message.
    const Caso casos[] = {
        {"empty", 1, "", "52998224725", true, nullptr},
        {"unchanged duplicate", 1, "11144477735", "11144477735", true, nullptr},
        {"wrong CPF digits", 1, "52998224726", "52998224725", false, "Número do CPF incorreto."},
        {"wrong length", 1, "5299822472", "52998224725", false, "O campo CNPJ / CPF deve ter 11 ou 14 dígitos"},
        {"new CNPJ", 2, "11.444.777/0001-61", "52998224725", true, nullptr},
        {"CNPJ of another person", 2, "11222333000181", "", false,
         "Operação não permitida. Este CNPJ já está cadastrado no sistema."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Script::clearShown();
        digita(false, QString::fromLatin1(c.digitado));
        EXPECT_EQ(people::VerificaCNPJCPFPessoa(*pessoas, c.tipo, QString::fromLatin1(c.anterior)), c.sai);
        EXPECT_EQ(mensagens(), c.dita ? QStringList{QString::fromUtf8(c.dita)} : QStringList{});
        pessoas->cancel();
    }
    digita(false, QStringLiteral("11.444.777/0001-61"));
    // An accepted CNPJ loses its punctuation as a CPF does: 18 characters typed, 14 stored.
    ASSERT_TRUE(people::VerificaCNPJCPFPessoa(*pessoas, 2, QString()));
    EXPECT_EQ(numero(), QStringLiteral("11444777000161"));
    pessoas->cancel();
}

// The number authorised for the NF-e XML is checked as a CNPJ: a refused
// one empties the field and keeps the focus.
TEST_F(DocumentosPessoa, XmlNumber)
{
    // A policy without duplicate handling, so the format alone decides.
    politica(1);
    pessoas->edit();
    // The number comes as an argument and the check itself writes it to the field; nothing is
    // typed into the dataset beforehand.
    EXPECT_TRUE(people::VerificaCNPJCPFXmlNFe(*pessoas, QStringLiteral("11.444.777/0001-61"), QString()));
    EXPECT_EQ(pessoas->fieldByName(QStringLiteral("NO_CNPJ_CPF_XML_NFE")).asString(), QStringLiteral("11444777000161"));
    EXPECT_TRUE(people::VerificaCNPJCPFXmlNFe(*pessoas, QStringLiteral("11444777000161"), QStringLiteral("11444777000161")));
    Script::clearShown();
    // The last digit is wrong, 2 for 1. The previous number is not put back, unlike the refused
    // CPF above: the field ends up null.
    EXPECT_FALSE(people::VerificaCNPJCPFXmlNFe(*pessoas, QStringLiteral("11444777000162"), QStringLiteral("11444777000161")));
    EXPECT_TRUE(pessoas->fieldByName(QStringLiteral("NO_CNPJ_CPF_XML_NFE")).isNull());
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Número do CNPJ incorreto.")});
    pessoas->cancel();
}

// Names: apostrophes go, an empty short name takes the first 40
// characters, a new person may not take another's name (compared as a
// parameter, so a quote in it is only a character), an edited one may.
TEST_F(DocumentosPessoa, Names)
{
    const QString nomeLongo = QStringLiteral("Comercial de Produtos Agricolas do Oeste X");  // 42
    pessoas->insert();
    pessoas->setFieldValue(QStringLiteral("NM_PESSOA"), nomeLongo);
    EXPECT_TRUE(people::VerificaNomePessoa(*pessoas, QStringLiteral("NM_PESSOA")));
    // Cutting 42 characters to 40 drops the final " X". The short name is filled although only
    // NM_PESSOA was checked.
    EXPECT_EQ(pessoas->fieldByName(QStringLiteral("NM_PESQUISA")).asString(), nomeLongo.left(40));
    pessoas->cancel();

    struct Caso {
        const char* nome;
        bool novo;
        const char* campo;
        const char* digitado;
        bool aceito;
        const char* guardado;
        const char* dita;
    };
    // Apostrophes go before the comparison, which is why "D'Avila Comercio" meets person 2, and
    // the stripped text stays in the field even when the name is refused. Only the apostrophe
    // itself goes: in "O'Neil ' Filhos" the spaces on both sides of it remain, giving two in a
    // row.
    const Caso casos[] = {
        {"new, name of person 2 with an apostrophe", true, "NM_PESSOA", "D'Avila Comercio", false, "DAvila Comercio",
         "Razão Social já cadastrada !"},
        {"new, fresh name with apostrophes", true, "NM_PESSOA", "O'Neil ' Filhos", true, "ONeil  Filhos", nullptr},
        {"new, short name taken", true, "NM_PESQUISA", "ANA", false, "ANA", "Nome Fantasia já cadastrado !"},
        {"edited, name of person 1", false, "NM_PESSOA", "Ana Silva", true, "Ana Silva", nullptr},
        {"new, an SQL quote sequence is just text", true, "NM_PESQUISA", "x' or '1'='1", true, "x or 1=1", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Script::clearShown();
        if (c.novo)
            pessoas->insert();
        else
            pessoas->edit();
        pessoas->setFieldValue(QLatin1String(c.campo), QString::fromUtf8(c.digitado));
        // The field name selects the column that is compared and also the wording: Razão Social
        // for NM_PESSOA, Nome Fantasia for NM_PESQUISA.
        EXPECT_EQ(people::VerificaNomePessoa(*pessoas, QLatin1String(c.campo)), c.aceito);
        EXPECT_EQ(pessoas->fieldByName(QLatin1String(c.campo)).asString(), QString::fromUtf8(c.guardado));
        EXPECT_EQ(mensagens(), c.dita ? QStringList{QString::fromUtf8(c.dita)} : QStringList{});
        pessoas->cancel();
    }
    // The count itself takes the name as a parameter.
    EXPECT_EQ(people::ContaPessoasComNome(QStringLiteral("NM_PESSOA"), QStringLiteral("Ana' Silva"), -1), 0);
    // The last argument is a person to leave out of the count. With -1 nobody is left out and Ana
    // is found; with her own id 1 the result is 0. The count does not strip apostrophes itself, so
    // the text with one in it above matches nobody.
    EXPECT_EQ(people::ContaPessoasComNome(QStringLiteral("NM_PESSOA"), QStringLiteral("Ana Silva"), -1), 1);
    EXPECT_EQ(people::ContaPessoasComNome(QStringLiteral("NM_PESSOA"), QStringLiteral("Ana Silva"), 1), 0);
}

// Needs no database: these checks work on the text alone.
TEST(DocumentosContato, DocumentOfAContact)
{
    struct Caso {
        const char* nome;
        const char* digitado;
        // Three outcomes: no value means refused, an empty text means accepted without a mask, and
        // otherwise it is the mask for the field.
        std::optional<QString> mascara;
        const char* dita;
        const char* titulo;
    };
    // The length picks the rule: 11 characters are checked as a CPF, 14 as a CNPJ, and 12 fit
    // neither. Letters are allowed in a CNPJ. The titles are compared exactly and differ in the
    // capital of the last word.
    const Caso casos[] = {
        {"empty", "", QString(), nullptr, nullptr},
        {"12 characters", "123456789012", std::nullopt, "Número do CPF ou CNPJ incorreto.", "Aviso do sistema"},
        {"right CPF", "52998224725", QString::fromLatin1(people::kMascaraCPF), nullptr, nullptr},
        {"wrong CPF", "52998224724", std::nullopt, "Número do CPF incorreto !", "Aviso do Sistema"},
        {"right CNPJ", "11444777000161", QString::fromLatin1(people::kMascaraCNPJ), nullptr, nullptr},
        {"right alphanumeric CNPJ", "12ABC34501DE35", QString::fromLatin1(people::kMascaraCNPJ), nullptr, nullptr},
        {"wrong CNPJ", "11444777000162", std::nullopt, "Número do CNPJ incorreto !", "Aviso do Sistema"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Script::clearShown();
        EXPECT_EQ(people::VerificaDocumentoContato(QString::fromLatin1(c.digitado)), c.mascara);
        // Has to be an ASSERT: with no message recorded, front() below would read from an empty
        // list.
        ASSERT_EQ(Script::shown().size(), c.dita ? 1u : 0u);
        if (c.dita) {
            EXPECT_EQ(Script::shown().front().text, QString::fromUtf8(c.dita));
            EXPECT_EQ(Script::shown().front().title, QString::fromUtf8(c.titulo));
            EXPECT_EQ(Script::shown().front().icon, platform::ui::Icon::Warning);
        }
    }
    // Spaces around the number are ignored: 13 characters typed, 11 counted, hence the CPF mask.
    EXPECT_EQ(people::MascaraDocumento(QStringLiteral(" 52998224725 ")), QString::fromLatin1(people::kMascaraCPF));
    EXPECT_EQ(people::MascaraDocumento(QStringLiteral("1234")), QString());
    Script::clearShown();
    EXPECT_TRUE(people::VerificaPlacaPessoa(QStringLiteral("ABC1D23")));
    EXPECT_TRUE(people::VerificaPlacaPessoa(QString()));
    // Two letters where a plate has three. An empty plate passes, as the field may be left blank.
    EXPECT_FALSE(people::VerificaPlacaPessoa(QStringLiteral("AB12345")));
    // One message after three calls, so the two accepted plates said nothing.
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().front().text, QStringLiteral("Placa inválida"));
}

}  // namespace
