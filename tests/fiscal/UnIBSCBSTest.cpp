#include "fiscal/UnIBSCBS.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/StatementCount.h"
#include "shared/MainConnection.h"
#include "support/TestDatabase.h"

#include <gtest/gtest.h>

using fiscal::CalculaIBSCBS;
using fiscal::EntradaIBSCBS;
using platform::ui::Script;
using testsupport::dec;
using testsupport::readValue;

namespace {

platform::db::Transaction& trIBS() { return shared::mainConnection().IBTransaction; }

// A 1,000.00 line with ICMS 180.00, PIS 16.50 and COFINS 76.00 at the rates
// of the fixed rule -1.
EntradaIBSCBS linhaMil()
{
    EntradaIBSCBS e;
    e.vlTotal = e.vlTotalAjustado = dec("1000.00");
    e.vlIcms = dec("180.00");
    e.vlPis = dec("16.50");
    e.vlCofins = dec("76.00");
    e.poIbsUf = dec("0.1");
    e.poCbs = dec("0.9");
    e.tributado = true;
    return e;
}

// The NF-e's rules: the base of UB16-10 (IPI, ICMS-ST and its FCP outside
// it; PIS, COFINS, ICMS, FCP and the destination's ICMS and FCP taken out),
// the taxes at the four-place effective rate less their deferral, and the
// item value of VB01-10, which takes the IBS and the CBS in only from 2027.
TEST(IBSCBSValores, TabelaDeCasos)
{
    struct Caso {
        const char* nome;
        void (*muda)(EntradaIBSCBS&);
        const char *base, *cbs, *ibsUf, *item;
    } casos[] = {
        {"regra -1", [](EntradaIBSCBS&) {}, "727.5", "6.55", "0.73", "1000"},
        {"CBS reduzida 60 %", [](EntradaIBSCBS& e) { e.poRedCbs = 60; }, "727.5", "2.62", "0.73", "1000"},
        {"IBS reduzido 100 %", [](EntradaIBSCBS& e) { e.poRedIbs = 100; }, "727.5", "6.55", "0", "1000"},
        {"não tributado", [](EntradaIBSCBS& e) { e.tributado = false; }, "0", "0", "0", "1000"},
        {"IPI fora da base, no item",
         [](EntradaIBSCBS& e) {
             e.vlIpi = dec("50.00");
             e.vlTotalAjustado = dec("1050.00");
         },
         "727.5", "6.55", "0.73", "1050"},
        {"ICMS-ST e FCP-ST fora da base, no item",
         [](EntradaIBSCBS& e) {
             e.vlIcmsSubst = dec("40.00");
             e.vlFcpst = dec("4.00");
         },
         "727.5", "6.55", "0.73", "1044"},
        {"ST retida: fora do item", [](EntradaIBSCBS& e) { e.vlIcmsSubst = dec("40.00"), e.stRetido = true; }, "727.5", "6.55",
         "0.73", "1000"},
        {"frete, seguro, outras e desconto",
         [](EntradaIBSCBS& e) {
             e.vlFreteAjustado = dec("30.00");
             e.vlSeguroAjustado = dec("5.00");
             e.vlOutrasAjustado = dec("2.00");
             e.vlDescontoAjustado = dec("100.00");
         },
         "664.5", "5.98", "0.66", "937"},
        {"FCP e partilha do destino fora da base",
         [](EntradaIBSCBS& e) {
             e.vlFcp = dec("20.00");
             e.vlIcmsUfDest = dec("50.00");
             e.vlFcpUfDest = dec("10.00");
         },
         "647.5", "5.83", "0.65", "1000"},
        {"diferimento de 40 %",
         [](EntradaIBSCBS& e) {
             e.poDifUf = e.poDifCbs = dec("40");
         },
         "727.5", "3.93", "0.44", "1000"},
        {"emitida em 2027: IBS e CBS no item", [](EntradaIBSCBS& e) { e.anoEmissao = 2027; }, "727.5", "6.55", "0.73",
         "1007.28"},
        {"emitida em 2026: fora do item", [](EntradaIBSCBS& e) { e.anoEmissao = 2026; }, "727.5", "6.55", "0.73", "1000"},
    };
    for (const Caso& c : casos) {
        EntradaIBSCBS e = linhaMil();
        c.muda(e);
        const auto v = CalculaIBSCBS(e);
        EXPECT_EQ(v.vlBc, dec(c.base)) << c.nome;
        EXPECT_EQ(v.vlCbs, dec(c.cbs)) << c.nome;
        EXPECT_EQ(v.vlIbsUf, dec(c.ibsUf)) << c.nome;
        EXPECT_EQ(v.vlIbsMun, dec("0")) << c.nome;
        EXPECT_EQ(v.vlItem, dec(c.item)) << c.nome;
    }
    // The deferral: the deferred share of the tax at the effective rate.
    EntradaIBSCBS e = linhaMil();
    e.poDifUf = e.poDifCbs = dec("40");
    const auto v = CalculaIBSCBS(e);
    EXPECT_EQ(v.vlDifCbs, dec("2.62"));
    EXPECT_EQ(v.vlDifUf, dec("0.29"));
}

// Company 1 under regime -160; operation types: 1 a sale (CFOP 5102, type
// 2) that calculates taxes, 2 a bonus (5910, type 4) with typed taxes, 3 a
// sale that neither calculates nor takes taxes typed in, 4 a sale whose
// CFOP is not listed. The fixed rules -1, -2, 1 and 101 come with the
// database.
class IBSCBSBanco : public testsupport::DatabaseSuite {
protected:
    void SetUp() override
    {
        DatabaseSuite::SetUp();
        testsupport::execute({
            "insert into CAD_PESSOA (ID_PESSOA, NM_PESSOA, ID_REGIME_TRIBUTARIO) values (1, 'EMPRESA', -160)",
            "insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('5102', 2)",
            "insert into FIX_CFOP (CD_CFOP, TP_FINANC_CFOP) values ('5910', 4)",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_MODELO_DOC_FISCAL, CD_CFOP, ST_CALCULAR_IMPOSTOS, ST_TRIB_IBS_CBS) values (1, '1', 'VENDA', 2, 55,"
            " '5102', 'S', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_MODELO_DOC_FISCAL, CD_CFOP, ST_CALCULAR_IMPOSTOS, ST_INFORMAR_IMPOSTOS_MANUAL, ST_TRIB_IBS_CBS,"
            " ST_DOACAO) values (2, '2', 'BONIFICACAO', 2, 55, '5910', 'N', 'S', 'S', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_MODELO_DOC_FISCAL, CD_CFOP, ST_CALCULAR_IMPOSTOS, ST_TRIB_IBS_CBS) values (3, '3', 'VENDA MANUAL', 2,"
            " 55, '5102', 'N', 'S')",
            "insert into TAB_NAT_OPERACAO (ID_NAT_OPERACAO, CD_INTERNO, NM_NATUREZA_INTERNO, ID_TP_MOV_ESTOQUE,"
            " ID_MODELO_DOC_FISCAL, CD_CFOP, ST_CALCULAR_IMPOSTOS, ST_TRIB_IBS_CBS) values (4, '4', 'SEM CFOP', 2, 55,"
            " '5999', 'S', 'S')",
            "insert into CAD_PRODUTO (ID_PRODUTO, NM_PRODUTO, DS_UNIDADE) values (10, 'PARAFUSO', 'UN')",
        });
    }

    // Document `id` of operation type `natureza` with one 1,000.00 line
    // (ICMS 180.00, PIS 16.50, COFINS 76.00), line id id * 10.
    static void documento(int id, int natureza)
    {
        testsupport::execute({
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE, ID_NAT_OPERACAO,"
                           " ID_ST_NF, DT_EMISSAO, ID_TP_MOV_ESTOQUE, ID_MODELO_DOC_FISCAL) values (%1, 1, 1, %2, 1, '2026-02-10', 2,"
                           " 55)")
                .arg(id)
                .arg(natureza),
            QStringLiteral("insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO,"
                           " NM_PRODUTO, NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, VL_TOTAL_AJUSTADO, VL_ICMS, VL_PIS,"
                           " VL_COFINS, PO_COMISSAO) values (%1, %2, 10, 'P', 1, 1, 1000, 1000, 1000, 180, 16.5, 76, 0)")
                .arg(id * 10)
                .arg(id),
        });
    }

    static QString linha(int item)
    {
        return readValue(QStringLiteral("select id_regra_ibs_cbs || '|' || id_class_trib_ibs_cbs || '|' ||"
                                        " coalesce(cast(inddoacao as varchar(5)), 'null') || '|' || st_tributado || '|' || vl_bc_ibs_cbs ||"
                                        " '|' || vl_cbs || '|' || vl_ibs_uf || '|' || vl_ibs_mun || '|' || vl_item"
                                        " from mov_nf_comercio_ibs_cbs where id_nf_comercio_item = %1")
                             .arg(item));
    }
};

TEST_F(IBSCBSBanco, RegrasFixasValoresETotais)
{
    // Sale that calculates: -1 kept; bonus with typed taxes: -2 kept; a sale
    // that takes nothing typed in ends with 1.
    documento(1, 1);
    documento(2, 2);
    documento(3, 3);
    for (int item : {10, 20, 30}) {
        fiscal::AplicarRegrasIBSCBS(trIBS(), item);
        fiscal::CalculaValoresIBSCBSDocumento(trIBS(), item / 10, {item});
    }
    EXPECT_EQ(linha(10), "-1|1|null|S|727.50|6.55|0.73|0.00|1000.00");
    EXPECT_EQ(linha(20), "-2|410999|1|N|0.00|0.00|0.00|0.00|1000.00");
    EXPECT_EQ(linha(30), "1|1|null|S|727.50|6.55|0.73|0.00|1000.00");

    // A line whose type's CFOP is not taxed in this sense gets 101.
    testsupport::execute({"update TAB_NAT_OPERACAO set CD_CFOP = '5910' where ID_NAT_OPERACAO = 3"});
    fiscal::CalculaValoresIBSCBSDocumento(trIBS(), 3, {30});
    EXPECT_EQ(readValue("select id_regra_ibs_cbs from mov_nf_comercio_ibs_cbs where id_nf_comercio_item = 30"), "101");

    // Header sums; a document without rows gets zeros.
    fiscal::AtualizaTotaisIBSCBS(trIBS(), 1);
    EXPECT_EQ(readValue("select vl_bc_ibs_cbs || '|' || vl_cbs || '|' || vl_ibs_uf || '|' || vl_ibs_mun || '|' || vl_ibs"
                        " || '|' || vl_nf_tot || '|' || vl_cred_pres_cbs from mov_nf_comercio where id_nf_comercio = 1"),
              "727.50|6.55|0.73|0.00|0.73|1000.00|0.00");
    {
        // The engine reaches the rows through the document's lines, never
        // by reading the whole table.
        platform::db::PlanRecorder planos;
        fiscal::ExcluiIBSCBSDocumento(trIBS(), 1);
        ASSERT_EQ(planos.statements().size(), 1u);
        EXPECT_TRUE(planos.fullScans({QStringLiteral("MOV_")}).empty()) << planos.statements()[0].plan.toStdString();
        EXPECT_TRUE(planos.statements()[0].plan.contains(QLatin1String("MOV_NF_COMERCIO_IBS_CBS")))
            << planos.statements()[0].plan.toStdString();
    }
    EXPECT_EQ(readValue("select count(*) from mov_nf_comercio_ibs_cbs where id_nf_comercio_item = 10"), "0");
    EXPECT_EQ(readValue("select count(*) from mov_nf_comercio_ibs_cbs where id_nf_comercio_item = 20"), "1");
    fiscal::AtualizaTotaisIBSCBS(trIBS(), 1);
    EXPECT_EQ(readValue("select vl_nf_tot || '|' || vl_cbs from mov_nf_comercio where id_nf_comercio = 1"), "0.00|0.00");
}

// A deferral the line's row holds (typed in the item's details, or
// imported) under a type that keeps the row: each tax less its deferred
// share, the deferred values written beside them and summed on the header;
// applying the rules again leaves no deferral.
TEST_F(IBSCBSBanco, DiferimentoDaLinhaSaiDoValor)
{
    documento(3, 3);
    fiscal::AplicarRegrasIBSCBS(trIBS(), 30);
    testsupport::execute({"update MOV_NF_COMERCIO_IBS_CBS set PO_DIF_UF = 40, PO_DIF_CBS = 100 where ID_NF_COMERCIO_ITEM = 30"});
    fiscal::CalculaValoresIBSCBSDocumento(trIBS(), 3, {30});
    // CBS 727.50 x 0.9 % = 6.55, all deferred; IBS 0.73 less 40 % (0.29).
    EXPECT_EQ(readValue("select vl_cbs || '|' || vl_dif_cbs || '|' || vl_ibs_uf || '|' || vl_dif_uf || '|' || vl_item"
                        " from mov_nf_comercio_ibs_cbs where id_nf_comercio_item = 30"),
              "0.00|6.55|0.44|0.29|1000.00");
    fiscal::AtualizaTotaisIBSCBS(trIBS(), 3);
    EXPECT_EQ(readValue("select vl_cbs || '|' || vl_dif_cbs || '|' || vl_dif_uf from mov_nf_comercio where id_nf_comercio = 3"),
              "0.00|6.55|0.29");
    fiscal::AplicarRegrasIBSCBS(trIBS(), 30);
    fiscal::CalculaValoresIBSCBSDocumento(trIBS(), 3, {30});
    EXPECT_EQ(readValue("select vl_cbs || '|' || vl_dif_cbs from mov_nf_comercio_ibs_cbs where id_nf_comercio_item = 30"),
              "6.55|0.00");
}

TEST_F(IBSCBSBanco, ClassificacaoDoItemEReducoes)
{
    // A rule of the product group with a 60 % CBS reduction class wins over
    // the fallback, and the row counts as classified.
    testsupport::execute({
        "insert into FIX_CLASS_TRIB_IBS_CBS (ID_CLASS_TRIB_IBS_CBS, CD_CLASS_TRIB_IBS_CBS, ID_CST_IBS_CBS,"
        " PO_RED_IBS, PO_RED_CBS, INDNFE) values (999001, '999001', 200, 100, 60, '1')",
        "insert into TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS, ID_CLASS_TRIB_IBS_CBS, PO_ALIQUOTA_IBS_UF,"
        " PO_ALIQUOTA_IBS_MUN, PO_ALIQUOTA_CBS, NO_PRIORIDADE) values (500, 999001, 0.1, 0.05, 0.9, 1)",
    });
    documento(1, 1);
    EXPECT_FALSE(fiscal::ItensClassificadosIBSCBS(trIBS(), 1).count(10));
    fiscal::AplicarRegrasIBSCBS(trIBS(), 10);
    fiscal::CalculaValoresIBSCBSDocumento(trIBS(), 1, {10});
    EXPECT_EQ(linha(10), "500|999001|null|S|727.50|2.62|0.00|0.00|1000.00");
    // The effective rates are what the reductions leave, the rates the
    // values were taken at (the NF-e's pAliqEfet).
    EXPECT_EQ(readValue("select id_cst_ibs_cbs || '|' || po_aliq_efetiva_ibs_uf || '|' || po_aliq_efetiva_ibs_mun || '|'"
                        " || po_aliq_efetiva_cbs from mov_nf_comercio_ibs_cbs where id_nf_comercio_item = 10"),
              "200|0.0000|0.0000|0.3600");
    EXPECT_TRUE(fiscal::ItensClassificadosIBSCBS(trIBS(), 1).count(10));
    EXPECT_EQ(readValue("select id_class_trib_ibs_cbs from mov_nf_comercio_ibs_cbs where id_nf_comercio_item = 10"), "999001");
    // A row without a class is there but not classified.
    testsupport::execute({"update MOV_NF_COMERCIO_IBS_CBS set ID_CLASS_TRIB_IBS_CBS = null where ID_NF_COMERCIO_ITEM = 10"});
    EXPECT_EQ(readValue("select count(*) from mov_nf_comercio_ibs_cbs where id_nf_comercio_item = 10"), "1");
    EXPECT_FALSE(fiscal::ItensClassificadosIBSCBS(trIBS(), 1).count(10));
}

// The published table says on which documents a classification may go: a
// rule naming one the NF-e may not carry (the education services, for the
// NFS-e alone) refuses Calcular of an NF-e naming the item and the
// classification, and writes nothing.
TEST_F(IBSCBSBanco, ClassificacaoForaDaNFeRecusadaPeloNome)
{
    testsupport::execute({
        "insert into TAB_REGRA_IBS_CBS (ID_REGRA_IBS_CBS, ID_CLASS_TRIB_IBS_CBS, PO_ALIQUOTA_IBS_UF,"
        " PO_ALIQUOTA_IBS_MUN, PO_ALIQUOTA_CBS, NO_PRIORIDADE) values (501, 200028, 0.1, 0, 0.9, 1)",
    });
    documento(1, 1);
    Script::clearShown();
    EXPECT_THROW(fiscal::AplicarRegrasIBSCBS(trIBS(), 10), platform::SilentAbort);
    ASSERT_FALSE(Script::shown().empty());
    EXPECT_EQ(Script::shown().back().text,
              QStringLiteral("Este documento não pode ser CALCULADO.\r\rO item 1 tem a classificação tributária do IBS/CBS"
                             " 200028 - Fornecimento dos serviços de educação (Anexo II), que não pode ser usada na NF-e"
                             " (modelo 55)."));
    EXPECT_EQ(readValue("select count(*) from mov_nf_comercio_ibs_cbs where id_nf_comercio_item = 10"), "0");
    // One the NF-e may carry (food of annex VII, 60 % off both) goes.
    testsupport::execute({"update TAB_REGRA_IBS_CBS set ID_CLASS_TRIB_IBS_CBS = 200034 where ID_REGRA_IBS_CBS = 501"});
    fiscal::AplicarRegrasIBSCBS(trIBS(), 10);
    EXPECT_EQ(readValue("select id_class_trib_ibs_cbs || '|' || id_cst_ibs_cbs || '|' || po_red_ibs || '|' || po_red_cbs"
                        " from mov_nf_comercio_ibs_cbs where id_nf_comercio_item = 10"),
              "200034|200|60.0000|60.0000");
}

// The rules and the values written together leave every row as the rules'
// write and then the values' do, on a document of mixed lines: a line with
// an old row of another rule, a line without a row (both taking a rule), a
// line that keeps its row (values only), under a type that keeps the rule
// and one whose values replace it. Each case runs on two alike documents,
// one written in two passes, the other in one.
TEST_F(IBSCBSBanco, RegraEValoresNumaEscritaComoEmDuas)
{
    auto documentoMisto = [](int id, int natureza) {
        testsupport::execute({
            QStringLiteral("insert into MOV_NF_COMERCIO (ID_NF_COMERCIO, ID_EMPRESA, ID_DESTINATARIO_REMETENTE,"
                           " ID_NAT_OPERACAO, ID_ST_NF, DT_EMISSAO, ID_TP_MOV_ESTOQUE, ID_MODELO_DOC_FISCAL)"
                           " values (%1, 1, 1, %2, 1, '2026-02-10', 2, 55)")
                .arg(id)
                .arg(natureza),
            QStringLiteral("execute block as declare j integer = 1; begin while (j <= 3) do begin"
                           " insert into MOV_NF_COMERCIO_ITEM (ID_NF_COMERCIO_ITEM, ID_NF_COMERCIO, ID_PRODUTO, NM_PRODUTO,"
                           " NO_ITEM, QT_PRODUTO, VL_UNITARIO, VL_TOTAL, VL_TOTAL_AJUSTADO, VL_ICMS, VL_PIS, VL_COFINS,"
                           " PO_COMISSAO) values (%1 * 10 + :j, %1, 10, 'P', :j, 1, 1000 * :j, 1000 * :j, 1000 * :j,"
                           " 180 * :j, 16.5, 76, 0); j = j + 1; end end")
                .arg(id),
            // The first line's old row: another rule, rates and values.
            QStringLiteral("insert into MOV_NF_COMERCIO_IBS_CBS (ID_NF_COMERCIO_ITEM, ID_REGRA_IBS_CBS, ST_TRIBUTADO,"
                           " PO_ALIQUOTA_IBS_UF, PO_ALIQUOTA_CBS, VL_BC_IBS_CBS, VL_CBS, VL_ITEM, COMPET_APUR)"
                           " values (%1 * 10 + 1, -2, 'N', 7, 7, 1, 1, 1, '2025-01')")
                .arg(id),
        });
    };
    auto linhas = [](int id) {
        QStringList r;
        for (int j = 1; j <= 3; ++j)
            r << readValue(QStringLiteral(
                               "select coalesce(id_regra_ibs_cbs || '', '-') || '|' || coalesce(id_class_trib_ibs_cbs || '', '-')"
                               " || '|' || coalesce(inddoacao || '', '-') || '|' || coalesce(st_tributado, '-') || '|'"
                               " || coalesce(po_aliquota_ibs_uf || '', '-') || '|' || coalesce(po_aliquota_cbs || '', '-')"
                               " || '|' || coalesce(po_aliq_efetiva_cbs || '', '-') || '|' || coalesce(id_cst_ibs_cbs || '', '-')"
                               " || '|' || coalesce(po_dif_uf || '', '-') || '|' || coalesce(vl_dif_uf || '', '-') || '|'"
                               " || coalesce(nr_item_dfe_ref || '', '-') || '|' || coalesce(compet_apur, '-') || '|'"
                               " || coalesce(vl_bc_ibs_cbs || '', '-') || '|' || coalesce(vl_ibs_uf || '', '-') || '|'"
                               " || coalesce(vl_ibs_mun || '', '-') || '|' || coalesce(vl_cbs || '', '-') || '|'"
                               " || coalesce(vl_item || '', '-') from mov_nf_comercio_ibs_cbs where id_nf_comercio_item = %1")
                               .arg(id * 10 + j));
        return r;
    };
    struct Caso {
        int natureza;
        const char* regraFinal;  // the rule every line ends with
    };
    int id = 100;
    for (const Caso& c : {Caso{1, "-1|"}, Caso{3, "1|"}}) {
        SCOPED_TRACE(c.natureza);
        const int emDuas = ++id, numa = ++id;
        for (int doc : {emDuas, numa}) {
            documentoMisto(doc, c.natureza);
            // The third line has its row from an earlier calculation.
            fiscal::AplicarRegrasIBSCBSItens(trIBS(), doc, {doc * 10 + 3});
        }
        fiscal::AplicarRegrasIBSCBSItens(trIBS(), emDuas, {emDuas * 10 + 1, emDuas * 10 + 2});
        fiscal::CalculaValoresIBSCBSDocumento(trIBS(), emDuas, {emDuas * 10 + 1, emDuas * 10 + 2, emDuas * 10 + 3});
        const fiscal::RegrasIBSCBSLinhas regras = fiscal::RegrasIBSCBSItens(trIBS(), numa, {numa * 10 + 1, numa * 10 + 2});
        // Nothing is written before the values are.
        EXPECT_EQ(readValue(QStringLiteral("select count(*) from mov_nf_comercio_ibs_cbs where id_nf_comercio_item = %1")
                                .arg(numa * 10 + 2)),
                  "0");
        fiscal::CalculaValoresIBSCBSDocumento(trIBS(), numa, {numa * 10 + 1, numa * 10 + 2, numa * 10 + 3}, regras);
        const QStringList esperadas = linhas(emDuas);
        EXPECT_EQ(linhas(numa), esperadas);
        for (const QString& l : esperadas) {
            EXPECT_TRUE(l.startsWith(QLatin1String(c.regraFinal))) << l.toStdString();
            EXPECT_FALSE(l.endsWith(QLatin1String("|0.00"))) << l.toStdString();
        }
    }
}

TEST_F(IBSCBSBanco, SemCFOPRecusaNomeandoALinhaSemGravar)
{
    documento(4, 4);
    EXPECT_THROW(fiscal::AplicarRegrasIBSCBS(trIBS(), 40), platform::SilentAbort);
    ASSERT_EQ(Script::shown().size(), 1u);
    EXPECT_TRUE(Script::shown().back().text.contains(QStringLiteral("O item 1 ")));
    EXPECT_EQ(readValue("select count(*) from mov_nf_comercio_ibs_cbs"), "0");
}

}  // namespace
