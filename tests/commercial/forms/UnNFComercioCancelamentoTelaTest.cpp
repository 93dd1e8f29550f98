#include "commercial/UnRegrasOperacao.h"
#include "commercial/forms/UnNFComercio.h"
#include "data/UnDmProdutos.h"
#include "platform/db/DataSet.h"
#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shell/forms/UnMSgCheck.h"
#include "NFComercioTelaSuite.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

using platform::ui::Script;

namespace {

using testsupport::readValue;

// An issued (IMPRESSO) document of print model 1, number 777 of series
// "C", shown on the operation form; user 7 may use its operation type.
class NFComercioCancelamentoTela : public testsupport::NFComercioTelaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("nf-cancelamento"); }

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
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
            " ID_ST_NF, DT_EMISSAO, ID_MODELO_DOC_FISCAL, DS_SERIE_NF, NR_NOTA_FISCAL)"
            " values (50, 1, 10, 2, 3, '2025-03-10', 1, 'C', 777)",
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
        QTest::keyClick(tela->pc, Qt::Key_9, Qt::AltModifier);
        ASSERT_TRUE(tela->btnCancelarDocumento->isEnabled()) << "an issued document may be cancelled";
        antes = situacao();
        Script::clearShown();
    }

    static QString situacao()
    {
        return readValue(QStringLiteral("select id_st_nf || '/' || coalesce(dh_cancel_nfe, '-') from mov_nf_comercio"
                                        " where id_nf_comercio = 50"));
    }

    // Answers the acknowledgement box: ticks it and goes on, or leaves.
    static void ciencia(bool continua, QStringList& visto)
    {
        Script::queueDialog([continua, &visto](QDialog& d) {
            auto* caixa = qobject_cast<TfrmMsgCheck*>(&d);
            if (!caixa)
                return int(QDialog::Rejected);
            visto << caixa->btOk->text() << caixa->btCancelar->text()
                  << QString::number(caixa->btCancelar->isVisible() || !caixa->btCancelar->isHidden());
            if (!continua) {
                caixa->btCancelar->click();
                return caixa->result();
            }
            caixa->cbxCondicao->setChecked(true);
            caixa->btOk->click();
            return caixa->result();
        });
    }

    TfrmNFComercio* tela = nullptr;
    QString antes;
};

}  // namespace

TEST_F(NFComercioCancelamentoTela, AcknowledgedTheCancellationWindowIsHandedOver)
{
    QStringList visto;
    ciencia(true, visto);
    clica(tela->btnCancelarDocumento);
    EXPECT_EQ(visto, (QStringList{QStringLiteral("Continuar"), QStringLiteral("Sair sem Cancelar"), QStringLiteral("1")}));
    // The cancellation window is not registered: the user is told so.
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text, QStringLiteral("Esta rotina ainda não está disponível nesta versão do sistema."));
    EXPECT_EQ(tela->itAcaoNfe, QStringLiteral("cancelar"));
    EXPECT_FALSE(tela->bCancelarDocumento);
    EXPECT_EQ(situacao(), antes);
}

TEST_F(NFComercioCancelamentoTela, LeavingWithoutCancellingOpensNothing)
{
    QStringList visto;
    ciencia(false, visto);
    clica(tela->btnCancelarDocumento);
    ASSERT_EQ(visto.size(), 3);
    EXPECT_TRUE(Script::shown().empty());
    EXPECT_EQ(situacao(), antes);
}
