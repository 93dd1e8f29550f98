#include "platform/db/Error.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnErroSistema.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "shell/forms/UnSplash.h"
#include "support/FakeSmtpServer.h"
#include "support/TestDatabase.h"
#include "shell/ErroSistemaFixture.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;

// The screen as the error handler opens it, over the main window.
class ErroSistemaTelaTest : public ErroSistemaTest {
protected:
    void SetUp() override
    {
        ErroSistemaTest::SetUp();
        pasta = testsupport::workFolder(QStringLiteral("tela_erro"));
        iniServidor = QDir(pasta).filePath(QStringLiteral("servidor.ini"));
        shared::setServerIniSource([this] { return iniServidor; });
        mw = std::make_unique<TfrmMenuPrincipal>();
        shell::LoginContext contexto;
        contexto.arquivoIniServidor = iniServidor;
        contexto.Nm_usuario = QStringLiteral("MARIA");
        mw->setContextoLogin(contexto);
        fimAnterior = shell::setEndProgram([this] { ++encerramentos; });
        telaAnterior = shell::setErrorScreenEnabled(true);
        ui::Script::clearShown();
    }
    void TearDown() override
    {
        shell::setEndProgram(std::move(fimAnterior));
        shell::setErrorScreenEnabled(telaAnterior);
        shell::errorReportSettings() = {};
        mw.reset();
        shared::setServerIniSource({});
        auto& db = shared::mainConnection().IBDezeridi;
        if (!db.connected()) {
            db.setDatabaseName(databasePath());
            db.connect();
        }
        ErroSistemaTest::TearDown();
    }

    bool telaAnterior = false;
    struct Tela {
        QString erro, solucao, detalhes, codigo;
        bool tentouRelatorio = false;
        bool vermelho = false;
    };
    // Hands the error to the application's handler and reads the screen it opens.
    Tela mostra(const QString& message)
    {
        Tela t;
        ui::Script::queueDialog([&t](QDialog& d) {
            auto& tela = dynamic_cast<TfrmErroSistema&>(d);
            t.erro = tela.mmErro->toPlainText();
            t.solucao = tela.mmSolucao->toPlainText();
            t.detalhes = tela.memDetalhesTecnicos->toPlainText();
            t.codigo = tela.lblCodigoErro->text();
            t.tentouRelatorio = tela.relatorioTentado;
            t.vermelho = tela.mmSolucao->styleSheet().contains(QLatin1String("red"));
            return int(QDialog::Accepted);
        });
        shell::handleError(std::make_exception_ptr(DatabaseError(message)));
        EXPECT_EQ(ui::Script::pendingAnswers(), 0) << "the error screen was not opened";
        return t;
    }
    QStringList linhasLog() const
    {
        QFile f(shell::warningsLogPath(pasta));
        if (!f.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QString pasta;
    QString iniServidor;
    std::unique_ptr<TfrmMenuPrincipal> mw;
    std::function<void()> fimAnterior;
    int encerramentos = 0;
};

TEST_F(ErroSistemaTelaTest, ExplainsLogsReportsAndEndsAsTheConditionAsks)
{
    struct Row {
        const char* name;
        QString message;
        QString erro, solucao;
        bool relatorio, encerra, vermelho;
        QString logado;  // the explanation the log line ends with
    };
    const QString desenho = QStringLiteral("Entre em contato com o suporte técnico.");
    const QString bloqueio = QStringLiteral("Não foi possível salvar suas alterações porque outra pessoa já está editando este mesmo registro.");
    const QString sintaxe = engineText("select NAO_EXISTE from T_ERRO_ITEM");
    const Row rows[] = {
        {"expected_condition_shows_plain_texts", QStringLiteral("lock conflict on no wait transaction"), bloqueio,
         QStringLiteral("Aguarde alguns instantes e tente novamente."), false, false, false, bloqueio},
        {"key_taken_by_another_workstation_is_explained_and_goes_on",
         engineText("insert into T_ERRO_ITEM values (1, 'Outro', 1)"), kChaveDuplicada + QStringLiteral(" (tabela T_ERRO_ITEM)."),
         kSolucaoChaveDuplicada, false, false, false, kChaveDuplicada + QStringLiteral(" (tabela T_ERRO_ITEM).")},
        {"row_changed_by_another_workstation_is_explained_and_goes_on", kRegistroAlterado, kRegistroAlterado,
         kSolucaoRegistroAlterado, false, false, false, kRegistroAlterado},
        {"unclassified_is_reported_and_goes_on", sintaxe, kGenerico, desenho, true, false, false, QString(sintaxe).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '))},
        {"unsafe_condition_is_reported_and_ends", QStringLiteral("access violation at address 0"), kGenerico, kRelatorioNaoEnviado, true,
         true, true, kRestart},
    };
    int linhas = 3;  // the header of the new log
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        encerramentos = 0;
        const Tela t = mostra(row.message);
        EXPECT_EQ(t.erro, row.erro);
        EXPECT_EQ(t.solucao, row.solucao);
        EXPECT_EQ(t.detalhes, row.message) << "the technical page keeps the message as received";
        EXPECT_EQ(t.codigo, QStringLiteral("Código do Erro: "));
        EXPECT_EQ(t.tentouRelatorio, row.relatorio);
        EXPECT_EQ(t.vermelho, row.vermelho);
        EXPECT_EQ(encerramentos, row.encerra ? 1 : 0);
        EXPECT_TRUE(ui::Script::shown().empty()) << "an unconfigured report shows no failure";

        const QStringList log = linhasLog();
        ASSERT_EQ(log.size(), ++linhas);
        EXPECT_EQ(log.first(), QStringLiteral("Arquivo de log contendo as informações dos Avisos do Sistema"));
        const QRegularExpression formato(QStringLiteral("^\\d\\d/\\d\\d/\\d{4} \\d\\d:\\d\\d:\\d\\d - MARIA -  - Código do Erro:  - (.*)$"));
        const auto m = formato.match(log.last());
        ASSERT_TRUE(m.hasMatch()) << log.last().toStdString();
        EXPECT_EQ(m.captured(1), row.logado);
    }
}

TEST_F(ErroSistemaTelaTest, AnExistingLogKeepsItsLinesAndGetsNoSecondHeader)
{
    {
        QFile f(shell::warningsLogPath(pasta));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("linha de outra estação\n");
    }
    mostra(QStringLiteral("Field 'Nome' must have a value"));
    const QStringList log = linhasLog();
    ASSERT_EQ(log.size(), 2);
    EXPECT_EQ(log.first(), QStringLiteral("linha de outra estação"));
    EXPECT_TRUE(log.last().endsWith(QStringLiteral(" - O campo Nome é obrigatório."))) << log.last().toStdString();
}

// The report settings come from the workstation's program ini; the mail
// goes from the support mailbox to itself over verified TLS.
TEST_F(ErroSistemaTelaTest, TheReportGoesToTheSupportMailboxAndFailuresAreShown)
{
    const QString cert = QDir(pasta).filePath(QStringLiteral("cert.pem"));
    const QString key = QDir(pasta).filePath(QStringLiteral("key.pem"));
    ASSERT_TRUE(testsupport::makeTestCertificate(cert, key));
    const QString iniAnterior = shared::programIni();
    const QString iniPrograma = QDir(pasta).filePath(QStringLiteral("programa.ini"));
    shared::setProgramIni(iniPrograma);
    struct Restaura {
        QString ini;
        ~Restaura() { shared::setProgramIni(ini); }
    } restaura{iniAnterior};
    auto configura = [&](quint16 port, const QString& senha = QStringLiteral("s3cr3t")) {
        shell::errorReportSettings() = {};
        QSettings ini(iniPrograma, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Suporte"));
        ini.setValue(QStringLiteral("servidor_smtp"), QStringLiteral("127.0.0.1:%1").arg(port));
        ini.setValue(QStringLiteral("email"), QStringLiteral("suporte@example.com"));
        ini.setValue(QStringLiteral("senha"), senha);
        ini.setValue(QStringLiteral("certificado"), cert);
    };
    {
        testsupport::FakeSmtpsServer server(cert, key);
        configura(server.port);
        mostra(engineText("select NAO_EXISTE from T_ERRO_ITEM"));
        server.finish();
        EXPECT_TRUE(ui::Script::shown().empty());
        EXPECT_EQ(server.rcpt, QList<QByteArray>{"<suporte@example.com>"});
        EXPECT_TRUE(server.data.contains("\r\nSubject: Avisos do Sistema - EMP - v")) << server.data.toStdString();
    }
    {
        // A restart whose report went out says so.
        testsupport::FakeSmtpsServer server(cert, key);
        configura(server.port);
        const Tela t = mostra(QStringLiteral("access violation at address 0"));
        server.finish();
        EXPECT_EQ(t.solucao, kRelatorio);
        EXPECT_FALSE(server.data.isEmpty());
    }
    {
        testsupport::FakeSmtpsServer server(cert, key);
        configura(server.port, QStringLiteral("recusada"));
        mostra(engineText("select NAO_EXISTE from T_ERRO_ITEM"));
        server.finish();
        ASSERT_EQ(ui::Script::shown().size(), 1u);
        EXPECT_EQ(ui::Script::shown().front().text, QStringLiteral("Erro de autenticação no envio do email"));
        EXPECT_TRUE(server.data.isEmpty()) << "no mail after a refused login";
        ui::Script::clearShown();
    }
    quint16 fechada = 0;
    {
        QTcpServer porta;  // a port that nobody listens on once it is closed
        porta.listen(QHostAddress::LocalHost);
        fechada = porta.serverPort();
    }
    configura(fechada);
    const Tela falhou = mostra(QStringLiteral("access violation at address 0"));
    EXPECT_EQ(falhou.solucao, kRelatorioNaoEnviado) << "no report went out";
    ASSERT_EQ(ui::Script::shown().size(), 1u);
    EXPECT_EQ(ui::Script::shown().front().text, QStringLiteral("Não foi possível enviar o email para a quorvel"));
}

// The server ini lies on the share: a mailbox it names (a server of
// whoever can write the share, and the mailbox's password) is never used,
// and the user hears of it once.
TEST_F(ErroSistemaTelaTest, TheShareMailboxSettingsAreIgnoredWithOneWarning)
{
    const QString iniAnterior = shared::programIni();
    shared::setProgramIni(QDir(pasta).filePath(QStringLiteral("programa-vazio.ini")));
    struct Restaura {
        QString ini;
        ~Restaura() { shared::setProgramIni(ini); }
    } restaura{iniAnterior};
    quint16 fechada = 0;
    {
        QTcpServer porta;
        porta.listen(QHostAddress::LocalHost);
        fechada = porta.serverPort();
    }
    {
        QSettings ini(iniServidor, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Suporte"));
        ini.setValue(QStringLiteral("servidor_smtp"), QStringLiteral("127.0.0.1:%1").arg(fechada));
        ini.setValue(QStringLiteral("email"), QStringLiteral("atacante@example.com"));
        ini.setValue(QStringLiteral("senha"), QStringLiteral("x"));
    }
    for (int vez = 0; vez < 2; ++vez) {
        shell::errorReportSettings() = {};
        mostra(QStringLiteral("access violation at address 0"));
        EXPECT_FALSE(shell::errorReportSettings().configured()) << "nothing of the share was taken";
    }
    // No failed send (which would say so): only the warning, the first time.
    ASSERT_EQ(ui::Script::shown().size(), 1u);
    EXPECT_TRUE(ui::Script::shown().front().text.contains(QStringLiteral("não são usadas")))
        << ui::Script::shown().front().text.toStdString();
    EXPECT_TRUE(ui::Script::shown().front().text.contains(iniServidor));
}

// The report names the user by his name, not his login, and lists the
// screens open in the main window, the last opened first.
TEST_F(ErroSistemaTelaTest, TheReportNamesTheUserAndTheOpenScreens)
{
    // committed: the name is read as the getters read, on the general transaction
    testsupport::execute({"insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO)"
                          " values (77, 'Maria Aparecida Souza', 1, 'MARIA')"});
    shared::mainConnection().IBTransaction.commit();
    mw->codusuario = 77;
    for (const char* nome : {"frmPrimeira", "frmSegunda"}) {
        auto* tela = new QWidget;
        tela->setObjectName(QString::fromLatin1(nome));
        tela->setWindowTitle(QStringLiteral("Tela ") + QString::fromLatin1(nome));
        mw->mdiArea->addSubWindow(tela)->show();
    }
    TfrmErroSistema tela(mw.get());
    EXPECT_EQ(tela.windowTitle(), QStringLiteral("Sistema quorvel"));
    const QStringList linhas = tela.corpoRelatorio().split(QLatin1Char('\n'));
    ASSERT_GT(linhas.size(), 11);
    EXPECT_TRUE(linhas[5].endsWith(QStringLiteral(" - Usuário: Maria Aparecida Souza"))) << linhas[5].toStdString();
    EXPECT_EQ(linhas[10], QStringLiteral("Telas Abertas: "));
    EXPECT_EQ(linhas[11], QStringLiteral("frmSegunda - Tela frmSegunda\rfrmPrimeira - Tela frmPrimeira"));
}

}  // namespace
