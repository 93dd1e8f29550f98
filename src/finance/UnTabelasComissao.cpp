#include "finance/UnTabelasComissao.h"

#include "platform/db/Sql.h"

namespace finance {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

std::optional<QString> FaixaPrecoProduto(Transaction& tr, int idProduto, Decimal preco)
{
    Rows r = platform::db::open(tr,
                                QStringLiteral("select first 1 upper(trim(ds_faixa_preco)) from tab_faixa_preco where id_produto = :produto"
                                               " and vl_faixa_preco <= :preco order by vl_faixa_preco desc"),
                                {{QStringLiteral("produto"), idProduto}, {QStringLiteral("preco"), platform::db::dec(preco)}});
    if (r.eof())
        return std::nullopt;
    return r[0].asString();
}

std::optional<Decimal> ComissaoPorFaixa(Transaction& tr, int idTabela, const QString& faixa)
{
    Rows r = platform::db::open(tr,
                                QStringLiteral("select first 1 po_comissao from tab_comissao_vendedor_faixa where id_comissao_vendedor = :tabela"
                                               " and upper(trim(ds_faixa_preco)) = :faixa order by id_comissao_vendedor_faixa"),
                                {{QStringLiteral("tabela"), idTabela}, {QStringLiteral("faixa"), faixa.trimmed().toUpper()}});
    if (r.eof())
        return std::nullopt;
    return r[0].asDecimal();
}

std::optional<Decimal> ComissaoCondicaoPagto(Transaction& tr, int idEmpresa, int idVendedor, int idPlanoPagto, Decimal poDesconto)
{
    if (idEmpresa == 0)
        return std::nullopt;
    struct Busca {
        bool vendedor, plano;
    };
    for (const Busca b : {Busca{true, true}, Busca{true, false}, Busca{false, true}, Busca{false, false}}) {
        if ((b.vendedor && idVendedor == 0) || (b.plano && idPlanoPagto == 0))
            continue;
        const QString sql = QStringLiteral("select first 1 po_comissao from tab_comissao_cond_pagto where id_empresa = :empresa")
                            + (b.vendedor ? QStringLiteral(" and id_vendedor = :vendedor") : QStringLiteral(" and id_vendedor is null"))
                            + (b.plano ? QStringLiteral(" and id_plano_pagto = :plano") : QStringLiteral(" and id_plano_pagto is null"))
                            + QStringLiteral(" and po_desconto_max >= :desconto order by po_desconto_max, id_comissao_cond_pagto");
        platform::db::Params p{{QStringLiteral("empresa"), idEmpresa}, {QStringLiteral("desconto"), platform::db::dec(poDesconto)}};
        if (b.vendedor)
            p.push_back({QStringLiteral("vendedor"), idVendedor});
        if (b.plano)
            p.push_back({QStringLiteral("plano"), idPlanoPagto});
        Rows r = platform::db::open(tr, sql, p);
        if (!r.eof())
            return r[0].asDecimal();
    }
    return std::nullopt;
}

Decimal ComissaoPorFabricante(Transaction& tr, int idEmpresa, int idPessoa, int idFabricante)
{
    // The manufacturer's row sorts before the row without one.
    Rows r = platform::db::open(tr,
                                QStringLiteral("select first 1 po_comissao from tab_comissao_por_vendedor where id_empresa = :empresa"
                                               " and id_vendedor = :pessoa and (id_fabricante = :fabricante or id_fabricante is null)"
                                               " order by id_fabricante nulls last, id_comissao_por_vendedor"),
                                {{QStringLiteral("empresa"), idEmpresa},
                                 {QStringLiteral("pessoa"), idPessoa},
                                 {QStringLiteral("fabricante"), idFabricante}});
    return r.eof() ? Decimal() : r[0].asDecimal();
}

}  // namespace finance
