#include "commercial/UnRatearDespesasImportacao.h"
#include "shared/MainConnection.h"
#include "stock/UnFuncoesEstoque.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using platform::Decimal;

namespace {

QString v(const QString& sql) { return testsupport::readValue(sql); }

// Company 1, supplier 2; operation type 1 is a stock entry ("IMP"), 2 an
// exit; product 10. Each test makes the documents of its own declaration.
class RateioDespesasImportacao : public testsupport::DatabaseSuite {
public:
    static void SetUpTestSuite()
    {
        DatabaseSuite::SetUpTestSuite();
        testsupport::execute({
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA, CT_EMPRESA) values (1, 'EMPRESA', 'EMPRESA', 'S')"),
            QStringLiteral("insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, NM_PESQUISA) values (2, 'EXPORTADOR', 'EXPORTADOR')"),
            QStringLiteral("insert into CAD_PRODUTO (ID_PRODUTO, CD_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (10, 'P10', 'MOTOR', 'UN')"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
                           " values (1, 'IMP', 'IMPORTACAO', 1)"),
            QStringLiteral("insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE)"
                           " values (2, 'DEV', 'DEVOLUCAO', 2)"),
        });
        shared::mainConnection().IBTransaction.commit();
    }

protected:
    // A document of the declaration, issued on March 1 plus `dia` days.
    static void documento(int id, const QString& di, const char* total, int tipo = 1, int dia = 0)
    {
        testsupport::execute({QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_NAT_OPERACAO,"
                                             " ID_DESTINATARIO_REMETENTE, ID_ST_NF, NR_NOTA_FISCAL, DT_EMISSAO, DT_SAIDA_ENTRADA,"
                                             " ID_TP_MOV_ESTOQUE, VL_TOTAL_NF, DS_DI)"
                                             " values (%1, 1, %2, 2, 3, %1, :dia, :dia, %3, %4, '%5')")
                                  .arg(id)
                                  .arg(tipo == 1 ? 1 : 2)
                                  .arg(tipo)
                                  .arg(QLatin1String(total), di)
                                  .replace(QStringLiteral(":dia"),
                                           QStringLiteral("'") + QDate(2026, 3, 1).addDays(dia).toString(Qt::ISODate)
                                               + QStringLiteral("'"))});
        shared::mainConnection().IBTransaction.commit();
    }
    static commercial::DespesaImportacao despesa(const char* valor, const QString& comprovante = {})
    {
        return {QStringLiteral("  FRETE INTERNO  "), Decimal::fromSql(QLatin1String(valor)), QDate(2026, 3, 20), comprovante};
    }
    static void rateia(const QString& di, const commercial::DespesaImportacao& d)
    {
        auto& db = shared::mainConnection().IBDezeridi;
        commercial::RateiaDespesaImportacao(db, commercial::PesquisaDocumentosDI(db, di), d);
    }
};

TEST_F(RateioDespesasImportacao, EachDocumentBearsItsShareRoundedByItself)
{
    struct Caso {
        const char* di;
        std::vector<const char*> totais;
        const char* despesa;
        QStringList percentuais, parcelas;
    };
    const std::vector<Caso> casos = {
        {"DI-1", {"1000.00", "2000.00", "7000.00"}, "500.00", {"10", "20", "70"}, {"50.00", "100.00", "350.00"}},
        {"DI-2", {"1.00", "2.00"}, "100.00", {"33.33", "66.67"}, {"33.33", "66.67"}},
        // 0,01 of the expense is charged to no document.
        {"DI-3", {"500.00", "500.00", "500.00"}, "100.00", {"33.33", "33.33", "33.33"}, {"33.33", "33.33", "33.33"}},
    };
    int id = 1000;
    for (const Caso& c : casos) {
        const int primeiro = id;
        for (size_t i = 0; i < c.totais.size(); ++i)
            documento(id++, QLatin1String(c.di), c.totais[i], 1, int(i));
        auto& db = shared::mainConnection().IBDezeridi;
        const commercial::PesquisaDI p = commercial::PesquisaDocumentosDI(db, QStringLiteral(" %1 ").arg(QLatin1String(c.di)));
        ASSERT_EQ(p.documentos.size(), qsizetype(c.totais.size())) << c.di;
        // Newest first: the grid lists the last issued on top.
        EXPECT_EQ(p.documentos.first().id, id - 1) << c.di;
        QStringList percentuais;
        for (auto it = p.documentos.rbegin(); it != p.documentos.rend(); ++it)
            percentuais << it->percentual.toSql();
        EXPECT_EQ(percentuais, c.percentuais) << c.di;
        commercial::RateiaDespesaImportacao(db, p, despesa(c.despesa));
        QStringList parcelas;
        for (int d = primeiro; d < id; ++d)
            parcelas << v(QStringLiteral("select cast(VL_DESPESA as varchar(20)) from MOV_NF_COMERCIO_DESPESA where ID_NF_COMERCIO = %1")
                              .arg(d));
        EXPECT_EQ(parcelas, c.parcelas) << c.di;
    }
    EXPECT_EQ(v("select cast(sum(VL_DESPESA) as varchar(20)) from MOV_NF_COMERCIO_DESPESA d"
                " join MOV_NF_COMERCIO n on (n.ID_NF_COMERCIO = d.ID_NF_COMERCIO) where n.DS_DI = 'DI-3'"),
              "99.99");
}

TEST_F(RateioDespesasImportacao, OnlyStockEntriesWithATotalAreListedAndCharged)
{
    documento(2001, QStringLiteral("DI-4"), "800.00");
    documento(2002, QStringLiteral("DI-4"), "200.00", 2);  // an exit
    documento(2003, QStringLiteral("DI-4"), "0.00");       // no total
    documento(2004, QStringLiteral("DI-5"), "900.00");     // another declaration
    auto& db = shared::mainConnection().IBDezeridi;
    const commercial::PesquisaDI p = commercial::PesquisaDocumentosDI(db, QStringLiteral("DI-4"));
    ASSERT_EQ(p.documentos.size(), 1);
    EXPECT_EQ(p.documentos[0].id, 2001);
    EXPECT_EQ(p.documentos[0].empresa, QStringLiteral("EMPRESA"));
    EXPECT_EQ(p.documentos[0].operacao, QStringLiteral("IMP"));
    EXPECT_EQ(p.documentos[0].fornecedor, QStringLiteral("EXPORTADOR"));
    EXPECT_EQ(p.total.toSql(), "800");
    EXPECT_EQ(p.documentos[0].percentual.toSql(), "100");
    EXPECT_TRUE(commercial::PesquisaDocumentosDI(db, QStringLiteral("DI-NENHUMA")).documentos.isEmpty());
    EXPECT_TRUE(commercial::PesquisaDocumentosDI(db, QStringLiteral("  ")).documentos.isEmpty());
    rateia(QStringLiteral("DI-4"), despesa("50.00"));
    EXPECT_EQ(v("select count(*) from MOV_NF_COMERCIO_DESPESA where ID_NF_COMERCIO in (2002, 2003, 2004)"), "0");
    EXPECT_EQ(v("select DS_DESPESA || '|' || coalesce(NO_DOC_COMPROVANTE, 'null') || '|' || ST_INCLUIR_VALOR || '|'"
                " || coalesce(ID_PRODUTO, 0) || '|' || DT_DESPESA from MOV_NF_COMERCIO_DESPESA where ID_NF_COMERCIO = 2001"),
              "FRETE INTERNO|null|N|0|2026-03-20");
}

// Document 3001 of 1.000,00 brings 10 units at 100,00; document 3002 of
// 3.000,00 of the same declaration has no items. An expense of 400,00 puts
// 100,00 on the first: its item costs 1.100,00 and the unit average 110,00.
// Run again (kept: each run adds the expense), 1.200,00 and 120,00.
TEST_F(RateioDespesasImportacao, TheItemsRealCostAndTheAverageCostFollowEachRun)
{
    documento(3001, QStringLiteral("DI-6"), "1000.00");
    documento(3002, QStringLiteral("DI-6"), "3000.00", 1, 1);
    testsupport::execute({QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                                         " NM_PRODUTO, PO_COMISSAO, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, VL_TOTAL_AJUSTADO, VL_CUSTO_REAL)"
                                         " values (3001, 3001, 10, 'MOTOR', 0, 10, 100, 1000, 1000, 1000)")});
    shared::mainConnection().IBTransaction.commit();
    stock::RecalculaEstoqueCustoMedio(0, QDate(2026, 3, 31));
    const QString medio = QStringLiteral("select cast(VL_CUSTO_MEDIO_UNIT as varchar(20)) from RPE_INDIVIDUAL(1, 10, '2026-03-31', 4)");
    EXPECT_EQ(v(medio), "100.0000");

    rateia(QStringLiteral("DI-6"), despesa("400.00"));
    EXPECT_EQ(v("select cast(VL_CUSTO_REAL as varchar(20)) from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 3001"),
              "1100.0000");
    stock::RecalculaEstoqueCustoMedio(0, QDate(2026, 3, 31));
    EXPECT_EQ(v(medio), "110.0000");

    rateia(QStringLiteral("DI-6"), despesa("400.00", QStringLiteral(" R-77 ")));
    EXPECT_EQ(v("select count(*) from MOV_NF_COMERCIO_DESPESA where ID_NF_COMERCIO = 3001"), "2");
    EXPECT_EQ(v("select list(coalesce(NO_DOC_COMPROVANTE, 'null'), ',') from (select NO_DOC_COMPROVANTE from"
                " MOV_NF_COMERCIO_DESPESA where ID_NF_COMERCIO = 3002 order by ID_NF_COMERCIO_DESPESA)"),
              "null,R-77");
    EXPECT_EQ(v("select cast(VL_CUSTO_REAL as varchar(20)) from MOV_NF_COMERCIO_ITEM where ID_NF_COMERCIO_ITEM = 3001"),
              "1200.0000");
    stock::RecalculaEstoqueCustoMedio(0, QDate(2026, 3, 31));
    EXPECT_EQ(v(medio), "120.0000");
}

}  // namespace
