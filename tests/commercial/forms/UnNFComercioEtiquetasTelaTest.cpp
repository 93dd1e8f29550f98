#include "NFComercioTelaSuite.h"

#include "commercial/forms/UnNFComercio.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnDireitos.h"

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// Document 70 of type 12 (no packaging-label model) with 4 volumes and no
// lines; the label windows are stand-ins that keep what they were given.
class NFComercioEtiquetasTela : public testsupport::NFComercioTelaSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("nf-comercio-etiquetas"); }

    static void SetUpTestSuite()
    {
        NFComercioTelaSuite::SetUpTestSuite();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, CT_FUNCIONARIO) "
            "values (1, '1', 'Nossa Empresa', 'EMPRESA', 'S', 'N')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FUNCIONARIO) "
            "values (2, '2', 'Cliente Um', 'CLIENTE', 'S', 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE) "
            "values (12, 'V', 'Venda', 2)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 12)",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (10, 'PRODUTO', 'UN')",
        });
        shared::mainConnection().IBTransaction.commit();
    }

    void SetUp() override
    {
        NFComercioTelaSuite::SetUp();
        testsupport::execute({"delete from MOV_NF_COMERCIO_ITEM", "delete from MOV_NF_COMERCIO",
                              "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                              "ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, NO_VOLUMES) values (70, 1, 12, 2, 1, "
                              "'2025-03-12', 4)"});
        shared::mainConnection().IBTransaction.commit();
        abreOperacoes();
        shell::registerForm(QStringLiteral("TfrmParametroEtiquetaTransporte"), [](QWidget* pai) {
            auto* w = new QWidget(pai);
            aberta() = w;
            return w;
        });
    }
    void TearDown() override
    {
        shell::unregisterForm(QStringLiteral("TfrmParametroEtiquetaTransporte"));
        if (aberta())
            delete aberta().data();
        NFComercioTelaSuite::TearDown();
    }

    static QPointer<QWidget>& aberta()
    {
        static QPointer<QWidget> w;
        return w;
    }

    TfrmNFComercio* abreDocumento()
    {
        mw->ProcuraRegistro = QStringLiteral("id_nf_comercio,70");
        auto* tela = qobject_cast<TfrmNFComercio*>(abre(QStringLiteral("TfrmNFComercio")));
        QApplication::processEvents();
        return tela;
    }
};

TEST_F(NFComercioEtiquetasTela, TransportLabelsOpenWithTheVolumes)
{
    auto* tela = abreDocumento();
    ASSERT_TRUE(tela);
    clica(tela->btnImprimirEtiquetaTransporte);
    ASSERT_TRUE(aberta());
    EXPECT_EQ(aberta()->property("F_IdNfComercio").toString(), QStringLiteral("70"));
    EXPECT_EQ(aberta()->property("edtQuantidade").toInt(), 4);
}

TEST_F(NFComercioEtiquetasTela, PackagingButtonNeedsAModelOrALine)
{
    auto* tela = abreDocumento();
    ASSERT_TRUE(tela);
    shell::setTagComponente(tela->btnImprimirEtiquetaEmbalagem, 1);  // the group may use it
    // A click on the tab (Alt+n skips the page's step).
    tela->pc->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_FALSE(tela->btnImprimirEtiquetaEmbalagem->isEnabled());

    testsupport::execute({"insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, "
                          "NM_PRODUTO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values "
                          "(7001, 70, 10, 'PRODUTO', 1, 1, 10, 10, 0)"});
    shared::mainConnection().IBTransaction.commit();
    tela->pc->setCurrentIndex(0);
    tela->pc->setCurrentIndex(1);
    QApplication::processEvents();
    EXPECT_TRUE(tela->btnImprimirEtiquetaEmbalagem->isEnabled());
}

}  // namespace
