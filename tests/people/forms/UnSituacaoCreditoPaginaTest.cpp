/*
 * Opens the client register on a seeded client and checks the figures its credit page shows. The
 * suite setup commits the rows once, and the per-test setup then builds the global data modules
 * the screens work with. The test picks the client through a search text, clicks the page's button
 * and compares labels, grid and button text with amounts worked out from the seed.
 */
#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "people/UnRegrasPessoa.h"
#include "people/forms/PeopleForms.h"
#include "people/forms/UnCadastroPessoas.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "support/forms/ScreenSuite.h"

#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Client 51 with a limit of 1000, 400 of open receivables and 30 of credit
// used at our company 52, which leaves its balance negative.
class SituacaoCreditoPagina : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("situacao-credito"); }

    // Static, so it hides the base version instead of overriding it; the base has to be called by
    // name, before the inserts.
    static void SetUpTestSuite()
    {
        ScreenSuite::SetUpTestSuite();
        // Entry 1 leaves DT_BAIXA null and is expected as 400 used; entry 2 sets it and has
        // payment type 93, and is expected as a balance of -30.
        testsupport::execute({
            "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE, ST_PAGTO_GARANTIDO) values (91, 'Prazo', 15, 'N')",
            "insert into FIX_TP_PAGTO (ID_TP_PAGTO, DS_TP_PAGTO, ID_TP_PAGTO_NFE, ST_PAGTO_GARANTIDO) values (93, 'Crédito', -454, 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, VL_LIMITE_CREDITO) "
            "values (51, 'C51', 'Cliente', 'CLIENTE', 'S', 1000)",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (52, 'E52', 'Alfa', 'ALFA', 'S')",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, "
            "DT_VENCTO, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_TP_PAGTO) "
            "values (1, 51, 52, 1, 2, current_date, current_date, 400, 400, 0, 91)",
            "insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC, ID_TP_MOV_FINANC, DT_EMISSAO, "
            "DT_VENCTO, DT_BAIXA, VL_DOCUMENTO, VL_BAIXA, ID_SITUACAO_COBRANCA, ID_TP_PAGTO) "
            "values (2, 51, 52, 1, 2, current_date, current_date, current_date, 30, 30, 0, 93)",
            "update TAB_PARAMETRO set QT_DIAS_VALIDA_CREDITO = 30 where ID_PARAMETRO = 1",
        });
        shared::mainConnection().IBTransaction.commit();
    }
    void SetUp() override
    {
        ScreenSuite::SetUp();
        people::forms::installPeopleForms();
        DmDezeridi = new TDmDezeridi;
        // Takes the module by reference, so it must already exist here.
        people::InstalaRegrasPessoa(*DmDezeridi);
        dmLookUp = new TdmLookUp;
        mostra();
    }
    void TearDown() override
    {
        // The base is torn down while both modules still exist; the globals are then nulled so no
        // dangling pointer reaches the next test.
        ScreenSuite::TearDown();
        delete dmLookUp;
        dmLookUp = nullptr;
        delete DmDezeridi;
        DmDezeridi = nullptr;
    }
};

TEST_F(SituacaoCreditoPagina, MostraUtilizadoDisponivelESaldo)
{
    // Column and value, set before the screen opens so that it starts on client 51.
    mw->ProcuraRegistro = QStringLiteral("ID_PESSOA,51");
    QWidget* tela = abre(QStringLiteral("TfrmCadastroPessoas"));
    ASSERT_NE(tela, nullptr);
    auto* botao = tela->findChild<QToolButton*>(QStringLiteral("btn(2C) Situação de Crédito"));
    ASSERT_NE(botao, nullptr);
    clica(botao);
    EXPECT_EQ(tela->findChild<QLabel*>(QStringLiteral("lblCreditoUtilizado"))->text(), QStringLiteral("Utilizado: 400,00"));
    // 1000 - 400 = 600: the 30 of entry 2 does not reduce the limit.
    EXPECT_EQ(tela->findChild<QLabel*>(QStringLiteral("lblCreditoDisponivel"))->text(),
              QStringLiteral("Disponível: 600,00"));
    EXPECT_EQ(tela->findChild<QLabel*>(QStringLiteral("lblSaldoTotalFidelidadePessoa"))->text(),
              QStringLiteral("-R$ 30,00"));
    // isHidden() reads the label's own flag, whereas isVisible() would also depend on its parents.
    EXPECT_FALSE(tela->findChild<QLabel*>(QStringLiteral("lblSaldoNegativo"))->isHidden());
    auto* grade = tela->findChild<QTableWidget*>(QStringLiteral("grdSaldoCliente"));
    // Fatal on purpose, since item() returns null for a row that is not there.
    ASSERT_EQ(grade->rowCount(), 1);
    // The company appears by its NM_PESQUISA, not by NM_PESSOA, which is 'Alfa'.
    EXPECT_EQ(grade->item(0, 0)->text(), QStringLiteral("ALFA"));
    EXPECT_EQ(grade->item(0, 1)->text(), QStringLiteral("-30,00"));
    // This 30 comes from QT_DIAS_VALIDA_CREDITO, not from the credit used.
    EXPECT_EQ(tela->findChild<QPushButton*>(QStringLiteral("btnValidarProximosDias"))->text(),
              QStringLiteral("Validar para os próximos 30 dias"));
}

}  // namespace
