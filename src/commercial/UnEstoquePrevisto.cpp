#include "commercial/UnEstoquePrevisto.h"

#include "platform/db/Query.h"
#include "shared/MainConnection.h"
#include "shared/UnValorUnico.h"
#include "shared/UnValoresNatureza.h"

#include <QtDebug>
#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

using platform::Decimal;
using platform::db::Query;
using shared::mainConnection;
using shared::sqlId;

namespace {

using Parametros = std::initializer_list<std::pair<const char*, QVariant>>;

// A query on the forms' transaction, with its statement and parameters set.
class Consulta : public Query {
public:
    explicit Consulta(const QString& sql, Parametros parametros = {})
        : Query(&mainConnection().IBDezeridi, &mainConnection().IBTransaction)
    {
        setSql(sql);
        for (const auto& [nome, valor] : parametros)
            setParam(QLatin1String(nome), valor);
    }
};

void executa(const QString& sql, Parametros parametros = {})
{
    Consulta(sql, parametros).exec();
}

QVariant quantidade(Decimal valor) { return QVariant::fromValue(valor); }

// Runs the writes of one update as a unit inside the forms' transaction: a
// failure rolls back to the savepoint, so nothing of this update stays and
// whatever the forms had pending is untouched; success commits everything
// retaining, as the forms expect after these routines.
template <class Trabalho>
void emUmaUnidade(Trabalho&& trabalho)
{
    executa(QStringLiteral("savepoint ERP_ESTOQUE_PREVISTO"));
    try {
        trabalho();
    } catch (...) {
        try {
            executa(QStringLiteral("rollback to savepoint ERP_ESTOQUE_PREVISTO"));
        } catch (const std::exception& e) {
            // The first failure is the one worth reporting; this one only
            // goes to the log.
            qWarning("forecast stock: rollback to savepoint failed: %s", e.what());
        }
        throw;
    }
    executa(QStringLiteral("release savepoint ERP_ESTOQUE_PREVISTO only"));
    mainConnection().IBTransaction.commitRetaining();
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
    Consulta primeiro(QStringLiteral("select first 1 mc.dt_emissao, coalesce(mci.qt_dias_prazo_entrega, 0) as prazo"
                                     " from mov_nf_comercio mc"
                                     " inner join mov_nf_comercio_item mci on (mci.id_nf_comercio = mc.id_nf_comercio)"
                                     " where mc.id_nf_comercio = ")
                      + sqlId(idNfComercio) + QStringLiteral(" order by mci.id_nf_comercio_item"));
    primeiro.open();
    if (primeiro.eof())
        return;
    const QDate emissao = primeiro.field(0).asDate();
    const int prazo = primeiro.field(1).asInteger();
    primeiro.close();

    executa(QStringLiteral("update mov_nf_comercio_item set qt_dias_prazo_entrega = 0"
                           " where id_nf_comercio = ")
            + sqlId(idNfComercio) + QStringLiteral(" and qt_dias_prazo_entrega is null"));
    executa(QStringLiteral("update mov_nf_comercio_item set dt_mov_previsto = :data"
                           " where id_nf_comercio = ")
                + sqlId(idNfComercio) + QStringLiteral(" and dt_mov_previsto is null"),
            {{"data", emissao.addDays(prazo)}});
}

// The items of the operation when they count for forecast stock: an order
// (type of kind 3 or 4), not returned, in status 3 or 5. By product, then
// planned date.
std::vector<ItemPedido> leItensQueContam(int idNfComercio)
{
    Consulta q(QStringLiteral("select mci.id_nf_comercio_item, mci.id_produto, tno.id_tp_mov_estoque, mci.qt_produto"
                              " from mov_nf_comercio_item mci"
                              " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                              " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                              " where mci.id_nf_comercio = ")
               + sqlId(idNfComercio)
               + QStringLiteral(" and coalesce(mc.st_devolvido, 'N') <> 'S' and mc.id_st_nf in (3, 5)"
                                " and tno.id_tp_mov_estoque in (3, 4)"
                                " order by mci.id_produto, mci.dt_mov_previsto, mci.id_nf_comercio_item"));
    q.open();
    std::vector<ItemPedido> itens;
    for (; !q.eof(); q.next())
        itens.push_back({q.field(0).asInteger(), q.field(1).asInteger(), q.field(2).asInteger(), q.field(3).asDecimal()});
    return itens;
}

// What real movements made from the order moved of the product: the first
// group's sum (by stock kind), or nothing when no such movement exists.
std::optional<Decimal> quantidadeMovimentada(int idPedido, int idProduto)
{
    Consulta q(QStringLiteral("select sum(mci.qt_produto)"
                              " from mov_nf_comercio_item mci"
                              " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                              " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                              " where mc.id_doc_origem = ")
               + sqlId(idPedido) + QStringLiteral(" and mci.id_produto = ") + sqlId(idProduto)
               + QStringLiteral(" and coalesce(mc.st_devolvido, 'N') <> 'S' and mc.id_st_nf in (3, 5)"
                                " and tno.id_tp_mov_estoque in (1, 2)"
                                " group by mci.id_produto, tno.id_tp_mov_estoque"
                                " order by tno.id_tp_mov_estoque"));
    q.open();
    if (q.eof())
        return std::nullopt;
    return q.field(0).asDecimal();
}

void gravaPendencia(const ItemPedido& item, Decimal entrega)
{
    executa(QStringLiteral("update mov_nf_comercio_item set qt_entrega_pendente = :entrega, qt_mov_pendente = :mov"
                           " where id_nf_comercio_item = ")
                + sqlId(item.id),
            {{"entrega", quantidade(entrega)}, {"mov", quantidade(item.tipo == 3 ? entrega : -entrega)}});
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
        executa(QStringLiteral("update mov_nf_comercio_item set qt_entrega_pendente = :entrega"
                               " where id_nf_comercio_item = ")
                    + sqlId(std::prev(fim)->id),
                {{"entrega", quantidade(-sobra)}});
}

}  // namespace

void AtualizaEstoquePrevistoDocumento(int idNfComercio)
{
    if (!ControlaEstoquePrevisto(QStringLiteral("st_controlar_estoque_previsto")))
        return;
    Consulta operacao(QStringLiteral("select mc.id_doc_origem, mc.st_devolvido, mc.id_tp_mov_estoque"
                                     " from mov_nf_comercio mc where mc.id_nf_comercio = ")
                      + sqlId(idNfComercio));
    operacao.open();
    const bool temOrigem = !operacao.eof() && !operacao.field(0).isNull();
    const int origem = operacao.field(0).asInteger();
    const int tipo = operacao.eof() ? 0 : operacao.field(2).asInteger();
    operacao.close();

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
            executa(QStringLiteral("update mov_nf_comercio_item set qt_mov_pendente = 0, qt_entrega_pendente = 0"
                                   " where id_nf_comercio = ")
                    + sqlId(idNfComercio));
            return;
        }

        // Everything pending, then what was moved is taken off.
        executa(QStringLiteral("update mov_nf_comercio_item set qt_entrega_pendente = coalesce(qt_produto, 0),"
                               " qt_mov_pendente = %1 where id_nf_comercio = %2")
                    .arg(itens.front().tipo == 3 ? QStringLiteral("coalesce(qt_produto, 0)")
                                                 : QStringLiteral("-coalesce(qt_produto, 0)"),
                         sqlId(idNfComercio)));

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
    executa(QStringLiteral("update mov_nf_comercio_item"
                           " set dt_mov_previsto = dateadd(coalesce(qt_dias_prazo_entrega, 0) day to cast(:base as date))"
                           " where id_nf_comercio = ")
                + sqlId(idNfComercio),
            {{"base", dataBase}});
    mainConnection().IBTransaction.commitRetaining();
}

Decimal QuantidadePendenteData(int tipo, int idProduto, int idFabrica, const QDate& data)
{
    QString sql = QStringLiteral("select sum(mci.qt_mov_pendente) from mov_nf_comercio_item mci"
                                 " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)");
    if (idFabrica > 0)
        sql += QStringLiteral(" inner join cad_produto cp on (cp.id_produto = mci.id_produto)");
    sql += QStringLiteral(" where mci.id_produto = ") + sqlId(idProduto)
           + QStringLiteral(" and mci.dt_mov_previsto = :data");
    if (idFabrica > 0)
        sql += QStringLiteral(" and cp.ID_FABRICA = ") + sqlId(idFabrica);
    sql += tipo == 3 ? QStringLiteral(" and mc.id_tp_mov_estoque in (3, 5) and mci.qt_mov_pendente > 0")
                     : QStringLiteral(" and mc.id_tp_mov_estoque in (4, 6) and mci.qt_mov_pendente < 0");
    Consulta q(sql, {{"data", data}});
    q.open();
    return q.eof() ? Decimal() : q.field(0).asDecimal().abs();
}
