#include "reports/UnRelCustoEntradas.h"

#include "shared/UnNumeros.h"

namespace reports::custoentradas {

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;

std::vector<LinhaCustoEntrada> LeCustoEntradas(platform::db::Transaction& tr, const FiltroCustoEntradas& f)
{
    // The documents of the period are found through their stock date ("+ 0":
    // never the other way round, from every item); the product, the operation type and its class may be missing.
    QString sql = QStringLiteral(
        "select tno.id_classe_operacao, tco.ds_classe_operacao, cp.nm_produto, cp.cd_produto,"
        " sum(mci.qt_produto), sum(mci.vl_custo_real)"
        " from mov_nf_comercio mc"
        " inner join mov_nf_comercio_item mci on (mci.id_nf_comercio = mc.id_nf_comercio + 0)"
        " left join cad_produto cp on (cp.id_produto = mci.id_produto)"
        " left join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
        " left join tab_classe_operacao tco on (tco.id_classe_operacao = tno.id_classe_operacao)"
        " where mc.id_tp_mov_estoque = 1 and mc.dt_saida_entrada between :inicial and :final");
    Params p{{"inicial", f.inicial}, {"final", f.final}};
    if (f.empresa) {
        sql += QStringLiteral(" and mc.id_empresa = :empresa");
        p.emplace_back("empresa", *f.empresa);
    }
    sql += QStringLiteral(" group by cp.nm_produto, cp.cd_produto, tno.id_classe_operacao, tco.ds_classe_operacao"
                          " order by tco.ds_classe_operacao, cp.nm_produto, tno.id_classe_operacao, cp.cd_produto");
    std::vector<LinhaCustoEntrada> r;
    for (Rows q = platform::db::stream(tr, sql, p); q; q.next()) {
        LinhaCustoEntrada l;
        l.idClasse = q[0].isNull() ? 0 : q[0].asInteger();
        l.classe = q[1].asString().trimmed();
        l.nmProduto = q[2].asString().trimmed();
        l.cdProduto = q[3].asString().trimmed();
        l.qtde = q[4].asDecimal();
        l.custoTotal = Arredonda(q[5].asDecimal(), 4);
        if (!l.qtde.isZero())
            l.custoReal = l.custoTotal / l.qtde;
        r.push_back(std::move(l));
    }
    return r;
}

QString NomeClasseCustoEntrada(const QString& classe)
{
    return classe.trimmed().isEmpty() ? QStringLiteral("<Não Informado>") : classe.trimmed();
}

}  // namespace reports::custoentradas
