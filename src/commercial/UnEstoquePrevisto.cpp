#include "commercial/UnEstoquePrevisto.h"

#include "commercial/UnAcessoDados.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnValorUnico.h"

#include <QtDebug>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

using platform::Decimal;
using platform::db::dec;
using platform::db::Rows;
using platform::db::Transaction;
using shared::mainConnection;

namespace {

// Runs the writes of one update as a unit inside the forms' transaction: a
// failure rolls back to the savepoint, so nothing of this update stays and
// whatever the forms had pending is untouched; success commits everything,
// as the forms expect after these routines.
template <class Trabalho>
void emUmaUnidade(Trabalho&& trabalho)
{
    exec(commercial::transacaoTelas(), QStringLiteral("savepoint ERP_ESTOQUE_PREVISTO"));
    try {
        trabalho();
    } catch (...) {
        try {
            exec(commercial::transacaoTelas(), QStringLiteral("rollback to savepoint ERP_ESTOQUE_PREVISTO"));
        } catch (const std::exception& e) {
            // The first failure is the one worth reporting; this one only
            // goes to the log.
            qWarning("forecast stock: rollback to savepoint failed: %s", e.what());
        }
        throw;
    }
    exec(commercial::transacaoTelas(), QStringLiteral("release savepoint ERP_ESTOQUE_PREVISTO only"));
    commercial::transacaoTelas().commitWork();
}

// An item of an order whose pending quantities are kept.
struct ItemPedido {
    int id = 0;
    int produto = 0;
    int tipo = 0;  // the operation type's stock movement kind, 3 or 4
    Decimal quantidade;
};

// Items without a term get the term 0; items without a planned date get the
// issue date plus the first item's term (not their own).
void preencheDatasPrevistas(int idNfComercio)
{
    QDate emissao;
    int prazo = 0;
    {
        Rows primeiro = firstRow(commercial::transacaoTelas(),
                                 QStringLiteral("select first 1 mc.dt_emissao, coalesce(mci.qt_dias_prazo_entrega, 0) as prazo"
                                                " from mov_nf_comercio mc"
                                                " inner join mov_nf_comercio_item mci on (mci.id_nf_comercio = mc.id_nf_comercio)"
                                                " where mc.id_nf_comercio = :doc order by mci.id_nf_comercio_item"),
                                 {{"doc", idNfComercio}});
        if (primeiro.eof())
            return;
        emissao = primeiro[0].asDate();
        prazo = primeiro[1].asInteger();
    }

    exec(commercial::transacaoTelas(),
         QStringLiteral("update mov_nf_comercio_item set qt_dias_prazo_entrega = 0"
                        " where id_nf_comercio = :doc and qt_dias_prazo_entrega is null"),
         {{"doc", idNfComercio}});
    exec(commercial::transacaoTelas(),
         QStringLiteral("update mov_nf_comercio_item set dt_mov_previsto = :data"
                        " where id_nf_comercio = :doc and dt_mov_previsto is null"),
         {{"data", emissao.addDays(prazo)}, {"doc", idNfComercio}});
}

// The items of the operation when they count for forecast stock: an order
// (type of kind 3 or 4), not returned, in status 3 or 5. By product, then
// planned date.
std::vector<ItemPedido> leItensQueContam(int idNfComercio)
{
    std::vector<ItemPedido> itens;
    for (Rows q = open(commercial::transacaoTelas(),
                       QStringLiteral("select mci.id_nf_comercio_item, mci.id_produto, tno.id_tp_mov_estoque, mci.qt_produto"
                                      " from mov_nf_comercio_item mci"
                                      " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                                      " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                      " where mci.id_nf_comercio = :doc"
                                      " and coalesce(mc.st_devolvido, 'N') <> 'S' and mc.id_st_nf in (3, 5)"
                                      " and tno.id_tp_mov_estoque in (3, 4)"
                                      " order by mci.id_produto, mci.dt_mov_previsto, mci.id_nf_comercio_item"),
                       {{"doc", idNfComercio}});
         !q.eof(); q.next())
        itens.push_back({q[0].asInteger(), q[1].asInteger(), q[2].asInteger(), q[3].asDecimal()});
    return itens;
}

// What real movements made from the order moved of the product: the first
// group's sum (by stock kind), or nothing when no such movement exists.
std::optional<Decimal> quantidadeMovimentada(int idPedido, int idProduto)
{
    Rows q = firstRow(commercial::transacaoTelas(),
                      QStringLiteral("select sum(mci.qt_produto)"
                                     " from mov_nf_comercio_item mci"
                                     " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                                     " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                     " where mc.id_doc_origem = :pedido and mci.id_produto = :produto"
                                     " and coalesce(mc.st_devolvido, 'N') <> 'S' and mc.id_st_nf in (3, 5)"
                                     " and tno.id_tp_mov_estoque in (1, 2)"
                                     " group by mci.id_produto, tno.id_tp_mov_estoque"
                                     " order by tno.id_tp_mov_estoque"),
                      {{"pedido", idPedido}, {"produto", idProduto}});
    if (q.eof())
        return std::nullopt;
    return q[0].asDecimal();
}

void gravaPendencia(const ItemPedido& item, Decimal entrega)
{
    exec(commercial::transacaoTelas(),
         QStringLiteral("update mov_nf_comercio_item set qt_entrega_pendente = :entrega, qt_mov_pendente = :mov"
                        " where id_nf_comercio_item = :item"),
         {{"entrega", dec(entrega)}, {"mov", dec(item.tipo == 3 ? entrega : -entrega)}, {"item", item.id}});
}

// The quantity moved fills the product's items in planned-date order; an
// item it does not reach keeps its full pending quantity. What is left after
// the last item (more moved than ordered) shows as a negative delivery
// pending on that item; it never passes to another product.
void distribuiMovimentado(std::vector<ItemPedido>::const_iterator inicio, std::vector<ItemPedido>::const_iterator fim,
                          int idPedido)
{
    const std::optional<Decimal> movimentado = quantidadeMovimentada(idPedido, inicio->produto);
    if (!movimentado)
        return;
    Decimal sobra = movimentado->abs();
    for (auto item = inicio; item != fim; ++item) {
        if (sobra.isZero())
            continue;
        const Decimal pendente = item->quantidade - sobra;
        if (pendente > Decimal()) {
            gravaPendencia(*item, pendente);
            sobra = Decimal();
        } else {
            gravaPendencia(*item, Decimal());
            sobra = pendente.abs();
        }
    }
    if (sobra > Decimal())
        exec(commercial::transacaoTelas(),
             QStringLiteral("update mov_nf_comercio_item set qt_entrega_pendente = :entrega where id_nf_comercio_item = :item"),
             {{"entrega", dec(-sobra)}, {"item", std::prev(fim)->id}});
}

}  // namespace

bool commercial::ControlaEstoquePrevisto(Transaction& tr)
{
    return scalarOr<QString>(tr, QStringLiteral("select first 1 st_controlar_estoque_previsto from tab_parametro"), {},
                             QString())
           == QLatin1String("S");
}

void AtualizaEstoquePrevistoDocumento(int idNfComercio)
{
    if (!commercial::ControlaEstoquePrevisto(commercial::transacaoTelas()))
        return;
    bool temOrigem = false;
    int origem = 0, tipo = 0;
    if (Rows operacao = firstRow(commercial::transacaoTelas(),
                                 QStringLiteral("select mc.id_doc_origem, mc.st_devolvido, mc.id_tp_mov_estoque"
                                                " from mov_nf_comercio mc where mc.id_nf_comercio = :doc"),
                                 {{"doc", idNfComercio}})) {
        temOrigem = !operacao[0].isNull();
        origem = operacao[0].asInteger();
        tipo = operacao[2].asInteger();
    }

    // A real movement made from an order changes what the order still awaits.
    if ((tipo == 1 || tipo == 2) && temOrigem)
        AtualizaPendenciasItens(origem, QStringLiteral("O"));
    AtualizaPendenciasItens(idNfComercio, QStringLiteral("P"));
}

void AtualizaPendenciasItens(int idNfComercio, const QString& origem)
{
    emUmaUnidade([&] {
        // Dates first, so the items below come in their final planned order.
        if (origem == QLatin1String("P"))
            preencheDatasPrevistas(idNfComercio);

        const std::vector<ItemPedido> itens = leItensQueContam(idNfComercio);
        if (itens.empty()) {
            exec(commercial::transacaoTelas(),
                 QStringLiteral("update mov_nf_comercio_item set qt_mov_pendente = 0, qt_entrega_pendente = 0"
                                " where id_nf_comercio = :doc"),
                 {{"doc", idNfComercio}});
            return;
        }

        // Everything pending, then what was moved is taken off.
        exec(commercial::transacaoTelas(),
             QStringLiteral("update mov_nf_comercio_item set qt_entrega_pendente = coalesce(qt_produto, 0),"
                            " qt_mov_pendente = %1 where id_nf_comercio = :doc")
                 .arg(itens.front().tipo == 3 ? QStringLiteral("coalesce(qt_produto, 0)")
                                              : QStringLiteral("-coalesce(qt_produto, 0)")),
             {{"doc", idNfComercio}});

        for (auto inicio = itens.cbegin(); inicio != itens.cend();) {
            const auto fim = std::find_if(inicio, itens.cend(),
                                          [&](const ItemPedido& item) { return item.produto != inicio->produto; });
            distribuiMovimentado(inicio, fim, idNfComercio);
            inicio = fim;
        }
    });
}

void AtualizaDataPrevistaItens(int idNfComercio, const QDate& dataBase)
{
    // One statement for every item and one commit: no item's date waits for
    // somebody else's later commit.
    AtualizaDataPrevistaItens(idNfComercio, dataBase, commercial::transacaoTelas());
    commercial::transacaoTelas().commitWork();
}

void AtualizaDataPrevistaItens(int idNfComercio, const QDate& dataBase, platform::db::Transaction& tr)
{
    exec(tr,
         QStringLiteral("update mov_nf_comercio_item"
                        " set dt_mov_previsto = dateadd(coalesce(qt_dias_prazo_entrega, 0) day to cast(:base as date))"
                        " where id_nf_comercio = :doc"),
         {{"base", dataBase}, {"doc", idNfComercio}});
}

Decimal QuantidadePendenteData(int tipo, int idProduto, int idFabrica, const QDate& data)
{
    QString sql = QStringLiteral("select sum(mci.qt_mov_pendente) from mov_nf_comercio_item mci"
                                 " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)");
    if (idFabrica > 0)
        sql += QStringLiteral(" inner join cad_produto cp on (cp.id_produto = mci.id_produto)");
    sql += QStringLiteral(" where mci.id_produto = :produto and mci.dt_mov_previsto = :data");
    platform::db::Params parametros{{"produto", idProduto}, {"data", data}};
    if (idFabrica > 0) {
        sql += QStringLiteral(" and cp.id_fabrica = :fabrica");
        parametros.emplace_back(QStringLiteral("fabrica"), idFabrica);
    }
    sql += tipo == 3 ? QStringLiteral(" and mc.id_tp_mov_estoque in (3, 5) and mci.qt_mov_pendente > 0")
                     : QStringLiteral(" and mc.id_tp_mov_estoque in (4, 6) and mci.qt_mov_pendente < 0");
    return scalarOr<Decimal>(commercial::transacaoTelas(), sql, parametros, Decimal()).abs();
}
