#include "commercial/forms/UnConfirmarExcluirDocArmazenagem.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmProdutos.h"
#include "shared/MainConnection.h"
#include "NFComercioTelaSuite.h"

#include <QLineEdit>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

using testsupport::readValue;

// An open exit of type 10 (keeping storage) with its own storage document
// of one line, number 888 of series "A"; storage places 1 and 2.
class NFComercioArmazenagemTela : public testsupport::NFComercioTelaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("nf-armazenagem"); }

    static void SetUpTestSuite()
    {
        NFComercioTelaSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, CT_FUNCIONARIO) "
            "values (1, '1', 'Nossa Empresa', 'EMPRESA', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FUNCIONARIO) "
            "values (2, '2', 'Cliente Um', 'CLIENTE', 'S', 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ST_IMPRIME_NOTA, ST_ATUALIZA_ESTOQUE_ARMAZENAGEM, ID_MOTIVO_SAIDA_ARMAZENAGEM) values (10, 'V', 'Venda', 2,"
            " 'S', 'S', 20)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 10)",
            // The storage rows a new database ships give way to the fixture's own.
            "delete from TAB_LOCAL_ARMAZENA where ID_LOCAL_ARMAZENA > 0", "delete from TAB_APRES_PRODUTO",
            "delete from TAB_TP_ESTOQUE where ID_TP_ESTOQUE <> 5",
            "insert into TAB_TP_ESTOQUE (ID_TP_ESTOQUE, DS_TP_ESTOQUE, ST_DISPONIVEL_VENDA) values (1, 'PRATELEIRA', 'S')",
            "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, SG_LOCAL_ARMAZENA, ID_TP_ESTOQUE)"
            " values (1, 'PRATELEIRA UM', 'P1', 1)",
            "insert into TAB_LOCAL_ARMAZENA (ID_LOCAL_ARMAZENA, DS_LOCAL_ARMAZENA, SG_LOCAL_ARMAZENA, ID_TP_ESTOQUE)"
            " values (2, 'PRATELEIRA DOIS', 'P2', 1)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
            " ID_ST_NF, DT_EMISSAO, ID_MODELO_DOC_FISCAL, DS_SERIE_NF, NR_NOTA_FISCAL, ID_TP_MOV_ESTOQUE, ID_LOCAL_ARMAZENA)"
            " values (60, 1, 10, 2, 1, '2025-03-10', 1, 'A', 888, 2, 2)",
            "insert into MOV_ARMAZENA (ID_ARMAZENA, ID_NF_COMERCIO, TP_NF_COMERCIO, ID_MOTIVO) values (900, 60, 1, 20)",
            "insert into MOV_ARMAZENA_PRO (ID_ARMAZENA, ID_PRODUTO, ID_LOCAL_ARMAZENA, QT_ARMAZENA_PRO, VL_FATOR_MOV)"
            " values (900, 1, 1, 3, -1)",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        NFComercioTelaSuite::SetUp();
        abreOperacoes();
        tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
        ASSERT_TRUE(tela);
        QApplication::processEvents();
        tela->edtBuscaSerie->setText(QStringLiteral("A"));
        tela->edtBuscaNumero->setFocus();
        QTest::keyClicks(tela->edtBuscaNumero, QStringLiteral("888"));
        QTest::keyClick(tela->edtBuscaNumero, Qt::Key_Return);
        ASSERT_EQ(dmProdutos->IBQ_NF_Comercio.recordCount(), 1);
        Script::clearShown();
    }

    void foto(const char* nome) const
    {
        tela->window()->grab().save(QDir(pasta).filePath(QString::fromLatin1(nome) + QStringLiteral(".png")));
    }

    static QString documentos()
    {
        return readValue(QStringLiteral("select count(*) from mov_armazena where id_nf_comercio = 60"));
    }

    TfrmNFComercio* tela = nullptr;
};

}  // namespace

TEST_F(NFComercioArmazenagemTela, TheSeparationPlaceIsChosenOnTab8)
{
    QTest::keyClick(tela->pc, Qt::Key_8, Qt::AltModifier);
    ASSERT_EQ(tela->pc->currentIndex(), 7);
    ASSERT_TRUE(tela->lkLocalSeparacao->isVisible());
    // The places are listed (an empty first entry) and the document's is shown.
    EXPECT_EQ(tela->lkLocalSeparacao->count(), 3);
    EXPECT_EQ(tela->lkLocalSeparacao->currentText(), QStringLiteral("P2 - PRATELEIRA DOIS"));
    foto("aba8-armazenagem");
}

TEST_F(NFComercioArmazenagemTela, DeletingAsksTheAcknowledgementThenTellsTheOutcome)
{
    QTest::keyClick(tela->pc, Qt::Key_9, Qt::AltModifier);
    ASSERT_TRUE(tela->BitBtn16->isVisible());
    ASSERT_TRUE(tela->BitBtn16->isEnabled());
    foto("aba9-armazenagem");

    // Closed without ticking: nothing goes.
    bool excluirDesligado = false;
    Script::queueDialog([&](QDialog& d) {
        auto* c = qobject_cast<TfrmConfirmarExcluirDocArmazenagem*>(&d);
        if (!c)
            return int(QDialog::Rejected);
        excluirDesligado = !c->btnExcluir->isEnabled();
        d.reject();
        return int(QDialog::Rejected);
    });
    clica(tela->BitBtn16);
    EXPECT_TRUE(excluirDesligado) << "Excluir waits for the acknowledgement";
    EXPECT_EQ(documentos(), QStringLiteral("1"));
    EXPECT_TRUE(Script::shown().empty());

    // Acknowledged and deleted.
    Script::queueDialog([&](QDialog& d) {
        auto* c = qobject_cast<TfrmConfirmarExcluirDocArmazenagem*>(&d);
        if (!c)
            return int(QDialog::Rejected);
        d.resize(640, 240);
        d.grab().save(QDir(pasta).filePath(QStringLiteral("confirmar-exclusao.png")));
        c->ckbConcordo->setChecked(true);
        c->btnExcluir->click();
        return d.result();
    });
    clica(tela->BitBtn16);
    EXPECT_EQ(documentos(), QStringLiteral("0"));
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text, QStringLiteral("Doc Armazenagem excluído com sucesso"));

    // Again: there is none.
    Script::clearShown();
    clica(tela->BitBtn16);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text, QStringLiteral("Não existe Doc Armazenagem vinculado a esta operação!"));
}
