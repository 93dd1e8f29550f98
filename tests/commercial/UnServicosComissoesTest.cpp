/*
 * Runs the service check and the commission calculations against a real test database and compares
 * the columns they write and the messages they raise. Each test seeds master rows, builds document
 * 1 with its lines through the fixture helpers, calls a function on the shared transaction, and
 * reads the result back with SQL. Warnings and questions go to a recorder passed into the call,
 * while refusals arrive as a SilentAbort with their text held by Script. The commission fixture
 * extends the service one, so it starts from the same company, client and sellers. Most tests loop
 * over a case table, clearing the document's tables before each case.
 */
#include "commercial/Fixtures.h"
#include "commercial/UnComissaoDocumento.h"
#include "fiscal/UnMotorFiscal.h"
#include "fiscal/UnServicosCalculo.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::Decimal;
using platform::ui::Script;

namespace {

// Records the warnings and answers the questions in turn (No when none
// is left).
class Registro : public fiscal::DecisoesCalculo {
public:
    // Both lists keep the order of the calls, so a test that joins the warnings with a bar checks
    // their number and sequence as well as their text.
    QStringList avisos, perguntas;
    QList<bool> respostas;
    void avisar(const QString& texto, platform::ui::Icon) override { avisos << texto; }
    bool perguntar(const QString& pergunta, platform::ui::Icon) override
    {
        perguntas << pergunta;
        // With no answer queued the result is No, so a test that expects Yes has to fill respostas
        // before the call.
        return respostas.isEmpty() ? false : respostas.takeFirst();
    }
};

// Returns a reference to the main connection's own transaction, so the code under test and the
// rollback in TearDown act on the same one.
platform::db::Transaction& trServ() { return shared::mainConnection().IBTransaction; }

// Company 1 (PIS 1 %, COFINS 4 %, ISS 2 %; flagged for PIS and COFINS), client
// 2, sellers 3 and 4. Operation types: 1 model with 2 services and a
// service CFOP; 99 an NFS-e type; 2 a type whose taxes are typed.
class ServicosComissoes : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        // The base set-up runs first because the cleaning and the inserts below need the database.
        // Script is installed before any test body, since refusals are later read from its list of
        // shown messages.
        DatabaseSuite::SetUp();
        Script::install();
        // The seed rows are committed further down, so the rollback in TearDown cannot remove
        // them. Emptying the tables here is what lets the fixed keys be inserted again for the
        // next test.
        fixtures::limpa({"MOV_NF_COMERCIO_SERVICO", "MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO", "TAB_SERVICO",
                         "TAB_NAT_OPERACAO", "FIX_MODELO_DOC", "CAD_PESSOA", "CAD_PRODUTO", "TAB_COMISSAO",
                         "TAB_FAIXA_PRECO", "TAB_COMISSAO_VENDEDOR", "TAB_COMISSAO_VENDEDOR_FAIXA",
                         "TAB_COMISSAO_COND_PAGTO", "TAB_COMISSAO_POR_VENDEDOR"});
        // Several expectations rest on these values: the limit of 2 services in QT_MAX_SERVICO,
        // the company's 1 % and 4 % that add up to 5 %, and the fiscal model, 55 for type 1 and 99
        // for type 99, which tells the two zero-line cases apart. Both types share document model
        // 1.
        fixtures::sql({
            "insert into FIX_MODELO_DOC (ID_MODELO_DOC, CD_MODELO_DOC, DS_MODELO_DOC, QT_MAX_ITEM, QT_MAX_PARCELA,"
            " QT_MAX_SERVICO, ID_TP_DOCUMENTO) values (1, 'NF1', 'NOTA', 990, 10, 2, 1)",
            "insert into TAB_NAT_OPERACAO (ID_TP_MOV_ESTOQUE, ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_MODELO_DOC,"
            " ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, CD_CFOP3, ST_COMISSAO, ID_SUGERIR_COMISSAO)"
            " values (2, 1, '1', 'SERVICO', 1, 55, 'S', '5933', 'S', 0)",
            "insert into TAB_NAT_OPERACAO (ID_TP_MOV_ESTOQUE, ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_MODELO_DOC,"
            " ID_MODELO_DOC_FISCAL, ST_IMPRIME_NOTA, CD_CFOP3) values (2, 99, '99', 'NFSE', 1, 99, 'S', '5933')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, PO_ALIQUOTA_PIS, PO_ALIQUOTA_COFINS,"
            " PO_ALIQUOTA_ISS) values (1, 'EMPRESA', 'EMPRESA', 1, 4, 2)",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, 'CLIENTE', 'CLIENTE')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (3, 'VENDEDOR', 'VENDEDOR')",
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (4, 'SUPERVISOR', 'SUPERVISOR')",
            "insert into TAB_SERVICO (ID_SERVICO, CD_SERVICO, NM_SERVICO, DS_SERVICO_NF, ID_GRUPO_SERVICO, CD_NBS,"
            " CD_SERVICO_NFE, DS_UNIDADE) values (1, 'S1', 'MONTAGEM', 'MONTAGEM', 1, '1.0101', '0101', 'UN')",
        });
        fixtures::commit();
    }
    void TearDown() override
    {
        // Drops whatever the test left uncommitted before the helpers and the base class are taken
        // down, in the reverse order of SetUp.
        trServ().rollback();
        Script::uninstall();
        DatabaseSuite::TearDown();
    }

    // Inserts the header under the fixed key 1, so a second call needs the earlier document
    // deleted first. The defaults are products of 900, services of 0 and seller 3.
    static void documento(int natureza, const char* extra = "")
    {
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                     " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, SG_ESTADO, VL_PRODUTOS,"
                                     " VL_SERVICO, ID_VENDEDOR) values (1, 1, %1, 2, 1, '2026-01-10', 'SP', 900, 0, 3)")
                          .arg(natureza));
        // The extra text is the SET list of an update made after the insert, so it can replace a
        // default as well as fill other columns. For example "VL_PRODUTOS = 200" overrides the
        // 900, and "ID_VENDEDOR = null" removes the seller.
        if (*extra)
            fixtures::sql(QStringLiteral("update MOV_NF_COMERCIO set %1 where ID_NF_COMERCIO = 1").arg(QLatin1String(extra)));
    }
    // Adds a line of service 1 to document 1. The database multiplies quantity by price, so "2"
    // and "50" store a total of 100. The line does not touch the header's VL_SERVICO, which is
    // left for the code under test.
    static void servico(int id, const char* quantidade, const char* unitario)
    {
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO_SERVICO (ID_NF_COMERCIO_SERVICO, ID_NF_COMERCIO,"
                                     " ID_SERVICO, DS_SERVICO_NF, QT_SERVICO, VL_UNITARIO, VL_TOTAL_SERVICO)"
                                     " values (%1, 1, 1, 'MONTAGEM', %2, %3, %2 * %3)")
                          .arg(id)
                          .arg(QLatin1String(quantidade), QLatin1String(unitario)));
    }
    // Flags PIS and COFINS only. With the seeded company that gives a rate of 1 + 4 = 5 %; its 2 %
    // of ISS stays out because that flag is N. The argument sets whether taxes are calculated.
    static fiscal::ContextoServicos contexto(const char* calcular = "S")
    {
        fiscal::ContextoServicos c;
        c.sCalcularImpostos = QString::fromLatin1(calcular);
        c.sEmpTribPis = QStringLiteral("S");
        c.sEmpTribCofins = QStringLiteral("S");
        c.sEmpTribCsll = QStringLiteral("N");
        c.sEmpTribIr = QStringLiteral("N");
        c.sEmpTribIss = QStringLiteral("N");
        return c;
    }
    // Gives the text of the latest message shown through Script, or an empty string when there is
    // none, so a missing message fails a comparison instead of reading past the list.
    static QString ultimaMensagem() { return Script::shown().empty() ? QString() : Script::shown().back().text; }
};

// Two lines just reach the model's limit and three exceed it. A zero quantity brings the same text
// in both remaining cases, but as a warning for type 1 and as a refusal for type 99.
TEST_F(ServicosComissoes, TheModelsLimitAndTheZeroLines)
{
    struct Caso {
        int natureza;
        int linhas;
        const char* quantidadeUltima;
        bool recusa;
        const char* mensagem;
    } casos[] = {
        {1, 2, "1", false, ""},
        {1, 3, "1", true, "Este modelo de documento permite no máximo 2 Servicos"},
        {1, 1, "0", false, "Existem serviços com Quantidade  ou Valor Unitário igual a zero."},
        {99, 1, "0", true, "Existem serviços com Quantidade  ou Valor Unitário igual a zero."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linhas);
        fixtures::limpa({"MOV_NF_COMERCIO_SERVICO", "MOV_NF_COMERCIO"});
        documento(c.natureza);
        // Only the last line takes the case's quantity; the ones before it have quantity 1, and
        // each unit price is 10.
        for (int n = 1; n <= c.linhas; ++n)
            servico(n, n == c.linhas ? c.quantidadeUltima : "1", "10");
        // Messages from an earlier case would otherwise still be in the list that ultimaMensagem
        // reads.
        Script::clearShown();
        Registro r;
        bool recusado = false;
        try {
            // A refusal is recognised solely by SilentAbort. Any other exception leaves the loop
            // and fails the test.
            fiscal::ValidaServicosCalculo(trServ(), 1, contexto(), r);
        } catch (const platform::SilentAbort&) {
            recusado = true;
        }
        EXPECT_EQ(recusado, c.recusa);
        // The text is looked for where each outcome puts it: a refusal in Script's messages, a
        // warning in the recorder.
        const QString visto = c.recusa ? ultimaMensagem() : r.avisos.join(QLatin1Char('|'));
        EXPECT_EQ(visto, QString::fromUtf8(c.mensagem));
        if (!c.recusa) {
            // The accepted cases must also leave the recalculated total in the header. Two lines
            // of quantity 1 give 10 + 10 = 20, and a single line of quantity 0 gives 0.
            EXPECT_EQ(fixtures::le(QStringLiteral("select vl_servico from mov_nf_comercio")),
                      QStringLiteral("%1").arg((c.linhas - 1) * 10 + (QLatin1String(c.quantidadeUltima) == QLatin1String("0") ? 0 : 10)));
        }
    }
}

// With the flag on, the first line is taxed on 100 + 900, so 5 % gives 50. With it off the base is
// 100 and the tax 5. With two lines the second has only its own 100 as base, giving 50 and 5, and
// the header adds them up to 55.
TEST_F(ServicosComissoes, TheProductsEnterTheIssBaseOfTheFirstLineOnly)
{
    // 100.00 of services, 900.00 of products, PIS and COFINS 5 % (the
    // company's ISS is not flagged, so it is not added).
    struct Caso {
        const char* flag;
        int linhas;
        const char* impostos;  // the lines' VL_IMPOSTOS
        const char* total;     // VL_SERVICO|VL_IMPOSTOS_SERVICO
    } casos[] = {
        {"S", 1, "50", "100|50"},
        {"N", 1, "5", "100|5"},
        {"S", 2, "50 / 5", "200|55"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.flag) + std::to_string(c.linhas));
        fixtures::limpa({"MOV_NF_COMERCIO_SERVICO", "MOV_NF_COMERCIO"});
        // The flag belongs to the client, person 2, and that table is not emptied between cases,
        // so it is written for each case, N included.
        fixtures::sql(QStringLiteral("update CAD_PESSOA set ST_INCLUIR_VALOR_PROD_BASE_ISS = '%1' where ID_PESSOA = 2")
                          .arg(QLatin1String(c.flag)));
        documento(1);
        for (int n = 1; n <= c.linhas; ++n)
            servico(n, "1", "100");
        fixtures::commit();
        Registro r;
        const fiscal::ResultadoServicos res = fiscal::ValidaServicosCalculo(trServ(), 1, contexto(), r);
        // The returned rate stays at 5 whatever the base is; the flag changes the amounts and not
        // the percentage.
        EXPECT_EQ(res.nPoImpostos, Decimal::fromInt64(5));
        // The helper's text separates rows with " / " and columns with a bar, so the order by is
        // needed for a stable comparison.
        EXPECT_EQ(fixtures::linhas(QStringLiteral("select vl_impostos from mov_nf_comercio_servico order by id_nf_comercio_servico")),
                  QString::fromLatin1(c.impostos));
        EXPECT_EQ(fixtures::linhas(QStringLiteral("select vl_servico, vl_impostos_servico from mov_nf_comercio")),
                  QString::fromLatin1(c.total));
    }
}

// The header says 80 while the line comes to 2 x 50 = 100. The taxes are not to be calculated
// here, unlike in the two tests above, and the disagreement must lead to exactly one question.
TEST_F(ServicosComissoes, ATypedServiceTotalThatDisagreesIsAsked)
{
    for (const bool sim : {false, true}) {
        SCOPED_TRACE(sim);
        fixtures::limpa({"MOV_NF_COMERCIO_SERVICO", "MOV_NF_COMERCIO"});
        documento(1, "VL_SERVICO = 80");
        servico(1, "2", "50");
        Registro r;
        r.respostas << sim;
        const fiscal::ResultadoServicos res = fiscal::ValidaServicosCalculo(trServ(), 1, contexto("N"), r);
        // An ASSERT stops the test here if nothing was asked, because taking the front of an empty
        // list below would be invalid.
        ASSERT_EQ(r.perguntas.size(), 1);
        EXPECT_EQ(r.perguntas.front(), QStringLiteral("O Valor dos Serviços informado não confere.\rValor calculado = R$ "
                                                      "100,00\rAlterar o Valor dos Serviços?"));
        // No goes on with "Erro"; Yes takes the calculated value.
        EXPECT_EQ(res.sRetorno, sim ? QString() : QStringLiteral("Erro"));
        EXPECT_EQ(fixtures::le(QStringLiteral("select vl_servico from mov_nf_comercio")),
                  sim ? QStringLiteral("100") : QStringLiteral("80"));
    }
}

// --- commissions ---------------------------------------------------------------------------------

class ComissoesLinha : public ServicosComissoes {
protected:
    // Adds a product line with quantity 1, so its total equals its unit price. PO_COMISSAO starts
    // at 7 to make an untouched line recognisable: a 7 read back means the calculation left the
    // rate alone. Note that the line's id and its item number are separate arguments.
    static void linha(int id, int noItem, int produto, const char* unitario, const char* extra = "")
    {
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                                     " NM_PRODUTO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO)"
                                     " values (%1, 1, %2, 'P', %3, 1, %4, %4, 7)")
                          .arg(id)
                          .arg(produto)
                          .arg(noItem)
                          .arg(QLatin1String(unitario)));
        // Applied after the insert, so a case can replace the starting 7 or set a flag such as
        // ST_MANTER_COMISSAO.
        if (*extra)
            fixtures::sql(QStringLiteral("update MOV_NF_COMERCIO_ITEM set %1 where ID_NF_COMERCIO_ITEM = %2")
                              .arg(QLatin1String(extra))
                              .arg(id));
    }
    // Has no where clause, so every operation type gets the kind, whichever one the document uses.
    static void tipo(int kind) { fixtures::sql(QStringLiteral("update TAB_NAT_OPERACAO set ID_SUGERIR_COMISSAO = %1").arg(kind)); }
};

// Kind 1 takes the product's own 4 %. Kind 2 takes the margin over cost: 100 over 50 is 100 % and
// earns 6, while 80 is 60 % and falls to the 50 % band's 2. Kind 3 finds the price band, 85 being
// above 80, and looks its letter up in the seller's table for 9. Kind 5 has no minimum price to
// work from and ends at 0.
TEST_F(ComissoesLinha, TheLineSuggestionByKind)
{
    // The product's band is written 'a' and the seller's table has 'A', so the kind 3 case depends
    // on a match that ignores case. Product 11 exists for its cost of 0, which leaves no margin to
    // calculate.
    fixtures::sql({
        "insert into CAD_PRODUTO (ID_PRODUTO, DS_UNIDADE, NM_PRODUTO, PO_COMISSAO, VL_CUSTO) values (10, 'UN', 'COM CUSTO', 4, 50)",
        "insert into CAD_PRODUTO (ID_PRODUTO, DS_UNIDADE, NM_PRODUTO, PO_COMISSAO, VL_CUSTO) values (11, 'UN', 'SEM CUSTO', 4, 0)",
        "insert into TAB_COMISSAO (ID_COMISSAO, ID_VENDEDOR, PO_MARGEM, PO_COMISSAO) values (1, 3, 50, 2)",
        "insert into TAB_COMISSAO (ID_COMISSAO, ID_VENDEDOR, PO_MARGEM, PO_COMISSAO) values (2, 3, 100, 6)",
        "insert into TAB_FAIXA_PRECO (ID_FAIXA_PRECO, ID_PRODUTO, VL_FAIXA_PRECO, DS_FAIXA_PRECO) values (1, 10, 80, 'a')",
        "insert into TAB_COMISSAO_VENDEDOR (ID_COMISSAO_VENDEDOR, NM_COMISSAO_VENDEDOR) values (1, 'TABELA')",
        "insert into TAB_COMISSAO_VENDEDOR_FAIXA (ID_COMISSAO_VENDEDOR_FAIXA, ID_COMISSAO_VENDEDOR, DS_FAIXA_PRECO,"
        " PO_COMISSAO) values (1, 1, 'A', 9)",
        "update CAD_PESSOA set ID_COMISSAO_VENDEDOR = 1 where ID_PESSOA = 3",
    });
    documento(1);
    fixtures::commit();
    struct Caso {
        const char* nome;
        int kind, produto;
        const char* unitario;
        const char* extra;
        const char* comissao;
        const char* aviso;
    } casos[] = {
        {"kind 1", 1, 10, "100", "", "4", ""},
        {"kind 1, fixed by hand", 1, 10, "100", "ST_MANTER_COMISSAO = 'S'", "7", ""},
        {"kind 2, margin 100 %", 2, 10, "100", "", "6", ""},
        {"kind 2, margin 60 %", 2, 10, "80", "", "2", ""},
        {"kind 2, margin 99.9966 %: under the 100 % band", 2, 10, "99.9983", "", "2", ""},
        {"kind 2, cost 0", 2, 11, "100", "", "0", "A comissão de venda do item 1 ficou zerada."},
        {"kind 3, band a in any case", 3, 10, "85", "", "9", ""},
        {"kind 3, below the lowest band", 3, 10, "70", "",  "0",
         " Não existe sugestão de comissão do item 1 para esta faixa de preço.|A comissão de venda do item 1 ficou zerada."},
        {"kind 5", 5, 10, "100", "", "0", " Não foi informado o preço mínimo do item 1"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Only the lines are replaced; the header, committed once above, serves every case.
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM"});
        tipo(c.kind);
        linha(1, 1, c.produto, c.unitario, c.extra);
        fixtures::commit();
        Registro r;
        commercial::MatrizComissao matriz;
        // The second argument is the id of the line and not of the document; both happen to be 1
        // here.
        commercial::SugereComissaoFaixaPreco(trServ(), 1, false, r, matriz);
        EXPECT_EQ(fixtures::le(QStringLiteral("select po_comissao from mov_nf_comercio_item")), QString::fromLatin1(c.comissao));
        // The joined text fixes the order too: for a price below the lowest band the missing
        // suggestion is reported before the zero commission. An empty string asserts that no
        // warning came.
        EXPECT_EQ(r.avisos.join(QLatin1Char('|')), QString::fromUtf8(c.aviso));
    }
}

TEST_F(ComissoesLinha, EachLineOfADocumentTakesItsOwnProductsBandsAndMargins)
{
    fixtures::sql({
        "insert into CAD_PRODUTO (ID_PRODUTO, DS_UNIDADE, NM_PRODUTO, VL_CUSTO) values (10, 'UN', 'A', 50)",
        "insert into CAD_PRODUTO (ID_PRODUTO, DS_UNIDADE, NM_PRODUTO, VL_CUSTO) values (11, 'UN', 'B', 40)",
        "insert into TAB_COMISSAO (ID_COMISSAO, ID_VENDEDOR, PO_MARGEM, PO_COMISSAO) values (1, 3, 50, 2)",
        "insert into TAB_COMISSAO (ID_COMISSAO, ID_VENDEDOR, PO_MARGEM, PO_COMISSAO) values (2, 3, 100, 6)",
        "insert into TAB_FAIXA_PRECO (ID_FAIXA_PRECO, ID_PRODUTO, VL_FAIXA_PRECO, DS_FAIXA_PRECO) values (1, 10, 80, 'a')",
        "insert into TAB_FAIXA_PRECO (ID_FAIXA_PRECO, ID_PRODUTO, VL_FAIXA_PRECO, DS_FAIXA_PRECO) values (2, 11, 50, 'b')",
        "insert into TAB_FAIXA_PRECO (ID_FAIXA_PRECO, ID_PRODUTO, VL_FAIXA_PRECO, DS_FAIXA_PRECO) values (3, 11, 90, 'a')",
        "insert into TAB_COMISSAO_VENDEDOR (ID_COMISSAO_VENDEDOR, NM_COMISSAO_VENDEDOR) values (1, 'TABELA')",
        "insert into TAB_COMISSAO_VENDEDOR_FAIXA (ID_COMISSAO_VENDEDOR_FAIXA, ID_COMISSAO_VENDEDOR, DS_FAIXA_PRECO,"
        " PO_COMISSAO) values (1, 1, 'A', 9)",
        "insert into TAB_COMISSAO_VENDEDOR_FAIXA (ID_COMISSAO_VENDEDOR_FAIXA, ID_COMISSAO_VENDEDOR, DS_FAIXA_PRECO,"
        " PO_COMISSAO) values (2, 1, 'B', 3)",
        "update CAD_PESSOA set ID_COMISSAO_VENDEDOR = 1 where ID_PESSOA = 3",
    });
    documento(1);
    fixtures::commit();
    // Kind 3: product 10 at 85 is in its band a; product 11 at 60 in its
    // band b, at 95 in its band a, at 40 below them all. Kind 2: margins of
    // 70 %, 50 %, 137.5 % and none over the products' costs.
    const struct {
        int kind;
        const char* comissoes;
    } casos[] = {{3, "1|9 / 2|3 / 3|9 / 4|0"}, {2, "1|2 / 2|2 / 3|6 / 4|0"}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.kind);
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM"});
        tipo(c.kind);
        linha(1, 1, 10, "85");
        linha(2, 2, 11, "60");
        linha(3, 3, 11, "95");
        linha(4, 4, 11, "40");
        fixtures::commit();
        Registro r;
        // One matrix and one recorder serve all four calls, as they would for a whole document, so
        // the lines are tested together and not in isolation.
        commercial::MatrizComissao matriz;
        for (const int item : {1, 2, 3, 4})
            commercial::SugereComissaoFaixaPreco(trServ(), item, false, r, matriz);
        EXPECT_EQ(fixtures::linhas(QStringLiteral("select id_nf_comercio_item, po_comissao from mov_nf_comercio_item order by 1")),
                  QString::fromLatin1(c.comissoes));
    }
}

// For this kind the suggestion puts each line's rates in the matrix, and the document update then
// uses that same matrix, so both steps must receive one object. The rates depend on seller and
// manufacturer: factory 7 gives 4 and factory 8 gives 2.
TEST_F(ComissoesLinha, KindSixKeepsEachLinesRatesByItsId)
{
    fixtures::sql({
        "insert into CAD_PRODUTO (ID_PRODUTO, DS_UNIDADE, NM_PRODUTO, ID_FABRICA) values (10, 'UN', 'FABRICA 7', 7)",
        "insert into CAD_PRODUTO (ID_PRODUTO, DS_UNIDADE, NM_PRODUTO, ID_FABRICA) values (11, 'UN', 'FABRICA 8', 8)",
        "insert into TAB_COMISSAO_POR_VENDEDOR (ID_COMISSAO_POR_VENDEDOR, ID_EMPRESA, ID_VENDEDOR, ID_FABRICANTE,"
        " PO_COMISSAO) values (1, 1, 3, 7, 4)",
        "insert into TAB_COMISSAO_POR_VENDEDOR (ID_COMISSAO_POR_VENDEDOR, ID_EMPRESA, ID_VENDEDOR, ID_FABRICANTE,"
        " PO_COMISSAO) values (2, 1, 3, 8, 2)",
    });
    tipo(6);
    // Seller 4 is the second person on the document and has no row in the rate table, which is
    // what causes the warnings checked below.
    documento(1, "ID_VENDEDOR2 = 4, ST_COMISSAO_AD2 = 'S'");
    // Line 20 is item 2 and line 21 item 1: the grid's order is not the
    // items' numbers.
    linha(20, 2, 10, "100");
    linha(21, 1, 11, "100");
    fixtures::commit();
    Registro r;
    commercial::MatrizComissao matriz;
    commercial::SugereComissaoFaixaPreco(trServ(), 20, false, r, matriz);
    commercial::SugereComissaoFaixaPreco(trServ(), 21, false, r, matriz);
    // The supervisor has no rate: a warning per line, counted out.
    EXPECT_EQ(r.avisos.count(QStringLiteral("Não foi encontrada a comissão do vendedor: SUPERVISOR para o item Nº: 2")), 1);
    // The keys are the line ids 20 and 21. Index 0 holds the rate of the main seller, seller 3.
    EXPECT_EQ(matriz.linhas.at(20).percentuais[0], Decimal::fromInt64(4));
    EXPECT_EQ(matriz.linhas.at(21).percentuais[0], Decimal::fromInt64(2));
    // Two people are on the document but only one has a rate, so only one is counted.
    EXPECT_EQ(matriz.linhas.at(20).comissionados, 1);
    QString retorno;
    commercial::AtualizaComissaoDocumento(trServ(), 1, matriz, r, retorno);
    // Both lines started at 7. Reading 4 and 2 under the right ids shows that the update did not
    // mix them up through the item numbers.
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select id_nf_comercio_item, po_comissao from mov_nf_comercio_item order by 1")),
              QStringLiteral("20|4 / 21|2"));
}

// The lines earn 5 % and 3 % of 100 each, which makes the 8.00 that the header's rate is derived
// from. VL_PRODUTOS is set to 200 to agree with these two lines in place of the helper's 900.
TEST_F(ComissoesLinha, TheHeaderCommissionAndANegativeSellerShare)
{
    fixtures::sql({"insert into CAD_PRODUTO (ID_PRODUTO, DS_UNIDADE, NM_PRODUTO) values (10, 'UN', 'P')"});
    documento(1, "VL_PRODUTOS = 200, VL_DESCONTO = 0, ID_VENDEDOR2 = 4, PO_COMISSAO2 = 6, ST_COMISSAO_AD2 = 'N'");
    linha(1, 1, 10, "100", "PO_COMISSAO = 5");
    linha(2, 2, 10, "100", "PO_COMISSAO = 3");
    fixtures::commit();
    Registro r;
    QString retorno;
    // An empty matrix is passed, so the rates come from the PO_COMISSAO stored on the lines.
    commercial::AtualizaComissaoDocumento(trServ(), 1, {}, r, retorno);
    // 8.00 on 200.00: 4 %, less the supervisor's 6 % carved out of it.
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select vl_comissao, po_comissao, vl_po_produto_total from mov_nf_comercio")),
              QStringLiteral("8|-2|4"));
    EXPECT_EQ(r.avisos, QStringList{QStringLiteral("O vendedor ficou com comissão negativa.")});
    // Without a seller the commission cannot be credited.
    fixtures::sql({"update MOV_NF_COMERCIO set ID_VENDEDOR = null, ID_VENDEDOR2 = null, PO_COMISSAO2 = 0"});
    EXPECT_THROW(commercial::AtualizaComissaoDocumento(trServ(), 1, {}, r, retorno), platform::SilentAbort);
    // The out parameter has to be set before the abort is thrown, since the caller still reads
    // "Erro" from it after the exception.
    EXPECT_EQ(retorno, QStringLiteral("Erro"));
    EXPECT_EQ(ultimaMensagem(), QStringLiteral("Este documento não pode ser CALCULADO.\rInforme Vendedor para Crédito da Comissão"));
}

// --- commission by payment condition -----------------------------------------------------------

TEST_F(ComissoesLinha, TheCommissionOfThePaymentCondition)
{
    // The list price of 100 is what the net price is measured against. The spaces around the code
    // are deliberate: the warnings expected below show P10 without them.
    fixtures::sql({"insert into CAD_PRODUTO (ID_PRODUTO, DS_UNIDADE, NM_PRODUTO, CD_PRODUTO, VL_VENDA) values (10, 'UN', 'P', ' P10 ', 100)"});
    struct Linha {
        // The values are text because they are placed in the SQL as written, which lets "null"
        // become a real NULL for a row without seller, plan or maximum.
        const char* vendedor;
        const char* plano;
        const char* maximo;
        const char* comissao;
    };
    struct Caso {
        const char* nome;
        const char* unitario;
        const char* desconto;     // the header's discount over 1,000.00 of products
        const char* cabecalho;    // seller and plan of the header
        std::vector<Linha> linhas;
        const char* esperado;
        const char* avisos;
    } casos[] = {
        {"r 0.1: 90.00 net, 10.00 off, 10.00 %", "100", "100", "ID_VENDEDOR = 3, ID_PLANO_PAGTO = 1",
         {{"3", "1", "9.99", "8"}, {"3", "1", "10", "7"}}, "7", ""},
        {"95 against 100", "95", "0", "ID_VENDEDOR = 3, ID_PLANO_PAGTO = 1",
         {{"3", "1", "3", "5"}, {"3", "1", "10", "3"}}, "3", ""},
        {"no maximum comes last", "100", "0", "ID_VENDEDOR = 3, ID_PLANO_PAGTO = 1",
         {{"3", "1", "null", "9"}, {"3", "1", "5", "4"}}, "4", ""},
        {"seller without plan before plan without seller", "100", "0", "ID_VENDEDOR = 3, ID_PLANO_PAGTO = 1",
         {{"null", "1", "null", "9"}, {"3", "null", "null", "2"}}, "2", ""},
        {"no seller, no plan", "100", "0", "ID_VENDEDOR = null, ID_PLANO_PAGTO = null",
         {{"3", "1", "null", "9"}, {"null", "null", "null", "1"}}, "1", ""},
        {"no row", "100", "0", "ID_VENDEDOR = 3, ID_PLANO_PAGTO = 1", {},
         "0", "Não foi definida a comissão por condição de pagto do produto P10|O produto P10 ficou com comissão zero."},
    };
    // A row applies when the discount does not exceed its maximum, and the lowest such maximum
    // wins: 10 % passes over 9.99 and takes 10, and 95 against 100 is 5 %, past 3 but within 10.
    // In the cases with null the losing row is inserted first, so insertion order cannot explain
    // the result.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO", "TAB_COMISSAO_COND_PAGTO"});
        documento(1, c.cabecalho);
        // Needs no where clause, as the document just created is the only one in the table.
        fixtures::sql(QStringLiteral("update MOV_NF_COMERCIO set VL_DESCONTO = %1").arg(QLatin1String(c.desconto)));
        linha(1, 1, 10, c.unitario);
        // Keys restart at 1 for each case, which works because the rate table was emptied above.
        int chave = 0;
        for (const Linha& l : c.linhas)
            fixtures::sql(QStringLiteral("insert into TAB_COMISSAO_COND_PAGTO (ID_COMISSAO_COND_PAGTO, ID_EMPRESA,"
                                         " ID_VENDEDOR, ID_PLANO_PAGTO, PO_DESCONTO_MAX, PO_COMISSAO)"
                                         " values (%1, 1, %2, %3, %4, %5)")
                              .arg(++chave)
                              .arg(QLatin1String(l.vendedor), QLatin1String(l.plano), QLatin1String(l.maximo),
                                   QLatin1String(l.comissao)));
        fixtures::commit();
        Registro r;
        // The products total is passed in and is the base for the header's discount: 100 over
        // 1,000 is 10 %. The 900 stored in the header would give about 11.1 %, beyond both
        // maximums of the first case.
        commercial::CalculaComissaoCondicaoPagto(trServ(), 1, Decimal::fromInt64(1000), r);
        EXPECT_EQ(fixtures::le(QStringLiteral("select po_comissao from mov_nf_comercio_item")), QString::fromLatin1(c.esperado));
        EXPECT_EQ(r.avisos.join(QLatin1Char('|')), QString::fromUtf8(c.avisos));
    }
}

}  // namespace
