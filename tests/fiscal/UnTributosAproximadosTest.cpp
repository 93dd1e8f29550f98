/*
 * Covers the approximate-tax sentence of an invoice, the macro for six per cent of the product,
 * and the expiry check of the IBPT table. The sentence is first tested as a plain function of
 * three amounts and a key. The database tests then run the routines that work from TAB_PARAMETRO,
 * the invoice and its lines, and read the resulting TX_MSG_FISCO back with SQL.
 */
#include "fiscal/UnTributosAproximados.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using fiscal::MontaTextoTributosAproximados;
using testsupport::dec;
using testsupport::readValue;

namespace {

TEST(TributosAproximados, Textos)
{
    const QString k = QStringLiteral("A1B2C3");
    // Federal, state and municipal amounts come in this order, and an empty one drops out with its
    // label. Numbers take a decimal comma and a point for thousands, as in 1.234,50. The
    // comparison is exact, so the MUN label directly after its number is part of the expected
    // text.
    EXPECT_EQ(MontaTextoTributosAproximados(dec("10.5"), dec("3.2"), {}, k),
              "Trib aprox: R$ 10,50 FED, R$ 3,20 EST Fonte: IBPT A1B2C3");
    EXPECT_EQ(MontaTextoTributosAproximados(dec("10.5"), {}, dec("1"), k), "Trib aprox: R$ 10,50 FED e 1,00MUN Fonte: IBPT A1B2C3");
    EXPECT_EQ(MontaTextoTributosAproximados({}, {}, dec("1"), k), "Trib aprox: R$ 1,00MUN Fonte: IBPT A1B2C3");
    EXPECT_EQ(MontaTextoTributosAproximados({}, dec("1234.5"), {}, k), "Trib aprox: R$ 1.234,50 EST Fonte: IBPT A1B2C3");
    // With no amount at all the result is empty, without even the heading or the source.
    EXPECT_EQ(MontaTextoTributosAproximados({}, {}, {}, k), QString());
}

class TributosAproximadosBanco : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            "update TAB_PARAMETRO set ST_TAG_VTOTTRIB = 'S', CD_CHAVE_IBPT = 'K1', DT_FINAL_IBPT = '2026-06-30'"
            " where ID_PARAMETRO = 1",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (1, 'EMPRESA')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
            " values (1, '1', 'VENDA', 2)",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (10, 'PARAFUSO', 'UN')",
            "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS, TX_MSG_FISCO)"
            " values (1, 'SEIS', 0, 'Credito de <6%_do_produto> conforme lei')",
            "insert into TAB_REGRA_ICMS (ID_REGRA_ICMS, DS_REGRA_ICMS, ID_TRIBUT_ICMS) values (2, 'OUTRA', 0)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO, ID_ST_NF,"
            " DT_EMISSAO, TX_MSG_FISCO) values (1, 1, 1, 1, 1, '2026-01-05', 'Valor: <6%_do_produto>.')",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM,"
            " QT_PRODUTO, VL_UNITARIO, VL_TOTAL, ID_REGRA_ICMS, VL_OUTROS_TRIBUTOS, VL_OUTROS_TRIBUTOS_EST, PO_COMISSAO)"
            " values (10, 1, 10, 'P', 1, 1, 1000, 1000, 1, 10.5, 3.2, 0)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, NO_ITEM,"
            " QT_PRODUTO, VL_UNITARIO, VL_TOTAL, ID_REGRA_ICMS, PO_COMISSAO) values (11, 1, 10, 'P', 2, 1, 500, 500, 2, 0)",
        });
    }
};

TEST_F(TributosAproximadosBanco, TextoEMacroNaMensagem)
{
    auto& tr = shared::mainConnection().IBTransaction;
    fiscal::GeraTextoTributosAproximados(tr, 1);
    fiscal::PreencheMacroSeisPorCento(tr, 1);
    EXPECT_EQ(readValue("select tx_msg_fisco from mov_nf_comercio where id_nf_comercio = 1"),
              "Valor: 60,00. Trib aprox: R$ 10,50 FED, R$ 3,20 EST Fonte: IBPT K1");
    // Without the parameter the message stays.
    testsupport::execute({"update TAB_PARAMETRO set ST_TAG_VTOTTRIB = 'N' where ID_PARAMETRO = 1",
                          "update MOV_NF_COMERCIO set TX_MSG_FISCO = 'X' where ID_NF_COMERCIO = 1"});
    fiscal::GeraTextoTributosAproximados(tr, 1);
    EXPECT_EQ(readValue("select tx_msg_fisco from mov_nf_comercio where id_nf_comercio = 1"), "X");
}

TEST_F(TributosAproximadosBanco, TabelaIBPTVencida)
{
    auto& tr = shared::mainConnection().IBTransaction;
    // The final date itself still counts as valid: 30 June passes and 1 July warns. A null final
    // date, set further down, gives a warning as well.
    EXPECT_TRUE(fiscal::VerificaTabelaIBPT(tr, QDate(2026, 6, 30)).isEmpty());
    EXPECT_TRUE(fiscal::VerificaTabelaIBPT(tr, QDate(2026, 7, 1)).contains(QStringLiteral("desatualizada")));
    testsupport::execute({"update TAB_PARAMETRO set DT_FINAL_IBPT = null where ID_PARAMETRO = 1"});
    EXPECT_FALSE(fiscal::VerificaTabelaIBPT(tr, QDate(2026, 1, 1)).isEmpty());
}

}  // namespace
