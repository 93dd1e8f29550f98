/*
 * Drives the NFS-e exchange end to end against a test database and a scratch folder: operations
 * become DPS and cancellation requests, answer files become columns of MOV_NFSE, and those columns
 * move the operation, its receivables and the print. DpsNacional prepares two companies with one
 * operation each, and its tests check keys, XML, refusals and printing. AcompanhamentoNFSeTest
 * builds on it, adding a simulated transmitter, a recorded operation and recorded services. There
 * a request has to be generated first, then answered by the transmitter, then read by the monitor,
 * before the dialog's ticks can see a change. The clock, the random part, the settings and the
 * printer are process-wide, so tests that change them put them back.
 */
#include "../commercial/Fixtures.h"
#include "shared/UnDatas.h"

#include "commercial/UnDocumentosTransporteOperacao.h"
#include "exchange/UnCancelamentoNFe.h"
#include "exchange/UnDespachoNFSe.h"
#include "exchange/UnAcompanhamentoNFSe.h"
#include "exchange/UnDpsNacional.h"
#include "exchange/UnMonitorRetornoNFSe.h"
#include "shared/MainConnection.h"
#include "support/Esquemas.h"
#include "support/TestTransmitter.h"
#include "exchange/UnMonitorNFe.h"
#include "exchange/UnNFeOperacao.h"
#include "shared/UnWeb.h"
#include "exchange/UnMonitorRetornoNFe.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "support/Referencias.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimeZone>
#include <gtest/gtest.h>

#include <optional>

using namespace exchange;
using platform::ui::Script;

namespace {

// Evaluated during static initialisation, before GoogleTest starts any suite. The schema names the
// tests pass are resolved against this folder.
const QString kXsd = testsupport::caminhoFonte("/../shared/xsd/nfse-v1_01");

// xmllint against a schema of the national layout; nullopt when a
// reference is missing outside CI.
std::optional<QString> valida(const QString& arquivo, const QString& esquema)
{
    // Three outcomes come back: no value when the check could not be run, an empty string when the
    // document is valid, and otherwise the text of the errors. ESPERA_VALIDO turns these into a
    // skip, a pass and a failure.
    return testsupport::validaEsquema(arquivo, QDir(kXsd).filePath(esquema));
}

// GTEST_SKIP returns from the enclosing function, so the macro belongs directly in a test body,
// and statements after it do not run when the schema is absent. Restore shared state, such as the
// clock, before using it. The do/while makes it one statement and gives `erro` a scope of its own.
#define ESPERA_VALIDO(arquivo, esquema)                                  \
    do {                                                                 \
        const auto erro = valida(arquivo, esquema);                      \
        if (!erro)                                                       \
            GTEST_SKIP() << "schema or xmllint missing";                 \
        EXPECT_EQ(*erro, QString()) << erro->toStdString();              \
    } while (0)

// Reads the whole file as UTF-8, which the accented descriptions need. The QFile closes itself on
// return, so a request can be generated again over the same path straight afterwards.
QString texto(const QString& arquivo)
{
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// Returns the text of the first element with exactly this name. An element with attributes does
// not match, nor does one holding child elements, because the capture stops at the next "<". A
// prefix is part of the name, as in "e:nDPS". An absent element and an empty one both compare
// equal to QString(), so absence is tested with contains() instead.
QString tag(const QString& xml, const QString& nome)
{
    // Both %1 markers are replaced by the single arg call. The name goes into the pattern
    // unescaped, so it must hold no character special to a regular expression. Entities in the
    // captured text stay encoded.
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(nome));
    const auto m = re.match(xml);
    return m.hasMatch() ? m.captured(1) : QString();
}

// 9701: national company of Curitiba (4106902, CNPJ 11222333000181, services
// regime "2"); 9702: company of a CPF in 4100400 with lot counter 7. Each
// issues operation 10*id (series "1", number 1, March 2026, total 100.00)
// to 9710, a company taker of Curitiba, for service 9720 (no municipal
// code, NBS 1.0101.10.00, no site data).
class DpsNacional : public testsupport::DatabaseSuite {
protected:
    // GoogleTest runs this once per suite, and AcompanhamentoNFSeTest inherits it, so a full run
    // executes it twice. The plain inserts need their ids to be free each time, whereas "update or
    // insert" copes with a row that is already there.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // The order matters: a row created here comes before the rows that name it, so the state
        // precedes its cities, the cities and persons their addresses, the regime option person
        // 9701, and the service group and tax option service 9720. Nothing changes these rows
        // between tests except where a test or SetUp writes them again.
        fixtures::sql({
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('PR', 'PARANÁ', 2, 1, 41)",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (990102, '2', 'Homologação')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (990201, '2', 'Regime')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (990301, '1', 'Tributável')",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO, PO_RETENCAO_ISS) values (9701, 'CURITIBA', 'PR', 4106902, 5)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9702, 'ALMIRANTE', 'PR', 4100400)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF, ST_EMISSOR_NACIONAL_NFSE, "
            "NO_INDICADOR_MUNICIPAL_NFSE, ID_REGIME_TRIBUTACAO_SERVICOS) values (9701, '9701', 'Prestadora', 'J', '11222333000181', 'S', "
            "'12.345-6', 990201)",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) values (9701, 9701, "
            "'80000000', 9701, 'Rua A', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF, ST_EMISSOR_NACIONAL_NFSE) values (9702, "
            "'9702', 'Autônomo', 'F', '12345678909', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) values (9702, 9702, "
            "'83500000', 9702, 'Rua B', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF) values (9710, '9710', 'Tomadora & Cia', 'J', "
            "'11444777000161')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA) "
            "values (9710, 9710, '80010000', 9701, 'Rua das Flores', '10', 'Batel', 'S')",
            "update or insert into TAB_GRUPO_SERVICO (ID_GRUPO_SERVICO, NM_GRUPO_SERVICO) values (9720, 'Serviços')",
            "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE, CD_SERVICO_NFE, "
            "CD_NBS, ID_TRIBUTACAO_ISSQN, ST_INCLUIR_DADOS_OBRA_NFSE) values (9720, 'S1', 'Consultoria', 'Consultoria', 9720, 'UN', "
            "'010101', '1.0101.10.00', 990301, 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ID_MODELO_DOC_FISCAL, "
            "ST_NOTA_EMPRESA) values (9740, 2, 'SV', 'Serviço', 99, 'S')",
        });
        // Committed so that the rows outlast this transaction and are there for code that reads
        // through another one.
        fixtures::commit();
    }

    void SetUp() override
    {
        // The base goes first because the statements below need its database. The folder must be
        // known before TAB_PARAMETRO is written, as its path goes into that row. The tables are
        // emptied from the dependent rows to the operation: NFS-e, service lines, then operations.
        DatabaseSuite::SetUp();
        pasta = testsupport::workFolder(QStringLiteral("dps-nacional"));
        fixtures::limpa({"MOV_NFSE", "MOV_NF_COMERCIO_SERVICO", "MOV_NF_COMERCIO"});
        // The root path is stored with a closing slash, while `pasta` itself has none; tests that
        // build paths from `pasta` add their own. Option 990102 carries code '2', which is the
        // environment digit expected in the request keys and in the XML.
        fixtures::sql(QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFSE = '%1/', ID_AMBIENTE_NFSE = 990102, "
                                     "NO_VERSAO_EMISSOR_NFSE = '1.0', NO_VERSAO_EMISSOR_NFE = '1.0', ID_FUSO_HORARIO = -284, "
                                     "ST_HORARIO_DE_VERAO = 'N'")
                          .arg(pasta));
        // The documents some tests punctuate or spoil.
        fixtures::sql({"update CAD_PESSOA set NO_CNPJ_CPF = '11222333000181' where ID_PESSOA = 9701",
                       "update CAD_PESSOA set NO_CNPJ_CPF = '11444777000161', TP_PESSOA = 'J' where ID_PESSOA = 9710"});
        // Tests take a lot from this counter, delete it or add a second one, so it is put back to
        // a single row at 7 each time. Company 9701 gets no counter here, and its tests expect lot
        // 1.
        fixtures::sql({"delete from TAB_NUM_DOCUMENTO where ID_EMPRESA = 9702",
                       "insert into TAB_NUM_DOCUMENTO (ID_NUM_DOCUMENTO, ID_EMPRESA, ID_MODELO_DOC, NO_PROXIMO_NUM) values (9702, 9702, "
                       "95, 7)"});
        // Gives operations 97010 and 97020. They differ only in id and company, so any difference
        // between the two requests comes from the provider: its city, its document and its lot
        // counter.
        for (int empresa : {9701, 9702}) {
            fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                                         "ID_DESTINATARIO_REMETENTE, ID_END_FATURAMENTO, ID_ST_NF, DT_EMISSAO, "
                                         "ID_MODELO_DOC_FISCAL, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF, ID_CIDADE) values (%1, "
                                         "%2, 9740, 9710, 9710, 3, '2026-03-05', 99, '1', 1, 100.00, 9701)")
                              .arg(empresa * 10)
                              .arg(empresa));
            // %1 appears twice, so the service line takes the operation's id as its own as well as
            // naming it. The operation has to be inserted first.
            fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, "
                                         "ID_SERVICO, DS_SERVICO_NF, VL_TOTAL_SERVICO) values (%1, %1, 9720, 'Consultoria "
                                         "mensal', 100.00)")
                              .arg(empresa * 10));
        }
        // Commits the operations before the code under test looks for them.
        fixtures::commit();
        // The last nine digits before a key's check digit are random. With 1 drawn every time they
        // are 000000001, and the tests can write out the whole expected key. The replacement stays
        // until another is set, so each SetUp installs it anew after a test that used 999.
        setAleatorioChaveDps([] { return 1; });
        // From here on messages are collected in Script::shown() and questions take their answers
        // from a queue. The list is cleared so that mostrou() cannot find a message of an earlier
        // test.
        Script::install();
        Script::clearShown();
    }
    void TearDown() override
    {
        // Both registries outlive the test object. IssuedThroughTheDispatcher has the national
        // routines registered in them, and without this reset later tests would run with those
        // routines in place.
        escritoresNFSe() = {};
        cancelamentosNFSe() = {};
        // Undone in the reverse order of SetUp: the message script goes before the database suite
        // it was installed on top of.
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    // Whether a message containing the text was shown.
    static bool mostrou(const QString& trecho)
    {
        // A case-sensitive search for part of a message, over everything shown since the last
        // Script::clearShown(). Tests that loop over cases must clear the list in each pass, or a
        // message of the previous case would satisfy this one.
        for (const auto& m : Script::shown())
            if (m.text.contains(trecho))
                return true;
        return false;
    }

    // Root of the exchange folders for one test. Below it each provider has a folder named by the
    // digits of its CNPJ or CPF, with "Envio" for requests and "Retorno" for answers.
    QString pasta;
};

TEST(ChaveEnvioDps, CheckDigitAndPadding)
{
    // The first body agrees with a modulus 11 digit: 323 is 29 × 11 + 4, and 11 - 4 gives 7. For
    // remainder 0 the same subtraction would give two digits, and the expected digit is 0. A body
    // that is not exactly 49 digits, by length or by a letter, is answered with -1 instead of a
    // digit.
    struct Caso {
        const char* corpo;
        int digito;
    } casos[] = {
        {"4106902221111111111111100000000000012501000000001", 7},  // sum 323, remainder 4
        {"0000000000000000000000000000000000000000000000000", 0},  // remainder 0
        {"410690222111111111111110000000000001250100000000", -1},  // 48 digits
        {"41069022211111111111111000000000000125010000000X1", -1},
    };
    for (const auto& c : casos)
        EXPECT_EQ(DigitoChaveEnvioDps(QString::fromLatin1(c.corpo)), c.digito) << c.corpo;
    // Padding works towards a fixed width in both directions: "42" gains three zeros, while
    // "1234567" is cut to its last five characters. The right-hand end is what is kept, so an
    // overlong value loses its leading digits without an error.
    EXPECT_EQ(PreencherZerosEsquerda(QStringLiteral("42"), 5), QStringLiteral("00042"));
    EXPECT_EQ(PreencherZerosEsquerda(QStringLiteral("1234567"), 5), QStringLiteral("34567"));
    // Only "2" and "3" are kept, with surrounding spaces trimmed as in " 3 "; the other codes
    // tried, the empty one included, become "1". The first pair names its type because the element
    // type of the list is deduced from it, and the others follow.
    for (const auto& [codigo, esperado] :
         {std::pair{"2", "2"}, {"3", "3"}, {"0", "1"}, {"4", "1"}, {"", "1"}, {"x", "1"}, {" 3 ", "3"}})
        EXPECT_EQ(NormalizaOpSimpNac(QString::fromLatin1(codigo)), QString::fromLatin1(esperado)) << codigo;
}

TEST_F(DpsNacional, LotRequestOfANationalCompanyRegistersOnceAndValidates)
{
    // 23:30 in Brasília, already the next day by the machine's UTC clock.
    shared::setRelogio([] { return QDateTime(QDate(2026, 3, 10), QTime(2, 30), Qt::UTC); });
    // The UTC instant is 02:30 on the 10th, which is 23:30 on the 9th at -03:00. The dhEmi
    // expected below is therefore a day earlier than the clock that was set.
    const QString arquivo = GerarLoteDpsNacional(97010);
    // The clock is put back at once, so the second lot further down runs at another time. That
    // dhEmi is still the same there shows that it was kept and not taken anew.
    testsupport::instalaRelogioDoAmbiente();
    const QString chave = fixtures::le("select CD_CHAVE_ENVIO_DPS from MOV_NFSE where ID_NF_COMERCIO = 97010");
    // city, environment 2, type 2, CNPJ, document 1, 2603, random 1.
    const QString corpo = QStringLiteral("4106902221122233300018100000000000012603000000001");
    // The key is "NFS", the 49 digits and the check digit, 53 characters in all. The digits are
    // 4106902, 2, 2, 11222333000181, the number in 13 places, 2603 and the random part in 9. The
    // check digit is computed by the function tested above, so this test covers the composition
    // and not the arithmetic.
    EXPECT_EQ(chave, QStringLiteral("NFS") + corpo + QString::number(DigitoChaveEnvioDps(corpo)));
    // The provider's folder is named by its CNPJ and the file by the request key. The monitor
    // later finds the row by this same key in the answer's file name.
    EXPECT_EQ(arquivo, QDir(pasta).filePath(QStringLiteral("11222333000181/Envio/") + chave + QStringLiteral("-env-loterps.xml")));
    EXPECT_EQ(fixtures::le("select NO_LOTE_NFSE from MOV_NFSE where ID_NF_COMERCIO = 97010"), QStringLiteral("1"));
    const QString xml = texto(arquivo);
    EXPECT_TRUE(xml.contains(QStringLiteral("<DPS xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.01\">")));
    // This identifier is not the request key. It is made of the city 4106902, type 2, the 14-digit
    // document, the series in 5 places (00001) and the number in 15 (000000000000001), without
    // environment, month, random part or check digit.
    EXPECT_TRUE(xml.contains(QStringLiteral("Id=\"DPS410690221122233300018100001000000000000001\"")));
    EXPECT_EQ(tag(xml, QStringLiteral("dhEmi")), QStringLiteral("2026-03-09T23:30:00-03:00"));
    // Register values lose their punctuation on the way to the XML: "12.345-6" becomes 123456
    // here, and the NBS 1.0101.10.00 becomes 101011000 below.
    EXPECT_EQ(tag(xml, QStringLiteral("IM")), QStringLiteral("123456"));
    // The "2" comes from the code of regime option 990201, which person 9701 points to, and is one
    // of the two codes NormalizaOpSimpNac lets through.
    EXPECT_EQ(tag(xml, QStringLiteral("opSimpNac")), QStringLiteral("2"));
    EXPECT_EQ(tag(xml, QStringLiteral("regEspTrib")), QStringLiteral("0"));  // none set
    EXPECT_FALSE(xml.contains(QStringLiteral("cTribMun")));  // "000"
    EXPECT_EQ(tag(xml, QStringLiteral("cNBS")), QStringLiteral("101011000"));
    EXPECT_EQ(tag(xml, QStringLiteral("cLocPrestacao")), QStringLiteral("4106902"));  // the taker's billing city
    // No rate is written although city 9701 has 5 in PO_RETENCAO_ISS. OptionalGroupsOfTheTree
    // shows the opposite case, where ISS is retained and the rate follows it.
    EXPECT_FALSE(xml.contains(QStringLiteral("pAliq")));
    // With no federal retention the group is still present, as an empty element.
    EXPECT_TRUE(xml.contains(QStringLiteral("<tribFed/>")));
    for (const char* total : {"pTotTribFed", "pTotTribEst", "pTotTribMun"})  // no NBS rate row
        EXPECT_EQ(tag(xml, QString::fromLatin1(total)), QStringLiteral("0.00")) << total;
    EXPECT_EQ(tag(xml, QStringLiteral("vServ")), QStringLiteral("100.00"));
    EXPECT_FALSE(xml.contains(QStringLiteral("<obra")));
    ESPERA_VALIDO(arquivo, QStringLiteral("DPS_v1.01.xsd"));

    // A second lot keeps the key, the lot and dhEmi though a new random part is drawn.
    setAleatorioChaveDps([] { return 999; });
    // Must be read from the text already loaded, because the next call writes the same path again.
    const QString dhEmi = tag(xml, QStringLiteral("dhEmi"));
    // The same path also proves that the key is the same, since the file is named after it. With
    // 999 drawn a new key would end differently.
    EXPECT_EQ(GerarLoteDpsNacional(97010), arquivo);
    EXPECT_EQ(tag(texto(arquivo), QStringLiteral("dhEmi")), dhEmi);
    EXPECT_EQ(fixtures::le("select count(*) from MOV_NFSE where ID_NF_COMERCIO = 97010"), QStringLiteral("1"));
}

// The calculation registers the operation's NFS-e row before anything is
// sent; the request goes into that row, and the operation keeps one.
TEST_F(DpsNacional, RequestGoesIntoTheRowTheCalculationMade)
{
    // Only the two ids are filled, so the lot, the key and the sending time checked below can come
    // only from the request.
    fixtures::sql("insert into MOV_NFSE (ID_NFSE, ID_NF_COMERCIO) values (4321, 97010)");
    GerarLoteDpsNacional(97010);
    EXPECT_EQ(fixtures::le("select count(*) from MOV_NFSE where ID_NF_COMERCIO = 97010"), QStringLiteral("1"));
    // The columns are joined into one string to compare them at once. A null in a concatenation
    // makes the whole result null, so iif turns the nullable time into S or N. The key is checked
    // by its prefix only, as other tests cover its digits.
    EXPECT_EQ(fixtures::le("select ID_NFSE || '|' || NO_LOTE_NFSE || '|' || iif(CD_CHAVE_ENVIO_DPS starting with 'NFS', 'S', 'N')"
                           " || '|' || iif(DH_ENVIO_LOTE is null, 'N', 'S') from MOV_NFSE where ID_NF_COMERCIO = 97010"),
              QStringLiteral("4321|1|S|S"));
}

TEST_F(DpsNacional, BethaCompanyOfACpfTakesALotAndWritesTheEnvelope)
{
    // Company 9702 differs from 9701 in two ways that matter here: its city is 4100400, for which
    // the envelope is Betha's, and its document is a CPF.
    const QString arquivo = GerarLoteDpsNacional(97020);
    EXPECT_EQ(fixtures::le("select NO_LOTE_NFSE from MOV_NFSE where ID_NF_COMERCIO = 97020"), QStringLiteral("7"));
    // Taking a lot uses the counter's present value and moves it on by one: the row got 7, and 8
    // waits for the next request.
    EXPECT_EQ(fixtures::le("select NO_PROXIMO_NUM from TAB_NUM_DOCUMENTO where ID_NUM_DOCUMENTO = 9702"), QStringLiteral("8"));
    const QString chave = fixtures::le("select CD_CHAVE_ENVIO_DPS from MOV_NFSE where ID_NF_COMERCIO = 97020");
    // Split up, the prefix is 4100400, environment 2, type 1 where the CNPJ had 2, the CPF padded
    // to 14 places as 00012345678909, the number in 13 places and 2603. The random part and the
    // check digit are left out of the comparison.
    EXPECT_TRUE(chave.startsWith(QStringLiteral("NFS4100400210001234567890900000000000012603"))) << chave.toStdString();
    const QString xml = texto(arquivo);
    EXPECT_TRUE(xml.contains(QStringLiteral("<e:RecepcionarDpsEnvio xmlns:e=\"http://www.betha.com.br/e-nota-dps\">")));
    // The CPF is padded to 14 in the identifier; Betha's ends in the lot.
    EXPECT_TRUE(xml.contains(QStringLiteral("id=\"DPS410040010001234567890900001000000000000007\""))) << xml.toStdString();
    // Here nDPS is lot 7 and not the operation's number 1, in step with the identifier that ends
    // in 7.
    EXPECT_EQ(tag(xml, QStringLiteral("e:nDPS")), QStringLiteral("7"));
    // The padding belongs to the identifiers only; the element carries the CPF with its own 11
    // digits.
    EXPECT_EQ(tag(xml, QStringLiteral("e:CPF")), QStringLiteral("12345678909"));
    // Compared by its beginning because the delivery place is appended to the service's
    // description after this text.
    EXPECT_TRUE(tag(xml, QStringLiteral("e:xDescServ")).startsWith(QStringLiteral("Consultoria mensal - Local de Entrega/Prestação: ")));
    EXPECT_EQ(tag(xml, QStringLiteral("e:pTotTribSN")), QStringLiteral("0.00"));
}

TEST_F(DpsNacional, MissingOrAmbiguousLotCounterRefusesBeforeAnyRow)
{
    // The two adjustments build on each other, as nothing is reset between the passes. First a
    // second counter at 20 stands beside the one at 7, so the lot would be ambiguous; then the
    // delete takes both away and none is left.
    for (const char* ajuste : {"insert into TAB_NUM_DOCUMENTO (ID_NUM_DOCUMENTO, ID_EMPRESA, ID_MODELO_DOC, NO_PROXIMO_NUM) values "
                               "(9799, 9702, 95, 20)",
                               "delete from TAB_NUM_DOCUMENTO where ID_EMPRESA = 9702"}) {
        fixtures::sql(ajuste);
        Script::clearShown();
        // A refusal has two parts: the message, which the next line looks for, and SilentAbort,
        // which ends the operation without carrying a text to show.
        EXPECT_THROW(GerarLoteDpsNacional(97020), platform::SilentAbort) << ajuste;
        EXPECT_TRUE(mostrou(QStringLiteral("Numeração de Documentos"))) << ajuste;
        // The whole table is counted, not just this operation: refusing must come before the NFS-e
        // row is registered, or a row without a lot would remain.
        EXPECT_EQ(fixtures::le("select count(*) from MOV_NFSE"), QStringLiteral("0"));
        // A folder that does not exist lists no files either, so the check holds whether or not
        // "Envio" was created before the refusal.
        EXPECT_TRUE(QDir(pasta + QStringLiteral("/12345678909/Envio")).entryList(QDir::Files).isEmpty());
    }
}

// The request is written whole under its name or not at all: a file that
// cannot take its place leaves nothing the transmitter would pick up.
TEST_F(DpsNacional, TransmitterNeverSeesAPartialRequest)
{
    // The name can be worked out before the request exists because SetUp makes the random part 1.
    // It has to be exact, since the obstacle placed below only works under the final file name.
    const QString corpo = QStringLiteral("4106902221122233300018100000000000012603000000001");
    const QString chave = QStringLiteral("NFS") + corpo + QString::number(DigitoChaveEnvioDps(corpo));
    const QString envio = pasta + QStringLiteral("/11222333000181/Envio/");
    // A folder where the request goes: the final rename fails.
    ASSERT_TRUE(QDir().mkpath(envio + chave + QStringLiteral("-env-loterps.xml")));
    // A failure to write surfaces as std::runtime_error, unlike refused data, which ends in
    // SilentAbort after a message.
    EXPECT_THROW(GerarLoteDpsNacional(97010), std::runtime_error);
    // Hidden files are listed too, so that a temporary file left under a dotted name would be
    // noticed. The obstacle itself is a folder and is not counted.
    EXPECT_EQ(QDir(envio).entryList(QDir::Files | QDir::Hidden), QStringList());
    // Clearing the obstacle lets the same call succeed, which shows that the failed attempt left
    // nothing that blocks a new one.
    QDir(envio + chave + QStringLiteral("-env-loterps.xml")).removeRecursively();
    // Sent again: the same request, whole.
    const QString arquivo = GerarLoteDpsNacional(97010);
    // Exactly one file, under its final name: the temporary one has to be gone after the success
    // as well.
    EXPECT_EQ(QDir(envio).entryList(QDir::Files | QDir::Hidden), QStringList{chave + QStringLiteral("-env-loterps.xml")});
    // The closing root tag at the end of the text is the sign that the content was written to its
    // end.
    EXPECT_TRUE(texto(arquivo).trimmed().endsWith(QStringLiteral("</DPS>")));
}

// The parties' documents as typed in the register, punctuated: digits in
// the DPS, the tag by their number whatever the register's kind of person.
TEST_F(DpsNacional, PunctuatedDocumentsAreWrittenAsDigits)
{
    // The column takes 14 characters: a punctuated CPF fits, a punctuated
    // CNPJ does not.
    fixtures::sql("update CAD_PESSOA set NO_CNPJ_CPF = '529.982.247-25', TP_PESSOA = 'J' where ID_PESSOA = 9710");
    // The taker is now marked 'J', a company, while its document is a CPF. The two disagree on
    // purpose, to show which of them decides the tag.
    fixtures::commit();
    const QString arquivo = GerarLoteDpsNacional(97010);
    EXPECT_TRUE(arquivo.contains(QStringLiteral("/11222333000181/Envio/"))) << arquivo.toStdString();
    const QString xml = texto(arquivo);
    // The pattern allows line breaks between the group and its first child, and ties the number to
    // the provider. A plain search for the tag could also match another party.
    EXPECT_TRUE(xml.contains(QRegularExpression(QStringLiteral("<prest>\\s*<CNPJ>11222333000181</CNPJ>")))) << xml.toStdString();
    // 529.982.247-25 has 11 digits, so it goes out as CPF in spite of the 'J'.
    EXPECT_TRUE(xml.contains(QRegularExpression(QStringLiteral("<toma>\\s*<CPF>52998224725</CPF>")))) << xml.toStdString();
    // The identifier is built on the provider's document, so the change of taker leaves it as it
    // was.
    EXPECT_TRUE(xml.contains(QStringLiteral("Id=\"DPS410690221122233300018100001000000000000001\"")));
    ESPERA_VALIDO(arquivo, QStringLiteral("DPS_v1.01.xsd"));
}

// A document that is neither a CPF nor a CNPJ, or whose check digits are
// wrong, is refused naming the person, before any row or file.
TEST_F(DpsNacional, InvalidPartyDocumentIsRefusedNamingThePerson)
{
    // The first CPF differs from the valid 529.982.247-25 in its last digit. The first nine digits
    // weighted 10 to 2 give 295, remainder 9, digit 2. The ten digits weighted 11 to 2 give 347,
    // remainder 6, digit 5. An ending of 26 therefore cannot be right.
    struct Caso {
        int pessoa;
        const char* documento;
        const char* nome;
    } casos[] = {
        {9710, "529.982.247-26", "Tomadora & Cia"},    // wrong check digit
        {9710, "1234567890", "Tomadora & Cia"},        // 10 digits
        {9710, "11444777000162", "Tomadora & Cia"},  // wrong check digit
        {9701, "1122233300018X", "Prestadora"},        // 13 digits
    };
    for (const auto& c : casos) {
        // Both documents are made valid again before one is spoiled. Otherwise the bad document of
        // the previous case could cause the refusal and the wrong person would be named.
        fixtures::sql({"update CAD_PESSOA set NO_CNPJ_CPF = '11222333000181' where ID_PESSOA = 9701",
                       "update CAD_PESSOA set NO_CNPJ_CPF = '11444777000161' where ID_PESSOA = 9710"});
        fixtures::sql(QStringLiteral("update CAD_PESSOA set NO_CNPJ_CPF = '%1' where ID_PESSOA = %2").arg(QLatin1String(c.documento)).arg(c.pessoa));
        fixtures::commit();
        Script::clearShown();
        EXPECT_THROW(GerarLoteDpsNacional(97010), platform::SilentAbort) << c.documento;
        // The message quotes the document as it stands in the register, punctuation and letters
        // included, so that the user can find it there.
        EXPECT_TRUE(mostrou(QStringLiteral("O CPF ou CNPJ de %1 (\"%2\")").arg(QString::fromUtf8(c.nome), QLatin1String(c.documento))))
            << c.documento;
        // Checking the parties has to come before registering, as with the lot counter: a refused
        // request leaves no NFS-e row.
        EXPECT_EQ(fixtures::le("select count(*) from MOV_NFSE"), QStringLiteral("0"));
        // Passes when the folder does not exist and also when it exists but is empty; only a file
        // in it is a failure.
        EXPECT_FALSE(QDir(pasta + QStringLiteral("/11222333000181/Envio")).exists()
                     && !QDir(pasta + QStringLiteral("/11222333000181/Envio")).entryList(QDir::Files).isEmpty());
    }
}

// A DPS of Curitiba with retained ISS, an IRRF retention, the site's
// address and a CPF taker.
Dps arvoreCompleta()
{
    // Filled by hand, without the database, so that groups the fixture's operations do not have
    // can be tested. Two tests share it: OptionalGroupsOfTheTree and, with another city, the
    // comparison with Betha's reference file. A change to a value here also changes what that file
    // must contain.
    Dps d;
    d.Id = QStringLiteral("DPS410690221122233300018100001000000000000042");
    d.tpAmb = QStringLiteral("2");
    // Minute 5 and second 9 have one digit, so the expected 14:05:09 also checks the zero padding
    // of the time.
    d.dhEmi = QDateTime(QDate(2026, 3, 5), QTime(14, 5, 9), QTimeZone(-3 * 3600));
    d.fuso = QStringLiteral("-03:00");
    d.verAplic = QStringLiteral("1.0");
    d.serie = QStringLiteral("1");
    d.nDPS = QStringLiteral("42");
    d.dCompet = QDate(2026, 3, 5);
    d.cLocEmi = QStringLiteral("4106902");
    d.prest.CNPJ = QStringLiteral("11222333000181");
    d.prest.regTrib.opSimpNac = QStringLiteral("1");
    d.prest.regTrib.regEspTrib = QStringLiteral("0");
    // The taker is a person but has both documents filled. The builder has to choose by
    // TipoPessoa, and the test checks that the CNPJ appears nowhere.
    d.toma.TipoPessoa = QStringLiteral("F");
    d.toma.CPF = QStringLiteral("12345678909");
    d.toma.CNPJ = QStringLiteral("11444777000161");
    d.toma.xNome = QStringLiteral("Fulano");
    // Positional initialisation: street, number, district, postal code, city, and an empty last
    // value. The site's address below uses another order, starting with the postal code, so values
    // cannot be copied from one to the other.
    d.toma.endereco = {QStringLiteral("Rua X"), QStringLiteral("1"), QStringLiteral("Centro"), QStringLiteral("80000000"),
                       QStringLiteral("4106902"), QString()};
    d.cLocPrestacao = QStringLiteral("4106902");
    d.cServ.cTribNac = QStringLiteral("070201");
    d.cServ.cTribMun = QStringLiteral("001");
    d.cServ.xDescServ = QStringLiteral("Obra");
    d.cServ.IncluirDadosObra = QStringLiteral("S");
    // Only taken up because IncluirDadosObra is "S" on this tree; service 9720 in the database has
    // 'N', and its request has no site group.
    d.cServ.obra.endereco = {QStringLiteral("80010000"), QStringLiteral("4106902"), QStringLiteral("Batel"), QString(),
                             QStringLiteral("Rua Y"), QStringLiteral("2"), QStringLiteral("PR"), QStringLiteral("CURITIBA")};
    // Given with one decimal on purpose: the XML must show 1234.50. The rate 5 below must likewise
    // become 5.00.
    d.valores.ValorNF = platform::Decimal::fromSql(QStringLiteral("1234.5"));
    d.valores.tribISSQN = QStringLiteral("1");
    // Retention code 2 goes together with the rate on the next line; the test expects pAliq
    // directly after tpRetISSQN.
    d.valores.tpRetISSQN = QStringLiteral("2");
    d.valores.pAliq = platform::Decimal::fromSql(QStringLiteral("5"));
    d.valores.vRetIRRF = platform::Decimal::fromSql(QStringLiteral("18.52"));
    // Differs from nDPS 42, so a text that took one for the other would show it.
    d.LoteNFSe = QStringLiteral("7");
    return d;
}

// The tree's optional groups as the builder writes them: retained ISS with
// its rate, federal retentions, the site's address and a CPF taker.
TEST_F(DpsNacional, OptionalGroupsOfTheTree)
{
    const Dps d = arvoreCompleta();
    // The builder returns the document as bytes and touches neither the database nor the exchange
    // folders, which is why the file for the validation is written further down.
    const QString xml = QString::fromUtf8(GerarXmlDps(d));
    EXPECT_EQ(tag(xml, QStringLiteral("CPF")), QStringLiteral("12345678909"));
    EXPECT_FALSE(xml.contains(QStringLiteral("11444777000161")));
    EXPECT_EQ(tag(xml, QStringLiteral("cTribMun")), QStringLiteral("001"));
    EXPECT_FALSE(xml.contains(QStringLiteral("xCpl")));
    // Matches the line break and the ten spaces of indentation as well as the values. It proves
    // that the rate is the very next element, but a change of the writer's indentation breaks it
    // too, as it does the site check below.
    EXPECT_TRUE(xml.contains(QStringLiteral("<tpRetISSQN>2</tpRetISSQN>\n          <pAliq>5.00</pAliq>"))) << xml.toStdString();
    EXPECT_EQ(tag(xml, QStringLiteral("vRetIRRF")), QStringLiteral("18.52"));
    // A retention that is not set is left out, not written as zero; only the IRRF of 18.52 was
    // given.
    EXPECT_FALSE(xml.contains(QStringLiteral("vRetCSLL")));
    EXPECT_EQ(tag(xml, QStringLiteral("vServ")), QStringLiteral("1234.50"));
    EXPECT_TRUE(xml.contains(QStringLiteral("<obra>\n        <end>\n          <CEP>80010000</CEP>"))) << xml.toStdString();
    EXPECT_EQ(tag(xml, QStringLiteral("dhEmi")), QStringLiteral("2026-03-05T14:05:09-03:00"));
    // The schema check works on a file, so the text is saved in the test's own folder and outside
    // the provider's "Envio".
    const QString arquivo = QDir(pasta).filePath(QStringLiteral("grupos.xml"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(xml.toUtf8());
    // Closing flushes the buffer. Without it the check could read a file that is cut short.
    f.close();
    ESPERA_VALIDO(arquivo, QStringLiteral("DPS_v1.01.xsd"));
}

TEST_F(DpsNacional, CancellationEventChecksTheReasonAndValidates)
{
    // No NFS-e row: nothing written.
    EXPECT_EQ(GerarCancelamentoNFSeNacional(97010, QStringLiteral("Serviço não prestado")), QString());
    // The request key and the access key are different here, so the checks below can tell which
    // one names the file and which one goes into the event.
    fixtures::sql("insert into MOV_NFSE (ID_NF_COMERCIO, CD_CHAVE_ENVIO_DPS, CD_CHAVE_ACESSO_NFSE, ID_AMBIENTE_NFSE) values (97010, "
                  "'NFSENVIO1', 'NFS41069022211222333000181000000000000126030000000017', 990102)");
    // The limit is tested at its edge: 14 characters are refused here, and the 15 used below are
    // accepted.
    EXPECT_THROW(GerarCancelamentoNFSeNacional(97010, QStringLiteral("12345678901234")), platform::SilentAbort);
    EXPECT_TRUE(mostrou(QStringLiteral("15 a 255")));
    // A refused reason must leave no request behind, since a file in "Envio" is what the
    // transmitter picks up.
    EXPECT_FALSE(QFile::exists(QDir(pasta).filePath(QStringLiteral("11222333000181/Envio/NFSENVIO1-ped-cannfse.xml"))));
    shared::setRelogio([] { return QDateTime(QDate(2026, 3, 10), QTime(2, 30), Qt::UTC); });
    // Runs under a clock at 02:30 UTC on the 10th, so dhEvento is expected at 23:30 on the 9th
    // with the offset -03:00.
    const QString arquivo = GerarCancelamentoNFSeNacional(97010, QStringLiteral("123456789012345"));
    testsupport::instalaRelogioDoAmbiente();
    EXPECT_EQ(arquivo, QDir(pasta).filePath(QStringLiteral("11222333000181/Envio/NFSENVIO1-ped-cannfse.xml")));
    const QString xml = texto(arquivo);
    // The stored access key without its leading "NFS": 53 characters become the 50 digits the
    // event asks for.
    const QString ch = QStringLiteral("41069022211222333000181000000000000126030000000017");
    EXPECT_EQ(tag(xml, QStringLiteral("chNFSe")), ch);
    // The identifier of the event request is "PRE", the 50 digits and 101101, the code of the
    // cancellation event that also names the element in the layout.
    EXPECT_TRUE(xml.contains(QStringLiteral("Id=\"PRE") + ch + QStringLiteral("101101\"")));
    EXPECT_EQ(tag(xml, QStringLiteral("xMotivo")), QStringLiteral("123456789012345"));
    EXPECT_EQ(tag(xml, QStringLiteral("cMotivo")), QStringLiteral("1"));
    EXPECT_EQ(tag(xml, QStringLiteral("dhEvento")), QStringLiteral("2026-03-09T23:30:00-03:00"));
    ESPERA_VALIDO(arquivo, QStringLiteral("pedRegEvento_v1.01.xsd"));
}

// Betha's envelope of the event: its own identifier, the national request
// inside without prefix.
TEST(CancelamentoNFSeBetha, EnvelopeOfTheEvent)
{
    // A plain test without the database: the structure holds all the builder needs. City 4100400
    // is what leads to Betha's envelope instead of the national document.
    PedidoCancelamentoNFSe p;
    p.cLocEmi = QStringLiteral("4100400");
    p.chNFSe = QStringLiteral("41004002");
    p.Id = QStringLiteral("PRE41004002101101");
    p.idEvento = QStringLiteral("EVT41004002");
    p.tpAmb = QStringLiteral("2");
    p.nDFe = QStringLiteral("15");
    p.xMotivo = QStringLiteral("Serviço não prestado");
    p.dhEvento = QDateTime(QDate(2026, 3, 5), QTime(9, 0), QTimeZone(-3 * 3600));
    p.fuso = QStringLiteral("-03:00");
    const QString xml = QString::fromUtf8(GerarXmlCancelamentoNFSe(p));
    // Each fragment is searched for separately, so their order is not checked. Note the mixture:
    // pedRegEvento, infPedReg and e101101 carry no prefix, while the reason inside them does. The
    // sequence number is padded to three places, 001.
    for (const char* trecho : {"<e:RecepcionarEventoCancelamentoEnvio xmlns:e=\"http://www.betha.com.br/e-nota-dps\">",
                               "<e:evento versao=\"1.0\">", "<e:infEvento id=\"EVT41004002\">", "<e:ambGer>2</e:ambGer>",
                               "<e:nSeqEvento>001</e:nSeqEvento>", "<e:dhProc>2026-03-05T09:00:00-03:00</e:dhProc>",
                               "<e:nDFe>15</e:nDFe>", "<pedRegEvento xmlns=\"http://www.betha.com.br/e-nota-dps\" versao=\"1.01\">",
                               "<infPedReg id=\"PRE41004002101101\">", "<e101101>", "<e:xMotivo>Serviço não prestado</e:xMotivo>"})
        EXPECT_TRUE(xml.contains(QString::fromUtf8(trecho))) << trecho << "\n" << xml.toStdString();
}

// "Imprimir" of the operation reaches the national writer through the
// dispatcher once the program registers it.
TEST_F(DpsNacional, IssuedThroughTheDispatcher)
{
    // Registers the national routines in the registries that TearDown empties. The assertion after
    // it stops the test early if the cancellation was not registered.
    InstalaNFSeNacional();
    ASSERT_TRUE(static_cast<bool>(cancelamentosNFSe().nacional));
    // The folders of the NF-e exchange are moved below the test's folder, so that what
    // PastasTrocaNFe lists, and mkpath creates, stays in there.
    fixtures::sql(QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFE = '%1/uninfe/'").arg(pasta));
    fixtures::commit();
    // The return monitor runs around GerarNFSe only and is stopped before the checks, so it is not
    // left running for the next test.
    IniciaMonitorRetornosNFe();
    for (const QString& p : PastasTrocaNFe(9701))
        QDir().mkpath(p);
    GerarNFSe(97010, false);
    ParaMonitorRetornosNFe();
    // Read after the request, because the key is made while the request is generated. An empty key
    // would make the file check fail, and the key is then printed with the failure.
    const QString chave = fixtures::le("select CD_CHAVE_ENVIO_DPS from MOV_NFSE where ID_NF_COMERCIO = 97010");
    EXPECT_TRUE(QFile::exists(QDir(pasta).filePath(QStringLiteral("11222333000181/Envio/") + chave + QStringLiteral("-env-loterps.xml"))))
        << chave.toStdString();
}

// The authorised NFS-e printed from the backup folder of its month of
// authorisation, with the cancellation arguments once cancelled; a file in
// neither folder starts nothing.
TEST_F(DpsNacional, PrintsFromTheBackupFolderOfTheAuthorisationMonth)
{
    // Records the arguments of each print and reports success, so the test can compare the command
    // without a printer program. A print that is not started leaves the list empty.
    struct Impressora : ImpressoraDANFE {
        QList<QStringList> chamadas;
        bool imprime(const QStringList& p) override
        {
            chamadas << p;
            return true;
        }
    };
    auto impressora = std::make_shared<Impressora>();
    // The printer is kept process-wide, hence the reset to null at the end. The shared pointer
    // held here keeps the list readable for the checks.
    setImpressoraDANFE(impressora);
    QDir().mkpath(pasta + QStringLiteral("/servidor"));
    // The backup root is a setting and not a column, so it is cleared at the end of the test and
    // not by the database clean-up.
    shared::setSettingValue(QStringLiteral("NFSe/pastaBackup"), pasta + QStringLiteral("/servidor"));
    // Issued on 31 January, authorised on 1 February.
    fixtures::sql({"update MOV_NF_COMERCIO set DT_EMISSAO = '2026-01-31' where ID_NF_COMERCIO = 97010",
                   "insert into MOV_NFSE (ID_NF_COMERCIO, CD_CHAVE_ENVIO_DPS, CD_CHAVE_ACESSO_NFSE, DH_AUTORIZACAO_NFSE) values "
                   "(97010, 'NFSENVIO1', 'CHAVE1', '2026-02-01 00:10:00')"});
    const QString mes = pasta + QStringLiteral("/servidor/Backup NFSe/11222333000181/Autorizados/202602/");
    // The operation is issued on 31 January and authorised ten minutes into 1 February. The folder
    // 202602 shows that the month of authorisation decides.
    EXPECT_EQ(RetornaPastaBackupNFSe(QStringLiteral("CHAVE1"), 0), mes);
    // An access key found in no row gives an empty path, not a folder made from guessed parts.
    EXPECT_EQ(RetornaPastaBackupNFSe(QStringLiteral("OUTRA"), 0), QString());
    // A provider that is a person keeps its NFS-e under its CPF.
    fixtures::sql({"insert into MOV_NFSE (ID_NF_COMERCIO, CD_CHAVE_ENVIO_DPS, CD_CHAVE_ACESSO_NFSE, DH_AUTORIZACAO_NFSE) values "
                   "(97020, 'NFSENVIO2', 'CHAVE2', '2026-02-03 10:00:00')"});
    EXPECT_EQ(RetornaPastaBackupNFSe(QStringLiteral("CHAVE2"), 0),
              pasta + QStringLiteral("/servidor/Backup NFSe/12345678909/Autorizados/202602/"));

    // Nothing has been saved in the folder yet: the print answers false, the message names the
    // file it looked for, and the printer is not called.
    EXPECT_FALSE(ImprimirNFSeRetornoLote(97010));  // no file yet
    EXPECT_TRUE(mostrou(QStringLiteral("NFSENVIO1-ret-loterps.xml")));
    EXPECT_TRUE(impressora->chamadas.isEmpty());

    // Opening for writing does not create folders, and this test only made "servidor" itself, so
    // the month's folder has to exist already from the calls above. The files stay empty: for the
    // print it is enough that they exist.
    for (const char* sufixo : {"-ret-loterps.xml", "-sitnfse.xml"}) {
        QFile f(mes + QStringLiteral("NFSENVIO1") + QString::fromLatin1(sufixo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    Script::clearShown();
    EXPECT_TRUE(ImprimirNFSeRetornoLote(97010));
    // A successful print shows no message. Each one found is reported with its text, which says
    // more than a count would.
    for (const auto& m : Script::shown())
        ADD_FAILURE() << m.text.toStdString();
    // Reprinted from the operation's print, with the routines the program
    // registers at start-up: the lot's return of this company's NFS-e.
    InstalaNFeOperacao();
    EXPECT_TRUE(commercial::ImprimeNFSe(97010));
    for (const auto& m : Script::shown())
        ADD_FAILURE() << m.text.toStdString();
    // One call came from the direct print and one from ImprimeNFSe, which reaches the same file
    // through the routines registered above.
    ASSERT_EQ(impressora->chamadas.size(), 2);
    // takeLast also removes the second call, leaving one in the list. That is why the size is
    // expected to be 2 again after the next print, with the first print at index 0 and the
    // cancelled one at index 1.
    EXPECT_EQ(impressora->chamadas.takeLast().value(0), QStringLiteral("arquivo=") + mes + QStringLiteral("NFSENVIO1-ret-loterps.xml"));
    // The cancellation date is the only thing changed, and it is what adds CANCELADA=1 and
    // ENVIAEMAIL=0 to the arguments. The query's print uses the "-sitnfse.xml" file and not the
    // lot's answer.
    fixtures::sql("update MOV_NFSE set DH_AUTORIZACAO_CANCEL_NFSE = '2026-02-02 10:00:00' where ID_NF_COMERCIO = 97010");
    EXPECT_TRUE(ImprimirNFSeRetornoConsulta(97010));
    ASSERT_EQ(impressora->chamadas.size(), 2);
    EXPECT_EQ(impressora->chamadas[0], (QStringList{QStringLiteral("arquivo=") + mes + QStringLiteral("NFSENVIO1-ret-loterps.xml"),
                                                    QStringLiteral("COPIAS=1"), QStringLiteral("SAIDAERROS=A")}));
    EXPECT_EQ(impressora->chamadas[1], (QStringList{QStringLiteral("arquivo=") + mes + QStringLiteral("NFSENVIO1-sitnfse.xml"),
                                                    QStringLiteral("COPIAS=1"), QStringLiteral("SAIDAERROS=A"),
                                                    QStringLiteral("CANCELADA=1"), QStringLiteral("ENVIAEMAIL=0")}));
    // Both the printer and the settings outlive the test and would otherwise reach the next one.
    setImpressoraDANFE(nullptr);
    shared::clearSettingValues();
}

// The Betha envelope of the same tree, against the reviewed file.
TEST_F(DpsNacional, BethaEnvelopeMatchesTheReferenceFile)
{
    // Changing the issuing city is all it takes to get Betha's form. The identifier keeps the
    // Curitiba digits, since the tree is given one ready-made.
    Dps d = arvoreCompleta();
    d.cLocEmi = QStringLiteral("4100400");
    const QString referencia = testsupport::caminhoFonte("/tests/fixtures/exchange/dps-betha.xml");
    QFile f(referencia);
    if (!f.open(QIODevice::ReadOnly)) {
        // An absent reference is treated like an absent schema: without a value the test is
        // skipped, with a text it fails and shows that text.
        const auto ausente = testsupport::referenciaAusente(referencia);
        if (!ausente)
            GTEST_SKIP() << "reference file missing";
        FAIL() << ausente->toStdString();
    }
    // The whole text is compared, so indentation, the order of elements and the number formats are
    // all part of the reference.
    EXPECT_EQ(QString::fromUtf8(GerarXmlDps(d)), QString::fromUtf8(f.readAll()));
}

// --- the answers, the details dialog's follow-up ------------------------------------------

// The operation as the form would change it: the situation written, the
// cancellation recorded.
struct OperacaoDpsSeguida : OperacaoAcompanhada {
    // Must be set before the first statusNF; with 0 the update would match no operation.
    int id = 0;
    QList<int> situacoes;
    QStringList cancelamentos;
    void statusNF(int situacao) override
    {
        // Recorded and then really written. The follow-up reads the situation from the database,
        // so without the update a second synchronisation would cancel the operation again. The
        // commit makes the new value visible to other transactions.
        situacoes << situacao;
        fixtures::sql(QStringLiteral("update MOV_NF_COMERCIO set ID_ST_NF = %1 where ID_NF_COMERCIO = %2").arg(situacao).arg(id));
        fixtures::commit();
    }
    // Keeps only the text; the flag plays no part in these tests.
    void cancelarDocumento(const QString& texto, bool) override { cancelamentos << texto; }
    void habilitaCancelamento() override {}
};

class AcompanhamentoNFSeTest : public DpsNacional {
protected:
    // Runs the parent's SetUp first, because the transmitter, the backup folder and the
    // operation's id all rest on the folder and rows made there.
    void SetUp() override
    {
        DpsNacional::SetUp();
        fixtures::limpa({"MOV_FINANCEIRO"});
        QDir().mkpath(pasta + QStringLiteral("/servidor"));
        shared::setSettingValue(QStringLiteral("NFSe/pastaBackup"), pasta + QStringLiteral("/servidor"));
        // Works on the same root as TAB_PARAMETRO, so it finds the requests the code writes and
        // answers into the folders the monitor reads.
        transmissor = std::make_unique<testsupport::TestTransmitter>(pasta, pasta + QStringLiteral("/dados"));
        operacao.id = 97010;
        // The services only record what they were asked and capture `this`, so they must not be
        // called after the fixture is gone. The print reports success, and the two queries return
        // an empty string. What the transmitter answers is controlled by ciclo() alone.
        servicos.imprimeNacional = [this](int id) {
            impressos << id;
            return true;
        };
        servicos.consultaLote = [this](const QString& chave) {
            consultas << QStringLiteral("lote ") + chave;
            return QString();
        };
        servicos.consultaRps = [this](const QString& chave) {
            consultas << QStringLiteral("rps ") + chave;
            return QString();
        };
        // The lambda reads the member when it is called, so a test can change direitoExcluir at
        // any time before excluir().
        servicos.podeExcluir = [this] { return direitoExcluir; };
    }
    void TearDown() override
    {
        // Removes the clock that MonitorReadsBethasDpsAnswers stops. It is done for every test
        // because a failed assertion can leave a test before its own last lines.
        shared::setRelogio({});
        shared::clearSettingValues();
        DpsNacional::TearDown();
    }
    // One pass of the transmitter and one of the monitor.
    int ciclo()
    {
        // The order is fixed: the transmitter must leave its answer before the monitor looks for
        // it. The result is the number of answers the monitor handled, so the tests expect 1 for
        // each request answered.
        transmissor->processa();
        return VarreRetornosNFSe(shared::mainConnection().IBDezeridi);
    }
    std::unique_ptr<AcompanhamentoNFSe> acompanha(const char* acao)
    {
        // The state is cleared before each opening, so that nothing of an earlier dialog, such as
        // a print already made, carries over. The action decides what an authorisation does:
        // "imprimir" prints and closes, "detalhe" does neither.
        estado = {};
        estado.acao = QString::fromLatin1(acao);
        auto a = std::make_unique<AcompanhamentoNFSe>(97010, estado, operacao, servicos);
        a->inicia();
        return a;
    }
    // Reads the database each time it is called, so it is only useful after GerarLoteDpsNacional
    // has registered the row.
    QString chave() const { return fixtures::le("select CD_CHAVE_ENVIO_DPS from MOV_NFSE where ID_NF_COMERCIO = 97010"); }

    std::unique_ptr<testsupport::TestTransmitter> transmissor;
    EstadoAcompanhamentoNFe estado;
    OperacaoDpsSeguida operacao;
    ServicosNFSe servicos;
    QList<int> impressos;
    QStringList consultas;
    bool direitoExcluir = true;
};

// A lot waiting ("E92", then "E4") and then authorised, as the transmitter
// answers and the monitor writes it: the countdown asks at 0 and then once
// a minute at most; the authorised NFS-e prints once and closes the dialog
// opened for "imprimir", and is kept in the backup folder of its month.
TEST_F(AcompanhamentoNFSeTest, WaitingLotAskedOnceAMinuteThenAuthorisedPrintsOnce)
{
    // The row has to exist before the next line, which needs its key. The three codes are then
    // used up one per ciclo().
    GerarLoteDpsNacional(97010);
    transmissor->respondeLoteNFSe(chave(), {QStringLiteral("E92"), QStringLiteral("E4"), QStringLiteral("100")});
    transmissor->setNumeroNFSe(5678);
    EXPECT_EQ(ciclo(), 1);
    // The waiting code is written while the verification code and the time of receipt stay null,
    // shown as "-". An answer fills only the columns it has values for.
    EXPECT_EQ(fixtures::le("select CD_ST_LOTE || '|' || coalesce(CD_VERIFICACAO_NFSE, '-') || '|' || coalesce(DH_RECEBTO_LOTE, '-')"
                           " from MOV_NFSE where ID_NF_COMERCIO = 97010"),
              QStringLiteral("E92|-|-"));
    // The answer went to "Retorno/OK"; nothing waits in "Retorno".
    EXPECT_TRUE(QFileInfo::exists(pasta + QStringLiteral("/11222333000181/Retorno/OK/") + chave() + QStringLiteral("-ret-loterps.xml")));
    // A second pass of the monitor must not see the same answer again, hence the move to
    // "Retorno/OK".
    EXPECT_TRUE(ArquivosRetornoNFSe(shared::mainConnection().IBDezeridi).isEmpty());

    // The dialog opens after the first answer, so it starts on a lot that is already waiting: no
    // print, and the button is off.
    auto a = acompanha("imprimir");
    EXPECT_FALSE(a->tickAtualizacao());
    EXPECT_TRUE(a->aguardando());
    EXPECT_FALSE(a->imprimirHabilitado());
    // The time is passed in with each tick, so more than a minute of countdown runs here without
    // any waiting.
    const QDateTime t0(QDate(2026, 3, 5), QTime(10, 0));
    // Nine ticks take the countdown from 10 to 00:01 without a query; the tenth reaches 0 and
    // asks.
    for (int s = 1; s <= 9; ++s)
        a->tickContagem(t0.addSecs(s));
    EXPECT_TRUE(consultas.isEmpty());
    EXPECT_EQ(a->textoContagem(), QStringLiteral("00:01"));
    a->tickContagem(t0.addSecs(10));
    EXPECT_EQ(consultas, QStringList{QStringLiteral("lote ")});  // no access key before the authorisation
    // The countdown goes round every 11 s; the next request waits a minute.
    for (int s = 11; s <= 69; ++s)
        a->tickContagem(t0.addSecs(s));
    // After the query at second 10 the countdown reaches 0 at 21, 32, 43, 54 and 65. All of these
    // are less than 60 seconds later, so no new query is made.
    EXPECT_EQ(consultas.size(), 1);
    for (int s = 70; s <= 80; ++s)
        a->tickContagem(t0.addSecs(s));
    // The next zero falls on second 76, which is 66 seconds after the first query, so this round
    // asks once more.
    EXPECT_EQ(consultas.size(), 2);

    EXPECT_EQ(ciclo(), 1);  // "E4": still waiting
    EXPECT_FALSE(a->tickAtualizacao());
    EXPECT_TRUE(a->aguardando());
    EXPECT_EQ(ciclo(), 1);  // "100"
    // The national NFS-e's access key stands as its verification code.
    const QString linha = fixtures::le("select CD_ST_LOTE || '|' || CD_ST_NFSE || '|' || NR_NOTA_FISCAL || '|' || "
                                       "iif(CD_VERIFICACAO_NFSE = substring(CD_CHAVE_ACESSO_NFSE from 4), 'chave', CD_VERIFICACAO_NFSE)"
                                       " || '|' || char_length(CD_CHAVE_ACESSO_NFSE) || '|' || iif(DH_AUTORIZACAO_NFSE is null, 'N', 'S')"
                                       " from MOV_NFSE where ID_NF_COMERCIO = 97010");
    // The access key has 53 characters, "NFS" and 50 digits, and the verification code is the part
    // from the fourth character on. The SQL shows the word "chave" when the two agree, as the
    // digits differ from run to run.
    EXPECT_EQ(linha, QStringLiteral("100|100|5678|chave|53|S"));
    // The month is taken from the company's clock and not written out, because the simulated
    // authorisation happens at the time of the run.
    const QString mes = shared::agoraEmpresa().toString(QStringLiteral("yyyyMM"));
    EXPECT_TRUE(QFileInfo::exists(pasta + QStringLiteral("/servidor/Backup NFSe/11222333000181/Autorizados/") + mes + QLatin1Char('/')
                                  + chave() + QStringLiteral("-ret-loterps.xml")));
    // True asks the caller to close the dialog. Later ticks answer false and do not print again,
    // which the list with its single entry confirms.
    EXPECT_TRUE(a->tickAtualizacao());  // printed and closed
    EXPECT_EQ(impressos, QList<int>{97010});
    EXPECT_FALSE(a->aguardando());
    EXPECT_FALSE(a->tickAtualizacao());
    EXPECT_EQ(impressos.size(), 1);
    // The real print finds the kept answer and hands it to the printer.
    struct Impressora : ImpressoraDANFE {
        QList<QStringList> chamadas;
        bool imprime(const QStringList& p) override
        {
            chamadas << p;
            return true;
        }
    };
    auto impressora = std::make_shared<Impressora>();
    setImpressoraDANFE(impressora);
    // Up to here the print was only recorded by the service. This call uses the real routine,
    // which has to find the file the monitor kept in the backup folder.
    EXPECT_TRUE(ImprimirNFSeRetornoLote(97010));
    ASSERT_EQ(impressora->chamadas.size(), 1);
    EXPECT_TRUE(impressora->chamadas[0].value(0).endsWith(chave() + QStringLiteral("-ret-loterps.xml")));
    setImpressoraDANFE(nullptr);
}

// Opened for the details the authorised NFS-e prints nothing and stays;
// "000" is no authorisation.
TEST_F(AcompanhamentoNFSeTest, DetailsPrintNothingAndZeroCodeIsNoAuthorisation)
{
    // The request registers the row; the two updates below then put it into the states to be
    // tested without going through the transmitter.
    GerarLoteDpsNacional(97010);
    fixtures::sql("update MOV_NFSE set CD_ST_LOTE = 'E92', CD_VERIFICACAO_NFSE = '000' where ID_NF_COMERCIO = 97010");
    fixtures::commit();
    // Opened for "imprimir" on purpose: if "000" counted as a verification code, this tick would
    // print and the number would be carried over.
    auto a = acompanha("imprimir");
    EXPECT_FALSE(a->tickAtualizacao());
    EXPECT_TRUE(a->aguardando());
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_EQ(fixtures::le("select NR_NOTA_FISCAL from MOV_NF_COMERCIO where ID_NF_COMERCIO = 97010"), QStringLiteral("1"));

    fixtures::sql("update MOV_NFSE set CD_ST_LOTE = '100', CD_ST_NFSE = 100, CD_VERIFICACAO_NFSE = 'X1', NR_NOTA_FISCAL = 77, "
                  "DH_AUTORIZACAO_NFSE = current_timestamp where ID_NF_COMERCIO = 97010");
    fixtures::commit();
    // The same authorised row would print under "imprimir". Two ticks are made to show that the
    // dialog stays open and that nothing is printed later either.
    a = acompanha("detalhe");
    EXPECT_FALSE(a->tickAtualizacao());
    EXPECT_FALSE(a->tickAtualizacao());
    EXPECT_TRUE(impressos.isEmpty());
    EXPECT_TRUE(a->imprimirHabilitado());
    // The number is carried back all the same.
    EXPECT_EQ(fixtures::le("select NR_NOTA_FISCAL from MOV_NF_COMERCIO where ID_NF_COMERCIO = 97010"), QStringLiteral("77"));
}

// NFS-e 5678 replacing RPS 1234: the operation and its receivables take the
// number, the RPS is kept; a number 0 changes nothing.
TEST_F(AcompanhamentoNFSeTest, NumberCarriedIntoOperationAndReceivables)
{
    // The second case has the same authorisation with number 0. The number and series of the
    // operation, its receivables and the RPS columns must then stay as they are, while the
    // situation still moves to 3.
    struct Caso {
        int numeroNFSe;
        const char* operacao;
        const char* parcelas;
        const char* rps;
        QList<int> situacoes;
    } casos[] = {
        {5678, "5678|2", "5678/1 5678/2 5678", "1234|1", {3}},
        {0, "1234|1", "1234/1 1234/2 1234", "-", {3}},
    };
    for (const Caso& c : casos) {
        // Both cases use the same ids, so the rows of the previous one have to go first.
        fixtures::limpa({"MOV_FINANCEIRO", "MOV_NFSE"});
        // The nature of operation gives series '2' to the NFS-e, while the operation starts with
        // series '1' as an RPS. The first case therefore ends with 5678|2 on the operation and
        // 1234|1 kept in MOV_NFSE.
        fixtures::sql({"update TAB_NAT_OPERACAO set DS_SERIE_NF = '2' where ID_NAT_OPERACAO = 9740",
                       "update MOV_NF_COMERCIO set NR_NOTA_FISCAL = 1234, DS_SERIE_NF = '1', ID_ST_NF = 2 where ID_NF_COMERCIO = 97010"});
        int n = 0;
        // Two instalments and one document without a suffix: only the part before the slash is
        // replaced, so 1234/2 becomes 5678/2. The ids run from 97011 to 97013, and the query below
        // sorts by them to keep this order.
        for (const char* documento : {"1234/1", "1234/2", "1234"})
            fixtures::sql(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_NF_COMERCIO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, "
                                         "ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, ID_SITUACAO_COBRANCA, VL_DOCUMENTO, DT_EMISSAO, "
                                         "DT_VENCTO) values (%1, 97010, '%2', 9710, 9701, 1, 2, 0, 10, '2026-03-05', '2026-04-05')")
                              .arg(97010 + ++n)
                              .arg(QString::fromLatin1(documento)));
        fixtures::sql(QStringLiteral("insert into MOV_NFSE (ID_NF_COMERCIO, CD_CHAVE_ENVIO_DPS, CD_ST_NFSE, CD_VERIFICACAO_NFSE, "
                                     "NR_NOTA_FISCAL, DH_AUTORIZACAO_NFSE) values (97010, 'NFSX', 100, 'V1', %1, '2026-03-05 10:00:00')")
                          .arg(c.numeroNFSe));
        fixtures::commit();
        // The operation object is shared by both passes, so the situations recorded in the first
        // would be counted again in the second.
        operacao.situacoes.clear();
        auto a = acompanha("detalhe");
        // Called directly, without ticks, since only the carrying over of the number is tested
        // here.
        a->sincroniza();
        EXPECT_EQ(fixtures::le("select NR_NOTA_FISCAL || '|' || trim(DS_SERIE_NF) from MOV_NF_COMERCIO where ID_NF_COMERCIO = 97010"),
                  QString::fromLatin1(c.operacao))
            << c.numeroNFSe;
        // list() joins the numbers into one string. The inner query puts them in order first, so
        // that the comparison does not depend on where the rows are stored.
        EXPECT_EQ(fixtures::le("select list(NO_DOCUMENTO, ' ') from (select NO_DOCUMENTO from MOV_FINANCEIRO where ID_NF_COMERCIO = "
                               "97010 order by ID_FINANCEIRO)"),
                  QString::fromLatin1(c.parcelas))
            << c.numeroNFSe;
        EXPECT_EQ(fixtures::le("select coalesce(NO_RPS || '|' || trim(DS_SERIE_RPS), '-') from MOV_NFSE where ID_NF_COMERCIO = 97010"),
                  QString::fromLatin1(c.rps))
            << c.numeroNFSe;
        // The operation was set to situation 2 above, and the authorisation changes it to 3
        // exactly once.
        EXPECT_EQ(operacao.situacoes, c.situacoes) << c.numeroNFSe;
    }
}

// The cancellation event answered by the transmitter and written by the
// monitor cancels the operation, and closes the dialog opened for it.
TEST_F(AcompanhamentoNFSeTest, AuthorisedCancellationCancelsTheOperationAndCloses)
{
    // The whole path is used here, request and answer included, because the cancellation needs the
    // access key that the authorisation writes.
    GerarLoteDpsNacional(97010);
    // The same number as the operation already has, so carrying it over changes nothing and only
    // the cancellation is observed.
    transmissor->setNumeroNFSe(1);
    EXPECT_EQ(ciclo(), 1);
    auto a = acompanha("cancelar");
    // Authorised, not yet cancelled: the dialog stays, nothing is printed.
    EXPECT_FALSE(a->tickAtualizacao());
    EXPECT_TRUE(impressos.isEmpty());
    // Without the authorised row this would return an empty path and leave nothing for the
    // transmitter to answer.
    GerarCancelamentoNFSeNacional(97010, QStringLiteral("Serviço não prestado ao tomador"));
    EXPECT_EQ(ciclo(), 1);
    EXPECT_EQ(fixtures::le("select iif(DH_AUTORIZACAO_CANCEL_NFSE is null, 'N', 'S') from MOV_NFSE where ID_NF_COMERCIO = 97010"),
              QStringLiteral("S"));
    // The tick closes the dialog, and the close carries the cancellation.
    EXPECT_TRUE(a->tickAtualizacao());
    // The recorded operation shows only what happens up to and including the close: situation 4
    // once and the cancellation text once. Situation 3 is not recorded, as the fixture's operation
    // already has it.
    a->fecha();
    EXPECT_EQ(operacao.situacoes, QList<int>{4});
    EXPECT_EQ(operacao.cancelamentos, QStringList{QStringLiteral(" DOCUMENTO CANCELADO EM ")});
    // A second synchronisation finds the operation cancelled already.
    a->sincroniza();
    // statusNF wrote 4 to the operation, and that is what the second synchronisation finds. A
    // second note of cancellation would show up here.
    EXPECT_EQ(operacao.cancelamentos.size(), 1);
}

// "Excluir Lote Enviado": refused without the right, once authorised or
// cancelled, and for an operation without a row; otherwise asked, a lot
// already received (its protocol) included.
TEST_F(AcompanhamentoNFSeTest, DeletingTheSentLot)
{
    // A null `ajuste` means no row, while an empty one means a row left as inserted. An answer of
    // 0 means that no question is expected and the call must abort; Yes deletes the row, and No
    // keeps it and returns false.
    struct Caso {
        const char* ajuste;  // applied to the registered row; null: no row
        bool direito;
        const char* mensagem;
        int resposta;
        const char* linhas;
    } casos[] = {
        {"", false, "sem permissão", 0, "1"},
        {"CD_VERIFICACAO_NFSE = 'V1'", true, "exluir este registro pois ele já foi autorizado", 0, "1"},
        {"DH_AUTORIZACAO_CANCEL_NFSE = current_timestamp", true, "já foi autorizado ou cancelado", 0, "1"},
        {"NO_PROTOCOLO_LOTE = '123'", true, "Tem certeza", platform::ui::Yes, "0"},
        {nullptr, true, "Ainda não foi gerado um registro", 0, "0"},
        {"", true, "Tem certeza", platform::ui::No, "1"},
        {"", true, "Tem certeza", platform::ui::Yes, "0"},
    };
    for (const Caso& c : casos) {
        fixtures::limpa({"MOV_NFSE"});
        if (c.ajuste) {
            fixtures::sql("insert into MOV_NFSE (ID_NF_COMERCIO, CD_CHAVE_ENVIO_DPS, CD_ST_LOTE) values (97010, 'NFSX', 'E92')");
            // Tests the first character: an empty text would give an update without any
            // assignment, which is not valid SQL.
            if (*c.ajuste)
                fixtures::sql(QStringLiteral("update MOV_NFSE set %1").arg(QString::fromLatin1(c.ajuste)));
        }
        fixtures::commit();
        // The first case changes nothing but the right, so the refusal can only come from there.
        direitoExcluir = c.direito;
        Script::clearShown();
        // An answer is queued only where a question is expected, so none is left over for a later
        // case to use up.
        if (c.resposta)
            Script::queueAnswer(c.resposta);
        auto a = acompanha("detalhe");
        if (c.resposta == platform::ui::Yes)
            EXPECT_TRUE(a->excluir());
        else if (c.resposta == platform::ui::No)
            EXPECT_FALSE(a->excluir());
        else
            EXPECT_THROW(a->excluir(), platform::SilentAbort) << c.mensagem;
        // The text of a question is recorded just like a message, so "Tem certeza" is found here
        // whichever answer was given.
        EXPECT_TRUE(mostrou(QString::fromUtf8(c.mensagem))) << c.mensagem;
        EXPECT_EQ(fixtures::le("select count(*) from MOV_NFSE"), QString::fromLatin1(c.linhas)) << c.mensagem;
    }
}

// The answers as the transmitter leaves them, written by hand from the
// authorities' layouts, through the monitor's pass: each writes the
// columns it carries into the row of its request (found by the request key
// or by the access key) and nothing else; what is not an answer, or an
// answer of no request, is left alone.
TEST_F(AcompanhamentoNFSeTest, MonitorReadsTheTransmittersAnswers)
{
    const QString retorno = pasta + QStringLiteral("/11222333000181/Retorno/");
    QDir().mkpath(retorno);
    // The ASSERT inside returns from the lambda only and needs it to return nothing. The file
    // closes at the end of the call, so the content is complete before the monitor looks for it.
    auto grava = [&](const QString& nome, const QByteArray& conteudo) {
        QFile f(retorno + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    };
    // A reference to the shared connection: the monitor writes through the same one that the
    // program uses.
    auto& banco = shared::mainConnection().IBDezeridi;
    const QByteArray decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    const QByteArray abrasf = "xmlns=\"http://www.abrasf.org.br/nfse.xsd\"";
    // The expected text joins ten columns in the order given below, with "-" for null. The row
    // starts with E92 and the message "antes". A leftover "antes" thus means that the answer did
    // not touch the message, and "-" in its place means that it was cleared, as after an
    // authorisation.
    struct Caso {
        const char* arquivo;
        QByteArray conteudo;
        // CD_ST_LOTE|CD_ST_NFSE|NR_NOTA_FISCAL|CD_VERIFICACAO_NFSE|NO_PROTOCOLO_LOTE|DH_RECEBTO_LOTE|DH_AUTORIZACAO_NFSE|
        // DH_AUTORIZACAO_CANCEL_NFSE|DS_MENSAGEM_LOTE|DS_CORRECAO_LOTE
        const char* colunas;
        bool guardado;  // kept for the print
    } casos[] = {
        // The national NFS-e generated (a DPS's lot answer).
        {"NFSK-ret-loterps.xml",
         decl + "<NFSe xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.01\"><infNFSe "
                "Id=\"NFS41069022111222333000181000000000000043212603123456\"><xLocEmi>Curitiba</xLocEmi><xLocPrestacao>Curitiba"
                "</xLocPrestacao><nNFSe>4321</nNFSe><xTribNac>Servico</xTribNac><verAplic>1.0</verAplic><ambGer>2</ambGer>"
                "<tpEmis>1</tpEmis><cStat>100</cStat><dhProc>2026-03-05T10:11:12-03:00</dhProc><nDFSe>77</nDFSe><DPS versao=\"1.01\">"
                "<infDPS Id=\"DPS1\"><dhEmi>2026-03-04T09:00:00-03:00</dhEmi><nDPS>1234</nDPS></infDPS></DPS></infNFSe></NFSe>",
         "100|100|4321|41069022111222333000181000000000000043212603123456|-|2026-03-05 10:11:12.0000|2026-03-05 10:11:12.0000|-|-|-",
         true},
        // The national cancellation event registered.
        {"NFSK-cannfse.xml",
         decl + "<evento xmlns=\"http://www.sped.fazenda.gov.br/nfse\" versao=\"1.01\"><infEvento Id=\"EVT1\"><verAplic>1.0"
                "</verAplic><ambGer>1</ambGer><nSeqEvento>1</nSeqEvento><dhProc>2026-03-07T16:00:01-03:00</dhProc><nDFSe>78</nDFSe>"
                "</infEvento></evento>",
         "E92|-|-|-|-|-|-|2026-03-07 16:00:01.0000|antes|-", false},
        // The national refusal.
        {"NFSK-ret-loterps.xml",
         decl + "<Retorno><erros><erro><Codigo>E0014</Codigo><Descricao>DPS ja utilizada</Descricao><Complemento>Informe outro "
                "numero</Complemento></erro></erros></Retorno>",
         "E0014|-|-|-|-|-|-|-|E0014 - DPS ja utilizada|Informe outro numero", false},
        // An ABRASF lot refused: every message, the alerts left out.
        {"NFSK-ret-loterps.xml",
         decl + "<EnviarLoteRpsSincronoResposta " + abrasf + "><ListaMensagemRetorno><MensagemRetorno><Codigo>E160</Codigo>"
                "<Mensagem>Inscricao municipal invalida</Mensagem><Correcao>Corrija o cadastro</Correcao></MensagemRetorno>"
                "<MensagemRetorno><Codigo>E41</Codigo><Mensagem>Lote com erro</Mensagem></MensagemRetorno></ListaMensagemRetorno>"
                "<ListaMensagemAlertaRetorno><MensagemRetorno><Codigo>A1</Codigo><Mensagem>Aviso</Mensagem></MensagemRetorno>"
                "</ListaMensagemAlertaRetorno></EnviarLoteRpsSincronoResposta>",
         "E160|-|-|-|-|-|-|-|E160 - Inscricao municipal invalida; E41 - Lote com erro|Corrija o cadastro", false},
        // An ABRASF lot received, to be processed later.
        {"NFSK-ret-loterps.xml",
         decl + "<EnviarLoteRpsResposta " + abrasf + "><NumeroLote>12</NumeroLote><DataRecebimento>2026-03-05T10:00:00"
                "</DataRecebimento><Protocolo>PRT0001</Protocolo></EnviarLoteRpsResposta>",
         "E92|-|-|-|PRT0001|2026-03-05 10:00:00.0000|-|-|antes|-", false},
        // The RPS query still waiting.
        {"NFSK-sitnfserps.xml",
         decl + "<ConsultarNfseRpsResposta " + abrasf + "><ListaMensagemRetorno><MensagemRetorno><Codigo>E4</Codigo><Mensagem>"
                "Esse RPS nao existe na base de dados</Mensagem></MensagemRetorno></ListaMensagemRetorno></ConsultarNfseRpsResposta>",
         "E4|-|-|-|-|-|-|-|E4 - Esse RPS nao existe na base de dados|-", false},
        // The lot query of a municipal NFS-e, named by its access key and
        // written with a prefix: the first NFS-e's own number, not the RPS's.
        {"NFSACESSO1-loterps.xml",
         decl + "<ns2:ConsultarLoteRpsResposta xmlns:ns2=\"http://www.e-governeapps2.com.br/Arquivos/nfse.xsd\"><ns2:Situacao>4"
                "</ns2:Situacao><ns2:ListaNfse><ns2:CompNfse><ns2:Nfse versao=\"2.02\"><ns2:InfNfse Id=\"N88\"><ns2:Numero>88"
                "</ns2:Numero><ns2:CodigoVerificacao>AB12CD</ns2:CodigoVerificacao><ns2:DataEmissao>2026-03-05T09:30:00"
                "</ns2:DataEmissao><ns2:DeclaracaoPrestacaoServico><ns2:InfDeclaracaoPrestacaoServico><ns2:Rps>"
                "<ns2:IdentificacaoRps><ns2:Numero>1234</ns2:Numero></ns2:IdentificacaoRps></ns2:Rps>"
                "</ns2:InfDeclaracaoPrestacaoServico></ns2:DeclaracaoPrestacaoServico></ns2:InfNfse></ns2:Nfse></ns2:CompNfse>"
                "<ns2:CompNfse><ns2:Nfse><ns2:InfNfse><ns2:Numero>89</ns2:Numero><ns2:CodigoVerificacao>ZZ</ns2:CodigoVerificacao>"
                "</ns2:InfNfse></ns2:Nfse></ns2:CompNfse></ns2:ListaNfse></ns2:ConsultarLoteRpsResposta>",
         "100|100|88|AB12CD|-|-|2026-03-05 09:30:00.0000|-|-|-", true},
        // An ABRASF 2.x cancellation.
        {"NFSACESSO1-cannfse.xml",
         decl + "<CancelarNfseResposta " + abrasf + "><RetCancelamento><NfseCancelamento><Confirmacao><Pedido>"
                "<InfPedidoCancelamento Id=\"C1\"><IdentificacaoNfse><Numero>88</Numero></IdentificacaoNfse>"
                "</InfPedidoCancelamento></Pedido><DataHora>2026-03-08T11:00:00</DataHora></Confirmacao></NfseCancelamento>"
                "</RetCancelamento></CancelarNfseResposta>",
         "E92|-|-|-|-|-|-|2026-03-08 11:00:00.0000|antes|-", false},
        // The Castro layout: one `retorno`, the day and hour apart.
        {"NFSK-ret-loterps.xml",
         decl + "<retorno><mensagem><codigo>00001 - Sucesso</codigo></mensagem><numero_nfse>1293</numero_nfse><serie_nfse>1"
                "</serie_nfse><data_nfse>05/03/2026</data_nfse><hora_nfse>10:39:12</hora_nfse><situacao_codigo_nfse>1"
                "</situacao_codigo_nfse><situacao_descricao_nfse>Emitida</situacao_descricao_nfse><link_nfse>https://nfse.example/"
                "1293</link_nfse><cod_verificador_autenticidade>AB12CD34</cod_verificador_autenticidade></retorno>",
         "100|100|1293|AB12CD34|-|-|2026-03-05 10:39:12.0000|-|00001 - Sucesso|-", true},
        {"NFSK-ret-loterps.xml",
         decl + "<retorno><mensagem><codigo>[132] Usuario ou Senha invalidos!</codigo></mensagem></retorno>",
         "E92|-|-|-|-|-|-|-|[132] Usuario ou Senha invalidos!|-", false},
        // Equiplano: the lot received, refused, and its NFS-e.
        {"NFSK-ret-loterps.xml",
         decl + "<es:esEnviarLoteRpsResposta xmlns:es=\"http://www.equiplano.com.br/esnfs\"><protocolo><nrLote>12</nrLote>"
                "<dtRecebimento>2026-03-05T08:15:00</dtRecebimento><nrProtocolo>4455</nrProtocolo></protocolo>"
                "</es:esEnviarLoteRpsResposta>",
         "E92|-|-|-|4455|2026-03-05 08:15:00.0000|-|-|antes|-", false},
        {"NFSK-ret-loterps.xml",
         decl + "<es:esEnviarLoteRpsResposta xmlns:es=\"http://www.equiplano.com.br/esnfs\"><mensagemRetorno><listaErros><erro>"
                "<cdMensagem>130</cdMensagem><dsMensagem>CNPJ do prestador invalido</dsMensagem><dsCorrecao>Informe o CNPJ"
                "</dsCorrecao></erro></listaErros><listaAlertas><alerta><cdMensagem>9</cdMensagem><dsMensagem>Aviso</dsMensagem>"
                "</alerta></listaAlertas></mensagemRetorno></es:esEnviarLoteRpsResposta>",
         "130|-|-|-|-|-|-|-|130 - CNPJ do prestador invalido|Informe o CNPJ", false},
        {"NFSACESSO1-sitloterps.xml",
         decl + "<es:esConsultarLoteRpsResposta xmlns:es=\"http://www.equiplano.com.br/esnfs\"><listaNfse><nfse><nrNfse>77"
                "</nrNfse><cdAutenticacao>XY99</cdAutenticacao><dtEmissaoNfs>2026-03-05T11:00:00</dtEmissaoNfs><nrRps>1234</nrRps>"
                "</nfse></listaNfse></es:esConsultarLoteRpsResposta>",
         "100|100|77|XY99|-|-|2026-03-05 11:00:00.0000|-|-|-", true},
        // The transmitter's own failure.
        {"NFSK-ret-loterps.err",
         "Message|Falha na conexao com o servidor da prefeitura\r\nStackTrace|em Envio\r\n",
         "E92|-|-|-|-|-|-|-|Falha na conexao com o servidor da prefeitura|-", false},
    };
    // The month is written out because the kept answers in the table all carry an authorisation
    // time in March 2026, and that time decides the folder.
    const QString backup = pasta + QStringLiteral("/servidor/Backup NFSe/11222333000181/Autorizados/202603/");
    for (const Caso& c : casos) {
        fixtures::limpa({"MOV_NFSE"});
        // The row has both a request key and an access key, since some answers are named NFSK and
        // others NFSACESSO1. It belongs to operation 97010, whose provider is the one "Retorno" is
        // named after.
        fixtures::sql("insert into MOV_NFSE (ID_NF_COMERCIO, CD_CHAVE_ENVIO_DPS, CD_CHAVE_ACESSO_NFSE, CD_ST_LOTE, DS_MENSAGEM_LOTE) "
                      "values (97010, 'NFSK', 'NFSACESSO1', 'E92', 'antes')");
        fixtures::commit();
        // Removes the copy kept by an earlier case, so that a file found below comes from this
        // answer.
        QDir(pasta + QStringLiteral("/servidor/Backup NFSe")).removeRecursively();
        grava(QString::fromLatin1(c.arquivo), c.conteudo);
        EXPECT_EQ(VarreRetornosNFSe(banco), 1) << c.arquivo;
        // Each column has its own coalesce, as a single null would make the whole string null.
        // Times are compared as local time: the 10:11:12-03:00 of the national answer is stored as
        // 10:11:12.
        EXPECT_EQ(fixtures::le("select coalesce(CD_ST_LOTE, '-') || '|' || coalesce(CD_ST_NFSE, '-') || '|' || "
                               "coalesce(NR_NOTA_FISCAL, '-') || '|' || coalesce(CD_VERIFICACAO_NFSE, '-') || '|' || "
                               "coalesce(NO_PROTOCOLO_LOTE, '-') || '|' || coalesce(DH_RECEBTO_LOTE, '-') || '|' || "
                               "coalesce(DH_AUTORIZACAO_NFSE, '-') || '|' || coalesce(DH_AUTORIZACAO_CANCEL_NFSE, '-') || '|' || "
                               "coalesce(DS_MENSAGEM_LOTE, '-') || '|' || coalesce(DS_CORRECAO_LOTE, '-') from MOV_NFSE"),
                  QString::fromLatin1(c.colunas))
            << c.arquivo;
        // An answer that was written to its row must leave the folder, or the next pass would read
        // it again.
        EXPECT_FALSE(QFileInfo::exists(retorno + QString::fromLatin1(c.arquivo))) << c.arquivo;
        // Kept under the request key, whatever key named the answer.
        const QString guardado = backup + (QString::fromLatin1(c.arquivo).contains(QLatin1String("-ret-loterps"))
                                               ? QStringLiteral("NFSK-ret-loterps.xml")
                                               : QStringLiteral("NFSK-sitnfse.xml"));
        EXPECT_EQ(QFileInfo::exists(guardado), c.guardado) << c.arquivo;
    }

    // Not an answer: told, left where it is. An answer of no request: told.
    grava(QStringLiteral("X-ret-loterps.xml"), "<outro/>");
    // The layout of this second file is a known one, unlike the first; only its request key
    // matches no row. This separates the result Ilegivel from SemRegistro.
    grava(QStringLiteral("NFSDESCONHECIDA-ret-loterps.xml"), decl + "<EnviarLoteRpsResposta " + abrasf
                                                                  + "><Protocolo>1</Protocolo></EnviarLoteRpsResposta>");
    // Handed over one at a time and not by a pass over the folder, because the result for the
    // single file is what is compared. The file is checked afterwards, as an unreadable answer
    // stays for someone to look at.
    EXPECT_EQ(ProcessaRetornoNFSe(banco, retorno + QStringLiteral("X-ret-loterps.xml")), ResultadoRetornoNFSe::Ilegivel);
    EXPECT_TRUE(QFileInfo::exists(retorno + QStringLiteral("X-ret-loterps.xml")));
    EXPECT_EQ(ProcessaRetornoNFSe(banco, retorno + QStringLiteral("NFSDESCONHECIDA-ret-loterps.xml")),
              ResultadoRetornoNFSe::SemRegistro);
}

// The answers of Betha's DPS service (a company of city 4100400 issuing
// through the national system), in their SOAP envelope or as the bare body,
// with or without prefixes; and Betha's RPS lot answer in its envelope.
TEST_F(AcompanhamentoNFSeTest, MonitorReadsBethasDpsAnswers)
{
    // Betha's status answers do not say when the NFS-e was authorised or cancelled, so the
    // monitor's own time is stored. The clock is stopped to make that time predictable.
    shared::setRelogio([] { return QDateTime(QDate(2026, 3, 6), QTime(9, 30, 0)); });
    // Written as the database gives a timestamp in text, with four decimals, so it can take the
    // place of "@" in the expected columns.
    const QString agora = shared::agoraEmpresa().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) + QStringLiteral(".0000");
    const QString retorno = pasta + QStringLiteral("/11222333000181/Retorno/");
    QDir().mkpath(retorno);
    auto& banco = shared::mainConnection().IBDezeridi;
    const QByteArray decl = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    // The opening and closing of the SOAP envelope are kept apart so that a case can wrap its
    // answer in them or leave them out. Both forms have to be read alike.
    const QByteArray abre = "<soap:Envelope xmlns:soap=\"http://schemas.xmlsoap.org/soap/envelope/\"><soap:Body>";
    const QByteArray fecha = "</soap:Body></soap:Envelope>";
    const QByteArray ns = "xmlns:ns2=\"http://www.betha.com.br/e-nota-dps\"";
    // Betha gives the key without the "NFS" in front, and it is stored as received, both as
    // verification code and as access key.
    const QByteArray chave = "41004002211222333000181000000000000012603123456789";
    // The first answer shows two conversions: 10:00:01.076-03:00 is stored as 10:00:01.0000, and
    // the empty situation becomes E92. In the refusal, notice L000 is dropped and E022, the first
    // real error, becomes the situation.
    struct Caso {
        const char* arquivo;
        QByteArray conteudo;
        // As the national answers' columns, then CD_CHAVE_ACESSO_NFSE and DS_LINK_NFSE; "@" the monitor's reading.
        QByteArray colunas;
        bool guardado;
    } casos[] = {
        // The DPS received, to be validated.
        {"NFSK-ret-loterps.xml",
         decl + abre + "<ns2:RecepcionarDpsResposta " + ns + "><ns2:protocolo>608635427881452</ns2:protocolo>"
                "<ns2:dhRecebimento>2026-03-05T10:00:01.076-03:00</ns2:dhRecebimento><ns2:status>Aguardando validacao do "
                "ambiente nacional</ns2:status></ns2:RecepcionarDpsResposta>" + fecha,
         "E92|-|-|-|608635427881452|2026-03-05 10:00:01.0000|-|-|antes|-|NFSACESSO1|-", false},
        // The DPS refused, as the bare body: every message, the notices left out.
        {"NFSK-ret-loterps.xml",
         decl + "<RecepcionarDpsResposta xmlns=\"http://www.betha.com.br/e-nota-dps\"><protocolo></protocolo><status>Rejeitado"
                "</status><listaMensagens><mensagem><codigo>L000</codigo><mensagem>Aviso</mensagem></mensagem><mensagem><codigo>"
                "E022</codigo><mensagem>CNPJ do prestador invalido</mensagem><correcao>Verifique o CNPJ</correcao></mensagem>"
                "<mensagem><codigo>E001</codigo><mensagem>Atributo id ausente</mensagem></mensagem></listaMensagens>"
                "</RecepcionarDpsResposta>",
         "E022|-|-|-|-|-|-|-|E022 - CNPJ do prestador invalido; E001 - Atributo id ausente|Verifique o CNPJ|NFSACESSO1|-", false},
        // The status query: the NFS-e generated.
        {"NFSK-sitloterps.xml",
         decl + abre + "<ns2:ConsultarStatusDpsEmissaoResposta " + ns + "><ns2:statusProcessamento>Processado com sucesso"
                "</ns2:statusProcessamento><ns2:dataHoraRecebimento>2026-03-05T10:51:14-03:00</ns2:dataHoraRecebimento>"
                "<ns2:protocolo>608635427881452</ns2:protocolo><ns2:emissao><ns2:idDps>DPS1</ns2:idDps><ns2:chaveAcesso>" + chave
                + "</ns2:chaveAcesso><ns2:numeroDps>12</ns2:numeroDps><ns2:numeroNotaFiscal>198</ns2:numeroNotaFiscal><ns2:linkPdf>"
                  "https://nfse.example/198.pdf</ns2:linkPdf></ns2:emissao></ns2:ConsultarStatusDpsEmissaoResposta>" + fecha,
         QByteArray("100|100|198|") + chave + "|608635427881452|2026-03-05 10:51:14.0000|@|-|-|-|" + chave + "|https://nfse.example/198.pdf",
         true},
        // The status query: refused after validation.
        {"NFSK-sitloterps.xml",
         decl + "<ConsultarStatusDpsEmissaoResposta xmlns=\"http://www.betha.com.br/e-nota-dps\"><statusProcessamento>"
                "Processado com erro</statusProcessamento><protocolo>608635427881452</protocolo><mensagemErro>Prazo expirado"
                "</mensagemErro></ConsultarStatusDpsEmissaoResposta>",
         "-|-|-|-|608635427881452|-|-|-|Prazo expirado|-|NFSACESSO1|-", false},
        // The status query: still waiting, the lot waits.
        {"NFSK-sitloterps.xml",
         decl + "<ConsultarStatusDpsEmissaoResposta xmlns=\"http://www.betha.com.br/e-nota-dps\"><statusProcessamento>"
                "Aguardando processamento</statusProcessamento><protocolo>608635427881452</protocolo>"
                "</ConsultarStatusDpsEmissaoResposta>",
         "E92|-|-|-|608635427881452|-|-|-|antes|-|NFSACESSO1|-", false},
        // The cancellation received, then its status query done.
        {"NFSK-cannfse.xml",
         decl + abre + "<ns2:RecepcionarEventoCancelamentoResposta " + ns + "><ns2:protocolo>77001</ns2:protocolo>"
                "<ns2:dhRecebimento>2026-03-07T12:22:09-03:00</ns2:dhRecebimento><ns2:status>Nao processado</ns2:status>"
                "</ns2:RecepcionarEventoCancelamentoResposta>" + fecha,
         "-|-|-|-|77001|2026-03-07 12:22:09.0000|-|-|antes|-|NFSACESSO1|-", false},
        {"NFSK-sitloterps.xml",
         decl + "<ConsultarStatusDpsCancelamentoResposta xmlns=\"http://www.betha.com.br/e-nota-dps\"><statusProcessamento>"
                "Processado com sucesso</statusProcessamento><protocolo>77001</protocolo><idCancelamento>C1</idCancelamento>"
                "</ConsultarStatusDpsCancelamentoResposta>",
         "-|-|-|-|77001|-|-|@|antes|-|NFSACESSO1|-", false},
        // Betha's RPS lot received, in the envelope of its web service.
        {"NFSK-ret-loterps.xml",
         decl + abre + "<ns2:EnviarLoteRpsEnvioResponse xmlns:ns2=\"http://www.betha.com.br/e-nota-contribuinte-ws\">"
                "<EnviarLoteRpsResposta><NumeroLote>12</NumeroLote><DataRecebimento>2026-03-05T10:00:00</DataRecebimento>"
                "<Protocolo>PRT0002</Protocolo></EnviarLoteRpsResposta></ns2:EnviarLoteRpsEnvioResponse>" + fecha,
         "-|-|-|-|PRT0002|2026-03-05 10:00:00.0000|-|-|antes|-|NFSACESSO1|-", false},
    };
    // The clock stands still, so the month can be worked out once, before the loop. The answer
    // arrives as NFSK-sitloterps.xml but is kept under the "-sitnfse.xml" name.
    const QString backup = pasta + QStringLiteral("/servidor/Backup NFSe/11222333000181/Autorizados/")
                           + shared::agoraEmpresa().toString(QStringLiteral("yyyyMM")) + QStringLiteral("/NFSK-sitnfse.xml");
    for (const Caso& c : casos) {
        fixtures::limpa({"MOV_NFSE"});
        // As the lot was sent: no situation until an answer tells one.
        fixtures::sql("insert into MOV_NFSE (ID_NF_COMERCIO, CD_CHAVE_ENVIO_DPS, CD_CHAVE_ACESSO_NFSE, DS_MENSAGEM_LOTE) "
                      "values (97010, 'NFSK', 'NFSACESSO1', 'antes')");
        fixtures::commit();
        // Without this the file kept by the successful status query would still be there for the
        // cases after it, which must keep nothing.
        QDir(pasta + QStringLiteral("/servidor/Backup NFSe")).removeRecursively();
        // The clock stands still: no two claimed answers of one name.
        QDir(retorno + QStringLiteral("OK")).removeRecursively();
        QFile f(retorno + QString::fromLatin1(c.arquivo));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(c.conteudo);
        // Closed explicitly because the monitor reads the file while `f` is still in scope;
        // unwritten data would otherwise be lacking.
        f.close();
        EXPECT_EQ(VarreRetornosNFSe(banco), 1) << c.arquivo;
        // Ten columns as for the national answers, followed by the access key and the link.
        // NFSACESSO1 remains in the cases that bring no new key.
        EXPECT_EQ(fixtures::le("select coalesce(CD_ST_LOTE, '-') || '|' || coalesce(CD_ST_NFSE, '-') || '|' || "
                               "coalesce(NR_NOTA_FISCAL, '-') || '|' || coalesce(CD_VERIFICACAO_NFSE, '-') || '|' || "
                               "coalesce(NO_PROTOCOLO_LOTE, '-') || '|' || coalesce(DH_RECEBTO_LOTE, '-') || '|' || "
                               "coalesce(DH_AUTORIZACAO_NFSE, '-') || '|' || coalesce(DH_AUTORIZACAO_CANCEL_NFSE, '-') || '|' || "
                               "coalesce(DS_MENSAGEM_LOTE, '-') || '|' || coalesce(DS_CORRECAO_LOTE, '-') || '|' || "
                               "coalesce(CD_CHAVE_ACESSO_NFSE, '-') || '|' || coalesce(DS_LINK_NFSE, '-') from MOV_NFSE"),
                  QString::fromLatin1(c.colunas).replace(QLatin1Char('@'), agora))
            << c.arquivo;
        // Sent with or without the envelope, a recognised answer is claimed and moved out of
        // "Retorno".
        EXPECT_FALSE(QFileInfo::exists(retorno + QString::fromLatin1(c.arquivo))) << c.arquivo;
        // The path is the same for all the cases, so it also proves that waiting, refused and
        // cancellation answers are not kept for the print.
        EXPECT_EQ(QFileInfo::exists(backup), c.guardado) << c.arquivo;
    }
}

}  // namespace
