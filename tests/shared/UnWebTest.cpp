#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/net/Transfer.h"
#include "shared/MainConnection.h"
#include "shared/UnEmailSaida.h"
#include "shared/UnMapas.h"
#include "shared/UnShell.h"
#include "shared/UnTutorial.h"
#include "shared/UnWeb.h"
#include "support/FakeSmtpServer.h"
#include "support/FakeWebServer.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <atomic>
#include <future>
#include <thread>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>

using testsupport::FakeWebServer;

namespace {

QByteArray conteudo(const QString& arquivo)
{
    QFile f(arquivo);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void grava(const QString& arquivo, const QByteArray& dados)
{
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(dados);
}

class WebTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        folder_ = new QString(testsupport::workFolder(QStringLiteral("web")));
        ASSERT_TRUE(testsupport::makeTestCertificate(cert(), key())) << "openssl could not make the test certificate";
    }
    static void TearDownTestSuite() { delete folder_; }
    void SetUp() override
    {
        shared::clearSettingValues();
        shared::setSettingValue(QStringLiteral("Web/CertificadosCA"), cert());
    }
    void TearDown() override { shared::clearSettingValues(); }
    static QString cert() { return QDir(*folder_).filePath(QStringLiteral("ca.pem")); }
    static QString key() { return QDir(*folder_).filePath(QStringLiteral("key.pem")); }
    static QString file(const QString& name) { return QDir(*folder_).filePath(name); }
    static QString* folder_;
};
QString* WebTest::folder_ = nullptr;

TEST_F(WebTest, DownloadReplacesTheFileOnlyWhenComplete)
{
    FakeWebServer https(cert(), key());
    https.set(QStringLiteral("/a.bin"), 200, "novo conteudo");
    FakeWebServer plain;
    plain.set(QStringLiteral("/a.bin"), 200, "sem tls");
    const QString alvo = file(QStringLiteral("alvo.bin"));

    grava(alvo, "antigo");
    EXPECT_TRUE(BaixaArquivoHTTPS(https.base() + QStringLiteral("/a.bin"), alvo));
    EXPECT_EQ(conteudo(alvo), "novo conteudo");

    struct Falha {
        QString url;
        const char* why;
    } falhas[] = {
        {https.base() + QStringLiteral("/missing"), "404"},
        // https to a server that does not speak TLS
        {QStringLiteral("https://127.0.0.1:%1/a.bin").arg(plain.port), "plain server behind https"},
        // plain http is never used for anything but 127.0.0.1 of the tests
        {QStringLiteral("http://localhost:%1/a.bin").arg(plain.port), "plain http"},
    };
    for (const Falha& f : falhas) {
        grava(alvo, "antigo");
        EXPECT_FALSE(BaixaArquivoHTTPS(f.url, alvo)) << f.why;
        EXPECT_EQ(conteudo(alvo), "antigo") << f.why;
    }
    // Nothing left behind beside the target.
    EXPECT_EQ(QDir(*folder_).entryList({QStringLiteral("alvo.bin*")}, QDir::Files | QDir::Hidden).size(), 1);

    // Without the test authority the certificate is not trusted.
    shared::clearSettingValues();
    grava(alvo, "antigo");
    EXPECT_FALSE(BaixaArquivoHTTPS(https.base() + QStringLiteral("/a.bin"), alvo));
    EXPECT_EQ(conteudo(alvo), "antigo");
}

TEST_F(WebTest, DownloadsAndAnswersOverTheLimitAreRefused)
{
    FakeWebServer https(cert(), key());
    const QByteArray grande(3 * 1024 * 1024, 'x');
    https.set(QStringLiteral("/grande"), 200, grande);
    https.set(QStringLiteral("/pequeno"), 200, "ok");
    shared::setSettingValue(QStringLiteral("Web/LimiteDownloadMB"), QStringLiteral("2"));
    shared::setSettingValue(QStringLiteral("Web/LimiteRespostaMB"), QStringLiteral("1"));
    EXPECT_EQ(shared::webOptions(shared::WebKind::Download).maxBytes, 2 * 1024 * 1024);

    const QString alvo = file(QStringLiteral("limite.bin"));
    grava(alvo, "antigo");
    QString erro;
    EXPECT_FALSE(BaixaArquivoHTTPS(https.base() + QStringLiteral("/grande"), alvo, &erro));
    EXPECT_TRUE(erro.contains(QStringLiteral("excede o limite"))) << erro.toStdString();
    EXPECT_EQ(conteudo(alvo), "antigo");

    const platform::net::HttpResult r = platform::net::httpGet(https.base() + QStringLiteral("/grande"), shared::webOptions());
    EXPECT_FALSE(r.completed);
    EXPECT_TRUE(r.tooLarge);
    EXPECT_TRUE(r.body.isEmpty());
    EXPECT_TRUE(platform::net::httpGet(https.base() + QStringLiteral("/pequeno"), shared::webOptions()).completed);

    // The defaults: 16 MiB for answers, 512 MiB for downloads.
    shared::clearSettingValues();
    EXPECT_EQ(shared::webOptions().maxBytes, 16 * 1024 * 1024);
    EXPECT_EQ(shared::webOptions(shared::WebKind::Download).maxBytes, qint64(512) * 1024 * 1024);
}

TEST_F(WebTest, DownloadNeverWritesThroughALink)
{
    FakeWebServer https(cert(), key());
    https.set(QStringLiteral("/a.bin"), 200, "baixado");
    const QString pasta = testsupport::workFolder(QStringLiteral("download-link"));
    const QString fora = QDir(pasta).filePath(QStringLiteral("bashrc"));
    grava(fora, "original");
    const QString alvo = QDir(pasta).filePath(QStringLiteral("versao.tmp"));
    ASSERT_TRUE(QFile::link(fora, alvo));
    EXPECT_FALSE(BaixaArquivoHTTPS(https.base() + QStringLiteral("/a.bin"), alvo));
    EXPECT_EQ(conteudo(fora), "original");
    // A dangling link to a file still to be made is refused the same way.
    const QString novo = QDir(pasta).filePath(QStringLiteral("autostart.desktop"));
    const QString pendente = QDir(pasta).filePath(QStringLiteral("novo.bin"));
    ASSERT_TRUE(QFile::link(novo, pendente));
    EXPECT_FALSE(BaixaArquivoHTTPS(https.base() + QStringLiteral("/a.bin"), pendente));
    EXPECT_FALSE(QFileInfo::exists(novo));
}

TEST_F(WebTest, AddressTestsTakeTheStatusTheyAreMeantTo)
{
    FakeWebServer https(cert(), key());
    struct Caso {
        int status;
        bool existe, acessivel;
    } casos[] = {{200, true, true}, {302, true, false}, {301, false, false}, {404, false, false}, {500, false, false}};
    for (const Caso& c : casos) {
        const QString path = QStringLiteral("/s%1").arg(c.status);
        https.set(path, c.status, "x");
        EXPECT_EQ(VerificaURLExiste(https.base() + path), c.existe) << c.status;
        EXPECT_EQ(VerificaURLAcessivel(https.base() + path), c.acessivel) << c.status;
    }
    // Without a scheme the address is tried over https.
    EXPECT_TRUE(VerificaURLExiste(QStringLiteral("127.0.0.1:%1/s200").arg(https.port)));
}

TEST_F(WebTest, FileServerFallsBackToTheSite)
{
    FakeWebServer https(cert(), key());
    https.set(QStringLiteral("/"), 200, "ok");
    shared::setSettingValue(QStringLiteral("Web/ServidorArquivos"), QStringLiteral("https://127.0.0.1:1"));
    shared::setSettingValue(QStringLiteral("Web/Site"), https.base());
    EXPECT_EQ(RetornaURLServidorArquivos(), https.base());
    shared::setSettingValue(QStringLiteral("Web/ServidorArquivos"), https.base() + QStringLiteral("/"));
    EXPECT_EQ(RetornaURLServidorArquivos(), https.base() + QStringLiteral("/"));
    shared::clearSettingValues();
    EXPECT_EQ(RetornaURLServidorArquivos(), QString());  // nothing built in
}

TEST_F(WebTest, GeocodingAnswerAndEncoding)
{
    EXPECT_EQ(CodificaURL(QStringLiteral("Rua A+10+Centro+Campinas+SP+13010000")),
              QStringLiteral("Rua%20A%2B10%2BCentro%2BCampinas%2BSP%2B13010000"));
    EXPECT_EQ(CodificaURL(QStringLiteral("São João~x")), QStringLiteral("S%C3%A3o%20Jo%C3%A3o~x"));
    EXPECT_EQ(RemoveEspacosJSON(QStringLiteral("{ \"a b\" : 1 ,\n \"c\":\"d e\" }")),
              QStringLiteral("{\"a b\":1,\"c\":\"d e\"}"));
    struct Caso {
        const char* json;
        const char* esperado;
    } casos[] = {
        {R"({ "results" : [ { "geometry" : { "location" : { "lat" : -22.9056, "lng" : -47.0608 } } } ], "status" : "OK" })",
         "-22.9056;-47.0608"},
        {R"({"results":[],"status":"ZERO_RESULTS"})", ""},
        {R"({"results":[{"geometry":{}}]})", ""},
        {"not json", ""},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(CoordenadasDaResposta(c.json), QString::fromLatin1(c.esperado)) << c.json;
}

TEST_F(WebTest, OutboxFileLinesAndAFailedWrite)
{
    const QString pasta = testsupport::workFolder(QStringLiteral("email")) + QLatin1Char('/');
    QDir(pasta).mkpath(QStringLiteral("Caixa de Saída"));
    GravaEmailSaida(pasta, QStringLiteral("Caixa de Saída/"), QStringLiteral("Boleto 15"),
                    QStringLiteral("loja@ex.com"), QStringLiteral("cli@ex.com"), QString(), QStringLiteral("Boleto"),
                    {}, {}, QStringLiteral(".pdf"), QStringLiteral("Email Boletos"));
    const QString arquivo = pasta + QStringLiteral("Caixa de Saída/Boleto 15.cfe");
    EXPECT_EQ(conteudo(arquivo), ("De: loja@ex.com\r\nPara: cli@ex.com\r\nAssunto: Boleto\r\nCorpo: " + pasta.toLatin1()
                                  + "Textos/Email Boletos.txt\r\nAnexo: " + pasta.toLatin1() + "Anexos/Boleto 15.pdf\r\n"));
    GravaEmailSaida(pasta, QStringLiteral("Caixa de Saída/"), QStringLiteral("Boleto 15"),
                    QStringLiteral("loja@ex.com"), QStringLiteral("cli@ex.com"), QStringLiteral("loja@ex.com"),
                    QStringLiteral("Boleto"), {}, {}, QStringLiteral(".pdf"), QStringLiteral("Email Boletos"));
    const QList<QByteArray> linhas = conteudo(arquivo).split('\n');
    EXPECT_EQ(linhas.size(), 7);  // six lines and the empty rest
    EXPECT_EQ(linhas.value(2), "Cco: loja@ex.com\r");
    // A link planted under the file's name is refused, its target untouched.
    grava(pasta + QStringLiteral("alvo.txt"), "original");
    ASSERT_TRUE(QFile::link(pasta + QStringLiteral("alvo.txt"), pasta + QStringLiteral("Caixa de Saída/Link.cfe")));
    EXPECT_THROW(GravaEmailSaida(pasta, QStringLiteral("Caixa de Saída/"), QStringLiteral("Link"), {}, {}, {}, {}, {}, {},
                                 QStringLiteral(".pdf"), {}),
                 std::runtime_error);
    EXPECT_EQ(conteudo(pasta + QStringLiteral("alvo.txt")), "original");
    // A missing outbox folder is a failure the caller hears of.
    EXPECT_THROW(GravaEmailSaida(pasta, QStringLiteral("Nao Existe/"), QStringLiteral("x"), {}, {}, {}, {}, {}, {},
                                 QStringLiteral(".pdf"), {}),
                 std::runtime_error);
    EXPECT_TRUE(EmailValido(QStringLiteral("Fulano@Ex.com; b_c-d@x.com")));
    EXPECT_FALSE(EmailValido(QStringLiteral("joão@x.com")));
    EXPECT_FALSE(EmailValido(QStringLiteral("a+b@x.com")));
    // The desktop mail hand-over: attachments up to the first gap, the
    // address last (xdg-email knows no "--").
    EXPECT_EQ(ArgumentosEmailDesktop({QStringLiteral("to=x@y.com"), QStringLiteral("subject=S"),
                                      QStringLiteral("attachment0=/a"), QStringLiteral("attachment2=/c")}),
              (QStringList{"--utf8", "--subject", "S", "--attach", "/a", "x@y.com"}));
}

// xdg-email is replaced, through PATH, by a script that records its
// arguments one per line.
TEST_F(WebTest, DesktopMailProgramReceivesOnlyACheckedAddress)
{
    const QString bin = testsupport::workFolder(QStringLiteral("xdg-bin"));
    const QString registro = QDir(bin).filePath(QStringLiteral("args.txt"));
    const QString script = QDir(bin).filePath(QStringLiteral("xdg-email"));
    grava(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + registro.toUtf8() + "'\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    qputenv("PATH", bin.toLocal8Bit() + ':' + qgetenv("PATH"));

    EXPECT_EQ(EnviaEmailMAPI({QStringLiteral("to=cliente@ex.com.br"), QStringLiteral("subject=Pedido 12"),
                              QStringLiteral("attachment0=/tmp/pedido.pdf")}),
              0);
    EXPECT_EQ(conteudo(registro), "--utf8\n--subject\nPedido 12\n--attach\n/tmp/pedido.pdf\ncliente@ex.com.br\n");

    struct Caso {
        const char* nome;
        const char* endereco;
    } hostis[] = {
        {"option", "--help"},
        {"dash", "-x@y.com"},
        {"mailto field", "x@y.com?attach=/etc/shadow"},
        {"uri", "mailto:x@y.com"},
        {"second field", "x@y.com&attach=/etc/passwd"},
        {"encoded", "x@y.com%3Fattach=/etc/shadow"},
        {"blank", "x@y.com attach"},
        {"no at", "ninguem"},
    };
    for (const Caso& c : hostis) {
        SCOPED_TRACE(c.nome);
        QFile::remove(registro);
        platform::ui::Script::clearShown();
        EXPECT_FALSE(EnderecoEmailDesktopValido(QString::fromLatin1(c.endereco)));
        EXPECT_EQ(EnviaEmailMAPI({QStringLiteral("to=") + QString::fromLatin1(c.endereco)}), -1);
        EXPECT_FALSE(QFileInfo::exists(registro)) << "the mail program was started";
    }
}

TEST_F(WebTest, UploadIsRefusedWithoutEncryption)
{
    const QString arquivo = file(QStringLiteral("banco.zip"));
    grava(arquivo, "dados");
    // A plain FTP server that cannot start TLS: the upload stops before the login.
    QByteArray ouvido;
    // A peer on its own thread.
    std::atomic<bool> fim{false};
    quint16 porta = 0;
    std::promise<quint16> escutando;
    std::thread t([&] {
        QTcpServer l;
        l.listen(QHostAddress::LocalHost);
        escutando.set_value(l.serverPort());
        if (!l.waitForNewConnection(10000))
            return;
        std::unique_ptr<QTcpSocket> s(l.nextPendingConnection());
        s->write("220 plain ftp\r\n");
        s->waitForBytesWritten(2000);
        while (!fim && s->state() == QAbstractSocket::ConnectedState) {
            if (!s->waitForReadyRead(200))
                continue;
            const QByteArray linha = s->readAll();
            ouvido += linha;
            s->write("500 not understood\r\n");
            s->waitForBytesWritten(2000);
        }
    });
    porta = escutando.get_future().get();
    platform::net::UploadOptions opcoes;
    opcoes.user = QStringLiteral("envio");
    opcoes.password = QStringLiteral("segredo");
    opcoes.timeoutSeconds = 10;
    const platform::net::TransferResult r =
        platform::net::uploadFile(QStringLiteral("ftp://127.0.0.1:%1/Dados/pasta/").arg(porta), arquivo, opcoes);
    fim = true;
    t.join();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(ouvido.toUpper().contains("AUTH")) << ouvido.constData();
    EXPECT_FALSE(ouvido.contains("segredo")) << "the password went over a plain connection";
    EXPECT_FALSE(ouvido.toUpper().contains("USER")) << ouvido.constData();

    for (const char* endereco : {"http://127.0.0.1/x", "https://127.0.0.1/x", "file:///tmp/x", "scp://h/x"})
        EXPECT_FALSE(platform::net::uploadFile(QString::fromLatin1(endereco), arquivo, opcoes).ok) << endereco;
}

// The routines that read the parameter row or the data folder.
class ShellUtilitiesTest : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        dados_ = testsupport::workFolder(QStringLiteral("dados"));
        const QString ini = QDir(dados_).filePath(QStringLiteral("banco.ini"));
        grava(ini, "[Database]\n");
        shared::setServerIniSource([ini] { return ini; });
        QDir(dados_).mkpath(QStringLiteral("Anexos"));
        shared::setDesktopHooks({[this](const QUrl& u) {
                                     abertos_ << u.toString();
                                     return true;
                                 },
                                 [this](const QString& t) { copiados_ << t; }});
    }
    void TearDown() override
    {
        shared::setServerIniSource({});
        shared::setDesktopHooks({});
        platform::ui::Script::clearShown();
        DatabaseSuite::TearDown();
    }
    QString dados_;
    QStringList abertos_, copiados_;
};

TEST_F(ShellUtilitiesTest, AttachmentsOpenOnlyDocumentsInsideTheirFolder)
{
    grava(QDir(dados_).filePath(QStringLiteral("Anexos/contrato.pdf")), "%PDF");
    const QString programa = QDir(dados_).filePath(QStringLiteral("Anexos/roda.sh"));
    grava(programa, "#!/bin/sh\n");
    QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    grava(QDir(dados_).filePath(QStringLiteral("segredo.txt")), "x");

    AbreAnexo(QStringLiteral("contrato.pdf"));
    ASSERT_EQ(abertos_.size(), 1);
    EXPECT_TRUE(abertos_.first().startsWith(QLatin1String("file:///")));
    EXPECT_TRUE(abertos_.first().endsWith(QLatin1String("/Anexos/contrato.pdf")));

    // A link inside the folder (to a document outside it, or to another
    // attachment), a launcher the desktop would run, a type off the list.
    const QString anexos = QDir(dados_).filePath(QStringLiteral("Anexos/"));
    ASSERT_TRUE(QFile::link(QDir(dados_).filePath(QStringLiteral("segredo.txt")), anexos + QStringLiteral("fora.txt")));
    ASSERT_TRUE(QFile::link(anexos + QStringLiteral("contrato.pdf"), anexos + QStringLiteral("copia.pdf")));
    grava(anexos + QStringLiteral("atalho.desktop"), "[Desktop Entry]\nExec=sh -c id\n");
    grava(anexos + QStringLiteral("script.sh"), "id\n");
    for (const char* nome : {"../segredo.txt", "..", "a/b.pdf", "a\\b.pdf", "", "roda.sh", "falta.pdf", "fora.txt",
                             "copia.pdf", "atalho.desktop", "script.sh"}) {
        EXPECT_THROW(AbreAnexo(QString::fromLatin1(nome)), platform::SilentAbort) << nome;
    }
    EXPECT_EQ(abertos_.size(), 1);

    // The list of the program ini replaces the default one.
    shared::setSettingValue(QStringLiteral("Anexos/Tipos"), QStringLiteral("sh; txt"));
    EXPECT_EQ(TiposAnexoPermitidos(), (QStringList{QStringLiteral("sh"), QStringLiteral("txt")}));
    EXPECT_THROW(AbreAnexo(QStringLiteral("contrato.pdf")), platform::SilentAbort);
    AbreAnexo(QStringLiteral("script.sh"));
    EXPECT_EQ(abertos_.size(), 2);
    shared::clearSettingValues();
}

TEST_F(ShellUtilitiesTest, StoredDocumentPathsOpenOnlyDocuments)
{
    // A financial document stores the full path of its attachment: a
    // document opens with the desktop's application, whichever separator
    // the path was stored with; a program, a launcher, a link, a folder or
    // a missing file is refused and nothing runs.
    const QString pasta = QDir(dados_).filePath(QStringLiteral("Documentos"));
    QDir().mkpath(pasta);
    grava(QDir(pasta).filePath(QStringLiteral("boleto.pdf")), "%PDF");
    const QString programa = QDir(pasta).filePath(QStringLiteral("nota.pdf.exe"));
    grava(programa, "#!/bin/sh\ntouch roubado\n");
    QFile::setPermissions(programa, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const QString executavelPdf = QDir(pasta).filePath(QStringLiteral("falso.pdf"));
    grava(executavelPdf, "#!/bin/sh\ntouch roubado\n");
    QFile::setPermissions(executavelPdf, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    grava(QDir(pasta).filePath(QStringLiteral("atalho.desktop")), "[Desktop Entry]\nExec=sh -c id\n");
    ASSERT_TRUE(QFile::link(QDir(pasta).filePath(QStringLiteral("boleto.pdf")), QDir(pasta).filePath(QStringLiteral("elo.pdf"))));

    AbreDocumentoArquivo(QDir(pasta).filePath(QStringLiteral("boleto.pdf")));
    AbreDocumentoArquivo(QString(QDir(pasta).filePath(QStringLiteral("boleto.pdf"))).replace(QLatin1Char('/'), QLatin1Char('\\')));
    ASSERT_EQ(abertos_.size(), 2);
    EXPECT_TRUE(abertos_.first().endsWith(QLatin1String("/Documentos/boleto.pdf")));
    for (const char* nome : {"nota.pdf.exe", "falso.pdf", "atalho.desktop", "elo.pdf", "falta.pdf", ""})
        EXPECT_THROW(AbreDocumentoArquivo(QDir(pasta).filePath(QString::fromLatin1(nome))), platform::SilentAbort) << nome;
    EXPECT_THROW(AbreDocumentoArquivo(QString()), platform::SilentAbort);
    EXPECT_EQ(abertos_.size(), 2);
    EXPECT_FALSE(QFileInfo::exists(QDir(pasta).filePath(QStringLiteral("roubado"))));
}

TEST_F(ShellUtilitiesTest, ConsultationLinksOpenOnlyWebAddresses)
{
    struct Caso {
        const char* link;
        bool abre;
    } casos[] = {
        {"https://consulta.example/cpf", true},
        {"http://consulta.example/cpf?x=1", true},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"/usr/bin/xterm", false},
        {"  ", false},
    };
    for (const Caso& c : casos) {
        abertos_.clear();
        copiados_.clear();
        testsupport::execute({QStringLiteral("update tab_parametro set NM_LINK_CONSULTA_CPF = '") + c.link
                              + QStringLiteral("'")});
        shared::mainConnection().IBTransaction.commitRetaining();  // the links are read on IBT_Gen
        if (c.abre) {
            ConsultaCPFWeb(QStringLiteral("123.456.789-09"));
            EXPECT_EQ(abertos_, QStringList{QString::fromLatin1(c.link)});
            EXPECT_EQ(copiados_, QStringList{QStringLiteral("123.456.789-09")});
        } else {
            EXPECT_THROW(ConsultaCPFWeb(QStringLiteral("1")), platform::SilentAbort) << c.link;
            EXPECT_TRUE(abertos_.isEmpty()) << c.link;
        }
    }
    testsupport::execute({QStringLiteral("update tab_parametro set NM_LINK_CONSULTA_CNPJ = "
                                         "'https://x.example/<cnpj>/a/<cnpj>'")});
    shared::mainConnection().IBTransaction.commitRetaining();
    abertos_.clear();
    ConsultaCNPJWeb(QStringLiteral("12.345.678/0001-95"));
    EXPECT_EQ(abertos_, QStringList{QStringLiteral("https://x.example/12345678000195/a/12345678000195")});
}

// A form and topic the tutorial table lists opens its page, secure or not;
// any other pair opens nothing.
TEST(TutorialFormulario, OnlyTheListedPairsHaveAPage)
{
    shared::setSettingValue(QStringLiteral("Web/Tutoriais"), QStringLiteral("tutoriais.exemplo.com.br"));
    shared::setSettingValue(QStringLiteral("Web/Confaz"), QStringLiteral("www.confaz.exemplo.br"));
    struct Caso {
        const char* formulario;
        int topico;
        const char* endereco;
    } casos[] = {
        {"frmSplash", 7, "https://tutoriais.exemplo.com.br/2024/11/tutorial-abertura-e-encerramento-do.html"},
        {"frmCadastroPessoas", 5, "http://tutoriais.exemplo.com.br/2024/12/tutorial-cadastro-de-pessoas-dados.html?q=2a"},
        {"frmCadastroPessoas", 21, ""},
        {"frmCadastroPessoas", 23, ""},
        {"frmcadastropessoas", 1, ""},
        {"frmCriarCartaCorrecao", 2, ""},
        {"frmCadastroProdutos", 3, "https://www.confaz.exemplo.br/legislacao/convenios/2017/CV052_17"},
    };
    for (const Caso& c : casos)
        EXPECT_EQ(EnderecoTutorialFormulario(QLatin1String(c.formulario), c.topico), QLatin1String(c.endereco))
            << c.formulario << " " << c.topico;
    shared::clearSettingValues();
}

TEST(ShellFileUtilities, NamesAndSwitches)
{
    EXPECT_EQ(RemoveCaracteresInvalidosArquivo(QStringLiteral("a\"*/:<>?\\|b")), QStringLiteral("ab"));
    EXPECT_EQ(RemoveCaracteresArquivo(QStringLiteral("[a]/b")), QStringLiteral("ab"));
    EXPECT_EQ(CaminhoParaURL(QStringLiteral("C:\\Dados\\A.PDF")), QStringLiteral("file:///c:/dados/a.pdf"));
    // Port 0 is 21; the password is not among the arguments.
    EXPECT_EQ(ArgumentosDownloadArquivos(QStringLiteral("srv"), QStringLiteral("u"), QStringLiteral(".xls.x"),
                                         QString(), QString(), 0, 1, true),
              (QStringList{"ssrv", "uu", "t21", "exlsx", "/*", "R"}));
    EXPECT_FALSE(VerificaArquivoEmUso(QStringLiteral("/nao/existe")));
    EXPECT_TRUE(ProcessoEmExecucao(QFileInfo(QCoreApplication::applicationFilePath()).fileName().toUpper()));
    EXPECT_TRUE(ProcessoEmExecucao(QCoreApplication::applicationFilePath()));
    EXPECT_FALSE(ProcessoEmExecucao(QStringLiteral("nao-existe-processo.exe")));
}

}  // namespace
