#include "stock/UnEstoqueDisponivel.h"
#include "shared/UnSituacaoDocumento.h"
#include "shared/UnDatas.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"

#include <optional>

namespace stock {

using platform::Decimal;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

Decimal decimalDisponivel(Transaction& tr, const QString& sql, const Params& p)
{
    const Rows r = platform::db::open(tr, sql, p);
    return r.eof() || r[0].isNull() ? Decimal() : r[0].asDecimal();
}

Decimal estoqueHoje(Transaction& tr, int idProduto)
{
    return decimalDisponivel(tr, QStringLiteral("select estoqueatual from retorna_posicao_estoque(null, :p, ") + shared::hojeSql() + QStringLiteral(", 4)"),
                             {{QStringLiteral("p"), idProduto}});
}

// The product's items on documents of a stock type, through the items'
// product index.
Decimal pendente(Transaction& tr, int idProduto, int tipo)
{
    return decimalDisponivel(tr, QStringLiteral("select sum(mci.qt_produto) from mov_nf_comercio_item mci"
                                                " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                                                " where mci.id_produto = :p and mc.id_tp_mov_estoque = :t"),
                             {{QStringLiteral("p"), idProduto}, {QStringLiteral("t"), tipo}});
}

}  // namespace

EstoqueDisponivelItem LeEstoqueDisponivel(Transaction& tr, int idProduto, int idNfComercioItem)
{
    EstoqueDisponivelItem e;
    {
        const Rows r = platform::db::open(tr, QStringLiteral("select cp.ds_unidade, mci.nm_produto from mov_nf_comercio_item mci"
                                                             " inner join cad_produto cp on (cp.id_produto = mci.id_produto)"
                                                             " where mci.id_nf_comercio_item = :i"),
                                          {{QStringLiteral("i"), idNfComercioItem}});
        if (!r.eof()) {
            e.unidade = r[0].asString().trimmed();
            e.nomeProduto = r[1].asString().trimmed();
        }
    }
    e.atual = estoqueHoje(tr, idProduto);
    e.saidasPendentes = pendente(tr, idProduto, 4);
    e.disponivel = e.atual - e.saidasPendentes;
    e.entradasPendentes = pendente(tr, idProduto, 3);
    // Each raw material's stock over the quantity one unit uses; the
    // smallest is what could be made.
    std::optional<Decimal> montagem;
    std::vector<std::pair<int, Decimal>> materias;
    for (Rows r = platform::db::stream(tr, QStringLiteral("select id_materia_prima, qt_utilizada from tab_produto_materia_prima"
                                                          " where id_produto = :p and qt_utilizada > 0"),
                                       {{QStringLiteral("p"), idProduto}});
         !r.eof(); r.next())
        materias.emplace_back(r[0].asInteger(), r[1].asDecimal());
    for (const auto& [materia, qt] : materias) {
        const Decimal possivel = estoqueHoje(tr, materia) / qt;
        if (!montagem || possivel < *montagem)
            montagem = possivel;
    }
    e.montagem = montagem.value_or(Decimal());
    e.final = e.disponivel + e.entradasPendentes + e.montagem;
    return e;
}

EstoqueDisponivelItem LeEstoqueDisponivel(int idProduto, int idNfComercioItem)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    return LeEstoqueDisponivel(tr, idProduto, idNfComercioItem);
}

bool AlteraQuantidadeItem(platform::db::Database& database, int idNfComercio, int idNfComercioItem, const Decimal& anterior,
                          const Decimal& nova)
{
    if (nova == anterior)
        return false;
    if (nova <= Decimal())
        platform::ui::refuse(QStringLiteral("A quantidade deve ser maior que zero."));
    Transaction tr(&database, Transaction::EndAction::Rollback);
    try {
        const Rows d = platform::db::open(tr, QStringLiteral("select mc.id_st_nf, mci.vl_unitario from mov_nf_comercio_item mci"
                                                             " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                                                             " where mci.id_nf_comercio_item = :i and mc.id_nf_comercio = :d"),
                                          {{QStringLiteral("i"), idNfComercioItem}, {QStringLiteral("d"), idNfComercio}});
        if (d.eof())
            platform::ui::refuse(QStringLiteral("O item não foi encontrado no documento."));
        const int situacao = d[0].asInteger();
        if (situacao == 4 || situacao == 7)
            platform::ui::refuse(QStringLiteral("Este documento está cancelado ou excluído e não pode ser alterado."));
        const Decimal total = ::Arredonda(d[1].isNull() ? Decimal() : d[1].asDecimal() * nova, 2);
        shared::GravaSituacaoDocumento(tr, idNfComercio, 1);
        platform::db::exec(tr, QStringLiteral("update mov_nf_comercio_item set qt_produto = :q, vl_total = :t"
                                              " where id_nf_comercio_item = :i"),
                           {{QStringLiteral("q"), platform::db::dec(nova)},
                            {QStringLiteral("t"), platform::db::dec(total)},
                            {QStringLiteral("i"), idNfComercioItem}});
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }
    return true;
}

bool AlteraQuantidadeItem(int idNfComercio, int idNfComercioItem, const Decimal& anterior, const Decimal& nova)
{
    return AlteraQuantidadeItem(shared::mainConnection().IBDezeridi, idNfComercio, idNfComercioItem, anterior, nova);
}

}  // namespace stock
