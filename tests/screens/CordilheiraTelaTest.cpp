/*
 * Runs three dialogs of the accounting menu in one pass, with each step building on the rows and
 * hooks left by the step before. The fixture helpers open a dialog from its menu entry, send it
 * keys and close it again, while the message script supplies answers and records what was shown.
 * Files handed to the desktop land in a list instead of being opened, so the test can tell a
 * declined opening from an accepted one.
 */
#include "accounting/forms/UnCordilheiraTelas.h"
#include "shared/UnDatas.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMdiArea>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

namespace cordilheira_tela {

// The accounting system's files and the reconciliation workbook on a
// database made as a new installation makes it: each dialog reached from its
// menu entry and used by keyboard.
class CordilheiraTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("cordilheira-tela"); }

    // The wait and esperaCliques give work started by the key time to finish, so callers can check
    // messages and files straight after the call.
    static void tecla(QWidget* alvo, Qt::Key k)
    {
        alvo->setFocus();
        QTest::keyClick(alvo, k);
        QTest::qWait(50);
        testsupport::esperaCliques();
    }
    // Returns null when the entry does not exist. Callers cast the result to the dialog they
    // expect, so a wrong or missing child also gives null and is caught by their ASSERT_NE.
    QWidget* abreMenu(const char* entrada)
    {
        // The entry is given as a path with '|' between its levels. It is decoded from UTF-8
        // because the names hold accented letters.
        QAction* a = mw->acaoMenu(QStringLiteral("Comércio"), QString::fromUtf8(entrada));
        if (!a)
            return nullptr;
        a->trigger();
        QApplication::processEvents();
        // Keyboard focus needs an active window, so the main window is activated when the
        // application has none.
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return mw->ActiveMDIChild();
    }
    // Destroys the dialogs' windows between steps, so pointers such as notas must not be used
    // after this call.
    void fecha()
    {
        mw->mdiArea->closeAllSubWindows();
        testsupport::liberaFechadas();
    }
    // Picks an entry by typing the start of its text, as in "ZETA" for the company inserted by the
    // test.
    static void escolhe(QComboBox* combo, const QString& texto)
    {
        combo->setFocus();
        QTest::keyClicks(combo, texto);
        QApplication::processEvents();
    }
    static QString avisos() { return testsupport::mensagens().join(QLatin1Char('\n')); }
};

TEST_F(CordilheiraTela, TheThreeDialogsAreWalkedByKeyboardFromTheMenu)
{
    testsupport::execute({
        "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF)"
        " values (9701, 'ZZ1', 'Zeta Comercio Ltda', 'ZETA COMERCIO', 'S', '11222333000181')",
    });
    // Committed before the first dialog opens, so that the company is there when the lookups are
    // filled.
    shared::mainConnection().IBTransaction.commit();
    QStringList abertos;
    // The hook keeps a reference to the local abertos and reports success without starting a
    // program.
    shared::setDesktopHooks({[&abertos](const QUrl& u) {
                                 abertos << u.toLocalFile();
                                 return true;
                             },
                             [](const QString&) {}});

    // The invoice file: this month proposed, people in, items out; a month
    // without documents is refused.
    auto* notas = qobject_cast<TfrmParGeraArquivoCordilheira*>(abreMenu("Informações para Contabilidade|Gerar Arquivo Cordilheira"));
    ASSERT_NE(notas, nullptr) << avisos().toStdString();
    EXPECT_EQ(notas->windowTitle(), QStringLiteral("Gerar Arquivo Cordilheira"));
    EXPECT_EQ(notas->mskDataInicio->text(), shared::hoje().toString(QStringLiteral("MM/yyyy")));
    EXPECT_TRUE(notas->chkIncluirRegistroTipo4->isChecked());
    EXPECT_FALSE(notas->chkIncluirRegistroTipo2->isChecked());
    escolhe(notas->lkEmpresa, QStringLiteral("ZETA"));
    // Typing "ZETA" has to select the row itself, not just show text: the data behind the entry is
    // the company's ID.
    EXPECT_EQ(notas->lkEmpresa->currentData().toInt(), 9701);
    tecla(notas->chkIncluirRegistroTipo2, Qt::Key_Space);
    EXPECT_TRUE(notas->chkIncluirRegistroTipo2->isChecked());
    foto("gerar-arquivo-cordilheira");
    // Empties the record of messages, so the next check sees only what this confirmation shows.
    platform::ui::Script::clearShown();
    tecla(notas->btnConfirmar, Qt::Key_Space);
    // Comparing the whole list also proves that no second message followed.
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Nenhum registro encontrado !")});
    EXPECT_FALSE(QFile::exists(platform::joinPath(platform::programFolder(), QStringLiteral("Cordilheira/NOTASAI.txt"))));
    // A document of the month to a client without billing address: going on
    // skips it, and the file is offered as written with errors.
    const QString hoje = shared::hoje().toString(QStringLiteral("yyyy-MM-dd"));
    // Client 9702 gets no address row, which is what provokes the question below. The invoice is
    // dated today and so falls in the month the dialog proposed.
    testsupport::execute({
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA) values (9702, 'ZC2', 'Cliente', 'CLI')"),
        QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, CD_CFOP,"
                       " ID_MODELO_DOC_FISCAL) values (9701, 'ZV', 'VENDA Z', 2, '5102', 55)"),
        QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, NR_NOTA_FISCAL,"
                       " DT_EMISSAO, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, ID_ST_NF, ID_MODELO_DOC_FISCAL, VL_TOTAL_NF)"
                       " values (9701, 9701, 9701, 9702, 1, '%1', '%1', 2, 3, 55, 10)").arg(hoje),
    });
    shared::mainConnection().IBTransaction.commit();
    tecla(notas->chkIncluirRegistroTipo4, Qt::Key_Space);
    EXPECT_FALSE(notas->chkIncluirRegistroTipo4->isChecked());
    platform::ui::Script::clearShown();
    // Answers are used in the order queued: Yes continues past the client without address, No
    // declines to open the finished file.
    platform::ui::Script::queueAnswer(platform::ui::Yes);
    platform::ui::Script::queueAnswer(platform::ui::No);
    tecla(notas->btnConfirmar, Qt::Key_Space);
    const QStringList ditos = testsupport::mensagens();
    // Must stop here on a wrong count, because both entries are indexed next.
    ASSERT_EQ(ditos.size(), 2) << avisos().toStdString();
    EXPECT_EQ(ditos[0], QStringLiteral("O cliente ZC2 está sem Endereço de Faturamento.\rContinuar a geração do arquivo?"));
    EXPECT_TRUE(ditos[1].endsWith(QStringLiteral("NOTASAI.txt foi gerado COM ERROS.\rDeseja Abrir o Arquivo ?"))) << ditos[1].toStdString();
    QFile gerado(notas->sArquivo);
    ASSERT_TRUE(gerado.open(QIODevice::ReadOnly));
    // The only invoice was skipped, so it adds no line between the two.
    EXPECT_EQ(gerado.readAll().count("\r\n"), 2);  // header and totals
    // The No answer must keep the file from reaching the desktop hook.
    EXPECT_TRUE(abertos.isEmpty());
    fecha();

    // The entries file: refused without a company, then written (empty) and opened.
    auto* lanc = qobject_cast<TfrmParLancamentoContabilCordilheira*>(
        abreMenu("Informações para Contabilidade|Lançamentos Contábeis para Cordilheira"));
    ASSERT_NE(lanc, nullptr) << avisos().toStdString();
    EXPECT_EQ(lanc->dtInicial->date(), shared::hoje());
    EXPECT_EQ(lanc->dtFinal->date(), shared::hoje());
    EXPECT_EQ(lanc->btnConfirmar->text(), QStringLiteral("&Gerar Arquivo"));
    platform::ui::Script::clearShown();
    tecla(lanc->btnConfirmar, Qt::Key_Space);
    // Confirming with no company chosen gives this one message, and the dialog stays open for the
    // next attempt.
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe a Nossa Zodurad")});
    escolhe(lanc->lkNossaEmpresa, QStringLiteral("ZETA"));
    foto("lancamentos-contabeis-cordilheira");
    platform::ui::Script::clearShown();
    tecla(lanc->btnConfirmar, Qt::Key_Space);
    ASSERT_EQ(testsupport::mensagens().size(), 1) << avisos().toStdString();
    // Only the start is compared, up to the company code ZZ1 from the inserted row.
    EXPECT_TRUE(testsupport::mensagens()[0].startsWith(QStringLiteral("Processamento realizado com sucesso. O arquivo Cordilheira ZZ1 ")));
    ASSERT_FALSE(lanc->it_sArquivo.isEmpty());
    EXPECT_TRUE(QFile::exists(lanc->it_sArquivo));
    // Unlike the invoice file, this one is opened without a question, so its path must be in the
    // hook's list.
    EXPECT_TRUE(abertos.contains(lanc->it_sArquivo)) << abertos.join(QLatin1Char('|')).toStdString();
    fecha();

    // The reconciliation: previous month, entries; nothing found.
    auto* conc = qobject_cast<TfrmParRelConciliacaoContabel*>(abreMenu("Informações para Contabilidade|Relatório de Conciliação Contábil"));
    ASSERT_NE(conc, nullptr) << avisos().toStdString();
    // Only year and month of this date are used, since addMonths shortens the day when needed: 31
    // March 2025 becomes 28 February, and January goes back to December of the year before.
    const QDate anterior = shared::hoje().addMonths(-1);
    EXPECT_EQ(conc->dtInicio->date(), QDate(anterior.year(), anterior.month(), 1));
    // daysInMonth gives the last day, so a run in March 2025 expects 1 to 28 February.
    EXPECT_EQ(conc->dtFinal->date(), QDate(anterior.year(), anterior.month(), anterior.daysInMonth()));
    EXPECT_TRUE(conc->rbEntrada->isChecked());
    // Row 0 of both filters is the entry that stands for no restriction.
    EXPECT_EQ(conc->lkDestinatario->itemText(0), QStringLiteral("<TODOS>"));
    EXPECT_EQ(conc->lkNaturezaOperacao->itemText(0), QStringLiteral("<TODAS>"));
    EXPECT_EQ(conc->mskNomeRelatorio->text(), QStringLiteral("Relatório de Conciliação Contábil"));
    escolhe(conc->lkEmpresa, QStringLiteral("ZETA"));
    conc->rbSaida->setFocus();
    QTest::keyClick(conc->rbSaida, Qt::Key_Space);
    // Moves the choice from entries, the default checked above, to the other radio button before
    // confirming.
    EXPECT_TRUE(conc->rbSaida->isChecked());
    foto("conciliacao-contabil");
    platform::ui::Script::clearShown();
    tecla(conc->btnConfirmar, Qt::Key_Space);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Não foi encontrado nenhum registro para geração do arquivo.")});
    fecha();
    // Removes the hook that refers to abertos before that list goes out of scope.
    shared::setDesktopHooks({});
}

}  // namespace cordilheira_tela
