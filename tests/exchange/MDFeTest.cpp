/*
 * Runs the MDF-e life cycle (closing, numbering, access key, request files, answers, events,
 * printing, searches) against a real test database and a work folder on disk. MDFeEmissao sets up
 * the rows, parameters and folders shared by the tests, and the classes derived from it change the
 * starting state for answers, workflow and concurrent numbering. A test typically changes rows
 * with plain SQL, calls an exchange function on the main transaction, then reads back the control
 * row, the written XML or the message shown with a refusal. Most changes are never committed, so
 * the rollback at the end of a test restores the rows; process-wide hooks such as the clock and
 * the code generator are put back by TearDown. The tests that commit are in suites of their own.
 */
#include "exchange/UnEncerramentoMDFeAvulso.h"
#include "exchange/UnFluxoMDFe.h"
#include "exchange/UnRegistroNFe.h"
#include "exchange/UnMDFe.h"
#include "exchange/UnMonitorRetornoMDFe.h"
#include "exchange/UnNFeOperacao.h"
#include "exchange/UnSolicitacaoNFe.h"
#include "fiscal/UnTextoXML.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "support/Esquemas.h"
#include "support/Referencias.h"
#include "support/TestDatabase.h"
#include "support/TestTransmitter.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <QThread>

#include <atomic>
#include <functional>
#include <thread>
#include <optional>

namespace {

using platform::ui::Script;

// Empty when the text validates against the schema; the validator's
// complaint otherwise; nullopt when the check is left out (see Referencias).
std::optional<QString> validaXml(const QString& pasta, const QString& xml, const QString& esquema)
{
    // The schema set is prepared inside the work folder, which SetUp empties, so it is made again
    // for each test that validates. An empty answer is handed on as an empty schema path, leaving
    // it to validaEsquema to decide whether the check is left out or reported.
    const QString esquemas = testsupport::esquemasSemAssinatura(QStringLiteral("mdfe-v3_0"), pasta + QStringLiteral("/xsd"));
    const QString arquivo = pasta + QStringLiteral("/valida.xml");
    QFile f(arquivo);
    // A write failure comes back as text, just like a validator complaint. valida compares the
    // result with an empty string, so a full disk fails the test instead of passing as "no
    // complaint".
    if (!f.open(QIODevice::WriteOnly) || f.write(xml.toUtf8()) < 0)
        return QStringLiteral("cannot write ") + arquivo;
    // Closing flushes the buffered text. validaEsquema receives the file's path and not its
    // contents, so without this it could read a truncated document.
    f.close();
    return testsupport::validaEsquema(arquivo, esquemas.isEmpty() ? QString() : esquemas + QLatin1Char('/') + esquema);
}

// A group of a request as a document of its own in the MDF-e namespace
// (the modal and the event details are open content of the main schemas).
QString grupoMDFe(const QString& xml, const QString& nome)
{
    // The match is greedy and crosses line breaks: it runs from the first opening tag to the last
    // closing tag of that name. This suits groups that occur once; with two of them, everything
    // between would be taken too. The opening tag must carry no attributes. When the group is
    // absent, captured(0) is empty and just the XML declaration is returned, in which valores
    // finds nothing.
    const QRegularExpression re(QStringLiteral("<%1>.*</%1>").arg(nome), QRegularExpression::DotMatchesEverythingOption);
    return QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n")
           + re.match(xml).captured(0).replace(QStringLiteral("<%1>").arg(nome),
                                                QStringLiteral("<%1 xmlns=\"http://www.portalfiscal.inf.br/mdfe\">").arg(nome));
}

// A file that cannot be opened reads as empty text and raises no error here. Callers notice it
// through their own expectations, for example the ASSERT_FALSE on an empty request or the check of
// the CSV header.
QString lido(const QString& arquivo)
{
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// Collects the text of the elements with this name in document order, which is why expected lists
// depend on order. Elements holding child elements or attributes do not match, and entities stay
// as written. A missing tag gives an empty list, so comparing with a list of one value checks both
// that the tag is present and that it is not repeated.
QStringList valores(const QString& xml, const QString& tag)
{
    QStringList l;
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>").arg(tag));
    for (auto it = re.globalMatch(xml); it.hasNext();)
        l << it.next().captured(1);
    return l;
}

// Builds a complete NF-e key for a note number. The fixed start has 25 digits (state 41, month
// 2603, the CNPJ, model 55, series 001), the number takes nine and the tail nine more: 25 + 9 + 9
// = 43, and the check digit makes 44. Number 500 becomes "000000500". The same number gives the
// same key every time, so tests can call this again to find a row or file the fixture created.
QString chaveNFe(int numero)
{
    const QString base = QStringLiteral("4126031122233300018155001") + QString::number(numero).rightJustified(9, QLatin1Char('0'))
                         + QStringLiteral("100000007");
    return base + QString::number(CalcularDigitoChaveAcesso(base));
}

// Takes the printer's place behind setImpressoraDANFE: it prints nothing, reports success and
// keeps the parameters of each call. Tests count the calls to prove that a print did or did not
// happen. The hook is process-wide, so a test that installs one has to reset it with nullptr, or
// later tests would print into it.
class ImpressoraTeste : public exchange::ImpressoraDANFE {
public:
    bool imprime(const QStringList& parametros) override
    {
        chamadas.push_back(parametros);
        return true;
    }
    // One entry per call, in call order. For an MDF-e the first parameter is "ARQUIVO=" followed
    // by the path of the authorised copy.
    std::vector<QStringList> chamadas;
};

// Company 100 (PR, Curitiba, CNPJ 11222333000181, IE) issues MDF-e 1
// (series "1", number 123, March 2026) with vehicle 10 (wheel and body
// types), driver 200, from PR over SP to MG (Belo Horizonte), carrying the
// NF-e 500 to 502 to São Paulo and 503 to Belo Horizonte. The parameters
// give normal emission in homologation, the MDF-e root in a work folder.
class MDFeEmissao : public testsupport::DatabaseSuite {
protected:
    // Runs once per suite, and again for each class derived from this one, because each is a test
    // suite of its own. Persons, cities and vehicles are inserted before the rows that refer to
    // them.
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        // Several values are awkward on purpose. The company name holds "&", "<", ">" and an
        // accent, the state registration and the driver's CPF have punctuation, and company 120
        // has letters in its CNPJ. Company 110 is not marked as an MDF-e emitter. Later
        // expectations show how each of these is cleaned or refused, so tidying the values here
        // would empty those checks.
        testsupport::execute({
            "insert into FIX_ST_ESTADO (ID_ST_ESTADO, DS_ST_ESTADO) values (2, 'ESTADO')",
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (1, 'BRASIL', 1058)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('PR', 'PARANA', 2, 1, 41)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('SP', 'SAO PAULO', 2, 1, 35)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('MG', 'MINAS GERAIS', 2, 1, 31)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (1, 'CURITIBA', 'PR', 4106902)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (2, 'SÃO PAULO', 'SP', 3550308)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (3, 'BELO HORIZONTE', 'MG', 3106200)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (5, 'UBERLANDIA', 'MG', 3170206)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG, ST_EMITENTE_MDFE)"
            " values (100, 'Cereais & Grãos <Ltda>', 'CEREAIS', 'J', '11222333000181', '90.123.456-78', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA)"
            " values (101, 100, '01000000', 1, 'Rua XV', '100', 'Centro', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NO_FONE, ST_FONE_PRINCIPAL)"
            " values (102, 100, 'Expedicao', '(41) 3333-4444', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF, ST_EMITENTE_MDFE) values (110, 'Outra', 'J',"
            " '11222333000262', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF, ST_EMITENTE_MDFE) values (120, 'Nova', 'J',"
            " '12ABC34501DE35', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF) values (200, 'José Motorista', 'ZE',"
            " 'F', '529.982.247-25')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, TP_PESSOA, NO_CNPJ_CPF) values (210, 'Maria Condutora',"
            " 'MARIA', 'F', '111.444.777-35')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF) values (300, 'Contratante SA', 'J', '11444777000161')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF) values (310, 'Contratante PF', 'F', '52998224725')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF) values (400, 'Contabil', 'J', '33444555000166')",
            "insert into CAD_VEICULO (ID_VEICULO, DS_PLACA_VEICULO, VL_TARA_VEICULO, ID_TIPO_RODADO, ID_TIPO_CARROCERIA,"
            " SG_ESTADO_LICENCIADO, ID_CONDUTOR) values (10, 'ABC1D23', 8000, -81001, -82002, 'PR', 200)",
            "insert into CAD_VEICULO_REBOQUE (ID_VEICULO_REBOQUE, DS_PLACA_VEICULO, VL_TARA_VEICULO, VL_CAPACIDADE_VEIC,"
            " ID_TIPO_CARROCERIA, SG_ESTADO_LICENCIADO, ID_TP_PROPRIETARIO) values (20, 'XYZ9876', 3000, 20000, -82001, 'PR', -83002)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP)"
            " values (21, 'V', 'VENDA', 2, '5102')",
            "insert into MOV_MDF (ID_MDF, ID_EMPRESA, DS_SERIE_MDF, NO_DOC_MDF, SG_ESTADO_EMIT, SG_ESTADO_INI, SG_ESTADO_FIM,"
            " ID_CIDADE_CARREGAMENTO, ID_CIDADE_DESCARREGAMENTO, ID_END_PESSOA_EMIT, ID_VEICULO, ID_CONDUTOR, VL_TOTAL_CARGA,"
            " VL_PESO_TOTAL_TRANSP, QT_NFE, DT_EMISSAO_MDF, HR_EMISSAO_MDF, DS_PERCURSO, ID_ST_MDF)"
            " values (1, 100, '1', 123, 'PR', 'PR', 'MG', 1, 3, 101, 10, 200, 12.5, 980, 4, '2026-03-10', '10:00:00', 'SP;', 2)",
        });
        // NF-e 500 to 502 are delivered in city 5 (Uberlândia) and 503 in city 3 (Belo Horizonte),
        // both in MG, the manifest's final state. Their sums equal the totals typed in MOV_MDF: 3
        // x 2.5 + 5 = 12.5 in value and 4 x 245 = 980 in weight. The NF-e row takes the same id as
        // its commercial note, and the links to MDF-e 1 are numbered 1 to 4.
        for (int i = 0; i < 4; ++i)
            testsupport::execute({
                QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                               " ID_ST_NF, DT_EMISSAO, ID_TP_MOV_ESTOQUE, SG_ESTADO, NR_NOTA_FISCAL, ID_CIDADE_ENTREGA, VL_TOTAL_PESO_BRUT,"
                               " VL_TOTAL_NF) values (%1, 100, 21, 300, 3, '2026-03-09', 2, 'PR', %1, %2, 245, %3)")
                    .arg(500 + i)
                    .arg(i < 3 ? 5 : 3)
                    .arg(i < 3 ? QStringLiteral("2.5") : QStringLiteral("5")),
                QStringLiteral("insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (%1, %1, 'NFe%2')")
                    .arg(500 + i)
                    .arg(chaveNFe(500 + i)),
                QStringLiteral("insert into MOV_MDF_DOC (ID_MDF_DOC, ID_MDF, ID_NF_COMERCIO) values (%1, 1, %2)").arg(i + 1).arg(500 + i),
            });
        // The commit makes these rows the base that a rollback returns to. Without it the first
        // TearDown, or the first rollback inside a loop of cases, would remove them for the tests
        // that follow.
        shared::mainConnection().IBTransaction.commit();
    }
    // Besides running before each test, this is called by hand after a rollback in the middle of
    // one. The rollback also undoes the parameter update below, and files are untouched by
    // transactions, so both have to be set up again before the next case.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        // envio() is built from pasta_, so this has to be assigned before the folders are made.
        // The folder is then removed with all its contents, so no request, answer or backup of an
        // earlier test can satisfy a file check.
        pasta_ = testsupport::workFolder(QStringLiteral("mdfe"));
        QDir(pasta_).removeRecursively();
        // The sending folder must exist beforehand: the checks of the stand-alone closing refuse
        // to go on when it is missing. StandAloneClosingChecksAnswerAndClosedStatus relies on this
        // by moving the root to a folder that was never created.
        QDir().mkpath(envio());
        QDir().mkpath(pasta_ + QStringLiteral("/dados"));
        // The folder of this ini file is also where the tests look for the backups ("dados/Backup
        // MDFe" and "dados/Backup NFe"). Moving the file means moving those expectations and the
        // second folder given to TestTransmitter as well.
        QFile ini(pasta_ + QStringLiteral("/dados/Base.ini"));
        ini.open(QIODevice::WriteOnly);
        ini.write("[Database]\n");
        ini.close();
        shared::setServerIniSource([this] { return pasta_ + QStringLiteral("/dados/Base.ini"); });
        // This update stays in the open transaction, so it is lost on rollback. The zone and the
        // daylight saving flag are what make event times come out as -03:00. The technical contact
        // is set to null so that no infRespTec group appears unless a test fills it in.
        sql(QStringLiteral("update TAB_PARAMETRO set ID_FORMA_EMISSAO_NFE = -255, ID_AMBIENTE_NFE = -263,"
                           " NM_CAMINHO_RAIZ_MDFE = '%1/raiz', ID_FUSO_HORARIO = -284, ST_HORARIO_DE_VERAO = 'N',"
                           " NO_CNPJ_RESP_TEC = null, NM_CONTATO_RESP_TEC = null, DS_EMAIL_RESP_TEC = null, NO_FONE_RESP_TEC = null")
                .arg(pasta_));
        shared::networkTimeSettings().servers.clear();
        // The numeric code of a key is otherwise drawn anew, so whole keys could not be compared
        // with fixed texts. Here it always gives 45, written as "00000045" in the key.
        exchange::setGeradorCodigoNumerico([] { return 45; });
        // Messages are recorded by Script from here on, and refusal reads the last of them.
        // Clearing removes whatever an earlier test left in the list.
        Script::install();
        Script::clearShown();
    }
    // Takes back the process-wide hooks, including a clock a test may have set. The ini source
    // captures this object, so leaving it installed would let later code call into a destroyed
    // fixture. The transaction is checked first because a test may have ended it with a commit,
    // and a rollback needs an active one.
    void TearDown() override
    {
        exchange::setGeradorCodigoNumerico({});
        testsupport::instalaRelogioDoAmbiente();
        shared::setServerIniSource({});
        Script::uninstall();
        if (shared::mainConnection().IBTransaction.active())
            shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
    static void sql(const QString& s) { testsupport::execute({s}); }
    static platform::db::Transaction& tr() { return shared::mainConnection().IBTransaction; }
    // Reads one column or SQL expression of MDF-e 1's control row. The text is placed in the
    // select as it stands, which lets tests pass concatenations and coalesce. A database NULL
    // comes back as the text "null", so "not filled" is compared with "null" and not with an empty
    // string.
    static QString mdfe(const char* coluna)
    {
        return testsupport::readValue(QStringLiteral("select %1 from mov_mdfe where id_mdf = 1").arg(QLatin1String(coluna)));
    }
    QString envio() const { return pasta_ + QStringLiteral("/raiz/11222333000181/Envio"); }
    QStringList arquivos() const { return QDir(envio()).entryList(QDir::Files); }
    // The order matters: the first call writes the control row in MOV_MDFE and the second stores
    // the key in it. It can be repeated on the same MDF-e without adding a row. The state of
    // MOV_MDF is not what it is about; the fixture already has the MDF-e in state 2, closed.
    static void fecha()
    {
        exchange::GravarMovMDFe(tr(), 1);
        exchange::GerarChaveAcessoMDFe(tr(), 1);
    }
    // Runs an action that may be refused and turns the outcome into text: empty when it passed,
    // the last message shown when it aborted, "<silent>" when it aborted without one. Clearing
    // first keeps an older message from being taken for this one. Other exception types are not
    // caught and fail the test. A notice shown without an abort still counts as passed.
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
    // Writes MDF-e 1 and answers the request (empty when refused).
    QString gera()
    {
        // An unexpected refusal is reported with ADD_FAILURE because a fatal assertion cannot be
        // used in a function that returns a value. The caller goes on with an empty text, so a
        // test that needs the content should assert that it is not empty.
        try {
            return lido(exchange::GerarArquivoMDFe(tr(), 1));
        } catch (const platform::SilentAbort&) {
            ADD_FAILURE() << "refused: " << (Script::shown().empty() ? std::string() : Script::shown().back().text.toStdString());
        }
        return {};
    }
    // The ASSERT leaves just this helper; the calling test continues after it. A check that was
    // left out has no value and so fails here too, instead of passing unnoticed. The XML is
    // printed with the complaint, since the work folder is emptied by the next SetUp.
    void valida(const QString& xml, const QString& esquema)
    {
        const auto erro = validaXml(pasta_, xml, esquema);
        ASSERT_TRUE(erro.has_value());
        EXPECT_EQ(*erro, QString()) << qPrintable(xml);
    }
    // Root of everything the test writes: "raiz" for requests and "dados" for the ini file and the
    // backups, with schemas, CSV and workbook beside them. It is the same path for all tests of
    // this family, so two runs sharing it would remove each other's files.
    QString pasta_;
};

TEST_F(MDFeEmissao, KeyComposedFromPaddedPiecesAndKeptOnceSent)
{
    // The expected key splits into 41, 2603, 11222333000181, 58, 001, 000000123, 1, 00000045 and
    // the check digit 1. The digit follows modulus 11: weights 2 to 9 repeated from the right give
    // the sum 373, 373 mod 11 is 10, and 11 - 10 = 1.
    fecha();
    // Series "1" as "001", number 123 in nine digits, model 58, code 45.
    EXPECT_EQ(mdfe("cd_chave_acesso_mdfe"), QStringLiteral("MDFe41260311222333000181580010000001231000000451"));
    EXPECT_EQ(mdfe("no_cod_numerico_mdfe"), QStringLiteral("45"));
    EXPECT_EQ(mdfe("id_tp_emitente_mdfe"), QStringLiteral("2"));
    EXPECT_EQ(mdfe("no_versao_layout_mdfe"), QStringLiteral("1.00"));

    // A second request keeps key and code, even with another code drawn.
    exchange::setGeradorCodigoNumerico([] { return 99; });
    fecha();
    EXPECT_EQ(mdfe("cd_chave_acesso_mdfe"), QStringLiteral("MDFe41260311222333000181580010000001231000000451"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from mov_mdfe")), QStringLiteral("1"));

    // Before any request the key follows a new number, with its code.
    sql("update MOV_MDF set NO_DOC_MDF = 124, DS_SERIE_MDF = '001' where ID_MDF = 1");
    fecha();
    // mid(4) skips the "MDFe" prefix and 43 leaves out the check digit, which is verified on the
    // next line by ChaveAcessoValida. The code in the key is still 45 although the generator now
    // answers 99: a new number rebuilds the key, but with the code already stored in the control
    // row.
    const QString chave = mdfe("cd_chave_acesso_mdfe");
    EXPECT_EQ(chave.mid(4, 43), QStringLiteral("4126031122233300018158001000000124100000045"));
    EXPECT_TRUE(ChaveAcessoValida(chave.mid(4)));
    // "001" gathered as series 1, the code as eight digits.
    const exchange::DadosMDFe d = exchange::CarregarDadosMDFe(tr(), 1);
    EXPECT_EQ(d.serie, QStringLiteral("1"));
    EXPECT_EQ(d.cMDF, QStringLiteral("00000045"));
    EXPECT_EQ(d.cDV, chave.right(1));

    // Once the request is written the key stays.
    gera();
    // Writing the request fills dh_envio_mdfe, and from then on a changed number no longer reaches
    // the key. If the key followed number 125, the file already handed over and the answer to it
    // could not be matched with this control row any more.
    sql("update MOV_MDF set NO_DOC_MDF = 125 where ID_MDF = 1");
    fecha();
    EXPECT_EQ(mdfe("cd_chave_acesso_mdfe"), chave);
}

TEST_F(MDFeEmissao, KeyPiecesAndEmitterRefusals)
{
    // The first case has a CNPJ with 12 digits and shows the padding: "222333000181" enters the
    // key as "00222333000181". In the key column it starts at position 10, after "MDFe", the state
    // and the year and month (4 + 2 + 4). The others cannot be written as digits: a series with a
    // letter, a negative series and a CNPJ with letters.
    const struct {
        const char* mudanca;
        const char* mensagem;  // empty: accepted
        const char* cnpjNaChave;
    } casos[] = {
        {"update CAD_PESSOA set NO_CNPJ_CPF = '222333000181' where ID_PESSOA = 100", "", "00222333000181"},
        {"update MOV_MDF set DS_SERIE_MDF = 'A1' where ID_MDF = 1", "a série", ""},
        {"update MOV_MDF set DS_SERIE_MDF = '-1' where ID_MDF = 1", "a série", ""},
        {"update MOV_MDF set ID_EMPRESA = 120 where ID_MDF = 1", "somente números", ""},
    };
    for (const auto& c : casos) {
        sql(QString::fromUtf8(c.mudanca));
        // Company 120 has no address in the fixture; this one is added for the case that makes it
        // the emitter and disappears with the rollback at the end of the round.
        sql("update or insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO,"
            " ST_FATURA) values (121, 120, '80000000', 1, 'Rua A', '1', 'Centro', 'S') matching (ID_END_PESSOA)");
        // The control row is written outside refusal because this step is expected to pass in
        // every case. The refused key generation must then leave that row with its key still null,
        // which is checked below.
        exchange::GravarMovMDFe(tr(), 1);
        const QString recusa = refusal([] { exchange::GerarChaveAcessoMDFe(tr(), 1); });
        if (*c.mensagem) {
            EXPECT_TRUE(recusa.contains(QString::fromUtf8(c.mensagem))) << c.mudanca << " " << recusa.toStdString();
            EXPECT_EQ(mdfe("cd_chave_acesso_mdfe"), QStringLiteral("null")) << c.mudanca;
        } else {
            EXPECT_EQ(recusa, QString());
            EXPECT_EQ(mdfe("cd_chave_acesso_mdfe").mid(10, 14), QString::fromLatin1(c.cnpjNaChave));
        }
        // Both calls are needed. The rollback removes the changed row, but also the parameters of
        // the test, and SetUp puts those back along with a clean folder. A case therefore never
        // sees the change of the one before it.
        tr().rollback();
        SetUp();
    }
    EXPECT_EQ(exchange::ValidarEmitenteMDFe(tr(), 100), QStringLiteral("11222333000181"));
    EXPECT_EQ(refusal([] { exchange::ValidarEmitenteMDFe(tr(), 110); }),
              QStringLiteral("A nossa empresa não está marcada como emitente de MDF-e."));
    EXPECT_TRUE(refusal([] { exchange::ValidarEmitenteMDFe(tr(), 120); }).contains(QStringLiteral("12ABC34501DE35")));
    sql("update TAB_PARAMETRO set ID_AMBIENTE_NFE = null");
    EXPECT_NE(refusal([] { exchange::GravarMovMDFe(tr(), 2); }), QString());
}

TEST_F(MDFeEmissao, RequestValidatesAndCarriesTheRecord)
{
    fecha();
    // gera reports a refusal but returns an empty text, so the ASSERT stops the test here. Without
    // it, each of the many content checks below would fail as well and hide the cause.
    const QString xml = gera();
    ASSERT_FALSE(xml.isEmpty());
    EXPECT_EQ(arquivos(), QStringList{QStringLiteral("MDFe41260311222333000181580010000001231000000451-mdfe.xml")});
    valida(xml, QStringLiteral("mdfe_v3.00.xsd"));
    valida(grupoMDFe(xml, QStringLiteral("rodo")), QStringLiteral("mdfeModalRodoviario_v3.00.xsd"));

    EXPECT_TRUE(xml.contains(QStringLiteral("\r\n")));
    EXPECT_EQ(valores(xml, QStringLiteral("UFPer")), QStringList{QStringLiteral("SP")});
    EXPECT_EQ(valores(xml, QStringLiteral("vCarga")), QStringList{QStringLiteral("12.50")});
    EXPECT_EQ(valores(xml, QStringLiteral("qCarga")), QStringList{QStringLiteral("980.0000")});
    EXPECT_EQ(valores(xml, QStringLiteral("cUnid")), QStringList{QStringLiteral("01")});
    // Value and weight not typed: those of the four NF-e carried.
    sql("update MOV_MDF set VL_TOTAL_CARGA = 0, VL_PESO_TOTAL_TRANSP = null where ID_MDF = 1");
    sql("update MOV_NF_COMERCIO set VL_TOTAL_PESO_BRUT = 166.541 where ID_NF_COMERCIO = 500");
    // Zero and null both count as "not typed", and the totals are summed from the notes: 166.541 +
    // 3 x 245 = 901.541, written with four decimals as 901.5410, and 3 x 2.5 + 5 = 12.50. The
    // result is kept in a variable of its own; the checks that follow still look at the first
    // request in xml.
    const QString semTotais = lido(exchange::GerarArquivoMDFe(tr(), 1));
    EXPECT_EQ(valores(semTotais, QStringLiteral("vCarga")), QStringList{QStringLiteral("12.50")});
    EXPECT_EQ(valores(semTotais, QStringLiteral("qCarga")), QStringList{QStringLiteral("901.5410")});
    EXPECT_EQ(valores(xml, QStringLiteral("serie")), QStringList{QStringLiteral("1")});
    EXPECT_EQ(valores(xml, QStringLiteral("tpRod")), QStringList{QStringLiteral("01")});
    EXPECT_EQ(valores(xml, QStringLiteral("tpCar")), QStringList{QStringLiteral("02")});
    EXPECT_EQ(valores(xml, QStringLiteral("CEP")), QStringList{QStringLiteral("01000000")});
    EXPECT_EQ(valores(xml, QStringLiteral("IE")), QStringList{QStringLiteral("9012345678")});
    EXPECT_EQ(valores(xml, QStringLiteral("cMunCarrega")), QStringList{QStringLiteral("4106902")});
    // Belo Horizonte comes first although its note, 503, was the last one linked, so the order of
    // the groups is not that of MOV_MDF_DOC. The counts 1 and 3 checked below follow the same
    // order.
    EXPECT_EQ(valores(xml, QStringLiteral("cMunDescarga")), (QStringList{QStringLiteral("3106200"), QStringLiteral("3170206")}));
    // Two municipalities with one and three NF-e.
    const QRegularExpression municipio(QStringLiteral("<infMunDescarga>(.*?)</infMunDescarga>"),
                                       QRegularExpression::DotMatchesEverythingOption);
    // The lazy (.*?) ends each match at its own closing tag. A greedy one would join both
    // municipalities into a single match and give the list {4} instead of {1, 3}.
    QList<int> notas;
    for (auto it = municipio.globalMatch(xml); it.hasNext();)
        notas << valores(it.next().captured(1), QStringLiteral("chNFe")).size();
    EXPECT_EQ(notas, (QList<int>{1, 3}));
    // The escaped name; no trailer, accountant or notes: no group.
    EXPECT_EQ(valores(xml, QStringLiteral("xNome")).first(), QStringLiteral("Cereais e Graos (Ltda)"));
    // The tags are searched with their closing bracket, so a longer name that starts the same is
    // not found by mistake. infRespTec is missing because SetUp clears the technical contact.
    for (const char* ausente : {"veicReboque", "autXML", "infAdic", "infANTT", "infRespTec"})
        EXPECT_FALSE(xml.contains(QStringLiteral("<%1>").arg(QLatin1String(ausente)))) << ausente;
    EXPECT_FALSE(mdfe("dh_envio_mdfe").isEmpty());
    EXPECT_NE(mdfe("dh_envio_mdfe"), QStringLiteral("null"));
}

TEST_F(MDFeEmissao, OptionalGroupsRouteAndCIOT)
{
    // A route typed with blanks and small letters and empty items, a
    // trailer, two CIOT (a CPF and a CNPJ), the accountant and notes.
    sql("update MOV_MDF set DS_PERCURSO = ' sp; ;mg', ID_VEICULO_REBOQUE = 20, TX_OBSERVACOES = 'Carga & descarga',"
        " TX_MSG_FISCO = 'Fisco' where ID_MDF = 1");
    // The CIOT "222222222222" is stored first and must come out second: the request does not
    // simply follow the order of insertion. One contracting party is a person and the other a
    // company, so the infANTT group has to carry one CPF and one CNPJ.
    sql("insert into MOV_MDF_CIOT (ID_MDF_CIOT, ID_MDF, DS_NUMERO_CIOT, ID_TOMADOR_SERVICO) values (1, 1, '222222222222', 300)");
    sql("insert into MOV_MDF_CIOT (ID_MDF_CIOT, ID_MDF, DS_NUMERO_CIOT, ID_TOMADOR_SERVICO) values (2, 1, '111111111111', 310)");
    sql("insert into CAD_PESSOA_EFD (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, ID_ESCRITORIO_CONTAB) values (1, 100, 400)");
    sql("update TAB_PARAMETRO set NO_CNPJ_RESP_TEC = '11222333000181', NM_CONTATO_RESP_TEC = 'Suporte',"
        " DS_EMAIL_RESP_TEC = 'suporte@exemplo.com.br', NO_FONE_RESP_TEC = '4133334444'");
    fecha();
    const QString xml = gera();
    valida(xml, QStringLiteral("mdfe_v3.00.xsd"));
    valida(grupoMDFe(xml, QStringLiteral("rodo")), QStringLiteral("mdfeModalRodoviario_v3.00.xsd"));
    // MG is accepted in the route here although it is also the final state of the manifest.
    // Writing the request just cleans the list; the rule against repeating the first or last state
    // belongs to AplicarRegraPercursoMDFe, tested in RouteOfStates.
    EXPECT_EQ(valores(xml, QStringLiteral("UFPer")), (QStringList{QStringLiteral("SP"), QStringLiteral("MG")}));
    EXPECT_EQ(valores(xml, QStringLiteral("CIOT")), (QStringList{QStringLiteral("111111111111"), QStringLiteral("222222222222")}));
    const QString antt = grupoMDFe(xml, QStringLiteral("infANTT"));
    EXPECT_EQ(valores(antt, QStringLiteral("CPF")), QStringList{QStringLiteral("52998224725")});
    EXPECT_EQ(valores(antt, QStringLiteral("CNPJ")), QStringList{QStringLiteral("11444777000161")});
    EXPECT_EQ(valores(grupoMDFe(xml, QStringLiteral("veicReboque")), QStringLiteral("capKG")), QStringList{QStringLiteral("20000")});
    EXPECT_EQ(valores(grupoMDFe(xml, QStringLiteral("autXML")), QStringLiteral("CNPJ")), QStringList{QStringLiteral("33444555000166")});
    EXPECT_EQ(valores(xml, QStringLiteral("infCpl")), QStringList{QStringLiteral("Carga e descarga")});
    EXPECT_EQ(valores(xml, QStringLiteral("infAdFisco")), QStringList{QStringLiteral("Fisco")});
    EXPECT_TRUE(xml.contains(QStringLiteral("<infRespTec>")));

    // An empty route: no group.
    sql("update MOV_MDF set DS_PERCURSO = '' where ID_MDF = 1");
    EXPECT_FALSE(lido(exchange::GerarArquivoMDFe(tr(), 1)).contains(QStringLiteral("infPercurso")));
    // The cleaned form ends each state with a semicolon, including the last: "SP; MG;" becomes
    // "SP;MG;". Empty items are dropped, so ";;" becomes an empty route, which writes no
    // infPercurso group at all.
    EXPECT_EQ(exchange::NormalizarPercursoMDFe(QStringLiteral("SP; MG;")), QStringLiteral("SP;MG;"));
    EXPECT_EQ(exchange::NormalizarPercursoMDFe(QStringLiteral(";;")), QString());
}

TEST_F(MDFeEmissao, RefusedBeforeAnyFile)
{
    // Each change breaks one thing the request needs: its notes, a delivery city, a key, the state
    // registration, the vehicle, the driver or the emitter mark. The message must point at the
    // culprit, with the note's number where one note is at fault. Sending NF-e 501 to city 2 puts
    // it in SP while the manifest ends in MG.
    const struct {
        const char* mudanca;
        const char* mensagem;
    } casos[] = {
        {"delete from MOV_MDF_DOC where ID_MDF = 1", "Inclua no MDF-e as NF-e"},
        {"update MOV_NF_COMERCIO set ID_CIDADE_ENTREGA = null where ID_NF_COMERCIO = 503", "A NF-e 503"},
        // Unloading in another state than the manifest's last one.
        {"update MOV_NF_COMERCIO set ID_CIDADE_ENTREGA = 2 where ID_NF_COMERCIO = 501",
         "A NF-e 501 do MDF-e é entregue em SÃO PAULO (SP), fora da UF de descarregamento do MDF-e (MG)"},
        {"delete from MOV_NFE where ID_NF_COMERCIO = 502", "A NF-e 502"},
        {"update CAD_PESSOA set NO_IE_RG = 'ISENTO' where ID_PESSOA = 100", "inscrição estadual"},
        {"update CAD_PESSOA set NO_IE_RG = '' where ID_PESSOA = 100", "inscrição estadual"},
        {"update MOV_MDF set ID_VEICULO = -1 where ID_MDF = 1", "tipo de rodado"},
        {"update MOV_MDF set ID_CONDUTOR = null where ID_MDF = 1", "condutor"},
        {"update CAD_PESSOA set ST_EMITENTE_MDFE = 'N' where ID_PESSOA = 100", "emitente de MDF-e"},
    };
    for (const auto& c : casos) {
        // The control row and key are made before the damage is done. This way the refusal comes
        // from GerarArquivoMDFe itself and not from an earlier step, and there is a row in which
        // to check that dh_envio_mdfe stayed null. A send time without a file would make the MDF-e
        // look sent.
        fecha();
        sql(QString::fromUtf8(c.mudanca));
        const QString recusa = refusal([] { exchange::GerarArquivoMDFe(tr(), 1); });
        EXPECT_TRUE(recusa.contains(QString::fromUtf8(c.mensagem))) << c.mudanca << ": " << recusa.toStdString();
        EXPECT_TRUE(arquivos().isEmpty()) << c.mudanca;
        EXPECT_EQ(mdfe("dh_envio_mdfe"), QStringLiteral("null")) << c.mudanca;
        tr().rollback();
        SetUp();
    }
}

TEST_F(MDFeEmissao, EventsAndSituationQuery)
{
    fecha();
    // Plays the authority's approval without a round trip: code 100 and a protocol. The protocol
    // is the part the closing depends on, as the end of this test shows by removing it again.
    sql("update MOV_MDFE set NO_PROTOCOLO_MDFE = '941000000000001', CD_ST_MDFE = '100' where ID_MDF = 1");
    sql("insert into MOV_MDF_CONDUTOR (ID_MDF_CONDUTOR, ID_MDF, ID_CONDUTOR, NO_SEQ_EVENTO) values (1, 1, 200, 1)");
    sql("insert into MOV_MDF_CONDUTOR (ID_MDF_CONDUTOR, ID_MDF, ID_CONDUTOR, NO_SEQ_EVENTO) values (2, 1, 210, 2)");
    // 23:30 in Brasília on the 9th is already the 10th by the machine's UTC
    // clock: the events are dated as the firm reads its own clock.
    shared::setRelogio([] { return QDateTime(QDate(2026, 3, 10), QTime(2, 30), Qt::UTC); });
    // The column holds "MDFe" and the 44 digits. Events use the bare key in their Id, while file
    // names keep the prefix, so both forms are needed below.
    const QString chave = mdfe("cd_chave_acesso_mdfe").mid(4);

    // The closing: today, in the unloading city (MG), not the emitter's.
    const QString enc = lido(exchange::GerarEncerramentoMDFe(tr(), 1));
    valida(enc, QStringLiteral("eventoMDFe_v3.00.xsd"));
    valida(grupoMDFe(enc, QStringLiteral("evEncMDFe")), QStringLiteral("evEncMDFe_v3.00.xsd"));
    EXPECT_EQ(valores(enc, QStringLiteral("dtEnc")), QStringList{QStringLiteral("2026-03-09")});
    EXPECT_EQ(valores(enc, QStringLiteral("dhEvento")), QStringList{QStringLiteral("2026-03-09T23:30:00-03:00")});
    // The closing names the state and city of unloading (31, Belo Horizonte), while cOrgao stays
    // with the emitter's state, 41. The Id joins "ID", the event type 110112, the key and a
    // sequence number of two digits.
    EXPECT_EQ(valores(enc, QStringLiteral("cUF")), QStringList{QStringLiteral("31")});
    EXPECT_EQ(valores(enc, QStringLiteral("cMun")), QStringList{QStringLiteral("3106200")});
    EXPECT_EQ(valores(enc, QStringLiteral("cOrgao")), QStringList{QStringLiteral("41")});
    EXPECT_TRUE(enc.contains(QStringLiteral("Id=\"ID110112") + chave + QStringLiteral("01\"")));

    const QString can = lido(exchange::GerarCancelamentoMDFe(tr(), 1));
    valida(can, QStringLiteral("eventoMDFe_v3.00.xsd"));
    valida(grupoMDFe(can, QStringLiteral("evCancMDFe")), QStringLiteral("evCancMDFe_v3.00.xsd"));
    EXPECT_EQ(valores(can, QStringLiteral("nProt")), QStringList{QStringLiteral("941000000000001")});
    EXPECT_EQ(valores(can, QStringLiteral("dhEvento")), QStringList{QStringLiteral("2026-03-09T23:30:00-03:00")});

    // The second driver added: sequence 2, an Id ending in "02".
    const QString inc = lido(exchange::GerarInclusaoCondutorMDFe(tr(), 1, 210));
    valida(inc, QStringLiteral("eventoMDFe_v3.00.xsd"));
    valida(grupoMDFe(inc, QStringLiteral("evIncCondutorMDFe")), QStringLiteral("evIncCondutorMDFe_v3.00.xsd"));
    EXPECT_EQ(valores(inc, QStringLiteral("nSeqEvento")), QStringList{QStringLiteral("2")});
    EXPECT_TRUE(inc.contains(QStringLiteral("Id=\"ID110114") + chave + QStringLiteral("02\"")));
    EXPECT_EQ(valores(inc, QStringLiteral("CPF")), QStringList{QStringLiteral("11144477735")});
    // Person 999 is not a driver of this MDF-e, so no stored sequence is found and the answer
    // falls back to 1. For driver 210 the request above took the 2 stored in MOV_MDF_CONDUTOR.
    EXPECT_EQ(exchange::RetornaSequenciaEventoCondutor(tr(), 1, 999), 1);

    // The situation query: the schema has no emission form, which the
    // transmitter reads; it is taken out of the copy that is validated.
    QString sit = lido(exchange::GerarConsultaSituacaoMDFe(tr(), 1));
    EXPECT_EQ(valores(sit, QStringLiteral("tpEmis")), QStringList{QStringLiteral("1")});
    // remove changes sit itself, so the check of tpEmis has to come before this line. The pattern
    // takes the blanks before the element as well.
    valida(sit.remove(QRegularExpression(QStringLiteral("\\s*<tpEmis>[^<]*</tpEmis>"))), QStringLiteral("consSitMDFe_v3.00.xsd"));

    // Each request kept in a file of its own: a waiting closing is never
    // replaced by the cancellation.
    const QString k = QStringLiteral("MDFe") + chave;
    QStringList esperados{k + QStringLiteral("-110112-01-ped-eve.xml"), k + QStringLiteral("-110111-01-ped-eve.xml"),
                          k + QStringLiteral("-110114-02-ped-eve.xml"), k + QStringLiteral("-ped-sit.xml")};
    // QDir lists names in sorted order, so the expected names, written above in the order of the
    // requests, are sorted before comparing. The event type and sequence in the names are what
    // keep the requests for one key apart.
    esperados.sort();
    EXPECT_EQ(arquivos(), esperados);

    // Without the authorisation protocol no closing is written.
    sql("update MOV_MDFE set NO_PROTOCOLO_MDFE = null where ID_MDF = 1");
    EXPECT_TRUE(refusal([] { exchange::GerarEncerramentoMDFe(tr(), 1); }).contains(QStringLiteral("protocolo")));
}

TEST_F(MDFeEmissao, StandAloneClosingAndFolders)
{
    shared::setRelogio([] { return QDateTime(QDate(2026, 3, 10), QTime(2, 30), Qt::UTC); });
    // fecha is not called in this test, so there is no control row for this key. The stand-alone
    // closing has to work from the typed key, protocol and city alone. Blanks around the key and
    // the protocol are typed on purpose and must not reach the file name or the XML.
    const QString base = QStringLiteral("4126031122233300018158001000000123100000045");
    const QString chave = base + QString::number(CalcularDigitoChaveAcesso(base));
    const QString caminho = exchange::GerarEncerramentoMDFeAvulso(tr(), chave + QStringLiteral(" "), QStringLiteral(" 941000000000009 "), 2);
    EXPECT_TRUE(caminho.endsWith(QStringLiteral("/11222333000181/Envio/MDFe") + chave + QStringLiteral("-ped-eve.xml")));
    const QString xml = lido(caminho);
    valida(xml, QStringLiteral("eventoMDFe_v3.00.xsd"));
    valida(grupoMDFe(xml, QStringLiteral("evEncMDFe")), QStringLiteral("evEncMDFe_v3.00.xsd"));
    EXPECT_EQ(valores(xml, QStringLiteral("chMDFe")), QStringList{chave});
    // City 2 was given, so the XML says São Paulo (3550308) and state 35, although the key starts
    // with the emitter's state, 41.
    EXPECT_EQ(valores(xml, QStringLiteral("cMun")), QStringList{QStringLiteral("3550308")});
    EXPECT_EQ(valores(xml, QStringLiteral("cUF")), QStringList{QStringLiteral("35")});
    EXPECT_EQ(valores(xml, QStringLiteral("tpAmb")), QStringList{QStringLiteral("2")});
    EXPECT_EQ(valores(xml, QStringLiteral("dtEnc")), QStringList{QStringLiteral("2026-03-09")});

    // A well-formed key of model 55 with a correct check digit. It shows that a valid digit is not
    // enough and that the model inside the key is looked at too.
    const QString nfe = QStringLiteral("4126031122233300018155001000000123100000045");
    // Four ways to be refused with the same message: 43 digits, a last digit moved up by one, the
    // NF-e key, and 44 characters with a letter. In the last one positions 20 and 21, where the
    // model 58 stands, become "5X", so the length alone cannot reveal it.
    for (const QString& recusada : {chave.left(43), chave.left(43) + QString::number((chave.right(1).toInt() + 1) % 10),
                                    nfe + QString::number(CalcularDigitoChaveAcesso(nfe)), chave.left(20) + QStringLiteral("5X") + chave.mid(22)})
        EXPECT_TRUE(refusal([&] { exchange::GerarEncerramentoMDFeAvulso(tr(), recusada, QStringLiteral("941000000000009"), 2); })
                        .contains(QStringLiteral("modelo 58")))
            << recusada.toStdString();
    EXPECT_NE(refusal([&] { exchange::GerarEncerramentoMDFeAvulso(tr(), chave, QStringLiteral("1' or '1'='1"), 2); }), QString());

    // The root with and without its final separator; an unknown kind.
    sql(QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_MDFE = '%1/raiz/'").arg(pasta_));
    // The root comes back with exactly one final separator either way, so callers can append the
    // CNPJ directly. RetornaPastaMDFe relies on that: "/x/" with "1" gives "/x/1/Envio/" for kind
    // 1, and an empty path for the unknown kind 7.
    EXPECT_EQ(exchange::RetornaPastaRaizMDFe(tr()), pasta_ + QStringLiteral("/raiz/"));
    sql(QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_MDFE = '%1/raiz'").arg(pasta_));
    EXPECT_EQ(exchange::RetornaPastaRaizMDFe(tr()), pasta_ + QStringLiteral("/raiz/"));
    EXPECT_EQ(exchange::RetornaPastaMDFe(1, QStringLiteral("/x/"), QStringLiteral("1")), QStringLiteral("/x/1/Envio/"));
    EXPECT_EQ(exchange::RetornaPastaMDFe(7, QStringLiteral("/x/"), QStringLiteral("1")), QString());
}

TEST_F(MDFeEmissao, TotalsAndDeleteKeepsTheControlRow)
{
    // The last argument chooses the total: 1 counts the notes (4), 2 adds the weights (4 x 245 =
    // 980), 3 adds the values (12.5). Another kind gives zero and is not refused.
    EXPECT_EQ(exchange::RetornaTotaisNFeMDFe(tr(), 1, 1), testsupport::dec("4"));
    EXPECT_EQ(exchange::RetornaTotaisNFeMDFe(tr(), 1, 2), testsupport::dec("980"));
    EXPECT_EQ(exchange::RetornaTotaisNFeMDFe(tr(), 1, 3), testsupport::dec("12.5"));
    EXPECT_TRUE(exchange::RetornaTotaisNFeMDFe(tr(), 1, 4).isZero());
    fecha();
    const QString chave = mdfe("cd_chave_acesso_mdfe");
    // Deleting the manifest keeps the control row with id_mdf set to -1, so the key that was given
    // out stays on record. The row can no longer be found by its id, which is why the key is read
    // beforehand and used in the search.
    sql("execute procedure SP_EXCLUI_MDF 1");
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select id_mdf from mov_mdfe where cd_chave_acesso_mdfe = '%1'").arg(chave)),
              QStringLiteral("-1"));
}

// The round trip through the test transmitter and the answer monitor; the
// monitor works on transactions of its own, so the rows are committed.
class MDFeRetornos : public MDFeEmissao {};

TEST_F(MDFeRetornos, AnswersReachTheControlRowAndTheBackup)
{
    fecha();
    sql("insert into MOV_MDF_CONDUTOR (ID_MDF_CONDUTOR, ID_MDF, ID_CONDUTOR, NO_SEQ_EVENTO) values (1, 1, 210, 1)");
    exchange::GerarArquivoMDFe(tr(), 1);
    // The request file is already on disk, but the control row has to be committed before the
    // sweep, which looks at the database through its own transactions. Rows still held here would
    // be invisible or locked to it.
    tr().commit();
    auto& banco = shared::mainConnection().IBDezeridi;
    testsupport::TestTransmitter transmissor(pasta_ + QStringLiteral("/raiz"), pasta_ + QStringLiteral("/dados"));
    EXPECT_EQ(transmissor.processa(), 1);
    // Counts the answers taken in. The number must equal what the transmitter processed; a lower
    // one would mean that an answer was left lying in the folder. A new transaction is then
    // started so that the reads below see what the monitor committed.
    EXPECT_EQ(exchange::VarreRetornosMDFe(banco), 1);
    tr().start();
    EXPECT_EQ(mdfe("cd_st_mdfe"), QStringLiteral("100"));
    const QString protocolo = mdfe("no_protocolo_mdfe");
    EXPECT_EQ(protocolo.size(), 15);
    const QString chave = mdfe("cd_chave_acesso_mdfe");
    // The month folder 202603 comes from the key, where 2603 follows the state, and not from the
    // day the test runs. The file keeps the full key with its prefix and ends in "-procMDFe.xml".
    const QString backup = pasta_ + QStringLiteral("/dados/Backup MDFe/11222333000181/Autorizados/202603/") + chave
                           + QStringLiteral("-procMDFe.xml");
    EXPECT_TRUE(QFileInfo::exists(backup));

    // The authorised MDF-e prints from the backup.
    auto impressora = std::make_shared<ImpressoraTeste>();
    // The hook is reset right after the call and before the assertions, because a failing ASSERT
    // leaves the test at once and would otherwise leave this printer installed for the tests that
    // follow.
    exchange::setImpressoraDANFE(impressora);
    EXPECT_TRUE(exchange::ImprimirMDFe(tr(), 1));
    exchange::setImpressoraDANFE(nullptr);
    ASSERT_EQ(impressora->chamadas.size(), 1u);
    EXPECT_EQ(impressora->chamadas.front().first(), QStringLiteral("ARQUIVO=") + backup);

    // The closing and the driver's inclusion.
    exchange::GerarEncerramentoMDFe(tr(), 1);
    exchange::GerarInclusaoCondutorMDFe(tr(), 1, 210);
    tr().commit();
    // Two requests wait at the same time, and each answer must reach its own place: the closing
    // goes to the control row, the inclusion to the driver's row in MOV_MDF_CONDUTOR. The
    // cancellation code still being null shows that an event answer is not stored under the wrong
    // type.
    EXPECT_EQ(transmissor.processa(), 2);
    EXPECT_EQ(exchange::VarreRetornosMDFe(banco), 2);
    tr().start();
    EXPECT_EQ(mdfe("cd_st_enc_mdfe"), QStringLiteral("135"));
    EXPECT_EQ(mdfe("no_protocolo_enc_mdfe").size(), 15);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select cd_st_condutor from mov_mdf_condutor where id_mdf_condutor = 1")),
              QStringLiteral("135"));
    EXPECT_EQ(mdfe("cd_st_can_mdfe"), QStringLiteral("null"));

    // The situation answer carries the protocol again.
    exchange::GerarConsultaSituacaoMDFe(tr(), 1);
    EXPECT_EQ(transmissor.processa(), 1);
    tr().commit();
    EXPECT_EQ(exchange::VarreRetornosMDFe(banco), 1);
    tr().start();
    EXPECT_EQ(mdfe("no_protocolo_mdfe"), protocolo);
}

TEST_F(MDFeRetornos, MissingAuthorisedCopyIsToldAndNothingPrints)
{
    // The key is needed to know which file to look for. SetUp has just emptied the work folder, so
    // no authorised copy exists there, whatever rows the previous test of this suite committed.
    // The refusal has to come before the printer is called, which the empty list of calls proves.
    fecha();
    auto impressora = std::make_shared<ImpressoraTeste>();
    exchange::setImpressoraDANFE(impressora);
    const QString recusa = refusal([] { exchange::ImprimirMDFe(tr(), 1); });
    exchange::setImpressoraDANFE(nullptr);
    EXPECT_TRUE(recusa.startsWith(QStringLiteral("O arquivo de NFe \""))) << recusa.toStdString();
    EXPECT_TRUE(recusa.endsWith(QStringLiteral("Não pode imprimir o MDFe.")));
    EXPECT_TRUE(impressora->chamadas.empty());
}

// The workflow on MDF-e 1 made open today: its NF-e delivered in São Paulo
// and Campinas (SP), a model-94 numbering (series "1", next 7).
class FluxoMDFe : public MDFeEmissao {
protected:
    // These changes stay uncommitted on top of the base rows. The inserts use fixed ids, so a
    // suite that commits them, as the concurrent one does, would meet them again at its next
    // SetUp; that suite therefore has a single test. The date is today's because closing compares
    // it with the current day, and fixed dates would make the workflow fail tomorrow.
    void SetUp() override
    {
        MDFeEmissao::SetUp();
        sql("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (4, 'CAMPINAS', 'SP', 3509502)");
        sql("update MOV_NF_COMERCIO set ID_CIDADE_ENTREGA = 2 where ID_NF_COMERCIO in (500, 501, 502)");
        sql("update MOV_NF_COMERCIO set ID_CIDADE_ENTREGA = 4 where ID_NF_COMERCIO = 503");
        sql(QStringLiteral("update MOV_MDF set ID_ST_MDF = 1, DT_EMISSAO_MDF = '%1', NO_DOC_MDF = null, DS_PERCURSO = null,"
                           " ID_CIDADE_DESCARREGAMENTO = null, SG_ESTADO_FIM = null where ID_MDF = 1")
                .arg(shared::hoje().toString(Qt::ISODate)));
        sql("insert into TAB_NUM_DOCUMENTO (ID_NUM_DOCUMENTO, ID_EMPRESA, ID_MODELO_DOC, DS_SERIE_NF, NO_PROXIMO_NUM)"
            " values (94001, 100, 94, '1', 7)");
    }
    // Reads MDF-e 1 itself, while mdfe reads its control row; the two names differ by one letter.
    // States seen here are 1 open, 2 closed, 3 authorised, 4 cancelled and 5 ended. NULL again
    // reads as "null".
    static QString mdf(const char* coluna)
    {
        return testsupport::readValue(QStringLiteral("select %1 from mov_mdf where id_mdf = 1").arg(QLatin1String(coluna)));
    }
    // Sets the states and the route of MDF-e 1 and applies the route rule;
    // the refusal's text, empty when it passed.
    QString rota(const char* ini, const char* fim, const char* percurso)
    {
        sql(QStringLiteral("update MOV_MDF set SG_ESTADO_INI = '%1', SG_ESTADO_FIM = '%2', DS_PERCURSO = '%3' where ID_MDF = 1")
                .arg(QLatin1String(ini), QLatin1String(fim), QLatin1String(percurso)));
        return refusal([] { exchange::AplicarRegraPercursoMDFe(tr(), 1); });
    }
};

TEST_F(FluxoMDFe, RouteOfStates)
{
    // An empty recusa means the route must pass. For gravado, nullptr means "not checked" and an
    // empty text means the stored route must be empty, so the two cannot be swapped. Adjoining
    // states, or the same state twice, need an empty route: PR to SP passes without one, while RS
    // to SP is refused because states between them are missing.
    const struct {
        const char *ini, *fim, *percurso, *recusa, *gravado;
    } casos[] = {
        {"PR", "BA", "SP;MG", "", "SP;MG;"},
        {"PR", "BA", "sp; mg;", "", "SP;MG;"},
        {"PR", "BA", "S", "Não existe a UF S .", nullptr},
        {"PR", "BA", "SP;XY;MG", "Não existe a UF XY .", nullptr},
        {"PR", "BA", "SP;;MG", "Não existe a UF  .", nullptr},
        {"PR", "BA", "PR;SP;MG", "A UF inicial e final não devem constar no percurso de viagem", nullptr},
        {"SP", "SP", "", "", ""},
        {"SP", "SP", "MG;", "fazem fronteira as UFs do Percurso devem estar em branco", nullptr},
        {"PR", "SP", "", "", ""},
        {"RS", "SP", "", "não fazem fronteira", nullptr},
        {"MG", "DF", "", "", ""},
        {"MG", "MS", "", "", ""},
        {"AC", "RO", "", "", ""},
        {"TO", "PI", "", "", ""},
    };
    // An empty item in the middle is refused here ("SP;;MG" names a state without letters),
    // whereas a final semicolon is accepted. NormalizarPercursoMDFe by itself would simply drop
    // the item, so the check has to look at what was typed before the cleaning.
    for (const auto& c : casos) {
        const QString recusa = rota(c.ini, c.fim, c.percurso);
        if (*c.recusa)
            EXPECT_TRUE(recusa.contains(QString::fromUtf8(c.recusa))) << c.ini << c.fim << c.percurso << ": " << recusa.toStdString();
        else
            EXPECT_EQ(recusa, QString()) << c.ini << c.fim << c.percurso;
        if (c.gravado)
            EXPECT_EQ(mdf("ds_percurso"), QString::fromLatin1(c.gravado)) << c.percurso;
    }
}

TEST_F(FluxoMDFe, ClosingChecksTotalsAndStatus)
{
    // Read once and passed to each call, so that the day the MDF-e is closed with is a parameter
    // of the test. The refused attempt further down passes tomorrow instead, and the stored date
    // then no longer counts as today's.
    const QDate hoje = shared::hoje();
    // Two cities of one state: the unloading city is chosen by hand.
    EXPECT_TRUE(refusal([&] { exchange::FecharMDFe(tr(), 1, hoje); }).contains(QStringLiteral("Cidade do Descarregamento")));
    // A refused closing leaves the MDF-e open, so the user can choose the city and try again.
    EXPECT_EQ(mdf("id_st_mdf"), QStringLiteral("1"));
    sql("update MOV_MDF set ID_CIDADE_DESCARREGAMENTO = 4 where ID_MDF = 1");
    EXPECT_TRUE(refusal([&] { exchange::FecharMDFe(tr(), 1, hoje.addDays(1)); })
                    .contains(QStringLiteral("data de hoje")));
    sql("update MOV_MDF set DS_PERCURSO = null where ID_MDF = 1");
    QString aviso;
    // Two different results are told apart here: the text returned by FecharMDFe is a notice, and
    // refusal stays empty because nothing was aborted. A missing CIOT is pointed out but does not
    // stop the closing.
    EXPECT_EQ(refusal([&] { aviso = exchange::FecharMDFe(tr(), 1, hoje); }), QString());
    EXPECT_TRUE(aviso.startsWith(QStringLiteral("Informe o CIOT vinculado a este MDF-e."))) << aviso.toStdString();
    EXPECT_EQ(mdf("id_st_mdf"), QStringLiteral("2"));
    // Closing derives the final state from the chosen city: 4 is Campinas, so SP. It also fills in
    // the count, value, weight and the vehicle's tare of 8000. The totals are cast to text in the
    // database so that the stored scale (12.50 and 980.0000) is compared as well.
    EXPECT_EQ(mdf("sg_estado_fim"), QStringLiteral("SP"));
    EXPECT_EQ(mdf("qt_nfe"), QStringLiteral("4"));
    EXPECT_EQ(mdf("cast(vl_total_carga as varchar(20))"), QStringLiteral("12.50"));
    EXPECT_EQ(mdf("cast(vl_peso_total_transp as varchar(20))"), QStringLiteral("980.0000"));
    EXPECT_EQ(mdf("vl_tara_veiculo"), QStringLiteral("8000"));
    EXPECT_NE(mdfe("id_mdfe"), QString());

    // NF-e of two states stop the closing.
    tr().rollback();
    SetUp();
    // Now 503 goes to MG and the others to SP. The unloading city is filled in so that its
    // absence, checked at the start of this test, cannot be the reason for the refusal.
    sql("update MOV_NF_COMERCIO set ID_CIDADE_ENTREGA = 3 where ID_NF_COMERCIO = 503");
    sql("update MOV_MDF set ID_CIDADE_DESCARREGAMENTO = 2 where ID_MDF = 1");
    EXPECT_TRUE(refusal([&] { exchange::FecharMDFe(tr(), 1, hoje); }).contains(QStringLiteral("apenas uma UF de descarregamento")));
}

TEST_F(FluxoMDFe, PrintNumbersSendsAndOnceAuthorisedOnlyPrints)
{
    // Yesterday's MDF-e, closed, without a key: moved to now first.
    const QDateTime agora = shared::agoraEmpresa();
    // The closing runs with today's date because it would refuse another one. The date is set back
    // to yesterday afterwards, which gives the state of an MDF-e closed on one day and sent on the
    // next.
    sql("update MOV_MDF set ID_CIDADE_DESCARREGAMENTO = 4 where ID_MDF = 1");
    exchange::FecharMDFe(tr(), 1, agora.date());
    sql(QStringLiteral("update MOV_MDF set DT_EMISSAO_MDF = '%1' where ID_MDF = 1").arg(agora.date().addDays(-1).toString(Qt::ISODate)));
    auto impressora = std::make_shared<ImpressoraTeste>();
    exchange::setImpressoraDANFE(impressora);
    // False means that a request was written and there is nothing to print yet; true, further
    // down, means that the authorised copy went to the printer. The same call covers both,
    // depending on the state it finds.
    EXPECT_FALSE(exchange::EmitirMDFe(tr(), 1, agora));
    EXPECT_EQ(mdf("cast(dt_emissao_mdf as varchar(10))"), agora.date().toString(Qt::ISODate));
    EXPECT_EQ(mdf("cast(dt_prev_viagem as varchar(10))"), agora.date().toString(Qt::ISODate));
    // The number is drawn when the MDF-e is sent, not when it is closed: it takes 7 and moves the
    // counter to 8. In the key, the series and number start 22 digits after the prefix (2 + 4 + 14
    // + 2), which gives "001" and "000000007".
    EXPECT_EQ(mdf("no_doc_mdf"), QStringLiteral("7"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select no_proximo_num from tab_num_documento where id_num_documento = 94001")),
              QStringLiteral("8"));
    const QString chave = mdfe("cd_chave_acesso_mdfe");
    EXPECT_EQ(chave.mid(4 + 22, 12), QStringLiteral("001000000007"));
    EXPECT_EQ(arquivos(), QStringList{chave + QStringLiteral("-mdfe.xml")});
    // Sent: no longer reopened.
    EXPECT_NE(refusal([] { exchange::AbrirMDFe(tr(), 1); }), QString());

    // Authorised: "Imprimir" prints the authorised copy and sends nothing.
    QFile::remove(envio() + QLatin1Char('/') + chave + QStringLiteral("-mdfe.xml"));
    // The file is removed as if it had been fetched, so the later check for an empty folder really
    // shows that the second call writes nothing. The answer is put in the control row by hand, and
    // AtualizarSituacaoMDFe turns it into state 3.
    sql("update MOV_MDFE set CD_ST_MDFE = '100', NO_PROTOCOLO_MDFE = '941000000000001' where ID_MDF = 1");
    EXPECT_EQ(exchange::AtualizarSituacaoMDFe(tr(), 1), 3);
    // Position 6 of the stored key is just after "MDFe" and the state, so mid(6, 4) is the year
    // and month and "20" completes it to six digits. QFile creates no folders, so opening the copy
    // also shows that the month folder exists by then.
    const QString backup = exchange::RetornaPastaBackupMDFe(QStringLiteral("11222333000181"), QStringLiteral("20") + chave.mid(6, 4));
    QFile copia(backup + chave + QStringLiteral("-procMDFe.xml"));
    ASSERT_TRUE(copia.open(QIODevice::WriteOnly));
    copia.write("<mdfeProc/>");
    copia.close();
    EXPECT_TRUE(exchange::EmitirMDFe(tr(), 1, agora));
    EXPECT_EQ(impressora->chamadas.size(), 1u);
    EXPECT_TRUE(arquivos().isEmpty());
    exchange::setImpressoraDANFE(nullptr);
    // A second MDF-e takes the next number.
    sql("insert into MOV_MDF (ID_MDF, ID_EMPRESA, SG_ESTADO_EMIT, ID_VEICULO, ID_ST_MDF) values (2, 100, 'PR', 10, 2)");
    // MDF-e 2 has no series of its own and still takes its number from the same counter, which the
    // first one left at 8.
    exchange::NumerarMDFe(tr(), 2);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select no_doc_mdf from mov_mdf where id_mdf = 2")), QStringLiteral("8"));
}

TEST_F(FluxoMDFe, StatusFollowsTheAnswersAndAbrirOnlyBeforeSending)
{
    sql("update MOV_MDF set ID_CIDADE_DESCARREGAMENTO = 4 where ID_MDF = 1");
    exchange::FecharMDFe(tr(), 1, shared::hoje());
    exchange::AbrirMDFe(tr(), 1);
    EXPECT_EQ(mdf("id_st_mdf"), QStringLiteral("1"));
    // Authorised, cancelled and ended MDF-e are refused alike. The loop leaves the state at 5, and
    // the next step depends on that.
    for (int situacao : {3, 4, 5}) {
        sql(QStringLiteral("update MOV_MDF set ID_ST_MDF = %1 where ID_MDF = 1").arg(situacao));
        EXPECT_NE(refusal([] { exchange::AbrirMDFe(tr(), 1); }), QString()) << situacao;
    }
    // A cancellation answer on an ended MDF-e changes nothing.
    sql("update MOV_MDFE set CD_ST_MDFE = '100', CD_ST_ENC_MDFE = '135', CD_ST_CAN_MDFE = '135' where ID_MDF = 1");
    // All three answers say "accepted" at once here, and the MDF-e has already ended. State 5 wins
    // over the cancellation, and the four notes stay linked; they would be freed otherwise.
    EXPECT_EQ(exchange::AtualizarSituacaoMDFe(tr(), 1), 5);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from mov_mdf_doc where id_mdf = 1")), QStringLiteral("4"));
    // Authorised, then ended.
    sql("update MOV_MDF set ID_ST_MDF = 2 where ID_MDF = 1");
    sql("update MOV_MDFE set CD_ST_ENC_MDFE = null, CD_ST_CAN_MDFE = null where ID_MDF = 1");
    // With the closing and cancellation codes emptied, the remaining code 100 lifts state 2 to 3.
    // Adding the closing code 135 then takes it to 5.
    EXPECT_EQ(exchange::AtualizarSituacaoMDFe(tr(), 1), 3);
    sql("update MOV_MDFE set CD_ST_ENC_MDFE = '135' where ID_MDF = 1");
    EXPECT_EQ(exchange::AtualizarSituacaoMDFe(tr(), 1), 5);
    // Authorised, then cancelled: the NF-e are freed.
    sql("update MOV_MDF set ID_ST_MDF = 3 where ID_MDF = 1");
    sql("update MOV_MDFE set CD_ST_ENC_MDFE = null, CD_ST_CAN_MDFE = '135' where ID_MDF = 1");
    // Starting from state 3, the cancellation code 135 gives 4 and removes the links in
    // MOV_MDF_DOC, so the notes can go into another manifest. This is the one transition in this
    // test that touches the notes.
    EXPECT_EQ(exchange::AtualizarSituacaoMDFe(tr(), 1), 4);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from mov_mdf_doc where id_mdf = 1")), QStringLiteral("0"));
}

TEST_F(FluxoMDFe, RejectedRequestReopensAndImprimirClosingTellsTheCIOTNotice)
{
    const QDateTime agora = shared::agoraEmpresa();
    sql("update MOV_MDF set ID_CIDADE_DESCARREGAMENTO = 4 where ID_MDF = 1");
    // "Imprimir" on the open MDF-e closes it first and hands on the notice.
    QString aviso;
    // The last parameter receives the notice of a closing made on the way. The call still returns
    // false, as the request has only just been written.
    EXPECT_FALSE(exchange::EmitirMDFe(tr(), 1, agora, &aviso));
    EXPECT_TRUE(aviso.startsWith(QStringLiteral("Informe o CIOT vinculado a este MDF-e."))) << aviso.toStdString();
    const QString chave = mdfe("cd_chave_acesso_mdfe");
    ASSERT_EQ(arquivos(), QStringList{chave + QStringLiteral("-mdfe.xml")});
    // Sent and not answered yet: not reopened.
    EXPECT_TRUE(refusal([] { exchange::AbrirMDFe(tr(), 1); }).contains(QStringLiteral("aguarda a resposta")));
    // Rejected by the authority: reopened for correction, its answer gone.
    QFile::remove(envio() + QLatin1Char('/') + chave + QStringLiteral("-mdfe.xml"));
    // A code other than an approval opens the way back. The file must be gone as well, since this
    // plays a request that was fetched and answered. Before the answer the same call was refused.
    sql("update MOV_MDFE set CD_ST_MDFE = '611' where ID_MDF = 1");
    EXPECT_EQ(refusal([] { exchange::AbrirMDFe(tr(), 1); }), QString());
    EXPECT_EQ(mdf("id_st_mdf"), QStringLiteral("1"));
    // Both columns are wrapped in coalesce because joining a text with NULL gives NULL, which
    // would read as "null". An empty result proves that the answer code and the send time were
    // both cleared; a remaining one would make the reopened MDF-e look sent.
    EXPECT_EQ(mdfe("coalesce(cd_st_mdfe, '') || coalesce(cast(dh_envio_mdfe as varchar(30)), '')"), QString());
    // Its NF-e can leave it; closed and sent again under its number.
    sql("delete from MOV_MDF_DOC where ID_NF_COMERCIO = 503");
    aviso.clear();
    EXPECT_FALSE(exchange::EmitirMDFe(tr(), 1, agora, &aviso));
    // Number 7 and the key survive the correction although the manifest now has three notes
    // instead of four. The counter is not asked a second time, so a rejection leaves no gap in the
    // numbering.
    EXPECT_EQ(mdf("no_doc_mdf"), QStringLiteral("7"));
    EXPECT_EQ(mdf("qt_nfe"), QStringLiteral("3"));
    EXPECT_EQ(mdfe("cd_chave_acesso_mdfe"), chave);
    EXPECT_EQ(arquivos(), QStringList{chave + QStringLiteral("-mdfe.xml")});
    // Authorised: never reopened.
    sql("update MOV_MDFE set CD_ST_MDFE = '100' where ID_MDF = 1");
    EXPECT_TRUE(refusal([] { exchange::AbrirMDFe(tr(), 1); }).contains(QStringLiteral("autorizado")));
    EXPECT_EQ(mdf("id_st_mdf"), QStringLiteral("2"));
}

TEST_F(FluxoMDFe, AuthorisationObtainedElsewhereGivesAnUnnumberedMDFeTheKeysNumber)
{
    sql("update MOV_MDF set ID_CIDADE_DESCARREGAMENTO = 4 where ID_MDF = 1");
    exchange::FecharMDFe(tr(), 1, shared::hoje());
    ASSERT_EQ(mdf("coalesce(no_doc_mdf, 0)"), QStringLiteral("0"));
    // Composes a key from its pieces so that each case can vary one of them: 6 + 14 + 2 + 3 + 9 +
    // 9 = 43 digits, then a check digit that fits. The cases below are thus refused for the piece
    // they change and not for a bad digit.
    const auto chave = [](const char* cnpj, const char* modelo, const char* serie, const char* numero) {
        const QString base = QStringLiteral("412603") + QLatin1String(cnpj) + QLatin1String(modelo) + QLatin1String(serie)
                             + QLatin1String(numero) + QStringLiteral("112345678");
        return base + QString::number(CalcularDigitoChaveAcesso(base));
    };
    const QString boa = chave("11222333000181", "58", "002", "000000123");
    QString digitoErrado = boa;
    // Position 43 is the check digit. Choosing between "0" and "1" guarantees a character that
    // differs from the correct one, whatever that is.
    digitoErrado[43] = QLatin1Char(boa[43] == QLatin1Char('0') ? '1' : '0');
    // MDF-e 2 already holds series 2 and number 124. The last case offers a key with just that
    // pair, which must not be given to a second manifest.
    sql("insert into MOV_MDF (ID_MDF, ID_EMPRESA, SG_ESTADO_EMIT, ID_VEICULO, ID_ST_MDF, NO_DOC_MDF, DS_SERIE_MDF)"
        " values (2, 100, 'PR', 10, 3, 124, '2')");
    const struct {
        QString chave;
        const char* recusa;
    } casos[] = {
        {digitoErrado, "dígito verificador"},
        {chave("11222333000181", "55", "002", "000000123"), "modelo 58"},
        {chave("99888777000166", "58", "002", "000000123"), "não é de um MDF-e deste emitente"},
        {chave("11222333000181", "58", "002", "000000124"), "série 2 e o número 124"},
    };
    for (const auto& c : casos)
        EXPECT_TRUE(refusal([&] { exchange::RegistrarAutorizacaoMDFe(tr(), 1, c.chave, QStringLiteral("941000000000001")); })
                        .contains(QString::fromUtf8(c.recusa)))
            << c.recusa;
    // After four refusals the MDF-e is still closed and unauthorised. The good key then brings its
    // own identity along: series "002" is stored as 2, number "000000123" as 123, and state 3 and
    // code 100 are set together with the key.
    EXPECT_EQ(mdf("id_st_mdf"), QStringLiteral("2"));
    exchange::RegistrarAutorizacaoMDFe(tr(), 1, boa, QStringLiteral("941000000000001"));
    EXPECT_EQ(mdf("ds_serie_mdf || '|' || no_doc_mdf || '|' || id_st_mdf"), QStringLiteral("2|123|3"));
    EXPECT_EQ(mdfe("cd_chave_acesso_mdfe || '|' || cd_st_mdfe"), QStringLiteral("MDFe") + boa + QStringLiteral("|100"));
}

TEST_F(FluxoMDFe, DriversManualAuthorisationAndAutomaticLinks)
{
    sql("update MOV_MDF set ID_CIDADE_DESCARREGAMENTO = 4 where ID_MDF = 1");
    exchange::FecharMDFe(tr(), 1, shared::hoje());
    exchange::NumerarMDFe(tr(), 1);
    exchange::GerarChaveAcessoMDFe(tr(), 1);
    const QString chave = mdfe("cd_chave_acesso_mdfe").mid(4);
    // The manual authorisation checks the key against the MDF-e.
    const QString outraBase = chave.left(22) + QStringLiteral("002") + chave.mid(25, 18);
    const QString outra = outraBase + QString::number(CalcularDigitoChaveAcesso(outraBase));
    const struct {
        QString chave, protocolo;
        const char* recusa;
    } casos[] = {
        {chave.left(43), QStringLiteral("941000000000001"), "A Chave de Acesso da NF-e está fora do padrão de 44 dígitos"},
        {chave.left(40) + QStringLiteral("A") + chave.mid(41), QStringLiteral("941000000000001"), "44 dígitos"},
        {outra, QStringLiteral("941000000000001"), "série e o número"},
        {chave, QStringLiteral("94100"), "15 dígitos"},
        {chave, QStringLiteral("  "), "Informe o Protocolo de Autorização"},
    };
    for (const auto& c : casos)
        EXPECT_TRUE(refusal([&] { exchange::RegistrarAutorizacaoMDFe(tr(), 1, c.chave, c.protocolo); }).contains(QString::fromUtf8(c.recusa)))
            << c.recusa;
    // The blank after the key is accepted, as it often comes along with copied text. This MDF-e is
    // already numbered, so the key is compared with its series and number; the unnumbered case
    // above takes them over instead.
    exchange::RegistrarAutorizacaoMDFe(tr(), 1, chave + QStringLiteral(" "), QStringLiteral("941000000000001"));
    EXPECT_EQ(mdf("id_st_mdf"), QStringLiteral("3"));
    EXPECT_EQ(mdfe("cd_st_mdfe"), QStringLiteral("100"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from mov_mdf_doc where id_mdf = 1")), QStringLiteral("4"));

    // Further drivers: the third one is event 3.
    sql("update CAD_PESSOA set TP_PESSOA = 'J', NM_PESQUISA = 'CONTRATANTE' where ID_PESSOA = 300");
    EXPECT_TRUE(refusal([] { exchange::IncluirCondutorMDFe(tr(), 1, 300); }).contains(QStringLiteral("Pessoa Física")));
    // The sequence counts inclusions and not persons: driver 200, added again after 210, gets 3.
    // The event file carries the same number, "-110114-03-", so a repeated driver does not
    // overwrite the earlier request.
    EXPECT_EQ(exchange::IncluirCondutorMDFe(tr(), 1, 200), 1);
    EXPECT_EQ(exchange::IncluirCondutorMDFe(tr(), 1, 210), 2);
    EXPECT_EQ(exchange::IncluirCondutorMDFe(tr(), 1, 200), 3);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select max(no_seq_evento) from mov_mdf_condutor where id_mdf = 1")),
              QStringLiteral("3"));
    EXPECT_TRUE(arquivos().contains(QStringLiteral("MDFe") + chave + QStringLiteral("-110114-03-ped-eve.xml")));

    // The NF-e of a plate emitted on or after the date, in no MDF-e yet.
    sql("delete from MOV_MDF_DOC where ID_NF_COMERCIO in (500, 501)");
    // Three conditions leave a single note. 502 has the plate but is still linked to MDF-e 1, 501
    // is dated 1 March, before the limit of the 5th, and 500 passes. The plate is stored in small
    // letters and searched in capitals, so case must not matter.
    sql("update MOV_NF_COMERCIO set DS_PLACA_VEICULO = 'abc1d23' where ID_NF_COMERCIO in (500, 501, 502)");
    sql("update MOV_NF_COMERCIO set DT_EMISSAO = '2026-03-01' where ID_NF_COMERCIO = 501");
    sql("insert into MOV_MDF (ID_MDF, ID_EMPRESA, SG_ESTADO_EMIT, ID_VEICULO, ID_ST_MDF) values (3, 100, 'PR', 10, 1)");
    sql("update TAB_NAT_OPERACAO set ID_MODELO_DOC_FISCAL = 55 where ID_NAT_OPERACAO = 21");
    EXPECT_EQ(exchange::IncluirNFeAutomatico(tr(), 3, QStringLiteral("ABC1D23"), QDate(2026, 3, 5)), 1);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select id_nf_comercio || '|' || (select qt_nfe from mov_mdf where id_mdf = 3)"
                                                    " from mov_mdf_doc where id_mdf = 3")),
              QStringLiteral("500|1"));
}

TEST_F(FluxoMDFe, CIOTNeedsNumberAndAPartyWithADocument)
{
    // An empty recusa normally means accepted, but the case with party 110 is an exception handled
    // in the loop: its CPF/CNPJ is set to null just below, so it must be refused like the unknown
    // party 999. Thirteen digits are one too many. In the end one number is stored, which shows
    // that no refused case left a row behind.
    const struct {
        const char* numero;
        int tomador;
        const char* recusa;
    } casos[] = {
        {"   ", 300, "Número do CIOT"},
        {"1234567890123", 300, "até 12"},
        {"123456789012", 0, "Tomador do Serviço"},
        {"123456789012", 110, ""},
        {"123456789012", 999, "CPF/CNPJ cadastrado"},
        {"123456789013", 310, ""},
    };
    sql("update CAD_PESSOA set NO_CNPJ_CPF = null where ID_PESSOA = 110");
    for (const auto& c : casos) {
        const QString recusa = refusal([&] { exchange::IncluirCIOTMDFe(tr(), 1, QString::fromLatin1(c.numero), c.tomador); });
        if (*c.recusa)
            EXPECT_TRUE(recusa.contains(QString::fromUtf8(c.recusa))) << c.numero << " " << recusa.toStdString();
        else if (c.tomador == 110)
            EXPECT_TRUE(recusa.contains(QStringLiteral("CPF/CNPJ cadastrado"))) << recusa.toStdString();
        else
            EXPECT_EQ(recusa, QString());
    }
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select list(ds_numero_ciot) from mov_mdf_ciot where id_mdf = 1")),
              QStringLiteral("123456789013"));
}

TEST_F(FluxoMDFe, PickerOffersOnlyFreeIssuedNFeOfTheCompany)
{
    sql("update TAB_NAT_OPERACAO set ID_MODELO_DOC_FISCAL = 55 where ID_NAT_OPERACAO = 21");
    // Unlinking 500 to 502 makes them candidates, and each of the next two changes then rules one
    // out. A failure therefore shows which condition stopped working.
    sql("delete from MOV_MDF_DOC where ID_NF_COMERCIO in (500, 501, 502)");
    sql("update MOV_NF_COMERCIO set ID_ST_NF = 1 where ID_NF_COMERCIO = 501");      // not issued
    sql("update MOV_NF_COMERCIO set ID_EMPRESA = 110 where ID_NF_COMERCIO = 502");  // another company
    // 503 stays in MDF-e 1: only 500 is offered.
    std::vector<int> oferecidas;
    for (const auto& n : exchange::NFeDisponiveisMDFe(tr(), 1))
        oferecidas.push_back(n.idNfComercio);
    EXPECT_EQ(oferecidas, std::vector<int>{500});
    // The picker's search: the vehicle's plate, the emission period,
    // delivered in Brazil.
    sql("update MOV_NF_COMERCIO set DS_PLACA_VEICULO = 'abc1d23' where ID_NF_COMERCIO = 500");
    sql("update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, CD_ESTADO) values ('EX', 'EXTERIOR', 3, 99)"
        " matching (SG_ESTADO)");
    sql("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9, 'ASSUNCAO', 'EX', 9999999)");
    // One note, 500, dated 9 March, is searched in different ways. The first case uses that day as
    // both limits, so the period includes its ends; the other two periods start a day late and end
    // a day early. Empty dates set no limit. City 9 lies in state "EX", so the right plate alone
    // does not bring the note up.
    struct Busca {
        const char* placa;
        QDate de, ate;
        int cidade;
        bool oferecida;
    } buscas[] = {
        {"ABC1D23", QDate(2026, 3, 9), QDate(2026, 3, 9), 5, true},
        {"XYZ9A99", {}, {}, 5, false},
        {"ABC1D23", QDate(2026, 3, 10), QDate(2026, 3, 31), 5, false},
        {"ABC1D23", QDate(2026, 3, 1), QDate(2026, 3, 8), 5, false},
        {"ABC1D23", {}, {}, 9, false},  // delivered abroad
    };
    for (const Busca& b : buscas) {
        sql(QStringLiteral("update MOV_NF_COMERCIO set ID_CIDADE_ENTREGA = %1 where ID_NF_COMERCIO = 500").arg(b.cidade));
        const auto achadas = exchange::NFeDisponiveisMDFe(tr(), 1, {QString::fromLatin1(b.placa), b.de, b.ate});
        EXPECT_EQ(achadas.size(), b.oferecida ? 1u : 0u) << b.placa << " " << b.cidade;
    }
    // The loop leaves the note delivered abroad. It has to be back in a Brazilian city before it
    // can be linked below.
    sql("update MOV_NF_COMERCIO set ID_CIDADE_ENTREGA = 5 where ID_NF_COMERCIO = 500");
    EXPECT_EQ(refusal([] { exchange::VincularNFeMDFe(tr(), 1, {}); }), QStringLiteral("Não foi informando nenhuma NF-e!"));
    // Linking checks the notes again instead of relying on what the picker offered: 501 is not
    // issued and 503 is already in a manifest. Once 500 is linked the count is 2, together with
    // 503, and the picker has nothing left to offer.
    EXPECT_TRUE(refusal([] { exchange::VincularNFeMDFe(tr(), 1, {501}); }).contains(QStringLiteral("A NF-e 501")));
    EXPECT_TRUE(refusal([] { exchange::VincularNFeMDFe(tr(), 1, {503}); }).contains(QStringLiteral("A NF-e 503")));
    exchange::VincularNFeMDFe(tr(), 1, {500});
    EXPECT_EQ(mdf("qt_nfe"), QStringLiteral("2"));
    EXPECT_TRUE(exchange::NFeDisponiveisMDFe(tr(), 1).empty());
}

// Two workstations numbering at once: the second waits for the first's
// commit and takes the next number. The rows are committed, so the suite
// has a database of its own.
class NumeracaoConcorrenteMDFe : public FluxoMDFe {};

TEST_F(NumeracaoConcorrenteMDFe, TwoWorkstationsTakeDistinctNumbers)
{
    sql("insert into MOV_MDF (ID_MDF, ID_EMPRESA, SG_ESTADO_EMIT, ID_VEICULO, ID_ST_MDF) values (2, 100, 'PR', 10, 2)");
    // The second connection sees committed rows only, so MDF-e 2 and the counter must be committed
    // before it starts. The next transaction is opened by hand because the commit ended the
    // current one.
    tr().commit();
    tr().start();
    exchange::NumerarMDFe(tr(), 1);  // holds the counter until it commits
    std::atomic<int> segundo{0};
    // The thread uses a connection and a transaction of its own, as another workstation would. The
    // main connection is not shared with it. Its number is handed back through the atomic and read
    // after the join.
    std::thread estacao([&segundo] {
        platform::db::Database db;
        db.setDatabaseName(databasePath());
        db.setOptions({});
        platform::db::Transaction t2(&db);
        exchange::NumerarMDFe(t2, 2);
        segundo = platform::db::scalarOr<int>(t2, QStringLiteral("select no_doc_mdf from mov_mdf where id_mdf = 2"), {}, 0);
        t2.commit();
        db.disconnect();
    });
    // Gives the thread time to arrive at the locked counter, so that the waiting really is
    // exercised. The expected numbers do not depend on this pause, as MDF-e 1 took its 7 before
    // the thread was started.
    QThread::msleep(500);
    // This commit has to come before the join. The thread waits for the counter held here, so
    // joining first would leave the two waiting for each other.
    tr().commit();
    estacao.join();
    tr().start();
    EXPECT_EQ(mdf("no_doc_mdf"), QStringLiteral("7"));
    EXPECT_EQ(segundo.load(), 8);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select no_proximo_num from tab_num_documento where id_num_documento = 94001")),
              QStringLiteral("9"));
}

TEST_F(FluxoMDFe, QuickSearchBindsItsValues)
{
    sql("update MOV_MDF set ID_ST_MDF = 2, NO_DOC_MDF = 5 where ID_MDF = 1");
    sql("insert into MOV_MDF (ID_MDF, ID_EMPRESA, DS_SERIE_MDF, NO_DOC_MDF, DT_EMISSAO_MDF, ID_ST_MDF) values (2, 100, '1', 4,"
        " '2026-03-10', 2)");
    sql("insert into MOV_MDF (ID_MDF, ID_EMPRESA, DS_SERIE_MDF, NO_DOC_MDF, DT_EMISSAO_MDF, ID_ST_MDF) values (3, 100, '1', 3,"
        " '2026-03-10', 1)");
    // Building the statement also fills p with the values of the filter, so the statement and p
    // belong together and p has to be new for each search. The ids are collected in the order of
    // the result, which the first expectation depends on.
    auto ids = [](const exchange::FiltroMDFe& f) {
        platform::db::Params p;
        QStringList l;
        for (platform::db::Rows r = platform::db::open(tr(), exchange::SqlPesquisaMDFe(f, p), p); !r.eof(); r.next())
            l << r["id_mdf"].asString();
        return l;
    };
    exchange::FiltroMDFe fechado;
    fechado.situacao = 2;
    // State 2 keeps MDF-e 1 and 2 and leaves out the open one. Number 4 comes before number 5, so
    // the order differs from that of the ids.
    EXPECT_EQ(ids(fechado), (QStringList{QStringLiteral("2"), QStringLiteral("1")}));
    exchange::FiltroMDFe injecao;
    // Text with quotes is handed over as a value and not as part of the statement. It matches no
    // number and no series, so the list is empty instead of containing all rows or ending in a
    // syntax error.
    injecao.numero = QStringLiteral("1' or '1'='1");
    EXPECT_TRUE(ids(injecao).isEmpty());
    injecao.numero.clear();
    injecao.serie = QStringLiteral("1' or '1'='1");
    EXPECT_TRUE(ids(injecao).isEmpty());
    exchange::FiltroMDFe numero;
    // Blanks around the series are ignored. Series and number apply together, and without a state
    // the open MDF-e 3 is found as well.
    numero.serie = QStringLiteral(" 1 ");
    numero.numero = QStringLiteral("3");
    EXPECT_EQ(ids(numero), QStringList{QStringLiteral("3")});
}

}  // namespace

namespace {

// The checks of the stand-alone closing, in the order the dialog makes
// them, then the answer the monitor stores and the MDF-e marked closed.
TEST_F(MDFeEmissao, StandAloneClosingChecksAnswerAndClosedStatus)
{
    fecha();
    const QString chave = mdfe("cd_chave_acesso_mdfe").mid(4);
    // The positions used below assume 44 digits. Stopping here gives a clear failure instead of a
    // series of misleading ones.
    ASSERT_EQ(chave.size(), 44);
    const QString protocolo = QStringLiteral("941000000000009");
    const QString letras = chave.left(10) + QStringLiteral("ABCD") + chave.mid(14);
    const QString digitoErrado = chave.left(43) + QString::number((chave.right(1).toInt() + 1) % 10);
    struct Caso {
        const char* nome;
        QString chave, protocolo;
        int cidade;
        QString mensagem;
    };
    // Each case is right in everything checked before its own fault, so the message shows which
    // check answered. The last one has no fault in the typed data: company 100 is not yet marked
    // with ct_empresa, and this is repaired after the loop.
    const Caso casos[] = {
        {"no key", QStringLiteral("  "), protocolo, 2, QStringLiteral("Informe a Chave de Acesso")},
        {"no protocol", chave, QStringLiteral(" "), 2, QStringLiteral("Informe a Protocolo de Autorização")},
        {"no city", chave, protocolo, 0, QStringLiteral("Informe o Município de Encerramento")},
        {"letters", letras, protocolo, 2, QStringLiteral("modelo 58")},
        {"check digit", digitoErrado, protocolo, 2, QStringLiteral("modelo 58")},
        {"not our company", chave, protocolo, 2,
         QStringLiteral("O CNPJ 11222333000181 não está cadastrado como Nossa Zodurad")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_TRUE(refusal([&] { exchange::ValidarDadosEncerramento(tr(), c.chave, c.protocolo, c.cidade); }).contains(c.mensagem));
    }
    EXPECT_FALSE(exchange::ChaveEncerramentoMDFeValida(letras));
    EXPECT_TRUE(exchange::ChaveEncerramentoMDFeValida(QStringLiteral(" ") + chave + QStringLiteral(" ")));

    sql(QStringLiteral("update cad_pessoa set ct_empresa = 'S' where id_pessoa = 100"));
    // Points the root at a folder that does not exist. The check reports the full path it looked
    // for, built from the root, the CNPJ in the key and "Envio". With the old root back, the same
    // call returns that path with its final separator.
    sql(QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_MDFE = '%1/outra'").arg(pasta_));
    EXPECT_TRUE(refusal([&] { exchange::ValidarDadosEncerramento(tr(), chave, protocolo, 2); })
                    .contains(QStringLiteral("Não foi encontrada a pasta ") + pasta_
                              + QStringLiteral("/outra/11222333000181/Envio/ para gravar o XML desta solicitação")));
    sql(QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_MDFE = '%1/raiz'").arg(pasta_));
    EXPECT_EQ(exchange::ValidarDadosEncerramento(tr(), QStringLiteral(" ") + chave, protocolo, 2), envio() + QLatin1Char('/'));
    EXPECT_EQ(exchange::EmpresaEncerramento(tr(), chave).cnpj, QStringLiteral("11222333000181"));

    // The request file validates against the closing event schema.
    const QString arquivo = exchange::GerarEncerramentoMDFeAvulso(tr(), chave, protocolo, 2);
    EXPECT_EQ(QFileInfo(arquivo).fileName(), QStringLiteral("MDFe") + chave + QStringLiteral("-ped-eve.xml"));
    valida(lido(arquivo), QStringLiteral("eventoMDFe_v3.00.xsd"));

    // No answer yet, a rejection, then 135.
    EXPECT_FALSE(exchange::LerRespostaEncerramento(tr(), chave).encerrado());
    sql(QStringLiteral("update mov_mdfe set cd_st_enc_mdfe = '631', no_protocolo_enc_mdfe = null where id_mdf = 1"));
    const exchange::RespostaEncerramentoMDFe rejeitada = exchange::LerRespostaEncerramento(tr(), chave);
    // A rejection is an answer, since its code 631 is passed on, but it does not end the MDF-e.
    // Reading it changes nothing: the state is still 2 afterwards.
    EXPECT_EQ(rejeitada.resposta, QStringLiteral("631"));
    EXPECT_FALSE(rejeitada.encerrado());
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select id_st_mdf from mov_mdf where id_mdf = 1")), QStringLiteral("2"));
    sql(QStringLiteral("update mov_mdfe set cd_st_enc_mdfe = '135', no_protocolo_enc_mdfe = '941000000000077', "
                       "dh_processa_enc_mdfe = '2026-03-12 08:30:00' where id_mdf = 1"));
    const exchange::RespostaEncerramentoMDFe r = exchange::LerRespostaEncerramento(tr(), chave);
    EXPECT_TRUE(r.encerrado());
    EXPECT_EQ(r.protocolo, QStringLiteral("941000000000077"));
    EXPECT_EQ(r.processado, QDateTime(QDate(2026, 3, 12), QTime(8, 30)));
    // Reading the answer and changing the state are separate steps, and just this one writes 5 to
    // MOV_MDF. It returns whether a manifest was found for the key, so the key with the wrong
    // digit gives false.
    EXPECT_TRUE(exchange::MarcarMDFeEncerrado(tr(), chave));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select id_st_mdf from mov_mdf where id_mdf = 1")), QStringLiteral("5"));
    EXPECT_FALSE(exchange::MarcarMDFeEncerrado(tr(), digitoErrado));
}

// The NF-e whose XML is missing from the backup: operations 500 to 503
// (issued 09/03/2026 by company 100) and 504 without a key; NF-e 999 lost
// its operation.
TEST_F(MDFeEmissao, MissingXmlSheetAndRecoveryList)
{
    // Starts from four notes that would all count, then takes 502 to the environment SetUp uses
    // for homologation and gives 503 the code 303. The later inserts add one note without a key
    // and two, 998 and 999, whose commercial note does not exist.
    sql("update mov_nfe set id_ambiente_nfe = -262, id_finalidade_nfe = -264, cd_st_nfe = 100 where id_nfe between 500 and 503");
    sql("update mov_nfe set id_ambiente_nfe = -263 where id_nfe = 502");
    sql("update mov_nfe set cd_st_nfe = 303 where id_nfe = 503");
    sql("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
        " ID_TP_MOV_ESTOQUE, SG_ESTADO, NR_NOTA_FISCAL) values (504, 100, 21, 300, 3, '2026-03-09', 2, 'PR', 504)");
    sql("insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, ID_AMBIENTE_NFE, ID_FINALIDADE_NFE, CD_ST_NFE) values (504, 504, -262, -264, 100)");
    sql(QStringLiteral("insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, ID_AMBIENTE_NFE, ID_FINALIDADE_NFE, CD_ST_NFE, "
                       "CD_CHAVE_ACESSO_NFE) values (999, 999, -262, -264, 100, 'NFe%1')").arg(chaveNFe(999)));
    sql(QStringLiteral("insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, ID_AMBIENTE_NFE, ID_FINALIDADE_NFE, CD_ST_NFE, "
                       "CD_CHAVE_ACESSO_NFE) values (998, 998, -262, -264, 303, 'NFe%1')").arg(chaveNFe(998)));
    // NF-e 500's file is in the key's month folder (2603), case as the
    // transmitter writes it.
    const QString mes = pasta_ + QStringLiteral("/dados/Backup NFe/11222333000181/Autorizados/202603");
    QDir().mkpath(mes);
    QFile f(mes + QStringLiteral("/NFe") + chaveNFe(500) + QStringLiteral("-procNFe.xml"));
    // The file is created empty and stays so. Its presence in the right folder is enough for the
    // note to count as found, and its contents are not looked at.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();

    int lidas = 0;
    const QList<exchange::NFeSemXML> l =
        exchange::NFeSemXMLBackup(tr(), QDate(2026, 3, 1), QDate(2026, 3, 31), 0, &lidas);
    // Three notes were read: 500, 501 and 503. 502 is in homologation, 504 has no key, and 998 and
    // 999 have no operation to take a date from. Of the three, 500 has its file, so two are
    // reported. Company 0 means all companies, as the call with 110 shows by returning nothing.
    EXPECT_EQ(lidas, 3);
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].chave, chaveNFe(501));
    EXPECT_EQ(l[0].situacao, QStringLiteral("Autorizados"));
    EXPECT_EQ(l[0].cnpj, QStringLiteral("11222333000181"));
    EXPECT_EQ(l[0].emissao, QStringLiteral("202603"));
    EXPECT_EQ(l[1].chave, chaveNFe(503));
    // Code 303 does not remove the note from this sheet but puts it under "Denegados", the other
    // folder in which its file could have been. The recovery list at the end treats the same code
    // differently.
    EXPECT_EQ(l[1].situacao, QStringLiteral("Denegados"));
    EXPECT_TRUE(exchange::NFeSemXMLBackup(tr(), QDate(2026, 3, 1), QDate(2026, 3, 31), 110).isEmpty());
    EXPECT_TRUE(exchange::NFeSemXMLBackup(tr(), QDate(2026, 4, 1), QDate(2026, 4, 30), 100).isEmpty());

    // The workbook, read back by LibreOffice when it is installed.
    const QString planilha = pasta_ + QStringLiteral("/Excel/XML de NF-e Não Encontrados.xlsx");
    QDir().mkpath(pasta_ + QStringLiteral("/Excel"));
    exchange::GravaPlanilhaXMLNFe(planilha, QStringLiteral(" XML de NF-e Não Encontrados"), l);
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty()) {
        // Without LibreOffice the reading back is left out, unless referenciaAusente returns a
        // text, which makes the absence a failure. The workbook has been written either way.
        if (const auto falta = testsupport::referenciaAusente(QStringLiteral("soffice")))
            ADD_FAILURE() << falta->toStdString();
    } else {
        QProcess p;
        // The profile folder is inside the work folder, so the conversion does not touch the
        // user's settings or a running instance. The first number of the filter, 44, is the ASCII
        // code of the comma that the expectations below count on.
        p.start(soffice, {QStringLiteral("-env:UserInstallation=file://") + pasta_ + QStringLiteral("/lo"), QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76"), QStringLiteral("--outdir"),
                          pasta_ + QStringLiteral("/csv"), planilha});
        // Waits up to two minutes. If the conversion does not produce the file, lido gives an
        // empty text and the header check reports it.
        p.waitForFinished(120000);
        const QString csv = lido(pasta_ + QStringLiteral("/csv/XML de NF-e Não Encontrados.csv"));
        EXPECT_TRUE(csv.startsWith(QStringLiteral("Emitente,Situação,Emissão,Chave de Acesso"))) << csv.toStdString();
        EXPECT_TRUE(csv.contains(QStringLiteral("11222333000181,Autorizados,202603,") + chaveNFe(501))) << csv.toStdString();
        EXPECT_TRUE(csv.contains(QStringLiteral("11222333000181,Denegados,202603,") + chaveNFe(503))) << csv.toStdString();
    }

    // The recovery list: production, a key, authorised or denied but not
    // 303, and no operation.
    QStringList recuperar;
    for (platform::db::Rows r = platform::db::open(tr(), exchange::SqlRecuperacaoNFe()); !r.eof(); r.next())
        recuperar << r["ID_NF_COMERCIO"].asString();
    // Only 999 meets all the conditions. 998 has code 303, 504 has no key, and 500 to 503 still
    // have their operations.
    EXPECT_EQ(recuperar, QStringList{QStringLiteral("999")});
    int todos = 0;
    for (platform::db::Rows r = platform::db::open(tr(), exchange::SqlRegistroNFe()); !r.eof(); r.next())
        ++todos;
    // MOV_NFE holds seven rows at this point: 500 to 504, 998 and 999. The check asks for a
    // minimum and leaves the exact content of the general list open.
    EXPECT_GE(todos, 6);
}

}  // namespace
