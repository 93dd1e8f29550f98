/*
 * Drives the collection details dialog of a receivable through the real screens and checks both
 * the widgets and what ends up in MOV_FINANCEIRO. The titles are seeded and committed once for the
 * suite, while data modules, rules and forms are rebuilt for each test. A test passes its steps to
 * `detalhes`, which opens the movement screen on one title and runs them inside the dialog;
 * `coluna` then reads the saved row over a separate connection. Changes saved to a title outlast
 * the test that made them, so the tests depend on which titles the others touch.
 */
#include "banking/forms/BankingForms.h"
#include "banking/forms/UnDetalhesCobranca.h"
#include "data/UnDmDezeridi.h"
#include "data/UnDmFinanceiro.h"
#include "data/UndmLookUp.h"
#include "finance/UnRegrasCadastrosFinanceiros.h"
#include "finance/UnRegrasContaCorrente.h"
#include "finance/UnRegrasFinanceiro.h"
#include "finance/forms/FinanceForms.h"
#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// Company 1, client 2; account 1 of bank 104 on collection model 13 with
// two coded instructions. Receivables of bank collection: 12 with a
// boleto already sent in remittance 7, 14 with a boleto not sent, 15
// without a boleto.
class DetalhesCobrancaTela : public testsupport::ScreenSuite {
protected:
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        // The rows refer to one another by fixed ids: motive 1 belongs to group 1, account 1 has
        // person 1 as holder, and the titles below point to client 2, company 1, motive 1 and
        // account 1.
        QStringList sql{
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'MATRIZ LTDA', 'MATRIZ', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (2, 'CLIENTE BOM', 'CLIENTE', 'S')"),
            QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO, CD_GRUPO_CONTABIL) values (1, 'RECEITAS', 'R')"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC, "
                           "CT_TRANSFERENCIA) values (1, 'VENDAS', 1, 2, 'N')"),
            QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_BANCO, ID_MODELO_COB_BANCO) values (1, 'CAIXA', 1, '104', 13)"),
            QStringLiteral("update TAB_PARAMETRO set ST_VENCTO_CONTA_PAGAR_RECEBER = 'N', ST_TITULAR_DIFERENTE_NF = 'N'"),
        };
        // An empty `numero` stands for a title without boleto: number, typeable line and barcode
        // all become an unquoted SQL null. `%1` occurs twice, so `arg(id)` fills both, giving
        // title 12 the document 'D12'. All titles start marked 'S', with 5 days and instruction
        // 130; they differ only in the boleto data and in the remittance number, `%5`.
        auto documento = [&](int id, const QString& numero, int remessa) {
            sql << QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                  " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_CONTA,"
                                  " ID_TP_PAGTO, NO_DOC_COBRANCA, DS_LINHA_DIGITAVEL, CD_BARRAS, NO_EDI_ARQUIVO_COB,"
                                  " ST_EDI_GERAR_ARQUIVO, NO_EDI_DIAS_INSTRUCAO_1, ID_EDI_INSTRUCOES_COBRANCA_1) values (%1, 'D%1', 2, 1, 1, 2, '2026-04-01',"
                                  " '2026-05-06', 50, 50, 0, 1, -2, %2, %3, %4, %5, 'S', 5, 130)")
                       .arg(id)
                       .arg(numero.isEmpty() ? QStringLiteral("null") : QStringLiteral("'%1'").arg(numero))
                       .arg(numero.isEmpty() ? QStringLiteral("null") : QStringLiteral("'LINHA'"))
                       .arg(numero.isEmpty() ? QStringLiteral("null") : QStringLiteral("'BARRAS'"))
                       .arg(remessa);
        };
        documento(12, QStringLiteral("900012345-1"), 7);
        documento(14, QStringLiteral("900012346-8"), 0);
        documento(15, QString(), 0);
        testsupport::execute(sql);
        // Without this commit the rollback in TearDown would discard the titles after the first
        // test.
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        shared::setLogUserSource([] { return 0; });
        // The modules are globals, and the rules are installed on `*dmFinanceiro`, so it has to
        // exist before the three calls below.
        DmDezeridi = new TDmDezeridi;
        dmFinanceiro = new TdmFinanceiro;
        finance::InstalaRegrasFinanceiro(*dmFinanceiro);
        finance::InstalaRegrasContaCorrente(*dmFinanceiro);
        finance::InstalaRegrasCadastrosFinanceiros(*dmFinanceiro);
        dmLookUp = new TdmLookUp;
        finance::forms::installFinanceForms();
        banking::forms::installBankingForms();
        mostra();
        mw->resize(1366, 768);
    }

    void TearDown() override
    {
        ScreenSuite::TearDown();
        shared::setLogUserSource({});
        // Modules go in reverse order of creation, and each global is reset so that no dangling
        // pointer is left between tests.
        delete dmLookUp;
        dmLookUp = nullptr;
        delete dmFinanceiro;
        dmFinanceiro = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
        // Drops only uncommitted work; whatever a dialog has committed stays for the next test.
        shared::mainConnection().IBTransaction.rollback();
    }

    // Opens the details of a document; `acao` runs on the dialog shown.
    void detalhes(int id, const std::function<void(TfrmDetalhesCobrancaRegistrada&)>& acao)
    {
        // A failed ASSERT here leaves only this helper, so the caller's `coluna` checks still run.
        auto* tela = qobject_cast<TfrmMovimentoFinanceiro*>(abre(QStringLiteral("TfrmMovimentoFinanceiro"), "FICHA"));
        ASSERT_NE(tela, nullptr);
        // Narrows the screen to one title, so that the details button acts on the requested one.
        tela->FiltraMovimentos(QStringLiteral(" where id_financeiro = %1").arg(id));
        QApplication::processEvents();
        bool aberto = false;
        // Queued before the click, because the handler runs while that click is still being
        // processed; this is also why capturing locals by reference works. The reference cast
        // throws if another kind of dialog turns up.
        Script::queueDialog([&](QDialog& d) {
            auto& dialogo = dynamic_cast<TfrmDetalhesCobrancaRegistrada&>(d);
            dialogo.show();
            QApplication::processEvents();
            aberto = true;
            acao(dialogo);
            // Reached even if an ASSERT in `acao` fails, since that returns only from the lambda.
            dialogo.BitBtn1->click();
            return int(QDialog::Accepted);
        });
        tela->BitBtn4->click();
        QApplication::processEvents();
        // If the button opened nothing, the expectations in `acao` would never run and the test
        // could pass unnoticed.
        EXPECT_TRUE(aberto);
        tela->close();
    }

    static QString coluna(int id, const char* nome)
    {
        // A second attachment sees only committed data, so a match proves that the dialog really
        // saved. Null comes back as the text 'nulo', which keeps it apart from an empty string.
        return testsupport::readFromSecondAttachment(
            databasePath(), QStringLiteral("select coalesce(%1, 'nulo') from MOV_FINANCEIRO where ID_FINANCEIRO = %2")
                                .arg(QLatin1String(nome))
                                .arg(id));
    }
};

// Titles 12 and 14 both have a boleto and the mark 'S'; remittance 7 against 0 is what makes this
// one refuse.
TEST_F(DetalhesCobrancaTela, CancelarBoletoRecusadoEnquantoEstaEmRemessa)
{
    detalhes(12, [](TfrmDetalhesCobrancaRegistrada& d) {
        // A boleto was issued: the instructions are read-only; model 13 shows one row.
        EXPECT_TRUE(d.lkCodigoInstrucao1->isVisible());
        EXPECT_FALSE(d.lkCodigoInstrucao2->isVisible());
        EXPECT_FALSE(d.sbDias1Up->isEnabled());
        EXPECT_TRUE(d.gbRemessa->isVisible());
        // Forgets earlier messages, so the count of one below belongs to this click alone.
        Script::clearShown();
        d.btnCancelarBoleto->click();
        ASSERT_EQ(Script::shown().size(), 1u);
        EXPECT_EQ(Script::shown().back().text, QStringLiteral("Antes de cancelar este boleto clique no botão Marcar para Gerar Remessa"));
    });
    EXPECT_EQ(coluna(12, "NO_DOC_COBRANCA"), QStringLiteral("900012345-1"));
}

TEST_F(DetalhesCobrancaTela, CancelarBoletoLimpaNumeroELinhaEMantemOCodigoDeBarras)
{
    detalhes(14, [](TfrmDetalhesCobrancaRegistrada& d) {
        EXPECT_GT(d.lkInstrucao1->count(), 1);
        // The confirmation is asked during the click, so its answer must already be waiting.
        Script::queueAnswer(platform::ui::Yes);
        Script::clearShown();
        d.btnCancelarBoleto->click();
        // Only the last message matters here, as the confirmation may be listed too; the ASSERT
        // keeps `back()` off an empty list.
        ASSERT_FALSE(Script::shown().empty());
        EXPECT_EQ(Script::shown().back().text.toStdString(), "Boleto cancelado com sucesso");
        // Now the instructions may change.
        EXPECT_TRUE(d.sbDias1Up->isEnabled());
        // The seeded 5 days go up by one to 6, and the same 6 is expected in the table afterwards.
        d.sbDias1Up->click();
        EXPECT_EQ(d.edDias1->text(), QStringLiteral("6"));
    });
    EXPECT_EQ(coluna(14, "NO_DOC_COBRANCA"), QStringLiteral("nulo"));
    EXPECT_EQ(coluna(14, "DS_LINHA_DIGITAVEL"), QStringLiteral("nulo"));
    EXPECT_EQ(coluna(14, "CD_BARRAS"), QStringLiteral("BARRAS"));
    EXPECT_EQ(coluna(14, "NO_EDI_DIAS_INSTRUCAO_1"), QStringLiteral("6"));
}

// The instruction text takes 80 characters at most; the lists are read
// again when the dialog becomes active again; "Não Gerar Remessa" and
// "Marcar para Gerar Remessa" change and save the title's mark.
TEST_F(DetalhesCobrancaTela, InstrucoesEMarcasDeRemessa)
{
    detalhes(15, [this](TfrmDetalhesCobrancaRegistrada& d) {
        ASSERT_FALSE(d.mmInstrucoes->isReadOnly());
        d.mmInstrucoes->setFocus();
        // Of 100 typed characters the first 80 stay and the rest are dropped.
        QTest::keyClicks(d.mmInstrucoes, QString(100, QLatin1Char('X')));
        EXPECT_EQ(d.mmInstrucoes->toPlainText(), QString(kMaximoInstrucoes, QLatin1Char('X')));
        EXPECT_EQ(kMaximoInstrucoes, 80);

        const int antes = d.lkInstrucao1->count();
        // Uses bank 104, the bank of account 1, so the new instruction belongs in this dialog's
        // list.
        testsupport::execute({QStringLiteral("insert into FIX_EDI_INSTRUCOES_COBRANCA values (9131, 104, 77, 'Instrucao nova')")});
        shared::mainConnection().IBTransaction.commitWork();
        // Focus first moves to the main window so that the dialog gets a genuine activation
        // afterwards; the events are processed after each step to deliver it.
        mw->activateWindow();
        QApplication::processEvents();
        d.activateWindow();
        QApplication::processEvents();
        EXPECT_EQ(d.lkInstrucao1->count(), antes + 1);
        // Reading the lists again must not discard text typed but not yet saved.
        EXPECT_EQ(d.mmInstrucoes->toPlainText(), QString(80, QLatin1Char('X')));

        d.btnCancelarRemessa->click();
        QApplication::processEvents();
    });
    EXPECT_EQ(coluna(15, "ST_EDI_GERAR_ARQUIVO"), QStringLiteral("N"));
    EXPECT_EQ(coluna(15, "DS_EDI_INSTRUCOES_COBRANCA"), QString(80, QLatin1Char('X')));
    detalhes(12, [](TfrmDetalhesCobrancaRegistrada& d) {
        d.btnMarcarRemessa->click();
        QApplication::processEvents();
    });
    EXPECT_EQ(coluna(12, "ST_EDI_GERAR_ARQUIVO"), QStringLiteral("S"));
    // The mark was already 'S' when seeded, so the real evidence is the remittance number going
    // from 7 to null. The rollback in TearDown does not restore it.
    EXPECT_EQ(coluna(12, "NO_EDI_ARQUIVO_COB"), QStringLiteral("nulo"));
    // The instruction was committed, so it has to be deleted and committed explicitly.
    testsupport::execute({QStringLiteral("delete from FIX_EDI_INSTRUCOES_COBRANCA where ID_EDI_INSTRUCOES_COBRANCA = 9131")});
    shared::mainConnection().IBTransaction.commitWork();
}

}  // namespace
