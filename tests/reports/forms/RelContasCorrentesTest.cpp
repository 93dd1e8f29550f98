/*
 * Checks the account reports and the cash-flow forecast through their own screens: a test opens a
 * form by class name, sets its fields, calls the click handler and compares the PDF's text, or the
 * workbook converted to CSV, with figures worked out from a small set of rows. RelContasCorrentes
 * commits accounts and movements before its first test. FluxoCaixaPrevisto builds on it, adds open
 * documents before each test and rolls back afterwards. Refusals are read from the list of shown
 * messages, so that list is cleared before a step that expects one.
 */
#include "platform/core/Abort.h"
#include "shared/UnDatas.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/Sql.h"
#include "platform/db/StatementCount.h"
#include "platform/ui/ReportPreview.h"
#include "platform/workbook/Workbook.h"
#include "reports/UnRelContasCorrentes.h"
#include "reports/UnRelFluxoCaixaPrevisto.h"
#include "reports/forms/ReportsForms.h"
#include "reports/forms/UnRelContasCorrentes.h"
#include "reports/forms/UnRelFluxoCaixaPrevisto.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QProgressBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <gtest/gtest.h>

namespace {

using platform::Decimal;

// The text goes straight into Decimal, with no double in between that could blur the cents; it
// uses the SQL form with a dot, as in -1234.56.
Decimal valorCC(const char* v) { return Decimal::fromSql(QLatin1String(v)); }

// Account 901 "CONTA BANCO" (bank 950, agency 1234-5, account 98765-0),
// 902 "CONTA SEM BANCO", 903 "CONTA VAZIA" without movements; motives
// 9801 TARIFA and 9802 DEPOSITO; payee 960.
//   901 before March 2025: a credit of 1,000.00 (moved 25/02, statement
//   26/02), a credit of 30.00 moved 27/02 never on the statement.
//   901 in March: a debit of 200.00 to payee 960 (moved 01/03, statement
//   02/03), a credit of 50.00 moved 28/02 on the 02/03 statement, a debit
//   of 1,500.00 (03/03, 03/03), a type 0 movement of 999.00 (03/03, 03/03)
//   and a debit of 10.00 moved 05/03 not yet on the statement.
//   902: a credit of 300.00 (10/02, 10/02); in March a credit of 100.00
//   (10/03) and a debit of 40.00 (11/03), neither on the statement.
// Opening balances of 901 at 28/02: statement 1,000.00, available 1,080.00.
class RelContasCorrentes : public testsupport::ScreenSuite {
protected:
    // Runs once for each suite that uses it: for this class's tests, and again for those of
    // FluxoCaixaPrevisto, which inherits it. The base class's function is hidden by this one and
    // so is called by hand.
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        // movimento is quoted by the statement, while extrato has to bring its own quotes, so that
        // null can be passed for a movement that is not on the statement. In tipo, 1 is a debit, 2
        // a credit and 0 a movement that leaves the balances alone.
        const auto mov = [](int id, int conta, const char* movimento, const char* extrato, int motivo, int tipo, const char* valor,
                            const char* favorecido, const char* historico) {
            // The id fills both places of %1, so movement 90003 carries the document number D90003
            // that the tests look for.
            return QStringLiteral("insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, DT_EXTRATO, ID_MOTIVO_CONTA,"
                                  " ID_TP_MOV_CONTA, VL_MOVIMENTO, ID_FAVORECIDO, DS_HISTORICO, NO_DOCUMENTO)"
                                  " values (%1, %2, '%3', %4, %5, %6, %7, %8, '%9', 'D%1')")
                .arg(id)
                .arg(conta)
                .arg(QLatin1String(movimento), QLatin1String(extrato))
                .arg(motivo)
                .arg(tipo)
                .arg(QLatin1String(valor), QLatin1String(favorecido), QLatin1String(historico));
        };
        // Persons, accounts and motives go in first, because the movements of the next call refer
        // to them by id.
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (950, 'BANCO DO TESTE SA', 'BANCO DO TESTE')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (960, 'FAVORECIDO UM LTDA', 'FAVORECIDO UM')",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, ID_BANCO, CD_AGENCIA, DV_AGENCIA, CD_CONTA, DV_CONTA)"
            " values (901, 'CONTA BANCO', 950, 950, '1234', '5', '98765', '0')",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (902, 'CONTA SEM BANCO', 950)",
            "insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR) values (903, 'CONTA VAZIA', 950)",
            "insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA) values (9801, 'TARIFA')",
            "insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA) values (9802, 'DEPOSITO')",
        });
        // Account 901 on its statement: 1000 at the start, 1000 - 200 + 50 = 850 at 02/03, 850 -
        // 1500 = -650 at 03/03. Available by movement date: 1080 at 28/02, 880 at 01/03, -620 at
        // 03/03 and -630 at 05/03. Account 902 keeps 300 on the statement, while its available
        // balance goes to 400 and then 360. Most expected figures below come from these two
        // chains, so a changed row changes several tests.
        testsupport::execute({
            mov(90001, 901, "2025-02-25", "'2025-02-26'", 9802, 2, "1000", "null", "SALDO INICIAL"),
            mov(90002, 901, "2025-02-27", "null", 9802, 2, "30", "null", "DEPOSITO PENDENTE"),
            mov(90003, 901, "2025-03-01", "'2025-03-02'", 9801, 1, "200", "960", "PAGAMENTO FORNECEDOR"),
            mov(90004, 901, "2025-02-28", "'2025-03-02'", 9802, 2, "50", "null", "DEPOSITO ATRASADO"),
            mov(90005, 901, "2025-03-03", "'2025-03-03'", 9801, 1, "1500", "null", "RETIRADA GRANDE"),
            mov(90006, 901, "2025-03-03", "'2025-03-03'", 9801, 0, "999", "null", "SEM EFEITO"),
            mov(90007, 901, "2025-03-05", "null", 9801, 1, "10", "null", "TARIFA PENDENTE"),
            mov(90011, 902, "2025-02-10", "'2025-02-10'", 9802, 2, "300", "null", "ABERTURA"),
            mov(90012, 902, "2025-03-10", "null", 9802, 2, "100", "null", "DEPOSITO"),
            mov(90013, 902, "2025-03-11", "null", 9801, 1, "40", "null", "TARIFA"),
        });
        // Committed, so the rollback that ends each forecast test does not take the accounts and
        // movements away.
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        // Done before any screen is opened, since the tests ask for the forms by class name.
        reports::forms::installReportsForms();
    }
    void TearDown() override
    {
        // Report previews are windows of their own, so they are looked up among the top-level
        // widgets and deleted before the base class tears down. topLevelWidgets() returns a list
        // by value, so deleting a preview does not disturb the loop.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (qobject_cast<platform::ui::ReportPreview*>(w))
                delete w;
        ScreenSuite::TearDown();
    }

    // Shows the main window and then opens the screen. The result is null when the opened form is
    // not a T, which is why callers check it with ASSERT_NE before they use it.
    template <class T>
    T* abreTela(const char* classe)
    {
        mostra();
        return qobject_cast<T*>(abre(QLatin1String(classe)));
    }

    // Selects by the key stored with the entry, not by its text. findData() gives -1 for an
    // unknown key, and the ASSERT then leaves this helper with the selection unchanged while the
    // calling test runs on.
    static void escolhe(QComboBox* c, int chave)
    {
        const int i = c->findData(chave);
        ASSERT_GE(i, 0) << chave;
        c->setCurrentIndex(i);
    }

    // Saves the preview and returns the PDF's text. A refused run hands in null: that is recorded
    // as a failure and gives an empty text, so the caller's later checks fail instead of crashing.
    // ASSERT cannot be used here, as the function returns a value.
    static QString pdfDe(platform::ui::ReportPreview* p, const QString& arquivo)
    {
        EXPECT_NE(p, nullptr);
        if (!p)
            return QString();
        p->saveTo(arquivo);
        // With REL_PNG set, page 1 is also kept as a picture for looking at: REL_PNG=/tmp/rel and
        // extrato.pdf give /tmp/rel.extrato.png.
        if (qEnvironmentVariableIsSet("REL_PNG"))
            testsupport::pdfPageImage(arquivo, 1, 100).save(qEnvironmentVariable("REL_PNG") + QLatin1Char('.')
                                                            + QFileInfo(arquivo).completeBaseName() + QStringLiteral(".png"));
        return testsupport::pdfText(arquivo);
    }

    // Lines of the workbook as LibreOffice reads it (values, not as shown).
    static QStringList csvDe(const QString& xlsx, const QString& pasta)
    {
        // Needs soffice on the search path. The user profile is placed in the given folder, so the
        // conversion neither uses nor alters the profile of whoever runs the tests.
        QProcess soffice;
        soffice.start(QStringLiteral("soffice"),
                      {QStringLiteral("--headless"), QStringLiteral("-env:UserInstallation=file://") + pasta, QStringLiteral("--convert-to"),
                       QStringLiteral("csv:Text - txt - csv (StarCalc):44,34,76,1,,0,false,true,false"), QStringLiteral("--outdir"), pasta,
                       xlsx});
        // Waits up to two minutes. A program that could not be started gives false here as well,
        // and the missing CSV is then reported by the next check.
        EXPECT_TRUE(soffice.waitForFinished(120000));
        QFile csv(pasta + QLatin1Char('/') + QFileInfo(xlsx).completeBaseName() + QStringLiteral(".csv"));
        EXPECT_TRUE(csv.open(QIODevice::ReadOnly)) << csv.fileName().toStdString();
        return QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    // Returns an empty string when the pattern is found, otherwise the pattern and the whole text.
    // Comparing the result with an empty string therefore prints both on failure. Patterns write a
    // gap between columns as " +", which does not cross a line break, so the parts must stand on
    // one line.
    static std::string falta(const QString& texto, const QString& padrao)
    {
        return texto.contains(QRegularExpression(padrao)) ? std::string() : (padrao + QStringLiteral("\n") + texto).toStdString();
    }
};

TEST(TextoSaldoCD, BalanceRuleAndSheetNames)
{
    struct Caso {
        const char* valor;
        const char* texto;
    };
    // The sign goes into the letter and the amount is printed without it. Zero counts as a credit,
    // and one cent below zero is already D.
    for (const Caso& c : std::vector<Caso>{{"1234.56", "1.234,56 C"}, {"-1234.56", "1.234,56 D"}, {"0", "0,00 C"},
                                           {"-0.01", "0,01 D"}, {"1000000", "1.000.000,00 C"}})
        EXPECT_EQ(reports::TextoSaldoCD(valorCC(c.valor)), QString::fromUtf8(c.texto)) << c.valor;

    struct Aba {
        const char* nome;
        const char* aba;
    };
    for (const Aba& a : std::vector<Aba>{{"Extrato de Conta Corrente", "Extrato de Conta Corrente"},
                                         {"Extrato/Conta: [A]*?\\", "Extrato_Conta_ _A____"},
                                         {"'Extrato'", "Extrato"},
                                         {"Extrato de Conta Corrente do Banco Um", "Extrato de Conta Corrente do Ba"},
                                         {"   ", "Plan1"}})
        EXPECT_EQ(reports::NomeAbaPlanilha(QString::fromUtf8(a.nome)), QString::fromUtf8(a.aba)) << a.nome;
}

TEST_F(RelContasCorrentes, StatementPdfBalancesByDay)
{
    auto* t = abreTela<TfrmParRelExtratoContaCorrente>("TfrmParRelExtratoContaCorrente");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->MaskEdit1->text(), QStringLiteral("Extrato de Conta Corrente"));
    EXPECT_EQ(t->DTedt_DTInicial->date(), shared::hoje().addDays(-30));
    // No account: the refusal, for the report and the workbook alike.
    platform::ui::Script::clearShown();
    // Both handlers refuse with the same text, so the list must hold it twice, once for each
    // click.
    EXPECT_EQ(t->btnConfirmarClick(), nullptr);
    EXPECT_TRUE(t->btnGerarPlanilhaClick().isEmpty());
    EXPECT_EQ(testsupport::mensagens(), QStringList(2, QStringLiteral("Informe a Conta Corrente!")));

    escolhe(t->LK_Conta, 901);
    t->DTedt_DTInicial->setDate(QDate(2025, 3, 1));
    t->DTedt_DtFinal->setDate(QDate(2025, 3, 31));
    QTemporaryDir dir;
    const QString texto = pdfDe(t->btnConfirmarClick(), dir.filePath(QStringLiteral("extrato.pdf")));
    // Days are statement dates in this report. The debit total is 200 + 1500 = 1.700,00: the 10.00
    // moved on 05/03 has no statement date and is left out. The available balance of 03/03 does
    // count the 30.00 that never reached the statement: 1000 + 30 + 50 - 200 - 1500 = -620.
    for (const char* padrao : {
             "Conta Corrente: +CONTA BANCO +Banco: +BANCO DO TESTE SA",
             "Extrato de: +01/03/2025 a 31/03/2025 +Agência: +1234-5",
             "Conta: +98765-0",
             // The opening balances on the first page.
             "Saldo do Dia: +1\\.080,00 C +Saldo do Extrato: +1\\.000,00 C",
             // 02/03: the available balance at 28/02, the movement date of the day's last movement.
             "Débito dia +200,00 +Saldo do Dia: +1\\.080,00 C",
             "Crédito dia +50,00 +Saldo do Extrato: +850,00 C",
             // 03/03: both balances negative, printed as absolute values with D.
             "Débito dia +1\\.500,00 +Saldo do Dia: +620,00 D",
             "Crédito dia +0,00 +Saldo do Extrato: +650,00 D",
             "Total de Débitos: +1\\.700,00 +Total de Créditos: +50,00",
         })
        EXPECT_EQ(falta(texto, QString::fromUtf8(padrao)), std::string());
    EXPECT_FALSE(texto.contains(QStringLiteral("SEM EFEITO"))) << "type 0 never takes part";
    EXPECT_FALSE(texto.contains(QStringLiteral("Movimento:"))) << "the child line is off by default";
    // The running balance is the procedure's statement balance at each day's end.
    for (const auto& [dia, saldo] : std::vector<std::pair<QDate, const char*>>{{QDate(2025, 3, 2), "850,00 C"}, {QDate(2025, 3, 3), "650,00 D"}})
        EXPECT_EQ(reports::TextoSaldoCD(reports::SaldoExtratoConta(shared::mainConnection().IBTransaction, 901, dia)), QString::fromUtf8(saldo));

    // The extra line gives the movement date, 01/03, although the row stands under its statement
    // date, 02/03.
    t->ckbImprimirMotivo->setChecked(true);
    const QString comMotivo = pdfDe(t->btnConfirmarClick(), dir.filePath(QStringLiteral("extrato-motivo.pdf")));
    EXPECT_EQ(falta(comMotivo, QStringLiteral("Data: +01/03/2025 +Movimento: +TARIFA")), std::string());

    // An account without a bank prints an empty bank name; an empty period stops.
    escolhe(t->LK_Conta, 902);
    // Checks the heading at its source first; the PDF pattern then demands nothing but blanks
    // between "Banco:" and the end of the line. February is used because the one movement of
    // account 902 with a statement date is on 10/02.
    EXPECT_TRUE(reports::LeCabecalhoConta(shared::mainConnection().IBTransaction, 902).banco.isEmpty());
    t->DTedt_DTInicial->setDate(QDate(2025, 2, 1));
    t->DTedt_DtFinal->setDate(QDate(2025, 2, 28));
    const QString semBanco = pdfDe(t->btnConfirmarClick(), dir.filePath(QStringLiteral("sem-banco.pdf")));
    EXPECT_EQ(falta(semBanco, QStringLiteral("Conta Corrente: +CONTA SEM BANCO +Banco:\\s*\\n")), std::string());
    platform::ui::Script::clearShown();
    t->DTedt_DTInicial->setDate(QDate(2025, 4, 1));
    t->DTedt_DtFinal->setDate(QDate(2025, 4, 30));
    EXPECT_EQ(t->btnConfirmarClick(), nullptr);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.")});
}

// The available balance after each movement costs one procedure call per
// distinct movement date, never one per movement, and no statement of the
// run reads the movements of every account.
TEST_F(RelContasCorrentes, StatementReadsInProportionToTheDates)
{
    // Sixty credits of 1.00 on account 903, which is empty otherwise, so both its opening balances
    // are zero. mod(i, 3) spreads them over the movement dates 1 to 3 April and mod(i, 5) over the
    // statement dates 2 to 6 April, so movements and dates differ widely in number.
    testsupport::execute({"execute block as declare i integer = 0; begin while (i < 60) do begin"
                          " insert into MOV_CONTA (ID_MOV_CONTA, ID_CONTA, DT_MOVIMENTO, DT_EXTRATO, ID_MOTIVO_CONTA, ID_TP_MOV_CONTA,"
                          " VL_MOVIMENTO, DS_HISTORICO) values (91000 + :i, 903, dateadd(mod(:i, 3) day to date '2025-04-01'),"
                          " dateadd(mod(:i, 5) day to date '2025-04-02'), 9801, 2, 1, 'LOTE'); i = i + 1; end end"});
    auto* t = abreTela<TfrmParRelExtratoContaCorrente>("TfrmParRelExtratoContaCorrente");
    ASSERT_NE(t, nullptr);
    escolhe(t->LK_Conta, 903);
    t->DTedt_DTInicial->setDate(QDate(2025, 4, 1));
    t->DTedt_DtFinal->setDate(QDate(2025, 4, 30));
    QTemporaryDir dir;
    long long antes = 0, depois = 0;
    QString texto;
    {
        // The recorder and the two readings of the counter enclose just the report run. The insert
        // above and the delete below would otherwise be measured too.
        platform::db::PlanRecorder planos;
        antes = platform::db::statementsSent();
        texto = pdfDe(t->btnConfirmarClick(), dir.filePath(QStringLiteral("lote.pdf")));
        depois = platform::db::statementsSent();
        // A full scan of a table whose name starts with MOV_ fails the test, and the message shows
        // the statement with its plan.
        for (const auto& [comando, tabelas] : planos.fullScans({QStringLiteral("MOV_")}))
            ADD_FAILURE() << comando.sql.toStdString() << "\n" << comando.plan.toStdString();
    }
    // The movements, the heading, two opening balances, the parameters and
    // three available balances (three movement dates).
    EXPECT_LE(depois - antes, 12);
    EXPECT_EQ(falta(texto, QStringLiteral("Total de Débitos: +0,00 +Total de Créditos: +60,00")), std::string());
    EXPECT_EQ(falta(texto, QStringLiteral("Saldo do Dia: +60,00 C")), std::string());
    // The screens of the run may have committed: the lot goes explicitly.
    testsupport::execute({"delete from MOV_CONTA where ID_MOV_CONTA between 91000 and 91059"});
    // Account 903 has to be empty again for good: the test of all balances expects 0,00 in its
    // three columns.
    shared::mainConnection().IBTransaction.commit();
}

TEST_F(RelContasCorrentes, StatementWorkbookReadBack)
{
    auto* t = abreTela<TfrmParRelExtratoContaCorrente>("TfrmParRelExtratoContaCorrente");
    ASSERT_NE(t, nullptr);
    QTemporaryDir programa;
    // The workbook is written to the Excel folder under the program folder. Pointing that at a
    // temporary folder keeps the test out of the real one; the old path is remembered for the way
    // back.
    const QString antes = platform::programFolder();
    platform::setProgramFolder(programa.path());
    QStringList abertos;
    // Records the path in place of starting a spreadsheet program, so the tests can tell whether a
    // workbook was opened and which one.
    shared::setWorkbookOpener([&abertos](const QString& path) { abertos << path; });
    // A destructor restores both settings even when an ASSERT leaves the test early. The object is
    // declared after abertos and so is destroyed before it, which means the opener's reference to
    // that list never outlives the list.
    struct Restaura {
        QString antes;
        ~Restaura()
        {
            shared::setWorkbookOpener({});
            platform::setProgramFolder(antes);
        }
    } restaura{antes};
    escolhe(t->LK_Conta, 901);

    struct Caso {
        const char* nome;
        QDate inicial, final;
        QString relatorio;
        QString aba;
        QStringList linhas;
    };
    // 40 characters with a separator: a valid file and sheet.
    const QString longo = QStringLiteral("Extrato/Conta Corrente do Banco do Teste");
    ASSERT_EQ(longo.size(), 40);
    // The CSV has the month first: 03/02/2025 is 2 March. Balances stand on the opening and total
    // rows, as plain signed numbers, so the PDF's 650,00 D is -650 here. For the month, 1000 -
    // 1700 + 50 = -650, and the period row repeats the last day's balance. The type 0 movement and
    // the one without a statement date have no row.
    const std::vector<Caso> casos{
        {"one statement date: one day row, the period row with the same balance", QDate(2025, 3, 2), QDate(2025, 3, 2),
         QStringLiteral("Extrato Um Dia"), QStringLiteral("Extrato Um Dia"),
         {QStringLiteral("Data Extrato,Histórico,Documento,Débito,Crédito,Saldo,Movimento,Motivo,Pagador / Favorecido"),
          QStringLiteral(",Saldo Anterior,,,,1000,,,"),
          QStringLiteral("03/02/2025,PAGAMENTO FORNECEDOR,D90003,200,,,03/01/2025,TARIFA,FAVORECIDO UM"),
          QStringLiteral("03/02/2025,DEPOSITO ATRASADO,D90004,,50,,02/28/2025,DEPOSITO,<NÃO INFORMADO>"),
          QStringLiteral(",Total do Dia,,200,50,850,,,"), QStringLiteral(",Total do Período,,200,50,850,,,")}},
        {"the month, a long name with a separator", QDate(2025, 3, 1), QDate(2025, 3, 31), longo,
         QStringLiteral("Extrato_Conta Corrente do Banco"),
         {QStringLiteral("Data Extrato,Histórico,Documento,Débito,Crédito,Saldo,Movimento,Motivo,Pagador / Favorecido"),
          QStringLiteral(",Saldo Anterior,,,,1000,,,"),
          QStringLiteral("03/02/2025,PAGAMENTO FORNECEDOR,D90003,200,,,03/01/2025,TARIFA,FAVORECIDO UM"),
          QStringLiteral("03/02/2025,DEPOSITO ATRASADO,D90004,,50,,02/28/2025,DEPOSITO,<NÃO INFORMADO>"),
          QStringLiteral(",Total do Dia,,200,50,850,,,"),
          QStringLiteral("03/03/2025,RETIRADA GRANDE,D90005,1500,,,03/03/2025,TARIFA,<NÃO INFORMADO>"),
          QStringLiteral(",Total do Dia,,1500,0,-650,,,"), QStringLiteral(",Total do Período,,1700,50,-650,,,")}},
    };
    QTemporaryDir dir;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        t->DTedt_DTInicial->setDate(c.inicial);
        t->DTedt_DtFinal->setDate(c.final);
        t->MaskEdit1->setText(c.relatorio);
        // Unticked, the workbook still writes the movement date and motive.
        t->ckbImprimirMotivo->setChecked(false);
        platform::ui::Script::clearShown();
        const QString caminho = t->btnGerarPlanilhaClick();
        ASSERT_TRUE(QFileInfo::exists(caminho));
        EXPECT_EQ(QFileInfo(caminho).absolutePath(), programa.path() + QStringLiteral("/Excel"));
        EXPECT_EQ(testsupport::mensagens(),
                  QStringList{QStringLiteral("Planilha gerada com sucesso. O Arquivo encontra-se em: ") + caminho});
        // value() gives an empty string for an index outside the list, so a run that opened
        // nothing fails here and does not crash.
        EXPECT_EQ(abertos.value(abertos.size() - 1), caminho);
        // File and sheet follow different limits: the sheet name is cut to 31 characters, while
        // the file keeps all 40, with the separator replaced in both.
        platform::workbook::Reader leitor(caminho);
        EXPECT_EQ(leitor.sheetNames(), QStringList{c.aba});
        EXPECT_EQ(csvDe(caminho, dir.path()), c.linhas);
    }
    EXPECT_TRUE(QFileInfo::exists(programa.path() + QStringLiteral("/Excel/Extrato_Conta Corrente do Banco do Teste.xlsx")));

    // A period without movements: the message, nothing written or opened.
    abertos.clear();
    t->MaskEdit1->setText(QStringLiteral("Abril"));
    t->DTedt_DTInicial->setDate(QDate(2025, 4, 1));
    t->DTedt_DtFinal->setDate(QDate(2025, 4, 30));
    platform::ui::Script::clearShown();
    EXPECT_TRUE(t->btnGerarPlanilhaClick().isEmpty());
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Nenhum Registro Encontrado")});
    EXPECT_TRUE(abertos.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(programa.path() + QStringLiteral("/Excel/Abril.xlsx")));

    // What stands at the workbook's path and cannot be replaced stays as it
    // was, and the run says the file was not made.
    ASSERT_TRUE(QDir().mkpath(programa.path() + QStringLiteral("/Excel/Bloqueado.xlsx/dentro")));
    t->MaskEdit1->setText(QStringLiteral("Bloqueado"));
    t->DTedt_DTInicial->setDate(QDate(2025, 3, 1));
    t->DTedt_DtFinal->setDate(QDate(2025, 3, 31));
    platform::ui::Script::clearShown();
    // A folder with something in it cannot be overwritten by a file. The handler returns an empty
    // path, reports the error and opens nothing, and the folder inside is still there.
    EXPECT_TRUE(t->btnGerarPlanilhaClick().isEmpty());
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Erro na geração do arquivo")});
    EXPECT_TRUE(QFileInfo(programa.path() + QStringLiteral("/Excel/Bloqueado.xlsx/dentro")).isDir());
    EXPECT_TRUE(abertos.isEmpty());
}

TEST_F(RelContasCorrentes, MovementsReportDayBalances)
{
    auto* t = abreTela<TfrmParRelMovimentoContaCorrente>("TfrmParRelMovimentoContaCorrente");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(t->rdb_Movimento->isChecked());
    EXPECT_EQ(t->MaskEdit1->text(), QStringLiteral("Movimentos de Conta Corrente"));
    QTemporaryDir dir;
    struct Caso {
        const char* nome;
        int conta;
        bool pagador;
        std::vector<const char*> padroes;
        std::vector<const char*> ausentes;
    };
    // Days are movement dates here, unlike in the statement report. The credit moved on 28/02
    // therefore falls before the period and is part of the opening 1080, and the debit of 05/03 is
    // in: 200 + 1500 + 10 = 1.710,00. The day balances run 1080 - 200 = 880, then -620, then -630.
    // For account 902 they run 300 + 100 = 400 and 400 - 40 = 360, while the statement balance
    // stays at 300.
    const std::vector<Caso> casos{
        {"by motive, balances day by day; the last day balance is opening + credits - debits", 901, false,
         {"Saldo do Dia: +1\\.080,00 C +Saldo do Extrato: +1\\.000,00 C", "Motivo do Movimento / Histórico",
          "01/03/2025 +TARIFA +D90003 +200,00", "Extrato: +02/03/2025",
          // 01/03: the statement balance at 02/03, the latest statement date printed.
          "Débito dia: +200,00 +Saldo Dia: +880,00 C", "Crédito dia: +0,00 +Saldo Extrato: +850,00 C",
          "Débito dia: +1\\.500,00 +Saldo Dia: +620,00 D", "Crédito dia: +0,00 +Saldo Extrato: +650,00 D",
          // 05/03 has no statement date: the balance stays at 03/03's.
          "Débito dia: +10,00 +Saldo Dia: +630,00 D", "Total de Débitos: +1\\.710,00 +Total de Créditos: +0,00"},
         {"SEM EFEITO", "DEPOSITO ATRASADO"}},
        {"by payee: the payee's name, empty without one", 901, true,
         {"Pagador - Favorecido / Histórico", "01/03/2025 +FAVORECIDO UM +D90003", "03/03/2025 +D90005"}, {"TARIFA +D90003"}},
        {"movements without a statement date show the day before's statement balance", 902, false,
         {"Saldo do Dia: +300,00 C +Saldo do Extrato: +300,00 C", "Crédito dia: +100,00 +Saldo Extrato: +300,00 C",
          "Crédito dia: +0,00 +Saldo Extrato: +300,00 C", "Débito dia: +40,00 +Saldo Dia: +360,00 C"},
         {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        escolhe(t->LK_Conta, c.conta);
        t->DTedit_Dt_inicial->setDate(QDate(2025, 3, 1));
        t->DTedit_Dt_Final->setDate(QDate(2025, 3, 31));
        (c.pagador ? t->rdb_Pagador_Favorecido : t->rdb_Movimento)->setChecked(true);
        // Account and grouping both go into the name, as in mov9010.pdf and mov9011.pdf, so the
        // two runs for account 901 do not share a file.
        const QString texto = pdfDe(t->btnConfirmarClick(), dir.filePath(QStringLiteral("mov%1%2.pdf").arg(c.conta).arg(c.pagador)));
        for (const char* p : c.padroes)
            EXPECT_EQ(falta(texto, QString::fromUtf8(p)), std::string());
        for (const char* p : c.ausentes)
            EXPECT_FALSE(texto.contains(QRegularExpression(QString::fromUtf8(p)))) << p;
    }
}

TEST_F(RelContasCorrentes, BalancesOfEveryAccount)
{
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    // atual counts movements up to the reference date, futuro takes them all, and extrato goes by
    // statement date. At 03/03 account 901 thus has -620, then -630 with the debit of 05/03, and
    // -650.
    const auto saldos = reports::SaldosContasCorrentes(tr, QDate(2025, 3, 3));
    QStringList nomes;
    for (const auto& s : saldos)
        nomes << s.nome;
    EXPECT_EQ(nomes, (QStringList{QStringLiteral("CONTA BANCO"), QStringLiteral("CONTA SEM BANCO"), QStringLiteral("CONTA VAZIA")}));
    // An ASSERT, because the lines below index into the list.
    ASSERT_EQ(saldos.size(), 3u);
    EXPECT_EQ(saldos[0].atual, valorCC("-620"));
    EXPECT_EQ(saldos[0].futuro, valorCC("-630"));
    EXPECT_EQ(saldos[0].extrato, valorCC("-650"));
    EXPECT_EQ(saldos[2].futuro, Decimal());
    // The future balance counts every movement, whatever the reference date.
    const auto antes = reports::SaldosContasCorrentes(tr, QDate(2025, 1, 1));
    for (size_t i = 0; i < saldos.size(); ++i)
        EXPECT_EQ(antes[i].futuro, saldos[i].futuro) << i;
    // On 1 January nothing had moved yet, so the current balance is zero while the future one is
    // unchanged.
    EXPECT_EQ(antes[0].atual, Decimal());

    auto* t = abreTela<TfrmParRelSaldoContaCorrentes>("TfrmParRelSaldoContaCorrentes");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->edtDtReferencia->date(), shared::hoje());
    t->edtDtReferencia->setDate(QDate(2025, 3, 3));
    // With the name left empty, the report prints its own standard title, the first text looked
    // for below.
    t->edtNmRelatorio->clear();
    QTemporaryDir dir;
    const QString texto = pdfDe(t->btnConfirmarClick(), dir.filePath(QStringLiteral("saldos.pdf")));
    // Account 903 appears although it has no movements. The totals add the three accounts with
    // their signs: -620 + 300 = -320, -630 + 360 = -270 and -650 + 300 = -350.
    for (const char* p : {"Relatório de Saldo das Contas Correntes", "Data de Referência: +03/03/2025",
                          "CONTA BANCO +-620,00 +-630,00 +-650,00", "CONTA SEM BANCO +300,00 +360,00 +300,00",
                          "CONTA VAZIA +0,00 +0,00 +0,00", "Total +-320,00 +-270,00 +-350,00"})
        EXPECT_EQ(falta(texto, QString::fromUtf8(p)), std::string());
    // No reference date.
    t->edtDtReferencia->setDate(t->edtDtReferencia->minimumDate());
    platform::ui::Script::clearShown();
    // A date field cannot be empty, so its minimum date stands for a blank one, and the run is
    // refused.
    EXPECT_EQ(t->btnConfirmarClick(), nullptr);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe a Data de Referência!")});
}

TEST_F(RelContasCorrentes, MovementsByMotive)
{
    auto* t = abreTela<TfrmParRelMovCC_P_Motivo>("TfrmParRelMovCC_P_Motivo");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->EdtNmRelatorio->text(), QStringLiteral("Movimentos por Motivo"));
    platform::ui::Script::clearShown();
    // The first click lacks both choices but reports the account alone; the motive is asked for
    // once the account is set. The list below fixes that order.
    EXPECT_EQ(t->btnConfirmarClick(), nullptr);
    escolhe(t->RxDbLkpContaCorrente, 901);
    EXPECT_EQ(t->btnConfirmarClick(), nullptr);
    EXPECT_EQ(testsupport::mensagens(),
              (QStringList{QStringLiteral("Informe a Conta Corrente."), QStringLiteral("Informe o Motivo do Movimento.")}));
    escolhe(t->RxDBLookupCombo2, 9801);
    // The handler is called directly after the choice; it puts the motive's name into the report
    // title.
    t->RxDBLookupCombo2Change();
    EXPECT_EQ(t->EdtNmRelatorio->text(), QStringLiteral("Relatório de TARIFA"));
    t->DateEdit1->setDate(QDate(2025, 3, 1));
    t->DateEdit2->setDate(QDate(2025, 3, 31));
    // Another screen, then back to this one: the typed period stays.
    auto* sub = qobject_cast<QMdiSubWindow*>(t->parentWidget());
    ASSERT_NE(sub, nullptr);
    ASSERT_NE(abreTela<TfrmParRelSaldoContaCorrentes>("TfrmParRelSaldoContaCorrentes"), nullptr);
    // Going back to the first window raises the activation events a user's click would. They are
    // processed before the dates are compared, so a handler that reset the period would be caught.
    sub->mdiArea()->setActiveSubWindow(sub);
    QApplication::processEvents();
    EXPECT_EQ(t->DateEdit1->date(), QDate(2025, 3, 1));
    EXPECT_EQ(t->DateEdit2->date(), QDate(2025, 3, 31));
    QTemporaryDir dir;
    const QString texto = pdfDe(t->btnConfirmarClick(), dir.filePath(QStringLiteral("motivo.pdf")));
    // The period goes by movement date and takes each movement of the motive, including the type 0
    // one that the other reports leave out: 200 + 1500 + 999 + 10 = 2.709,00 in 4 rows. The debit
    // of 05/03 has one date on its line, as it is not on the statement.
    for (const char* p : {"Relatório de TARIFA", "Motivo do Movimento: +TARIFA", "Movimentos de +01/03/2025 a 31/03/2025",
                          "01/03/2025 +02/03/2025 +PAGAMENTO FORNECEDOR +D90003 +200,00", "05/03/2025 +TARIFA PENDENTE +D90007 +10,00",
                          "03/03/2025 +03/03/2025 +SEM EFEITO +D90006 +999,00", "Qtde Total: +4 +Valor Total: +2\\.709,00"})
        EXPECT_EQ(falta(texto, QString::fromUtf8(p)), std::string());

    // An empty period prints the heading, no count and a zero total.
    t->DateEdit1->setDate(QDate(2025, 5, 1));
    t->DateEdit2->setDate(QDate(2025, 5, 31));
    const QString vazio = pdfDe(t->btnConfirmarClick(), dir.filePath(QStringLiteral("motivo-vazio.pdf")));
    EXPECT_EQ(falta(vazio, QStringLiteral("Qtde Total: +Valor Total: +0,00")), std::string());
}

// Own company 971 (974 another); debtor 972, creditor 973; situation 9821.
// Open documents: overdue before 10/06/2025 a receivable of 500.00 (01/06),
// a payable of 200.00 (05/06), a receivable of 100.00 of company 974 and a
// receivable to be confirmed of 70.00 (02/06); due from 10/06 a receivable
// of 300.00 and a payable of 120.00 (10/06), a payable to be confirmed of
// 80.00 (12/06), a receivable to be confirmed of 60.00 and a receivable of
// 40.00 in situation 9821 (15/06). A settled receivable of 999.00 never
// counts.
class FluxoCaixaPrevisto : public RelContasCorrentes {
protected:
    // Runs before each test and does not commit, so the documents vanish with the rollback in
    // TearDown.
    void SetUp() override
    {
        RelContasCorrentes::SetUp();
        // tipo is 1 for a payable, 2 for a receivable, and 3 and 4 for the same two still to be
        // confirmed. baixa must bring its own quotes when it is a date; left at null, the document
        // is open. The amount fills both VL_DOCUMENTO and VL_BAIXA.
        const auto doc = [](int id, int tipo, int empresa, int pessoa, const char* vencto, const char* valor, const char* situacao,
                            const char* baixa = "null") {
            return QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA,"
                                  " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA,"
                                  " DS_HISTORICO) values (%1, 'F%1', %2, %3, %4, 9811, '2025-01-01', '%5', %6, %7, %7, %8, 'HIST F%1')")
                .arg(id)
                .arg(tipo)
                .arg(pessoa)
                .arg(empresa)
                .arg(QLatin1String(vencto), QLatin1String(baixa), QLatin1String(valor), QLatin1String(situacao));
        };
        // The documents are cleared so that no others enter the sums. The master rows use update
        // or insert, which also works when an earlier run's commit has left them in place.
        testsupport::execute({
            "delete from MOV_FINANCEIRO",
            "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (971, 'EMPRESA FLUXO', 'EMPRESA FLUXO', 'S') matching (ID_PESSOA)",
            "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (974, 'OUTRA EMPRESA', 'OUTRA EMPRESA', 'S') matching (ID_PESSOA)",
            "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (972, 'CLIENTE FLUXO', 'CLIENTE FLUXO') matching (ID_PESSOA)",
            "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (973, 'FORNECEDOR FLUXO', 'FORNECEDOR FLUXO') matching (ID_PESSOA)",
            "update or insert into TAB_SITUACAO_COBRANCA (ID_SITUACAO_COBRANCA, DS_SITUACAO_COBRANCA) values (9821, 'PROTESTADO') matching (ID_SITUACAO_COBRANCA)",
            "update or insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO) values (9811, 'ALUGUEL FLUXO', 1) matching (ID_MOTIVO_FINANC)",
        });
        // 810 is due on 11/06, inside the tested period, so its settlement date is the one thing
        // that keeps its 999 out.
        testsupport::execute({
            doc(801, 2, 971, 972, "2025-06-01", "500", "0"), doc(802, 1, 971, 973, "2025-06-05", "200", "0"),
            doc(803, 2, 974, 972, "2025-06-05", "100", "0"), doc(804, 4, 971, 972, "2025-06-02", "70", "0"),
            doc(805, 2, 971, 972, "2025-06-10", "300", "0"), doc(806, 1, 971, 973, "2025-06-10", "120", "0"),
            doc(807, 3, 971, 973, "2025-06-12", "80", "0"), doc(808, 4, 971, 972, "2025-06-15", "60", "0"),
            doc(809, 2, 971, 972, "2025-06-15", "40", "9821"), doc(810, 2, 971, 972, "2025-06-11", "999", "0", "'2025-06-11'"),
        });
    }
    void TearDown() override
    {
        // Comes before the base class's TearDown, while the shared connection is still in the
        // state the test left it in.
        shared::mainConnection().IBTransaction.rollback();
        RelContasCorrentes::TearDown();
    }

    // Runs the report's own selection and SQL and returns the document numbers in the order they
    // are read, so a case checks both the filter and the sorting.
    static QStringList documentos(const reports::OpcoesFluxoCaixaPrevisto& o)
    {
        const reports::SelecaoFinanceira s = reports::SelecaoFluxoCaixaPrevisto(o);
        QStringList r;
        for (platform::db::Rows q = platform::db::open(shared::mainConnection().IBTransaction, reports::SqlFluxoCaixaPrevisto(s), s.parametros);
             q; q.next())
            r << q["NO_DOCUMENTO"].asString().trimmed();
        return r;
    }
};

TEST_F(FluxoCaixaPrevisto, OpeningBalanceUnderTheListingsFilters)
{
    struct Caso {
        const char* nome;
        std::function<void(reports::OpcoesFluxoCaixaPrevisto&)> ajusta;
        const char* saldo;
        QStringList lista;
    };
    // For company 971 the opening is what was overdue before 10/06: 500 - 200 = 300. Ticking the
    // types to be confirmed adds 70, and every company adds 974's 100, whose document is too early
    // for the list. Person 973 has just the payable, so -200. No overdue document is in situation
    // 9821, hence 0 there. With a blank start the overdue documents move into the list and the
    // opening is 0.
    const std::vector<Caso> casos{
        {"period of company 971", [](auto&) {}, "300", {"F805", "F806", "F809"}},
        {"blank start: everything due up to the end, opening 0", [](auto& o) { o.inicial = QDate(); }, "0",
         {"F801", "F802", "F805", "F806", "F809"}},
        {"types 3 and 4 only when ticked", [](auto& o) { o.aConfirmar = true; }, "370", {"F805", "F806", "F807", "F808", "F809"}},
        {"every company", [](auto& o) { o.empresa = 0; }, "400", {"F805", "F806", "F809"}},
        {"one person", [](auto& o) { o.pessoa = 973; }, "-200", {"F806"}},
        {"a situation marked to ignore; documents without one stay", [](auto& o) { o.ignorar = {9821}; }, "300", {"F805", "F806"}},
        {"a chosen situation makes the marks irrelevant", [](auto& o) { o.situacao = 9821; o.ignorar = {9821}; }, "0", {"F809"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // New options for each case, so one case's change does not reach the next.
        reports::OpcoesFluxoCaixaPrevisto o;
        o.inicial = QDate(2025, 6, 10);
        o.final = QDate(2025, 6, 20);
        o.empresa = 971;
        c.ajusta(o);
        EXPECT_EQ(reports::SaldoInicialFluxoCaixaPrevisto(shared::mainConnection().IBTransaction, o), valorCC(c.saldo));
        EXPECT_EQ(documentos(o), c.lista);
    }
}

TEST_F(FluxoCaixaPrevisto, ReportAndWorkbook)
{
    // A Friday is its own answer, and the day after it has the longest way to go, six days.
    EXPECT_EQ(TfrmParRelFluxoCaixaPrevisto::ProximaSextaFeira(QDate(2025, 6, 13)), QDate(2025, 6, 13));  // Friday
    EXPECT_EQ(TfrmParRelFluxoCaixaPrevisto::ProximaSextaFeira(QDate(2025, 6, 14)), QDate(2025, 6, 20));  // Saturday
    EXPECT_EQ(TfrmParRelFluxoCaixaPrevisto::ProximaSextaFeira(QDate(2025, 6, 15)), QDate(2025, 6, 20));  // Sunday
    EXPECT_EQ(TfrmParRelFluxoCaixaPrevisto::ProximaSextaFeira(QDate(2025, 6, 9)), QDate(2025, 6, 13));   // Monday

    auto* t = abreTela<TfrmParRelFluxoCaixaPrevisto>("TfrmParRelFluxoCaixaPrevisto");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->MaskEdit1->text(), QStringLiteral("Fluxo de Caixa"));
    EXPECT_TRUE(TfrmParRelFinanceiro::dataEmBranco(t->dtInicial));
    // The default end depends on today's date, so it is compared through the rule just checked and
    // not with a fixed day.
    EXPECT_EQ(t->dtFinal->date(), TfrmParRelFluxoCaixaPrevisto::ProximaSextaFeira(shared::hoje()));
    t->dtInicial->setDate(QDate(2025, 6, 10));
    t->dtFinal->setDate(QDate(2025, 6, 20));
    t->lkEmpresa->setKeyValue(971);
    t->CheckBox1->setChecked(true);
    t->chkHistorico->setChecked(true);
    QTemporaryDir dir;
    const QString texto = pdfDe(t->BitBtn1Click(), dir.filePath(QStringLiteral("fluxo.pdf")));
    // On 10/06, 300 - 120 = 180 is added to the opening 300 and gives 480; the 40 of 15/06 makes
    // 520. The period's totals give the same end: 300 + 340 - 120 = 520.
    for (const char* p : {"Vencimento de 10/06/2025 a 20/06/2025", "Saldo Inicial +300,00",
                          "Saldo do Dia +180,00 +Saldo Acumulado +480,00", "Saldo do Dia +40,00 +Saldo Acumulado +520,00",
                          "Total do Período +120,00 +340,00", "Saldo Final +520,00", "Histórico: +HIST F805"})
        EXPECT_EQ(falta(texto, QString::fromUtf8(p)), std::string());
    // Each amount only under its side's column.
    const QStringList linhas = texto.split(QLatin1Char('\n'));
    // The position just past "A Pagar" (7 characters) in the heading line marks the border between
    // the two amount columns. The ASSERT below stops the test if no line held both headings.
    int fimPagar = -1;
    for (const QString& l : linhas)
        if (const int i = l.indexOf(QStringLiteral("A Pagar")); i >= 0 && l.contains(QStringLiteral("A Receber")))
            fimPagar = i + 7;
    ASSERT_GT(fimPagar, 0);
    for (const auto& [doc, valor, receber] : std::vector<std::tuple<const char*, const char*, bool>>{
             {"F805", "300,00", true}, {"F806", "120,00", false}, {"F809", "40,00", true}}) {
        // The number must stand as a whole word, and the history line, which repeats it, is passed
        // over.
        const auto linha = std::find_if(linhas.begin(), linhas.end(), [d = doc](const QString& l) {
            return l.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(QLatin1String(d)))) && !l.contains(QStringLiteral("HIST"));
        });
        ASSERT_NE(linha, linhas.end()) << doc;
        // Amounts are judged by where they end. One that ends more than 3 characters past the
        // heading's end belongs to the receivable side; the margin allows for small shifts in the
        // extracted text. A single amount on the line shows that the other column is blank.
        const int fim = int(linha->lastIndexOf(QLatin1String(valor))) + int(qstrlen(valor));
        EXPECT_EQ(linha->count(QRegularExpression(QStringLiteral("\\d,\\d\\d"))), 1) << linha->toStdString();
        EXPECT_EQ(fim > fimPagar + 3, receber) << linha->toStdString() << " " << fimPagar;
    }

    // The blank start date: "Vencimento de " straight before " a ".
    t->dtInicial->setDate(t->dtInicial->minimumDate());
    t->CheckBox1->setChecked(false);
    const QString semInicio = pdfDe(t->BitBtn1Click(), dir.filePath(QStringLiteral("fluxo-sem-inicio.pdf")));
    EXPECT_EQ(falta(semInicio, QStringLiteral("Vencimento de +a 20/06/2025")), std::string());
    EXPECT_EQ(falta(semInicio, QStringLiteral("Saldo Inicial +0,00")), std::string());
    // The end is the same as with a start date: the overdue 500 - 200 is now listed and no longer
    // part of the opening, so 0 + 300 + 300 - 120 + 40 = 520.
    EXPECT_EQ(falta(semInicio, QStringLiteral("Saldo Final +520,00")), std::string());
    EXPECT_FALSE(semInicio.contains(QStringLiteral("Saldo do Dia")));

    // The workbook of the same selection.
    t->dtInicial->setDate(QDate(2025, 6, 10));
    QTemporaryDir programa;
    const QString antes = platform::programFolder();
    platform::setProgramFolder(programa.path());
    QStringList abertos;
    shared::setWorkbookOpener([&abertos](const QString& path) { abertos << path; });
    // Declared after abertos and programa, so the real settings are back before the list and the
    // temporary folder go.
    struct Restaura {
        QString antes;
        ~Restaura()
        {
            shared::setWorkbookOpener({});
            platform::setProgramFolder(antes);
        }
    } restaura{antes};
    t->MaskEdit1->setText(QStringLiteral("Fluxo/de Caixa de Junho da Empresa Fluxo"));
    const QString caminho = t->BitBtn2Click();
    ASSERT_TRUE(QFileInfo::exists(caminho));
    EXPECT_EQ(caminho, programa.path() + QStringLiteral("/Excel/Fluxo_de Caixa de Junho da Empresa Fluxo.xlsx"));
    EXPECT_EQ(abertos, QStringList{caminho});
    // The progress bar must be hidden again once the workbook is written.
    EXPECT_FALSE(t->PrgBProgressao->isVisible());
    // Unlike the PDF, the workbook puts 0 on the side that does not apply. It has a total row but
    // no opening or day balances.
    EXPECT_EQ(csvDe(caminho, dir.path()),
              (QStringList{QStringLiteral("Vencimento,Documento,Credor/Devedor,A Pagar,A Receber,Motivo,Historico"),
                           QStringLiteral("06/10/2025,F805,CLIENTE FLUXO,0,300,ALUGUEL FLUXO,HIST F805"),
                           QStringLiteral("06/10/2025,F806,FORNECEDOR FLUXO,120,0,ALUGUEL FLUXO,HIST F806"),
                           QStringLiteral("06/15/2025,F809,CLIENTE FLUXO,0,40,ALUGUEL FLUXO,HIST F809"),
                           QStringLiteral(",,Total do Período: ,120,340,,")}));
    // Replacing it asks first; No keeps the file as it was.
    responde(platform::ui::No);
    platform::ui::Script::clearShown();
    EXPECT_THROW(t->BitBtn2Click(), platform::SilentAbort);
    EXPECT_EQ(testsupport::mensagens().size(), 1);
    // Still the one path from the first run: the refused one opened nothing.
    EXPECT_EQ(abertos.size(), 1);
}

}  // namespace

namespace {

// "Saldo Inicial" heads the forecast's first page only; the later pages'
// heading is shorter and nothing of it is cut.
TEST_F(FluxoCaixaPrevisto, OpeningBalanceOnTheFirstPageOnlyAndTheShortcut)
{
    // 120 receivables of 1.00 for person 972, all due on 1 July, are enough to push the report
    // past one page. DT_BAIXA is not given, so they are open although VL_BAIXA is filled. They are
    // not committed and go with the test's rollback.
    testsupport::execute({"execute block as declare i integer = 0; begin while (i < 120) do begin"
                          " insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_TP_MOV_FINANC, ID_PESSOA, ID_EMPRESA,"
                          " ID_MOTIVO_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA) values (2000 + :i, 'P' || :i,"
                          " 2, 972, 971, 9811, '2025-01-01', '2025-07-01', 1, 1, 0); i = i + 1; end end"});
    mostra();
    // The control panel's shortcut presets the person.
    auto* t = qobject_cast<TfrmParRelFluxoCaixaPrevisto*>(abre(QStringLiteral("TfrmParRelFluxoCaixaPrevisto"), "lkCredor"));
    ASSERT_NE(t, nullptr);
    t->lkCredor->setKeyValue(972);
    EXPECT_EQ(t->lkCredor->currentText(), QStringLiteral("CLIENTE FLUXO"));
    // The person set on the control must reach the options from which the report selects.
    EXPECT_EQ(t->opcoes().pessoa, 972);
    t->dtInicial->setDate(QDate(2025, 6, 10));
    // The end date is the day the lot falls due, so the sum on the last page also shows that this
    // day is included.
    t->dtFinal->setDate(QDate(2025, 7, 1));
    t->chkHistorico->setChecked(true);
    QTemporaryDir dir;
    const QString arquivo = dir.filePath(QStringLiteral("fluxo-paginas.pdf"));
    pdfDe(t->BitBtn1Click(), arquivo);
    // An ASSERT, since page 2 is read below and must exist.
    ASSERT_GE(testsupport::pdfInfo(arquivo).value(QStringLiteral("Pages")).toInt(), 2);
    // No company is chosen, so 974's overdue 100 joins the 500; the overdue 70 is still to be
    // confirmed and stays out.
    EXPECT_EQ(falta(testsupport::pdfPageText(arquivo, 1), QStringLiteral("Saldo Inicial +600,00")), std::string());
    const QString segunda = testsupport::pdfPageText(arquivo, 2);
    EXPECT_FALSE(segunda.contains(QStringLiteral("Saldo Inicial")));
    EXPECT_TRUE(segunda.contains(QStringLiteral("Credor - Devedor"))) << segunda.toStdString();
    EXPECT_TRUE(segunda.contains(QStringLiteral("Centro de Custo:"))) << segunda.toStdString();
    // The person's overdue 500 and 100 (both companies), then 300 + 40 + 120 of them.
    const QString ultima = testsupport::pdfPageText(arquivo, testsupport::pdfInfo(arquivo).value(QStringLiteral("Pages")).toInt());
    EXPECT_EQ(falta(ultima, QStringLiteral("Saldo Final +1\\.060,00")), std::string());
}

}  // namespace
