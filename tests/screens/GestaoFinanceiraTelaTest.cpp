#include "finance/forms/UnMovimentoFinanceiroTela.h"
#include "finance/forms/UnSelecionarFormaPagto.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "screens/Programa.h"
#include "support/forms/ScreenSuite.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// "Gestão Financeira" on a new installation's database with a few
// documents, reached from its menu entry and used by keyboard at 1366x768:
// a search, a mark, and the movement form on the current row.
class GestaoFinanceiraTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("gestao-financeira"); }

    void foto(const char* nome) const
    {
        const QImage imagem = telas::fotoTela(*mw);
        const QString arquivo = QString::fromLatin1(nome) + QStringLiteral(".png");
        imagem.save(QDir(pasta).filePath(arquivo));
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty() && QDir().mkpath(outra))
            imagem.save(QDir(outra).filePath(QStringLiteral("gestao-financeira-") + arquivo));
    }

    static void tecla(QWidget* alvo, Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QTest::keyClick(alvo, k, m);
        QTest::qWait(100);
        QApplication::processEvents();
    }

    static QString semMnemonico(QString t) { return t.remove(QLatin1Char('&')); }
};

TEST_F(GestaoFinanceiraTela, SearchMarkAndOpenTheDocumentByKeyboard)
{
    naOutraEstacao(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9001, 'FORNECEDOR UM', 'FORNECEDOR UM')"));
    for (int i = 1; i <= 3; ++i)
        naOutraEstacao(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC,"
                            " DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, NO_DOCUMENTO, DS_HISTORICO)"
                            " values (%1, 9001, 1, 1, %2, current_date, current_date + %1, %1 * 100, %1 * 100, 0, 'NF %1',"
                            " 'PARCELA %1')")
                 .arg(i)
                 .arg(i == 2 ? 2 : 1));

    QAction* entrada = mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Gestão Financeira"));
    ASSERT_NE(entrada, nullptr);
    entrada->trigger();
    QApplication::processEvents();
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* tela = qobject_cast<TfrmSelecionarFormaPagto*>(mw->ActiveMDIChild());
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Gestão Financeira"));
    EXPECT_EQ(tela->pc->currentIndex(), 0);
    EXPECT_EQ(semMnemonico(tela->pc->tabText(1)), QStringLiteral("2. Resultado (0)"));
    foto("1-pesquisa");
    tela->pc2->setCurrentIndex(1);
    QApplication::processEvents();
    foto("1b-pesquisa-avancada");
    tela->pc2->setCurrentIndex(0);

    // Enter on the search page runs the search: nothing set, three
    // documents, no question.
    platform::ui::Script::clearShown();
    tela->edtNoDoc->setFocus();
    tecla(tela->edtNoDoc, Qt::Key_Return);
    EXPECT_TRUE(platform::ui::Script::shown().empty());
    ASSERT_EQ(tela->pc->currentIndex(), 1);
    EXPECT_EQ(semMnemonico(tela->pc->tabText(1)), QStringLiteral("2. Resultado (3)"));
    EXPECT_EQ(tela->CurrencyEdit5->text(), QStringLiteral("3"));
    EXPECT_EQ(tela->ceResumoPagto->text(), QStringLiteral("400,00"));
    EXPECT_EQ(tela->ceResumoRecebto->text(), QStringLiteral("200,00"));
    EXPECT_EQ(tela->ceSaldoFinal->text(), QStringLiteral("200,00 (-)"));

    // Space marks the current row; the counters follow.
    ASSERT_TRUE(tela->DBGrid1->hasFocus());
    tecla(tela->DBGrid1, Qt::Key_Down);
    tecla(tela->DBGrid1, Qt::Key_Space);
    EXPECT_EQ(tela->CurrencyEdit1->text(), QStringLiteral("1"));
    EXPECT_EQ(tela->CurrencyEdit3->text(), QStringLiteral("2"));
    foto("2-resultado");

    // Enter opens the movement form on the current row's document.
    const int id = tela->idFinanceiroAtual();
    ASSERT_GT(id, 0);
    tecla(tela->DBGrid1, Qt::Key_Return);
    if (!QApplication::activeWindow()) {
        mw->activateWindow();
        QApplication::processEvents();
    }
    auto* movimento = qobject_cast<TfrmMovimentoFinanceiro*>(mw->ActiveMDIChild());
    ASSERT_NE(movimento, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(movimento->dsPadrao->dataSet()->fieldByName(QStringLiteral("ID_FINANCEIRO")).asInteger(), id);
    foto("3-movimento");
}

}  // namespace
