#include "exchange/UnMonitorRetornoNFe.h"
#include "exchange/UnPastasNFe.h"
#include "exchange/UnRotinasNFe.h"
#include "exchange/UnStatusNFe.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/Esquemas.h"
#include "support/Referencias.h"
#include "support/TestDatabase.h"
#include "support/TestTransmitter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <gtest/gtest.h>

namespace {

using exchange::ResultadoRetorno;
using testsupport::TestTransmitter;

const QString kCnpj = QStringLiteral("11222333000181");
const QString kChave1 = QStringLiteral("35240911222333000181550010000001231000000015");
const QString kChave2 = QStringLiteral("35240911222333000181550010000001241000000020");
// cUF, year, CNPJ, model, series and range of the voiding request 9531.
const QString kInutil = QStringLiteral("35") + QStringLiteral("24") + kCnpj + QStringLiteral("55") + QStringLiteral("001")
                        + QStringLiteral("000000200") + QStringLiteral("000000205");
const QString kInutilRecusada = QStringLiteral("35") + QStringLiteral("24") + kCnpj + QStringLiteral("55") + QStringLiteral("001")
                                + QStringLiteral("000000300") + QStringLiteral("000000300");

// The answer validates against the authority's schema (xmllint). Empty
// when it does, the reason otherwise; nullopt when there is no validator
// or no schema here.
std::optional<QString> validaEsquema(const QString& arquivo, const QString& esquema)
{
    return testsupport::validaEsquema(arquivo, testsupport::caminhoFonte("/../shared/xsd/") + esquema);
}

#define EXPECT_SCHEMA_VALID(arquivo, esquema)                        \
    do {                                                            \
        const auto erro = validaEsquema(arquivo, esquema);          \
        EXPECT_EQ(erro.value_or(QString()), QString()) << (arquivo).toStdString(); \
    } while (0)

// Company 9501 (issues NF-e) with operations 9511 and 9512, each with its
// NF-e row and key; correction letters 1 and 2 of 9511; two voiding
// requests.
class MonitorRetornoNFe : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF, ST_EMITENTE_NFE)"
            " values (9501, 'Emitente', 'EMITENTE', 'S', '11222333000181', 'S')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " DS_SERIE_NF, NR_NOTA_FISCAL) values (9511, 9501, 1, 9501, 1, '2024-09-08', '1', 123)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " DS_SERIE_NF, NR_NOTA_FISCAL) values (9512, 9501, 1, 9501, 1, '2024-09-08', '1', 124)",
            "insert into MOV_NFE (ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (9511, 'NFe35240911222333000181550010000001231000000015')",
            "insert into MOV_NFE (ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (9512, 'NFe35240911222333000181550010000001241000000020')",
            "insert into MOV_NFE_CORRECAO (ID_NF_COMERCIO, NO_SEQUENCIAL, DS_CORRECAO) values (9511, 1, 'primeira')",
            "insert into MOV_NFE_CORRECAO (ID_NF_COMERCIO, NO_SEQUENCIAL, DS_CORRECAO) values (9511, 2, 'segunda')",
            QStringLiteral("insert into MOV_NFE_INUTIL (ID_NFE_INUTIL, ID_EMPRESA, NO_SERIE_NFE, NO_NFE_INICIAL, NO_NFE_FINAL,"
                           " CD_IDENTIFICADOR, ID_AMBIENTE_NFE, DT_INUTIL, DS_MOTIVO_INUTIL) values (9531, 9501, 1, 200, 205, '%1', 1, '2024-09-09', 'Numeração pulada por falha do sistema')").arg(kInutil),
            QStringLiteral("insert into MOV_NFE_INUTIL (ID_NFE_INUTIL, ID_EMPRESA, NO_SERIE_NFE, NO_NFE_INICIAL, NO_NFE_FINAL,"
                           " CD_IDENTIFICADOR, ID_AMBIENTE_NFE, DT_INUTIL, DS_MOTIVO_INUTIL) values (9532, 9501, 1, 300, 300, '%1', 1, '2024-09-09', 'Numeração pulada por falha do sistema')").arg(kInutilRecusada),
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        raiz_ = testsupport::workFolder(QStringLiteral("monitor-retorno-nfe"));
        dados_ = raiz_ + QStringLiteral("/dados");
        QDir().mkpath(dados_);
        QFile ini(dados_ + QStringLiteral("/Base.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[Database]\n");
        ini.close();
        shared::setServerIniSource([this] { return dados_ + QStringLiteral("/Base.ini"); });
        raizNFe_ = raiz_ + QStringLiteral("/uninfe");
        empresa_ = raizNFe_ + QLatin1Char('/') + kCnpj;
        QDir().mkpath(empresa_ + QStringLiteral("/Envio"));
        QDir().mkpath(empresa_ + QStringLiteral("/Retorno"));
        testsupport::execute({QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFE = '%1' where ID_PARAMETRO = 1").arg(raizNFe_)});
        shared::mainConnection().IBTransaction.commitRetaining();
    }
    void TearDown() override
    {
        shared::setServerIniSource({});
        shared::setDesktopHooks({});
        DatabaseSuite::TearDown();
    }
    void pedido(const QString& chave) const
    {
        QFile f(empresa_ + QStringLiteral("/Envio/NFe") + chave + QStringLiteral("-nfe.xml"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<NFe xmlns=\"http://www.portalfiscal.inf.br/nfe\">"
                               "<infNFe Id=\"NFe%1\" versao=\"4.00\"><ide><dhEmi>2024-09-08T10:00:00-03:00</dhEmi><tpAmb>2</tpAmb>"
                               "</ide></infNFe></NFe>\r\n")
                    .arg(chave)
                    .toUtf8());
    }
    void retorno(const QString& nome, const QByteArray& conteudo) const
    {
        QFile f(empresa_ + QStringLiteral("/Retorno/") + nome);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(conteudo);
    }
    QStringList retornos() const { return QDir(empresa_ + QStringLiteral("/Retorno")).entryList(QDir::Files, QDir::Name); }
    static QString valor(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    static QString nfe(const char* coluna, int idNfComercio)
    {
        return valor(QStringLiteral("select coalesce(cast(%1 as varchar(40)), 'null') from MOV_NFE where ID_NF_COMERCIO = %2")
                         .arg(QLatin1String(coluna))
                         .arg(idNfComercio));
    }

    QString raiz_, dados_, raizNFe_, empresa_;
};

TEST_F(MonitorRetornoNFe, IssueAnsweredByTheTransmitterFillsTheRegister)
{
    TestTransmitter transmissor(raizNFe_, dados_);
    transmissor.setAgora(QDateTime(QDate(2024, 9, 8), QTime(10, 5, 7)));
    transmissor.rejeita(kChave2, 539, QStringLiteral("Rejeicao: Duplicidade de NF-e com diferenca na Chave de Acesso"));
    pedido(kChave1);
    pedido(kChave2);
    ASSERT_EQ(transmissor.processa(), 2);
    for (const QString& nome : retornos())
        EXPECT_SCHEMA_VALID(empresa_ + QStringLiteral("/Retorno/") + nome, QStringLiteral("nfe-v4_0/retConsReciNFe_v4.00.xsd"));

    auto& banco = shared::mainConnection().IBDezeridi;
    EXPECT_EQ(exchange::VarreRetornosNFe(banco), 2);
    EXPECT_TRUE(retornos().isEmpty());
    EXPECT_EQ(QDir(empresa_ + QStringLiteral("/Retorno/OK")).entryList(QDir::Files).size(), 2);

    // Authorised: status, protocol and time.
    EXPECT_EQ(nfe("CD_ST_NFE", 9511), QStringLiteral("100"));
    EXPECT_EQ(nfe("NO_PROTOCOLO_NFE", 9511), transmissor.ultimoProtocolo());
    EXPECT_EQ(transmissor.ultimoProtocolo().size(), 15);
    EXPECT_TRUE(nfe("DH_PROCESSA_NFE", 9511).startsWith(QStringLiteral("2024-09-08 10:05:07")));
    // Rejected: its code only.
    EXPECT_EQ(nfe("CD_ST_NFE", 9512), QStringLiteral("539"));
    EXPECT_EQ(nfe("NO_PROTOCOLO_NFE", 9512), QStringLiteral("null"));
    EXPECT_EQ(nfe("DH_PROCESSA_NFE", 9512), QStringLiteral("null"));

    // The authorised XML lies where the prints look for it.
    const exchange::NfeCompanyContext contexto{raizNFe_ + QLatin1Char('/'), kCnpj, QStringLiteral("S")};
    EXPECT_TRUE(QFileInfo::exists(RetornaPastaUniNFe(9, PastaEmpresaNFe(contexto)) + QStringLiteral("202409/NFe") + kChave1
                                  + QStringLiteral("-procNFe.xml")));
    QStringList abertos;
    shared::setDesktopHooks({[&](const QUrl& u) {
                                 abertos << u.toLocalFile();
                                 return true;
                             },
                             {}});
    AbrirXMLNFe(9511);
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(QFileInfo(abertos[0]).fileName(), QStringLiteral("NFe") + kChave1 + QStringLiteral("-procNFe.xml"));
    EXPECT_EQ(abertos[0], RetornaPastaBackupNFe(kCnpj, QStringLiteral("202409"), 9501, false) + QStringLiteral("NFe") + kChave1
                              + QStringLiteral("-procNFe.xml"));
}

TEST_F(MonitorRetornoNFe, TwoWorkstationsOnOneFolderApplyEachAnswerOnce)
{
    TestTransmitter transmissor(raizNFe_, dados_);
    pedido(kChave2);
    ASSERT_EQ(transmissor.processa(), 1);

    platform::db::Database outra;
    outra.setDatabaseName(databasePath());
    outra.setOptions({});
    auto& banco = shared::mainConnection().IBDezeridi;
    const QStringList vistosA = exchange::ArquivosRetornoNFe(banco);
    const QStringList vistosB = exchange::ArquivosRetornoNFe(outra);
    ASSERT_EQ(vistosA.size(), 1);
    ASSERT_EQ(vistosA, vistosB);
    EXPECT_EQ(exchange::ProcessaRetornoNFe(banco, vistosA[0]), ResultadoRetorno::Aplicado);
    EXPECT_EQ(exchange::ProcessaRetornoNFe(outra, vistosB[0]), ResultadoRetorno::JaTomado);
    EXPECT_EQ(exchange::VarreRetornosNFe(outra), 0);
    EXPECT_EQ(QDir(empresa_ + QStringLiteral("/Retorno/OK")).entryList(QDir::Files).size(), 1);
    EXPECT_EQ(nfe("CD_ST_NFE", 9512), QStringLiteral("100"));
    outra.disconnect();
}

TEST_F(MonitorRetornoNFe, SituationCancellationCorrectionAndVoidingAnswers)
{
    const QDateTime momento(QDate(2024, 9, 10), QTime(8, 30, 0));
    struct Arquivo {
        QString nome;
        QByteArray conteudo;
        QString esquema;
    };
    const Arquivo arquivos[] = {
        {kChave1 + QStringLiteral("-sit.xml"), TestTransmitter::retornoSituacao(kChave1, 100, QStringLiteral("135240000000011"), momento),
         QStringLiteral("nfe-v4_0/retConsSitNFe_v4.00.xsd")},
        {kChave2 + QStringLiteral("-eve.xml"),
         TestTransmitter::retornoEvento(QStringLiteral("110111"), kChave2, 1, 135, QStringLiteral("135240000000022"), momento),
         QStringLiteral("nfe_evento_cancel-v1_0/retEnvEventoCancNFe_v1.00.xsd")},
        {kChave1 + QStringLiteral("-02-eve.xml"),
         TestTransmitter::retornoEvento(QStringLiteral("110110"), kChave1, 2, 135, QStringLiteral("135240000000033"), momento),
         QStringLiteral("nfe_evento_cce-v1_0/retEnvCCe_v1.00.xsd")},
        {kInutil + QStringLiteral("-inu.xml"),
         TestTransmitter::retornoInutilizacao(102, QStringLiteral("35"), QStringLiteral("24"), kCnpj, 1, 200, 205,
                                              QStringLiteral("135240000000044"), momento),
         QStringLiteral("nfe-v4_0/retInutNFe_v4.00.xsd")},
        // A rejected voiding carries no range: its file names the request.
        {QStringLiteral("ID") + kInutilRecusada + QStringLiteral("-inu.xml"),
         TestTransmitter::retornoInutilizacao(563, QStringLiteral("35"), {}, {}, 0, 0, 0, {}, momento),
         QStringLiteral("nfe-v4_0/retInutNFe_v4.00.xsd")},
    };
    for (const Arquivo& a : arquivos) {
        retorno(a.nome, a.conteudo);
        EXPECT_SCHEMA_VALID(empresa_ + QStringLiteral("/Retorno/") + a.nome, a.esquema);
    }
    EXPECT_EQ(exchange::VarreRetornosNFe(shared::mainConnection().IBDezeridi), 5);

    EXPECT_EQ(nfe("CD_ST_SIT_NFE", 9511), QStringLiteral("100"));
    EXPECT_EQ(nfe("NO_PROT_SIT_NFE", 9511), QStringLiteral("135240000000011"));
    EXPECT_TRUE(nfe("DH_SITUACAO_NFE", 9511).startsWith(QStringLiteral("2024-09-10 08:30:00")));

    EXPECT_EQ(nfe("CD_ST_CANCEL_NFE", 9512), QStringLiteral("135"));
    EXPECT_EQ(nfe("NO_PROT_CANCEL_NFE", 9512), QStringLiteral("135240000000022"));
    EXPECT_TRUE(nfe("DH_CANCEL_NFE", 9512).startsWith(QStringLiteral("2024-09-10 08:30:00")));

    EXPECT_EQ(valor(QStringLiteral("select CD_ST_CORRECAO from MOV_NFE_CORRECAO where NO_SEQUENCIAL = 2")), QStringLiteral("135"));
    EXPECT_EQ(valor(QStringLiteral("select NO_PROTOCOLO from MOV_NFE_CORRECAO where NO_SEQUENCIAL = 2")),
              QStringLiteral("135240000000033"));
    EXPECT_EQ(valor(QStringLiteral("select DS_MOTIVO from MOV_NFE_CORRECAO where NO_SEQUENCIAL = 2")),
              QStringLiteral("Evento registrado e vinculado a NF-e"));
    EXPECT_EQ(valor(QStringLiteral("select CD_ST_CORRECAO from MOV_NFE_CORRECAO where NO_SEQUENCIAL = 1")), QString());

    EXPECT_EQ(valor(QStringLiteral("select CD_RESPOSTA || ' ' || NO_PROTOCOLO from MOV_NFE_INUTIL where ID_NFE_INUTIL = 9531")),
              QStringLiteral("102 135240000000044"));
    EXPECT_EQ(valor(QStringLiteral("select CD_RESPOSTA from MOV_NFE_INUTIL where ID_NFE_INUTIL = 9532")), QStringLiteral("563"));
    EXPECT_EQ(valor(QStringLiteral("select NO_PROTOCOLO from MOV_NFE_INUTIL where ID_NFE_INUTIL = 9532")), QString());
}

TEST_F(MonitorRetornoNFe, ARowHeldElsewhereDelaysTheAnswerWithoutLosingIt)
{
    const QString nome = kChave2 + QStringLiteral("-sit.xml");
    retorno(nome, TestTransmitter::retornoSituacao(kChave2, 101, {}, QDateTime(QDate(2024, 9, 11), QTime(9, 0))));
    // The forms' transaction holds the NF-e row.
    testsupport::execute({QStringLiteral("update MOV_NFE set QT_MEDIA_RESPOSTA_NFE = -1 where ID_NF_COMERCIO = 9512")});
    platform::db::Database outra;
    outra.setDatabaseName(databasePath());
    platform::db::ConnectOptions opcoes;
    opcoes.lockTimeout = 1;
    outra.setOptions(opcoes);
    const QString arquivo = empresa_ + QStringLiteral("/Retorno/") + nome;
    EXPECT_EQ(exchange::ProcessaRetornoNFe(outra, arquivo), ResultadoRetorno::Adiado);
    EXPECT_EQ(retornos(), QStringList{nome});
    shared::mainConnection().IBTransaction.rollback();
    EXPECT_EQ(exchange::ProcessaRetornoNFe(outra, arquivo), ResultadoRetorno::Aplicado);
    EXPECT_EQ(nfe("CD_ST_SIT_NFE", 9512), QStringLiteral("101"));
    outra.disconnect();
}

TEST_F(MonitorRetornoNFe, AnUnreadableFileStaysWhereItIs)
{
    retorno(QStringLiteral("lixo.xml"), QByteArrayLiteral("<retConsSitNFe><cStat>100"));
    retorno(QStringLiteral("outro.xml"), QByteArrayLiteral("<?xml version=\"1.0\"?><retConsStatServ><cStat>107</cStat></retConsStatServ>"));
    auto& banco = shared::mainConnection().IBDezeridi;
    EXPECT_EQ(exchange::VarreRetornosNFe(banco), 0);
    EXPECT_EQ(exchange::VarreRetornosNFe(banco), 0);
    EXPECT_EQ(retornos(), (QStringList{QStringLiteral("lixo.xml"), QStringLiteral("outro.xml")}));
}

TEST(StatusNFe, VoidingAnswerCodes)
{
    using exchange::SituacaoEvento;
    EXPECT_EQ(exchange::ClassificaInutilizacao(102, {}), SituacaoEvento::Registrado);
    EXPECT_EQ(exchange::ClassificaInutilizacao(563, QStringLiteral("135240000000044")), SituacaoEvento::Registrado);
    EXPECT_EQ(exchange::ClassificaInutilizacao(563, {}), SituacaoEvento::Recusado);
    EXPECT_EQ(exchange::ClassificaInutilizacao(QVariant(), {}), SituacaoEvento::Pendente);
}

}  // namespace
