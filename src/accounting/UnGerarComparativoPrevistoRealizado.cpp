#include "accounting/UnGerarComparativoPrevistoRealizado.h"

#include "finance/UnDespesasPrevistas.h"
#include "finance/UnFormaPagtoBoleto.h"
#include "platform/core/Messages.h"
#include "platform/db/Keys.h"
#include "platform/db/Sql.h"
#include "shared/UnProgresso.h"

#include <map>
#include <optional>
#include <tuple>

namespace accounting {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::dec;

QDate DataFluxoCaixa(const QDate& dtBaixa, int diasFloating)
{
    return finance::AjustaFimDeSemana(dtBaixa.addDays(std::max(diasFloating, 0)));
}

Decimal VariacaoPrevistoRealizado(const Decimal& previsto, const Decimal& realizado)
{
    if (previsto <= Decimal())
        return Decimal::fromInt64(kVariacaoSemPrevisto);
    // Quotients of Decimal are rounded half up to its four places.
    return (realizado - previsto) * Decimal::fromInt64(100) / previsto;
}

QString IndicadorPrevistoRealizado(int tipoMotivo, const Decimal& variacao, const Decimal& toleranciaDespesa,
                                   const Decimal& toleranciaReceita)
{
    const bool despesa = tipoMotivo == 1;
    const Decimal t = despesa ? toleranciaDespesa : toleranciaReceita;
    if (variacao > t)
        return despesa ? QStringLiteral("2") : QStringLiteral("3");
    if (variacao > Decimal() - t)
        return QStringLiteral("1");
    return despesa ? QStringLiteral("3") : QStringLiteral("2");
}

ToleranciasVariacao LeParametrosVariacao(Transaction& tr)
{
    ToleranciasVariacao t;
    Rows r = platform::db::open(tr, QStringLiteral("select first 1 po_variacao_despesas, po_variacao_receitas from tab_parametro"));
    if (!r.eof()) {
        t.despesas = r[0].asDecimal();
        t.receitas = r[1].asDecimal();
    }
    return t;
}

void GravaParametrosVariacao(platform::db::Database& database, const ToleranciasVariacao& t)
{
    Transaction tr(&database, Transaction::EndAction::Rollback);
    // Every parameter row keeps the same two tolerances.
    platform::db::exec(tr, QStringLiteral("update tab_parametro set po_variacao_despesas = :despesas, po_variacao_receitas = :receitas"),
                       {{"despesas", dec(t.despesas.rounded(2))}, {"receitas", dec(t.receitas.rounded(2))}});
    tr.commit();
}

QString ValidaComparativo(const ComparativoPrevistoRealizado& c)
{
    if (c.idEmpresa == 0)
        return QStringLiteral("Informe a Nossa Zodurad na aba de Outras Opções.");
    if (!c.inicial.isValid() || !c.final.isValid())
        return QStringLiteral("Informe o período.");
    if (c.inicial > c.final)
        return QStringLiteral("A data inicial não pode ser maior que a data final.");
    return QString();
}

namespace {

// A day and motive of the comparison; no motive sorts first.
using ChaveComparativo = std::tuple<qint64, std::optional<int>>;

struct LinhaComparativo {
    std::optional<int> tipoMotivo;  // id_tp_mov_financ of the motive; none when it is not registered
    Decimal previsto;
    Decimal realizado;
};

class ExecucaoComparativo {
public:
    ExecucaoComparativo(Transaction& tr, const ComparativoPrevistoRealizado& c, ResultadoComparativo& r) : tr_(tr), c_(c), r_(r) {}

    int exec(const QString& sql, platform::db::Params p)
    {
        ++r_.comandos;
        p.push_back({QStringLiteral("empresa"), c_.idEmpresa});
        return platform::db::exec(tr_, sql, p);
    }
    Rows open(const QString& sql, platform::db::Params p)
    {
        ++r_.comandos;
        p.push_back({QStringLiteral("empresa"), c_.idEmpresa});
        return platform::db::open(tr_, sql, p);
    }

    void ExcluiComparativoPeriodo()
    {
        exec(QStringLiteral("delete from mov_previsto_realizado mpr where mpr.dt_movimento between :inicio and :fim and "
                            "mpr.id_empresa = :empresa"),
             {{"inicio", c_.inicial}, {"fim", c_.final}});
    }

    // The cash-flow day of every settled payment and receipt that may fall
    // in the period: from the largest floating period (and a weekend) before
    // its start.
    void AtualizaDataFluxoCaixa()
    {
        ++r_.comandos;
        const int floating = std::max(
            0, platform::db::scalarOr<int>(tr_, QStringLiteral("select max(cc.qt_dias_floating) from cad_conta cc"), {}, 0));
        baixaDe_ = c_.inicial.addDays(-floating - 2);
        // Bank-collection receipts on accounts with floating days are left to
        // the walk below, so that they are written once.
        r_.datasFluxoCaixa += exec(
            QStringLiteral("update mov_financeiro mf set mf.dt_fluxo_caixa = mf.dt_baixa where mf.dt_baixa between :de and :fim and "
                           "mf.id_tp_mov_financ in (1, 2) and mf.vl_baixa > 0 and mf.id_empresa = :empresa and "
                           "(mf.dt_fluxo_caixa is null or mf.dt_fluxo_caixa <> mf.dt_baixa) and not (mf.id_tp_mov_financ = 2 and ")
                + finance::condicaoFormaPagtoBoleto(QStringLiteral("coalesce(mf.id_tp_pagto, 0)"))
                + QStringLiteral(" and exists (select 1 from cad_conta cc where cc.id_conta = mf.id_conta and cc.qt_dias_floating > 0))"),
            {{"de", baixaDe_}, {"fim", c_.final}});
        struct Grupo {
            QDate baixa;
            int floating;
        };
        std::vector<Grupo> grupos;
        // Bank collection: the installed boleto form and those the firm registers.
        const QString boleto = finance::condicaoFormaPagtoBoleto(QStringLiteral("mf.id_tp_pagto"));
        for (Rows r = open(QStringLiteral("select mf.dt_baixa, cc.qt_dias_floating from mov_financeiro mf inner join cad_conta cc on "
                                          "cc.id_conta = mf.id_conta where mf.dt_baixa between :de and :fim and mf.id_tp_mov_financ = 2 "
                                          "and mf.vl_baixa > 0 and ")
                               + boleto
                               + QStringLiteral(" and cc.qt_dias_floating > 0 and "
                                                "mf.id_empresa = :empresa group by mf.dt_baixa, cc.qt_dias_floating"),
                           {{"de", baixaDe_}, {"fim", c_.final}});
             !r.eof(); r.next())
            grupos.push_back({r[0].asDate(), r[1].asInteger()});
        // One statement per settlement day and floating period, not per
        // document; rows already on their day are not written again.
        for (const Grupo& g : grupos)
            r_.datasFluxoCaixa += exec(
                QStringLiteral("update mov_financeiro mf set mf.dt_fluxo_caixa = :dia where mf.dt_baixa = :baixa and "
                               "mf.id_tp_mov_financ = 2 and mf.vl_baixa > 0 and ")
                    + boleto
                    + QStringLiteral(" and mf.id_empresa = :empresa and "
                               "(mf.dt_fluxo_caixa is null or mf.dt_fluxo_caixa <> :dia) and exists (select 1 from cad_conta cc where "
                               "cc.id_conta = mf.id_conta and cc.qt_dias_floating = :floating)"),
                {{"dia", DataFluxoCaixa(g.baixa, g.floating)}, {"baixa", g.baixa}, {"floating", g.floating}});
    }

    // The forecast's expenses and receipts of each adjusted day and motive,
    // on one row: a motive with both on a day is compared once.
    void IncluiValoresPrevistos()
    {
        const QString despesa = QStringLiteral("(coalesce(mpd.vl_programado, 0) + coalesce(mpd.vl_lancado, 0))");
        const QString receita = QStringLiteral("(coalesce(mpd.vl_rec_prevista, 0) + coalesce(mpd.vl_rec_lancada, 0))");
        const QString sql =
            QStringLiteral("select mpd.dt_ajustada, mpd.id_motivo_financ, tmf.id_tp_mov_financ, "
                           "sum(case when %1 > 0 then %1 else 0 end) + sum(case when %2 > 0 then %2 else 0 end) as vl_total "
                           "from mov_previsao_despesa mpd left join tab_motivo_financ tmf on tmf.id_motivo_financ = mpd.id_motivo_financ "
                           "where mpd.dt_ajustada between :inicio and :fim and mpd.id_empresa = :empresa "
                           "group by mpd.dt_ajustada, mpd.id_motivo_financ, tmf.id_tp_mov_financ")
                .arg(despesa, receita);
        for (Rows r = open(sql, {{"inicio", c_.inicial}, {"fim", c_.final}}); !r.eof(); r.next()) {
            const Decimal total = r[3].asDecimal();
            if (total <= Decimal())
                continue;
            linha(r).previsto += total;
        }
    }

    // The settled amounts of each cash-flow day and motive, in one grouped
    // read. Only documents the walk above keeps on their cash-flow day: one
    // settled again later, or no longer settled, is left out.
    void AtualizaValoresRealizados()
    {
        for (Rows r = open(QStringLiteral("select mf.dt_fluxo_caixa, mf.id_motivo_financ, tmf.id_tp_mov_financ, sum(mf.vl_baixa) from "
                                          "mov_financeiro mf left join tab_motivo_financ tmf on tmf.id_motivo_financ = mf.id_motivo_financ "
                                          "where mf.dt_fluxo_caixa between :inicio and :fim and mf.dt_baixa between :de and :fim and "
                                          "mf.id_tp_mov_financ in (1, 2) and mf.vl_baixa > 0 and mf.id_empresa = :empresa "
                                          "group by mf.dt_fluxo_caixa, mf.id_motivo_financ, tmf.id_tp_mov_financ"),
                           {{"inicio", c_.inicial}, {"fim", c_.final}, {"de", baixaDe_}});
             !r.eof(); r.next())
            linha(r).realizado += r[3].asDecimal();
    }

    // Difference, variation and indicator of every row, then the rows
    // written with keys from the table's generator.
    void GravaComparativo()
    {
        if (linhas_.empty())
            return;
        ++r_.comandos;
        const qint64 ultima = platform::db::nextKey(tr_, QStringLiteral("GEN_MOV_PREVISTO_REALIZADO_ID"), int(linhas_.size()));
        qint64 chave = ultima - qint64(linhas_.size());
        platform::db::MergeBatch lote(tr_, QStringLiteral("mov_previsto_realizado"),
                                      {{QStringLiteral("id_previsto_realizado"), QStringLiteral("integer")},
                                       {QStringLiteral("id_empresa"), QStringLiteral("integer")},
                                       {QStringLiteral("dt_movimento"), QStringLiteral("date")},
                                       {QStringLiteral("id_motivo_financ"), QStringLiteral("integer")},
                                       {QStringLiteral("vl_previsto"), QStringLiteral("numeric(18,2)")},
                                       {QStringLiteral("vl_realizado"), QStringLiteral("numeric(18,2)")},
                                       {QStringLiteral("vl_diferenca"), QStringLiteral("numeric(18,2)")},
                                       {QStringLiteral("po_variacao"), QStringLiteral("numeric(18,4)")},
                                       {QStringLiteral("cd_indicador"), QStringLiteral("char(1)")}},
                                      true);
        for (const auto& [k, l] : linhas_) {
            const Decimal variacao = VariacaoPrevistoRealizado(l.previsto, l.realizado);
            // A motive that is not registered has no side to weigh it by.
            const QString indicador = l.tipoMotivo ? IndicadorPrevistoRealizado(*l.tipoMotivo, variacao, c_.tolerancias.despesas,
                                                                                c_.tolerancias.receitas)
                                                   : QStringLiteral("0");
            const auto& motivo = std::get<1>(k);
            lote.add({++chave, c_.idEmpresa, QDate::fromJulianDay(std::get<0>(k)), motivo ? QVariant(*motivo) : QVariant(),
                      dec(l.previsto), dec(l.realizado), dec(l.realizado - l.previsto), dec(variacao), indicador});
        }
        lote.send();
        r_.comandos += int((linhas_.size() + platform::db::MergeBatch::blockRows - 1) / platform::db::MergeBatch::blockRows);
        r_.linhas = int(linhas_.size());
    }

private:
    LinhaComparativo& linha(Rows& r)
    {
        std::optional<int> motivo;
        if (!r[1].isNull())
            motivo = r[1].asInteger();
        LinhaComparativo& l = linhas_[{r[0].asDate().toJulianDay(), motivo}];
        if (!r[2].isNull())
            l.tipoMotivo = r[2].asInteger();
        return l;
    }

    Transaction& tr_;
    const ComparativoPrevistoRealizado& c_;
    ResultadoComparativo& r_;
    QDate baixaDe_;
    std::map<ChaveComparativo, LinhaComparativo> linhas_;
};

}  // namespace

ResultadoComparativo GeraComparativo(platform::db::Database& database, const ComparativoPrevistoRealizado& c,
                                     const ProgressoComparativo& progresso)
{
    const QString erro = ValidaComparativo(c);
    if (!erro.isEmpty())
        platform::ui::refuse(erro);
    constexpr int kPassos = 5;
    MostraProgresso();
    struct Fecha {
        ~Fecha() { FechaProgresso(); }
    } fecha;
    ResultadoComparativo resultado;
    finance::ExecutaComTravaPrevisao(database, [&](Transaction& tr) {
        // The body runs again when another workstation's run went first.
        resultado = ResultadoComparativo();
        IniciaProgresso(QStringLiteral("Aguarde ..."), QStringLiteral("Gerando o comparativo previsto x realizado..."),
                        QStringLiteral("Aguarde o processamento..."), 1, kPassos);
        int feitos = 0;
        const auto passo = [&] {
            IncrementaProgresso();
            if (progresso)
                progresso(++feitos, kPassos);
        };
        ExecucaoComparativo run(tr, c, resultado);
        run.ExcluiComparativoPeriodo();
        passo();
        run.AtualizaDataFluxoCaixa();
        passo();
        run.IncluiValoresPrevistos();
        passo();
        run.AtualizaValoresRealizados();
        passo();
        run.GravaComparativo();
        passo();
    });
    return resultado;
}

}  // namespace accounting
