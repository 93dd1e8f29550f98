#include "reports/UnAvaliacaoComercial.h"

#include <map>

namespace reports {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

Decimal PorcentagemAvaliacao(Decimal parte, Decimal total)
{
    if (total == Decimal())
        return Decimal();
    return (parte * Decimal::fromInt64(100) / total).rounded(2);
}

// --- channels --------------------------------------------------------------------------------

AvaliacaoCanais LeAvaliacaoCanais(Transaction& tr, const FiltroAvaliacaoCanais& f)
{
    OpcoesOperacoes o;
    o.empresa = f.empresa;
    o.natureza = f.natureza;
    o.emissao = PeriodoOperacoes{f.inicial, f.final};
    o.situacoes = {3, 5};
    o.flags.venda = true;
    const SelecaoOperacoes s = MontaSelecaoOperacoes(o, f.usuario);
    const QString sql = QStringLiteral("select tcd.ds_canal_divulgacao, count(*) as qtde_vendas,"
                                       " coalesce(sum(mc.vl_total_nf), 0) as val_vendas from mov_nf_comercio mc")
                        + s.juncoes
                        + QStringLiteral(" left join tab_canal_divulgacao tcd on (tcd.id_canal_divulgacao = mc.id_canal_divulgacao)")
                        + s.condicao
                        + QStringLiteral(" and mc.st_devolvido <> 'S'"
                                         " group by tcd.ds_canal_divulgacao order by tcd.ds_canal_divulgacao");
    AvaliacaoCanais r;
    for (Rows q = platform::db::open(tr, sql, s.params); q; q.next()) {
        LinhaAvaliacaoCanal l;
        l.canal = q[0].asString();
        l.qtde = q[1].asInteger();
        l.valor = q[2].asDecimal();
        r.qtdeTotal += l.qtde;
        r.valorTotal += l.valor;
        r.linhas.push_back(std::move(l));
    }
    return r;
}

QString NomeCanalAvaliacao(const QString& canal)
{
    return canal.trimmed().isEmpty() ? QStringLiteral("<Não Informado>") : canal;
}

// --- operations and phases ---------------------------------------------------------------------

namespace {

SelecaoOperacoes selecaoAvaliacaoOperacoes(const FiltroAvaliacaoOperacoes& f)
{
    OpcoesOperacoes o;
    o.emissao = PeriodoOperacoes{f.inicial, f.final};
    o.natureza = f.natureza;
    o.classe = f.classe;
    o.emitente = f.pessoa;
    o.vendedor = f.vendedor;
    o.fase = f.fase;
    return MontaSelecaoOperacoes(o, f.usuario);
}

const char* const kFaseAvaliacao = " left join fix_situacao_orcamento fsc on (fsc.id_situacao_orcamento = mc.id_situacao_orcamento)";

}  // namespace

std::vector<OperacaoAvaliacao> LeAvaliacaoOperacoes(Transaction& tr, const FiltroAvaliacaoOperacoes& f)
{
    const SelecaoOperacoes s = selecaoAvaliacaoOperacoes(f);
    const QString sql = QStringLiteral("select mc.id_nf_comercio, mc.dt_emissao, mc.nr_nota_fiscal, pe.nm_pesquisa, mc.vl_total_nf,"
                                       " fsc.ds_situacao_orcamento, mc.dt_situacao_orcamento, mc.ds_motivo_finalizacao"
                                       " from mov_nf_comercio mc")
                        + s.juncoes + QLatin1String(kFaseAvaliacao) + s.condicao
                        + QStringLiteral(" order by mc.dt_emissao, mc.nr_nota_fiscal, pe.nm_pesquisa, mc.id_nf_comercio");
    std::vector<OperacaoAvaliacao> r;
    for (Rows q = platform::db::stream(tr, sql, s.params); q; q.next()) {
        OperacaoAvaliacao op;
        op.idNfComercio = q[0].asInteger();
        op.emissao = q[1].asDate();
        op.numero = q[2].asInteger();
        op.pessoa = q[3].asString().trimmed();
        op.valor = q[4].asDecimal();
        op.fase = q[5].asString();
        op.dataFase = q[6].isNull() ? QDate() : q[6].asDate();
        op.observacoes = q[7].asString().trimmed();
        r.push_back(std::move(op));
    }
    return r;
}

std::vector<FaseAvaliacao> LeResumoFasesAvaliacao(Transaction& tr, const FiltroAvaliacaoOperacoes& f)
{
    const SelecaoOperacoes s = selecaoAvaliacaoOperacoes(f);
    const QString sql = QStringLiteral("select fsc.ds_situacao_orcamento, count(*) as qtde, coalesce(sum(mc.vl_total_nf), 0) as total"
                                       " from mov_nf_comercio mc")
                        + s.juncoes + QLatin1String(kFaseAvaliacao) + s.condicao
                        + QStringLiteral(" group by fsc.ds_situacao_orcamento");
    // A missing phase and a phase of blank name print under one label.
    std::map<QString, FaseAvaliacao> fases;
    for (Rows q = platform::db::open(tr, sql, s.params); q; q.next()) {
        const QString nome = NomeFaseAvaliacao(q[0].asString());
        FaseAvaliacao& fase = fases[nome];
        fase.fase = nome;
        fase.qtde += q[1].asInteger();
        fase.total += q[2].asDecimal();
    }
    std::vector<FaseAvaliacao> r;
    for (auto& [nome, fase] : fases)
        r.push_back(std::move(fase));
    return r;
}

QString NomeFaseAvaliacao(const QString& fase)
{
    return fase.trimmed().isEmpty() ? QStringLiteral("<Não Informada>") : fase.trimmed();
}

// --- receipts by channel -----------------------------------------------------------------------

SelecaoRecebimentosCanal MontaRecebimentosCanal(const FiltroRecebimentosCanal& f)
{
    // The operation's own selection: the user's types and seller.
    const SelecaoOperacoes s = MontaSelecaoOperacoes(OpcoesOperacoes{}, f.usuario);
    SelecaoRecebimentosCanal r;
    r.params = s.params;
    r.params.emplace_back(QStringLiteral("rc_inicial"), f.inicial);
    r.params.emplace_back(QStringLiteral("rc_final"), f.final);
    r.sql = QStringLiteral("select mf.id_financeiro, mf.dt_baixa, mf.no_documento, pf.nm_pesquisa, mf.vl_baixa"
                           " from mov_financeiro mf"
                           " inner join cad_pessoa pf on (pf.id_pessoa = mf.id_pessoa)"
                           " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mf.id_nf_comercio)")
            + s.juncoes
            + QStringLiteral(" left join tab_motivo_financ tmf on (tmf.id_motivo_financ = mf.id_motivo_financ)")
            + s.condicao
            + QStringLiteral(" and mf.dt_baixa between :rc_inicial and :rc_final and mf.id_tp_mov_financ = 2 and mf.id_tp_pagto = -4");
    if (f.empresa != 0) {
        r.sql += QStringLiteral(" and mf.id_empresa = :rc_empresa");
        r.params.emplace_back(QStringLiteral("rc_empresa"), f.empresa);
    }
    if (f.canal != 0) {
        r.sql += QStringLiteral(" and mc.id_canal_divulgacao = :rc_canal");
        r.params.emplace_back(QStringLiteral("rc_canal"), f.canal);
    }
    if (!f.restricaoFinanceira.isEmpty())
        r.sql += QStringLiteral(" and (") + f.restricaoFinanceira + QLatin1Char(')');
    r.sql += QStringLiteral(" order by mf.dt_baixa, mf.no_documento, mf.id_financeiro");
    return r;
}

}  // namespace reports
