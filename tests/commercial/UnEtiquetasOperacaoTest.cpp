#include "Fixtures.h"

#include "commercial/UnDespachoImpressao.h"
#include "commercial/UnEtiquetasOperacao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"

#include <gtest/gtest.h>

using namespace commercial;
using platform::Decimal;
using platform::ui::Script;

namespace {

// Types 50 (packaging model 86), 51 (none). Products 501 (label model 101,
// code, lot and dates) and 502 (no model). Document 1 of type 50 with no
// volumes; print model 951 "OS1" with a top margin of 10 on type 50.
class EtiquetasOperacao : public testsupport::DatabaseSuite {
protected:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        fixtures::sql({
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, "
            "ID_TP_DOCUMENTO, VL_MARGEM_SUPERIOR) values (951, 'OS1', 'Ordem de serviço', 99, 99, 1, 10)",
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA, "
            "ID_TP_DOCUMENTO, VL_MARGEM_SUPERIOR) values (952, 'OS1', '!primeiro da lista', 99, 99, 1, 3)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, "
            "ID_MODELO_ETIQUETA_EMB, ID_MODELO_DOC) values (50, 2, 'OS', 'Serviço', 86, 951)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO) values "
            "(51, 2, 'VD', 'Venda')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ID_MODELO_ETIQUETA, NO_LOTE, "
            "DT_VALIDADE, DT_FABRICACAO) values (501, 'P-501', 'Vacina', 'UN', 101, 'L-77', '2027-06-30', '2026-01-15')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (502, 'P-502', 'Caixa', "
            "'UN')",
        });
        fixtures::commit();
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO"});
        fixtures::sql({"insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, "
                       "ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, NO_VOLUMES) values (1, 1, 50, 2, 1, "
                       "'2026-03-05', 0)"});
        fixtures::commit();
        Script::clearShown();
        abertas.clear();
        telasOperacao().abre = [this](const QString& classe, const QVariantMap& p, bool modal) {
            QStringList partes{classe, modal ? QStringLiteral("modal") : QStringLiteral("solta")};
            for (auto it = p.cbegin(); it != p.cend(); ++it)
                partes << it.key() + QLatin1Char('=') + it.value().toString();
            abertas << partes.join(QLatin1Char(' '));
            return true;
        };
    }
    void TearDown() override
    {
        telasOperacao() = {};
        DatabaseSuite::TearDown();
    }

    QStringList abertas;
};

TEST_F(EtiquetasOperacao, TheProductsModelWinsOverTheTypes)
{
    const TelaEtiqueta t = EtiquetaEmbalagem(1, 50, 501, Decimal::fromBrazilian(QStringLiteral("12,5")));
    EXPECT_EQ(t.classe, QStringLiteral("TfrmParrelEtiquetaEmbalagemMod2"));
    EXPECT_EQ(t.propriedades.value(QStringLiteral("edtCodigoProduto")).toString(), QStringLiteral("P-501"));
    EXPECT_EQ(t.propriedades.value(QStringLiteral("edtNumeroLote")).toString(), QStringLiteral("L-77"));
    EXPECT_EQ(t.propriedades.value(QStringLiteral("dtValidade")).toDate(), QDate(2027, 6, 30));
    EXPECT_EQ(t.propriedades.value(QStringLiteral("dtfabricacao")).toDate(), QDate(2026, 1, 15));
    EXPECT_EQ(t.propriedades.value(QStringLiteral("edtQtdeEtiqueta")).toString(), QStringLiteral("12,5"));
    EXPECT_TRUE(t.propriedades.value(QStringLiteral("lblInformacao")).toString().contains(QStringLiteral("ZebraZT231")));

    // Without dates the form keeps its own.
    fixtures::sql({"update CAD_PRODUTO set DT_VALIDADE = null, DT_FABRICACAO = null where ID_PRODUTO = 501"});
    fixtures::commit();
    const TelaEtiqueta semDatas = EtiquetaEmbalagem(1, 50, 501, Decimal(1));
    EXPECT_FALSE(semDatas.propriedades.contains(QStringLiteral("dtValidade")));
    EXPECT_FALSE(semDatas.propriedades.contains(QStringLiteral("dtfabricacao")));
}

TEST_F(EtiquetasOperacao, FormsByModel)
{
    // The type's model 86 for a product without one: model 3 with the volumes.
    TelaEtiqueta t = EtiquetaEmbalagem(1, 50, 502, Decimal(1));
    EXPECT_EQ(t.classe, QStringLiteral("TfrmParrelEtiquetaEmbalagemMod3"));
    EXPECT_EQ(t.propriedades.value(QStringLiteral("mskQtdeVolumes")).toString(), QStringLiteral("1"));
    EXPECT_EQ(t.propriedades.value(QStringLiteral("iidModeloDoc")).toInt(), 86);
    EXPECT_EQ(t.propriedades.value(QStringLiteral("iidNfComercio")).toInt(), 1);
    fixtures::sql({"update MOV_NF_COMERCIO set NO_VOLUMES = 3"});
    fixtures::commit();
    t = EtiquetaEmbalagem(1, 50, 502, Decimal(1));
    EXPECT_EQ(t.propriedades.value(QStringLiteral("mskQtdeVolumes")).toString(), QStringLiteral("3"));

    struct Caso {
        int modelo;
        const char* classe;
    } casos[] = {{53, "TfrmParrelEtiquetaEmbalagemMod2"},
                 {55, "TfrmParrelEtiquetaEmbalagemMod2"},
                 {12, "TfrmParrelEtiquetaEmbalagem"}};
    for (const Caso& c : casos) {
        t = TelaEtiquetaEmbalagem(c.modelo, 502, Decimal(1), 1);
        EXPECT_EQ(t.classe, QLatin1String(c.classe)) << c.modelo;
        // The model-2 form is told its model, the standard form nothing.
        EXPECT_EQ(t.propriedades.keys(), c.modelo == 12 ? QStringList() : QStringList{QStringLiteral("iidModeloDoc")})
            << c.modelo;
    }
}

TEST_F(EtiquetasOperacao, WithoutAModelTheUserIsWarnedAndNothingOpens)
{
    EXPECT_THROW(EtiquetaEmbalagem(1, 51, 502, Decimal(1)), platform::SilentAbort);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown()[0].text,
              QStringLiteral("Informe o modelo de etiqueta na tabela de Natureza de Operação ou no Cadastro do Produto."));
    EXPECT_EQ(Script::shown()[0].icon, platform::ui::Icon::Warning);
    // A line without a product does nothing.
    EXPECT_TRUE(EtiquetaEmbalagem(1, 51, 0, Decimal(1)).classe.isEmpty());
}

TEST_F(EtiquetasOperacao, TransportLabelsOnePerVolume)
{
    EXPECT_EQ(EtiquetaTransporte(1).propriedades.value(QStringLiteral("edtQuantidade")).toInt(), 1);
    fixtures::sql({"update MOV_NF_COMERCIO set NO_VOLUMES = 4"});
    fixtures::commit();
    const TelaEtiqueta t = EtiquetaTransporte(1);
    EXPECT_EQ(t.classe, QStringLiteral("TfrmParametroEtiquetaTransporte"));
    EXPECT_EQ(t.propriedades.value(QStringLiteral("edtQuantidade")).toInt(), 4);
    EXPECT_EQ(t.propriedades.value(QStringLiteral("F_IdNfComercio")).toString(), QStringLiteral("1"));
}

TEST_F(EtiquetasOperacao, PackagingButtonFollowsTheTypeAndTheLines)
{
    EXPECT_TRUE(PermiteEtiquetaEmbalagem(50, 1));   // the type has a model
    EXPECT_FALSE(PermiteEtiquetaEmbalagem(51, 1));  // no model, no lines
    fixtures::sql({"insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, "
                   "PO_COMISSAO) values (1, 1, 502, 'Caixa', 0)"});
    fixtures::commit();
    EXPECT_TRUE(PermiteEtiquetaEmbalagem(51, 1));
}

TEST_F(EtiquetasOperacao, ServiceOrderOS1MarginAndCopies)
{
    EXPECT_EQ(MargemSuperiorOS1(50), 40);
    EXPECT_EQ(MargemSuperiorOS1(0), 12);  // no type: the first model of the list
    EXPECT_EQ(MargemSuperiorOS1(51), 0);

    EXPECT_TRUE(ImprimeModelo(1, QStringLiteral("OS1"), 3, QStringLiteral("OS")));
    EXPECT_EQ(abertas, QStringList(3, QStringLiteral("TfrmImpressaoOS1 modal idNfComercio=1 margemSuperior=40")));

    // Margin 0 leaves the report's own.
    fixtures::sql({"update FIX_MODELO_DOC set VL_MARGEM_SUPERIOR = 0 where ID_MODELO_DOC = 951"});
    fixtures::commit();
    abertas.clear();
    EXPECT_TRUE(ImprimeModeloOS1(1, 50));
    EXPECT_EQ(abertas, QStringList{QStringLiteral("TfrmImpressaoOS1 modal idNfComercio=1")});
    fixtures::sql({"update FIX_MODELO_DOC set VL_MARGEM_SUPERIOR = 10 where ID_MODELO_DOC = 951"});
    fixtures::commit();
}

}  // namespace
