#include "platform/ui/Messages.h"
#include "shell/UnConfiguracaoBanco.h"
#include "shell/forms/UnLocalIni.h"
#include "shell/forms/UnSplash.h"
#include "support/TestDatabase.h"

#include <QDialog>
#include <QFile>
#include <QLineEdit>
#include <QSettings>
#include <gtest/gtest.h>

namespace ui = platform::ui;

namespace {

// A workstation folder (program ini, IBUtil.INI) and a data folder (server
// ini and database) for one test.
class StartupFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::Script::install();
        programFolder = testsupport::workFolder(QStringLiteral("programa"));
        dataFolder = testsupport::workFolder(QStringLiteral("dados"));
        programIni = programFolder + QStringLiteral("/duraruzedadeze4.ini");
        serverIni = dataFolder + QStringLiteral("/Base.ini");
        splash.setArquivoIniPrograma(programIni);
        splash.setPastaPrograma(programFolder + QLatin1Char('/'));
    }
    void TearDown() override { EXPECT_EQ(ui::Script::pendingAnswers(), 0); }

    void writeServerIni(const QString& name, const QString& servidor = QString())
    {
        QSettings ini(serverIni, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Database/servidor"), servidor);
        ini.setValue(QStringLiteral("Database/path"), dataFolder + QLatin1Char('/'));
        ini.setValue(QStringLiteral("Database/name"), name);
    }
    void placeDatabase() { ASSERT_TRUE(QFile::copy(testsupport::templateDatabase(), dataFolder + QStringLiteral("/Base.FDB"))); }
    static QString lastMessage() { return ui::Script::shown().empty() ? QString() : ui::Script::shown().back().text; }

    QString programFolder, dataFolder, programIni, serverIni;
    TfrmSplash splash;
};

TEST_F(StartupFiles, WithoutServerIniTheQuestionNoEndsTheProgram)
{
    ui::Script::queueAnswer(ui::No);
    splash.ProcuraLocalIniServidor();
    EXPECT_EQ(splash.erroconexao, 10);
    EXPECT_TRUE(splash.terminarSolicitado());
    EXPECT_EQ(lastMessage(), QStringLiteral("Não foi encontrado o arquivo ") + programIni
                                 + QStringLiteral(" necessário para fazer a conexão com o banco de dados.\nDeseja criar este arquivo?"));
}

TEST_F(StartupFiles, GivingUpInThePickerEndsTheProgram)
{
    ui::Script::queueAnswer(ui::Yes);
    ui::Script::queueDialog([&](QDialog& d) {
        auto& picker = static_cast<TfrmLocalIni&>(d);
        picker.bttPesquisarClick();  // nothing chosen yet
        EXPECT_EQ(lastMessage(), QStringLiteral("Banco de Dados não informado !"));
        picker.fe->setText(dataFolder + QStringLiteral("/Outra.fdb"));
        picker.bttPesquisarClick();  // no ini beside it
        EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Arquivo de iniciliazação do Banco de Dados não Encontrado !\n")));
        EXPECT_TRUE(lastMessage().contains(dataFolder + QStringLiteral("/Outra.ini")));
        picker.ToolbarButton972Click();
        return int(QDialog::Rejected);
    });
    splash.ProcuraLocalIniServidor();
    EXPECT_EQ(splash.erroconexao, 10);
    EXPECT_TRUE(splash.terminarSolicitado());
    EXPECT_TRUE(splash.localarquivoiniteste.isEmpty());
}

TEST_F(StartupFiles, PickedDatabaseIsTestedAndRememberedForTheNextStart)
{
    placeDatabase();
    writeServerIni(QStringLiteral("Base.FDB"));
    ui::Script::queueAnswer(ui::Yes);
    ui::Script::queueDialog([&](QDialog& d) {
        auto& picker = static_cast<TfrmLocalIni&>(d);
        picker.fe->setText(QLatin1Char('"') + dataFolder + QStringLiteral("/Base.fdb\""));  // a quoted name
        picker.bttPesquisarClick();
        return picker.result();
    });
    splash.ProcuraLocalIniServidor();
    EXPECT_EQ(splash.localarquivoiniteste, serverIni);
    splash.ConectaBanco();
    EXPECT_EQ(splash.erroconexao, 0) << lastMessage().toStdString();
    EXPECT_FALSE(splash.terminarSolicitado());
    EXPECT_EQ(LeNomeArquivoIniServidor(programIni), serverIni);

    TfrmSplash next;
    next.setArquivoIniPrograma(programIni);
    next.setPastaPrograma(programFolder + QLatin1Char('/'));
    ui::Script::clearShown();
    next.ProcuraLocalIniServidor();
    EXPECT_TRUE(ui::Script::shown().empty()) << "no question on the next start";
    EXPECT_EQ(next.localarquivoiniteste, serverIni);
}

TEST_F(StartupFiles, ConnectionFailuresStopWithTheirMessages)
{
    splash.localarquivoiniteste = serverIni;
    splash.ConectaBanco();
    EXPECT_EQ(splash.erroconexao, 10);
    EXPECT_EQ(lastMessage(), QStringLiteral("Não foi encontrado o arquivo ") + serverIni
                                 + QStringLiteral(" necessário para fazer \na conexão com o banco de dados. Entre em contato com o suporte técnico."));

    TfrmSplash second;
    writeServerIni(QStringLiteral("Base.FDB"));
    second.localarquivoiniteste = serverIni;
    second.ConectaBanco();
    EXPECT_EQ(second.erroconexao, 10);
    EXPECT_TRUE(lastMessage().contains(QStringLiteral(" do banco de dados.\nEntre em contato com o suporte técnico.")));
    EXPECT_TRUE(lastMessage().contains(dataFolder + QStringLiteral("/Base.GDB")));

    // The file beside the ini exists, but the ini names another one.
    placeDatabase();
    writeServerIni(QStringLiteral("NaoExiste.FDB"));
    TfrmSplash third;
    third.localarquivoiniteste = serverIni;
    third.ConectaBanco();
    EXPECT_EQ(third.erroconexao, 10);
    EXPECT_TRUE(lastMessage().startsWith(QStringLiteral("Não foi possível fazer a conexão com o banco de dados.\nPossíveis causas:\n")));
    EXPECT_TRUE(LeNomeArquivoIniServidor(programIni).isEmpty()) << "a failed test is not remembered";

    // A later step does nothing once the start-up failed.
    ui::Script::clearShown();
    third.ConectaBanco();
    EXPECT_TRUE(ui::Script::shown().empty());
}

TEST_F(StartupFiles, BackupWarning)
{
    struct Row {
        const char* name;
        QString alerta, dias;
        int idadeDias;
        QString ultimo;  // overrides the computed date when set
        int expected;
    } rows[] = {
        {"seven_days_warns", QStringLiteral("S"), QStringLiteral("7"), 7, {}, 7},
        {"six_days_silent", QStringLiteral("S"), QStringLiteral("7"), 6, {}, -1},
        {"switched_off", QStringLiteral("N"), QStringLiteral("7"), 30, {}, -1},
        {"lower_case_is_off", QStringLiteral("s"), QStringLiteral("7"), 30, {}, -1},
        {"days_not_a_number_skips", QStringLiteral("S"), QStringLiteral("sete"), 30, {}, -1},
        {"date_unreadable_skips", QStringLiteral("S"), QStringLiteral("7"), 0, QStringLiteral("2024-01-31"), -1},
        {"date_with_time_reads_ten_chars", QStringLiteral("S"), QStringLiteral("1"), 0, QStringLiteral("01/03/2024 10:00"), 14},
    };
    const QDate today(2024, 3, 15);
    const QString file = programFolder + QStringLiteral("/IBUtil.INI");
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QFile::remove(file);
        {
            QSettings ini(file, QSettings::IniFormat);
            ini.setValue(QStringLiteral("Parametros/MensagemAlerta"), row.alerta);
            ini.setValue(QStringLiteral("Parametros/DiasMensagem"), row.dias);
            ini.setValue(QStringLiteral("Parametros/UltimoBackup"),
                         row.ultimo.isEmpty() ? today.addDays(-row.idadeDias).toString(QStringLiteral("dd/MM/yyyy")) : row.ultimo);
        }
        EXPECT_EQ(DiasBackupDesatualizado(file, today), row.expected);
    }

    // The splash shows it and goes on to the lookup.
    QFile::remove(file);
    {
        QSettings ini(file, QSettings::IniFormat);
        ini.setValue(QStringLiteral("Parametros/MensagemAlerta"), QStringLiteral("S"));
        ini.setValue(QStringLiteral("Parametros/DiasMensagem"), QStringLiteral("7"));
        ini.setValue(QStringLiteral("Parametros/UltimoBackup"), today.addDays(-7).toString(QStringLiteral("dd/MM/yyyy")));
    }
    GravaNomeArquivoIniServidor(programIni, serverIni);
    splash.setHoje(today);
    splash.ProcuraLocalIniServidor();
    ASSERT_EQ(ui::Script::shown().size(), 1u);
    EXPECT_EQ(ui::Script::shown()[0].text, QStringLiteral("ATENÇÃO: O Backup da Base de dados não está atualizado há 7 dias"));
    EXPECT_EQ(ui::Script::shown()[0].title, QStringLiteral("Aviso do Sistema"));
    EXPECT_EQ(splash.localarquivoiniteste, serverIni);
}

}  // namespace
