#include "banking/UnInstrucoesDuplicatasCobranca.h"
#include "shared/UnDatas.h"
#include "banking/forms/UnInstrucoesDuplicatasCobranca.h"
#include "platform/core/Messages.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shell/forms/UnRelatorioPadrao2.h"
#include "support/TestDatabase.h"
#include "support/forms/ReportOutput.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// "Instruções de Cobrança" and "Relatório de Duplicatas para Cobrança" on a
// new installation's database, from the menu.
class CobrancaInstrucoesDuplicatasTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("cobranca-instrucoes-duplicatas"); }
};

TEST_F(CobrancaInstrucoesDuplicatasTela, InstructionsAreOnlyConsulted)
{
    testsupport::execute({QStringLiteral("insert into FIX_EDI_INSTRUCOES_COBRANCA (ID_EDI_INSTRUCOES_COBRANCA, CD_EDI_BANCO,"
                                         " CD_EDI_INSTRUCOES_COBRANCA, DS_EDI_INSTRUCOES_COBRANCA) values (98901, 1, 99, 'Protestar em 99 dias')")});
    shared::mainConnection().IBTransaction.commit();
    QAction* acao = mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Cobrança Registrada|Instruções de Cobrança"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* t = ativa<TfrmConsultaInstrucaoCobranca>();
    ASSERT_NE(t, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    ASSERT_GE(t->DBGrid1->rowCount(), 1);
    EXPECT_FALSE(t->lblInstrucao->text().isEmpty());
    EXPECT_EQ(t->DBGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(mw->bttIncluir && mw->bttIncluir->isVisible());
    foto(QStringLiteral("instrucoes"));
}

TEST_F(CobrancaInstrucoesDuplicatasTela, DuplicatesOfEveryAccountAndTheReversedPeriod)
{
    testsupport::execute({
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (98901, 'Emp Dup', 'EMP DUP', 'S')"),
        QStringLiteral("insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (98901, 'Dup')"),
        QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ST_MOSTRAR_FECHAMENTO_FINANC)"
                       " values (98901, 'Duplicata', 98901, 'N')"),
        QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
                       " DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, NO_DOCUMENTO, NO_DOC_COBRANCA, NO_EDI_ARQUIVO_COB, ID_SITUACAO_COBRANCA)"
                       " values (98901, 98901, 98901, 98901, 1, '2025-05-02', '2025-06-02', 100, 100, 'DUP-1', '000123', 7, 0)"),
        QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO,"
                       " DT_VENCTO, VL_DOCUMENTO, NO_DOCUMENTO, ID_SITUACAO_COBRANCA) values (98902, 98901, 98901, 98901, 2, '2025-05-03', '2025-06-03', 50, 'DUP-2', 0)"),
    });
    shared::mainConnection().IBTransaction.commit();
    const auto l = banking::DuplicatasCobranca(0, QDate(2025, 5, 1), QDate(2025, 5, 31));
    ASSERT_EQ(l.size(), 2);
    EXPECT_EQ(l[0].nossoNumero, QStringLiteral("000123"));
    EXPECT_FALSE(l[1].valor.has_value());  // unpaid

    QAction* acao =
        mw->acaoMenu(QStringLiteral("Financeiro"), QStringLiteral("Relatórios de Movimentos Financeiros|Relatório de Duplicatas para Cobrança"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* t = ativa<TfrmParRelDuplicataCobranca>();
    ASSERT_NE(t, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(t->lkConta->currentText(), QStringLiteral("<Todos>"));
    EXPECT_EQ(t->dtInicial->date(), shared::hoje());
    foto(QStringLiteral("duplicatas"));
    percorreComTab(t->lkConta, t->btnConfirmar);
    t->dtInicial->setDate(QDate(2025, 5, 1));
    t->dtFinal->setDate(QDate(2025, 5, 31));
    // The firm renamed while the report's screen is open: the layout reads
    // its name anew.
    testsupport::execute({QStringLiteral("update TAB_PARAMETRO set NM_EMPRESA = 'Firma das Duplicatas'")});
    shared::mainConnection().IBTransaction.commit();
    TfrmRelatorioDuplicataCobranca* r = t->btnConfirmarClick();
    ASSERT_NE(r, nullptr);
    // The layout stands on the second base: its page frame, with its own
    // bands under it.
    EXPECT_NE(dynamic_cast<TfrmRelatorioPadrao2*>(static_cast<QWidget*>(r)), nullptr);
    const QString pdf = QDir(pasta).filePath(QStringLiteral("duplicatas.pdf"));
    r->SalvaPdf(pdf);
    const QString texto = testsupport::pdfText(pdf);
    for (const char* s : {"Relatório de Duplicatas para Cobrança", "Conta para cobrança: <Todos>", "Periódo de: 01/05/2025 a 31/05/2025",
                          "DUP-1", "DUP-2", "000123", "100,00", "Firma das Duplicatas", "quorvel Zodurad", "Página"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(s))) << s;

    // The first date after the second: message 1, nothing shown.
    t->dtInicial->setDate(QDate(2025, 6, 1));
    Script::install();
    Script::clearShown();
    EXPECT_EQ(t->btnConfirmarClick(), nullptr);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().front().text, QStringLiteral("Nenhum registro encontrado !"));
    Script::uninstall();
}

}  // namespace
