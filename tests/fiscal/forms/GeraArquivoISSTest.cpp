#include "fiscal/forms/FiscalForms.h"
#include "fiscal/forms/UnGeraArquivoISS.h"
#include "fiscal/forms/UnGerarPlanilhaImposto.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "support/forms/ScreenSuite.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace {

// Our company 12631 (the parameters' default) without documents.
class GeraArquivoISSForm : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("gera-arquivo-iss"); }

    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, TP_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, NO_CNPJ_CPF, NO_INSC_MUNICIPAL)"
            " values (12631, '631', 'J', 'Serviços Ação Ltda', 'ACAO', 'S', '11222333000181', '12.345-6')",
            "update TAB_PARAMETRO set ID_EMPRESA = 12631",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        fiscal::forms::installFiscalForms();
        mostra();
    }
};

TEST_F(GeraArquivoISSForm, MonthCheckedThenTheFileWritten)
{
    auto* tela = qobject_cast<TfrmGeraArquivoISS*>(abre(QStringLiteral("TfrmGeraArquivoISS")));
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->dblNossaEmpresa->currentData().toInt(), 12631);
    EXPECT_TRUE(tela->rbNormal->isChecked());
    tela->meMesAno->setText(QStringLiteral("13/2025"));
    platform::ui::Script::clearShown();
    EXPECT_TRUE(tela->btnConfirmarClick().isEmpty());
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Mês / Ano Incorreto.")});

    tela->meMesAno->setText(QStringLiteral("03/2025"));
    tela->rbTeste->setChecked(true);
    platform::ui::Script::clearShown();
    const QString arquivo = tela->btnConfirmarClick();
    EXPECT_EQ(QDir::cleanPath(arquivo), QDir::cleanPath(platform::programFolder() + QStringLiteral("/EDI/ISS/PMC_03_2025.TXT")));
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Arquivo Gerado com Sucesso em:\r") + QDir::toNativeSeparators(arquivo)});
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> linhas = f.readAll().split('\n');
    ASSERT_EQ(linhas.size(), 3);
    EXPECT_EQ(linhas[0].mid(136, 7), QByteArray("T032025"));
    EXPECT_TRUE(linhas[1].startsWith("T00000003"));
}

TEST_F(GeraArquivoISSForm, WorkbookNameRequiredAndKeptInsideExcel)
{
    QStringList abertos;
    shared::setWorkbookOpener([&](const QString& p) { abertos << p; });
    auto* tela = qobject_cast<TfrmGerarPlanilhaImposto*>(abre(QStringLiteral("TfrmGerarPlanilhaImposto")));
    ASSERT_NE(tela, nullptr);
    tela->mskNomeRelatorio->setText(QStringLiteral("  "));
    platform::ui::Script::clearShown();
    EXPECT_TRUE(tela->btnConfirmarClick().isEmpty());
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe o nome do Relatório")});
    EXPECT_TRUE(abertos.isEmpty());

    tela->mskNomeRelatorio->setText(QStringLiteral("../fora"));
    const QString caminho = tela->btnConfirmarClick();
    EXPECT_EQ(QFileInfo(caminho).absolutePath(), QDir(platform::programFolder()).filePath(QStringLiteral("Excel")));
    EXPECT_TRUE(QFile::exists(caminho));
    EXPECT_EQ(abertos, QStringList{caminho});
    shared::setWorkbookOpener({});
}

}  // namespace
