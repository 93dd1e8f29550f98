#include "exchange/UnCTe.h"
#include "exchange/UnSolicitacaoNFe.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using platform::ui::Script;

TEST(ChaveAcessoCTe, CheckDigitByHand)
{
    // 41 2603 11222333000181 57 001 000000123 1 00000045: sum 366,
    // remainder 3, digit 8; model 58 (MDF-e): sum 373, remainder 10, digit 1.
    const struct {
        const char* base;
        int digito;
    } casos[] = {
        {"4126031122233300018157001000000123100000045", 8},
        {"4126031122233300018158001000000123100000045", 1},
        {"412603112223330001815700100000012310000004", -1},
        {"41260311222333000181570010000001231000000A5", -1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(CalcularDigitoChaveAcesso(QString::fromLatin1(c.base)), c.digito) << c.base;
}

TEST(PastasCTe, RootWithAndWithoutSeparator)
{
    EXPECT_EQ(exchange::RetornaPastaCTe(1, QStringLiteral("C:/CTe/"), QStringLiteral("11222333000181")),
              QStringLiteral("C:/CTe/11222333000181/Envio/"));
    EXPECT_EQ(exchange::RetornaPastaCTe(1, QString(), QStringLiteral("11222333000181")), QStringLiteral("11222333000181/Envio/"));
    EXPECT_EQ(exchange::RetornaPastaCTe(12, QStringLiteral("/x/"), QStringLiteral("1")), QStringLiteral("/x/1/Retorno/OK/"));
    EXPECT_EQ(exchange::RetornaPastaCTe(7, QStringLiteral("/x/"), QStringLiteral("1")), QString());
}

// Company 100 (PR, CNPJ 11222333000181) issues CT-e 1 (series "1", number
// 123, March 2026); the parameters give normal emission, production and
// the portrait print.
class CTeEmissao : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into FIX_ST_ESTADO (ID_ST_ESTADO, DS_ST_ESTADO) values (2, 'ESTADO')",
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (1, 'BRASIL', 1058)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('PR', 'PARANA', 2, 1, 41)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (1, 'CURITIBA', 'PR', 4106902)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF, ST_EMITENTE_CTE, ID_NAT_OPERACAO_CT, VL_FRETE_TONELADA)"
            " values (100, 'Transportes Ltda', 'J', '11222333000181', 'S', 10, 85.5)",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA)"
            " values (101, 100, '80000000', 1, 'Rua XV', '100', 'Centro', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF, ST_EMITENTE_CTE) values (110, 'Outra', 'J',"
            " '11222333000262', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF, ST_EMITENTE_CTE) values (120, 'Nova', 'J',"
            " '12ABC34501DE35', 'S')",
            "insert into MOV_CTE (ID_CTE, ID_EMPRESA_CTE, DT_EMISSAO_CTE, DS_SERIE_CTE, NO_DOC_CTE) values (1, 100, '2026-03-10', '1', 123)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, NM_CFOP, CD_CFOP, CD_CFOP3,"
            " ST_IMPRIMIR_DATA_ENT_SAI, ST_NOTA_EMPRESA, ID_FINALIDADE_NFE) values (10, 'V', 'VENDA', 2, 'Venda de mercadoria', '5102',"
            " '5933', 'N', 'S', -264)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " ID_TP_MOV_ESTOQUE, SG_ESTADO, VL_TOTAL_PESO_BRUT, VL_TOTAL_NF, NO_VOLUMES)"
            " values (500, 100, 10, 110, 3, '2026-03-09', 2, 'PR', 10.5, 100, 3)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " ID_TP_MOV_ESTOQUE, SG_ESTADO, VL_TOTAL_PESO_BRUT, VL_TOTAL_NF, NO_VOLUMES)"
            " values (501, 100, 10, 110, 3, '2026-03-09', 2, 'PR', 2.25, 50.1, 2)",
            "insert into MOV_CTE_NFE (ID_CTE_NFE, ID_CTE, ID_NF_COMERCIO) values (1, 1, 500)",
            "insert into MOV_CTE_NFE (ID_CTE_NFE, ID_CTE, ID_NF_COMERCIO) values (2, 1, 501)",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        sql("update TAB_PARAMETRO set ID_FORMA_EMISSAO_CTE = -255, ID_AMBIENTE_CTE = -262, ID_FORMATO_IMP_CTE = -272,"
            " NM_CAMINHO_RAIZ_CTE = null");
        exchange::setGeradorCodigoNumerico([] { return 45; });
        Script::install();
        Script::clearShown();
    }
    void TearDown() override
    {
        exchange::setGeradorCodigoNumerico({});
        Script::uninstall();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
    static void sql(const QString& s) { testsupport::execute({s}); }
    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    static QString ret(const char* coluna)
    {
        return testsupport::readValue(QStringLiteral("select %1 from mov_cte_ret where id_cte = 1").arg(QLatin1String(coluna)));
    }
    static QString refusal(const std::function<void()>& f)
    {
        Script::clearShown();
        try {
            f();
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("<silent>") : Script::shown().back().text;
        }
        return {};
    }
};

TEST_F(CTeEmissao, KeyComposedOnceFromPaddedPieces)
{
    exchange::GravarParametrosEmissaoCTe(tr(), 1);
    exchange::GerarChaveAcessoCTe(tr(), 1);
    EXPECT_EQ(ret("cd_chave_acesso_cte"), QStringLiteral("CTe41260311222333000181570010000001231000000458"));
    EXPECT_EQ(ret("no_cod_numerico_cte"), QStringLiteral("45"));
    EXPECT_EQ(ret("no_digito_verific_cte"), QStringLiteral("8"));

    // A second call, even with another code drawn, changes nothing.
    exchange::setGeradorCodigoNumerico([] { return 99; });
    exchange::GerarChaveAcessoCTe(tr(), 1);
    EXPECT_EQ(ret("cd_chave_acesso_cte"), QStringLiteral("CTe41260311222333000181570010000001231000000458"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from mov_cte_ret")), QStringLiteral("1"));
}

TEST_F(CTeEmissao, ChangedParametersRefreshSettingsNotKey)
{
    exchange::GravarParametrosEmissaoCTe(tr(), 1);
    exchange::GerarChaveAcessoCTe(tr(), 1);
    const QString chave = ret("cd_chave_acesso_cte");
    sql("update TAB_PARAMETRO set ID_AMBIENTE_CTE = -263, ID_FORMATO_IMP_CTE = -273");
    exchange::GravarParametrosEmissaoCTe(tr(), 1);
    EXPECT_EQ(ret("id_ambiente_cte"), QStringLiteral("-263"));
    EXPECT_EQ(ret("id_formato_imp_cte"), QStringLiteral("-273"));
    EXPECT_EQ(ret("id_forma_emissao_cte"), QStringLiteral("-255"));
    EXPECT_EQ(ret("cd_chave_acesso_cte"), chave);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from mov_cte_ret")), QStringLiteral("1"));

    sql("update TAB_PARAMETRO set ID_AMBIENTE_CTE = null");
    EXPECT_NE(refusal([] { exchange::GravarParametrosEmissaoCTe(tr(), 1); }), QString());
}

TEST_F(CTeEmissao, KeyFollowsTheCTeUntilAnswered)
{
    exchange::GravarParametrosEmissaoCTe(tr(), 1);
    exchange::GerarChaveAcessoCTe(tr(), 1);
    // The number changed before any answer: the key is composed again.
    sql("update MOV_CTE set NO_DOC_CTE = 124 where ID_CTE = 1");
    exchange::GerarChaveAcessoCTe(tr(), 1);
    EXPECT_EQ(ret("cd_chave_acesso_cte").mid(3, 35), QStringLiteral("41260311222333000181570010000001241"));
    EXPECT_TRUE(ChaveAcessoValida(ret("cd_chave_acesso_cte").mid(3)));
    // Once the authorities answered, the key stays.
    const QString chave = ret("cd_chave_acesso_cte");
    sql("update MOV_CTE_RET set CD_ST_CTE = '100' where ID_CTE = 1");
    sql("update MOV_CTE set NO_DOC_CTE = 125 where ID_CTE = 1");
    exchange::GerarChaveAcessoCTe(tr(), 1);
    EXPECT_EQ(ret("cd_chave_acesso_cte"), chave);
}

TEST_F(CTeEmissao, PiecesThatAreNotDigitsAreRefusedAndNothingStored)
{
    const struct {
        const char* mudanca;
        const char* mensagem;
    } casos[] = {
        {"update MOV_CTE set DS_SERIE_CTE = 'A1' where ID_CTE = 1", "a série"},
        {"update MOV_CTE set DS_SERIE_CTE = '-1' where ID_CTE = 1", "a série"},
        {"update MOV_CTE set ID_EMPRESA_CTE = 120 where ID_CTE = 1", "somente números"},
        {"update CAD_PESSOA set NO_CNPJ_CPF = '11222333/00018' where ID_PESSOA = 100", "somente números"},
    };
    for (const auto& c : casos) {
        sql(QString::fromUtf8(c.mudanca));
        sql("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA)"
            " select 121, 120, '80000000', 1, 'Rua A', '1', 'Centro', 'S' from rdb$database"
            " where not exists (select 1 from cad_end_pessoa where id_end_pessoa = 121)");
        exchange::GravarParametrosEmissaoCTe(tr(), 1);
        EXPECT_TRUE(refusal([] { exchange::GerarChaveAcessoCTe(tr(), 1); }).contains(QString::fromUtf8(c.mensagem))) << c.mudanca;
        EXPECT_EQ(ret("cd_chave_acesso_cte"), QStringLiteral("null")) << c.mudanca;
        tr().rollback();
        SetUp();
    }
}

TEST_F(CTeEmissao, EmitterCheck)
{
    EXPECT_EQ(exchange::VerificarEmitenteCTe(tr(), 100), QStringLiteral("11222333000181"));
    EXPECT_EQ(refusal([] { exchange::VerificarEmitenteCTe(tr(), 110); }),
              QStringLiteral("O Emitente não está marcado como emitente de CT-e."));
    // A CNPJ with letters is refused, never stripped to its digits.
    EXPECT_TRUE(refusal([] { exchange::VerificarEmitenteCTe(tr(), 120); }).contains(QStringLiteral("12ABC34501DE35")));
}

TEST_F(CTeEmissao, RootSettingAndLookups)
{
    EXPECT_EQ(exchange::RetornaCaminhoRaizCTe(tr()), QString());
    sql("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_CTE = 'C:\\CTe'");
    const QString semBarra = exchange::RetornaCaminhoRaizCTe(tr());
    sql("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_CTE = 'C:\\CTe\\'");
    EXPECT_EQ(exchange::RetornaCaminhoRaizCTe(tr()), semBarra);
    EXPECT_EQ(exchange::RetornaPastaCTe(1, semBarra, QStringLiteral("11222333000181")), QStringLiteral("C:/CTe/11222333000181/Envio/"));

    EXPECT_EQ(exchange::RetornaQtdeEmitentesCTe(tr()), 2);
    EXPECT_EQ(exchange::RetornaEmitenteCTe(tr()), 100);
    EXPECT_EQ(exchange::RetornaNaturezaCTePessoa(tr(), 100), 10);
    EXPECT_EQ(FormatarNumeroXML(2, exchange::RetornaFreteToneladaPessoa(tr(), 100)), QStringLiteral("85.50"));
    EXPECT_EQ(exchange::RetornaSTEmitenteCTe(tr(), 110), QStringLiteral("N"));
    EXPECT_EQ(FormatarNumeroXML(0, exchange::RetornaTotaisNFeCTe(tr(), 1, 1)), QStringLiteral("2"));
    EXPECT_EQ(FormatarNumeroXML(2, exchange::RetornaTotaisNFeCTe(tr(), 1, 2)), QStringLiteral("12.75"));
    EXPECT_EQ(FormatarNumeroXML(2, exchange::RetornaTotaisNFeCTe(tr(), 1, 3)), QStringLiteral("150.10"));
    EXPECT_EQ(FormatarNumeroXML(0, exchange::RetornaTotaisNFeCTe(tr(), 1, 4)), QStringLiteral("5"));
    for (int tipo : {0, 5})
        EXPECT_TRUE(exchange::RetornaTotaisNFeCTe(tr(), 1, tipo).isZero());
    for (int tipo : {1, 2, 3, 4})
        EXPECT_TRUE(exchange::RetornaTotaisNFeCTe(tr(), 2, tipo).isZero());
    sql("update CAD_PESSOA set ST_EMITENTE_CTE = 'N'");
    EXPECT_EQ(exchange::RetornaEmitenteCTe(tr()), 0);
}

}  // namespace
