/*
 * Exercises two statement screens and the windows they open, on a real test database and with
 * simulated clicks and keys. The fixture commits one account and builds an in-memory statement.
 * The first test hands that statement to the divergence search, and the rules test copies it into
 * the import screen, so neither reads an OFX file. Screens are opened by class name through the
 * suite's main window and then looked up as its children, so a null lookup means that the window
 * did not open. Tests that reach a register create the global finance data module first and keep
 * it alive until the windows that read it have gone.
 */
#include "banking/UnImportaOFX.h"
#include "banking/forms/BankingForms.h"
#include "banking/forms/UnConverteHistoricoConta.h"
#include "banking/forms/UnParIncluirMovimentosFinanceirosOFX.h"
#include "banking/forms/UnProcurarDivergenciasArquivoOFX.h"
#include "finance/forms/UnCadastroContasCorrentes.h"
#include "data/UnDmFinanceiro.h"
#include "finance/UnRegrasContaCorrente.h"
#include "finance/forms/FinanceForms.h"
#include "finance/forms/UnTransferenciaEntreContaCorrente.h"
#include "platform/core/Decimal.h"
#include "shared/MainConnection.h"
#include "shared/UnProgresso.h"
#include "support/TestDatabase.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QToolButton>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::Decimal;

// Account 1 (the suite's tests share the database); a statement of three lines: two credits of 50,00 on
// 06/03/2026 with different histories and a debit of 20,00, no document.
class DivergenciasOFXTela : public testsupport::ScreenSuite {
protected:
    // Runs before each test. The person and the account are written with "update or insert ...
    // matching", so a repeat over the shared database updates row 1 instead of failing on a
    // duplicate key.
    void SetUp() override
    {
        ScreenSuite::SetUp();
        testsupport::execute({
            QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA)"
                           " values (1, 'MATRIZ LTDA', 'MATRIZ', 'S') matching (ID_PESSOA)"),
            QStringLiteral("update or insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO) values (1, 'BANCO X', 1, '001')"
                           " matching (ID_CONTA)"),
        });
        // Ends the main connection's transaction, so that what the screens read later belongs to
        // one begun after these rows were written.
        shared::mainConnection().IBTransaction.commit();
        // Both form sets are installed before the main window is shown and before a test calls
        // abre, which is given a class name as text and not a type.
        finance::forms::installFinanceForms();
        banking::forms::installBankingForms();
        mostra();
        mw->resize(1366, 768);
        banking::PreparaLinhasOFX(linhas);
        const QDate dia(2026, 3, 6);
        // Values go in by position, so their order must match the fields that PreparaLinhasOFX has
        // just prepared. The history fills both the second and the last position, the document
        // stays empty, and the amount is parsed from text as a Decimal, which keeps 50.00 exact.
        // The fromUtf8 calls are needed for the accents in "Crédito" and "Débito".
        auto linha = [&](const char* historico, const char* valor, const char* tipo) {
            linhas.append({dia, QString::fromUtf8(historico), QVariant::fromValue(Decimal::fromSql(QLatin1String(valor))),
                           QString::fromUtf8(tipo), QString(), 0, QStringLiteral("001"), QString::fromUtf8(historico)});
        };
        linha("DEPOSITO LOJA", "50.00", "Crédito");
        linha("DEPOSITO FILIAL", "50.00", "Crédito");
        linha("TARIFA", "20.00", "Débito");
    }
    // The statement under test, filled again for each test because the test framework builds a new
    // fixture object every time.
    platform::db::MemoryTable linhas;
};

TEST_F(DivergenciasOFXTela, ProgressoEHistoricoDaLinhaEscolhida)
{
    auto* tela = qobject_cast<TfrmProcurarDivergenciasArquivoOFX*>(abre(QStringLiteral("TfrmProcurarDivergenciasArquivoOFX")));
    ASSERT_NE(tela, nullptr);
    // The account and the period must be set before the search runs. The interval covers the whole
    // of March, so the three lines of 06/03/2026 fall inside it.
    tela->it_iIDContaCorrente = 1;
    tela->it_dDataInicial = QDate(2026, 3, 1);
    tela->it_dDataFinal = QDate(2026, 3, 31);

    // The progress window: shown, one stage after the other, closed.
    struct Registro : shared::ProgressDisplay {
        QStringList eventos;
        void show() override { eventos << QStringLiteral("show"); }
        void setUp(const QString& caption, const QString& title, const QString& footer, int, int) override
        {
            eventos << caption + QLatin1Char('|') + title + QLatin1Char('|') + footer;
        }
        void step() override {}
        void close() override { eventos << QStringLiteral("close"); }
    } registro;
    // The recorder lives on this test's stack, so the previous display is kept and put back
    // straight after the search, ahead of the checks. The global pointer then never outlives the
    // object, even if a later ASSERT leaves the test early.
    shared::ProgressDisplay* anterior = shared::progressDisplay(shared::ProgressKind::Process);
    shared::setProgressDisplay(shared::ProgressKind::Process, &registro);
    tela->pc_ProcurarDivergenciaArquivoOFX(linhas);
    shared::setProgressDisplay(shared::ProgressKind::Process, anterior);
    const QString rodape = QStringLiteral("|Aguarde o processamento...");
    // The whole list is compared, so a stage that is lost, repeated or out of order fails.
    // "Agrupando registros..." is expected twice in a row, and step() records nothing, which keeps
    // the number of rows handled out of the comparison.
    EXPECT_EQ(registro.eventos, (QStringList{QStringLiteral("show"),
                                             QStringLiteral("Aguarde ...|Criando tabela temporária...") + rodape,
                                             QStringLiteral("Aguarde ...|Agrupando registros...") + rodape,
                                             QStringLiteral("Aguarde ...|Agrupando registros...") + rodape,
                                             QStringLiteral("Aguarde ...|Criando tabela temporária de movimentos capturados OFX...") + rodape,
                                             QStringLiteral("Aguarde ...|Criando tabela temporária de movimentos capturados do Movimento "
                                                            "Financeiro...") +
                                                 rodape,
                                             QStringLiteral("close")}));
    // Groups are counted here, not lines: the two credits of 50,00 share date, type and value and
    // make one group, the debit of 20,00 makes the other, so three lines give 2.
    EXPECT_EQ(tela->lblDivergenciaEncontrada->text(), QStringLiteral("Divergências encontradas: 2"));
    QApplication::processEvents();

    // The credit group (ordered by date, type and value: "Crédito" first)
    // holds both deposits; the second one chosen by keyboard gives its
    // history to the transfer.
    ASSERT_EQ(tela->lblMovimentosCapturadosOFX->text(), QStringLiteral("2"));
    tela->dbGridMovimentosCapturadosOFX->setFocus();
    // Row 0 is made current first, so that a single Key_Down has a known start and must end on row
    // 1. The key press follows the path a user takes, where selecting row 1 directly would skip
    // the grid's keyboard handling.
    tela->dbGridMovimentosCapturadosOFX->setCurrentIndex(tela->dbGridMovimentosCapturadosOFX->model()->index(0, 0));
    QTest::keyClick(tela->dbGridMovimentosCapturadosOFX, Qt::Key_Down);
    const QString escolhida =
        tela->dbGridMovimentosCapturadosOFX->model()->index(tela->dbGridMovimentosCapturadosOFX->currentIndex().row(), 0).data().toString();
    ASSERT_EQ(tela->dbGridMovimentosCapturadosOFX->currentIndex().row(), 1);
    tela->btnIncluirTransferenciaConta->click();
    QApplication::processEvents();
    auto* transferencia = mw->findChild<TfrmTransferenciaEntreContaCorrente*>();
    ASSERT_NE(transferencia, nullptr);
    // The first check ties the transfer to the text in column 0 of the current row. The second
    // fixes which row that is: "DEPOSITO LOJA" here would mean that the screen took the group's
    // first line and ignored the selection.
    EXPECT_EQ(transferencia->edtHistorico->text(), escolhida);
    EXPECT_EQ(transferencia->edtHistorico->text(), QStringLiteral("DEPOSITO FILIAL"));
}

// The statement import reaches the account's register from beside the
// account: consult the chosen one, include one when the firm has none (the
// register already open is brought to the front, not opened twice); the
// file's name shows without its folder.
TEST_F(DivergenciasOFXTela, ImportacaoConsultaEIncluiContaCorrente)
{
    // The accounts' register reads the finance data module, made at start-up.
    struct ModuloFinanceiro {
        ModuloFinanceiro()
        {
            dmFinanceiro = new TdmFinanceiro;
            finance::InstalaRegrasContaCorrente(*dmFinanceiro);
        }
        ~ModuloFinanceiro()
        {
            delete dmFinanceiro;
            dmFinanceiro = nullptr;
        }
    } modulo;
    // A new database lists both buttons, so a group can be granted them.
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  testsupport::installedDatabase(),
                  QStringLiteral("select count(*) from SIS_COMPONENTE c join SIS_FORMULARIO f on f.ID_FORM = c.ID_FORM"
                                 " where f.NM_FORM = 'frmParIncluirMovimentosFinanceirosOFX'"
                                 " and c.NM_COMPONENTE in ('btnConsultarContaCorrente', 'btnIncluirContaCorrente')")),
              QStringLiteral("2"));
    auto* tela =
        qobject_cast<TfrmParIncluirMovimentosFinanceirosOFX*>(abre(QStringLiteral("TfrmParIncluirMovimentosFinanceirosOFX")));
    ASSERT_NE(tela, nullptr);
    QApplication::processEvents();
    ASSERT_NE(tela->btnConsultarContaCorrente, nullptr);
    EXPECT_EQ(tela->btnConsultarContaCorrente->toolTip(), QStringLiteral("Consultar Conta Corrente"));
    EXPECT_EQ(tela->btnIncluirContaCorrente->toolTip(), QStringLiteral("Incluir Conta Corrente"));

    // No account chosen: consulting opens nothing.
    tela->btnConsultarContaCorrente->click();
    QApplication::processEvents();
    EXPECT_EQ(mw->findChild<TfrmCadastroContasCorrentes*>(), nullptr);

    // Nothing was chosen until now, so one Key_Down moves the combo to its first account.
    // currentData holds the account's ID_CONTA, which is what the later consultation is checked
    // against.
    tela->lkContaCorrente->setFocus();
    QTest::keyClick(tela->lkContaCorrente, Qt::Key_Down);
    ASSERT_EQ(tela->lkContaCorrente->currentData().toInt(), 1);
    // The path is typed key by key so that the name field follows the edit. The test creates no
    // such file: the text alone is enough for "extrato-marco.ofx" to appear.
    tela->fedtArquivo->setFocus();
    QTest::keyClicks(tela->fedtArquivo, QDir(pasta).filePath(QStringLiteral("extrato-marco.ofx")));
    EXPECT_EQ(tela->edtNomeArquivo->text(), QStringLiteral("extrato-marco.ofx"));
    tela->grab().save(QDir(pasta).filePath(QStringLiteral("conciliacao-ofx.png")));
    // A second copy of the screenshot is saved only when ERP_TELAS_PNG names a folder that exists
    // or can be created; otherwise the picture stays in the test's own folder.
    if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
        tela->grab().save(QDir(outra).filePath(QStringLiteral("conciliacao-ofx.png")));

    tela->btnConsultarContaCorrente->click();
    QApplication::processEvents();
    auto* cadastro = mw->findChild<TfrmCadastroContasCorrentes*>();
    ASSERT_NE(cadastro, nullptr);
    // The data set must be present and open before a field is read from it, hence an ASSERT ahead
    // of the two checks on account 1.
    ASSERT_TRUE(cadastro->dsPadrao->dataSet() && cadastro->dsPadrao->dataSet()->active());
    EXPECT_EQ(cadastro->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_CONTA")).asInteger(), 1);
    EXPECT_EQ(cadastro->findChild<QLineEdit*>(QStringLiteral("NM_CONTA"))->text(), QStringLiteral("BANCO X"));

    tela->btnIncluirContaCorrente->click();
    QApplication::processEvents();
    EXPECT_EQ(mw->findChildren<TfrmCadastroContasCorrentes*>().size(), 1);
    // The register goes before the data module it reads.
    for (QWidget* w : mw->findChildren<TfrmCadastroContasCorrentes*>())
        w->close();
    // The lookup after this must find no register. The data module's owner is destroyed when the
    // test body ends, so a register still present then would hold on to a deleted module.
    testsupport::liberaFechadas();
    EXPECT_EQ(mw->findChild<TfrmCadastroContasCorrentes*>(), nullptr);
}

}  // namespace

// "Editar as Regras de Identificação" opens the rules of the line's bank in
// the table view, whether a rule's code was typed "1" or "001"; another
// bank's rules stay out.
TEST_F(DivergenciasOFXTela, RegrasDoBancoDaLinhaNaTabela)
{
    struct ModuloFinanceiro {
        ModuloFinanceiro() { dmFinanceiro = new TdmFinanceiro; }
        ~ModuloFinanceiro()
        {
            delete dmFinanceiro;
            dmFinanceiro = nullptr;
        }
    } modulo;
    // Earlier rules are removed so that just these three count. Rules 1 and 2 write the same bank
    // as "001" and "1", and rule 3 belongs to bank 341 and must be filtered out.
    testsupport::execute({
        QStringLiteral("delete from TAB_CONVERTE_HISTORICO_CONTA"),
        QStringLiteral("insert into TAB_CONVERTE_HISTORICO_CONTA (ID_CONVERTE_HISTORICO_CONTA, CD_BANCO, DS_HISTORICO) values (1, '001', 'DEPOSITO')"),
        QStringLiteral("insert into TAB_CONVERTE_HISTORICO_CONTA (ID_CONVERTE_HISTORICO_CONTA, CD_BANCO, DS_HISTORICO) values (2, '1', 'TARIFA')"),
        QStringLiteral("insert into TAB_CONVERTE_HISTORICO_CONTA (ID_CONVERTE_HISTORICO_CONTA, CD_BANCO, DS_HISTORICO) values (3, '341', 'PIX')"),
    });
    shared::mainConnection().IBTransaction.commit();
    auto* tela =
        qobject_cast<TfrmParIncluirMovimentosFinanceirosOFX*>(abre(QStringLiteral("TfrmParIncluirMovimentosFinanceirosOFX")));
    ASSERT_NE(tela, nullptr);
    tela->cdsDados = linhas;
    // The fixture's lines carry "001"; they are changed to "1" so that the line and rule 1 differ
    // in their zeros. Rule 1 can then be found only if the codes are matched by bank and not by
    // spelling.
    for (int i = 0; i < tela->cdsDados.recordCount(); ++i)
        tela->cdsDados.setValueAt(i, tela->cdsDados.fieldIndex(QStringLiteral("BANCO")), QStringLiteral("1"));
    tela->cdsDados.first();
    // Enabled by hand because the lines were put straight into the table, without an import.
    // QPushButton::click does nothing on a disabled button.
    tela->btnEditarMotivo->setEnabled(true);
    tela->btnEditarMotivo->click();
    QApplication::processEvents();
    auto* regras = mw->findChild<TfrmConverteHistoricoConta*>();
    ASSERT_NE(regras, nullptr);
    platform::db::DataSet* ds = regras->dsPadrao->dataSet();
    ASSERT_TRUE(ds && ds->active());
    QStringList historicos;
    // Histories are trimmed and sorted before the comparison, so column padding and the order of
    // the rows cannot affect the result.
    for (ds->first(); !ds->eof(); ds->next())
        historicos << ds->fieldValue(QStringLiteral("DS_HISTORICO")).toString().trimmed();
    historicos.sort();
    EXPECT_EQ(historicos, (QStringList{QStringLiteral("DEPOSITO"), QStringLiteral("TARIFA")}));
    // The table view is checked twice, by the page shown in the form and by the "T" held in the
    // main window.
    EXPECT_EQ(regras->pc->currentIndex(), 1);
    EXPECT_EQ(mw->sFichaTabela, QStringLiteral("T"));
    regras->close();
    testsupport::liberaFechadas();
}
