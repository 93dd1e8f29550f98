#include "commercial/UnRateioCentroCusto.h"

#include "fiscal/UnProdutosCalculo.h"
#include "platform/db/Keys.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

using platform::Decimal;
using platform::db::dec;
using platform::db::Query;
using platform::db::Rows;

namespace commercial {

namespace {

// a x b / c cut toward zero at four places, on the exact quotient. Arredonda
// decides on the first discarded digit alone, so handing it the quotient
// cut (never rounded) at four places gives the rounding of the exact value.
Decimal proporcaoTruncada(Decimal a, Decimal b, Decimal c)
{
    if (c.isZero())
        throw std::domain_error("cost-centre split over a zero total");
    const __int128 produto = static_cast<__int128>(a.units()) * b.units();
    const __int128 quociente = produto / c.units();
    if (quociente > std::numeric_limits<std::int64_t>::max() || quociente < std::numeric_limits<std::int64_t>::min())
        throw std::overflow_error("cost-centre share out of range");
    return Decimal::fromUnits(static_cast<std::int64_t>(quociente));
}

struct Parcela {
    int idFinanceiro = 0;
    Decimal vlDocumento;
};

void contaComandoRateio(fiscal::ContadorComandos* contador, bool escrita)
{
    if (!contador)
        return;
    if (escrita)
        ++contador->escritas;
    else
        ++contador->leituras;
}

}  // namespace

std::vector<RateioCentroCusto> CalculaRateioParcela(const std::vector<TotalCentroCusto>& totais, Decimal valorParcela)
{
    Decimal total;
    for (const TotalCentroCusto& t : totais)
        total += t.valor;
    std::vector<RateioCentroCusto> rateio;
    if (total <= Decimal())
        return rateio;
    rateio.reserve(totais.size());
    Decimal soma;
    for (const TotalCentroCusto& t : totais) {
        RateioCentroCusto r;
        r.idCentroCusto = t.idCentroCusto;
        r.poRateio = Arredonda(proporcaoTruncada(t.valor, Decimal(100), total), 2);
        r.vlRateio = Arredonda(proporcaoTruncada(r.poRateio, valorParcela, Decimal(100)), 2);
        soma += r.vlRateio;
        rateio.push_back(r);
    }
    // The amounts add up to the installment; the percentages stay as computed.
    rateio.back().vlRateio += valorParcela - soma;
    return rateio;
}

void RateiaCentroCustoParcelas(int idNfComercio, fiscal::ContadorComandos* contador)
{
    auto& c = shared::mainConnection();
    const int id = idNfComercio;

    // 1. Centre totals of the item lines and of the service lines, kept apart
    // (a centre on both kinds of line gives two shares) and in a fixed order,
    // so the share that takes the rounding difference is always the same.
    std::vector<TotalCentroCusto> totais;
    {
        Rows q = open(c.IBTransaction,
                      QStringLiteral(" select 1 as tipo, mci.id_centro_custo, sum(mci.vl_total) as valor"
                                     " from mov_nf_comercio_item mci"
                                     " inner join tab_centro_custo tcc on (tcc.id_centro_custo = mci.id_centro_custo)"
                                     " where mci.id_nf_comercio = :id"
                                     " group by mci.id_centro_custo"
                                     " union all"
                                     " select 2 as tipo, mcs.id_centro_custo, sum(mcs.vl_total_servico) as valor"
                                     " from mov_nf_comercio_servico mcs"
                                     " inner join tab_centro_custo tcc on (tcc.id_centro_custo = mcs.id_centro_custo)"
                                     " where mcs.id_nf_comercio = :id"
                                     " group by mcs.id_centro_custo"
                                     " order by 1, 2"),
                      {{"id", id}});
        contaComandoRateio(contador, false);
        for (; !q.eof(); q.next())
            totais.push_back({q[1].asInteger(), q[2].asDecimal()});
    }

    // 2. The open installments; a settled one keeps the split it was settled with.
    std::vector<Parcela> parcelas;
    {
        Rows q = open(c.IBTransaction,
                      QStringLiteral("select id_financeiro, vl_documento from mov_financeiro"
                                     " where id_nf_comercio = :id and dt_baixa is null order by id_financeiro"),
                      {{"id", id}});
        contaComandoRateio(contador, false);
        for (; !q.eof(); q.next())
            parcelas.push_back({q[0].asInteger(), q[1].asDecimal()});
    }

    // 3. Without a positive total there is nothing to split by: the
    // installments keep whatever shares they had.
    Decimal total;
    for (const TotalCentroCusto& t : totais)
        total += t.valor;
    if (total <= Decimal() || parcelas.empty())
        return;

    // The shares of all installments are replaced together or not at all.
    platform::db::Savepoint unidade(c.IBTransaction);

    // 4. Mark the installments first: the update holds their rows, so a
    // second workstation splitting the same operation waits for (or fails on)
    // this one instead of adding its shares beside ours.
    // The statements name the installments read, by key (their index finds
    // them at once), in lists the engine accepts.
    constexpr size_t kPorLista = 1000;
    for (const char* comando : {" update mov_financeiro set id_tp_rateio = -2 where id_financeiro in (",
                                " delete from mov_financeiro_centro_custo where id_financeiro in ("}) {
        for (size_t inicio = 0; inicio < parcelas.size(); inicio += kPorLista) {
            QStringList ids;
            for (size_t i = inicio; i < std::min(parcelas.size(), inicio + kPorLista); ++i)
                ids << QString::number(parcelas[i].idFinanceiro);
            exec(c.IBTransaction, QLatin1String(comando) + ids.join(QLatin1Char(',')) + QLatin1Char(')'));
            contaComandoRateio(contador, true);
        }
    }

    // 5. Keys: one block from the generator for every share, handed out in
    // the order the shares are written, so the last share of an
    // installment (the one given the rounding difference) has its highest key.
    const qint64 quantidade = qint64(parcelas.size()) * qint64(totais.size());
    qint64 chave = 0;
    {
        chave = platform::db::nextKey(c.IBTransaction, QStringLiteral("GEN_MOV_FINANC_CENTRO_CUSTO_ID"), int(quantidade))
                - quantidade;
        contaComandoRateio(contador, false);
    }

    // 6. The shares, one prepared insert run once per share.
    Query insere(c.IBTransaction.database(), &c.IBTransaction);
    insere.setSql(QStringLiteral(
        " insert into mov_financeiro_centro_custo"
        " (ID_FINANCEIRO_CENTRO_CUSTO, ID_FINANCEIRO, ID_CENTRO_CUSTO, PO_RATEIO, VL_RATEIO)"
        " values (:chave, :id_financeiro, :id_centro_custo, :po_rateio, :vl_rateio)"));
    for (const Parcela& p : parcelas) {
        for (const RateioCentroCusto& r : CalculaRateioParcela(totais, p.vlDocumento)) {
            platform::db::bind(insere, {{"chave", int(++chave)},
                                        {"id_financeiro", p.idFinanceiro},
                                        {"id_centro_custo", r.idCentroCusto},
                                        {"po_rateio", dec(r.poRateio)},
                                        {"vl_rateio", dec(r.vlRateio)}});
            insere.exec();
            contaComandoRateio(contador, true);
        }
    }
    unidade.release();
}

}  // namespace commercial
