#include "commercial/UnDespachoImpressao.h"
#include "commercial/forms/UnNFComercio.h"
#include "commercial/forms/UnOutrasAcoesOperacaoComercial.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/forms/ScreenSuite.h"

#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The actions window opened as the operation search opens it, on operation
// 800 (a shipment, printed), walked by keyboard.
class OutrasAcoesTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("outras-acoes"); }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        testsupport::execute({"delete from MOV_NF_COMERCIO where ID_NF_COMERCIO = 800",
                              "update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, "
                              "NM_NATUREZA_INTERNO, ST_REMESSA) values (80, 2, 'RM', 'Remessa', 'S')",
                              "update or insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA) values (8001, '8001', "
                              "'Nossa')",
                              "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, "
                              "ID_NAT_OPERACAO, ID_ST_NF, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF, "
                              "CD_RASTREAMENTO) values (800, 8001, 8001, 80, 3, '2026-03-05', '1', 654, 1234.5, 'AA1')"});
        shared::mainConnection().IBTransaction.commit();
        commercial::forms::installCommercialForms();
        mostra();
    }
};

TEST_F(OutrasAcoesTela, OpensOnTheChosenOperationAndKeepsItsTrackingCode)
{
    ASSERT_TRUE(commercial::AbreTelaOperacao(QStringLiteral("TfrmOutrasAcoesOperacaoComercial"),
                                             {{QStringLiteral("iId_Nf_Comercio"), 800}}, false));
    auto* tela = mw->findChild<TfrmOutrasAcoesOperacaoComercial*>();
    ASSERT_NE(tela, nullptr);
    EXPECT_TRUE(tela->isVisible());
    EXPECT_EQ(mw->mdiArea->activeSubWindow()->widget(), tela);
    EXPECT_EQ(tela->pc->currentIndex(), 0);
    EXPECT_EQ(tela->lblDocumento->text(), QStringLiteral("Documento: Série 1 Nº 654 de 05/03/2026 - Total: 1.234,50"));
    EXPECT_EQ(tela->mskCodigoRastreamento->text(), QStringLiteral("AA1"));

    // The trip event takes digits only; an unknown number is refused.
    tela->pc->setCurrentIndex(2);
    tela->mkNrViagem->setFocus();
    QTest::keyClicks(tela->mkNrViagem, QStringLiteral("9x8"));
    EXPECT_EQ(tela->mkNrViagem->text(), QStringLiteral("98"));
    platform::ui::Script::clearShown();
    clica(tela->btGravar);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Nº Evento não encontrado")});

    // Closing with the code as read keeps a code another workstation wrote
    // meanwhile.
    naOutraEstacao(QStringLiteral("update MOV_NF_COMERCIO set CD_RASTREAMENTO = 'OUTRA' where ID_NF_COMERCIO = 800"));
    tela->btnFecharClick();
    testsupport::liberaFechadas();
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select CD_RASTREAMENTO from MOV_NF_COMERCIO where "
                                                                   "ID_NF_COMERCIO = 800")),
              QStringLiteral("OUTRA"));
    ASSERT_TRUE(commercial::AbreTelaOperacao(QStringLiteral("TfrmOutrasAcoesOperacaoComercial"),
                                             {{QStringLiteral("iId_Nf_Comercio"), 800}}, false));
    tela = mw->findChild<TfrmOutrasAcoesOperacaoComercial*>();
    ASSERT_NE(tela, nullptr);
    EXPECT_EQ(tela->mskCodigoRastreamento->text(), QStringLiteral("OUTRA"));

    // A new tracking code typed is stored when the window closes.
    tela->mskCodigoRastreamento->setFocus();
    tela->mskCodigoRastreamento->selectAll();
    QTest::keyClicks(tela->mskCodigoRastreamento, QStringLiteral("BR99887766554433"));
    EXPECT_EQ(tela->mskCodigoRastreamento->text(), QStringLiteral("BR99887766554"));
    QTest::keyClick(tela, Qt::Key_F, Qt::AltModifier);
    testsupport::esperaCliques();
    testsupport::liberaFechadas();
    EXPECT_EQ(mw->findChild<TfrmOutrasAcoesOperacaoComercial*>(), nullptr);
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(),
                                                    QStringLiteral("select CD_RASTREAMENTO from MOV_NF_COMERCIO where "
                                                                   "ID_NF_COMERCIO = 800")),
              QStringLiteral("BR99887766554"));
}

}  // namespace
