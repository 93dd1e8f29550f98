#include "platform/db/Query.h"
#include "platform/ui/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnProgresso.h"
#include "shared/UnWeb.h"
#include "shell/UnAtualizacao.h"
#include "support/SignedManifest.h"
#include "shell/UnConfiguracaoBanco.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/SuporteForms.h"
#include "shell/forms/UnConfirmaAtualz.h"
#include "shell/forms/UnEnviarBancoDadosQuorvel.h"
#include "shell/forms/UnPesquisaSatisfacaoQuorvel.h"
#include "shell/forms/UnSobre.h"
#include "shell/forms/UnSplash.h"
#include "support/TestDatabase.h"
#include "support/forms/ScreenSuite.h"

#include <QAction>
#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QTableWidget>
#include <QThread>
#include <gtest/gtest.h>

#include <functional>

namespace ui = platform::ui;

namespace {

QString leArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

QString consulta(const QString& sql)
{
    shared::MainConnection& c = shared::mainConnection();
    platform::db::Transaction tr(&c.IBDezeridi);
    platform::db::Query q(&c.IBDezeridi, &tr);
    q.setSql(sql);
    q.open();
    const QString r = q.eof() ? QString() : q.field(0).asString().trimmed();
    q.close();
    tr.commit();
    return r;
}

// Screens of the support menu over the test database, with a server ini in
// the work folder naming it.
class SuporteTest : public testsupport::ScreenSuite {
protected:
    void SetUp() override
    {
        ScreenSuite::SetUp();
        shared::clearSettingValues();
        shell::forms::installSuporteForms();
        ini = pasta + QStringLiteral("/Base.ini");
        const QFileInfo banco(databasePath());
        {
            QSettings s(ini, QSettings::IniFormat);
            s.setValue(QStringLiteral("Database/path"), banco.absolutePath() + QLatin1Char('/'));
            s.setValue(QStringLiteral("Database/name"), banco.fileName());
        }
        const QString i = ini;
        shared::setServerIniSource([i] { return i; });
    }
    void TearDown() override
    {
        shared::setServerIniSource(nullptr);
        shared::clearSettingValues();
        ScreenSuite::TearDown();
    }
    QString ini;
};

TEST_F(SuporteTest, SurveyStoresTheAnswerAsOneLine)
{
    struct Caso {
        int opcao;
        QString comentario;
        int resposta;  // to the question of answer 4 without comment (0: none asked)
        bool grava;
        QString cnpjProprio;
        QString campoComentario;
    };
    const Caso casos[] = {
        {1, QStringLiteral("linha 1\nlinha 2\r\nlinha 3"), 0, true, {}, QStringLiteral("linha 1 linha 2 linha 3")},
        {4, QString(), ui::No, true, {}, QString()},
        {4, QString(), ui::Yes, false, {}, QString()},
        {3, QStringLiteral("ótimo"), 0, false, QStringLiteral("12345678000199"), QString()},
    };
    const QString pesquisa = pasta + QStringLiteral("/PESQUISA");
    for (const Caso& c : casos) {
        QDir(pesquisa).removeRecursively();
        shared::setSettingValue(QStringLiteral("Suporte/CnpjProprio"), c.cnpjProprio);
        TfrmPesquisaSatisfacaoQuorvel survey;
        survey.it_sNomeUsuario = QStringLiteral("MARIA");
        survey.it_sNomeGrupoUsuario = QStringLiteral("VENDAS");
        survey.it_sCNPJEmpresa = QStringLiteral("12345678000199");
        survey.show();
        EXPECT_EQ(survey.lblTitulo->text(), QStringLiteral("Olá, MARIA."));
        survey.meComentario->setPlainText(c.comentario);
        if (c.resposta)
            responde(c.resposta);
        survey.Responde(c.opcao);
        EXPECT_EQ(ui::Script::pendingAnswers(), 0);
        const QStringList arquivos = QDir(pesquisa).entryList({QStringLiteral("PQS_*.txt")}, QDir::Files);
        if (!c.grava) {
            EXPECT_TRUE(arquivos.isEmpty()) << c.opcao;
            EXPECT_EQ(survey.isVisible(), c.resposta == ui::Yes) << "Yes keeps the survey open for the comment";
            continue;
        }
        ASSERT_EQ(arquivos.size(), 1);
        EXPECT_TRUE(arquivos.first().startsWith(QStringLiteral("PQS_12345678000199_")));
        const QStringList campos = leArquivo(QDir(pesquisa).filePath(arquivos.first())).trimmed().split(QLatin1Char('|'));
        ASSERT_EQ(campos.size(), 10);
        EXPECT_EQ(campos[2], QStringLiteral("12345678000199"));
        EXPECT_EQ(campos[3], QStringLiteral("MARIA"));
        EXPECT_EQ(campos[4], QStringLiteral("VENDAS"));
        EXPECT_EQ(campos[7], QString::number(c.opcao));
        EXPECT_EQ(campos[8], c.campoComentario);
        EXPECT_FALSE(survey.isVisible());
    }
}

TEST_F(SuporteTest, AboutBoxAndOfflineNoticeTexts)
{
    VersaoERP = QStringLiteral("3.10");
    ScriptRodado = 245;
    // A screen of the base form, opened as the menu opens it: its show
    // checks the group's right.
    auto* tela = dynamic_cast<TfrmSobre*>(abre(QStringLiteral("TfrmSobre")));
    ASSERT_NE(tela, nullptr);
    EXPECT_NE(dynamic_cast<TfrmFormPadrao*>(tela), nullptr);
    EXPECT_TRUE(tela->PermissaoAcesso);
    TfrmSobre& sobre = *tela;
    EXPECT_EQ(sobre.windowTitle(), QStringLiteral("Sobre o Quorvel Zodurad")) << "the product's title, not the program file's";
    EXPECT_EQ(sobre.lbTitulo->text(), QStringLiteral("Quorvel Zodurad"));
    EXPECT_EQ(sobre.RxLabel3->text(), QStringLiteral("Versão 3.10"));
    EXPECT_EQ(sobre.lbBanco->text(), QStringLiteral("Versão BD:245"));
    const QString quando = RetornaDataArquivo(QCoreApplication::applicationFilePath());
    EXPECT_EQ(sobre.lbVersao->text(), QStringLiteral("Atualização: ") + quando.left(16));

    VersaoERP = QStringLiteral("Versao Inicial");
    ScriptRodado = 0;
    sobre.FormShow();
    EXPECT_EQ(sobre.RxLabel3->text(), QStringLiteral("Versão Inicial")) << "the version word once";
    EXPECT_EQ(sobre.lbBanco->text(), QStringLiteral("Versão BD:"));

    shared::setSettingValue(QStringLiteral("Suporte/Telefones"), QStringLiteral("(11) 5555-0100 e (11) 5555-0101"));
    TfrmSuporteSemInternet aviso;
    EXPECT_EQ(aviso.lbMensagem->text(), QStringLiteral("Caso não tenha acesso pela Internet faça contato com o suporte "
                                                        "técnico pelos telefones (11) 5555-0100 e (11) 5555-0101"));
}

// What the progress window of the upload was told.
struct ProgressoEnvio : shared::ProgressDisplay {
    ProgressoEnvio() { shared::setProgressDisplay(shared::ProgressKind::Process, this); }
    ~ProgressoEnvio() override { shared::setProgressDisplay(shared::ProgressKind::Process, nullptr); }
    void show() override {}
    void setUp(const QString&, const QString& title, const QString&, int, int maximum) override
    {
        titulo = title;
        maximo = maximum;
    }
    void step() override { ++passos; }
    void close() override { ++fechado; }
    QString titulo;
    int maximo = 0;
    int passos = 0;
    int fechado = 0;
};

// Everything the program logs while the upload runs.
QStringList* g_log = nullptr;
void capturaLog(QtMsgType, const QMessageLogContext&, const QString& texto)
{
    if (g_log)
        g_log->append(texto);
}

TEST_F(SuporteTest, UploadRefusesPlainFtpAndNeverTellsThePassword)
{
    TfrmEnviarBancoDadosQuorvel tela;
    EXPECT_EQ(tela.windowTitle(), QStringLiteral("Enviar Banco de Dados para a Quorvel"));
    shared::setSettingValue(QStringLiteral("Suporte/EnderecoEnvio"), QStringLiteral("ftp://127.0.0.1:1/Dados"));
    tela.EnviaBancoDados();
    ASSERT_EQ(testsupport::mensagens().size(), 1);
    EXPECT_TRUE(testsupport::mensagens().first().contains(QStringLiteral("não é seguro")));
    EXPECT_TRUE(tela.edSenhaArquivo->text().isEmpty());

    // An encrypted address whose server is not there: packed, not sent. The
    // database is found beside the server ini, as on the server.
    const QFileInfo banco(databasePath());
    const QString iniBanco = banco.absolutePath() + QStringLiteral("/Envio.ini");
    QSettings(iniBanco, QSettings::IniFormat).setValue(QStringLiteral("Database/name"), banco.fileName());
    shared::setServerIniSource([iniBanco] { return iniBanco; });
    ui::Script::clearShown();
    shared::setSettingValue(QStringLiteral("Suporte/EnderecoEnvio"), QStringLiteral("ftps://127.0.0.1:1/Dados"));
    QStringList log;
    g_log = &log;
    const QtMessageHandler anterior = qInstallMessageHandler(capturaLog);
    {
        // Eight steps in all; the upload is the fifth, so four were passed.
        ProgressoEnvio progresso;
        tela.EnviaBancoDados();
        EXPECT_EQ(progresso.titulo, QStringLiteral("Enviando o arquivo para a Quorvel..."));
        EXPECT_EQ(progresso.maximo, 8);
        EXPECT_EQ(progresso.passos, 4);
        EXPECT_EQ(progresso.fechado, 1);
    }
    qInstallMessageHandler(anterior);
    g_log = nullptr;
    const QStringList ditas = testsupport::mensagens();
    ASSERT_FALSE(ditas.isEmpty());
    EXPECT_TRUE(ditas.last().startsWith(QStringLiteral("Erro na transferencia do arquivo para o FTP."))) << ditas.last().toStdString();
    EXPECT_FALSE(ditas.contains(QStringLiteral("Arquivo enviado com sucesso!")));
    EXPECT_TRUE(tela.edSenhaArquivo->text().isEmpty());
    EXPECT_FALSE(tela.edSenhaArquivo->isVisible());
    // No message or log line holds anything shaped like the password.
    const QRegularExpression senha(QStringLiteral("(?<![A-Za-z0-9])[A-HJ-NP-Za-km-z2-9]{20}(?![A-Za-z0-9])"));
    for (const QString& t : ditas + log)
        EXPECT_FALSE(senha.match(t).hasMatch()) << t.toStdString();
}

TEST_F(SuporteTest, ConfirmationListsTheAttachmentsOfTheDatabase)
{
    ASSERT_TRUE(shell::formFactory(QStringLiteral("TfrmConfirmaAtualz")));
    auto w = std::make_unique<TfrmConfirmaAtualz>();
    TfrmConfirmaAtualz* confirma = w.get();
    confirma->show();  // lists as it shows
    const int esperado = consulta(QStringLiteral("select count(*) from MON$ATTACHMENTS where MON$REMOTE_PROCESS is not null")).toInt();
    EXPECT_EQ(confirma->quantidadeAplicativos(), esperado);
    ASSERT_EQ(confirma->sgAplicativos->rowCount(), esperado + 1);
    EXPECT_EQ(confirma->sgAplicativos->item(0, 0)->text(), QStringLiteral("IP do Computador"));
    EXPECT_EQ(confirma->sgAplicativos->item(0, 1)->text(), QStringLiteral("Aplicativo"));
    for (int i = 1; i <= esperado; ++i)
        EXPECT_FALSE(confirma->sgAplicativos->item(i, 1)->text().contains(QLatin1Char('/')));

    // Closing without updating tells the other workstations they may connect.
    confirma->close();
    EXPECT_EQ(leArquivo(pasta + QStringLiteral("/Conectado.txt")).trimmed(), QStringLiteral("CONECTAR"));
}

// The listing reads through this workstation's own main connection: a
// second attachment is another workstation, and the update waits for it.
// Only a server names the programs attached (an embedded attachment has no
// remote process), so the main connection goes to a copy of the database on
// the server the test script starts.
TEST_F(SuporteTest, UpdateRefusedWhileAnotherWorkstationIsAttached)
{
    const QString pastaServidor = qEnvironmentVariable("ERP_TEST_SERVER_DIR");
    if (pastaServidor.isEmpty() || qEnvironmentVariableIsEmpty("ISC_PASSWORD"))
        GTEST_SKIP() << "no Firebird server for this run (scripts/test starts one)";
    const QString arquivo = pastaServidor + QStringLiteral("/confirma-atualz-%1.fdb").arg(QCoreApplication::applicationPid());
    QFile::remove(arquivo);
    ASSERT_TRUE(QFile::copy(testsupport::templateDatabase(), arquivo));
    QFile::setPermissions(arquivo, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                       | QFileDevice::WriteGroup | QFileDevice::ReadOther | QFileDevice::WriteOther);
    platform::db::Database& principal = shared::mainConnection().IBDezeridi;
    const QString bancoAntes = principal.databaseName();
    const platform::db::ConnectOptions opcoesAntes = principal.options();
    platform::db::ConnectOptions opcoes;
    opcoes.password = qEnvironmentVariable("ISC_PASSWORD");
    auto liga = [&](platform::db::Database& db) {
        db.setDatabaseName(QStringLiteral("localhost:") + arquivo);
        db.setOptions(opcoes);
        db.connect();
    };
    struct Volta {
        std::function<void()> f;
        ~Volta() { f(); }
    } volta{[&] {
        principal.disconnect();
        principal.setDatabaseName(bancoAntes);
        principal.setOptions(opcoesAntes);
        principal.connect();
        QFile::remove(arquivo);
    }};
    principal.disconnect();
    liga(principal);

    auto w = std::make_unique<TfrmConfirmaAtualz>();
    TfrmConfirmaAtualz* confirma = w.get();
    platform::db::Database outra;
    liga(outra);
    confirma->show();
    ASSERT_EQ(confirma->quantidadeAplicativos(), 2) << "this workstation and the other";
    ui::Script::clearShown();
    confirma->btatualiza->click();
    ASSERT_FALSE(testsupport::mensagens().isEmpty());
    EXPECT_TRUE(testsupport::mensagens().first().startsWith(QStringLiteral("A atualização não poderá ser executada neste momento")))
        << testsupport::mensagens().first().toStdString();
    EXPECT_TRUE(testsupport::mensagens().first().contains(QStringLiteral("Deve existir apenas 1 conexão aberta do")));

    // The other workstation gone, the same press goes on to the updater.
    outra.disconnect();
    confirma->btVerificarNovamente->click();
    EXPECT_EQ(confirma->quantidadeAplicativos(), 1);
    ui::Script::clearShown();
    confirma->btatualiza->click();
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("O programa de atualização não está configurado neste computador.")});
    confirma->close();
}

TEST_F(SuporteTest, LaunchersAreDisabledWithoutTheirCommand)
{
    const QString caminho = QStringLiteral("Solicitar acesso remoto ao seu computador");
    QAction* remoto = mw->acaoMenu(QStringLiteral("A&juda"), caminho);
    ASSERT_NE(remoto, nullptr);
    mw->AtualizaLancadores();
    EXPECT_FALSE(remoto->isEnabled());
    EXPECT_TRUE(remoto->text().startsWith(caminho + QStringLiteral(" (não configurado")));
    EXPECT_TRUE(remoto->toolTip().contains(QStringLiteral("Programas/AcessoRemoto")));
    QAction* procurar = mw->acaoMenu(QStringLiteral("Administrador"), QStringLiteral("Procurar Atualizações"));
    ASSERT_NE(procurar, nullptr);
    EXPECT_FALSE(procurar->isEnabled());

    const QString marca = pasta + QStringLiteral("/acesso remoto.txt");
    shared::setSettingValue(QStringLiteral("Programas/AcessoRemoto"), QStringLiteral("/usr/bin/touch \"") + marca + QLatin1Char('"'));
    mw->AtualizaLancadores();
    EXPECT_TRUE(remoto->isEnabled());
    EXPECT_EQ(remoto->text(), caminho);
    remoto->trigger();
    QDeadlineTimer prazo(testsupport::timeAllowance(5000));
    while (!QFile::exists(marca) && !prazo.hasExpired())
        QThread::msleep(20);
    EXPECT_TRUE(QFile::exists(marca));
    EXPECT_TRUE(testsupport::mensagens().isEmpty()) << testsupport::mensagens().join('\n').toStdString();
}

// The refusals of the support and update entries name the maker.
TEST_F(SuporteTest, RefusalsOfTheUpdateEntriesAndTheMonitorNameTheMaker)
{
    mw->grupousuario = 5;  // a group without the update entries' right
    ui::Script::clearShown();
    mw->ProcurarAtualizaes1Click();
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Seu usuário não tem permissão para acessar esta rotina. Entre em contato com o "
                                         "administrador do sistema ou com o suporte da Quorvel.")});
    mw->grupousuario = -1;
    shared::setSettingValue(QStringLiteral("Web/ServidorArquivos"), QString());
    ui::Script::clearShown();
    mw->ProcurarAtualizaes1Click();
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Não foi possível verificar se existe uma nova versão do sistema "
                                                                   "pois não conseguiu acesso ao site da Quorvel.")});
    shared::setSettingValue(QStringLiteral("Programas/MonitorComissao"), QString());
    ui::Script::clearShown();
    mw->ExecutaMonitorComissao();
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Não foi instalado o Quorvel monitor comissão neste computador.")});
}

TEST_F(SuporteTest, MonitorMarkIsClearedWhenItsProcessIsGone)
{
    shared::setSettingValue(QStringLiteral("Programas/MonitorComissao"), QStringLiteral("/bin/sh -c \"sleep 1\""));
    mw->ExecutaMonitorComissao();
    EXPECT_EQ(consulta(QStringLiteral("select ST_MONITOR_COMISSAO_ATIVO from tab_parametro")), QStringLiteral("S"));
    ASSERT_GT(mw->pidMonitorComissao(), 0);

    mw->ExecutaMonitorComissao();  // still running: refused
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Já existe um usuário executando o Quorvel monitor comissões")});

    QDeadlineTimer prazo(testsupport::timeAllowance(10000));
    while (mw->pidMonitorComissao() != 0 && !prazo.hasExpired()) {
        QThread::msleep(50);
        mw->VerificaMonitorComissao();
    }
    EXPECT_EQ(mw->pidMonitorComissao(), 0);
    EXPECT_EQ(consulta(QStringLiteral("select ST_MONITOR_COMISSAO_ATIVO from tab_parametro")), QStringLiteral("N"));

    ui::Script::clearShown();
    shared::setSettingValue(QStringLiteral("Programas/MonitorComissao"), QStringLiteral("/bin/true"));
    mw->ExecutaMonitorComissao();  // starts again
    EXPECT_TRUE(testsupport::mensagens().isEmpty());
    EXPECT_GT(mw->pidMonitorComissao(), 0);
}

// The start-up update reached through the splash: a workstation folder
// with the program ini, and a data folder whose sibling "Update" holds the
// server's copy of the program.
class StartupUpdateTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Script::install();
        ui::Script::clearShown();
        shared::clearSettingValues();
        raiz = testsupport::workFolder(QStringLiteral("inicio"));
        QDir(raiz).mkpath(QStringLiteral("programa"));
        QDir(raiz).mkpath(QStringLiteral("dados"));
        QDir(raiz).mkpath(QStringLiteral("Update"));
        const QString dados = raiz + QStringLiteral("/dados");
        ASSERT_TRUE(QFile::copy(testsupport::templateDatabase(), dados + QStringLiteral("/Base.FDB")));
        serverIni = dados + QStringLiteral("/Base.ini");
        {
            QSettings s(serverIni, QSettings::IniFormat);
            s.setValue(QStringLiteral("Database/servidor"), QString());
            s.setValue(QStringLiteral("Database/path"), dados + QLatin1Char('/'));
            s.setValue(QStringLiteral("Database/name"), QStringLiteral("Base.FDB"));
        }
        const QString programIni = raiz + QStringLiteral("/programa/duraruzedadeze4.ini");
        GravaNomeArquivoIniServidor(programIni, serverIni);
        splash.setArquivoIniPrograma(programIni);
        splash.setPastaPrograma(raiz + QStringLiteral("/programa/"));
        update = raiz + QStringLiteral("/Update/");
        prova = raiz + QStringLiteral("/atualizador.txt");
        copia = update + QFileInfo(QCoreApplication::applicationFilePath()).fileName();
        QFile f(copia);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("a newer build");
    }
    void TearDown() override
    {
        shared::clearSettingValues();
        DefineChavePublicaAtualizacao({});
        EXPECT_EQ(ui::Script::pendingAnswers(), 0);
    }
    void manifesto(const QByteArray& hash)
    {
        DefineChavePublicaAtualizacao(chaves.publicKey);
        // The updater of these tests writes the arguments it was started
        // with into the proof file, and nothing else; it lies in a folder
        // of this computer outside the share, is listed as the manifest
        // lists the updater and offered beside the program.
        const QString local = testsupport::workFolder(QStringLiteral("atualizador-local"));
        const QByteArray atualizador = "#!/bin/sh\nprintf '%s\\n' \"$@\" > '" + QFile::encodeName(prova) + "'\n";
        instalado = local + QStringLiteral("/atualizador");
        {
            QFile programa(instalado);
            ASSERT_TRUE(programa.open(QIODevice::WriteOnly));
            programa.write(atualizador);
        }
        const auto soDoDono = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
        ASSERT_TRUE(QFile::setPermissions(instalado, soDoDono));
        ASSERT_TRUE(QFile::setPermissions(local, soDoDono));
        shared::setSettingValue(QStringLiteral("Programas/Atualizador"), QLatin1Char('"') + instalado + QLatin1Char('"'));
        QFile a(update + QStringLiteral("QuorvelAtualizador.exe"));
        ASSERT_TRUE(a.open(QIODevice::WriteOnly));
        a.write(atualizador);
        QFile m(update + kArquivoManifesto);
        ASSERT_TRUE(m.open(QIODevice::WriteOnly));
        m.write(chaves.sign("#versao 3.10\n" + hash + "  " + QFileInfo(copia).fileName().toUtf8() + "\n"
                            + QCryptographicHash::hash(atualizador, QCryptographicHash::Sha256).toHex()
                            + "  QuorvelAtualizador.exe\n"));
    }
    testsupport::UpdateKeys chaves;
    QString raiz, serverIni, update, copia, instalado;
    QString prova;  // where the updater writes its arguments
    TfrmSplash splash;
};

TEST_F(StartupUpdateTest, SplashHandsAVerifiedCopyToTheUpdaterAndEnds)
{
    QFile c(copia);
    ASSERT_TRUE(c.open(QIODevice::ReadOnly));
    manifesto(QCryptographicHash::hash(c.readAll(), QCryptographicHash::Sha256).toHex());
    splash.FormShow();
    EXPECT_EQ(QDir::cleanPath(PastaUpdate), QDir::cleanPath(update));
    EXPECT_TRUE(splash.terminarSolicitado());
    EXPECT_EQ(splash.erroconexao, 10);
    ASSERT_FALSE(testsupport::mensagens().isEmpty());
    EXPECT_TRUE(testsupport::mensagens().last().startsWith(QStringLiteral("AVISO: Existe uma nova versão do aplicativo ")));
    QDeadlineTimer prazo(testsupport::timeAllowance(5000));
    while (!QFile::exists(prova) && !prazo.hasExpired())
        QThread::msleep(20);
    ASSERT_TRUE(QFile::exists(prova)) << "the updater was started";
    QStringList argumentos;
    prazo = QDeadlineTimer(testsupport::timeAllowance(5000));
    while (argumentos.size() < 4 && !prazo.hasExpired()) {
        QFile f(prova);
        if (f.open(QIODevice::ReadOnly))
            argumentos = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QThread::msleep(20);
    }
    // It installs from the verified local copy, never from the share.
    ASSERT_EQ(argumentos.size(), 4) << argumentos.join(QLatin1Char(' ')).toStdString();
    EXPECT_EQ(argumentos[0], QStringLiteral("@F1"));
    EXPECT_TRUE(argumentos[1].startsWith(QStringLiteral("@M"))) << argumentos[1].toStdString();
    EXPECT_NE(QDir::cleanPath(argumentos[1].mid(2)), QDir::cleanPath(update));
    EXPECT_EQ(argumentos[3], QStringLiteral("@A") + NomeExecutavel);
}

TEST_F(StartupUpdateTest, SplashGoesOnWhenTheCopyIsNotVerifiedOrNoUpdaterIsSet)
{
    // A copy whose hash the manifest does not list is never installed.
    manifesto(QByteArray(64, 'a'));
    splash.FormShow();
    EXPECT_FALSE(splash.terminarSolicitado()) << testsupport::mensagens().join('\n').toStdString();
    EXPECT_EQ(splash.erroconexao, 0);
    EXPECT_TRUE(testsupport::mensagens().join('\n').contains(QStringLiteral("não confere com o manifesto")));
    QThread::msleep(200);
    EXPECT_FALSE(QFile::exists(prova));

    // Without an updater configured the workstation is not updated.
    ui::Script::clearShown();
    shared::setSettingValue(QStringLiteral("Programas/Atualizador"), QString());
    TfrmSplash outro;
    outro.setArquivoIniPrograma(raiz + QStringLiteral("/programa/duraruzedadeze4.ini"));
    outro.setPastaPrograma(raiz + QStringLiteral("/programa/"));
    outro.FormShow();
    EXPECT_FALSE(outro.terminarSolicitado());
    EXPECT_FALSE(testsupport::mensagens().join('\n').contains(QStringLiteral("AVISO")));
}

}  // namespace
