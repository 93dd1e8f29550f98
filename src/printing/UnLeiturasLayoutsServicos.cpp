#include "printing/UnLeiturasLayoutsServicos.h"

#include "commercial/UnAcessoDados.h"

namespace printing {

using platform::Decimal;
using platform::db::Rows;

Rows AbreCheckList(int idNfComercio)
{
    return firstRow(commercial::transacaoTelas(),
                    QStringLiteral("select mc.nm_solicitante, mc.ds_obs_agendamento, mc.id_nf_comercio, mc.nr_nota_fiscal, "
                                   "mc.dt_solicitacao, cli.nm_pesquisa, ende.nm_logradouro, ende.ds_numero, ende.ds_complemento, "
                                   "ende.nm_bairro, ende.txt_referencia, cid.nm_cidade, cid.sg_estado, mc.dt_agendamento, "
                                   "mc.hr_agendamento, tec.nm_pesquisa as tecnico, fs.ds_solicitacao, emp.nm_pesquisa as "
                                   "nm_empresa from mov_nf_comercio mc left join cad_pessoa cli on (cli.id_pessoa = "
                                   "mc.id_destinatario_remetente) left join cad_end_pessoa ende on (ende.id_end_pessoa = "
                                   "mc.id_end_entrega) left join tab_cidade cid on (cid.id_cidade = ende.id_cidade) left join "
                                   "cad_pessoa tec on (tec.id_pessoa = mc.id_vendedor) left join fix_solicitacao fs on "
                                   "(fs.id_solicitacao = mc.id_solicitacao) left join cad_pessoa emp on (emp.id_pessoa = "
                                   "mc.id_empresa) where mc.id_nf_comercio = :id"),
                    {{"id", idNfComercio}});
}

QSet<QString> ServicosDocumentoMaiusculos(int idNfComercio)
{
    QSet<QString> s;
    for (Rows r = open(commercial::transacaoTelas(),
                       QStringLiteral("select ds_servico_nf from mov_nf_comercio_servico where id_nf_comercio = :id"),
                       {{"id", idNfComercio}});
         !r.eof(); r.next())
        s.insert(r[0].asString().toUpper());
    return s;
}

Rows AbreOrdemCarregamento(int idNfComercio)
{
    return open(commercial::transacaoTelas(),
                QStringLiteral("select mc.id_nf_comercio, cli.id_pessoa, cli.nm_pesquisa, mc.dt_emissao, mc.nr_nota_fiscal, "
                               "mc.ds_motorista, (select first 1 tot.ds_opcao_tabela from cad_veiculo vei inner join "
                               "tab_opcao_tabela tot on (tot.id_opcao_tabela = vei.id_tipo_rodado) where vei.ds_placa_veiculo = "
                               "mc.ds_placa_veiculo) as ds_tp_rodado, mc.ds_placa_veiculo, mc.ds_carregamento, mc.tx_obs_nf, "
                               "tno.nm_impressao, emp.cd_pessoa, emp.nm_pessoa as nm_empresa, mci.no_item, mci.nm_produto, "
                               "mci.qt_produto, pro.ds_unidade, coalesce(mci.qt_produto * pro.peso_bruto, 0) as vl_peso_prod "
                               "from mov_nf_comercio mc inner join mov_nf_comercio_item mci on (mci.id_nf_comercio = "
                               "mc.id_nf_comercio) left join cad_produto pro on (pro.id_produto = mci.id_produto) left join "
                               "cad_pessoa cli on (cli.id_pessoa = mc.id_destinatario_remetente) left join cad_pessoa emp on "
                               "(emp.id_pessoa = mc.id_empresa) left join tab_nat_operacao tno on (tno.id_nat_operacao = "
                               "mc.id_nat_operacao) where mc.id_nf_comercio = :id order by mci.no_item"),
                {{"id", idNfComercio}});
}

Rows AbreRelatorioAtendimento(int idNfComercio)
{
    return firstRow(commercial::transacaoTelas(),
                    QStringLiteral("select first 1 mc.dt_emissao, tno.cd_interno, (select first 1 ccp.no_fone from "
                                   "cad_contato_pessoa ccp where ccp.id_pessoa = mc.id_destinatario_remetente and "
                                   "ccp.st_fone_principal = 'S' order by ccp.id_contato_pessoa) as no_fone, mc.ds_nosso_pedido, "
                                   "mc.nm_solicitante as solicitante, mc.id_nf_comercio, mc.nr_nota_fiscal, ne.nm_pessoa as "
                                   "nossaempresa, fu.nm_pessoa as funcionario, cl.nm_pessoa as nm_cliente, mc.dt_agendamento, "
                                   "mc.hr_agendamento, mc.dt_solicitacao, mc.hr_solicitacao, mc.ds_serie_nf, cep.nm_logradouro as "
                                   "endereco, cep.ds_numero as numero, cep.ds_complemento as complemento, cep.no_cep, "
                                   "cep.nm_bairro, cep.txt_referencia, cid.nm_cidade, cid.sg_estado, mc.no_fax, "
                                   "(select first 1 s.tx_defeito_cliente from mov_nf_comercio_serie s where s.id_nf_comercio = "
                                   "mc.id_nf_comercio order by s.id_nf_comercio_serie) as tx_defeito_cliente, (select first 1 "
                                   "s.tx_informacoes_tecnicas from mov_nf_comercio_serie s where s.id_nf_comercio = "
                                   "mc.id_nf_comercio order by s.id_nf_comercio_serie) as tx_informacoes_tecnicas, (select first "
                                   "1 s.tx_servicos_executados from mov_nf_comercio_serie s where s.id_nf_comercio = "
                                   "mc.id_nf_comercio order by s.id_nf_comercio_serie) as tx_servicos_executados, "
                                   "mc.ds_pedido_cliente, mc.tx_obs_nf, vendedor.nm_pesquisa as nm_vendedor, "
                                   "fmd.vl_margem_superior, fmd.vl_margem_esquerda from mov_nf_comercio mc left join "
                                   "tab_nat_operacao tno on (tno.id_nat_operacao = mc.id_nat_operacao) left join fix_modelo_doc "
                                   "fmd on (fmd.id_modelo_doc = tno.id_modelo_doc) left join cad_pessoa ne on (ne.id_pessoa = "
                                   "mc.id_empresa) left join cad_pessoa fu on (fu.id_pessoa = mc.id_tecnico_conserto) left join "
                                   "cad_pessoa cl on (cl.id_pessoa = mc.id_destinatario_remetente) left join cad_pessoa vendedor "
                                   "on (vendedor.id_pessoa = mc.id_vendedor) left join cad_end_pessoa cep on (cep.id_pessoa = "
                                   "mc.id_destinatario_remetente and cep.st_entrega = 'S') left join tab_cidade cid on "
                                   "(cid.id_cidade = cep.id_cidade) where mc.id_nf_comercio = :id order by cep.id_end_pessoa"),
                    {{"id", idNfComercio}});
}

Rows AbreServicosMemorial(int idNfComercio)
{
    return open(commercial::transacaoTelas(),
                QStringLiteral("select s.id_servico, ts.cd_servico, ts.ds_unidade, s.ds_servico_nf, s.tx_complementar, "
                               "s.qt_servico, s.vl_unitario from mov_nf_comercio_servico s left join tab_servico ts on "
                               "(ts.id_servico = s.id_servico) where s.id_nf_comercio = :id order by s.id_nf_comercio_servico"),
                {{"id", idNfComercio}});
}

Rows AbreClienteRelatorioTecnico(int idNfComercio)
{
    return firstRow(commercial::transacaoTelas(),
                    QStringLiteral("select first 1 pe.nm_pessoa, pe.tp_pessoa, pe.no_cnpj_cpf, pe.no_ie_rg, cep.nm_logradouro, "
                                   "cep.ds_numero, cep.ds_complemento, cep.nm_bairro, cid.nm_cidade || ' - ' || cid.sg_estado as "
                                   "estado, mc.nm_contato, ccp.no_fone as fone_representante, ccp.nm_e_mail, mc.dt_solicitacao, "
                                   "mc.hr_solicitacao, tno.tx_final, tno.nm_impressao, fs.ds_solicitacao, mc.vl_servico from "
                                   "mov_nf_comercio mc inner join cad_pessoa pe on (pe.id_pessoa = mc.id_destinatario_remetente) "
                                   "left join cad_end_pessoa cep on (cep.id_pessoa = pe.id_pessoa and cep.st_fatura = 'S') left "
                                   "join cad_contato_pessoa ccp on (ccp.id_pessoa = pe.id_pessoa and ccp.st_fone_principal = "
                                   "'S') left join tab_cidade cid on (cid.id_cidade = mc.id_cidade) left join tab_nat_operacao "
                                   "tno on (tno.id_nat_operacao = mc.id_nat_operacao) left join fix_solicitacao fs on "
                                   "(fs.id_solicitacao = mc.id_solicitacao) where mc.id_nf_comercio = :id order by "
                                   "cep.id_end_pessoa, ccp.id_contato_pessoa"),
                    {{"id", idNfComercio}});
}

Rows AbreEquipamentosRelatorioTecnico(int idNfComercio)
{
    return open(commercial::transacaoTelas(),
                QStringLiteral("select s.nm_modelo, s.no_serie, s.ds_acessorios, s.tx_defeito_cliente, cc.nm_centro_custo, p.cd_produto, "
                               "atv.nm_atividade from mov_nf_comercio_serie s inner join cad_produto p on (p.id_produto = "
                               "s.id_produto) left join tab_centro_custo cc on (cc.id_centro_custo = p.id_centro_custo) left "
                               "join tab_atividade atv on (atv.id_atividade = p.id_atividade) where s.id_nf_comercio = :id "
                               "order by s.id_nf_comercio_serie"),
                {{"id", idNfComercio}});
}

Decimal TotalDeslocamento(int idNfComercio)
{
    return scalarOr<Decimal>(commercial::transacaoTelas(),
                             QStringLiteral("select sum(a.vl_total_servico) from mov_nf_comercio_servico a inner join "
                                            "tab_servico s on (s.id_servico = a.id_servico) inner join tab_grupo_servico grupo on "
                                            "(grupo.id_grupo_servico = s.id_grupo_servico) where a.id_nf_comercio = :id and "
                                            "upper(grupo.nm_grupo_servico) = 'DESLOCAMENTO'"),
                             {{"id", idNfComercio}}, Decimal());
}

Rows AbreDuplicatas(int idNfComercio)
{
    return open(commercial::transacaoTelas(),
                QStringLiteral("select mc.dt_emissao, mc.ds_serie_nf, mc.nr_nota_fiscal, mc.vl_total_nf, mf.dt_vencto, "
                               "mf.no_documento, mf.vl_baixa, mf.id_financeiro from mov_nf_comercio mc inner join "
                               "mov_financeiro mf on (mf.id_nf_comercio = mc.id_nf_comercio) where mc.id_nf_comercio = :id "
                               "order by mf.no_documento, mf.id_financeiro"),
                {{"id", idNfComercio}});
}

Rows AbreEmpresaDuplicata(int idEmpresa)
{
    return firstRow(commercial::transacaoTelas(),
                    QStringLiteral("select first 1 p.nm_pessoa, p.no_cnpj_cpf, p.no_ie_rg, e.no_cep, e.nm_logradouro, e.ds_numero, "
                                   "e.ds_complemento, e.nm_bairro, c.nm_cidade, c.sg_estado from cad_pessoa p inner join "
                                   "cad_end_pessoa e on (e.id_pessoa = p.id_pessoa and e.st_fatura = 'S') inner join tab_cidade c "
                                   "on (c.id_cidade = e.id_cidade) where p.id_pessoa = :id order by e.id_end_pessoa"),
                    {{"id", idEmpresa}});
}

Rows AbreClienteDuplicata(int idCliente)
{
    return firstRow(commercial::transacaoTelas(),
                    QStringLiteral("select first 1 p.nm_pessoa, p.no_cnpj_cpf, p.no_ie_rg, e.no_cep, e.nm_logradouro, e.ds_numero, "
                                   "e.ds_complemento, e.nm_bairro, c.nm_cidade, c.sg_estado, pp.nm_cidade as cidade_praca_pagto, "
                                   "pp.sg_estado as uf_praca_pagto from cad_pessoa p inner join cad_end_pessoa e on (e.id_pessoa "
                                   "= p.id_pessoa and e.st_cobranca = 'S') inner join tab_cidade c on (c.id_cidade = e.id_cidade) "
                                   "left join tab_cidade pp on (pp.id_cidade = e.id_praca_pagto) where p.id_pessoa = :id order "
                                   "by e.id_end_pessoa"),
                    {{"id", idCliente}});
}

ComissaoRecebimento LeComissaoRecebimento(int idNfComercio)
{
    auto& tr = commercial::transacaoTelas();
    ComissaoRecebimento c;
    const Rows nf = firstRow(tr,
                             QStringLiteral("select cli.nm_pesquisa, emp.nm_pesquisa, nf.ds_serie_nf, nf.nr_nota_fiscal, "
                                            "nf.dt_emissao, nf.vl_total_nf, nf.vl_produtos, nf.vl_desconto, (select sum(i.qt_produto "
                                            "* i.vl_frete_unit) from mov_nf_comercio_item i where i.id_nf_comercio = "
                                            "nf.id_nf_comercio and i.st_frete_incluso = 'S'), nf.id_vendedor, nf.po_comissao, "
                                            "nf.st_credito_fat, v1.nm_pesquisa, nf.id_vendedor2, nf.po_comissao2, nf.st_credito_fat2, "
                                            "v2.nm_pesquisa, nf.id_vendedor3, nf.po_comissao3, nf.st_credito_fat3, v3.nm_pesquisa, "
                                            "nf.id_vendedor4, nf.po_comissao4, nf.st_credito_fat4, v4.nm_pesquisa, nf.id_vendedor5, "
                                            "nf.po_comissao5, nf.st_credito_fat5, v5.nm_pesquisa from mov_nf_comercio nf left join "
                                            "cad_pessoa cli on (cli.id_pessoa = nf.id_destinatario_remetente) left join cad_pessoa "
                                            "emp on (emp.id_pessoa = nf.id_empresa) left join cad_pessoa v1 on (v1.id_pessoa = "
                                            "nf.id_vendedor and nf.st_credito_fat <> 'S') left join cad_pessoa v2 on (v2.id_pessoa = "
                                            "nf.id_vendedor2 and nf.st_credito_fat2 <> 'S') left join cad_pessoa v3 on "
                                            "(v3.id_pessoa = nf.id_vendedor3 and nf.st_credito_fat3 <> 'S') left join cad_pessoa v4 "
                                            "on (v4.id_pessoa = nf.id_vendedor4 and nf.st_credito_fat4 <> 'S') left join cad_pessoa "
                                            "v5 on (v5.id_pessoa = nf.id_vendedor5 and nf.st_credito_fat5 <> 'S') where "
                                            "nf.id_nf_comercio = :id"),
                             {{"id", idNfComercio}});
    if (nf.eof())
        return c;
    c.cliente = nf[0].asString();
    c.empresa = nf[1].asString();
    c.serie = nf[2].asString();
    c.numero = nf[3].asString();
    c.emissao = nf[4].asDate();
    const Decimal total = nf[5].asDecimal();
    const Decimal baseOperacao = nf[6].asDecimal() - nf[7].asDecimal() - nf[8].asDecimal();
    struct Vendedor {
        int id;
        Decimal po;
        bool creditoFat;
        QString nome;
    };
    QVector<Vendedor> vendedores;
    for (int i = 0; i < 5; ++i) {
        const int k = 9 + i * 4;
        vendedores.append({nf[k].asInteger(), nf[k + 1].asDecimal(), nf[k + 2].asString() == QLatin1String("S"), nf[k + 3].asString()});
    }
    const Decimal cem(100);
    for (Rows f = open(tr,
                       QStringLiteral("select id_financeiro, no_documento, no_doc_cobranca, dt_vencto, dt_baixa, vl_documento, "
                                      "coalesce(vl_abatimento, 0) + coalesce(vl_desconto, 0) + coalesce(vl_outras_reducoes, 0) + "
                                      "coalesce(vl_irrf, 0) + coalesce(vl_pis_retido, 0) + coalesce(vl_cofins_retido, 0) + "
                                      "coalesce(vl_cs_retido, 0), id_comissao_gerada from mov_financeiro where id_nf_comercio = :id "
                                      "order by id_financeiro"),
                       {{"id", idNfComercio}});
         !f.eof(); f.next()) {
        ParcelaComissao p;
        p.idFinanceiro = f[0].asInteger();
        p.documento = f[1].asString();
        p.cobranca = f[2].asString();
        p.vencto = f[3].isNull() ? QDate() : f[3].asDate();
        p.baixa = f[4].isNull() ? QDate() : f[4].asDate();
        p.valor = f[5].asDecimal();
        p.controle = f[7].asInteger();
        // An operation total of 0 gives no share instead of a division by zero.
        if (!total.isZero()) {
            p.porcentagem = p.valor * cem / total;
            p.base = baseOperacao * p.valor / total;
        }
        if (!p.valor.isZero())
            p.desconto = f[6].asDecimal() * cem / p.valor;
        const Decimal parcela = p.base - p.desconto * p.base / cem;
        for (const Vendedor& v : vendedores) {
            if (v.id > 0 && v.po > Decimal() && !v.creditoFat) {
                const Decimal valor = v.po * parcela / cem;
                p.vendedores.append({v.nome, v.po, valor});
                p.poParcela = p.poParcela + v.po;
                p.totalComissao = p.totalComissao + valor;
            }
        }
        c.parcelas.append(p);
    }
    return c;
}

Rows AbreContatosComerciais(int idNfComercio)
{
    return open(commercial::transacaoTelas(),
                QStringLiteral("select mc.id_nf_comercio, mc.nr_nota_fiscal, mc.ds_serie_nf, mc.dt_emissao, mc.dt_solicitacao, "
                               "mc.dt_situacao_orcamento, mc.ds_motivo_finalizacao, pe.nm_pesquisa, fs.ds_solicitacao, "
                               "so.ds_situacao_orcamento, pot.ds_potencial, tt.dh_conclusao, tt.ds_tarefa, tt.tx_detalhe, "
                               "st.ds_st_tarefa, tp.ds_tp_tarefa, ac.ds_acao_tarefa, rs.ds_resultado_tarefa, "
                               "pr.ds_prioridade_tarefa from mov_nf_comercio mc inner join cad_pessoa pe on (pe.id_pessoa = "
                               "mc.id_destinatario_remetente) inner join tab_tarefa tt on (tt.id_nf_comercio = "
                               "mc.id_nf_comercio) inner join fix_st_tarefa st on (st.id_st_tarefa = tt.id_st_tarefa) inner "
                               "join fix_tp_tarefa tp on (tp.id_tp_tarefa = tt.id_tp_tarefa) left join tab_acao_tarefa ac on "
                               "(ac.id_acao_tarefa = tt.id_acao_tarefa) left join tab_resultado_tarefa rs on "
                               "(rs.id_resultado_tarefa = tt.id_resultado_tarefa) left join fix_prioridade_tarefa pr on "
                               "(pr.id_prioridade_tarefa = tt.id_prioridade_tarefa) left join fix_solicitacao fs on "
                               "(fs.id_solicitacao = mc.id_solicitacao) left join fix_situacao_orcamento so on "
                               "(so.id_situacao_orcamento = mc.id_situacao_orcamento) left join fix_potencial pot on "
                               "(pot.id_potencial = pe.id_potencial) where mc.id_nf_comercio = :id order by mc.id_nf_comercio, "
                               "tt.dh_conclusao"),
                {{"id", idNfComercio}});
}

}  // namespace printing
