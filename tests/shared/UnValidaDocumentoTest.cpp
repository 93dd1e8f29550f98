/*
 * Checks the document validators in two layers. The first tests feed tables of CPF, CNPJ, plate,
 * state and state registration values to functions that need no database. The rest exercise
 * ValidaCNPJCPF, which also looks for another person with the same number and acts on the
 * duplicate policy stored in tab_parametro. For those, the fixture supplies two stored people, a
 * fake session that answers the authorisation dialog, and a setter for the policy. Script records
 * the messages shown, so each case can check the returned number, the message and the notice
 * together.
 */
#include "shared/UnValidaDocumento.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "support/Comitado.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <optional>

using platform::ui::Icon;
using platform::ui::Script;

namespace {

TEST(UnValidaDocumento, ValidaCPF)
{
    struct Row {
        const char* name;
        const char* cpf;
        bool valido;
    };
    // The number must come as eleven bare digits, without mask or blanks. For 123456789 the
    // weights 10 down to 2 give 210, remainder 1 by 11, and 11 - 1 = 10 becomes the digit 0. With
    // that 0 added, the weights 11 down to 2 give 255, remainder 2, so the second digit is 9.
    // Repeated digits get no special treatment: 111111111 sums to 54, remainder 10, digit 1, and
    // so closes.
    static const Row rows[] = {
        {"exemplo", "12345678909", true},
        {"outro", "52998224725", true},
        {"digitos_iguais_que_fecham", "11111111111", true},
        {"zeros", "00000000000", true},
        {"com_mascara", "123.456.789-09", false},
        {"dez_digitos", "1234567890", false},
        {"doze_digitos", "123456789090", false},
        {"segundo_dv_errado", "12345678908", false},
        {"primeiro_dv_errado", "12345678919", false},
        {"letra_no_inicio", "A2345678909", false},
        {"letra_no_fim", "1234567890A", false},
        {"com_branco", " 2345678909", false},
        {"vazio", "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ValidaCPF(QString::fromLatin1(row.cpf)), row.valido);
    }
}

TEST(UnValidaDocumento, ValorCaracterCNPJ)
{
    struct Row {
        const char* name;
        char16_t caracter;
        int valor;  // -1: refused
    };
    // A character is worth its code minus 48, after raising letters to capitals: A is 65 - 48 = 17
    // and Z is 90 - 48 = 42. The characters next to the letter range, @ and [, guard its limits,
    // since the subtraction alone would give them values too.
    static const Row rows[] = {
        {"zero", u'0', 0},   {"nove", u'9', 9},     {"A", u'A', 17},      {"Z", u'Z', 42},
        {"a_minusculo", u'a', 17}, {"z_minusculo", u'z', 42}, {"asterisco", u'*', -1}, {"branco", u' ', -1},
        {"barra", u'/', -1}, {"cedilha", u'\u00C7', -1}, {"arroba_antes_do_A", u'@', -1}, {"colchete_depois_do_Z", u'[', -1},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Accepted rows end at the continue, so only refused ones reach the try block, where
        // returning normally is the failure.
        if (row.valor >= 0) {
            EXPECT_EQ(ValorCaracterCNPJ(QChar(row.caracter)), row.valor);
            continue;
        }
        try {
            ValorCaracterCNPJ(QChar(row.caracter));
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(QString::fromUtf8(e.what()), QStringLiteral("Caractere inválido no CNPJ."));
        }
    }
}

TEST(UnValidaDocumento, ValidaCNPJAlfanumerico)
{
    struct Row {
        const char* name;
        const char* cnpj;
        bool valido;
    };
    // Mask characters and blanks are ignored, then fourteen characters must remain, with digits in
    // the last two places. For 12ABC34501DE the weights 5,4,3,2,9,8,7,6,5,4,3,2 give 459,
    // remainder 8 by 11, so the first check digit is 11 - 8 = 3. The asterisk row expects false:
    // the error that ValorCaracterCNPJ raises for such a character must not reach the caller.
    static const Row rows[] = {
        {"numerico", "11222333000181", true},
        {"numerico_mascarado", "11.222.333/0001-81", true},
        {"alfanumerico", "12ABC34501DE35", true},
        {"alfanumerico_mascarado", "12.ABC.345/01DE-35", true},
        {"alfanumerico_minusculo", "12abc34501de35", true},
        {"com_brancos", "11 222 333 0001 81", true},
        {"treze", "1122233300018", false},
        {"quinze", "112223330001810", false},
        {"segundo_dv_errado", "11222333000182", false},
        {"primeiro_dv_errado", "11222333000191", false},
        {"letra_trocada", "12ABD34501DE35", false},
        {"asterisco", "12ABC*4501DE35", false},
        {"letras_no_lugar_dos_dv", "12ABC34501DEDF", false},
        {"vazio", "", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ValidaCNPJAlfanumerico(QString::fromLatin1(row.cnpj)), row.valido);
    }
}

// The result is true for a plate that is refused, the reverse of ValidaCPF. Two shapes pass, in
// either case: three letters with four digits, and the same with a letter in the fifth place. A
// hyphen is not removed first, so ABC-1234 is refused.
TEST(UnValidaDocumento, PlacaVeiculoInvalida)
{
    struct Row {
        const char* name;
        const char* placa;
        bool invalida;
    };
    static const Row rows[] = {
        {"antiga", "ABC1234", false},        {"mercosul", "ABC1D23", false},
        {"mercosul_minuscula", "abc1d23", false}, {"antiga_minuscula", "abc1234", false},
        {"duas_letras", "AB12345", true},    {"quatro_letras", "ABCD123", true},
        {"seis_caracteres", "ABC123", true}, {"oito_caracteres", "ABC12345", true},
        {"com_hifen", "ABC-1234", true},     {"mercosul_letra_no_fim", "ABC1D2E", true},
        {"antiga_letra_no_fim", "ABC123A", true}, {"quarto_letra", "ABCD1E3", true},
        {"acento", "ÁBC1234", true},        {"vazia", "", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // The text is read as UTF-8 so that Á is one character and the plate keeps its length of
        // seven; the row then fails because of the letter, not the length.
        EXPECT_EQ(PlacaVeiculoInvalida(QString::fromUtf8(row.placa)), row.invalida);
    }
}

TEST(UnValidaDocumento, SiglaEstadoValida)
{
    // The 26 states and the Federal District, 27 codes in all.
    for (const char* uf : {"AC", "AL", "AM", "AP", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MS", "MT", "PA",
                           "PB", "PE", "PI", "PR", "RJ", "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"})
        EXPECT_TRUE(SiglaEstadoValida(QString::fromLatin1(uf))) << uf;
    EXPECT_TRUE(SiglaEstadoValida(QStringLiteral("sp")));
    EXPECT_TRUE(SiglaEstadoValida(QStringLiteral("Rs")));
    // Case is ignored but blanks are not trimmed, and EX does not count as a state.
    EXPECT_FALSE(SiglaEstadoValida(QStringLiteral("EX")));
    EXPECT_FALSE(SiglaEstadoValida(QStringLiteral(" SP")));
    EXPECT_FALSE(SiglaEstadoValida(QStringLiteral("SPA")));
    EXPECT_FALSE(SiglaEstadoValida(QString()));
}

// Here too true means refused, although the name reads the other way. Without a state nothing is
// checked, and ISENTO is accepted in place of a number, but an empty number with a state is
// refused.
TEST(UnValidaDocumento, ValidaInscricaoEstadual)
{
    struct Row {
        const char* name;
        const char* inscricao;
        const char* uf;
        bool invalida;
    };
    // In 224/3658792 the slash is ignored and the weights 2,9,8,7,6,5,4,3,2 over the first nine
    // digits give 207, remainder 9 by 11, so the check digit is 11 - 9 = 2. Ending in 3 the number
    // fails, and so does the correct one when tested under another state's rules.
    static const Row rows[] = {
        {"sem_estado_nada_confere", "qualquer coisa", "", false},
        {"valida_com_barra", "224/3658792", "RS", false},
        {"valida_com_pontos_e_hifen", "062.307.904/0081", "MG", false},
        {"produtor_rural_sp", "P-01100424.3/002", "SP", false},
        {"isento", "ISENTO", "BA", false},
        {"digito_errado", "224/3658793", "RS", true},
        {"de_outro_estado", "2243658792", "SC", true},
        {"estado_desconhecido", "2243658792", "EX", true},
        {"vazia", "", "RS", true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(ValidaInscricaoEstadual(QString::fromLatin1(row.inscricao), QString::fromLatin1(row.uf)), row.invalida);
    }
}

// A logged-in session played by the test: its group and the answer the
// administrator gives; records the notices the dialog was opened with.
struct SessaoTeste : shared::AutorizacaoAdministrador {
    // Group 1 is the administrator in the cases below; the default of 2 is an ordinary user, who
    // has to ask.
    int grupo = 2;
    bool autoriza = false;
    QStringList avisos;

    int grupoUsuario() const override { return grupo; }
    // Keeping the notice lets a case prove both what the dialog said and, by an empty list, that
    // it was not opened.
    bool TfrmAutorizacaoUsuario(const QString& aviso) override
    {
        avisos << aviso;
        return autoriza;
    }
};

class ValidaCNPJCPFTest : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        // Two people already hold a CPF and an alphanumeric CNPJ; the rows
        // live in the general transaction, rolled back after each test.
        ExecutaComando(q, QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, no_cnpj_cpf) "
                                         "values (1, 'PESSOA FISICA', '12345678909')"),
                       false);
        ExecutaComando(q, QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, no_cnpj_cpf) "
                                         "values (2, 'EMPRESA', '12ABC34501DE35')"),
                       false);
        // The address of a fixture member is handed over, so it must be withdrawn before the
        // fixture is destroyed; TearDown does that first.
        shared::setAutorizacaoAdministrador(&sessao);
        Script::clearShown();
    }

    void TearDown() override
    {
        shared::setAutorizacaoAdministrador(nullptr);
        DatabaseSuite::TearDown();
    }

    // A null pointer stores SQL null, meaning that no policy is set. Because the change is
    // committed on another connection, rolling back the test's own transaction does not undo it,
    // so every test here sets the policy it needs before validating. The table test changes it
    // between cases, which requires the validation to read it afresh on each call.
    void politica(const char* valor)
    {
        // committed, as the parameters form saves it
        testsupport::gravaEmOutraConexao({QStringLiteral("update tab_parametro set TP_TRATAMENTO_CNPJ_CPF = ")
                              + (valor ? platform::db::quotedSql(QString::fromLatin1(valor)) : QStringLiteral("null"))
                              + QStringLiteral(" where id_parametro = 1")});
    }

    Query q{&shared::mainConnection().IBDezeridi};
    SessaoTeste sessao;
};

struct Mensagem {
    const char* texto;
    Icon icone;
};

// The kind is 1 for CPF and 2 for CNPJ; the one case with kind 3 skips the check digits. An empty
// message demands that none was shown. The authorisation notice comes last, with a default, so
// that rows without a dialog can leave it out.
struct CasoCNPJCPF {
    const char* name;
    const char* politica;  // nullptr: not set
    int tipo;
    int idPessoa;
    const char* numero;
    int grupo;
    bool autoriza;
    const char* resultado;
    std::optional<Mensagem> mensagem;
    const char* avisoAutorizacao = nullptr;  // notice the authorisation dialog gets
};

const char* const duplicadoCPF = "Existe outra pessoa cadastrada com este mesmo CPF. O cadastro ficará duplicado.";
// The number the person had before. It is returned only when authorisation is denied, which sets
// that outcome apart from the empty text given for a refused number.
const char* const anterior = "98765432100";

// For a duplicate, policy 1 or none accepts it silently, 2 accepts it with an error message, 3
// asks for authorisation and 4 refuses it with an empty result. Under 3 an administrator gets the
// treatment of policy 2 without a dialog, and a denied user gets the previous number back. Length
// is judged after the mask is removed, so 123.456.789-0 has ten digits and fails there, while a
// text of mask characters alone counts as empty and shows nothing. The quoted text of kind 3 has
// 14 characters, an accepted length.
const CasoCNPJCPF casosCNPJCPF[] = {
    {"vazio", "4", 1, 10, "", 2, false, "", std::nullopt},
    {"so_mascara", "4", 1, 10, "..-/", 2, false, "", std::nullopt},
    {"cpf_novo_mascarado", "4", 1, 10, "529.982.247-25", 2, false, "52998224725", std::nullopt},
    {"cnpj_novo_mascarado", "4", 2, 10, "11.222.333/0001-81", 2, false, "11222333000181", std::nullopt},
    {"comprimento_errado", "4", 1, 10, "123.456.789-0", 2, false, "",
     Mensagem{"O campo CNPJ / CPF deve ter 11 ou 14 dígitos", Icon::Warning}},
    {"cpf_incorreto", "4", 1, 10, "12345678908", 2, false, "", Mensagem{"Número do CPF incorreto.", Icon::Warning}},
    {"cnpj_incorreto", "4", 2, 10, "11222333000182", 2, false, "", Mensagem{"Número do CNPJ incorreto.", Icon::Warning}},
    {"cnpj_como_cpf", "1", 1, 10, "11222333000181", 2, false, "", Mensagem{"Número do CPF incorreto.", Icon::Warning}},
    {"duplicado_politica_1", "1", 1, 10, "123.456.789-09", 2, false, "12345678909", std::nullopt},
    {"duplicado_sem_politica", nullptr, 1, 10, "12345678909", 2, false, "12345678909", std::nullopt},
    {"duplicado_politica_2", "2", 1, 10, "123.456.789-09", 2, false, "12345678909", Mensagem{duplicadoCPF, Icon::Error}},
    {"duplicado_politica_3_administrador", "3", 1, 10, "123.456.789-09", 1, false, "12345678909",
     Mensagem{duplicadoCPF, Icon::Error}},
    {"duplicado_politica_3_autorizado", "3", 1, 10, "123.456.789-09", 2, true, "12345678909", std::nullopt,
     "Existe outra pessoa cadastra com este mesmo CPF. Peça autorização do Administrador"},
    {"duplicado_politica_3_nao_autorizado", "3", 1, 10, "123.456.789-09", 2, false, anterior,
     Mensagem{"Operação não autorizada.O CPF não será alterado.", Icon::Warning},
     "Existe outra pessoa cadastra com este mesmo CPF. Peça autorização do Administrador"},
    {"duplicado_politica_4", "4", 1, 10, "123.456.789-09", 2, false, "",
     Mensagem{"Operação não permitida. Este CPF já está cadastrado no sistema.", Icon::Error}},
    {"cnpj_alfanumerico_duplicado_politica_4", "4", 2, 10, "12.ABC.345/01DE-35", 2, false, "",
     Mensagem{"Operação não permitida. Este CNPJ já está cadastrado no sistema.", Icon::Error}},
    // Editing the person who holds the number is no duplicate.
    {"mesma_pessoa_politica_4", "4", 1, 1, "12345678909", 2, false, "12345678909", std::nullopt},
    // Lower-case letters are raised, so the stored number and the duplicate
    // search agree with the number typed in capitals.
    {"cnpj_minusculo_mesma_pessoa", "4", 2, 2, "12.abc.345/01de-35", 2, false, "12ABC34501DE35", std::nullopt},
    {"cnpj_minusculo_sem_mascara_duplicado", "4", 2, 10, "12abc34501de35", 2, false, "",
     Mensagem{"Operação não permitida. Este CNPJ já está cadastrado no sistema.", Icon::Error}},
    // Other kinds skip the check digits; quotes in the number stay inside
    // its literal instead of widening the duplicate search to every person.
    {"outro_tipo_com_aspas", "4", 3, 10, "xxx' or 'a'<>'", 2, false, "XXX' OR 'A'<>'", std::nullopt},
};

TEST_F(ValidaCNPJCPFTest, AplicaAPoliticaDeDuplicados)
{
    for (const auto& c : casosCNPJCPF) {
        SCOPED_TRACE(c.name);
        politica(c.politica);
        sessao.grupo = c.grupo;
        sessao.autoriza = c.autoriza;
        // SetUp runs once for the whole table, so notices and messages of the previous case must
        // be cleared here or they would be counted again.
        sessao.avisos.clear();
        Script::clearShown();

        EXPECT_EQ(ValidaCNPJCPF(c.tipo, c.idPessoa, QString::fromUtf8(c.numero), QString::fromLatin1(anterior)).toStdString(),
                  c.resultado);

        const auto& shown = Script::shown();
        if (c.mensagem) {
            // ASSERT stops the test when the count is wrong, which keeps shown[0] from reading an
            // empty list.
            ASSERT_EQ(shown.size(), 1u);
            EXPECT_EQ(shown[0].text, QString::fromUtf8(c.mensagem->texto));
            EXPECT_EQ(shown[0].icon, c.mensagem->icone);
            EXPECT_EQ(shown[0].title, QStringLiteral("Aviso do Sistema"));
        } else {
            EXPECT_TRUE(shown.empty()) << (shown.empty() ? std::string() : shown[0].text.toStdString());
        }
        if (c.avisoAutorizacao)
            EXPECT_EQ(sessao.avisos, QStringList{QString::fromUtf8(c.avisoAutorizacao)});
        else
            EXPECT_TRUE(sessao.avisos.isEmpty());
    }
}

// The person register checks the number in its save's unit of work: a
// person it wrote and has not committed counts there only.
TEST_F(ValidaCNPJCPFTest, NaUnidadeDeTrabalhoContaOQueElaGravou)
{
    // Policy 4 makes the two answers easy to tell apart: an empty text when the duplicate is
    // found, the number itself when it is not.
    politica("4");
    // A second transaction on the same connection. Its uncommitted person 3 is visible to the
    // overload that receives it, but not to the one that reads through the general transaction.
    platform::db::Transaction unidade(&shared::mainConnection().IBDezeridi);
    platform::db::exec(unidade, QStringLiteral("insert into cad_pessoa (id_pessoa, nm_pessoa, no_cnpj_cpf) values (3, 'NOVA', :n)"),
                       {{QStringLiteral("n"), QStringLiteral("52998224725")}});
    EXPECT_EQ(ValidaCNPJCPF(unidade, 1, 10, QStringLiteral("529.982.247-25"), QString()), QString());
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text, QStringLiteral("Operação não permitida. Este CPF já está cadastrado no sistema."));
    // Outside it, neither is there yet.
    Script::clearShown();
    EXPECT_EQ(ValidaCNPJCPF(1, 10, QStringLiteral("529.982.247-25"), QString()), QStringLiteral("52998224725"));
    EXPECT_TRUE(Script::shown().empty());
    // Discards person 3, so the number is free again for other tests.
    unidade.rollback();
}

// Until the application shell installs the logged-in session, nobody is an
// administrator and no authorisation is given.
TEST_F(ValidaCNPJCPFTest, SemSessaoInstaladaNaoAutoriza)
{
    // Undoes the installation made in SetUp. With policy 3 the duplicate then takes the denied
    // path: the previous number comes back with the warning, as for a user whose request was
    // turned down.
    shared::setAutorizacaoAdministrador(nullptr);
    politica("3");
    EXPECT_EQ(ValidaCNPJCPF(1, 10, QStringLiteral("12345678909"), QString::fromLatin1(anterior)), QString::fromLatin1(anterior));
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text, QStringLiteral("Operação não autorizada.O CPF não será alterado."));
}

}  // namespace
