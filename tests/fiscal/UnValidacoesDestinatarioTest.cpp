/*
 * Checks the refusals and warnings raised when a fiscal document's recipient, its addresses and
 * the issuing company are validated. One table test calls the pure check of the registration marks
 * and compares the start of the text it returns. The other tests run against a database: they
 * change a few rows, call a validator on the main connection's transaction, then compare the
 * messages shown and, where it matters, whether the call was abandoned. Base rows are committed
 * once for the suite, while what a test changes is rolled back after it. Within one test the
 * updates pile up, so the order of the steps is part of what is tested.
 */
#include "fiscal/UnValidacoesDestinatario.h"

#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using fiscal::InscricaoDestinatario;
using platform::ui::Script;

namespace {

// Builds the recipient's marks from plain literals, so a row of the case table fits on one line. A
// null contribuinte or categoria stands for a column without a value, which differs from an empty
// text.
InscricaoDestinatario inscricao(const char* uf, const char* tp, const char* ie, const char* produtor, const char* contribuinte,
                                const char* categoria)
{
    InscricaoDestinatario d;
    d.estado = QString::fromLatin1(uf);
    d.tpPessoa = QString::fromLatin1(tp);
    d.noIeRg = QString::fromLatin1(ie);
    d.cdProdutor = QString::fromLatin1(produtor);
    // The missing contributor mark travels in its own flag beside an empty text. The category has
    // no such flag: a null pointer just leaves its text null.
    d.contribuinteNulo = contribuinte == nullptr;
    d.ctContribuinte = contribuinte ? QString::fromLatin1(contribuinte) : QString();
    d.ctCategoria = categoria ? QString::fromLatin1(categoria) : QString();
    return d;
}

TEST(InscricaoDestinatario, ConfereAsMarcasFiscais)
{
    struct Caso {
        const char* nome;
        InscricaoDestinatario d;
        int modelo;
        // Only the start is compared, so the rest of a refusal can change without touching the
        // table.
        const char* inicio;  // start of the refusal, or empty
    };
    // A row that tests a later rule fills in what the earlier rules ask for. "PJ contribuinte sem
    // IE", for example, has both marks set, so the refusal can only come from the registration,
    // where a single space counts as missing. The model matters too: with 0 the SP recipient
    // passes without any marks, while the MG format is still refused; with 99 a missing category
    // is refused as it is with 55. For MG, 13 digits pass and 11 do not, though the same 11 digits
    // pass for SP.
    const Caso casos[] = {
        {"MG 13", inscricao("MG", "J", "0012345678901", "", "S", "R"), 55, ""},
        {"MG 11", inscricao("MG", "J", "12345678901", "", "S", "R"), 55, "A Inscrição Estadual de empresas do estado de MG"},
        {"MG ISENTO", inscricao("MG", "J", "ISENTO", "", "N", "C"), 0, "A Inscrição Estadual de empresas do estado de MG"},
        {"SP 11", inscricao("SP", "J", "12345678901", "", "S", "R"), 55, ""},
        {"MG produtor 12", inscricao("MG", "F", "", "123456789012", "S", "R"), 55, "A Inscrição Produtor"},
        {"sem modelo só MG", inscricao("SP", "J", "", "", nullptr, nullptr), 0, ""},
        {"contribuinte sem valor", inscricao("SP", "J", "1", "", nullptr, "C"), 55, "Favor informar se o Destinatário / Remetente é ou não Contribuinte"},
        {"categoria sem valor", inscricao("SP", "J", "1", "", "S", nullptr), 99, "Favor informar se o Destinatário / Remetente é ou não Consumidor"},
        {"PJ contribuinte sem IE", inscricao("SP", "J", " ", "", "S", "R"), 55, "Para Pessoa Jurídica contribuinte"},
        {"PJ não contribuinte ISENTO", inscricao("SP", "J", "ISENTO", "", "N", "C"), 55, "Para Pessoa Jurídica não contribuinte"},
        {"PJ não contribuinte isento", inscricao("SP", "J", "isento", "", "N", "C"), 55, ""},
        {"PF contribuinte sem produtor", inscricao("SP", "F", "", "", "S", "C"), 55, "Para Pessoa Física contribuinte"},
        {"PF com produtor não contribuinte", inscricao("SP", "F", "", "123", "N", "C"), 55, "Para Pessoa Física com Inscrição"},
        {"PF revendedor sem produtor", inscricao("SP", "F", "", "", "N", "R"), 55, "Para Pessoa Física que não seja Consumidor Final"},
        {"PF consumidor", inscricao("SP", "F", "", "", "N", "C"), 55, ""},
    };
    for (const Caso& c : casos) {
        // The first part of the result is the refusal text, and an empty text means the recipient
        // passed.
        const QString r = fiscal::ConfereInscricaoDestinatario(c.d, c.modelo).first;
        // The empty case needs its own branch, because every text starts with an empty prefix and
        // the check would then pass for any refusal.
        if (*c.inicio)
            EXPECT_TRUE(r.startsWith(QString::fromUtf8(c.inicio))) << c.nome << ": " << r.toStdString();
        else
            EXPECT_TRUE(r.isEmpty()) << c.nome << ": " << r.toStdString();
    }
}

void sqlValDest(const QString& s) { testsupport::execute({s}); }

// Company 1 (legal person, CNPJ, billing and delivery addresses in SP),
// company 5 (another of ours); recipient 2 in SP; country 1 with its code.
// Operation types 90 (no fiscal model) and 91 (NF-e). Document 95 of type
// 90 by company 1 to recipient 2.
class ValidacoesDestinatario : public testsupport::DatabaseSuite {
protected:
    // Runs once for the whole suite. It hides the base class's method of the same name, so it has
    // to call that one itself before inserting rows.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // Rows come after the ones whose ids they carry: country, state, city, person, address.
        // Country 2, state EX and city 2 are left without official codes for the test of an
        // address abroad. Recipient 2 starts without CNPJ/CPF, phone, birth date or credit date,
        // and the tests rely on those gaps.
        const char* base[] = {
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (1, 'BRASIL', 1058)",
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS) values (2, 'LONGE')",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('SP', 'SAO PAULO', 2, 1, 35)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS) values ('EX', 'EXTERIOR', 3, 2)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (1, 'SAO PAULO', 'SP', 3550308)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (2, 'FORA', 'EX')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF) values (1, 'NOSSA', 'S', 'J', '11222333000181')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, TP_PESSOA) values (5, 'OUTRA NOSSA', 'S', 'J')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA) values (6, 'NAO NOSSA', 'J')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, CT_CONTRIBUINTE_ICMS) values (2, 'CLIENTE', 'F', 'N')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, NM_BAIRRO, ST_FATURA, ST_ENTREGA) "
            "values (11, 1, 1, '01001000', 'RUA A', 'CENTRO', 'S', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, ID_CIDADE, NO_CEP, NM_LOGRADOURO, NM_BAIRRO, ST_FATURA, ST_ENTREGA) "
            "values (21, 2, 1, '01001000', 'RUA B', 'SE', 'S', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE) values (90, 'A', 'A', 2)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE) values (91, 'B', 'B', 2)",
        };
        for (const char* c : base)
            sqlValDest(QString::fromUtf8(c));
        // Without this commit the rollback after the first test would also remove the base rows,
        // and the later tests would have no company or recipient.
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        // Messages are captured from here on, so a validator's boxes end up in a list that the
        // tests can read.
        Script::install();
        Script::clearShown();
        // Left uncommitted on purpose of isolation: the document lives for one test and is
        // inserted again for the next. Both its billing and delivery addresses are 21, the
        // recipient's, and it has no fiscal model, carrier or payment type until a test sets one.
        sqlValDest(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, "
                                  "ID_NAT_OPERACAO, ID_ST_NF, ID_END_FATURAMENTO, ID_END_ENTREGA, DT_EMISSAO) values (95, 1, 2, 90, 1, 21, 21, "
                                  "'2025-03-10')"));
    }

    void TearDown() override
    {
        // Undoes document 95 and every uncommitted update of the test, so the next test starts
        // from the committed base rows again.
        shared::mainConnection().IBTransaction.rollback();
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    // Runs one validator and returns the texts it showed, in the order they appeared. The list is
    // cleared first, so messages of an earlier call in the same test are not counted again.
    template <typename F>
    static QStringList mensagensValDest(F f, bool* abortou = nullptr)
    {
        Script::clearShown();
        bool a = false;
        // Only the silent abort is expected as a way of refusing. Other exceptions, such as a
        // database error, pass through and fail the test.
        try {
            f(shared::mainConnection().IBTransaction);
        } catch (const platform::SilentAbort&) {
            a = true;
        }
        // Written on both outcomes, so a variable reused for several calls does not keep the
        // result of the previous one.
        if (abortou)
            *abortou = a;
        QStringList r;
        for (const auto& m : Script::shown())
            r << m.text;
        return r;
    }
};

TEST_F(ValidacoesDestinatario, NossaEmpresa)
{
    struct Caso {
        const char* nome;
        const char* sql;
        QString esperado;
    };
    // The updates are not undone between rows. The last two cases run with the recipient still
    // linked to person 6, which the third case shows to be accepted, and the last one sets
    // TP_PESSOA back to 'J' so that the person type refusal does not come first.
    const Caso casos[] = {
        {"passa", "update CAD_PESSOA set ID_EMPRESA = null where ID_PESSOA = 2", QString()},
        {"cliente de outra empresa nossa", "update CAD_PESSOA set ID_EMPRESA = 5 where ID_PESSOA = 2",
         QStringLiteral("A Nossa Zodurad não pode ser diferente da informada no cadastro do Remetente / Destinatário.")},
        {"vínculo com quem não é nossa", "update CAD_PESSOA set ID_EMPRESA = 6 where ID_PESSOA = 2", QString()},
        {"pessoa física", "update CAD_PESSOA set TP_PESSOA = 'F' where ID_PESSOA = 1",
         QStringLiteral("A Nossa Zodurad deve ser do tipo Pessoa Jurídica.")},
        {"sem CNPJ", "update CAD_PESSOA set TP_PESSOA = 'J', NO_CNPJ_CPF = ' ' where ID_PESSOA = 1",
         QStringLiteral("Faltou informar o CNPJ da Nossa Zodurad.")},
    };
    for (const Caso& c : casos) {
        sqlValDest(QString::fromLatin1(c.sql));
        const QStringList m = mensagensValDest([](auto& tr) { fiscal::ValidaNossaEmpresa(tr, 2, 1); });
        // Compares the last message only; no message at all is read as an empty text, which is
        // what the passing cases expect.
        EXPECT_EQ(m.isEmpty() ? QString() : m.back(), c.esperado) << c.nome;
    }
}

TEST_F(ValidacoesDestinatario, VariasFaltasUmaCaixaCadaEUmSoAbandono)
{
    // Four requirements are switched on together with the expired credit warning. The warning
    // stays quiet in the first call because the recipient has no credit date yet.
    sqlValDest(QStringLiteral("update TAB_NAT_OPERACAO set ST_EXIGIR_CNPJ_CPF = 'S', ST_EXIGIR_FONE = 'S',"
                              " ST_EXIGIR_DT_NASCIMENTO = 'S', ST_EXIGIR_TRANSPORTADORA = 'S', ST_AVISA_CREDITO_VENCIDO = 'S'"
                              " where ID_NAT_OPERACAO = 90"));
    fiscal::DecisoesCalculo d;
    bool abortou = false;
    // The list is compared whole, so the order of the messages counts as well. All four appear
    // before the abort, which shows that the validator gathers the gaps and does not stop at the
    // first.
    EXPECT_EQ(mensagensValDest([&](auto& tr) { fiscal::ValidaDadosDestinatario(tr, 95, QDate(2025, 3, 10), d); }, &abortou),
              (QStringList{QStringLiteral("Informe o CNPJ / CPF do Remetente / Destinatário"),
                           QStringLiteral("Informe o Fone Principal do Remetente / Destinatário"),
                           QStringLiteral("Informe a Data de Nascimento do Remetente / Destinatário"),
                           QStringLiteral("Informe a Transportadora")}));
    EXPECT_TRUE(abortou);

    // Without gaps, an expired credit only warns when the type asks.
    sqlValDest(QStringLiteral("update CAD_PESSOA set NO_CNPJ_CPF = '12345678909', DT_NASCIMENTO = '1980-01-01',"
                              " DT_VALIDADE_CREDITO = '2025-03-01' where ID_PESSOA = 2"));
    sqlValDest(QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL)"
                              " values (1, 2, 'X', '1133334444', 'S')"));
    sqlValDest(QStringLiteral("update MOV_NF_COMERCIO set ID_TRANSPORTADORA = 6 where ID_NF_COMERCIO = 95"));
    EXPECT_EQ(mensagensValDest([&](auto& tr) { fiscal::ValidaDadosDestinatario(tr, 95, QDate(2025, 3, 10), d); }, &abortou),
              QStringList{QStringLiteral("A Situação de Crédito do remetente/destinatário precisa ser atualizada. Verifique no"
                                         " cadastro da pessoa.")});
    // The warning is shown but the call returns normally, unlike the gaps above.
    EXPECT_FALSE(abortou);
    // The credit is still expired here; switching off the flag on the operation type is enough to
    // silence the warning.
    sqlValDest(QStringLiteral("update TAB_NAT_OPERACAO set ST_AVISA_CREDITO_VENCIDO = 'N' where ID_NAT_OPERACAO = 90"));
    EXPECT_EQ(mensagensValDest([&](auto& tr) { fiscal::ValidaDadosDestinatario(tr, 95, QDate(2025, 3, 10), d); }), QStringList());

    // The contributor mark is required whatever the type.
    sqlValDest(QStringLiteral("update CAD_PESSOA set CT_CONTRIBUINTE_ICMS = null where ID_PESSOA = 2"));
    EXPECT_EQ(mensagensValDest([&](auto& tr) { fiscal::ValidaDadosDestinatario(tr, 95, QDate(2025, 3, 10), d); }),
              QStringList{QStringLiteral("Informe se o Remetente / Destinatário é ou não Contribuinte, na aba de Tributação.")});
}

// An expired credit under a type that requires it is refused unless the
// payment is guaranteed: the header's payment type and every installment's.
TEST_F(ValidacoesDestinatario, CreditoVencidoSoPassaComTodasAsParcelasGarantidas)
{
    const QString recusa = QStringLiteral("Para que esta operação seja realizada é obrigatório que a Situação de Crédito do"
                                          " remetente/destinatário esteja dentro do prazo de validade. Verifique no cadastro da"
                                          " pessoa.");
    for (const char* c : {
             "update TAB_NAT_OPERACAO set ST_EXIGE_CREDITO_VALIDO = 'S' where ID_NAT_OPERACAO = 90",
             "update CAD_PESSOA set DT_VALIDADE_CREDITO = '2025-03-01' where ID_PESSOA = 2",
             "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ST_PAGTO_GARANTIDO) values (9501, 'A VISTA', 'S')",
             "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ST_PAGTO_GARANTIDO) values (9502, 'BOLETO', 'N')",
             "update MOV_NF_COMERCIO set ID_TP_PAGTO = 9501 where ID_NF_COMERCIO = 95",
         })
        sqlValDest(QString::fromLatin1(c));
    fiscal::DecisoesCalculo d;
    auto valida = [&](auto& tr) { fiscal::ValidaDadosDestinatario(tr, 95, QDate(2025, 3, 10), d); };
    // Adds an installment of document 95 with the given record id and payment type. The ids 9501
    // and 9502 are used in both tables, so in the calls below the first number is the installment
    // and the second its payment type.
    auto parcela = [](int id, int tipo) {
        sqlValDest(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                  " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA, ID_TP_PAGTO) values (%1, 2, 1, 1, 1,"
                                  " '2025-03-10', '2025-04-10', 50, 95, 0, %2)")
                       .arg(id)
                       .arg(tipo));
    };
    // The header's type alone, without installments: guaranteed.
    bool abortou = false;
    EXPECT_EQ(mensagensValDest(valida, &abortou), QStringList());
    EXPECT_FALSE(abortou);
    // One installment not guaranteed: refused.
    parcela(9501, 9501);
    parcela(9502, 9502);
    EXPECT_EQ(mensagensValDest(valida, &abortou), QStringList{recusa});
    EXPECT_TRUE(abortou);
    // Every installment guaranteed: passes.
    sqlValDest(QStringLiteral("update MOV_FINANCEIRO set ID_TP_PAGTO = 9501 where ID_FINANCEIRO = 9502"));
    EXPECT_EQ(mensagensValDest(valida, &abortou), QStringList());
    // The header's type not guaranteed: refused.
    sqlValDest(QStringLiteral("update MOV_NF_COMERCIO set ID_TP_PAGTO = 9502 where ID_NF_COMERCIO = 95"));
    EXPECT_EQ(mensagensValDest(valida, &abortou), QStringList{recusa});
}

TEST_F(ValidacoesDestinatario, EnderecosCEPCodigosEBairros)
{
    fiscal::DecisoesCalculo d;
    // The returned text is dropped after the call; these checks look only at the messages shown.
    auto enderecos = [&](auto& tr) {
        QString retorno;
        fiscal::ValidaEnderecos(tr, 95, QStringLiteral("Este documento não pode ser CALCULADO."), d, retorno);
    };
    EXPECT_EQ(mensagensValDest(enderecos), QStringList());

    // The company's billing CEP counts only when the type requires the address.
    sqlValDest(QStringLiteral("update CAD_END_PESSOA set NO_CEP = '0100100' where ID_END_PESSOA = 11"));
    EXPECT_EQ(mensagensValDest(enderecos), QStringList());
    sqlValDest(QStringLiteral("update TAB_NAT_OPERACAO set ST_EXIGIR_ENDERECO = 'S' where ID_NAT_OPERACAO = 90"));
    sqlValDest(QStringLiteral("update MOV_NF_COMERCIO set ID_CIDADE = 1 where ID_NF_COMERCIO = 95"));
    EXPECT_EQ(mensagensValDest(enderecos),
              QStringList{QStringLiteral("O endereço de faturamento da nossa empresa está com o CEP inválido.")});
    sqlValDest(QStringLiteral("update CAD_END_PESSOA set NO_CEP = '01001000' where ID_END_PESSOA = 11"));
    EXPECT_EQ(mensagensValDest(enderecos), QStringList());

    // NF-e: codes of the addresses; abroad needs none.
    sqlValDest(QStringLiteral("update MOV_NF_COMERCIO set ID_MODELO_DOC_FISCAL = 55 where ID_NF_COMERCIO = 95"));
    EXPECT_EQ(mensagensValDest(enderecos), QStringList());
    // City 1 belongs to the company's address, the recipient's address and the document at once,
    // yet a single message is expected for it.
    sqlValDest(QStringLiteral("update TAB_CIDADE set CD_MUNICIPIO = null where ID_CIDADE = 1"));
    EXPECT_EQ(mensagensValDest(enderecos),
              QStringList{QStringLiteral("Não foi informado o Código do IBGE da cidade SAO PAULO")});
    // Moves the recipient's address abroad, and the document's own city follows two lines below.
    // City 1 gets its code back in between because the company's address still lies there and
    // would otherwise keep the check failing.
    sqlValDest(QStringLiteral("update CAD_END_PESSOA set ID_CIDADE = 2 where ID_END_PESSOA = 21"));
    sqlValDest(QStringLiteral("update TAB_CIDADE set CD_MUNICIPIO = 3550308 where ID_CIDADE = 1"));
    sqlValDest(QStringLiteral("update MOV_NF_COMERCIO set ID_CIDADE = 2 where ID_NF_COMERCIO = 95"));
    EXPECT_EQ(mensagensValDest(enderecos), QStringList());

    // A company without a delivery address fails the district check.
    sqlValDest(QStringLiteral("update CAD_END_PESSOA set ST_ENTREGA = 'N' where ID_END_PESSOA = 11"));
    EXPECT_EQ(mensagensValDest(enderecos),
              QStringList{QStringLiteral("O bairro do endereço de entrega de Nossa Zodurad não é válido. Deve ter no mínimo 2"
                                         " caracteres.")});
}

}  // namespace

namespace {

// A refusal of the recipient's marks names the person and the field of the
// person register that sets what is missing.
TEST_F(ValidacoesDestinatario, InscricaoRecusadaNomeiaAPessoaEOCampo)
{
    // Each update sets both marks, so a null left by the previous case does not decide the next
    // one. The last case is refused because recipient 2 is a natural person marked as contributor
    // with no producer registration.
    const struct {
        const char* nome;
        const char* sql;
        const char* texto;
        const char* campo;
    } casos[] = {
        {"contribuinte", "update CAD_PESSOA set CD_PESSOA = '77', CT_CONTRIBUINTE_ICMS = null, CT_CATEGORIA = 'C' where ID_PESSOA = 2",
         "Favor informar se o Destinatário / Remetente é ou não Contribuinte do ICMS",
         "quadro \"(2B) Tributação\", campo \"Contribuinte ICMS\""},
        {"categoria", "update CAD_PESSOA set CD_PESSOA = '77', CT_CONTRIBUINTE_ICMS = 'N', CT_CATEGORIA = null where ID_PESSOA = 2",
         "Favor informar se o Destinatário / Remetente é ou não Consumidor Final",
         "quadro \"(2B) Tributação\", campo \"Revenda/Indústria/Consumo\""},
        {"produtor", "update CAD_PESSOA set CD_PESSOA = '77', CT_CONTRIBUINTE_ICMS = 'S', CT_CATEGORIA = 'C' where ID_PESSOA = 2",
         "Para Pessoa Física contribuinte do ICMS, preencha o campo de Inscrição Produtor.",
         "quadro \"(2A) Documentação\", campo \"Inscrição de Produtor Rural\""},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        sqlValDest(QString::fromUtf8(c.sql));
        bool abortou = false;
        const QStringList m = mensagensValDest(
            [](platform::db::Transaction& tr) { fiscal::VerificaInscricaoDestinatario(tr, 2, 55); }, &abortou);
        EXPECT_TRUE(abortou);
        // Has to stop the test rather than just record a failure, because the lines below read the
        // first message and the list could be empty.
        ASSERT_EQ(m.size(), 1);
        EXPECT_TRUE(m.first().startsWith(QString::fromUtf8(c.texto))) << m.first().toStdString();
        // The ending is matched down to the final full stop: a blank line, the person with the
        // code 77 set by the update, then the page, frame and field to fill in. Text between the
        // start and this ending is left free.
        EXPECT_TRUE(m.first().endsWith(QStringLiteral("\r\rDestinatário / Remetente: CLIENTE (código 77).\rInforme em Pessoas, "
                                                      "página \"2.Dados Complementares\", ")
                                       + QString::fromUtf8(c.campo) + QLatin1Char('.')))
            << m.first().toStdString();
    }
}

}  // namespace
