#include "commercial/forms/NFComercioTelaSuite.h"
#include "commercial/forms/UnPesquisaOperacaoComercial.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <gtest/gtest.h>

namespace {

// User 7 reaches type 10; operations 71 and 72 (March 2026) and 73 (April)
// of client 2, worth 10.00, 20.00 and 30.00.
class PesquisaOperacaoTela : public testsupport::NFComercioTelaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("pesquisa-operacao"); }

    static void SetUpTestSuite()
    {
        NFComercioTelaSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, CT_FUNCIONARIO) "
            "values (1, '1', 'Nossa Empresa', 'EMPRESA', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FUNCIONARIO) "
            "values (2, '2', 'Cliente Um', 'CLIENTE', 'S', 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ST_IMPRIME_NOTA) values (10, 'V', 'Venda', 2, 'S')",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 10)",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        NFComercioTelaSuite::SetUp();
        testsupport::execute({
            "delete from MOV_NF_COMERCIO",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " ID_TP_MOV_ESTOQUE, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF)"
            " values (71, 1, 10, 2, 1, 2, '2026-03-05', '1', 71, 10)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " ID_TP_MOV_ESTOQUE, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF)"
            " values (72, 1, 10, 2, 1, 2, '2026-03-20', '1', 72, 20)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
            " ID_TP_MOV_ESTOQUE, DT_EMISSAO, DS_SERIE_NF, NR_NOTA_FISCAL, VL_TOTAL_NF)"
            " values (73, 1, 10, 2, 1, 2, '2026-04-02', '1', 73, 30)",
        });
        shared::mainConnection().IBTransaction.commit();
        abreOperacoes();
        mw->resize(1366, 768);
    }

    TfrmPesquisaOperacaoComercial* abrePesquisa()
    {
        auto* tela = qobject_cast<TfrmPesquisaOperacaoComercial*>(abre(QStringLiteral("TfrmPesquisaOperacaoComercial")));
        QApplication::processEvents();
        return tela;
    }
    void foto(QWidget* tela, const QString& nome) const
    {
        QApplication::processEvents();
        // ERP_PNG_DIR keeps the pictures past the test's work folder.
        const QString destino = qEnvironmentVariable("ERP_PNG_DIR", pasta);
        tela->window()->grab().save(QDir(destino).filePath(nome + QStringLiteral(".png")));
    }
    static QString idsGrade(TfrmPesquisaOperacaoComercial* t)
    {
        QStringList r;
        for (int i = 0; i < t->cdsOperacao.recordCount(); ++i)
            r << t->cdsOperacao.valueAt(i, t->cdsOperacao.fieldIndex(QStringLiteral("id_nf_comercio"))).toString();
        return r.join(QLatin1Char(','));
    }
};

TEST_F(PesquisaOperacaoTela, SearchMarkAndOpenByKeyboard)
{
    TfrmPesquisaOperacaoComercial* tela = abrePesquisa();
    ASSERT_TRUE(tela);
    EXPECT_EQ(tela->cbOrdenacao->currentText(), QStringLiteral("Data Emissão Maior"));
    for (int aba = 0; aba < tela->pcParametros->count(); ++aba) {
        tela->pcParametros->setCurrentIndex(aba);
        foto(tela, QStringLiteral("parametros-%1").arg(QChar(QLatin1Char('A' + aba))));
    }
    tela->pcParametros->setCurrentIndex(0);

    // An initial date alone, left: the final date takes it; then March.
    tela->dtEmissaoInicial->setFocus();
    QTest::keyClicks(tela->dtEmissaoInicial, QStringLiteral("01032026"));
    QTest::keyClick(tela->dtEmissaoInicial, Qt::Key_Tab);
    EXPECT_EQ(tela->dtEmissaoFinal->text(), QStringLiteral("01/03/2026"));
    tela->dtEmissaoFinal->setFocus();
    tela->dtEmissaoFinal->selectAll();
    QTest::keyClicks(tela->dtEmissaoFinal, QStringLiteral("31032026"));
    // Enter on the parameters runs the search.
    QTest::keyClick(tela->dtEmissaoFinal, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(tela->pcPrincipal->currentIndex(), 1);
    EXPECT_EQ(idsGrade(tela), QStringLiteral("72,71"));
    EXPECT_EQ(tela->lblQtde->text(), QStringLiteral("2"));
    EXPECT_EQ(tela->lblValorTotal->text(), QStringLiteral("30,00"));
    foto(tela, QStringLiteral("resultado"));

    // Space marks the current row; Down and Space the next; the batch filter sees both.
    QTest::keyClick(tela->DBGrid1, Qt::Key_Space);
    QTest::keyClick(tela->DBGrid1, Qt::Key_Down);
    QTest::keyClick(tela->DBGrid1, Qt::Key_Space);
    tela->cdsOperacao.setFilterEquals(QStringLiteral("st_marcado"), QStringLiteral("S"));
    EXPECT_EQ(tela->cdsOperacao.recordCount(), 2);
    tela->cdsOperacao.clearFilter();

    // "Ordenar por" keeps the row: operation 71 stays current.
    tela->DBGrid1->setCurrentIndex(tela->DBGrid1->model()->index(1, 0));
    ASSERT_EQ(tela->cdsOperacao.value(QStringLiteral("id_nf_comercio")).toInt(), 71);
    tela->cbOrdenacao->setCurrentIndex(int(commercial::OrdemPesquisa::DataEmissaoMenor));
    QApplication::processEvents();
    EXPECT_EQ(idsGrade(tela), QStringLiteral("71,72"));
    EXPECT_EQ(tela->cdsOperacao.value(QStringLiteral("id_nf_comercio")).toInt(), 71);
    EXPECT_EQ(tela->DBGrid1->currentIndex().row(), 0);

    // Enter on the grid opens operation 71 in the operation form.
    tela->DBGrid1->setFocus();
    QTest::keyClick(tela->DBGrid1, Qt::Key_Return);
    QApplication::processEvents();
    auto* nf = mw->findChild<TfrmNFComercio*>();
    ASSERT_TRUE(nf);
    EXPECT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_NF_COMERCIO")).asInteger(), 71);
    EXPECT_EQ(dmProdutos->IBQ_NF_Comercio.recordCount(), 1);
}

TEST_F(PesquisaOperacaoTela, BatchActionsNeedAMarkAndClearingEmptiesTheList)
{
    TfrmPesquisaOperacaoComercial* tela = abrePesquisa();
    ASSERT_TRUE(tela);
    clica(tela->btnPesquisar);
    EXPECT_EQ(idsGrade(tela), QStringLiteral("73,72,71"));
    EXPECT_EQ(tela->lblValorTotal->text(), QStringLiteral("60,00"));
    platform::ui::Script::clearShown();
    clica(tela->BitBtn1);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Marque as operações desejadas antes de executar as Ações em Lote")});
    EXPECT_FALSE(tela->cdsOperacao.filtered());

    // A typed ID that finds nothing keeps the result.
    tela->mskID->setText(QStringLiteral("999"));
    platform::ui::Script::clearShown();
    clica(tela->btnPesquisar);
    EXPECT_EQ(testsupport::mensagens(), QStringList{QStringLiteral("Não encontrado documento com este ID")});
    EXPECT_EQ(idsGrade(tela), QStringLiteral("73,72,71"));

    clica(tela->btnNovaPesquisa);
    EXPECT_EQ(tela->cdsOperacao.recordCount(), 0);
    EXPECT_TRUE(tela->mskID->text().isEmpty());
    EXPECT_EQ(tela->lblQtde->text(), QStringLiteral("0"));
    EXPECT_EQ(tela->pcPrincipal->currentIndex(), 0);
}

}  // namespace
