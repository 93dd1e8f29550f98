#include "finance/forms/UnBaixarContasPendentes.h"
#include "finance/forms/UnDetalhesValorRecebidoPago.h"
#include "platform/core/Messages.h"
#include "platform/ui/ReportPreview.h"
#include "screens/Programa.h"
#include "support/forms/ReportOutput.h"
#include "support/forms/ScreenSuite.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace baixa_lote_tela {

// "Baixar Contas Pendentes por Lote" on a new installation's database,
// from its menu entry, by keyboard at 1366x768: a search, two rows marked,
// one row's interest typed in the value details, the payoff with an
// account movement, and the payment bordereau saved as PDF.
class BaixaContasPendentesTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("baixa-contas-pendentes"); }

    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(alvo, k, m);
        QTest::qWait(50);
        QApplication::processEvents();
    }

    static void escolhe(QComboBox* combo, const QVariant& chave)
    {
        combo->setFocus();
        tecla(combo, Qt::Key_Home);
        for (int i = 0; i < combo->count() && combo->currentData() != chave; ++i)
            tecla(combo, Qt::Key_Down);
    }
};

TEST_F(BaixaContasPendentesTela, SearchMarkAdjustSettleAndPrintByKeyboard)
{
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9001, 'FORNECEDOR UM',"
                                  " 'FORNECEDOR UM')"));
    naOutraEstacao(QStringLiteral("insert into CAD_CONTA (ID_CONTA, NM_CONTA, ID_TITULAR, CD_AGENCIA, DV_AGENCIA, CD_CONTA,"
                                  " DV_CONTA) values (9501, 'BANCO MOVIMENTO', 1, '1234', '5', '67890', '1')"));
    naOutraEstacao(QStringLiteral("insert into TAB_MOTIVO_CONTA (ID_MOTIVO_CONTA, DS_MOTIVO_CONTA, ID_TP_MOV_CONTA, DS_HISTORICO)"
                                  " values (9701, 'FORNECEDORES LOTE', 1, 'PAGTO LOTE')"));
    for (int i = 1; i <= 3; ++i)
        naOutraEstacao(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                      " ID_TP_MOV_FINANC, ID_CONTA, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA,"
                                      " ID_SITUACAO_COBRANCA, NO_DOCUMENTO) values (%1, 9001, 1, 1, 1, 9501, current_date - 10,"
                                      " current_date - %1, %1 * 100, %1 * 100, 0, 'NF %1')")
                           .arg(i));

    QAction* entrada = mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Baixar Contas Pendentes por Lote"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* tela = qobject_cast<TfrmBaixarContasPendentes*>(mw->ActiveMDIChild());
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->lkTipoMovimento->currentData(), QVariant(1));
    foto("1-pesquisar");

    // Enter on the first tab searches; the result in due-date order.
    platform::ui::Script::clearShown();
    tecla(tela->lkTipoMovimento, Qt::Key_Return);
    ASSERT_EQ(tela->pc->currentIndex(), 1);
    ASSERT_EQ(tela->mt.recordCount(), 3);
    EXPECT_EQ(tela->CurrencyEdit5->text(), QStringLiteral("3"));
    EXPECT_EQ(tela->CurrencyEdit6->text(), QStringLiteral("600,00"));

    // Space marks the first two rows (due dates: NF 3, NF 2, NF 1).
    tela->DBGrid1->setFocus();
    tecla(tela->DBGrid1, Qt::Key_Space);
    tecla(tela->DBGrid1, Qt::Key_Down);
    tecla(tela->DBGrid1, Qt::Key_Space);
    EXPECT_EQ(tela->CurrencyEdit1->text(), QStringLiteral("2"));
    EXPECT_EQ(tela->CurrencyEdit2->text(), QStringLiteral("500,00"));

    // "Alterar Valores" on NF 2: interest of 7,50 typed and the dialog closed.
    platform::ui::Script::queueDialog([this](QDialog& d) {
        auto* dialogo = qobject_cast<TfrmDetalhesValorRecebidoPago*>(&d);
        if (!dialogo)
            return int(QDialog::Rejected);
        EXPECT_EQ(dialogo->Label9->text(), QStringLiteral("Valor Pago"));
        EXPECT_EQ(dialogo->ceValorBaixa->text(), QStringLiteral("200,00"));
        dialogo->show();
        QApplication::processEvents();
        QLineEdit* juros = dialogo->acrescimos[2];
        juros->setFocus();
        juros->selectAll();
        QTest::keyClicks(juros, QStringLiteral("7,50"));
        QTest::keyClick(juros, Qt::Key_Tab);
        EXPECT_EQ(dialogo->ceValorBaixa->text(), QStringLiteral("207,50"));
        dialogo->grab().save(QDir(pasta).filePath(QStringLiteral("2b-detalhes-valor.png")));
        dialogo->accept();
        return int(QDialog::Accepted);
    });
    tecla(tela->DBGrid1, Qt::Key_A, Qt::AltModifier);
    QTest::qWait(300);  // a mnemonic clicks its button after a short delay
    EXPECT_EQ(platform::ui::Script::pendingAnswers(), 0);
    EXPECT_EQ(tela->CurrencyEdit2->text(), QStringLiteral("507,50"));
    EXPECT_EQ(tela->CurrencyEdit6->text(), QStringLiteral("607,50"));
    foto("2-resultado");

    // Enter confirms the marking: tab 3 with the summary.
    tela->ceQtdeObjetivo->setFocus();
    tecla(tela->ceQtdeObjetivo, Qt::Key_Return);
    ASSERT_EQ(tela->pc->currentIndex(), 2);
    EXPECT_EQ(tela->ceValorContaSelecionada->text(), QStringLiteral("507,50"));

    // Payoff today with an account movement, all by keys.
    tela->cbxDataBaixa->setFocus();
    tecla(tela->cbxDataBaixa, Qt::Key_Space);
    tela->ckbGerarMovimentoCC->setFocus();
    tecla(tela->ckbGerarMovimentoCC, Qt::Key_Space);
    escolhe(tela->lkContaCorrente, 9501);
    escolhe(tela->lkMotivoMovimento, 9701);
    EXPECT_EQ(tela->mskHistorico->text(), QStringLiteral("PAGTO LOTE"));
    foto("3-baixar");
    tela->btExecutarAcoes->setFocus();
    tecla(tela->btExecutarAcoes, Qt::Key_Space);
    EXPECT_TRUE(platform::ui::Script::shown().empty()) << platform::ui::Script::shown().front().text.toStdString();
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select count(*) from mov_financeiro where dt_baixa is not null and"
                                                 " id_mov_conta is not null")),
              QStringLiteral("2"));
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select cast(vl_baixa as varchar(20)) from mov_financeiro where id_financeiro = 2")),
              QStringLiteral("207.50"));
    EXPECT_EQ(tela->mt.recordCount(), 1) << "the search runs again";

    // The payment bordereau in its preview, saved as PDF.
    platform::ui::ReportPreview* previa = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* p = qobject_cast<platform::ui::ReportPreview*>(w); p && p->isVisible())
            previa = p;
    ASSERT_NE(previa, nullptr);
    const QString pdf = QDir(pasta).filePath(QStringLiteral("bordero.pdf"));
    platform::ui::Script::queueDialog([&pdf](QDialog& d) {
        auto* arquivo = qobject_cast<QFileDialog*>(&d);
        if (!arquivo)
            return int(QDialog::Rejected);
        arquivo->selectFile(pdf);
        return int(QDialog::Accepted);
    });
    auto* salvar = previa->findChild<QToolButton*>(QStringLiteral("btnSalvarPdf"));
    ASSERT_NE(salvar, nullptr);
    salvar->click();
    QApplication::processEvents();
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QString texto = testsupport::pdfText(pdf);
    for (const char* esperado : {"Borderô de Pagamento", "DETALHES DOS DOCUMENTOS BAIXADOS:", "Fornecedor", "NF 3", "NF 2",
                                 "207,50", "RESUMO DOS LANÇAMENTOS", "507,50", "LANÇAMENTO EM CONTA CORRENTE", "BANCO MOVIMENTO",
                                 "12345", "67890-1", "Pagamento Autorizado por:"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
    EXPECT_FALSE(texto.contains(QStringLiteral("NF 1")));
    previa->close();
}

}  // namespace baixa_lote_tela
