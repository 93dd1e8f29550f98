#include "platform/db/Error.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnErroSistema.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "shell/forms/UnSplash.h"
#include "support/FakeSmtpServer.h"
#include "support/TestDatabase.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTcpServer>
#include <gtest/gtest.h>

namespace {

namespace ui = platform::ui;
using platform::db::DatabaseError;
using platform::db::Query;

enum class Kind { Expected, Restart, Unclassified };

const QString kRestart = QStringLiteral("Ocorreu uma falha inesperada e para proteger seus dados, a aplicação precisa ser reiniciada.");
const QString kRelatorio = QStringLiteral(
    "Um relatório do erro foi enviado automaticamente para a equipe de suporte da quorvel. Pedimos desculpas pelo "
    "transtorno. Por favor, reinicie o sistema e tente novamente.");
const QString kGenerico = QStringLiteral("Ocorreu um problema que não pode ser tratado automaticamente pelo sistema");
const QString kJaExiste = QStringLiteral(" que você está tentando cadastrar já existe no sistema.");

class ErroSistemaTest : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        auto& c = shared::mainConnection();
        Query q(&c.IBDezeridi, &c.IBTransaction);
        for (const char* sql : {
                 "create table TAB_ESTADO (SG_ESTADO char(2) not null primary key)",
                 "create table T_ERRO_GRUPO (ID integer not null primary key)",
                 "create table T_ERRO_ITEM (ID integer not null primary key, NM_ITEM varchar(30) not null, "
                 "ID_GRUPO integer references T_ERRO_GRUPO)",
                 "create unique index NOME_DO_ITEM_UNQ1 on T_ERRO_ITEM (NM_ITEM)",
                 "create table T_ERRO_PAR (CD_SERIE integer, NO_NOTA integer)",
                 "create unique index SERIE_NOTA_UNQ1 on T_ERRO_PAR (CD_SERIE, NO_NOTA)",
             }) {
            q.setSql(QString::fromLatin1(sql));
            q.exec();
            c.IBTransaction.commit();
        }
        for (const char* sql : {"insert into TAB_ESTADO values ('SP')", "insert into T_ERRO_GRUPO values (1)",
                                "insert into T_ERRO_ITEM values (1, 'Caneta', 1)"}) {
            q.setSql(QString::fromLatin1(sql));
            q.exec();
        }
        c.IBTransaction.commit();
    }

    // The engine's own text for a statement that fails; nothing is kept.
    static QString engineText(const char* sql)
    {
        auto& c = shared::mainConnection();
        Query q(&c.IBDezeridi, &c.IBTransaction);
        QString text;
        try {
            q.setSql(QString::fromLatin1(sql));
            if (QString::fromLatin1(sql).startsWith(QLatin1String("select")))
                q.open();
            else
                q.exec();
        } catch (const DatabaseError& e) {
            text = e.message();
        }
        c.IBTransaction.rollback();
        return text;
    }

    // A row held by another workstation, then changed here.
    QString lockConflictText()
    {
        platform::db::Database db;
        platform::db::Transaction tr;
        db.setDatabaseName(databasePath());
        db.setOptions({});
        db.setDefaultTransaction(&tr);
        Query outra(&db, &tr);
        outra.setSql(QStringLiteral("update T_ERRO_ITEM set NM_ITEM = 'Lápis' where ID = 1"));
        outra.exec();
        const QString text = engineText("update T_ERRO_ITEM set NM_ITEM = 'Borracha' where ID = 1");
        tr.rollback();
        db.disconnect();
        return text;
    }
};

TEST_F(ErroSistemaTest, ClassifiesTheEngineAndFrameworkTexts)
{
    struct Row {
        const char* name;
        QString message;
        Kind kind;
        QString mensagem;  // empty: the message stays as it came
        QString solucao;   // empty: the design text stays
        bool mostrarTodos = false;
    };
    const QString obrigatorioNome = QStringLiteral("Para continuar, por favor, preencha o campo Nome. Ele é essencial para o cadastro.");
    const Row rows[] = {
        {"lock_conflict", lockConflictText(), Kind::Expected,
         QStringLiteral("Não foi possível salvar suas alterações porque outra pessoa já está editando este mesmo registro."),
         QStringLiteral("Aguarde alguns instantes e tente novamente.")},
        {"lock_conflict_upper_case", QStringLiteral("LOCK CONFLICT ON NO WAIT TRANSACTION"), Kind::Expected,
         QStringLiteral("Não foi possível salvar suas alterações porque outra pessoa já está editando este mesmo registro."),
         QStringLiteral("Aguarde alguns instantes e tente novamente.")},
        {"dataset_not_in_edit", QStringLiteral("Dataset not in edit or insert mode"), Kind::Expected,
         QStringLiteral("Algo Inesperado Aconteceu. Não foi possível concluir sua ação agora."),
         QStringLiteral("Feche esta tela e repita a operação.")},
        {"primary_key_of_states", engineText("insert into TAB_ESTADO values ('SP')"), Kind::Expected,
         QStringLiteral("A sigla que você inseriu já está sendo utilizada por outro estado no cadastro."),
         QStringLiteral("Verifique a informação e tente novamente com uma sigla diferente.")},
        {"primary_key_of_another_table", engineText("insert into T_ERRO_ITEM values (1, 'Outro', 1)"), Kind::Restart,
         QStringLiteral("Houve violação de chave primária na tabela T_ERRO_ITEM"), kRelatorio},
        {"primary_key_capital_v_is_not_recognised",
         QStringLiteral("Violation of PRIMARY or UNIQUE KEY constraint \"X\" on table \"TAB_ESTADO\""), Kind::Unclassified, {}, {}},
        {"empty_search", engineText("select * from T_ERRO_ITEM where ID = "), Kind::Expected,
         QStringLiteral("O campo de busca está vazio."),
         QStringLiteral("Para pesquisar, por favor, digite o que você procura no campo de busca.")},
        {"other_syntax_error_is_reported", engineText("select * fro T_ERRO_ITEM"), Kind::Unclassified, {}, {}},
        {"unknown_column_is_reported", engineText("select NAO_EXISTE from T_ERRO_ITEM"), Kind::Unclassified, {}, {}},
        {"required_field_of_the_framework", QStringLiteral("Field 'Nome' must have a value"), Kind::Expected,
         QStringLiteral("O campo Nome é obrigatório."), obrigatorioNome},
        {"required_field_in_portuguese", QStringLiteral("O campo 'Nome' deve ter um valor"), Kind::Expected,
         QStringLiteral("O campo Nome é obrigatório."), obrigatorioNome},
        {"not_null_column", engineText("insert into T_ERRO_ITEM (ID) values (3)"), Kind::Expected,
         QStringLiteral("O Campo NM_ITEM é obrigatório."),
         QStringLiteral("Para continuar, por favor, preencha o campo NM_ITEM. Ele é essencial para o cadastro.")},
        {"not_null_column_old_text", QStringLiteral("validation error for column NM_PESSOA, value \"*** null ***\""), Kind::Expected,
         QStringLiteral("O Campo NM_PESSOA é obrigatório."),
         QStringLiteral("Para continuar, por favor, preencha o campo NM_PESSOA. Ele é essencial para o cadastro.")},
        {"foreign_key_on_delete", engineText("delete from T_ERRO_GRUPO where ID = 1"), Kind::Expected,
         QStringLiteral("Não é possível excluir este item."),
         QStringLiteral("Este registro não pode ser excluído porque está sendo usado na tabela de T_ERRO_ITEM"), true},
        {"duplicate_in_a_known_index", engineText("insert into T_ERRO_ITEM values (2, 'Caneta', 1)"), Kind::Expected,
         QStringLiteral("NOME DO ITEM") + kJaExiste,
         QStringLiteral("Para continuar, por favor, informe um outro nome ou cancele esta operação")},
        {"duplicate_in_an_unknown_index",
         QStringLiteral("attempt to store duplicate value (visible to active transactions) in unique index \"NAO_EXISTE_UNQ1\""),
         Kind::Unclassified, {}, {}},
        {"null_segment_of_a_two_field_key", QStringLiteral("null segment of UNIQUE KEY \"SERIE_NOTA_UNQ1\""), Kind::Expected,
         QStringLiteral("CD_SERIE, NO_NOTA") + kJaExiste,
         QStringLiteral("Para continuar, por favor, informe um outro nome ou cancele esta operação.")},
        {"index_name_with_a_quote_is_only_data", QStringLiteral("null segment of UNIQUE KEY \"X' or '1'='1\""),
         Kind::Unclassified, {}, {}},
        {"access_violation", QStringLiteral("Access violation at address 0040A1B2 in module 'x'. Read of address 00000000"),
         Kind::Restart, kRestart, kRelatorio},
        {"error_reading_data", QStringLiteral("Error reading data from the connection."), Kind::Restart, kRestart, kRelatorio},
        {"error_writing_data", QStringLiteral("Error writing data to the connection."), Kind::Restart, kRestart, kRelatorio},
        {"attempt_to_get_information",
         QStringLiteral("Attempt to get information about an unprepared dynamic SQL statement."), Kind::Restart, kRestart, kRelatorio},
        {"anything_else", QStringLiteral("Something nobody expected"), Kind::Unclassified, {}, {}},
    };

    auto& c = shared::mainConnection();
    Query indices(&c.IBDezeridi, &c.IBTransaction);
    const shell::IndexLookup lookup = shell::databaseIndexLookup(indices);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        SCOPED_TRACE(row.message.toStdString());
        ASSERT_FALSE(row.message.isEmpty()) << "the statement did not fail";
        const shell::ErrorClassification r = shell::ClassificaErro(row.message, lookup);
        EXPECT_EQ(r.tratado, row.kind == Kind::Expected);
        EXPECT_EQ(r.encerrar, row.kind == Kind::Restart);
        EXPECT_EQ(r.mensagem, row.mensagem.isEmpty() ? row.message : row.mensagem);
        EXPECT_EQ(r.solucao, row.solucao);
        EXPECT_EQ(r.mostrarTodos, row.mostrarTodos);
    }
}

TEST(ErroSistemaTextos, RetornaTextoEntreAspas)
{
    struct Row {
        const char* name;
        const char* texto;
        const char* esperado;
    } rows[] = {
        {"two_apostrophes", "Field 'Nome' must have a value", "Nome"},
        {"takes_the_first_pair", "a 'b' c 'd'", "b"},
        {"one_apostrophe", "Field 'Nome must", ""},
        {"none", "sem aspas", ""},
        {"empty_between", "''", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(shell::RetornaTextoEntreAspas(QString::fromUtf8(row.texto)), QString::fromUtf8(row.esperado));
    }
}

TEST(ErroSistemaTextos, TheReportIsNotSentUntilSendingIsConfigured)
{
    shell::ErrorReportSettings& s = shell::errorReportSettings();
    EXPECT_FALSE(s.configured()) << "nothing is compiled in";
    EXPECT_EQ(shell::sendErrorReport(QStringLiteral("assunto"), QStringLiteral("corpo")), shell::ErrorReportResult::NotSent);
}

TEST(ErroSistemaTextos, TheWarningsLogIsAppendedAndStartsWithItsHeader)
{
    const QString folder = testsupport::workFolder(QStringLiteral("avisos"));
    const QString path = shell::warningsLogPath(folder);
    ASSERT_TRUE(shell::appendWarningsLog(folder, QStringLiteral("primeira")));
    ASSERT_TRUE(shell::appendWarningsLog(folder, QStringLiteral("segunda\r\ncom quebra")));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()),
              QStringLiteral("Arquivo de log contendo as informações dos Avisos do Sistema\n \nLOG de Avisos: \nprimeira\n"
                             "segunda  com quebra\n"));
    EXPECT_FALSE(shell::appendWarningsLog(QString(), QStringLiteral("sem pasta")));
}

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
    const QString sintaxe = engineText("select * fro T_ERRO_ITEM");
    const Row rows[] = {
        {"expected_condition_shows_plain_texts", QStringLiteral("lock conflict on no wait transaction"), bloqueio,
         QStringLiteral("Aguarde alguns instantes e tente novamente."), false, false, false, bloqueio},
        {"unclassified_is_reported_and_goes_on", sintaxe, kGenerico, desenho, true, false, false, QString(sintaxe).replace(QLatin1Char('\n'), QLatin1Char(' ')).replace(QLatin1Char('\r'), QLatin1Char(' '))},
        {"unsafe_condition_is_reported_and_ends", QStringLiteral("access violation at address 0"), kGenerico, kRelatorio, true,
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

// The report settings come from the server ini in use; the mail goes from
// the support mailbox to itself over verified TLS.
TEST_F(ErroSistemaTelaTest, TheReportGoesToTheSupportMailboxAndFailuresAreShown)
{
    const QString cert = QDir(pasta).filePath(QStringLiteral("cert.pem"));
    const QString key = QDir(pasta).filePath(QStringLiteral("key.pem"));
    ASSERT_TRUE(testsupport::makeTestCertificate(cert, key));
    auto configura = [&](quint16 port, const QString& senha = QStringLiteral("s3cr3t")) {
        shell::errorReportSettings() = {};
        QSettings ini(iniServidor, QSettings::IniFormat);
        ini.beginGroup(QStringLiteral("Suporte"));
        ini.setValue(QStringLiteral("servidor_smtp"), QStringLiteral("127.0.0.1:%1").arg(port));
        ini.setValue(QStringLiteral("email"), QStringLiteral("suporte@example.com"));
        ini.setValue(QStringLiteral("senha"), senha);
        ini.setValue(QStringLiteral("certificado"), cert);
    };
    {
        testsupport::FakeSmtpsServer server(cert, key);
        configura(server.port);
        mostra(engineText("select * fro T_ERRO_ITEM"));
        server.finish();
        EXPECT_TRUE(ui::Script::shown().empty());
        EXPECT_EQ(server.rcpt, QList<QByteArray>{"<suporte@example.com>"});
        EXPECT_TRUE(server.data.contains("\r\nSubject: Avisos do Sistema - EMP - v")) << server.data.toStdString();
    }
    {
        testsupport::FakeSmtpsServer server(cert, key);
        configura(server.port, QStringLiteral("recusada"));
        mostra(engineText("select * fro T_ERRO_ITEM"));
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
    mostra(QStringLiteral("access violation at address 0"));
    ASSERT_EQ(ui::Script::shown().size(), 1u);
    EXPECT_EQ(ui::Script::shown().front().text, QStringLiteral("Não foi possível enviar o email para a quorvel"));
}

}  // namespace
