#include "../commercial/Fixtures.h"

#include "exchange/UnAcompanhamentoNFe.h"
#include "exchange/UnCancelamentoNFe.h"
#include "exchange/UnConsultasNFe.h"
#include "exchange/UnDespachoNFSe.h"
#include "exchange/UnMonitorNFe.h"
#include "exchange/UnMonitorRetornoNFe.h"
#include "exchange/UnRecuperacaoNFe.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"

#include "exchange/UnNFeOperacao.h"
#include "shared/UnWeb.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

using namespace exchange;
using platform::ui::Script;

namespace {

QByteArray leBytes(const QString& arquivo)
{
    QFile f(arquivo);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

// One NFS-e company per city, each with operation 10*id (type 9640, series
// "1  " stored untrimmed) and its mov_nfse row (sent as ENV<id>, key
// NFSE<id>, RPS 77, protocol PROT<id>):
// 9601 Betha 4100400, 9602 Ponta Grossa 4119905, 9603 Curitiba 4106902,
// 9604 Indaiatuba 3520509, 9605 Castro 4104907, 9606 national in 4100400,
// 9607 national in 4106902, 9608 a city without a layout (3550308).
class ConsultasNFSe : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        fixtures::sql({
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('PR', 'PARANÁ', 2, 1, 41)",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('SP', 'SÃO PAULO', 2, 1, 35)",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (990102, '2', 'Homologação')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ID_MODELO_DOC_FISCAL, "
            "ST_NOTA_EMPRESA, ST_IMPRIME_NOTA, DS_SERIE_NF, ID_MODELO_DOC) values (9640, 2, 'NS', 'Serviço', 99, 'S', 'S', '1  ', 3)",
        });
        const int cidades[] = {4100400, 4119905, 4106902, 3520509, 4104907, 4100400, 4106902, 3550308};
        for (int i = 0; i < 8; ++i) {
            const int id = 9601 + i;
            fixtures::sql(QStringLiteral("insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (%1, 'C%1', "
                                         "'%2', %3)")
                              .arg(id)
                              .arg(cidades[i] == 3550308 || cidades[i] == 3520509 ? QStringLiteral("SP") : QStringLiteral("PR"))
                              .arg(cidades[i]));
            fixtures::sql(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF, NO_INSC_MUNICIPAL, "
                                         "ST_EMISSOR_NACIONAL_NFSE) values (%1, '%1', 'Empresa %1', '112223330%1', 'IM&%1', '%2')")
                              .arg(id)
                              .arg(id == 9606 || id == 9607 ? QStringLiteral("S") : QStringLiteral("N")));
            fixtures::sql(QStringLiteral("insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, "
                                         "ST_FATURA) values (%1, %1, '80000000', %1, 'Rua', 'S')")
                              .arg(id));
        }
        fixtures::commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta = testsupport::workFolder(QStringLiteral("consultas-nfse"));
        fixtures::limpa({"MOV_NFSE", "MOV_FINANCEIRO", "MOV_NF_COMERCIO"});
        for (int i = 0; i < 8; ++i) {
            const int id = 9601 + i;
            fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                                         "ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, ID_MODELO_DOC_FISCAL, ID_MODELO_DOC, "
                                         "DS_SERIE_NF, NR_NOTA_FISCAL) values (%1, %2, 9640, %2, 3, '2026-03-05', 99, 3, '1', 45)")
                              .arg(id * 10)
                              .arg(id));
            fixtures::sql(QStringLiteral("insert into MOV_NFSE (ID_NFSE, ID_NF_COMERCIO, CD_CHAVE_ENVIO_DPS, CD_CHAVE_ACESSO_NFSE, "
                                         "NO_LOTE_NFSE, NO_PROTOCOLO_LOTE, ID_AMBIENTE_NFSE) values (%1, %2, 'ENV%1', 'NFSE%1', "
                                         "'77', 'PROT%1', 990102)")
                              .arg(id)
                              .arg(id * 10));
        }
        fixtures::sql(QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFSE = '%1/nfse/', NM_CAMINHO_RAIZ_NFE = "
                                     "'%1/uninfe/', ID_FUSO_HORARIO = -284, ST_HORARIO_DE_VERAO = 'N'")
                          .arg(pasta));
        fixtures::commit();
        Script::install();
        IniciaMonitorRetornosNFe();
        QDir().mkpath(pasta + QStringLiteral("/nfse"));
        // The exchange folders the monitor checks before each request.
        for (int id = 9601; id <= 9608; ++id)
            for (const QString& p : PastasTrocaNFe(id))
                QDir().mkpath(p);
        Script::clearShown();
    }
    void TearDown() override
    {
        ParaMonitorRetornosNFe();
        escritoresNFSe() = {};
        Script::uninstall();
        DatabaseSuite::TearDown();
    }
    QString envio(int empresa) const
    {
        return pasta + QStringLiteral("/nfse/112223330%1/Envio/").arg(empresa);
    }
    QStringList mensagens() const
    {
        QStringList m;
        for (const auto& s : Script::shown())
            m << s.text;
        return m;
    }
    QString pasta;
};

TEST_F(ConsultasNFSe, ConsultsByCity)
{
    struct Caso {
        const char* nome;
        bool lote;  // the lot consult, else the consult by RPS
        int empresa;
        const char* sufixo;  // nullptr: nothing written
        QStringList contem;
    };
    const Caso casos[] = {
        {"Betha by RPS", false, 9601, "-ped-sitnfserps.xml",
         {"<e:ConsultarNfsePorRpsEnvio xmlns:e=\"http://www.betha.com.br/e-nota-contribuinte-ws\">",
          "<Serie>1</Serie>", "<InscricaoMunicipal>IM&amp;9601</InscricaoMunicipal>"}},
        {"Ponta Grossa by RPS", false, 9602, "-ped-sitnfserps.xml",
         {"   <Prestador>     <CpfCnpj>        <Cnpj>112223330", "<Numero>77</Numero>"}},
        {"Castro by RPS, series as stored", false, 9605, "-ped-sitnfserps.xml",
         {"encoding=\"iso-8859-1\"", "\r\n      <serie>1  </serie>\r\n", "<numero>45</numero>"}},
        {"national in 4100400: DPS status", false, 9606, "-ped-sitloterps.xml",
         {"<e:tipoIntegracao>CANCELAMENTO</e:tipoIntegracao>", "<e:codigoIbge>4100400</e:codigoIbge>", "<e:tpAmb>2</e:tpAmb>"}},
        {"national elsewhere", false, 9607, nullptr, {}},
        {"city without a layout", false, 9608, nullptr, {}},
        {"Curitiba lot", true, 9603, "-ped-loterps.xml", {"\r\n   <Protocolo>PROT9603</Protocolo>\r\n"}},
        {"Indaiatuba lot", true, 9604, "-ped-sitloterps.xml", {"\r\n        <Cnpj>112223330"}},
        {"Betha lot: not available", true, 9601, nullptr, {}},
        {"national lot", true, 9606, nullptr, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QDir(pasta + QStringLiteral("/nfse")).removeRecursively();
        QDir().mkpath(pasta + QStringLiteral("/nfse"));
        const QString chave = QString::fromLatin1(c.lote ? "NFSE%1" : "ENV%1").arg(c.empresa);
        const QString arquivo = c.lote ? GerarConsultaLoteNFSe(chave) : GerarConsultaNFSePorRPS(chave);
        if (!c.sufixo) {
            EXPECT_EQ(arquivo, QString());
            EXPECT_TRUE(QDir(envio(c.empresa)).entryList(QDir::Files).isEmpty());
            continue;
        }
        EXPECT_EQ(arquivo, envio(c.empresa) + chave + QLatin1String(c.sufixo));
        const QByteArray bytes = leBytes(arquivo);
        const QString texto = c.empresa == 9605 ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
        for (const QString& parte : c.contem)
            EXPECT_TRUE(texto.contains(parte)) << parte.toStdString() << "\n" << texto.toStdString();
    }
    // The Betha lot consult told it is not available; an operation not
    // cancelled asks for the issue.
    EXPECT_EQ(mensagens().count(QStringLiteral("A consulta de lote de NFS-e não está disponível para este município.")), 1);
    fixtures::sql("update MOV_NF_COMERCIO set ID_ST_NF = 2 where ID_NF_COMERCIO = 96060");
    fixtures::commit();
    EXPECT_TRUE(QString::fromUtf8(leBytes(GerarConsultaNFSePorRPS(QStringLiteral("ENV9606"))))
                    .contains(QStringLiteral("<e:tipoIntegracao>EMISSAO</e:tipoIntegracao>")));
}

TEST_F(ConsultasNFSe, CancellationFilesByCity)
{
    struct Caso {
        int empresa, cidade;
        QStringList contem;
    };
    const Caso casos[] = {
        {9601, 4100400, {" <InfPedidoCancelamento Id='ID96010'>", " <CodigoCancelamento>1</CodigoCancelamento> "}},
        {9602, 4119905, {"  <InfPedidoCancelamento Id='ID96020'>", "  <Cnpj>112223330"}},
        {9603, 4106902, {"  <InfPedidoCancelamento>\r\n", "    <Cnpj>112223330"}},
        {9604, 3520509, {"   <CodigoCancelamento>2</CodigoCancelamento>\r\n", "      <Cnpj>112223330"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.empresa);
        const QString arquivo = GerarCancelamentoNFSeArquivo(c.empresa * 10, c.cidade);
        ASSERT_EQ(arquivo, envio(c.empresa) + QStringLiteral("NFSE%1-ped-cannfse.xml").arg(c.empresa));
        const QString texto = QString::fromUtf8(leBytes(arquivo));
        for (const QString& parte : c.contem)
            EXPECT_TRUE(texto.contains(parte)) << parte.toStdString();
        EXPECT_TRUE(texto.endsWith(QStringLiteral(" </Pedido>\r\n</CancelarNfseEnvio>\r\n")));
    }
}


// Tab 9's "Consultar Situação" of an NFS-e writes the consult by its RPS;
// without the RPS key it is told; "Copiar Arquivo XML" takes the national
// NFS-e's lot answer from its backup folder.
TEST_F(ConsultasNFSe, TheSituationAndCopyButtonsOfAnNFSe)
{
    QDir(pasta + QStringLiteral("/nfse")).removeRecursively();
    QDir().mkpath(pasta + QStringLiteral("/nfse"));
    ConsultaSituacaoNFe(96010);
    EXPECT_TRUE(QFileInfo::exists(envio(9601) + QStringLiteral("ENV9601-ped-sitnfserps.xml")));
    Script::clearShown();  // the details window, not installed here
    fixtures::sql("update MOV_NFSE set CD_CHAVE_ENVIO_DPS = null where ID_NF_COMERCIO = 96020");
    ConsultaSituacaoNFe(96020);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Não foi encontrado a chave de acesso para a consulta da NFe !")});
    fixtures::sql("update MOV_NFSE set CD_CHAVE_ENVIO_DPS = 'ENV9602' where ID_NF_COMERCIO = 96020");

    EXPECT_EQ(CopiaXMLAreaTrabalho(96010), QString());  // a municipal NFS-e keeps no lot answer
    fixtures::sql("update MOV_NFSE set DH_AUTORIZACAO_NFSE = '2026-03-05 10:00:00' where ID_NF_COMERCIO = 96070");
    fixtures::sql("update CAD_PESSOA set NO_CNPJ_CPF = '11222333096070' where ID_PESSOA = 9607");
    QDir().mkpath(pasta + QStringLiteral("/backup"));
    shared::setSettingValue(QStringLiteral("NFSe/pastaBackup"), pasta + QStringLiteral("/backup"));
    const QString caminho = CopiaXMLAreaTrabalho(96070);
    shared::setSettingValue(QStringLiteral("NFSe/pastaBackup"), QString());
    fixtures::sql("update CAD_PESSOA set NO_CNPJ_CPF = '1122233309607' where ID_PESSOA = 9607");
    EXPECT_TRUE(QDir::fromNativeSeparators(caminho).endsWith(
        QStringLiteral("/backup/Backup NFSe/11222333096070/Autorizados/202603/ENV9607-ret-loterps.xml")))
        << caminho.toStdString();
}

struct OperacaoNFSeGravada : OperacaoCancelada {
    QStringList cancelamentos;
    void statusNF(int) override {}
    void cancelarDocumento(const QString& t, bool) override { cancelamentos << t; }
    void habilitaCancelamento() override {}
    void avisa(const QString&) override {}
};

TEST_F(ConsultasNFSe, CancellingAnNFSeMarksItPendingOnlyWhenSent)
{
    OperacaoNFSeGravada operacao;
    EstadoAcompanhamentoNFe estado{QStringLiteral("cancelar"), false, false, true};
    EXPECT_TRUE(ConfirmaCancelamentoDocumento(96020, 0, QStringLiteral("<Não Informado>"), estado, operacao));
    EXPECT_TRUE(estado.cancelarDocumento);
    EXPECT_TRUE(QFileInfo::exists(envio(9602) + QStringLiteral("NFSE9602-ped-cannfse.xml")));
    // A city without a cancellation format: told, and no pending mark.
    EstadoAcompanhamentoNFe semFormato{QStringLiteral("cancelar"), false, false, true};
    EXPECT_TRUE(ConfirmaCancelamentoDocumento(96080, 0, QStringLiteral("<Não Informado>"), semFormato, operacao));
    EXPECT_FALSE(semFormato.cancelarDocumento);
    EXPECT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(operacao.cancelamentos.isEmpty());
    // An NFS-e without its key in a city that has the format: told so, no
    // file and no pending mark.
    QFile::remove(envio(9602) + QStringLiteral("NFSE9602-ped-cannfse.xml"));
    fixtures::sql("update MOV_NFSE set CD_CHAVE_ACESSO_NFSE = null where ID_NF_COMERCIO = 96020");
    EstadoAcompanhamentoNFe semChave{QStringLiteral("cancelar"), false, false, true};
    EXPECT_TRUE(ConfirmaCancelamentoDocumento(96020, 0, QStringLiteral("<Não Informado>"), semChave, operacao));
    EXPECT_FALSE(semChave.cancelarDocumento);
    ASSERT_EQ(mensagens().size(), 2);
    EXPECT_TRUE(mensagens().back().startsWith(QStringLiteral("A NFS-e deste documento não tem chave de acesso")));
    EXPECT_TRUE(QDir(envio(9602)).entryList(QDir::Files).isEmpty());
    fixtures::sql("update MOV_NFSE set CD_CHAVE_ACESSO_NFSE = 'NFSE9602' where ID_NF_COMERCIO = 96020");
}

TEST_F(ConsultasNFSe, NumberRecovery)
{
    // Operation 96010 (company 9601, print model 3, series "1") loses its
    // number; 96020 of another company has 123 and 96030 of 9603 has 124.
    fixtures::sql({
        "update MOV_NF_COMERCIO set NR_NOTA_FISCAL = null where ID_NF_COMERCIO = 96010",
        "update MOV_NF_COMERCIO set NR_NOTA_FISCAL = 123 where ID_NF_COMERCIO = 96020",
        "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, "
        "DT_EMISSAO, ID_MODELO_DOC_FISCAL, ID_MODELO_DOC, DS_SERIE_NF, NR_NOTA_FISCAL) values (96011, 9601, 9640, 9601, 3, "
        "'2026-03-05', 99, 3, '1 ', 124)",
        "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, "
        "DT_VENCTO, VL_DOCUMENTO, ID_NF_COMERCIO, NO_DOCUMENTO, ID_SITUACAO_COBRANCA) values (96001, 9601, 9601, 1, 2, '2026-03-05', '2026-04-05', 10, "
        "96010, '000123/2', 0)",
        "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, "
        "DT_VENCTO, VL_DOCUMENTO, ID_NF_COMERCIO, NO_DOCUMENTO, ID_SITUACAO_COBRANCA) values (96002, 9601, 9601, 1, 2, '2026-03-05', '2026-05-05', 10, "
        "96010, '000123', 0)",
    });
    fixtures::commit();
    const auto parcelas = [] {
        return fixtures::linhas(QStringLiteral("select no_documento from mov_financeiro where id_nf_comercio = 96010 order by "
                                               "id_financeiro"));
    };
    const auto numero = [] {
        return fixtures::le(QStringLiteral("select nr_nota_fiscal from mov_nf_comercio where id_nf_comercio = 96010"));
    };
    struct Caso {
        const char* nome;
        qint64 numero;
        bool aceita;
    };
    const Caso casos[] = {
        {"zero", 0, false},
        {"same company, model and trimmed series", 124, false},
        {"another company's number", 123, true},
        {"its own number again", 123, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        bool recusado = false;
        try {
            RecuperaNumeroNFe(96010, c.numero);
        } catch (const platform::SilentAbort&) {
            recusado = true;
        }
        EXPECT_EQ(recusado, !c.aceita);
    }
    EXPECT_EQ(numero(), QStringLiteral("123"));
    EXPECT_EQ(parcelas(), fixtures::linhas(QStringLiteral("select cast('123/2' as varchar(10)) from rdb$database union all "
                                                          "select cast('123/' as varchar(10)) from rdb$database")));
    // A failure while renumbering keeps the old number.
    fixtures::sql("create exception E_TESTE_PARCELA 'falha'");
    fixtures::commit();
    fixtures::sql("create trigger TR_TESTE_PARCELA for MOV_FINANCEIRO before update as begin exception E_TESTE_PARCELA; end");
    fixtures::commit();
    EXPECT_ANY_THROW(RecuperaNumeroNFe(96010, 200));
    EXPECT_EQ(numero(), QStringLiteral("123"));
    fixtures::sql("drop trigger TR_TESTE_PARCELA");
    fixtures::commit();
}

TEST_F(ConsultasNFSe, DispatcherAndCompanionRoutines)
{
    QStringList chamadas;
    auto& e = escritoresNFSe();
    e.nacional = [&](int id) { chamadas << QStringLiteral("nacional %1").arg(id); };
    e.betha = [&](int id, bool o) { chamadas << QStringLiteral("betha %1 %2").arg(id).arg(o); };
    e.fintel = [&](int id) { chamadas << QStringLiteral("fintel %1").arg(id); };
    GerarNFSe(96070, true);  // national, whatever the city
    GerarNFSe(96060, true);
    GerarNFSe(96010, true);
    GerarNFSe(96020, true);  // no opcao
    EXPECT_EQ(chamadas, (QStringList{QStringLiteral("nacional 96070"), QStringLiteral("nacional 96060"),
                                     QStringLiteral("betha 96010 1"), QStringLiteral("fintel 96020")}));
    EXPECT_THROW(GerarNFSe(96080, false), platform::SilentAbort);
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Não foi implementado a NFSe para este município. Entre em com a Quorvel e "
                                                      "solicite a implementação.")});

    // Other information: "; Link:" alone, then 255 and 256 characters.
    EXPECT_EQ(MontarInformacoesNFSe(96010), QStringLiteral("; Link:"));
    const auto obs = [](int n) {
        fixtures::sql(QStringLiteral("update MOV_NF_COMERCIO set TX_OBS_NF = '%1' where ID_NF_COMERCIO = 96010")
                          .arg(QString(n, QLatin1Char('x'))));
        fixtures::commit();
    };
    obs(255 - 9);
    EXPECT_EQ(MontarInformacoesNFSe(96010).size(), 255);
    obs(256 - 9);
    Script::clearShown();
    EXPECT_THROW(MontarInformacoesNFSe(96010), platform::SilentAbort);
    ASSERT_EQ(mensagens().size(), 1);
    EXPECT_TRUE(mensagens().first().contains(QStringLiteral("reduzindo 1 caracteres")));
}

TEST_F(ConsultasNFSe, NumberGaps)
{
    // Operations of company 9601 numbered as each case says, all issued (3).
    struct Caso {
        const char* nome;
        int numero;
        QList<int> anteriores;
        std::pair<int, int> salto;
    };
    const Caso casos[] = {
        {"number 1", 1, {}, {0, 0}},
        {"10 after 9", 10, {9}, {0, 0}},
        {"8 to 9", 10, {7}, {8, 9}},
        {"1 to 9", 10, {}, {1, 9}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::sql("delete from MOV_NF_COMERCIO where ID_EMPRESA = 9601 and ID_NF_COMERCIO <> 96010");
        fixtures::sql(QStringLiteral("update MOV_NF_COMERCIO set NR_NOTA_FISCAL = %1 where ID_NF_COMERCIO = 96010").arg(c.numero));
        for (int n : c.anteriores)
            fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                                         "ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, ID_MODELO_DOC_FISCAL, ID_MODELO_DOC, "
                                         "DS_SERIE_NF, NR_NOTA_FISCAL) values (%1, 9601, 9640, 9601, 4, '2026-03-01', 99, 3, "
                                         "'1', %2)")
                              .arg(96100 + n)
                              .arg(n));
        fixtures::commit();
        Script::clearShown();
        EXPECT_EQ(VerificarSaltoNumeracaoNFSe(96010), c.salto);
    }
}

}  // namespace
