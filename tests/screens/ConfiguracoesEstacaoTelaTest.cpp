// "Configurações da Estação" from the menu of a new installation: the DANFE
// program and the answer monitor of this workstation typed by keyboard,
// refused when the program does not exist, kept in the program ini.
#include "exchange/UnConfiguracoesEstacao.h"
#include "exchange/UnMonitorRetornoNFe.h"
#include "exchange/forms/UnConfiguracoesEstacao.h"
#include "platform/core/Messages.h"
#include "screens/Programa.h"
#include "shared/UnWeb.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

class ConfiguracoesEstacaoTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("configuracoes-estacao"); }
};

TEST_F(ConfiguracoesEstacaoTela, TheDanfeProgramAndTheMonitorAreTypedAndKept)
{
    // The workstation's settings go back as they were, and its monitor runs
    // again, for the suites that follow.
    const bool monitorLigado = exchange::MonitorNFeLigado();
    const auto volta = qScopeGuard([monitorLigado] {
        QSettings ini(shared::programIni(), QSettings::IniFormat);
        ini.remove(QStringLiteral("DANFE/comando"));
        ini.remove(QStringLiteral("MonitorNFe/Ativo"));
        ini.sync();
        if (monitorLigado)
            exchange::IniciaMonitorRetornosNFe();
    });
    QAction* acao = mw->acaoMenu(QStringLiteral("&Arquivo"), QStringLiteral("Configurações da Estação"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* t = ativa<TfrmConfiguracoesEstacao>();
    ASSERT_NE(t, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(t->edtComandoDANFE->text().isEmpty());
    EXPECT_TRUE(t->chkMonitorAtivo->isChecked());
    percorreComTab(t->edtComandoDANFE, t->btnConfirmar);

    // A program that is not there is refused and nothing is kept.
    Script::clearShown();
    t->edtComandoDANFE->setFocus();
    QTest::keyClicks(t->edtComandoDANFE, QStringLiteral("/nao/existe/unidanfe"));
    t->btnConfirmar->setFocus();
    QTest::keyClick(t->btnConfirmar, Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_TRUE(Script::shown().back().text.startsWith(QStringLiteral("O programa de impressão do DANFE não foi encontrado")));
    EXPECT_TRUE(QSettings(shared::programIni(), QSettings::IniFormat).value(QStringLiteral("DANFE/comando")).toString().isEmpty());

    // An existing program and the monitor switched off are kept.
    t->edtComandoDANFE->selectAll();
    QTest::keyClicks(t->edtComandoDANFE, QStringLiteral("/bin/true"));
    t->chkMonitorAtivo->setFocus();
    QTest::keyClick(t->chkMonitorAtivo, Qt::Key_Space);
    EXPECT_FALSE(t->chkMonitorAtivo->isChecked());
    foto(QStringLiteral("configuracoes-estacao"));
    t->btnConfirmar->setFocus();
    QTest::keyClick(t->btnConfirmar, Qt::Key_Space);
    QApplication::processEvents();
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Configurações da estação gravadas."));
    QSettings ini(shared::programIni(), QSettings::IniFormat);
    EXPECT_EQ(ini.value(QStringLiteral("DANFE/comando")).toString(), QStringLiteral("/bin/true"));
    EXPECT_EQ(ini.value(QStringLiteral("MonitorNFe/Ativo")).toString(), QStringLiteral("N"));
    EXPECT_FALSE(exchange::MonitorNFeLigado());
    EXPECT_EQ(exchange::LeConfiguracoesEstacao().comandoDANFE, QStringLiteral("/bin/true"));
    fechaTudo();
}

}  // namespace
