// "Exportar Operações Diárias" from the menu on a new installation's
// database: its size at 1366x768, the run by keyboard, the counters, the
// folder and the main window's reminder that clears once the run is done.

#include "integrations/UnExportarDados.h"
#include "shared/UnDatas.h"
#include "integrations/forms/UnParExportarDados.h"
#include "platform/core/Paths.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "support/forms/ScreenSuite.h"
#include "support/TestDatabase.h"
#include "shared/MainConnection.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

class ExportarDadosTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("exportar-dados"); }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        integrations::forms::installExportarDadosForms();
    }
};

TEST_F(ExportarDadosTela, FromTheMenuByKeyboard)
{
    testsupport::execute({QStringLiteral("update tab_parametro set dh_ultima_exportacao = null, st_exportar_diariamente = 'S'"),
                          QStringLiteral("insert into cad_pessoa (id_pessoa, cd_pessoa, nm_pessoa, nm_pesquisa, tp_pessoa,"
                                         " dh_log_inc) values (900001, '0001', 'Cliente', 'CLI', 'F', current_timestamp)")});
    shared::mainConnection().IBDezeridi.defaultTransaction()->commit();
    mostra();
    QAction* acao = mw->acaoMenu(QStringLiteral("&Arquivo"), QStringLiteral("Exportação de Dados|Exportar Operações Diárias"));
    ASSERT_NE(acao, nullptr);
    acao->trigger();
    auto* tela = mw->findChild<TfrmParExportarDados*>();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Exportar Operações Diárias"));
    EXPECT_EQ(tela->btnConfirmar->text(), QStringLiteral("&Exportar"));
    EXPECT_EQ(tela->dDataParametro, QDateTime(QDate(1901, 1, 1), QTime(0, 0)));
    EXPECT_TRUE(tela->mskDataRegistros->text().isEmpty());
    EXPECT_TRUE(tela->chkExportarApenasDocContab->isChecked());
    EXPECT_EQ(tela->mskDataRegistros->focusPolicy(), Qt::NoFocus);
    mw->resize(1366, 768);
    const QString png = pasta + QStringLiteral("/ExportarDados.png");
    mw->grab().save(png);
    qInfo("screen: %s", qPrintable(png));
    EXPECT_LE(tela->sizeHint().width(), 1366);
    EXPECT_LE(tela->sizeHint().height(), 768);

    // By keyboard: the option, then Tab to "Exportar" and Space.
    tela->activateWindow();
    tela->chkExportarApenasDocContab->setFocus();
    QTest::keyClick(tela->chkExportarApenasDocContab, Qt::Key_Space);
    EXPECT_FALSE(tela->chkExportarApenasDocContab->isChecked());
    QTest::keyClick(tela->chkExportarApenasDocContab, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), tela->btnConfirmar);
    QTest::keyClick(tela->btnConfirmar, Qt::Key_Space);
    testsupport::esperaCliques();
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Processamento executado com sucesso.")))
        << testsupport::mensagens().join('|').toStdString();
    EXPECT_EQ(tela->lblPessoas->text(), QStringLiteral("Pessoas - 1"));
    EXPECT_EQ(tela->lblOperacaoComercial->text(), QStringLiteral("Operações Comerciais - 0"));
    const QString pastaTransf = integrations::PastaTransferenciaDados(platform::programFolder());
    EXPECT_EQ(tela->lblPastaTransferencia->text(), QDir::toNativeSeparators(pastaTransf));
    EXPECT_TRUE(QFileInfo::exists(QDir(pastaTransf).filePath(integrations::NomePlanilhaDiaria(shared::hoje(), 0))));
    EXPECT_EQ(tela->mskDataRegistros->text(),
              QDateTime(shared::hoje(), QTime(0, 0)).toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    EXPECT_EQ(tela->dDataParametro, QDateTime(QDate(1901, 1, 1), QTime(0, 0))) << "the next run starts where this one did";
    EXPECT_FALSE(tela->lblAguarde->isVisible());

    // The reminder of the main window reads the mark of today now.
    EXPECT_FALSE(QDateTime(shared::hoje(), QTime(0, 0))
                 > integrations::LeParametroExportacaoPrograma().ultimaExportacao);
}

}  // namespace
