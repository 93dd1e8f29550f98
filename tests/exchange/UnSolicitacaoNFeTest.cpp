#include "exchange/UnGruposNFe.h"
#include "exchange/UnPastasNFe.h"
#include "exchange/UnSolicitacaoNFe.h"
#include "exchange/UnTipoEmissaoUniNFe.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/core/Pending.h"
#include "shared/MainConnection.h"
#include "shared/UnDatas.h"
#include "shared/UnNumeros.h"
#include "support/Esquemas.h"
#include "support/Referencias.h"
#include "support/TestDatabase.h"
#include "support/TestTransmitter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>

QT_BEGIN_NAMESPACE
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

using platform::ui::Script;

// The 43 digits of the hand-computed key: 41, 2603, CNPJ 11222333000181,
// 55, 001, 000000042, emission form 1, then the numeric code.
const QString kBase = QStringLiteral("41260311222333000181550010000000421");

// The groups that other steps write (item taxes, totals, transport,
// payment, closing), as the smallest content the layout accepts, so the
// requests these tests write are whole.
void gruposDeTeste()
{
    auto& g = exchange::gruposSolicitacaoNFe();
    g.impostosItem = [](QXmlStreamWriter& w, exchange::DocumentoNFe&, platform::db::Rows&) {
        w.writeStartElement(QStringLiteral("ICMS"));
        w.writeStartElement(QStringLiteral("ICMS40"));
        w.writeTextElement(QStringLiteral("orig"), QStringLiteral("0"));
        w.writeTextElement(QStringLiteral("CST"), QStringLiteral("41"));
        w.writeEndElement();
        w.writeEndElement();
        for (const char* t : {"PIS", "COFINS"}) {
            const QString tag = QString::fromLatin1(t);
            w.writeStartElement(tag);
            w.writeStartElement(tag + QStringLiteral("NT"));
            w.writeTextElement(QStringLiteral("CST"), QStringLiteral("08"));
            w.writeEndElement();
            w.writeEndElement();
        }
    };
    g.ibsCbsItem = [](QXmlStreamWriter&, exchange::DocumentoNFe&, platform::db::Rows&, bool) {};
    g.totais = [](QXmlStreamWriter& w, exchange::DocumentoNFe&) {
        w.writeStartElement(QStringLiteral("total"));
        w.writeStartElement(QStringLiteral("ICMSTot"));
        for (const char* t : {"vBC", "vICMS", "vICMSDeson", "vFCP", "vBCST", "vST", "vFCPST", "vFCPSTRet", "vProd", "vFrete", "vSeg",
                              "vDesc", "vII", "vIPI", "vIPIDevol", "vPIS", "vCOFINS", "vOutro", "vNF"})
            w.writeTextElement(QString::fromLatin1(t), QStringLiteral("0.00"));
        w.writeEndElement();
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("transp"));
        w.writeTextElement(QStringLiteral("modFrete"), QStringLiteral("9"));
        w.writeEndElement();
        w.writeStartElement(QStringLiteral("pag"));
        w.writeStartElement(QStringLiteral("detPag"));
        w.writeTextElement(QStringLiteral("tPag"), QStringLiteral("90"));
        w.writeTextElement(QStringLiteral("vPag"), QStringLiteral("0.00"));
        w.writeEndElement();
        w.writeEndElement();
    };
    g.fechamento = [](QXmlStreamWriter&, exchange::DocumentoNFe&) {};
}

QString texto(const QString& arquivo)
{
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}

// The text of the first element with that name ("" for an empty one;
// null when there is none).
QString valor(const QString& xml, const QString& tag, int ocorrencia = 0)
{
    const QRegularExpression re(QStringLiteral("<%1>([^<]*)</%1>|<%1/>").arg(tag));
    auto it = re.globalMatch(xml);
    for (int i = 0; it.hasNext(); ++i) {
        const auto m = it.next();
        if (i == ocorrencia)
            return m.captured(1).isNull() ? QStringLiteral("") : m.captured(1);
    }
    return QString();
}

// Company 100 (PR, Curitiba) issues operation 1000 (series "001", number
// 42, March 2026) to 200, a contributor of Curitiba; the NF-e row is
// complete (production, normal emission, DANFE portrait, process 0) and
// carries the key that the numeric code 7 gives, so an issue commits
// nothing unless a test clears the key first.
class SolicitacaoNFe : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into FIX_ST_ESTADO (ID_ST_ESTADO, DS_ST_ESTADO) values (2, 'ESTADO')",
            "insert into FIX_ST_ESTADO (ID_ST_ESTADO, DS_ST_ESTADO) values (3, 'EXTERIOR')",
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (1, 'BRASIL', 1058)",
            "insert into TAB_PAIS (ID_PAIS, NM_PAIS, CD_PAIS) values (2, 'ESTADOS UNIDOS', 2496)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('PR', 'PARANA', 2, 1, 41)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('SP', 'SAO PAULO', 2, 1, 35)",
            "insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('EX', 'EXTERIOR', 3, 2, 99)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO, PO_RETENCAO_ISS) values (1, 'CURITIBA', 'PR', 4106902, 2)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (2, 'SAO PAULO', 'SP', 3550308)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO) values (3, 'MIAMI', 'EX')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG, ST_EMITENTE_NFE,"
            " ID_REGIME_TRIBUTARIO) values (100, 'Emitente & Filhos Ltda', 'EMITENTE', 'S', 'J', '11222333000181', '90.123.456-78', 'S', -160)",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA,"
            " ST_ENTREGA) values (101, 100, '80000000', 1, 'Rua XV', '100', 'Centro', 'S', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, TP_PESSOA, NO_CNPJ_CPF, NO_IE_RG, CT_CONTRIBUINTE_ICMS, CD_PESSOA)"
            " values (200, 'Cliente <Bom> Ltda', 'J', '11444777000161', '10.111.222-33', 'S', 'C200')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA,"
            " ST_ENTREGA) values (201, 200, '80010000', 1, 'Rua das Flores', '', 'Batel', 'S', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, NM_CFOP, CD_CFOP, CD_CFOP3,"
            " ST_IMPRIMIR_DATA_ENT_SAI, ST_NOTA_EMPRESA, ID_FINALIDADE_NFE) values (10, 'V', 'VENDA', 2, 'Venda de mercadoria', '5102',"
            " '5933', 'N', 'S', -264)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " DT_SAIDA_ENTRADA, DS_SERIE_NF, NR_NOTA_FISCAL, ID_TP_MOV_ESTOQUE, SG_ESTADO, ID_END_FATURAMENTO)"
            " values (1000, 100, 10, 200, 2, '2026-03-10', '2026-03-11', '001', 42, 2, 'PR', 201)",
            "insert into MOV_NFE (ID_NF_COMERCIO, ID_FORMATO_IMP_DANFE, ID_FORMA_EMISSAO_NFE, ID_AMBIENTE_NFE, ID_FINALIDADE_NFE,"
            " ID_PROCESSO_EMISSAO_NFE, NO_VERSAO_EMISSOR_NFE, CD_OP_CONSUMIDOR_FINAL, CD_CHAVE_ACESSO_NFE, NO_COD_NUMERICO_NFE)"
            " values (1000, -272, -255, -262, -264, -267, '1.0', 0, 'NFe41260311222333000181550010000000421000000078', '00000007')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, CD_PRODUTO, CD_PRODUTO_FAB, DS_CODIGO_IPI)"
            " values (300, 'Parafuso', 'PC', 'P300', 'FAB-300', '7318.15.00')",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, NO_ITEM, CD_CFOP,"
            " QT_PRODUTO, VL_TOTAL) values (1001, 1000, 300, 'Parafuso sextavado', 0, 5, '5102', 2.5, 10.00)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, NO_ITEM, CD_CFOP,"
            " QT_PRODUTO, VL_TOTAL) values (1002, 1000, 300, 'Parafuso longo', 0, 9, '5102', 7, 100.00)",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta_ = testsupport::workFolder(QStringLiteral("solicitacao-nfe"));
        testsupport::execute({QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFE = '%1/', ID_FUSO_HORARIO = -284,"
                                             " ST_HORARIO_DE_VERAO = 'N'").arg(pasta_)});
        shared::mainConnection().IBTransaction.commitRetaining();
        shared::displayMasks() = {QStringLiteral("#,##0.00"), QStringLiteral("#,##0.###"), QStringLiteral("#,##0.00")};
        platform::setProgramFolder(pasta_);
        exchange::setEmissionTypePause(std::chrono::milliseconds(0));
        shared::networkTimeSettings().servers.clear();
        exchange::setGeradorCodigoNumerico([] { return 7; });
        gruposDeTeste();
        exchange::setPausaNFe([](std::chrono::milliseconds) {});
        exchange::setLogSolicitacaoNFe([](int, const QString&) {});
        Script::install();
        Script::clearShown();
    }
    void TearDown() override
    {
        exchange::gruposSolicitacaoNFe() = {};
        exchange::setGeradorCodigoNumerico({});
        exchange::setCNPJAutorizadoXML({});
        Script::uninstall();
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }
    static void sql(const QString& s) { testsupport::execute({s}); }
    // Issues operation 1000 and gives the request written.
    QString emite()
    {
        try {
            EXPECT_TRUE(GerarSolicitacaoNFe(1000, false));
        } catch (const platform::SilentAbort&) {
            ADD_FAILURE() << "refused: " << (Script::shown().empty() ? std::string() : Script::shown().back().text.toStdString());
            return {};
        }
        const QStringList f = QDir(envio()).entryList({QStringLiteral("*-nfe.xml")});
        EXPECT_EQ(f.size(), 1);
        return f.isEmpty() ? QString() : texto(QDir(envio()).filePath(f.first()));
    }
    QString envio() const { return pasta_ + QStringLiteral("/11222333000181/Envio"); }
    QString refusal(const std::function<void()>& f)
    {
        Script::clearShown();
        try {
            f();
        } catch (const platform::SilentAbort&) {
            return Script::shown().empty() ? QStringLiteral("<silent>") : Script::shown().back().text;
        }
        return {};
    }
    QString pasta_;
};

TEST(ChaveAcessoNFe, CheckDigitByHand)
{
    // Sums of kBase + code by the weights 4329..., remainders worked by hand.
    const struct {
        QString codigo;
        int digito;
    } casos[] = {{"00000007", 8}, {"00000005", 1}, {"00000006", 0}, {"00000000", 0}};
    for (const auto& c : casos)
        EXPECT_EQ(CalcularDigitoChaveAcesso(kBase + c.codigo), c.digito) << c.codigo.toStdString();
    for (const QString& ruim : {kBase + QStringLiteral("0000000"), kBase + QStringLiteral("000000070"),
                                QStringLiteral("4A") + kBase.mid(2) + QStringLiteral("00000007")})
        EXPECT_EQ(CalcularDigitoChaveAcesso(ruim), -1) << ruim.toStdString();
}

TEST(ChaveAcessoNFe, UnitValueReproducesTheTotal)
{
    shared::displayMasks().sMascaraValor = QStringLiteral("#,##0.00");
    const struct {
        double q;
        double total;
        const char* esperado;
    } casos[] = {{3, 10.00, "3.33"}, {7, 100.00, "14.285"}, {0, 5.00, "0"}, {4, 10.00, "2.5"},
                  {1.5, 0.10, "0.06"}, {12.3456, 1234.56, "100"}, {3, -10.00, "-3.33"}};
    for (const auto& c : casos)
        EXPECT_EQ(FormataValorXML(platform::Decimal::fromDouble(c.q), platform::Decimal::fromDouble(c.total)), QString::fromLatin1(c.esperado)) << c.q;
    // Never past ten decimals, even while the cents still differ.
    const QString longo = FormataValorXML(platform::Decimal::fromDouble(0.0003), platform::Decimal::fromDouble(99999.99));
    EXPECT_LE(longo.size() - longo.indexOf(QLatin1Char('.')) - 1, 10);
}

TEST_F(SolicitacaoNFe, KeyGivenOnceAndKept)
{
    sql("update MOV_NFE set CD_CHAVE_ACESSO_NFE = null, NO_COD_NUMERICO_NFE = null where ID_NF_COMERCIO = 1000");
    const QString xml = emite();
    const QString chave = kBase + QStringLiteral("000000078");
    EXPECT_EQ(scalarOr<QString>(shared::mainConnection().IBTransaction,
                                QStringLiteral("select cd_chave_acesso_nfe from mov_nfe where id_nf_comercio = 1000"), {}, QString()),
              QStringLiteral("NFe") + chave);
    EXPECT_TRUE(xml.contains(QStringLiteral("Id=\"NFe") + chave + QLatin1Char('"')));
    EXPECT_EQ(valor(xml, "cNF"), QStringLiteral("00000007"));
    EXPECT_EQ(valor(xml, "cDV"), QStringLiteral("8"));
    // A second issue keeps the key though the random code would differ.
    exchange::setGeradorCodigoNumerico([] { return 5; });
    EXPECT_TRUE(emite().contains(chave));

    // A series that is not a number: "000" in the key, 0 in the request.
    sql("update MOV_NF_COMERCIO set DS_SERIE_NF = 'A' where ID_NF_COMERCIO = 1000");
    EXPECT_EQ(GeraChaveAcessoNFe(1000).mid(3, 43), kBase.left(22) + QStringLiteral("000000000042100000005"));
    EXPECT_EQ(valor(texto(GerarXMLNFe(1000, NFeEmissao)), "serie"), QStringLiteral("0"));
}

TEST_F(SolicitacaoNFe, KeyRefusedWhenIncomplete)
{
    sql("update MOV_NFE set CD_CHAVE_ACESSO_NFE = null, NO_COD_NUMERICO_NFE = null where ID_NF_COMERCIO = 1000");
    sql("update CAD_END_PESSOA set ST_FATURA = 'N' where ID_END_PESSOA = 101");
    EXPECT_TRUE(refusal([] { GerarSolicitacaoNFe(1000, false); }).startsWith(QStringLiteral("Não foi possível gerar a chave")));
    EXPECT_TRUE(scalarOr<QString>(shared::mainConnection().IBTransaction,
                                  QStringLiteral("select coalesce(cd_chave_acesso_nfe, '') from mov_nfe where id_nf_comercio = 1000"),
                                  {}, QString()).isEmpty());
    EXPECT_TRUE(QDir(envio()).entryList({QStringLiteral("*-nfe.xml")}).isEmpty());
}

TEST_F(SolicitacaoNFe, ParameterCheck)
{
    // The first empty column wins.
    sql("update MOV_NFE set ID_PROCESSO_EMISSAO_NFE = null, ID_AMBIENTE_NFE = null where ID_NF_COMERCIO = 1000");
    EXPECT_EQ(refusal([] { CarregaParametrosNFe(1000, NFeEmissao); }), QStringLiteral("Informe o processo de emissão da NFe."));
    // The preview checks only the payment plan.
    EXPECT_EQ(refusal([] { CarregaParametrosNFe(1000, NFeVisualizacao); }), QString());
    sql("insert into TAB_PLANO_PAGTO (ID_PLANO_PAGTO, NM_PLANO_PAGTO, QT_PARCELAS) values (1, 'A VISTA', 1)");
    sql("update MOV_NF_COMERCIO set ID_PLANO_PAGTO = 1 where ID_NF_COMERCIO = 1000");
    EXPECT_EQ(refusal([] { CarregaParametrosNFe(1000, NFeVisualizacao); }),
              QStringLiteral("Informe a Forma de Pagto para NFe no cadastro de planos de pagamentos."));
}

TEST_F(SolicitacaoNFe, HomologationNoWritesNothing)
{
    sql("update MOV_NFE set ID_AMBIENTE_NFE = -263 where ID_NF_COMERCIO = 1000");
    Script::queueAnswer(platform::ui::No);
    EXPECT_EQ(refusal([] { GerarSolicitacaoNFe(1000, false); }),
              QStringLiteral("Esta NFe esta sendo gerada no ambiente de Homologação. Confirma emissão?"));
    EXPECT_TRUE(QDir(envio()).entryList({QStringLiteral("*-nfe.xml")}).isEmpty());
    Script::queueAnswer(platform::ui::Yes);
    const QString xml = emite();
    EXPECT_EQ(valor(xml, "tpAmb"), QStringLiteral("2"));
    EXPECT_EQ(valor(xml, "xNome", 1), QStringLiteral("NF-E EMITIDA EM AMBIENTE DE HOMOLOGACAO - SEM VALOR FISCAL"));
}

TEST_F(SolicitacaoNFe, IdentificationGroup)
{
    const QString xml = emite();
    EXPECT_EQ(valor(xml, "serie"), QStringLiteral("1"));
    EXPECT_EQ(valor(xml, "cUF"), QStringLiteral("41"));
    EXPECT_EQ(valor(xml, "idDest"), QStringLiteral("1"));
    EXPECT_EQ(valor(xml, "indPres"), QStringLiteral("0"));
    EXPECT_TRUE(valor(xml, "dhSaiEnt").startsWith(QStringLiteral("2026-03-11T")));
    EXPECT_TRUE(valor(xml, "dhEmi").endsWith(QStringLiteral("-03:00")));
    // Its time of day is the clock told at -03:00, whatever the machine's zone.
    const QTime hora = QTime::fromString(valor(xml, "dhEmi").mid(11, 8), QStringLiteral("HH:mm:ss"));
    const int desvio = std::abs(hora.secsTo(shared::agora().toUTC().addSecs(-3 * 3600).time()));
    EXPECT_LE(std::min(desvio, 86400 - desvio), 10) << valor(xml, "dhEmi").toStdString();
    EXPECT_TRUE(xml.startsWith(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"no\"?>\r\n")));
    EXPECT_FALSE(xml.contains(QRegularExpression(QStringLiteral("[^\r]\n"))));

    // Empty options: the layout's defaults.
    sql("update MOV_NFE set ID_FORMATO_IMP_DANFE = null, ID_PROCESSO_EMISSAO_NFE = null where ID_NF_COMERCIO = 1000");
    sql("update TAB_NAT_OPERACAO set ST_IMPRIMIR_DATA_ENT_SAI = 'S', ID_INDIC_PRES_COMPRADOR = -287, ID_INDIC_INTERMEDIADOR = -450"
        " where ID_NAT_OPERACAO = 10");
    const QString padrao = texto(GerarXMLNFe(1000, NFeEmissao));
    EXPECT_EQ(valor(padrao, "tpImp"), QStringLiteral("1"));
    EXPECT_EQ(valor(padrao, "procEmi"), QStringLiteral("0"));
    EXPECT_TRUE(valor(padrao, "dhSaiEnt").isNull());
    EXPECT_EQ(valor(padrao, "indPres"), QStringLiteral("1"));
    EXPECT_TRUE(valor(padrao, "indIntermed").isNull());
    sql("update MOV_NFE set ID_FORMA_EMISSAO_NFE = null, ID_FINALIDADE_NFE = null where ID_NF_COMERCIO = 1000");
    const QString semOpcoes = texto(GerarXMLNFe(1000, NFeEmissao));
    EXPECT_EQ(valor(semOpcoes, "tpEmis"), QStringLiteral("1"));
    EXPECT_EQ(valor(semOpcoes, "finNFe"), QStringLiteral("1"));
}

TEST_F(SolicitacaoNFe, PreviewAndRecoveryFiles)
{
    // The preview goes to the program's XML folder, always in homologation.
    ASSERT_TRUE(GerarSolicitacaoNFe(1000, true));
    const QString previa = pasta_ + QStringLiteral("/XML/Documento 001-42.xml");
    ASSERT_TRUE(QFileInfo::exists(previa));
    EXPECT_EQ(valor(texto(previa), "tpAmb"), QStringLiteral("2"));
    EXPECT_TRUE(QDir(envio()).entryList({QStringLiteral("*-nfe.xml")}).isEmpty());
    // The recovery writes the request again among those in processing.
    const QString recuperado = GerarXMLNFe(1000, NFeRecuperacao);
    EXPECT_EQ(QFileInfo(recuperado).fileName(), kBase + QStringLiteral("000000078-nfe.xml"));
    EXPECT_TRUE(recuperado.contains(QStringLiteral("Enviado/EmProcessamento")));
    // A series that would lead out of the folder names no file.
    sql("update MOV_NF_COMERCIO set DS_SERIE_NF = '../' where ID_NF_COMERCIO = 1000");
    EXPECT_EQ(refusal([] { GerarXMLNFe(1000, NFeVisualizacao); }),
              QStringLiteral("A série e o número do documento devem ter apenas letras e números."));
}

TEST_F(SolicitacaoNFe, ContingencyCodes)
{
    emite();
    const struct {
        int forma;
        bool contingencia;
        const char* pasta;
    } casos[] = {{-257, true, "Envio"}, {-258, false, "Envio"}, {-261, true, "Validar"}, {-253, true, "Envio"}, {-254, true, "Envio"}};
    for (const auto& c : casos) {
        sql(QStringLiteral("update MOV_NFE set ID_FORMA_EMISSAO_NFE = %1 where ID_NF_COMERCIO = 1000").arg(c.forma));
        const QString arquivo = GerarXMLNFe(1000, NFeEmissao);
        EXPECT_EQ(QFileInfo(arquivo).dir().dirName(), QString::fromLatin1(c.pasta)) << c.forma;
        const QString xml = texto(arquivo);
        EXPECT_EQ(!valor(xml, "dhCont").isNull(), c.contingencia) << c.forma;
        EXPECT_EQ(valor(xml, "xJust").isNull(), !c.contingencia) << c.forma;
    }
}

TEST_F(SolicitacaoNFe, FinalityRefusals)
{
    emite();
    sql("update MOV_NFE set ID_FINALIDADE_NFE = -265 where ID_NF_COMERCIO = 1000");
    EXPECT_TRUE(refusal([] { GerarXMLNFe(1000, NFeEmissao); }).startsWith(QStringLiteral("A finalidade da NF-e gerada está diferente")));
    // A complementary NF-e needs the referenced key.
    sql("update TAB_NAT_OPERACAO set ID_FINALIDADE_NFE = -265 where ID_NAT_OPERACAO = 10");
    EXPECT_EQ(refusal([] { GerarXMLNFe(1000, NFeEmissao); }), QStringLiteral("Informe a chave de acesso da NF-e referenciada."));
}

TEST_F(SolicitacaoNFe, Parties)
{
    // MEI emitter; 61-character e-mail; separate delivery address with a
    // receiving firm; accountant that is the company itself.
    sql("update CAD_PESSOA set NO_IE_RG = 'MEI', NO_CNPJ_CPF_XML_NFE = '99888777000166' where ID_PESSOA = 100");
    sql(QStringLiteral("insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_EMAIL_NFE)"
                       " values (1, 200, 'Compras', '%1@x.com', 'S')").arg(QString(55, QLatin1Char('a'))));
    sql("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, DS_NUMERO, NM_BAIRRO, ST_FATURA,"
        " ST_ENTREGA) values (202, 200, '01000000', 2, 'Av Paulista', '1000', 'Bela Vista', 'N', 'S')");
    sql("update CAD_END_PESSOA set ST_ENTREGA = 'N' where ID_END_PESSOA = 201");
    sql("insert into CAD_PESSOA_EFD (ID_PESSOA_EFD, ID_NOSSA_EMPRESA, ID_ESCRITORIO_CONTAB) values (1, 100, 100)");
    const QString xml = emite();
    EXPECT_EQ(valor(xml, "IE"), QStringLiteral("ISENTO"));
    // Names keep what they are called, escaped by the writer.
    EXPECT_EQ(valor(xml, "xNome"), QStringLiteral("Emitente &amp; Filhos Ltda"));
    EXPECT_EQ(valor(xml, "xNome", 1), QStringLiteral("Cliente &lt;Bom&gt; Ltda"));
    EXPECT_EQ(valor(xml, "nro", 1), QStringLiteral("."));
    EXPECT_TRUE(valor(xml, "email").isNull());
    EXPECT_TRUE(xml.contains(QStringLiteral("<entrega>")));
    EXPECT_EQ(valor(xml, "xLgr", 2), QStringLiteral("Av Paulista"));
    EXPECT_EQ(xml.count(QStringLiteral("<autXML>")), 1);
    EXPECT_EQ(valor(xml, "indIEDest"), QStringLiteral("1"));

    // An entry with a separate delivery address picks up there.
    sql("update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = 1 where ID_NF_COMERCIO = 1000");
    EXPECT_TRUE(texto(GerarXMLNFe(1000, NFeEmissao)).contains(QStringLiteral("<retirada>")));
}

// The company's IE-ST: the registration of the document's state, else the
// one kept for any state, else no IEST at all.
TEST_F(SolicitacaoNFe, SubstituteRegistrationOfTheDocumentsState)
{
    struct Caso {
        const char* nome;
        QStringList linhas;
        QString iest;
    } casos[] = {
        {"sem_inscricao", {}, QString()},
        {"qualquer_estado", {QStringLiteral("(1, 100, null, '11.111.111')")}, QStringLiteral("11111111")},
        {"estado_do_documento",
         {QStringLiteral("(2, 100, 'SP', '22.222.222')"), QStringLiteral("(3, 100, 'PR', '33.333.333-3')"),
          QStringLiteral("(4, 100, null, '11.111.111')")},
         QStringLiteral("333333333")},
        {"so_outro_estado", {QStringLiteral("(5, 100, 'SP', '22.222.222')")}, QString()},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        sql("delete from TAB_IE_ST");
        for (const QString& linha : c.linhas)
            sql(QStringLiteral("insert into TAB_IE_ST (ID_IE_ST, ID_NOSSA_EMPRESA, SG_ESTADO, NO_IE) values %1").arg(linha));
        const QString xml = emite();
        if (c.iest.isNull())
            EXPECT_FALSE(xml.contains(QStringLiteral("<IEST>"))) << xml.toStdString();
        else
            EXPECT_EQ(valor(xml, "IEST"), c.iest);
    }
}

TEST_F(SolicitacaoNFe, RecipientRegistration)
{
    emite();
    const struct {
        const char* tipo;
        const char* ie;
        const char* uf;
        const char* indicador;
        const char* ieEsperada;  // null: no IE
    } casos[] = {
        {"J", "ISENTO", "SP", "9", nullptr},
        {"J", "ISENTO", "PR", "2", nullptr},
        {"J", "10.111.222-33", "PR", "1", "1011122233"},
        {"F", "", "PR", "1", nullptr},
    };
    for (const auto& c : casos) {
        sql(QStringLiteral("update CAD_PESSOA set TP_PESSOA = '%1', NO_IE_RG = '%2', CD_PRODUTOR = '%2' where ID_PESSOA = 200")
                .arg(QLatin1String(c.tipo), QLatin1String(c.ie)));
        sql(QStringLiteral("update MOV_NF_COMERCIO set SG_ESTADO = '%1' where ID_NF_COMERCIO = 1000").arg(QLatin1String(c.uf)));
        const QString xml = texto(GerarXMLNFe(1000, NFeEmissao));
        EXPECT_EQ(valor(xml, "indIEDest"), QLatin1String(c.indicador)) << c.tipo << c.ie << c.uf;
        const int depois = xml.indexOf(QStringLiteral("<indIEDest>"));
        EXPECT_EQ(valor(xml.mid(depois), "IE"), c.ieEsperada ? QString::fromLatin1(c.ieEsperada) : QString()) << c.ie;
    }
}

TEST_F(SolicitacaoNFe, ExportInProduction)
{
    sql("update CAD_END_PESSOA set ID_CIDADE = 3 where ID_END_PESSOA = 201");
    sql("update TAB_NAT_OPERACAO set CD_CFOP = '7101' where ID_NAT_OPERACAO = 10");
    sql("update CAD_PRODUTO set ID_UNID_TRIB = 90001, VL_FATOR_UNID_TRIB = 2 where ID_PRODUTO = 300");
    sql("insert into TAB_UNID_MEDIDA (ID_UNID_MEDIDA, CD_UNID_MEDIDA, DS_UNID_MEDIDA) values (90001, 'KG', 'QUILO')");
    sql("update MOV_NF_COMERCIO_ITEM set NO_ACDRAW_EXP = '20260000001' where ID_NF_COMERCIO_ITEM = 1001");
    const QString xml = emite();
    EXPECT_EQ(valor(xml, "idEstrangeiro"), QStringLiteral(""));
    EXPECT_TRUE(valor(xml, "CNPJ", 1).isNull() || !xml.mid(xml.indexOf(QStringLiteral("<dest>")), 200).contains(QStringLiteral("<CNPJ>")));
    EXPECT_EQ(valor(xml, "indIEDest"), QStringLiteral("9"));
    EXPECT_EQ(valor(xml, "cMun", 1), QStringLiteral("9999999"));
    EXPECT_EQ(valor(xml, "idDest"), QStringLiteral("3"));
    EXPECT_EQ(valor(xml, "uTrib"), QStringLiteral("KG"));
    EXPECT_EQ(valor(xml, "qTrib"), QStringLiteral("5.0000"));
    // Drawback without an export registration: nDraw alone, only on its line.
    EXPECT_EQ(xml.count(QStringLiteral("<detExport>")), 1);
    EXPECT_EQ(valor(xml, "nDraw"), QStringLiteral("20260000001"));
}

TEST_F(SolicitacaoNFe, GoodsLines)
{
    sql("update MOV_NF_COMERCIO_ITEM set CD_BENEF = 'VAZIO', QT_PRODUTO = 0 where ID_NF_COMERCIO_ITEM = 1002");
    const QString xml = emite();
    EXPECT_TRUE(xml.contains(QStringLiteral("<det nItem=\"1\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<det nItem=\"2\">")));
    EXPECT_EQ(valor(xml, "qCom"), QStringLiteral("2.5"));
    EXPECT_EQ(valor(xml, "vUnCom"), QStringLiteral("4"));
    EXPECT_EQ(valor(xml, "vUnCom", 1), QStringLiteral("0"));
    EXPECT_EQ(valor(xml, "vUnTrib", 1), QStringLiteral("0"));
    EXPECT_EQ(valor(xml, "cEAN"), QStringLiteral("SEM GTIN"));
    EXPECT_EQ(valor(xml, "cEANTrib"), QStringLiteral("SEM GTIN"));
    // A product without CEST: no CEST group at all, no code of zeros.
    EXPECT_TRUE(valor(xml, "CEST").isNull()) << valor(xml, "CEST").toStdString();
    EXPECT_FALSE(xml.contains(QStringLiteral("0000000</CEST>")));
    EXPECT_TRUE(valor(xml, "indEscala").isNull());
    EXPECT_EQ(valor(xml, "NCM"), QStringLiteral("73181500"));
    EXPECT_EQ(valor(xml, "cBenef"), QStringLiteral(""));

    // Quantities shown by the quantity mask; CFOP 5501 takes the tributable unit.
    sql("insert into TAB_UNID_MEDIDA (ID_UNID_MEDIDA, CD_UNID_MEDIDA, DS_UNID_MEDIDA) values (90001, 'CX', 'CAIXA')");
    sql("update CAD_PRODUTO set ID_UNID_TRIB = 90001, VL_FATOR_UNID_TRIB = 1 where ID_PRODUTO = 300");
    const struct {
        const char* mascara;
        const char* qt;
        const char* cfop;
        const char* qCom;
        const char* qTrib;
    } casos[] = {{"#,##0.###", "10", "5102", "10", "10"}, {"#,##0.00", "1.234", "5102", "1.23", "1.23"},
                 {"#,##0.###", "3", "5501", "3", "3.0000"}};
    for (const auto& c : casos) {
        shared::displayMasks().sMascaraQuantidade = QString::fromLatin1(c.mascara);
        sql(QStringLiteral("update MOV_NF_COMERCIO_ITEM set QT_PRODUTO = %1, CD_CFOP = '%2' where ID_NF_COMERCIO_ITEM = 1001")
                .arg(QLatin1String(c.qt), QLatin1String(c.cfop)));
        const QString x = texto(GerarXMLNFe(1000, NFeEmissao));
        EXPECT_EQ(valor(x, "qCom"), QLatin1String(c.qCom)) << c.qt;
        EXPECT_EQ(valor(x, "qTrib"), QLatin1String(c.qTrib)) << c.qt;
    }
}

TEST_F(SolicitacaoNFe, ProductRefusalsLeaveNoFile)
{
    const struct {
        const char* update;
        const char* mensagem;
    } casos[] = {
        {"update CAD_PRODUTO set CD_CEST = '01.0010' where ID_PRODUTO = 300",
         "O código CEST do produto P300 está fora do padrão de 7 dígitos"},
        {"update CAD_PRODUTO set CD_CEST = '0100100', ST_ANEXO_27_CONV_52_2017 = 'S' where ID_PRODUTO = 300",
         "Faltou informar o fabricante do produto P300. Vide Cláusula 23 do Convênio ICMS 52/2017"},
        {"update CAD_PRODUTO set DS_CODIGO_IPI = null, CD_CEST = null where ID_PRODUTO = 300",
         "Informe o NCM do produto P300 para a NF-e."},
    };
    sql("update CAD_PESSOA set ST_CLAU_23_CONV_52_2017 = 'S' where ID_PESSOA = 100");
    for (const auto& c : casos) {
        sql(QString::fromLatin1(c.update));
        EXPECT_EQ(refusal([] { GerarSolicitacaoNFe(1000, false); }), QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(QDir(envio()).entryList({QStringLiteral("*-nfe.xml")}).isEmpty()) << c.mensagem;
    }
}

TEST_F(SolicitacaoNFe, UnavailableUntilTheLaterGroupsExist)
{
    exchange::gruposSolicitacaoNFe() = {};
    EXPECT_TRUE(refusal([] { GerarSolicitacaoNFe(1000, false); }).contains(QStringLiteral("ainda não está disponível")));
    EXPECT_TRUE(QDir(envio()).entryList({QStringLiteral("*-nfe.xml")}).isEmpty());
}

// One operation per kind, each request checked against the NF-e schema and
// answered by the test transmitter, which only ever sees whole files.
TEST_F(SolicitacaoNFe, RequestsValidateAgainstTheSchema)
{
    const QString esquemas = testsupport::esquemasSemAssinatura(QStringLiteral("nfe-v4_0"), pasta_ + QStringLiteral("/xsd"));
    const QString xsd = esquemas.isEmpty() ? QString() : esquemas + QStringLiteral("/nfe_v4.00.xsd");
    sql("insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, DS_UNIDADE, CD_SERVICO_NFE)"
        " values (1, 'S1', 'Montagem', 'Montagem', 1, '', '1401')");
    sql("insert into TAB_UNID_MEDIDA (ID_UNID_MEDIDA, CD_UNID_MEDIDA, DS_UNID_MEDIDA) values (90001, 'KG', 'QUILO')");
    sql("update CAD_PRODUTO set ID_UNID_TRIB = 90001, VL_FATOR_UNID_TRIB = 1, ID_FABRICA = 400 where ID_PRODUTO = 300");
    sql("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, CD_PESSOA) values (400, 'Fabricante', 'F400')");
    const struct {
        const char* nome;
        QStringList sql;
    } casos[] = {
        {"goods", {}},
        // The recipient's city has a rate of its own: the ISS is owed where
        // the company stands (cMunFG), at Curitiba's 2 %.
        {"services",
         {"insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO, ID_SERVICO, QT_SERVICO, VL_UNITARIO,"
          " VL_TOTAL_SERVICO) values (1, 1000, 1, 2, 50, 100)",
          "update TAB_CIDADE set PO_RETENCAO_ISS = 5 where ID_CIDADE = 2",
          "update CAD_END_PESSOA set ID_CIDADE = 2 where ID_END_PESSOA = 201"}},
        {"ST", {"update CAD_PRODUTO set CD_CEST = '0100100' where ID_PRODUTO = 300"}},
        {"import",
         {"update TAB_NAT_OPERACAO set CD_CFOP = '3102' where ID_NAT_OPERACAO = 10",
          "update MOV_NF_COMERCIO set ID_TP_MOV_ESTOQUE = 1, DS_DI = '123', DT_DI = '2026-03-01', NM_LOCAL_DESEMBARACO = 'Santos',"
          " SG_ESTADO_DESEMBARACO = 'SP', DT_DESEMBARACO = '2026-03-02', ID_VIA_TRANSP_IMP = -293, VL_AFRMM_IMP = 10,"
          " ID_INTERMEDIO_IMP = -305 where ID_NF_COMERCIO = 1000"}},
        {"exempt", {"update CAD_PESSOA set NO_IE_RG = 'ISENTO' where ID_PESSOA = 200"}},
        {"export",
         {"update CAD_END_PESSOA set ID_CIDADE = 3 where ID_END_PESSOA = 201",
          "update TAB_NAT_OPERACAO set CD_CFOP = '7101' where ID_NAT_OPERACAO = 10"}},
        {"complementary",
         {"delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 1000",
          "update TAB_NAT_OPERACAO set ID_FINALIDADE_NFE = -265 where ID_NAT_OPERACAO = 10",
          "update MOV_NFE set ID_FINALIDADE_NFE = -265 where ID_NF_COMERCIO = 1000",
          "update MOV_NF_COMERCIO set CD_CHAVE_ACESSO_NFE = '41260311222333000181550010000000401000000014', VL_BASE_ICMS = 100,"
          " VL_ICMS = 19.5 where ID_NF_COMERCIO = 1000"}},
    };
    testsupport::TestTransmitter transmissor(pasta_ + QStringLiteral("/"), pasta_ + QStringLiteral("/dados"));
    for (const auto& c : casos) {
        platform::db::exec(shared::mainConnection().IBTransaction, QStringLiteral("savepoint caso_nfe"));
        for (const QString& s : c.sql)
            sql(s);
        const QString xml = emite();
        const QStringList f = QDir(envio()).entryList({QStringLiteral("*-nfe.xml")});
        ASSERT_EQ(f.size(), 1) << c.nome;
        const QString arquivo = QDir(envio()).filePath(f.first());
        const auto erro = testsupport::validaEsquema(arquivo, xsd);
        EXPECT_EQ(erro.value_or(QString()), QString()) << c.nome;
        if (QLatin1String(c.nome) == QLatin1String("services")) {
            EXPECT_TRUE(xml.contains(QStringLiteral("<det nItem=\"3\">")));
            EXPECT_EQ(valor(xml, "cListServ"), QStringLiteral("14.01"));
            EXPECT_EQ(valor(xml, "vISSQN"), QStringLiteral("2.00"));
            EXPECT_EQ(valor(xml, "cMunFG", 1), QStringLiteral("4106902"));
            EXPECT_EQ(valor(xml, "uCom", 2), QStringLiteral("UN"));
        }
        if (QLatin1String(c.nome) == QLatin1String("complementary")) {
            EXPECT_EQ(valor(xml, "xProd"), QStringLiteral("COMPLEMENTO DE IMPOSTOS"));
            EXPECT_EQ(valor(xml, "pICMS"), QStringLiteral("19.50"));
            EXPECT_EQ(valor(xml, "refNFe"), QStringLiteral("41260311222333000181550010000000401000000014"));
        }
        EXPECT_EQ(transmissor.processa(), 1) << c.nome;
        QDir(envio()).removeRecursively();
        platform::db::exec(shared::mainConnection().IBTransaction, QStringLiteral("rollback to savepoint caso_nfe"));
    }
}

}  // namespace

namespace {

TEST(ChaveAcessoNFe, NumericCodeAndReferencedKeyRules)
{
    const struct {
        const char* codigo;
        const char* numero;
        bool valido;
    } codigos[] = {
        {"00000007", "42", true},  {"00000042", "42", false}, {"00000000", "42", false}, {"99999999", "42", false},
        {"12345678", "42", false}, {"01234567", "42", false}, {"90123456", "42", false}, {"12345679", "42", true},
        {"0000007", "42", false},
    };
    for (const auto& c : codigos)
        EXPECT_EQ(CodigoNumericoValido(QLatin1String(c.codigo), QLatin1String(c.numero)), c.valido) << c.codigo;
    EXPECT_TRUE(ChaveAcessoValida(kBase + QStringLiteral("000000078")));
    for (const QString& ruim : {kBase + QStringLiteral("000000079"), kBase + QStringLiteral("00000007"),
                                kBase + QStringLiteral("0000000780"), kBase + QStringLiteral("0000000A8")})
        EXPECT_FALSE(ChaveAcessoValida(ruim)) << ruim.toStdString();
}

}  // namespace

TEST_F(SolicitacaoNFe, WhatTheAuthorityWouldRefuseWritesNothing)
{
    sql("update MOV_NFE set CD_CHAVE_ACESSO_NFE = null, NO_COD_NUMERICO_NFE = null where ID_NF_COMERCIO = 1000");
    // A code equal to the number, eight zeros or a run are drawn again.
    {
        int sorteio = 0;
        exchange::setGeradorCodigoNumerico([&sorteio] {
            const int codigos[] = {42, 0, 12345678, 7};
            return codigos[std::min(sorteio++, 3)];
        });
        EXPECT_EQ(valor(emite(), "cNF"), QStringLiteral("00000007"));
        EXPECT_EQ(sorteio, 4);
        QDir(envio()).removeRecursively();
        sql("update MOV_NFE set CD_CHAVE_ACESSO_NFE = null, NO_COD_NUMERICO_NFE = null where ID_NF_COMERCIO = 1000");
    }
    const QString chaveErrada = kBase + QStringLiteral("000000079");
    const struct {
        const char* nome;
        QStringList aplica, desfaz;
        int codigo;
        const char* inicio;
    } casos[] = {
        {"code_never_valid", {}, {}, 42, "Não foi possível gerar o código numérico"},
        {"referenced_key_digit",
         {"update TAB_NAT_OPERACAO set ID_FINALIDADE_NFE = -265 where ID_NAT_OPERACAO = 10",
          "update MOV_NFE set ID_FINALIDADE_NFE = -265 where ID_NF_COMERCIO = 1000",
          QStringLiteral("update MOV_NF_COMERCIO set CD_CHAVE_ACESSO_NFE = '%1' where ID_NF_COMERCIO = 1000").arg(chaveErrada)},
         {"update TAB_NAT_OPERACAO set ID_FINALIDADE_NFE = -264 where ID_NAT_OPERACAO = 10",
          "update MOV_NFE set ID_FINALIDADE_NFE = -264 where ID_NF_COMERCIO = 1000",
          "update MOV_NF_COMERCIO set CD_CHAVE_ACESSO_NFE = null where ID_NF_COMERCIO = 1000"},
         7, "A chave de acesso da NF-e referenciada"},
        {"product_without_its_nfe_code", {"update CAD_PRODUTO set CD_PRODUTO_FAB = ' ' where ID_PRODUTO = 300"},
         {"update CAD_PRODUTO set CD_PRODUTO_FAB = 'FAB-300' where ID_PRODUTO = 300"}, 7,
         "Informe o código do fabricante do produto P300 - Parafuso"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        sql("update MOV_NFE set CD_CHAVE_ACESSO_NFE = null, NO_COD_NUMERICO_NFE = null where ID_NF_COMERCIO = 1000");
        const int codigo = c.codigo;
        exchange::setGeradorCodigoNumerico([codigo] { return codigo; });
        for (const QString& s : c.aplica)
            sql(s);
        const QString recusa = refusal([] { GerarSolicitacaoNFe(1000, false); });
        EXPECT_TRUE(recusa.startsWith(QString::fromUtf8(c.inicio))) << recusa.toStdString();
        EXPECT_TRUE(QDir(envio()).entryList({QStringLiteral("*-nfe.xml")}).isEmpty());
        for (const QString& s : c.desfaz)
            sql(s);
    }
}
