/*
 * Runs the demand and purchase planning functions of the stock namespace against a database filled
 * with one small month of movements, and compares what they write with figures worked out by hand.
 * The data passes along a chain: documents feed the stock balances, balances and sales feed
 * MOV_DEMANDA_PRODUTO, that history feeds MOV_DEMANDA_PREVISTA, and the forecast feeds the
 * evaluation kept in CAD_PRODUTO. A test enters the chain where it needs to, by running the
 * earlier step or by inserting its result. Changes made through sql are committed before the next
 * stock function runs. Refused input and failed runs show up as a SilentAbort, with the message to
 * the user read from Script.
 */
#include "EstoqueFixture.h"

#include "platform/core/Messages.h"
#include "platform/db/StatementCount.h"
#include "platform/workbook/Workbook.h"
#include "stock/UnDemandaProdutos.h"
#include "stock/UnDemandaSugestaoCompra.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace estoque;
using platform::ui::Script;

namespace {

// The first row as one text (its columns joined by "|").
QString um(const QString& statement)
{
    // A statement that finds no row gives an empty text, so a missing row fails a comparison with
    // real figures instead of reading past the end of the list.
    const QStringList l = linhas(statement);
    return l.isEmpty() ? QString() : l.first();
}

// Company 9631, client 9632; operation types: 9631 retail sale (marks
// atypical items at 1,5 x the normal quantity), 9632 wholesale sale (marks
// none), 9633 loss, 9634 purchase entry, 9635 an open order (pending exit).
// Products: 9631 for sale (10 % estimated loss, forecast by the last
// month), 9632 for sale (mean of 3 months), 9633 off sale, 9634 for sale
// without a method.
class DemandaSuite : public testsupport::DatabaseSuite {
protected:
    // Fills the same June 2025 before each test, and the expected figures below depend on every
    // quantity here. A changed item moves the history, the forecast, the evaluation, the ABC
    // values and the workbook together.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        limpa();
        // The order matters: all products are first taken off sale, off selection and off
        // purchase, then the four test products switch on what they need. That is why the runs can
        // expect exact counts, such as 3 products on sale and 1 available for purchase. The update
        // or insert form lets the rows survive from an earlier test, but it sets only the columns
        // it names; other columns keep their values.
        for (const char* s : {
                 "delete from MOV_DEMANDA_PRODUTO", "delete from MOV_DEMANDA_PREVISTA",
                 "update CAD_PRODUTO set ST_VENDA = 'N', ST_SELECIONADO = 'N', ST_DISPONIVEL_COMPRA = 'N'",
                 "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (9631, 'Empresa Demanda', 'EMPRESA DEMANDA', 'S')",
                 "update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE, CT_FORNECEDOR) values (9632, 'Cliente Demanda', 'CLIENTE DEMANDA', 'S', 'S')",
                 "update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                 " ST_ESTAT_VENDA, ST_MARCAR_ATIPICA, VL_FATOR_ATIPICA, ST_VENDA_ATACADO, ST_PERDA) values (9631, 'VV', 'VAREJO', 2, 'S', 'S', 1.5, 'N', 'N')",
                 "update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                 " ST_ESTAT_VENDA, ST_MARCAR_ATIPICA, VL_FATOR_ATIPICA, ST_VENDA_ATACADO, ST_PERDA) values (9632, 'VA', 'ATACADO', 2, 'S', 'N', 2, 'S', 'N')",
                 "update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                 " ST_ESTAT_VENDA, ST_PERDA) values (9633, 'PD', 'PERDA', 2, 'N', 'S')",
                 "update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                 " ST_ESTAT_VENDA) values (9634, 'CP', 'COMPRA', 1, 'N')",
                 "update or insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                 " ST_ESTAT_VENDA) values (9635, 'PE', 'PEDIDO', 4, 'N')",
                 "update or insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA, PO_PERDA_ESTOQUE,"
                 " ID_PREVISAO_DEMANDA, ST_SELECIONADO, QT_ESTOQUE_MIN, QT_DIAS_PROVISAO_ESTOQUE, ID_TP_DEMANDA, ST_DISPONIVEL_COMPRA)"
                 " values (9631, 'D1', 'Disco', 'UN', 'S', 10, -174, 'S', 10, 45, -168, 'S')",
                 "update or insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA, ID_PREVISAO_DEMANDA,"
                 " ST_SELECIONADO, QT_VENDA_MEDIA, ID_TP_DEMANDA, QT_DIAS_ESTOQUE) values (9632, 'D2', 'Engrenagem', 'PC', 'S', -175, 'S', 7, -170, 77)",
                 "update or insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA, ST_SELECIONADO)"
                 " values (9633, 'D3', 'Fora de linha', 'UN', 'N', 'S')",
                 "update or insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, ST_VENDA, ID_CLASSE_ABC)"
                 " values (9634, 'D4', 'Sem método', 'UN', 'S', -171)",
                 // User 5's list holds the first three; 9634 is in user 6's only.
                 "delete from TAB_PRODUTO_SELECIONADO",
                 "insert into TAB_PRODUTO_SELECIONADO (ID_USUARIO, ID_PRODUTO) select 5, ID_PRODUTO from CAD_PRODUTO"
                 " where ID_PRODUTO between 9631 and 9633",
                 "insert into TAB_PRODUTO_SELECIONADO (ID_USUARIO, ID_PRODUTO) values (6, 9634)",
             })
            sql(QString::fromUtf8(s));
        // June 2025: 30 in on the 1st (cost 150), sold 10 retail and 20
        // wholesale on the 20th, 2 lost on the 25th; a returned sale and an
        // unprinted one of the gear; an open order of 5 discs.
        documento(96301, 9634, "2025-06-01", 3, "N", 1);
        // 30 units for 150 make an average cost of 5, which gives the 150.00 cost of goods
        // expected for the 30 units sold later.
        item(96301, 96301, 9631, "30", "150", "150", "N");
        documento(96302, 9631, "2025-06-20", 3, "N", 2);
        item(96302, 96302, 9631, "10", "100", "0", "N");
        documento(96303, 9632, "2025-06-20", 5, "N", 2);
        // The marks start out reversed: the retail item of 10 is N and the wholesale item of 20 is
        // S. A run that marks must swap both, while a run that does not mark deducts the 20
        // instead of the 10.
        item(96303, 96303, 9631, "20", "200", "0", "S");
        documento(96304, 9633, "2025-06-25", 3, "N", 2);
        item(96304, 96304, 9631, "2", "0", "0", "N");
        documento(96305, 9631, "2025-06-10", 3, "S", 2);
        // The returned sale and the next one, in situation 1, stay out of the demand history and
        // of the average sale, but the ABC sales measure counts both, 5 + 4 = 9.
        item(96305, 96305, 9632, "5", "50", "0", "N");
        documento(96306, 9631, "2025-06-11", 1, "N", 2);
        item(96306, 96306, 9632, "4", "40", "0", "N");
        documento(96307, 9635, "2025-06-05", 1, "N", 4);
        // The open order does not lower the stock. It appears only as a pending exit of 5, in the
        // evaluation and in the purchase suggestion.
        item(96307, 96307, 9631, "5", "50", "0", "N");
        // The same month a year before: 2 items, 1 wholesale; retail 4 an item.
        sql(QStringLiteral("insert into MOV_DEMANDA_PRODUTO (ID_PRODUTO, NO_MES, NO_ANO, QT_OPERACAO_VENDA,"
                           " QT_OPERACAO_VENDA_ATACADO, QT_VENDA, QT_VENDA_ATACADO) values (9631, 6, 2024, 2, 1, 12, 8)"));
        // A row for the product off sale, there to be removed by the history run. It is also the
        // single 2025 row that must still exist after a failed run.
        sql(QStringLiteral("insert into MOV_DEMANDA_PRODUTO (ID_PRODUTO, NO_MES, NO_ANO) values (9633, 6, 2025)"));
        // The gear has no sale that counts and no stock in June, so this 40 becomes its lost sale
        // and then its considered demand.
        sql(QStringLiteral("insert into MOV_DEMANDA_PREVISTA (ID_PRODUTO, NO_MES, NO_ANO, QT_DEMANDA_PREVISTA) values (9632, 6, 2025, 40)"));
        commit();
        // Needs the documents above in place, since the balances come from them: 30 units until
        // the 20th, 0 after the sales, -2 after the loss. The days without stock and the cost of
        // goods in the history rest on this step.
        stock::RecalculaEstoqueCustoMedio(0, QDate(2025, 6, 30));
    }
    void TearDown() override
    {
        // The shown messages are static and outlive a test; clearing them keeps the next test from
        // reading an old message with back().
        Script::clearShown();
        DatabaseSuite::TearDown();
    }
    // Inserts a document of company 9631 with client 9632. The day fills both the issue date and
    // the exit or entry date, because arg replaces each occurrence of %4. The arguments follow the
    // markers, not the parameters: situacao is %3 and dia is %4. In this data movement 1 brings
    // stock in, 2 takes it out and 4 is the open order.
    static void documento(int id, int tipo, const char* dia, int situacao, const char* devolvido, int movimento)
    {
        sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                           " ID_ST_NF, DT_EMISSAO, DT_SAIDA_ENTRADA, ID_TP_MOV_ESTOQUE, ST_DEVOLVIDO)"
                           " values (%1, 9631, %2, 9632, %3, '%4', '%4', %5, '%6')")
                .arg(id)
                .arg(tipo)
                .arg(situacao)
                .arg(QLatin1String(dia))
                .arg(movimento)
                .arg(QLatin1String(devolvido)));
    }
    // Inserts one item of a document, which must exist already. Quantities and values come as text
    // and go into the statement unquoted, so they must be written as SQL numbers with a point. The
    // last four texts are replaced in a single arg call.
    static void item(int id, int doc, int produto, const char* qt, const char* total, const char* custo, const char* atipica)
    {
        sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                           " PO_COMISSAO, QT_PRODUTO, VL_TOTAL, VL_CUSTO_REAL, ST_VENDA_ATIPICA) values (%1, %2, %3, 'P', 0, %4, %5, %6, '%7')")
                .arg(id)
                .arg(doc)
                .arg(produto)
                .arg(QLatin1String(qt), QLatin1String(total), QLatin1String(custo), QLatin1String(atipica)));
    }
    // Reads one month of one product as a single text of twelve columns, in the order the expected
    // strings use. In SQL a null operand makes the whole concatenation null, so a column left
    // without a value spoils the comparison instead of passing unseen.
    static QString historico(int produto, int mes, int ano)
    {
        return um(QStringLiteral(
                         "select QT_OPERACAO_VENDA || '|' || QT_VENDA || '|' || VL_VENDA || '|' || QT_VENDA_ATIPICA || '|' ||"
                         " QT_PERDA || '|' || QT_DIAS_ZERADO || '|' || QT_VENDA_PERDIDA || '|' || QT_PERDA_ESTOQUE || '|' ||"
                         " QT_DEMANDA_CONSIDERADA || '|' || QT_OPERACAO_VENDA_ATACADO || '|' || QT_VENDA_ATACADO || '|' || VL_CMV"
                         " from MOV_DEMANDA_PRODUTO where ID_PRODUTO = %1 and NO_MES = %2 and NO_ANO = %3")
                         .arg(produto)
                         .arg(mes)
                         .arg(ano));
    }
};

TEST_F(DemandaSuite, TheHistoryRebuildsTheMonthFromSalesStockDaysAndForecasts)
{
    stock::OpcoesHistoricoDemanda o;
    o.marcaAtipicas = true;
    o.perdasLancadas = false;  // the estimated losses
    // Each month tells that its lists are read, then counts its products.
    QStringList vistos;
    // The callbacks add to one list, so the order between the different kinds of notice is tested
    // too. They hold vistos by reference, and it must outlive the run. The step callback keeps
    // only the last step, when feitos reaches total, so the list does not grow with each product.
    stock::AcompanhaDemanda a;
    a.fase = [&vistos](const QString& t) { vistos << t; };
    a.aviso = [&vistos](const QString& t) { vistos << t; };
    a.passo = [&vistos](int feitos, int total) {
        if (feitos == total)
            vistos << QStringLiteral("%1 de %2").arg(feitos).arg(total);
    };
    // Three products are on sale: 9631, 9632 and 9634. The one off sale is not counted, although
    // its old row is removed.
    EXPECT_EQ(stock::AtualizaHistoricoDemanda({6, 2025}, {6, 2025}, o, a), 3);
    // Stops here if notices are missing, since the first two are compared as a pair and at least
    // one finished count must follow them.
    ASSERT_GE(vistos.size(), 3);
    EXPECT_EQ(vistos.mid(0, 2), QStringList({QStringLiteral("06/2025"), QStringLiteral("Carregando Listas para Atualizar...")}));
    // The retail item of 10 is above 4 x 1,5: atypical; the wholesale type
    // marks none, so its item goes back to N. Stock on the 1st to the 20th:
    // 10 days without. L = 20 / 20 x 10, E = 30 x 10 %, C = 20 + 10 + 3.
    EXPECT_EQ(historico(9631, 6, 2025), QStringLiteral("2|30.000|300.00|10.000|2.000|10|10.000|3.000|33.000|1|20.000|150.00"));
    EXPECT_EQ(linhas(QStringLiteral("select ID_NF_COMERCIO_ITEM, ST_VENDA_ATIPICA from MOV_NF_COMERCIO_ITEM"
                                    " where ID_NF_COMERCIO_ITEM in (96302, 96303) order by 1")),
              (QStringList{"96302|S", "96303|N"}));
    // The gear sold nothing that counts: its forecast is the lost sale.
    EXPECT_EQ(historico(9632, 6, 2025), QStringLiteral("0|0.000|0.00|0.000|0.000|30|40.000|0.000|40.000|0|0.000|0.00"));
    EXPECT_EQ(um(QStringLiteral("select count(*) from MOV_DEMANDA_PRODUTO where ID_PRODUTO = 9633")), QStringLiteral("0"))
        << "off sale: its row goes";
    // A product without sales or forecast method still gets its row for the month.
    EXPECT_EQ(um(QStringLiteral("select count(*) from MOV_DEMANDA_PRODUTO where ID_PRODUTO = 9634 and NO_MES = 6")),
              QStringLiteral("1"));

    // Again with the losses posted and without the atypical deduction: the
    // month's rows are replaced, not added to. L = 30 / 20 x 10.
    stock::OpcoesHistoricoDemanda o2;
    // Options left alone keep their defaults, which count the posted loss of 2 rather than the
    // estimate of 3.
    o2.deduzAtipicas = false;
    stock::AtualizaHistoricoDemanda({6, 2025}, {6, 2025}, o2);
    // The month was already filled by the first run; a run that added rows instead of replacing
    // them would leave 6.
    EXPECT_EQ(um(QStringLiteral("select count(*) from MOV_DEMANDA_PRODUTO where NO_ANO = 2025")), QStringLiteral("3"));
    // With nothing deducted, all 30 sold count: the lost sale is 30 / 20 x 10 = 15, and the
    // considered demand 30 + 15 + 2 = 47.
    EXPECT_EQ(um(QStringLiteral("select QT_PERDA || '|' || QT_VENDA_ATIPICA || '|' || QT_DEMANDA_CONSIDERADA"
                                   " from MOV_DEMANDA_PRODUTO where ID_PRODUTO = 9631 and NO_ANO = 2025")),
              QStringLiteral("2.000|0.000|47.000"));
}

// Two months are run on purpose: the forecast that breaks the run exists only for June, so May is
// worked through first and must be undone as well.
TEST_F(DemandaSuite, AFailureUndoesTheWholeRunAndSaysSo)
{
    // A month whose figures do not fit the history's columns.
    sql(QStringLiteral("update MOV_DEMANDA_PREVISTA set QT_DEMANDA_PREVISTA = 999999 where ID_PRODUTO = 9632"));
    sql(QStringLiteral("update CAD_PRODUTO set PO_PERDA_ESTOQUE = 9000 where ID_PRODUTO = 9632"));
    commit();
    stock::OpcoesHistoricoDemanda o;
    o.perdasLancadas = false;
    // Messages shown before this point are dropped, so that back() below can only be one from this
    // run.
    Script::clearShown();
    EXPECT_THROW(stock::AtualizaHistoricoDemanda({5, 2025}, {6, 2025}, o), platform::SilentAbort);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_TRUE(Script::shown().back().text.startsWith(QStringLiteral("O processamento foi interrompido e nada foi gravado.")));
    // The row left is the June one of product 9633 from SetUp, which a successful run would have
    // deleted. Its presence shows that deletions are undone along with insertions.
    EXPECT_EQ(um(QStringLiteral("select count(*) from MOV_DEMANDA_PRODUTO where NO_ANO = 2025")), QStringLiteral("1"))
        << "May's rows are gone with the failure, and the old row stays";
}

TEST_F(DemandaSuite, TheForecastFollowsEachProductsMethod)
{
    // The wholesale item is marked atypical: C = 10 + 10 / 20 x 10 + 2.
    stock::AtualizaHistoricoDemanda({6, 2025}, {6, 2025}, stock::OpcoesHistoricoDemanda{});
    // The forecast for July reads the June history, so the history run has to come first. All
    // three products on sale are counted, even 9634, whose quantity stays null for want of a
    // method.
    EXPECT_EQ(stock::CalculaDemandaPrevista({7, 2025}), 3);
    // The disc takes its last month, 17. The gear takes a mean of three months, yet only June has
    // a row, and the result is 40 and not 40 / 3: months without history do not lower the mean.
    // The coalesce calls turn nulls into visible text.
    EXPECT_EQ(linhas(QStringLiteral("select ID_PRODUTO, coalesce(cast(QT_DEMANDA_PREVISTA as varchar(20)), 'null'),"
                                    " coalesce(ID_PREVISAO_DEMANDA, 0), ID_SITUACAO_PREVISAO from MOV_DEMANDA_PREVISTA"
                                    " where NO_MES = 7 and NO_ANO = 2025 order by 1")),
              (QStringList{"9631|17.000|-174|-190", "9632|40.000|-175|-192", "9634|null|0|-189"}));
    // An empty optional means the month is valid. Here value_or turns that case into an empty
    // text, so accepting month 13 would fail the comparison.
    EXPECT_EQ(stock::ValidaMesPrevisao(QStringLiteral("13/2025")).value_or(QString()),
              QStringLiteral("Mes / Ano informado icorretamente !"));
    EXPECT_FALSE(stock::ValidaMesPrevisao(QStringLiteral("07/2025")).has_value());
}

TEST_F(DemandaSuite, TheEvaluationWritesCoverPurchaseAndAction)
{
    // The demand of 115 is made of parts of two months. Of the 45 days after 10 June, 20 fall in
    // June at 60 / 30 = 2 a day, giving 40, and 25 in July at 90 / 30 = 3 a day, giving 75.
    sql(QStringLiteral("insert into MOV_DEMANDA_PREVISTA (ID_PRODUTO, NO_MES, NO_ANO, QT_DEMANDA_PREVISTA) values (9631, 6, 2025, 60)"));
    sql(QStringLiteral("insert into MOV_DEMANDA_PREVISTA (ID_PRODUTO, NO_MES, NO_ANO, QT_DEMANDA_PREVISTA) values (9631, 7, 2025, 90)"));
    commit();
    // On 10/06/2025: 30 in stock, 5 to go out; I = 40 + 75; J = 25 - 10 - 115;
    // the cover 20 x 25 / 40 = 12,5, 13 days.
    const stock::AvaliacaoProduto r = stock::AvaliaProduto(9631, 45, true, QDate(2025, 6, 10));
    EXPECT_EQ(r.posicao.estoque, platform::Decimal(30));
    EXPECT_EQ(r.posicao.saidaPendente, platform::Decimal(5));
    EXPECT_EQ(r.posicao.estoqueFinal, platform::Decimal(25));
    EXPECT_EQ(r.avaliacao.demandaPrevista, 115);
    // The final balance is 25 - 10 - 115 = -100, so the purchase suggested is 100, and a cover of
    // 12,5 days is stored as 13. The result must reach CAD_PRODUTO and not just the returned
    // structure, with the evaluation time filled in.
    EXPECT_EQ(um(QStringLiteral("select QT_DIAS_ESTOQUE || '|' || QT_SUGESTAO_COMPRA || '|' || ID_ACAO_SUGERIDA_ESTOQUE ||"
                                   " '|' || iif(DH_AVALIACAO_ESTOQUE is null, 'sem', 'com') from CAD_PRODUTO where ID_PRODUTO = 9631")),
              QStringLiteral("13|100.000|-184|com"));

    // The batch: only the demand types checked; a missing forecast is undetermined.
    sql(QStringLiteral("update CAD_PRODUTO set QT_DIAS_ESTOQUE = null, QT_SUGESTAO_COMPRA = null where ID_PRODUTO = 9631"));
    commit();
    stock::FiltroAvaliacao f;
    // Only the disc has this demand type. The gear is of type -170 and must keep the 77 days SetUp
    // gave it.
    f.tiposDemanda = {-168};
    // The columns were set to null just before, so the same 13 and 100 can only come from the
    // batch. The provision of 45 days is the one stored in the product.
    EXPECT_EQ(stock::AtualizaSituacaoEstoque(f, {}, QDate(2025, 6, 10)), 1);
    EXPECT_EQ(um(QStringLiteral("select QT_DIAS_ESTOQUE || '|' || QT_SUGESTAO_COMPRA from CAD_PRODUTO where ID_PRODUTO = 9631")),
              QStringLiteral("13|100.000"));
    EXPECT_EQ(um(QStringLiteral("select QT_DIAS_ESTOQUE from CAD_PRODUTO where ID_PRODUTO = 9632")), QStringLiteral("77"))
        << "a demand type not checked is left alone";
    sql(QStringLiteral("delete from MOV_DEMANDA_PREVISTA where ID_PRODUTO = 9632"));
    commit();
    f.tiposDemanda = {-170};
    stock::AtualizaSituacaoEstoque(f, {}, QDate(2025, 6, 10));
    // With no forecast row at all, the gear's 77 days are replaced by 999 and nothing is suggested
    // for purchase. A forecast row with a null quantity is a different case, tested on its own
    // below.
    EXPECT_EQ(um(QStringLiteral("select QT_DIAS_ESTOQUE || '|' || QT_SUGESTAO_COMPRA || '|' || ID_ACAO_SUGERIDA_ESTOQUE"
                                   " from CAD_PRODUTO where ID_PRODUTO = 9632")),
              QStringLiteral("999|0.000|-187"));
    // An empty list of types is refused with a message; it does not mean all types.
    f.tiposDemanda.clear();
    EXPECT_THROW(stock::AtualizaSituacaoEstoque(f), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Selecione os tipos de demanda."));
}

TEST_F(DemandaSuite, AMonthWhoseForecastCouldNotBeMadeCountsAsNoDemand)
{
    // The forecast run leaves a row with no quantity for a product it could
    // not forecast: below its minimum, the product is to be bought up to it.
    sql(QStringLiteral("update CAD_PRODUTO set QT_ESTOQUE_MIN = 500, QT_DIAS_PROVISAO_ESTOQUE = 45 where ID_PRODUTO = 9634"));
    // Both months touched by the 45 days from 10 June need a row. Without one the case would be a
    // missing forecast, not a demand of zero.
    for (int mes : {6, 7})
        sql(QStringLiteral("insert into MOV_DEMANDA_PREVISTA (ID_PRODUTO, NO_MES, NO_ANO, QT_DEMANDA_PREVISTA) values (9634, %1, 2025,"
                           " null)")
                .arg(mes));
    commit();
    const stock::AvaliacaoProduto r = stock::AvaliaProduto(9634, 45, false, QDate(2025, 6, 10));
    // The expected purchase is 500 less the final stock, which makes sense only while that stock
    // is below the minimum.
    ASSERT_LT(r.posicao.estoqueFinal, platform::Decimal(500));
    EXPECT_EQ(r.avaliacao.demandaPrevista, 0);
    EXPECT_EQ(r.avaliacao.sugestaoCompra, platform::Decimal(500) - r.posicao.estoqueFinal);
    EXPECT_EQ(r.avaliacao.acao, -184);
    // Puts the product back as it was. SetUp does not name these two CAD_PRODUTO columns for 9634,
    // so its update would leave the minimum of 500 in place for later tests.
    sql(QStringLiteral("delete from MOV_DEMANDA_PREVISTA where ID_PRODUTO = 9634"));
    sql(QStringLiteral("update CAD_PRODUTO set QT_ESTOQUE_MIN = null, QT_DIAS_PROVISAO_ESTOQUE = null where ID_PRODUTO = 9634"));
    commit();
}

TEST_F(DemandaSuite, ClassesAverageSalesAndDemandSettings)
{
    stock::ParametrosAbc p;
    p.inicio = QDate(2025, 6, 1);
    p.fim = QDate(2025, 6, 30);
    p.selecionados = true;
    // The selection belongs to a user: user 5 has products 9631 to 9633, while 9634 is only in the
    // list of user 6.
    p.usuario = 5;
    // Class C takes the rest, 100 - 34 - 33 = 33.
    p.a = platform::Decimal(34);
    p.b = platform::Decimal(33);
    std::vector<stock::ProdutoAbc> abc;
    try {
        abc = stock::AtualizaClassificacaoAbc(p);
    } catch (const platform::SilentAbort&) {
        // The exception is turned into a failure that carries the last message shown to the user,
        // which tells why the run stopped.
        FAIL() << Script::shown().back().text.toStdString();
    }
    ASSERT_EQ(abc.size(), 3u);
    // The values come in falling order: 30 discs sold, without the loss of 2 or the open order of
    // 5, then the gear.
    EXPECT_EQ(abc.front().valor, platform::Decimal(30));
    EXPECT_EQ(abc[1].valor, platform::Decimal(9)) << "the sales measure takes every sale item of the period";
    // One product falls in each class, including 9633, which is off sale but selected. Product
    // 9634 started with class -171 and ends with none: the run also clears the class of products
    // outside the selection.
    EXPECT_EQ(linhas(QStringLiteral("select ID_PRODUTO, coalesce(ID_CLASSE_ABC, 0) from CAD_PRODUTO"
                                    " where ID_PRODUTO between 9631 and 9634 order by 1")),
              (QStringList{"9631|-171", "9632|-172", "9633|-173", "9634|0"}));
    EXPECT_EQ(um(QStringLiteral("select count(*) from TMP_PRODUTO_ABC")), QStringLiteral("3"));
    // 80 + 30 is already 110, leaving no valid share for C.
    EXPECT_EQ(stock::ValidaParametrosAbc([] {
                  stock::ParametrosAbc q;
                  q.a = platform::Decimal(80);
                  q.b = platform::Decimal(30);
                  return q;
              }(),
                                         QString(), QString())
                  .value_or(QString()),
              QStringLiteral("O valor da porcentagem do faturamento está incorreto. Valor de A + B + C = 100%"));

    stock::FiltroVendaMedia v;
    v.inicio = QDate(2025, 6, 1);
    v.fim = QDate(2025, 6, 30);
    // The gear's average goes from 7 to 0 as well, yet only the disc, which had sales, is counted
    // in the result.
    EXPECT_EQ(stock::AtualizaVendaMedia(v), 1);
    EXPECT_EQ(linhas(QStringLiteral("select ID_PRODUTO, QT_VENDA_MEDIA from CAD_PRODUTO where ID_PRODUTO in (9631, 9632) order by 1")),
              (QStringList{"9631|30", "9632|0"}));
    // From 2 May to 30 June there are 60 days, two months of 30, so the same 30 units average 15 a
    // month.
    v.inicio = QDate(2025, 5, 2);
    stock::AtualizaVendaMedia(v);
    EXPECT_EQ(um(QStringLiteral("select QT_VENDA_MEDIA from CAD_PRODUTO where ID_PRODUTO = 9631")), QStringLiteral("15"));
    // The start is now after the end of the period. The run must stop before writing, which the
    // unchanged 15 confirms.
    v.inicio = QDate(2025, 7, 1);
    EXPECT_THROW(stock::AtualizaVendaMedia(v), platform::SilentAbort);
    EXPECT_EQ(um(QStringLiteral("select QT_VENDA_MEDIA from CAD_PRODUTO where ID_PRODUTO = 9631")), QStringLiteral("15"));

    // Only the changed columns are written.
    const stock::CabecalhoDemanda c = stock::LeCabecalhoDemanda(9631);
    ASSERT_TRUE(c.existe);
    EXPECT_EQ(c.metodoPrevisao, -174);
    // Stands for a change made by someone else after the header was read: c still holds 45 days
    // while the table now has 60.
    sql(QStringLiteral("update CAD_PRODUTO set QT_DIAS_PROVISAO_ESTOQUE = 60 where ID_PRODUTO = 9631"));
    commit();
    // Each value is compared with the header read earlier. The demand type differs and is written;
    // the 45 days equal those in c, so the column is left out of the update and the newer 60
    // survives.
    stock::GravaConfiguracaoDemanda(9631, c, -169, c.metodoPrevisao, c.diasProvisao);
    EXPECT_EQ(um(QStringLiteral("select ID_TP_DEMANDA || '|' || QT_DIAS_PROVISAO_ESTOQUE from CAD_PRODUTO where ID_PRODUTO = 9631")),
              QStringLiteral("-169|60"));
}

// Converts the workbook to CSV with LibreOffice and returns its lines, header first. An empty list
// is the one sign of failure, whether the program is absent, runs out of time or leaves no
// readable file.
QStringList csvDemanda(const QString& pasta, const QString& caminho)
{
    const QString saida = QDir(pasta).filePath(QStringLiteral("csv"));
    QDir().mkpath(saida);
    QProcess lo;
    auto env = QProcessEnvironment::systemEnvironment();
    // HOME and the user profile both point into the temporary folder, so the conversion neither
    // depends on nor changes the settings of whoever runs the tests.
    env.insert(QStringLiteral("HOME"), pasta);
    lo.setProcessEnvironment(env);
    lo.start(QStringLiteral("soffice"), {QStringLiteral("--headless"), QStringLiteral("--norestore"),
                                         QStringLiteral("-env:UserInstallation=file://") + pasta + QStringLiteral("/lo"),
                                         QStringLiteral("--convert-to"),
                                         QStringLiteral("csv:Text - txt - csv (StarCalc):59,34,76,1,,1046,false,true,true,false,false,-1"),
                                         QStringLiteral("--outdir"), saida, caminho});
    if (!lo.waitForStarted(30000) || !lo.waitForFinished(180000))
        return {};
    // The converter chooses the name of its output, so the file is found by extension in a folder
    // used for nothing else.
    const QStringList csv = QDir(saida).entryList({QStringLiteral("*.csv")}, QDir::Files);
    if (csv.isEmpty())
        return {};
    QFile f(QDir(saida).filePath(csv.first()));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Empty lines are dropped, so the line break at the end of the file does not count as a row.
    return QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST_F(DemandaSuite, ThePurchaseSuggestionWorkbookKeepsItsFormulas)
{
    sql(QStringLiteral("update CAD_PRODUTO set QT_VENDA_MEDIA = 30, QT_PRAZO_ENTREGA_COMPRA = 10, VL_COMPRA = 2.5,"
                       " ID_FABRICA = 9632 where ID_PRODUTO = 9631"));
    sql(QStringLiteral("insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR) values (96311, 9631, 9632)"));
    sql(QStringLiteral("insert into TAB_PRODUTO_FORNECEDOR (ID_PRODUTO_FORNECEDOR, ID_PRODUTO, ID_FORNECEDOR) values (96312, 9631, 9631)"));
    commit();
    stock::FiltroSugestaoCompra f;
    const auto linhasSugestao = stock::LeProdutosSugestaoCompra(f, QDate(2025, 6, 30));
    ASSERT_EQ(linhasSugestao.size(), 1u) << "only the product available for purchase";
    const stock::LinhaSugestaoCompra& l = linhasSugestao.front();
    // 30 in, less 10 and 20 sold and 2 lost, leaves -2. The open order of 5 is reported apart, as
    // pending.
    EXPECT_EQ(l.estoqueAtual, platform::Decimal(-2));
    EXPECT_EQ(l.saidasPendentes, platform::Decimal(5));
    EXPECT_EQ(l.fornecedores, QStringLiteral("CLIENTE DEMANDA, EMPRESA DEMANDA"));
    EXPECT_EQ(l.fabricante, QStringLiteral("CLIENTE DEMANDA"));

    QTemporaryDir pasta;
    ASSERT_TRUE(pasta.isValid());
    const QString caminho = stock::CaminhoSugestaoCompra(QStringLiteral("Sugestão"), pasta.path());
    EXPECT_TRUE(caminho.endsWith(QStringLiteral("/Excel/Sugestão de Compra/Sugestão.xlsx")));
    // The name becomes a file name inside a fixed folder, so one that climbs out of it or holds a
    // path separator is refused.
    EXPECT_THROW(stock::CaminhoSugestaoCompra(QStringLiteral("../fora"), pasta.path()), platform::SilentAbort);
    EXPECT_THROW(stock::CaminhoSugestaoCompra(QStringLiteral("a\\b"), pasta.path()), platform::SilentAbort);
    QDir().mkpath(QFileInfo(caminho).absolutePath());
    stock::GravaPlanilhaSugestaoCompra(caminho, linhasSugestao, QStringLiteral("7"), false, QStringLiteral("#,##0.000"));

    // Rows and columns are counted from 0 here and from 1 in the formulas: cell (1, 15) is P2 and
    // cell (1, 28) is AC2. Both the formula and the number stored with it are checked.
    platform::workbook::Reader r(caminho);
    const auto s = r.sheet(0);
    EXPECT_EQ(s.text(0, 0), QStringLiteral("Código"));
    EXPECT_EQ(s.text(0, 28), QStringLiteral("Valor Total"));
    EXPECT_TRUE(s.cell(0, 5)->bold);
    EXPECT_EQ(s.text(1, 0), QStringLiteral("D1"));
    EXPECT_EQ(s.text(1, 12), QStringLiteral("Estoque Negativo"));
    EXPECT_TRUE(s.cell(1, 12)->bold);
    EXPECT_EQ(s.cell(1, 15)->formula, QStringLiteral("L2+N2-O2"));
    // Stock of -2 less the pending exits of 5; the entries column N adds nothing.
    EXPECT_DOUBLE_EQ(s.cell(1, 15)->number, -7);
    EXPECT_EQ(s.cell(1, 19)->formula, QStringLiteral("IF(OR(S2=0,P2<0),\"\",P2/S2*30)"));
    // The 7 passed to the workbook as text is written into the formula itself, while W2 holds the
    // delivery time of 10 days, making 17.
    EXPECT_EQ(s.cell(1, 23)->formula, QStringLiteral("7+W2"));
    EXPECT_DOUBLE_EQ(s.cell(1, 23)->number, 17);
    EXPECT_DOUBLE_EQ(s.cell(1, 24)->number, 17) << "30 a month over 17 days";
    EXPECT_EQ(s.cell(1, 26)->formula, QStringLiteral("IF(Y2-P2+Q2<0,0,Y2-P2+Q2)"));
    // 17 needed, plus 7 to make up the negative balance, plus the minimum stock of 10. At 2.5 each
    // this gives the total of 85.
    EXPECT_DOUBLE_EQ(s.cell(1, 26)->number, 34);
    EXPECT_EQ(s.cell(1, 28)->formula, QStringLiteral("AA2*AB2"));
    // The total row comes right after the products; with one product its range starts and ends on
    // the same row.
    EXPECT_EQ(s.cell(2, 28)->formula, QStringLiteral("SUM(AC2:AC2)"));
    EXPECT_TRUE(s.cell(2, 28)->bold);
    EXPECT_TRUE(s.cell(2, 28)->numberFormat.contains(QStringLiteral("R$"))) << s.cell(2, 28)->numberFormat.toStdString();
    EXPECT_GT(s.columnWidths.at(12), s.columnWidths.at(9)) << "widths computed from the texts";

    const QStringList csv = csvDemanda(pasta.path(), caminho);
    // Without LibreOffice the rest is skipped on a developer's machine. Under CI the skip does not
    // apply, and the empty list fails the size check that follows.
    if (csv.isEmpty() && qEnvironmentVariable("CI") != QLatin1String("true"))
        GTEST_SKIP() << "soffice (libreoffice-calc) is needed for the second reader";
    // Header, one product and the total row.
    ASSERT_EQ(csv.size(), 3) << csv.join(QLatin1Char('\n')).toStdString();
    const QStringList c = csv[1].split(QLatin1Char(';'));
    ASSERT_EQ(c.size(), 29) << csv[1].toStdString();
    EXPECT_EQ(c[15], QStringLiteral("-7.000"));
    EXPECT_EQ(c[19], QString()) << "empty text under a negative final stock";
    EXPECT_EQ(c[23], QStringLiteral("17"));
    EXPECT_EQ(c[24], QStringLiteral("17.000"));
    EXPECT_EQ(c[26], QStringLiteral("34.000"));
    EXPECT_EQ(c[28], QStringLiteral("R$ 85.00"));
    EXPECT_EQ(csv[2].split(QLatin1Char(';')).value(28), QStringLiteral("R$ 85.00"));
}

// What the runs read, asked of the engine: every movement table through an
// index range, never walked whole (a table scanned or an index of a
// movement table read from end to end); the month's sale items from the
// documents of the month, the pending movements from their own index.
TEST_F(DemandaSuite, TheRunsReadTheMonthsTheyServeNotTheHistory)
{
    // Matches an index of a MOV_ table read from end to end. Such a read goes through an index, so
    // it needs a check apart from the one for scanned tables.
    static const QRegularExpression indiceInteiro(QStringLiteral("Index \"(IX|FK|PK)_MOV_[A-Z0-9_]*\" Full Scan"));
    // Reports each offending statement with its plan and carries on, so one run of the test lists
    // all of them.
    const auto confere = [](const platform::db::PlanRecorder& planos) {
        for (const auto& [comando, tabelas] : planos.fullScans({QStringLiteral("MOV_")}))
            ADD_FAILURE() << comando.sql.toStdString() << "\n" << comando.plan.toStdString();
        for (const auto& c : planos.statements())
            EXPECT_FALSE(c.plan.contains(indiceInteiro)) << c.sql.toStdString() << "\n" << c.plan.toStdString();
    };
    // Returns the plan of the first statement holding the fragment, or an empty text if none does.
    // An absent index would pass on an empty text, so each such check goes with one that requires
    // an index. Rewording the SQL in the stock code means changing the fragments here.
    const auto planoDe = [](const platform::db::PlanRecorder& planos, const QString& trecho) {
        for (const auto& c : planos.statements())
            if (c.sql.contains(trecho))
                return c.plan;
        return QString();
    };
    stock::OpcoesHistoricoDemanda o;
    o.marcaAtipicas = true;
    {
        // Each block has a recorder of its own, so the plans searched belong to the run in that
        // block alone.
        platform::db::PlanRecorder planos;
        stock::AtualizaHistoricoDemanda({5, 2025}, {6, 2025}, o);
        confere(planos);
        for (const char* trecho : {"count(*), sum(i.QT_PRODUTO)", "ST_PERDA = 'S'", "i.ST_VENDA_ATIPICA, t.ST_MARCAR_ATIPICA"}) {
            const QString plano = planoDe(planos, QString::fromLatin1(trecho));
            // The month's documents must be found by issue date. Entering by operation type
            // instead would read the sales of all years to keep those of one month.
            EXPECT_TRUE(plano.contains(QStringLiteral("IX_MOV_NF_COMERCIO_EMISSAO"))) << trecho << "\n" << plano.toStdString();
            EXPECT_FALSE(plano.contains(QStringLiteral("IX_MOV_NF_COMERCIO_NAT"))) << trecho << "\n" << plano.toStdString();
        }
        EXPECT_TRUE(planoDe(planos, QStringLiteral("QT_TOTAL_SAIDA")).contains(QStringLiteral("IX_MOV_PRODUTO_ESTOQUE_EMP_FIM")));
    }
    {
        platform::db::PlanRecorder planos;
        stock::CalculaDemandaPrevista({7, 2025});
        stock::AvaliaProduto(9631, 45, false, QDate(2025, 6, 10));
        confere(planos);
    }
    {
        platform::db::PlanRecorder planos;
        const auto l = stock::LeProdutosSugestaoCompra(stock::FiltroSugestaoCompra{}, QDate(2025, 6, 30));
        confere(planos);
        const QString pendentes = planoDe(planos, QStringLiteral("ID_TP_MOV_ESTOQUE = 3"));
        EXPECT_TRUE(pendentes.contains(QStringLiteral("IX_MOV_NF_COMERCIO_PENDENTE"))) << pendentes.toStdString();
        // Guards the front() calls below. The figures repeat those of the workbook test, so the
        // plan checked belongs to a query that still gives the right result.
        ASSERT_EQ(l.size(), 1u);
        EXPECT_EQ(l.front().estoqueAtual, platform::Decimal(-2));
        EXPECT_EQ(l.front().saidasPendentes, platform::Decimal(5));
    }
}

TEST_F(DemandaSuite, TheReminderTaskForTheNextPurchase)
{
    // Seven days after 30 June is 7 July; the reminder falls on the day after that, the 8th.
    EXPECT_EQ(stock::DataTarefaSugestao(QDate(2025, 6, 30), 7), QDate(2025, 7, 8));
    EXPECT_EQ(stock::TextoTarefaSugestao(QDate(2025, 6, 30), 7),
              QStringLiteral("Criar tarefa para lembrar de fazer a próxima compra no dia 08/07/2025"));
    stock::CriaTarefaProximaCompra(1, 7, QStringLiteral("Planilha X"), QDateTime(QDate(2025, 6, 30), QTime(9, 5, 1)));
    // The task is written through the main connection, and the test commits it there before
    // reading it back.
    shared::mainConnection().IBT_Gen.commit();
    // The whole list is compared, so exactly one purchase task may exist. The workbook name is
    // passed without its extension, and the text of the task adds .xlsx.
    EXPECT_EQ(linhas(QStringLiteral("select ID_USUARIO_CRIACAO, DS_TAREFA, ST_COMERCIAL, ST_COMPRAS, cast(DT_AVISO as varchar(10)),"
                                    " TX_DETALHE from TAB_TAREFA where DS_TAREFA starting with 'COMPRAS:'")),
              QStringList{QStringLiteral("1|COMPRAS: Gerar nova planilha de sugest. de compras|N|S|2025-07-08|Foi agendada para"
                                         " nesta data gerar uma nova planilha de sugestão de compras. A planilha anterior foi"
                                         " gerada em 30/06/2025 09:05:01 com o nome Planilha X.xlsx")});
}

}  // namespace
