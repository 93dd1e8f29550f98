#include "commercial/Fixtures.h"
#include "commercial/UnTextosImpressao.h"
#include "commercial/UnValoresNFe.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnTexto.h"

#include <gtest/gtest.h>

namespace {

using fixtures::sql;
using platform::ui::Script;

const QString kNaoContribuinte = QStringLiteral(
    "Mercadoria destinada a consumo para não contribuinte. Recolhido o DIFAL conforme LC 190/2022 Art. 1º § 2º inciso II "
    "e EC 87/15 Art. 1º.;");
const QString kDestinatarioRecolhe = QStringLiteral(
    "Mercadoria destinada a consumo, destinatário responsável pelo recolhimento do DIFAL, conforme LC 190/2022 Art. 4º "
    "§ 2º inciso I e EC 87/15 Art. 1º.;");

// Document 100: an NF-e (model 55) sale of type 1 (prints the note, purpose
// -264) from company 1 to client 2, a final consumer ("C") who does not pay
// ICMS, billed at address 21 in SP (a state of the country), with one item
// whose ICMS due to the destination is 12.50. Person 3 is a seller.
class TextosImpressao : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO", "TAB_NAT_OPERACAO", "TAB_PLANO_PAGTO",
                         "CAD_END_PESSOA", "TAB_CIDADE", "TAB_ESTADO", "CAD_PRODUTO", "CAD_PESSOA"});
        sql({
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('SP', 'SAO PAULO', 2)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO) values ('EX', 'EXTERIOR', 3)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (1, 'SAO PAULO', 'SP')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (2, 'BUENOS AIRES', 'EX')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_EMPRESA, ID_REGIME_TRIBUTARIO) values (1, 'EMPRESA', 'S', -160)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CT_CONTRIBUINTE_ICMS, CT_CATEGORIA, NO_IE_RG)"
            " values (2, 'CLIENTE', 'N', 'C', '110042490114')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, NO_CNPJ_CPF)"
            " values (3, ' V01 ', 'JOAO DA SILVA', ' JOAO ', '12345678901')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (21, 2, '01000000', 1, 'RUA A', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (22, 2, '00000000', 2, 'CALLE B', 'N')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA)"
            " values (31, 3, '01000000', 1, 'RUA C', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ST_IMPRIME_NOTA, ID_FINALIDADE_NFE) values (1, 'V', 'VENDA', 2, 'S', -264)",
            "insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS) values (1, ' 30 DIAS ', 1)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, TX_OBS_NF)"
            " values (10, 'P10 ', 'PARAFUSO', 'UN', 'Manter seco')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (20, 'P20', 'PORCA', 'UN')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, TX_OBS_NF)"
            " values (30, 'P30', 'VIDRO', 'UN', '  Frágil  ')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
            " ID_TP_MOV_ESTOQUE, ID_MODELO_DOC_FISCAL, ID_ST_NF, DT_EMISSAO, ID_END_FATURAMENTO, SG_ESTADO)"
            " values (100, 1, 2, 1, 2, 55, 1, '2026-03-01', 21, 'SP')",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
            " VL_ICMS_UF_DEST) values (1000, 100, 20, 'PORCA', 0, 12.50)",
        });
        fixtures::commit();
    }

    static void altera(const QString& statements)
    {
        for (const QString& s : statements.split(QLatin1Char(';'), Qt::SkipEmptyParts))
            sql(s);
        fixtures::commit();
    }
};

TEST_F(TextosImpressao, DifalValueOnlyForTaxpayersWithADifalTotal)
{
    const struct {
        const char* name;
        const char* contribuinte;
        const char* segundoItem;  // the ICMS due to the destination of a second item, "null" for none
        QString esperado;
    } cases[] = {
        {"taxpayer", "S", "null", QStringLiteral("Valor do DIFAL R$ 12,50; ")},
        {"items_add_up_with_thousands", "S", "1234567.25", QStringLiteral("Valor do DIFAL R$ 1.234.579,75; ")},
        {"zero_total", "S", "-12.5", QString()},
        {"negative_total", "S", "-13", QString()},
        {"not_a_taxpayer", "N", "null", QString()},
        {"taxpayer_flag_null", "null", "null", QString()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        altera(QStringLiteral("delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 1001;"
                              "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                              " NM_PRODUTO, PO_COMISSAO, VL_ICMS_UF_DEST) values (1001, 100, 20, 'PORCA', 0, %1);"
                              "update CAD_PESSOA set CT_CONTRIBUINTE_ICMS = %2 where ID_PESSOA = 2")
                   .arg(QLatin1String(c.segundoItem),
                        QLatin1String(c.contribuinte) == QLatin1String("null")
                            ? QStringLiteral("null")
                            : QStringLiteral("'%1'").arg(QLatin1String(c.contribuinte))));
        EXPECT_EQ(MontaTextoValorDIFAL(100, shared::mainConnection().IBTransaction), c.esperado);
    }
}

TEST_F(TextosImpressao, DifalLegalRemarkFollowsTheDocumentAndTheRecipient)
{
    const char* const contribuinte = "update CAD_PESSOA set CT_CONTRIBUINTE_ICMS = 'S' where ID_PESSOA = 2;";
    const struct {
        const char* name;
        QString mudanca;
        QString esperado;
    } cases[] = {
        {"non_taxpayer_with_difal", {}, kNaoContribuinte},
        {"non_taxpayer_whatever_registration", "update CAD_PESSOA set NO_IE_RG = 'ISENTO' where ID_PESSOA = 2",
         kNaoContribuinte},
        {"model_65", "update MOV_NF_COMERCIO set ID_MODELO_DOC_FISCAL = 65", QString()},
        {"stock_kind_1", "update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = 1", QString()},
        {"forecast_exit_kind_4", "update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = 4", kNaoContribuinte},
        {"type_does_not_print", "update TAB_NAT_OPERACAO set ST_IMPRIME_NOTA = 'N'", QString()},
        {"other_purpose", "update TAB_NAT_OPERACAO set ID_FINALIDADE_NFE = -265", QString()},
        {"billing_address_abroad", "update MOV_NF_COMERCIO set ID_END_FATURAMENTO = 22", QString()},
        {"billing_address_of_another_person", "update MOV_NF_COMERCIO set ID_END_FATURAMENTO = 31", QString()},
        {"recipient_category_not_C", "update CAD_PESSOA set CT_CATEGORIA = 'R' where ID_PESSOA = 2", QString()},
        {"company_regime_158", "update CAD_PESSOA set ID_REGIME_TRIBUTARIO = -158 where ID_PESSOA = 1", QString()},
        {"taxpayer_registered_in_SP", QLatin1String(contribuinte), kDestinatarioRecolhe},
        {"taxpayer_registered_in_RJ",
         QLatin1String(contribuinte) + QStringLiteral("update MOV_NF_COMERCIO set SG_ESTADO = 'RJ'"), QString()},
        {"taxpayer_exempt", QLatin1String(contribuinte) + QStringLiteral("update CAD_PESSOA set NO_IE_RG = ' ISENTO ' where ID_PESSOA = 2"),
         QString()},
        {"taxpayer_exempt_lower_case",
         QLatin1String(contribuinte) + QStringLiteral("update CAD_PESSOA set NO_IE_RG = 'isento' where ID_PESSOA = 2"),
         QString()},
        {"taxpayer_MEI", QLatin1String(contribuinte) + QStringLiteral("update CAD_PESSOA set NO_IE_RG = 'MEI' where ID_PESSOA = 2"),
         QString()},
        {"taxpayer_blank_registration",
         QLatin1String(contribuinte) + QStringLiteral("update CAD_PESSOA set NO_IE_RG = '  ' where ID_PESSOA = 2"), QString()},
        {"non_taxpayer_without_difal_registered_in_SP", "update MOV_NF_COMERCIO_ITEM set VL_ICMS_UF_DEST = 0",
         kDestinatarioRecolhe},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Back to the base document, then the case's change.
        altera(QStringLiteral(
            "update MOV_NF_COMERCIO set ID_MODELO_DOC_FISCAL = 55, ID_TP_MOV_ESTOQUE = 2, ID_END_FATURAMENTO = 21,"
            " SG_ESTADO = 'SP';"
            "update TAB_NAT_OPERACAO set ST_IMPRIME_NOTA = 'S', ID_FINALIDADE_NFE = -264;"
            "update CAD_PESSOA set CT_CONTRIBUINTE_ICMS = 'N', CT_CATEGORIA = 'C', NO_IE_RG = '110042490114'"
            " where ID_PESSOA = 2;"
            "update CAD_PESSOA set ID_REGIME_TRIBUTARIO = -160 where ID_PESSOA = 1;"
            "update MOV_NF_COMERCIO_ITEM set VL_ICMS_UF_DEST = 12.5"));
        altera(c.mudanca);
        EXPECT_EQ(MontaTextoLegalDIFAL(100, shared::mainConnection().IBTransaction), c.esperado);
    }
}

TEST(TextoInformacao, RemovingAnEntryTakesItThroughItsSeparator)
{
    const struct {
        const char* name;
        const char* texto;
        const char* rotulo;
        const char* esperado;
    } cases[] = {
        {"entry_then_remark", "PLANO PAGTO: 30 DIAS; Entregar de manhã", "PLANO PAGTO: ", "Entregar de manhã"},
        {"last_entry_without_separator", "Obs; PLANO PAGTO: 30 DIAS", "PLANO PAGTO: ", "Obs;"},
        {"every_occurrence", "PLANO PAGTO: A; X; PLANO PAGTO: B; Y", "PLANO PAGTO: ", "X; Y"},
        {"no_blank_after_separator", "A;PLANO PAGTO: X;B", "PLANO PAGTO: ", "A;B"},
        {"case_sensitive", "plano pagto: A; B", "PLANO PAGTO: ", "plano pagto: A; B"},
        {"absent_label_text_unchanged", " texto ", "PLANO PAGTO: ", " texto "},
        {"blank_text_unchanged", "   ", "PLANO PAGTO: ", "   "},
        {"label_holding_a_separator", "No produto com código A;B: seco; fim", "No produto com código A;B: ", "fim"},
        {"empty_label", "A; B", "", "A; B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RemoveItemTextoInformacao(QString::fromUtf8(c.texto), QString::fromUtf8(c.rotulo)),
                  QString::fromUtf8(c.esperado));
    }
}

TEST(TextoInformacao, UpdatingAnEntryMovesItToTheEnd)
{
    const struct {
        const char* name;
        const char* texto;
        const char* rotulo;
        const char* valor;
        const char* esperado;
    } cases[] = {
        {"empty_text", "", "REF. CLIENTE: ", "PC-1", "REF. CLIENTE: PC-1;"},
        {"blank_text", "   ", "REF. CLIENTE: ", "PC-1", "REF. CLIENTE: PC-1;"},
        {"empty_value_only_removes", "REF. CLIENTE: PC-1; Obs", "REF. CLIENTE: ", "", "Obs"},
        {"blank_value_only_removes", "Obs; REF. CLIENTE: PC-1;", "REF. CLIENTE: ", "  ", "Obs;"},
        {"replaced_entry_goes_last", "PLANO PAGTO: A; Obs; FORMA PAGTO: B;", "PLANO PAGTO: ", "C",
         "Obs; FORMA PAGTO: B; PLANO PAGTO: C;"},
        {"user_text_gets_a_separator", "Obs", "PLANO PAGTO: ", "C", "Obs; PLANO PAGTO: C;"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AtualizaItemTextoInformacao(QString::fromUtf8(c.texto), QString::fromUtf8(c.rotulo),
                                              QString::fromUtf8(c.valor)),
                  QString::fromUtf8(c.esperado));
    }
}

TEST_F(TextosImpressao, InformationTextIsRefreshedFromTheDocument)
{
    const QString todos = QStringLiteral(
        "update TAB_NAT_OPERACAO set ST_IMPRIMIR_PL_PAGTO = 'S', ST_IMPRIMIR_FM_PAGTO = 'S', ST_IMPRIMIR_REF_CLI = 'S',"
        " ST_IMPRIMIR_NOSSA_REF = 'S', ST_IMPRIMIR_VEND = 'S';");
    const QString dados = QStringLiteral(
        "update MOV_NF_COMERCIO set ID_PLANO_PAGTO = 1, ID_TP_PAGTO = -4, DS_PEDIDO_CLIENTE = ' PC-1 ',"
        " DS_NOSSO_PEDIDO = 'NR-2', ID_VENDEDOR = 3;");
    const struct {
        const char* name;
        QString mudanca;
        const char* armazenado;
        const char* esperado;
    } cases[] = {
        {"nothing_printed_stored_text_cleaned", {}, "Obs A;;Obs B", "Obs A; Obs B; "},
        {"nothing_printed_nothing_stored", {}, "", ""},
        {"every_entry", todos + dados, "PLANO PAGTO: ANTIGO; Entregar cedo;",
         "Entregar cedo; PLANO PAGTO: 30 DIAS; FORMA PAGTO: Dinheiro; REF. CLIENTE: PC-1; NOSSA REF.: NR-2; "
         "Vendedor: V01 - JOAO CPF: 123.456.789-01; "},
        {"seller_with_a_cnpj", todos + dados + QStringLiteral("update CAD_PESSOA set NO_CNPJ_CPF = '12345678000190' where ID_PESSOA = 3"),
         "", "PLANO PAGTO: 30 DIAS; FORMA PAGTO: Dinheiro; REF. CLIENTE: PC-1; NOSSA REF.: NR-2; "
             "Vendedor: V01 - JOAO CNPJ: 12.345.678/0001-90; "},
        {"flag_off_keeps_the_stored_entry", dados, "PLANO PAGTO: ANTIGO;", "PLANO PAGTO: ANTIGO; "},
        {"no_seller_with_the_flag_on", QStringLiteral("update TAB_NAT_OPERACAO set ST_IMPRIMIR_VEND = 'S'"), "Obs",
         "Obs; Vendedor: - CPF:; "},
        {"no_payment_type_keeps_the_text",
         QStringLiteral("update TAB_NAT_OPERACAO set ST_IMPRIMIR_FM_PAGTO = 'S'"), "Obs; FORMA PAGTO: ANTIGA;", "Obs; "},
        {"product_remarks_once_per_product",
         QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                        " PO_COMISSAO) values (1001, 100, 10, 'PARAFUSO', 0);"
                        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                        " PO_COMISSAO) values (1002, 100, 30, 'VIDRO', 0);"
                        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                        " PO_COMISSAO) values (1003, 100, 10, 'PARAFUSO', 0)"),
         "No produto com código P10: Antiga;",
         // the later item of P10 moves its entry after P30's
         "No produto com código P30: Frágil; No produto com código P10: Manter seco; "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        altera(QStringLiteral(
            "delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM <> 1000;"
            "update TAB_NAT_OPERACAO set ST_IMPRIMIR_PL_PAGTO = 'N', ST_IMPRIMIR_FM_PAGTO = 'N', ST_IMPRIMIR_REF_CLI = 'N',"
            " ST_IMPRIMIR_NOSSA_REF = 'N', ST_IMPRIMIR_VEND = 'N';"
            "update MOV_NF_COMERCIO set ID_PLANO_PAGTO = null, ID_TP_PAGTO = null, DS_PEDIDO_CLIENTE = null,"
            " DS_NOSSO_PEDIDO = null, ID_VENDEDOR = null;"
            "update CAD_PESSOA set NO_CNPJ_CPF = '12345678901' where ID_PESSOA = 3"));
        altera(c.mudanca);
        platform::db::Query q(&shared::mainConnection().IBDezeridi);
        q.setSql(QStringLiteral("update MOV_NF_COMERCIO set TX_INFORMACAO_IMPRESSAO = :texto where ID_NF_COMERCIO = 100"));
        q.setParam(QStringLiteral("texto"), QString::fromUtf8(c.armazenado));
        q.exec();
        fixtures::commit();
        EXPECT_EQ(MontaTextoInformacaoImpressao(100), QString::fromUtf8(c.esperado));
    }
}

TEST_F(TextosImpressao, ImportTextLeavesOutAMissingClearanceDate)
{
    altera(QStringLiteral("update MOV_NF_COMERCIO set DS_DI = ' 26/0123456-7 ', DT_DESEMBARACO = '2026-02-15',"
                          " VL_IMPOSTO_IMPORTACAO = 1234.5, VL_PIS = 10, VL_COFINS = 0.46"));
    EXPECT_EQ(MontaTextoDI(100, shared::mainConnection().IBTransaction),
              QStringLiteral("DI: 26/0123456-7 - Liberação: 15/02/2026 - II: R$ 1.234,50 - PIS: R$ 10,00 - COFINS: R$ 0,46"));
    altera(QStringLiteral("update MOV_NF_COMERCIO set DT_DESEMBARACO = null"));
    EXPECT_EQ(MontaTextoDI(100, shared::mainConnection().IBTransaction), QStringLiteral("DI: 26/0123456-7 - II: R$ 1.234,50 - PIS: R$ 10,00 - COFINS: R$ 0,46"));
    altera(QStringLiteral("update MOV_NF_COMERCIO set DS_DI = null, VL_IMPOSTO_IMPORTACAO = null, VL_PIS = null,"
                          " VL_COFINS = null"));
    EXPECT_EQ(MontaTextoDI(100, shared::mainConnection().IBTransaction), QStringLiteral("DI:  - II: R$ 0,00 - PIS: R$ 0,00 - COFINS: R$ 0,00"));
}

// The calculation writes the header and builds the texts in one unit of
// work: what it wrote and has not committed is in the text.
TEST_F(TextosImpressao, ImportTextReadsTheUnitOfWorksOwnChanges)
{
    platform::db::Transaction unidade(&shared::mainConnection().IBDezeridi);
    platform::db::exec(unidade, QStringLiteral("update MOV_NF_COMERCIO set DS_DI = 'DI-NOVA' where ID_NF_COMERCIO = 100"));
    EXPECT_TRUE(MontaTextoDI(100, unidade).startsWith(QStringLiteral("DI: DI-NOVA - "))) << MontaTextoDI(100, unidade).toStdString();
    unidade.rollback();
}

TEST_F(TextosImpressao, AnImportMustStateItsVolumes)
{
    const struct {
        const char* name;
        const char* valores;  // volumes, species, gross and net weight
        const char* mensagem;
    } cases[] = {
        {"complete", "2, 'CAIXA', 10.5, 9", nullptr},
        {"negative_values_pass", "-1, 'CAIXA', -1, -0.001", nullptr},
        {"no_volumes_only_the_first_message", "0, null, 0, 0",
         "Para operação de Importação é necessário informar a Qtde de Volumes para transporte"},
        {"volumes_null", "null, 'CAIXA', 1, 1",
         "Para operação de Importação é necessário informar a Qtde de Volumes para transporte"},
        {"blank_species", "2, '  ', 1, 1",
         "Para operação de Importação é necessário informar a Espécie dos Volumes para transporte"},
        {"no_gross_weight", "2, 'CAIXA', null, 1",
         "Para operação de Importação é necessário informar o Peso Bruto dos produtos"},
        {"no_net_weight", "2, 'CAIXA', 1, 0",
         "Para operação de Importação é necessário informar o Peso Líquido dos produtos"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList v = QString::fromLatin1(c.valores).split(QStringLiteral(", "));
        altera(QStringLiteral("update MOV_NF_COMERCIO set NO_VOLUMES = %1, DS_ESPECIE = %2, VL_TOTAL_PESO_BRUT = %3,"
                              " VL_TOTAL_PESO_LIQ = %4")
                   .arg(v[0], v[1], v[2], v[3]));
        Script::clearShown();
        if (!c.mensagem) {
            EXPECT_NO_THROW(ValidaVolumesImportacao(100));
            EXPECT_TRUE(Script::shown().empty());
            continue;
        }
        EXPECT_THROW(ValidaVolumesImportacao(100), platform::SilentAbort);
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_EQ(Script::shown().front().text, QString::fromUtf8(c.mensagem));
        EXPECT_EQ(Script::shown().front().icon, platform::ui::Icon::Error);
        EXPECT_EQ(Script::shown().front().title, QStringLiteral("Aviso do Sistema"));
    }
}

TEST_F(TextosImpressao, RecipientValuesForTheFiscalTexts)
{
    EXPECT_EQ(RetornaContribuinteICMS(2), QStringLiteral("N"));
    EXPECT_EQ(RetornaContribuinteICMS(3), QString()) << "NULL";
    EXPECT_EQ(RetornaContribuinteICMS(99), QString()) << "no such person";
    EXPECT_EQ(RetornaCategoriaPessoa(2), QStringLiteral("C"));
    EXPECT_EQ(RetornaCategoriaPessoa(99), QString());
}

// A statement that fails half way through (a column the product query
// needs is gone): the failure reaches the caller instead of the stored text
// coming back as if all were well.
class TextosImpressaoFalha : public TextosImpressao {};

TEST_F(TextosImpressaoFalha, InformationTextReportsAFailure)
{
    sql(QStringLiteral("update MOV_NF_COMERCIO set TX_INFORMACAO_IMPRESSAO = 'Obs;' where ID_NF_COMERCIO = 100"));
    sql(QStringLiteral("alter table CAD_PRODUTO drop TX_OBS_NF"));
    fixtures::commit();
    EXPECT_THROW(MontaTextoInformacaoImpressao(100), platform::db::DatabaseError);
}

}  // namespace
