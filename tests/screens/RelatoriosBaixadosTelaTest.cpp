#include "platform/ui/ReportPreview.h"
#include "reports/forms/UnRelContasPagasRecebidas.h"
#include "screens/Programa.h"
#include "support/TestDatabase.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The settled-documents dialogs on a new installation's database, reached
// from the menu and walked by keyboard on the office screen.
class RelatoriosBaixadosTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("relatorios-baixados"); }
};

TEST_F(RelatoriosBaixadosTela, EachDialogOpensFromTheMenuAndWalksByKeyboard)
{
    const QString raiz = QStringLiteral("Financeiro > Relatórios de Contas Pagas e Recebidas > ");
    const telas::PercursoMenu r = percorreMenu({raiz + QStringLiteral("Relatório de Contas Pagas"),
                                                raiz + QStringLiteral("Relatório de Contas Recebidas"),
                                                raiz + QStringLiteral("Relatório de Livro Caixa")});
    EXPECT_EQ(r.abertas.size(), 3) << r.aParte.join(QLatin1Char('\n')).toStdString();
    for (const QString& f : r.falhas)
        ADD_FAILURE() << f.toStdString();

    const telas::PercursoMenu r2 =
        percorreMenu({QStringLiteral("Financeiro > Relatórios de Contas a Pagar e Receber > Relatório de Contas a Pagar por Fornecedor"),
                      QStringLiteral("Financeiro > Relatórios de Contas a Pagar e Receber > Relatório de Contas a Receber por Cliente "),
                      QStringLiteral("Financeiro > Relatórios de Contas a Pagar e Receber > Relatório de Pendências por Período"),
                      QStringLiteral("Financeiro > Relatórios de Contas a Pagar e Receber > Relatório de Resumo do Fluxo de Caixa"),
                      QStringLiteral("Financeiro > Relatórios de Contas Pagas e Recebidas > Relatório de Resumo do Livro Caixa")});
    EXPECT_EQ(r2.abertas.size(), 5) << r2.aParte.join(QLatin1Char('\n')).toStdString();
    for (const QString& f : r2.falhas)
        ADD_FAILURE() << f.toStdString();

    struct Caso {
        const char* menu;
        const char* entrada;
        const char* titulo;
        const char* foto;
    };
    const char* pagas = "Relatórios de Contas Pagas e Recebidas|";
    const char* aPagar = "Relatórios de Contas a Pagar e Receber|";
    for (const Caso& c : {Caso{pagas, "Relatório de Contas Pagas", "Relatório de Contas Pagas", "contas-pagas"},
                          Caso{pagas, "Relatório de Contas Recebidas", "Relatório de Contas Recebidas", "contas-recebidas"},
                          Caso{pagas, "Relatório de Livro Caixa", "Relatório de Livro Caixa", "livro-caixa"},
                          Caso{aPagar, "Relatório de Contas a Pagar por Fornecedor", "Contas a Pagar por Fornecedor", "por-fornecedor"},
                          Caso{aPagar, "Relatório de Contas a Receber por Cliente ", "Contas a Receber por Cliente", "por-cliente"},
                          Caso{aPagar, "Relatório de Resumo do Fluxo de Caixa", "Relatório de Resumo do Fluxo de Caixa", "resumo-fluxo"},
                          Caso{pagas, "Relatório de Resumo do Livro Caixa", "Relatório de Resumo do Livro Caixa", "resumo-livro"}}) {
        QAction* a = mw->acaoMenu(QStringLiteral("Financeiro"), QString::fromUtf8(c.menu) + QString::fromUtf8(c.entrada));
        ASSERT_NE(a, nullptr) << c.entrada;
        a->trigger();
        auto* t = ativa<TfrmParRelFinanceiro>();
        ASSERT_NE(t, nullptr) << c.entrada;
        EXPECT_EQ(t->windowTitle(), QString::fromUtf8(c.titulo));
        foto(QString::fromLatin1(c.foto));
        percorreComTab(t->dtInicial, t->btnConfirmar);
        // A new installation's database: nothing settled, the no-data stop.
        testsupport::mensagens();
        QTest::keyClick(t->btnConfirmar, Qt::Key_Space);
        QApplication::processEvents();
        EXPECT_TRUE(testsupport::mensagens().contains(
            QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.")))
            << c.entrada;
        t->btnFechar->click();
        QApplication::processEvents();
        testsupport::liberaFechadas();
    }
}

// The aging report has no period: on a new installation it prints the
// eighteen ranges at zero, reached by keyboard from its menu entry.
TEST_F(RelatoriosBaixadosTela, PendingItemsByPeriodPrintsOnANewInstallation)
{
    QAction* a = mw->acaoMenu(QStringLiteral("Financeiro"),
                              QStringLiteral("Relatórios de Contas a Pagar e Receber|Relatório de Pendências por Período"));
    ASSERT_NE(a, nullptr);
    a->trigger();
    auto* t = ativa<TfrmParRelPrevisaoFinanceira>();
    ASSERT_NE(t, nullptr);
    foto(QStringLiteral("pendencias"));
    percorreComTab(t->lkEmpresa, t->btnConfirmar);
    platform::ui::ReportPreview* p = t->btnConfirmarClick();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->document().pageCount(), 1);
    delete p;
}

}  // namespace
