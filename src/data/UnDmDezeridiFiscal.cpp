// The operation types, their conversions and the fiscal rule datasets of
// DmDezeridi: statements and field declarations.

#include "data/UnDmDezeridi.h"

#include "data/UnCamposLista.h"

using platform::db::DataSet;

namespace {

// The titles of the operation types' fields and the columns their grid
// shows; the field list and the statement stay as they are.
void rotulosNaturezas(DataSet& ds)
{
    const data::TitulosCampos grade = {
        {"NM_NATUREZA_INTERNO", "Nome Interno"},
        {"CD_INTERNO", "Código Interno"},
        {"ST_ATIVA", "Ativa"},
        {"CD_CFOP", "CFOP"},
        {"CD_CFOP2", "2º CFOP"},
        {"CD_CFOP3", "3º CFOP (Serviços)"},
        {"CD_CFOP4", "4º CFOP"},
        {"CD_CFOP5", "5º CFOP"},
        {"NM_CFOP", "Descrição da Natureza de Operação"},
        {"ds_tp_mov_estoque", "Tipo de Movimento de Estoque"},
    };
    // Off the grid, named for the search and the sort. The departments and
    // the special kinds share two words; the kinds say which they are.
    const data::TitulosCampos foraDaGrade = {
        {"ST_COMPRA", "Compra"},
        {"ST_COMERCIAL", "Venda"},
        {"ST_OPERACIONAL", "Estoque"},
        {"ST_CONTA_PAGAR", "Conta a Pagar"},
        {"ST_FATURAMENTO", "Conta a Receber"},
        {"ST_OS", "Produção"},
        {"ST_ADMINISTRATIVO", "Administração"},
        {"ST_RH", "RH"},
        {"ST_SERVICO_REQUISITADO", "Serviço Requisitado"},
        {"ST_SERVICO_PRESTADO", "Serviço Prestado"},
        {"ST_SERVICO_TRANSPORTE", "Transporte"},
        {"ST_VENDA_ATACADO", "Venda Atacado"},
        {"ST_HIST_COMPRA", "Compra (Tipo Especial)"},
        {"ST_DEVOLUCAO", "Devolução Venda"},
        {"ST_RETORNO", "Retorno"},
        {"ST_ESTAT_VENDA", "Venda (Tipo Especial)"},
        {"ST_PERDA", "Perda/Descarte"},
        {"ST_REMESSA", "Remessa"},
        {"ST_BONIFICACAO", "Bonificação"},
        {"ST_DOACAO", "Doação"},
        {"ST_SOMAR_ICMS", "Importação"},
        {"ST_DEVOLUCAO_COMPRA", "Devolução Compra"},
        {"ST_NFE_DENEGADA", "NFe Denegada"},
        {"ST_NFSE_SUBSTITUTA", "NFSe Substituta"},
        {"ST_TRIB_IBS_CBS", "IBS e CBS"},
        {"ST_SUBTRAIR_ICMS_PIS_COFINS", "Deduzir o ICMS da Base de Cálculo do PIS e COFINS"},
        {"ST_ALTERAR_IMPOSTOS", "Permitir editar os valores e códigos para tributação"},
        {"ST_CALCULAR_IMPOSTOS", "Calcular automaticamente todos os impostos"},
        {"ST_INFORMAR_IMPOSTOS_MANUAL", "Informar manualmente e não calcular os impostos"},
        {"ST_VERIFICA_ESTOQUE", "Avisar em caso de estoque insuficiente para saída do produto"},
        {"ST_MARCAR_ATIPICA", "Marcar vendas atípicas"},
        {"ST_CONFIRMAR_ATIPICA", "Pedir confirmação de venda atípica"},
        {"ST_ESTOQUE_DISPONIVEL", "Exigir estoque disponível para saída do produto"},
        {"ST_FINANCEIRO", "Informar Parcelas"},
        {"ST_BAIXA_A_VISTA", "Baixar Parcelas à Vista"},
        {"ST_AVISAR_CANCELA", "Avisar depto Financeiro em caso de Cancel. ou Devolução"},
        {"ST_BAIXAR_PARC_DT_VENCTO", "Baixar todas as parcelas com a data do vencimento"},
        {"ST_COMISSAO", "Calcular Comissão"},
        {"ST_COMISSAO_PAGAR", "Gerar crédito da comissão"},
        {"ST_ALTERAR_COMISSAO", "Permitir Alterar Comissão"},
        {"ST_GERA_COMIS_DOC_ORIGEM", "Gerar comissão no documento de origem"},
        {"ST_VERIFICA_FASE", "Bloquear a comissão conforme a fase do processo"},
        {"ST_DESCONTAR_COMISSAO", "Gerar débito da comissão"},
        {"ST_ATUALIZA_ESTOQUE_ARMAZENAGEM", "Atualizar Estoque da Armazenagem"},
        {"ST_SPED_PIS_COFINS", "Incluir na EFD Contribuições"},
        {"ST_SPED_FISCAL", "Incluir no SPED Fiscal"},
        {"ST_VERIFICA_MINIMO", "Não aceita preço abaixo do Preço Mínimo"},
        {"ST_VERIFICA_PRECO_ZERO", "Não aceitar preço zero"},
        {"ST_CONFERENCIA_ENTRADA", "Fazer conferência para entrada"},
        {"ST_EXPORTAR_TRALVENA", "Exportar para Tralvena após a impressão ou cancelamento"},
        {"ST_SINCRONIZAR_SISTEMA_AUVO", "Sincronizar com o Sistema Auvo"},
        {"ST_ATUALIZA_PRECO", "Atualizar o preço sugerido da tabela de produtos para o novo preço informado"},
        {"ST_ATUALIZA_CUSTO", "Atualizar o Preço de Custo dos produtos"},
        {"ST_ATUALIZAR_PRECO_BASE", "Atualizar o Preço Base para precificação dos produtos"},
        {"ST_NOTA_EMPRESA", "Usar Documento Próprio"},
        {"ST_IMPRIME_NOTA", "Imprimir Documento"},
        {"ST_ALTERAR_DOCUMENTO", "Permitir editar o documento após a impressão"},
        {"ST_EDITAR_SERIE_NUMERO", "Permitir editar a Série e Nº Doc"},
    };
    data::titulaCampos(ds, grade, foraDaGrade);
}

}  // namespace

void TDmDezeridi::PreparaNaturezasRegrasFiscais()
{
    auto prepara = [](DataSet& ds, const char* nome, const char* sql) {
        ds.objectName = QString::fromLatin1(nome);
        ds.setSql(QString::fromLatin1(sql));
    };
    prepara(IBQ_Nat_Operacao, "IBQ_Nat_Operacao", "select * from tab_nat_operacao\norder by NM_NATUREZA_INTERNO");
    IBQ_OperacaoEntrada.setSql(
        QStringLiteral("select * from tab_nat_operacao where id_tp_mov_estoque = 1 order by nm_natureza_interno"));
    prepara(IBQ_Fix_TP_Operacao, "IBQ_Fix_TP_Operacao", "select * from fix_tp_operacao\norder by ds_tp_operacao");
    prepara(IBQ_Conversao_Natureza, "IBQ_Conversao_Natureza", "select * from tab_converte_natureza");
    prepara(IBQ_Converte_Cfop, "IBQ_Converte_Cfop", "select * from tab_converte_cfop");

    prepara(IBQ_Grupo_ICMS, "IBQ_Grupo_ICMS", "select * from tab_grupo_icms order by ds_grupo_icms");
    prepara(IBQ_Regra_ICMS, "IBQ_Regra_ICMS", "select * from tab_regra_icms order by ds_regra_icms");
    prepara(IBQ_Regra_Grupo, "IBQ_Regra_Grupo",
            "select * from tab_regra_grupo order by no_prioridade, id_grupo_icms, cd_sg_estado, "
            "ct_consumidor_revendedor, cd_nat_operacao");
    prepara(IBQ_GrupoProdutoIBS_CBS, "IBQ_GrupoProdutoIBS_CBS", "select * from TAB_REGRA_IBS_CBS");
    prepara(IBQ_Estado, "IBQ_Estado", "select * from tab_estado order by nm_estado");
    IBQ_ST_Estado.setSql(QStringLiteral("select * from fix_st_estado order by ds_st_estado"));
    prepara(IBQ_ClassificacaoNCM, "IBQ_ClassificacaoNCM", "select * from tab_classificacao_ncm");
}

void TDmDezeridi::DeclaraCamposNaturezasRegrasFiscais()
{
    data::declareTableFields(IBQ_Nat_Operacao, QStringLiteral("TAB_NAT_OPERACAO"));
    data::declareTableFields(IBQ_Fix_TP_Operacao, QStringLiteral("FIX_TP_OPERACAO"));
    data::declareTableFields(IBQ_Conversao_Natureza, QStringLiteral("TAB_CONVERTE_NATUREZA"));
    data::declareTableFields(IBQ_Converte_Cfop, QStringLiteral("TAB_CONVERTE_CFOP"));
    data::declareTableFields(IBQ_Grupo_ICMS, QStringLiteral("TAB_GRUPO_ICMS"));
    data::declareTableFields(IBQ_Regra_ICMS, QStringLiteral("TAB_REGRA_ICMS"));
    data::declareTableFields(IBQ_Regra_Grupo, QStringLiteral("TAB_REGRA_GRUPO"));
    data::declareTableFields(IBQ_GrupoProdutoIBS_CBS, QStringLiteral("TAB_REGRA_IBS_CBS"));
    data::declareTableFields(IBQ_Estado, QStringLiteral("TAB_ESTADO"));
    data::declareTableFields(IBQ_ClassificacaoNCM, QStringLiteral("TAB_CLASSIFICACAO_NCM"));

    auto exige = [](DataSet& ds, std::initializer_list<const char*> campos) {
        for (const char* c : campos)
            ds.fieldDef(QString::fromLatin1(c)).required = true;
    };
    exige(IBQ_Nat_Operacao, {"ID_NAT_OPERACAO", "CD_INTERNO", "NM_NATUREZA_INTERNO", "ID_TP_MOV_ESTOQUE"});
    data::declaraCamposLista(IBQ_Nat_Operacao, data::camposListaNaturezas());
    rotulosNaturezas(IBQ_Nat_Operacao);
    exige(IBQ_Fix_TP_Operacao, {"ID_TP_OPERACAO"});
    exige(IBQ_Conversao_Natureza, {"ID_CONVERTE_NATUREZA", "NO_CNPJ_CPF", "DS_NATUREZA", "ID_NAT_OPERACAO"});
    exige(IBQ_Converte_Cfop, {"ID_CONVERTE_CFOP", "NO_CNPJ_CPF", "CD_CFOP", "CD_NOSSO_CFOP"});
    exige(IBQ_Grupo_ICMS, {"ID_GRUPO_ICMS", "DS_GRUPO_ICMS"});
    exige(IBQ_Regra_ICMS, {"ID_REGRA_ICMS", "DS_REGRA_ICMS", "ID_TRIBUT_ICMS"});
    exige(IBQ_Regra_Grupo, {"ID_REGRA_GRUPO", "ID_REGRA_ICMS"});
    exige(IBQ_GrupoProdutoIBS_CBS, {"ID_REGRA_IBS_CBS", "ID_CLASS_TRIB_IBS_CBS"});
    exige(IBQ_Estado, {"SG_ESTADO", "NM_ESTADO", "ID_ST_ESTADO"});
    exige(IBQ_ClassificacaoNCM, {"ID_CLASSIFICACAO_NCM"});
    IBQ_Fix_TP_Operacao.fieldDef(QStringLiteral("DS_TP_OPERACAO")).displayLabel = QStringLiteral("Tipo de Operação");
    IBQ_Conversao_Natureza.fieldDef(QStringLiteral("NO_CNPJ_CPF")).editMask = QStringLiteral("##.###.###/####-##;0");
    IBQ_Converte_Cfop.fieldDef(QStringLiteral("NO_CNPJ_CPF")).editMask = QStringLiteral("##.###.###/####-##;0");
    for (DataSet* ds : {&IBQ_Conversao_Natureza, &IBQ_Converte_Cfop}) {
        ds->fieldDef(QStringLiteral("NO_CNPJ_CPF")).displayLabel = QStringLiteral("CNPJ do Fornecedor");
        ds->fieldDef(ds->fieldDefs()[0].name).visible = false;
    }
    IBQ_Conversao_Natureza.fieldDef(QStringLiteral("DS_NATUREZA")).displayLabel =
        QStringLiteral("Natureza da Operação do Fornecedor");
    IBQ_Conversao_Natureza.fieldDef(QStringLiteral("ID_NAT_OPERACAO")).visible = false;
    IBQ_Converte_Cfop.fieldDef(QStringLiteral("CD_CFOP")).displayLabel = QStringLiteral("CFOP do Fornecedor");
    IBQ_Converte_Cfop.fieldDef(QStringLiteral("CD_NOSSO_CFOP")).displayLabel = QStringLiteral("Nosso CFOP");
    IBQ_GrupoProdutoIBS_CBS.fieldDef(QStringLiteral("DT_VALIDADE_INICIAL")).displayFormat = QStringLiteral("dd/mm/yyyy");
    IBQ_GrupoProdutoIBS_CBS.fieldDef(QStringLiteral("DT_VALIDADE_FINAL")).displayFormat = QStringLiteral("dd/mm/yyyy");
    IBQ_Estado.fieldDef(QStringLiteral("CD_ESTADO")).displayFormat = QStringLiteral("00");

    auto rotulo = [](DataSet& ds, const char* campo, const char* texto) {
        ds.fieldDef(QString::fromLatin1(campo)).displayLabel = QString::fromUtf8(texto);
    };
    rotulo(IBQ_Grupo_ICMS, "ID_APP_FORCA_VENDA", "ID do APP");
    rotulo(IBQ_Grupo_ICMS, "DS_RETORNO_API_APP", "Retorno da API");
    rotulo(IBQ_Grupo_ICMS, "DS_MENSAGEM_API_APP", "Mensagem da API");
    rotulo(IBQ_Grupo_ICMS, "ST_SITUACAO_APP", "Situação no APP");
    rotulo(IBQ_Regra_ICMS, "ST_CARGA_MEDIA", "Carga Média");
    rotulo(IBQ_Regra_ICMS, "ST_BASE_REAL_ICMS_ST", "BC Real ICMS/ST");
    rotulo(IBQ_Regra_ICMS, "ST_USAR_ALIQ_EFET_ICMS_DIFAL", "Alíquotas Efetivas p/ Difal");
    rotulo(IBQ_Regra_ICMS, "ST_EXISTE_CONVENIO_PROTOCOLO", "Tem Convênio");
    // The rules' grid lists rates, situations and flags; the texts, the
    // benefit code and the values the screen does not edit stay off it,
    // as does the fixed-priority mark of the applications.
    for (const char* c : {"TX_MSG_FISCO", "CD_BENEF", "PO_ICMS_INTER", "ST_BASE_REAL_DIFAL", "DT_VALIDADE"})
        IBQ_Regra_ICMS.fieldDef(QString::fromLatin1(c)).visible = false;
    IBQ_Regra_Grupo.fieldDef(QStringLiteral("ST_FIXAR_PRIORIDADE")).visible = false;
}
