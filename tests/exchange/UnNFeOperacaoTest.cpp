#include "../commercial/Fixtures.h"

#include "commercial/UnDespachoImpressao.h"
#include "exchange/UnConfiguracoesEstacao.h"
#include "exchange/UnGruposNFe.h"
#include "exchange/UnMonitorRetornoNFe.h"
#include "exchange/UnNFeOperacao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "shared/UnLog.h"
#include "shared/UnWeb.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <gtest/gtest.h>

using namespace commercial;
using namespace exchange;
using platform::ui::Script;

namespace {

const char* const kCnpjOperacao = "11222333000181";
// Keys of company 1 (SP, March 2026, series 1): numbers 10 to 13.
QString chaveOperacao(int numero)
{
    return PrefixoChaveNFe(QStringLiteral("35"), QStringLiteral("2603"), QString::fromLatin1(kCnpjOperacao), QStringLiteral("1"),
                           QString::number(numero))
           + QStringLiteral("1000000010");
}

// Records what the DANFE printer is given.
struct ImpressoraGravada : ImpressoraDANFE {
    QList<QStringList> chamadas;
    bool imprime(const QStringList& p) override
    {
        chamadas << p;
        return true;
    }
};

// Company 1 (CNPJ above, billing address in São Paulo), operation types 40
// (NF-e printed by the company, the DANFE configured per series) and 41
// (not an NF-e).
class NFeOperacao : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NO_CNPJ_CPF) values (1, '1', 'Nossa', '11222333000181')",
            "update or insert into TAB_ESTADO (SG_ESTADO, NM_ESTADO, ID_ST_ESTADO, ID_PAIS, CD_ESTADO) values ('SP', 'SÃO PAULO', 2, 1, 35)",
            "insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (9101, 'São Paulo', 'SP', 3550308)",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, ST_FATURA) values "
            "(9101, 1, '01001000', 9101, 'Rua A', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ID_MODELO_DOC_FISCAL, "
            "ST_NOTA_EMPRESA, ST_IMPRIME_NOTA, ST_CONFIG_UNIDANFE) values (40, 2, 'NE', 'Venda', 55, 'S', 'S', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ID_MODELO_DOC_FISCAL, "
            "ST_NOTA_EMPRESA, ST_IMPRIME_NOTA) values (41, 2, 'PE', 'Pedido', 1, 'S', 'S')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (990001, '1', 'Normal')",
            "update or insert into TAB_OPCAO_TABELA (ID_OPCAO_TABELA, CD_OPCAO_TABELA, DS_OPCAO_TABELA) values (990005, '5', 'FS-DA')",
        });
        fixtures::commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        pasta = testsupport::workFolder(QStringLiteral("nfe-operacao"));
        QDir(pasta).removeRecursively();
        QDir().mkpath(pasta + QStringLiteral("/servidor"));
        QFile ini(pasta + QStringLiteral("/servidor/servidor.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.close();
        const QString caminhoIni = ini.fileName();
        shared::setServerIniSource([caminhoIni] { return caminhoIni; });
        fixtures::limpa({"MOV_NFE", "MOV_NF_COMERCIO", "MOV_LOG_CONTROLE"});
        fixtures::sql(QStringLiteral("update TAB_PARAMETRO set NM_CAMINHO_RAIZ_NFE = '%1/uninfe/', NM_SITE_CONSULTA_NFE = null")
                          .arg(pasta));
        fixtures::commit();
        shared::setLogUserSource([] { return 7; });
        impressora = std::make_shared<ImpressoraGravada>();
        setImpressoraDANFE(impressora);
        Script::clearShown();
        telasOperacao().abre = [this](const QString& classe, const QVariantMap&, bool) {
            abertas << classe;
            return true;
        };
        telasOperacao().areaTransferencia = [this](const QString& t) { area << t; };
        telasOperacao().abreEndereco = [this](const QString& e) {
            enderecos << e;
            return true;
        };
    }
    void TearDown() override
    {
        setImpressoraDANFE(nullptr);
        telasOperacao() = {};
        recuperacaoXMLNFe() = recuperacaoXMLNFePadrao();
        shared::setServerIniSource(nullptr);
        DatabaseSuite::TearDown();
    }

    // Document `id` numbered 10 + id with an NF-e row (key, protocol, form).
    static void documento(int id, int nat, int situacao, const char* protocolo, int forma, int motivo = 0)
    {
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                                     "ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, ID_MODELO_DOC_FISCAL, DS_SERIE_NF, "
                                     "NR_NOTA_FISCAL) values (%1, 1, %2, 1, %3, '2026-03-05', 55, '1', %4)")
                          .arg(id)
                          .arg(nat)
                          .arg(situacao)
                          .arg(10 + id));
        if (forma)
            fixtures::sql(QStringLiteral("insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE, NO_PROTOCOLO_NFE, "
                                         "ID_FORMA_EMISSAO_NFE, ID_MOTIVO_CANCEL_NFE) values (%1, %1, '%2', %3, %4, %5)")
                              .arg(id)
                              .arg(chaveOperacao(10 + id))
                              .arg(protocolo ? QStringLiteral("'%1'").arg(QLatin1String(protocolo)) : QStringLiteral("null"))
                              .arg(forma)
                              .arg(motivo ? QString::number(motivo) : QStringLiteral("null")));
    }
    static void cria(const QString& arquivo)
    {
        QDir().mkpath(QFileInfo(arquivo).path());
        QFile f(arquivo);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("<nfeProc/>");
    }
    QString backup(const char* situacao) const
    {
        return QDir::cleanPath(pasta + QStringLiteral("/servidor/Backup NFe/") + QString::fromLatin1(kCnpjOperacao) + QLatin1Char('/')
                               + QLatin1String(situacao) + QStringLiteral("/202603"))
               + QLatin1Char('/');
    }

    QString pasta;
    std::shared_ptr<ImpressoraGravada> impressora;
    QStringList abertas, area, enderecos;
};

// A workstation without its DANFE program prints nothing and is sent to
// its settings screen; the program typed there must exist and run, and is
// what prints. A monitor switched off there is told as switched off.
TEST_F(NFeOperacao, TheDanfeProgramAndTheMonitorAreSetOnTheWorkstationsScreen)
{
    const QString ini = pasta + QStringLiteral("/programa.ini");
    shared::setProgramIni(ini);
    setImpressoraDANFE(nullptr);
    EXPECT_FALSE(impressoraDANFE().imprime({QStringLiteral("ARQUIVO=x.xml")}));
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text, QStringLiteral("A impressão do DANFE não está disponível nesta estação: informe o "
                                                      "programa de impressão do DANFE em Arquivo > Configurações da Estação."));

    Script::clearShown();
    ConfiguracoesEstacao c;
    c.comandoDANFE = pasta + QStringLiteral("/nao-existe");
    EXPECT_FALSE(GravaConfiguracoesEstacao(c));
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_TRUE(Script::shown()[0].text.startsWith(QStringLiteral("O programa de impressão do DANFE não foi encontrado")));
    EXPECT_TRUE(LeConfiguracoesEstacao().comandoDANFE.isEmpty());

    c.comandoDANFE = QStringLiteral("/bin/true");
    c.monitorAtivo = false;
    ASSERT_TRUE(GravaConfiguracoesEstacao(c));
    EXPECT_EQ(QSettings(ini, QSettings::IniFormat).value(QStringLiteral("DANFE/comando")).toString(), QStringLiteral("/bin/true"));
    EXPECT_EQ(LeConfiguracoesEstacao().comandoDANFE, QStringLiteral("/bin/true"));
    EXPECT_FALSE(LeConfiguracoesEstacao().monitorAtivo);
    EXPECT_FALSE(MonitorNFeLigado());
    Script::clearShown();
    EXPECT_TRUE(impressoraDANFE().imprime({QStringLiteral("ARQUIVO=x.xml")}));
    EXPECT_TRUE(Script::shown().empty());
    EXPECT_EQ(MensagemMonitorDesligado(QStringLiteral("CTe")),
              QStringLiteral("O quorvel Monitor CTe está desligado nesta estação: ligue-o em Arquivo > Configurações da "
                             "Estação.\nA comunicação com a Receita não funcionará."));
    QSettings(ini, QSettings::IniFormat).remove(QStringLiteral("MonitorNFe/Ativo"));
    EXPECT_TRUE(MensagemMonitorDesligado(QStringLiteral("MDFe")).startsWith(QStringLiteral("O quorvel Monitor MDFe não está instalado")));
    shared::setProgramIni(QString());
}

TEST_F(NFeOperacao, DanfeParametersBySituation)
{
    documento(1, 40, 3, "135260000000001", 990001);
    documento(2, 40, 3, nullptr, 990005);
    documento(3, 40, 4, "135260000000003", 990001);
    documento(4, 40, 4, "135260000000004", 990001, -308);
    fixtures::commit();
    const QString validado =
        QDir::cleanPath(pasta + QStringLiteral("/uninfe/") + QString::fromLatin1(kCnpjOperacao) + QStringLiteral("/Validar/Validado")) + '/';
    const QString config = QStringLiteral("C=") + QString::fromLatin1(kCnpjOperacao) + QLatin1Char('1');
    struct Caso {
        int id;
        QString arquivo;
        QStringList extras;
        bool impresso;
    } casos[] = {
        {1, backup("Autorizados") + chaveOperacao(11) + "-procnfe.xml", {config}, true},
        {2, validado + chaveOperacao(12) + "-nfe.xml", {config}, true},
        {3, backup("Autorizados") + chaveOperacao(13) + "-procnfe.xml", {"CANCELADA=1", "ENVIAEMAIL=0", config}, false},
        {4, backup("Denegados") + chaveOperacao(14) + "-den.xml", {config}, false},
    };
    for (const Caso& c : casos) {
        cria(c.arquivo);
        impressora->chamadas.clear();
        EXPECT_EQ(ImprimirDANFE(c.id), c.impresso) << c.id;
        ASSERT_EQ(impressora->chamadas.size(), 1) << c.id;
        EXPECT_EQ(QDir::cleanPath(impressora->chamadas[0][0].mid(8)), QDir::cleanPath(c.arquivo)) << c.id;
        EXPECT_EQ(impressora->chamadas[0].mid(1), QStringList({"COPIAS=1", "SAIDAERROS=A"}) + c.extras) << c.id;
    }
}

TEST_F(NFeOperacao, MissingFileIsAskedAgainUntilNo)
{
    documento(1, 41, 3, "135260000000001", 990001);
    fixtures::commit();
    QStringList passos;
    recuperacaoXMLNFe() = {[&](int id) { passos << QStringLiteral("regrava:%1").arg(id); },
                           [&](const QString& c) { passos << QStringLiteral("consulta:") + (c == chaveOperacao(11) ? "ok" : c); },
                           [&](const QString&, const QString&) { passos << QStringLiteral("renomeia"); },
                           [&](int, const QString&) { passos << QStringLiteral("copia"); }};
    Script::queueAnswer(platform::ui::Yes);
    Script::queueAnswer(platform::ui::No);
    EXPECT_THROW(ImprimirDANFE(1), platform::SilentAbort);
    EXPECT_EQ(passos, QStringList({"regrava:1", "consulta:ok", "renomeia", "copia"}));
    EXPECT_TRUE(impressora->chamadas.isEmpty());
    ASSERT_EQ(Script::shown().size(), 2u);
    EXPECT_TRUE(Script::shown()[0].text.startsWith(QStringLiteral("Não foi encontrado o arquivo XML para impressão do DANFE.")));

    // The copy brings the file: printed after one question.
    passos.clear();
    recuperacaoXMLNFe().copiaAutorizado = [&](int, const QString& destino) {
        passos << QStringLiteral("copia");
        cria(destino + chaveOperacao(11) + QStringLiteral("-procnfe.xml"));
    };
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_TRUE(ImprimirDANFE(1));
    EXPECT_EQ(passos.last(), QStringLiteral("copia"));
    EXPECT_EQ(impressora->chamadas.size(), 1);
}

TEST_F(NFeOperacao, ALostBackupIsCopiedFromTheTransmittersAuthorisedFolder)
{
    documento(1, 40, 3, "135260000000001", 990001);
    fixtures::commit();
    // The transmitter keeps the authorised XML under its own letter case.
    const QString nome = chaveOperacao(11) + QStringLiteral("-procNFe.xml");
    const QString doTransmissor =
        pasta + QStringLiteral("/uninfe/") + QLatin1String(kCnpjOperacao) + QStringLiteral("/Enviado/Autorizados/202603/") + nome;
    cria(doTransmissor);
    // The request is written again and the situation asked for elsewhere;
    // the rename and the copy are the real ones.
    recuperacaoXMLNFe().regravaSolicitacao = [](int) {};
    recuperacaoXMLNFe().consultaSituacao = [](const QString&) {};
    setPausaNFe([](std::chrono::milliseconds) {});
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_TRUE(ImprimirDANFE(1));
    setPausaNFe({});
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_TRUE(QFileInfo::exists(backup("Autorizados") + nome));
    ASSERT_EQ(impressora->chamadas.size(), 1);
    EXPECT_EQ(QDir::cleanPath(impressora->chamadas[0][0].mid(8)), QDir::cleanPath(backup("Autorizados") + nome));

    // Found at once the next time, under either letter case; a copy in the
    // backup is never overwritten.
    Script::clearShown();
    impressora->chamadas.clear();
    EXPECT_TRUE(ImprimirDANFE(1));
    EXPECT_TRUE(Script::shown().empty());
    EXPECT_EQ(impressora->chamadas.size(), 1);
}

// Files the transmitter left under the bare 44 digits in its "Autorizados"
// folder are renamed to the prefixed key and copied into the backup, the
// request beside the authorised XML, with the pauses its monitor needs.
TEST_F(NFeOperacao, ABackupLeftUnderTheBareDigitsIsRenamedAndCopied)
{
    documento(1, 40, 3, "135260000000001", 990001);
    fixtures::commit();
    const QString autorizados =
        pasta + QStringLiteral("/uninfe/") + QLatin1String(kCnpjOperacao) + QStringLiteral("/Enviado/Autorizados/202603/");
    const QString digitos = chaveOperacao(11).mid(3);
    cria(autorizados + digitos + QStringLiteral("-procNFe.xml"));
    cria(autorizados + digitos + QStringLiteral("-nfe.xml"));
    int pausas = 0;
    setPausaNFe([&](std::chrono::milliseconds t) { pausas += int(t.count()); });
    recuperacaoXMLNFe().regravaSolicitacao = [](int) {};
    recuperacaoXMLNFe().consultaSituacao = [](const QString&) {};
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_TRUE(ImprimirDANFE(1));
    setPausaNFe({});
    EXPECT_TRUE(QFileInfo::exists(autorizados + chaveOperacao(11) + QStringLiteral("-procNFe.xml")));
    EXPECT_TRUE(QFileInfo::exists(backup("Autorizados") + chaveOperacao(11) + QStringLiteral("-procNFe.xml")));
    EXPECT_TRUE(QFileInfo::exists(backup("Autorizados") + chaveOperacao(11) + QStringLiteral("-nfe.xml")));
    // Two seconds and one in the renaming, half a second per file renamed
    // and per file copied.
    EXPECT_EQ(pausas, 3000 + 4 * 500);
    EXPECT_EQ(impressora->chamadas.size(), 1);
}

TEST_F(NFeOperacao, PreviewHandsTheLocalFileAndCompany)
{
    documento(1, 40, 2, nullptr, 0);
    fixtures::commit();
    EXPECT_THROW(ImprimePreviaNFe(1), platform::SilentAbort);
    const QString arquivo = QDir(platform::programFolder()).filePath(QStringLiteral("XML/Documento 1-11.xml"));
    cria(arquivo);
    EXPECT_TRUE(ImprimePreviaNFe(1));
    ASSERT_EQ(impressora->chamadas.size(), 1);
    EXPECT_EQ(impressora->chamadas[0].last(), QStringLiteral("CONFIGURACAO=P") + QString::fromLatin1(kCnpjOperacao));
    QFile::remove(arquivo);
}

TEST_F(NFeOperacao, SiteConsultPutsTheKeyAndOpensOnlyWebAddresses)
{
    documento(1, 40, 3, "135260000000001", 990001);
    fixtures::commit();
    EXPECT_FALSE(ConsultaNFeNoSite(1));
    EXPECT_EQ(area, QStringList{chaveOperacao(11).mid(3)});
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("Não foi informado o link para consulta da NFe no cadastro de parâmetros"));
    EXPECT_TRUE(enderecos.isEmpty());

    fixtures::sql({"update TAB_PARAMETRO set NM_SITE_CONSULTA_NFE = 'file:///etc/passwd?'"});
    fixtures::commit();
    EXPECT_THROW(ConsultaNFeNoSite(1), platform::SilentAbort);
    EXPECT_TRUE(enderecos.isEmpty());

    fixtures::sql({"update TAB_PARAMETRO set NM_SITE_CONSULTA_NFE = 'https://sefaz.example/consulta?chave='"});
    fixtures::commit();
    EXPECT_TRUE(ConsultaNFeNoSite(1));
    EXPECT_EQ(enderecos, QStringList{QStringLiteral("https://sefaz.example/consulta?chave=") + chaveOperacao(11).mid(3)});
}

TEST_F(NFeOperacao, RecoveryRefusals)
{
    documento(1, 41, 2, nullptr, 0);                       // not an NF-e type
    documento(2, 40, 3, nullptr, 0);                       // already printed
    documento(3, 40, 2, "135260000000003", 990001);        // linked with its key
    fixtures::sql({"update TAB_NAT_OPERACAO set ST_NOTA_EMPRESA = 'N' where ID_NAT_OPERACAO = 41"});
    fixtures::commit();
    struct Caso {
        int id;
        const char* mensagem;
    } casos[] = {
        {1, "Esta operação é válida apenas para NF-e"},
        {2, "Esta operação é válida apenas para documento com a situação CALCULADO"},
        {3, "Este documento já está vinculado aos dados da NF-e"},
    };
    for (const Caso& c : casos) {
        Script::clearShown();
        EXPECT_THROW(RecuperaNFeExcluida(c.id), platform::SilentAbort) << c.id;
        ASSERT_FALSE(Script::shown().empty());
        EXPECT_EQ(Script::shown().back().text, QString::fromUtf8(c.mensagem)) << c.id;
    }
    fixtures::sql({"update TAB_NAT_OPERACAO set ST_NOTA_EMPRESA = 'S' where ID_NAT_OPERACAO = 41"});
    fixtures::commit();
}

TEST_F(NFeOperacao, RecoveryRelinksTheKeyedRowInOneUnit)
{
    documento(5, 40, 2, nullptr, 0);
    // The NF-e issued for it lost its link; the document got a keyless row meanwhile.
    fixtures::sql(QStringLiteral("insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO, CD_CHAVE_ACESSO_NFE) values (50, null, '%1')")
                      .arg(chaveOperacao(15)));
    fixtures::sql({"insert into MOV_NFE (ID_NFE, ID_NF_COMERCIO) values (51, 5)"});
    // A document without a matching key.
    documento(6, 40, 2, nullptr, 0);
    fixtures::commit();

    EXPECT_TRUE(RecuperaNFeExcluida(5));
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select ID_NFE, ID_NF_COMERCIO from MOV_NFE order by ID_NFE")),
              QStringLiteral("50|5"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = 5")), "3");
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select ID_LOG_EVENTO, ID_LOG_REGISTRO, DS_LOG_OBSERVACAO from "
                                              "MOV_LOG_CONTROLE")),
              QStringLiteral("29|5|Recuperada a NF-e Série 1 Nº 15"));
    EXPECT_EQ(abertas.last(), QStringLiteral("TfrmDetalhesNFe"));

    Script::clearShown();
    EXPECT_THROW(RecuperaNFeExcluida(6), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Chave de acesso não encontrada. Verifique o emitente, data de "
                                                          "emissão, série e número da NF-e."));
    EXPECT_EQ(fixtures::le(QStringLiteral("select ID_ST_NF from MOV_NF_COMERCIO where ID_NF_COMERCIO = 6")), "2");
}

}  // namespace
