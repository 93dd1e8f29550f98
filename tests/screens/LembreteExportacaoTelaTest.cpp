// The main window's reminder of the daily export, through the program's own
// start-up: coming back to the program with the switch on and no export
// today warns before the day's first operation; once the export has run
// (from its menu entry, by keyboard) the same return says nothing.

#include "integrations/forms/UnParExportarDados.h"
#include "platform/core/Messages.h"
#include "screens/Programa.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QMdiArea>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

const QString kLembrete = QStringLiteral("Antes de lançar qualquer Operação Comercial execute a exportação de Operações Diárias.");

class LembreteExportacaoTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("lembrete-exportacao"); }

    // The user leaves the program for another one and comes back.
    void voltaAoPrograma()
    {
        QApplication::setActiveWindow(nullptr);
        QApplication::processEvents();
        QApplication::setActiveWindow(mw.get());
        QApplication::processEvents();
    }
    static bool avisou()
    {
        for (const auto& m : Script::shown())
            if (m.text == kLembrete)
                return true;
        return false;
    }
};

TEST_F(LembreteExportacaoTela, WarnsUntilTheDayIsExported)
{
    naOutraEstacao(QStringLiteral("update TAB_PARAMETRO set ST_EXPORTAR_DIARIAMENTE = 'S', DH_ULTIMA_EXPORTACAO = dateadd(-1 day to current_date)"));
    Script::clearShown();
    voltaAoPrograma();
    EXPECT_TRUE(avisou());

    // The export from its menu entry, by keyboard.
    QAction* acao = mw->acaoMenu(QStringLiteral("&Arquivo"), QStringLiteral("Exportação de Dados|Exportar Operações Diárias"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    QApplication::processEvents();
    auto* tela = ativa<TfrmParExportarDados>();
    ASSERT_NE(tela, nullptr);
    percorreComTab(tela->chkExportarApenasDocContab, tela->btnConfirmar);
    Script::clearShown();
    QTest::keyClick(tela->btnConfirmar, Qt::Key_Space);
    testsupport::esperaCliques();
    bool concluiu = false;
    for (const auto& m : Script::shown())
        concluiu = concluiu || m.text == QStringLiteral("Processamento executado com sucesso.");
    ASSERT_TRUE(concluiu);
    foto(QStringLiteral("exportado"));
    mw->mdiArea->closeAllSubWindows();
    testsupport::liberaFechadas();

    Script::clearShown();
    voltaAoPrograma();
    EXPECT_FALSE(avisou());

    // Switched off, an old mark says nothing either.
    naOutraEstacao(QStringLiteral("update TAB_PARAMETRO set ST_EXPORTAR_DIARIAMENTE = 'N', DH_ULTIMA_EXPORTACAO = dateadd(-3 day to current_date)"));
    Script::clearShown();
    voltaAoPrograma();
    EXPECT_FALSE(avisou());
}

}  // namespace
