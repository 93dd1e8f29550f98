/*
 * Writes the items workbook with a single query. The from and where text comes from
 * FiltroOperacoesDiaria, the item and product joins are spliced into it, and the select list is
 * built from kColunasItem. That same table then goes to EscrevePlanilhaDiaria with the query, so
 * what is selected and how it is written stay in step. The filter's aliases mc and nat are a
 * contract: the text added here relies on mc.
 */
#include "integrations/UnPlanilhaItensDiaria.h"

#include "integrations/UnPlanilhaOperacoesDiaria.h"
#include "platform/db/Sql.h"

#include <iterator>

namespace integrations {

namespace {

using C = CelulaDiaria;

// Columns 1 to 39 in order.
const ColunaDiaria kColunasItem[] = {
    {"mci.id_nf_comercio", C::Texto},
    {"prd.cd_produto", C::Apostrofo},
    {"mci.qt_produto", C::Texto},
    {"mci.vl_unitario", C::Valor},
    {"mci.vl_desconto", C::Valor},
    {"mci.vl_unit_tabela", C::Valor},
    {"mci.vl_custo_venda", C::Valor},
    {"mci.id_origem_merc", C::Texto},  // 8
    {"mci.id_tribut_icms", C::Texto},
    {"mci.po_aliq_icms", C::Valor},  // 10
    {"mci.po_reducao_icms", C::Valor},
    {"mci.vl_base_total_icms", C::Valor},
    {"mci.vl_icms", C::Valor},
    {"mci.vl_base_icms_subst", C::Valor},
    {"mci.vl_icms_subst", C::Valor},
    {"mci.po_aliq_ipi", C::Valor},
    {"mci.vl_base_ipi", C::Valor},
    {"mci.vl_ipi", C::Valor},
    {"mci.po_comissao", C::Valor},
    {"mci.ct_revendedor", C::Texto},  // 20
    {"mci.vl_custo_real", C::Valor},
    {"mci.cd_situacao_tributaria", C::Apostrofo},
    {"mci.nm_produto", C::Apostrofo},
    {"mci.vl_total_ajustado", C::Valor},
    {"mci.vl_total", C::Valor},
    {"mci.no_cfop", C::Texto},  // 26
    {"mci.vl_base_isento_icms", C::Valor},
    {"mci.vl_base_outras_icms", C::Valor},
    {"mci.vl_base_isento_ipi", C::Valor},
    {"mci.vl_base_outras_ipi", C::Valor},
    {"mci.po_val_agregado", C::Valor},
    {"mci.po_icms_subst", C::Valor},
    {"mci.cd_cfop", C::Texto},  // 33
    {"mci.vl_frete_ajustado", C::Valor},
    {"mci.vl_seguro_ajustado", C::Valor},
    {"mci.vl_outras_ajustado", C::Valor},
    {"mci.vl_desconto_ajustado", C::Valor},
    {"mci.st_manter_comissao", C::Texto},
    {"coalesce(mci.id_centro_custo, 0)", C::Inteiro},  // 39
};
// Guards the count only: two swapped entries still compile and trade their workbook columns, so a
// new field has to keep the order the receiver expects.
static_assert(std::size(kColunasItem) == 39);

}  // namespace

int GeraPlanilhaProdutosOperacoes(platform::db::Transaction& tr, const FiltroExportacao& filtro, const QString& caminho,
                                  const ProgressoPlanilha& progresso)
{
    QString origem = FiltroOperacoesDiaria(filtro);
    // The joins must land before the first " where ", since SQL takes no join after it. The item
    // join is inner, so an operation without items gives no row; the product join is left, so an
    // item whose product is not found still gets its row, without a code.
    origem.insert(origem.indexOf(QStringLiteral(" where ")),
                  QStringLiteral(" inner join mov_nf_comercio_item mci on mci.id_nf_comercio = mc.id_nf_comercio"
                                 " left join cad_produto prd on prd.id_produto = mci.id_produto"));
    const QString sql = QStringLiteral("select ") + ListaColunasDiaria(kColunasItem, int(std::size(kColunasItem))) + origem
                        + QStringLiteral(" order by mc.dt_saida_entrada, mc.id_nf_comercio, mci.id_nf_comercio_item");
    return EscrevePlanilhaDiaria(tr, sql, {{QStringLiteral("inicio"), filtro.inicio.date()}}, kColunasItem,
                                 int(std::size(kColunasItem)), caminho, progresso);
}

}  // namespace integrations
