#include "reports/UnRelFaturamentoVenda.h"

#include "reports/UnSelecaoOperacoes.h"

namespace reports::faturamento {

using platform::Decimal;
using platform::db::Rows;

namespace {

// The selection's joins with the operation type reached from the document
// only ("+ 0"), so the documents are found through the period's index, not
// through every document of the user's types.
QString juncoesFaturamento(const QString& juncoes)
{
    QString j = juncoes;
    j.replace(QStringLiteral("(tab.id_nat_operacao = mc.id_nat_operacao)"), QStringLiteral("(tab.id_nat_operacao = mc.id_nat_operacao + 0)"));
    return j;
}

// The sales of the period, printed or archived, with at least one item (of
// the type, when chosen), under the user's operation types and seller.
SelecaoOperacoes selecaoFaturamento(const FiltroFaturamento& f)
{
    OpcoesOperacoes o;
    o.empresa = f.empresa;
    o.emissao = PeriodoOperacoes{f.inicial, f.final};
    o.vendedor = f.representante;
    o.emitente = f.cliente;
    o.flags.venda = true;
    o.situacoes = {3, 5};
    UsuarioOperacoes u;
    u.codusuario = f.codusuario;
    u.vendedor = f.vendedorRestrito;
    SelecaoOperacoes s = MontaSelecaoOperacoes(o, u);
    s.juncoes = juncoesFaturamento(s.juncoes);
    if (f.conta) {
        s.condicao += QStringLiteral(" and mc.id_conta = :conta_fat");
        s.params.emplace_back("conta_fat", *f.conta);
    }
    if (f.tipoProduto) {
        s.condicao += QStringLiteral(
            " and exists (select 1 from mov_nf_comercio_item mci inner join cad_produto pro on (pro.id_produto = mci.id_produto)"
            " where mci.id_nf_comercio = mc.id_nf_comercio and pro.id_tp_produto = :tipo_produto_fat)");
        s.params.emplace_back("tipo_produto_fat", *f.tipoProduto);
    } else {
        s.condicao += QStringLiteral(" and exists (select 1 from mov_nf_comercio_item mci where mci.id_nf_comercio = mc.id_nf_comercio)");
    }
    return s;
}

}  // namespace

std::vector<ParcelaFaturamento> LeFaturamentoVendas(platform::db::Transaction& tr, const FiltroFaturamento& f)
{
    const SelecaoOperacoes s = selecaoFaturamento(f);
    const QString sql =
        QStringLiteral("select mf.no_documento, mc.id_nf_comercio, mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal, pe.nm_pesquisa,"
                       " mf.vl_documento, mf.dt_vencto, mc.st_devolvido from mov_nf_comercio mc")
        + s.juncoes + QStringLiteral(" inner join mov_financeiro mf on (mf.id_nf_comercio = mc.id_nf_comercio + 0)") + s.condicao
        + QStringLiteral(" order by mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal, mc.id_nf_comercio, mf.dt_vencto,"
                         " mf.id_financeiro");
    std::vector<ParcelaFaturamento> r;
    for (Rows q = platform::db::stream(tr, sql, s.params); q; q.next()) {
        ParcelaFaturamento p;
        p.noDocumento = q[0].asString().trimmed();
        p.idNfComercio = q[1].asInteger();
        p.emissao = q[2].asDate();
        p.serie = q[3].asString().trimmed();
        p.numero = q[4].asInteger();
        p.cliente = q[5].asString().trimmed();
        p.valor = q[6].asDecimal();
        p.vencimento = q[7].isNull() ? QDate() : q[7].asDate();
        p.devolvido = q[8].asString() == QLatin1String("S");
        r.push_back(std::move(p));
    }
    return r;
}

Decimal TotalVendasDevolvidas(platform::db::Transaction& tr, const FiltroFaturamento& f)
{
    const SelecaoOperacoes s = selecaoFaturamento(f);
    const QString sql = QStringLiteral("select sum(mc.vl_total_nf) from mov_nf_comercio mc") + s.juncoes + s.condicao
                        + QStringLiteral(" and mc.st_devolvido = 'S'");
    return platform::db::scalarOr<Decimal>(tr, sql, s.params, Decimal());
}

std::vector<LinhaTransporte> LeConhecimentosTransporte(platform::db::Transaction& tr, const FiltroTransporte& f)
{
    // The delivery address is the recipient's lowest key among his delivery
    // ones ("+ 0": read through the person's index, not the key index).
    QString sql = QStringLiteral(
        "select mct.dt_emissao, cp.nm_pesquisa, mt.nm_pesquisa, cid.nm_cidade, cid.sg_estado, mct.vl_servico, mct.no_ct"
        " from mov_c_transporte mct"
        " left join cad_pessoa cp on (cp.id_pessoa = mct.id_destinatario)"
        " left join cad_pessoa mt on (mt.id_pessoa = mct.id_motorista)"
        " left join cad_end_pessoa ende on (ende.id_end_pessoa = (select min(e.id_end_pessoa + 0) from cad_end_pessoa e"
        "   where e.id_pessoa = mct.id_destinatario and e.st_entrega = 'S'))"
        " left join tab_cidade cid on (cid.id_cidade = ende.id_cidade)"
        " where mct.dt_emissao between :inicial and :final");
    platform::db::Params p{{"inicial", f.inicial}, {"final", f.final}};
    if (f.transportadora) {
        sql += QStringLiteral(" and mct.id_transportadora = :transportadora");
        p.emplace_back("transportadora", *f.transportadora);
    }
    sql += QStringLiteral(" order by mct.dt_emissao, mct.id_c_transporte");
    std::vector<LinhaTransporte> r;
    for (Rows q = platform::db::stream(tr, sql, p); q; q.next()) {
        LinhaTransporte l;
        l.emissao = q[0].isNull() ? QDate() : q[0].asDate();
        l.cliente = q[1].asString().trimmed();
        l.motorista = q[2].asString().trimmed();
        l.cidade = q[3].asString().trimmed();
        l.uf = q[4].asString().trimmed();
        l.valorServico = q[5].asDecimal();
        l.temNumero = !q[6].isNull();
        l.noCt = q[6].asInteger();
        r.push_back(std::move(l));
    }
    return r;
}

}  // namespace reports::faturamento
