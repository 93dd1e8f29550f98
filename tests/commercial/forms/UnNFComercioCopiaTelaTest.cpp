#include "NFComercioTelaSuite.h"

#include "commercial/forms/UnDuplicaDocumento.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmProdutos.h"
#include "platform/db/DataSet.h"
#include "shared/UnDatas.h"


#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::Script;
using testsupport::readValue;

namespace {

// A printed sale (series "C", number 777) of type 10, whose copy goes to
// the return type 11; user 7 may use both types.
class NFComercioCopiaTela : public testsupport::NFComercioTelaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("nf-copia"); }

    static void SetUpTestSuite()
    {
        NFComercioTelaSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, CT_FUNCIONARIO) "
            "values (1, '1', 'Nossa Empresa', 'EMPRESA', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FUNCIONARIO) "
            "values (2, '2', 'Cliente Um', 'CLIENTE', 'S', 'N')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (1, 'P-1', 'Parafuso', 'UN')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "ST_IMPRIME_NOTA, ID_NAT_OPER_DUP) values (10, 'V', 'Venda', 2, 'S', 11)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, "
            "DS_SERIE_NF, ST_DEVOLUCAO) values (11, 'DV', 'Devolução de Venda', 1, 'D', 'S')",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 10)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 11)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
            " ID_ST_NF, ID_TP_MOV_ESTOQUE, DT_EMISSAO, DT_SAIDA_ENTRADA, ID_MODELO_DOC_FISCAL, DS_SERIE_NF, NR_NOTA_FISCAL)"
            " values (50, 1, 10, 2, 3, 2, '2025-03-10', '2025-03-10', 1, 'C', 777)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO,"
            " QT_PRODUTO, VL_UNITARIO, VL_TOTAL) values (501, 50, 1, 'Parafuso', 0, 3, 2, 6)",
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
        tela->edtBuscaSerie->setText(QStringLiteral("C"));
        tela->edtBuscaNumero->setFocus();
        QTest::keyClicks(tela->edtBuscaNumero, QStringLiteral("777"));
        QTest::keyClick(tela->edtBuscaNumero, Qt::Key_Return);
        ASSERT_EQ(dmProdutos->IBQ_NF_Comercio.recordCount(), 1);
        ASSERT_TRUE(tela->btnCopiarDocumento->isEnabled());
        Script::clearShown();
    }

    TfrmNFComercio* tela = nullptr;
};

}  // namespace

TEST_F(NFComercioCopiaTela, AltDOpensTheDialogAndTheFormShowsTheCopy)
{
    QStringList visto;
    const QString png = QDir(pasta).filePath(QStringLiteral("copiar-documento.png"));
    Script::queueDialog([&visto, png](QDialog& d) {
        auto* dialogo = qobject_cast<TfrmDuplicaDocumento*>(&d);
        if (!dialogo)
            return int(QDialog::Rejected);
        dialogo->resize(dialogo->sizeHint());
        dialogo->show();
        QApplication::processEvents();
        dialogo->grab().save(png);
        visto << dialogo->windowTitle() << dialogo->RxDBLookupCombo9->currentText()
              << dialogo->RxDBLookupCombo2->currentText() << dialogo->edtEmissao->date().toString(QStringLiteral("dd/MM/yyyy"))
              << QString::number(dialogo->ckCopiarParcelas->isChecked()) << dialogo->ceConvertMoeda->text();
        // Alt+D in the dialog makes the copy.
        QTest::keyClick(dialogo, Qt::Key_D, Qt::AltModifier);
        return dialogo->result();
    });
    tela->setFocus();
    tecla(tela, Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(Script::pendingAnswers(), 0);
    // A return is a document of its own: dated today, not on the sale's day.
    EXPECT_EQ(visto, (QStringList{QStringLiteral("Copiar Documento"), QStringLiteral("DV"),
                                  QStringLiteral("Devolução de Venda"), shared::hoje().toString(QStringLiteral("dd/MM/yyyy")),
                                  QStringLiteral("0"), QStringLiteral("1,0000")}));
    EXPECT_TRUE(testsupport::mensagens().contains(QStringLiteral("Procedimento executado com sucesso !")));
    EXPECT_TRUE(QFileInfo::exists(png));

    // The form shows the copy: the return type, its series, the origin's line.
    const int novo = tela->operacaoMostrada();
    ASSERT_GT(novo, 50);
    EXPECT_TRUE(tela->it_bCancelarAcaoImprimirAutomatico);
    EXPECT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger(), 11);
    EXPECT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("DS_SERIE_NF")).asString(), QStringLiteral("D"));
    EXPECT_EQ(readValue(QStringLiteral("select count(*) from mov_nf_comercio_item where id_nf_comercio = %1").arg(novo)),
              QStringLiteral("1"));
    EXPECT_EQ(dmProdutos->IBQ_NF_Comercio.fieldByName(QStringLiteral("DT_EMISSAO")).asDate(), shared::hoje());
    EXPECT_EQ(readValue(QStringLiteral("select st_devolvido from mov_nf_comercio where id_nf_comercio = 50")),
              QStringLiteral("S"));
}

// A document never switched (no flag) is off, as shown: the click binds it.
TEST_F(NFComercioCopiaTela, AlterarIntegridadeBindsTheDocument)
{
    testsupport::execute({"update MOV_NF_COMERCIO set ID_ST_NF = 1 where ID_NF_COMERCIO = 50"});
    shared::mainConnection().IBTransaction.commitRetaining();
    tela->bttConsultaClick();
    QTest::keyClick(tela->pc, Qt::Key_9, Qt::AltModifier);
    ASSERT_TRUE(tela->btnAlterarIntegridade->isEnabled());
    clica(tela->btnAlterarIntegridade);
    EXPECT_EQ(tela->lblVerificarIntegridade->text(), QStringLiteral("VERIFICAR"));
    EXPECT_EQ(readValue(QStringLiteral("select max(id_log_evento) from mov_log_controle where id_log_registro = 50")),
              QStringLiteral("14"));
    testsupport::execute({"update MOV_NF_COMERCIO set ID_ST_NF = 3, ST_VERIFICAR_INTEGRIDADE_DOC = 'N'"
                          " where ID_NF_COMERCIO = 50"});
    shared::mainConnection().IBTransaction.commit();
}
