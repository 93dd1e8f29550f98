#include "platform/core/Messages.h"
#include "shared/UnDatas.h"
#include "shell/UnAtualizacao.h"
#include "shell/UnPesquisaSatisfacao.h"
#include "shared/UnWeb.h"
#include "support/FakeSmtpServer.h"
#include "support/FakeWebServer.h"
#include "support/SignedManifest.h"
#include "support/TestDatabase.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "support/Arquivos.h"

using testsupport::FakeWebServer;

namespace {

// Sets the file's modification time a day back (the file must be open).
void envelhece(const QString& arquivo)
{
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
}

// A manifest written and signed by scripts/sign-update with a throw-away key,
// so the program reads what the release command writes.
const QByteArray kChaveScript = QByteArray::fromHex("2647363ebad98ea425426b8cb4a6a097d77f8d2b6ebc117afec884da8afdb6ef");
const QByteArray kManifestoScript =
        "#versao 3.11\n"
        "87428fc522803d31065e7bce3cf03fe475096631e5e07bbd7a0fde60c4cf25c7  Prog.exe\n"
        "0263829989b6fd954f72baaf2fc64bc2e2f01d692d4de72986ea808f6e99813f  QuorvelAtualizador.exe\n"
        "#assinatura dhEbb17LrtzDchH5zUZP//PIALt0hxrrvL1KdXJM8ZUC4PELA17fCWZjxjct5LlVk/Ox5zqlfF+fHjFlnF6PDw==\n"
    ;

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
        DefineChavePublicaAtualizacao(chaves_.publicKey);
        raiz_ = testsupport::workFolder(QStringLiteral("share"));
        PastaUpdate = raiz_ + QStringLiteral("/Update/");
        QDir().mkpath(PastaUpdate);
        QDir().mkpath(raiz_ + QStringLiteral("/local"));
        QDir().mkpath(raiz_ + QStringLiteral("/prog"));
        platform::ui::Script::clearShown();
    }
    void TearDown() override
    {
        shared::clearSettingValues();
        DefineChavePublicaAtualizacao({});
    }
    static QString cert() { return QDir(*folder_).filePath(QStringLiteral("ca.pem")); }
    static QString key() { return QDir(*folder_).filePath(QStringLiteral("key.pem")); }
    QString em(const QString& nome) const { return raiz_ + QLatin1Char('/') + nome; }
    QStringList locais() const
    {
        return QDir(em(QStringLiteral("local"))).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    }
    static QString* folder_;
    testsupport::UpdateKeys chaves_;
    QString raiz_;
};
QString* AtualizacaoTest::folder_ = nullptr;

TEST_F(AtualizacaoTest, OnlyAManifestSignedWithTheBuiltInKeyIsRead)
{
    const QByteArray corpo = "#versao 3.10 b\n" + testsupport::sha256Hex("a") + "  QuorvelAtualizador.exe\n" + testsupport::sha256Hex("b") + " *Outro.exe\nlixo\n";
    const ManifestoAtualizacao m = LeManifesto(chaves_.sign(corpo));
    EXPECT_TRUE(m.valido);
    EXPECT_EQ(m.versao, QStringLiteral("3.10 b"));
    EXPECT_EQ(m.hashes.value(QStringLiteral("quorvelatualizador.exe")), testsupport::sha256Hex("a"));
    EXPECT_EQ(m.hashes.value(QStringLiteral("outro.exe")), testsupport::sha256Hex("b"));
    EXPECT_EQ(m.arquivos, (QStringList{QStringLiteral("QuorvelAtualizador.exe"), QStringLiteral("Outro.exe")}));

    const testsupport::UpdateKeys outra;
    QByteArray adulterado = chaves_.sign(corpo);
    adulterado.replace(testsupport::sha256Hex("b"), testsupport::sha256Hex("c"));
    struct Caso {
        const char* nome;
        QByteArray texto;
    } recusados[] = {
        {"unsigned", corpo},
        {"signed with another key", outra.sign(corpo)},
        {"tampered after signing", adulterado},
        {"lines added after the signature", chaves_.sign(corpo) + testsupport::sha256Hex("d") + "  Extra.exe\n"},
        {"bad signature text", corpo + "#assinatura nao-e-base64\n"},
        {"name reaching outside", chaves_.sign("#versao 1\n" + testsupport::sha256Hex("a") + "  ../Prog.exe\n")},
        {"no hash line", chaves_.sign("#versao 1\n")},
    };
    for (const Caso& c : recusados) {
        SCOPED_TRACE(c.nome);
        EXPECT_FALSE(LeManifesto(c.texto).valido);
    }
    // Without a key built in, nothing is valid.
    EXPECT_FALSE(LeManifesto(chaves_.sign(corpo), QByteArray()).valido);

    // What the release command writes.
    const ManifestoAtualizacao script = LeManifesto(kManifestoScript, kChaveScript);
    EXPECT_TRUE(script.valido);
    EXPECT_EQ(script.versao, QStringLiteral("3.11"));
    EXPECT_EQ(script.hashes.value(QStringLiteral("prog.exe")), testsupport::sha256Hex("a\n"));
}

// The share's Update folder offers Prog.exe and the updater; the running
// program is an older Prog.exe of its own folder.
TEST_F(AtualizacaoTest, StartupInstallsOnlyVerifiedFilesFromALocalCopy)
{
    const QString programa = em(QStringLiteral("prog/Prog.exe"));
    const QByteArray corpo = "#versao 2\n" + testsupport::sha256Hex("versao 2") + "  Prog.exe\n" + testsupport::sha256Hex("atualizador") + "  QuorvelAtualizador.exe\n";
    const testsupport::UpdateKeys outra;
    struct Caso {
        const char* nome;
        QByteArray manifesto;  // empty: none
        QByteArray copia;      // the share's Prog.exe; empty: missing
        QByteArray atualizador;
        DecisaoAtualizacao esperado;
    } casos[] = {
        {"good", chaves_.sign(corpo), "versao 2", "atualizador", DecisaoAtualizacao::Instalar},
        {"no manifest", "", "versao 2", "atualizador", DecisaoAtualizacao::NaoVerificado},
        {"unsigned", corpo, "versao 2", "atualizador", DecisaoAtualizacao::NaoVerificado},
        {"wrongly signed", outra.sign(corpo), "versao 2", "atualizador", DecisaoAtualizacao::NaoVerificado},
        {"copy tampered", chaves_.sign(corpo), "versao 2 alterada", "atualizador", DecisaoAtualizacao::NaoVerificado},
        {"updater tampered", chaves_.sign(corpo), "versao 2", "outro", DecisaoAtualizacao::NaoVerificado},
        {"copy missing", chaves_.sign(corpo), "", "atualizador", DecisaoAtualizacao::SemCopia},
        {"listed file missing", chaves_.sign(corpo), "versao 2", "", DecisaoAtualizacao::SemCopia},
        {"already current", chaves_.sign("#versao 1\n" + testsupport::sha256Hex("versao 1") + "  Prog.exe\n"), "versao 2", "",
         DecisaoAtualizacao::Atual},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        QDir(PastaUpdate).removeRecursively();
        QDir().mkpath(PastaUpdate);
        testsupport::gravaArquivo(programa, "versao 1");
        envelhece(programa);
        if (!c.manifesto.isEmpty())
            testsupport::gravaArquivo(PastaUpdate + kArquivoManifesto, c.manifesto);
        if (!c.copia.isEmpty())
            testsupport::gravaArquivo(PastaUpdate + QStringLiteral("Prog.exe"), c.copia);
        if (!c.atualizador.isEmpty())
            testsupport::gravaArquivo(PastaUpdate + QStringLiteral("QuorvelAtualizador.exe"), c.atualizador);
        testsupport::gravaArquivo(PastaUpdate + QStringLiteral("NaoListado.exe"), "fora do manifesto");

        const PreparoAtualizacao p = PreparaAtualizacaoLocal(programa, PastaUpdate, false, em(QStringLiteral("local")));
        EXPECT_EQ(p.decisao, c.esperado) << p.motivo.toStdString();
        if (c.esperado != DecisaoAtualizacao::Instalar || p.pastaLocal.isEmpty()) {
            EXPECT_TRUE(locais().isEmpty()) << "nothing copied";
            continue;
        }
        // Exactly the listed files, in a folder only this user reaches.
        EXPECT_EQ(QDir(p.pastaLocal).entryList(QDir::Files, QDir::Name),
                  (QStringList{QStringLiteral("Prog.exe"), QStringLiteral("QuorvelAtualizador.exe")}));
        EXPECT_EQ(int(QFileInfo(p.pastaLocal).permissions()) & 0x0077, 0) << "no rights for group or others";
        EXPECT_EQ(ArgumentosAtualizacaoInicial(p.pastaLocal).value(1), QStringLiteral("@M") + p.pastaLocal);
        // Swapped on the share after the check: what gets installed is the
        // checked local copy.
        testsupport::gravaArquivo(PastaUpdate + QStringLiteral("Prog.exe"), "trocado depois");
        EXPECT_EQ(testsupport::conteudoArquivo(QDir(p.pastaLocal).filePath(QStringLiteral("Prog.exe"))), "versao 2");
        DescartaAtualizacaoLocal(p.pastaLocal);
    }
}

TEST_F(AtualizacaoTest, LinksOnTheShareAreRefusedAndNeverFollowed)
{
    const QString programa = em(QStringLiteral("prog/Prog.exe"));
    testsupport::gravaArquivo(programa, "versao 1");
    envelhece(programa);
    const QString fora = em(QStringLiteral("fora.exe"));
    testsupport::gravaArquivo(fora, "versao 2");
    const QByteArray corpo = "#versao 2\n" + testsupport::sha256Hex("versao 2") + "  Prog.exe\n";

    // The copy is a link (to content the manifest even lists).
    testsupport::gravaArquivo(PastaUpdate + kArquivoManifesto, chaves_.sign(corpo));
    ASSERT_TRUE(QFile::link(fora, PastaUpdate + QStringLiteral("Prog.exe")));
    EXPECT_EQ(PreparaAtualizacaoLocal(programa, PastaUpdate, false, em(QStringLiteral("local"))).decisao,
              DecisaoAtualizacao::NaoVerificado);
    EXPECT_TRUE(locais().isEmpty());

    // The manifest is a link to a signed one elsewhere.
    QFile::remove(PastaUpdate + QStringLiteral("Prog.exe"));
    testsupport::gravaArquivo(PastaUpdate + QStringLiteral("Prog.exe"), "versao 2");
    testsupport::gravaArquivo(em(QStringLiteral("manifesto-fora")), chaves_.sign(corpo));
    QFile::remove(PastaUpdate + kArquivoManifesto);
    ASSERT_TRUE(QFile::link(em(QStringLiteral("manifesto-fora")), PastaUpdate + kArquivoManifesto));
    EXPECT_FALSE(LeManifestoPasta(PastaUpdate).valido);
    EXPECT_EQ(PreparaAtualizacaoLocal(programa, PastaUpdate, false, em(QStringLiteral("local"))).decisao,
              DecisaoAtualizacao::NaoVerificado);
    EXPECT_TRUE(locais().isEmpty());
}

TEST_F(AtualizacaoTest, VersionCheckAndUpdaterRefresh)
{
    FakeWebServer site(cert(), key());
    shared::setSettingValue(QStringLiteral("Web/Site"), site.base());
    const QString caminho = QStringLiteral("/update/Atualizacao/Quorvel%20Empresa/");
    const QByteArray atualizador = "programa atualizador";
    const QByteArray corpo = "#versao 3.11\n" + testsupport::sha256Hex(atualizador) + "  QuorvelAtualizador.exe\n";
    site.set(caminho + kArquivoManifesto, 200, chaves_.sign(corpo));
    // A link planted under the old probe name is never written through.
    const QString bashrc = em(QStringLiteral("bashrc"));
    testsupport::gravaArquivo(bashrc, "original");
    ASSERT_TRUE(QFile::link(bashrc, PastaUpdate + QStringLiteral("versao.tmp")));

    EXPECT_EQ(ProcuraNovaVersao(QStringLiteral("3.11"), QStringLiteral("procurar")), QStringLiteral("IGUAL"));
    EXPECT_EQ(ProcuraNovaVersao(QStringLiteral("3.10"), QStringLiteral("procurar")), QStringLiteral("DIFERENTE"));
    EXPECT_EQ(ProcuraNovaVersao(QStringLiteral("3.12"), QStringLiteral("forcar")), QStringLiteral("IGUAL"))
        << "an older release on the site is nothing new";
    EXPECT_EQ(testsupport::conteudoArquivo(bashrc), "original");

    // Unreachable, missing, unsigned, wrongly signed or oversized manifest:
    // could not check, never "newer".
    const testsupport::UpdateKeys outra;
    for (const QByteArray& texto : {QByteArray("<html>pagina</html>"), corpo, outra.sign(corpo),
                                    chaves_.sign(corpo + "#" + QByteArray(kLimiteManifesto, 'x') + "\n")}) {
        site.set(caminho + kArquivoManifesto, 200, texto);
        EXPECT_THROW(ProcuraNovaVersao(QStringLiteral("3.10"), QStringLiteral("procurar")), ErroVerificacaoVersao);
    }
    site.set(caminho + kArquivoManifesto, 404, "");
    EXPECT_THROW(ProcuraNovaVersao(QStringLiteral("3.10"), QStringLiteral("procurar")), ErroVerificacaoVersao);
    shared::setSettingValue(QStringLiteral("Web/Site"), QStringLiteral("https://127.0.0.1:1"));
    EXPECT_THROW(ProcuraNovaVersao(QStringLiteral("3.10"), QStringLiteral("procurar")), ErroVerificacaoVersao);
    shared::setSettingValue(QStringLiteral("Web/Site"), site.base());

    const QString instalado = PastaUpdate + QStringLiteral("QuorvelAtualizador.exe");
    const QString novo = PastaUpdate + QStringLiteral("oldQuorvelAtualizador.exe");
    testsupport::gravaArquivo(instalado, "atualizador antigo");
    const ManifestoAtualizacao manifesto = LeManifesto(chaves_.sign(corpo));

    site.set(caminho + QStringLiteral("QuorvelAtualizador.exe"), 200, "programa adulterado");
    EXPECT_FALSE(AtualizaAtualizador(manifesto));
    EXPECT_EQ(testsupport::conteudoArquivo(instalado), "atualizador antigo");
    EXPECT_FALSE(QFileInfo::exists(novo));

    site.set(caminho + QStringLiteral("QuorvelAtualizador.exe"), 500, "");
    EXPECT_FALSE(AtualizaAtualizador(manifesto));
    EXPECT_EQ(testsupport::conteudoArquivo(instalado), "atualizador antigo");

    // Links planted under both names: replaced, their targets untouched.
    const QString profile = em(QStringLiteral("profile"));
    testsupport::gravaArquivo(profile, "perfil");
    ASSERT_TRUE(QFile::link(profile, novo));
    QFile::remove(instalado);
    ASSERT_TRUE(QFile::link(bashrc, instalado));
    site.set(caminho + QStringLiteral("QuorvelAtualizador.exe"), 200, atualizador);
    EXPECT_TRUE(AtualizaAtualizador(manifesto));
    EXPECT_FALSE(QFileInfo(instalado).isSymLink());
    EXPECT_EQ(testsupport::conteudoArquivo(instalado), atualizador);
    EXPECT_FALSE(QFileInfo::exists(novo) || QFileInfo(novo).isSymLink());
    EXPECT_EQ(testsupport::conteudoArquivo(profile), "perfil");
    EXPECT_EQ(testsupport::conteudoArquivo(bashrc), "original");
}

TEST(VersoesAtualizacao, VersionsCompareAsTheManifestWritesThem)
{
    struct Caso {
        const char* a;
        const char* b;
        int esperado;
    } casos[] = {
        {"3.10", "3.9", 1}, {"3.9", "3.10", -1}, {"3.10", "3.10", 0}, {" 3.10 ", "3.10", 0}, {"3.10 b", "3.10", 1},
        {"3.10 b", "3.10 a", 1}, {"3.010", "3.10", 0}, {"4", "3.99.1", 1}, {"2026.1", "2025.12", 1},
        {"12345678901234567890", "9", 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.a) + " vs " + c.b);
        EXPECT_EQ(ComparaVersoes(QString::fromLatin1(c.a), QString::fromLatin1(c.b)), c.esperado);
    }
    EXPECT_FALSE(VersaoConhecida(QStringLiteral("Versao Inicial")));
}

// A validly signed older release copied to the share is never installed
// over the version in use; the same version still reaches a workstation
// whose copy differs, a newer one installs.
TEST_F(AtualizacaoTest, AnOlderSignedReleaseIsNotInstalled)
{
    const QString programa = em(QStringLiteral("prog/Prog.exe"));
    struct Restaura {
        QString versao;
        ~Restaura() { VersaoERP = versao; }
    } restaura{VersaoERP};
    struct Caso {
        const char* emUso;
        const char* oferecida;  // nullptr: the manifest names none
        DecisaoAtualizacao esperado;
    } casos[] = {
        {"3.11", "3.10", DecisaoAtualizacao::Anterior},
        {"3.11", "3.9.9", DecisaoAtualizacao::Anterior},
        {"3.11", nullptr, DecisaoAtualizacao::Anterior},
        {"3.11", "3.11", DecisaoAtualizacao::Instalar},
        {"3.11", "3.12", DecisaoAtualizacao::Instalar},
        {"Versao Inicial", "1.0", DecisaoAtualizacao::Instalar},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.emUso) + " / " + (c.oferecida ? c.oferecida : "none"));
        VersaoERP = QString::fromLatin1(c.emUso);
        QDir(PastaUpdate).removeRecursively();
        QDir().mkpath(PastaUpdate);
        testsupport::gravaArquivo(programa, "em uso");
        envelhece(programa);
        testsupport::gravaArquivo(PastaUpdate + QStringLiteral("Prog.exe"), "oferecida");
        const QByteArray versao = c.oferecida ? QByteArray("#versao ") + c.oferecida + "\n" : QByteArray();
        testsupport::gravaArquivo(PastaUpdate + kArquivoManifesto,
                                  chaves_.sign(versao + testsupport::sha256Hex("oferecida") + "  Prog.exe\n"));
        for (const bool forcar : {false, true}) {
            const PreparoAtualizacao p = PreparaAtualizacaoLocal(programa, PastaUpdate, forcar, em(QStringLiteral("local")));
            EXPECT_EQ(p.decisao, c.esperado) << p.motivo.toStdString();
            if (c.esperado == DecisaoAtualizacao::Anterior) {
                EXPECT_TRUE(locais().isEmpty());
                EXPECT_TRUE(p.motivo.contains(QStringLiteral("anterior à versão em uso"))) << p.motivo.toStdString();
            }
            DescartaAtualizacaoLocal(p.pastaLocal);
        }
    }
}

// The updater runs only from this computer, from a file its user (or the
// system) owns and nobody else can write, and only when it is the updater
// the signed manifest lists.
TEST_F(AtualizacaoTest, TheUpdaterRunsOnlyFromALocalVerifiedFile)
{
    QFile sistema(QStringLiteral("/usr/bin/touch"));
    ASSERT_TRUE(sistema.open(QIODevice::ReadOnly));
    const QByteArray touch = sistema.readAll();
    // The verified local folder holds the updater the manifest lists.
    const QString local = em(QStringLiteral("verificada"));
    QDir().mkpath(local);
    testsupport::gravaArquivo(local + QStringLiteral("/QuorvelAtualizador.exe"), touch);
    const QString naShare = PastaUpdate + QStringLiteral("QuorvelAtualizador.exe");
    testsupport::gravaArquivo(naShare, touch);
    QFile::setPermissions(naShare, QFile::permissions(naShare) | QFileDevice::ExeOwner);
    QTemporaryDir estacao;  // a folder of this computer, outside the share
    const QString aberto = estacao.filePath(QStringLiteral("aberto/atualizador"));
    QDir().mkpath(estacao.filePath(QStringLiteral("aberto")));
    testsupport::gravaArquivo(aberto, touch);
    QFile::setPermissions(aberto, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
                                      | QFileDevice::WriteOther | QFileDevice::ReadOther);
    struct Caso {
        const char* nome;
        QString comando;
        QString pastaLocal;
        const char* motivo;  // empty: may run
    } casos[] = {
        {"system file listed", QStringLiteral("/usr/bin/touch /tmp/x"), local, ""},
        {"on the share", naShare, local, "pasta compartilhada"},
        {"a bare name", QStringLiteral("touch"), local, "caminho completo"},
        {"writable by others", aberto, local, "sem permissão de escrita"},
        {"not the listed updater", QStringLiteral("/bin/true"), local, "não confere"},
        {"manifest lists no updater", QStringLiteral("/usr/bin/touch"), em(QStringLiteral("vazia")), "não lista"},
        {"missing", QStringLiteral("/nao/existe/atualizador"), local, "não foi encontrado"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        shared::setSettingValue(QStringLiteral("Programas/Atualizador"), c.comando);
        const QString recusa = RecusaAtualizador(c.pastaLocal);
        if (*c.motivo == 0)
            EXPECT_TRUE(recusa.isEmpty()) << recusa.toStdString();
        else
            EXPECT_TRUE(recusa.contains(QString::fromUtf8(c.motivo))) << recusa.toStdString();
    }
}

TEST_F(AtualizacaoTest, UpdaterArgumentsKeepNoBlank)
{
    PastaUpdate = QStringLiteral("/srv/Meu Sistema/Update/");
    PastaExecutavel = QStringLiteral("/opt/Meu Erp/");
    NomeExecutavel = QStringLiteral("DuraruzEdadeze4.exe");
    NomeBanco = QStringLiteral("srv:/dados/banco.fdb");
    VersaoERP = QStringLiteral("3.10 b");
    EXPECT_EQ(ArgumentosAtualizacaoConfirmada(QStringLiteral("/tmp/atualizacao x/"), 7),
              (QStringList{QStringLiteral("@F3"), QStringLiteral("@M/tmp/atualizacao§x"),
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
    EXPECT_EQ(QString::fromLatin1(testsupport::conteudoArquivo(arquivo)),
              QStringLiteral("|05/03/2024 14:07:09|12345678000195|MARIA|VENDAS|192.168.0.123|erp|4|linha um linha "
                             "dois linha três|\r\n"));

    shared::setSettingValue(QStringLiteral("Suporte/CnpjProprio"), QStringLiteral("12345678000195"));
    r.aleatorio = 43;
    EXPECT_EQ(GravaPesquisaSatisfacao(dados, r), QString());
    EXPECT_EQ(QDir(dados + QStringLiteral("/PESQUISA")).entryList(QDir::Files).size(), 1);
    shared::clearSettingValues();
}

}  // namespace
