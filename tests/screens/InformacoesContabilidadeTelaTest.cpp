#include "fiscal/forms/UnGeraArquivoISS.h"
#include "shared/UnDatas.h"
#include "fiscal/forms/UnGerarPlanilhaImposto.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/workbook/Workbook.h"
#include "reports/forms/UnRelDocumentosFiscais.h"
#include "screens/Programa.h"
#include "shared/UnFuncaoQuorvel.h"

#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>
#include <QGroupBox>
#include <QCheckBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The ISS file, the tax workbook and the two reports for the accountant on
// a database made as a new installation makes it, opened from the menu and
// walked by keyboard on the office screen.
class InformacoesContabilidadeTela : public telas::ProgramaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("informacoes-contabilidade-tela"); }

    QWidget* abreMenu(const char* entrada)
    {
        QAction* acao = mw->acaoMenu(QStringLiteral("Comércio"),
                                     QStringLiteral("Informações para Contabilidade|") + QString::fromUtf8(entrada));
        EXPECT_NE(acao, nullptr) << entrada;
        if (!acao)
            return nullptr;
        acao->trigger();
        QApplication::processEvents();
        if (!QApplication::activeWindow()) {
            mw->activateWindow();
            QApplication::processEvents();
        }
        return mw->ActiveMDIChild();
    }

    // Tab from the first control reaches the confirm button through the
    // controls named, in order; each lies on the office screen.
    static void percorre(QWidget* primeiro, const QList<QWidget*>& ordem, QPushButton* alvo)
    {
        primeiro->setFocus();
        QApplication::processEvents();
        const QRect escritorio(0, 0, 1366, 768);
        QList<QWidget*> vistos;
        for (int i = 0; i < 40 && QApplication::focusWidget() != alvo; ++i) {
            QWidget* f = QApplication::focusWidget();
            ASSERT_NE(f, nullptr);
            if (vistos.isEmpty() || vistos.last() != f)
                vistos << f;
            EXPECT_TRUE(escritorio.contains(QRect(f->mapToGlobal(QPoint(0, 0)), f->size()))) << f->objectName().toStdString();
            QTest::keyClick(f, Qt::Key_Tab);
            QApplication::processEvents();
        }
        ASSERT_EQ(QApplication::focusWidget(), alvo);
        for (QWidget* w : ordem)
            EXPECT_TRUE(vistos.contains(w)) << w->objectName().toStdString();
    }

    static void tecla(Qt::Key k)
    {
        QTest::keyClick(QApplication::focusWidget(), k);
        QApplication::processEvents();
    }
};

TEST_F(InformacoesContabilidadeTela, TheFourEntriesOpenAndRunByKeyboard)
{
    QStringList abertos;
    shared::setWorkbookOpener([&](const QString& p) { abertos << p; });

    // The ISS file: a new installation has no company of its own.
    auto* iss = qobject_cast<TfrmGeraArquivoISS*>(abreMenu("Gerar Arquivo ISS Curitiba"));
    ASSERT_NE(iss, nullptr);
    EXPECT_EQ(iss->windowTitle(), QStringLiteral("Gerar Arquivo ISS - Curitiba"));
    EXPECT_EQ(iss->meMesAno->text(), QDate(shared::hoje().year(), shared::hoje().month(), 1).addMonths(-1).toString(QStringLiteral("MM/yyyy")));
    percorre(iss->dblNossaEmpresa, {iss->meMesAno, iss->rbNormal}, iss->btnConfirmar);
    foto("gera-arquivo-iss");
    platform::ui::Script::clearShown();
    tecla(Qt::Key_Space);
    testsupport::esperaCliques();
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Nossa Zodurad não Informada")});
    iss->parentWidget()->close();
    QApplication::processEvents();

    // The workbook of every company, written and handed to the opener.
    auto* planilha = qobject_cast<TfrmGerarPlanilhaImposto*>(abreMenu("Gerar Planilha de Impostos"));
    ASSERT_NE(planilha, nullptr);
    EXPECT_EQ(planilha->RxDBLookupCombo1->currentText(), QStringLiteral("<Todas>"));
    EXPECT_EQ(planilha->mskNomeRelatorio->text(), QStringLiteral("Planilha de Impostos"));
    percorre(planilha->RxDBLookupCombo1, {planilha->dtInicio, planilha->dtFinal, planilha->mskNomeRelatorio}, planilha->btnConfirmar);
    foto("gerar-planilha-impostos");
    platform::ui::Script::clearShown();
    tecla(Qt::Key_Space);
    testsupport::esperaCliques();
    const QString caminho = QDir(platform::programFolder()).filePath(QStringLiteral("Excel/Planilha de Impostos.xlsx"));
    EXPECT_EQ(abertos, QStringList{caminho}) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(platform::workbook::Reader(caminho).sheetNames().size(), 4);
    planilha->parentWidget()->close();
    QApplication::processEvents();

    // The Sintegra documents report: the reminder, then the missing company.
    auto* sintegra = qobject_cast<TfrmParRelDocumentoSintegra*>(abreMenu("Relatório de Documentos para Sintegra"));
    ASSERT_NE(sintegra, nullptr);
    percorre(sintegra->dblNossaEmpresa,
             {sintegra->dtInicial, sintegra->cbOrdenacao, sintegra->ckbImprimirImpostos, sintegra->CheckBox1, sintegra->ckbCupomFiscal,
              sintegra->ckbApenasDocumentosVendas, sintegra->ckbEstado, sintegra->lkEstado},
             sintegra->btnConfirmar);
    sintegra->CheckBox1->setFocus();
    tecla(Qt::Key_Space);
    EXPECT_TRUE(sintegra->mskCFOP->isEnabled());
    tecla(Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), sintegra->mskCFOP);
    foto("relatorio-documentos-sintegra");
    sintegra->btnConfirmar->setFocus();
    platform::ui::Script::clearShown();
    tecla(Qt::Key_Space);
    testsupport::esperaCliques();
    EXPECT_EQ(testsupport::mensagens(),
              (QStringList{QStringLiteral("Execute a rotina Gerar Arquivo Sintegra antes da impressão deste relatório"),
                           QStringLiteral("Nossa Zodurad não informada !")}));
    sintegra->parentWidget()->close();
    QApplication::processEvents();

    // The freight bills report: none on a new installation.
    auto* cte = qobject_cast<TfrmParRelConhecimentoTransporteSPED*>(abreMenu("Relatório de Conhecimento de Transporte para SPED"));
    ASSERT_NE(cte, nullptr);
    EXPECT_EQ(cte->lkEmpresa->currentText(), QStringLiteral("<Todas>"));
    percorre(cte->lkEmpresa, {cte->dtInicial, cte->dtFinal}, cte->btnConfirmar);
    foto("relatorio-conhecimento-transporte-sped");
    platform::ui::Script::clearShown();
    tecla(Qt::Key_Space);
    testsupport::esperaCliques();
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Não existem dados que atendam as condições para geração deste relatório.")});
    shared::setWorkbookOpener({});
}

}  // namespace
