#include "printing/UnLeiturasOrcamentos.h"

#include "commercial/UnAcessoDados.h"

namespace printing {

using platform::db::Rows;

namespace {

// The payment kind that draws on the customer's credit balance.
constexpr int kPagtoSaldoCliente = -454;

}  // namespace

Rows AbreItensOR4(int idNfComercio)
{
    return open(
        commercial::transacaoTelas(),
        QStringLiteral(
            "select nf.id_nf_comercio, nf.id_empresa, nf.nr_nota_fiscal, nf.dt_emissao, nf.id_nat_operacao, "
            "nf.ds_serie_nf, nf.nm_contato, nf.no_fone, nf.no_fax, nf.qt_dias_validade, nf.ds_email, "
            "nf.ds_prazo_entrega, nf.vl_desconto, nf.vl_produtos, nf.vl_total_nf, nf.tx_informacao_impressao, "
            "nf.ds_departamento, nf.st_omitir_cod_fab, nfi.vl_total as vl_total_item, nfi.ds_observacoes, "
            "nfi.nm_produto, nfi.no_kit, nfi.qt_kit, nfi.qt_produto_kit, nfi.qt_produto, nfi.vl_unitario, "
            "nfi.vl_total, cli.nm_pessoa as nm_cliente, cli.cd_pessoa as cd_cliente, (select first 1 f.no_fone from "
            "cad_contato_pessoa f where f.id_pessoa = cli.id_pessoa and f.st_fone_principal = 'S' order by "
            "f.id_contato_pessoa) as cliente_fone, (select first 1 x.no_fone from cad_contato_pessoa x where "
            "x.id_pessoa = cli.id_pessoa and x.st_fax_principal = 'S' order by x.id_contato_pessoa) as cliente_fax, "
            "vendedor.nm_pesquisa as vendedor, (select first 1 vf.no_fone from cad_contato_pessoa vf where "
            "vf.id_pessoa = vendedor.id_pessoa and vf.st_fone_principal = 'S' order by vf.id_contato_pessoa) as "
            "fone_vendedor, prod.cd_produto_fab, prod.cd_produto, nat.nm_impressao, p_pagto.nm_plano_pagto from "
            "mov_nf_comercio nf inner join mov_nf_comercio_item nfi on (nfi.id_nf_comercio = nf.id_nf_comercio) "
            "inner join cad_produto prod on (prod.id_produto = nfi.id_produto) left join cad_pessoa cli on "
            "(cli.id_pessoa = nf.id_destinatario_remetente) left join cad_pessoa vendedor on (vendedor.id_pessoa = "
            "nf.id_vendedor and vendedor.ct_represent = 'S') left join tab_nat_operacao nat on (nat.id_nat_operacao "
            "= nf.id_nat_operacao) left join tab_plano_pagto p_pagto on (p_pagto.id_plano_pagto = nf.id_plano_pagto) "
            "where nf.id_nf_comercio = :id order by nfi.ds_observacoes, nfi.no_kit, nfi.no_item"),
        {{"id", idNfComercio}});
}

Rows AbreItensOR5(int idNfComercio)
{
    return open(commercial::transacaoTelas(),
                QStringLiteral("select nfi.no_item, nfi.qt_produto, nfi.nm_produto, 'Código: ' || prod.cd_produto as "
                               "codigoproduto, 'NCM: ' || coalesce(prod.ds_codigo_ipi, '') as ncm, nfi.vl_unitario, "
                               "nfi.vl_total as preco_total, nfi.vl_icms_subst, coalesce(nfi.vl_total, 0) + "
                               "coalesce(nfi.vl_icms_subst, 0) as valor_total, nfi.qt_dias_prazo_entrega from "
                               "mov_nf_comercio_item nfi inner join cad_produto prod on (prod.id_produto = "
                               "nfi.id_produto) where nfi.id_nf_comercio = :id order by nfi.ds_observacoes, "
                               "nfi.no_kit, nfi.no_item, nfi.id_nf_comercio_item"),
                {{"id", idNfComercio}});
}

Rows AbreClienteOR5(int idNfComercio)
{
    return firstRow(
        commercial::transacaoTelas(),
        QStringLiteral(
            "select first 1 cli.nm_pessoa, cli.no_ie_rg, cli.no_cnpj_cpf, ende.nm_logradouro, ende.ds_numero, "
            "ende.ds_complemento, ende.nm_bairro, ende.no_cep, cid.nm_cidade || '-' || cid.sg_estado as estado, "
            "nf.nm_contato, nf.ds_departamento, nf.no_fone, nf.no_fax, nf.ds_email, nf.nr_nota_fiscal, nf.dt_emissao, "
            "nf.ds_pedido_cliente, tf.ds_tp_frete, pp.nm_plano_pagto, nf.qt_dias_validade || ' dias ' as proposta, "
            "rep.nm_pessoa as representante, (select first 1 rf.no_fone from cad_contato_pessoa rf where "
            "rf.id_pessoa = rep.id_pessoa and rf.st_fone_principal = 'S' order by rf.id_contato_pessoa) as "
            "fone_representante, (select first 1 re.nm_e_mail from cad_contato_pessoa re where re.id_pessoa = "
            "rep.id_pessoa and re.st_email_principal = 'S' order by re.id_contato_pessoa) as emailrepresentante, "
            "nf.tx_informacao_impressao, nf.vl_produtos, nf.vl_icms_subst, nf.vl_total_nf, nat.nm_impressao, "
            "nf.id_nat_operacao, nf.id_empresa from mov_nf_comercio nf left join cad_pessoa cli on (cli.id_pessoa = "
            "nf.id_destinatario_remetente) left join cad_end_pessoa ende on (ende.id_pessoa = cli.id_pessoa and "
            "ende.st_fatura = 'S') left join tab_cidade cid on (cid.id_cidade = ende.id_cidade) left join "
            "fix_tp_frete tf on (tf.id_tp_frete = nf.id_tp_frete) left join tab_plano_pagto pp on (pp.id_plano_pagto "
            "= nf.id_plano_pagto) left join cad_pessoa rep on (rep.id_pessoa = nf.id_vendedor) left join "
            "tab_nat_operacao nat on (nat.id_nat_operacao = nf.id_nat_operacao) where nf.id_nf_comercio = :id order "
            "by ende.id_end_pessoa"),
        {{"id", idNfComercio}});
}

Rows AbreItensOR6(int idNfComercio)
{
    return open(commercial::transacaoTelas(),
                QStringLiteral("select mci.id_nf_comercio_item, mci.id_produto, mci.no_item, mci.nm_produto, "
                               "mci.qt_produto, cp.ds_unidade, mci.vl_unitario, mci.po_aliq_ipi, mci.vl_ipi, "
                               "mci.vl_icms_subst, mci.vl_total, cp.cd_produto, cp.cd_produto || ' - ' || "
                               "mci.nm_produto as ds_produto_nf, coalesce(mci.vl_ipi, 0) + coalesce(mci.vl_icms_subst, "
                               "0) + coalesce(mci.vl_total, 0) as vl_total_produto, coalesce(mci.vl_icms_uf_dest, 0) as "
                               "vl_icms_uf_dest from mov_nf_comercio_item mci inner join cad_produto cp on "
                               "(cp.id_produto = mci.id_produto) where mci.id_nf_comercio = :id order by mci.no_item"),
                {{"id", idNfComercio}});
}

Rows AbreClienteOR6(int idPessoa)
{
    return firstRow(
        commercial::transacaoTelas(),
        QStringLiteral(
            "select first 1 p.nm_pessoa, fat.id_end_pessoa as id_end_pessoa_fat, fat.nm_logradouro as "
            "nm_logradouro_fat, fat.ds_numero as ds_numero_fat, fat.ds_complemento as ds_complemento_fat, "
            "fat.nm_bairro as nm_bairro_fat, fat.no_cep as no_cep_fat, cf.nm_cidade as nm_cidade_fat, cf.sg_estado as "
            "sg_estado_fat, ent.id_end_pessoa as id_end_pessoa_ent, ent.nm_logradouro as nm_logradouro_ent, "
            "ent.ds_numero as ds_numero_ent, ent.ds_complemento as ds_complemento_ent, ent.nm_bairro as "
            "nm_bairro_ent, ent.no_cep as no_cep_ent, ce.nm_cidade as nm_cidade_ent, ce.sg_estado as sg_estado_ent "
            "from cad_pessoa p left join cad_end_pessoa fat on (fat.id_end_pessoa = (select first 1 f.id_end_pessoa "
            "from cad_end_pessoa f where f.id_pessoa = p.id_pessoa and f.st_fatura = 'S' order by f.id_end_pessoa)) "
            "left join tab_cidade cf on (cf.id_cidade = fat.id_cidade) left join cad_end_pessoa ent on "
            "(ent.id_end_pessoa = (select first 1 e.id_end_pessoa from cad_end_pessoa e where e.id_pessoa = "
            "p.id_pessoa and e.st_entrega = 'S' order by e.id_end_pessoa)) left join tab_cidade ce on (ce.id_cidade "
            "= ent.id_cidade) where p.id_pessoa = :pessoa"),
        {{"pessoa", idPessoa}});
}

Rows AbreParcelasOR6(int idNfComercio, bool semSaldoCliente)
{
    QString sql = QStringLiteral("select f.no_documento, f.vl_baixa, f.dt_vencto, tp.ds_tp_pagto from mov_financeiro f "
                                 "left join fix_tp_pagto tp on (tp.id_tp_pagto = f.id_tp_pagto) where f.id_nf_comercio "
                                 "= :id");
    platform::db::Params p = {{"id", idNfComercio}};
    if (semSaldoCliente) {
        sql += QStringLiteral(" and coalesce(tp.id_tp_pagto_nfe, 0) <> :saldo");
        p.push_back({QStringLiteral("saldo"), kPagtoSaldoCliente});
    }
    return open(commercial::transacaoTelas(), sql + QStringLiteral(" order by f.dt_vencto, f.id_financeiro"), p);
}

platform::Decimal SaldoClienteOR6(int idNfComercio)
{
    return scalarOr<platform::Decimal>(commercial::transacaoTelas(),
                                       QStringLiteral("select sum(f.vl_baixa) from mov_financeiro f inner join "
                                                      "fix_tp_pagto tp on (tp.id_tp_pagto = f.id_tp_pagto) where "
                                                      "f.id_nf_comercio = :id and tp.id_tp_pagto_nfe = :saldo"),
                                       {{"id", idNfComercio}, {"saldo", kPagtoSaldoCliente}}, platform::Decimal());
}

std::vector<FinalidadeItem> LeFinalidadesItens(int idNfComercio)
{
    std::vector<FinalidadeItem> v;
    for (Rows r = open(commercial::transacaoTelas(),
                       QStringLiteral("select no_item, ct_revendedor from mov_nf_comercio_item where id_nf_comercio = "
                                      ":id order by ct_revendedor, no_item"),
                       {{"id", idNfComercio}});
         !r.eof(); r.next())
        v.push_back({r[0].asInteger(), r[1].asString().trimmed()});
    return v;
}

QString TipoPessoaLayout(int idPessoa)
{
    return scalarOr<QString>(commercial::transacaoTelas(),
                             QStringLiteral("select tp_pessoa from cad_pessoa where id_pessoa = :pessoa"),
                             {{"pessoa", idPessoa}}, QString());
}

}  // namespace printing
