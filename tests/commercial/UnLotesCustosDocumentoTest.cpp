#include "commercial/UnPrecosCustos.h"
#include "fiscal/UnCustosPrecosDocumento.h"
#include "fiscal/UnLotesCalculo.h"
#include "fiscal/UnMotorFiscal.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"

#include "Fixtures.h"

#include <gtest/gtest.h>

using platform::Decimal;
using testsupport::dec;

namespace {

platform::db::Transaction& trLotes() { return shared::mainConnection().IBTransaction; }

// Answers the no-cost dialog in turn and records the warnings.
class Escolhas : public fiscal::DecisoesCalculo {
public:
    QList<int> respostas;
    int perguntas = 0;
    QStringList avisos;
    int escolherAcaoCustoDevolucao(const QString&) override
    {
        ++perguntas;
        return respostas.isEmpty() ? -1 : respostas.takeFirst();
    }
    void avisar(const QString& texto, platform::ui::Icon) override { avisos << texto; }
};

// Product 10 controls both lots (its own: manufacturing "F1" valid to
// 2026-06-30, sale "V1" valid to 2026-05-31), 11 controls none. Type 1 (a
// sale) requires both lots, type 2 (a purchase) writes them back.
class LotesCustosDocumento : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        platform::ui::Script::install();
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO", "TAB_NAT_OPERACAO", "CAD_PRODUTO"});
        fixtures::sql({
            "insert into TAB_NAT_OPERACAO (ID_TP_MOV_ESTOQUE, ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ST_EXIGIR_LOTE_FABRIC,"
            " ST_EXIGIR_LOTE_VENDA) values (2, 1, '1', 'VENDA', 'S', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_TP_MOV_ESTOQUE, ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ST_ATUALIZAR_LOTE_FABRI,"
            " ST_ATUALIZAR_LOTE_VENDA) values (2, 2, '2', 'COMPRA', 'S', 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, DS_UNIDADE, NM_PRODUTO, ST_CONTROLAR_LOTE_FABRIC, NO_LOTE, DT_FABRICACAO,"
            " DT_VALIDADE, ST_CONTROLAR_LOTE_VENDA, NO_LOTE_VENDA, DT_CRIACAO_LOTE_VENDA, DT_VALIDADE_VENDA, VL_CUSTO,"
            " VL_VENDA, VL_MARKUP_VAREJO) values (10, 'UN', 'LOTADO', 'S', 'F1', '2026-01-01', '2026-06-30', 'S', 'V1',"
            " '2026-01-01', '2026-05-31', 0, 10, 2)",
            "insert into CAD_PRODUTO (ID_PRODUTO, DS_UNIDADE, NM_PRODUTO, VL_CUSTO) values (11, 'UN', 'SIMPLES', 7)",
        });
        fixtures::commit();
    }
    void TearDown() override
    {
        trLotes().rollback();
        fiscal::ganchosCalculo().RetornaCustoMedioUnitario = nullptr;
        platform::ui::Script::uninstall();
        DatabaseSuite::TearDown();
    }
    static void documento(int natureza, int movimento = 2)
    {
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                     " ID_DESTINATARIO_REMETENTE, ID_ST_NF, DT_EMISSAO, ID_TP_MOV_ESTOQUE, DT_DOC_ORIGEM)"
                                     " values (1, 1, %1, 2, 1, '2026-02-01', %2, '2026-01-20')")
                          .arg(natureza)
                          .arg(movimento));
    }
    static void linha(int id, int produto, const char* extra = "", int noItem = 0)
    {
        fixtures::sql(QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                                     " NM_PRODUTO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO)"
                                     " values (%1, 1, %2, 'P', %3, 2, 20, 40, 0)")
                          .arg(id)
                          .arg(produto)
                          .arg(noItem ? noItem : id));
        if (*extra)
            fixtures::sql(QStringLiteral("update MOV_NF_COMERCIO_ITEM set %1 where ID_NF_COMERCIO_ITEM = %2")
                              .arg(QLatin1String(extra))
                              .arg(id));
    }
};

TEST_F(LotesCustosDocumento, TheCopyComesBeforeTheCheckAndOnlyTheFirstLotIsCompared)
{
    struct Caso {
        const char* nome;
        bool copia;
        const char* linha1;
        const char* linha2;
        const char* recusa;  // empty: none
        const char* controle;
    } casos[] = {
        {"copied from the product", true, "", "", "", ""},
        {"not copied (movement 6)", false, "", "", "Informe os dados do Lote de Fabricação do produto na tela a seguir",
         "edNrLoteFabricacao"},
        {"a lot without validity", true, "NO_LOTE_FABRICACAO = 'X'", "", "Informe os dados do Lote de Fabricação do"
         " produto na tela a seguir", "edNrLoteFabricacao"},
        {"the second lot reversed is not compared", true, "",
         "NO_LOTE_FABRICACAO = 'X', DT_FABRICACAO = '2026-03-01', DT_VALIDADE = '2026-02-01'", "", ""},
        {"the first lot reversed", true, "NO_LOTE_FABRICACAO = 'X', DT_FABRICACAO = '2026-03-01', DT_VALIDADE = '2026-02-01'",
         "", "A validade do lote de fabricação não pode ser anterior à data de fabricação.Altere os dados na tela a seguir.",
         "DtFabLote"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO"});
        documento(1);
        linha(1, 10, c.linha1);
        linha(2, 10, c.linha2);
        linha(3, 11);
        if (c.copia) {
            fiscal::CopiaLoteVendaItens(trLotes(), 1);
            fiscal::CopiaLoteFabricacaoItens(trLotes(), 1);
        }
        const auto recusa = fiscal::ExigeLoteFabricacao(trLotes(), 1);
        EXPECT_EQ(recusa ? recusa->texto : QString(), QString::fromUtf8(c.recusa));
        if (recusa) {
            EXPECT_EQ(recusa->idNfComercioItem, 1);
            EXPECT_EQ(recusa->aba, QStringLiteral("TabSheet3"));
            EXPECT_EQ(recusa->controle, QString::fromLatin1(c.controle));
        }
    }
    // The copy leaves a line's own lot and the products without control.
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select id_nf_comercio_item, coalesce(no_lote_fabricacao, '-'),"
                                              " coalesce(no_lote_venda, '-') from mov_nf_comercio_item order by 1")),
              QStringLiteral("1|X|V1 / 2|F1|V1 / 3|-|-"));
    EXPECT_FALSE(fiscal::ExigeLoteVenda(trLotes(), 1));
}

TEST_F(LotesCustosDocumento, LotsAreWrittenBackByValidity)
{
    documento(2, 1);
    // Both lines expire after the product's lot as it was read (30/06/2026):
    // the last of them is written back, though it expires before the first.
    linha(1, 10, "NO_LOTE_FABRICACAO = 'F2', DT_FABRICACAO = '2026-02-01', DT_VALIDADE = '2026-12-31',"
                 " NO_LOTE_VENDA = 'V0', DT_CRIACAO_LOTE_VENDA = '2025-01-01', DT_VALIDADE_VENDA = '2025-12-31'");
    linha(2, 10, "NO_LOTE_FABRICACAO = 'F3', DT_FABRICACAO = '2026-02-01', DT_VALIDADE = '2026-09-30'");
    fiscal::AtualizaLoteFabricacaoProdutos(trLotes(), 1);
    fiscal::AtualizaLoteVendaProdutos(trLotes(), 1);
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select no_lote, dt_validade, no_lote_venda, dt_validade_venda from"
                                              " cad_produto where id_produto = 10")),
              QStringLiteral("F3|30/09/2026|V1|31/05/2026"));
}

// A product's lot without its validity date is replaced by a purchased lot
// with one, of either kind; a purchased lot without one leaves it.
TEST_F(LotesCustosDocumento, AProductsLotWithoutValidityIsReplaced)
{
    documento(2, 1);
    fixtures::sql(QStringLiteral("update CAD_PRODUTO set DT_VALIDADE = null, DT_VALIDADE_VENDA = null where ID_PRODUTO = 10"));
    linha(1, 10, "NO_LOTE_FABRICACAO = 'F2', DT_FABRICACAO = '2026-02-01', DT_VALIDADE = '2026-12-31',"
                 " NO_LOTE_VENDA = 'V2', DT_CRIACAO_LOTE_VENDA = '2026-01-01', DT_VALIDADE_VENDA = '2026-06-30'");
    fiscal::AtualizaLoteFabricacaoProdutos(trLotes(), 1);
    fiscal::AtualizaLoteVendaProdutos(trLotes(), 1);
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select no_lote, dt_validade, no_lote_venda, dt_validade_venda from"
                                              " cad_produto where id_produto = 10")),
              QStringLiteral("F2|31/12/2026|V2|30/06/2026"));
    fixtures::limpa({"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO"});
    fixtures::sql(QStringLiteral("update CAD_PRODUTO set DT_VALIDADE = null where ID_PRODUTO = 10"));
    documento(2, 1);
    linha(1, 10, "NO_LOTE_FABRICACAO = 'F3', DT_FABRICACAO = '2026-02-01'");
    fiscal::AtualizaLoteFabricacaoProdutos(trLotes(), 1);
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select no_lote from cad_produto where id_produto = 10")), QStringLiteral("F2"));
}

TEST_F(LotesCustosDocumento, EachProductsLotFollowsItsLinesInOrder)
{
    documento(2, 1);
    fixtures::sql(QStringLiteral("update CAD_PRODUTO set ST_CONTROLAR_LOTE_FABRIC = 'S' where ID_PRODUTO = 11"));
    // Product 10: each line expires after the one before and replaces it.
    linha(1, 10, "NO_LOTE_FABRICACAO = 'F2', DT_FABRICACAO = '2026-02-01', DT_VALIDADE = '2026-09-30'");
    linha(2, 10, "NO_LOTE_FABRICACAO = 'F3', DT_FABRICACAO = '2026-03-01', DT_VALIDADE = '2026-12-31'");
    // Product 11 has no lot: the first line gives one without validity,
    // which any later line with a validity date replaces.
    linha(3, 11, "NO_LOTE_FABRICACAO = 'F4', DT_FABRICACAO = '2026-02-01'");
    linha(4, 11, "NO_LOTE_FABRICACAO = 'F5', DT_FABRICACAO = '2026-02-01', DT_VALIDADE = '2027-01-01'");
    fiscal::AtualizaLoteFabricacaoProdutos(trLotes(), 1);
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select id_produto, no_lote, coalesce(cast(dt_fabricacao as varchar(10)), '-'),"
                                              " coalesce(cast(dt_validade as varchar(10)), '-') from cad_produto order by 1")),
              QStringLiteral("10|F3|2026-03-01|2026-12-31 / 11|F5|2026-02-01|2027-01-01"));
}

TEST_F(LotesCustosDocumento, LaterItemsOfAProductCompareWithThePricesEarlierOnesWrote)
{
    documento(1);
    linha(1, 10, "VL_UNITARIO = 19, VL_CUSTO_REAL = 30");
    linha(2, 10, "VL_UNITARIO = 38");
    fiscal::AtualizacaoPrecos flags;
    flags.custo = QStringLiteral("S");
    flags.varejo = QStringLiteral("S");
    const QDateTime agora(QDate(2026, 2, 1), QTime(10, 30));
    fiscal::AtualizacaoPrecosDocumento precos(trLotes(), 1, flags, 5, agora);
    ASSERT_TRUE(precos.ativa());
    EXPECT_EQ(precos.custoReal(1), dec("30"));
    // Line 1: unit cost 15, unit base 9.50 sets the retail price to 19.00.
    precos.atualiza(1, dec("30"), dec("19"));
    // Line 2: the same unit cost, and a retail price the markup already
    // makes of the item's: nothing more is written.
    precos.atualiza(2, dec("30"), dec("24"));
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select vl_custo, vl_custo_ant, vl_venda, vl_venda_ant from cad_produto"
                                              " where id_produto = 10")),
              QStringLiteral("15|0|19|10"));
    EXPECT_FALSE(fiscal::AtualizacaoPrecosDocumento(trLotes(), 1, fiscal::AtualizacaoPrecos{}, 5, agora).ativa());
}

TEST_F(LotesCustosDocumento, TheItemsBaseValuesReadTheTransactionGiven)
{
    // Not committed: only the calculation's own transaction sees the
    // document's total of 100 over items of 40 and 40.
    fixtures::sql(QStringLiteral("update or insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA) values (1, 'EMPRESA')"));
    documento(1);
    fixtures::sql(QStringLiteral("update MOV_NF_COMERCIO set VL_TOTAL_NF = 100 where ID_NF_COMERCIO = 1"));
    linha(1, 10);
    linha(2, 11);
    const PrecosBaseDocumento bases(trLotes(), 1);
    EXPECT_EQ(bases.base(1), dec("50"));
    EXPECT_EQ(bases.base(2), dec("50"));
    EXPECT_EQ(bases.base(3), Decimal());
}

TEST_F(LotesCustosDocumento, TheCostOfAReturnedItemAndTheDialogsChoices)
{
    fiscal::ganchosCalculo().RetornaCustoMedioUnitario = [](int, int, const QDate& dia) {
        EXPECT_EQ(dia, QDate(2026, 1, 20));
        return Decimal();
    };
    struct Caso {
        const char* nome;
        QList<int> respostas;
        int produto;
        bool cancela;
        const char* custo;
        bool incompleto;
    } casos[] = {
        {"0: fix the stock", {0}, 11, false, "0", true},
        {"1: the product's cost", {1}, 11, false, "14", false},
        {"1 without a product cost", {1}, 10, false, "0", true},
        {"2: ignore", {2}, 11, false, "0", false},
        {"Cancelar", {-1}, 11, true, "null", false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO"});
        documento(1, 1);
        linha(1, c.produto);
        Escolhas e;
        e.respostas = c.respostas;
        fiscal::EstadoCustoDevolucao estado;
        bool cancelou = false;
        try {
            fiscal::ValidaCustoEntradaDevolucao(trLotes(), 1, estado, e);
        } catch (const platform::SilentAbort&) {
            cancelou = true;
        }
        EXPECT_EQ(cancelou, c.cancela);
        EXPECT_EQ(fixtures::le(QStringLiteral("select vl_custo_real from mov_nf_comercio_item")), QString::fromLatin1(c.custo));
        EXPECT_EQ(estado.itProdutoIncompletoDev, c.incompleto);
    }
    // After "ignore" the next item goes without the dialog; with an average
    // cost there is none either.
    fixtures::limpa({"MOV_NF_COMERCIO_ITEM", "MOV_NF_COMERCIO"});
    documento(1, 1);
    linha(1, 11);
    linha(2, 11);
    Escolhas e;
    e.respostas = {2};
    fiscal::EstadoCustoDevolucao estado;
    fiscal::ValidaCustoEntradaDevolucao(trLotes(), 1, estado, e);
    fiscal::ValidaCustoEntradaDevolucao(trLotes(), 2, estado, e);
    EXPECT_EQ(e.perguntas, 1);
    fiscal::ganchosCalculo().RetornaCustoMedioUnitario = [](int, int, const QDate&) { return dec("3.5"); };
    fiscal::ValidaCustoEntradaDevolucao(trLotes(), 1, estado, e);
    EXPECT_EQ(fixtures::le(QStringLiteral("select vl_custo_real from mov_nf_comercio_item where id_nf_comercio_item = 1")),
              QStringLiteral("7"));
}

TEST_F(LotesCustosDocumento, PricesFromTheItemAndOnePriceWithItsHistory)
{
    documento(1);
    fiscal::AtualizacaoPrecos varejo;
    varejo.varejo = QStringLiteral("S");
    const QDateTime agora(QDate(2026, 2, 1), QTime(10, 30));
    // Markup 2 over a unit price base of 9.50 with vl_venda 10: an item at
    // 20 agrees with the markup, one at 19 sets 19.00.
    for (const char* preco : {"20", "19"}) {
        SCOPED_TRACE(preco);
        fixtures::limpa({"MOV_NF_COMERCIO_ITEM"});
        linha(1, 10, QStringLiteral("VL_UNITARIO = %1").arg(QLatin1String(preco)).toLatin1().constData());
        fiscal::AtualizacaoPrecosDocumento(trLotes(), 1, varejo, 5, agora).atualiza(1, dec("30"), dec("19"));
    }
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select vl_venda, vl_venda_ant, id_usuario_pc_varejo from cad_produto"
                                              " where id_produto = 10")),
              QStringLiteral("19|10|5"));
    // Quantity or real cost 0: nothing changes.
    fiscal::AtualizacaoPrecos tudo{QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"),
                                   QStringLiteral("S")};
    fiscal::AtualizacaoPrecosDocumento(trLotes(), 1, tudo, 5, agora).atualiza(1, Decimal(), dec("19"));
    EXPECT_EQ(fixtures::le(QStringLiteral("select vl_custo from cad_produto where id_produto = 10")), QStringLiteral("0"));

    // One price with its history: a null price keeps 0 as the previous one;
    // the same amount changes nothing.
    fiscal::GravaPrecoComHistorico(trLotes(), 11, 4, dec("12.5"), agora);
    EXPECT_EQ(fixtures::linhas(QStringLiteral("select vl_maximo, vl_maximo_ant, dh_preco_maximo from cad_produto"
                                              " where id_produto = 11")),
              QStringLiteral("12,5|0|01/02/2026 10:30:00"));
    fiscal::GravaPrecoComHistorico(trLotes(), 11, 4, dec("12.50"), agora.addDays(1));
    EXPECT_EQ(fixtures::le(QStringLiteral("select dh_preco_maximo from cad_produto where id_produto = 11")),
              QStringLiteral("01/02/2026 10:30:00"));
    EXPECT_THROW(fiscal::GravaPrecoComHistorico(trLotes(), 11, 7, dec("1"), agora), std::invalid_argument);
}

}  // namespace
