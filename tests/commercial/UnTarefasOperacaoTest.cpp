#include "commercial/UnTarefasOperacao.h"
#include "platform/core/Messages.h"
#include "commercial/Fixtures.h"

#include <gtest/gtest.h>

namespace {

using fixtures::le;
using fixtures::sql;

// Client 2 with operations 100 (type 1, warns), 101 and 102 (forecast kinds
// 3 and 4, any status), 103 of type 2 (no warning); client 3 with only 104.
// Products 7 (code " P-7 ") and 8 on operation 100.
class UnTarefasOperacao : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        platform::ui::Script::clearShown();
        fixtures::limpa({"TAB_TAREFA", "MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO", "TAB_NAT_OPERACAO", "CAD_PRODUTO", "CAD_PESSOA"});
        sql({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (1, 'EMPRESA')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (2, 'CLIENTE')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ST_ENVIAR_TRALVENA) values (3, 'NAO ENVIAR', 'N')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ST_AVISAR_OPERACAO_PENDENTE_CLI)"
            " values (1, 2, 'PED', 'Pedido', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, ID_TP_MOV_ESTOQUE, CD_INTERNO, NM_NATUREZA_INTERNO, ST_AVISAR_OPERACAO_PENDENTE_CLI)"
            " values (2, 2, 'VEN', 'Venda', 'N')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, CD_PRODUTO) values (7, 'Sete', 'UN', ' P-7 ')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, CD_PRODUTO, ST_ENVIAR_TRALVENA) values (8, 'Oito', 'UN', 'P''8', 'N')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE, CD_PRODUTO) values (9, 'Nove', 'UN', 'P9')",
        });
        const struct {
            int id, nat, pessoa, tpMov, situacao;
        } ops[] = {{100, 1, 2, 2, 1}, {101, 2, 2, 3, 1}, {102, 2, 2, 4, 5}, {103, 2, 2, 4, 1}, {104, 1, 3, 3, 1}};
        for (const auto& o : ops)
            sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
                               " ID_TP_MOV_ESTOQUE, ID_ST_NF, DT_EMISSAO) values (%1, 1, %2, %3, %4, %5, '2026-03-01')")
                    .arg(o.id)
                    .arg(o.pessoa)
                    .arg(o.nat)
                    .arg(o.tpMov)
                    .arg(o.situacao));
        sql({
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO) values (1, 100, 7, 'Sete', 0)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO) values (2, 100, 8, 'Oito', 0)",
        });
        fixtures::commit();
    }
};

TEST_F(UnTarefasOperacao, OneTaskPerOperationAndProduct)
{
    // A task left from before the generator existed keeps its key.
    sql(QStringLiteral("insert into TAB_TAREFA (ID_TAREFA, DS_TAREFA) values (40, 'antiga')"));
    fixtures::commit();

    CriaTarefaEstoqueZerado(5, 100, 7);
    CriaTarefaEstoqueZerado(5, 100, 7);  // the same sale issued again
    CriaTarefaEstoqueZerado(5, 100, 8);  // a code with a quote
    CriaTarefaEstoqueZerado(5, 101, 7);  // another operation
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select count(*) from tab_tarefa where id_nf_comercio is not null")),
              QStringLiteral("3"))
        << "committed, one per operation and product";
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select id_usuario_criacao, ds_tarefa, st_comercial, st_operacional, st_administrativo,"
                                              " st_financeiro, st_compras, tx_detalhe, id_nf_comercio,"
                                              " coalesce(id_pessoa, -1), coalesce(id_usuario_aviso, -1),"
                                              " case when dh_criacao is null or dt_aviso is null then 'sem data' else 'datas' end,"
                                              " coalesce(dh_inicio, dh_conclusao) from tab_tarefa where id_tarefa = (select min(id_tarefa)"
                                              " from tab_tarefa where id_nf_comercio = 100)")),
              QStringLiteral("5|O produto  P-7  zerou o estoque disponível|N|N|N|N|S|Tomar as providências necessárias|100|-1|-1|datas|null"));
    EXPECT_EQ(le(QStringLiteral("select count(*) from tab_tarefa where ds_tarefa = 'O produto P''8 zerou o estoque disponível'")),
              QStringLiteral("1"));
    EXPECT_GT(le(QStringLiteral("select min(id_tarefa) from tab_tarefa where id_nf_comercio is not null")).toInt(), 40)
        << "new keys never collide with existing tasks";

    ExcluiTarefasDocumento(shared::mainConnection().IBT_Gen, 100);
    shared::mainConnection().IBT_Gen.commitWork();
    EXPECT_EQ(testsupport::readFromSecondAttachment(databasePath(), QStringLiteral("select list(id_nf_comercio) from tab_tarefa"
                                                                                  " where id_nf_comercio is not null")),
              QStringLiteral("101"));
}

TEST_F(UnTarefasOperacao, PendingOrdersWarning)
{
    const struct {
        const char* name;
        int operacao;
        QString expected;  // empty: no warning
    } rows[] = {
        {"every_other_forecast_order_whatever_its_status", 100, QStringLiteral("ATENÇÃO: Existem 3 pedidos pendentes desta mesma pessoa")},
        {"type_without_the_warning", 101, QString()},
        {"client_without_other_orders", 104, QString()},
        {"unknown_operation", 999, QString()},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        platform::ui::Script::clearShown();
        AvisaPedidosPendentesPessoa(row.operacao);
        if (row.expected.isEmpty()) {
            EXPECT_TRUE(platform::ui::Script::shown().empty());
        } else {
            ASSERT_EQ(platform::ui::Script::shown().size(), 1u);
            EXPECT_EQ(platform::ui::Script::shown().front().text, row.expected);
            EXPECT_EQ(platform::ui::Script::shown().front().title, QStringLiteral("Aviso do Sistema"));
        }
    }
}

TEST_F(UnTarefasOperacao, ExportMarksOnlyWhatWasNeverMarked)
{
    MarcaPessoaEnviarTralvena(2);
    MarcaPessoaEnviarTralvena(3);
    MarcaPessoaEnviarTralvena(999);
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select list(id_pessoa || coalesce(st_enviar_tralvena, '-')) from"
                                                 " (select id_pessoa, st_enviar_tralvena from cad_pessoa order by 1)")),
              QStringLiteral("1-,2S,3N"));

    MarcaProdutosEnviarTralvena(100);
    EXPECT_EQ(testsupport::readFromSecondAttachment(
                  databasePath(), QStringLiteral("select list(id_produto || coalesce(st_enviar_tralvena, '-')) from"
                                                 " (select id_produto, st_enviar_tralvena from cad_produto order by 1)")),
              QStringLiteral("7S,8N,9-"))
        << "the operation's products never marked; a mark N stays, other products untouched";
}

}  // namespace
