#include "printing/UnLeiturasLayouts.h"

#include "commercial/UnAcessoDados.h"

namespace printing {

using platform::db::Rows;

Rows AbreEmitenteLayout(int idPessoa)
{
    return firstRow(commercial::transacaoTelas(),
                    QStringLiteral("select first 1 p.id_pessoa, p.nm_pessoa, p.cd_pessoa, p.ct_empresa, p.no_cnpj_cpf, p.no_ie_rg, "
                                   "p.nm_web_site, e.nm_logradouro, e.ds_numero, e.ds_complemento, e.nm_bairro, "
                                   "e.no_cep, c.nm_cidade, c.sg_estado from cad_pessoa p left join cad_end_pessoa e on "
                                   "(e.id_pessoa = p.id_pessoa and e.st_fatura = 'S') left join tab_cidade c on "
                                   "(c.id_cidade = e.id_cidade) where p.id_pessoa = :pessoa order by e.id_end_pessoa"),
                    {{"pessoa", idPessoa}});
}

ContatosPessoa LeContatosPessoa(int idPessoa)
{
    ContatosPessoa c;
    const Rows fone = firstRow(commercial::transacaoTelas(),
                               QStringLiteral("select first 1 no_fone, nm_e_mail, nm_contato, ds_departamento from "
                                              "cad_contato_pessoa where id_pessoa = :pessoa and st_fone_principal = "
                                              "'S' order by id_contato_pessoa"),
                               {{"pessoa", idPessoa}});
    if (!fone.eof()) {
        c.fone = fone[0].asString();
        c.email = fone[1].asString();
        c.contato = fone[2].asString();
        c.departamento = fone[3].asString();
    }
    c.fax = scalarOr<QString>(commercial::transacaoTelas(),
                              QStringLiteral("select first 1 no_fone from cad_contato_pessoa where id_pessoa = :pessoa "
                                             "and st_fax_principal = 'S' order by id_contato_pessoa"),
                              {{"pessoa", idPessoa}}, QString());
    return c;
}

ContatoComercial LeContatoComercial(int idPessoa)
{
    const Rows r = firstRow(commercial::transacaoTelas(),
                            QStringLiteral("select first 1 nm_contato, ds_cargo, no_fone, nm_e_mail from "
                                           "cad_contato_pessoa where id_pessoa = :pessoa and st_contato_comercial = 'S' "
                                           "order by id_contato_pessoa"),
                            {{"pessoa", idPessoa}});
    if (r.eof())
        return {};
    return {r[0].asString(), r[1].asString(), r[2].asString(), r[3].asString()};
}

Rows AbreDocumentoLayout(int idNfComercio)
{
    return firstRow(
        commercial::transacaoTelas(),
        QStringLiteral(
            "select mc.*, nat.nm_impressao, nat.st_imprimir_uso_interno, nat.tx_inicial, nat.tx_final, "
            "d.nm_pessoa as nm_destinatario, coalesce(nullif(trim(d.nm_pesquisa), ''), d.nm_pessoa) as "
            "pesquisa_destinatario, d.cd_pessoa as cd_destinatario, d.no_cnpj_cpf as cnpj_destinatario, "
            "d.no_ie_rg as ie_destinatario, d.cd_produtor, d.tp_pessoa, d.dt_nascimento, d.no_insc_municipal, "
            "pp.nm_plano_pagto, tf.ds_tp_frete, v.nm_pessoa as nm_vendedor, v.cd_pessoa as cd_vendedor, "
            "v.nm_pesquisa as pesquisa_vendedor, "
            "(select first 1 cv.nm_e_mail from cad_contato_pessoa cv where cv.id_pessoa = mc.id_vendedor order by "
            "cv.id_contato_pessoa) as email_vendedor, t.nm_pessoa as nm_transportador, t.nm_pesquisa as "
            "pesquisa_transportador from mov_nf_comercio mc left "
            "join tab_nat_operacao nat on (nat.id_nat_operacao = mc.id_nat_operacao) left join cad_pessoa d on "
            "(d.id_pessoa = mc.id_destinatario_remetente) left join tab_plano_pagto pp on (pp.id_plano_pagto = "
            "mc.id_plano_pagto) left join fix_tp_frete tf on (tf.id_tp_frete = mc.id_tp_frete) left join cad_pessoa "
            "v on (v.id_pessoa = mc.id_vendedor) left join cad_pessoa t on (t.id_pessoa = mc.id_transportadora) "
            "where mc.id_nf_comercio = :id"),
        {{"id", idNfComercio}});
}

Rows AbreEnderecosDestinatario(int idNfComercio)
{
    // The billing address is at distance 0, so it comes first; the others
    // follow by how far their id lies from it.
    return open(commercial::transacaoTelas(),
                QStringLiteral("select ep.id_end_pessoa, ep.ds_complemento, ep.ds_numero, ep.nm_bairro, "
                               "ep.nm_logradouro, ep.no_cep, ep.st_cobranca, ep.st_entrega, ep.st_fatura, "
                               "coalesce(c.nm_cidade, '') || ' - ' || coalesce(c.sg_estado, '') as cidadeestado, "
                               "abs(ep.id_end_pessoa - coalesce(mc.id_end_faturamento, 0)) as distancia from "
                               "mov_nf_comercio mc inner join cad_end_pessoa ep on (ep.id_pessoa = "
                               "mc.id_destinatario_remetente) left join tab_cidade c on (c.id_cidade = ep.id_cidade) "
                               "where mc.id_nf_comercio = :id and (ep.id_end_pessoa = mc.id_end_faturamento or "
                               "ep.st_entrega = 'S' or ep.st_cobranca = 'S') order by 11, 1"),
                {{"id", idNfComercio}});
}

Rows AbreEnderecoLayout(int idEndPessoa)
{
    return firstRow(commercial::transacaoTelas(),
                    QStringLiteral("select ep.nm_logradouro, ep.ds_numero, ep.ds_complemento, ep.nm_bairro, ep.no_cep, "
                                   "coalesce(c.nm_cidade, '') || ' - ' || coalesce(c.sg_estado, '') as cidadeestado "
                                   "from cad_end_pessoa ep left join tab_cidade c on (c.id_cidade = ep.id_cidade) where "
                                   "ep.id_end_pessoa = :endereco"),
                    {{"endereco", idEndPessoa}});
}

Rows AbreEntregaDocumento(int idNfComercio)
{
    return firstRow(
        commercial::transacaoTelas(),
        QStringLiteral("select ep.nm_logradouro, ep.ds_numero, ep.ds_complemento, ep.nm_bairro, ep.no_cep, "
                       "ep.txt_referencia, coalesce(c.nm_cidade, '') || ' - ' || coalesce(c.sg_estado, '') as "
                       "cidadeestado from mov_nf_comercio mc inner join cad_end_pessoa ep on (ep.id_end_pessoa = "
                       "coalesce(nullif(mc.id_end_entrega, 0), (select first 1 e.id_end_pessoa from cad_end_pessoa e "
                       "where e.id_pessoa = mc.id_destinatario_remetente and e.st_entrega = 'S' order by "
                       "e.id_end_pessoa))) left join tab_cidade c on (c.id_cidade = ep.id_cidade) where "
                       "mc.id_nf_comercio = :id"),
        {{"id", idNfComercio}});
}

Rows AbreItensLayout(int idNfComercio)
{
    return open(commercial::transacaoTelas(),
                QStringLiteral("select i.no_item, i.id_nf_comercio_item, i.id_produto, p.cd_produto, i.nm_produto, "
                               "p.ds_unidade, i.qt_produto, i.vl_unitario, i.vl_total, i.vl_frete_unit, i.vl_ipi, "
                               "i.vl_custo_venda, i.po_comissao, i.po_aliq_ipi, i.vl_icms_subst, p.vl_custo, p.id_fabrica, f.nm_pesquisa as "
                               "nm_fabricante, p.nm_web_site, coalesce(i.tx_especificacoes, p.tx_especificacoes) as "
                               "tx_especificacoes, p.qt_meses_garantia, p.ds_produto_nf, p.cd_produto_fab, i.qt_kit from mov_nf_comercio_item i inner join cad_produto p on "
                               "(p.id_produto = i.id_produto) left join cad_pessoa f on (f.id_pessoa = p.id_fabrica) "
                               "where i.id_nf_comercio = :id order by i.no_item"),
                {{"id", idNfComercio}});
}

Rows AbreArmazenagemItem(int idNfComercio, int idProduto, int fator)
{
    return open(commercial::transacaoTelas(),
                QStringLiteral("select te.ds_tp_estoque, la.sg_local_armazena, sum(ap.qt_armazena_pro) as "
                               "qt_armazena_pro, ap.no_lote, pr.sg_apres_produto, ot.cd_opcao_tabela from mov_armazena "
                               "a inner join mov_armazena_pro ap on (ap.id_armazena = a.id_armazena) left join "
                               "tab_local_armazena la on (la.id_local_armazena = ap.id_local_armazena) left join "
                               "tab_tp_estoque te on (te.id_tp_estoque = la.id_tp_estoque) left join "
                               "tab_apres_produto pr on (pr.id_apres_produto = ap.id_apres_produto) left join "
                               "tab_opcao_tabela ot on (ot.id_opcao_tabela = ap.id_padrao_qualidade) where "
                               "a.id_nf_comercio = :id and ap.id_produto = :produto and ap.vl_fator_mov = :fator "
                               "group by ap.id_produto, ap.id_apres_produto, ap.id_local_armazena, "
                               "ap.id_padrao_qualidade, te.ds_tp_estoque, pr.sg_apres_produto, ap.no_lote, "
                               "ot.cd_opcao_tabela, la.sg_local_armazena order by te.ds_tp_estoque"),
                {{"id", idNfComercio}, {"produto", idProduto}, {"fator", fator}});
}

Rows AbreParcelasLayout(int idNfComercio)
{
    return open(commercial::transacaoTelas(),
                QStringLiteral("select f.id_financeiro, f.no_documento, f.dt_vencto, f.vl_documento, f.dt_baixa, "
                               "tp.ds_tp_pagto, c.nm_conta from mov_financeiro f left join fix_tp_pagto tp on "
                               "(tp.id_tp_pagto = f.id_tp_pagto) left join cad_conta c on (c.id_conta = f.id_conta) "
                               "where f.id_nf_comercio = :id order by f.dt_vencto, f.id_financeiro"),
                {{"id", idNfComercio}});
}

Rows AbreEquipamentosLayout(int idNfComercio)
{
    return open(commercial::transacaoTelas(),
                QStringLiteral("select ds_produto, nm_modelo, no_serie, ds_acessorios, tx_defeito_cliente, "
                               "tx_informacoes_tecnicas, tx_servicos_executados from mov_nf_comercio_serie where "
                               "id_nf_comercio = :id order by id_nf_comercio_serie"),
                {{"id", idNfComercio}});
}

Rows AbreServicosLayout(int idNfComercio)
{
    return open(commercial::transacaoTelas(),
                QStringLiteral("select coalesce(nullif(trim(s.ds_servico_nf), ''), ts.ds_servico_nf, ts.nm_servico) as "
                               "ds_servico_nf, ts.ds_unidade, s.qt_servico, s.vl_unitario, "
                               "s.vl_total_servico, s.tx_complementar from mov_nf_comercio_servico s left join "
                               "tab_servico ts on (ts.id_servico = s.id_servico) where s.id_nf_comercio = :id order by "
                               "s.id_nf_comercio_servico"),
                {{"id", idNfComercio}});
}

QString MascaraQuantidadeServico()
{
    return scalarOr<QString>(commercial::transacaoTelas(),
                             QStringLiteral("select first 1 fm_mascara_qtde_serv from tab_parametro"), {}, QString())
        .trimmed();
}

platform::Decimal QuantidadeTotalItens(int idNfComercio)
{
    return scalarOr<platform::Decimal>(commercial::transacaoTelas(),
                                       QStringLiteral("select sum(qt_produto) from mov_nf_comercio_item where "
                                                      "id_nf_comercio = :id"),
                                       {{"id", idNfComercio}}, platform::Decimal());
}

platform::Decimal CustoTotalItens(int idNfComercio)
{
    return scalarOr<platform::Decimal>(commercial::transacaoTelas(),
                                       QStringLiteral("select sum(vl_custo_venda * qt_produto) from "
                                                      "mov_nf_comercio_item where id_nf_comercio = :id"),
                                       {{"id", idNfComercio}}, platform::Decimal());
}

}  // namespace printing
