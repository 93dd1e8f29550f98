#include "finance/UnAtualizaComissao.h"
#include "finance/UnRegrasComissao.h"
#include "finance/UnTabelasComissao.h"
#include "data/UnDmDezeridi.h"
#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

#include <memory>

using platform::Decimal;
using platform::ui::Script;
using testsupport::dec;

namespace atualiza_comissao {

// Companies 1 (regime -158, single rate 6 %) and 3 (other regime, PIS 1,
// COFINS 3, CSLL 1, IR 1), client 2, sellers 10 (2 % on the people
// register, supervisor 12 at 1 %), 11 and 12; products 5 (list price 100,
// minimum 40, manufacturer 20) and 6 (no minimum). Types: 4 payment
// condition, 5 result of the sale, 6 manufacturer, 1 the product's own.
class AtualizaComissao : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        QStringList sql{
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, ID_REGIME_TRIBUTARIO,"
                           " PO_ALIQUOTA_SIMPLES) values (1, 'EMPRESA', 'EMPRESA', 'S', -158, 6)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA, ID_REGIME_TRIBUTARIO,"
                           " PO_ALIQUOTA_PIS, PO_ALIQUOTA_COFINS, PO_ALIQUOTA_CSLL, PO_ALIQUOTA_IR)"
                           " values (3, 'FILIAL', 'FILIAL', 'S', -157, 1, 3, 1, 1)"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, 'CLIENTE', 'CLI')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT, PO_COMISSAO, ST_CREDITO_FAT,"
                           " ID_REPRESENTANTE, PO_COMISS_SUPER, ST_COMIISAO_AD2) values (10, 'ANA', 'ANA', 'S', 2, 'S', 12, 1, 'N')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (11, 'BRUNO', 'BRUNO', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_REPRESENT) values (12, 'CARLA', 'CARLA', 'S')"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_VENDA, VL_MINIMO, ID_FABRICA)"
                           " values (5, 'P5', 'PRODUTO', 'UN', 100, 40, 20)"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE, VL_VENDA) values (6, 'P6', 'SEM MINIMO',"
                           " 'UN', 100)"),
            QStringLiteral("update TAB_PARAMETRO set PO_DESPESA_EXTRA_VENDA = 2"),
            QStringLiteral("insert into TAB_MOTIVO_FINANC (ID_MOTIVO_FINANC, DS_MOTIVO_FINANC, ID_GRUPO_MOTIVO, ID_TP_MOV_FINANC)"
                           " values (7, 'VENDAS', 1, 2)"),
        };
        for (int tipo : {1, 4, 5, 6})
            sql << QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
                                  " ID_SUGERIR_COMISSAO) values (%1, '%1', 'TIPO %1', 2, %1)")
                       .arg(tipo);
        commit(sql);
    }

    void SetUp() override
    {
        DatabaseSuite::SetUp();
        Script::clearShown();
        commit({QStringLiteral("delete from MOV_NF_COMERCIO_ITEM"), QStringLiteral("delete from MOV_FINANCEIRO"),
                QStringLiteral("delete from MOV_NF_COMERCIO"), QStringLiteral("delete from TAB_COMISSAO_COND_PAGTO"),
                QStringLiteral("delete from TAB_COMISSAO_POR_VENDEDOR")});
    }

protected:
    static void commit(const QStringList& sql)
    {
        testsupport::execute(sql);
        shared::mainConnection().IBTransaction.commit();
    }
    static QString le(const QString& sql) { return testsupport::readFromSecondAttachment(databasePath(), sql); }
    // A document of 10 March 2026 (order of 1 March).
    static QString documento(int id, int tipo, int empresa, const QString& colunas = QString(), const QString& valores = QString())
    {
        return QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO, ID_DESTINATARIO_REMETENTE,"
                              " ID_ST_NF, DT_EMISSAO, DT_DOC_ORIGEM, NR_NOTA_FISCAL, DS_SERIE_NF%4) values (%1, %3, %2, 2, 3,"
                              " '2026-03-10', '2026-03-01', %1, '1'%5)")
            .arg(id)
            .arg(tipo)
            .arg(empresa)
            .arg(colunas.isEmpty() ? QString() : QStringLiteral(", ") + colunas,
                 valores.isEmpty() ? QString() : QStringLiteral(", ") + valores);
    }
    static QString item(int id, int doc, int produto, const char* qt, const char* unitario, const char* extra = "")
    {
        return QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                              " QT_PRODUTO, VL_UNITARIO, VL_TOTAL, PO_COMISSAO%6) values (%1, %2, %3, 'ITEM', %4, %5, %4 * %5, 9%7)")
            .arg(id)
            .arg(doc)
            .arg(produto)
            .arg(QLatin1String(qt), QLatin1String(unitario), *extra ? QStringLiteral(", ST_MANTER_COMISSAO") : QString(),
                 *extra ? QStringLiteral(", '") + QLatin1String(extra) + QLatin1Char('\'') : QString());
    }
    static finance::ResultadoAtualizaComissao atualiza(bool alterar = false, int vendedor = 0)
    {
        finance::ParametrosAtualizaComissao p;
        p.inicial = QDate(2026, 3, 1);
        p.final = QDate(2026, 3, 31);
        p.alterar = alterar;
        p.idVendedor = vendedor;
        return finance::AtualizaParametrosComissao(shared::mainConnection().IBDezeridi, p);
    }
};

// The seller's settings reach the documents whose percentage is empty (or
// every one with "Alterar"); a paid document is never touched.
TEST_F(AtualizaComissao, CopiaOsParametrosDoVendedor)
{
    commit({
        documento(100, 1, 1, QStringLiteral("ID_VENDEDOR, PO_COMISSAO"), QStringLiteral("10, 0")),
        documento(101, 1, 1, QStringLiteral("ID_VENDEDOR, PO_COMISSAO, ID_VENDEDOR2"), QStringLiteral("10, 5, 11")),
        documento(102, 1, 1, QStringLiteral("ID_VENDEDOR, PO_COMISSAO, ID_COMISSAO_GERADA"), QStringLiteral("10, 0, 77")),
        documento(103, 6, 1, QStringLiteral("ID_VENDEDOR, PO_COMISSAO, ID_VENDEDOR2"), QStringLiteral("10, 0, 11")),
    });
    const QString colunas = QStringLiteral("select PO_COMISSAO || '|' || coalesce(ID_VENDEDOR2, '-') || '|' || PO_COMISSAO2 || '|' ||"
                                           " coalesce(ST_CREDITO_FAT, '-') from MOV_NF_COMERCIO where ID_NF_COMERCIO = %1");
    auto r = atualiza();
    EXPECT_EQ(r.documentos, 3);  // the paid one is not even read
    EXPECT_EQ(r.atualizados, 2);
    EXPECT_EQ(le(colunas.arg(100)), QStringLiteral("2.00|12|1.00|S"));
    EXPECT_EQ(le(QStringLiteral("select PO_COMISSAO || '|' || ID_VENDEDOR2 from MOV_NF_COMERCIO where ID_NF_COMERCIO = 101")),
              QStringLiteral("5.00|11"));  // kept
    EXPECT_EQ(le(QStringLiteral("select coalesce(PO_COMISSAO, 0) || '|' || coalesce(ID_VENDEDOR2, '-') from MOV_NF_COMERCIO"
                                " where ID_NF_COMERCIO = 102")),
              QStringLiteral("0.00|-"));  // paid: untouched
    // Type 6 keeps its commissioned persons.
    EXPECT_EQ(le(QStringLiteral("select ID_VENDEDOR2 from MOV_NF_COMERCIO where ID_NF_COMERCIO = 103")), QStringLiteral("11"));

    r = atualiza(true);
    EXPECT_EQ(le(QStringLiteral("select PO_COMISSAO || '|' || ID_VENDEDOR2 from MOV_NF_COMERCIO where ID_NF_COMERCIO = 101")),
              QStringLiteral("2.00|12"));
    EXPECT_EQ(le(QStringLiteral("select PO_COMISSAO from MOV_NF_COMERCIO where ID_NF_COMERCIO = 102")), QStringLiteral("0"));
}

// Each document is its own unit of work: a failure on one ends the batch
// with the documents before it updated and committed, and itself as it was.
TEST_F(AtualizaComissao, UmaFalhaNoMeioGuardaOsDocumentosJaAtualizados)
{
    commit({
        documento(110, 1, 1, QStringLiteral("ID_VENDEDOR, PO_COMISSAO"), QStringLiteral("10, 0")),
        documento(111, 1, 1, QStringLiteral("ID_VENDEDOR, PO_COMISSAO"), QStringLiteral("10, 0")),
        QStringLiteral("create exception E_TESTE_ATUALIZA_COMISSAO 'falha no documento'"),
    });
    commit({QStringLiteral("create trigger T_TESTE_ATUALIZA_COMISSAO for MOV_NF_COMERCIO before update as begin"
                           " if (new.ID_NF_COMERCIO = 111 and new.PO_COMISSAO <> old.PO_COMISSAO)"
                           " then exception E_TESTE_ATUALIZA_COMISSAO; end")});
    EXPECT_ANY_THROW(atualiza());
    commit({QStringLiteral("drop trigger T_TESTE_ATUALIZA_COMISSAO")});
    commit({QStringLiteral("drop exception E_TESTE_ATUALIZA_COMISSAO")});
    EXPECT_EQ(le(QStringLiteral("select list(ID_NF_COMERCIO || ':' || PO_COMISSAO, ' ') from"
                                " (select * from MOV_NF_COMERCIO where ID_NF_COMERCIO in (110, 111) order by ID_NF_COMERCIO)")),
              QStringLiteral("110:2.00 111:0.00"));
}

// A document without a seller takes empty settings: under "Alterar" its
// other commissioned persons and percentages are cleared, never left to be
// posted.
TEST_F(AtualizaComissao, DocumentoSemVendedorTemAsComissoesLimpas)
{
    commit({documento(104, 1, 1, QStringLiteral("PO_COMISSAO, ID_VENDEDOR2, PO_COMISSAO2, ST_COMISSAO_AD2, ID_VENDEDOR3, PO_COMISSAO3"),
                      QStringLiteral("3, 11, 1.5, 'S', 12, 2"))});
    const QString colunas =
        QStringLiteral("select PO_COMISSAO || '|' || coalesce(ID_VENDEDOR2, '-') || '|' || PO_COMISSAO2 || '|' || coalesce(ST_COMISSAO_AD2, '-')"
                       " || '|' || coalesce(ID_VENDEDOR3, '-') || '|' || PO_COMISSAO3 from MOV_NF_COMERCIO where ID_NF_COMERCIO = 104");
    // "Manter" keeps a document whose percentage is set.
    EXPECT_EQ(atualiza().atualizados, 0);
    EXPECT_EQ(le(colunas), QStringLiteral("3.00|11|1.50|S|12|2.00"));
    const auto r = atualiza(true);
    EXPECT_EQ(r.atualizados, 1);
    EXPECT_EQ(le(colunas), QStringLiteral("0.00|-|0.00|-|-|0.00"));
}

// Type 6: each person's manufacturer percentage divided by the number of
// persons with one.
TEST_F(AtualizaComissao, FabricanteDivideEntreAsPessoas)
{
    commit({
        QStringLiteral("insert into TAB_COMISSAO_POR_VENDEDOR (ID_COMISSAO_POR_VENDEDOR, ID_EMPRESA, ID_VENDEDOR, ID_FABRICANTE,"
                       " PO_COMISSAO) values (1, 1, 10, null, 2)"),
        QStringLiteral("insert into TAB_COMISSAO_POR_VENDEDOR (ID_COMISSAO_POR_VENDEDOR, ID_EMPRESA, ID_VENDEDOR, ID_FABRICANTE,"
                       " PO_COMISSAO) values (2, 1, 11, null, 2)"),
        documento(200, 6, 1, QStringLiteral("ID_VENDEDOR, ID_VENDEDOR2, PO_COMISSAO, VL_PRODUTOS, VL_DESCONTO"),
                  QStringLiteral("10, 11, 0, 1000, 0")),
        item(1, 200, 5, "10", "100"),
        QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_TP_MOV_FINANC, DT_EMISSAO,"
                       " DT_VENCTO, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA, ID_MOTIVO_FINANC) values (900, '900', 2, 1, 2, '2026-03-10',"
                       " '2026-04-10', 1000, 200, 0, 7)"),
    });
    atualiza();
    EXPECT_EQ(le(QStringLiteral("select PO_COMISSAO || '|' || PO_COMISSAO2 || '|' || ST_COMISSAO_AD2 || '|' || VL_PO_PRODUTO_TOTAL"
                                " || '|' || VL_BASE_COMISSAO || '|' || VL_COMISSAO || '|' || ST_CALC_COMISSAO from MOV_NF_COMERCIO"
                                " where ID_NF_COMERCIO = 200")),
              QStringLiteral("1.00|1.00|S|2.00|1000.00|20.00|S"));
    EXPECT_EQ(le(QStringLiteral("select PO_COMISSAO from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 1")), QStringLiteral("2"));
    EXPECT_EQ(le(QStringLiteral("select ST_CALC_COMISSAO from MOV_FINANCEIRO where ID_FINANCEIRO = 900")), QStringLiteral("S"));
}

// Type 4: each item's percentage from the payment-condition table; the
// seller's row wins over the plan's; an item kept stays; an item without a
// row gets 0 and is told.
TEST_F(AtualizaComissao, CondicaoPagamentoPorItem)
{
    commit({
        QStringLiteral("insert into TAB_COMISSAO_COND_PAGTO (ID_COMISSAO_COND_PAGTO, ID_EMPRESA, ID_VENDEDOR, ID_PLANO_PAGTO,"
                       " PO_DESCONTO_MAX, PO_COMISSAO) values (1, 1, null, 8, 50, 3)"),
        QStringLiteral("insert into TAB_COMISSAO_COND_PAGTO (ID_COMISSAO_COND_PAGTO, ID_EMPRESA, ID_VENDEDOR, ID_PLANO_PAGTO,"
                       " PO_DESCONTO_MAX, PO_COMISSAO) values (2, 1, 10, null, 5, 4)"),
        documento(300, 4, 1, QStringLiteral("ID_VENDEDOR, ID_PLANO_PAGTO, PO_COMISSAO, VL_DESCONTO"), QStringLiteral("10, 8, 0, 0")),
        item(1, 300, 5, "1", "100"),       // no discount: the seller's row (5 %) covers it
        item(2, 300, 5, "1", "90"),        // 10 %: above the seller's 5 %, the plan's row
        item(3, 300, 5, "1", "90", "S"),   // kept
        item(4, 300, 5, "1", "40"),        // 60 %: no row
    });
    const auto r = atualiza();
    EXPECT_EQ(le(QStringLiteral("select list(p, ',') from (select ID_NF_COMERCIO_ITEM || ':' || PO_COMISSAO as p from"
                                " MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO = 300 order by ID_NF_COMERCIO_ITEM)")),
              QStringLiteral("1:4.00,2:3.00,3:9.00,4:0.00"));
    EXPECT_EQ(r.avisos, QStringList{QStringLiteral("Não foi definido a comissão do documento Nº 300e série 1 do produto P5")});
}

// The result of the sale of type 5: taxes by the company's regime, an item
// without a minimum price gives 0, a negative result is written; paid and
// other types untouched; the run commits as one.
TEST_F(AtualizaComissao, RecalculaResultadoDaVenda)
{
    const QString valores = QStringLiteral("VL_PRODUTOS, VL_DESCONTO, VL_TOTAL_NF, VL_IPI, VL_ICMS_SUBST, VL_ICMS, ST_CALC_COMISSAO");
    commit({
        documento(400, 5, 1, valores, QStringLiteral("1000, 100, 1000, 10, 20, 50, 'N'")),
        item(1, 400, 5, "10", "100"),
        documento(401, 5, 3, valores, QStringLiteral("1000, 100, 1000, 10, 20, 50, 'N'")),
        item(2, 401, 5, "10", "100"),
        documento(402, 5, 1, valores, QStringLiteral("1000, 0, 1000, 0, 0, 0, 'N'")),
        item(3, 402, 5, "5", "100"),
        item(4, 402, 6, "5", "100"),
        documento(403, 5, 1, valores, QStringLiteral("100, 0, 100, 0, 0, 0, 'N'")),
        item(5, 403, 5, "10", "10"),
        documento(404, 5, 1, valores + QStringLiteral(", ID_COMISSAO_GERADA"), QStringLiteral("1000, 0, 1000, 0, 0, 0, 'N', 9")),
        item(6, 404, 5, "10", "100"),
        documento(405, 1, 1, valores, QStringLiteral("1000, 0, 1000, 0, 0, 0, 'N'")),
        QStringLiteral("insert into MOV_FINANCEIRO (ID_FINANCEIRO, NO_DOCUMENTO, ID_PESSOA, ID_EMPRESA, ID_TP_MOV_FINANC, DT_EMISSAO,"
                       " DT_VENCTO, VL_DOCUMENTO, ID_NF_COMERCIO, ID_SITUACAO_COBRANCA, ID_MOTIVO_FINANC) values (901, '901', 2, 1, 2, '2026-03-10',"
                       " '2026-04-10', 1000, 400, 0, 7)"),
    });
    finance::ParametrosRecalculaComissao p;
    p.inicial = QDate(2026, 3, 1);
    p.final = QDate(2026, 3, 31);
    EXPECT_EQ(finance::RecalculaValoresComissao(shared::mainConnection().IBDezeridi, p), 4);
    const QString sql = QStringLiteral("select coalesce(VL_RESULTADO_VENDA, 0) || '|' || ST_CALC_COMISSAO from MOV_NF_COMERCIO"
                                       " where ID_NF_COMERCIO = %1");
    struct Caso {
        int doc;
        const char* esperado;
    } casos[] = {
        // 900 net - (60 simples + 10 IPI + 20 ST) - 20 expenses - 400 minimum
        {400, "390.00|S"},
        // 900 - (60 federal + 10 + 20 + 50 ICMS) - 20 - 400
        {401, "340.00|S"},
        {402, "0.00|S"},      // an item without minimum price
        {403, "-308.00|S"},   // 100 - 6 - 2 - 400, written as it is
        {404, "0.00|N"},      // paid
        {405, "0.00|N"},      // another type
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.doc);
        EXPECT_EQ(le(sql.arg(c.doc)), QLatin1String(c.esperado));
    }
    EXPECT_EQ(le(QStringLiteral("select ST_CALC_COMISSAO from MOV_FINANCEIRO where ID_FINANCEIRO = 901")), QStringLiteral("S"));
}

// The recalculation commits as one: a document refused part-way leaves the
// documents before it as they were.
TEST_F(AtualizaComissao, RecalculoInterrompidoNaoDeixaNada)
{
    const QString valores = QStringLiteral("VL_PRODUTOS, VL_DESCONTO, VL_TOTAL_NF, VL_IPI, VL_ICMS_SUBST, VL_ICMS, ST_CALC_COMISSAO");
    commit({
        documento(500, 5, 1, valores, QStringLiteral("1000, 100, 1000, 10, 20, 50, 'N'")),
        item(1, 500, 5, "10", "100"),
        documento(501, 5, 1, valores, QStringLiteral("1000, 100, 1000, 10, 20, 50, 'N'")),
        item(2, 501, 5, "10", "100"),
    });
    commit({QStringLiteral("create exception E_TESTE_RECALCULO 'documento recusado'")});
    commit({QStringLiteral("create trigger T_TESTE_RECALCULO for MOV_NF_COMERCIO before update as begin"
                           " if (new.ID_NF_COMERCIO = 501) then exception E_TESTE_RECALCULO; end")});
    finance::ParametrosRecalculaComissao p;
    p.inicial = QDate(2026, 3, 1);
    p.final = QDate(2026, 3, 31);
    EXPECT_ANY_THROW(finance::RecalculaValoresComissao(shared::mainConnection().IBDezeridi, p));
    commit({QStringLiteral("drop trigger T_TESTE_RECALCULO")});
    commit({QStringLiteral("drop exception E_TESTE_RECALCULO")});
    EXPECT_EQ(le(QStringLiteral("select coalesce(VL_RESULTADO_VENDA, 0) || '|' || ST_CALC_COMISSAO from MOV_NF_COMERCIO"
                                " where ID_NF_COMERCIO = 500")),
              QStringLiteral("0.00|N"));
}

// What each row of the commission tables means, read through the lookups.
TEST_F(AtualizaComissao, LeituraDasTabelas)
{
    commit({
        QStringLiteral("delete from TAB_COMISSAO"),
        QStringLiteral("delete from TAB_FAIXA_PRECO"),
        QStringLiteral("insert into TAB_FAIXA_PRECO (ID_FAIXA_PRECO, ID_PRODUTO, VL_FAIXA_PRECO, DS_FAIXA_PRECO) values (1, 5, 0, 'C')"),
        QStringLiteral("insert into TAB_FAIXA_PRECO (ID_FAIXA_PRECO, ID_PRODUTO, VL_FAIXA_PRECO, DS_FAIXA_PRECO) values (2, 5, 90, 'b')"),
        QStringLiteral("insert into TAB_FAIXA_PRECO (ID_FAIXA_PRECO, ID_PRODUTO, VL_FAIXA_PRECO, DS_FAIXA_PRECO) values (3, 5, 100, 'A')"),
        QStringLiteral("insert into TAB_COMISSAO_COND_PAGTO (ID_COMISSAO_COND_PAGTO, ID_EMPRESA, ID_VENDEDOR, ID_PLANO_PAGTO,"
                       " PO_DESCONTO_MAX, PO_COMISSAO) values (1, 1, 10, 8, 5, 6)"),
        QStringLiteral("insert into TAB_COMISSAO_COND_PAGTO (ID_COMISSAO_COND_PAGTO, ID_EMPRESA, ID_VENDEDOR, ID_PLANO_PAGTO,"
                       " PO_DESCONTO_MAX, PO_COMISSAO) values (2, 1, 10, null, 10, 5)"),
        QStringLiteral("insert into TAB_COMISSAO_COND_PAGTO (ID_COMISSAO_COND_PAGTO, ID_EMPRESA, ID_VENDEDOR, ID_PLANO_PAGTO,"
                       " PO_DESCONTO_MAX, PO_COMISSAO) values (3, 1, null, 8, 20, 4)"),
        QStringLiteral("insert into TAB_COMISSAO_COND_PAGTO (ID_COMISSAO_COND_PAGTO, ID_EMPRESA, ID_VENDEDOR, ID_PLANO_PAGTO,"
                       " PO_DESCONTO_MAX, PO_COMISSAO) values (4, 1, null, null, 30, 3)"),
        QStringLiteral("insert into TAB_COMISSAO_COND_PAGTO (ID_COMISSAO_COND_PAGTO, ID_EMPRESA, ID_VENDEDOR, ID_PLANO_PAGTO,"
                       " PO_DESCONTO_MAX, PO_COMISSAO) values (5, 1, null, null, null, 1)"),
    });
    auto& tr = shared::mainConnection().IBTransaction;
    const auto mostra = [](const std::optional<Decimal>& v) { return v ? v->toSql() : QStringLiteral("-"); };
    struct Faixa {
        const char* preco;
        const char* esperado;
    } faixas[] = {{"50", "C"}, {"90", "B"}, {"99.99", "B"}, {"100", "A"}, {"500", "A"}};
    for (const Faixa& f : faixas) {
        SCOPED_TRACE(f.preco);
        EXPECT_EQ(finance::FaixaPrecoProduto(tr, 5, dec(f.preco)).value_or(QStringLiteral("-")), QLatin1String(f.esperado));
    }
    EXPECT_FALSE(finance::FaixaPrecoProduto(tr, 6, dec("50")));
    struct Condicao {
        const char* nome;
        int vendedor, plano;
        const char *desconto, *esperado;
    } condicoes[] = {
        {"vendedor_e_plano", 10, 8, "5", "6"},
        {"so_vendedor_acima_do_primeiro", 10, 8, "6", "5"},
        {"so_plano", 10, 8, "15", "4"},
        {"nenhum", 10, 8, "25", "3"},
        {"sem_maximo_nunca", 10, 8, "40", "-"},
        {"vendedor_sem_plano_no_documento", 10, 0, "1", "5"},
        {"outro_vendedor_pega_o_plano", 11, 8, "1", "4"},
    };
    for (const Condicao& c : condicoes) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(mostra(finance::ComissaoCondicaoPagto(tr, 1, c.vendedor, c.plano, dec(c.desconto))), QLatin1String(c.esperado));
    }
    EXPECT_FALSE(finance::ComissaoCondicaoPagto(tr, 0, 10, 8, dec("1")));
}

// A second row with the same lookup key is refused before saving; a band
// letter is stored in upper case.
TEST_F(AtualizaComissao, LinhasRepetidasSaoRecusadas)
{
    commit({QStringLiteral("delete from TAB_COMISSAO"), QStringLiteral("delete from TAB_FAIXA_PRECO"),
            QStringLiteral("delete from TAB_COMISSAO_REDUCAO"),
            QStringLiteral("insert into TAB_COMISSAO (ID_COMISSAO, ID_VENDEDOR, PO_MARGEM, PO_COMISSAO) values (1, 10, 20, 2)"),
            QStringLiteral("insert into TAB_FAIXA_PRECO (ID_FAIXA_PRECO, ID_PRODUTO, VL_FAIXA_PRECO, DS_FAIXA_PRECO) values (1, 5, 90, 'B')"),
            QStringLiteral("insert into TAB_COMISSAO_COND_PAGTO (ID_COMISSAO_COND_PAGTO, ID_EMPRESA, ID_VENDEDOR, ID_PLANO_PAGTO,"
                           " PO_DESCONTO_MAX, PO_COMISSAO) values (1, 1, null, 8, 5, 6)"),
            QStringLiteral("insert into TAB_COMISSAO_POR_VENDEDOR (ID_COMISSAO_POR_VENDEDOR, ID_EMPRESA, ID_VENDEDOR, ID_FABRICANTE,"
                           " PO_COMISSAO) values (1, 1, 10, null, 2)"),
            QStringLiteral("insert into TAB_COMISSAO_REDUCAO (ID_COMISSAO_REDUCAO, PO_DESCONTO_MAXIMO, PO_REDUCAO_COMISSAO) values (1, 10, 50)")});
    auto dm = std::make_unique<TDmDezeridi>();
    finance::InstalaRegrasComissao(*dm);
    auto produtos = std::make_unique<TdmProdutos>();
    finance::InstalaRegrasReducaoComissao(*produtos);
    platform::db::DataSet margem;
    finance::PreparaComissaoMargem(margem);
    struct Caso {
        const char* nome;
        platform::db::DataSet* ds;
        std::vector<std::pair<const char*, QVariant>> valores;
        const char* recusa;  // null: saved
    };
    const auto d = [](const char* v) { return QVariant::fromValue(dec(v)); };
    const QVariant nulo;
    std::vector<Caso> casos = {
        {"margem_repetida", &margem, {{"ID_VENDEDOR", 10}, {"PO_MARGEM", d("20")}, {"PO_COMISSAO", d("3")}},
         "Já existe a comissão desta margem para este vendedor."},
        {"margem_de_outro_vendedor", &margem, {{"ID_VENDEDOR", 11}, {"PO_MARGEM", d("20")}, {"PO_COMISSAO", d("3")}}, nullptr},
        {"faixa_repetida", &dm->IBQ_TabelaFaixaPreco, {{"ID_PRODUTO", 5}, {"VL_FAIXA_PRECO", d("90")}, {"DS_FAIXA_PRECO", QStringLiteral("c")}},
         "Já existe esta faixa de preço para este produto."},
        {"faixa_nova_minuscula", &dm->IBQ_TabelaFaixaPreco, {{"ID_PRODUTO", 5}, {"VL_FAIXA_PRECO", d("120")}, {"DS_FAIXA_PRECO", QStringLiteral("a")}},
         nullptr},
        {"condicao_todos_vendedores_repetida", &dm->IBQ_Comissao_Cond_Pagto,
         {{"ID_COMISSAO_COND_PAGTO", 51}, {"ID_EMPRESA", 1}, {"ID_VENDEDOR", nulo}, {"ID_PLANO_PAGTO", 8}, {"PO_DESCONTO_MAX", d("5")}, {"PO_COMISSAO", d("7")}},
         "Já existe a comissão desta empresa, vendedor, plano de pagamento e desconto máximo."},
        {"condicao_do_vendedor", &dm->IBQ_Comissao_Cond_Pagto,
         {{"ID_COMISSAO_COND_PAGTO", 52}, {"ID_EMPRESA", 1}, {"ID_VENDEDOR", 10}, {"ID_PLANO_PAGTO", 8}, {"PO_DESCONTO_MAX", d("5")}, {"PO_COMISSAO", d("7")}}, nullptr},
        {"fabricante_repetido", &dm->IBQ_TAB_COMISSAO_POR_VENDEDOR,
         {{"ID_COMISSAO_POR_VENDEDOR", 53}, {"ID_EMPRESA", 1}, {"ID_VENDEDOR", 10}, {"ID_FABRICANTE", nulo}, {"PO_COMISSAO", d("3")}},
         "Já existe a comissão deste vendedor para este fabricante nesta empresa."},
        {"reducao_repetida", &produtos->IBQ_ReducaoComissao, {{"ID_COMISSAO_REDUCAO", 54}, {"PO_DESCONTO_MAXIMO", d("10")}, {"PO_REDUCAO_COMISSAO", d("20")}},
         "Já existe a redução da comissão para este desconto."},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        c.ds->close();
        c.ds->open();
        c.ds->insert();
        for (const auto& [campo, valor] : c.valores)
            c.ds->setFieldValue(QLatin1String(campo), valor);
        Script::clearShown();
        bool recusado = false;
        try {
            c.ds->post();
        } catch (const platform::SilentAbort&) {
            recusado = true;
        }
        EXPECT_EQ(recusado, c.recusa != nullptr);
        if (c.recusa) {
            ASSERT_EQ(Script::shown().size(), 1u);
            EXPECT_EQ(Script::shown().front().text, QString::fromUtf8(c.recusa));
            c.ds->cancel();
        } else {
            c.ds->applyUpdates();
        }
    }
    EXPECT_EQ(le(QStringLiteral("select DS_FAIXA_PRECO from TAB_FAIXA_PRECO where VL_FAIXA_PRECO = 120")), QString());  // not committed
    shared::mainConnection().IBTransaction.commit();
    EXPECT_EQ(le(QStringLiteral("select DS_FAIXA_PRECO from TAB_FAIXA_PRECO where VL_FAIXA_PRECO = 120")), QStringLiteral("A"));
    // Two workstations at once: the unique index refuses the second row.
    EXPECT_THROW(commit({QStringLiteral("insert into TAB_COMISSAO (ID_VENDEDOR, PO_MARGEM, PO_COMISSAO) values (10, 20, 9)")}),
                 platform::db::DatabaseError);
    shared::mainConnection().IBTransaction.rollback();
}

}  // namespace atualiza_comissao
