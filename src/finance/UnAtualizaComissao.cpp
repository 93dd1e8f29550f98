#include "finance/UnAtualizaComissao.h"

#include "finance/UnComissaoOperacao.h"
#include "finance/UnTabelasComissao.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/UnNumeros.h"

#include <map>

namespace finance {

using platform::Decimal;
using platform::db::Database;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;
using platform::db::dec;
using platform::db::exec;
using platform::ui::Icon;
using platform::ui::refuse;

namespace {

const Decimal kCem(100);
constexpr int kSugerirCondicaoPagto = 4;
constexpr int kSugerirResultadoVenda = 5;
constexpr int kSugerirFabricante = 6;
constexpr int kRegimeSimples = -158;

QString colunaData(DataAvaliadaComissao d)
{
    return d == DataAvaliadaComissao::Pedido ? QStringLiteral("dt_doc_origem") : QStringLiteral("dt_emissao");
}

// The seller's commission settings as the people register keeps them.
struct ConfiguracaoVendedor {
    QVariant creditoFat, representante, comissionado3, comissionado4, comissionado5;
    Decimal po, poSuper, po3, po4, po5;
    QVariant ad2, cf2, ad3, cf3, ad4, cf4, ad5, cf5;
};

std::optional<ConfiguracaoVendedor> leVendedor(Transaction& tr, int idVendedor)
{
    Rows r = platform::db::open(
        tr,
        QStringLiteral("select st_credito_fat, po_comissao, id_representante, id_comissionado3, id_comissionado4, id_comissionado5,"
                       " po_comiss_super, st_comiisao_ad2, st_credito_fat2, po_comissao3, st_comiisao_ad3, st_credito_fat3,"
                       " po_comissao4, st_comiisao_ad4, st_credito_fat4, po_comissao5, st_comiisao_ad5, st_credito_fat5"
                       " from cad_pessoa where id_pessoa = :id"),
        {{QStringLiteral("id"), idVendedor}});
    if (r.eof())
        return std::nullopt;
    ConfiguracaoVendedor c;
    c.creditoFat = r[0].value();
    c.po = r[1].asDecimal();
    c.representante = r[2].value();
    c.comissionado3 = r[3].value();
    c.comissionado4 = r[4].value();
    c.comissionado5 = r[5].value();
    c.poSuper = r[6].asDecimal();
    c.ad2 = r[7].value();
    c.cf2 = r[8].value();
    c.po3 = r[9].asDecimal();
    c.ad3 = r[10].value();
    c.cf3 = r[11].value();
    c.po4 = r[12].asDecimal();
    c.ad4 = r[13].value();
    c.cf4 = r[14].value();
    c.po5 = r[15].asDecimal();
    c.ad5 = r[16].value();
    c.cf5 = r[17].value();
    return c;
}

void copiaVendedor(Transaction& tr, int idNfComercio, const ConfiguracaoVendedor& c, bool comComissionados)
{
    QString sql = QStringLiteral(
        "update mov_nf_comercio set st_credito_fat = :cf, po_comissao = :po, po_comissao2 = :po2, st_comissao_ad2 = :ad2,"
        " st_credito_fat2 = :cf2, po_comissao3 = :po3, st_comissao_ad3 = :ad3, st_credito_fat3 = :cf3, po_comissao4 = :po4,"
        " st_comissao_ad4 = :ad4, st_credito_fat4 = :cf4, po_comissao5 = :po5, st_comissao_ad5 = :ad5, st_credito_fat5 = :cf5");
    Params p{{QStringLiteral("cf"), c.creditoFat}, {QStringLiteral("po"), dec(c.po)},     {QStringLiteral("po2"), dec(c.poSuper)},
             {QStringLiteral("ad2"), c.ad2},       {QStringLiteral("cf2"), c.cf2},        {QStringLiteral("po3"), dec(c.po3)},
             {QStringLiteral("ad3"), c.ad3},       {QStringLiteral("cf3"), c.cf3},        {QStringLiteral("po4"), dec(c.po4)},
             {QStringLiteral("ad4"), c.ad4},       {QStringLiteral("cf4"), c.cf4},        {QStringLiteral("po5"), dec(c.po5)},
             {QStringLiteral("ad5"), c.ad5},       {QStringLiteral("cf5"), c.cf5},        {QStringLiteral("id"), idNfComercio}};
    if (comComissionados) {
        sql += QStringLiteral(", id_vendedor2 = :v2, id_vendedor3 = :v3, id_vendedor4 = :v4, id_vendedor5 = :v5");
        p.push_back({QStringLiteral("v2"), c.representante});
        p.push_back({QStringLiteral("v3"), c.comissionado3});
        p.push_back({QStringLiteral("v4"), c.comissionado4});
        p.push_back({QStringLiteral("v5"), c.comissionado5});
    }
    exec(tr, sql + QStringLiteral(" where id_nf_comercio = :id"), p);
}

void verificaPeriodo(const QDate& inicial, const QDate& final)
{
    if (!inicial.isValid() || inicial.year() < 1900)
        refuse(QStringLiteral("Data inicial inválida"), Icon::Information);
    if (!final.isValid() || final.year() < 1900)
        refuse(QStringLiteral("Data Final inválida"), Icon::Information);
}

}  // namespace

void DefineComissaoPlanoPagto(Transaction& tr, int idNfComercio, QStringList& avisos)
{
    const Params porId{{QStringLiteral("id"), idNfComercio}};
    Rows cab = platform::db::open(tr,
                                  QStringLiteral("select coalesce(id_empresa, 0), coalesce(id_vendedor, 0), coalesce(id_plano_pagto, 0),"
                                                 " vl_desconto, nr_nota_fiscal, ds_serie_nf from mov_nf_comercio where id_nf_comercio = :id"),
                                  porId);
    if (cab.eof())
        return;
    const int empresa = cab[0].asInteger();
    const int vendedor = cab[1].asInteger();
    const int plano = cab[2].asInteger();
    const Decimal desconto = cab[3].asDecimal();
    const QString numero = cab[4].asString().trimmed();
    const QString serie = cab[5].asString().trimmed();

    const Decimal total = platform::db::scalarOr<Decimal>(
        tr, QStringLiteral("select sum(vl_total) from mov_nf_comercio_item where id_nf_comercio = :id"), porId, Decimal());
    const Decimal razao = total > Decimal() ? desconto / total : Decimal();

    struct Item {
        int id;
        Decimal unitario, venda;
        QString codigo;
    };
    std::vector<Item> itens;
    for (Rows r = platform::db::open(tr,
                                     QStringLiteral("select i.id_nf_comercio_item, i.vl_unitario, p.vl_venda, p.cd_produto"
                                                    " from mov_nf_comercio_item i left join cad_produto p on (p.id_produto = i.id_produto)"
                                                    " where i.id_nf_comercio = :id and coalesce(i.st_manter_comissao, '') <> 'S'"
                                                    " order by i.id_nf_comercio_item"),
                                     porId);
         !r.eof(); r.next())
        itens.push_back({r[0].asInteger(), r[1].asDecimal(), r[2].asDecimal(), r[3].asString().trimmed()});

    for (const Item& i : itens) {
        const Decimal liquido = Arredonda(i.unitario * (Decimal(1) - razao), 2);
        const Decimal descontoItem = i.venda > liquido ? i.venda - liquido : Decimal();
        const Decimal poDesconto = i.venda > Decimal() ? Arredonda(descontoItem / i.venda * kCem, 2) : Decimal();
        const std::optional<Decimal> po = ComissaoCondicaoPagto(tr, empresa, vendedor, plano, poDesconto);
        if (!po)
            avisos << QStringLiteral("Não foi definido a comissão do documento Nº ") + numero + QStringLiteral("e série ") + serie
                          + QStringLiteral(" do produto ") + i.codigo;
        exec(tr, QStringLiteral("update mov_nf_comercio_item set po_comissao = :po where id_nf_comercio_item = :item"),
             {{QStringLiteral("po"), dec(po.value_or(Decimal()))}, {QStringLiteral("item"), i.id}});
    }
}

void AtualizaComissaoFabricante(Transaction& tr, int idNfComercio)
{
    const Params porId{{QStringLiteral("id"), idNfComercio}};
    Rows cab = platform::db::open(tr,
                                  QStringLiteral("select coalesce(id_empresa, 0), coalesce(id_vendedor, 0), coalesce(id_vendedor2, 0),"
                                                 " coalesce(id_vendedor3, 0), coalesce(id_vendedor4, 0), coalesce(id_vendedor5, 0)"
                                                 " from mov_nf_comercio where id_nf_comercio = :id"),
                                  porId);
    if (cab.eof())
        return;
    const int empresa = cab[0].asInteger();
    Decimal taxas[5];
    int comTaxa = 0;
    for (int k = 0; k < 5; ++k) {
        const int pessoa = cab[1 + k].asInteger();
        if (pessoa > 0)
            taxas[k] = ComissaoPorFabricante(tr, empresa, pessoa, 0);
        if (!taxas[k].isZero())
            ++comTaxa;
    }
    if (comTaxa == 0)
        return;

    const Decimal base = CalculaBaseComissao(tr, idNfComercio);
    Decimal po[5];
    Decimal total;
    for (int k = 0; k < 5; ++k) {
        po[k] = taxas[k] > Decimal() ? Arredonda(taxas[k] / Decimal(comTaxa), 2) : Decimal();
        total += po[k];
    }
    QString sql = QStringLiteral("update mov_nf_comercio set vl_base_comissao = :base, po_comissao = :po1, po_comissao2 = :po2,"
                                 " po_comissao3 = :po3, po_comissao4 = :po4, po_comissao5 = :po5, vl_po_produto_total = :total,"
                                 " st_calc_comissao = 'S'");
    Params p{{QStringLiteral("base"), dec(Arredonda(base, 2))}, {QStringLiteral("po1"), dec(po[0])}, {QStringLiteral("po2"), dec(po[1])},
             {QStringLiteral("po3"), dec(po[2])},              {QStringLiteral("po4"), dec(po[3])}, {QStringLiteral("po5"), dec(po[4])},
             {QStringLiteral("total"), dec(total)},            {QStringLiteral("id"), idNfComercio}};
    for (int k = 1; k < 5; ++k)
        if (po[k] > Decimal())
            sql += QStringLiteral(", st_comissao_ad%1 = 'S'").arg(k + 1);
    if (po[0] > Decimal()) {
        sql += QStringLiteral(", vl_comissao = :comissao");
        p.push_back({QStringLiteral("comissao"), dec(Arredonda(base * total / kCem, 2))});
    }
    exec(tr, sql + QStringLiteral(" where id_nf_comercio = :id"), p);
    exec(tr, QStringLiteral("update mov_financeiro set st_calc_comissao = 'S' where id_nf_comercio = :id"), porId);
    exec(tr, QStringLiteral("update mov_nf_comercio_item set po_comissao = :po where id_nf_comercio = :id"),
         {{QStringLiteral("po"), dec(total)}, {QStringLiteral("id"), idNfComercio}});
}

ResultadoAtualizaComissao AtualizaParametrosComissao(Database& database, const ParametrosAtualizaComissao& p,
                                                     const ProgressoAtualizaComissao& progresso)
{
    verificaPeriodo(p.inicial, p.final);
    Transaction tr(&database, Transaction::EndAction::Rollback);
    struct Documento {
        int id, vendedor, sugerir;
        Decimal po;
    };
    std::vector<Documento> docs;
    {
        Params params{{QStringLiteral("inicial"), p.inicial}, {QStringLiteral("final"), p.final}};
        QString sql = QStringLiteral("select n.id_nf_comercio, coalesce(n.id_vendedor, 0), coalesce(t.id_sugerir_comissao, 0), n.po_comissao"
                                     " from mov_nf_comercio n left join tab_nat_operacao t on (t.id_nat_operacao = n.id_nat_operacao)"
                                     " where n.%1 between :inicial and :final and n.id_comissao_gerada is null")
                          .arg(colunaData(p.data));
        if (p.idVendedor != 0) {
            sql += QStringLiteral(" and n.id_vendedor = :vendedor");
            params.push_back({QStringLiteral("vendedor"), p.idVendedor});
        }
        for (Rows r = platform::db::open(tr, sql + QStringLiteral(" order by n.id_nf_comercio"), params); !r.eof(); r.next())
            docs.push_back({r[0].asInteger(), r[1].asInteger(), r[2].asInteger(), r[3].asDecimal()});
    }

    ResultadoAtualizaComissao res;
    res.documentos = int(docs.size());
    std::map<int, std::optional<ConfiguracaoVendedor>> vendedores;
    int feitos = 0;
    for (const Documento& d : docs) {
        if (d.po.isZero() || p.alterar) {
            auto v = vendedores.find(d.vendedor);
            if (v == vendedores.end())
                v = vendedores.emplace(d.vendedor, d.vendedor == 0 ? std::nullopt : leVendedor(tr, d.vendedor)).first;
            // A document without a seller (or whose seller is gone) takes
            // empty settings: its commission columns are cleared, so no
            // person 2 to 5 of an earlier seller is posted later.
            copiaVendedor(tr, d.id, v->second.value_or(ConfiguracaoVendedor{}), d.sugerir != kSugerirFabricante);
            if (d.sugerir == kSugerirCondicaoPagto)
                DefineComissaoPlanoPagto(tr, d.id, res.avisos);
            else if (d.sugerir == kSugerirFabricante)
                AtualizaComissaoFabricante(tr, d.id);
            // Each document is a unit of its own: a failure further on
            // leaves the documents done so far updated, and the batch can
            // be run again over the period (it copies the same settings).
            tr.commitRetaining();
            ++res.atualizados;
        }
        if (progresso)
            progresso(++feitos, res.documentos);
    }
    tr.commit();
    return res;
}

Decimal CalculaValorLiquidoProdutos(Transaction& tr, int idNfComercio)
{
    const Params porId{{QStringLiteral("id"), idNfComercio}};
    const Decimal frete = platform::db::scalarOr<Decimal>(
        tr,
        QStringLiteral("select sum(qt_produto * vl_frete_unit) from mov_nf_comercio_item where id_nf_comercio = :id"
                       " and st_frete_incluso = 'S'"),
        porId, Decimal());
    Rows r = platform::db::open(tr, QStringLiteral("select vl_desconto, vl_produtos from mov_nf_comercio where id_nf_comercio = :id"), porId);
    if (r.eof())
        return Decimal();
    return r[1].asDecimal() - r[0].asDecimal() - frete;
}

int RecalculaValoresComissao(Database& database, const ParametrosRecalculaComissao& p, const ProgressoAtualizaComissao& progresso)
{
    Transaction tr(&database, Transaction::EndAction::Rollback);
    struct Documento {
        int id, empresa;
        Decimal ipi, st, total, icms;
    };
    std::vector<Documento> docs;
    {
        Params params{{QStringLiteral("inicial"), p.inicial}, {QStringLiteral("final"), p.final}};
        QString sql = QStringLiteral("select mc.id_nf_comercio, coalesce(mc.id_empresa, 0), mc.vl_ipi, mc.vl_icms_subst, mc.vl_total_nf,"
                                     " mc.vl_icms from mov_nf_comercio mc inner join tab_nat_operacao tno on"
                                     " (tno.id_nat_operacao = mc.id_nat_operacao) where mc.%1 between :inicial and :final"
                                     " and tno.id_sugerir_comissao = %2 and mc.id_comissao_gerada is null")
                          .arg(colunaData(p.data))
                          .arg(kSugerirResultadoVenda);
        if (p.idEmpresa != 0) {
            sql += QStringLiteral(" and mc.id_empresa = :empresa");
            params.push_back({QStringLiteral("empresa"), p.idEmpresa});
        }
        for (Rows r = platform::db::open(tr, sql + QStringLiteral(" order by mc.id_nf_comercio"), params); !r.eof(); r.next())
            docs.push_back({r[0].asInteger(), r[1].asInteger(), r[2].asDecimal(), r[3].asDecimal(), r[4].asDecimal(), r[5].asDecimal()});
    }
    const Decimal despesaExtra = platform::db::scalarOr<Decimal>(
        tr, QStringLiteral("select first 1 po_despesa_extra_venda from tab_parametro order by id_parametro"), {}, Decimal());

    struct Impostos {
        int regime = 0;
        Decimal simples, federais;
    };
    std::map<int, Impostos> empresas;
    int feitos = 0;
    for (const Documento& d : docs) {
        auto e = empresas.find(d.empresa);
        if (e == empresas.end()) {
            Impostos i;
            Rows r = platform::db::open(tr,
                                        QStringLiteral("select id_regime_tributario, po_aliquota_simples, po_aliquota_pis,"
                                                       " po_aliquota_cofins, po_aliquota_csll, po_aliquota_ir from cad_pessoa"
                                                       " where id_pessoa = :id"),
                                        {{QStringLiteral("id"), d.empresa}});
            if (!r.eof()) {
                i.regime = r[0].asInteger();
                i.simples = r[1].asDecimal();
                i.federais = r[2].asDecimal() + r[3].asDecimal() + r[4].asDecimal() + r[5].asDecimal();
            }
            e = empresas.emplace(d.empresa, i).first;
        }
        const Impostos& imp = e->second;
        const Decimal impostos = imp.regime == kRegimeSimples ? d.total * imp.simples / kCem + d.ipi + d.st
                                                              : d.total * imp.federais / kCem + d.ipi + d.st + d.icms;

        const Params porId{{QStringLiteral("id"), d.id}};
        Decimal resultado;
        const int semMinimo = platform::db::scalarOr<int>(
            tr,
            QStringLiteral("select count(*) from mov_nf_comercio_item mci inner join cad_produto cp on (cp.id_produto = mci.id_produto)"
                           " where mci.id_nf_comercio = :id and coalesce(cp.vl_minimo, 0) <= 0"),
            porId, 0);
        if (semMinimo == 0) {
            const Decimal minimo = platform::db::scalarOr<Decimal>(
                tr,
                QStringLiteral("select sum(mci.qt_produto * cp.vl_minimo) from mov_nf_comercio_item mci inner join cad_produto cp"
                               " on (cp.id_produto = mci.id_produto) where mci.id_nf_comercio = :id"),
                porId, Decimal());
            const Decimal despesas = d.total * despesaExtra / kCem;
            resultado = CalculaValorLiquidoProdutos(tr, d.id) - impostos - despesas - minimo;
        }
        exec(tr,
             QStringLiteral("update mov_nf_comercio set vl_resultado_venda = :resultado, st_calc_comissao = 'S'"
                            " where id_nf_comercio = :id and id_comissao_gerada is null"),
             {{QStringLiteral("resultado"), dec(Arredonda(resultado, 2))}, {QStringLiteral("id"), d.id}});
        exec(tr, QStringLiteral("update mov_financeiro set st_calc_comissao = 'S' where id_nf_comercio = :id and id_comissao_gerada is null"),
             porId);
        if (progresso)
            progresso(++feitos, int(docs.size()));
    }
    tr.commit();
    return int(docs.size());
}

}  // namespace finance
