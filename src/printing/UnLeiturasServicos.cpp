#include "printing/UnLeiturasServicos.h"
#include "shared/UnDatas.h"

#include "commercial/UnAcessoDados.h"

namespace printing {

using platform::db::Rows;

namespace {

// The storage lines' names: stock type, place, presentation and standard.
const char* const kJuncoesArmazenagem =
    " left join tab_local_armazena la on (la.id_local_armazena = ap.id_local_armazena) left join tab_tp_estoque te "
    "on (te.id_tp_estoque = la.id_tp_estoque) left join tab_apres_produto pr on (pr.id_apres_produto = "
    "ap.id_apres_produto) left join tab_opcao_tabela ot on (ot.id_opcao_tabela = ap.id_padrao_qualidade) ";

}  // namespace

Rows AbreDocumentoServico(int idNfComercio)
{
    return firstRow(
        commercial::transacaoTelas(),
        QStringLiteral(
            "select mc.*, nat.nm_impressao, nat.tx_final, nat.qt_copias as qt_copias_tipo, d.nm_pessoa as "
            "nm_destinatario, coalesce(nullif(trim(d.nm_pesquisa), ''), d.nm_pessoa) as pesquisa_destinatario, "
            "d.cd_pessoa as cd_destinatario, d.tp_pessoa, d.no_cnpj_cpf as cnpj_destinatario, d.no_ie_rg as "
            "ie_destinatario, (select first 1 cf.no_fone from cad_contato_pessoa cf where cf.id_pessoa = "
            "mc.id_destinatario_remetente and cf.st_fone_principal = 'S' order by cf.id_contato_pessoa) as "
            "fone_destinatario, ee.nm_logradouro as ent_logradouro, ee.ds_numero as ent_numero, ee.ds_complemento as "
            "ent_complemento, ee.nm_bairro as ent_bairro, ee.no_cep as ent_cep, ce.nm_cidade as ent_cidade, "
            "ce.sg_estado as ent_uf, ef.nm_logradouro as fat_logradouro, ef.ds_numero as fat_numero, ef.ds_complemento "
            "as fat_complemento, ef.nm_bairro as fat_bairro, ef.no_cep as fat_cep, cf2.nm_cidade as fat_cidade, "
            "cf2.sg_estado as fat_uf, cd.nm_cidade as cid_entrega, cd.sg_estado as uf_entrega, op.ds_tp_operacao, "
            "so.ds_solicitacao, v.nm_pessoa as nm_vendedor, v.nm_pesquisa as pesquisa_vendedor, (select first 1 "
            "cv.nm_e_mail from cad_contato_pessoa cv where cv.id_pessoa = mc.id_vendedor order by "
            "cv.id_contato_pessoa) as email_vendedor, tor.nm_pesquisa as tecnico_orcamento, tco.nm_pesquisa as "
            "tecnico_conserto, pp.nm_plano_pagto, tf.ds_tp_frete, t.nm_pesquisa as pesquisa_transportadora, "
            "coalesce(nullif(trim(emp.nm_pesquisa), ''), emp.nm_pessoa) "
            "as pesquisa_empresa from "
            "mov_nf_comercio mc left join tab_nat_operacao nat on (nat.id_nat_operacao = mc.id_nat_operacao) left "
            "join cad_pessoa d on (d.id_pessoa = mc.id_destinatario_remetente) left join cad_end_pessoa ee on "
            "(ee.id_end_pessoa = coalesce(nullif(mc.id_end_entrega, 0), (select first 1 e.id_end_pessoa from "
            "cad_end_pessoa e where e.id_pessoa = mc.id_destinatario_remetente and e.st_entrega = 'S' order by "
            "e.id_end_pessoa))) left join tab_cidade ce on (ce.id_cidade = ee.id_cidade) left "
            "join cad_end_pessoa ef on (ef.id_end_pessoa = mc.id_end_faturamento) left join tab_cidade cf2 on "
            "(cf2.id_cidade = ef.id_cidade) left join tab_cidade cd on (cd.id_cidade = mc.id_cidade_entrega) left "
            "join fix_tp_operacao op on (op.id_tp_operacao = mc.id_tp_operacao) left join fix_solicitacao so on "
            "(so.id_solicitacao = mc.id_solicitacao) left join cad_pessoa v on (v.id_pessoa = mc.id_vendedor) left "
            "join cad_pessoa tor on (tor.id_pessoa = mc.id_tecnico_orcamento) left join cad_pessoa tco on "
            "(tco.id_pessoa = mc.id_tecnico_conserto) left join tab_plano_pagto pp on (pp.id_plano_pagto = "
            "mc.id_plano_pagto) left join fix_tp_frete tf on (tf.id_tp_frete = mc.id_tp_frete) left join cad_pessoa "
            "t on (t.id_pessoa = mc.id_transportadora) left join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa) "
            "where "
            "mc.id_nf_comercio = :id"),
        {{"id", idNfComercio}});
}

Rows AbreItensRM2(int idNfComercio)
{
    return open(
        commercial::transacaoTelas(),
        QStringLiteral("select mci.no_item, mci.nm_produto, mci.qt_produto, mci.tx_especificacoes, "
                       "mci.ds_observacoes, (select qt_estoque_atual from rpe_individual(mc.id_empresa, "
                       "mci.id_produto, ") + shared::hojeSql() + QStringLiteral(", 4)) as saldo_atual, cp.cd_produto, cp.cd_produto_fab, "
                       "cp.ds_unidade, cp.cd_local, cpe.qt_estoque_atual from mov_nf_comercio_item mci inner "
                       "join mov_nf_comercio mc on (mc.id_nf_comercio = mci.id_nf_comercio) inner join "
                       "cad_produto cp on (cp.id_produto = mci.id_produto) left join cad_produto_estoque cpe on "
                       "(cpe.id_produto = mci.id_produto) where mci.id_nf_comercio = :id order by "
                       "mci.ds_observacoes, mci.no_item"),
        {{"id", idNfComercio}});
}

Rows AbreProdutosRM4(int idNfComercio)
{
    return open(
        commercial::transacaoTelas(),
        QStringLiteral("select mci.id_produto, mci.nm_produto, cp.cd_produto, cp.cd_produto_fab, cp.ds_unidade, "
                       "cp.cd_local, sum(mci.qt_produto) as qt_produto, ma.id_armazena from "
                       "mov_nf_comercio_item mci inner join cad_produto cp on (cp.id_produto = mci.id_produto) "
                       "left join mov_armazena ma on (ma.id_armazena = (select first 1 a.id_armazena from "
                       "mov_armazena a where a.id_nf_comercio = mci.id_nf_comercio order by a.tp_nf_comercio, "
                       "a.id_armazena)) where "
                       "mci.id_nf_comercio = :id group by mci.id_produto, mci.nm_produto, cp.cd_produto, "
                       "cp.cd_produto_fab, cp.ds_unidade, cp.cd_local, ma.id_armazena order by cp.cd_produto, "
                       "mci.nm_produto"),
        {{"id", idNfComercio}});
}

Rows AbreLinhasArmazenagem(int idArmazena)
{
    return open(commercial::transacaoTelas(),
                QStringLiteral("select ap.id_produto, te.ds_tp_estoque, la.sg_local_armazena, ap.qt_armazena_pro, "
                               "ap.no_lote, pr.sg_apres_produto, ot.cd_opcao_tabela from mov_armazena_pro ap") +
                    QLatin1String(kJuncoesArmazenagem) +
                    QStringLiteral("where ap.id_armazena = :armazena order by ap.id_produto, ap.id_armazena_pro"),
                {{"armazena", idArmazena}});
}

Rows AbreArmazenagemRM3(int idNfComercio)
{
    return open(commercial::transacaoTelas(),
                QStringLiteral("select la.sg_local_armazena, pr.ds_apres_produto, ap.qt_armazena_pro, cp.cd_produto, "
                               "cp.tx_dados_adicionais, cp.ds_produto_nf from mov_armazena ma inner join "
                               "mov_armazena_pro ap on (ap.id_armazena = ma.id_armazena) inner join cad_produto cp on "
                               "(cp.id_produto = ap.id_produto)") +
                    QLatin1String(kJuncoesArmazenagem) +
                    QStringLiteral("where ma.id_nf_comercio = :id and ma.tp_nf_comercio = 1 order by "
                                   "la.sg_local_armazena, pr.ds_apres_produto, ap.id_armazena_pro"),
                {{"id", idNfComercio}});
}

Rows AbreItensRM5(int idNfComercio)
{
    return open(
        commercial::transacaoTelas(),
        QStringLiteral("select mci.no_item, mci.id_produto, cp.cd_produto, cp.cd_produto_fab, mci.nm_produto, "
                       "mci.qt_produto from mov_nf_comercio_item mci inner join cad_produto cp on (cp.id_produto "
                       "= mci.id_produto) where mci.id_nf_comercio = :id order by mci.no_item"),
        {{"id", idNfComercio}});
}

Rows AbreArmazenagemRM5(int idNfComercio)
{
    return open(commercial::transacaoTelas(),
                QStringLiteral("select ap.id_produto, pr.sg_apres_produto, ap.no_lote, ot.cd_opcao_tabela, "
                               "la.sg_local_armazena, ap.qt_armazena_pro from mov_armazena ma inner join "
                               "mov_armazena_pro ap on (ap.id_armazena = ma.id_armazena)") +
                    QLatin1String(kJuncoesArmazenagem) +
                    QStringLiteral("where ma.id_nf_comercio = :id and ma.tp_nf_comercio = 1 order by "
                                   "ap.id_produto, la.ds_local_armazena, ap.no_lote"),
                {{"id", idNfComercio}});
}

Rows AbreArmazenagemRM6(int idNfComercio)
{
    return open(commercial::transacaoTelas(),
                QStringLiteral("select te.ds_tp_estoque, la.sg_local_armazena, la.ds_local_armazena, cp.cd_produto, "
                               "cp.ds_unidade, ap.no_lote, pr.sg_apres_produto, ot.cd_opcao_tabela, cp.ds_produto_nf, "
                               "sum(ap.qt_armazena_pro) as qt_armazena_pro from mov_armazena ma inner join "
                               "mov_armazena_pro ap on (ap.id_armazena = ma.id_armazena) inner join cad_produto cp on "
                               "(cp.id_produto = ap.id_produto)") +
                    QLatin1String(kJuncoesArmazenagem) +
                    QStringLiteral("where ma.id_nf_comercio = :id and ma.tp_nf_comercio = 1 group by te.ds_tp_estoque, "
                                   "la.sg_local_armazena, "
                                   "la.ds_local_armazena, cp.cd_produto, cp.ds_unidade, ap.no_lote, "
                                   "pr.sg_apres_produto, ot.cd_opcao_tabela, cp.ds_produto_nf order by "
                                   "te.ds_tp_estoque, la.sg_local_armazena desc, cp.cd_produto"),
                {{"id", idNfComercio}});
}

Rows AbreSeriesServico(int idNfComercio)
{
    return open(
        commercial::transacaoTelas(),
        QStringLiteral("select id_nf_comercio_serie, no_serie, ds_produto, nm_modelo, ds_voltagem, ds_acessorios, "
                       "tx_defeito_cliente, tx_informacoes_tecnicas, tx_servicos_executados from "
                       "mov_nf_comercio_serie where id_nf_comercio = :id order by id_nf_comercio_serie"),
        {{"id", idNfComercio}});
}

Rows AbreItensServico(int idNfComercio)
{
    return open(
        commercial::transacaoTelas(),
        QStringLiteral("select cp.cd_produto, mci.nm_produto, cp.ds_unidade, mci.qt_produto, mci.vl_unitario, "
                       "mci.vl_total from mov_nf_comercio_item mci inner join cad_produto cp on (cp.id_produto = "
                       "mci.id_produto) where mci.id_nf_comercio = :id order by mci.no_item"),
        {{"id", idNfComercio}});
}

Rows AbreServicosServico(int idNfComercio)
{
    return open(commercial::transacaoTelas(),
                QStringLiteral("select ts.cd_servico, coalesce(nullif(trim(s.ds_servico_nf), ''), ts.ds_servico_nf, "
                               "ts.nm_servico) as ds_servico_nf, ts.ds_unidade, s.tx_complementar, s.qt_servico, "
                               "s.vl_unitario, s.vl_total_servico from mov_nf_comercio_servico s left join tab_servico "
                               "ts on (ts.id_servico = s.id_servico) where s.id_nf_comercio = :id order by "
                               "s.id_nf_comercio_servico"),
                {{"id", idNfComercio}});
}

int QuantidadeItensServico(int idNfComercio)
{
    return scalarOr<int>(commercial::transacaoTelas(),
                         QStringLiteral("select count(*) from mov_nf_comercio_item where id_nf_comercio = :id"),
                         {{"id", idNfComercio}}, 0);
}

ParametrosServico LeParametrosServico()
{
    const Rows r = firstRow(commercial::transacaoTelas(),
                            QStringLiteral("select first 1 ds_solicitante, ds_modo_solicitacao, ds_apresentacao, "
                                           "fm_mascara_qtde_serv from tab_parametro"));
    if (r.eof())
        return {};
    return {r[0].asString().trimmed(), r[1].asString().trimmed(), r[2].asString().trimmed(), r[3].asString().trimmed()};
}

}  // namespace printing
