/*
 * Exercises the CT-e life cycle against a test database: settings, access key, request file,
 * calculation, numbering, receivable, answers and cancellation. A fixture commits its base rows
 * once per suite; tests then change data in the main connection's transaction, which TearDown
 * rolls back. The usual path is GravarParametrosEmissaoCTe for the MOV_CTE_RET row,
 * GerarChaveAcessoCTe for its key, then GerarCTe for the XML in the company's "Envio" folder.
 * Refusals arrive as platform::SilentAbort, and Script keeps the message shown just before. Suites
 * whose code under test commits sit in derived fixtures, so that their rows do not reach other
 * tests.
 */
#include "exchange/UnAcompanhamentoCTe.h"
#include "exchange/UnCTe.h"
#include "exchange/UnEmissaoCTe.h"
#include "exchange/UnMonitorRetornoCTe.h"
#include "shared/UnPastaServidor.h"
#include "exchange/UnCTeTerceiros.h"
#include "exchange/UnDocumentoCTe.h"
#include "exchange/UnSolicitacaoCTe.h"
#include "exchange/UnSolicitacaoNFe.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "support/Esquemas.h"
#include "support/Referencias.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QMap>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <thread>
#include <optional>

namespace {

using platform::ui::Script;

// Pins the modulo 11 digit on which the stored keys rest. A remainder of 3 gives 11 - 3 = 8 and a
// remainder of 10 gives 11 - 10 = 1.
TEST(ChaveAcessoCTe, CheckDigitByHand)
{
    // 41 2603 11222333000181 57 001 000000123 1 00000045: sum 366,
    // remainder 3, digit 8; model 58 (MDF-e): sum 373, remainder 10, digit 1.
    const struct {
        // The base is the key without its check digit: 2 + 4 + 14 + 2 + 3 + 9 + 1 + 8 = 43 digits.
        // The third case has 42 characters and the fourth has 43 with a letter among them; both
        // must give -1 instead of a digit computed from bad input.
        const char* base;
        int digito;
    } casos[] = {
        {"4126031122233300018157001000000123100000045", 8},
        {"4126031122233300018158001000000123100000045", 1},
        {"412603112223330001815700100000012310000004", -1},
        {"41260311222333000181570010000001231000000A5", -1},
    };
    // Streaming the base into the failure text tells which case broke, since they share one
    // expectation.
    for (const auto& c : casos)
        EXPECT_EQ(CalcularDigitoChaveAcesso(QString::fromLatin1(c.base)), c.digito) << c.base;
}

// The first argument selects the folder: 1 is "Envio" and 12 is "Retorno/OK". The result ends in a
// separator, so callers can append a file name directly.
TEST(PastasCTe, RootWithAndWithoutSeparator)
{
    EXPECT_EQ(exchange::RetornaPastaCTe(1, QStringLiteral("C:/CTe/"), QStringLiteral("11222333000181")),
              QStringLiteral("C:/CTe/11222333000181/Envio/"));
    // With no root set the path becomes relative and starts at the CNPJ, with no leading slash
    // that would turn it into an absolute path.
    EXPECT_EQ(exchange::RetornaPastaCTe(1, QString(), QStringLiteral("11222333000181")), QStringLiteral("11222333000181/Envio/"));
    EXPECT_EQ(exchange::RetornaPastaCTe(12, QStringLiteral("/x/"), QStringLiteral("1")), QStringLiteral("/x/1/Retorno/OK/"));
    // A folder number without a meaning answers an empty text, which a caller has to tell apart
    // from a path.
    EXPECT_EQ(exchange::RetornaPastaCTe(7, QStringLiteral("/x/"), QStringLiteral("1")), QString());
}

// Company 100 (PR, CNPJ 11222333000181) issues CT-e 1 (series "1", number
// 123, March 2026); the parameters give normal emission, production and
// the portrait print.
class CTeEmissao : public testsupport::DatabaseSuite {
protected:
    // Runs once for the suite. Company 110 is marked 'N' as emitter and company 120 has letters in
    // its CNPJ, so both serve the refusal tests; notes 500 and 501 feed the totals.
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
        // The commit makes these rows the state to which the rollback in TearDown returns. Without
        // it the first rollback would remove them and the following tests would find no CT-e.
        shared::mainConnection().IBTransaction.commit();
    }
    // Also called from inside loops after a rollback, so it has to restore everything a case
    // needs: the parameters, the fixed numeric code and an empty message list.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        // This update stays uncommitted on purpose: it disappears with the test's rollback and is
        // made again here for the next one.
        sql("update TAB_PARAMETRO set ID_FORMA_EMISSAO_CTE = -255, ID_AMBIENTE_CTE = -262, ID_FORMATO_IMP_CTE = -272,"
            " NM_CAMINHO_RAIZ_CTE = null");
        // The numeric code is normally drawn; fixing it at 45 makes the whole key predictable,
        // since it enters as 00000045 and also weighs on the check digit.
        exchange::setGeradorCodigoNumerico([] { return 45; });
        Script::install();
        Script::clearShown();
    }
    // The generator and Script are global, so they are put back before the next fixture runs. The
    // rollback comes before the base TearDown, while the connection is still the test's own.
    void TearDown() override
    {
        exchange::setGeradorCodigoNumerico({});
        Script::uninstall();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
    static void sql(const QString& s) { testsupport::execute({s}); }
    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    // Reads one column of the issuing row of CT-e 1. The column name is spliced into the SQL, so
    // it must be a literal from the test; a null column comes back as the text "null".
    static QString ret(const char* coluna)
    {
        return testsupport::readValue(QStringLiteral("select %1 from mov_cte_ret where id_cte = 1").arg(QLatin1String(coluna)));
    }
    // Runs an action and answers the last message shown before it aborted. An empty result means
    // that the action went through, and "<silent>" that it aborted without a word. Other
    // exceptions are not caught here and fail the test.
    static QString refusal(const std::function<void()>& f)
    {
        // Clearing first keeps a message from an earlier action from being taken for this one's.
        Script::clearShown();
        try {
            f();
        } catch (const platform::SilentAbort&) {
            // The last message is the one that counts, because notices may have been shown before
            // the refusal.
            return Script::shown().empty() ? QStringLiteral("<silent>") : Script::shown().back().text;
        }
        return {};
    }
};

TEST_F(CTeEmissao, KeyComposedOnceFromPaddedPieces)
{
    // The settings come first: they create the issuing row into which the key is then written.
    exchange::GravarParametrosEmissaoCTe(tr(), 1);
    exchange::GerarChaveAcessoCTe(tr(), 1);
    // Reads as "CTe", 41 for PR, 2603 for March 2026, the CNPJ, 57, series 001, number 000000123,
    // emission form 1, code 00000045 and digit 8. That is 3 + 44 = 47 characters.
    EXPECT_EQ(ret("cd_chave_acesso_cte"), QStringLiteral("CTe41260311222333000181570010000001231000000458"));
    // The code is stored without its padding; only the key carries the eight digits.
    EXPECT_EQ(ret("no_cod_numerico_cte"), QStringLiteral("45"));
    EXPECT_EQ(ret("no_digito_verific_cte"), QStringLiteral("8"));

    // A second call, even with another code drawn, changes nothing.
    exchange::setGeradorCodigoNumerico([] { return 99; });
    // The generator now answers 99, so a key composed anew would show 00000099. An unchanged key
    // proves that the stored one was kept.
    exchange::GerarChaveAcessoCTe(tr(), 1);
    EXPECT_EQ(ret("cd_chave_acesso_cte"), QStringLiteral("CTe41260311222333000181570010000001231000000458"));
    // Counts over the whole table, so a second issuing row for the same CT-e would show here.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from mov_cte_ret")), QStringLiteral("1"));
}

// Settings and key share a row but live by different rules: the settings follow the parameters on
// each call, while the key must survive that update.
TEST_F(CTeEmissao, ChangedParametersRefreshSettingsNotKey)
{
    exchange::GravarParametrosEmissaoCTe(tr(), 1);
    exchange::GerarChaveAcessoCTe(tr(), 1);
    const QString chave = ret("cd_chave_acesso_cte");
    // The emission form is left alone, so the test also shows that an unchanged setting is written
    // back with the same value.
    sql("update TAB_PARAMETRO set ID_AMBIENTE_CTE = -263, ID_FORMATO_IMP_CTE = -273");
    exchange::GravarParametrosEmissaoCTe(tr(), 1);
    EXPECT_EQ(ret("id_ambiente_cte"), QStringLiteral("-263"));
    EXPECT_EQ(ret("id_formato_imp_cte"), QStringLiteral("-273"));
    EXPECT_EQ(ret("id_forma_emissao_cte"), QStringLiteral("-255"));
    // The environment is not a piece of the key, so moving from -262 to -263 gives no reason to
    // compose it again.
    EXPECT_EQ(ret("cd_chave_acesso_cte"), chave);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from mov_cte_ret")), QStringLiteral("1"));

    // Without an environment the row cannot be filled. The helper returns a text for an abort of
    // either sort, so this asks for a refusal without fixing its wording.
    sql("update TAB_PARAMETRO set ID_AMBIENTE_CTE = null");
    EXPECT_NE(refusal([] { exchange::GravarParametrosEmissaoCTe(tr(), 1); }), QString());
}

// A key may change while nobody outside knows it. Once an answer is stored, the authorities have
// that key on record, and a different one would no longer match the document.
TEST_F(CTeEmissao, KeyFollowsTheCTeUntilAnswered)
{
    exchange::GravarParametrosEmissaoCTe(tr(), 1);
    exchange::GerarChaveAcessoCTe(tr(), 1);
    // The number changed before any answer: the key is composed again.
    sql("update MOV_CTE set NO_DOC_CTE = 124 where ID_CTE = 1");
    exchange::GerarChaveAcessoCTe(tr(), 1);
    // Skips "CTe" and compares 35 digits: 2 + 4 + 14 + 2 + 3 + 9 + 1, up to the emission form. The
    // numeric code and the digit that follow are left to the validity check below.
    EXPECT_EQ(ret("cd_chave_acesso_cte").mid(3, 35), QStringLiteral("41260311222333000181570010000001241"));
    // With 124 in place of 123 the weighted sum changes, so a key that had only its number
    // replaced would fail here.
    EXPECT_TRUE(ChaveAcessoValida(ret("cd_chave_acesso_cte").mid(3)));
    // Once the authorities answered, the key stays.
    const QString chave = ret("cd_chave_acesso_cte");
    // A filled CD_ST_CTE is what marks the CT-e as answered; the next call must leave the key
    // alone although the number becomes 125.
    sql("update MOV_CTE_RET set CD_ST_CTE = '100' where ID_CTE = 1");
    sql("update MOV_CTE set NO_DOC_CTE = 125 where ID_CTE = 1");
    exchange::GerarChaveAcessoCTe(tr(), 1);
    EXPECT_EQ(ret("cd_chave_acesso_cte"), chave);
}

// Each row spoils one piece of the key and names a fragment of the message expected. Pieces are
// checked before anything is stored, so a refused key leaves the column null.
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
        // Company 120 has no address among the suite's rows. With this one, the letters in its
        // CNPJ are what stands in the way in the third case. The insert from rdb$database, which
        // has a single row, runs only when the address is absent.
        sql("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA)"
            " select 121, 120, '80000000', 1, 'Rua A', '1', 'Centro', 'S' from rdb$database"
            " where not exists (select 1 from cad_end_pessoa where id_end_pessoa = 121)");
        // Comes after the change so that the issuing row belongs to the changed CT-e; the refusal
        // expected next is then about the key and not about a lacking row.
        exchange::GravarParametrosEmissaoCTe(tr(), 1);
        EXPECT_TRUE(refusal([] { exchange::GerarChaveAcessoCTe(tr(), 1); }).contains(QString::fromUtf8(c.mensagem))) << c.mudanca;
        EXPECT_EQ(ret("cd_chave_acesso_cte"), QStringLiteral("null")) << c.mudanca;
        // The rollback undoes the case together with the parameters of SetUp, so SetUp has to run
        // again before the next case. Without the pair, a wrong series would still be there when
        // the CNPJ is tested.
        tr().rollback();
        SetUp();
    }
}

// The check answers the CNPJ of a company that may issue and aborts otherwise, so callers can use
// the result without testing it.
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
    // A null setting becomes an empty text, the same value RetornaPastaCTe accepts as "no root".
    EXPECT_EQ(exchange::RetornaCaminhoRaizCTe(tr()), QString());
    // Both spellings, C:\CTe and C:\CTe\, must lead to one root. Otherwise the folder built from
    // it would have a doubled or a missing separator.
    sql("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_CTE = 'C:\\CTe'");
    const QString semBarra = exchange::RetornaCaminhoRaizCTe(tr());
    sql("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_CTE = 'C:\\CTe\\'");
    EXPECT_EQ(exchange::RetornaCaminhoRaizCTe(tr()), semBarra);
    EXPECT_EQ(exchange::RetornaPastaCTe(1, semBarra, QStringLiteral("11222333000181")), QStringLiteral("C:/CTe/11222333000181/Envio/"));

    // Companies 100 and 120 are marked 'S' and company 110 'N', hence 2.
    EXPECT_EQ(exchange::RetornaQtdeEmitentesCTe(tr()), 2);
    EXPECT_EQ(exchange::RetornaEmitenteCTe(tr()), 100);
    EXPECT_EQ(exchange::RetornaNaturezaCTePessoa(tr(), 100), 10);
    EXPECT_EQ(FormatarNumeroXML(2, exchange::RetornaFreteToneladaPessoa(tr(), 100)), QStringLiteral("85.50"));
    EXPECT_EQ(exchange::RetornaSTEmitenteCTe(tr(), 110), QStringLiteral("N"));
    // The last argument picks the total over the linked notes 500 and 501: 1 counts them (2), 2
    // adds gross weights (10.5 + 2.25 = 12.75), 3 adds values (100 + 50.1 = 150.10) and 4 adds
    // volumes (3 + 2 = 5).
    EXPECT_EQ(FormatarNumeroXML(0, exchange::RetornaTotaisNFeCTe(tr(), 1, 1)), QStringLiteral("2"));
    EXPECT_EQ(FormatarNumeroXML(2, exchange::RetornaTotaisNFeCTe(tr(), 1, 2)), QStringLiteral("12.75"));
    EXPECT_EQ(FormatarNumeroXML(2, exchange::RetornaTotaisNFeCTe(tr(), 1, 3)), QStringLiteral("150.10"));
    EXPECT_EQ(FormatarNumeroXML(0, exchange::RetornaTotaisNFeCTe(tr(), 1, 4)), QStringLiteral("5"));
    // Kinds just outside 1 to 4 answer zero instead of failing.
    for (int tipo : {0, 5})
        EXPECT_TRUE(exchange::RetornaTotaisNFeCTe(tr(), 1, tipo).isZero());
    // CT-e 2 does not exist in this suite. A sum over no rows is null in SQL, and it must reach
    // the caller as zero.
    for (int tipo : {1, 2, 3, 4})
        EXPECT_TRUE(exchange::RetornaTotaisNFeCTe(tr(), 2, tipo).isZero());
    // With nobody marked as emitter the lookup answers 0, which is not the key of a company.
    sql("update CAD_PESSOA set ST_EMITENTE_CTE = 'N'");
    EXPECT_EQ(exchange::RetornaEmitenteCTe(tr()), 0);
}

// The CT-e schema with ds:Signature made optional in a copy: the
// transmitter signs the request, so the unsigned file is checked as it is.
QString esquemaCTeSemAssinatura(const QString& pasta)
{
    // An absent schema folder gives an empty path, which callers pass on to validaCTe as "no copy
    // made".
    const QDir origem(testsupport::caminhoFonte("/../shared/xsd/cte-v4_0"));
    if (!origem.exists())
        return {};
    QDir().mkpath(pasta);
    // All the schemas are copied side by side, because they include each other by file name; a
    // changed file alone would not find the rest.
    for (const QString& f : origem.entryList({QStringLiteral("*.xsd")})) {
        QFile in(origem.filePath(f));
        in.open(QIODevice::ReadOnly);
        QByteArray texto = in.readAll();
        // These are the two files in which the signature is loosened. The replacement needs the
        // exact text of the element and works on bytes, so the encoding of the schema is
        // untouched.
        if (f == QLatin1String("cteTiposBasico_v4.00.xsd") || f == QLatin1String("eventoCTeTiposBasico_v4.00.xsd"))
            texto.replace("<xs:element ref=\"ds:Signature\"/>", "<xs:element ref=\"ds:Signature\" minOccurs=\"0\"/>");
        // Opening for writing truncates, so a second call in the same test rewrites the copy
        // instead of adding to it.
        QFile out(QDir(pasta).filePath(f));
        out.open(QIODevice::WriteOnly);
        out.write(texto);
    }
    return pasta;
}

// Callers assert that there is a value and then that it is empty: no value counts as a failed
// test, and a text is the validator's complaint. An empty xsd falls back to the source schema
// folder.
std::optional<QString> validaCTe(const QString& arquivo, const QString& xsd)
{
    return testsupport::validaEsquema(arquivo, xsd.isEmpty() ? testsupport::caminhoFonte("/../shared/xsd/cte-v4_0") : xsd);
}

// Opened without text mode, so the CR LF pairs survive and the tests can check line ends. A file
// that cannot be opened reads as an empty text, which callers reject with ASSERT_FALSE(isEmpty).
QString lidoCTe(const QString& arquivo)
{
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// The texts of every element with that name, in order.
QStringList valoresCTe(const QString& xml, const QString& tag)
{
    QStringList l;
    // Matches plain elements without attributes or children. The texts come out as written in the
    // file, so "&amp;" is not turned back into "&".
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(tag));
    for (auto it = re.globalMatch(xml); it.hasNext();)
        l << it.next().captured(1);
    return l;
}

// CT-e 1 of company 100 (PR, Curitiba, IE and RNTRC), from sender 300 (a
// person with a CPF, SP) to recipient 200 (a company with a CNPJ and IE),
// carrying the NF-e 500 and 501 (valid keys, delivery city); its key is
// composed before each test.
class SolicitacaoCTe : public testsupport::DatabaseSuite {
protected:
    // The rows carry awkward data on purpose: names with "&" and "<", an accented city, a
    // punctuated IE, CPF and phone. The request has to escape, strip or pass each of them as the
    // layout wants.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into FIX_ST_ESTADO (ID_ST_ESTADO, DS_ST_ESTADO) values (2, 'ESTADO')",
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (1, 'BRASIL', 1058)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('PR', 'PARANA', 2, 1, 41)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('SP', 'SAO PAULO', 2, 1, 35)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (1, 'CURITIBA', 'PR', 4106902)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (2, 'SÃO PAULO', 'SP', 3550308)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG, ST_EMITENTE_CTE, CD_RNTRC,"
            " ID_REGIME_TRIBUTARIO) values (100, 'Transportes & Cia Ltda', 'TRANSPORTES', 'J', '11222333000181', '90.123.456-78', 'S',"
            " '12345678', -160)",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA)"
            " values (101, 100, '80000000', 1, 'Rua XV', '100', 'Centro', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG) values (200, 'Cliente <Bom> Ltda', 'J',"
            " '11444777000161', 'ISENTO')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA)"
            " values (201, 200, '01000000', 2, 'Av Paulista', '1000', 'Bela Vista', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL)"
            " values (202, 200, 'Compras', '(11) 3333-4444', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG) values (300, 'Jose Remetente', 'F',"
            " '529.982.247-25', '')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, DS_COMPLEMENTO, NM_BAIRRO,"
            " ST_FATURA) values (301, 300, '80010000', 1, 'Rua das Flores', '5', 'Fundos', 'Batel', 'S')",
            "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE, CD_NBS)"
            " values (7, 'FRETE', 'Frete', 'Frete', 1, 'UN', '106010100')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ID_SERVICO,"
            " ID_MODELO_DOC_FISCAL) values (20, 'CT', 'PRESTAÇÃO DE SERVIÇO DE TRANSPORTE', 2, '6353', 7, 57)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP, ID_SERVICO,"
            " ID_MODELO_DOC_FISCAL) values (21, 'V', 'VENDA', 2, '5102', 7, 55)",
            "insert into MOV_CTE (ID_CTE, ID_EMPRESA_CTE, DT_EMISSAO_CTE, DS_SERIE_CTE, NO_DOC_CTE, ID_REMETENTE_CTE, ID_DESTINATARIO_CTE,"
            " ID_NAT_OPERACAO_CTE, ID_CIDADE_EMIT_CTE, ID_CIDADE_INICIAL_CTE, ID_CIDADE_FINAL_CTE, VL_TOTAL_PREST, VL_REC, VL_TOTAL_CARGA,"
            " DS_PRODUTO_PRED, VL_TOTAL_PESO_BRUT, VL_TOTAL_VOLUMES, CD_CST_ICMS, ID_PAPEL_TOMADOR_SERV, ID_ST_CTE)"
            " values (1, 100, '2026-03-10', '1', 123, 300, 200, 20, 1, 1, 2, 1234.5, 1234.5, 9000, 'MILHO & SOJA', 1500.25, 30, '90',"
            " -447, 2)",
        });
        // Three notes are made, 500, 501 and 502, and all three are linked to CT-e 1 further down.
        for (int i = 0; i < 3; ++i) {
            // For 500 the base reads 41, 2603, the CNPJ, 55, 001, 000000500, 1 and 00000007: 25 +
            // 9 + 9 = 43 digits. The digit is computed and not typed, so the note's key passes a
            // validity check.
            const QString base = QStringLiteral("4126031122233300018155001") + QString::number(500 + i).rightJustified(9, QLatin1Char('0'))
                                 + QStringLiteral("100000007");
            testsupport::execute({
                QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                               " ID_ST_NF, DT_EMISSAO, ID_TP_MOV_ESTOQUE, SG_ESTADO, NR_NOTA_FISCAL, ID_CIDADE_ENTREGA)"
                               " values (%1, 100, 21, 200, 3, '2026-03-09', 2, 'PR', %1, 2)").arg(500 + i),
                QStringLiteral("insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (%1, %1, 'NFe%2%3')")
                    .arg(500 + i).arg(base).arg(CalcularDigitoChaveAcesso(base)),
            });
        }
        testsupport::execute({"insert into MOV_CTE_NFE (ID_CTE_NFE, ID_CTE, ID_NF_COMERCIO) values (1, 1, 500)",
                              "insert into MOV_CTE_NFE (ID_CTE_NFE, ID_CTE, ID_NF_COMERCIO) values (2, 1, 501)",
                              "insert into MOV_CTE_NFE (ID_CTE_NFE, ID_CTE, ID_NF_COMERCIO) values (3, 1, 502)"});
        // The rows must be committed before the first SetUp, because the rollback of TearDown
        // would otherwise take them away after one test.
        shared::mainConnection().IBTransaction.commit();
    }
    // Order matters here: the folder must exist before a request is written, the parameters must
    // be set before they are copied to the issuing row, and that row must exist before its key is
    // composed.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta_ = testsupport::workFolder(QStringLiteral("solicitacao-cte"));
        // Files left by an earlier test or run would spoil the checks on the folder's contents, so
        // the folder is emptied before "Envio" is made.
        QDir(pasta_).removeRecursively();
        QDir().mkpath(envio());
        // The root points to the test's own folder, which is what makes envio() and the path built
        // by the tested code agree. The technician's fields start as null, so a request has no
        // technician unless a test sets one.
        sql(QStringLiteral("update TAB_PARAMETRO set ID_FORMA_EMISSAO_CTE = -255, ID_AMBIENTE_CTE = -262, ID_FORMATO_IMP_CTE = -272,"
                           " NM_CAMINHO_RAIZ_CTE = '%1', ID_FUSO_HORARIO = -284, ST_HORARIO_DE_VERAO = 'N',"
                           " NO_CNPJ_RESP_TEC = null, NM_CONTATO_RESP_TEC = null, DS_EMAIL_RESP_TEC = null, NO_FONE_RESP_TEC = null")
                .arg(pasta_));
        // With no server in the list, the time used in the files cannot depend on the network and
        // follows the clock the test controls.
        shared::networkTimeSettings().servers.clear();
        exchange::setGeradorCodigoNumerico([] { return 45; });
        Script::install();
        Script::clearShown();
        // These calls run inside the test's transaction, so the key exists for each test but is
        // not visible to another connection until someone commits.
        exchange::GravarParametrosEmissaoCTe(tr(), 1);
        exchange::GerarChaveAcessoCTe(tr(), 1);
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
    // Mirrors folder 1 of RetornaPastaCTe, without the trailing separator.
    QString envio() const { return pasta_ + QStringLiteral("/11222333000181/Envio"); }
    // Lists files and leaves out subfolders; the names come sorted, so they can be compared with a
    // fixed list.
    QStringList arquivos() const { return QDir(envio()).entryList(QDir::Files); }
    // Generates CT-e 1 and answers the request written (empty when refused).
    QString gera()
    {
        try {
            return lidoCTe(exchange::GerarCTe(tr(), 1));
        } catch (const platform::SilentAbort&) {
            // ADD_FAILURE marks the test as failed but does not stop it. The caller has to assert
            // that the result is not empty before using it.
            ADD_FAILURE() << "refused: " << (Script::shown().empty() ? std::string() : Script::shown().back().text.toStdString());
        }
        return {};
    }
    // The counterpart of gera() for requests that should be refused: it gives back the message,
    // "<silent>" for an abort without one, or an empty text when the request was written after
    // all.
    QString refusal()
    {
        Script::clearShown();
        try {
            exchange::GerarCTe(tr(), 1);
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("<silent>") : Script::shown().back().text;
        }
        return {};
    }
    // Validates the request against the CT-e schema and its infModal
    // content against the road modal's schema.
    void validaEsquemas(const QString& xml)
    {
        const QString esquemas = esquemaCTeSemAssinatura(pasta_ + QStringLiteral("/xsd"));
        const QString arquivo = pasta_ + QStringLiteral("/cte.xml");
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write(xml.toUtf8());
        f.close();
        // Without a schema copy an empty path is handed over, and validaCTe chooses its fallback.
        auto erro = validaCTe(arquivo, esquemas.isEmpty() ? QString() : esquemas + QStringLiteral("/cte_v4.00.xsd"));
        ASSERT_TRUE(erro.has_value());
        EXPECT_EQ(*erro, QString());
        // The element spans several lines, so the dot has to match line breaks too; without the
        // option nothing would be captured.
        const QRegularExpression rodo(QStringLiteral("<rodo>.*</rodo>"), QRegularExpression::DotMatchesEverythingOption);
        // Cut out of the request, <rodo> loses the namespace it inherited from <CTe>. Declaring it
        // on the element lets the fragment stand as a document; without it the schema would not
        // know the element.
        const QString modal = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n")
                              + rodo.match(xml).captured(0).replace(QStringLiteral("<rodo>"),
                                                                    QStringLiteral("<rodo xmlns=\"http://www.portalfiscal.inf.br/cte\">"));
        const QString arquivoModal = pasta_ + QStringLiteral("/rodo.xml");
        QFile m(arquivoModal);
        m.open(QIODevice::WriteOnly);
        m.write(modal.toUtf8());
        m.close();
        erro = validaCTe(arquivoModal, esquemas.isEmpty() ? QString() : esquemas + QStringLiteral("/cteModalRodoviario_v4.00.xsd"));
        ASSERT_TRUE(erro.has_value());
        EXPECT_EQ(*erro, QString());
    }
    QString pasta_;
};

TEST_F(SolicitacaoCTe, RequestValidatesAndCarriesTheRecord)
{
    const QString xml = gera();
    ASSERT_FALSE(xml.isEmpty());
    // The name is the whole stored key, "CTe" prefix included, plus "-cte.xml". Comparing the full
    // list also shows that no temporary file stays behind.
    EXPECT_EQ(arquivos(), QStringList{QStringLiteral("CTe41260311222333000181570010000001231000000458-cte.xml")});
    EXPECT_TRUE(xml.contains(QStringLiteral("\r\n<CTe xmlns=\"http://www.portalfiscal.inf.br/cte\">\r\n")));
    // Looks for a line feed with no carriage return before it; a single one means that part of the
    // file was written with other line ends.
    EXPECT_FALSE(xml.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    validaEsquemas(xml);
    // 1234.5 with two decimals in all three places; the cargo with four.
    EXPECT_EQ(valoresCTe(xml, QStringLiteral("vTPrest")), QStringList{QStringLiteral("1234.50")});
    EXPECT_EQ(valoresCTe(xml, QStringLiteral("vRec")), QStringList{QStringLiteral("1234.50")});
    EXPECT_EQ(valoresCTe(xml, QStringLiteral("vComp")), QStringList{QStringLiteral("1234.50")});
    // The weight comes first and the volumes second: 1500.25 becomes 1500.2500 and 30 becomes
    // 30.0000.
    EXPECT_EQ(valoresCTe(xml, QStringLiteral("qCarga")), (QStringList{QStringLiteral("1500.2500"), QStringLiteral("30.0000")}));
    // Three NF-e, three infNFe; the escaped product and names.
    EXPECT_EQ(valoresCTe(xml, QStringLiteral("chave")).size(), 3);
    // The value is read raw, so it shows the escaping itself and not the text after parsing.
    EXPECT_EQ(valoresCTe(xml, QStringLiteral("proPred")), QStringList{QStringLiteral("MILHO &amp; SOJA")});
    // The code 45 is padded to eight digits, as in the key, while the series below goes out as "1"
    // although the key holds 001.
    EXPECT_EQ(valoresCTe(xml, QStringLiteral("cCT")), QStringList{QStringLiteral("00000045")});
    EXPECT_EQ(valoresCTe(xml, QStringLiteral("serie")), QStringList{QStringLiteral("1")});
    // The register has "SÃO PAULO"; the accent is dropped on the way to the file.
    EXPECT_EQ(valoresCTe(xml, QStringLiteral("xMunFim")), QStringList{QStringLiteral("SAO PAULO")});
    // The sender with a CPF goes in rem/CPF, without IE; the recipient
    // with a CNPJ carries its IE ("ISENTO" as the layout spells it).
    EXPECT_TRUE(xml.contains(QRegularExpression(QStringLiteral("<rem>\\s*<CPF>52998224725</CPF>\\s*<xNome>"))));
    EXPECT_TRUE(xml.contains(QRegularExpression(QStringLiteral("<dest>\\s*<CNPJ>11444777000161</CNPJ>\\s*<IE>ISENTO</IE>"))));
    // The phone is stored as (11) 3333-4444 and goes out as digits alone.
    EXPECT_TRUE(xml.contains(QRegularExpression(QStringLiteral("<dest>.*<fone>1133334444</fone>.*</dest>"),
                                                QRegularExpression::DotMatchesEverythingOption)));
    // No technician set: neither autXML nor infRespTec.
    EXPECT_FALSE(xml.contains(QStringLiteral("autXML")));
    EXPECT_FALSE(xml.contains(QStringLiteral("infRespTec")));
}

// The other-state ICMS group takes CST 90 only: a CT-e stored with another
// CST still writes a request the schema accepts.
TEST_F(SolicitacaoCTe, OtherStateGroupCarriesCst90)
{
    // '00' is a valid code in other groups, so writing the stored value here would look right and
    // still be rejected by the schema.
    sql(QStringLiteral("update MOV_CTE set CD_CST_ICMS = '00' where ID_CTE = 1"));
    const QString xml = gera();
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_TRUE(xml.contains(QRegularExpression(QStringLiteral("<ICMSOutraUF>\\s*<CST>90</CST>")))) << xml.toStdString();
    validaEsquemas(xml);
}

TEST_F(SolicitacaoCTe, HomologationCPFRecipientAndTechnician)
{
    // The environment -263 is homologation; the technician's fields are filled together, because
    // autXML and infRespTec both draw on them.
    sql("update TAB_PARAMETRO set ID_AMBIENTE_CTE = -263, NO_CNPJ_RESP_TEC = '99888777000166', NM_CONTATO_RESP_TEC = 'Suporte',"
        " DS_EMAIL_RESP_TEC = 'suporte@exemplo.com.br', NO_FONE_RESP_TEC = '4130001000'");
    // Person 300 gets an IE although identified by CPF. The check below can then tell "left out
    // for a CPF" from "left out because empty".
    sql("update CAD_PESSOA set NO_IE_RG = '123' where ID_PESSOA = 300");
    // Sender and recipient change places, which puts the CPF into <dest>, where the first test had
    // a CNPJ.
    sql("update MOV_CTE set ID_DESTINATARIO_CTE = 300, ID_REMETENTE_CTE = 200 where ID_CTE = 1");
    // SetUp already copied the production environment to the issuing row. Without this second call
    // the request would still carry it, and tpAmb would not be 2.
    exchange::GravarParametrosEmissaoCTe(tr(), 1);
    const QString xml = gera();
    ASSERT_FALSE(xml.isEmpty());
    validaEsquemas(xml);
    const QString homologacao = QStringLiteral("CT-E EMITIDO EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL");
    const QStringList nomes = valoresCTe(xml, QStringLiteral("xNome"));
    ASSERT_EQ(nomes.size(), 4);
    // The emitter keeps its own name, with "&" turned into "e", while sender and recipient both
    // get the homologation text. The fourth xNome is counted but not compared.
    EXPECT_EQ(nomes.mid(0, 3), (QStringList{QStringLiteral("Transportes e Cia Ltda"), homologacao, homologacao}));
    EXPECT_EQ(valoresCTe(xml, QStringLiteral("tpAmb")), QStringList{QStringLiteral("2")});
    // A CPF recipient: CPF and no IE.
    EXPECT_TRUE(xml.contains(QRegularExpression(QStringLiteral("<dest>\\s*<CPF>52998224725</CPF>\\s*<xNome>"))));
    EXPECT_TRUE(xml.contains(QRegularExpression(QStringLiteral("<autXML>\\s*<CNPJ>99888777000166</CNPJ>"))));
    EXPECT_EQ(valoresCTe(xml, QStringLiteral("xContato")), QStringList{QStringLiteral("Suporte")});

    // The technician's CNPJ equal to the recipient's document: no autXML.
    sql("update TAB_PARAMETRO set NO_CNPJ_RESP_TEC = '52998224725000'");
    sql("update CAD_PESSOA set NO_CNPJ_CPF = '52998224725000' where ID_PESSOA = 300");
    const QString semAut = gera();
    EXPECT_FALSE(semAut.contains(QStringLiteral("autXML")));
    EXPECT_TRUE(semAut.contains(QStringLiteral("infRespTec")));
}

// One case for each thing a request cannot do without. The messages are matched by fragment, and
// the two about a note must give its number, so that the user knows which NF-e to correct.
TEST_F(SolicitacaoCTe, RefusalsLeaveEnvioEmpty)
{
    const struct {
        const char* mudanca;
        const char* mensagem;
    } casos[] = {
        {"delete from MOV_CTE_NFE", "Inclua no CT-e as NF-e"},
        {"update MOV_NFE set CD_CHAVE_ACESSO_NFE = null where ID_NFE = 501", "A NF-e 501"},
        {"update MOV_NF_COMERCIO set ID_CIDADE_ENTREGA = null where ID_NF_COMERCIO = 502", "A NF-e 502"},
        {"update CAD_PESSOA set NO_IE_RG = 'ISENTO' where ID_PESSOA = 100", "inscrição estadual do emitente"},
        {"update CAD_PESSOA set NO_IE_RG = '' where ID_PESSOA = 100", "inscrição estadual do emitente"},
        {"update CAD_PESSOA set CD_RNTRC = null where ID_PESSOA = 100", "RNTRC"},
        {"delete from MOV_CTE_RET", "linha de emissão"},
        {"update MOV_CTE set ID_NAT_OPERACAO_CTE = null where ID_CTE = 1", "natureza de operação"},
        {"update TAB_NAT_OPERACAO set ID_SERVICO = null where ID_NAT_OPERACAO = 20", "serviço"},
        {"update MOV_CTE_RET set CD_CHAVE_ACESSO_CTE = null", "chave de acesso"},
        {"update CAD_END_PESSOA set ST_FATURA = 'N' where ID_PESSOA = 200", "destinatário"},
    };
    for (const auto& c : casos) {
        sql(QString::fromUtf8(c.mudanca));
        // The second refusal() is evaluated only when the expectation fails, so it does not repeat
        // the generation in a normal run.
        EXPECT_TRUE(refusal().contains(QString::fromUtf8(c.mensagem))) << c.mudanca << " / " << refusal().toStdString();
        // A file in "Envio" would be picked up by the transmitter, so a refusal has to come before
        // anything is written there.
        EXPECT_EQ(arquivos(), QStringList()) << c.mudanca;
        // The rollback brings back the deleted or changed rows, and SetUp then composes the key
        // and the folder again for the next case.
        tr().rollback();
        SetUp();
    }
}

// The transmitter's "Envio" folder missing: a message naming it, no file
// anywhere, and nothing made in its place.
TEST_F(SolicitacaoCTe, MissingEnvioFolderIsNamed)
{
    // Removing the folder after SetUp leaves all the data valid, so the missing folder is the
    // single reason left for a refusal.
    QDir(envio()).removeRecursively();
    EXPECT_EQ(refusal(), QStringLiteral("A pasta de envio do CT-e não existe: %1\rConfira a pasta raiz do CT-e nos parâmetros e a "
                                        "instalação do transmissor.")
                             .arg(QDir::toNativeSeparators(envio())));
    // Creating the folder would hide a wrong root: the file would be written to a place no
    // transmitter watches and wait there unseen.
    EXPECT_FALSE(QFileInfo::exists(envio()));
}

// Carrier 100 bills company 110: bill 1 under an operation type that
// generates payables (motive 5, a payable with its history), bill 2 under
// one that does not.
class CTeTerceiros : public testsupport::DatabaseSuite {
protected:
    // Operation types 30 and 31 share motive 5 and differ in ST_FINANCEIRO, so bill 2 can be
    // refused for that flag and not for a missing motive.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF) values (100, 'Transportadora', 'J', '11222333000181')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF, CT_EMPRESA) values (110, 'Nossa', 'J', '11444777000161', 'S')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, DS_HISTORICO)"
            " values (5, 'FRETES', 1, 2, 'PAGTO FRETE')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_MODELO_DOC_FISCAL,"
            " ST_FINANCEIRO, ID_MOTIVO_FINANC) values (30, 'FR', 'FRETE', 1, 57, 'S', 5)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_MODELO_DOC_FISCAL,"
            " ST_FINANCEIRO, ID_MOTIVO_FINANC) values (31, 'FN', 'FRETE SEM FINANCEIRO', 1, 57, 'N', 5)",
            "insert into MOV_C_TRANSPORTE (ID_C_TRANSPORTE, ID_EMPRESA, ID_TRANSPORTADORA, ID_NAT_OPERACAO, NO_CT, DT_EMISSAO, DT_VENCTO,"
            " VL_LIQ_FRETE) values (1, 110, 100, 30, 4321, '2026-03-02', '2026-04-01', 350.75)",
            "insert into MOV_C_TRANSPORTE (ID_C_TRANSPORTE, ID_EMPRESA, ID_TRANSPORTADORA, ID_NAT_OPERACAO, NO_CT, DT_EMISSAO, DT_VENCTO,"
            " VL_LIQ_FRETE) values (2, 110, 100, 31, 4322, '2026-03-02', '2026-04-01', 10)",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::install();
        Script::clearShown();
    }
    void TearDown() override
    {
        Script::uninstall();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    // Works like the helper of CTeEmissao: the last message on an abort, "<silent>" without one,
    // empty on success.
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

TEST_F(CTeTerceiros, PayableOnceAndOnlyWhenTheOperationTypeAsks)
{
    // The function answers the key of the payable tied to the bill, and 0 means there is none yet.
    EXPECT_EQ(exchange::MovimentoFinanceiroCTeTerceiros(tr(), 1), 0);
    // The payable's values for the financial form; nothing is written.
    QMap<QString, QString> valores;
    // The values come as field and value pairs; a map lets the test name the fields without
    // depending on their order.
    for (const auto& [campo, valor] : exchange::DadosMovimentoFinanceiroCTeTerceiros(tr(), 1))
        valores.insert(campo, valor.toString());
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from mov_financeiro")), QStringLiteral("0"));
    // In sequence: carrier 100 is the creditor, company 110 the debtor, then motive 5, its
    // movement type 2 and history, the bill's number and dates, the link to bill 1, and zero for
    // interest and exchange variation.
    EXPECT_EQ(QStringList({valores.value("ID_PESSOA"), valores.value("ID_EMPRESA"), valores.value("ID_MOTIVO_FINANC"),
                           valores.value("ID_TP_MOV_FINANC"), valores.value("DS_HISTORICO"), valores.value("NO_DOCUMENTO"),
                           valores.value("DT_EMISSAO"), valores.value("DT_VENCTO"), valores.value("ID_CT_TRANSPORTE"),
                           valores.value("VL_JUROS"), valores.value("VL_VARIACAO_CAMBIAL")})
                  .join(QLatin1Char('|')),
              QStringLiteral("100|110|5|2|PAGTO FRETE|4321|2026-03-02|2026-04-01|1|0|0"));
    // Amounts are compared as numbers, so trailing zeros in the text do not matter. 350.75 has an
    // exact binary form, which makes the comparison of doubles reliable here.
    EXPECT_EQ(valores.value("VL_DOCUMENTO").toDouble(), 350.75);
    EXPECT_EQ(valores.value("VL_BAIXA").toDouble(), 350.75);

    // Saves a payable for bill 1 as the form would do; ID_CT_TRANSPORTE = 1 is the link by which
    // it is found again.
    testsupport::execute({QStringLiteral("insert into mov_financeiro (id_financeiro, id_pessoa, id_empresa, id_motivo_financ, id_tp_mov_financ, dt_emissao,"
                                          " dt_vencto, vl_documento, id_situacao_cobranca, id_ct_transporte) values (9001, 100, 110, 5, 2, '2026-03-02',"
                                          " '2026-04-01', 350.75, 0, 1)")});
    EXPECT_EQ(exchange::MovimentoFinanceiroCTeTerceiros(tr(), 1), 9001);
    // The same call gave the values a moment ago. The link alone now stops it, which keeps a bill
    // from being paid twice.
    EXPECT_EQ(refusal([] { exchange::DadosMovimentoFinanceiroCTeTerceiros(tr(), 1); }),
              QStringLiteral("Operação não realizada. Já existe um movimento financeiro deste CT-e"));
    // Bill 2 has no payable, so this refusal comes from its operation type.
    EXPECT_EQ(refusal([] { exchange::DadosMovimentoFinanceiroCTeTerceiros(tr(), 2); }),
              QStringLiteral("Esta Natureza de Operação não permite gerar Movimento Financeiro"));
}

// The cancellation event and the situation query of the authorised CT-e 1:
// field by field and against the schema (the signature optional in the
// copy; the situation query on a copy without tpEmis, which the file keeps
// for the transmitter).
TEST_F(SolicitacaoCTe, CancellationEventAndSituationQuery)
{
    const QString esquemas = esquemaCTeSemAssinatura(pasta_ + QStringLiteral("/xsd"));
    // Writes the text to a file, overwritten on each call, and validates it there. An ASSERT that
    // fails inside leaves the lambda and not the test.
    auto valida = [&](const QString& texto, const char* xsd) {
        const QString arquivo = pasta_ + QStringLiteral("/valida.xml");
        QFile f(arquivo);
        f.open(QIODevice::WriteOnly);
        f.write(texto.toUtf8());
        f.close();
        const auto erro = validaCTe(arquivo, esquemas.isEmpty() ? QString() : esquemas + QLatin1Char('/') + QLatin1String(xsd));
        ASSERT_TRUE(erro.has_value());
        EXPECT_EQ(*erro, QString()) << texto.toStdString();
    };
    const QString chave = testsupport::readValue(QStringLiteral("select cd_chave_acesso_cte from mov_cte_ret where id_cte = 1"));
    // 3 for "CTe" plus 44 digits. The checks below cut the prefix with mid(3), so a key of another
    // length would mislead them.
    ASSERT_EQ(chave.size(), 47);

    // Without the authorisation protocol nothing is written.
    Script::clearShown();
    // The event quotes the protocol number of the authorisation, so a CT-e without one has nothing
    // that could be cancelled. The refusal has to come before the file.
    EXPECT_THROW(exchange::GerarCancelamentoCTe(tr(), 1), platform::SilentAbort);
    EXPECT_TRUE(arquivos().isEmpty());

    sql(QStringLiteral("update mov_cte_ret set no_protocolo_cte = '141260000012345', cd_st_cte = '100' where id_cte = 1"));
    // 23:30 in Brasília, already the next day by the machine's UTC clock.
    shared::setRelogio([] { return QDateTime(QDate(2026, 3, 10), QTime(2, 30), Qt::UTC); });
    const QString evento = lidoCTe(exchange::GerarCancelamentoCTe(tr(), 1));
    // The clock is global, so it is put back as soon as the event is written; the situation query
    // below already runs on the usual one.
    testsupport::instalaRelogioDoAmbiente();
    EXPECT_EQ(arquivos(), QStringList{chave + QStringLiteral("-ped-eve.xml")});
    const QRegularExpressionMatch id = QRegularExpression(QStringLiteral("Id=\"([^\"]*)\"")).match(evento);
    // "ID", event type 110111, the 44 digits of the key and the sequence 001: 2 + 6 + 44 + 3 = 55
    // characters.
    EXPECT_EQ(id.captured(1), QStringLiteral("ID110111") + chave.mid(3) + QStringLiteral("001"));
    EXPECT_EQ(id.captured(1).size(), 55);
    // 41 is the state code with which the key starts.
    EXPECT_EQ(valoresCTe(evento, QStringLiteral("cOrgao")), QStringList{QStringLiteral("41")});
    EXPECT_EQ(valoresCTe(evento, QStringLiteral("nProt")), QStringList{QStringLiteral("141260000012345")});
    // The event time is the firm's date and time with its offset.
    EXPECT_EQ(valoresCTe(evento, QStringLiteral("dhEvento")), QStringList{QStringLiteral("2026-03-09T23:30:00-03:00")});
    EXPECT_FALSE(evento.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));
    valida(evento, "eventoCTe_v4.00.xsd");
    // The event schema and the schema of its content are separate files, so the inner element is
    // cut out and checked alone. Like <rodo>, it needs the namespace declared on it once it has no
    // parent.
    const QString cancelamento =
        QRegularExpression(QStringLiteral("<evCancCTe>.*</evCancCTe>"), QRegularExpression::DotMatchesEverythingOption).match(evento).captured(0);
    valida(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n")
               + QString(cancelamento).replace(QStringLiteral("<evCancCTe>"),
                                               QStringLiteral("<evCancCTe xmlns=\"http://www.portalfiscal.inf.br/cte\">")),
           "evCancCTe_v4.00.xsd");

    const QString consulta = lidoCTe(exchange::GerarConsultaSituacaoCTe(tr(), 1));
    // The event file is still in the folder, so the test asks whether the query is there and not
    // for an exact list.
    EXPECT_TRUE(arquivos().contains(chave + QStringLiteral("-ped-sit.xml")));
    EXPECT_TRUE(consulta.contains(QRegularExpression(QStringLiteral("<xServ>CONSULTAR</xServ>\\s*<tpEmis>1</tpEmis>\\s*<chCTe>")
                                                     + chave.mid(3))))
        << consulta.toStdString();
    // The removal takes the white space after the element with it and works on a copy; the file
    // itself keeps tpEmis.
    valida(QString(consulta).remove(QRegularExpression(QStringLiteral("<tpEmis>[^<]*</tpEmis>\\s*"))), "consSitCTe_v4.00.xsd");
}

// After a registered cancellation: a settled receivable and one sent to the
// bank are told and kept; only the never-sent one is written off, its open
// amount moved into the other reductions. The tasks are created once.
TEST_F(SolicitacaoCTe, CancellationFollowUp)
{
    sql(QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                       " values (9, 'FRETES', 1, 2)"));
    // Dates are held as SQL text with their quotes, so that a null can be written without them
    // through the same statement.
    struct Parcela {
        int id;
        const char* baixa;
        const char* remessa;
        int pagto;
    };
    // 71 is settled, 72 was sent to the bank but is still open, and 73 is neither. All start with
    // 100 open and 5 in other reductions, so any change shows in the amounts.
    for (const Parcela& p : {Parcela{71, "'2026-03-11'", "null", 0}, Parcela{72, "null", "'2026-03-11'", 0},
                             Parcela{73, "null", "null", -2}})
        sql(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
                           " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, VL_OUTRAS_REDUCOES, ID_SITUACAO_COBRANCA, NO_DOCUMENTO, ID_CTE,"
                           " DT_BAIXA, DT_EDI_REMESSA, ID_TP_PAGTO) values (%1, 200, 100, 9, 2, '2026-03-10', '2026-04-10', 100, 100, 5,"
                           " 0, '123/A', 1, %2, %3, %4)")
                .arg(p.id)
                .arg(QLatin1String(p.baixa), QLatin1String(p.remessa))
                .arg(p.pagto));
    Script::clearShown();
    // The result counts the receivables written off, here 73 alone.
    EXPECT_EQ(exchange::BaixarFinanceiroCTeCancelado(tr(), 1), 1);
    QStringList textos;
    for (const auto& m : Script::shown())
        textos << m.text;
    // One message for the settled receivable and one for the sent one, in the order of their keys.
    // Receivable 73 needs no notice, because the program settles it on its own.
    EXPECT_EQ(textos, (QStringList{QStringLiteral("O valor deste frete já foi recebido. Solicitar ao depto financeiro para fazer o devido "
                                                  "acerto financeiro com o cliente."),
                                   QStringLiteral("O boleto de cobrança deste frete já foi enviado ao banco. Solicitar ao depto financeiro "
                                                  "para fazer a baixa deste título no sistema do banco.")}));
    // Joins amounts, settlement mark and note into one line. The coalesce is needed because in SQL
    // a null note would make the whole concatenation null.
    auto linha = [](int id) {
        return testsupport::readValue(QStringLiteral("select vl_baixa || '|' || vl_outras_reducoes || '|' || iif(dt_baixa is null, 'N', 'S') ||"
                                                     " '|' || coalesce(ds_observacao, '') from mov_financeiro where id_financeiro = %1")
                                          .arg(id));
    };
    EXPECT_EQ(linha(71), QStringLiteral("100.00|5.00|S|"));
    EXPECT_EQ(linha(72), QStringLiteral("100.00|5.00|N|"));
    // The open 100 moves over to the reductions: 100 - 100 = 0 and 5 + 100 = 105. The document
    // value is not touched, so the receivable still shows what was billed. The note is expected
    // with its leading space.
    EXPECT_EQ(linha(73), QStringLiteral("0.00|105.00|S| O CT-e correspondente foi cancelado"));
    // A second run finds nothing open.
    EXPECT_EQ(exchange::BaixarFinanceiroCTeCancelado(tr(), 1), 0);

    // Tasks: none unless the operation type asks; then each once. The first
    // receivable (71) is not a boleto: the bank task waits for one that is.
    exchange::AvisarCancelamentoCTe(tr(), 1, 1);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from tab_tarefa")), QStringLiteral("0"));
    sql(QStringLiteral("update tab_nat_operacao set st_avisar_cancela = 'S' where id_nat_operacao = 20"));
    // Payment type -2 is a boleto; before this the receivable had type 0, which asks for no bank
    // task.
    sql(QStringLiteral("update mov_financeiro set id_tp_pagto = -2 where id_financeiro = 71"));
    // The second round must find the tasks of the first; the list below still has one of each.
    for (int vez = 0; vez < 2; ++vez)
        exchange::AvisarCancelamentoCTe(tr(), 1, 1);
    // The inner select orders the tasks by key, because list() follows the order in which the rows
    // reach it.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(ds_tarefa || '/' || st_financeiro, '|') from (select ds_tarefa,"
                                                    " st_financeiro from tab_tarefa order by id_tarefa)")),
              QStringLiteral("Baixa das Parcelas no Financeiro ref. CT-e 123./S|Baixar Títulos no Banco Ref. CT-e 123./S"));
    // A boleto form the firm registers (NF-e kind 15) asks for the bank too.
    sql(QStringLiteral("delete from tab_tarefa"));
    sql(QStringLiteral("update or insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE) values (31, 'BOLETO DA LOJA', -84015)"));
    // Type 31 is not the fixed -2, so the bank task can come only from the NF-e kind attached to
    // the form.
    sql(QStringLiteral("update mov_financeiro set id_tp_pagto = 31 where id_financeiro = 71"));
    exchange::AvisarCancelamentoCTe(tr(), 1, 1);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(ds_tarefa, '|') from tab_tarefa")),
              QStringLiteral("Baixa das Parcelas no Financeiro ref. CT-e 123.|Baixar Títulos no Banco Ref. CT-e 123."));
}

// The freight, calculation and issue of CT-e 1 after the fixture made its
// emitter a Simples Nacional carrier and its operation type complete.
class EmissaoCTe : public SolicitacaoCTe {
protected:
    // The base suite commits its own rows first; these additions build on them and need a commit
    // of their own, again so that the rollback after a test keeps them.
    static void SetUpTestSuite()
    {
        SolicitacaoCTe::SetUpTestSuite();
        // The emitter's register complete, as the calculation checks it.
        testsupport::execute({
            "update cad_pessoa set ct_contribuinte_icms = 'S', ct_categoria = 'N' where id_pessoa = 100",
            "update cad_end_pessoa set st_entrega = 'S', st_cobranca = 'S' where id_end_pessoa = 101",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_NFE)"
            " values (102, 100, 'Fiscal', 'fiscal@transportes.com.br', 'S')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        SolicitacaoCTe::SetUp();
        // The base rows give company 100 the regime -160, which the calculation refuses; -158 is
        // the one it accepts. Changing it here leaves the suites of the base class as they were.
        sql(QStringLiteral("update cad_pessoa set id_regime_tributario = -158 where id_pessoa = 100"));
        sql(QStringLiteral("update tab_nat_operacao set ds_produto_pred = 'MILHO', id_papel_tomador_serv = -447 where id_nat_operacao = 20"));
        // Status 1 is an open CT-e, the state from which a calculation starts; the base rows hold
        // it as 2, calculated.
        sql(QStringLiteral("update mov_cte set id_st_cte = 1 where id_cte = 1"));
    }
    static QString valor(const QString& sqlTexto) { return testsupport::readValue(sqlTexto); }
    // The same contract as refusal(), under another name because the base class already has a
    // refusal() tied to GerarCTe.
    static QString recusa(const std::function<void()>& f)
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

// The price is per tonne and the weight in kilograms, so the value is weight / 1000 * price,
// rounded to cents.
TEST_F(EmissaoCTe, FreightPerTonne)
{
    struct Caso {
        const char* peso;
        const char* preco;  // the recipient's VL_FRETE_TONELADA
        const char* gravado;
    };
    // 12.5 t * 80 = 1000.00. 1.234 t * 55.55 = 68.5487, which rounds to 68.55. 1 t * 68.545 lies
    // on the half cent and goes up to 68.55. A recipient without a price gives 0.00 and not a
    // null.
    for (const Caso& c : {Caso{"12500", "80", "1000.00"}, Caso{"1234", "55.55", "68.55"}, Caso{"1000", "68.545", "68.55"},
                          Caso{"5000", "null", "0.00"}}) {
        SCOPED_TRACE(c.preco);
        sql(QStringLiteral("update mov_cte set vl_total_peso_brut = %1 where id_cte = 1").arg(QLatin1String(c.peso)));
        sql(QStringLiteral("update cad_pessoa set vl_frete_tonelada = %1 where id_pessoa = 200").arg(QLatin1String(c.preco)));
        exchange::CalcularValorFreteCTe(tr(), 1);
        // Joining with an empty text makes the database format the number with the column's
        // decimals, so the comparison does not pass through a double.
        EXPECT_EQ(valor(QStringLiteral("select '' || vl_total_prest from mov_cte where id_cte = 1")), QLatin1String(c.gravado));
    }
}

TEST_F(EmissaoCTe, CalculationFillsTheFiscalFieldsAndRefuses)
{
    // A wrong CST and an empty start city show that the calculation fills and corrects the fields
    // instead of trusting what is stored.
    sql(QStringLiteral("update mov_cte set cd_cst_icms = '00', id_cidade_inicial_cte = null where id_cte = 1"));
    const QStringList avisos = exchange::CalcularCTe(tr(), 1);
    // Status 2 says calculated; the CST is back at 90, the product comes from the operation type
    // and replaces 'MILHO & SOJA', and 3 notes are counted. The tax share is 1234.50 * (18 - 12) /
    // 100 = 74.07.
    EXPECT_EQ(valor(QStringLiteral("select id_st_cte || '|' || cd_cst_icms || '|' || id_cidade_inicial_cte || '|' || id_cidade_final_cte"
                                   " || '|' || id_cidade_emit_cte || '|' || ds_produto_pred || '|' || qt_nfe || '|' || vl_icms_uf_fim"
                                   " from mov_cte where id_cte = 1")),
              QStringLiteral("2|90|1|2|1|MILHO|3|74.07"));
    // From PR to SP: the destination's share is SP's 18 % less the 12 % between
    // the two, on the service's 1234.50.
    EXPECT_EQ(valor(QStringLiteral("select vl_total_prest || '|' || po_icms_uf_fim || '|' || po_icms_inter from mov_cte where id_cte = 1")),
              QStringLiteral("1234.50|18.00|12.00"));
    // The calculation may return one notice, and it does not stop the CT-e; the list is printed if
    // there are more.
    EXPECT_TRUE(avisos.isEmpty() || avisos.size() == 1) << avisos.join(QLatin1Char('\n')).toStdString();

    struct Caso {
        const char* nome;
        QStringList ajuste;
        const char* mensagem;
    };
    // Each case breaks one condition of a CT-e that would otherwise calculate. Only the first
    // message that applies is shown, so a case must not break an earlier condition by accident.
    const Caso casos[] = {
        {"regime normal", {"update cad_pessoa set id_regime_tributario = -160 where id_pessoa = 100"},
         "Não emite CT-e para transportadora com regime normal de tributação"},
        {"6xxx within one state",
         {"update mov_nf_comercio set id_cidade_entrega = 1 where id_nf_comercio between 500 and 502",
          "update mov_cte set id_cidade_final_cte = 1 where id_cte = 1"},
         "Quando a UF de destino for a mesma UF de início a CFOP da Natureza de Operação deve iniciar com 5."},
        {"no NF-e", {"delete from mov_cte_nfe where id_cte = 1"}, "Informe as NF-e vinculadas a este CT-e"},
        {"final city not delivered", {"update mov_cte set id_cidade_final_cte = 1 where id_cte = 1"},
         "Informe a Cidade Final para este CT-e"},
        {"no predominant product", {"update tab_nat_operacao set ds_produto_pred = null where id_nat_operacao = 20"},
         "Informe o Produto Predominante na tabela de Natureza de Operação do CT-e"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The calculation at the top of the test left status 2 and filled fields behind. Starting
        // from the committed rows and SetUp gives each case an open CT-e.
        shared::mainConnection().IBTransaction.rollback();
        SetUp();
        for (const QString& s : c.ajuste)
            sql(s);
        EXPECT_EQ(recusa([] { exchange::CalcularCTe(tr(), 1); }), QString::fromUtf8(c.mensagem));
        // The status is still 1, so a refused calculation does not leave the CT-e looking ready to
        // issue.
        EXPECT_EQ(valor(QStringLiteral("select id_st_cte from mov_cte where id_cte = 1")), QStringLiteral("1"));
    }
}

TEST_F(EmissaoCTe, NumberingFromModel97)
{
    // Without a number the CT-e has to take one from the table, and at this point the emitter has
    // no row for model 97 there.
    sql(QStringLiteral("update mov_cte set no_doc_cte = null, ds_serie_cte = null where id_cte = 1"));
    EXPECT_EQ(recusa([] { exchange::NumerarCTe(tr(), 1, 100); }),
              QStringLiteral("Favor informar o número do próximo CT-e na Tabela de Numeração de Documentos"));
    // The series is stored with trailing blanks, which have to be gone from the CT-e; they would
    // otherwise end up in the key and the file.
    sql(QStringLiteral("insert into TAB_NUM_DOCUMENTO (ID_NUM_DOCUMENTO, ID_EMPRESA, ID_MODELO_DOC, DS_SERIE_NF, NO_PROXIMO_NUM)"
                       " values (91, 100, 97, '2  ', 501)"));
    exchange::NumerarCTe(tr(), 1, 100);
    EXPECT_EQ(valor(QStringLiteral("select ds_serie_cte || '|' || no_doc_cte from mov_cte where id_cte = 1")), QStringLiteral("2|501"));
    // The row holds the next number to use: 501 was taken, so it now says 502.
    EXPECT_EQ(valor(QStringLiteral("select no_proximo_num from tab_num_documento where id_num_documento = 91")), QStringLiteral("502"));
    // Numbered: kept, even with the table changed.
    sql(QStringLiteral("update tab_num_documento set ds_serie_nf = '9', no_proximo_num = 900 where id_num_documento = 91"));
    // A repeated call is harmless: the CT-e keeps 2 and 501, and the counter stays at 900, so no
    // number is skipped.
    exchange::NumerarCTe(tr(), 1, 100);
    EXPECT_EQ(valor(QStringLiteral("select ds_serie_cte || '|' || no_doc_cte from mov_cte where id_cte = 1")), QStringLiteral("2|501"));
    EXPECT_EQ(valor(QStringLiteral("select no_proximo_num from tab_num_documento where id_num_documento = 91")), QStringLiteral("900"));
    // Two rows for the emitter refuse.
    sql(QStringLiteral("update mov_cte set no_doc_cte = null where id_cte = 1"));
    sql(QStringLiteral("insert into TAB_NUM_DOCUMENTO (ID_NUM_DOCUMENTO, ID_EMPRESA, ID_MODELO_DOC, DS_SERIE_NF, NO_PROXIMO_NUM)"
                       " values (92, 100, 97, '3', 1)"));
    EXPECT_EQ(recusa([] { exchange::NumerarCTe(tr(), 1, 100); }),
              QStringLiteral("Não pode existir mais de uma numeração do CT-e para cada Nossa Zodurad, na Tabela de Numeração de Documentos"));
}

TEST_F(EmissaoCTe, ReceivableOfTheCTe)
{
    sql(QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                       " values (9, 'FRETES A RECEBER', 1, 2)"));
    // No ST_FINANCEIRO "S": no receivable.
    EXPECT_EQ(exchange::GerarFinanceiroCTe(tr(), 1, 1), 0);
    sql(QStringLiteral("update tab_nat_operacao set st_financeiro = 'S' where id_nat_operacao = 20"));
    // Asking for finance without a motive is an incomplete register, so this one is refused,
    // unlike the case above.
    EXPECT_EQ(recusa([] { exchange::GerarFinanceiroCTe(tr(), 1, 1); }),
              QStringLiteral("Informe o motivo financeiro (com o tipo de movimento) da Natureza de Operação do CT-e."));
    sql(QStringLiteral("update tab_nat_operacao set id_motivo_financ = 9 where id_nat_operacao = 20"));
    struct Caso {
        const char* nome;
        int papel;
        bool parcelas;
        const char* esperado;  // payer | due date | payment type | document | value
    };
    // The roles a new database ships in list 92: the sender is -447 with
    // code 0, the recipient code 3 under a generated key.
    const int destinatario =
        valor(QStringLiteral("select id_opcao_tabela from tab_opcao_tabela where id_tabela = 92 and cd_opcao_tabela = '3'")).toInt();
    ASSERT_NE(destinatario, 0);
    // The role decides who pays: recipient 200 or sender 300. Without installments the due date is
    // the CT-e's issue date and the payment type 0. With them, both come from the first one: 20
    // April and -2. The last field, 2, is the movement type.
    for (const Caso& c : {Caso{"recipient, no installments", destinatario, false, "200|2026-03-10|0|123/A|1234.50|2"},
                          Caso{"sender takes the service", -444, false, "300|2026-03-10|0|123/A|1234.50|2"},
                          Caso{"the sender's role of code 0", -447, false, "300|2026-03-10|0|123/A|1234.50|2"},
                          Caso{"first installment of the NF-e", destinatario, true, "200|2026-04-20|-2|123/A|1234.50|2"}}) {
        SCOPED_TRACE(c.nome);
        // A receivable left by the previous case would make the next call answer 0.
        sql(QStringLiteral("delete from mov_financeiro where id_cte = 1"));
        sql(QStringLiteral("update tab_nat_operacao set id_papel_tomador_serv = %1 where id_nat_operacao = 20").arg(c.papel));
        if (c.parcelas)
            for (int i = 0; i < 3; ++i)
                sql(QStringLiteral("update or insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                   " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, NO_DOCUMENTO,"
                                   " ID_NF_COMERCIO, ID_TP_PAGTO) values (%1, 200, 100, 9, 2, '2026-03-09', '2026-04-%2', 10, 10, 0, 'NF',"
                                   " %3, %4) matching (ID_FINANCEIRO)")
                        .arg(81 + i)
                        .arg(20 + i)
                        .arg(500 + i)
                        .arg(i == 0 ? -2 : 1));
        const int id = exchange::GerarFinanceiroCTe(tr(), 1, 1);
        ASSERT_GT(id, 0);
        EXPECT_EQ(valor(QStringLiteral("select id_pessoa || '|' || dt_vencto || '|' || id_tp_pagto || '|' || no_documento || '|' ||"
                                       " vl_baixa || '|' || id_tp_mov_financ from mov_financeiro where id_financeiro = %1")
                            .arg(id)),
                  QLatin1String(c.esperado));
        // Once per CT-e.
        EXPECT_EQ(exchange::GerarFinanceiroCTe(tr(), 1, 1), 0);
    }
}

// The picker's list and the links: a carried NF-e is never offered and is
// offered again once its CT-e lets it go; no delivery city, a state abroad
// or another situation never.
TEST_F(EmissaoCTe, PickerAndLinks)
{
    const QDate dia(2026, 3, 9);
    // Lists the keys in the order in which the function returns them, so the order offered to the
    // user, highest key first, is checked too.
    auto oferecidas = [&] {
        QStringList l;
        for (const auto& n : exchange::NFeDisponiveisCTe(tr(), dia, dia))
            l << QString::number(n.idNfComercio);
        return l.join(QLatin1Char(','));
    };
    // All three notes are linked to CT-e 1 from the start, so there is nothing to offer.
    EXPECT_EQ(oferecidas(), QString());
    sql(QStringLiteral("delete from mov_cte_nfe where id_cte = 1"));
    EXPECT_EQ(oferecidas(), QStringLiteral("502,501,500"));
    sql(QStringLiteral("insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('EX', 'EXTERIOR', 3, 1, 99)"));
    sql(QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9, 'EXTERIOR', 'EX', 9999999)"));
    // Each note fails for one reason of its own: 500 is delivered abroad, 501 has no delivery city
    // and 502 is in situation 2 instead of 3. An empty list proves all three rules at once.
    sql(QStringLiteral("update mov_nf_comercio set id_cidade_entrega = 9 where id_nf_comercio = 500"));
    sql(QStringLiteral("update mov_nf_comercio set id_cidade_entrega = null where id_nf_comercio = 501"));
    sql(QStringLiteral("update mov_nf_comercio set id_st_nf = 2 where id_nf_comercio = 502"));
    EXPECT_EQ(oferecidas(), QString());
    // Makes all three eligible again, so the link tests below start from a full list.
    sql(QStringLiteral("update mov_nf_comercio set id_cidade_entrega = 2, id_st_nf = 3 where id_nf_comercio between 500 and 502"));

    Script::clearShown();
    EXPECT_EQ(recusa([] { exchange::VincularNFeCTe(tr(), 1, {}); }), QStringLiteral("Não foi informando nenhuma NF-e!"));
    // The result counts the links inserted, which is why the repeated call further down answers 0
    // without being an error.
    EXPECT_EQ(exchange::VincularNFeCTe(tr(), 1, {500, 501}), 2);
    EXPECT_EQ(oferecidas(), QStringLiteral("502"));
    // Already carried (by this or another CT-e): nothing inserted, totals refreshed.
    EXPECT_EQ(exchange::VincularNFeCTe(tr(), 1, {500}), 0);
    EXPECT_EQ(valor(QStringLiteral("select count(*) from mov_cte_nfe where id_nf_comercio = 500")), QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("select qt_nfe from mov_cte where id_cte = 1")), QStringLiteral("2"));
    // A link key of 0 stands for "nothing selected" and is refused before any delete.
    EXPECT_EQ(recusa([] { exchange::ExcluirNFeVinculadaCTe(tr(), 1, 0); }), QStringLiteral("Selecione uma NF-e para Excluir!"));
    // The delete takes the key of the link row and not that of the note, so it is read back first.
    const int vinculo = valor(QStringLiteral("select id_cte_nfe from mov_cte_nfe where id_nf_comercio = 501")).toInt();
    exchange::ExcluirNFeVinculadaCTe(tr(), 1, vinculo);
    // The count on the CT-e is refreshed with the delete: 2 - 1 = 1. Note 501 is free again and
    // returns to the list.
    EXPECT_EQ(valor(QStringLiteral("select qt_nfe from mov_cte where id_cte = 1")), QStringLiteral("1"));
    EXPECT_EQ(oferecidas(), QStringLiteral("502,501"));
}

// The status follows the answers of the issuing row, each step guarded by
// the status it leaves; the cancellation frees the NF-e.
TEST_F(EmissaoCTe, StatusFollowsTheAnswers)
{
    struct Passo {
        const char* nome;
        int situacao;
        const char* autorizacao;
        const char* cancelamento;
        int depois;
    };
    // A cancellation answer does not move a CT-e that was not authorised (2 stays 2), a repeated
    // poll changes nothing (3 stays 3), and an open CT-e ignores an old authorisation (1 stays 1).
    // Only 2 with '100' gives 3, and 3 with '135' gives 4.
    for (const Passo& p : {Passo{"135 while calculated", 2, "null", "'135'", 2}, Passo{"authorised", 2, "'100'", "null", 3},
                           Passo{"repeated poll", 3, "'100'", "null", 3}, Passo{"open ignores answers", 1, "'100'", "null", 1},
                           Passo{"cancelled", 3, "'100'", "'135'", 4}}) {
        SCOPED_TRACE(p.nome);
        // Each step sets its own starting status, so the cases do not lean on the result of the
        // one before.
        sql(QStringLiteral("update mov_cte set id_st_cte = %1 where id_cte = 1").arg(p.situacao));
        sql(QStringLiteral("update mov_cte_ret set cd_st_cte = %1, cd_st_can_cte = %2 where id_cte = 1")
                .arg(QLatin1String(p.autorizacao), QLatin1String(p.cancelamento)));
        EXPECT_EQ(exchange::AcompanharRetornoCTe(tr(), 1, 1), p.depois);
        EXPECT_EQ(valor(QStringLiteral("select id_st_cte from mov_cte where id_cte = 1")), QString::number(p.depois));
    }
    // The last step cancelled the CT-e. Its links are gone, so the notes can be carried by another
    // one.
    EXPECT_EQ(valor(QStringLiteral("select count(*) from mov_cte_nfe where id_cte = 1")), QStringLiteral("0"));
    // At status 2 the receivable is still to come, so the text promises it; at 3 and 4 the time
    // for it has passed and the text says there is none.
    EXPECT_EQ(exchange::MensagemSemFinanceiroCTe(2), QStringLiteral("O Movimento Financeiro será criado após a impressão do CT-e"));
    for (int s : {3, 4})
        EXPECT_EQ(exchange::MensagemSemFinanceiroCTe(s), QStringLiteral("Não existe nenhum Movimento Financeiro vinculado a este CT-e"));
}

// "Abrir" is refused once authorised and while a request waits for its
// answer; a calculated CT-e with nothing sent goes back to 1.
TEST_F(EmissaoCTe, OpenAgain)
{
    sql(QStringLiteral("update mov_cte set id_st_cte = 2 where id_cte = 1"));
    // The stored answer alone blocks the opening: the status is still 2, so looking at the status
    // would not be enough in the time between answer and poll.
    sql(QStringLiteral("update mov_cte_ret set cd_st_cte = '100' where id_cte = 1"));
    EXPECT_EQ(recusa([] { exchange::AbrirCTe(tr(), 1); }), QStringLiteral("Este CT-e já foi autorizado e não pode ser aberto para edição."));
    sql(QStringLiteral("update mov_cte_ret set cd_st_cte = null where id_cte = 1"));
    // Writes a request that nobody collects, so it stays in "Envio" like one waiting for its
    // answer.
    exchange::GerarCTe(tr(), 1);
    EXPECT_EQ(recusa([] { exchange::AbrirCTe(tr(), 1); }),
              QStringLiteral("A solicitação deste CT-e foi enviada e aguarda a resposta: consulte a situação antes de abri-lo."));
    // The refusal must leave the status as it was, or the CT-e could be edited while its request
    // is under way.
    EXPECT_EQ(valor(QStringLiteral("select id_st_cte from mov_cte where id_cte = 1")), QStringLiteral("2"));
    // With the file gone and no answer stored, nothing is pending any more and the opening goes
    // through.
    for (const QString& f : arquivos())
        QFile::remove(envio() + QLatin1Char('/') + f);
    exchange::AbrirCTe(tr(), 1);
    EXPECT_EQ(valor(QStringLiteral("select id_st_cte from mov_cte where id_cte = 1")), QStringLiteral("1"));
}

// "Imprimir" on CT-e 1: calculated, numbered, its receivable and key, then
// the request written; a second press writes the same request again and
// repeats nothing; once authorised it asks for the print. The issue
// commits its rows, so the suite has a database of its own.
class EmissaoCompletaCTe : public EmissaoCTe {};

TEST_F(EmissaoCompletaCTe, IssueNumbersBillsKeysAndWrites)
{
    sql(QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                       " values (9, 'FRETES A RECEBER', 1, 2)"));
    sql(QStringLiteral("update tab_nat_operacao set st_financeiro = 'S', id_motivo_financ = 9 where id_nat_operacao = 20"));
    // Clears the number so that the issue has to take 777 from the table; SetUp had composed a key
    // for 123.
    sql(QStringLiteral("update mov_cte set no_doc_cte = null, ds_serie_cte = null where id_cte = 1"));
    sql(QStringLiteral("insert into TAB_NUM_DOCUMENTO (ID_NUM_DOCUMENTO, ID_EMPRESA, ID_MODELO_DOC, DS_SERIE_NF, NO_PROXIMO_NUM)"
                       " values (91, 100, 97, '1', 777)"));
    // A certificate the check refuses: nothing is numbered, billed or keyed.
    EXPECT_THROW(exchange::EmitirCTe(tr(), 1, 1, nullptr, [] { return false; }), platform::SilentAbort);
    // The coalesce turns the null into a readable text, so the comparison does not depend on how a
    // null is returned.
    EXPECT_EQ(valor(QStringLiteral("select coalesce(no_doc_cte, 'none') from mov_cte where id_cte = 1")), QStringLiteral("none"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from mov_financeiro where id_cte = 1")), QStringLiteral("0"));
    EXPECT_EQ(valor(QStringLiteral("select no_proximo_num from tab_num_documento where id_num_documento = 91")), QStringLiteral("777"));
    EXPECT_TRUE(arquivos().isEmpty());

    QStringList avisos;
    // False means that the request was written and there is nothing to print yet; true, at the end
    // of this test, means that the CT-e is authorised.
    EXPECT_FALSE(exchange::EmitirCTe(tr(), 1, 1, &avisos, [] { return true; }));
    const QString chave = valor(QStringLiteral("select cd_chave_acesso_cte from mov_cte_ret where id_cte = 1"));
    // Skips "CTe" and 22 digits (2 + 4 + 14 + 2) and reads series and number, 3 + 9 digits. The
    // key SetUp made for 123 was therefore replaced once 777 was assigned.
    EXPECT_EQ(chave.mid(3 + 22, 3 + 9), QStringLiteral("001000000777"));
    EXPECT_EQ(arquivos(), QStringList{chave + QStringLiteral("-cte.xml")});
    EXPECT_EQ(valor(QStringLiteral("select id_st_cte || '|' || no_doc_cte from mov_cte where id_cte = 1")), QStringLiteral("2|777"));
    EXPECT_EQ(valor(QStringLiteral("select list(no_documento) from mov_financeiro where id_cte = 1")), QStringLiteral("777/A"));
    // The rows were committed before the file: another workstation sees them.
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select no_doc_cte from mov_cte where id_cte = 1")),
              QStringLiteral("777"));

    // The second press has to find number, receivable and key in place; the counter remains at 778
    // and the key is the same.
    EXPECT_FALSE(exchange::EmitirCTe(tr(), 1, 1));
    EXPECT_EQ(valor(QStringLiteral("select no_doc_cte from mov_cte where id_cte = 1")), QStringLiteral("777"));
    EXPECT_EQ(valor(QStringLiteral("select count(*) from mov_financeiro where id_cte = 1")), QStringLiteral("1"));
    EXPECT_EQ(valor(QStringLiteral("select no_proximo_num from tab_num_documento where id_num_documento = 91")), QStringLiteral("778"));
    EXPECT_EQ(valor(QStringLiteral("select cd_chave_acesso_cte from mov_cte_ret where id_cte = 1")), chave);

    // Puts the authorisation on the issuing row by hand, as the monitor would.
    sql(QStringLiteral("update mov_cte_ret set cd_st_cte = '100' where id_cte = 1"));
    EXPECT_TRUE(exchange::EmitirCTe(tr(), 1, 1));
}

// The transmitter's answers in the company's "Retorno": the authorised CT-e
// and the registered cancellation reach the issuing row, the authorised
// file is kept in the backup folder of its emission month, and what is not
// an answer stays where it is. The monitor commits on its own, so the suite
// has a database of its own.
class MonitorCTe : public SolicitacaoCTe {};

TEST_F(MonitorCTe, AnswersReachTheIssuingRow)
{
    // The key from SetUp is still in an open transaction. The monitor works in one of its own and
    // could neither see nor update that row without this commit; the retaining form keeps the
    // test's transaction usable.
    tr().commitRetaining();
    const QString chave = testsupport::readFromSecondAttachment(databasePath(),
                                                                QStringLiteral("select cd_chave_acesso_cte from mov_cte_ret where id_cte = 1"));
    ASSERT_EQ(chave.size(), 47);
    const QString retorno = pasta_ + QStringLiteral("/11222333000181/Retorno");
    QDir().mkpath(retorno);
    // The file closes when the lambda ends, so the sweep that follows finds it complete.
    auto grava = [&](const QString& nome, const QString& texto) {
        QFile f(retorno + QLatin1Char('/') + nome);
        f.open(QIODevice::WriteOnly);
        f.write(texto.toUtf8());
    };
    const QString ns = QStringLiteral("xmlns=\"http://www.portalfiscal.inf.br/cte\"");
    grava(chave + QStringLiteral("-procCTe.xml"),
          QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><cteProc %1 versao=\"4.00\"><CTe><infCte Id=\"%2\"/></CTe>"
                         "<protCTe versao=\"4.00\"><infProt><tpAmb>1</tpAmb><verAplic>T</verAplic><chCTe>%3</chCTe>"
                         "<dhRecbto>2026-03-10T10:00:00-03:00</dhRecbto><nProt>141260000012345</nProt><cStat>100</cStat>"
                         "<xMotivo>Autorizado o uso do CT-e</xMotivo></infProt></protCTe></cteProc>")
              .arg(ns, chave, chave.mid(3)));
    // A request's suffix in the answers folder, and below it an answer cut off in the middle. The
    // first is not for the monitor, and the second may still be in the course of being written, so
    // both have to wait.
    grava(chave + QStringLiteral("-ped-sit.xml"), QStringLiteral("<consSitCTe/>"));
    grava(chave + QStringLiteral("-sit.xml"), QStringLiteral("<retConsSitCTe><cStat>1"));
    // The result counts the answers applied: one file out of the three in the folder.
    EXPECT_EQ(exchange::VarreRetornosCTe(shared::mainConnection().IBDezeridi), 1);
    // Reads through another attachment, which shows that the monitor committed its work. Empty
    // fields stand for nulls, so the line has four parts in any case.
    auto linha = [&] {
        return testsupport::readFromSecondAttachment(
            databasePath(), QStringLiteral("select coalesce(cd_st_cte, '') || '|' || coalesce(no_protocolo_cte, '') || '|' ||"
                                           " coalesce(cd_st_can_cte, '') || '|' || coalesce(no_protocolo_can_cte, '') from mov_cte_ret"
                                           " where id_cte = 1"));
    };
    EXPECT_EQ(linha(), QStringLiteral("100|141260000012345||"));
    // An applied answer moves to "OK", which keeps the next sweep from handling it again.
    EXPECT_TRUE(QFileInfo::exists(retorno + QStringLiteral("/OK/") + chave + QStringLiteral("-procCTe.xml")));
    // Not answers, or not readable: left where they are.
    EXPECT_TRUE(QFileInfo::exists(retorno + QLatin1Char('/') + chave + QStringLiteral("-ped-sit.xml")));
    EXPECT_TRUE(QFileInfo::exists(retorno + QLatin1Char('/') + chave + QStringLiteral("-sit.xml")));
    // The month folder comes from the emission date, 10 March 2026. The returned path ends in a
    // separator, since the file name is appended to it directly.
    const QString backup = exchange::RetornaPastaBackupCTe(QStringLiteral("11222333000181"), QStringLiteral("202603"));
    ASSERT_FALSE(backup.isEmpty()) << "no server data folder in the test environment";
    EXPECT_TRUE(QFileInfo::exists(backup + chave + QStringLiteral("-procCTe.xml")));

    grava(chave + QStringLiteral("-eve.xml"),
          QStringLiteral("<procEventoCTe %1 versao=\"4.00\"><eventoCTe versao=\"4.00\"><infEvento Id=\"ID110111%2001\">"
                         "<cOrgao>41</cOrgao><chCTe>%2</chCTe><tpEvento>110111</tpEvento></infEvento></eventoCTe>"
                         "<retEventoCTe versao=\"4.00\"><infEvento><tpAmb>1</tpAmb><verAplic>T</verAplic><cOrgao>41</cOrgao>"
                         "<cStat>135</cStat><xMotivo>Evento registrado</xMotivo><chCTe>%2</chCTe><tpEvento>110111</tpEvento>"
                         "<nSeqEvento>1</nSeqEvento><dhRegEvento>2026-03-11T09:00:00-03:00</dhRegEvento><nProt>141260000099999</nProt>"
                         "</infEvento></retEventoCTe></procEventoCTe>")
              .arg(ns, chave.mid(3)));
    // The two files left behind are seen again and are still not counted.
    EXPECT_EQ(exchange::VarreRetornosCTe(shared::mainConnection().IBDezeridi), 1);
    // The cancellation fills its own pair of columns and leaves the authorisation's code and
    // protocol as they were.
    EXPECT_EQ(linha(), QStringLiteral("100|141260000012345|135|141260000099999"));
}

// Two workstations numbering at once: the second waits for the first's
// unit and takes the next number.
class NumeracaoConcorrenteCTe : public EmissaoCTe {};

TEST_F(NumeracaoConcorrenteCTe, TwoWorkstationsTakeDistinctNumbers)
{
    sql(QStringLiteral("update mov_cte set no_doc_cte = null, ds_serie_cte = null where id_cte = 1"));
    // A second CT-e without a number, so each workstation has one to number; the two compete for
    // the counter row and not for a CT-e.
    sql(QStringLiteral("insert into mov_cte (id_cte, id_empresa_cte, dt_emissao_cte, id_remetente_cte, id_destinatario_cte,"
                       " id_nat_operacao_cte, id_st_cte) values (2, 100, '2026-03-10', 300, 200, 20, 2)"));
    sql(QStringLiteral("insert into TAB_NUM_DOCUMENTO (ID_NUM_DOCUMENTO, ID_EMPRESA, ID_MODELO_DOC, DS_SERIE_NF, NO_PROXIMO_NUM)"
                       " values (91, 100, 97, '1', 501)"));
    // The other connection sees committed rows only, so everything prepared above has to be
    // committed before the thread starts.
    tr().commitRetaining();

    // The flag is atomic because both threads use it at once. The error text needs no such care:
    // it is read after the join, when the thread is done with it.
    std::atomic<bool> numerou{false};
    std::string erro;
    std::thread outra([&] {
        try {
            // The thread opens a connection and a transaction of its own, as another workstation
            // would; sharing the main one would leave no lock to wait for.
            platform::db::Database db;
            db.setDatabaseName(databasePath());
            db.setOptions({});
            platform::db::Transaction t(&db);
            exchange::NumerarCTe(t, 1, 100);
            // Set after the number is taken and before the commit, so the main thread starts its
            // own numbering while the counter is still held.
            numerou = true;
            // The unit stays open a while, holding the counter.
            std::this_thread::sleep_for(std::chrono::milliseconds(700));
            t.commit();
            db.disconnect();
        } catch (const std::exception& e) {
            // The error is kept for the main thread, because an exception that leaves a thread's
            // function ends the program. The flag is set here too, or the loop below would wait
            // for good.
            erro = e.what();
            numerou = true;
        }
    });
    while (!numerou)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Has to wait for the other unit to end and then read the counter again. Working from the
    // value seen before the wait would give 501 a second time.
    exchange::NumerarCTe(tr(), 2, 100);
    tr().commitRetaining();
    // The join comes before the error text is read and before the thread object goes out of scope,
    // which would end the program if it were still joinable.
    outra.join();
    EXPECT_EQ(erro, std::string());
    // Ordered by CT-e: the thread gave 501 to CT-e 1 and the main connection gave 502 to CT-e 2,
    // with no gap and no repeated number.
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select list(no_doc_cte, ',') from (select no_doc_cte from mov_cte"
                                                                   " order by id_cte)")),
              QStringLiteral("501,502"));
}

}  // namespace
