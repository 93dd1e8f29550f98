#include "people/forms/UnEnviarSMSCidades.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/forms/ScreenSuite.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QPointer>
#include <gtest/gtest.h>

namespace importacao_cidade_ibge_tela {

using platform::ui::Script;

class ImportacaoCidadeIBGETela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("importacao-cidade-ibge"); }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        people::forms::installEnviarSMSCidades();
        mostra();
        mw->resize(1366, 768);
    }
    void TearDown() override
    {
        shared::setSettingValue(QStringLiteral("MunicipiosIBGE/Banco"), QString());
        ScreenSuite::TearDown();
    }
};

// The municipalities database missing: the form offers it at once, and
// declining the offer closes the form; with the file there, nothing is
// asked and the states are listed.
TEST_F(ImportacaoCidadeIBGETela, OfereceOBancoAoAbrirEFechaSemEle)
{
    shared::setSettingValue(QStringLiteral("MunicipiosIBGE/Banco"), pasta + QStringLiteral("/nao-existe/MunicipiosIBGE.FDB"));
    responde(platform::ui::No);
    QPointer<QWidget> tela = abre(QStringLiteral("TfrmParImportacaoCidadeIBGE"));
    ASSERT_FALSE(tela.isNull());
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_TRUE(Script::shown().back().text.startsWith(QStringLiteral("A tabela de cidades do IBGE não foi encontrada no servidor.")));
    EXPECT_EQ(Script::pendingAnswers(), 0);
    EXPECT_TRUE(tela.isNull() || !tela->isVisible());
    Script::clearShown();

    shared::setSettingValue(QStringLiteral("MunicipiosIBGE/Banco"), databasePath());
    auto* aberta = qobject_cast<TfrmParImportacaoCidadeIBGE*>(abre(QStringLiteral("TfrmParImportacaoCidadeIBGE")));
    ASSERT_NE(aberta, nullptr);
    QCoreApplication::processEvents();
    aberta->window()->grab().save(QDir(pasta).filePath(QStringLiteral("importacao-cidade-ibge.png")));
    EXPECT_TRUE(Script::shown().empty());
    EXPECT_TRUE(aberta->isVisible());
    EXPECT_EQ(aberta->dbEstados->itemText(0), QStringLiteral("<TODOS>"));
}

}  // namespace importacao_cidade_ibge_tela
