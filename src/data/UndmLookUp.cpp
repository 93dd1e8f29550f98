#include "data/UndmLookUp.h"
#include "shared/UnDatas.h"

#include "platform/db/Error.h"
#include "shared/MainConnection.h"
#include "shell/UnRestricoesUsuario.h"

#include <QStringList>
#include <stdexcept>

using platform::db::DataSet;

TdmLookUp* dmLookUp = nullptr;

namespace {

constexpr bool P = true;  // on the main transaction

// Lists over one table or join: the columns (the key first, then the shown
// column), an optional condition and the order ("" orders by the second
// column, "-" leaves the rows unordered).
struct Simples {
    const char* nome;
    const char* tabela;
    const char* colunas;
    const char* filtro = "";
    const char* ordem = "";
    bool principal = false;
};

// Persons of cad_pessoa selected by category flags.
struct DePessoas {
    const char* nome;
    const char* filtro;
    const char* colunas;
    const char* ordem = "nm_pesquisa";
};

// Rows of one id_tabela of the shared option table.
struct DeOpcoes {
    const char* nome;
    int tabela;
    bool codigo = false;
    const char* ordem = "ds_opcao_tabela";  // "-" unordered
    const char* codigos = "";                // only these codes
    bool principal = false;
};

const DePessoas kPessoas[] = {
    {"IBQ_Pessoas", "", "id_pessoa, nm_pesquisa, nm_pessoa, cd_pessoa"},
    {"IBQ_OutrosComissionados", "", "id_pessoa, nm_pesquisa, nm_pessoa"},
    {"IBQ_CLIENTE", "ct_cliente = 'S'", "id_pessoa, nm_pesquisa, nm_pessoa"},
    {"IBQ_Fornecedor", "ct_fornecedor = 'S'", "id_pessoa, nm_pesquisa"},
    {"IBQ_ClienteFornecedor", "ct_cliente = 'S' or ct_fornecedor = 'S'", "id_pessoa, nm_pessoa, nm_pesquisa"},
    {"IBQ_Pessoas_NFComercio", "ct_funcionario <> 'S' or ct_cliente = 'S' or ct_fornecedor = 'S'", "id_pessoa, nm_pesquisa"},
    {"IBQ_Vendedor", "ct_represent = 'S'", "id_pessoa, nm_pesquisa, nm_pessoa"},
    {"IBQ_Empresa", "ct_empresa = 'S'", "id_pessoa, nm_pesquisa"},
    {"IBQ_EmpresaMDFe", "ct_empresa = 'S' and ST_EMITENTE_MDFE = 'S'", "id_pessoa, nm_pesquisa"},
    {"IBQ_EmitenteCte", "(ct_transport = 'S' or ct_empresa = 'S') and ST_EMITENTE_CTE = 'S'", "id_pessoa, nm_pesquisa"},
    {"IBQ_Fabricante", "ct_fabrica = 'S'", "id_pessoa, nm_pesquisa, cd_pessoa"},
    {"IBQ_Transportador", "ct_transport = 'S' or ct_outros = 'S'", "id_pessoa, nm_pesquisa"},
    {"IBQ_TransportadorMotorista", "ct_transport = 'S' or ct_outros = 'S'", "id_pessoa, nm_pesquisa"},
    {"IBQ_TransportadorCT", "ct_transport = 'S'", "id_pessoa, nm_pesquisa"},
    {"IBQ_Proprietario", "ct_outros = 'S' or ct_transport = 'S'", "id_pessoa, nm_pesquisa, nm_pessoa"},
    {"IBQ_Motorista", "ct_outros = 'S'", "id_pessoa, nm_pesquisa, nm_pessoa"},
    {"IBQ_Tecnico", "ct_funcionario = 'S'", "id_pessoa, nm_pesquisa, nm_pessoa"},
    {"IBQ_Responsavel", "ct_funcionario = 'S'", "id_pessoa, cd_pessoa, nm_pesquisa"},
    {"IBQ_Funcionario", "ct_funcionario = 'S'", "id_pessoa, nm_pesquisa", "-"},
    // The collector's list shows the search name first, in upper case.
    {"Ibq_Cobrador", "ct_fornecedor = 'S' or ct_funcionario = 'S'", "upper(nm_pesquisa) as nm_pesquisa, id_pessoa"},
};

const DeOpcoes kOpcoes[] = {
    {"IBQ_FormatoImpressaoDANFE", 40, false, "-"},
    {"IBQ_FormaEmissaoNFE", 41, false, "-"},
    {"IBQ_AmbienteNFe", 42},
    {"IBQ_AmbienteNFSe", 42},
    {"IBQ_FinalidadeEmissaoNFe", 43},
    {"IBQ_ProcessoEmissaoNFe", 44, false, "-"},
    {"IBQ_MotivoCancelamento", 45},
    {"IBQ_TipoProgramacao", 46, true},
    {"IBQ_DiasSemana", 47, true, "cd_opcao_tabela"},
    {"IBQ_TipoParticipacao", 48},
    {"IBQ_Validade", 49},
    {"IBQ_TipoFreteCalculado", 50, true, "id_opcao_tabela"},
    {"IBQ_Situacao_NFe", 52, true, "-"},
    {"IBQ_ModeloRelatorio", 53, true, "cd_opcao_tabela"},
    {"IBQ_OpcaoAcao", 54, false, "-"},
    {"IBQ_SugestaoProduto", 55, false, "-"},
    {"IBQ_RegimeTributario", 57, true},
    {"IBQ_GrupoContabil", 58, true},
    {"IBQ_TipoDemanda", 59, false, "id_opcao_tabela desc"},
    {"IBQ_ClassificaoABC", 60, false, "id_opcao_tabela desc"},
    {"IBQ_MetodoPrevisao", 61},
    {"IBQ_PrevisaoDemanda", 61, false, "id_opcao_tabela desc"},
    {"IBQ_AcaoSugeridaEstoque", 62, false, "id_opcao_tabela desc"},
    {"IBQ_SituacaoOcorrencia", 63},
    {"IBQ_MotivoOcorrencia", 64},
    {"IBQ_SituacaoPrevisao", 65},
    {"IBQ_EtiquetaProduto", 68, false, "id_opcao_tabela desc"},
    {"IBQ_Sit_Especificacoes", 69},
    {"IBQ_Sit_Foto", 70},
    {"IBQ_Sit_Anexo", 71},
    {"IBQ_ModeloExportacaoZ2E", 72, true},
    {"IBQ_CodigoOperacaoNFSe", 73, true},
    {"IBQ_RegimeEspecial", 74, true},
    {"IBQ_RegimeTributarioFederal", 76, true},
    {"IBQ_IndicadorPresencaComprador", 78, true},
    {"IBQ_ViaTransporteInternacional", 79, true, "id_opcao_tabela desc"},
    {"IBQ_FormaImportacao", 80, true},
    {"IBQ_Tipo_Rodado", 81, true},
    {"IBQ_Tipo_Carroceria", 82, true},
    {"IBQ_Tipo_Proprietario", 83, true},
    {"IBQ_FormaPagtoNFe", 84, true},
    {"IBQ_NaturezaContaContab", 85, true, "ds_opcao_tabela", "", P},
    {"IBQ_PendenciaDepto", 86, true},
    {"IBQ_Tp_Registro_SPED", 87},
    {"IBQ_CST_IPI", 88, true},
    {"IBQ_CST_IPI_ENT", 88, true, "ds_opcao_tabela", "0,1,2,3,4,5,49"},
    {"IBQ_CST_IPI_SAI", 88, true, "ds_opcao_tabela", "50,51,52,53,54,55,99"},
    {"IBQ_CST_PIS", 89, true},
    {"IBQ_CST_PIS_ENT", 89, true, "ds_opcao_tabela", "50,51,52,53,54,55,56,60,61,62,63,64,65,66,67,70,71,72,73,74,75,98,99"},
    {"IBQ_CST_PIS_SAI", 89, true, "ds_opcao_tabela", "1,2,3,4,5,6,7,8,9,49,99"},
    // The COFINS entry and exit lists read the PIS table (89).
    {"IBQ_CST_COFINS_ENT", 89, true, "ds_opcao_tabela", "50,51,52,53,54,55,56,60,61,62,63,64,65,66,67,70,71,72,73,74,75,98,99"},
    {"IBQ_CST_COFINS_SAI", 89, true, "ds_opcao_tabela", "1,2,3,4,5,6,7,8,9,49,99"},
    {"IBQ_CST_COFINS", 90, true},
    {"IBQ_CSOSN", 91, true},
    {"IBQ_PapelTomadorServico", 92, true},
    {"IBQ_IndicativoIntermediador", 93, true},
    {"IBQ_CategoriaContribuinteICMS", 94, true, "ds_opcao_tabela", "", P},
    {"IBQ_CategoriaConsumidor", 95, true, "ds_opcao_tabela", "", P},
    {"IBQ_RegimeEspecialNacional", 96, true},
    {"IBQ_AcaoTarefa_4", 97, true, "ds_opcao_tabela", "", P},
    {"IBQ_TabelaSituacaoSimplesNacionalServico", 98, true},
    {"IBQ_RegimeApuracaoTributSimplesNacional", 99, true},
    {"IBQ_TipoAliquotaIBS_CBS", 100},
    {"IBQ_TipoNFDebito", 101},
    {"IBQ_TipoNFCredito", 102},
    {"IBQ_TipoEnteGovernamental", 103},
    {"IBQ_TipoOperacaoGovernamental", 104},
    {"IBQ_ClassificacaoIBS_ZFM", 105},
};

#define CONTAS                                                                                                      \
    "id_conta, nm_conta, cd_cedente, id_modelo_cheque, ID_EDI_INSTRUCOES_COBRANCA_1, ID_EDI_INSTRUCOES_COBRANCA_2, " \
    "NO_EDI_DIAS_INSTRUCAO_1, NO_EDI_DIAS_INSTRUCAO_2, CD_EDI_ESPECIE_TITULO, CD_EDI_IDENTIFICACAO, DS_INSTRUCAO_COB, " \
    "cd_conta, cd_agencia, CD_OPERACAO, dv_conta"
// {hoje}: the firm's day, put in when the list is read.
#define VALIDA_HOJE                                                                    \
    "(dt_validade_inicial is null or dt_validade_inicial <= {hoje}) and "               \
    "(dt_validade_final is null or dt_validade_final >= {hoje})"

const Simples kSimples[] = {
    // people joined to a second table
    {"IBQ_SituacaoPessoaTarefa", "cad_pessoa p join tab_st_pessoa s on s.id_st_pessoa = p.id_st_pessoa",
     "p.id_pessoa, s.id_st_pessoa, s.ds_st_pessoa", "", "s.ds_st_pessoa", P},
    {"IBQ_PotencialPessoaTarefa", "cad_pessoa p join fix_potencial f on f.id_potencial = p.id_potencial",
     "p.id_pessoa, f.id_potencial, f.ds_potencial", "", "f.ds_potencial", P},
    // filtered and joined lists
    {"IBQ_Produto", "cad_produto", "id_produto, nm_produto, cd_produto, cd_produto_fab, ds_unidade, cd_local"},
    {"IBQ_ProdutoNF", "cad_produto", "id_produto, nm_produto, cd_produto, cd_produto_fab, ds_unidade, cd_local"},
    {"IBQ_ProdutoInfTecnicas", "cad_produto p join tab_tipo_produto t on t.id_tp_produto = p.id_tp_produto",
     "p.id_produto, p.nm_produto, p.cd_produto, p.cd_produto_fab", "t.ct_equipamento = 'S'", "p.nm_produto"},
    {"IBQ_MontagemProduto", "cad_produto", "id_produto, nm_produto", "id_produto in (select id_produto from cad_kit)"},
    {"IBQ_ProdutoFornecedor", "cad_produto", "id_produto, nm_produto",
     "id_produto in (select id_produto from tab_produto_fornecedor where po_participacao > 0)", "", P},
    {"IBQ_ProprietarioProdutoFornecedor", "cad_pessoa", "id_pessoa, nm_pesquisa",
     "id_pessoa in (select id_fornecedor from tab_produto_fornecedor where po_participacao > 0)", "", P},
    {"IBQ_Nat_Operacao_Venda", "tab_nat_operacao", "id_nat_operacao, nm_natureza_interno, cd_interno",
     "id_tp_mov_estoque in (2, 4, 6)"},
    {"IBQ_NaturezaOperacaoCTe", "tab_nat_operacao", "id_nat_operacao, nm_natureza_interno, cd_interno, ID_FINALIDADE_NFE",
     "ID_MODELO_DOC_FISCAL = 57"},
    {"IBQ_NaturezaOperacaoCodigoCTe", "tab_nat_operacao",
     "id_nat_operacao, nm_natureza_interno, cd_interno, ID_FINALIDADE_NFE", "ID_MODELO_DOC_FISCAL = 57", "cd_interno"},
    {"IBQ_BuscaRapidaNatOperacaoNF", "tab_nat_operacao", "id_nat_operacao, cd_interno, nm_natureza_interno",
     "id_nat_operacao in (select id_nat_operacao from tmp_nat_operacao_usuario where id_usuario = :id_usuario)",
     "cd_interno"},
    {"IBQ_MotivoFinancPagto", "tab_motivo_financ", "id_motivo_financ, ds_motivo_financ", "id_tp_mov_financ in (1, 3, 5)"},
    {"IBQ_MotivoFinancRecebto", "tab_motivo_financ", "id_motivo_financ, ds_motivo_financ", "id_tp_mov_financ in (2, 4, 6)"},
    {"IBQ_MotivoFinancApenasRecebto", "tab_motivo_financ", "id_motivo_financ, ds_motivo_financ", "id_tp_mov_financ = 2"},
    {"IBQ_MOV_FINANC_PAGTO_SM", "tab_motivo_financ", "id_motivo_financ, ds_motivo_financ", "id_tp_mov_financ = 5", "", P},
    {"IBQ_MOV_FINANC_RECBTO_SM", "tab_motivo_financ", "id_motivo_financ, ds_motivo_financ", "id_tp_mov_financ = 6", "", P},
    {"IBQ_MotivoFinancApenasRecebtoAntecipado", "tab_motivo_financ", "id_motivo_financ, ds_motivo_financ",
     "id_tp_mov_financ = 8"},
    {"IBQ_MotivoTransferencia", "tab_motivo_financ", "id_motivo_financ, ds_motivo_financ",
     "ct_transferencia = 'S' and id_tp_mov_financ = 1"},
    {"IBQ_MotivoMovimentoEntrada", "TAB_MOTIVO_MOV", "id_motivo_mov, ds_motivo_mov", "TP_MOV = 'E'"},
    {"IBQ_MotivoMovimentoSaida", "TAB_MOTIVO_MOV", "id_motivo_mov, ds_motivo_mov", "TP_MOV = 'S'"},
    // An operation type prints a document of its own or issues the NF-e,
    // NFC-e or NFS-e: their models are offered beside the documents'.
    {"IBQ_ModeloDocNF", "fix_modelo_doc", "id_modelo_doc, ds_modelo_doc, cd_modelo_doc", "id_tp_documento in (1, 4, 6)"},
    {"IBQ_Etiqueta_Embalagem", "fix_modelo_doc", "id_modelo_doc, ds_modelo_doc", "id_tp_documento = 3"},
    {"IBQ_Fix_Modelo_Doc", "fix_modelo_doc", "id_modelo_doc, ds_modelo_doc, cd_modelo_doc",
     "id_tp_documento in (1, 4, 5, 6, 8)"},
    {"IBQ_RelatorioFiltroCliente", "fix_relatorio_filtro", "ID_RELATORIO_FILTRO, NM_RELATORIO_FILTRO, CT_TABELA", "ct_tabela = 'A'"},
    {"IBQ_RelatorioFiltroProduto", "fix_relatorio_filtro", "ID_RELATORIO_FILTRO, NM_RELATORIO_FILTRO, CT_TABELA", "ct_tabela = 'B'"},
    {"IBQ_RelatorioFiltroVendedor", "fix_relatorio_filtro", "ID_RELATORIO_FILTRO, NM_RELATORIO_FILTRO, CT_TABELA", "ct_tabela = 'C'"},
    {"IBQ_RelatorioFiltroOperacao", "fix_relatorio_filtro", "ID_RELATORIO_FILTRO, NM_RELATORIO_FILTRO, CT_TABELA", "ct_tabela = 'D'"},
    {"IBQ_Relatorio", "tab_relatorio", "id_relatorio, nm_relatorio", "id_tp_relatorio = 1"},
    {"IBQ_Log_Evento", "fix_log_evento", "id_log_evento, nm_evento", "ID_LOG_TABELA = :idLogTabela"},
    {"IBQ_Log_Campo", "fix_log_campo", "id_log_campo, nm_campo, ds_campo", "ID_LOG_TABELA = :idLogTabela", "ds_campo"},
    {"IBQ_EstadoMDFe", "tab_estado", "sg_estado, nm_estado", "ID_ST_ESTADO <> 3"},
    {"IBQ_UnidadeMedidaTrib", "TAB_UNID_MEDIDA", "id_unid_medida, cd_unid_medida, ds_unid_medida", "ID_UNID_MEDIDA < 0",
     "ds_unid_medida", P},
    // The account shown by its code and name ("1.1.01 - CAIXA"), the column
    // its lists display.
    {"IBQ_PlanoContaContab", "tab_plano_conta_contab",
     "id_plano_conta_contab, cast(cd_cta || ' - ' || nm_cta as varchar(318)) as CD_NM_CTA, cd_cta, nm_cta",
     "cd_ind_cta = 'A'", "2", P},
    {"IBQ_ServicoCTe", "tab_servico s join tab_grupo_servico g on g.id_grupo_servico = s.id_grupo_servico",
     "s.id_servico, s.nm_servico, s.cd_servico", "g.st_servico_transp_cte = 'S'", "s.nm_servico", P},
    {"IBQ_PrecoSugestaoCompra", "fix_tp_preco", "id_tp_preco, ds_tp_preco", "id_tp_preco < 7"},
    {"IBQ_TabelaPrecoNormal", "TAB_TABELA_PRECO", "id_tabela_preco, ds_tabela_preco", VALIDA_HOJE},
    {"IBQ_TabelaPrecoPromocional", "TAB_TABELA_PRECO", "id_tabela_preco, ds_tabela_preco", VALIDA_HOJE},
    {"IBQ_TabelaPrecoCadPessoa", "TAB_TABELA_PRECO", "id_tabela_preco, ds_tabela_preco",
     VALIDA_HOJE " and st_tabela_ativa = 'S' and (st_restrito_user_credenciado = 'N' or exists (select 1 from "
     "sis_usuario u where u.id_usuario = :iidUsuario and u.st_permitir_acesso_tab_preco = 'S'))"},
    {"IBQ_ContaComModeloCob", "cad_Conta", CONTAS, "ID_MODELO_COB_BANCO is not null"},
    {"IBQ_ContaCorrenteBoleto", "cad_Conta", CONTAS, "ST_IMPRIME_BOLETO = 'E' and ID_MODELO_COB_BANCO is not null"},
    // states and cities with their shown texts
    {"IBQ_Estado", "tab_estado", "sg_estado, cast(nm_estado || ' - ' || sg_estado as varchar(25)) as NM_ESTADO_UF, nm_estado"},
    {"IBQ_Cidades", "tab_cidade", "id_cidade, cast(nm_cidade || ' - ' || sg_estado as varchar(65)) as CIDADE_ESTADO, nm_cidade, sg_estado"},
    // The foreign currencies of their register (tab_moeda).
    {"IBQ_MoedaEstrangeira", "tab_moeda",
     "id_moeda, cast(cd_moeda || ' - ' || trim(sb_moeda) || ' - ' || nm_moeda as varchar(59)) as "
     "DS_MOEDA_ESTRANGEIRA, cd_moeda, sb_moeda, nm_moeda", "", "", P},
    // plain lists
    {"IBQ_Usuarios", "sis_usuario", "id_usuario, nm_usuario, nm_acesso", "", "nm_acesso"},
    {"IBQ_Atividade", "tab_atividade", "id_atividade, nm_atividade"},
    {"IBQ_Regiao_Venda", "tab_regiao_venda", "id_regiao_venda, nm_regiao_venda"},
    {"IBQ_Potencial", "fix_potencial", "id_potencial, ds_potencial"},
    {"IBQ_SituacaoCredito", "fix_st_credito", "id_st_credito, ds_st_credito"},
    {"IBQ_PlanoPagamento", "tab_plano_pagto", "id_plano_pagto, nm_plano_pagto"},
    {"IBQ_TipoCobranca", "tab_tp_cobranca", "id_tp_cobranca, ds_tp_cobranca"},
    {"IBQ_Conta", "cad_conta", CONTAS},
    {"IBQ_TabelaPreco", "tab_tabela_preco", "id_tabela_preco, ds_tabela_preco"},
    {"IBQ_Nat_Operacao", "tab_nat_operacao", "id_nat_operacao, nm_natureza_interno, cd_interno, id_finalidade_nfe"},
    {"IBQ_Mov_Estoque", "fix_tp_mov_estoque", "id_tp_mov_estoque, ds_tp_mov_estoque"},
    {"IBQ_Tab_Motivo_Financ", "tab_motivo_financ", "id_motivo_financ, ds_motivo_financ, id_tp_mov_financ"},
    {"IBQ_Tipo_Preco", "fix_tp_preco", "id_tp_preco, ds_tp_preco"},
    {"IBQ_Sugerir_Comissao", "fix_sugerir_comissao", "id_sugerir_comissao, ds_sugerir_comissao", "", "id_sugerir_comissao"},
    {"IBQ_Servicos", "tab_servico", "id_servico, nm_servico, cd_servico, ds_unidade"},
    {"IBQ_TP_Pagto", "fix_tp_pagto", "id_tp_pagto, ds_tp_pagto"},
    {"IBQ_CentroCusto", "tab_centro_custo", "id_centro_custo, nm_centro_custo, cd_centro_custo"},
    {"IBQ_Finalidade_doc", "tab_edi_finalidade_doc", "id_edi_finalidade_doc, ds_edi_finalidade_doc"},
    {"IBQ_Finalidade_Ted", "tab_edi_finalidade_ted", "id_edi_finalidade_ted, ds_edi_finalidade_ted"},
    {"IBQ_TP_Documento", "fix_tp_documento", "id_tp_documento, ds_tp_documento"},
    {"IBQ_Impressora", "fix_impressora", "id_impressora, nm_impressora"},
    {"IBQ_TipoProduto", "tab_tipo_produto", "id_tp_produto, nm_tp_produto"},
    {"IBQ_GrupoProduto", "tab_grupo_produto", "id_gr_produto, nm_gr_produto"},
    {"IBQ_OrigemMercadoria", "fix_origem_merc", "id_origem_merc, ds_origem_merc"},
    {"IBQ_Grupo_ICMS", "tab_grupo_icms", "id_grupo_icms, ds_grupo_icms"},
    {"IBQ_SituacaoCobranca", "tab_situacao_cobranca", "id_situacao_cobranca, ds_situacao_cobranca, st_liberado_financeiro"},
    {"IBQ_MotivoConta", "tab_motivo_conta", "id_motivo_conta, ds_motivo_conta, id_tp_mov_conta"},
    {"IBQ_TP_Mov_Conta", "fix_tp_mov_conta", "id_tp_mov_conta, ds_tp_mov_conta"},
    {"IBQ_solicitacao", "fix_solicitacao", "id_solicitacao, ds_solicitacao"},
    {"IBQ_Fix_TP_Operacao", "fix_tp_operacao", "id_tp_operacao, ds_tp_operacao"},
    {"IBQ_Situacao_Orcamento", "fix_situacao_orcamento", "id_situacao_orcamento, ds_situacao_orcamento"},
    {"IBQ_Modelo_Duplicata", "fix_modelo_dup", "id_modelo_dup, ds_modelo_dup"},
    {"IBQ_Volume", "fix_volume", "id_volume, ds_volume"},
    {"IBQ_TAB_MOTIVO_CONTA", "tab_motivo_conta", "id_motivo_conta, ds_motivo_conta"},
    {"IBQ_Classe_Operacao", "tab_classe_operacao", "id_classe_operacao, ds_classe_operacao"},
    {"IBQ_Tipo_Frete", "fix_tp_frete", "id_tp_frete, ds_tp_frete"},
    {"IBQ_Grupo_Motivo", "tab_grupo_motivo", "id_grupo_motivo, nm_grupo_motivo, cd_grupo_contabil"},
    {"IBQ_FIX_ST_NF", "fix_st_nf", "id_st_nf, nm_st_nf"},
    {"IBQ_estadoCivil", "fix_estado_civil", "id_estado_civil, ds_estado_civil", "", "-"},
    {"IBQ_TpContato", "fix_tp_contato", "id_tp_contato, ds_tp_contato", "", "-"},
    {"IBQ_Pais", "tab_pais", "id_pais, nm_pais", "", "-"},
    {"IBQ_TabelaComissao", "tab_comissao_vendedor", "id_comissao_vendedor, nm_comissao_vendedor"},
    {"IBQ_ProdutoValores", "cad_produto",
     "id_produto, vl_custo, vl_atacado, vl_venda, vl_compra, vl_minimo, vl_maximo, vl_preco_base", "", "-"},
    {"IBQ_Situacao", "tab_st_pessoa", "id_st_pessoa, ds_st_pessoa"},
    {"IBQ_FIX_TP_DOC_ISS", "fix_tp_doc_iss", "id_tp_doc_iss, ds_tp_doc_iss"},
    {"IBQ_Grupo_Empresa", "tab_grupo_empresa", "id_grupo_empresa, nm_grupo_empresa"},
    {"IBQ_ProdutoBase", "cad_produto_base", "id_produto_base, nm_produto_base"},
    {"IBQ_MotivoFinanc", "fix_tp_mov_financ", "id_tp_mov_financ, ds_tp_mov_financ"},
    {"IBQ_CanalDivulgacao", "tab_canal_divulgacao", "id_canal_divulgacao, ds_canal_divulgacao, st_ativo", "", "-"},
    {"IBQ_Modelo_Doc_Fiscal", "fix_modelo_doc_fiscal", "id_modelo_doc_fiscal, ds_modelo_doc_fiscal"},
    {"IBQ_GrupoMotivoMovimeto", "tab_grupo_motivo", "*", "", "nm_grupo_motivo"},
    {"IBQ_GrupoCusto", "tab_grupo_custo", "*", "", "nm_grupo_custo"},
    {"IBQ_TipoEstoque", "tab_tp_estoque", "id_tp_estoque, ds_tp_estoque"},
    {"IBQ_ApresentacaoProduto", "tab_apres_produto", "id_apres_produto, sg_apres_produto, ds_apres_produto"},
    {"IBQ_LocalArmazenagem", "tab_local_armazena", "id_local_armazena, ds_local_armazena, sg_local_armazena", "", "sg_local_armazena"},
    {"IBQ_GrupoConta", "tab_grupo_conta", "id_grupo_conta, nm_grupo_conta"},
    {"IBQ_Veiculo", "cad_veiculo", "id_veiculo, ds_placa_veiculo", "", "", P},
    {"IBQ_Veiculo_Reboque", "cad_veiculo_reboque", "id_veiculo_reboque, ds_placa_veiculo", "", "", P},
    {"IBQ_FIX_ST_MDF", "fix_st_mdf", "id_st_mdf, nm_st_mdf", "", "", P},
    {"IBQ_TipoEstado", "fix_st_estado", "id_st_estado, ds_st_estado"},
    {"IBQ_GrupoUsuario", "sis_gr_usuario", "id_gr_usuario, nm_gr_usuario"},
    {"IBQ_FIX_TP_MOV_FINANC", "fix_tp_mov_financ", "id_tp_mov_financ, ds_tp_mov_financ", "", "", P},
    {"IBQ_Nat_OperacaoCodigo", "tab_nat_operacao", "id_nat_operacao, nm_natureza_interno, cd_interno, id_finalidade_nfe", "", "cd_interno"},
    {"IBQ_Log_Tabela", "fix_log_tabela", "id_log_tabela, nm_log_tabela"},
    {"IBQ_SituacaoCTe", "fix_st_cte", "id_st_cte, nm_st_cte"},
    {"IBQ_CodigoServico", "tab_servico", "id_servico, cd_servico, nm_servico"},
    {"IBQ_Especificacao_Adicional", "tab_especificacao_adicional", "id_especificacao_adicional, nm_especificacao_adicional", "", "", P},
    {"IBQ_SinalizacaoRisco", "tab_sinalizacao_risco", "id_sinalizacao_risco, nm_risco", "", "", P},
    {"IBQ_EPI", "tab_epi", "id_epi, nm_epi", "", "", P},
    {"IBQ_CodigoProduto", "cad_produto", "id_produto, cd_produto"},
    {"IBQ_CodigoNFProduto", "cad_produto", "id_produto, cd_produto_fab"},
    {"IBQ_TabelaEscalonamentoComissao", "tab_comissao_escalonamento", "id_comissao_escalonamento, ds_comissao_escalonamento", "", "", P},
    {"IBQ_TipoTarefa", "fix_tp_tarefa", "id_tp_tarefa, ds_tp_tarefa", "", "", P},
    {"IBQ_PrioridadeTarefa", "fix_prioridade_tarefa", "id_prioridade_tarefa, ds_prioridade_tarefa", "", "", P},
    {"IBQ_SituacaoTarefa", "fix_st_tarefa", "id_st_tarefa, ds_st_tarefa", "", "", P},
    {"IBQ_AcaoTarefa", "tab_acao_tarefa", "id_acao_tarefa, ds_acao_tarefa", "", "", P},
    {"IBQ_ResultadoTarefa", "tab_resultado_tarefa", "id_resultado_tarefa, ds_resultado_tarefa", "", "", P},
    {"IBQ_FIX_INFORMACAO_CONTABIL", "fix_informacao_contabil", "id_informacao_contabil, ds_informacao_contabil", "", "", P},
    {"IBQ_SituacaoPessoa", "tab_st_pessoa", "id_st_pessoa, ds_st_pessoa", "", "", P},
    {"IBQ_AcaoTarefa_3", "tab_acao_tarefa_3", "id_acao_tarefa_3, ds_acao_tarefa_3", "", "", P},
    {"IBQ_CST_IBS_CBS", "fix_cst_ibs_cbs", "id_cst_ibs_cbs, cd_cst_ibs_cbs, ds_cst_ibs_cbs", "", "ds_cst_ibs_cbs", P},
    {"IBQ_GRUPO_IBS_CBS", "tab_grupo_ibs_cbs", "id_grupo_ibs_cbs, ds_grupo_ibs_cbs", "", "", P},
    {"IBQ_ClassificaoTributariaIBS_CBS", "fix_class_trib_ibs_cbs", "id_class_trib_ibs_cbs, cd_class_trib_ibs_cbs, nm_class_trib_ibs_cbs", "", "", P},
    {"IBQ_FIX_SITUACAO_APP_FORCA_VENDA", "fix_situacao_app_forca_venda",
     "id_situacao_app_forca_venda, cd_situacao_app_forca_venda, ds_situacao_app_forca_venda", "", "ds_situacao_app_forca_venda", P},
    {"IBQ_GrupoServico", "tab_grupo_servico", "id_grupo_servico, nm_grupo_servico", "", "", P},
};

#undef CONTAS
#undef VALIDA_HOJE

QString semAlias(QString coluna)
{
    coluna = coluna.trimmed();
    const qsizetype as = coluna.lastIndexOf(QLatin1String(" as "), -1, Qt::CaseInsensitive);
    if (as >= 0)
        coluna = coluna.mid(as + 4).trimmed();
    const qsizetype ponto = coluna.indexOf(QLatin1Char('.'));
    return ponto >= 0 && !coluna.contains(QLatin1Char('(')) ? coluna.mid(ponto + 1) : coluna;
}

// The columns of a select list, split at the top-level commas.
QStringList colunasDe(const QString& lista)
{
    QStringList out;
    int nivel = 0;
    QString atual;
    for (QChar c : lista) {
        if (c == QLatin1Char('('))
            ++nivel;
        else if (c == QLatin1Char(')'))
            --nivel;
        if (c == QLatin1Char(',') && nivel == 0) {
            out << atual.trimmed();
            atual.clear();
        } else {
            atual += c;
        }
    }
    if (!atual.trimmed().isEmpty())
        out << atual.trimmed();
    return out;
}

data::ListaLookUp monta(const char* nome, const QString& tabela, const QString& colunas, const QString& filtro,
                        const QString& ordem, bool principal)
{
    const QStringList cols = colunasDe(colunas);
    QString sql = QStringLiteral("select ") + colunas + QStringLiteral(" from ") + tabela;
    if (!filtro.isEmpty())
        sql += QStringLiteral(" where ") + QString(filtro).replace(QLatin1String("{hoje}"), shared::hojeSql());
    QString por = ordem;
    if (por.isEmpty() && cols.size() > 1)
        por = semAlias(cols.at(1));
    if (por.isEmpty() && cols.size() == 1 && cols.at(0) == QLatin1String("*"))
        por.clear();
    if (!por.isEmpty() && por != QLatin1String("-"))
        sql += QStringLiteral(" order by ") + por;
    data::ListaLookUp l;
    l.nome = nome;
    l.sql = sql;
    l.chave = cols.isEmpty() || cols.at(0) == QLatin1String("*") ? QString() : semAlias(cols.at(0)).toUpper();
    l.exibe = cols.size() > 1 ? semAlias(cols.at(1)).toUpper() : QString();
    l.transacaoPrincipal = principal;
    return l;
}

std::vector<data::ListaLookUp> constroi()
{
    std::vector<data::ListaLookUp> out;
    for (const auto& p : kPessoas) {
        QString ordem = QString::fromLatin1(p.ordem);
        auto l = monta(p.nome, QStringLiteral("cad_pessoa"), QString::fromLatin1(p.colunas), QString::fromLatin1(p.filtro),
                       ordem, false);
        out.push_back(l);
    }
    for (const auto& o : kOpcoes) {
        QString colunas = o.codigo ? QStringLiteral("id_opcao_tabela, ds_opcao_tabela, cd_opcao_tabela")
                                   : QStringLiteral("id_opcao_tabela, ds_opcao_tabela");
        QString filtro = QStringLiteral("id_tabela = ") + QString::number(o.tabela);
        if (*o.codigos)
            filtro += QStringLiteral(" and cd_opcao_tabela in (") + QString::fromLatin1(o.codigos) + QStringLiteral(")");
        out.push_back(monta(o.nome, QStringLiteral("tab_opcao_tabela"), colunas, filtro, QString::fromLatin1(o.ordem),
                            o.principal));
    }
    // The quality standard shows its key and code only, by code.
    out.push_back(monta("IBQ_PadraoQualidade", QStringLiteral("tab_opcao_tabela"),
                        QStringLiteral("id_opcao_tabela, cd_opcao_tabela"), QStringLiteral("id_tabela = 51"),
                        QStringLiteral("cd_opcao_tabela"), false));
    for (const auto& s : kSimples)
        out.push_back(monta(s.nome, QString::fromLatin1(s.tabela), QString::fromLatin1(s.colunas),
                            QString::fromLatin1(s.filtro), QString::fromLatin1(s.ordem), s.principal));
    return out;
}

}  // namespace

namespace data {

const std::vector<ListaLookUp>& catalogoLookUp()
{
    static const std::vector<ListaLookUp> catalogo = constroi();
    return catalogo;
}

}  // namespace data

TdmLookUp::TdmLookUp() : IBTs(&shared::mainConnection().IBDezeridi)
{
    auto& c = shared::mainConnection();
    for (const auto& l : data::catalogoLookUp()) {
        auto ds = std::make_unique<DataSet>(&c.IBDezeridi, l.transacaoPrincipal ? &c.IBTransaction : &IBTs);
        ds->objectName = QString::fromLatin1(l.nome);
        ds->setSql(l.sql);
        // Read-only: no statements to apply, nothing kept to write.
        ds->setUpdateObject(false);
        // The product lists take the statement the login built for the user
        // (every product, or only his own list of products) as they open.
        if (ds->objectName == QLatin1String("IBQ_Produto") || ds->objectName == QLatin1String("IBQ_ProdutoNF")) {
            const bool nf = ds->objectName == QLatin1String("IBQ_ProdutoNF");
            ds->BeforeOpen = [nf](DataSet& lista) {
                const auto& r = shell::userDataRestrictions();
                const QString& sql = nf ? r.sqlProdutoNF : r.sqlProduto;
                if (!sql.isEmpty() && lista.sql().join(QLatin1Char('\n')) != sql)
                    lista.setSql(sql);
            };
        }
        listas_.insert(ds->objectName, ds.get());
        descricoes_.insert(ds->objectName, &l);
        datasets_.push_back(std::move(ds));
    }
}

TdmLookUp::~TdmLookUp()
{
    for (auto& ds : datasets_)
        if (ds->isOpen())
            ds->close();
}

DataSet& TdmLookUp::lista(const QString& nome)
{
    auto* ds = listas_.value(nome);
    if (!ds)
        throw std::invalid_argument(("dmLookUp has no list " + nome).toStdString());
    return *ds;
}

const data::ListaLookUp& TdmLookUp::descricao(const QString& nome) const
{
    const auto* d = descricoes_.value(nome);
    if (!d)
        throw std::invalid_argument(("dmLookUp has no list " + nome).toStdString());
    return *d;
}

DataSet& TdmLookUp::Reabre(const QString& nome)
{
    DataSet& ds = lista(nome);
    ds.close();
    ds.open();
    return ds;
}

QMap<QString, QString> TdmLookUp::ListasIndisponiveis()
{
    QMap<QString, QString> out;
    for (auto& ds : datasets_) {
        if (ds->isOpen())
            continue;
        try {
            ds->open();
            ds->close();
        } catch (const platform::db::DatabaseError& e) {
            out.insert(ds->objectName, e.message());
        }
    }
    return out;
}
