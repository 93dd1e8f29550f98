#include "fiscal/UnDescontosCabecalho.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"

namespace fiscal {

namespace {

// A percentage of `parte` over `base`, exact, rounded to three places.
Decimal percentualDesconto(Decimal parte, Decimal base)
{
    return (parte * Decimal(100) / base).rounded(3);
}

Decimal somaDescontoBase(platform::db::Transaction& tr, const QString& sql, int id)
{
    return platform::db::scalarOr<Decimal>(tr, sql, {{QStringLiteral("id"), id}}, Decimal());
}

const QString kSomaProdutos =
    QStringLiteral("select sum(vl_total) from mov_nf_comercio_item where id_nf_comercio = :id");
const QString kSomaServicos =
    QStringLiteral("select sum(vl_total_servico) from mov_nf_comercio_servico where id_nf_comercio = :id");

}  // namespace

ParDescontos CalculaParDescontos(const ParDescontos& typed, Decimal base, bool servicos)
{
    ParDescontos r = typed;
    const Decimal zero;
    if (r.tipo1 == QStringLiteral("P"))
        r.valor1 = TruncaDuasCasas(r.percentual1 * base / Decimal(100));
    else if (servicos)
        r.percentual1 = base > zero ? percentualDesconto(r.valor1, base) : zero;
    else if (r.valor1 > zero)
        r.percentual1 = base > zero ? percentualDesconto(r.valor1, base) : zero;

    const Decimal resto = base - r.valor1;
    if (r.tipo2 == QStringLiteral("P"))
        r.valor2 = TruncaDuasCasas(r.percentual2 * resto / Decimal(100));
    else if (resto > zero && (!servicos || !r.tipo2.isEmpty()))
        r.percentual2 = percentualDesconto(r.valor2, resto);
    return r;
}

Decimal DistribuiDescontos(platform::db::Transaction& tr, int idNfComercio, int tipo, Decimal& totalDesconto)
{
    const bool servicos = tipo == 2;
    const Decimal base = Arredonda(somaDescontoBase(tr, servicos ? kSomaServicos : kSomaProdutos, idNfComercio), 2);
    // The columns of the kind: a fixed pair of lists, never from outside.
    const QString s = servicos ? QStringLiteral("_S") : QString();
    platform::db::Rows q = platform::db::open(
        tr,
        QStringLiteral("select tp_desc1%1, tp_desc2%1, coalesce(po_desconto_1%1, 0), coalesce(po_desconto_2%1, 0),"
                       " coalesce(vl_desc1%1, 0), coalesce(vl_desc2%1, 0) from mov_nf_comercio"
                       " where id_nf_comercio = :id")
            .arg(s),
        {{QStringLiteral("id"), idNfComercio}});
    if (q.eof())
        return base;
    ParDescontos typed;
    typed.tipo1 = q[0].asString().trimmed();
    typed.tipo2 = q[1].asString().trimmed();
    typed.percentual1 = q[2].asDecimal();
    typed.percentual2 = q[3].asDecimal();
    typed.valor1 = q[4].asDecimal();
    typed.valor2 = q[5].asDecimal();
    const Decimal zero;
    if (typed.valor1 > zero || typed.valor2 > zero || typed.percentual1 > zero || typed.percentual2 > zero) {
        const ParDescontos r = CalculaParDescontos(typed, base, servicos);
        platform::db::exec(tr,
                           QStringLiteral("update mov_nf_comercio set po_desconto_1%1 = :p1, po_desconto_2%1 = :p2,"
                                          " vl_desc1%1 = :v1, vl_desc2%1 = :v2 where id_nf_comercio = :id")
                               .arg(s),
                           {{QStringLiteral("p1"), platform::db::dec(r.percentual1)},
                            {QStringLiteral("p2"), platform::db::dec(r.percentual2)},
                            {QStringLiteral("v1"), platform::db::dec(r.valor1)},
                            {QStringLiteral("v2"), platform::db::dec(r.valor2)},
                            {QStringLiteral("id"), idNfComercio}});
        totalDesconto += r.valor1 + r.valor2;
    }
    platform::db::exec(tr, QStringLiteral("update mov_nf_comercio set vl_desconto = :d where id_nf_comercio = :id"),
                       {{QStringLiteral("d"), platform::db::dec(totalDesconto)}, {QStringLiteral("id"), idNfComercio}});
    return base;
}

void ValidaDescontoTotal(platform::db::Transaction& tr, int idNfComercio)
{
    const Decimal produtos = somaDescontoBase(tr, kSomaProdutos, idNfComercio);
    const Decimal servicos = somaDescontoBase(tr, kSomaServicos, idNfComercio);
    platform::db::Rows q = platform::db::open(
        tr,
        QStringLiteral("select coalesce(vl_desc1, 0) + coalesce(vl_desc2, 0), coalesce(vl_desc1_s, 0) + coalesce(vl_desc2_s, 0)"
                       " from mov_nf_comercio where id_nf_comercio = :id"),
        {{QStringLiteral("id"), idNfComercio}});
    if (q.eof())
        return;
    if (q[0].asDecimal() > produtos)
        platform::ui::refuse(QStringLiteral("O valor do desconto sobre os produtos não pode ser maior que o valor total dos"
                                            " produtos. Altere o valor do desconto."));
    if (q[1].asDecimal() > servicos)
        platform::ui::refuse(QStringLiteral("O valor do desconto sobre os serviços não pode ser maior que o valor total dos"
                                            " serviços . Altere o valor do desconto."));
}

void ValidaDescontoMaximoPrecoMinimo(platform::db::Transaction& tr, int idNfComercio)
{
    const platform::db::Params id{{QStringLiteral("id"), idNfComercio}};
    const Decimal total = somaDescontoBase(tr, kSomaProdutos, idNfComercio);
    const Decimal minimo = platform::db::scalarOr<Decimal>(
        tr,
        QStringLiteral("select sum(mci.qt_produto * cp.vl_minimo) from mov_nf_comercio_item mci"
                       " inner join cad_produto cp on (mci.id_produto = cp.id_produto) where mci.id_nf_comercio = :id"),
        id, Decimal());
    const Decimal desconto = platform::db::scalarOr<Decimal>(
        tr, QStringLiteral("select coalesce(vl_desconto, 0) from mov_nf_comercio where id_nf_comercio = :id"), id, Decimal());
    if (total - desconto >= minimo)
        return;
    if (total - minimo >= Decimal())
        platform::ui::refuse(QStringLiteral("O desconto máximo permitido para esta operação é de ")
                             + (total - minimo).toBrazilian(2, true) + QStringLiteral("."));
    platform::ui::refuse(QStringLiteral("O valor total dos produtos está ") + (minimo - total).toBrazilian(2, true)
                         + QStringLiteral(" abaixo do preço mínimo necessário."));
}

}  // namespace fiscal
