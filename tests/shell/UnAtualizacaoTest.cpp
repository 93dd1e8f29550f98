#include "platform/core/Messages.h"
#include "shell/UnAtualizacao.h"
#include "shell/UnPesquisaSatisfacao.h"
#include "shared/UnWeb.h"
#include "support/FakeSmtpServer.h"
#include "support/FakeWebServer.h"
#include "support/TestDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using testsupport::FakeWebServer;

namespace {

QByteArray sha(const QByteArray& d) { return QCryptographicHash::hash(d, QCryptographicHash::Sha256).toHex(); }

void grava(const QString& arquivo, const QByteArray& dados)
{
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

QByteArray conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

class AtualizacaoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = new QString(testsupport::workFolder(QStringLiteral("atualizacao")));
        ASSERT_TRUE(testsupport::makeTestCertificate(cert(), key()));
    }
    static void TearDownTestSuite() { delete folder_; }
    void SetUp() override
    {
        shared::clearSettingValues();
        shared::setSettingValue(QStringLiteral("Web/CertificadosCA"), cert());
        PastaUpdate = testsupport::workFolder(QStringLiteral("update")) + QLatin1Char('/');
        platform::ui::Script::clearShown();
    }
    void TearDown() override { shared::clearSettingValues(); }
    static QString cert() { return QDir(*folder_).filePath(QStringLiteral("ca.pem")); }
    static QString key() { return QDir(*folder_).filePath(QStringLiteral("key.pem")); }
    static QString* folder_;
};
QString* AtualizacaoTest::folder_ = nullptr;

TEST_F(AtualizacaoTest, ManifestReading)
{
    const ManifestoAtualizacao m = LeManifesto("#versao 3.10 b\n" + sha("a") + "  QuorvelAtualizador.exe\n" + sha("b")
                                               + " *Outro.exe\nlixo\n");
    EXPECT_TRUE(m.valido);
    EXPECT_EQ(m.versao, QStringLiteral("3.10 b"));
    EXPECT_EQ(m.hashes.value(QStringLiteral("quorvelatualizador.exe")), sha("a"));
    EXPECT_EQ(m.hashes.value(QStringLiteral("outro.exe")), sha("b"));
    EXPECT_FALSE(LeManifesto("#versao 1\n").valido);
}

TEST_F(AtualizacaoTest, StartupDecisionInstallsOnlyAVerifiedCopy)
{
    const QString programa = QDir(*folder_).filePath(QStringLiteral("Prog.exe"));
    const QString copia = QDir(PastaUpdate).filePath(QStringLiteral("Prog.exe"));
    const QString manifesto = QDir(PastaUpdate).filePath(kArquivoManifesto);
    const QDateTime antes = QDateTime::currentDateTime().addDays(-1);
    auto carimba = [](const QString& f, const QDateTime& t) {
        QFile a(f);
        a.open(QIODevice::ReadWrite);
        a.setFileTime(t, QFileDevice::FileModificationTime);
    };
    grava(programa, "versao 1");
    QFile::remove(copia);
    EXPECT_EQ(DecideAtualizacaoLocal(programa, PastaUpdate), DecisaoAtualizacao::SemCopia);

    struct Caso {
        const char* nome;
        QByteArray copia;
        QByteArray listado;  // what the manifest lists for the copy; empty: no manifest
        bool mesmaData;
        DecisaoAtualizacao esperado;
    } casos[] = {
        {"same time stamp", "versao 2", "", true, DecisaoAtualizacao::Atual},
        {"newer and verified", "versao 2", "versao 2", false, DecisaoAtualizacao::Instalar},
        {"tampered", "versao 2 alterada", "versao 2", false, DecisaoAtualizacao::NaoVerificado},
        {"no manifest", "versao 2", "", false, DecisaoAtualizacao::NaoVerificado},
        {"same content, other stamp", "versao 1", "versao 1", false, DecisaoAtualizacao::Atual},
    };
    for (const Caso& c : casos) {
        grava(copia, c.copia);
        QFile::remove(manifesto);
        if (!c.listado.isEmpty())
            grava(manifesto, "#versao 2\n" + sha(c.listado) + "  Prog.exe\n");
        carimba(programa, antes);
        carimba(copia, c.mesmaData ? antes : antes.addSecs(3600));
        EXPECT_EQ(DecideAtualizacaoLocal(programa, PastaUpdate), c.esperado) << c.nome;
    }
}

TEST_F(AtualizacaoTest, VersionCheckAndUpdaterRefresh)
{
    FakeWebServer site(cert(), key());
    shared::setSettingValue(QStringLiteral("Web/Site"), site.base());
    const QString caminho = QStringLiteral("/update/Atualizacao/Quorvel%20Empresa/");
    const QByteArray atualizador = "programa atualizador";
    site.set(caminho + kArquivoManifesto, 200, "#versao 3.11\n" + sha(atualizador) + "  QuorvelAtualizador.exe\n");

    EXPECT_EQ(ProcuraNovaVersao(QStringLiteral("3.11"), QStringLiteral("procurar")), QStringLiteral("IGUAL"));
    EXPECT_EQ(ProcuraNovaVersao(QStringLiteral("3.10"), QStringLiteral("procurar")), QStringLiteral("DIFERENTE"));
    EXPECT_FALSE(QFileInfo::exists(QDir(PastaUpdate).filePath(QStringLiteral("versao.tmp"))));

    // Unreachable, missing or unreadable manifest: could not check, never "newer".
    site.set(caminho + kArquivoManifesto, 404, "");
    EXPECT_THROW(ProcuraNovaVersao(QStringLiteral("3.10"), QStringLiteral("procurar")), ErroVerificacaoVersao);
    site.set(caminho + kArquivoManifesto, 200, "<html>pagina</html>");
    EXPECT_THROW(ProcuraNovaVersao(QStringLiteral("3.10"), QStringLiteral("procurar")), ErroVerificacaoVersao);
    shared::setSettingValue(QStringLiteral("Web/Site"), QStringLiteral("https://127.0.0.1:1"));
    EXPECT_THROW(ProcuraNovaVersao(QStringLiteral("3.10"), QStringLiteral("procurar")), ErroVerificacaoVersao);
    shared::setSettingValue(QStringLiteral("Web/Site"), site.base());

    const QString instalado = QDir(PastaUpdate).filePath(QStringLiteral("QuorvelAtualizador.exe"));
    const QString novo = QDir(PastaUpdate).filePath(QStringLiteral("oldQuorvelAtualizador.exe"));
    grava(instalado, "atualizador antigo");
    const ManifestoAtualizacao manifesto =
        LeManifesto("#versao 3.11\n" + sha(atualizador) + "  QuorvelAtualizador.exe\n");

    site.set(caminho + QStringLiteral("QuorvelAtualizador.exe"), 200, "programa adulterado");
    EXPECT_FALSE(AtualizaAtualizador(manifesto));
    EXPECT_EQ(conteudo(instalado), "atualizador antigo");
    EXPECT_FALSE(QFileInfo::exists(novo));

    site.set(caminho + QStringLiteral("QuorvelAtualizador.exe"), 500, "");
    EXPECT_FALSE(AtualizaAtualizador(manifesto));
    EXPECT_EQ(conteudo(instalado), "atualizador antigo");

    site.set(caminho + QStringLiteral("QuorvelAtualizador.exe"), 200, atualizador);
    EXPECT_TRUE(AtualizaAtualizador(manifesto));
    EXPECT_EQ(conteudo(instalado), atualizador);
    EXPECT_FALSE(QFileInfo::exists(novo));
}

TEST_F(AtualizacaoTest, UpdaterArgumentsKeepNoBlank)
{
    PastaUpdate = QStringLiteral("/srv/Meu Sistema/Update/");
    PastaExecutavel = QStringLiteral("/opt/Meu Erp/");
    NomeExecutavel = QStringLiteral("DuraruzEdadeze4.exe");
    NomeBanco = QStringLiteral("srv:/dados/banco.fdb");
    VersaoERP = QStringLiteral("3.10 b");
    EXPECT_EQ(ArgumentosAtualizacaoConfirmada(7),
              (QStringList{QStringLiteral("@F3"), QStringLiteral("@M/srv/Meu§Sistema/Update"),
                           QStringLiteral("@V3.10§b"), QStringLiteral("@E/opt/Meu§Erp"),
                           QStringLiteral("@Bsrv:/dados/banco.fdb"), QStringLiteral("@ADuraruzEdadeze4.exe"),
                           QStringLiteral("@I7")}));
    ConfiguraPastasAtualizacao(QStringLiteral("x"), QStringLiteral("/srv/Sistema/Dados/banco.ini"));
    EXPECT_EQ(PastaUpdate, QStringLiteral("/srv/Sistema/Update/"));
}

TEST(PesquisaSatisfacao, StoredAnswer)
{
    const QString dados = testsupport::workFolder(QStringLiteral("pesquisa"));
    RespostaPesquisa r;
    r.cnpjEmpresa = QStringLiteral("12345678000195");
    r.nomeUsuario = QStringLiteral("MARIA");
    r.nomeGrupoUsuario = QStringLiteral("VENDAS");
    r.ipComputador = QStringLiteral("192.168.0.123");
    r.nomeAplicativo = QStringLiteral("erp");
    r.opcao = 4;
    r.comentario = QStringLiteral("linha um\nlinha dois\r\nlinha três");
    r.dataHora = QDateTime(QDate(2024, 3, 5), QTime(14, 7, 9));
    r.aleatorio = 42;
    const QString arquivo = GravaPesquisaSatisfacao(dados, r);
    EXPECT_EQ(QFileInfo(arquivo).fileName(), QStringLiteral("PQS_12345678000195_123_0042_05032024140709.txt"));
    EXPECT_TRUE(QFileInfo(dados + QStringLiteral("/PESQUISA/ERRO")).isDir());
    EXPECT_EQ(QString::fromLatin1(conteudo(arquivo)),
              QStringLiteral("|05/03/2024 14:07:09|12345678000195|MARIA|VENDAS|192.168.0.123|erp|4|linha um linha "
                             "dois linha três|\r\n"));

    shared::setSettingValue(QStringLiteral("Suporte/CnpjProprio"), QStringLiteral("12345678000195"));
    r.aleatorio = 43;
    EXPECT_EQ(GravaPesquisaSatisfacao(dados, r), QString());
    EXPECT_EQ(QDir(dados + QStringLiteral("/PESQUISA")).entryList(QDir::Files).size(), 1);
    shared::clearSettingValues();
}

}  // namespace
