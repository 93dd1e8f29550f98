#include "commercial/UnReparosOperacao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

namespace {

// Products 9761 (cost 7,25) and 9762 (no cost); documents 9761 (02/03/2025,
// items with cost 12,50 and without) and 9762 (outside the period).
class ReparosOperacaoSuite : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            "delete from MOV_FINANCEIRO where ID_FINANCEIRO between 9761 and 9769",
            "delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO between 9761 and 9769",
            "delete from MOV_NF_COMERCIO where ID_NF_COMERCIO between 9761 and 9769",
            "delete from CAD_PRODUTO where ID_PRODUTO in (9761, 9762)",
            "delete from CAD_PESSOA where ID_PESSOA = 9761",
            "delete from TAB_MOTIVO_FINANC where ID_MOTIVO_FINANC = 9761",
            "delete from TAB_GRUPO_MOTIVO where ID_GRUPO_MOTIVO = 9761",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9761, 'Emp R', 'EMP R', 'S')",
            "insert into TAB_GRUPO_MOTIVO (ID_GRUPO_MOTIVO, NM_GRUPO_MOTIVO) values (9761, 'R')",
            "insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ST_MOSTRAR_FECHAMENTO_FINANC)"
            " values (9761, 'R', 9761, 'N')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_CUSTO) values (9761, 'R1', 'Com Custo', 'UN', 7.25)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9762, 'R2', 'Sem Custo', 'UN')",
        });
        for (const auto& [id, dia, nr] : {std::tuple{9761, "2025-03-02", "200"}, std::tuple{9762, "2025-04-02", "300"},
                                           std::tuple{9763, "2025-04-03", "null"}})
            testsupport::execute({QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                                 " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, ID_TP_MOV_ESTOQUE, NR_NOTA_FISCAL)"
                                                 " values (%1, 9761, 1, 9761, 2, '%2', 2, %3)")
                                      .arg(id)
                                      .arg(QLatin1String(dia), QLatin1String(nr))});
        const auto item = [](int id, int doc, int produto, const char* custo) {
            testsupport::execute({QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                                                 " NM_PRODUTO, PO_COMISSAO, QT_PRODUTO, VL_CUSTO_VENDA) values (%1, %2, %3, 'P', 0, 1, %4)")
                                      .arg(id)
                                      .arg(doc)
                                      .arg(produto)
                                      .arg(QLatin1String(custo))});
        };
        item(9761, 9761, 9761, "12.5");
        item(9762, 9761, 9761, "null");
        item(9763, 9761, 9762, "0");
        item(9764, 9762, 9761, "null");
        shared::mainConnection().IBTransaction.commit();
    }
    static QString custos()
    {
        return testsupport::readValue(QStringLiteral("select list(coalesce(cast(VL_CUSTO_VENDA as varchar(20)), 'null'), ' ')"
                                                     " from (select VL_CUSTO_VENDA from MOV_NF_COMERCIO_ITEM"
                                                     " where ID_NF_COMERCIO_ITEM between 9761 and 9764 order by ID_NF_COMERCIO_ITEM)"));
    }
    static void parcela(int id, int doc, const char* numero)
    {
        testsupport::execute({QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, ID_PESSOA, ID_EMPRESA, ID_MOTIVO_FINANC,"
                                             " ID_TP_MOV_FINANC, DT_EMISSAO, DT_VENCTO, VL_DOCUMENTO, NO_DOCUMENTO, ID_NF_COMERCIO,"
                                             " ID_SITUACAO_COBRANCA) values (%1, 9761, 9761, 9761, 1, '2025-03-02', '2025-04-02', 10,"
                                             " '%2', %3, 0)")
                                  .arg(id)
                                  .arg(QLatin1String(numero))
                                  .arg(doc)});
    }
    static QString numeros()
    {
        return testsupport::readValue(QStringLiteral("select list(trim(NO_DOCUMENTO), ' ') from (select NO_DOCUMENTO from MOV_FINANCEIRO"
                                                     " where ID_FINANCEIRO between 9761 and 9769 order by ID_FINANCEIRO)"));
    }
};

TEST_F(ReparosOperacaoSuite, CostKeptOrReplacedAndTheItemsLeftWithoutCost)
{
    const QDate de(2025, 3, 1), ate(2025, 3, 31);
    EXPECT_EQ(commercial::AtualizaCustoItens(de, ate, true), 2);
    EXPECT_EQ(custos(), QStringLiteral("12.5000 7.2500 0.0000 null"));
    const QList<commercial::ItemSemCusto> sem = commercial::ListaItensSemCusto(de, ate);
    ASSERT_EQ(sem.size(), 1);
    EXPECT_EQ(sem[0].produto, QStringLiteral("Sem Custo"));
    EXPECT_EQ(sem[0].idNfComercio, 9761);

    EXPECT_EQ(commercial::AtualizaCustoItens(de, ate, false), 3);
    EXPECT_EQ(custos(), QStringLiteral("7.2500 7.2500 0.0000 null"));
    // A period without documents writes nothing.
    EXPECT_EQ(commercial::AtualizaCustoItens(QDate(2024, 1, 1), QDate(2024, 1, 31), false), 0);
}

TEST_F(ReparosOperacaoSuite, InstallmentNumbersFollowTheOperationAndATooLongOneChangesNothing)
{
    parcela(9761, 9761, "100/1");
    parcela(9762, 9761, "100/2");
    parcela(9763, 9761, "SEMBARRA");
    parcela(9764, 9769, "555/1");   // its operation does not exist
    parcela(9765, 9763, "9/1");     // operation without number
    shared::mainConnection().IBTransaction.commit();

    const commercial::ResultadoNumeroParcelas r = commercial::AtualizaNumeroDocumentoParcelas();
    EXPECT_EQ(r.parcelas, 3);
    EXPECT_EQ(numeros(), QStringLiteral("200/1 200/2 SEMBARRA 555/1 /1"));

    // A number that would not fit: refused before any change.
    testsupport::execute({"update MOV_NF_COMERCIO set NR_NOTA_FISCAL = 123456789 where ID_NF_COMERCIO = 9761"});
    shared::mainConnection().IBTransaction.commit();
    platform::ui::Script::install();
    platform::ui::Script::clearShown();
    EXPECT_THROW(commercial::AtualizaNumeroDocumentoParcelas(), platform::SilentAbort);
    ASSERT_EQ(platform::ui::Script::shown().size(), 1u);
    EXPECT_TRUE(platform::ui::Script::shown().front().text.contains(QStringLiteral("200/1 -> 123456789/1")));
    platform::ui::Script::uninstall();
    EXPECT_EQ(numeros(), QStringLiteral("200/1 200/2 SEMBARRA 555/1 /1"));
}

}  // namespace
