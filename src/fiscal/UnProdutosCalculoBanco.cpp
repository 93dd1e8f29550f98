#include "fiscal/UnProdutosCalculo.h"
#include "shared/UnDatas.h"

#include "platform/core/Abort.h"
#include "platform/db/Error.h"
#include "platform/db/Sql.h"

#include "shared/MainConnection.h"

#include <algorithm>
#include <map>
#include <stdexcept>

using platform::Decimal;
using platform::db::Database;
using platform::db::Params;
using platform::db::Rows;
using platform::db::Transaction;

namespace fiscal {

// A row of tab_regra_grupo, matched in memory with the criteria of the
// rule query (each criterion empty or satisfied; list columns by
// substring; smallest priority first, then the lowest key).
struct CarregadorCalculo::Aplicacao {
    int idRegraGrupo = 0;
    std::optional<int> prioridade;
    std::optional<int> grupo, regimeEmit, regimeDest;
    std::optional<QString> origens, estadosOrigem, estados, naturezas;
    QString consumidor, contribuinte;  // null reads as empty, which never matches
    QDate inicio, fim;
    int idRegraICMS = 0;
};

namespace {

using Aplicacao = CarregadorCalculo::Aplicacao;

std::optional<int> inteiroOuNulo(const Rows& q, const char* coluna)
{
    const auto f = q[coluna];
    if (f.isNull())
        return std::nullopt;
    return f.asInteger();
}
std::optional<QString> textoOuNulo(const Rows& q, const char* coluna)
{
    const auto f = q[coluna];
    if (f.isNull())
        return std::nullopt;
    return f.asString();
}
QString texto(const Rows& q, const char* coluna) { return q[coluna].asString(); }
int inteiro(const Rows& q, const char* coluna) { return q[coluna].asInteger(); }
Decimal valor(const Rows& q, const char* coluna) { return q[coluna].asDecimal(); }
QDate data(const Rows& q, const char* coluna)
{
    const auto f = q[coluna];
    return f.isNull() ? QDate() : f.asDate();
}


// Opens one statement of the load on the document's key, reads it whole
// and counts it.
struct Abertura {
    Transaction& transacao;
    int id;
    ContadorComandos* contador;

    Rows operator()(const QString& sql, Params outros = {}) const
    {
        outros.emplace_back(QStringLiteral("id"), id);
        Rows r = platform::db::open(transacao, sql, outros);
        r.query().fetchAll();
        if (contador)
            ++contador->leituras;
        return r;
    }
};

// The header with its operation type, model, company, recipient, plan,
// parameters and the states the rules read: one row.
Rows abreCabecalho(const Abertura& abre)
{
    return abre(QStringLiteral(
                "select mc.id_nf_comercio, mc.id_empresa, mc.id_destinatario_remetente, mc.id_end_entrega, mc.id_tp_frete,"
                " mc.id_modelo_doc_fiscal, mc.id_tp_mov_estoque, mc.id_nat_operacao, mc.id_local_armazena, mc.id_vendedor,"
                " mc.id_plano_pagto, mc.dt_emissao, mc.sg_estado, mc.vl_produtos, mc.vl_frete, mc.vl_seguro,"
                " mc.vl_out_despesas, mc.vl_desconto, mc.vl_ipi, mc.vl_servico, mc.vl_despesa_extra, mc.vl_total_peso_brut,"
                " mc.vl_total_peso_liq, mc.vl_volume_prod_total, mc.no_volumes, mc.st_manter_frete, mc.ct_calcular_peso,"
                " mod.qt_max_item, mod.id_modelo_doc as modelo_existe, nat.id_modelo_doc_fiscal as nat_modelo_fiscal,"
                " nat.st_imprime_nota, nat.id_tp_preco, nat.st_atualiza_produto, nat.st_atualiza_fornecedor,"
                " nat.st_calcular_impostos, nat.st_comissao, nat.st_cfop2_st, nat.st_atualiza_estoque_armazenagem,"
                " nat.id_motivo_saida_armazenagem, nat.id_local_armazena_saida, nat.id_motivo_entrada_armazenagem,"
                " nat.cd_cfop, nat.cd_cfop2, nat.cd_cfop4, nat.cd_cfop5, nat.st_nota_empresa, nat.st_trib_ipi,"
                " nat.st_trib_icms, nat.st_trib_pis, nat.st_trib_cofins, nat.st_somar_icms, nat.st_verifica_estoque,"
                " nat.st_gerar_tarefa_estoque_zero, nat.st_estoque_disponivel, nat.st_verifica_preco_zero,"
                " nat.st_avisar_reserva_insufic, nat.id_finalidade_nfe, fin.cd_opcao_tabela as cd_finalidade, nat.id_tp_mov_estoque as nat_tp_mov,"
                " nat.ct_frete, nat.id_volume, nat.st_avisa_preco_tab_cliente, nat.st_verifica_segmento_empresa,"
                " nat.st_verifica_segmento_vendedor, nat.st_trib_ibs_cbs, nat.cd_interno,"
                " emp.cd_pessoa as emp_cd, emp.id_regime_tributario as emp_regime, emp.ct_tributacao_ipi,"
                " emp.ct_tributacao_icms, emp.st_regime_tribut_simples_hibrid, emp.po_aliquota_simples,"
                " emp.po_aliquota_pis, emp.po_aliquota_cofins, emp.po_aliquota_csll, emp.po_aliquota_ir, emp.po_credito_icms,"
                " (select first 1 tc.sg_estado from cad_end_pessoa ep inner join tab_cidade tc on (tc.id_cidade ="
                "  ep.id_cidade) where ep.id_pessoa = mc.id_empresa and ep.st_fatura = 'S') as emp_uf,"
                " (select count(*) from cad_end_pessoa ep inner join tab_cidade tc on (tc.id_cidade = ep.id_cidade)"
                "  where ep.id_pessoa = mc.id_destinatario_remetente and ep.st_fatura = 'S') as cli_fatura,"
                " cli.ct_categoria, cli.ct_contribuinte_icms, cli.po_carga_media, cli.id_tabela_preco,"
                " cli.vl_frete_tonelada, cli.id_regime_tributario_federal,"
                " (select first 1 cat.ds_opcao_tabela from tab_opcao_tabela cat where cat.id_tabela = 95 and"
                "  cat.cd_opcao_tabela = cli.ct_categoria) as ds_categoria,"
                " (select first 1 es.id_st_estado from cad_end_pessoa ee inner join tab_cidade ce on (ce.id_cidade ="
                "  ee.id_cidade) inner join tab_estado es on (es.sg_estado = ce.sg_estado) where ee.id_pessoa ="
                "  mc.id_destinatario_remetente and ee.id_end_pessoa = mc.id_end_entrega) as st_estado_entrega,"
                " (select first 1 ef.po_fcp from tab_estado ef where ef.sg_estado = mc.sg_estado) as po_fcp_destino,"
                " par.pz_atualiza_preco, par.pz_max_atualiza_preco, par.po_despesa_extra_venda,"
                " pl.po_despesa_financ, (select count(*) from tab_regra_grupo rg where rg.no_prioridade is null)"
                "  as sem_prioridade,"
                " (select first 1 a.id_armazena from mov_armazena a where a.id_nf_comercio = mc.id_nf_comercio"
                "  and a.tp_nf_comercio = 1 order by a.id_armazena) as id_armazenagem"
                " from mov_nf_comercio mc"
                " left join tab_nat_operacao nat on (nat.id_nat_operacao = mc.id_nat_operacao)"
                " left join fix_modelo_doc mod on (mod.id_modelo_doc = nat.id_modelo_doc)"
                " left join tab_opcao_tabela fin on (fin.id_opcao_tabela = nat.id_finalidade_nfe)"
                " left join cad_pessoa emp on (emp.id_pessoa = mc.id_empresa)"
                " left join cad_pessoa cli on (cli.id_pessoa = mc.id_destinatario_remetente)"
                " left join tab_parametro par on (par.id_parametro = 1)"
                " left join tab_plano_pagto pl on (pl.id_plano_pagto = mc.id_plano_pagto)"
                " where mc.id_nf_comercio = :id"));
}

void leCabecalho(const Rows& h, int id, CabecalhoCalculo& c)
{
    c.idNfComercio = id;
    c.idEmpresa = inteiro(h, "id_empresa");
    c.idDestinatarioRemetente = inteiro(h, "id_destinatario_remetente");
    c.idEndEntrega = inteiro(h, "id_end_entrega");
    c.idTpFrete = inteiro(h, "id_tp_frete");
    c.idModeloDocFiscal = inteiro(h, "id_modelo_doc_fiscal");
    c.idTpMovEstoque = inteiro(h, "id_tp_mov_estoque");
    c.idNatOperacao = inteiro(h, "id_nat_operacao");
    c.idLocalArmazena = inteiro(h, "id_local_armazena");
    c.idVendedor = inteiro(h, "id_vendedor");
    c.idPlanoPagto = inteiro(h, "id_plano_pagto");
    c.dtEmissao = data(h, "dt_emissao");
    c.sgEstado = texto(h, "sg_estado");
    c.vlProdutos = valor(h, "vl_produtos");
    c.vlFrete = valor(h, "vl_frete");
    c.vlSeguro = valor(h, "vl_seguro");
    c.vlOutDespesas = valor(h, "vl_out_despesas");
    c.vlDesconto = valor(h, "vl_desconto");
    c.vlIpi = valor(h, "vl_ipi");
    c.vlServico = valor(h, "vl_servico");
    c.vlDespesaExtra = valor(h, "vl_despesa_extra");
    c.vlTotalPesoBrut = valor(h, "vl_total_peso_brut");
    c.vlTotalPesoLiq = valor(h, "vl_total_peso_liq");
    c.vlVolumeProdTotal = valor(h, "vl_volume_prod_total");
    c.noVolumes = inteiro(h, "no_volumes");
    c.stManterFrete = texto(h, "st_manter_frete");
    c.ctCalcularPeso = texto(h, "ct_calcular_peso");
    c.idArmazenagem = inteiro(h, "id_armazenagem");
}

// Whether the storage document linked to the operation has entries and exits.
void leArmazenagem(const Abertura& abre, CabecalhoCalculo& c)
{
    Rows m = abre(QStringLiteral("select sum(iif(vl_fator_mov = 1, 1, 0)) as entradas, sum(iif(vl_fator_mov = -1, 1, 0))"
                           " as saidas from mov_armazena_pro where id_armazena = :armazena and 0 <> :id"),
         {{"armazena", c.idArmazenagem}});
    c.armazenagemComEntradas = inteiro(m, "entradas") > 0;
    c.armazenagemComSaidas = inteiro(m, "saidas") > 0;
}

void leNatureza(const Rows& h, int idNatOperacao, NaturezaCalculo& n)
{
    n.idNatOperacao = idNatOperacao;
    n.temModelo = !h["modelo_existe"].isNull();
    n.qtMaxItem = inteiro(h, "qt_max_item");
    n.idModeloDocFiscal = inteiro(h, "nat_modelo_fiscal");
    n.temModeloDocFiscal = !h["nat_modelo_fiscal"].isNull();
    n.stImprimeNota = texto(h, "st_imprime_nota");
    n.idTpPreco = inteiro(h, "id_tp_preco");
    n.stAtualizaProduto = texto(h, "st_atualiza_produto");
    n.stAtualizaFornecedor = texto(h, "st_atualiza_fornecedor");
    n.stCalcularImpostos = texto(h, "st_calcular_impostos");
    n.stComissao = texto(h, "st_comissao");
    n.stCfop2St = texto(h, "st_cfop2_st");
    n.stAtualizaEstoqueArmazenagem = texto(h, "st_atualiza_estoque_armazenagem");
    n.idMotivoSaidaArmazenagem = inteiro(h, "id_motivo_saida_armazenagem");
    n.idLocalArmazenaSaida = inteiro(h, "id_local_armazena_saida");
    n.idMotivoEntradaArmazenagem = inteiro(h, "id_motivo_entrada_armazenagem");
    n.cdCfop = texto(h, "cd_cfop").trimmed();
    n.cdCfop2 = texto(h, "cd_cfop2").trimmed();
    n.cdCfop4 = texto(h, "cd_cfop4").trimmed();
    n.cdCfop5 = texto(h, "cd_cfop5").trimmed();
    n.stNotaEmpresa = texto(h, "st_nota_empresa");
    n.stTribIpi = texto(h, "st_trib_ipi");
    n.stTribIcms = texto(h, "st_trib_icms");
    n.stTribPis = texto(h, "st_trib_pis");
    n.stTribCofins = texto(h, "st_trib_cofins");
    n.stSomarIcms = texto(h, "st_somar_icms");
    n.stVerificaEstoque = texto(h, "st_verifica_estoque");
    n.stGerarTarefaEstoqueZero = texto(h, "st_gerar_tarefa_estoque_zero");
    n.stEstoqueDisponivel = texto(h, "st_estoque_disponivel");
    n.stVerificaPrecoZero = texto(h, "st_verifica_preco_zero");
    n.stAvisarReservaInsufic = texto(h, "st_avisar_reserva_insufic");
    n.idFinalidadeNfe = inteiro(h, "id_finalidade_nfe");
    n.cdFinalidadeEmissao = texto(h, "cd_finalidade").trimmed().toInt();
    n.idTpMovEstoque = inteiro(h, "nat_tp_mov");
    n.ctFrete = texto(h, "ct_frete");
    n.idVolume = inteiro(h, "id_volume");
    n.stAvisaPrecoTabCliente = texto(h, "st_avisa_preco_tab_cliente");
    n.stVerificaSegmentoEmpresa = texto(h, "st_verifica_segmento_empresa");
    n.stVerificaSegmentoVendedor = texto(h, "st_verifica_segmento_vendedor");
    n.stTribIbsCbs = texto(h, "st_trib_ibs_cbs");
}

void leEmpresa(const Rows& h, int idEmpresa, EmpresaCalculo& e)
{
    e.idPessoa = idEmpresa;
    e.cdPessoa = texto(h, "emp_cd");
    e.idRegimeTributario = inteiro(h, "emp_regime");
    e.ctTributacaoIpi = texto(h, "ct_tributacao_ipi");
    e.ctTributacaoIcms = texto(h, "ct_tributacao_icms");
    e.stRegimeSimplesHibrido = texto(h, "st_regime_tribut_simples_hibrid");
    e.poAliquotaSimples = valor(h, "po_aliquota_simples");
    e.poAliquotaPis = valor(h, "po_aliquota_pis");
    e.poAliquotaCofins = valor(h, "po_aliquota_cofins");
    e.poAliquotaCsll = valor(h, "po_aliquota_csll");
    e.poAliquotaIr = valor(h, "po_aliquota_ir");
    e.poCreditoIcms = valor(h, "po_credito_icms");
    e.ufFatura = texto(h, "emp_uf");
}

void leDestinatario(const Rows& h, int idDestinatario, DestinatarioCalculo& r)
{
    r.idPessoa = idDestinatario;
    r.ctCategoria = texto(h, "ct_categoria");
    r.ctContribuinteIcms = texto(h, "ct_contribuinte_icms");
    r.poCargaMedia = valor(h, "po_carga_media");  // RetornaCargaMediaPessoa
    r.idTabelaPreco = inteiro(h, "id_tabela_preco");
    r.vlFreteTonelada = valor(h, "vl_frete_tonelada");
    r.idStEstadoEntrega = inteiro(h, "st_estado_entrega");
    r.dsCategoria = texto(h, "ds_categoria");
}

void leParametros(const Rows& h, ParametrosCalculo& p)
{
    p.pzAtualizaPreco = inteiro(h, "pz_atualiza_preco");
    p.pzMaxAtualizaPreco = inteiro(h, "pz_max_atualiza_preco");
    p.poDespesaExtraVenda = valor(h, "po_despesa_extra_venda");
    p.poDespesaFinancPlano = valor(h, "po_despesa_financ");
    p.agora = shared::agoraEmpresa();
}

// The lines with their products, in grid order; what each line of a
// stock-moving document adds to the stock sum.
void leLinhas(const Abertura& abre, DocumentoCalculo& d, QHash<int, Decimal>& movimentoLinha)
{
    const CabecalhoCalculo& c = d.cabecalho;
    Rows l = abre(QStringLiteral(
                "select mci.id_nf_comercio_item, mci.no_item, mci.id_produto, mci.nm_produto, mci.qt_produto,"
                " mci.vl_unitario, mci.vl_total, mci.vl_frete_unit, mci.vl_imposto_importacao, mci.vl_ipi,"
                " mci.ct_revendedor, mci.st_fixar_cfop, mci.cd_cfop, mci.st_manter_preco, mci.st_frete_incluso,"
                " mci.cd_situacao_tributaria, mci.cd_csosn, mci.no_adicao, mci.no_item_adicao, mci.id_item_origem,"
                " mci.vl_base_total_icms, mci.vl_icms as vl_icms_linha, mci.vl_icms_op, mci.vl_icms_dif,"
                " mci.vl_base_icms_subst, mci.vl_icms_subst, mci.dt_mov_previsto,"
                " p.cd_produto, p.ds_unidade, p.ds_codigo_ipi, p.cd_ex_tipi, p.id_origem_merc, om.ds_origem_merc,"
                " fab.cd_pessoa as cd_fabricante, p.id_unid_trib, p.vl_fator_unid_trib, p.cd_cst_ipi_ent,"
                " p.cd_cst_ipi_sai, p.cd_cst_pis_ent, p.cd_cst_pis_sai, p.cd_cst_cofins_ent, p.cd_cst_cofins_sai,"
                " p.po_pis_ent, p.po_pis_sai, p.po_cofins_ent, p.po_cofins_sai, p.po_aliquota_ipi,"
                " p.cd_enquadramento_ipi, p.cd_forma_obtencao, p.peso_liquido, p.peso_bruto, p.vl_volume_unit,"
                " p.vl_minimo, p.id_grupo_icms, gi.id_grupo_icms as grupo_existe, tp.id_tp_produto as tipo_existe,"
                " tp.id_tipo_item_efd, (select count(*) from mov_ocorrencia o where o.id_produto = mci.id_produto"
                " and o.ct_alerta = 'S') as qt_alertas"
                " from mov_nf_comercio_item mci"
                " inner join cad_produto p on (p.id_produto = mci.id_produto)"
                " left join fix_origem_merc om on (om.id_origem_merc = p.id_origem_merc)"
                " left join cad_pessoa fab on (fab.id_pessoa = p.id_fabrica)"
                " left join tab_grupo_icms gi on (gi.id_grupo_icms = p.id_grupo_icms)"
                " left join tab_tipo_produto tp on (tp.id_tp_produto = p.id_tp_produto)"
                " where mci.id_nf_comercio = :id order by mci.no_item, mci.id_nf_comercio_item"));
    for (; !l.eof(); l.next()) {
        LinhaCalculo x;
        x.idNfComercioItem = inteiro(l, "id_nf_comercio_item");
        x.noItem = inteiro(l, "no_item");
        x.idProduto = inteiro(l, "id_produto");
        x.nmProduto = texto(l, "nm_produto");
        x.qtProduto = valor(l, "qt_produto");
        x.vlUnitario = valor(l, "vl_unitario");
        x.vlTotal = valor(l, "vl_total");
        x.vlFreteUnit = valor(l, "vl_frete_unit");
        x.vlImpostoImportacao = valor(l, "vl_imposto_importacao");
        x.vlIpi = valor(l, "vl_ipi");
        x.ctRevendedor = texto(l, "ct_revendedor");
        x.stFixarCfop = texto(l, "st_fixar_cfop");
        x.cdCfop = texto(l, "cd_cfop").trimmed();
        x.stManterPreco = texto(l, "st_manter_preco");
        x.stFreteIncluso = texto(l, "st_frete_incluso");
        x.cdSituacaoTributaria = texto(l, "cd_situacao_tributaria");
        x.cdCsosn = texto(l, "cd_csosn");
        x.noAdicao = inteiro(l, "no_adicao");
        x.noItemAdicao = inteiro(l, "no_item_adicao");
        x.idItemOrigem = inteiro(l, "id_item_origem");
        x.vlBaseTotalIcms = valor(l, "vl_base_total_icms");
        x.vlIcms = valor(l, "vl_icms_linha");
        x.vlIcmsOp = valor(l, "vl_icms_op");
        x.vlIcmsDif = valor(l, "vl_icms_dif");
        x.vlBaseIcmsSubst = valor(l, "vl_base_icms_subst");
        x.vlIcmsSubst = valor(l, "vl_icms_subst");
        x.dtMovPrevisto = data(l, "dt_mov_previsto");
        if (c.idTpMovEstoque < 3)
            movimentoLinha.insert(x.idNfComercioItem, vezes(x.qtProduto, Decimal(3 - 2 * c.idTpMovEstoque)));
        d.linhas.push_back(x);
        if (d.produtos.contains(x.idProduto))
            continue;
        ProdutoCalculo y;
        y.idProduto = x.idProduto;
        y.cdProduto = texto(l, "cd_produto");
        y.dsUnidade = texto(l, "ds_unidade");
        y.dsCodigoIpi = texto(l, "ds_codigo_ipi");
        y.cdExTipi = texto(l, "cd_ex_tipi");
        y.dsOrigemMerc = texto(l, "ds_origem_merc");
        y.idOrigemMercTexto = l["id_origem_merc"].isNull() ? QString() : texto(l, "id_origem_merc");
        y.temFabricante = !texto(l, "cd_fabricante").trimmed().isEmpty();
        y.idUnidTrib = inteiro(l, "id_unid_trib");
        y.vlFatorUnidTrib = valor(l, "vl_fator_unid_trib");
        y.cdCstIpiEnt = texto(l, "cd_cst_ipi_ent");
        y.cdCstIpiSai = texto(l, "cd_cst_ipi_sai");
        y.cdCstPisEnt = texto(l, "cd_cst_pis_ent");
        y.cdCstPisSai = texto(l, "cd_cst_pis_sai");
        y.cdCstCofinsEnt = texto(l, "cd_cst_cofins_ent");
        y.cdCstCofinsSai = texto(l, "cd_cst_cofins_sai");
        y.poPisEnt = valor(l, "po_pis_ent");
        y.poPisSai = valor(l, "po_pis_sai");
        y.poCofinsEnt = valor(l, "po_cofins_ent");
        y.poCofinsSai = valor(l, "po_cofins_sai");
        y.poAliquotaIpi = valor(l, "po_aliquota_ipi");
        y.cdEnquadramentoIpi = texto(l, "cd_enquadramento_ipi");
        y.cdFormaObtencao = texto(l, "cd_forma_obtencao");
        y.pesoLiquido = valor(l, "peso_liquido");
        y.pesoBruto = valor(l, "peso_bruto");
        y.vlVolumeUnit = valor(l, "vl_volume_unit");
        y.vlMinimo = valor(l, "vl_minimo");
        y.idGrupoIcms = l["grupo_existe"].isNull() ? 0 : inteiro(l, "id_grupo_icms");
        y.temTipo = !l["tipo_existe"].isNull();
        y.idTipoItemEfd = l["id_tipo_item_efd"].isNull() ? -1 : inteiro(l, "id_tipo_item_efd");
        y.qtAlertas = inteiro(l, "qt_alertas");
        d.produtos.insert(y.idProduto, y);
    }
}

// Every rule application once, in the order the search tries them.
void leAplicacoes(const Abertura& abre, std::vector<Aplicacao*>& aplicacoes,
                  std::vector<std::unique_ptr<Aplicacao>>& donos)
{
    Rows a = abre(QStringLiteral("select * from tab_regra_grupo"));
    for (; !a.eof(); a.next()) {
        auto x = std::make_unique<Aplicacao>();
        x->idRegraGrupo = inteiro(a, "id_regra_grupo");
        x->prioridade = inteiroOuNulo(a, "no_prioridade");
        x->grupo = inteiroOuNulo(a, "id_grupo_icms");
        x->regimeEmit = inteiroOuNulo(a, "id_regime_tribut_emit");
        x->regimeDest = inteiroOuNulo(a, "id_regime_tribut_dest");
        x->origens = textoOuNulo(a, "cd_origem_merc");
        x->estadosOrigem = textoOuNulo(a, "cd_sg_estado_origem");
        x->estados = textoOuNulo(a, "cd_sg_estado");
        x->naturezas = textoOuNulo(a, "cd_nat_operacao");
        x->consumidor = texto(a, "ct_consumidor_revendedor");
        x->contribuinte = texto(a, "ct_contribuinte_icms");
        x->inicio = data(a, "dt_validade_inicial");
        x->fim = data(a, "dt_validade_final");
        x->idRegraICMS = inteiro(a, "id_regra_icms");
        aplicacoes.push_back(x.get());
        donos.push_back(std::move(x));
    }
    std::stable_sort(aplicacoes.begin(), aplicacoes.end(), [](const Aplicacao* x, const Aplicacao* y) {
        if (x->prioridade.has_value() != y->prioridade.has_value())
            return x->prioridade.has_value();
        if (x->prioridade != y->prioridade)
            return *x->prioridade < *y->prioridade;
        return x->idRegraGrupo < y->idRegraGrupo;
    });
}

constexpr qsizetype kMensagensFiscoDocumento = 20;

// Every rule body the applications name, with its fiscal message.
void leRegras(const Abertura& abre, QHash<int, RegraICMS>& regras, QHash<int, QString>& mensagensRegra)
{
    Rows b = abre(QStringLiteral("select r.id_regra_icms, r.ds_regra_icms, r.id_tribut_icms, r.cd_csosn, r.po_aliq_icms, r.po_reducao_icms,"
                           " r.po_val_agregado, r.po_aliq_icms_st, r.po_reducao_icms_st, r.po_reducao_bc_icms,"
                           " r.st_carga_media, r.st_base_real_icms_st, r.cd_cst_ipi, r.cd_cst_pis, r.cd_cst_cofins,"
                           " r.cd_enquadramento_ipi, r.cd_benef, r.tx_msg_fisco, t.ds_tribut_icms, t.st_subst_trib"
                           " from tab_regra_icms r inner join fix_tribut_icms t on (t.id_tribut_icms = r.id_tribut_icms)"
                           " where r.id_regra_icms in (select distinct g.id_regra_icms from tab_regra_grupo g)"
                           " and 0 <> :id"));
    for (; !b.eof(); b.next()) {
        RegraICMS x;
        x.idRegraICMS = inteiro(b, "id_regra_icms");
        x.dsRegraICMS = texto(b, "ds_regra_icms");
        x.idTributICMS = inteiro(b, "id_tribut_icms");
        const QString ds = texto(b, "ds_tribut_icms");
        if (!ds.trimmed().isEmpty())
            x.sTipoTributacao = ds.left(2);
        x.nAliquotaICMS = valor(b, "po_aliq_icms");
        x.nAliquotaICMS_ST = valor(b, "po_aliq_icms_st");
        x.sCarga_Media_Regra_ICMS = texto(b, "st_carga_media");
        x.sBaseRealICMSST = texto(b, "st_base_real_icms_st");
        x.nRedutorICMS = valor(b, "po_reducao_icms");
        x.nRedutorICMS_ST = valor(b, "po_reducao_icms_st");
        x.nMVA = valor(b, "po_val_agregado");
        x.nRedutorBC = valor(b, "po_reducao_bc_icms");
        x.sCD_CSOSN_RegraICMS = texto(b, "cd_csosn");
        x.sCD_BENEF_RegraICMS = texto(b, "cd_benef");
        x.sST_SUBST_TRIB = texto(b, "st_subst_trib");
        x.cdCstIpi = texto(b, "cd_cst_ipi");
        x.cdCstPis = texto(b, "cd_cst_pis");
        x.cdCstCofins = texto(b, "cd_cst_cofins");
        x.cdEnquadramentoIpi = texto(b, "cd_enquadramento_ipi");
        regras.insert(x.idRegraICMS, x);
        mensagensRegra.insert(x.idRegraICMS, texto(b, "tx_msg_fisco"));
    }
}

// Approximate-tax rates of the document's NCMs in the company's state.
void leAliquotasIBPT(const Abertura& abre, const QString& uf, QHash<QString, AliquotasIBPT>& ibpt)
{
    Rows i = abre(QStringLiteral("select n.cd_ncm_nbs, n.po_aliq_nac, n.po_aliq_imp, n.po_aliq_est, n.po_aliq_mun"
                           " from (select distinct p.ds_codigo_ipi from mov_nf_comercio_item m inner join cad_produto p"
                           " on (p.id_produto = m.id_produto) where m.id_nf_comercio = :id) d"
                           " inner join tab_ncm_nbs n on (n.cd_ncm_nbs = d.ds_codigo_ipi and n.sg_estado = :uf)"
                           " where n.cd_tabela = '0' order by n.id_ncm_nbs"),
         {{"uf", uf}});
    for (; !i.eof(); i.next()) {
        const QString ncm = texto(i, "cd_ncm_nbs");
        if (!ibpt.contains(ncm))
            ibpt.insert(ncm, {valor(i, "po_aliq_nac"), valor(i, "po_aliq_imp"), valor(i, "po_aliq_est"),
                               valor(i, "po_aliq_mun")});
    }
}

// The financial kind of every CFOP.
void leCfops(const Abertura& abre, QHash<QString, int>& cfops)
{
    Rows f = abre(QStringLiteral("select cd_cfop, tp_financ_cfop from fix_cfop where 0 <> :id"));
    for (; !f.eof(); f.next()) {
        cfops.insert(texto(f, "cd_cfop").trimmed(), inteiro(f, "tp_financ_cfop"));
    }
}

// Stock of the document's products over the company's movements: one
// sum per product of the document, each walking that product's lines
// through the product index (the company is checked on the header row
// found by its key, never used to choose the rows).
void leEstoque(const Abertura& abre, int idEmpresa, QHash<int, Decimal>& estoque)
{
    // Every line of movement types 1 and 2 of the company, dated or not, as
    // the database keeps it per product: read in the document's products,
    // not the history.
    Rows s = abre(QStringLiteral("select d.id_produto, (select e.qt_lancado from estoque_lancado(d.id_produto, :empresa) e)"
                           " as estoque from (select distinct x.id_produto from mov_nf_comercio_item x"
                           " where x.id_nf_comercio = :id) d"),
         {{"empresa", idEmpresa}});
    for (; !s.eof(); s.next()) {
        estoque.insert(inteiro(s, "id_produto"), valor(s, "estoque"));
    }
}

// The recipient's price-table rows of the document's products.
void lePrecosTabela(const Abertura& abre, int idTabelaPreco, QHash<int, PrecoTabelaCalculo>& precos)
{
    Rows t = abre(QStringLiteral("select t.id_preco_tabela, t.id_produto, t.vl_preco, t.dt_validade_preco,"
                           " t.dt_ultimo_reajuste from (select distinct x.id_produto from mov_nf_comercio_item x"
                           " where x.id_nf_comercio = :id) d inner join tab_preco_tabela t on"
                           " (t.id_tabela_preco = :tabela and t.id_produto = d.id_produto)"
                           " order by t.id_preco_tabela"),
         {{"tabela", idTabelaPreco}});
    for (; !t.eof(); t.next()) {
        const int produto = inteiro(t, "id_produto");
        if (precos.contains(produto))
            continue;
        PrecoTabelaCalculo x;
        x.existe = true;
        x.idPrecoTabela = inteiro(t, "id_preco_tabela");
        x.vlPreco = valor(t, "vl_preco");
        x.dtValidadePreco = data(t, "dt_validade_preco");
        const auto reajuste = t["dt_ultimo_reajuste"];
        x.dtUltimoReajuste = reajuste.isNull() ? QDate() : reajuste.asDateTime().date();
        precos.insert(produto, x);
    }
}

// The document's products the recipient already supplies.
void leFornecidos(const Abertura& abre, int idFornecedor, QSet<int>& fornecidos)
{
    Rows v = abre(QStringLiteral("select distinct f.id_produto from (select distinct x.id_produto from"
                           " mov_nf_comercio_item x where x.id_nf_comercio = :id) d inner join"
                           " tab_produto_fornecedor f on (f.id_fornecedor = :fornecedor and f.id_produto ="
                           " d.id_produto)"),
         {{"fornecedor", idFornecedor}});
    for (; !v.eof(); v.next()) {
        fornecidos.insert(inteiro(v, "id_produto"));
    }
}

}  // namespace

CarregadorCalculo::CarregadorCalculo(Database& database, int idNfComercio, ContadorComandos* contador)
    : contador_(contador)
{
    carrega(database, idNfComercio);
}

CarregadorCalculo::~CarregadorCalculo() = default;

void CarregadorCalculo::carrega(Database& database, int id)
{
    Transaction* transacao = database.defaultTransaction();
    if (!transacao)
        throw platform::db::DatabaseError(QStringLiteral("Query has no transaction"));
    const Abertura abre{*transacao, id, contador_};
    DocumentoCalculo& d = documento_;

    // The header row first: the document's parts are read from it.
    const Rows h = abreCabecalho(abre);
    if (h.eof())
        throw std::runtime_error("commercial operation not found");
    CabecalhoCalculo& c = d.cabecalho;
    leCabecalho(h, id, c);
    if (c.idArmazenagem != 0)
        leArmazenagem(abre, c);
    NaturezaCalculo& n = d.natureza;
    leNatureza(h, c.idNatOperacao, n);
    cdInterno_ = texto(h, "cd_interno");
    EmpresaCalculo& e = d.empresa;
    leEmpresa(h, c.idEmpresa, e);
    DestinatarioCalculo& r = d.destinatario;
    leDestinatario(h, c.idDestinatarioRemetente, r);
    leParametros(h, d.parametros);
    // What the lookups answer from the header row, and the facts of the
    // rule search shared by every line.
    fcpDestino_ = valor(h, "po_fcp_destino");
    prioridadeNula_ = inteiro(h, "sem_prioridade") > 0;
    // The rule search reads the billing addresses of both parties; without
    // either, only rules whose criteria are all open can match.
    fatosCompletos_ = !e.ufFatura.isEmpty() && inteiro(h, "cli_fatura") > 0;
    regimeDestinatario_ = inteiro(h, "id_regime_tributario_federal");
    ufOrigem_ = e.ufFatura;
    categoriaRegra_ = r.ctCategoria;
    contribuinteRegra_ = r.ctContribuinteIcms;

    leLinhas(abre, d, movimentoLinha_);
    leAplicacoes(abre, aplicacoes_, donos_);
    leRegras(abre, regras_, mensagensRegra_);
    leAliquotasIBPT(abre, e.ufFatura, ibpt_);
    leCfops(abre, cfops_);
    if (n.stVerificaEstoque == QLatin1String("S") || n.stGerarTarefaEstoqueZero == QLatin1String("S")
        || n.stEstoqueDisponivel == QLatin1String("S"))
        leEstoque(abre, c.idEmpresa, estoque_);
    if (r.idTabelaPreco >= 1)
        lePrecosTabela(abre, r.idTabelaPreco, precos_);
    if (n.stAtualizaFornecedor == QLatin1String("S"))
        leFornecidos(abre, c.idDestinatarioRemetente, fornecidos_);
}

// CarregaRegraICMSProduto: the line's ICMS rule, refused while a group of
// the rules has no priority.
ConsultasFiscais::ResultadoRegra CarregadorCalculo::regraICMS(const LinhaCalculo& linha, const ProdutoCalculo& produto)
{
    ResultadoRegra r;
    if (prioridadeNula_) {
        RecusaCalculo recusa;
        recusa.texto = QStringLiteral("Informe a Prioridade da Regra do ICMS na Aplicação das Regras para ICMS");
        recusa.idNfComercioItem = linha.idNfComercioItem;
        throw RecusaLancada{recusa};
    }
    // An imported document keeps the rule of its supplier's document.
    if (documento_.parametros.xmlImportado) {
        r.regra = RegraICMS();
        return r;
    }
    const QString item = QString::number(linha.noItem);
    if (produto.idGrupoIcms == 0 && produto.idProduto != -1) {
        r.erro = QStringLiteral("Informe o Grupo de Tributação do ICMS no cadastro do item ") + item;
        return r;
    }
    const CabecalhoCalculo& c = documento_.cabecalho;
    const int grupo = fatosCompletos_ ? produto.idGrupoIcms : 0;
    const int regimeEmit = fatosCompletos_ ? documento_.empresa.idRegimeTributario : 0;
    const int regimeDest = fatosCompletos_ ? regimeDestinatario_ : 0;
    const QString origem = fatosCompletos_ ? QString::number(produto.idOrigemMercTexto.toInt()) : QStringLiteral("0");
    const QString ufOrigem = fatosCompletos_ ? ufOrigem_ : QString();
    const QString ufDestino = fatosCompletos_ ? c.sgEstado : QString();
    const QString natureza = QStringLiteral(";") + (fatosCompletos_ ? cdInterno_ : QString()) + QStringLiteral(";");
    const QString categoria = fatosCompletos_ ? categoriaRegra_ : QString();
    const QString contribuinte = fatosCompletos_ ? contribuinteRegra_ : QString();
    const QDate emissao = fatosCompletos_ && c.dtEmissao.isValid() ? c.dtEmissao : QDate(1899, 12, 30);
    auto igual = [](const std::optional<int>& criterio, int fato) { return !criterio || *criterio == fato; };
    auto contem = [](const std::optional<QString>& criterio, const QString& fato) {
        return !criterio || criterio->contains(fato);
    };
    int achada = 0;
    for (const Aplicacao* a : aplicacoes_) {
        if (igual(a->grupo, grupo) && igual(a->regimeEmit, regimeEmit) && igual(a->regimeDest, regimeDest)
            && contem(a->origens, origem) && contem(a->estadosOrigem, ufOrigem) && contem(a->estados, ufDestino)
            && contem(a->naturezas, natureza)
            && (a->consumidor == categoria || a->consumidor == QLatin1String("T"))
            && (a->contribuinte == contribuinte || a->contribuinte == QLatin1String("T"))
            && (!a->inicio.isValid() || emissao >= a->inicio) && (!a->fim.isValid() || emissao <= a->fim)) {
            achada = a->idRegraICMS;
            break;
        }
    }
    if (achada == 0) {
        r.erro = QStringLiteral("Não foi encontrada uma regra para a tributação do ICMS do item ") + item
                 + QStringLiteral(". A seguir serão mostradas as informações utilizadas para a pesquisa.")
                 + QStringLiteral(" Verifique se todas as informações estão corretas e, se tiver dúvida, envie um print "
                                  "da próxima tela para o suporte da quorvel avaliar.");
        return r;
    }
    RegraICMS regra = regras_.value(achada);
    regra.idRegraICMS = achada;
    // The rule's fiscal message joins the document's list of 20; its place
    // is its code (none when the list is full of others).
    const QString mensagem = mensagensRegra_.value(achada);
    if (!mensagem.trimmed().isEmpty()) {
        if (!mensagensFisco_.contains(mensagem) && mensagensFisco_.size() < kMensagensFiscoDocumento)
            mensagensFisco_.append(mensagem);
        if (const qsizetype i = mensagensFisco_.indexOf(mensagem); i >= 0)
            regra.sCodigoRegra = QString::number(i + 1).rightJustified(2, QLatin1Char('0'));
    }
    r.regra = regra;
    return r;
}

AliquotasIBPT CarregadorCalculo::aliquotasIBPT(const QString& ncm, const QString&) { return ibpt_.value(ncm); }

Decimal CarregadorCalculo::percentualFCP(const QString&) { return fcpDestino_; }

std::optional<int> CarregadorCalculo::tipoFinanceiroCFOP(const QString& cfop)
{
    const auto it = cfops_.constFind(cfop.trimmed());
    if (it == cfops_.constEnd())
        return std::nullopt;
    return *it;
}

Decimal CarregadorCalculo::estoqueAtual(int idProduto, int idNfComercioItem)
{
    // The sum covers this document's own lines when it moves stock; the
    // line asked about is left out.
    return estoque_.value(idProduto) - movimentoLinha_.value(idNfComercioItem);
}

PrecoTabelaCalculo CarregadorCalculo::precoTabela(int, int idProduto) { return precos_.value(idProduto); }

bool CarregadorCalculo::fornecedorVinculado(int idProduto, int) { return fornecidos_.contains(idProduto); }

}  // namespace fiscal
