#include "people/forms/PeopleForms.h"
#include "people/forms/UnEnviarEmailGrupoPessoas.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/UnWeb.h"
#include "support/forms/ScreenSuite.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

// ANA with one commercial contact, BIA (marked) with a financial one.
class TelaEnviarEmail : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("enviar-email"); }
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO, ST_SELECIONADO)"
            " values (1, '001', 'Ana', 'ANA', 'N', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_FUNCIONARIO, ST_SELECIONADO)"
            " values (2, '002', 'Bia', 'BIA', 'N', 'S')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_CONTATO_COMERCIAL,"
            " ST_CONTATO_COBRANCA, ST_EMAIL_PRINCIPAL) values (1, 1, 'Compras', 'ana@x.br', 'S', 'N', 'N')",
            "insert into CAD_CONTATO_PESSOA (ID_CONTATO_PESSOA, ID_PESSOA, NM_CONTATO, NM_E_MAIL, ST_CONTATO_COMERCIAL,"
            " ST_CONTATO_COBRANCA, ST_EMAIL_PRINCIPAL) values (2, 2, 'Contas', 'bia@x.br', 'N', 'S', 'N')",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        people::forms::installPeopleRegisterForms();
        mostra();
    }
};

TEST_F(TelaEnviarEmail, BuildTrimAndSend)
{
    QList<QUrl> abertos;
    shared::setDesktopHooks({[&](const QUrl& u) {
                                 abertos << u;
                                 return true;
                             },
                             [](const QString&) {}});
    auto* t = qobject_cast<TfrmEnviarEmailGrupoPessoas*>(abre(QStringLiteral("TfrmEnviarEmailGrupoPessoas")));
    ASSERT_TRUE(t);
    EXPECT_TRUE(t->rbApenasSelecionados->text().endsWith(QStringLiteral("( Qtde: 1 )")));
    EXPECT_FALSE(t->btnConfirmar->isEnabled());

    t->bttCriarLista->click();
    ASSERT_EQ(t->DBGrid1->rowCount(), 2);
    EXPECT_EQ(t->DBGrid1->item(0, 0)->text(), QStringLiteral("ANA"));
    EXPECT_EQ(t->lblQuantidade->text(), QStringLiteral("2"));
    t->DBGrid1->selectRow(0);
    t->bttExcluirDaLista->click();
    EXPECT_EQ(t->lblQuantidade->text(), QStringLiteral("1"));
    t->btnConfirmar->click();
    ASSERT_EQ(abertos.size(), 1);
    EXPECT_EQ(abertos[0].toString(), QStringLiteral("mailto:bia@x.br"));

    t->bttExcluirDaLista->click();
    EXPECT_EQ(t->lblQuantidade->text(), QStringLiteral("0"));
    EXPECT_FALSE(t->btnConfirmar->isEnabled());
    EXPECT_FALSE(t->bttExcluirDaLista->isEnabled());

    // No kind ticked: told, and the list stays as it was.
    for (QCheckBox* ck : {t->ckbContatoFinanceiro, t->ckbContatoComercial, t->ckbEmailPrincipal, t->ckbOutroEmail})
        ck->setChecked(false);
    Script::clearShown();
    t->bttCriarLista->click();
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Informe o Tipo de Contato")});
    shared::setDesktopHooks({});
}

}  // namespace
