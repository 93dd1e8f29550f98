// "Importar Tabela de Pessoas" from the menu: its controls as they open,
// the empty file refused with the focus on the file box, and a second press
// of "&Importar" or a close while a run goes on doing nothing.

#include "imports/forms/UnImportaTabelaPessoas.h"
#include "platform/workbook/Workbook.h"
#include "products/forms/UnImportacoesPrecoDialogos.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "support/TestDatabase.h"
#include "support/forms/ScreenSuite.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class ImportaTabelaPessoasTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("importa-pessoas"); }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        imports::forms::installImportsForms();
        shared::setWorkbookOpener([](const QString&) {});
    }
    void TearDown() override
    {
        shared::setWorkbookOpener({});
        ScreenSuite::TearDown();
    }
    TfrmImportaTabelaPessoas* abreDoMenu()
    {
        mostra();
        QAction* acao = mw->acaoMenu(QStringLiteral("&Arquivo"), QStringLiteral("Importação de Dados|Importar Tabela de Pessoas"));
        EXPECT_NE(acao, nullptr);
        if (!acao)
            return nullptr;
        acao->trigger();
        QApplication::processEvents();
        return mw->findChild<TfrmImportaTabelaPessoas*>();
    }
};

TEST_F(ImportaTabelaPessoasTela, AbreRecusaSemArquivoENaoReentra)
{
    auto* tela = abreDoMenu();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->windowTitle(), QStringLiteral("Importar Tabela de Pessoas"));
    EXPECT_EQ(tela->btnConfirmar->text(), QStringLiteral("&Importar"));
    EXPECT_EQ(tela->Label1->text(), QStringLiteral("Arquivo para Importação:"));
    EXPECT_TRUE(tela->rbCPF->isChecked());
    EXPECT_FALSE(tela->ckbAlterarDadosBasicos->isChecked());
    EXPECT_FALSE(tela->Progressao->isVisible());
    EXPECT_FALSE(tela->lblProg->isVisible());
    auto* sub = qobject_cast<QMdiSubWindow*>(tela->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_LE(sub->frameGeometry().width(), 1366);
    EXPECT_LE(sub->frameGeometry().height(), 768);

    // No file: the message, and the focus on the file box.
    tela->btnFechar->setFocus();
    clica(tela->btnConfirmar);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe o arquivo para importação !")});
    EXPECT_EQ(QApplication::focusWidget(), tela->FilenameEdit1->edtArquivo);

    // A run of many rows: a second press and a close meanwhile do nothing.
    const QString arquivo = pasta + QStringLiteral("/Muitas.xlsx");
    {
        platform::workbook::Writer w(arquivo);
        auto& s = w.addSheet();
        for (int r = 0; r < 60; ++r)
            s.writeText(r, 1, QStringLiteral("Pessoa %1").arg(r + 1));
        w.close();
    }
    tela->FilenameEdit1->edtArquivo->setText(arquivo);
    platform::ui::Script::clearShown();
    int vistas = 0;
    bool importandoNoMeio = false, abertaNoMeio = false;
    QTimer relogio;
    QObject::connect(&relogio, &QTimer::timeout, [&] {
        if (!tela->importando() || vistas > 0)
            return;
        ++vistas;
        importandoNoMeio = true;
        tela->btnConfirmar->click();
        sub->close();
        abertaNoMeio = tela->isVisible() && tela->Progressao->isVisible();
        // The gauge and its label beside the buttons, none of them squeezed.
        const QImage imagem = sub->grab().toImage();
        imagem.save(pasta + QStringLiteral("/durante.png"));
        if (const QString outra = qEnvironmentVariable("ERP_TELAS_PNG"); !outra.isEmpty())
            imagem.save(outra + QStringLiteral("/importa-pessoas-durante.png"));
        EXPECT_GE(tela->btnConfirmar->width(), tela->btnConfirmar->sizeHint().width());
        EXPECT_GE(tela->lblProg->width(), tela->lblProg->sizeHint().width());
    });
    relogio.start(0);
    tela->btnConfirmar->click();
    relogio.stop();
    EXPECT_TRUE(importandoNoMeio);
    EXPECT_TRUE(abertaNoMeio);
    EXPECT_EQ(testsupport::mensagens(),
              QStringList{QStringLiteral("Processamento realizado com sucesso.\nQuantidade de registros lidos: 60\n"
                                         "Quantidade de registros gravados: 60")});
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from cad_pessoa where nm_pessoa starting with 'Pessoa '")),
              QStringLiteral("60"));
    EXPECT_FALSE(tela->importando());
    EXPECT_FALSE(tela->Progressao->isVisible());
    EXPECT_TRUE(tela->isVisible());
}

}  // namespace
