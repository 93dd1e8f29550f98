#include "finance/UnCentrosCustoFinanceiro.h"

#include "finance/UnParcelamentoFinanceiro.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;
using platform::ui::Icon;
using platform::ui::refuse;

namespace finance {

const QString kRateioNaoConfere =
    QStringLiteral("Não é possível efetuar a baixa por que os valores do rateio por centro de custo não conferem.");

namespace {

void insereRateioCentroCusto(Transaction& tr, int idFinanceiro, int idCentro, Decimal valor, Decimal percentual)
{
    platform::db::exec(tr,
                       QStringLiteral("insert into mov_financeiro_centro_custo (id_financeiro_centro_custo, id_financeiro,"
                                      " id_centro_custo, vl_rateio, po_rateio) values (:chave, :id, :cc, :vl, :po)"),
                       {{"chave", int(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_FINANC_CENTRO_CUSTO_ID")))},
                        {"id", idFinanceiro},
                        {"cc", idCentro},
                        {"vl", platform::db::dec(valor)},
                        {"po", platform::db::dec(percentual)}});
}

Decimal decimalCentroCusto(const Rows& r, int coluna) { return r[coluna].isNull() ? Decimal() : r[coluna].asDecimal(); }

}  // namespace

void GeraCentrosCustoFinanceiro(Transaction& tr, int idFinanceiro)
{
    Rows d = platform::db::firstRow(tr,
                                    QStringLiteral("select id_tp_rateio, id_centro_custo,"
                                                   " coalesce(vl_documento, 0) + coalesce(vl_outros, 0)"
                                                   " from mov_financeiro where id_financeiro = :id"),
                                    {{"id", idFinanceiro}});
    if (d.eof())
        return;
    const int tipo = d[0].isNull() ? 0 : d[0].asInteger();
    const int centro = d[1].isNull() ? 0 : d[1].asInteger();
    const Decimal total = decimalCentroCusto(d, 2);
    if (tipo == kRateioManual)
        return;
    platform::db::exec(tr, QStringLiteral("delete from mov_financeiro_centro_custo where id_financeiro = :id"), {{"id", idFinanceiro}});
    if (tipo == kRateioCentroUnico) {
        // Without a cost centre there is nothing to charge.
        if (centro != 0)
            insereRateioCentroCusto(tr, idFinanceiro, centro, total.rounded(2), Decimal(100));
        return;
    }
    if (tipo <= 0)
        return;
    std::vector<int> centros;
    std::vector<Decimal> percentuais;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral("select id_centro_custo, po_centro_custo from tab_tp_rateio_valores"
                                                    " where id_tp_rateio = :tipo order by id_tp_rateio_valores"),
                                     {{"tipo", tipo}});
         !r.eof(); r.next()) {
        centros.push_back(r[0].asInteger());
        percentuais.push_back(decimalCentroCusto(r, 1));
    }
    const std::vector<Decimal> valores = valoresRateio(percentuais, total);
    for (size_t i = 0; i < centros.size(); ++i)
        insereRateioCentroCusto(tr, idFinanceiro, centros[i], valores[i], percentuais[i]);
}

void VerificaRateioManual(Transaction& tr, const platform::db::DataSet& documento)
{
    if (inteiro(documento, "ID_TP_RATEIO") != kRateioManual || nulo(documento, "DT_BAIXA"))
        return;
    const Decimal total = valor(documento, "VL_DOCUMENTO") + valor(documento, "VL_OUTROS");
    Rows r = platform::db::firstRow(tr,
                                    QStringLiteral("select coalesce(sum(vl_rateio), 0), coalesce(sum(po_rateio), 0)"
                                                   " from mov_financeiro_centro_custo where id_financeiro = :id"),
                                    {{"id", inteiro(documento, "ID_FINANCEIRO")}});
    if (decimalCentroCusto(r, 0) != total.rounded(2) || decimalCentroCusto(r, 1) != Decimal(100))
        refuse(kRateioNaoConfere, Icon::Error);
}

std::vector<RateioCentroCusto> RateiosDocumento(Transaction& tr, int idFinanceiro)
{
    std::vector<RateioCentroCusto> rateios;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral("select m.id_financeiro_centro_custo, m.id_centro_custo, c.nm_centro_custo,"
                                                    " m.vl_rateio, m.po_rateio from mov_financeiro_centro_custo m"
                                                    " left join tab_centro_custo c on c.id_centro_custo = m.id_centro_custo"
                                                    " where m.id_financeiro = :id order by m.id_financeiro_centro_custo"),
                                     {{"id", idFinanceiro}});
         !r.eof(); r.next())
        rateios.push_back({r[0].asInteger(), r[1].asInteger(), r[2].asString(), decimalCentroCusto(r, 3), decimalCentroCusto(r, 4)});
    return rateios;
}

TotalRateio TotalRateioDocumento(Transaction& tr, int idFinanceiro)
{
    Rows r = platform::db::firstRow(tr,
                                    QStringLiteral("select coalesce(vl_documento, 0) + coalesce(vl_outros, 0), dt_baixa"
                                                   " from mov_financeiro where id_financeiro = :id"),
                                    {{"id", idFinanceiro}});
    if (r.eof())
        return {};
    return {decimalCentroCusto(r, 0), !r[1].isNull()};
}

RateioCentroCusto propostaRateio(const std::vector<RateioCentroCusto>& rateios, Decimal total)
{
    RateioCentroCusto novo;
    Decimal valores, percentuais;
    for (const RateioCentroCusto& r : rateios) {
        valores += r.valor;
        percentuais += r.percentual;
    }
    novo.valor = total.rounded(2) - valores;
    novo.percentual = Decimal(100) - percentuais;
    return novo;
}

Decimal valorDoPercentual(Decimal total, Decimal percentual) { return (total * percentual / Decimal(100)).rounded(2); }

Decimal percentualDoValor(Decimal total, Decimal valor)
{
    if (total.isZero())
        refuse(QStringLiteral("O documento não tem valor a ratear: informe a porcentagem do centro de custo."));
    return (valor * Decimal(100) / total).rounded(2);
}

int GravaRateio(int idFinanceiro, const RateioCentroCusto& rateio)
{
    if (rateio.idCentroCusto == 0 || (rateio.valor.isZero() && rateio.percentual.isZero()))
        refuse(QStringLiteral("Todos os Campos são Obrigatórios\nÉ preciso informar os outros dados"));
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    int id = rateio.id;
    if (id == 0) {
        id = int(platform::db::nextKey(tr, QStringLiteral("GEN_MOV_FINANC_CENTRO_CUSTO_ID")));
        platform::db::exec(tr,
                           QStringLiteral("insert into mov_financeiro_centro_custo (id_financeiro_centro_custo, id_financeiro,"
                                          " id_centro_custo, vl_rateio, po_rateio) values (:chave, :id, :cc, :vl, :po)"),
                           {{"chave", id},
                            {"id", idFinanceiro},
                            {"cc", rateio.idCentroCusto},
                            {"vl", platform::db::dec(rateio.valor.rounded(2))},
                            {"po", platform::db::dec(rateio.percentual.rounded(2))}});
    } else {
        platform::db::exec(tr,
                           QStringLiteral("update mov_financeiro_centro_custo set id_centro_custo = :cc, vl_rateio = :vl,"
                                          " po_rateio = :po where id_financeiro_centro_custo = :chave and id_financeiro = :id"),
                           {{"chave", id},
                            {"id", idFinanceiro},
                            {"cc", rateio.idCentroCusto},
                            {"vl", platform::db::dec(rateio.valor.rounded(2))},
                            {"po", platform::db::dec(rateio.percentual.rounded(2))}});
    }
    tr.commit();
    return id;
}

void ExcluiRateio(int idRateio)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    platform::db::exec(tr, QStringLiteral("delete from mov_financeiro_centro_custo where id_financeiro_centro_custo = :id"),
                       {{"id", idRateio}});
    tr.commit();
}

void ConfereTotalRateio(Transaction& tr, int idFinanceiro)
{
    const TotalRateio t = TotalRateioDocumento(tr, idFinanceiro);
    if (!t.baixado)
        return;
    const Decimal soma = platform::db::scalarOr<Decimal>(
        tr, QStringLiteral("select coalesce(sum(vl_rateio), 0) from mov_financeiro_centro_custo where id_financeiro = :id"),
        {{"id", idFinanceiro}}, Decimal());
    if (soma != t.total.rounded(2))
        refuse(QStringLiteral("A soma do valor total dos centros de custos não confere com o valor total do documento."));
}

Decimal propostaPercentualTipo(int idTipo, int linhas, Decimal total)
{
    if (idTipo == kRateioCentroUnico && linhas >= 1)
        refuse(QStringLiteral("Este tipo de rateio tem somente um centro de custo"), Icon::Information);
    return Decimal(100) - total;
}

std::vector<LinhaTipoRateio> LinhasTipoRateio(Transaction& tr, int idTipo)
{
    std::vector<LinhaTipoRateio> linhas;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral("select v.id_tp_rateio_valores, v.id_centro_custo, c.nm_centro_custo, v.po_centro_custo"
                                                    " from tab_tp_rateio_valores v"
                                                    " left join tab_centro_custo c on c.id_centro_custo = v.id_centro_custo"
                                                    " where v.id_tp_rateio = :tipo order by v.id_tp_rateio_valores"),
                                     {{"tipo", idTipo}});
         !r.eof(); r.next())
        linhas.push_back({r[0].asInteger(), r[1].asInteger(), r[2].asString(), decimalCentroCusto(r, 3)});
    return linhas;
}

Decimal totalLinhasTipo(const std::vector<LinhaTipoRateio>& linhas)
{
    Decimal total;
    for (const LinhaTipoRateio& l : linhas)
        total += l.percentual;
    return total;
}

int GravaLinhaTipoRateio(int idTipo, const LinhaTipoRateio& linha)
{
    if (linha.idCentroCusto == 0)
        refuse(QStringLiteral("Informe o Centro de Custo."));
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    int id = linha.id;
    if (id == 0) {
        id = int(platform::db::nextKey(tr, platform::db::keyGeneratorOf(tr, QStringLiteral("TAB_TP_RATEIO_VALORES"))));
        platform::db::exec(tr,
                           QStringLiteral("insert into tab_tp_rateio_valores (id_tp_rateio_valores, id_tp_rateio, id_centro_custo,"
                                          " po_centro_custo) values (:id, :tipo, :cc, :po)"),
                           {{"id", id}, {"tipo", idTipo}, {"cc", linha.idCentroCusto}, {"po", platform::db::dec(linha.percentual.rounded(2))}});
    } else {
        platform::db::exec(tr,
                           QStringLiteral("update tab_tp_rateio_valores set id_centro_custo = :cc, po_centro_custo = :po"
                                          " where id_tp_rateio_valores = :id"),
                           {{"id", id}, {"cc", linha.idCentroCusto}, {"po", platform::db::dec(linha.percentual.rounded(2))}});
    }
    tr.commit();
    return id;
}

void ExcluiLinhaTipoRateio(int idLinha)
{
    Transaction tr(&shared::mainConnection().IBDezeridi, Transaction::EndAction::Rollback);
    platform::db::exec(tr, QStringLiteral("delete from tab_tp_rateio_valores where id_tp_rateio_valores = :id"), {{"id", idLinha}});
    tr.commit();
}

}  // namespace finance
