#include "platform/ui/DataSetModel.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "reports/forms/UnGerarRelatorio.h"
#include "reports/forms/UnRelatorioEntradaSaida.h"
#include "screens/Programa.h"
#include "shared/MainConnection.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "support/TestDatabase.h"

#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using platform::ui::Script;

// "Comércio > Relatórios > Relatório de Operações Comerciais" on a database
// made as a new installation makes it, by keyboard at 1366x768, and the
// control panel's shortcut opening it on a person.
class RelatorioOperacoesTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("relatorio-operacoes"); }
    TfrmParRelatorioEntradaSaida* formAberto() const
    {
        QMdiSubWindow* sub = mw->mdiArea->currentSubWindow();
        return sub ? qobject_cast<TfrmParRelatorioEntradaSaida*>(sub->widget()) : nullptr;
    }
};

TEST_F(RelatorioOperacoesTela, TheMenuEntryOpensTheFormWalkedByKeyboard)
{
    QAction* acao = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Relatórios|Relatório de Operações Comerciais"));
    ASSERT_NE(acao, nullptr);
    Script::clearShown();
    acao->trigger();
    QApplication::processEvents();
    TfrmParRelatorioEntradaSaida* form = formAberto();
    ASSERT_NE(form, nullptr) << "messages: " << (Script::shown().empty() ? std::string() : Script::shown().back().text.toStdString());
    EXPECT_TRUE(Script::shown().empty()) << Script::shown().front().text.toStdString();
    EXPECT_TRUE(form->btnConfirmar->isEnabled());
    EXPECT_EQ(form->LkEmpresa->currentText(), QStringLiteral("<TODAS>"));

    // Each tab by its Alt key, each fitting the office screen.
    const char* nomes[] = {"1-gerais", "2-tipo", "3-pessoas", "4-situacao", "5-outras"};
    for (int i = 0; i < form->PageControl1->count(); ++i) {
        QWidget* foco = QApplication::focusWidget() ? QApplication::focusWidget() : form;
        QTest::keyClick(foco, Qt::Key(Qt::Key_1 + i), Qt::AltModifier);
        QApplication::processEvents();
        ASSERT_EQ(form->PageControl1->currentIndex(), i) << "Alt+" << (i + 1);
        const QRect r = form->window()->frameGeometry();
        EXPECT_LE(form->PageControl1->currentWidget()->minimumSizeHint().width(), 1366);
        EXPECT_LE(r.height(), 768);
        foto(QString::fromLatin1(nomes[i]));
    }

    // The models list offers every document with a model.
    form->PageControl1->setCurrentIndex(1);
    form->lkModelo->setFocus();
    QTest::keyClick(form->lkModelo, Qt::Key_Home);
    QTest::keyClick(form->lkModelo, Qt::Key_Down);
    EXPECT_EQ(form->lkModelo->currentText(), QStringLiteral("<TODOS PARA SINTEGRA>"));
    EXPECT_TRUE(form->Opcoes().todosSintegra);
    EXPECT_FALSE(form->Opcoes().modelo.has_value());

    // A new firm has no operation: "&Imprimir" says so plainly.
    Script::clearShown();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form, Qt::Key_I, Qt::AltModifier);
    testsupport::esperaCliques();
    QApplication::processEvents();
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("Não existem dados que atendam as condições para geração deste relatório."));

    // The workbook by keyboard: the numbering option on the last tab, then
    // "&Gerar Arquivo do Excel"; no operation, no file.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form, Qt::Key_5, Qt::AltModifier);
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form, Qt::Key_V, Qt::AltModifier);
    QApplication::processEvents();
    EXPECT_TRUE(form->ckbVerificarNumeracao->hasFocus());
    Script::clearShown();
    QTest::keyClick(form->ckbVerificarNumeracao, Qt::Key_Space);
    EXPECT_TRUE(form->ckbVerificarNumeracao->isChecked());
    // The option sets the order, the model and the kind its checks need.
    QStringList avisos;
    for (const auto& m : Script::shown())
        avisos << m.text;
    EXPECT_EQ(avisos, (QStringList{QStringLiteral("Para verificar a numeração a ordenação foi alterada para Documento"),
                                   QStringLiteral("Para verificar o XML o modelo do Sintegra foi alterado para NF-e modelo 55"),
                                   QStringLiteral("Para verificar o XML o Tipo de Documento foi alterado para Próprio")}));
    EXPECT_EQ(form->cbOrdenacao->currentText(), QStringLiteral("Documento"));
    EXPECT_TRUE(form->lkModelo->currentText().startsWith(QStringLiteral("55"))) << form->lkModelo->currentText().toStdString();
    EXPECT_TRUE(form->rdpProprio->isChecked());
    foto(QStringLiteral("5-planilha"));
    Script::clearShown();
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form, Qt::Key_G, Qt::AltModifier);
    testsupport::esperaCliques();
    QApplication::processEvents();
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Nenhum registro encontrado !"));
    EXPECT_FALSE(form->Gauge->isVisible());
}

// "Comércio > Relatórios > Planilha de Operações Comerciais" on a new
// installation's database: the form opens with no model to preselect (key
// 0, no text), and "Gerar Planilha" by keyboard runs model 0, which has no
// columns: nothing is written.
TEST_F(RelatorioOperacoesTela, TheSpreadsheetMenuEntryOpensItsForm)
{
    QAction* acao = mw->acaoMenu(QStringLiteral("Comércio"), QStringLiteral("Relatórios|Planilha de Operações Comerciais"));
    ASSERT_NE(acao, nullptr);
    Script::clearShown();
    acao->trigger();
    QApplication::processEvents();
    QMdiSubWindow* sub = mw->mdiArea->currentSubWindow();
    ASSERT_NE(sub, nullptr);
    auto* form = qobject_cast<TfrmGerarRelatorio*>(sub->widget());
    ASSERT_NE(form, nullptr);
    EXPECT_LE(form->window()->frameGeometry().height(), 768);
    EXPECT_TRUE(form->lkRelatorio->currentText().isEmpty());
    foto(QStringLiteral("planilha-operacoes"));
    Script::clearShown();
    form->btnConfirmar->setFocus();
    QTest::keyClick(form->btnConfirmar, Qt::Key_Space);
    testsupport::esperaCliques();
    QApplication::processEvents();
    // A new installation has no model: generating asks for one.
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().front().text, QStringLiteral("Informe o relatório para geração."));
}

TEST_F(RelatorioOperacoesTela, TheShortcutOpensTheFormOnThePersonWithSalesTicked)
{
    testsupport::execute({
        QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (7001, 'CLIENTE ATALHO', 'ATALHO', 'S')"),
        QStringLiteral("insert into SIS_MENU_FAZER (ID_MENU_FAZER, DS_OPCAO, NM_FORM, NO_ORDEM, NS_COMERCIAL) values"
                       " (7001, 'Consultar OPERAÇÕES COMERCIAIS', 'frmParRelatorioEntradaSaida', 1, 1)"),
        QStringLiteral("update SIS_USUARIO set ST_COMERCIAL = 'S' where ID_USUARIO = %1").arg(usuario()),
    });
    shared::mainConnection().IBTransaction.commit();
    mw->PainelControle();
    ASSERT_GE(mw->modeloFazer->rowCount(), 1);
    int linha = -1;
    for (int i = 0; i < mw->modeloFazer->rowCount(); ++i)
        for (int c = 0; c < mw->modeloFazer->columnCount(); ++c)
            if (mw->modeloFazer->index(i, c).data().toString() == QStringLiteral("Consultar OPERAÇÕES COMERCIAIS"))
                linha = i;
    ASSERT_GE(linha, 0);
    mw->RxDBGrid1->setCurrentIndex(mw->modeloFazer->index(linha, 0));
    mw->iIdGrid = 7001;
    Script::clearShown();
    mw->RxDBGrid1CellClick();
    QApplication::processEvents();
    TfrmParRelatorioEntradaSaida* form = formAberto();
    ASSERT_NE(form, nullptr) << (Script::shown().empty() ? std::string() : Script::shown().back().text.toStdString());
    EXPECT_EQ(form->lkEmitente->keyValue().toInt(), 7001);
    EXPECT_EQ(form->lkEmitente->currentText(), QStringLiteral("ATALHO"));
    EXPECT_TRUE(form->CheckBox_Venda->isChecked());
    EXPECT_FALSE(form->CheckBox1->isChecked() || form->CheckBox2->isChecked() || form->CheckBox3->isChecked()
                 || form->CheckBox_Compra->isChecked());
    EXPECT_EQ(form->Opcoes().emitente, 7001);
    foto(QStringLiteral("atalho"));
}

}  // namespace
