#include "commercial/forms/UnReparosOperacaoTelas.h"
#include "commercial/forms/UnNFComercio.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"
#include "support/forms/ScreenSuite.h"

#include <QDateEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace atualiza_custo_tela {

using platform::ui::Script;

// Product 9771 (cost 7,25) and document 9771 of 02/03/2025 with one item
// without cost; "Atualiza Custo das Operações Comerciais" opened as the
// menu opens it.
class AtualizaCustoOperacaoTela : public testsupport::ScreenSuite {
protected:
    QString nomePasta() const override { return QStringLiteral("atualiza-custo"); }

    void SetUp() override
    {
        ScreenSuite::SetUp();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9771, 'Emp C', 'EMP C', 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_CUSTO) values (9771, 'C1', 'Com Custo', 'UN', 7.25)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " ID_TP_MOV_ESTOQUE, NR_NOTA_FISCAL) values (9771, 9771, 1, 9771, 2, '2025-03-02', 2, 400)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
            " VL_CUSTO_VENDA) values (9771, 9771, 9771, 'P', 0, 1, null)",
        });
        shared::mainConnection().IBTransaction.commit();
        commercial::forms::installCommercialForms();
        mostra();
    }
};

TEST_F(AtualizaCustoOperacaoTela, AFailingUpdateIsToldInPlainWordsAndChangesNoCost)
{
    // The database refuses the change of the item's cost.
    testsupport::execute({"create exception E_CUSTO_RECUSADO 'custo recusado'"});
    shared::mainConnection().IBTransaction.commit();
    testsupport::execute({"create trigger TR_CUSTO_RECUSADO for MOV_NF_COMERCIO_ITEM before update as begin"
                          " if (new.ID_NF_COMERCIO_ITEM = 9771) then exception E_CUSTO_RECUSADO; end"});
    shared::mainConnection().IBTransaction.commit();

    auto* tela = qobject_cast<TfrmAtualizaCustoOperacaoComercial*>(abre(QStringLiteral("TfrmAtualizaCustoOperacaoComercial")));
    ASSERT_NE(tela, nullptr) << testsupport::mensagens().join(QLatin1Char('\n')).toStdString();
    tela->dtInicio->setDate(QDate(2025, 3, 1));
    tela->dtFinal->setDate(QDate(2025, 3, 31));
    Script::clearShown();
    clica(tela->btnConfirmar);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("Ocorreram problemas no processamento entre em contato com o administrador do sistema"));
    EXPECT_EQ(Script::shown().back().icon, platform::ui::Icon::Error);
    EXPECT_FALSE(testsupport::mensagens().contains(QStringLiteral("Operação concluída com sucesso")));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select coalesce(cast(VL_CUSTO_VENDA as varchar(20)), 'null')"
                                                    " from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 9771")),
              QStringLiteral("null"));
    EXPECT_FALSE(tela->btnConsultarDocumento->isEnabled());

    testsupport::execute({"drop trigger TR_CUSTO_RECUSADO"});
    shared::mainConnection().IBTransaction.commit();
    testsupport::execute({"drop exception E_CUSTO_RECUSADO"});
    shared::mainConnection().IBTransaction.commit();
    Script::clearShown();
    clica(tela->btnConfirmar);
    EXPECT_EQ(testsupport::mensagens().value(0), QStringLiteral("Operação concluída com sucesso"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select cast(VL_CUSTO_VENDA as varchar(20)) from MOV_NF_COMERCIO_ITEM"
                                                    " where ID_NF_COMERCIO_ITEM = 9771")),
              QStringLiteral("7.2500"));
}

}  // namespace atualiza_custo_tela
