#include "finance/UnRateioComissao.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"

#include <stdexcept>

using platform::ui::refuse;

using platform::Decimal;
using platform::db::Database;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::dec;
using platform::db::exec;
using platform::db::firstRow;
using platform::db::open;

namespace {

// The connection's default transaction, where the split reads and writes.
Transaction& transacaoRateio(Database& conexao)
{
    Transaction* tr = conexao.defaultTransaction();
    if (!tr)
        throw platform::db::DatabaseError(QStringLiteral("Query has no transaction"));
    return *tr;
}

// Slot k of the operation's seller columns: slot 1 has no digit.
QString coluna(const char* name, int k) { return QLatin1String(name) + (k == 1 ? QString() : QString::number(k)); }

// The system's truncation to cents. The values are exact on the four-place
// grid, where the small addend of TruncaDecimais never changes a digit.
Decimal truncaCentavos(Decimal value) { return value.rounded(2, Decimal::Rounding::Truncate); }

// part / whole x 100, rounded half up to two places by ArredondaValor (a rule
// defined on the binary value). The whole is never 0.
Decimal percentualDe(Decimal parte, Decimal todo)
{
    return Decimal::fromDouble(ArredondaValor(2, parte.toDouble() / todo.toDouble() * 100));  // a ratio, rounded on its binary value
}

// An item row of the operation with its own commission base.
struct ItemBase {
    int indice = 0;
    int idNfComercioItem = 0;
    Decimal base;
};

std::vector<ItemBase> leItens(Transaction& tr, int idNfComercio, const TabelaRateioComissao& itens)
{
    // Quantity times unit price, less the unit freight where it is inside the
    // price and freight earns no commission.
    const QString base = QStringLiteral(
        "(mci.qt_produto * (mci.vl_unitario - (case mci.st_frete_incluso when 'S' then case when "
        "tp.st_comissao_frete_despesa <> 'S' then mci.vl_frete_unit else 0 end else 0 end)))");
    std::vector<ItemBase> lidos;
    std::vector<bool> usados(itens.size(), false);
    for (Rows q = open(tr,
                       QStringLiteral(" select mci.id_produto, cp.id_fabrica, mci.no_item, mci.id_nf_comercio_item,"
                                      " Sum (%1 * mci.po_comissao / 100) as Valor_Comissao, Sum %1 as Base_Comissao"
                                      " from mov_nf_comercio_item mci"
                                      " inner join cad_produto cp on (cp.id_produto = mci.id_produto)"
                                      " inner join tab_parametro tp on (tp.id_parametro = 1)"
                                      " where id_nf_comercio = :id"
                                      " group by mci.id_produto, cp.id_fabrica, mci.no_item, mci.id_nf_comercio_item"
                                      " order by mci.no_item, mci.id_nf_comercio_item")
                           .arg(base),
                       {{"id", idNfComercio}});
         !q.eof(); q.next()) {
        ItemBase item;
        item.indice = q["no_item"].asInteger() - 1;
        item.idNfComercioItem = q["id_nf_comercio_item"].asInteger();
        item.base = q["Base_Comissao"].asDecimal();
        // Two items on one record would leave one of them unwritten and count
        // only the other: both cases are refused before anything is written.
        if (item.indice < 0 || item.indice >= int(itens.size()) || usados[size_t(item.indice)])
            throw std::out_of_range(QStringLiteral("Commission split of operation %1: item %2 (number %3) has no record "
                                                   "of its own in the table of %4 items")
                                        .arg(idNfComercio)
                                        .arg(item.idNfComercioItem)
                                        .arg(item.indice + 1)
                                        .arg(itens.size())
                                        .toStdString());
        usados[size_t(item.indice)] = true;
        lidos.push_back(item);
    }
    return lidos;
}

// The operation's discount and services shared among the items in proportion
// to their bases; the last item takes what the rounding left, so the bases
// add up to the operation's base exactly.
void ajustaBases(std::vector<ItemBase>& itens, Decimal desconto, Decimal servico)
{
    Decimal soma;
    for (const ItemBase& item : itens)
        soma += item.base;
    if (itens.empty() || soma.isZero())
        return;
    const Decimal ajuste = servico - desconto;
    Decimal distribuido;
    for (size_t i = 0; i + 1 < itens.size(); ++i) {
        const Decimal parte = shared::proportionHalfEven(ajuste, itens[i].base, soma);
        itens[i].base += parte;
        distribuido += parte;
    }
    itens.back().base += ajuste - distribuido;
}

// Runs the writes as one unit inside the caller's transaction: a failure
// takes back what the split wrote and nothing else; the caller's unit of
// work decides when it is committed.
class Gravacao {
public:
    explicit Gravacao(Transaction& tr) : tr_(tr) { exec(tr_, QStringLiteral("savepoint ERP_RATEIO_COMISSAO")); }

    void desfaz() { exec(tr_, QStringLiteral("rollback to savepoint ERP_RATEIO_COMISSAO")); }
    void confirma() { exec(tr_, QStringLiteral("release savepoint ERP_RATEIO_COMISSAO only")); }

private:
    Transaction& tr_;
};

}  // namespace

void RatearComissaoVendedores(int idNfComercio, TabelaRateioComissao& itens, bool verificar, Database& conexao)
{
    Transaction& tr = transacaoRateio(conexao);
    RatearComissaoVendedores(idNfComercio, itens, verificar, tr);
    tr.commitWork();
}

void RatearComissaoVendedores(int idNfComercio, TabelaRateioComissao& itens, bool verificar, Transaction& tr)
{
    // 1. The operation.
    Rows q = firstRow(tr,
                      QStringLiteral(" select mc.id_nf_comercio, mc.id_empresa, mc.id_vendedor, mc.id_vendedor2, mc.id_vendedor3,"
                                     " mc.id_vendedor4, mc.id_vendedor5, mc.po_comissao, mc.po_comissao2, mc.po_comissao3,"
                                     " mc.po_comissao4, mc.po_comissao5, mc.st_comissao_ad2, mc.st_comissao_ad3, mc.st_comissao_ad4,"
                                     " mc.st_comissao_ad5, mc.vl_desconto, mc.vl_servico from mov_nf_comercio mc"
                                     " where mc.id_nf_comercio = :id"),
                      {{"id", idNfComercio}});

    // 2. In a split every seller after the first must be an additional one.
    if (verificar) {
        VerificaManterComissao(idNfComercio, 6, tr);
        for (int k = 2; k <= 5; ++k) {
            if (q[coluna("PO_COMISSAO", k)].asDecimal() > Decimal() && q[coluna("ST_COMISSAO_AD", k)].asString() != QLatin1String("S"))
                refuse(QStringLiteral("Quando o tipo de comissão é Rateio por Vendedor deve estar marcada a opção Comissão "
                                      "Adicional de todos os comissionados em Detalhes da Comissão de Venda"));
        }
    }
    const Decimal desconto = q["vl_desconto"].asDecimal();
    const Decimal servico = q["vl_servico"].asDecimal();

    // 3. The items with their bases; the computed members start afresh, so a
    // record without an item carries nothing from an earlier split.
    std::vector<ItemBase> bases = leItens(tr, idNfComercio, itens);
    ajustaBases(bases, desconto, servico);
    for (ComissaoItemRateio& r : itens) {
        r.idNfComercioItem = 0;
        r.base = Decimal();
        r.valores = {};
    }

    // 4. Each seller's value on each item: his percentage divided among the
    // item's commissioned sellers, applied to the item's base.
    Decimal total;
    for (const ItemBase& item : bases) {
        ComissaoItemRateio& r = itens[size_t(item.indice)];
        for (int i = 0; i < 5; ++i) {
            // base x percentage / (100 x sellers), rounded once.
            const Decimal valor = r.comissionados == 0
                ? Decimal()
                : shared::proportionHalfEven(item.base, r.percentuais[size_t(i)], Decimal(100 * r.comissionados));
            r.valores[size_t(i)] = truncaCentavos(valor);
        }
        r.idNfComercioItem = item.idNfComercioItem;
        r.base = truncaCentavos(item.base);
        total += item.base;
    }

    Gravacao gravacao(tr);
    try {
        // 5. Each seller's share of the operation's base.
        for (int i = 0; i < 5; ++i) {
            Decimal soma;
            for (const ComissaoItemRateio& r : itens)
                soma += r.valores[size_t(i)];
            const Decimal percentual = total.isZero() ? Decimal() : percentualDe(soma, total);
            exec(tr,
                 QStringLiteral(" update mov_nf_comercio mc set mc.") + coluna("PO_COMISSAO", i + 1)
                     + QStringLiteral(" = :valor where mc.id_nf_comercio = :id"),
                 {{"valor", dec(percentual)}, {"id", idNfComercio}});
        }
        // 6. Their sum.
        exec(tr,
             QStringLiteral(" update mov_nf_comercio mc set mc.VL_PO_PRODUTO_TOTAL = PO_COMISSAO + PO_COMISSAO2"
                            " + PO_COMISSAO3 + PO_COMISSAO4 + PO_COMISSAO5 where mc.id_nf_comercio = :id"),
             {{"id", idNfComercio}});
        // 7. Each item's effective percentage.
        for (const ComissaoItemRateio& r : itens) {
            if (r.idNfComercioItem == 0)
                continue;
            Decimal soma;
            for (const Decimal& v : r.valores)
                soma += v;
            const Decimal percentual = r.base > Decimal() ? percentualDe(soma, r.base) : Decimal();
            exec(tr, QStringLiteral(" update mov_nf_comercio_item mci  set mci.po_comissao = :valor where mci.id_nf_comercio_item = :id"),
                 {{"valor", dec(percentual)}, {"id", r.idNfComercioItem}});
        }
    } catch (...) {
        gravacao.desfaz();
        throw;
    }
    gravacao.confirma();
}

void VerificaManterComissao(int idNfComercio, int tipoComissao, Database& conexao)
{
    VerificaManterComissao(idNfComercio, tipoComissao, transacaoRateio(conexao));
}

void VerificaManterComissao(int idNfComercio, int tipoComissao, Transaction& tr)
{
    if (tipoComissao != 6)
        return;
    if (platform::db::exists(tr,
                             QStringLiteral(" select 1 from mov_nf_comercio_item mci where mci.st_manter_comissao = 'S'"
                                            " and mci.id_nf_comercio = :id"),
                             {{"id", idNfComercio}}))
        refuse(QStringLiteral("Quando o tipo de comissão é Rateio por Vendedor não é permitido marcar a opção Fixar "
                              "comissão de venda dos produtos"));
}
