#include "reports/UnRelProprietarios.h"

#include "platform/db/Sql.h"
#include "reports/UnPlanilhaPagamentoRoyalties.h"
#include "shared/UnDatas.h"
#include "shared/UnNumeros.h"

#include <QHash>

namespace reports::proprietarios {

using platform::Decimal;
using platform::db::Rows;
using platform::db::Transaction;

namespace {

QString textoData(const QDate& d)
{
    return d.toString(QStringLiteral("dd/MM/yyyy"));
}

// a x b / c to the cent; 0 when c is 0 (an operation without total values
// its rows 0 instead of failing the run).
Decimal parteProporcional(Decimal a, Decimal b, Decimal c)
{
    if (c.isZero())
        return Decimal();
    return Arredonda(a * b / c, 2);
}

}  // namespace

std::pair<QDate, QDate> PeriodoPadraoProprietarios(const QDate& hoje)
{
    const QDate base = hoje.addDays(-30);
    const QDate inicio(base.year(), base.month(), 1);
    return {inicio, inicio.addMonths(1).addDays(-1)};
}

bool TemPeriodo(RelatorioProprietario r)
{
    return r == RelatorioProprietario::Vendas || r == RelatorioProprietario::Recebimento || r == RelatorioProprietario::Estoque;
}

QString TituloRelatorio(RelatorioProprietario r)
{
    switch (r) {
    case RelatorioProprietario::Vendas:
        return QStringLiteral("Relatório de Vendas de Sêmen");
    case RelatorioProprietario::Recebimento:
        return QStringLiteral("Relatório de Recebimento das Vendas");
    case RelatorioProprietario::Pendentes:
        return QStringLiteral("Relatório de Recebimentos Pendentes");
    case RelatorioProprietario::ResumoPendentes:
        return QStringLiteral("Relatório de Resumo dos Recebimentos Pendentes");
    case RelatorioProprietario::Estoque:
        return QStringLiteral("Relatório de Estoque de Sêmen");
    }
    return {};
}

QString AssuntoEmail(RelatorioProprietario r, const QDate& inicial, const QDate& final)
{
    if (!TemPeriodo(r))
        return TituloRelatorio(r);
    return TituloRelatorio(r) + QStringLiteral(" de ") + textoData(inicial) + QStringLiteral(" a ") + textoData(final);
}

QString CorpoEmail(RelatorioProprietario r, const QDate& inicial, const QDate& final)
{
    QString corpo = QStringLiteral("Prezado Proprietário. Segue anexo o ") + TituloRelatorio(r) + QStringLiteral(" dos seus Touros");
    if (TemPeriodo(r))
        corpo += QStringLiteral(", no período de ") + textoData(inicial) + QStringLiteral(" a ") + textoData(final);
    return corpo + QStringLiteral(". Em caso de dúvida, entrar em contato conosco.");
}

QString NomePdfProprietario(RelatorioProprietario r, const Proprietario& p)
{
    static const QHash<int, QString> prefixos{
        {int(RelatorioProprietario::Vendas), QStringLiteral("Vendas de Sêmen - ")},
        {int(RelatorioProprietario::Recebimento), QStringLiteral("Recebimento das Vendas - ")},
        {int(RelatorioProprietario::Pendentes), QStringLiteral("Recebimentos Pendentes - ")},
        {int(RelatorioProprietario::ResumoPendentes), QStringLiteral("Resumo dos Recebimentos Pendentes - ")},
        {int(RelatorioProprietario::Estoque), QStringLiteral("Estoque de Sêmen - ")},
    };
    QString codigo = royalties::ParteNomeArquivo(p.codigo, 20);
    if (codigo.isEmpty())
        codigo = QString::number(p.id);
    return prefixos.value(int(r)) + royalties::ParteNomeArquivo(p.nome, 50) + QStringLiteral(" - ") + codigo
           + QStringLiteral(".pdf");
}

std::vector<Proprietario> LeProprietarios(Transaction& tr, RelatorioProprietario r, int idProprietario, const QDate& inicial,
                                          const QDate& final)
{
    platform::db::Params params;
    QString sql;
    QString nome = QStringLiteral("pe.nm_pesquisa");
    QString chave = QStringLiteral("mp.id_fornecedor");
    QString ordem = QStringLiteral(" order by mp.id_fornecedor");
    switch (r) {
    case RelatorioProprietario::Vendas:
        nome = QStringLiteral("pe.nm_pessoa");
        sql = QStringLiteral(" from mov_participa_nf mp inner join cad_pessoa pe on (pe.id_pessoa = mp.id_fornecedor)"
                             " where mp.dt_emissao between :inicial and :final");
        params = {{QStringLiteral("inicial"), inicial}, {QStringLiteral("final"), final}};
        break;
    case RelatorioProprietario::Recebimento:
        // The owners whose report has lines: an operation without a total
        // has no share of its installments to tell.
        sql = QStringLiteral(" from mov_financeiro mf inner join mov_participa_nf mp on (mp.id_nf_comercio = mf.id_nf_comercio)"
                             " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mf.id_nf_comercio)"
                             " inner join cad_pessoa pe on (pe.id_pessoa = mp.id_fornecedor)"
                             " where mf.dt_baixa between :inicial and :final and mc.vl_total_nf > 0");
        params = {{QStringLiteral("inicial"), inicial}, {QStringLiteral("final"), final}};
        break;
    case RelatorioProprietario::Pendentes:
    case RelatorioProprietario::ResumoPendentes:
        sql = QStringLiteral(" from mov_financeiro mf inner join mov_participa_nf mp on (mp.id_nf_comercio = mf.id_nf_comercio)"
                             " inner join cad_pessoa pe on (pe.id_pessoa = mp.id_fornecedor)"
                             " where mf.dt_baixa is null");
        break;
    case RelatorioProprietario::Estoque:
        nome = QStringLiteral("pe.nm_pessoa");
        chave = QStringLiteral("tpf.id_fornecedor");
        ordem = QStringLiteral(" order by pe.nm_pessoa, tpf.id_fornecedor");
        sql = QStringLiteral(" from tab_produto_fornecedor tpf inner join cad_pessoa pe on (pe.id_pessoa = tpf.id_fornecedor)"
                             " where tpf.po_participacao > 0");
        break;
    }
    if (idProprietario != 0) {
        sql += QStringLiteral(" and ") + chave + QStringLiteral(" = :proprietario");
        params.push_back({QStringLiteral("proprietario"), idProprietario});
    }
    const QString campos = chave + QStringLiteral(", ") + nome + QStringLiteral(", pe.cd_pessoa");
    std::vector<Proprietario> lista;
    for (Rows q = platform::db::stream(tr, QStringLiteral("select ") + campos + sql + QStringLiteral(" group by ") + campos + ordem,
                                       params);
         !q.eof(); q.next())
        lista.push_back({q[0].asInteger(), q[1].asString(), q[2].asString().trimmed()});
    return lista;
}

std::vector<LinhaVendaSemen> LeVendasSemen(Transaction& tr, int idProprietario, const QDate& inicial, const QDate& final)
{
    std::vector<LinhaVendaSemen> linhas;
    for (Rows q = platform::db::stream(
             tr,
             QStringLiteral("select cp.id_produto, cp.nm_produto, mp.dt_emissao, mp.no_nf, cli.cd_pessoa, mp.qt_venda, mp.vl_unitario,"
                            " mp.vl_total, pp.nm_plano_pagto, mp.vl_participa"
                            " from mov_participa_nf mp"
                            " inner join cad_pessoa cli on (cli.id_pessoa = mp.id_cliente)"
                            " inner join cad_produto cp on (cp.id_produto = mp.id_produto)"
                            " left join tab_plano_pagto pp on (pp.id_plano_pagto = mp.id_plano_pagto)"
                            " where mp.id_fornecedor = :proprietario and mp.dt_emissao between :inicial and :final"
                            " order by mp.id_produto, mp.dt_emissao, mp.no_nf, mp.id_participa_nf"),
             {{QStringLiteral("proprietario"), idProprietario}, {QStringLiteral("inicial"), inicial}, {QStringLiteral("final"), final}});
         !q.eof(); q.next()) {
        LinhaVendaSemen l;
        l.idProduto = q["id_produto"].asInteger();
        l.produto = q["nm_produto"].asString();
        l.emissao = q["dt_emissao"].asDate();
        l.nf = q["no_nf"].value();
        l.cliente = q["cd_pessoa"].asString().trimmed();
        l.quantidade = q["qt_venda"].asDecimal();
        l.unitario = q["vl_unitario"].asDecimal();
        l.total = q["vl_total"].asDecimal();
        l.plano = q["nm_plano_pagto"].asString();
        l.participacao = q["vl_participa"].asDecimal();
        l.percentual = parteProporcional(l.participacao, Decimal::fromInt64(100), l.total);
        linhas.push_back(std::move(l));
    }
    return linhas;
}

std::vector<LinhaRecebimento> LeRecebimentos(Transaction& tr, int idProprietario, const QDate& inicial, const QDate& final)
{
    std::vector<LinhaRecebimento> linhas;
    for (Rows q = platform::db::stream(
             tr,
             QStringLiteral("select cp.id_produto, cp.nm_produto, mp.dt_emissao, mf.no_documento, cli.cd_pessoa, mp.vl_total,"
                            " mp.vl_participa, mc.vl_total_nf, mf.dt_vencto, mf.dt_baixa,"
                            " coalesce(mf.vl_documento, 0) - (coalesce(mf.vl_abatimento, 0) + coalesce(mf.vl_desconto, 0)"
                            " + coalesce(mf.vl_outras_reducoes, 0) + coalesce(mf.vl_irrf, 0) + coalesce(mf.vl_pis_retido, 0)"
                            " + coalesce(mf.vl_cofins_retido, 0) + coalesce(mf.vl_cs_retido, 0)) as vl_liquido"
                            " from mov_financeiro mf"
                            " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mf.id_nf_comercio)"
                            " inner join mov_participa_nf mp on (mp.id_nf_comercio = mc.id_nf_comercio)"
                            " inner join cad_pessoa cli on (cli.id_pessoa = mp.id_cliente)"
                            " inner join cad_produto cp on (cp.id_produto = mp.id_produto)"
                            " where mf.dt_baixa between :inicial and :final and mp.id_fornecedor = :proprietario"
                            " and mc.vl_total_nf > 0"
                            " order by mp.id_produto, mf.dt_baixa, mp.dt_emissao, mp.no_nf, mf.id_financeiro, mp.id_participa_nf"),
             {{QStringLiteral("proprietario"), idProprietario}, {QStringLiteral("inicial"), inicial}, {QStringLiteral("final"), final}});
         !q.eof(); q.next()) {
        LinhaRecebimento l;
        l.idProduto = q["id_produto"].asInteger();
        l.produto = q["nm_produto"].asString();
        l.emissao = q["dt_emissao"].asDate();
        l.documento = q["no_documento"].asString().trimmed();
        l.cliente = q["cd_pessoa"].asString().trimmed();
        const Decimal liquido = q["vl_liquido"].asDecimal();
        const Decimal totalNf = q["vl_total_nf"].asDecimal();
        l.parcela = parteProporcional(liquido, q["vl_total"].asDecimal(), totalNf);
        l.participacao = parteProporcional(liquido, q["vl_participa"].asDecimal(), totalNf);
        l.percentual = parteProporcional(l.participacao, Decimal::fromInt64(100), l.parcela);
        l.vencimento = q["dt_vencto"].asDate();
        l.baixa = q["dt_baixa"].asDate();
        linhas.push_back(std::move(l));
    }
    return linhas;
}

std::vector<LinhaPendente> LeRecebimentosPendentes(Transaction& tr, int idProprietario)
{
    // One row per participation row: the open installments of its
    // operation summed, the earliest due date and their count.
    std::vector<LinhaPendente> linhas;
    for (Rows q = platform::db::stream(
             tr,
             QStringLiteral("select mp.id_participa_nf, cp.id_produto, cp.nm_produto, mp.dt_emissao, mp.no_nf, cli.cd_pessoa,"
                            " mp.vl_total, mp.vl_participa, mc.vl_total_nf, sum(mf.vl_documento) as vl_aberto,"
                            " min(mf.dt_vencto) as pendencia, count(*) as qt_pendencia"
                            " from mov_financeiro mf"
                            " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mf.id_nf_comercio)"
                            " inner join mov_participa_nf mp on (mp.id_nf_comercio = mc.id_nf_comercio)"
                            " left join cad_pessoa cli on (cli.id_pessoa = mp.id_cliente)"
                            " inner join cad_produto cp on (cp.id_produto = mp.id_produto)"
                            " where mf.dt_baixa is null and mp.id_fornecedor = :proprietario"
                            " group by mp.id_participa_nf, cp.id_produto, cp.nm_produto, mp.dt_emissao, mp.no_nf, cli.cd_pessoa,"
                            " mp.vl_total, mp.vl_participa, mc.vl_total_nf"
                            " order by cp.id_produto, mp.dt_emissao, mp.no_nf, mp.id_participa_nf"),
             {{QStringLiteral("proprietario"), idProprietario}});
         !q.eof(); q.next()) {
        LinhaPendente l;
        l.idProduto = q["id_produto"].asInteger();
        l.produto = q["nm_produto"].asString();
        l.emissao = q["dt_emissao"].asDate();
        l.nf = q["no_nf"].value();
        l.cliente = q["cd_pessoa"].asString().trimmed();
        l.venda = q["vl_total"].asDecimal();
        l.pendente = parteProporcional(l.venda, q["vl_aberto"].asDecimal(), q["vl_total_nf"].asDecimal());
        l.participacaoPendente = parteProporcional(q["vl_participa"].asDecimal(), l.pendente, l.venda);
        l.primeiraPendencia = q["pendencia"].asDate();
        l.pendencias = q["qt_pendencia"].asInteger();
        linhas.push_back(std::move(l));
    }
    return linhas;
}

std::vector<LinhaResumoPendente> LeResumoPendentes(Transaction& tr, int idProprietario)
{
    std::vector<LinhaResumoPendente> linhas;
    for (Rows q = platform::db::stream(
             tr,
             QStringLiteral("select cp.nm_produto, extract(year from mf.dt_vencto) as ano, extract(month from mf.dt_vencto) as mes,"
                            " sum(coalesce(mp.vl_total * mf.vl_documento / nullif(mc.vl_total_nf, 0), 0)) as pendente,"
                            " sum(coalesce(mp.vl_participa * mf.vl_documento / nullif(mc.vl_total_nf, 0), 0)) as particip"
                            " from mov_financeiro mf"
                            " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mf.id_nf_comercio)"
                            " inner join mov_participa_nf mp on (mp.id_nf_comercio = mc.id_nf_comercio)"
                            " inner join cad_produto cp on (cp.id_produto = mp.id_produto)"
                            " where mf.dt_baixa is null and mp.id_fornecedor = :proprietario"
                            " group by cp.nm_produto, extract(year from mf.dt_vencto), extract(month from mf.dt_vencto)"
                            " order by cp.nm_produto, 2, 3"),
             {{QStringLiteral("proprietario"), idProprietario}});
         !q.eof(); q.next())
        linhas.push_back({q["nm_produto"].asString(),
                          QString::number(q["mes"].asInteger()) + QLatin1Char('/') + QString::number(q["ano"].asInteger()),
                          Arredonda(q["pendente"].asDecimal(), 2), Arredonda(q["particip"].asDecimal(), 2)});
    return linhas;
}

std::vector<LinhaEstoqueSemen> LeEstoqueSemen(Transaction& tr, int idProprietario, const QDate& inicial, const QDate& final)
{
    std::vector<LinhaEstoqueSemen> linhas;
    for (Rows q = platform::db::stream(tr,
                                       QStringLiteral("select cp.id_produto, cp.nm_produto from tab_produto_fornecedor tpf"
                                                      " inner join cad_pessoa pe on (pe.id_pessoa = tpf.id_fornecedor)"
                                                      " inner join cad_produto cp on (cp.id_produto = tpf.id_produto)"
                                                      " where tpf.id_fornecedor = :proprietario"
                                                      " order by pe.nm_pessoa, cp.nm_produto, cp.id_produto"),
                                       {{QStringLiteral("proprietario"), idProprietario}});
         !q.eof(); q.next()) {
        LinhaEstoqueSemen l;
        l.idProduto = q[0].asInteger();
        l.produto = q[1].asString();
        linhas.push_back(std::move(l));
    }
    for (LinhaEstoqueSemen& l : linhas) {
        l.inicial = platform::db::scalarOr<Decimal>(
            tr,
            QStringLiteral("select coalesce(sum(rpe.estoqueatual), 0) from retorna_posicao_estoque(null, :produto, :data, 4) rpe"),
            {{QStringLiteral("produto"), l.idProduto}, {QStringLiteral("data"), inicial.addDays(-1)}}, Decimal());
        // A nature flag left empty counts as not set.
        const Rows m = platform::db::firstRow(
            tr,
            QStringLiteral("select"
                           " coalesce(sum(case when mc.id_tp_mov_estoque = 1 and n.st_hist_compra = 'S' then i.qt_produto end), 0),"
                           " coalesce(sum(case when mc.id_tp_mov_estoque = 1 and coalesce(n.st_hist_compra, 'N') <> 'S'"
                           " then i.qt_produto end), 0),"
                           " coalesce(sum(case when mc.id_tp_mov_estoque = 2 and n.st_estat_venda = 'S' then i.qt_produto end), 0),"
                           " coalesce(sum(case when mc.id_tp_mov_estoque = 2 and coalesce(n.st_estat_venda, 'N') <> 'S'"
                           " then i.qt_produto end), 0)"
                           " from mov_nf_comercio_item i"
                           " inner join mov_nf_comercio mc on (mc.id_nf_comercio = i.id_nf_comercio)"
                           " inner join tab_nat_operacao n on (n.id_nat_operacao = mc.id_nat_operacao)"
                           " where i.id_produto = :produto and mc.dt_saida_entrada between :inicial and :final"
                           " and mc.id_st_nf in (3, 5)"),
            {{QStringLiteral("produto"), l.idProduto}, {QStringLiteral("inicial"), inicial}, {QStringLiteral("final"), final}});
        l.producao = m[0].asDecimal();
        l.outrasEntradas = m[1].asDecimal();
        l.vendas = m[2].asDecimal();
        l.outrasSaidas = m[3].asDecimal();
        l.final = l.inicial + l.producao + l.outrasEntradas - l.vendas - l.outrasSaidas;
    }
    return linhas;
}

ResultadoMapa LeLinhasMapa(Transaction& tr, const FiltroMapa& filtro)
{
    struct Produto {
        int id = 0;
        LinhaMapa linha;
    };
    std::vector<Produto> produtos;
    platform::db::Params params{{QStringLiteral("tipo1"), filtro.idTipoProduto1}};
    QString tipos = QStringLiteral("cp.id_tp_produto = :tipo1");
    if (filtro.idTipoProduto2 != 0) {
        tipos += QStringLiteral(" or cp.id_tp_produto = :tipo2");
        params.push_back({QStringLiteral("tipo2"), filtro.idTipoProduto2});
    }
    // The producer's country through the state of his billing address.
    for (Rows q = platform::db::stream(
             tr,
             QStringLiteral("select cp.id_produto, cp.nm_produto, tgp.nm_gr_produto, cp.no_registro, fab.nm_pessoa,"
                            " (select first 1 pa.nm_pais from cad_end_pessoa ep"
                            " inner join tab_cidade ci on (ci.id_cidade = ep.id_cidade)"
                            " inner join tab_estado es on (es.sg_estado = ci.sg_estado)"
                            " inner join tab_pais pa on (pa.id_pais = es.id_pais)"
                            " where ep.id_pessoa = cp.id_fabrica and ep.st_fatura = 'S') as nm_pais"
                            " from cad_produto cp"
                            " left join tab_grupo_produto tgp on (tgp.id_gr_produto = cp.id_gr_produto)"
                            " left join cad_pessoa fab on (fab.id_pessoa = cp.id_fabrica)"
                            " where (")
                 + tipos + QStringLiteral(") order by cp.ds_produto_nf, cp.nm_produto, cp.id_produto"),
             params);
         !q.eof(); q.next()) {
        Produto p;
        p.id = q["id_produto"].asInteger();
        p.linha.nome = q["nm_produto"].asString();
        p.linha.raca = q["nm_gr_produto"].asString();
        p.linha.registro = q["no_registro"].asString();
        p.linha.estabelecimento = q["nm_pessoa"].asString();
        p.linha.pais = q["nm_pais"].asString();
        produtos.push_back(std::move(p));
    }
    ResultadoMapa r;
    r.produtos = int(produtos.size());
    for (Produto& p : produtos) {
        LinhaMapa& l = p.linha;
        const auto estoque = [&](const QDate& data) {
            return platform::db::scalarOr<Decimal>(
                tr,
                QStringLiteral("select coalesce(sum(rpe.qt_estoque_atual), 0) from rpe_individual(:empresa, :produto, :data, 4) rpe"),
                {{QStringLiteral("empresa"), filtro.idEmpresa}, {QStringLiteral("produto"), p.id}, {QStringLiteral("data"), data}},
                Decimal());
        };
        l.saldoAnterior = estoque(filtro.inicial.addDays(-1));
        l.estoque = estoque(filtro.final);
        const Rows m = platform::db::firstRow(
            tr,
            QStringLiteral("select"
                           " coalesce(sum(case when n.id_tp_mov_estoque = 1 and coalesce(n.st_devolucao, 'N') <> 'S'"
                           " then i.qt_produto end), 0),"
                           " coalesce(sum(case when n.st_estat_venda = 'S' or n.st_bonificacao = 'S' or n.st_doacao = 'S'"
                           " then i.qt_produto end), 0),"
                           " coalesce(sum(case when n.st_devolucao = 'S' then i.qt_produto end), 0)"
                           " from mov_nf_comercio_item i"
                           " inner join mov_nf_comercio mc on (mc.id_nf_comercio = i.id_nf_comercio)"
                           " inner join tab_nat_operacao n on (n.id_nat_operacao = mc.id_nat_operacao)"
                           " where i.id_produto = :produto and mc.id_empresa = :empresa"
                           " and mc.dt_saida_entrada between :inicial and :final and mc.id_st_nf in (3, 5)"),
            {{QStringLiteral("produto"), p.id},
             {QStringLiteral("empresa"), filtro.idEmpresa},
             {QStringLiteral("inicial"), filtro.inicial},
             {QStringLiteral("final"), filtro.final}});
        l.adquiridas = m[0].asDecimal();
        l.vendidas = m[1].asDecimal();
        l.devolvidas = m[2].asDecimal();
        l.utilizadas = l.saldoAnterior + l.adquiridas - l.vendidas + l.devolvidas - l.estoque;
        if (l.saldoAnterior.isZero() && l.adquiridas.isZero() && l.vendidas.isZero() && l.devolvidas.isZero() && l.estoque.isZero())
            continue;
        r.linhas.push_back(l);
    }
    return r;
}

CabecalhoMapa LeCabecalhoMapa(Transaction& tr, int idEmpresa, int idResponsavel)
{
    CabecalhoMapa c;
    const Rows e = platform::db::firstRow(
        tr,
        QStringLiteral("select pe.no_reg_mapa, pe.nm_pessoa,"
                       " (select first 1 ci.nm_cidade from cad_end_pessoa ep inner join tab_cidade ci on (ci.id_cidade = ep.id_cidade)"
                       " where ep.id_pessoa = pe.id_pessoa and ep.st_fatura = 'S') as nm_cidade"
                       " from cad_pessoa pe where pe.id_pessoa = :empresa"),
        {{QStringLiteral("empresa"), idEmpresa}});
    if (!e.eof()) {
        c.registroMapa = e["no_reg_mapa"].asString().trimmed();
        c.estabelecimento = e["nm_pessoa"].asString().trimmed();
        c.cidade = e["nm_cidade"].asString().trimmed();
    }
    if (idResponsavel != 0)
        c.responsavel = platform::db::scalarOr<QString>(tr, QStringLiteral("select nm_pessoa from cad_pessoa where id_pessoa = :pessoa"),
                                                        {{QStringLiteral("pessoa"), idResponsavel}}, QString())
                            .trimmed();
    return c;
}

QString LocalDataMapa(const QString& cidade, const QDate& hoje)
{
    const QString data = hoje.toString(QStringLiteral("dd")) + QStringLiteral(" de ") + NomeMes(QString::number(hoje.month()))
                         + QStringLiteral(" de ") + QString::number(hoje.year());
    // A company without a billing address prints the date alone.
    return cidade.isEmpty() ? data : cidade + QStringLiteral(", ") + data;
}

}  // namespace reports::proprietarios
