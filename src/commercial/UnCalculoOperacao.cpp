#include "commercial/UnCalculoOperacao.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnCalculoOperacaoEstado.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

#include <memory>
#include <utility>

namespace commercial {

PassosCalculo& passosCalculo()
{
    static PassosCalculo passos;
    return passos;
}

QString LegendaClassificacaoFiscal(const QStringList& codigos)
{
    ClassificacaoFiscal lista;
    for (const QString& codigo : codigos)
        lista.AdicionaClassificacaoFiscal(codigo);
    return lista.textoLegenda();
}

namespace calculo {

// Reads and writes of the calculation run on the forms' transaction, the
// one the savepoint covers: they see what the earlier steps wrote and not
// yet committed (the shared getters read on the general transaction and
// would not).
platform::db::Transaction& trCalculo() { return transacaoTelas(); }

int contaCalculo(const QString& sql, int id) { return platform::db::scalarOr<int>(trCalculo(), sql, {{"id", id}}, 0); }

QString formataValor(Decimal v, const QString& prefixo)
{
    return prefixo + v.toBrazilian(2, true);
}

Cabecalho leCabecalho(int id)
{
    Rows q = open(trCalculo(),
                  QStringLiteral(
                      "select id_st_nf, id_nat_operacao, id_empresa, id_destinatario_remetente, id_transportadora, id_vendedor,"
                      " id_tp_frete, id_plano_pagto, id_conta, no_volumes, id_modelo_doc, id_tp_mov_estoque, id_canal_divulgacao,"
                      " id_cidade, id_modelo_doc_fiscal, ds_serie_nf, ds_placa_veiculo, tx_obs_nf, nr_nota_fiscal, dt_vencto1,"
                      " dt_emissao, dt_doc_origem, dh_cancel_nfe, vl_frete, vl_desconto, vl_seguro, vl_out_despesas,"
                      " vl_icms_subst, vl_ipi, vl_icms, vl_pis, vl_cofins, vl_imposto_importacao, vl_total_nf, vl_produtos,"
                      " vl_servico, vl_base_icms, vl_financeiro, vl_retencao_ir, vl_retencao_iss, vl_retencao_pis,"
                      " vl_retencao_cofins, vl_retencao_csll from mov_nf_comercio where id_nf_comercio = :id"),
                  {{QStringLiteral("id"), id}});
    if (q.eof())
        throw platform::SilentAbort();
    Cabecalho c;
    auto i = [&](const char* n) { return q[n].asInteger(); };
    auto t = [&](const char* n) { return q[n].asString(); };
    auto d = [&](const char* n) { return q[n].asDecimal(); };
    auto dt = [&](const char* n) {
        const auto f = q[n];
        return f.isNull() ? QDate() : f.asDate();
    };
    c.idStNf = i("id_st_nf");
    c.idNatOperacao = i("id_nat_operacao");
    c.idEmpresa = i("id_empresa");
    c.idDestinatario = i("id_destinatario_remetente");
    c.idTransportadora = i("id_transportadora");
    c.idVendedor = i("id_vendedor");
    c.idTpFrete = i("id_tp_frete");
    c.idPlanoPagto = i("id_plano_pagto");
    c.idConta = i("id_conta");
    c.noVolumes = i("no_volumes");
    c.idModeloDoc = i("id_modelo_doc");
    c.idTpMovEstoque = i("id_tp_mov_estoque");
    c.idCanalDivulgacao = i("id_canal_divulgacao");
    c.idCidade = i("id_cidade");
    c.idModeloDocFiscal = i("id_modelo_doc_fiscal");
    c.dsSerieNf = t("ds_serie_nf");
    c.dsPlaca = t("ds_placa_veiculo");
    c.txObsNf = t("tx_obs_nf");
    c.nrNotaFiscal = i("nr_nota_fiscal");
    c.dtVencto1 = dt("dt_vencto1");
    c.dtEmissao = dt("dt_emissao");
    c.dtDocOrigem = dt("dt_doc_origem");
    c.cancelada = !q["dh_cancel_nfe"].isNull();
    c.vlFrete = d("vl_frete");
    c.vlDesconto = d("vl_desconto");
    c.vlSeguro = d("vl_seguro");
    c.vlOutDespesas = d("vl_out_despesas");
    c.vlIcmsSubst = d("vl_icms_subst");
    c.vlIpi = d("vl_ipi");
    c.vlIcms = d("vl_icms");
    c.vlPis = d("vl_pis");
    c.vlCofins = d("vl_cofins");
    c.vlImpostoImportacao = d("vl_imposto_importacao");
    c.vlTotalNf = d("vl_total_nf");
    c.vlProdutos = d("vl_produtos");
    c.vlServico = d("vl_servico");
    c.vlBaseIcms = d("vl_base_icms");
    c.vlFinanceiro = d("vl_financeiro");
    c.retIr = d("vl_retencao_ir");
    c.retIss = d("vl_retencao_iss");
    c.retPis = d("vl_retencao_pis");
    c.retCofins = d("vl_retencao_cofins");
    c.retCsll = d("vl_retencao_csll");
    return c;
}

Natureza leNatureza(int idNatOperacao)
{
    Rows q = open(
        trCalculo(),
        QStringLiteral("select id_modelo_doc_fiscal, id_modelo_doc, id_sugerir_comissao, id_finalidade_nfe, st_nota_empresa,"
                       " ds_serie_nf, st_imprime_nota, st_somar_icms, st_financeiro, st_qtde_volumes, st_retorno, st_devolucao,"
                       " st_calcular_impostos, tx_msg_fisco, st_imprimir_objeto_contrato, cd_cfop, st_trib_ibs_cbs,"
                       " st_marcar_atipica"
                       " from tab_nat_operacao"
                       " where id_nat_operacao = :id"),
        {{QStringLiteral("id"), idNatOperacao}});
    Natureza n;
    if (q.eof())
        return n;
    auto i = [&](const char* c) { return q[c].asInteger(); };
    auto t = [&](const char* c) { return q[c].asString(); };
    n.idModeloDocFiscal = i("id_modelo_doc_fiscal");
    n.idModeloDoc = i("id_modelo_doc");
    n.idSugerirComissao = i("id_sugerir_comissao");
    n.idFinalidadeNfe = i("id_finalidade_nfe");
    n.stNotaEmpresa = t("st_nota_empresa");
    n.dsSerieNf = t("ds_serie_nf");
    n.stImprimeNota = t("st_imprime_nota");
    n.stSomarIcms = t("st_somar_icms");
    n.stFinanceiro = t("st_financeiro");
    n.stTribIbsCbs = t("st_trib_ibs_cbs");
    n.stQtdeVolumes = t("st_qtde_volumes");
    n.stRetorno = t("st_retorno");
    n.stDevolucao = t("st_devolucao");
    n.stCalcularImpostos = t("st_calcular_impostos");
    n.txMsgFisco = t("tx_msg_fisco");
    n.stImprimirObjetoContrato = t("st_imprimir_objeto_contrato");
    n.cdCfop = t("cd_cfop");
    n.stMarcarAtipica = t("st_marcar_atipica");
    return n;
}

void para(const QString& texto, ui::Icon icone)
{
    ui::messageBox(texto, icone);
    ParaAcao();
}

// The regime of the document's company and its hybrid flag.
std::pair<int, QString> regimeEmpresa(int idEmpresa)
{
    Rows q = open(trCalculo(),
                  QStringLiteral("select id_regime_tributario, st_regime_tribut_simples_hibrid from cad_pessoa"
                                 " where id_pessoa = :id"),
                  {{QStringLiteral("id"), idEmpresa}});
    if (q.eof())
        return {0, QString()};
    return {q[0].asInteger(), q[1].asString()};
}

<<<<<<< HEAD
// C.40: the rounding differences of the document go to one item.
void AjustaArredondamento(ContextoCalculoDocumento& ctx, const Cabecalho& cab)
{
    const int id = ctx.idNfComercio;
    const platform::db::Params doc{{QStringLiteral("id"), id}};
    Decimal ajusteIBSCBS;  // it_cValorAjusteItemIBS_CBS

    // The item with the greatest value of a column (ties: the latest key).
    auto itemMaior = [&](const QString& coluna) {
        Rows q = open(trCalculo(),
                      QStringLiteral("select first 1 id_nf_comercio_item from mov_nf_comercio_item"
                                     " where id_nf_comercio = :id order by %1 desc, id_nf_comercio_item desc")
                          .arg(coluna),
                      doc);
        return q.eof() ? 0 : q[0].asInteger();
    };
    auto ajusta = [&](const char* coluna, Decimal valor, int item) {
        if (item <= 0)
            return;
        exec(trCalculo(),
             QStringLiteral("update mov_nf_comercio_item set %1 = coalesce(%1, 0) + :valor where id_nf_comercio = :id"
                            " and id_nf_comercio_item = :item")
                 .arg(QString::fromLatin1(coluna)),
             {{QStringLiteral("valor"), dec(valor)}, {QStringLiteral("id"), id}, {QStringLiteral("item"), item}});
    };

    // The goods' part of the total: the services' value is theirs, never a
    // rounding difference of the goods' lines.
    const Decimal totalMercadorias = cab.vlTotalNf - cab.vlServico;
    // 1. The total.
    if (totalMercadorias != ctx.cTotal_Ajustado) {
        const Decimal valor = totalMercadorias - ctx.cTotal_Ajustado;
        ajusta("vl_total_ajustado", valor, itemMaior(QStringLiteral("vl_base_total_icms")));
    }
    // 2. The item sums.
    Rows s = open(
        trCalculo(),
        QStringLiteral(
            "select sum(coalesce(vl_base_total_icms, 0) + coalesce(vl_base_isento_icms, 0) + coalesce(vl_base_outras_icms, 0)),"
            " sum(vl_base_total_icms), sum(vl_base_isento_icms), sum(vl_base_outras_icms), sum(vl_desconto_ajustado),"
            " sum(vl_frete_ajustado), sum(vl_seguro_ajustado), sum(vl_outras_ajustado), count(*) from mov_nf_comercio_item"
            " where id_nf_comercio = :id"),
        doc);
    const Decimal somaBaseIcms = s[0].asDecimal(), somaBaseTotal = s[1].asDecimal(), somaBaseIsento = s[2].asDecimal(),
                  somaDesconto = s[4].asDecimal(), somaFrete = s[5].asDecimal(), somaSeguro = s[6].asDecimal(),
                  somaOutras = s[7].asDecimal();
    const int linhas = s[8].asInteger();
    const int ultimo = ctx.idUltimoProdutoAjustado;
    // 3. Discount, freight, insurance. A discount lowers the item's value, so
    // its difference counts against the IBS/CBS item value; freight and
    // insurance raise it.
    if (cab.vlDesconto != somaDesconto) {
        const Decimal valor = cab.vlDesconto - somaDesconto;
        ajusta("vl_desconto_ajustado", valor, ultimo);
        ajusteIBSCBS -= valor;
    }
    if (cab.vlFrete != somaFrete) {
        const Decimal valor = cab.vlFrete - somaFrete;
        ajusta("vl_frete_ajustado", valor, ultimo);
        ajusteIBSCBS += valor;
    }
    if (cab.vlSeguro != somaSeguro) {
        const Decimal valor = cab.vlSeguro - somaSeguro;
        ajusta("vl_seguro_ajustado", valor, ultimo);
        ajusteIBSCBS += valor;
    }
    // 4. Other expenses, with the document's expenses included in the value.
    {
        Rows d = open(trCalculo(),
                      QStringLiteral("select sum(vl_despesa) from mov_nf_comercio_despesa where id_nf_comercio = :id"
                                     " and st_incluir_valor = 'S' and coalesce(id_produto, 0) = 0"),
                      doc);
        const Decimal alvo = cab.vlOutDespesas + d[0].asDecimal();
        if (alvo != somaOutras) {
            const Decimal valor = alvo - somaOutras;
            ajusta("vl_outras_ajustado", valor, ultimo);
            ajusteIBSCBS += valor;
        }
    }
    // 5. The IBS/CBS value of that item.
    const auto [regime, hibrido] = regimeEmpresa(cab.idEmpresa);
    Q_UNUSED(hibrido);
    if (regime == -160 && cab.idModeloDocFiscal == 55 && !ajusteIBSCBS.isZero() && ultimo > 0
        && TabelaExiste(trCalculo(), QStringLiteral("MOV_NF_COMERCIO_IBS_CBS")))
        exec(trCalculo(),
             QStringLiteral("update mov_nf_comercio_ibs_cbs set vl_item = coalesce(vl_item, 0) + :valor"
                            " where id_nf_comercio_item = :item"),
             {{QStringLiteral("valor"), dec(ajusteIBSCBS)}, {QStringLiteral("item"), ultimo}});
    // 6. The ICMS base: only a rounding difference of the goods' own bases,
    // at most a cent a line, is brought to their part of the total; a larger
    // one is a value that is not the goods' and stays out of their base.
    const Decimal diferencaBase = totalMercadorias - somaBaseIcms;
    if (ctx.sCalcularImpostos == S && !diferencaBase.isZero()
        && diferencaBase.abs() <= Decimal::fromSql(QLatin1String("0.01")) * Decimal(linhas)) {
        QString coluna;
        int item = 0;
        if (somaBaseTotal > Decimal()) {
            coluna = QStringLiteral("vl_base_total_icms");
            item = [&] {
                Rows q = open(trCalculo(),
                              QStringLiteral("select first 1 id_nf_comercio_item from mov_nf_comercio_item"
                                             " where id_nf_comercio = :id order by vl_icms desc,"
                                             " id_nf_comercio_item desc"),
                              doc);
                return q.eof() ? 0 : q[0].asInteger();
            }();
        } else if (somaBaseIsento > Decimal()) {
            coluna = QStringLiteral("vl_base_isento_icms");
            item = itemMaior(coluna);
        } else {
            coluna = QStringLiteral("vl_base_outras_icms");
            item = itemMaior(coluna);
        }
        if (item > 0) {
            const Decimal valor = diferencaBase;
            Rows it = open(trCalculo(),
                           QStringLiteral("select vl_icms, vl_base_total_icms from mov_nf_comercio_item"
                                          " where id_nf_comercio_item = :item"),
                           {{QStringLiteral("item"), item}});
            const Decimal icmsAntes = it[0].asDecimal(), baseAntes = it[1].asDecimal();
            exec(trCalculo(),
                 QStringLiteral("update mov_nf_comercio_item set %1 = coalesce(%1, 0) + :valor where id_nf_comercio"
                                " = :id and id_nf_comercio_item = :item")
                     .arg(coluna),
                 {{QStringLiteral("valor"), dec(valor)}, {QStringLiteral("id"), id}, {QStringLiteral("item"), item}});
            if (coluna == QLatin1String("vl_base_total_icms")) {
                // The item's ICMS follows its base at the item's own rate.
                Decimal novo;
                Decimal truncado;
                if (!baseAntes.isZero()) {
                    const Decimal produto = (baseAntes + valor) * icmsAntes / baseAntes;
                    novo = Arredonda(produto, 2);
                    truncado = TruncaDecimais(2, produto);
                }
                exec(trCalculo(),
                     QStringLiteral("update mov_nf_comercio_item set vl_icms = :icms, vl_icms_min = :minimo"
                                    " where id_nf_comercio = :id and id_nf_comercio_item = :item"),
                     {{QStringLiteral("icms"), dec(novo)},
                      {QStringLiteral("minimo"), dec(truncado)},
                      {QStringLiteral("id"), id},
                      {QStringLiteral("item"), item}});
                exec(trCalculo(),
                     QStringLiteral("update mov_nf_comercio set vl_base_icms = coalesce(vl_base_icms, 0) + :base,"
                                    " vl_icms = coalesce(vl_icms, 0) + :icms where id_nf_comercio = :id"),
                     {{QStringLiteral("base"), dec(valor)},
                      {QStringLiteral("icms"), dec(novo - icmsAntes)},
                      {QStringLiteral("id"), id}});
            }
        }
    }
}

// The adjusted values of every line of the document (`CalculaValoresAjustadosItem`,
// `CalcularTotaisDocumento`):
// the facts read in a few statements driven by the document's own lines,
// each line computed by the fiscal rule and written by one prepared update.
class AjustesItens {
public:
    AjustesItens(const ContextoCalculoDocumento& ctx, const Cabecalho& cab, const Natureza& nat)
    {
        const int id = ctx.idNfComercio;
        const platform::db::Params doc{{QStringLiteral("id"), id}};
        Rows f =
            open(trCalculo(),
                 QStringLiteral(
                     "select (select first 1 tc.sg_estado from cad_end_pessoa ep inner join tab_cidade tc on"
                     " (tc.id_cidade = ep.id_cidade) where ep.id_pessoa = mc.id_empresa and ep.st_fatura = 'S') as uf_empresa,"
                     " cli.ct_categoria, (select first 1 fc.tp_financ_cfop from fix_cfop fc where fc.cd_cfop = tno.cd_cfop)"
                     " as tp_financ_cfop from mov_nf_comercio mc"
                     " left join tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao)"
                     " left join cad_pessoa cli on (cli.id_pessoa = mc.id_destinatario_remetente)"
                     " where mc.id_nf_comercio = :id"),
                 doc);
        const QString uf = f["uf_empresa"].asString();
        const QString categoria = f["ct_categoria"].asString();
        const bool cfopFinanceiro = f["tp_financ_cfop"].asInteger() == 2;
        // The approximate taxes: a sale, consignment or shipment to a final
        // consumer by NF-e, or a service invoice, under a CFOP that moves money.
        const int tp = cab.idTpMovEstoque;
        const bool saida = tp == 2 || tp == 4 || tp == 6;
        const bool qualifica = (cab.idModeloDocFiscal == 55 && nat.idFinalidadeNfe == -264 && saida
                                && categoria == QLatin1String("C"))
                               || (cab.idModeloDocFiscal == 99 && saida);
        aproximados_ = qualifica && cfopFinanceiro;

        // The document's expenses included in the value, by product (none: general).
        QHash<int, Decimal> despesas;
        Decimal gerais;
        {
            Rows d = open(trCalculo(),
                          QStringLiteral("select id_produto, sum(vl_despesa) from mov_nf_comercio_despesa"
                                         " where id_nf_comercio = :id and st_incluir_valor = 'S'"
                                         " group by id_produto"),
                          doc);
            for (; !d.eof(); d.next()) {
                if (d[0].isNull())
                    gerais += d[1].asDecimal();
                else
                    despesas[d[0].asInteger()] += d[1].asDecimal();
            }
        }
        QHash<QString, fiscal::AliquotasIBPT> aliquotas;
        if (aproximados_) {
            Rows n =
                open(trCalculo(),
                     QStringLiteral("select n.cd_ncm_nbs, n.po_aliq_nac, n.po_aliq_imp, n.po_aliq_est, n.po_aliq_mun"
                                    " from (select distinct p.ds_codigo_ipi from mov_nf_comercio_item m inner join cad_produto p"
                                    " on (p.id_produto = m.id_produto) where m.id_nf_comercio = :id) d"
                                    " inner join tab_ncm_nbs n on (n.cd_ncm_nbs = d.ds_codigo_ipi and n.sg_estado = :uf)"
                                    " where n.cd_tabela = '0' order by n.id_ncm_nbs"),
                     {{QStringLiteral("id"), id}, {QStringLiteral("uf"), uf}});
            for (; !n.eof(); n.next()) {
                const QString ncm = n[0].asString();
                if (!aliquotas.contains(ncm))
                    aliquotas.insert(ncm, {n[1].asDecimal(), n[2].asDecimal(), n[3].asDecimal(), n[4].asDecimal()});
            }
        }
        Rows l =
            open(trCalculo(),
                 QStringLiteral("select mci.id_nf_comercio_item, mci.id_produto, mci.vl_total, mci.vl_ipi, mci.vl_icms_subst,"
                                " mci.vl_base_total_icms, mci.vl_base_isento_icms, mci.vl_fcpst, mci.vl_pis, mci.vl_cofins,"
                                " mci.vl_imposto_importacao, mci.vl_icms, mci.id_origem_merc, cp.ds_codigo_ipi"
                                " from mov_nf_comercio_item mci left join cad_produto cp on (cp.id_produto = mci.id_produto)"
                                " where mci.id_nf_comercio = :id"),
                 doc);
        for (; !l.eof(); l.next()) {
            auto v = [&](const char* c) { return l[c].asDecimal(); };
            fiscal::EntradaAjusteItem x;
            x.vlTotal = v("vl_total");
            x.vlIpi = v("vl_ipi");
            x.vlIcmsSubst = v("vl_icms_subst");
            x.vlBaseTotalIcms = v("vl_base_total_icms");
            x.vlBaseIsentoIcms = v("vl_base_isento_icms");
            x.vlFcpSt = v("vl_fcpst");
            x.vlPis = v("vl_pis");
            x.vlCofins = v("vl_cofins");
            x.vlImpostoImportacao = v("vl_imposto_importacao");
            x.vlIcms = v("vl_icms");
            const auto origem = l["id_origem_merc"];
            x.idOrigemMerc = origem.isNull() ? QString() : origem.asString().trimmed();
            x.dsCodigoIpi = l["ds_codigo_ipi"].asString().trimmed();
            x.despesasLinha = despesas.value(l["id_produto"].asInteger());
            x.despesasGerais = gerais;
            x.vlDesconto = cab.vlDesconto;
            x.vlFrete = cab.vlFrete;
            x.vlSeguro = cab.vlSeguro;
            x.vlOutDespesas = cab.vlOutDespesas;
            x.vlProdutos = cab.vlProdutos;
            x.sCalcularImpostos = ctx.sCalcularImpostos;
            x.sSomarICMSTotalDocumento = ctx.sSomarICMS;
            x.impostosAproximados = aproximados_ && !x.dsCodigoIpi.isEmpty();
            if (x.impostosAproximados)
                x.aliquotas = aliquotas.value(x.dsCodigoIpi);
            entradas_.insert(l[0].asInteger(), x);
        }
        // Written in blocks of lines (envia sends what is left).
        std::vector<platform::db::MergeBatch::Column> colunas;
        for (const char* c : {"id_nf_comercio_item", "vl_total_ajustado", "vl_base_outras_icms", "vl_base_outras_ipi",
                              "vl_desconto_ajustado", "vl_frete_ajustado", "vl_seguro_ajustado", "vl_outras_ajustado",
                              "vl_outros_tributos", "vl_outros_tributos_est"})
            colunas.push_back({QString::fromLatin1(c), QString()});
        grava_ = std::make_unique<platform::db::MergeBatch>(trCalculo(), QStringLiteral("mov_nf_comercio_item"),
                                                            colunas, false);
    }

    // Computes the line's adjusted values and queues their write; its
    // adjusted total.
    Decimal ajusta(int idNfComercioItem)
    {
        const auto it = entradas_.constFind(idNfComercioItem);
        if (it == entradas_.constEnd())
            return Decimal();
        const fiscal::AjusteItem a = fiscal::CalculaValoresAjustadosItem(*it);
        grava_->add({idNfComercioItem, dec(a.vlTotalAjustado), dec(a.vlBaseOutrasIcms), 0, dec(a.vlDescontoAjustado),
                     dec(a.vlFreteAjustado), dec(a.vlSeguroAjustado), dec(a.vlOutrasAjustado),
                     dec(a.vlOutrosTributos), dec(a.vlOutrosTributosEst)});
        return a.vlTotalAjustado;
    }

    // Writes the adjusted values still queued.
    void envia() { grava_->send(); }

private:
    bool aproximados_ = false;
    QHash<int, fiscal::EntradaAjusteItem> entradas_;
    std::unique_ptr<platform::db::MergeBatch> grava_;
};

// The calculation's own state beside the form's context: the unit of work
// its writes belong to, and the header and operation type as last read.
// Every step takes it.
struct EstadoDocumento {
    explicit EstadoDocumento(ContextoCalculoDocumento& contexto)
        : ctx(contexto), id(contexto.idNfComercio), c(shared::mainConnection())
    {
    }
    // The header again, once a step has written it.
    void recarrega() { cab = leCabecalho(id); }

    ContextoCalculoDocumento& ctx;
    const int id;
    shared::MainConnection& c;
    std::unique_ptr<platform::db::UnitOfWork> unidade;
    Cabecalho cab;
    Natureza nat;
    bool custoExigido = false;  // an item's cost is outdated on a type that requires it (C.38, abort in C.39)
    bool exigeCusto = false, avisaCusto = false;  // the type requires / reports up-to-date costs (C.38)
    fiscal::EstadoCustoDevolucao custoDevolucao;  // the returned items without cost (C.38)
    // The products' prices the items update, and the items' base values,
    // read once per calculation (C.38).
    std::unique_ptr<fiscal::AtualizacaoPrecosDocumento> precos;
    std::optional<PrecosBaseDocumento> bases;
    std::optional<CustosReaisDocumento> custos;
    // The questions and warnings of the steps: the caller's, else the message gate.
    fiscal::DecisoesCalculo& decisoes() { return ctx.decisoes ? *ctx.decisoes : perguntasPadrao; }
    fiscal::DecisoesCalculo perguntasPadrao;
};

// C.01: the header and the operation type as they stand.
void LeDocumento(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    ctx.sRetorno.clear();
    ctx.situacaoFinal = 0;
    e.recarrega();
    e.nat = leNatureza(e.cab.idNatOperacao);
}

// C.03: a document imported from XML.
void VerificaXmlImportado(EstadoDocumento& e)
{
    e.ctx.xmlImportado = VerificaLogEvento19(e.id);
}

// C.04: the unit of work opens; an open document takes the type's fiscal model and series.
void AbreUnidadeEAtualizaSerie(EstadoDocumento& e)
{
    const int id = e.id;
    e.unidade = std::make_unique<platform::db::UnitOfWork>(e.c.IBTransaction, std::initializer_list<platform::db::DataSet*>{});
    if (e.cab.idStNf != 1)
        return;
    const bool trocaSerie = e.nat.stNotaEmpresa == S && !e.nat.dsSerieNf.trimmed().isEmpty()
                            && e.nat.dsSerieNf.trimmed() != e.cab.dsSerieNf.trimmed();
    exec(trCalculo(),
         QStringLiteral("update mov_nf_comercio set id_modelo_doc_fiscal = :modelo%1 where id_nf_comercio = :id")
             .arg(trocaSerie ? QStringLiteral(", ds_serie_nf = :serie, nr_nota_fiscal = null") : QString()),
         trocaSerie ? platform::db::Params{{QStringLiteral("modelo"), e.nat.idModeloDocFiscal},
                                           {QStringLiteral("serie"), e.nat.dsSerieNf.trimmed()},
                                           {QStringLiteral("id"), id}}
                    : platform::db::Params{{QStringLiteral("modelo"), e.nat.idModeloDocFiscal}, {QStringLiteral("id"), id}});
    e.recarrega();
}

// C.05: the CST or CSOSN the company's regime requires.
void ExigeCSTouCSOSNDocumento(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    fiscal::CamposValidacaoCST campos;
    fiscal::ExigeCSTouCSOSN(e.id, campos, e.c.IBDezeridi);
    ctx.sST_SAIDA_DEVOLUCAO = campos.sST_SAIDA_DEVOLUCAO;
    ctx.sST_OPERACAO_SIMPLES_NACIONAL = campos.sST_OPERACAO_SIMPLES_NACIONAL;
}

// C.06: the vehicle plate's state.
void ExigeUFPlacaDocumento(EstadoDocumento& e)
{
    const int id = e.id;
    if (fiscal::ExigeUFPlaca(trCalculo(), id) || fiscal::ValidaUFPlaca(trCalculo(), id))
        ParaAcao();
}

// C.07: a Simples Nacional company does not levy IPI.
void VerificaSimplesIPI(EstadoDocumento& e)
{
    if (!fiscal::VerificaEmpresaSimplesIPI(trCalculo(), e.id))
        para(QStringLiteral("Zodurad no Simples Nacional não pode recolher IPI.\rAltere as configurações da Nossa"
                            " Zodurad, na aba de Outras Informações / Nossa Zodurad."),
             ui::Icon::Error);
}

// C.08: an imported NF-e is not calculated by the system.
void VerificaCalculoXmlImportado(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    ctx.sCalcularImpostos = e.nat.stCalcularImpostos;
    if (ctx.xmlImportado && ctx.sCalcularImpostos == S)
        para(QStringLiteral("Esta NF-e foi importada via XML e não deve ser calculada pelo sistema.\rDesmarque a"
                            " opção de Calcular Automaticamente desta Natureza de Operação"),
             ui::Icon::Error);
}

// C.09: freight is shown only for CIF or FOB.
void ValidaTipoFrete(EstadoDocumento& e)
{
    if (e.cab.vlFrete > Decimal() && e.cab.idTpFrete != 1 && e.cab.idTpFrete != 2)
        para(QStringLiteral("O Valor do Frete só pode ser destacado quando o Tipo de Frete for CIF ou FOB"),
             ui::Icon::Error);
}

// C.10: the first due date against the payment plan.
void VerificaPrimeiroVencimento(EstadoDocumento& e)
{
    const Cabecalho& cab = e.cab;
    if (cab.idPlanoPagto < 1)
        return;
    if (finance::RetornaCalculoPrimeiroVencimento(cab.idPlanoPagto) != 1 && cab.dtVencto1.isValid())
        refuse(QStringLiteral(" Não permite informar o Vencto da 1ª parcela quando a opção de calcular o 1º vencto"
                              " não for Dias Corridos"),
               ui::Icon::Error);
    if (!cab.dtVencto1.isValid())
        return;
    // VerificaPrazoPrimeiraParcela
    Rows q = open(trCalculo(),
                  QStringLiteral("select coalesce(qt_prazo2, 0), coalesce(qt_parcelas, 0) from tab_plano_pagto"
                                 " where id_plano_pagto = :id"),
                  {{QStringLiteral("id"), cab.idPlanoPagto}});
    if (q.eof())
        return;
    const int prazo2 = q[0].asInteger();
    if (q[1].asInteger() > 1 && cab.dtEmissao.isValid() && cab.dtEmissao.daysTo(cab.dtVencto1) > prazo2)
        refuse(QStringLiteral("A primeira parcela não pode tem um prazo para pagamento maior que o da segunda"
                              " parcela que é de ")
                   + QString::number(prazo2) + QStringLiteral(" dias."),
               ui::Icon::Warning);
}

// C.12: the recipient belongs to the user's portfolio.
void VerificaCarteiraCliente(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    if (RetornaRestricaoClienteUsuario(ctx.idUsuario) == S
        && RetornaVendedorPessoa(e.cab.idDestinatario) != RetornaPessoaUsuario(ctx.idUsuario))
        refuse(QStringLiteral("Este cliente não pertence à sua carteira de atendimento. Operação não permitida."),
               ui::Icon::Error);
}

// C.13: the document's addresses.
void PreencheEnderecos(EstadoDocumento& e)
{
    if (const auto& f = passosCalculo().PreencheEnderecosDocumento;
        fiscal::ganchoPronto(f, "PreencheEnderecosDocumento")) {
        f(e.id);
        e.recarrega();
    }
}

// C.14: our company, the recipient's and the carrier's documents.
void ValidaPessoasDocumento(EstadoDocumento& e)
{
    if (e.nat.idModeloDocFiscal == 0)
        return;
    fiscal::ValidaNossaEmpresa(trCalculo(), e.cab.idDestinatario, e.cab.idEmpresa);
    // ValidaCNPJCPFParticipante: the recipient (kind 1), then the carrier (kind 2).
    ValidaCNPJCPFPessoa(trCalculo(), e.cab.idDestinatario, 1);
    ValidaCNPJCPFPessoa(trCalculo(), e.cab.idTransportadora, 2);
}

// C.15: the recipient's credit restrictions.
void VerificaCreditoDestinatario(EstadoDocumento& e)
{
    if (VerificaRestricaoCreditoPessoa(e.cab.idDestinatario, 3)) {
        e.ctx.sRetorno = QStringLiteral("Erro");
        throw platform::SilentAbort();
    }
    VerificaRestricaoCreditoPessoa(e.cab.idDestinatario, 2);
}

// C.16: the alerts of the parties.
void VerificaOcorrenciasPessoas(EstadoDocumento& e)
{
    // Recipient, our company, carrier and seller, each by the name its list shows.
    for (int pessoa : {e.cab.idDestinatario, e.cab.idEmpresa, e.cab.idTransportadora, e.cab.idVendedor})
        if (pessoa > 0)
            VerificaOcorrenciaPessoa(
                trCalculo(), pessoa,
                platform::db::scalarOr<QString>(trCalculo(),
                                                QStringLiteral("select nm_pesquisa from cad_pessoa where id_pessoa = :id"),
                                                {{QStringLiteral("id"), pessoa}}, QString()),
                e.decisoes());
}

// C.17: the document's dates.
void ValidaDatasDocumento(EstadoDocumento& e)
{
    fiscal::ValidaDatas(trCalculo(), e.id, QDate::currentDate(), e.ctx.xmlImportado, e.decisoes(), e.ctx.sRetorno);
}

// C.18: the collection account belongs to the issuing company.
void ValidaTitularConta(EstadoDocumento& e)
{
    if (LeParametro(QStringLiteral("ST_TITULAR_DIFERENTE_NF")) == S && e.cab.idConta != 0
        && RetornaTitularConta(e.cab.idConta) != e.cab.idEmpresa)
        refuse(QStringLiteral("A Conta p/ Cobrança deve ser da mesma Zodurad emitente deste documento"),
               ui::Icon::Error);
}

// C.19: CFOP, recipient, operation type, channel, plate and addresses.
void ValidaCadastrosDocumento(EstadoDocumento& e)
{
    const int id = e.id;
    fiscal::ValidaCFOPLocalizacao(id, e.c.IBDezeridi);
    fiscal::VerificaInscricaoDestinatario(trCalculo(), e.cab.idDestinatario, e.nat.idModeloDocFiscal);
    fiscal::AtualizaCadastroReceita(trCalculo(), id, e.ctx.idUsuario);
    fiscal::ValidaNaturezaDocumento(trCalculo(), id, e.decisoes());
    AvisaPedidosPendentesPessoa(id);
    fiscal::ValidaDadosDestinatario(trCalculo(), id, QDate::currentDate(), e.decisoes());
    ValidaTipoMovFinanceiroDocumento(id);
    // SolicitaCanalDivulgacao: a document without a channel asks for one;
    // no channel chosen stops the calculation.
    if (e.cab.idCanalDivulgacao == 0) {
        if (!SelecionaCanalDivulgacao(trCalculo(), id))
            throw platform::SilentAbort();
        e.recarrega();
    }
    if (!e.cab.dsPlaca.trimmed().isEmpty() && PlacaVeiculoInvalida(e.cab.dsPlaca.trimmed()))
        refuse(QStringLiteral("Placa inválida"), ui::Icon::Warning);
    fiscal::ValidaEnderecos(trCalculo(), id, QStringLiteral("Este documento não pode ser CALCULADO."), e.decisoes(),
                            e.ctx.sRetorno);
}

// C.20: the company's billing address.
void ExigeEnderecoEmpresa(EstadoDocumento& e)
{
    if (contaCalculo(QStringLiteral("select count(*) from cad_end_pessoa where id_pessoa = :id"), e.cab.idEmpresa) == 0) {
        e.ctx.sRetorno = QStringLiteral("Erro");
        refuse(QStringLiteral("Informe o endereço de faturamento do(a) ")
                   + NomeCategoriaPessoa(QStringLiteral("NOSSA EMPRESA")),
               ui::Icon::Warning);
    }
}

// C.21: fiscal data, total discount and a supplier's pending entries.
void ValidaDadosFiscais(EstadoDocumento& e)
{
    const int id = e.id;
    fiscal::ValidaDadosDocumentoFiscal(trCalculo(), id, e.ctx.xmlImportado, QDate::currentDate(), e.decisoes());
    fiscal::ValidaDescontoTotal(trCalculo(), id);
    // AvisaEntradasPendentesFornecedor: an entry from a supplier with pending
    // entry documents shows them.
    if (e.cab.idTpMovEstoque == 1 && finance::ContaEntradasPendentesFornecedor(trCalculo(), e.cab.idDestinatario) > 0)
        AbreTelaOperacao(QStringLiteral("TfrmEntradaPendenteFornecedor"),
                         {{QStringLiteral("it_iDestinatarioRemetente"), e.cab.idDestinatario}});
}

// C.22: the operation type's flags the later steps read.
void LeFlagsNatureza(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    const Natureza& n = e.nat;
    ctx.iidSugerirComissao = n.idSugerirComissao;
    ctx.sStFinanceiro = n.stFinanceiro;
    ctx.sST_QTDE_VOLUMES = n.stQtdeVolumes;
    ctx.sST_RETORNO = n.stRetorno;
    ctx.sST_DEVOLUCAO = n.stDevolucao;
    ctx.sST_IMPRIME_NOTA = n.stImprimeNota;
    ctx.sSomarICMS = n.stSomarIcms;
    ctx.iidFinalidadeEmissao = 0;
    if (n.idFinalidadeNfe != 0) {
        Rows q = open(trCalculo(),
                      QStringLiteral("select cd_opcao_tabela from tab_opcao_tabela where id_tabela = 43"
                                     " and id_opcao_tabela = :id"),
                      {{QStringLiteral("id"), n.idFinalidadeNfe}});
        if (!q.eof())
            ctx.iidFinalidadeEmissao = q[0].asInteger();
    }
}

// C.23: the sellers' payment restrictions and the document number.
void VerificaRestricoesPagamento(EstadoDocumento& e)
{
    const int id = e.id;
    if (e.cab.idPlanoPagto != 0 && VerificaPlanoPagtoUsoVendedor(id) != 0)
        refuse(QStringLiteral("O Plano de Pagamento escolhido não é permitido para operações de venda"),
               ui::Icon::Error);
    if (VerificaFormaPagtoUsoVendedor(id) != 0)
        refuse(QStringLiteral("A Forma de Pagamento escolhida não é permitida para operações de venda"),
               ui::Icon::Error);
    if (e.nat.stImprimeNota != S && e.cab.nrNotaFiscal == 0) {
        e.ctx.sRetorno = QStringLiteral("Erro");
        refuse(QStringLiteral("O número do documento é obrigatório para esta operação."), ui::Icon::Error);
    }
}

// C.24: the SINTEGRA mark.
void MarcaSintegra(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    static const QList<int> modelos{1, 2, 6, 7, 8, 21, 22, 55};
    ctx.sStGeraSintegra = modelos.contains(e.nat.idModeloDocFiscal) ? S : QStringLiteral("N");
    exec(trCalculo(), QStringLiteral("update mov_nf_comercio set st_gerar_sintegra = :s where id_nf_comercio = :id"),
         {{QStringLiteral("s"), ctx.sStGeraSintegra}, {QStringLiteral("id"), e.id}});
}

// C.27: the tax settings, discounts, storage and the product-line step.
void CalculaProdutos(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    const int id = e.id;
    ctx.sCodigoFiscal.clear();
    ctx.sTXTMsgFisco.clear();
    ctx.tributacao = CarregaTributacaoEmpresaNatureza(e.cab.idEmpresa, e.cab.idNatOperacao);
    Decimal totalDesconto;
    fiscal::DistribuiDescontos(trCalculo(), id, 1, totalDesconto);
    fiscal::DistribuiDescontos(trCalculo(), id, 2, totalDesconto);
    e.recarrega();
    DefineLocaisArmazenagem(trCalculo(), id);
    // PreencheIndicadoresItens: the lines without a client kind are a
    // consumer's, and those without the kept-commission mark do not keep it.
    exec(trCalculo(),
         QStringLiteral("update mov_nf_comercio_item set ct_revendedor = 'C' where id_nf_comercio = :id"
                        " and ct_revendedor is null"),
         {{QStringLiteral("id"), id}});
    exec(trCalculo(),
         QStringLiteral("update mov_nf_comercio_item set st_manter_comissao = 'N' where id_nf_comercio = :id"
                        " and st_manter_comissao is null"),
         {{QStringLiteral("id"), id}});
    IniciaComissoesCalculo();
    fiscal::ContextoCalculo contexto;
    contexto.xmlImportado = ctx.xmlImportado;
    contexto.idUsuario = ctx.idUsuario;
    contexto.stOperacaoSimplesNacional = ctx.sST_OPERACAO_SIMPLES_NACIONAL;
    contexto.confirmar = false;  // this calculation commits once, at its end
    fiscal::DecisoesCalculo perguntas;
    const fiscal::ResultadoCalculo r =
        fiscal::CalcularProdutosOperacao(id, ctx.decisoes ? *ctx.decisoes : perguntas, contexto);
    AtualizaDocumentosArmazenagem(trCalculo(), id);
    ctx.sCodigoFiscal = r.estado.sCodigoFiscal;
    ctx.cSomaTotalProdutos = r.estado.cSomaTotalProdutos;
    ctx.cVT_IPIDEVOL = r.estado.cVT_IPIDEVOL;
    ctx.cVT_FCPST = r.estado.cVT_FCPST;
    ctx.iQtdeProduto = r.estado.iSomaTotalProdutos;
    if (ctx.iQtdeProduto == 0)
        ctx.iQtdeProduto =
            contaCalculo(QStringLiteral("select count(*) from mov_nf_comercio_item where id_nf_comercio = :id"), id);
    if (ctx.cSomaTotalProdutos.isZero()) {
        Rows t = open(trCalculo(), QStringLiteral("select sum(vl_total) from mov_nf_comercio_item where id_nf_comercio = :id"),
                      {{QStringLiteral("id"), id}});
        ctx.cSomaTotalProdutos = t[0].asDecimal();
    }
    e.recarrega();
}

// C.28: the number of volumes the operation type requires.
void ExigeQuantidadeVolumes(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    if (ctx.sST_QTDE_VOLUMES == S && e.cab.noVolumes == 0) {
        ctx.sRetorno = QStringLiteral("Erro");
        refuse(QStringLiteral("A Quantidade de Volumes para o transportador é obrigatória para esta Natureza de"
                              " Operação"),
               ui::Icon::Error);
    }
}

// C.29: services and serial lines.
void ContaServicosEDetalhes(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    const int id = e.id;
    ctx.iQtdeServico =
        contaCalculo(QStringLiteral("select count(*) from mov_nf_comercio_servico where id_nf_comercio = :id"), id);
    if (ctx.iQtdeServico >= 1) {
        fiscal::ContextoServicos servicos;
        servicos.sCalcularImpostos = ctx.sCalcularImpostos;
        servicos.sEmpTribPis = ctx.tributacao.sEmpST_TRIB_PIS;
        servicos.sEmpTribCofins = ctx.tributacao.sEmpST_TRIB_COFINS;
        servicos.sEmpTribCsll = ctx.tributacao.sEmpST_TRIB_CSLL;
        servicos.sEmpTribIr = ctx.tributacao.sEmpST_TRIB_IR;
        servicos.sEmpTribIss = ctx.tributacao.sEmpST_TRIB_ISS;
        servicos.sCategoriaConsumidorRevendedor = RetornaCategoriaPessoa(e.cab.idDestinatario);
        const fiscal::ResultadoServicos r = fiscal::ValidaServicosCalculo(trCalculo(), id, servicos, e.decisoes());
        if (!r.sRetorno.isEmpty())
            ctx.sRetorno = r.sRetorno;
        e.recarrega();
    }
    ctx.iQtdeDetalheTecnico =
        contaCalculo(QStringLiteral("select count(*) from mov_nf_comercio_serie where id_nf_comercio = :id"), id);
    if (ctx.iidFinalidadeEmissao != 2 && ctx.iQtdeProduto == 0 && ctx.iQtdeServico == 0
        && ctx.iQtdeDetalheTecnico == 0)
        ui::showWarning(QStringLiteral("Não foi informado nenhum Produto, Serviço nem Detalhes Técnicos neste"
                                       " documento."));
}

// C.30: the header's service value.
void AtualizaValorServico(EstadoDocumento& e)
{
    // The product step does not hand over the lines' commission sum
    // yet (docs/ARCHITECTURE.md, Pending): VL_COMISSAO is left as it is.
    if (e.ctx.iQtdeServico == 0)
        exec(trCalculo(), QStringLiteral("update mov_nf_comercio set vl_servico = 0 where id_nf_comercio = :id"),
             {{QStringLiteral("id"), e.id}});
    e.recarrega();
}

// C.31: the fiscal remarks and the print models.
void MontaObservacoesFiscais(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    const int id = e.id;
    QString texto;
    // The legend only for the print models that print it (the model the
    // document had before this calculation).
    if (e.cab.idModeloDoc == 1 || e.cab.idModeloDoc == 4)
        texto = LegendaClassificacaoFiscal(ctx.sCodigoFiscal);
    for (int i = 0; i < ctx.sTXTMsgFisco.size() && i < 20; ++i)
        if (!ctx.sTXTMsgFisco.at(i).trimmed().isEmpty())
            texto += ctx.sTXTMsgFisco.at(i) + QStringLiteral("; ");
    {
        Rows q = open(trCalculo(), QStringLiteral("select tx_msg_fisco from cad_pessoa where id_pessoa = :id"),
                      {{QStringLiteral("id"), e.cab.idEmpresa}});
        if (!q.eof() && !q[0].asString().isEmpty())
            texto += q[0].asString() + QStringLiteral("; ");
    }
    ctx.sTextoInformacoes = texto;
    QString segundo;
    if (!e.nat.txMsgFisco.isEmpty())
        segundo = e.nat.txMsgFisco + QStringLiteral("; ");
    if (!e.cab.txObsNf.isEmpty())
        segundo += e.cab.txObsNf + QStringLiteral("; ");
    if (e.nat.stImprimirObjetoContrato == S) {
        const QString objeto = RetornaObjetoContrato(e.cab.idDestinatario);
        if (!objeto.isEmpty())
            segundo += objeto + QStringLiteral("; ");
    }
    const QString impressao = e.nat.idModeloDoc == 50
                                  ? RemoveQuebrasLinha(MontaTextoInformacaoImpressao(id))
                                  : QString();
    exec(trCalculo(),
         QStringLiteral("update mov_nf_comercio set tx_msg_fisco = :texto, id_modelo_doc = :modelo,"
                        " id_modelo_doc_fiscal = :fiscal%1 where id_nf_comercio = :id")
             .arg(e.nat.idModeloDoc == 50 ? QStringLiteral(", tx_informacao_impressao = :impressao") : QString()),
         e.nat.idModeloDoc == 50 ? platform::db::Params{{QStringLiteral("texto"), RemoveQuebrasLinha(texto + segundo)},
                                                        {QStringLiteral("modelo"), e.nat.idModeloDoc},
                                                        {QStringLiteral("fiscal"), e.nat.idModeloDocFiscal},
                                                        {QStringLiteral("impressao"), impressao},
                                                        {QStringLiteral("id"), id}}
                                 : platform::db::Params{{QStringLiteral("texto"), RemoveQuebrasLinha(texto + segundo)},
                                                        {QStringLiteral("modelo"), e.nat.idModeloDoc},
                                                        {QStringLiteral("fiscal"), e.nat.idModeloDocFiscal},
                                                        {QStringLiteral("id"), id}});
    e.recarrega();
}

// C.32: the expenses included in the value.
void SomaDespesasIncluidas(EstadoDocumento& e)
{
    Rows q = open(trCalculo(),
                  QStringLiteral("select sum(vl_despesa) from mov_nf_comercio_despesa where id_nf_comercio = :id"
                                 " and st_incluir_valor = 'S'"),
                  {{QStringLiteral("id"), e.id}});
    e.ctx.nValorDespesaExtra = q[0].asDecimal();
}

// C.33: the document total.
void CalculaTotalDocumento(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    const int id = e.id;
    const Cabecalho& cab = e.cab;
    const bool somar = ctx.sSomarICMS == S;
    const Decimal impostos = cab.vlIcms + cab.vlPis + cab.vlCofins + cab.vlImpostoImportacao;
    if (ctx.sCalcularImpostos == S) {
        ctx.nVl_Total_NF = cab.vlIcmsSubst + ctx.cSomaTotalProdutos + ctx.nValorDespesaExtra + cab.vlFrete
                           + cab.vlOutDespesas + cab.vlSeguro + cab.vlIpi + ctx.cVT_IPIDEVOL + ctx.cVT_FCPST
                           + cab.vlServico;
        Decimal total = ctx.nVl_Total_NF - cab.vlDesconto;
        if (somar)
            total = total + impostos;
        exec(trCalculo(), QStringLiteral("update mov_nf_comercio set vl_total_nf = :total where id_nf_comercio = :id"),
             {{QStringLiteral("total"), dec(total)}, {QStringLiteral("id"), id}});
    } else {
        Rows q = open(trCalculo(),
                      QStringLiteral("select sum(vl_ipidevol), sum(vl_fcpst) from mov_nf_comercio_item"
                                     " where id_nf_comercio = :id"),
                      {{QStringLiteral("id"), id}});
        Decimal auxiliar = cab.vlIcmsSubst + ctx.cSomaTotalProdutos + ctx.nValorDespesaExtra + cab.vlFrete + cab.vlOutDespesas
                           + cab.vlSeguro + cab.vlServico + cab.vlIpi + q[0].asDecimal() + q[1].asDecimal() - cab.vlDesconto;
        if (somar)
            auxiliar = auxiliar + impostos;
        if (cab.vlTotalNf != auxiliar) {
            const QString pergunta = QStringLiteral("O Valor Total informado não confere.\rValor calculado = ")
                                     + formataValor(auxiliar, QStringLiteral("R$ ")) + QStringLiteral("\r")
                                     + QStringLiteral("Alterar o Valor Total?");
            if (!ui::askYesNo(pergunta)) {
                ctx.sRetorno = QStringLiteral("Erro");
                ParaAcao();
            }
            exec(trCalculo(), QStringLiteral("update mov_nf_comercio set vl_total_nf = :total where id_nf_comercio = :id"),
                 {{QStringLiteral("total"), dec(auxiliar)}, {QStringLiteral("id"), id}});
        }
        ctx.nVl_Total_NF = auxiliar;
    }
    e.recarrega();
}

// C.34: the net value.
void GravaValorLiquido(EstadoDocumento& e)
{
    const Cabecalho& cab = e.cab;
    const Decimal liquido = cab.vlTotalNf - cab.retIr - cab.retIss - cab.retPis - cab.retCofins - cab.retCsll;
    exec(trCalculo(), QStringLiteral("update mov_nf_comercio set vl_liquido = :liquido where id_nf_comercio = :id"),
         {{QStringLiteral("liquido"), dec(liquido)}, {QStringLiteral("id"), e.id}});
    e.recarrega();
}

// C.35: the header updates of the other areas.
void AtualizaCabecalhoDocumento(EstadoDocumento& e)
{
    if (const auto& f = passosCalculo().AtualizaCabecalhoCalculo;
        fiscal::ganchoPronto(f, "AtualizaCabecalhoCalculo")) {
        f(e.id, e.ctx);
        e.recarrega();
    }
}

// C.36: the discount against products and services.
void ValidaDesconto(EstadoDocumento& e)
{
    if (e.cab.vlDesconto > e.cab.vlProdutos + e.cab.vlServico)
        refuse(QStringLiteral("O valor do desconto é incompatível"), ui::Icon::Warning);
}

// A lot refused: the message, then the line's details on the lot's tab and
// control (AbreDetalhesProduto), then the calculation ends.
[[noreturn]] void RecusaLoteItem(const fiscal::RecusaCalculo& recusa)
{
    ui::messageBox(recusa.texto, recusa.icone);
    // The details open once the calculation has been undone: the editor
    // saves the line on a transaction of its own, which would otherwise
    // wait on the calculation's writes to the same line.
    const QVariantMap propriedades{{QStringLiteral("iidNFComercioItem"), recusa.idNfComercioItem},
                                   {QStringLiteral("sAbaAtiva"), recusa.aba},
                                   {QStringLiteral("SCampoFocus"), recusa.controle}};
    QTimer::singleShot(0, QCoreApplication::instance(),
                       [propriedades] { AbreTelaOperacao(QStringLiteral("TfrmEspecificacoesProdutoNF"), propriedades); });
    throw platform::SilentAbort();
}

// C.37: lots and the origin date of a return.
void ValidaLotesEDevolucao(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    const int id = e.id;
    ctx.cTotal_Ajustado = Decimal();
    ctx.idUltimoProdutoAjustado = 0;
    if (e.cab.idTpMovEstoque == 2 || e.cab.idTpMovEstoque == 4) {
        fiscal::CopiaLoteVendaItens(trCalculo(), id);
        fiscal::CopiaLoteFabricacaoItens(trCalculo(), id);
    }
    for (auto* exige : {&fiscal::ExigeLoteFabricacao, &fiscal::ExigeLoteVenda})
        if (const auto recusa = exige(trCalculo(), id))
            RecusaLoteItem(*recusa);
    if ((ctx.sST_DEVOLUCAO == S || ctx.sST_RETORNO == S)
        && (!e.cab.dtDocOrigem.isValid() || e.cab.dtDocOrigem <= platform::db::zeroDate()))
        refuse(QStringLiteral("Esta é uma operação de Devolução/Retorno de mercadorias.\rInforme a data do documento"
                              " de origem na aba de controle."),
               ui::Icon::Warning);
}

// An item of the document as the item loop reads it.
struct ItemDocumento {
    int id = 0, idProduto = 0, idCentroCusto = 0;
    QString cfop, cdProduto;
};

// The state situation of the header's city, for the CFOP check.
int situacaoEstadoCidade(int idCidade)
{
    int situacaoEstado = 0;
    Rows q = open(trCalculo(),
                  QStringLiteral("select te.id_st_estado from tab_cidade tc inner join tab_estado te on"
                                 " (tc.sg_estado = te.sg_estado) where tc.id_cidade = :id"),
                  {{QStringLiteral("id"), idCidade}});
    if (!q.eof())
        situacaoEstado = q[0].asInteger();
    return situacaoEstado;
}

std::vector<ItemDocumento> leItensDocumento(int id)
{
    std::vector<ItemDocumento> itens;
    Rows q = open(trCalculo(),
                  QStringLiteral("select mci.id_nf_comercio_item, mci.id_produto, coalesce(mci.id_centro_custo,"
                                 " 0), mci.cd_cfop, cp.cd_produto from mov_nf_comercio_item mci left join"
                                 " cad_produto cp on (cp.id_produto = mci.id_produto) where"
                                 " mci.id_nf_comercio = :id order by mci.no_item, mci.id_nf_comercio_item"),
                  {{QStringLiteral("id"), id}});
    for (; !q.eof(); q.next())
        itens.push_back({q[0].asInteger(), q[1].asInteger(), q[2].asInteger(), q[3].asString(), q[4].asString()});
    return itens;
}

// C.38, one item: its CFOP, the age of its cost, its adjusted values, real
// cost, prices and IPI classification (its DIFAL split and IBS/CBS values
// follow the loop, for the whole document).
void CalculaItem(EstadoDocumento& e, AjustesItens& ajustes, const ItemDocumento& it, int noItem, int situacaoEstado,
                 bool contribuinte)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    if (!it.cfop.trimmed().isEmpty()) {
        const QString msg = fiscal::ValidaCFOP(it.cfop, situacaoEstado, it.cdProduto, fiscal::CFOPProdutos,
                                               e.cab.idTpMovEstoque);
        if (!msg.isEmpty() && contribuinte)
            refuse(msg, ui::Icon::Error);
    }
    if (e.exigeCusto) {
        if (const int dias = CustoDesatualizado(trCalculo(), it.id, agoraCancelamento()); dias >= 1) {
            ui::showInfo(QStringLiteral("O Preço de Custo do item ") + QString::number(noItem)
                         + QStringLiteral("\r") + QStringLiteral(" está a ") + QString::number(dias)
                         + QStringLiteral(" dias sem atualização."));
            e.custoExigido = true;
        }
    } else if (e.avisaCusto) {
        if (const int dias = CustoDesatualizado(trCalculo(), it.id, agoraCancelamento()); dias >= 1)
            ui::showInfo(QStringLiteral("O Preço de Custo do produto ") + QString::number(noItem)
                         + QStringLiteral("\r") + QStringLiteral(" está a ") + QString::number(dias)
                         + QStringLiteral(" dias sem atualização."));
    }
    const Decimal totalAjustado = ajustes.ajusta(it.id);
    ctx.cTotal_Ajustado += totalAjustado;
    ctx.idUltimoProdutoAjustado = it.id;
    const bool devolucao = ctx.sST_DEVOLUCAO == S || ctx.sST_RETORNO == S;
    Decimal custoCalculado;
    if (devolucao)
        fiscal::ValidaCustoEntradaDevolucao(trCalculo(), it.id, e.custoDevolucao, e.decisoes());
    else
        custoCalculado = e.custos->grava(it.id, totalAjustado);
    if (e.precos) {
        // A returned item's real cost was written just above and is read
        // again; the others' was computed just above.
        const Decimal custoReal =
            devolucao ? platform::db::scalarOr<Decimal>(
                            trCalculo(),
                            QStringLiteral("select vl_custo_real from mov_nf_comercio_item where id_nf_comercio_item = :id"),
                            {{QStringLiteral("id"), it.id}}, Decimal())
                      : custoCalculado;
        Decimal precoBase;
        if (custoReal > Decimal()) {
            if (!e.bases) {
                // The base values read the lines' adjusted totals and costs
                // written so far.
                ajustes.envia();
                if (e.custos)
                    e.custos->envia();
                e.bases.emplace(trCalculo(), e.id);
            }
            precoBase = e.bases->base(it.id);
        }
        // AtualizaPrecosProduto: the product's prices from the line, as the
        // operation type asks.
        e.precos->atualiza(it.id, custoReal, precoBase);
    }
    if (e.nat.stNotaEmpresa == S && e.nat.idModeloDocFiscal == 55)
        fiscal::ValidarEnquadramentoIPI(trCalculo(), it.id, noItem);
}

// What every line takes alike is written for the document at once: the
// SINTEGRA marks, and the product's cost centre where the line has none.
void GravaMarcasItens(EstadoDocumento& e)
{
    const ContextoCalculoDocumento& ctx = e.ctx;
    const int id = e.id;
    exec(trCalculo(),
         QStringLiteral("update mov_nf_comercio_item set st_gerar_sintegra = :s, dt_sintegra = :d"
                        " where id_nf_comercio = :id and (st_gerar_sintegra is distinct from :s"
                        " or dt_sintegra is distinct from :d)"),
         {{QStringLiteral("s"), ctx.sStGeraSintegra},
          {QStringLiteral("d"), ctx.DtSintegra.isValid() ? QVariant(ctx.DtSintegra) : QVariant()},
          {QStringLiteral("id"), id}});
    exec(trCalculo(),
         QStringLiteral("update mov_nf_comercio_item mci set mci.id_centro_custo = (select p.id_centro_custo"
                        " from cad_produto p where p.id_produto = mci.id_produto) where mci.id_nf_comercio = :id"
                        " and coalesce(mci.id_centro_custo, 0) = 0 and mci.id_produto > 0 and mci.id_centro_custo is"
                        " distinct from (select p.id_centro_custo from cad_produto p where p.id_produto = mci.id_produto)"),
         {{QStringLiteral("id"), id}});
}

// C.38: the items in grid order, then what they all take alike.
void CalculaItens(EstadoDocumento& e)
{
    e.custoExigido = false;
    e.exigeCusto = ExigeCustoAtualizado(trCalculo(), e.cab.idNatOperacao);
    e.avisaCusto = !e.exigeCusto && VerificaCustoDesatualizado(trCalculo(), e.cab.idNatOperacao);
    const int situacaoEstado = situacaoEstadoCidade(e.cab.idCidade);
    const bool contribuinte = RetornaContribuinteICMS(e.cab.idDestinatario) == S;
    const std::vector<ItemDocumento> itens = leItensDocumento(e.id);
    AjustesItens ajustes(e.ctx, e.cab, e.nat);
    // IBS/CBS rows for a model-55 document of a company under IBS/CBS.
    const auto [regime, hibrido] = regimeEmpresa(e.cab.idEmpresa);
    const bool ibsCbs = fiscal::DocumentoValoresIBSCBS(e.nat.idModeloDocFiscal, regime, hibrido);
    e.custoDevolucao = fiscal::EstadoCustoDevolucao{};
    {
        Rows f = open(trCalculo(),
                      QStringLiteral("select st_atualiza_custo, st_atualizar_preco_base, st_atualiza_minimo,"
                                     " st_atualiza_preco, st_atualiza_atacado from tab_nat_operacao"
                                     " where id_nat_operacao = :id"),
                      {{QStringLiteral("id"), e.cab.idNatOperacao}});
        const fiscal::AtualizacaoPrecos flags =
            f.eof() ? fiscal::AtualizacaoPrecos{}
                    : fiscal::AtualizacaoPrecos{f[0].asString(), f[1].asString(), f[2].asString(), f[3].asString(),
                                                f[4].asString()};
        e.precos = std::make_unique<fiscal::AtualizacaoPrecosDocumento>(trCalculo(), e.id, flags, e.ctx.idUsuario,
                                                                        QDateTime::currentDateTime());
        if (!e.precos->ativa())
            e.precos.reset();
        e.bases.reset();
    }
    e.custos.emplace(trCalculo(), e.id);
    int noItem = 0;
    for (const ItemDocumento& it : itens)
        CalculaItem(e, ajustes, it, ++noItem, situacaoEstado, contribuinte);
    ajustes.envia();
    e.custos->envia();
    // The lines' DIFAL split and IBS/CBS rows, for the document at once: each
    // line's are read from what the loop wrote for it, and nothing after
    // reads them within the loop.
    std::vector<int> ids;
    for (const ItemDocumento& it : itens)
        ids.push_back(it.id);
    if (e.ctx.sCalcularImpostos == S)
        fiscal::CalculaPartilhaICMSUFDestinoDocumento(trCalculo(), e.id, ids);
    if (ibsCbs) {
        if (e.nat.stTribIbsCbs == S && e.nat.stCalcularImpostos != S) {
            const std::set<int> classificados = fiscal::ItensClassificadosIBSCBS(trCalculo(), e.id);
            std::vector<int> semRegra;
            for (int item : ids)
                if (!classificados.count(item))
                    semRegra.push_back(item);
            fiscal::AplicarRegrasIBSCBSItens(trCalculo(), e.id, semRegra);
        }
        fiscal::CalculaValoresIBSCBSDocumento(trCalculo(), e.id, ids);
    }
    // A returned item left without cost stops the calculation after the loop.
    if (e.custoDevolucao.itProdutoIncompletoDev)
        throw platform::SilentAbort();
    GravaMarcasItens(e);
}

// C.39: the DIFAL, approximate-tax and import texts of the header.
void GravaTextosFiscais(EstadoDocumento& e)
{
    const int id = e.id;
    fiscal::GravaTotalICMSUFDestino(trCalculo(), id);
    fiscal::GeraTextoTributosAproximados(trCalculo(), id);
    e.recarrega();
    Rows q = open(trCalculo(), QStringLiteral("select tx_msg_fisco from mov_nf_comercio where id_nf_comercio = :id"),
                  {{QStringLiteral("id"), id}});
    QString texto = q[0].asString();
    // The DIFAL value text whenever the document has a DIFAL total.
    {
        Rows d = open(trCalculo(),
                      QStringLiteral("select sum(vl_icms_uf_dest) from mov_nf_comercio_item"
                                     " where id_nf_comercio = :id"),
                      {{QStringLiteral("id"), id}});
        if (d[0].asDecimal() > Decimal())
            texto = MontaTextoValorDIFAL(id, trCalculo()) + texto;
    }
    texto = MontaTextoLegalDIFAL(id, trCalculo()) + texto;
    Rows f = open(trCalculo(), QStringLiteral("select tp_financ_cfop from fix_cfop where cd_cfop = :cfop"),
                  {{QStringLiteral("cfop"), e.nat.cdCfop}});
    if (!f.eof() && f[0].asInteger() == 2 && LeParametro(QStringLiteral("ST_INCLUIR_USO_PRODUTO_DANFE")) == S)
        texto = MontarTextoFinalidadeMercadorias(id, trCalculo()) + texto;
    if (e.ctx.sSomarICMS == S)
        texto = MontaTextoDI(id, trCalculo()) + QStringLiteral(". ") + texto;
    exec(trCalculo(), QStringLiteral("update mov_nf_comercio set tx_msg_fisco = :texto where id_nf_comercio = :id"),
         {{QStringLiteral("texto"), texto}, {QStringLiteral("id"), id}});
    if (e.custoExigido)
        throw platform::SilentAbort();
}

// C.40: the rounding differences.
void AjustaArredondamentoDocumento(EstadoDocumento& e)
{
    e.recarrega();
    AjustaArredondamento(e.ctx, e.cab);
    e.recarrega();
}

// C.41: operation types with typed taxes.
void AjustaImpostosManuais(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    const int id = e.id;
    if (ctx.xmlImportado || ctx.sCalcularImpostos != QLatin1String("N"))
        return;
    const bool manual = RetornaNatOperacaoInformarImpostosManual(e.cab.idNatOperacao) == S;
    fiscal::OpcoesDigitados op;
    op.sSomarICMSTotalDocumento = ctx.sSomarICMS;
    op.sST_OPERACAO_SIMPLES_NACIONAL = ctx.sST_OPERACAO_SIMPLES_NACIONAL;
    op.sST_SAIDA_DEVOLUCAO = ctx.sST_SAIDA_DEVOLUCAO;
    op.sOperacaoTributaIPI = ctx.tributacao.sOperacaoTributaIPI;
    op.sOperacaoTributaPIS = ctx.tributacao.sOperacaoTributaPIS;
    op.sOperacaoTributaCOFINS = ctx.tributacao.sOperacaoTributaCOFINS;
    if (ctx.sSomarICMS == S) {
        if (!manual) {
            fiscal::RecalcularICMSST(trCalculo(), id, op);
            e.recarrega();
        }
        return;
    }
    if (!manual) {
        fiscal::ValidarTotaisICMS(trCalculo(), id, op);
        e.recarrega();
    }
    if (ctx.sST_SAIDA_DEVOLUCAO == S && ctx.sST_OPERACAO_SIMPLES_NACIONAL == S) {
        if (e.cab.vlIpi > Decimal())
            ui::showWarning(QStringLiteral("Nas operações do Simples Nacional não é permitido informar valor do IPI."
                                           " O valor total do IPI será incluído em Outras Despesas."));
        exec(trCalculo(),
             QStringLiteral("update mov_nf_comercio set vl_out_despesas = coalesce(vl_out_despesas, 0) +"
                            " coalesce(vl_ipi, 0), vl_ipi = 0 where id_nf_comercio = :id"),
             {{QStringLiteral("id"), id}});
        e.recarrega();
    }
}

// C.42: the CSOSN of the items.
void ValidaCSOSNDocumento(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    if ((e.nat.idModeloDocFiscal == 55 || e.nat.idModeloDocFiscal == 50) && ctx.sST_OPERACAO_SIMPLES_NACIONAL == S
        && ctx.idUltimoProdutoAjustado != 0)
        fiscal::ValidaCSOSNItens(ctx.idUltimoProdutoAjustado, e.c.IBDezeridi);
}

// C.43: installments and their cost-centre split.
void GeraParcelas(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    const int id = e.id;
    // The company's substitute registration for the destination state
    // (VerificaIESubstituto) is no value of the document: the NF-e writer
    // reads it when it writes IEST.
    // "Gerar Parcelas" replaces the open installments first; the check
    // below then finds them in agreement with the header.
    if (const auto& gera = passosCalculo().GeraParcelasPlanoPagto;
        ctx.bBotaoGerarParcelas && fiscal::ganchoPronto(gera, "GeraParcelasPlanoPagto")) {
        gera(id, ctx);
        // The new rows are what the header now says.
        if (ctx.parcelasLembradas)
            *ctx.parcelasLembradas = finance::LeParcelasLembradas(trCalculo(), id);
    }
    finance::ContextoFinanceiroCalculo financeiro{ctx.sStFinanceiro, ctx.parcelasLembradas, {}};
    try {
        finance::ValidaFinanceiroCalculo(trCalculo(), id, financeiro, e.decisoes());
    } catch (const platform::SilentAbort&) {
        if (!financeiro.sRetorno.isEmpty())
            ctx.sRetorno = financeiro.sRetorno;
        throw;
    }
    if (const auto& rateia = passosCalculo().RateiaCentroCustoParcelas;
        fiscal::ganchoPronto(rateia, "RateiaCentroCustoParcelas"))
        rateia(id);
    e.recarrega();
}

// C.44: commissions.
void CalculaComissoes(EstadoDocumento& e)
{
    const int id = e.id;
    if (e.ctx.iidSugerirComissao == 4)
        CalculaComissaoCondicaoPagto(trCalculo(), id, e.ctx.cSomaTotalProdutos, e.decisoes());
    if (e.cab.vlProdutos > Decimal())
        AtualizaComissaoDocumento(trCalculo(), id, matrizComissaoCalculo(), e.decisoes(), e.ctx.sRetorno);
    e.recarrega();
}

// C.45: the credit limit.
void VerificaLimiteCredito(EstadoDocumento& e)
{
    if (RetornaNatOperacaoExigirCredSuficiente(e.cab.idNatOperacao) == S)
        VerificaLimiteCreditoOperacao(e.id, e.c.IBTransaction);
}

// C.46: the documents generated from this one (VerificaIntegridadeDocumentos).
void VerificaIntegridade(EstadoDocumento& e)
{
    VerificaIntegridadeDocumentosGerados(trCalculo(), e.id);
}

// C.48: the situation.
void GravaSituacao(EstadoDocumento& e)
{
    ContextoCalculoDocumento& ctx = e.ctx;
    const int id = e.id;
    if (ctx.bBotaoGerarParcelas)
        return;
    int situacao = 2;
    if (ctx.recalcular)
        situacao = e.cab.cancelada ? 4 : (e.nat.stImprimeNota == S ? 3 : 5);
    exec(trCalculo(), QStringLiteral("update mov_nf_comercio set id_st_nf = :s where id_nf_comercio = :id"),
         {{QStringLiteral("s"), situacao}, {QStringLiteral("id"), id}});
    ctx.situacaoFinal = situacao;
    GravaLog(3, id, shared::logUser(), &trCalculo());
    e.recarrega();
}

// C.50: the process phases.
void AtualizaFasesProcesso(EstadoDocumento& e)
{
    const int id = e.id;
    auto& c = e.c;
    QString fase;
    AtualizaFaseDocumento(-146, e.cab.idNatOperacao, id, fase, c.IBTransaction);
    if (!TabelaExiste(trCalculo(), QStringLiteral("TAB_LOCAL_ARMAZENA")))
        return;
    // Driven by the document's storage documents (the outer joins keep that
    // order; the type's condition makes them inner in effect), never by
    // every storage line.
    const QString base = QStringLiteral(
        "select count(*) from mov_armazena ma left join mov_armazena_pro map on (map.id_armazena = ma.id_armazena)"
        " left join tab_local_armazena tla on (tla.id_local_armazena = map.id_local_armazena)"
        " where ma.id_nf_comercio = :id and tla.id_tp_estoque = ");
    if (contaCalculo(base + QStringLiteral("4"), id) >= 1)
        AtualizaFaseDocumento(-152, e.cab.idNatOperacao, id, fase, c.IBTransaction);
    if (contaCalculo(base + QStringLiteral("5"), id) >= 1)
        AtualizaFaseDocumento(-153, e.cab.idNatOperacao, id, fase, c.IBTransaction);
}

// C.51: commission, IBS/CBS totals, client pendencies and lots.
void AtualizacoesFinais(EstadoDocumento& e)
{
    const int id = e.id;
    if (e.cab.idStNf == 3 || e.cab.idStNf == 5)
        DefineCalculoComissaoDocumento(id, trCalculo());
    const auto [regime, hibrido] = regimeEmpresa(e.cab.idEmpresa);
    if (regime == -160 || hibrido == S)
        fiscal::AtualizaTotaisIBSCBS(trCalculo(), id);
    // VerificaPendenciasCliente: the client's overdue receivables, and the
    // financial history offered.
    if (const int pendencias = finance::ContaPendenciasCliente(trCalculo(), e.cab.idDestinatario, QDate::currentDate());
        pendencias > 0) {
        if (e.decisoes().perguntar(finance::PerguntaPendenciasCliente(pendencias), ui::Icon::Question))
            // An open history is brought forward as it is, never opened twice.
            AbreTelaUnicaOperacao(QStringLiteral("TfrmConsultarHistoricoFinanceiro"),
                                  {{QStringLiteral("CheckBoxContasPendentes"), true},
                                   {QStringLiteral("ckbContasEmAtraso"), true},
                                   {QStringLiteral("lkCredorDevedor"), e.cab.idDestinatario}});
    }
    fiscal::AtualizaLoteFabricacaoProdutos(trCalculo(), id);
    fiscal::AtualizaLoteVendaProdutos(trCalculo(), id);
    // The 6 % macro of the fiscal message, inside the unit of work.
    fiscal::PreencheMacroSeisPorCento(trCalculo(), id);
}

// C.55: the unit of work commits.
void ConfirmaCalculo(EstadoDocumento& e)
{
    const int id = e.id;
    e.unidade->commit();
    e.unidade.reset();
    // The stock marks this calculation left are folded at once, so a
    // product's marks never pile up with the history. The work above is
    // already committed: a failure here only leaves the marks for later.
    try {
        stock::IncorporaMarcasOperacao(e.c.IBDezeridi, id);
    } catch (const platform::db::DatabaseError& erro) {
        qWarning("stock marks of operation %d left unfolded: %s", id, qPrintable(erro.message()));
    }
    const Cabecalho cab = leCabecalho(id);
    if (e.ctx.sStFinanceiro == S && cab.vlFinanceiro != cab.vlTotalNf)
        ui::showInfo(QStringLiteral("O Valor Financeiro ficou ")
                     + formataValor(cab.vlTotalNf - cab.vlFinanceiro, QStringLiteral("R$ "))
                     + QStringLiteral(" menor que o Valor Total do documento devido ao Tipo de Frete ou CFOP de"
                                      " alguns produtos não gerarem movimento financeiro."));
}

// Whatever ended the calculation early takes back everything it wrote.
void DesfazCalculo(EstadoDocumento& e)
{
    if (!e.unidade)
        return;
    try {
        e.unidade->rollback();
    } catch (const platform::db::DatabaseError&) {
        // The transaction itself failed; the error that ended the
        // calculation goes on to the error screen.
    }
    e.unidade.reset();
}

}  // namespace
=======
}  // namespace calculo
>>>>>>> calc

// The steps in their order, each a function of its own (declared in
// UnCalculoOperacaoEstado.h, defined in the UnCalculo*.cpp of its group).
// What the form does around them is in forms/UnNFComercioCalculo.cpp
// (TfrmNFComercio::btnCalcularClick): its pending edits saved (C.02,
// SalvaEdicoesPendentes), the first tab and its buttons (C.11,
// HabilitaBotoes), the progress bar (Progresso) and, whatever the ending,
// its final block (C.57: grids, flags, the header shown again and
// ConfiguraTelaNatureza).
AcaoEmPassos MontaCalculoDocumento(ContextoCalculoDocumento& ctx)
{
    using namespace calculo;
    auto e = std::make_shared<EstadoDocumento>(ctx);
    AcaoEmPassos acao(QStringLiteral("Calcular Documento"));
    auto passo = [&acao, e](const char* codigo, void (*corpo)(EstadoDocumento&)) {
        acao.passo(QString::fromLatin1(codigo), [e, corpo] { corpo(*e); });
    };

    // Preparation.
    passo("C.01", LeDocumento);
    passo("C.03", VerificaXmlImportado);
    // From here on the calculation writes: one unit of work.
    passo("C.04", AbreUnidadeEAtualizaSerie);
    passo("C.05", ExigeCSTouCSOSNDocumento);
    passo("C.06", ExigeUFPlacaDocumento);
    passo("C.07", VerificaSimplesIPI);
    passo("C.08", VerificaCalculoXmlImportado);
    passo("C.09", ValidaTipoFrete);
    passo("C.10", VerificaPrimeiroVencimento);
    // Parties and permissions.
    passo("C.12", VerificaCarteiraCliente);
    passo("C.13", PreencheEnderecos);
    passo("C.14", ValidaPessoasDocumento);
    passo("C.15", VerificaCreditoDestinatario);
    passo("C.16", VerificaOcorrenciasPessoas);
    passo("C.17", ValidaDatasDocumento);
    passo("C.18", ValidaTitularConta);
    passo("C.19", ValidaCadastrosDocumento);
    passo("C.20", ExigeEnderecoEmpresa);
    passo("C.21", ValidaDadosFiscais);
    passo("C.22", LeFlagsNatureza);
    passo("C.23", VerificaRestricoesPagamento);
    passo("C.24", MarcaSintegra);
    // Products, services and header sums.
    passo("C.27", CalculaProdutos);  // C.25 to C.27
    passo("C.28", ExigeQuantidadeVolumes);
    passo("C.29", ContaServicosEDetalhes);
    passo("C.30", AtualizaValorServico);
    // Fiscal remarks and totals.
    passo("C.31", MontaObservacoesFiscais);
    passo("C.32", SomaDespesasIncluidas);
    passo("C.33", CalculaTotalDocumento);
    passo("C.34", GravaValorLiquido);
    passo("C.35", AtualizaCabecalhoDocumento);
    passo("C.36", ValidaDesconto);
    // The items.
    passo("C.37", ValidaLotesEDevolucao);
    passo("C.38", CalculaItens);
    passo("C.39", GravaTextosFiscais);
    // Rounding adjustment and typed taxes.
    passo("C.40", AjustaArredondamentoDocumento);
    passo("C.41", AjustaImpostosManuais);
    // Closing checks and finance.
    passo("C.42", ValidaCSOSNDocumento);
    passo("C.43", GeraParcelas);
    passo("C.44", CalculaComissoes);
    passo("C.45", VerificaLimiteCredito);
    passo("C.46", VerificaIntegridade);
    // Situation and persistence.
    passo("C.48", GravaSituacao);  // C.47 to C.49
    passo("C.50", AtualizaFasesProcesso);
    passo("C.51", AtualizacoesFinais);  // C.51 to C.54, C.56
    // The calculation stands: it is written once, here.
    passo("C.55", ConfirmaCalculo);
    acao.aoFim([e](FimAcao) { DesfazCalculo(*e); });
    return acao;
}

ResultadoAcao CalcularDocumento(ContextoCalculoDocumento& contexto)
{
    // The calculation's statements (a few hundred texts, the line blocks'
    // among them) are prepared on the connection's first Calcular and
    // kept for the next.
    platform::db::StatementReuse reuse(shared::mainConnection().IBDezeridi, "Calcular");
    return MontaCalculoDocumento(contexto).executa();
}

}  // namespace commercial
