/*
 * Follows delivery items from the agenda listing into a loading order, through its printing and
 * cancellation, and covers editing an item and exporting the list to a workbook. Each test starts
 * from freshly written and committed rows around id 9801, with user 7 as the one allowed to see
 * the sales type. The agenda supplies the lines that the total and the workbook are built from,
 * while orders are made from item ids. Refusals are checked through the SilentAbort, the message
 * recorded by Script and the rows that must stay unchanged.
 */
#include "commercial/UnAgendaEntregas.h"
#include "shared/UnDatas.h"
#include "commercial/UnRegrasFasesCarregamento.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/workbook/Workbook.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "support/TestDatabase.h"

#include <QDate>
#include <gtest/gtest.h>

using platform::Decimal;
using platform::ui::Icon;
using platform::ui::Script;

namespace {

// User 7 sees the sales type 9801 (kind 4, class "VENDAS"). Operation 9801
// of client 9802 (delivery address in city 1, district CENTRO), scheduled
// 10/01 08:00, holds "Cimento" 2 (product 9801, 2,5 kg) and "Cimento" 3
// (product 9802, no gross weight); operation 9802 of client 9803 (no
// delivery address), scheduled 09/01, holds "Areia" 1,5 (1 kg). Operation
// 9803 went to kind 6 today, 9804 yesterday.
class AgendaOrdens : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        // The agenda is asked for deliveries of the current day, so operations 9803 and 9804 need
        // dates relative to the day of the run; fixed dates would stop matching.
        const QString hoje = shared::hoje().toString(QStringLiteral("yyyy-MM-dd"));
        // Yesterday's operation is stamped 23:00, which can be less than 24 hours ago when the
        // test runs. It must stay out by calendar day, not by elapsed time.
        const QString ontem = shared::hoje().addDays(-1).toString(QStringLiteral("yyyy-MM-dd"));
        // Deletes go from dependent rows towards the rows they refer to, and inserts go the other
        // way. Loading orders are removed completely, not by id range, because their ids are
        // generated and one test expects a table count of exactly 1. Item ids do not follow
        // operation ids: items 9801 and 9802 belong to operation 9801, item 9803 to operation
        // 9802, 9804 to 9803 and 9805 to 9804. The total 60.67 is 2 x 30.3333 = 60.6666 rounded to
        // cents.
        testsupport::execute({
            "delete from MOV_OCORRENCIA where ID_OCORRENCIA between 9801 and 9899",
            "delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM between 9801 and 9899",
            "delete from MOV_NF_COMERCIO where ID_NF_COMERCIO between 9801 and 9899",
            "delete from MOV_ORDEM_CARREGAMENTO",
            "delete from CAD_VEICULO where ID_VEICULO = 9801",
            "delete from TMP_NAT_OPERACAO_USUARIO where ID_NAT_OPERACAO = 9801",
            "delete from TAB_NAT_OPERACAO where ID_NAT_OPERACAO = 9801",
            "delete from CAD_PRODUTO where ID_PRODUTO between 9801 and 9899",
            "delete from CAD_END_PESSOA where ID_END_PESSOA = 9801",
            "delete from CAD_PESSOA where ID_PESSOA between 9801 and 9899",
            "update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (1, 'SAO PAULO', 'SP', 3550308)",
            "update or insert into TAB_CIDADE (ID_CIDADE, NM_CIDADE, SG_ESTADO, CD_MUNICIPIO) values (2, 'RIO', 'RJ', 3304557)",
            "update or insert into SIS_USUARIO (ID_USUARIO, NM_USUARIO, ID_GR_USUARIO, NM_ACESSO) values (7, 'Ana Lima', 1, 'ANA')"
            " matching (ID_USUARIO)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9801, 'Emp A', 'EMP A', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9802, 'Cliente Com', 'CLIENTE COM')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (9803, 'Cliente Sem', 'CLIENTE SEM')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_OUTROS) values (9804, 'Motorista', 'ZE MOTORISTA', 'S')",
            "insert into CAD_END_PESSOA (ID_END_PESSOA, ID_PESSOA, NO_CEP, ID_CIDADE, NM_LOGRADOURO, NM_BAIRRO, ST_ENTREGA)"
            " values (9801, 9802, '01000000', 1, 'RUA A', 'CENTRO', 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, PESO_BRUTO) values (9801, 'A1', 'Cimento', 'SC', 2.5)",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (9802, 'A2', 'Cimento', 'SC')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, PESO_BRUTO) values (9803, 'A3', 'Areia', 'KG', 1)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_CLASSE_OPERACAO)"
            " values (9801, 'PV', 'PEDIDO', 4, -2)",
            "insert into TMP_NAT_OPERACAO_USUARIO (ID_USUARIO, ID_NAT_OPERACAO) values (7, 9801)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " ID_TP_MOV_ESTOQUE, NR_NOTA_FISCAL, DT_AGENDAMENTO, HR_AGENDAMENTO) values (9801, 9801, 9801, 9802, 3, '2026-01-05', 4, 501,"
            " '2026-01-10', '08:00:00')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO,"
            " ID_TP_MOV_ESTOQUE, NR_NOTA_FISCAL, DT_AGENDAMENTO) values (9802, 9801, 9801, 9803, 1, '2026-01-05', 4, 502, '2026-01-09')",
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
                           " DT_EMISSAO, ID_TP_MOV_ESTOQUE, NR_NOTA_FISCAL, DH_DUPLICADO) values (9803, 9801, 9801, 9803, 1, '2026-01-05', 6,"
                           " 503, '%1 09:00:00')").arg(hoje),
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF,"
                           " DT_EMISSAO, ID_TP_MOV_ESTOQUE, NR_NOTA_FISCAL, DH_DUPLICADO) values (9804, 9801, 9801, 9803, 1, '2026-01-05', 6,"
                           " 504, '%1 23:00:00')").arg(ontem),
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO,"
            " VL_UNITARIO, VL_TOTAL) values (9801, 9801, 9801, 'Cimento', 0, 2, 30.3333, 60.67)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO)"
            " values (9802, 9801, 9802, 'Cimento', 0, 3)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO)"
            " values (9803, 9802, 9803, 'Areia', 0, 1.5)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO)"
            " values (9804, 9803, 9803, 'Areia', 0, 4)",
            "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, PO_COMISSAO, QT_PRODUTO)"
            " values (9805, 9804, 9803, 'Areia', 0, 5)",
        });
        // The race test opens a second connection, which can see and update these rows only once
        // they are committed.
        shared::mainConnection().IBTransaction.commit();
        shared::setLogUserSource([] { return 7; });
        Script::install();
        Script::clearShown();
    }

    // Takes back the log user and drops whatever the test left uncommitted before the base suite
    // closes down.
    void TearDown() override
    {
        Script::uninstall();
        shared::setLogUserSource(nullptr);
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    // Reducing the lines to their item ids lets one comparison check both which items are listed
    // and in what order.
    static QList<int> itens(const QList<commercial::EntregaAgenda>& linhas)
    {
        QList<int> ids;
        for (const auto& l : linhas)
            ids << l.idNfComercioItem;
        return ids;
    }
    // The filter is a copy and its user is overwritten with 7, so a test for another user has to
    // call LeAgendaEntregas directly.
    static QList<commercial::EntregaAgenda> agenda(commercial::FiltroAgendaEntregas f = {})
    {
        f.usuario = 7;
        return commercial::LeAgendaEntregas(f, shared::hoje());
    }
    // Gives an empty text when nothing was shown, so a missing message fails the comparison
    // instead of reading the end of an empty list.
    static QString ultimaMensagem() { return Script::shown().empty() ? QString() : Script::shown().back().text; }
};

// Covers the filters one at a time, each with a fresh filter object, so that a setting from one
// does not leak into the next.
TEST_F(AgendaOrdens, ItemsByScheduleTheDeliveryAddressUntilACityAndTodaysDeliveries)
{
    const auto todas = agenda();
    // Item 9803 comes first because its operation is scheduled for 09/01, a day before the
    // operation of the other two.
    ASSERT_EQ(itens(todas), (QList<int>{9803, 9801, 9802}));
    EXPECT_EQ(todas[0].bairro, QString());  // no delivery address, still listed
    EXPECT_EQ(todas[0].data, QDate(2026, 1, 9));
    // An operation scheduled without a time shows an empty text, not 00:00.
    EXPECT_EQ(todas[0].hora, QString());
    EXPECT_EQ(todas[1].bairro, QStringLiteral("CENTRO"));
    EXPECT_EQ(todas[1].hora, QStringLiteral("08:00"));
    EXPECT_EQ(todas[1].classe, QStringLiteral("VENDAS"));
    EXPECT_EQ(todas[1].cliente, QStringLiteral("CLIENTE COM"));

    commercial::FiltroAgendaEntregas cidade;
    cidade.cidade = 1;
    // Filtering by city needs a delivery address: the client of item 9803 has none, so the item
    // disappears although it was listed without the filter.
    EXPECT_EQ(itens(agenda(cidade)), (QList<int>{9801, 9802}));
    // City 2 exists but no client here has an address in it, so the result is empty.
    cidade.cidade = 2;
    EXPECT_TRUE(agenda(cidade).isEmpty());

    commercial::FiltroAgendaEntregas hoje;
    hoje.incluirHoje = true;
    // Item 9804 belongs to operation 9803, which has no scheduled date, and it is placed ahead of
    // the scheduled items.
    EXPECT_EQ(itens(agenda(hoje)), (QList<int>{9804, 9803, 9801, 9802}));  // yesterday's 9805 stays out

    commercial::FiltroAgendaEntregas produto;
    // Items 9804 and 9805 are of this product too, but without incluirHoje the operations of kind
    // 6 stay out.
    produto.produto = 9803;
    EXPECT_EQ(itens(agenda(produto)), (QList<int>{9803}));

    // A user who may not see the type sees nothing.
    commercial::FiltroAgendaEntregas outro;
    // The setup links type 9801 to user 7 alone, and that link is what lets its operations
    // through.
    outro.usuario = 8;
    EXPECT_TRUE(commercial::LeAgendaEntregas(outro, shared::hoje()).isEmpty());
}

TEST_F(AgendaOrdens, QuantityDecimalsOfTheMaskAndTheTruncatedTotal)
{
    // The listed quantities add up to 1.5 + 2 + 3 = 6.5. A mask without decimals gives 6, where
    // rounding would give 7. In the mask with two sections, the decimals are those of the part
    // before the semicolon, and an empty mask counts as no decimals.
    const struct {
        const char* mascara;
        int casas;
        const char* total;
    } casos[] = {{"###,###,##0.000", 3, "6.5"}, {"###,##0", 0, "6"}, {"#,##0.00;(#,##0.00)", 2, "6.5"}, {"", 0, "6"}};
    const auto linhas = agenda();
    for (const auto& c : casos) {
        EXPECT_EQ(commercial::RetornaCasasDecimaisQtde(QLatin1String(c.mascara)), c.casas) << c.mascara;
        EXPECT_EQ(commercial::TotalAgendaEntregas(linhas, QLatin1String(c.mascara)), Decimal::fromSql(QLatin1String(c.total))) << c.mascara;
    }
}

// Follows one order through its whole life. The steps share the order created first, so they build
// on each other.
TEST_F(AgendaOrdens, AnOrderTakesFreeItemsOnlyAndCancellingReleasesThem)
{
    // The items come from two operations and still end up in a single order.
    const int ordem = commercial::GeraOrdemCarregamento({9801, 9802, 9803}, 7);
    ASSERT_GT(ordem, 0);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_NF_COMERCIO_ITEM where ID_ORDEM_CARREGAMENTO = %1").arg(ordem)),
              QStringLiteral("3"));
    // One text checks four things: the order number equals the generated id, the operator is 7, no
    // vehicle is set and the issue date is today. Joining with a null would make the whole text
    // null, hence the coalesce around the vehicle.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select NR_ORDEM_CARREGAMENTO || '/' || ID_OPERADOR || '/' ||"
                                                    " coalesce(ID_VEICULO, 0) || '/' || iif(DT_EMISSAO = current_date, 'T', 'F')"
                                                    " from MOV_ORDEM_CARREGAMENTO where ID_ORDEM_CARREGAMENTO = %1")
                                         .arg(ordem)),
              QStringLiteral("%1/7/0/T").arg(ordem));
    // Items in an order stay on the agenda, now carrying the order's id. The first line is item
    // 9803.
    EXPECT_EQ(agenda()[0].idOrdemCarregamento, ordem);

    // Items, same-named products summed, a product without gross weight weighs nothing.
    const commercial::ProdutosOrdemCarregamento p = commercial::CarregaProdutosOrdem(ordem);
    // Here the items follow the document number, 501 before 502, unlike the agenda, where the
    // earlier schedule puts 502 first. The summary is by product name: products 9801 and 9802 are
    // both "Cimento" and merge into 2 + 3 = 5.
    ASSERT_EQ(p.itens.size(), 3);
    EXPECT_EQ(p.itens[0].documento, QStringLiteral("501"));
    EXPECT_EQ(p.itens[0].motivo, QStringLiteral("VENDAS"));
    EXPECT_EQ(p.itens[2].documento, QStringLiteral("502"));
    ASSERT_EQ(p.resumo.size(), 2);
    EXPECT_EQ(p.resumo[0].produto, QStringLiteral("Areia"));
    EXPECT_EQ(p.resumo[1].produto, QStringLiteral("Cimento"));
    EXPECT_EQ(p.resumo[1].quantidade, Decimal(5));
    // Volumes add up the quantities, 2 + 3 + 1.5; that the weight below is also 6.5 is a
    // coincidence of the chosen numbers.
    EXPECT_EQ(p.volumes, Decimal::fromSql(QStringLiteral("6.5")));
    EXPECT_EQ(p.peso, Decimal::fromSql(QStringLiteral("6.5")));  // 2 x 2,5 + 3 x 0 + 1,5 x 1

    // One item already in an order refuses the whole new order.
    const QString ordens = testsupport::readValue(QStringLiteral("select count(*) from MOV_ORDEM_CARREGAMENTO"));
    // The free item 9804 is named before the taken 9801, so an order filled item by item would
    // already have claimed it. The checks below expect it to be still free.
    EXPECT_THROW(commercial::GeraOrdemCarregamento({9804, 9801}, 7), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), commercial::MensagemItensComOrdem());
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_ORDEM_CARREGAMENTO")), ordens);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select coalesce(ID_ORDEM_CARREGAMENTO, 0) from MOV_NF_COMERCIO_ITEM"
                                                    " where ID_NF_COMERCIO_ITEM = 9804")),
              QStringLiteral("0"));

    // Printed: no line without vehicle and driver; with them, the items.
    EXPECT_TRUE(commercial::LinhasImpressaoOrdem(ordem).isEmpty());
    // The order was created without vehicle and driver, so both are filled in directly, with
    // person 9804 as the driver.
    testsupport::execute({"insert into CAD_VEICULO (ID_VEICULO, DS_PLACA_VEICULO) values (9801, 'ABC1234')",
                          QStringLiteral("update MOV_ORDEM_CARREGAMENTO set ID_VEICULO = 9801, ID_CONDUTOR = 9804 where"
                                         " ID_ORDEM_CARREGAMENTO = %1").arg(ordem)});
    shared::mainConnection().IBTransaction.commit();
    const auto impressas = commercial::LinhasImpressaoOrdem(ordem);
    ASSERT_EQ(impressas.size(), 3);
    // Names on the print are the short ones: the driver appears by NM_PESQUISA, not as
    // "Motorista", and the dispatcher by the access name ANA, not "Ana Lima". The weight is that
    // of the line, 2 x 2.5 = 5, not of the order.
    EXPECT_EQ(impressas[0].placa, QStringLiteral("ABC1234"));
    EXPECT_EQ(impressas[0].motorista, QStringLiteral("ZE MOTORISTA"));
    EXPECT_EQ(impressas[0].expedicao, QStringLiteral("ANA"));
    EXPECT_EQ(impressas[0].peso, Decimal(5));

    // Cancelled: every item released, the order kept; a second cancel refused.
    EXPECT_FALSE(commercial::OrdemCarregamentoCancelada(ordem));
    EXPECT_EQ(commercial::TextoCancelamentoOrdem(ordem), QString());
    commercial::DesvinculaOrdemCarregamento(ordem, 7);
    EXPECT_TRUE(commercial::OrdemCarregamentoCancelada(ordem));
    // The middle of the text holds the moment of cancelling, which the test cannot know, so just
    // the beginning and the end are compared.
    EXPECT_TRUE(commercial::TextoCancelamentoOrdem(ordem).startsWith(QStringLiteral("Cancelado em ")));
    EXPECT_TRUE(commercial::TextoCancelamentoOrdem(ordem).endsWith(QStringLiteral(" por ANA")));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_NF_COMERCIO_ITEM where ID_ORDEM_CARREGAMENTO is not null")),
              QStringLiteral("0"));
    // The order row remains and records who cancelled it; that is where the name in the text above
    // comes from.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select ID_USUARIO_CANCELAMENTO from MOV_ORDEM_CARREGAMENTO"
                                                    " where ID_ORDEM_CARREGAMENTO = %1").arg(ordem)),
              QStringLiteral("7"));
    // Earlier refusals in this test also left messages, so they are cleared to make sure the next
    // one comes from the second cancellation.
    Script::clearShown();
    EXPECT_THROW(commercial::DesvinculaOrdemCarregamento(ordem, 7), platform::SilentAbort);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Esta Ordem de Carregamento já foi cancelada."));
    EXPECT_EQ(Script::shown().back().icon, Icon::Error);
    // Released, they go into a new order.
    EXPECT_EQ(agenda()[0].idOrdemCarregamento, 0);
    // A cancelled order is not taken up again: the released item gets an order with a higher id.
    EXPECT_GT(commercial::GeraOrdemCarregamento({9801}, 7), ordem);
}

TEST_F(AgendaOrdens, TwoDispatchersRacingForOneItemMakeOneOrder)
{
    // Both listed the item free; the other workstation's order takes it first.
    platform::db::Database outra;
    // A separate connection to the same database plays the other workstation, with its own
    // transaction.
    outra.setDatabaseName(databasePath());
    outra.setOptions({});
    {
        // The block ends the transaction object's life before the connection it uses is closed.
        // The negative id -98 keeps this order apart from generated ones, which are positive.
        platform::db::Transaction tr(&outra);
        platform::db::exec(tr, QStringLiteral("insert into MOV_ORDEM_CARREGAMENTO (ID_ORDEM_CARREGAMENTO, NR_ORDEM_CARREGAMENTO)"
                                              " values (-98, -98)"));
        platform::db::exec(tr, QStringLiteral("update MOV_NF_COMERCIO_ITEM set ID_ORDEM_CARREGAMENTO = -98 where ID_NF_COMERCIO_ITEM = 9802"));
        // Committed before the main connection tries, so the call meets an item that is already
        // taken and not a change still pending.
        tr.commit();
    }
    outra.disconnect();
    // Item 9801 is free and 9802 is not; the whole request must fail rather than produce an order
    // with one item.
    EXPECT_THROW(commercial::GeraOrdemCarregamento({9801, 9802}, 7), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), commercial::MensagemItensComOrdem());
    // The one order left is -98 from the other connection, since SetUp emptied the table.
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select count(*) from MOV_ORDEM_CARREGAMENTO")), QStringLiteral("1"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select coalesce(ID_ORDEM_CARREGAMENTO, 0) from MOV_NF_COMERCIO_ITEM"
                                                    " where ID_NF_COMERCIO_ITEM = 9801")),
              QStringLiteral("0"));
}

TEST_F(AgendaOrdens, EditingNotesOrQuantityReopensTheOperation)
{
    // Printed, and its type does not allow changes.
    EXPECT_THROW(commercial::VerificaDocumentoAlteravel(9801), platform::SilentAbort);
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Este documento não pode ser alterado."));
    // SetUp deletes and rewrites this type, so the flag needs no restoring at the end of the test.
    testsupport::execute({"update TAB_NAT_OPERACAO set ST_ALTERAR_DOCUMENTO = 'S' where ID_NAT_OPERACAO = 9801"});
    shared::mainConnection().IBTransaction.commit();
    EXPECT_NO_THROW(commercial::VerificaDocumentoAlteravel(9801));
    EXPECT_NO_THROW(commercial::VerificaDocumentoAlteravel(9802));  // open

    // Without a quantity, only the notes are saved and the status goes from 3 back to 1; the item
    // keeps its quantity and its total.
    commercial::SalvaEdicaoAgenda(9801, 9801, QStringLiteral("ligar antes"), std::nullopt);
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select ID_ST_NF || '/' || TX_USO_INTERNO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 9801")),
              QStringLiteral("1/ligar antes"));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select QT_PRODUTO || '/' || VL_TOTAL from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 9801")),
              QStringLiteral("2.000/60.67"));
    // A given quantity also recalculates the total from the unit price. The result is rounded to
    // 45.50; cutting it off would give 45.49.
    commercial::SalvaEdicaoAgenda(9801, 9801, QStringLiteral("ligar antes"), Decimal::fromSql(QStringLiteral("1.5")));
    EXPECT_EQ(testsupport::readValue(QStringLiteral("select QT_PRODUTO || '/' || VL_TOTAL from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 9801")),
              QStringLiteral("1.500/45.50"));  // 30,3333 x 1,5 = 45,49995

    // The first alert concerns client 9802 and the second product 9801. The third is for the same
    // product but marked 'N', so it must not count, which leaves 1 + 1 = 2 in the message.
    testsupport::execute({"insert into MOV_OCORRENCIA (ID_OCORRENCIA, ID_PESSOA, CT_ALERTA, TX_OCORRENCIA) values (9801, 9802, 'S', 'a')",
                          "insert into MOV_OCORRENCIA (ID_OCORRENCIA, ID_PRODUTO, CT_ALERTA, TX_OCORRENCIA) values (9802, 9801, 'S', 'b')",
                          "insert into MOV_OCORRENCIA (ID_OCORRENCIA, ID_PRODUTO, CT_ALERTA, TX_OCORRENCIA) values (9803, 9801, 'N', 'c')"});
    shared::mainConnection().IBTransaction.commit();
    const commercial::AvisosAlerta a = commercial::ContaAvisosAlerta(9802, 9801);
    EXPECT_EQ(a.pessoa, 1);
    EXPECT_EQ(a.produto, 1);
    EXPECT_EQ(commercial::MensagemAvisosAlerta(a.total()),
              QStringLiteral("Existem 2 Avisos de Alerta para este Cliente ou Produto que serão mostrados a seguir."));
    // The ids here are a client and a product without alerts; that an occurrence is also numbered
    // 9803 must not matter.
    EXPECT_EQ(commercial::ContaAvisosAlerta(9803, 9803).total(), 0);
}

TEST_F(AgendaOrdens, WorkbookHasTheGridCaptionsAndTheQuantityAsANumber)
{
    auto linhas = agenda();
    linhas[1].marcado = true;
    const platform::workbook::SheetPlan s = commercial::PlanilhaAgendaEntregas(linhas, QStringLiteral("###,###,##0.000"));
    // One caption row plus three items.
    EXPECT_EQ(s.lastRow(), 4);
    EXPECT_EQ(s.at(1, 1)->text, QStringLiteral("Marcado"));
    EXPECT_TRUE(s.at(1, 11)->format.bold);
    EXPECT_EQ(s.at(1, 11)->text, QStringLiteral("Motivo"));
    EXPECT_EQ(s.at(3, 1)->text, QStringLiteral("S"));
    EXPECT_EQ(s.at(2, 2)->text, QStringLiteral("09/01/2026"));
    // The quantity must stay a number with the mask turned into a number format, so that a
    // spreadsheet can calculate with it; the schedule date is expected as ready text.
    EXPECT_EQ(s.at(2, 7)->kind, platform::workbook::PlannedCell::Kind::Number);
    EXPECT_EQ(s.at(2, 7)->number, Decimal::fromSql(QStringLiteral("1.5")));
    EXPECT_EQ(s.at(2, 7)->format.numberFormat, platform::workbook::numberFormatCode(QStringLiteral("###,###,##0.000")));
    EXPECT_EQ(s.at(3, 8)->text, QStringLiteral("Cimento"));
}

}  // namespace
