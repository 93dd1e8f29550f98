#include "fiscal/UnIBSCBS.h"
#include "fiscal/UnLeitoresIBSCBS.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"
#include "shared/UnRegrasFiscais.h"

namespace fiscal {

using platform::db::dec;
using platform::db::exec;
using platform::db::open;
using platform::db::Rows;

namespace {

const Decimal kCemIBSCBS(100);

Decimal decimalIBSCBS(const Rows& r, const char* coluna)
{
    const auto f = r[coluna];
    return f.isNull() ? Decimal() : f.asDecimal();
}

// Rates at four places, values at two, as their columns keep them.
QVariant taxaIBSCBS(Decimal v) { return dec(v.rounded(4)); }
QVariant valorIBSCBS(Decimal v) { return dec(v.rounded(2)); }

void garanteLinhaIBSCBS(platform::db::Transaction& tr, int item)
{
    exec(tr,
         QStringLiteral("insert into mov_nf_comercio_ibs_cbs (id_nf_comercio_item) select :i from rdb$database"
                        " where not exists (select 1 from mov_nf_comercio_ibs_cbs where id_nf_comercio_item = :i)"),
         {{QStringLiteral("i"), item}});
}

}  // namespace

ValoresIBSCBS CalculaIBSCBS(const EntradaIBSCBS& e)
{
    ValoresIBSCBS v;
    const Decimal antes = e.vlTotal - e.vlDescontoAjustado - e.vlIcmsSubst - e.vlPis - e.vlCofins - e.vlIcms
                          + e.vlFcpst + e.vlFreteAjustado + e.vlSeguroAjustado + e.vlOutrasAjustado
                          + e.vlImpostoImportacao + e.vlIpi + e.vlIpiDevol;
    v.vlBc = e.tributado ? e.vlTotalAjustado - e.vlPis - e.vlCofins - e.vlIcms : Decimal();
    auto imposto = [&](Decimal taxa, Decimal reducao) {
        return (v.vlBc * taxa / kCemIBSCBS * (kCemIBSCBS - reducao) / kCemIBSCBS).rounded(2);
    };
    v.vlIbsUf = imposto(e.poIbsUf, e.poRedIbs);
    v.vlIbsMun = imposto(e.poIbsMun, e.poRedIbs);
    v.vlCbs = imposto(e.poCbs, e.poRedCbs);
    v.vlItem = antes + v.vlIbsUf + v.vlIbsMun + v.vlCbs;
    return v;
}

bool EmpresaRegimeIBSCBS(int idRegimeTributario, const QString& stHibrido)
{
    return idRegimeTributario == -160 || stHibrido == QLatin1String("S");
}

void ExcluiIBSCBSDocumento(platform::db::Transaction& tr, int idNfComercio)
{
    exec(tr,
         QStringLiteral("delete from mov_nf_comercio_ibs_cbs ic where exists (select 1 from mov_nf_comercio_item mci"
                        " where mci.id_nf_comercio_item = ic.id_nf_comercio_item and mci.id_nf_comercio = :id)"),
         {{QStringLiteral("id"), idNfComercio}});
}

void AplicarRegrasIBSCBS(platform::db::Transaction& tr, int idNfComercioItem)
{
    const QString item = QStringLiteral("item");
    int regra = ::RetornaRegraIBSCBSItem(idNfComercioItem, shared::mainConnection().IBDezeridi);
    if (regra == 0) {
        Rows t = open(tr,
                      QStringLiteral("select fc.tp_financ_cfop from mov_nf_comercio_item mci"
                                     " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                                     " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                     " left join fix_cfop fc on (fc.cd_cfop = tno.cd_cfop)"
                                     " where mci.id_nf_comercio_item = :item"),
                      {{item, idNfComercioItem}});
        const int tipo = t.eof() ? 0 : t[0].asInteger();
        regra = (tipo == 1 || tipo == 2) ? kRegraIBSCBSTributada : kRegraIBSCBSNaoTributada;
    }
    Rows r = open(tr,
                  QStringLiteral("select mci.no_item, tric.id_regra_ibs_cbs, tric.id_class_trib_ibs_cbs, tno.st_doacao,"
                                 " fc.tp_financ_cfop, tric.po_aliquota_ibs_uf, tric.po_aliquota_ibs_mun,"
                                 " tric.po_aliquota_cbs, fct.id_cst_ibs_cbs, fct.po_red_ibs, fct.po_red_cbs"
                                 " from mov_nf_comercio_item mci"
                                 " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                                 " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                 " inner join tab_regra_ibs_cbs tric on (tric.id_regra_ibs_cbs = :regra)"
                                 " inner join fix_cfop fc on (fc.cd_cfop = tno.cd_cfop)"
                                 " inner join fix_class_trib_ibs_cbs fct"
                                 " on (fct.id_class_trib_ibs_cbs = tric.id_class_trib_ibs_cbs)"
                                 " where mci.id_nf_comercio_item = :item"),
                  {{QStringLiteral("regra"), regra}, {item, idNfComercioItem}});
    if (r.eof()) {
        const int noItem = platform::db::scalarOr<int>(
            tr, QStringLiteral("select no_item from mov_nf_comercio_item where id_nf_comercio_item = :item"),
            {{item, idNfComercioItem}}, 0);
        platform::ui::refuse(QStringLiteral("Este documento não pode ser CALCULADO.\r\rO item ") + QString::number(noItem)
                                 + QStringLiteral(" não tem regra de IBS/CBS (") + QString::number(regra)
                                 + QStringLiteral(") com classificação tributária cadastrada, ou o CFOP do tipo de"
                                                  " operação não está cadastrado."),
                             platform::ui::Icon::Error);
    }
    const int tipo = r["tp_financ_cfop"].asInteger();
    const Decimal uf = decimalIBSCBS(r, "po_aliquota_ibs_uf");
    const Decimal mun = decimalIBSCBS(r, "po_aliquota_ibs_mun");
    const Decimal cbs = decimalIBSCBS(r, "po_aliquota_cbs");
    garanteLinhaIBSCBS(tr, idNfComercioItem);
    exec(tr,
         QStringLiteral("update mov_nf_comercio_ibs_cbs set id_regra_ibs_cbs = :regra, id_class_trib_ibs_cbs = :classe,"
                        " inddoacao = :doacao, st_tributado = :trib, po_aliquota_ibs_uf = :uf, po_aliquota_ibs_mun = :mun,"
                        " po_aliquota_cbs = :cbs, id_cst_ibs_cbs = :cst, po_red_ibs = :red_ibs, po_red_cbs = :red_cbs,"
                        " po_dif_uf = 0, vl_dif_uf = 0, po_aliq_efetiva_ibs_uf = :uf, po_dif_mun = 0, vl_dif_mun = 0,"
                        " po_aliq_efetiva_ibs_mun = :mun, po_dif_cbs = 0, vl_dif_cbs = 0, po_aliq_efetiva_cbs = :cbs,"
                        " po_ibs_uf_gov = 0, po_ibs_mun_gov = 0, po_cbs_gov = 0, vl_ibs_uf_gov = 0, vl_ibs_mun_gov = 0,"
                        " vl_cbs_gov = 0, compet_apur = null, vl_ibs_apur = 0, vl_cbs_apur = 0,"
                        " chave_acesso_dfe_ref = null, nr_item_dfe_ref = 0 where id_nf_comercio_item = :item"),
         {{QStringLiteral("regra"), r["id_regra_ibs_cbs"].asInteger()},
          {QStringLiteral("classe"), r["id_class_trib_ibs_cbs"].asInteger()},
          {QStringLiteral("doacao"), r["st_doacao"].asString() == QLatin1String("S") ? QVariant(1) : QVariant()},
          {QStringLiteral("trib"), (tipo == 1 || tipo == 2) ? QStringLiteral("S") : QStringLiteral("N")},
          {QStringLiteral("uf"), taxaIBSCBS(uf)},
          {QStringLiteral("mun"), taxaIBSCBS(mun)},
          {QStringLiteral("cbs"), taxaIBSCBS(cbs)},
          {QStringLiteral("cst"), r["id_cst_ibs_cbs"].asInteger()},
          {QStringLiteral("red_ibs"), taxaIBSCBS(decimalIBSCBS(r, "po_red_ibs"))},
          {QStringLiteral("red_cbs"), taxaIBSCBS(decimalIBSCBS(r, "po_red_cbs"))},
          {item, idNfComercioItem}});
}

void CalculaValoresIBSCBSItens(platform::db::Transaction& tr, int idNfComercioItem)
{
    const QString item = QStringLiteral("item");
    garanteLinhaIBSCBS(tr, idNfComercioItem);
    Rows r = open(tr,
                  QStringLiteral("select mci.vl_total, mci.vl_total_ajustado, mci.vl_desconto_ajustado, mci.vl_icms_subst,"
                                 " mci.vl_pis, mci.vl_cofins, mci.vl_icms, mci.vl_fcpst, mci.vl_frete_ajustado,"
                                 " mci.vl_seguro_ajustado, mci.vl_outras_ajustado, mci.vl_imposto_importacao, mci.vl_ipi,"
                                 " mci.vl_ipidevol, ic.po_aliquota_ibs_uf, ic.po_aliquota_ibs_mun, ic.po_aliquota_cbs,"
                                 " ic.po_red_ibs, ic.po_red_cbs, ic.st_tributado, tno.st_calcular_impostos,"
                                 " tno.st_informar_impostos_manual, fc.tp_financ_cfop"
                                 " from mov_nf_comercio_ibs_cbs ic"
                                 " inner join mov_nf_comercio_item mci on (mci.id_nf_comercio_item = ic.id_nf_comercio_item)"
                                 " inner join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio)"
                                 " inner join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                                 " left join fix_cfop fc on (fc.cd_cfop = tno.cd_cfop)"
                                 " where ic.id_nf_comercio_item = :item"),
                  {{item, idNfComercioItem}});
    if (r.eof())
        return;
    EntradaIBSCBS e;
    auto d = [&](const char* c) { return decimalIBSCBS(r, c); };
    e.vlTotal = d("vl_total");
    e.vlTotalAjustado = d("vl_total_ajustado");
    e.vlDescontoAjustado = d("vl_desconto_ajustado");
    e.vlIcmsSubst = d("vl_icms_subst");
    e.vlPis = d("vl_pis");
    e.vlCofins = d("vl_cofins");
    e.vlIcms = d("vl_icms");
    e.vlFcpst = d("vl_fcpst");
    e.vlFreteAjustado = d("vl_frete_ajustado");
    e.vlSeguroAjustado = d("vl_seguro_ajustado");
    e.vlOutrasAjustado = d("vl_outras_ajustado");
    e.vlImpostoImportacao = d("vl_imposto_importacao");
    e.vlIpi = d("vl_ipi");
    e.vlIpiDevol = d("vl_ipidevol");
    e.poIbsUf = d("po_aliquota_ibs_uf");
    e.poIbsMun = d("po_aliquota_ibs_mun");
    e.poCbs = d("po_aliquota_cbs");
    e.poRedIbs = d("po_red_ibs");
    e.poRedCbs = d("po_red_cbs");
    e.tributado = r["st_tributado"].asString() == QLatin1String("S");
    const bool mantemRegra = r["st_calcular_impostos"].asString() == QLatin1String("S")
                             || r["st_informar_impostos_manual"].asString() == QLatin1String("S");
    const int tipo = r["tp_financ_cfop"].isNull() ? 0 : r["tp_financ_cfop"].asInteger();
    const ValoresIBSCBS v = CalculaIBSCBS(e);
    QString sql = QStringLiteral("update mov_nf_comercio_ibs_cbs set vl_item = :vl_item, vl_bc_ibs_cbs = :bc,"
                                 " vl_ibs_uf = :ibs_uf, vl_ibs_mun = :ibs_mun, vl_cbs = :cbs");
    platform::db::Params p{{QStringLiteral("vl_item"), valorIBSCBS(v.vlItem)},
                           {QStringLiteral("bc"), valorIBSCBS(v.vlBc)},
                           {QStringLiteral("ibs_uf"), valorIBSCBS(v.vlIbsUf)},
                           {QStringLiteral("ibs_mun"), valorIBSCBS(v.vlIbsMun)},
                           {QStringLiteral("cbs"), valorIBSCBS(v.vlCbs)}};
    if (!mantemRegra) {
        sql += QStringLiteral(", id_regra_ibs_cbs = :regra");
        p.push_back({QStringLiteral("regra"), (tipo == 1 || tipo == 2) ? kRegraIBSCBSManualTributada
                                                                         : kRegraIBSCBSManualNaoTributada});
    }
    p.push_back({item, idNfComercioItem});
    exec(tr, sql + QStringLiteral(" where id_nf_comercio_item = :item"), p);
}

bool ItemClassificadoIBSCBS(platform::db::Transaction& tr, int idNfComercioItem)
{
    return RetornaClassTribIBSCBSItem(tr, idNfComercioItem) != 0;
}

void AtualizaTotaisIBSCBS(platform::db::Transaction& tr, int idNfComercio)
{
    Rows s = open(tr,
                  QStringLiteral("select coalesce(sum(ic.vl_bc_ibs_cbs), 0), coalesce(sum(ic.vl_dif_uf), 0),"
                                 " coalesce(sum(ic.vl_ibs_uf), 0), coalesce(sum(ic.vl_dif_mun), 0),"
                                 " coalesce(sum(ic.vl_ibs_mun), 0), coalesce(sum(ic.vl_dif_cbs), 0),"
                                 " coalesce(sum(ic.vl_cbs), 0), coalesce(sum(ic.vl_item), 0)"
                                 " from mov_nf_comercio_ibs_cbs ic inner join mov_nf_comercio_item mci"
                                 " on (mci.id_nf_comercio_item = ic.id_nf_comercio_item) where mci.id_nf_comercio = :id"),
                  {{QStringLiteral("id"), idNfComercio}});
    auto v = [&](int i) { return s[i].isNull() ? Decimal() : s[i].asDecimal(); };
    exec(tr,
         QStringLiteral("update mov_nf_comercio set vl_bc_ibs_cbs = :bc, vl_dif_uf = :dif_uf, vl_ibs_uf = :ibs_uf,"
                        " vl_dif_mun = :dif_mun, vl_ibs_mun = :ibs_mun, vl_dif_cbs = :dif_cbs, vl_cbs = :cbs,"
                        " vl_nf_tot = :tot, vl_ibs = :ibs, vl_dev_trib_uf = 0, vl_dev_trib_mun = 0, vl_dev_trib_cbs = 0,"
                        " vl_cred_pres_ibs = 0, vl_cred_pres_cond_sus_ibs = 0, vl_cred_pres_cbs = 0,"
                        " vl_cred_pres_cond_sus_cbs = 0 where id_nf_comercio = :id"),
         {{QStringLiteral("bc"), valorIBSCBS(v(0))},
          {QStringLiteral("dif_uf"), valorIBSCBS(v(1))},
          {QStringLiteral("ibs_uf"), valorIBSCBS(v(2))},
          {QStringLiteral("dif_mun"), valorIBSCBS(v(3))},
          {QStringLiteral("ibs_mun"), valorIBSCBS(v(4))},
          {QStringLiteral("dif_cbs"), valorIBSCBS(v(5))},
          {QStringLiteral("cbs"), valorIBSCBS(v(6))},
          {QStringLiteral("tot"), valorIBSCBS(v(7))},
          {QStringLiteral("ibs"), valorIBSCBS(v(2) + v(4))},
          {QStringLiteral("id"), idNfComercio}});
}

}  // namespace fiscal
