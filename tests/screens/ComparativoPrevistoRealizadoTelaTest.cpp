#include "accounting/forms/UnGerarComparativoPrevistoRealizado.h"
#include "shared/UnDatas.h"
#include "shared/UnFuncaoQuorvel.h"
#include "platform/core/Messages.h"
#include "platform/workbook/Workbook.h"
#include "screens/Programa.h"
#include "shared/UnWeb.h"
#include "support/TestDatabase.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// The planned-versus-realised dialogs opened from the menu on a database
// made as a new installation makes it, and driven by keyboard alone.
class ComparativoPrevistoRealizadoTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("comparativo-previsto-realizado-tela"); }

    static void tecla(Qt::Key k, Qt::KeyboardModifiers m = Qt::NoModifier)
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, k, m);
        QApplication::processEvents();
    }
    static void digita(const QString& texto)
    {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr);
        QTest::keyClicks(foco, texto);
        QApplication::processEvents();
    }
    // Alt+letter of a button: the click lands a moment later.
    static void aperta(Qt::Key k)
    {
        platform::ui::Script::clearShown();
        tecla(k, Qt::AltModifier);
        testsupport::esperaCliques();
    }

    template <class Tela>
    Tela* abreMenu(const QString& entrada)
    {
        QAction* acao = mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Previsão do Fluxo de Caixa|") + entrada);
        EXPECT_NE(acao, nullptr) << entrada.toStdString();
        if (!acao)
            return nullptr;
        acao->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        auto* tela = dynamic_cast<Tela*>(mw->ActiveMDIChild());
        EXPECT_NE(tela, nullptr) << entrada.toStdString() << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
        return tela;
    }

    void fecha(QWidget* tela)
    {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget()))
            sub->close();
        else
            tela->close();
        testsupport::liberaFechadas();
        QApplication::processEvents();
    }
};

TEST_F(ComparativoPrevistoRealizadoTela, OsDoisDialogosPeloTeclado)
{
    QStringList abertos;
    shared::setDesktopHooks({[&abertos](const QUrl& u) {
                                 abertos << u.toLocalFile();
                                 return true;
                             },
                             [](const QString&) {}});
    shared::setWorkbookOpener([&abertos](const QString& caminho) { abertos << caminho; });
    // Last month: a company, an expense motive, 100 planned and 120 paid on
    // its last day.
    const QDate hoje = shared::hoje();
    const QDate fim = hoje.addDays(-hoje.day());
    const QDate inicio(fim.year(), fim.month(), 1);
    const QString dia = fim.toString(Qt::ISODate);
    {
        testsupport::OutraEstacao estacao(databasePath());
        estacao.exec(QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9301, 'Matriz', "
                                    "'MATRIZ', 'S')"));
        estacao.exec(QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (9301, 'Despesas')"));
        estacao.exec(QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, "
                                    "ID_TP_MOV_FINANC) values (9301, 'ALUGUEL', 9301, 1)"));
        estacao.exec(QStringLiteral("insert into MOV_PREVISAO_DESPESA (ID_EMPRESA, DT_MOVIMENTO, DT_AJUSTADA, ID_MOTIVO_FINANC, "
                                    "VL_PROGRAMADO) values (9301, '%1', '%1', 9301, 100)")
                         .arg(dia));
        estacao.exec(QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, "
                                    "ID_SITUACAO_COBRANCA, ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA) "
                                    "values (9301, 'A1', 9301, 9301, 9301, 0, 1, '%1', '%1', '%1', 120, 120)")
                         .arg(dia));
    }

    auto* comparativo = abreMenu<TfrmGerarComparativoPrevistoRealizado>(QStringLiteral("Gerar Comparativo Previsto x Realizado"));
    ASSERT_NE(comparativo, nullptr);
    EXPECT_EQ(comparativo->dtInicial->date(), inicio);
    EXPECT_EQ(comparativo->dtFinal->date(), fim);
    EXPECT_EQ(QApplication::focusWidget(), comparativo->dtInicial);
    foto(QStringLiteral("gerar-comparativo-previsto-realizado"));
    if (comparativo->lkNossaEmpresa->currentData().toInt() == 0) {
        aperta(Qt::Key_P);
        EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe a Nossa Zodurad na aba de Outras Opções.")});
        EXPECT_EQ(comparativo->PageControl1->currentIndex(), 1);
    }
    tecla(Qt::Key_2, Qt::AltModifier);
    EXPECT_EQ(comparativo->PageControl1->currentIndex(), 1);
    tecla(Qt::Key_Z, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), comparativo->lkNossaEmpresa);
    digita(QStringLiteral("MATRIZ"));
    EXPECT_EQ(comparativo->lkNossaEmpresa->currentData().toInt(), 9301);
    tecla(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), comparativo->cePoVariacaoDespesa);
    tecla(Qt::Key_A, Qt::ControlModifier);
    digita(QStringLiteral("5,0"));
    tecla(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), comparativo->cePoVariacaoReceita);
    tecla(Qt::Key_A, Qt::ControlModifier);
    digita(QStringLiteral("7,5"));
    foto(QStringLiteral("gerar-comparativo-previsto-realizado-opcoes"));
    aperta(Qt::Key_P);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Processamento concluído com sucesso")});
    // 20 % over the expense's 5 %: indicator "2".
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select vl_previsto || '|' || vl_realizado || '|' || "
                                                                                    "po_variacao || '|' || cd_indicador from mov_previsto_realizado")),
              QStringLiteral("100.00|120.00|20.0000|2"));
    fecha(comparativo);
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select po_variacao_despesas || '|' || "
                                                                                    "po_variacao_receitas from tab_parametro")),
              QStringLiteral("5.00|7.50"));
    // Kept for the next time.
    comparativo = abreMenu<TfrmGerarComparativoPrevistoRealizado>(QStringLiteral("Gerar Comparativo Previsto x Realizado"));
    ASSERT_NE(comparativo, nullptr);
    EXPECT_EQ(comparativo->cePoVariacaoDespesa->text(), QStringLiteral("5,0"));
    EXPECT_EQ(comparativo->cePoVariacaoReceita->text(), QStringLiteral("7,5"));
    fecha(comparativo);

    auto* planilha = abreMenu<TfrmGerarPlanilhaComparativoPrevistoRealizado>(
        QStringLiteral("Gerar Planilha Comparativa do Previsto x Realizado"));
    ASSERT_NE(planilha, nullptr);
    EXPECT_EQ(planilha->dtInicial->date(), inicio);
    EXPECT_EQ(planilha->ceSaldoIncial->text(), QStringLiteral("0,00"));
    tecla(Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), planilha->ceSaldoIncial);
    tecla(Qt::Key_A, Qt::ControlModifier);
    digita(QStringLiteral("1000"));
    tecla(Qt::Key_Tab);
    EXPECT_EQ(planilha->ceSaldoIncial->text(), QStringLiteral("1.000,00"));
    foto(QStringLiteral("gerar-planilha-comparativo-previsto-realizado"));
    tecla(Qt::Key_2, Qt::AltModifier);
    tecla(Qt::Key_Z, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), planilha->lkNossaEmpresa);
    digita(QStringLiteral("MATRIZ"));
    tecla(Qt::Key_N, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), planilha->edtNomeRelatorio);
    EXPECT_EQ(planilha->edtNomeRelatorio->text(), QStringLiteral("Planilha Comparativa do Previsto x Realizado"));
    tecla(Qt::Key_A, Qt::ControlModifier);
    digita(QStringLiteral("Comparativo/Tela"));
    foto(QStringLiteral("gerar-planilha-comparativo-previsto-realizado-opcoes"));
    aperta(Qt::Key_G);
    const QStringList msgs = testsupport::mensagens();
    ASSERT_EQ(msgs.size(), 1);
    EXPECT_TRUE(msgs[0].startsWith(QStringLiteral("Planilha gerada com sucesso. O Arquivo encontra-se em: "))) << msgs[0].toStdString();
    const QString arquivo = planilha->sNomeArquivo;
    EXPECT_EQ(QFileInfo(arquivo).fileName(), QStringLiteral("Comparativo_Tela.xlsx"));
    EXPECT_EQ(QFileInfo(arquivo).dir().dirName(), QStringLiteral("Excel"));
    EXPECT_EQ(abertos, QStringList{arquivo});
    const auto folha = platform::workbook::Reader(arquivo).sheet(0);
    ASSERT_EQ(folha.rowCount(), 4);
    EXPECT_EQ(folha.text(2, 5), QStringLiteral("ALUGUEL"));
    EXPECT_DOUBLE_EQ(folha.cell(2, 11)->number, 103);  // red mark: an expense above its band
    EXPECT_DOUBLE_EQ(folha.cell(3, 7)->number, 900);
    EXPECT_DOUBLE_EQ(folha.cell(3, 8)->number, 880);
    fecha(planilha);
    shared::setDesktopHooks({});
    shared::setWorkbookOpener({});
}

}  // namespace
