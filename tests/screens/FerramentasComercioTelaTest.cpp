#include "commercial/forms/UnFerramentasEstoqueComercial.h"
#include "commercial/forms/UnReparosOperacaoTelas.h"
#include "commercial/forms/UnPlanilhaOrdensCarregamento.h"
#include <QLineEdit>
#include "platform/core/Messages.h"
#include "screens/Programa.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// The commercial tools of the stock and the repairs, from the menu of a new
// installation, walked by keyboard.
class FerramentasComercioTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("ferramentas-comercio"); }
};

TEST_F(FerramentasComercioTela, ForecastWorkbookCostUpdateAndInstallmentNumbers)
{
    QAction* acao = mw->acaoMenu(QStringLiteral("Estoque"), QStringLiteral("Planilha do Estoque Previsto"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* p = ativa<TfrmRelatorioEstoquePrevisto>();
    ASSERT_NE(p, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    foto(QStringLiteral("estoque-previsto"));
    percorreComTab(p->lkFabricante, p->btnConfirmar);
    p->btnFechar->click();
    QApplication::processEvents();

    acao = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Atualiza Custo das Operações Comerciais"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* c = ativa<TfrmAtualizaCustoOperacaoComercial>();
    ASSERT_NE(c, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(c->btnConsultarDocumento->isEnabled());
    foto(QStringLiteral("atualiza-custo"));
    percorreComTab(c->dtInicio, c->btnConfirmar);
    Script::install();
    Script::clearShown();
    c->btnConfirmar->setFocus();
    QTest::keyClick(c->btnConfirmar, Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().front().title, QStringLiteral("Avisso do Sistema"));
    Script::uninstall();
    c->btnFechar->click();
    QApplication::processEvents();

    acao = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Atualizar Número do Documento das Parcelas"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* n = ativa<TfrmAtualzaNumeroDocumentoParcela>();
    ASSERT_NE(n, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    foto(QStringLiteral("numero-parcelas"));
    Script::install();
    Script::clearShown();
    n->BitBtn1->setFocus();
    QTest::keyClick(n->BitBtn1, Qt::Key_Space);
    QApplication::processEvents();
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().front().text, QStringLiteral("Processo concluído com Sucesso"));
    EXPECT_EQ(n->lblQuantidade->text(), QStringLiteral("0"));
    Script::uninstall();
    n->parentWidget()->close();
    QApplication::processEvents();

    acao = mw->acaoMenu(QStringLiteral("Transporte"), QStringLiteral("Planilha de Ordens de Carregamento"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* o = ativa<TfrmParRelPlanilhaOrdensCarregamento>();
    ASSERT_NE(o, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(o->mskNomeRelatorio->text(), QStringLiteral("Ordens de Carregamento"));
    foto(QStringLiteral("planilha-ordens"));
    percorreComTab(o->dtInicial, o->btnConfirmar);
}

}  // namespace
