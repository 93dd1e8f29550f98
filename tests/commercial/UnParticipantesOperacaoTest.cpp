/*
 * Checks how the parties of an operation are handled: the CPF/CNPJ test, the question about
 * alerts, the choice of channel and the billing contact copied into the header. The fixture writes
 * persons, contacts, occurrences and operation types to the database once, and tests add document
 * headers of their own. Script keeps the messages shown, DecisoesRoteiro answers the questions,
 * and two hooks stand in for the channel and occurrence dialogs. A refusal arrives as
 * platform::SilentAbort after its message.
 */
#include "commercial/UnParticipantesOperacao.h"
#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

using platform::ui::Script;

namespace participantes_teste {

// Yes/No answers in order, and the questions asked.
class DecisoesRoteiro : public fiscal::DecisoesCalculo {
public:
    QStringList perguntas;
    // Used up from the front, one entry a question; once it is empty the answer is No, and the
    // question is still recorded.
    std::vector<bool> respostas;
    bool perguntar(const QString& pergunta, platform::ui::Icon) override
    {
        perguntas << pergunta;
        const bool r = respostas.empty() ? false : respostas.front();
        if (!respostas.empty())
            respostas.erase(respostas.begin());
        return r;
    }
};

// Persons with every kind of CPF/CNPJ; 2 is a client with two billing
// contacts (the first D'Ávila) and a fax contact; 3 has none. Occurrences:
// person 2 has two alerts and a plain note; person 4 only a plain note.
// Operation types: 1 asks for the channel, 2 requires it, 3 neither.
class ParticipantesOperacao : public testsupport::DatabaseSuite {
protected:
    // Runs before each test, but the rows go in only once for the whole process, as a second pass
    // would insert the same ids again. Script is installed each time because TearDown removes it.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        static bool feito = false;
        if (feito)
            return;
        feito = true;
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF) values"
            " (10, 'SEM NUMERO', 'SEMNUM', 'J', null)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF) values"
            " (11, 'FORMATADO', 'FORMATADO', 'F', '529.982.247-25')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF) values"
            " (12, 'CPF CURTO', 'CPFCURTO', 'F', '5299822472')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF) values"
            " (13, 'CNPJ OK', 'CNPJOK', 'J', '11222333000181')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF) values"
            " (14, 'CNPJ ERRADO', 'CNPJERR', 'J', '11222333000182')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF) values"
            " (15, 'OUTRO CPF OK', 'OUTROOK', 'X', ' 52998224725 ')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF) values"
            " (16, 'OUTRO CNPJ', 'OUTROCNPJ', 'X', '11222333000181')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF) values"
            " (17, 'CPF ERRADO', 'CPFERR', 'F', '52998224726')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF) values"
            " (18, 'CNPJ CURTO', 'CNPJCURTO', 'J', '1122233300018')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, 'CLIENTE', 'CLIENTE')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (3, 'SEM CONTATO', 'SEMCONTATO')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (4, 'NOTAS', 'NOTAS')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, DS_DEPARTAMENTO, NO_FONE,"
            " NM_E_MAIL, ST_CONTATO_COBRANCA) values (21, 2, 'Ana D''Ávila', 'Cobrança', '1133334444',"
            " 'ana@cliente.com.br', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_CONTATO_COBRANCA)"
            " values (22, 2, 'Bruno', '1155556666', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FAX_PRINCIPAL)"
            " values (23, 2, 'Fax', '1177778888', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE)"
            " values (31, 3, 'Comercial', '1100000000')",
            "insert into MOV_OCORRENCIA (ID_OCORRENCIA, ID_PESSOA, CT_ALERTA, TX_OCORRENCIA) values (1, 2, 'S', 'NOTA')",
            "insert into MOV_OCORRENCIA (ID_OCORRENCIA, ID_PESSOA, CT_ALERTA, TX_OCORRENCIA) values (2, 2, 'S', 'NOTA')",
            "insert into MOV_OCORRENCIA (ID_OCORRENCIA, ID_PESSOA, CT_ALERTA, TX_OCORRENCIA) values (3, 2, 'N', 'NOTA')",
            "insert into MOV_OCORRENCIA (ID_OCORRENCIA, ID_PESSOA, TX_OCORRENCIA) values (4, 4, 'NOTA')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_OPCAO_ACAO)"
            " values (1, '1', 'PERGUNTA CANAL', 2, -140)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_OPCAO_ACAO)"
            " values (2, '2', 'EXIGE CANAL', 2, -141)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_OPCAO_ACAO)"
            " values (3, '3', 'SEM CANAL', 2, -2)",
            "insert into TAB_CANAL_DIVULGACAO (ID_CANAL_DIVULGACAO, DS_CANAL_DIVULGACAO, ST_ATIVO)"
            " values (7, 'RADIO', 'S')",
        });
        fixtures::commit();
    }
    // The hooks hold lambdas that refer to local variables of the test. Left in place, they would
    // point at variables that no longer exist when the next test runs.
    void TearDown() override
    {
        commercial::setEscolhaCanalDivulgacao(nullptr);
        commercial::setMostraOcorrenciasPessoa(nullptr);
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    // Gives a test a header with a known recipient and operation type. The contact ANTIGO and the
    // phone 999 are there to be replaced: a test that finds them gone knows that the header was
    // rewritten.
    static void documentoParticipantes(int id, int destinatario, int natureza)
    {
        fixtures::sql(QStringLiteral("delete from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1").arg(id));
        // The placeholders take id, natureza and destinatario in that order, not in the order of
        // the parameters: (601, 2, 1) gives document 601, operation type 1 and recipient 2.
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                     " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, NM_CONTATO, NO_FONE) values (%1, 1,"
                                     " %2, %3, 1, '2025-03-10', 'ANTIGO', '999')")
                          .arg(id)
                          .arg(natureza)
                          .arg(destinatario));
        fixtures::commit();
    }
};

}  // namespace participantes_teste

using namespace participantes_teste;

// Two refusals are told apart. A wrong length is reported with the person's NM_PESQUISA, wrong
// check digits with the role that tipo selects. Punctuation counts towards the length: person 11
// has correct CPF digits, yet the 14 characters of 529.982.247-25 fail.
TEST_F(ParticipantesOperacao, CpfCnpjOfEachKindOfPerson)
{
    struct Caso {
        const char* nome;
        int pessoa;
        // Selects the role named in the second message: 1 Remetente/Destinatário, 2
        // Transportadora, 3 Comprador/Vendedor, and an empty name for 9.
        int tipo;
        const char* recusa;  // empty: passes
    };
    // Person 16 has a correct CNPJ but is of kind X, so the number is tested as a CPF and refused
    // with the role text, not the length text.
    const Caso casos[] = {
        {"no number passes", 10, 1, ""},
        {"no person (carrier 0) passes", 0, 2, ""},
        {"a formatted CPF fails the length", 11, 1, "O CPF de FORMATADO não é um código válido."},
        {"a CNPJ of 13 characters fails the length", 18, 2, "O CNPJ de CNPJCURTO não é um código válido."},
        {"a CPF of 10 digits fails the length", 12, 1, "O CPF de CPFCURTO não é um código válido."},
        {"a valid CNPJ", 13, 2, ""},
        {"a CNPJ with a wrong digit", 14, 1, "Informe um CNPJ/CPF válido para o(a) Remetente/Destinatário"},
        {"a wrong CPF, the carrier", 17, 2, "Informe um CNPJ/CPF válido para o(a) Transportadora"},
        {"another kind tested as CPF: valid, blanks trimmed", 15, 3, ""},
        {"another kind tested as CPF: a CNPJ fails", 16, 3, "Informe um CNPJ/CPF válido para o(a) Comprador/Vendedor"},
        {"a kind without a name", 14, 9, "Informe um CNPJ/CPF válido para o(a) "},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Script::clearShown();
        bool recusado = false;
        try {
            commercial::ValidaCNPJCPFPessoa(commercial::transacaoTelas(), c.pessoa, c.tipo);
        } catch (const platform::SilentAbort&) {
            recusado = true;
        }
        const QString esperado = QString::fromUtf8(c.recusa);
        EXPECT_EQ(recusado, !esperado.isEmpty());
        if (!esperado.isEmpty()) {
            // Ends the test when nothing was shown, because front() needs an element.
            ASSERT_EQ(Script::shown().size(), 1u);
            EXPECT_EQ(Script::shown().front().text, esperado);
            EXPECT_EQ(Script::shown().front().icon, platform::ui::Icon::Error);
        } else {
            EXPECT_TRUE(Script::shown().empty());
        }
    }
}

// Both answers must go to person 2. If person 4 or 3 were asked about, the Yes would be used up
// there and the list of questions would be longer than two. The number in the text counts alerts
// alone: person 2 has three occurrences, of which two are alerts.
TEST_F(ParticipantesOperacao, OneQuestionPerPartyWithAlertsAndTheOccurrencesOnYes)
{
    QList<int> mostradas;
    commercial::setMostraOcorrenciasPessoa([&](int id) { mostradas << id; });
    DecisoesRoteiro d;
    d.respostas = {false, true};
    // Person 2 twice (No, then Yes); person 4 has only a plain note; 3 nothing.
    for (int pessoa : {2, 4, 3, 2})
        commercial::VerificaOcorrenciaPessoa(commercial::transacaoTelas(), pessoa, QStringLiteral("CLIENTE"), d);
    EXPECT_EQ(d.perguntas, QStringList(2, QStringLiteral("Existem 2 Avisos de Alerta para CLIENTE. Mostrar os Avisos?")));
    // The braces hold a value, not a count as in QStringList(2, ...) above: one entry, person 2,
    // from the second visit.
    EXPECT_EQ(mostradas, QList<int>{2});
}

// The dialog is opened with the ID_OPCAO_ACAO of the document's operation type: -140 and -141 open
// it, -2 does not. Closing it without a choice still returns true and leaves the header's channel
// null.
TEST_F(ParticipantesOperacao, TheChannelIsAskedWhenTheTypeWantsIt)
{
    struct Caso {
        const char* nome;
        int natureza;
        // 0 stands for a dialog closed without a channel. The last case offers 7 although no
        // dialog is expected, so one opened by mistake would show up in the header too.
        int escolhido;      // the dialog's answer
        int opcaoEsperada;  // the option the dialog was opened with (0: not opened)
        const char* canal;  // the header's channel afterwards
    };
    const Caso casos[] = {
        {"asks, a channel chosen", 1, 7, -140, "7"},
        {"asks, closed without one", 1, 0, -140, "null"},
        {"requires", 2, 7, -141, "7"},
        {"another action", 3, 7, 0, "null"},
    };
    int id = 600;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A new header for every case, 601 to 604, so a channel saved by one case cannot satisfy
        // the next.
        documentoParticipantes(++id, 2, c.natureza);
        int opcao = 0;
        commercial::setEscolhaCanalDivulgacao([&](int o) {
            opcao = o;
            return c.escolhido;
        });
        EXPECT_TRUE(commercial::SelecionaCanalDivulgacao(commercial::transacaoTelas(), id));
        EXPECT_EQ(opcao, c.opcaoEsperada);
        EXPECT_EQ(fixtures::le(QStringLiteral("select ID_CANAL_DIVULGACAO from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1")
                                   .arg(id)),
                  QString::fromLatin1(c.canal));
    }
}

// Only a contact marked for billing will do: person 3 has one called Comercial without that mark,
// and it is not used as a substitute.
TEST_F(ParticipantesOperacao, TheContactComesFromTheRecipientsFirstBillingContact)
{
    const QString colunas =
        QStringLiteral("select NM_CONTATO, DS_DEPARTAMENTO, NO_FONE, DS_EMAIL, NO_FAX from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1");
    // The first of two billing contacts, an apostrophe kept, the fax from the fax contact.
    documentoParticipantes(701, 2, 3);
    commercial::AtualizaContatoDocumento(commercial::transacaoTelas(), 701);
    // NO_FAX takes the NO_FONE of contact 23, which has the fax mark, while the other four columns
    // come from contact 21. The insert wrote D''Ávila, which is D'Ávila once stored.
    EXPECT_EQ(fixtures::linhas(colunas.arg(701)),
              QStringLiteral("Ana D'Ávila|Cobrança|1133334444|ana@cliente.com.br|1177778888"));
    // A recipient without a billing contact empties every column.
    documentoParticipantes(702, 3, 3);
    commercial::AtualizaContatoDocumento(commercial::transacaoTelas(), 702);
    EXPECT_EQ(fixtures::linhas(colunas.arg(702)), QStringLiteral("null|null|null|null|null"));
}
