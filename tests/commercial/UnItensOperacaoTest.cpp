/*
 * Runs the item and serial-number rules of a commercial document against a database, with small
 * recorders standing in for the screens. The base fixture stores fixed people, products, operation
 * types and documents, and its helpers open a document, add a line and save it. Two derived
 * fixtures add product codes for quick inclusion and the data module for serial numbers. Messages
 * and answers pass through Script: a test queues the answer before the call that asks for it, then
 * reads the texts shown. Most outcomes are checked twice, on the dataset the rules work on and
 * through fixtures::leOutraEstacao, which is used to see what was committed. Hooks, data modules
 * and rule objects are shared or refer to one another, so the order in which they are set up and
 * taken down matters.
 */
#include "commercial/UnCabecalhoOperacao.h"
#include "commercial/UnItensOperacao.h"
#include "commercial/UnRegrasOperacao.h"
#include "commercial/UnSeriesOperacao.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "shared/UnSeleciona.h"

#include "Fixtures.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>

using platform::Decimal;
using platform::db::DataSetState;
using platform::ui::Script;
using testsupport::dec;

namespace {

// Person 1 our company (code "E1"), person 2 the client. Products: 10
// "PARAFUSO" (retail 10.00, minimum 8.00), 11 "PORCA" (minimum 0). Types:
// 20 a sale checking minimum price and stock, with conference; 21 a purchase
// with conference; 22 a transfer (movement 3) checking stock. Document 100
// is a sale, 101 a purchase, 102 the transfer.
class ItensOperacaoTest : public testsupport::DatabaseSuite {
protected:
    // Recorder for what the rules tell the screen. It does nothing in return, so a test reads here
    // whether the line count was reported and where the focus was sent.
    struct Tela : commercial::TelaItensOperacao {
        // Starts at -1, which is no valid count, so a reported 0 can be told from no report at
        // all.
        int contagem = -1;
        // Running totals that the rules never set back. A test that makes several moves must
        // compare against an earlier reading or zero the counter itself.
        int focosUnitario = 0, focosQuantidade = 0;
        void mostraContagemItens(int n) override { contagem = n; }
        void focaUnitario() override { ++focosUnitario; }
        void focaQuantidade() override { ++focosQuantidade; }
    };

    // Goes from the outside in: database, stored rows, message script, data module, installed
    // rules, then the object under test. Each step uses what the steps before it made.
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        // The detail tables of the document come before the document table, and products, types
        // and people come last, so rows that refer to others are named ahead of the rows they
        // refer to.
        fixtures::limpa({"MOV_NF_COMERCIO_DESPESA", "MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO_SERIE", "MOV_NF_COMERCIO",
                         "CAD_PRODUTO", "TAB_NAT_OPERACAO", "CAD_PESSOA"});
        // Keys are fixed numbers so tests can name them directly. People, products and types are
        // inserted before the documents that refer to them.
        fixtures::sql({
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'E1', 'Empresa', 'EMPRESA', 'S')",
            "insert into CAD_PESSOA (ID_PESSOA, CD_PESSOA, NM_PESSOA, NM_PESQUISA, CT_CLIENTE) values (2, '2', 'Cliente', 'CLIENTE', 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, VL_VENDA, VL_MINIMO, VL_CUSTO, "
            "NM_PRODUTO_REDUZIDO, NO_REGISTRO, DS_COMPOSICAO) values (10, 'P10', 'PARAFUSO', 'PARAFUSO SEXTAVADO', 'UN', 10, 8, 6, "
            "'PS-10', 'REG123', 'CHAVE E MANUAL')",
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, VL_VENDA, VL_MINIMO) "
            "values (11, 'P11', 'PORCA', 'PORCA', 'UN', 2, 0)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_TP_PRECO, "
            "VL_MULTIPLICADOR_PRECO, ST_VERIFICA_MINIMO, ST_VERIFICA_ESTOQUE, ST_CONFERENCIA_ENTRADA) "
            "values (20, 'V', 'Venda', 2, 6, 1, 'S', 'S', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_TP_PRECO, "
            "VL_MULTIPLICADOR_PRECO, ST_VERIFICA_ESTOQUE, ST_CONFERENCIA_ENTRADA) values (21, 'C', 'Compra', 1, 6, 1, 'S', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_TP_PRECO, "
            "VL_MULTIPLICADOR_PRECO, ST_VERIFICA_ESTOQUE) values (22, 'T', 'Transferencia', 3, 6, 1, 'S')",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, "
            "DT_EMISSAO, ID_TP_MOV_ESTOQUE) values (100, 1, 20, 2, 1, '2025-03-10', 2)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, "
            "DT_EMISSAO, ID_TP_MOV_ESTOQUE) values (101, 1, 21, 2, 1, '2025-03-10', 1)",
            "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, "
            "DT_EMISSAO, ID_TP_MOV_ESTOQUE) values (102, 1, 22, 2, 1, '2025-03-10', 3)",
        });
        fixtures::commit();
        Script::install();
        dmProdutos = new TdmProdutos;
        commercial::InstalaRegrasOperacao(*dmProdutos);
        // The hook counts its calls and returns the flag as it stands at that moment, so a test
        // can switch from accepting to cancelling halfway through. It captures this, which is why
        // TearDown has to take it out.
        commercial::setConferenciaEntradaProduto([this](int, int) {
            ++conferencias;
            return cancelarConferencia;
        });
        // Built on the data module and the recorder, so both must exist already and must outlive
        // it.
        itens = std::make_unique<commercial::ItensOperacao>(*dmProdutos, tela);
        // With the search off, Incluir adds a line without calling the product search launcher,
        // and the tests name the product through ProdutoEscolhido. The tests about the search
        // switch it on or call PesquisaProduto.
        itens->bMostrarPesquisaProduto = false;
    }

    // Undoes SetUp in reverse. The rules object goes before the data module it refers to, and the
    // hooks are emptied because they capture the fixture or locals of a finished test.
    void TearDown() override
    {
        itens.reset();
        delete dmProdutos;
        dmProdutos = nullptr;
        commercial::setConferenciaEntradaProduto({});
        // Tests install launchers that capture their own local variables by reference. Those
        // variables are gone by now, so the launcher must not stay for the next test.
        shared::setProductSearchLauncher({});
        Script::uninstall();
        // Drops whatever the test left uncommitted on the main connection, so that it does not run
        // on into the next test.
        shared::mainConnection().IBTransaction.rollback();
        DatabaseSuite::TearDown();
    }

    // The header on the document, its lines open.
    void documento(int id)
    {
        // The header is closed before its statement is replaced, then reopened. StartTabela comes
        // last because the lines belong to the header just loaded. Calling this again also picks
        // up header values changed directly in the database.
        auto& h = dmProdutos->IBQ_NF_Comercio;
        h.close();
        h.setSql(QStringLiteral("select * from MOV_NF_COMERCIO where ID_NF_COMERCIO = ") + QString::number(id));
        h.open();
        itens->StartTabela();
    }

    // The dataset belongs to the data module, not to the rules object. Tests write to it as a user
    // would through the form, and the rules see those values when they run.
    platform::db::DataSet& linhas() { return dmProdutos->IBQ_NF_Comercio_Item; }

    // A new line of the product with quantity, and the total when given
    // (else the proposed one).
    void novaLinha(int produto, const char* quantidade, const char* total = nullptr, const char* unitario = nullptr)
    {
        // The order counts: choosing the product fills in prices, so a price or total written
        // earlier would be overwritten. Quantity comes next, then the optional price, and the
        // total last because it depends on both. Without a total, SugerePrecoItem proposes one
        // from the fields already set.
        itens->Incluir();
        itens->ProdutoEscolhido(produto);
        linhas().setFieldValue(QStringLiteral("QT_PRODUTO"), QVariant::fromValue(dec(quantidade)));
        if (unitario)
            linhas().setFieldValue(QStringLiteral("VL_UNITARIO"), QVariant::fromValue(dec(unitario)));
        if (total)
            linhas().setFieldValue(QStringLiteral("VL_TOTAL"), QVariant::fromValue(dec(total)));
        else
            itens->SugerePrecoItem();
    }

    // Saves; true when the save went through (false: aborted).
    bool salva()
    {
        // Only a SilentAbort, the way a rule refuses after telling the user, becomes false.
        // Another exception, such as a database error, passes through and fails the test.
        try {
            itens->Salvar();
            return true;
        } catch (const platform::SilentAbort&) {
            return false;
        }
    }

    // The texts in the order they were shown, without icons or answers. They build up until
    // Script::clearShown, so tests that loop over cases clear them between cases.
    QStringList mensagens() const
    {
        QStringList m;
        for (const auto& s : Script::shown())
            m << s.text;
        return m;
    }

    // Declared before itens, so it is destroyed after it: members go in reverse order, and itens
    // keeps using the recorder for as long as it lives.
    Tela tela;
    std::unique_ptr<commercial::ItensOperacao> itens;
    int conferencias = 0;
    // What the conference hook returns. True stands for the user cancelling the conference, upon
    // which the line being saved is removed.
    bool cancelarConferencia = false;
};

// Follows one sale line from the search to the database: the launcher supplies product 10, its
// register data and price fill the line, and the save commits it and reports a count of 1.
TEST_F(ItensOperacaoTest, ChosenProductFillsTheLineAndTheTypePricesIt)
{
    documento(100);
    // No operation type has this key, so the check below fails if the launcher is never called.
    int pedida = -1;
    shared::setProductSearchLauncher([&](bool, bool, int nat) {
        pedida = nat;
        return 10;
    });
    itens->bMostrarPesquisaProduto = true;
    // With the search on, this one call inserts the line, asks the launcher and applies the
    // product it returned, so no separate ProdutoEscolhido is needed.
    itens->Incluir();
    EXPECT_EQ(pedida, 20) << "the search is restricted to the operation type";
    auto& ds = linhas();
    ASSERT_EQ(ds.state(), DataSetState::Insert);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), 10);
    // The line takes the invoice description of the product (DS_PRODUTO_NF), not its short
    // register name PARAFUSO.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NM_PRODUTO")).asString(), QStringLiteral("PARAFUSO SEXTAVADO"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("VL_CUSTO_VENDA")).asDecimal(), dec("6"));
    // Retail price times 1, for quantity 1 from the insert event.
    EXPECT_EQ(ds.fieldByName(QStringLiteral("VL_UNITARIO")).asDecimal(), dec("10"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("VL_UNIT_TABELA")).asDecimal(), dec("10"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("VL_TOTAL")).asDecimal(), dec("10"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NO_ITEM")).asInteger(), 1);
    EXPECT_TRUE(itens->bConfEntrada) << "a product the document does not have yet";
    EXPECT_EQ(tela.focosQuantidade, 1);

    ASSERT_TRUE(salva()) << mensagens().join(QLatin1Char('\n')).toStdString();
    // Read through the other workstation's view, where an uncommitted insert would still count as
    // 0.
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 100")),
              QStringLiteral("1")) << "committed at once";
    // The expected date equals the issue date of document 100, written with the day first.
    EXPECT_EQ(fixtures::le(QStringLiteral("select DT_MOV_PREVISTO from MOV_NF_COMERCIO_ITEM")), QStringLiteral("10/03/2025"));
    EXPECT_EQ(tela.contagem, 1);
}

// Each case sits on one side of a limit: a total of exactly 1000000000.00 passes and one cent more
// is refused; a price of 8 meets the minimum of 8.00 and 7.99 does not. Product 11 has minimum 0,
// so even a price of 0 is accepted on a sale.
TEST_F(ItensOperacaoTest, SaveChecksTotalLimitAndMinimumPrice)
{
    // A null mensagem means no particular text is expected, not that nothing may be shown. The
    // sales here have no stock behind them and may bring up the stock warning as well.
    struct Caso {
        int documento, produto;
        const char *quantidade, *unitario, *total;
        bool aceita;
        const char* mensagem;
    } casos[] = {
        {101, 11, "1", "1000000000", "1000000000.00", true, nullptr},
        {101, 11, "1", "1000000000.01", "1000000000.01", false, "Valor total do Produto ultrapassou o Limite Permitido !"},
        {100, 10, "1", "7.99", "7.99", false, "O preço do produto não pode ser menor do que R$ 8,00"},
        {100, 10, "1", "8", "8", true, nullptr},
        {100, 11, "1", "0.01", "0.01", true, nullptr},  // minimum 0 never blocks
        {100, 11, "2", "0", "0", true, nullptr},
    };
    cancelarConferencia = false;
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.unitario);
        // Every case begins with no stored lines, which lets the final count be exactly 1 for an
        // accepted save and 0 for a refused one.
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM"});
        fixtures::commit();
        documento(c.documento);
        Script::clearShown();
        novaLinha(c.produto, c.quantidade, c.total, c.unitario);
        EXPECT_EQ(salva(), c.aceita) << mensagens().join(QLatin1Char('\n')).toStdString();
        if (c.mensagem) {
            EXPECT_TRUE(mensagens().contains(QString::fromUtf8(c.mensagem))) << mensagens().join(QLatin1Char('\n')).toStdString();
            EXPECT_EQ(linhas().state(), DataSetState::Insert) << "the line stays for the user to correct";
            // The refused line is still being inserted. It is dropped here so that the next case
            // does not reopen the document over a pending insert.
            linhas().cancel();
        }
        EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO_ITEM")),
                  c.aceita ? QStringLiteral("1") : QStringLiteral("0"));
    }
}

// Compares the stock left after the line with zero. With 5 in stock, an exit of 5 leaves 0 and is
// silent, while an exit of 6 leaves -1 and warns. In both cases the line is saved.
TEST_F(ItensOperacaoTest, StockWarningOnlyForEntryAndExitDocuments)
{
    // Stock of product 10 in company 1: 5 bought.
    fixtures::sql({"insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO, "
                   "VL_UNITARIO, VL_TOTAL, PO_COMISSAO) values (900, 101, 10, 'PARAFUSO SEXTAVADO', 5, 1, 5, 0)"});
    fixtures::commit();
    // The third argument is the key of a line to leave out of the sum. With 0 nothing is left out
    // and the result is 5; with 900, the line that brought the 5 in, it is 0. This keeps a line
    // being edited from counting against itself.
    EXPECT_EQ(commercial::EstoqueAtualProduto(1, 10, 0), dec("5"));
    EXPECT_EQ(commercial::EstoqueAtualProduto(1, 10, 900), dec("0")) << "the line itself is left out";
    const QString aviso = QStringLiteral("Não existe estoque suficiente do produto P10 na empresa E1");
    struct Caso {
        int documento;
        const char* quantidade;
        bool avisa;
    } casos[] = {
        {100, "5", false}, {100, "6", true},  // exit: 5 - 6 < 0
        {101, "6", false},                    // entry adds
        {102, "600", false},                  // movement 3: not evaluated
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.documento) + " " + c.quantidade);
        documento(c.documento);
        Script::clearShown();
        // The price is given as 10, above the minimum of 8, so the price check cannot refuse the
        // sale lines and hide what the stock check does.
        novaLinha(10, c.quantidade, nullptr, "10");
        ASSERT_TRUE(salva()) << "the warning never blocks";
        EXPECT_EQ(mensagens().contains(aviso), c.avisa) << mensagens().join(QLatin1Char('\n')).toStdString();
        // Removes the line just saved but keeps 900, so every case starts again from a stock of 5.
        // Otherwise the exit of 5 would leave nothing for the next one.
        fixtures::sql(QStringLiteral("delete from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM <> 900"));
        fixtures::commit();
    }
}

// A description typed over the registered one brings exactly one warning, and the save still goes
// through.
TEST_F(ItensOperacaoTest, DescriptionDifferentFromTheRegisterOnlyWarns)
{
    documento(101);
    novaLinha(11, "1", nullptr, "2");
    linhas().setFieldValue(QStringLiteral("NM_PRODUTO"), QStringLiteral("PORCA ESPECIAL"));
    ASSERT_TRUE(salva());
    EXPECT_TRUE(mensagens().filter(QStringLiteral("ATENÇÃO: A Descrição p/ NF está diferente")).size() == 1);
}

// Counts the conferences along one line's life: 1 for the new line, 2 when the quantity goes from
// 0 to 5, still 2 from 5 to 6 and from 6 back to 0, then 3 for another new line.
TEST_F(ItensOperacaoTest, ConferenceOnNewLineAndOnQuantityFromZeroOnly)
{
    documento(101);
    // Saved with quantity 0 on purpose, so that the next change is one from zero.
    novaLinha(11, "0", "0", "2");
    ASSERT_TRUE(salva());
    EXPECT_EQ(conferencias, 1) << "a new line";
    // Edits the stored line and writes the total along with the quantity, as 5 x 2 = 10. A total
    // that no longer matched quantity x price would make the save rewrite the unit price.
    auto mudaQuantidade = [&](const char* q) {
        linhas().edit();
        linhas().setFieldValue(QStringLiteral("QT_PRODUTO"), QVariant::fromValue(dec(q)));
        linhas().setFieldValue(QStringLiteral("VL_TOTAL"), QVariant::fromValue(dec(q) * dec("2")));
        ASSERT_TRUE(salva());
    };
    mudaQuantidade("5");
    EXPECT_EQ(conferencias, 2) << "0 to 5";
    mudaQuantidade("6");
    EXPECT_EQ(conferencias, 2) << "5 to 6";

    // A cancelled conference removes the line being saved, stored or new.
    cancelarConferencia = true;
    linhas().edit();
    linhas().setFieldValue(QStringLiteral("QT_PRODUTO"), QVariant::fromValue(dec("0")));
    // Although the hook would now cancel, taking the quantity to 0 asks for no conference, so the
    // line of product 11 is saved and stays.
    ASSERT_TRUE(salva());
    EXPECT_EQ(conferencias, 2);
    novaLinha(10, "1", nullptr, "10");
    // A cancelled conference is not a refusal: the save ends without an abort, but the line of
    // product 10 is gone, leaving product 11 alone with a count of 1.
    ASSERT_TRUE(salva());
    EXPECT_EQ(conferencias, 3);
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select list(ID_PRODUTO) from MOV_NF_COMERCIO_ITEM")), QStringLiteral("11"));
    EXPECT_EQ(tela.contagem, 1);
}

// The unit price is total / quantity, rounded to the decimals of the mask. More decimals are taken
// when the rounded price times the quantity lands too far from the total. In these cases a miss of
// one cent is kept and a miss of two is not.
TEST_F(ItensOperacaoTest, TypedTotalRewritesTheUnitPriceByTheValueMask)
{
    // Worked rows: 200.00 / 3 gives 66.67, which returns 200.01 and stays. 100.00 / 6 gives 16.67,
    // which returns 100.02, so it becomes 16.667. 1.00 / 1000 rounds to 0.00, which returns
    // nothing, so it becomes 0.001. 10.00 / 7000 ends at 0.0014, which returns 9.80.
    struct Caso {
        const char *mascara, *quantidade, *total, *unitario;
    } casos[] = {
        {"#,##0.00", "3", "100.00", "33.33"},
        {"#,##0.000", "3", "100.00", "33.333"},
        {"#,##0.00", "3", "200.00", "66.67"},
        // 33 x 3 misses by 1.00: three decimals give it back.
        {"#,##0", "3", "100.00", "33.333"},
        {"#,##0.00", "6", "100.00", "16.667"},
        {"#,##0.00", "4", "10.00", "2.50"},
        {"#,##0.00", "1000", "1.00", "0.001"},
        // 0.001 x 7000 = 7.000 still misses: the fourth place is taken.
        {"#,##0.00", "7000", "10.00", "0.0014"},
        {"#,##0.00", "0.333", "1.00", "3.00"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.mascara);
        EXPECT_EQ(commercial::UnitarioPeloTotal(dec(c.total), dec(c.quantidade), QString::fromLatin1(c.mascara)), dec(c.unitario));
    }
    // The same rule through a real save: price 2 and quantity 3 do not make 100.00, so the typed
    // total wins and the price becomes 33.33.
    documento(101);
    novaLinha(11, "3", "100.00", "2");
    ASSERT_TRUE(salva());
    // The stored price shows four decimals, as many as the finest price in the cases above needs.
    EXPECT_EQ(fixtures::le(QStringLiteral("select VL_UNITARIO || '|' || VL_TOTAL from MOV_NF_COMERCIO_ITEM")),
              QStringLiteral("33.3300|100.00"));
    // A total that matches quantity x price keeps the price.
    novaLinha(10, "3", "30.00", "10");
    ASSERT_TRUE(salva());
    EXPECT_EQ(fixtures::le(QStringLiteral("select VL_UNITARIO from MOV_NF_COMERCIO_ITEM where ID_PRODUTO = 10")),
              QStringLiteral("10"));
}

// Excluir works on the current line and asks first. No changes nothing; Yes goes on to the expense
// check, which can still refuse. The refusal comes as a SilentAbort after its message, and a plain
// No simply returns.
TEST_F(ItensOperacaoTest, DeleteAsksRefusesExpenseTiedAndPlacesOnTheNeighbour)
{
    documento(101);
    novaLinha(11, "1", nullptr, "2");
    ASSERT_TRUE(salva());
    novaLinha(10, "1", nullptr, "10");
    ASSERT_TRUE(salva());
    fixtures::sql({"insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, ID_PRODUTO, DS_DESPESA, "
                   "VL_DESPESA, DT_DESPESA) values (1, 101, 10, 'FRETE', 5, '2025-03-10')"});
    fixtures::commit();
    // Puts the cursor on the line whose product has the expense, since the delete applies to
    // whichever line is current.
    ASSERT_TRUE(linhas().locate(QStringLiteral("ID_PRODUTO"), 10));

    // No keeps the line.
    Script::queueAnswer(platform::ui::No);
    itens->Excluir();
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO_ITEM")), QStringLiteral("2"));
    // Yes with an expense of the product is refused.
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_THROW(itens->Excluir(), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("Existem despesas extras cadastradas para esse produto.\nPara excluir este registro é "
                             "necessário primeiro excluir as despesas extras do produto"));
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO_ITEM")), QStringLiteral("2"));

    // Without the expense, the last line goes and the cursor is on the one before.
    fixtures::sql({"delete from MOV_NF_COMERCIO_DESPESA"});
    fixtures::commit();
    // The count and the product of the last line are noted beforehand, because once it is deleted
    // they can no longer be read from the list.
    const int ultimo = linhas().recordCount();
    linhas().last();
    const int produtoUltimo = linhas().fieldByName(QStringLiteral("ID_PRODUTO")).asInteger();
    Script::queueAnswer(platform::ui::Yes);
    itens->Excluir();
    EXPECT_EQ(linhas().recordCount(), ultimo - 1);
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO_ITEM where ID_PRODUTO = ")
                                       + QString::number(produtoUltimo)),
              QStringLiteral("0"));
    // There was no following line to move to, so the cursor must stand on the one that remains,
    // which holds the other product.
    EXPECT_NE(linhas().fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), produtoUltimo);
    EXPECT_EQ(tela.contagem, 1);
}

// A trigger makes the database itself refuse the delete after the user has said Yes. The error
// must reach the caller, and the line must remain both in the open list and in the table.
TEST_F(ItensOperacaoTest, FailedDeleteRollsBackAndKeepsTheLine)
{
    documento(101);
    novaLinha(11, "1", nullptr, "2");
    ASSERT_TRUE(salva());
    // The exception is created first because the trigger's body names it. They are dropped below
    // in the opposite order.
    fixtures::sql({"create exception E_TESTE_ITEM 'refused'",
                   "create trigger T_TESTE_ITEM for MOV_NF_COMERCIO_ITEM before delete as begin exception E_TESTE_ITEM; end"});
    fixtures::commit();
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_ANY_THROW(itens->Excluir());
    EXPECT_EQ(linhas().recordCount(), 1) << "the line stays in the list";
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO_ITEM")), QStringLiteral("1"));
    // The trigger would block deletes of item lines for the tests that follow, so it has to leave
    // the database again.
    fixtures::sql({"drop trigger T_TESTE_ITEM", "drop exception E_TESTE_ITEM"});
    fixtures::commit();
}

// --- serial numbers -----------------------------------------------------------------

// --- quick inclusion, field exits, delete all -----------------------------------------------

// Codes of the register: "789A" is product 10, "P11" product 11, "ARR" a
// product 12 priced 0.3333 (so totals round). Document 101 (purchase,
// retail prices) takes the scans.
class InclusaoRapidaTest : public ItensOperacaoTest {
protected:
    // Adds to the base data and does not replace it: products 10 and 11 come from the base SetUp.
    // Product 12 is inserted ahead of the code that points to it.
    void SetUp() override
    {
        ItensOperacaoTest::SetUp();
        fixtures::limpa({"CAD_PRODUTO_CODIGO", "CAD_PRODUTO_PRECO_QTD", "MOV_OCORRENCIA"});
        fixtures::sql({
            "insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_PRODUTO_NF, DS_UNIDADE, VL_VENDA) "
            "values (12, 'P12', 'ARRUELA', 'ARRUELA', 'UN', 0.3333)",
            "insert into CAD_PRODUTO_CODIGO (ID_PRODUTO_CODIGO, ID_PRODUTO, CT_CATEGORIA, CD_PRODUTO) values (901, 10, 'B', '789A')",
            "insert into CAD_PRODUTO_CODIGO (ID_PRODUTO_CODIGO, ID_PRODUTO, CT_CATEGORIA, CD_PRODUTO) values (902, 11, 'I', 'P11')",
            "insert into CAD_PRODUTO_CODIGO (ID_PRODUTO_CODIGO, ID_PRODUTO, CT_CATEGORIA, CD_PRODUTO) values (903, 12, 'I', 'ARR')",
        });
        fixtures::commit();
    }

    // Runs the quick inclusion; false when it was refused.
    bool escaneia(const char* codigo, const char* quantidade)
    {
        // A refusal arrives as a SilentAbort and becomes false; other errors go on to the test.
        // The quantity is passed as text because a blank one has a meaning of its own.
        try {
            itens->InclusaoRapida(QString::fromUtf8(codigo), QString::fromUtf8(quantidade));
            return true;
        } catch (const platform::SilentAbort&) {
            return false;
        }
    }

    QString linhasGravadas(int doc = 101)
    {
        // Lists the committed lines as product:quantity:price:total, separated by spaces. The
        // inner select orders them by key, so the text follows the order of insertion:
        // "12:3.000:0.3333:1.00" is 3 units of product 12 for 1.00.
        return fixtures::leOutraEstacao(QStringLiteral("select list(ID_PRODUTO || ':' || QT_PRODUTO || ':' || VL_UNITARIO || ':' || "
                                                       "VL_TOTAL, ' ') from (select * from MOV_NF_COMERCIO_ITEM where "
                                                       "ID_NF_COMERCIO = %1 order by ID_NF_COMERCIO_ITEM)")
                                            .arg(doc));
    }

    // The current line's quantity exit; false when refused.
    bool saiQuantidade(const char* quantidade)
    {
        // Writes the quantity and then runs the rule for leaving that field, as when a user types
        // and moves on. The line must already be in insert or edit.
        linhas().setFieldValue(QStringLiteral("QT_PRODUTO"), QVariant::fromValue(dec(quantidade)));
        try {
            itens->SaidaQuantidade();
            return true;
        } catch (const platform::SilentAbort&) {
            return false;
        }
    }

    Decimal campo(const char* c) { return linhas().fieldByName(QLatin1String(c)).asDecimal(); }
};

// A scan either creates a line or adds to the one already holding the product, and it is committed
// before the call returns. The first total is 3 x 0.3333 = 0.9999, rounded to 1.00; after the
// second scan 10 x 0.3333 = 3.333 gives 3.33.
TEST_F(InclusaoRapidaTest, ScansCreateOrTopUpTheFirstLineAndSaveAtOnce)
{
    documento(101);
    ASSERT_TRUE(escaneia("ARR", "3"));
    ASSERT_TRUE(escaneia("789A", ""));  // blank quantity: 1
    EXPECT_EQ(linhasGravadas(), QStringLiteral("12:3.000:0.3333:1.00 10:1.000:10.0000:10.00"));
    // The same code again tops up its line; the price stays and the total
    // is round(0.3333 x 10, 2).
    ASSERT_TRUE(escaneia("ARR", "7"));
    EXPECT_EQ(linhasGravadas(), QStringLiteral("12:10.000:0.3333:3.33 10:1.000:10.0000:10.00"));
    EXPECT_EQ(linhas().fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), 12);  // shown again
    // A scan leaves nothing pending, so the next one can start at once, and the search flag is off
    // as it was before.
    EXPECT_FALSE(itens->emEdicao());
    EXPECT_FALSE(itens->bMostrarPesquisaProduto);

    // A line another workstation added is found in the database and topped up.
    fixtures::sql({"insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, QT_PRODUTO, VL_UNITARIO, "
                   "VL_TOTAL, NO_ITEM, NO_KIT, QT_KIT, NM_PRODUTO, PO_COMISSAO) values (900, 101, 11, 2, 2, 4, 1, 1, 1, 'PORCA', 0)"});
    fixtures::commit();
    ASSERT_TRUE(escaneia("P11", "1"));
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select QT_PRODUTO || ':' || VL_TOTAL from MOV_NF_COMERCIO_ITEM "
                                                      "where ID_NF_COMERCIO_ITEM = 900")),
              QStringLiteral("3.000:6.00"));
}

// The codes hold quotes and a comment mark. Pasted into the statement, the second would make its
// condition true for any row and the third would cut the text off after 789A. Taken as plain
// values, none of them matches a registered code.
TEST_F(InclusaoRapidaTest, UnknownCodeIsRefusedAndTheCodeNeverBecomesSql)
{
    documento(101);
    for (const char* codigo : {"NAOEXISTE", "X' or '1'='1", "789A'--"}) {
        SCOPED_TRACE(codigo);
        const auto antes = Script::shown().size();
        EXPECT_FALSE(escaneia(codigo, "1"));
        // Exactly one new message for each code, so a refusal is neither silent nor told twice.
        ASSERT_EQ(Script::shown().size(), antes + 1);
        EXPECT_EQ(Script::shown().back().text, QStringLiteral("Produto não Cadastrado !"));
        EXPECT_EQ(Script::shown().back().icon, platform::ui::Icon::Warning);
    }
    EXPECT_EQ(linhasGravadas(), QString());
}

// Compares the same kind of scan, a top-up of ARR, with 2 lines and then with 22. Equal counts
// show that the work for a scan does not loop over the document's lines.
TEST_F(InclusaoRapidaTest, StatementsPerScanDoNotGrowWithTheLines)
{
    documento(101);
    ASSERT_TRUE(escaneia("ARR", "1"));
    ASSERT_TRUE(escaneia("P11", "1"));
    // The counter keeps running from call to call, so a single scan's cost is the difference
    // between two readings.
    auto antes = commercial::ComandosItens();
    ASSERT_TRUE(escaneia("ARR", "1"));
    const auto poucas = commercial::ComandosItens() - antes;
    for (int i = 0; i < 20; ++i)
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, QT_PRODUTO, "
                                     "VL_UNITARIO, VL_TOTAL, NO_ITEM, NO_KIT, QT_KIT, NM_PRODUTO, PO_COMISSAO) values (%1, 101, 10, 1, 10, 10, 1, 1, 1, 'P', 0)")
                          .arg(1000 + i));
    fixtures::commit();
    antes = commercial::ComandosItens();
    ASSERT_TRUE(escaneia("ARR", "1"));
    EXPECT_EQ(commercial::ComandosItens() - antes, poucas);
}

// One unsaved line of product 12, priced 0.3333, goes through all the steps, so each starts from
// the fields the previous one left. The kit share uses the quantity rounded to a whole number,
// while the total uses it as typed: 10.4 gives a share of 10 / 4 = 2.5 and a total of 3.47.
TEST_F(InclusaoRapidaTest, QuantityExitSetsKitShareAndTotalAndRefusesItsLimits)
{
    documento(101);
    itens->Incluir();
    itens->ProdutoEscolhido(12);
    // The divisor of the kit share, set directly on the rules object in place of a real kit.
    itens->Kit.qtKit = 4;
    struct Caso {
        const char *quantidade, *porKit, *total;
    } casos[] = {
        {"10.4", "2.5", "3.47"},  // round(10.4) = 10; 10 / 4
        {"0.4", "0", "0.13"},     // rounds to 0: no share
        {"10.5", "2.5", "3.50"},  // a tie goes to the even 10
        {"11.5", "3", "3.83"},    // and to 12
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.quantidade);
        ASSERT_TRUE(saiQuantidade(c.quantidade));
        EXPECT_EQ(campo("QT_PRODUTO_KIT"), dec(c.porKit));
        EXPECT_EQ(campo("VL_TOTAL"), dec(c.total));
    }
    // A negative quantity is told and the exit goes on.
    ASSERT_TRUE(saiQuantidade("-2"));
    EXPECT_EQ(Script::shown().back().text, QStringLiteral(" A Quantidade não pode ser negativa "));
    // The negative quantity is still multiplied: -2 x 0.3333 = -0.6666, rounded to -0.67.
    EXPECT_EQ(campo("VL_TOTAL"), dec("-0.67"));
    // Quantity and price both 0: refused without a word.
    const auto mostradas = Script::shown().size();
    linhas().setFieldValue(QStringLiteral("VL_UNITARIO"), QVariant::fromValue(Decimal()));
    EXPECT_FALSE(saiQuantidade("0"));
    EXPECT_EQ(Script::shown().size(), mostradas);
    // A total over one billion refuses the exit and keeps the quantity's focus.
    linhas().setFieldValue(QStringLiteral("VL_TOTAL"), QVariant::fromValue(dec("1000000000.01")));
    // Earlier steps already moved the focus, so the check looks for one more move than this
    // reading. The unit price is still 0 here, so the refusal comes from the total written just
    // above, not from quantity x price.
    const int focos = tela.focosQuantidade;
    EXPECT_FALSE(saiQuantidade("1"));
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Valor total do Produto ultrapassou o Limite Permitido !"));
    EXPECT_EQ(tela.focosQuantidade, focos + 1);
}

// Product 10 costs 10 from 1 unit and 9 from 10 units. At 5 the line is 5 x 10 = 50.00, and at 12
// the price is read again and gives 12 x 9 = 108.00. With the price marked as kept, going back to
// 5 leaves it at 9, for 45.00.
TEST_F(InclusaoRapidaTest, PriceByQuantityIsReReadUnlessTheUnitPriceIsFixed)
{
    fixtures::sql({"insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE, ID_TP_PRECO, "
                   "VL_MULTIPLICADOR_PRECO) values (23, 'Q', 'Venda por quantidade', 3, 8, 1)",
                   "insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE, ID_ST_NF, "
                   "DT_EMISSAO, ID_TP_MOV_ESTOQUE) values (103, 1, 23, 2, 1, '2025-03-10', 3)",
                   "insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, QT_MINIMA, PC_VENDA) values (1, 10, 1, 10)",
                   "insert into CAD_PRODUTO_PRECO_QTD (ID_PRODUTO_PRECO_QTD, ID_PRODUTO, QT_MINIMA, PC_VENDA) values (2, 10, 10, 9)"});
    fixtures::commit();
    documento(103);
    ASSERT_TRUE(escaneia("789A", "5"));
    EXPECT_EQ(linhasGravadas(103), QStringLiteral("10:5.000:10.0000:50.00"));
    // The scan has already saved the line, so it must be put back into edit before the quantity
    // field can be written.
    linhas().edit();
    ASSERT_TRUE(saiQuantidade("12"));
    EXPECT_EQ(campo("VL_UNITARIO"), dec("9"));
    EXPECT_EQ(campo("VL_TOTAL"), dec("108.00"));
    linhas().setFieldValue(QStringLiteral("ST_MANTER_PRECO"), QStringLiteral("S"));
    ASSERT_TRUE(saiQuantidade("5"));
    EXPECT_EQ(campo("VL_UNITARIO"), dec("9"));
    EXPECT_EQ(campo("VL_TOTAL"), dec("45.00"));
}

// 100.00 / 6 becomes 16.667, which times 6 is 100.002, yet the stored total stays at the typed
// 100.00. ConfirmaCampoItem runs the exit rule of the field it is given and then saves, so no
// separate Salvar follows.
TEST_F(InclusaoRapidaTest, TypedTotalExitKeepsTheTotalAndConfirmSavesTheLine)
{
    documento(101);
    ASSERT_TRUE(escaneia("789A", "6"));
    linhas().edit();
    linhas().setFieldValue(QStringLiteral("VL_TOTAL"), QVariant::fromValue(dec("100.00")));
    itens->ConfirmaCampoItem(QStringLiteral("VL_TOTAL"));
    EXPECT_EQ(linhasGravadas(), QStringLiteral("10:6.000:16.6670:100.00"));
    // Outside an edit the exit touches nothing.
    itens->SaidaTotal();
    EXPECT_EQ(campo("VL_UNITARIO"), dec("16.667"));
}

// Goes through the refusals and then the delete: no lines, a product with an expense, a No, a Yes,
// and a document in another situation. The refusals throw SilentAbort; the No returns normally and
// keeps both lines.
TEST_F(InclusaoRapidaTest, DeleteAllRefusesAsItShouldThenEmptiesTheDocument)
{
    // No lines.
    documento(101);
    EXPECT_THROW(itens->ExcluirTodos(), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Não existe produtos neste documento."));
    ASSERT_TRUE(escaneia("789A", "1"));
    ASSERT_TRUE(escaneia("P11", "1"));
    // A product with an expense: the single delete's refusal.
    fixtures::sql({"insert into MOV_NF_COMERCIO_DESPESA (ID_NF_COMERCIO_DESPESA, ID_NF_COMERCIO, ID_PRODUTO, DS_DESPESA, "
                   "VL_DESPESA, DT_DESPESA) values (1, 101, 11, 'FRETE', 5, '2025-03-10')"});
    fixtures::commit();
    EXPECT_THROW(itens->ExcluirTodos(), platform::SilentAbort);
    EXPECT_TRUE(Script::shown().back().text.startsWith(QStringLiteral("Existem despesas extras cadastradas para esse produto.")));
    fixtures::sql({"delete from MOV_NF_COMERCIO_DESPESA"});
    fixtures::commit();
    // No keeps them.
    Script::queueAnswer(platform::ui::No);
    itens->ExcluirTodos();
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Confirma a exclusão de todos os produtos deste documento?"));
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO_ITEM")), QStringLiteral("2"));
    // Yes: gone and committed.
    Script::queueAnswer(platform::ui::Yes);
    itens->ExcluirTodos();
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO_ITEM")), QStringLiteral("0"));
    // Three views must agree on zero after the delete: the table as seen from outside, the count
    // kept by the rules, and the last count sent to the screen.
    EXPECT_EQ(itens->contagem(), 0);
    EXPECT_EQ(tela.contagem, 0);
    // Another situation than ABERTO or EM EDIÇÃO.
    ASSERT_TRUE(escaneia("789A", "1"));
    fixtures::sql({"update MOV_NF_COMERCIO set ID_ST_NF = 3 where ID_NF_COMERCIO = 101"});
    fixtures::commit();
    // The situation was changed in the table, not in the open header, so the document is opened
    // again for the rules to see it.
    documento(101);
    EXPECT_THROW(itens->ExcluirTodos(), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("Para excluir todos os produtos o documento deve estar com a situação ABERTO ou EM EDIÇÃO."));
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO_ITEM")), QStringLiteral("1"));
}

// After a middle line is deleted the cursor goes to the one after it, while deleting the last line
// leaves it on the one before.
TEST_F(InclusaoRapidaTest, DeletingAMiddleLineShowsTheNextAndAtualizaGridReturnsToIt)
{
    documento(101);
    for (const char* c : {"789A", "P11", "ARR"})
        ASSERT_TRUE(escaneia(c, "1"));
    // Asked for one document, the highest line key equals the highest in the whole table, because
    // document 101 is the only one with lines here.
    const int maior = commercial::ItensOperacao::RetornaMaiorIdItem(101);
    EXPECT_EQ(fixtures::le(QStringLiteral("select max(ID_NF_COMERCIO_ITEM) from MOV_NF_COMERCIO_ITEM")), QString::number(maior));
    ASSERT_TRUE(linhas().locate(QStringLiteral("ID_PRODUTO"), 11));
    Script::queueAnswer(platform::ui::Yes);
    itens->Excluir();
    EXPECT_EQ(linhas().fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), 12);  // the following line
    // Another window changed the lines and asks to show the first one again.
    linhas().first();
    // Kit.idItem carries the key of the line to return to. AtualizaGrid moves there and sets it
    // back to 0, so the request is used once.
    itens->Kit.idItem = linhas().fieldByName(QStringLiteral("ID_NF_COMERCIO_ITEM")).asInteger();
    // Moves the cursor away from the requested line, otherwise the refresh could look right
    // without having moved it.
    linhas().last();
    itens->AtualizaGrid();
    EXPECT_EQ(linhas().fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), 10);
    EXPECT_EQ(itens->Kit.idItem, 0);
}

// Needs no database, so it uses no fixture: the button states are worked out from the four
// arguments alone.
TEST(HabilitaBotoesItens, BySituationAndLineState)
{
    using S = DataSetState;
    // Inputs first, then the expected states. Situations 1 and 6 leave the lines editable and 2
    // and 3 do not, yet a line already being inserted in situation 3 can still be saved or
    // deleted. Saving is enabled in the rows with an insert or edit under way. While browsing, the
    // details follow temDescricao.
    struct Caso {
        int situacao;
        S estado;
        bool temLinhas, temDescricao;
        bool editaveis, incluir, salvar, excluir, detalhes;
    } casos[] = {
        {1, S::Browse, true, false, true, true, false, true, false},
        {1, S::Browse, false, false, true, true, false, false, false},
        {6, S::Browse, true, true, true, false, false, false, true},
        {6, S::Edit, true, false, true, true, true, true, true},
        {3, S::Browse, true, false, false, false, false, false, false},
        {3, S::Insert, true, false, false, true, true, true, true},
        {2, S::Browse, true, true, false, false, false, false, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(testing::Message() << c.situacao << " " << int(c.estado));
        const auto h = commercial::HabilitaBotoesItens(c.situacao, c.estado, c.temLinhas, c.temDescricao);
        EXPECT_EQ(h.linhasEditaveis, c.editaveis);
        EXPECT_EQ(h.incluir, c.incluir);
        EXPECT_EQ(h.salvar, c.salvar);
        EXPECT_EQ(h.excluir, c.excluir);
        EXPECT_EQ(h.detalhes, c.detalhes);
    }
}

// Products 10 and 11 are marked for sale, 11 and 12 for purchase. Type 20 restricts to the first
// pair, type 21 to the second, and type 22 to neither, so it lists all three. Names come back in
// alphabetical order.
TEST_F(InclusaoRapidaTest, ProductListFollowsTheTypeAndTheUsersRestriction)
{
    fixtures::sql({"update CAD_PRODUTO set ST_VENDA = 'S' where ID_PRODUTO in (10, 11)",
                   "update CAD_PRODUTO set ST_DISPONIVEL_COMPRA = 'S' where ID_PRODUTO in (11, 12)",
                   "update TAB_NAT_OPERACAO set ST_APENAS_PROD_DISP_VENDA = 'S' where ID_NAT_OPERACAO = 20",
                   "update TAB_NAT_OPERACAO set ST_APENAS_PROD_DISP_COMPRA = 'S' where ID_NAT_OPERACAO = 21"});
    fixtures::commit();
    // Runs the filter instead of comparing its text: it binds the returned parameters to the
    // returned statement and joins the names found, so the statement can be reworded without
    // touching the expectations.
    auto lista = [](int natureza, int usuario) {
        const auto c = commercial::FiltraProdutosNatureza(natureza, usuario);
        auto& con = shared::mainConnection();
        platform::db::Query q(&con.IBDezeridi, &con.IBTransaction);
        q.setSql(c.sql);
        for (auto it = c.parametros.cbegin(); it != c.parametros.cend(); ++it)
            q.setParam(it.key(), it.value());
        q.open();
        QStringList nomes;
        for (; !q.eof(); q.next())
            nomes << q.fieldByName(QStringLiteral("nm_produto")).asString();
        return nomes.join(QLatin1Char(','));
    };
    EXPECT_EQ(lista(20, 0), QStringLiteral("PARAFUSO,PORCA"));
    EXPECT_EQ(lista(21, 0), QStringLiteral("ARRUELA,PORCA"));
    EXPECT_EQ(lista(22, 0), QStringLiteral("ARRUELA,PARAFUSO,PORCA"));
}

// Two of the three occurrences are marked as alerts, and the question counts those 2. Without any
// occurrence nothing is asked, and the hook that shows them runs only after a Yes.
TEST_F(InclusaoRapidaTest, AlertOccurrencesAskOnlyWhenThereAreAny)
{
    int mostrado = 0;
    commercial::setMostraOcorrenciasProduto([&](int id) { mostrado = id; });
    commercial::VerificaOcorrenciaProduto(10, QStringLiteral("PARAFUSO"));
    EXPECT_TRUE(Script::shown().empty());
    fixtures::sql({"insert into MOV_OCORRENCIA (ID_OCORRENCIA, ID_PRODUTO, CT_ALERTA, TX_OCORRENCIA) values (1, 10, 'S', 'a')",
                   "insert into MOV_OCORRENCIA (ID_OCORRENCIA, ID_PRODUTO, CT_ALERTA, TX_OCORRENCIA) values (2, 10, 'S', 'b')",
                   "insert into MOV_OCORRENCIA (ID_OCORRENCIA, ID_PRODUTO, CT_ALERTA, TX_OCORRENCIA) values (3, 10, 'N', 'c')"});
    fixtures::commit();
    Script::queueAnswer(platform::ui::No);
    commercial::VerificaOcorrenciaProduto(10, QStringLiteral("PARAFUSO"));
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Existem 2 Avisos de Alerta para PARAFUSO. Mostrar Avisos?"));
    EXPECT_EQ(mostrado, 0);
    Script::queueAnswer(platform::ui::Yes);
    commercial::VerificaOcorrenciaProduto(10, QStringLiteral("PARAFUSO"));
    EXPECT_EQ(mostrado, 10);
    // The hook refers to a local variable of this test and the fixture's TearDown does not clear
    // it, so it has to be removed here.
    commercial::setMostraOcorrenciasProduto({});
}

// Adds the data module that holds the serial-number dataset. It is created after the base SetUp
// and deleted before the base TearDown, so the database setup surrounds its whole life.
class SeriesOperacaoTest : public ItensOperacaoTest {
protected:
    void SetUp() override
    {
        ItensOperacaoTest::SetUp();
        dmNotaFiscal = new TdmNotaFiscal;
    }
    void TearDown() override
    {
        delete dmNotaFiscal;
        dmNotaFiscal = nullptr;
        ItensOperacaoTest::TearDown();
    }
    // Keeps the last position text sent to the screen, such as "3 de 3", which carries both the
    // current row and the count.
    struct TelaSerie : commercial::TelaSeriesOperacao {
        QString posicao;
        void mostraPosicao(const QString& t) override { posicao = t; }
    };
    // Adds and saves one row. A product of 0 skips the choice, which is how a test reaches the
    // save with no equipment given.
    void adiciona(commercial::SeriesOperacao& s, int produto)
    {
        s.Incluir();
        if (produto)
            s.ProdutoEscolhido(produto);
        s.Salvar();
    }
    TelaSerie telaSerie;
};

// Choosing product 10 copies its invoice description, short name, registration number and
// composition into the row's description, model, serial number and accessories. The position text
// follows each save and delete down to "0 de 0".
TEST_F(SeriesOperacaoTest, AddsFillsAndCountsThenDeletesToZero)
{
    commercial::SeriesOperacao s(*dmNotaFiscal, telaSerie);
    s.Abre(100);
    EXPECT_EQ(telaSerie.posicao, QStringLiteral("0 de 0"));
    adiciona(s, 10);
    const auto& ds = s.IBQ_NoSerie;
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select ID_NF_COMERCIO || '|' || DS_PRODUTO || '|' || NM_MODELO || '|' || "
                                                      "NO_SERIE || '|' || DS_ACESSORIOS from MOV_NF_COMERCIO_SERIE")),
              QStringLiteral("100|PARAFUSO SEXTAVADO|PS-10|REG123|CHAVE E MANUAL"));
    adiciona(s, 11);
    adiciona(s, 10);
    EXPECT_EQ(telaSerie.posicao, QStringLiteral("3 de 3"));

    // A new row without equipment is refused and stays.
    EXPECT_THROW(adiciona(s, 0), platform::SilentAbort);
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Informe o Produto"));
    EXPECT_EQ(ds.state(), DataSetState::Insert);
    // The refused row is still pending. Cancelling it leaves the three stored rows, which the
    // deletes below then remove one by one.
    s.IBQ_NoSerie.cancel();

    // No keeps the row; Yes deletes, to "0 de 0".
    Script::queueAnswer(platform::ui::No);
    s.Excluir();
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO_SERIE")), QStringLiteral("3"));
    for (int i = 0; i < 3; ++i) {
        Script::queueAnswer(platform::ui::Yes);
        s.Excluir();
    }
    EXPECT_EQ(telaSerie.posicao, QStringLiteral("0 de 0"));
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO_SERIE")), QStringLiteral("0"));
}

// The inner block ends the form's life while the module lives on. Rules left on the module's
// dataset would then refer to a destroyed object, so the destructor must close the dataset and
// detach them.
TEST_F(SeriesOperacaoTest, TheRulesLetGoOfTheModulesDatasetWithTheForm)
{
    {
        commercial::SeriesOperacao s(*dmNotaFiscal, telaSerie);
        s.Abre(100);
        adiciona(s, 10);
        // The form's dataset is the module's own and not a copy, which is why its rules have to be
        // taken off again.
        EXPECT_EQ(&s.IBQ_NoSerie, &dmNotaFiscal->IBQ_NoSerie);
    }
    auto& ds = dmNotaFiscal->IBQ_NoSerie;
    EXPECT_FALSE(ds.active());
    // A second form finds the module's rows; the first one's rules are gone.
    ds.setParam(QStringLiteral("id_nf_comercio"), 100);
    ds.open();
    EXPECT_EQ(ds.recordCount(), 1);
    ds.append();
    // While the rules were attached, a new row took its document from them, as the row added above
    // did. A null here shows that nothing fills it any more.
    EXPECT_TRUE(ds.fieldByName(QStringLiteral("ID_NF_COMERCIO")).isNull());
    ds.cancel();
    ds.close();
}

// The database refuses the delete after the Yes. The error reaches the caller, the row stays in
// the list and the table, and the position still reads "1 de 1".
TEST_F(SeriesOperacaoTest, FailedDeleteRollsBackAndTheRowStays)
{
    commercial::SeriesOperacao s(*dmNotaFiscal, telaSerie);
    s.Abre(100);
    adiciona(s, 10);
    fixtures::sql({"create exception E_TESTE_SERIE 'refused'",
                   "create trigger T_TESTE_SERIE for MOV_NF_COMERCIO_SERIE before delete as begin exception E_TESTE_SERIE; end"});
    fixtures::commit();
    Script::queueAnswer(platform::ui::Yes);
    EXPECT_ANY_THROW(s.Excluir());
    EXPECT_EQ(s.IBQ_NoSerie.recordCount(), 1);
    EXPECT_EQ(telaSerie.posicao, QStringLiteral("1 de 1"));
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO_SERIE")), QStringLiteral("1"));
    // Left in place, the trigger would keep later tests from deleting serial rows.
    fixtures::sql({"drop trigger T_TESTE_SERIE", "drop exception E_TESTE_SERIE"});
    fixtures::commit();
}

// Our row draws its key when it is started, well before it is saved, and another connection
// commits two rows in between. Three different keys among three rows show that none was handed out
// twice.
TEST_F(SeriesOperacaoTest, TwoWorkstationsAddingAtOnceDrawDifferentKeys)
{
    commercial::SeriesOperacao s(*dmNotaFiscal, telaSerie);
    s.Abre(100);
    // This workstation starts a row: its key is drawn, nothing committed.
    s.Incluir();
    s.ProdutoEscolhido(10);
    // Read before the other connection starts, to identify our row afterwards and to show that the
    // key is set while the row is still unsaved.
    const int nossa = s.IBQ_NoSerie.fieldByName(QStringLiteral("ID_NF_COMERCIO_SERIE")).asInteger();
    EXPECT_GT(nossa, 0);
    // Another workstation adds and commits one meanwhile, with and without
    // a key of its own drawn the same way.
    platform::db::Database outra;
    outra.setDatabaseName(shared::mainConnection().IBDezeridi.databaseName());
    outra.connect();
    {
        // The transaction is confined to this block, so it is over before the connection is closed
        // below.
        platform::db::Transaction t(&outra);
        platform::db::Query q(&outra, &t);
        // Draws its key from the generator. Generators work outside transactions, so a number
        // taken by our unsaved row is not given out again here.
        q.setSql(QStringLiteral("insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO_SERIE, ID_NF_COMERCIO, ID_PRODUTO) "
                                "values (gen_id(GEN_MOV_NF_COMERCIO_SERIE_ID, 1), 101, 11)"));
        q.exec();
        // Names no key at all, so the insert depends on the database to supply one.
        q.setSql(QStringLiteral("insert into MOV_NF_COMERCIO_SERIE (ID_NF_COMERCIO, ID_PRODUTO) values (101, 11)"));
        q.exec();
        t.commit();
    }
    outra.disconnect();
    ASSERT_NO_THROW(s.Salvar());
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(distinct ID_NF_COMERCIO_SERIE) || '|' || count(*) from "
                                                      "MOV_NF_COMERCIO_SERIE")),
              QStringLiteral("3|3"));
    // Looks up the key noted earlier: it must belong to our row, in document 100, since the other
    // two rows were stored in document 101.
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select ID_NF_COMERCIO from MOV_NF_COMERCIO_SERIE where ID_NF_COMERCIO_SERIE = ")
                                       + QString::number(nossa)),
              QStringLiteral("100"));
}

}  // namespace

// Opens the search in situations 1 and 6 and refuses it in 2 to 5 before the launcher is reached.
// The type's two flags are set to opposite values, so passing them in the wrong order would show.
TEST_F(ItensOperacaoTest, ProductSearchOnlyInOpenOrEditingDocumentsWithTheTypesFlags)
{
    fixtures::sql("update TAB_NAT_OPERACAO set ST_APENAS_PROD_DISP_VENDA = 'S', ST_APENAS_PROD_DISP_COMPRA = 'N' "
                  "where ID_NAT_OPERACAO = 20");
    fixtures::commit();
    struct Caso {
        int situacao;
        bool abre;
    } casos[] = {{1, true}, {2, false}, {3, false}, {4, false}, {5, false}, {6, true}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.situacao);
        // Changed in the table first; documento then reloads the header, which is where the rules
        // find the situation.
        fixtures::sql(QStringLiteral("update MOV_NF_COMERCIO set ID_ST_NF = %1 where ID_NF_COMERCIO = 100").arg(c.situacao));
        fixtures::commit();
        documento(100);
        int chamadas = 0;
        shared::setProductSearchLauncher([&](bool venda, bool compra, int nat) {
            ++chamadas;
            EXPECT_TRUE(venda);
            EXPECT_FALSE(compra);
            EXPECT_EQ(nat, 20);
            return 11;
        });
        Script::clearShown();
        if (!c.abre) {
            EXPECT_THROW(itens->PesquisaProduto(), platform::SilentAbort);
            EXPECT_EQ(chamadas, 0);
            // The whole list is compared, so the refusal must be the one message shown.
            EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Para incluir um produto é necessário que o documento da operação "
                                                              "comercial esteja com a situação ABERTO ou EM EDIÇÃO.")});
            continue;
        }
        itens->PesquisaProduto();
        EXPECT_EQ(chamadas, 1);
        // A document without lines gets its first one, holding the product.
        EXPECT_EQ(linhas().state(), DataSetState::Insert);
        EXPECT_EQ(linhas().fieldByName(QStringLiteral("ID_PRODUTO")).asInteger(), 11);
        EXPECT_EQ(tela.focosQuantidade, 1);
        // A pending line without a product is dropped before the search.
        linhas().cancel();
        // Leaves a new line without a product, then a launcher answering 0 stands for a search
        // closed without a choice. The empty line must be gone and the document back to no lines.
        itens->Incluir();
        shared::setProductSearchLauncher([](bool, bool, int) { return 0; });
        itens->PesquisaProduto();
        EXPECT_EQ(linhas().state(), DataSetState::Browse);
        EXPECT_EQ(itens->contagem(), 0);
        // The recorder lives through the whole loop, so it is zeroed for the next situation to
        // expect exactly one move again.
        tela.focosQuantidade = 0;
    }
}

// "Fixar valor do frete": kept freight is typed; else the type's freight
// category locks ("C", "P"), opens ("I") or leaves the edit alone.
TEST(HabilitaEditFrete, KeptFreightOrTheTypesCategory)
{
    // An empty esperado means the edit is to be left as it is, which is different from false,
    // which locks it. Kept freight opens the edit even for category "C", which would lock it
    // otherwise.
    struct Caso {
        bool manter;
        const char* categoria;
        std::optional<bool> esperado;
    } casos[] = {
        {true, "C", true}, {true, "", true},  {false, "C", false}, {false, "P", false},
        {false, "I", true}, {false, "", std::nullopt}, {false, "X", std::nullopt},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.categoria) + (c.manter ? " kept" : ""));
        EXPECT_EQ(commercial::HabilitaEditFrete(c.manter, QString::fromLatin1(c.categoria)), c.esperado);
    }
}

// Compares the weight held before with the one in the header now, and sets CT_CALCULAR_PESO to S
// when they differ. The comparison is by value, so 12.5 and 12.50 are the same; empty against a
// number counts as a change, and empty against empty does not.
TEST_F(ItensOperacaoTest, GrossWeightTypedOverTheStoredOneMarksTheHeader)
{
    auto& nf = dmProdutos->IBQ_NF_Comercio;
    struct Caso {
        std::optional<Decimal> antes;
        const char* agora;  // nullptr: empty
        bool marca;
    } casos[] = {
        {std::nullopt, "12.5", true},
        {dec("12.5"), "12.5", false},
        {dec("12.5"), "12.50", false},
        {dec("12.5"), "13", true},
        {dec("12.5"), nullptr, true},
        {std::nullopt, nullptr, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.agora ? c.agora : "empty");
        documento(100);
        nf.edit();
        nf.setFieldValue(QStringLiteral("VL_TOTAL_PESO_BRUT"), c.agora ? QVariant::fromValue(dec(c.agora)) : QVariant());
        // Set to N beforehand, so an S afterwards can only come from the call being tested.
        nf.setFieldValue(QStringLiteral("CT_CALCULAR_PESO"), QStringLiteral("N"));
        EXPECT_EQ(commercial::MarcaPesoInformado(nf, c.antes), c.marca);
        EXPECT_EQ(nf.fieldByName(QStringLiteral("CT_CALCULAR_PESO")).asString(), c.marca ? QStringLiteral("S") : QStringLiteral("N"));
        // Throws the edits away, so nothing is stored and each case starts from the same header.
        nf.cancel();
    }
    // A header without a document is left alone.
    nf.close();
    nf.setSql(QStringLiteral("select * from MOV_NF_COMERCIO where ID_NF_COMERCIO = -1"));
    nf.open();
    // The statement matches no document, so the header has no row to mark and the result is false.
    EXPECT_FALSE(commercial::MarcaPesoInformado(nf, std::nullopt));
}

// Product 10 is tracked and sold in 3 units, so it gives 3 rows; product 11 has 2 units but is not
// tracked and gives none. Lowest and highest product both being 10 confirms that.
TEST_F(SeriesOperacaoTest, OneRowPerUnitOfTrackedProductsAndDeleteAllOnlyAfterYes)
{
    fixtures::sql({
        "update CAD_PRODUTO set ST_RASTREAR_NO_SERIE = 'S' where ID_PRODUTO = 10",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO, VL_UNITARIO, "
        "VL_TOTAL, PO_COMISSAO) values (5001, 100, 10, 'PARAFUSO', 3, 10, 30, 0)",
        "insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO, QT_PRODUTO, VL_UNITARIO, "
        "VL_TOTAL, PO_COMISSAO) values (5002, 100, 11, 'PORCA', 2, 2, 4, 0)",
    });
    fixtures::commit();
    commercial::SeriesOperacao s(*dmNotaFiscal, telaSerie);
    s.Abre(100);
    s.IncluirEquipamentosRastreados();
    EXPECT_EQ(telaSerie.posicao, QStringLiteral("3 de 3"));
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) || ':' || min(ID_PRODUTO) || ':' || max(ID_PRODUTO) "
                                                      "from MOV_NF_COMERCIO_SERIE where ID_NF_COMERCIO = 100")),
              QStringLiteral("3:10:10"));
    // A row added by hand afterwards draws a key of its own.
    adiciona(s, 11);
    // The added row brings the list to 4, so its key did not collide with those of the 3 rows
    // created in bulk.
    EXPECT_EQ(s.IBQ_NoSerie.recordCount(), 4);

    // The summary lists the lines by name.
    s.AtualizaResumoProdutos();
    QStringList resumo;
    for (s.ibqResumoProdutos.first(); !s.ibqResumoProdutos.eof(); s.ibqResumoProdutos.next())
        resumo << s.ibqResumoProdutos.fieldByName(QStringLiteral("nm_produto")).asString();
    // The summary is taken from the document's item lines, so PORCA is listed once for its line,
    // whatever the number of serial rows.
    EXPECT_EQ(resumo, (QStringList{QStringLiteral("PARAFUSO"), QStringLiteral("PORCA")}));

    Script::queueAnswer(platform::ui::No);
    s.ExcluirTodos();
    EXPECT_EQ(Script::shown().back().text, QStringLiteral("Confirma a exclusão de todos os equipamentos deste documento?"));
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO_SERIE")), QStringLiteral("4"));
    Script::queueAnswer(platform::ui::Yes);
    s.ExcluirTodos();
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO_SERIE")), QStringLiteral("0"));
    EXPECT_EQ(telaSerie.posicao, QStringLiteral("0 de 0"));
}

// Product texts longer than the row's fields are cut and do not make the insert fail. The 24
// characters of the model keep 20, ending in M; the 82 of the accessories keep 80, the 79 letters
// A and the B. The 14 of the serial number fit whole.
TEST_F(SeriesOperacaoTest, EquipmentSearchRefusedOutsideOpenOrEditingAndChosenProductTruncated)
{
    fixtures::sql(QStringLiteral("update CAD_PRODUTO set NM_PRODUTO_REDUZIDO = '%1', NO_REGISTRO = '%2', DS_COMPOSICAO = '%3' "
                                 "where ID_PRODUTO = 10")
                      .arg(QStringLiteral("MODELO-ABCDEFGHIJKLMNOPQ"), QStringLiteral("REG-0123456789"),
                           QString(79, QLatin1Char('A')) + QStringLiteral("BCD")));
    fixtures::commit();
    commercial::SeriesOperacao s(*dmNotaFiscal, telaSerie);
    s.Abre(100);
    int chamadas = 0;
    shared::setProductSearchLauncher([&](bool venda, bool compra, int nat) {
        ++chamadas;
        // The equipment search asks for neither the sale nor the purchase restriction, though it
        // still passes on the operation type.
        EXPECT_FALSE(venda || compra);
        EXPECT_EQ(nat, 20);
        return 10;
    });
    // Situations 2 to 5 are refused with a single message, and the launcher's count stays at 0
    // across all four.
    for (int situacao : {2, 3, 4, 5}) {
        Script::clearShown();
        EXPECT_THROW(s.PesquisaEquipamento(situacao, 20), platform::SilentAbort);
        EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Para incluir um equipamento é necessário que o documento da operação "
                                                          "comercial esteja com a situação ABERTO ou EM EDIÇÃO.")});
    }
    EXPECT_EQ(chamadas, 0);
    // The situation is an argument here and is not read from the document, so the test can vary it
    // without touching the table.
    s.PesquisaEquipamento(6, 20);
    EXPECT_EQ(chamadas, 1);
    const auto& ds = s.IBQ_NoSerie;
    EXPECT_EQ(ds.state(), DataSetState::Insert);
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NM_MODELO")).asString(), QStringLiteral("MODELO-ABCDEFGHIJKLM"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("NO_SERIE")).asString(), QStringLiteral("REG-0123456789"));
    EXPECT_EQ(ds.fieldByName(QStringLiteral("DS_ACESSORIOS")).asString(), QString(79, QLatin1Char('A')) + QStringLiteral("B"));
    // The next search saves the row first.
    s.PesquisaEquipamento(1, 20);
    // The count is 1 because the first row was committed when the second search began; the row
    // that this search started is still pending and cannot be seen from outside.
    EXPECT_EQ(fixtures::leOutraEstacao(QStringLiteral("select count(*) from MOV_NF_COMERCIO_SERIE")), QStringLiteral("1"));
}
