#include "commercial/UnDescontoOperacao.h"
#include "shared/UnSituacaoDocumento.h"

#include "commercial/UnAcessoDados.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"

#include <vector>

using platform::Decimal;
using platform::db::dec;
using platform::db::Rows;

namespace commercial {

namespace {

const Decimal kCemDesconto(100);

// p % of `base` at four places.
Decimal descPorcentagemDe(Decimal base, Decimal porcentagem) { return shared::proportionRoundedHalfUp(base, porcentagem, kCemDesconto, 4); }

// The value of a discount typed as a percentage: cut to cents after adding 0.001.
Decimal descValorDaPorcentagem(Decimal base, Decimal porcentagem) { return TruncaDuasCasas(descPorcentagemDe(base, porcentagem)); }

// The percentage a value is of `base`, two places.
Decimal descPorcentagemDoValor(Decimal valor, Decimal base) { return shared::proportionRoundedHalfUp(valor, kCemDesconto, base, 2); }

// The result once both values are known; nothing when they pass the gross value.
std::optional<ResultadoDesconto> descFecha(ColunasDesconto c, Decimal bruto, Decimal referencia, int casasPorcentagem,
                                       bool* acimaDoLimite)
{
    if (acimaDoLimite)
        *acimaDoLimite = false;
    if (c.vl1 + c.vl2 > bruto) {
        if (acimaDoLimite)
            *acimaDoLimite = true;
        return std::nullopt;
    }
    ResultadoDesconto r;
    r.colunas = std::move(c);
    r.total = r.colunas.vl1 + r.colunas.vl2;
    r.liquido = bruto - r.total;
    if (referencia > Decimal())
        r.porcentagem = shared::proportionRoundedHalfUp(r.total, kCemDesconto, referencia, casasPorcentagem);
    return r;
}

}  // namespace

bool PorcentagemDescontoValida(Decimal porcentagem) { return porcentagem >= Decimal() && porcentagem <= kCemDesconto; }

std::optional<ResultadoDesconto> CalculaDesconto1(const ColunasDesconto& c, Decimal bruto, Decimal referencia,
                                                  bool* acimaDoLimite)
{
    if (bruto <= Decimal())
        return std::nullopt;
    ColunasDesconto n = c;
    n.vl1 = descValorDaPorcentagem(bruto, c.po1);
    n.vl2 = descValorDaPorcentagem(bruto - n.vl1, c.po2);
    return descFecha(n, bruto, referencia, 3, acimaDoLimite);
}

std::optional<ResultadoDesconto> CalculaDesconto2(const ColunasDesconto& c, Decimal bruto, Decimal referencia,
                                                  bool* acimaDoLimite)
{
    if (bruto <= Decimal())
        return std::nullopt;
    ColunasDesconto n = c;
    n.vl2 = descValorDaPorcentagem(bruto - c.vl1, c.po2);
    return descFecha(n, bruto, referencia, 3, acimaDoLimite);
}

std::optional<ResultadoDesconto> CalculaPorcentagem1(const ColunasDesconto& c, Decimal bruto, Decimal referencia,
                                                     bool* acimaDoLimite)
{
    if (bruto <= Decimal())
        return std::nullopt;
    ColunasDesconto n = c;
    if (c.tipo1 == QLatin1String("V")) {
        n.po1 = descPorcentagemDoValor(c.vl1, bruto);
    } else {
        n.vl1 = descValorDaPorcentagem(bruto, c.po1);
    }
    n.vl2 = descValorDaPorcentagem(bruto - n.vl1, c.po2);
    return descFecha(n, bruto, referencia, 2, acimaDoLimite);
}

std::optional<ResultadoDesconto> CalculaPorcentagem2(const ColunasDesconto& c, Decimal bruto, Decimal referencia,
                                                     bool* acimaDoLimite)
{
    if (bruto <= Decimal())
        return std::nullopt;
    ColunasDesconto n = c;
    const Decimal restante = bruto - c.vl1;
    if (c.tipo2 == QLatin1String("V")) {
        if (restante > Decimal())
            n.po2 = descPorcentagemDoValor(c.vl2, restante);
    } else {
        n.vl2 = descValorDaPorcentagem(restante, c.po2);
    }
    return descFecha(n, bruto, referencia, 2, acimaDoLimite);
}

ResultadoDesconto ResumoDesconto(const ColunasDesconto& c, Decimal bruto, Decimal referencia)
{
    ResultadoDesconto r;
    r.colunas = c;
    r.total = c.vl1 + c.vl2;
    r.liquido = referencia - r.total;
    (void)bruto;
    if (referencia > Decimal())
        r.porcentagem = shared::proportionRoundedHalfUp(r.total, kCemDesconto, referencia, 3);
    return r;
}

Decimal TotalProdutosOperacao(int idNfComercio)
{
    return platform::db::scalarOr<Decimal>(
        transacaoTelas(), QStringLiteral("select sum(vl_total) from mov_nf_comercio_item where id_nf_comercio = :id"),
        {{QStringLiteral("id"), idNfComercio}}, Decimal());
}

Decimal TotalServicosOperacao(int idNfComercio)
{
    return platform::db::scalarOr<Decimal>(
        transacaoTelas(),
        QStringLiteral("select sum(vl_total_servico) from mov_nf_comercio_servico where id_nf_comercio = :id"),
        {{QStringLiteral("id"), idNfComercio}}, Decimal());
}

void DistribuiDescontoProdutos(int idNfComercio)
{
    using platform::ui::refuse;
    auto& tr = transacaoTelas();
    // Everything is read and checked first: a refusal leaves the forms'
    // transaction as it was.
    Rows h = platform::db::open(tr,
                                QStringLiteral("select id_st_nf, vl_produtos, vl_desc1, vl_desc2 from mov_nf_comercio"
                                               " where id_nf_comercio = :id"),
                                {{QStringLiteral("id"), idNfComercio}});
    if (h.eof())
        return;
    if (h["ID_ST_NF"].asInteger() != 2)
        refuse(QStringLiteral("Para distribuir o desconto o documento precisar estar na situação CALCULADO"));
    const Decimal produtos = h["VL_PRODUTOS"].asDecimal();
    const Decimal desconto = h["VL_DESC1"].asDecimal() + h["VL_DESC2"].asDecimal();
    if (desconto.isZero())
        refuse(QStringLiteral("Não existe desconto para distribuir nos produtos"));
    if (produtos <= Decimal())
        refuse(QStringLiteral("O documento não tem valor de produtos sobre o qual distribuir o desconto. Calcule o"
                              " documento novamente."));
    const Decimal liquido = produtos - desconto;

    struct Linha {
        int id;
        Decimal quantidade;
        Decimal total;
    };
    std::vector<Linha> linhas;
    for (Rows r = platform::db::stream(tr,
                                       QStringLiteral("select id_nf_comercio_item, no_item, nm_produto, qt_produto,"
                                                      " vl_total from mov_nf_comercio_item where id_nf_comercio = :id"
                                                      " order by id_nf_comercio_item"),
                                       {{QStringLiteral("id"), idNfComercio}});
         !r.eof(); r.next()) {
        const Decimal quantidade = r["QT_PRODUTO"].asDecimal();
        if (quantidade.isZero())
            refuse(QStringLiteral("O produto \"%1\" (item %2) está com a quantidade zerada: o desconto não pode ser"
                                  " distribuído. Corrija a quantidade e calcule o documento novamente.")
                       .arg(r["NM_PRODUTO"].asString().trimmed())
                       .arg(r["NO_ITEM"].asInteger()));
        linhas.push_back({r["ID_NF_COMERCIO_ITEM"].asInteger(), quantidade, r["VL_TOTAL"].asDecimal()});
    }

    Decimal soma;
    for (Linha& l : linhas) {
        l.total = shared::proportionRoundedHalfUp(l.total, liquido, produtos, 2);
        soma += l.total;
    }
    if (!linhas.empty())
        linhas.back().total += liquido - soma;
    soma = liquido;

    platform::db::UnitOfWork unidade(tr, {});
    platform::db::MergeBatch lote(tr, QStringLiteral("MOV_NF_COMERCIO_ITEM"),
                                  {{QStringLiteral("ID_NF_COMERCIO_ITEM"), QStringLiteral("integer")},
                                   {QStringLiteral("VL_TOTAL"), QStringLiteral("numeric(18,2)")},
                                   {QStringLiteral("VL_UNITARIO"), QStringLiteral("numeric(18,4)")}},
                                  false);
    for (const Linha& l : linhas)
        lote.add({l.id, dec(l.total), dec(shared::proportionRoundedHalfUp(l.total, Decimal(1), l.quantidade, 4))});
    lote.send();
    platform::db::exec(tr,
                       QStringLiteral("update mov_nf_comercio set vl_produtos = :soma, vl_desc1 = 0,"
                                      " vl_desc2 = 0, po_desconto_1 = 0, po_desconto_2 = 0 where id_nf_comercio = :id"),
                       {{QStringLiteral("soma"), dec(soma)}, {QStringLiteral("id"), idNfComercio}});
    shared::GravaSituacaoDocumento(tr, idNfComercio, 1);
    unidade.commit();
}

}  // namespace commercial
