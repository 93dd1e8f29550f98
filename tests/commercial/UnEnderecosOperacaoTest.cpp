/*
 * Checks commercial::PreencheEnderecosDocumento, which fills a document's billing and delivery
 * address columns from the recipient's register, against a database. Each case inserts its own
 * document with documento, runs the step through roda and reads the six columns back with
 * enderecos. roda folds the possible outcomes, a boolean or a refusal with a warning, into one
 * string, so that a table can hold the expected value. The rows that are inserted get committed
 * and stay for later tests, so document and person ids must not repeat between tests.
 */
#include "commercial/UnEnderecosOperacao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// Recipients: 2 billed in SP (address 20) and delivered in BA (21); 3
// without any address; 4 billed with a 4-character postal code. Operation
// types: 1 without fiscal model and not requiring an address, 2 of model
// 55, 3 requiring an address without fiscal model.
class EnderecosOperacao : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        // The seed is committed and outlives the test, so inserting the same ids again would
        // collide. The flag limits it to the first SetUp of the process, while the Script hook
        // above is needed every time because TearDown removes it.
        static bool feito = false;
        if (feito)
            return;
        // Set before the inserts, so a seed that fails halfway is not tried again by the next
        // test.
        feito = true;
        fixtures::sql({
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (2, 'SALVADOR', 'BA')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (2, 'CLIENTE')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (3, 'SEM ENDERECO')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (4, 'CEP CURTO')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (20, 2, '01001000', 1, 'RUA DA FATURA', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_ENTREGA)"
            " values (21, 2, '40010020', 2, 'AV SETE', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (40, 4, ' 0100 ', 1, 'RUA CURTA', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ST_EXIGIR_ENDERECO, ID_MODELO_DOC_FISCAL) values (1, '1', 'PEDIDO', 4, 'N', 0)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ST_EXIGIR_ENDERECO, ID_MODELO_DOC_FISCAL) values (2, '2', 'VENDA', 2, 'N', 55)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ST_EXIGIR_ENDERECO) values (3, '3', 'REMESSA', 2, 'S')",
        });
        fixtures::commit();
    }
    void TearDown() override
    {
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    // Inserts and commits a document of company 1 in situation 1. The parameters come as
    // recipient, then operation type, but the SQL takes the type as %2 and the recipient as %3, so
    // the arg calls follow a different order.
    static void documento(int id, int pessoa, int nat, const char* ajustes = nullptr)
    {
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                     " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO) values (%1, 1, %2, %3, 1,"
                                     " '2025-03-10')")
                          .arg(id)
                          .arg(nat)
                          .arg(pessoa));
        // ajustes is the raw set list of an update, such as "ID_END_FATURAMENTO = 40, ID_CIDADE =
        // 1"; with nullptr the address columns stay null as inserted.
        if (ajustes)
            fixtures::sql(QStringLiteral("update MOV_NF_COMERCIO set %1 where ID_NF_COMERCIO = %2")
                              .arg(QLatin1String(ajustes))
                              .arg(id));
        // Separates the setup from the step under test: whatever is uncommitted afterwards is the
        // step's own work, and another connection can already see the row.
        fixtures::commit();
    }

    // Gives the row's columns joined with "|" and null as a word, for example "20|1|SP|21|2|BA":
    // address, city and state for billing, then the same three for delivery.
    static QString enderecos(int id)
    {
        return fixtures::linhas(QStringLiteral("select ID_END_FATURAMENTO, ID_CIDADE, SG_ESTADO, ID_END_ENTREGA,"
                                               " ID_CIDADE_ENTREGA, SG_ESTADO_ENTREGA from MOV_NF_COMERCIO"
                                               " where ID_NF_COMERCIO = %1")
                                    .arg(id));
    }

    // The result as "true"/"false", or the refusal's message.
    static QString roda(int id)
    {
        // Without this, messages from earlier runs would count towards the single warning expected
        // below.
        Script::clearShown();
        try {
            return commercial::PreencheEnderecosDocumento(id) ? QStringLiteral("true") : QStringLiteral("false");
        } catch (const platform::SilentAbort&) {
            EXPECT_EQ(Script::shown().size(), 1u);
            EXPECT_EQ(Script::shown().back().icon, platform::ui::Icon::Warning);
            return Script::shown().back().text;
        }
    }
};

TEST_F(EnderecosOperacao, CasosDoDestinatario)
{
    const QString semFaturamento = QStringLiteral("Informe o Endereço de Faturamento do Remetente/Destinatário");
    const QString cepInvalido = QStringLiteral("O endereço de faturamento do remetente/destinatario está com o CEP inválido.");
    struct Caso {
        int id;
        int pessoa;
        int nat;
        const char* ajustes;
        QString resultado;
        QString enderecos;
    };
    // The billing reference counts as set only together with its city: 99 without one is replaced
    // by 20, while 98 with city 2 stays. The delivery reference counts on its own, so 97 stays and
    // its city and state remain null.
    const Caso casos[] = {
        // Empty references: both filled from the register.
        {1, 2, 1, nullptr, QStringLiteral("true"), QStringLiteral("20|1|SP|21|2|BA")},
        // No address, type neither requiring one nor of a fiscal model.
        {2, 3, 1, nullptr, QStringLiteral("false"), QStringLiteral("null|null|null|null|null|null")},
        // The same recipient with a model-55 type, or a type requiring it.
        {3, 3, 2, nullptr, semFaturamento, QStringLiteral("null|null|null|null|null|null")},
        {4, 3, 3, nullptr, semFaturamento, QStringLiteral("null|null|null|null|null|null")},
        // A 4-character postal code refuses even with the reference set.
        {5, 4, 1, "ID_END_FATURAMENTO = 40, ID_CIDADE = 1, SG_ESTADO = 'SP'", cepInvalido,
         QStringLiteral("40|1|SP|null|null|null")},
        // A billing reference without city: the three columns set again.
        {6, 2, 1, "ID_END_FATURAMENTO = 99, SG_ESTADO = 'XX'", QStringLiteral("true"),
         QStringLiteral("20|1|SP|21|2|BA")},
        // References already set are never overwritten.
        {7, 2, 1, "ID_END_FATURAMENTO = 98, ID_CIDADE = 2, SG_ESTADO = 'BA', ID_END_ENTREGA = 97",
         QStringLiteral("true"), QStringLiteral("98|2|BA|97|null|null")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        documento(c.id, c.pessoa, c.nat, c.ajustes);
        EXPECT_EQ(roda(c.id), c.resultado);
        EXPECT_EQ(enderecos(c.id), c.enderecos);
    }
}

TEST_F(EnderecosOperacao, SemEnderecoDeEntregaColunasFicamVazias)
{
    // These rows have no commit of their own; the one inside documento covers them.
    fixtures::sql({"insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (5, 'SO FATURA')",
                   "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
                   " values (50, 5, '01001000', 1, 'RUA', 'S')"});
    // Type 2 refuses a recipient without a billing address. Here address 50 satisfies it, and the
    // lack of a delivery address causes no refusal.
    documento(20, 5, 2);
    EXPECT_EQ(roda(20), QStringLiteral("true"));
    EXPECT_EQ(enderecos(20), QStringLiteral("50|1|SP|null|null|null"));
    // Nothing is committed by the step: the calculation's unit of work
    // keeps or undoes it.
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select coalesce(ID_END_FATURAMENTO, 0) from MOV_NF_COMERCIO"
                                                      " where ID_NF_COMERCIO = 20")),
              QStringLiteral("0"));
}

}  // namespace
