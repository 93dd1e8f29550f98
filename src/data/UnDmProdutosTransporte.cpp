// The process phases, loading orders, weighing tickets, transport documents
// and vehicles of dmProdutos: statements and field declarations.

#include "data/UnDmDezeridi.h"
#include "data/UnDmProdutos.h"
#include "data/UndmLookUp.h"
#include "shared/MainConnection.h"

using platform::db::DataSet;
using platform::db::FieldDef;
using platform::db::FieldKind;
using platform::db::FieldType;

void TdmProdutos::PreparaTransporte()
{
    auto& c = shared::mainConnection();
    auto prepara = [&c](DataSet& ds, const char* nome, const char* sql) {
        ds.setDatabase(&c.IBDezeridi);
        ds.setTransaction(&c.IBTransaction);
        ds.objectName = QString::fromLatin1(nome);
        ds.setSql(QString::fromLatin1(sql));
    };
    prepara(IBQ_Situacao_Orcamento, "IBQ_Situacao_Orcamento", "select * from fix_situacao_orcamento order by ds_situacao_orcamento");
    prepara(IBQ_OrdemCarregamento, "IBQ_OrdemCarregamento", "select * from mov_ordem_carregamento");
    prepara(IBQ_RegistroPesagem, "IBQ_RegistroPesagem", "select * from mov_pesagem");
    prepara(IBQ_MOV_CTE, "IBQ_MOV_CTE", "select * from mov_cte");
    prepara(IBQ_Mov_c_Transporte, "IBQ_Mov_c_Transporte", "select * from mov_c_transporte");
    prepara(IBQ_MOV_MDF, "IBQ_MOV_MDF", "select * from mov_mdf");
    prepara(IBQ_CAD_VEICULO, "IBQ_CAD_VEICULO", "select * from cad_veiculo");
    prepara(IBQ_CAD_VEICULO_REBOQUE, "IBQ_CAD_VEICULO_REBOQUE", "select * from cad_veiculo_reboque");
}

namespace {

// A lookup field over a list of dmLookUp (its key and shown columns); left
// out while the lookup module is not there (tests of the rules alone).
void lookupTransporte(DataSet& ds, const char* nome, const char* chave, const char* lista, const char* rotulo)
{
    if (!dmLookUp || !dmLookUp->possui(QString::fromLatin1(lista)))
        return;
    const auto& descricao = dmLookUp->descricao(QString::fromLatin1(lista));
    FieldDef def;
    def.name = QString::fromLatin1(nome);
    def.kind = FieldKind::Lookup;
    def.size = 50;
    def.displayLabel = QString::fromUtf8(rotulo);
    def.keyFields = QString::fromLatin1(chave);
    def.lookupDataSet = &dmLookUp->lista(QString::fromLatin1(lista));
    def.lookupKeyFields = descricao.chave;
    def.lookupResultField = descricao.exibe;
    ds.addField(def);
}

void rotuloTransporte(DataSet& ds, const char* campo, const char* texto)
{
    ds.fieldDef(QString::fromLatin1(campo)).displayLabel = QString::fromUtf8(texto);
}

void exigeTransporte(DataSet& ds, std::initializer_list<const char*> campos)
{
    for (const char* c : campos)
        ds.fieldDef(QString::fromLatin1(c)).required = true;
}

// The grid of a transport register: the fields named, in that order, under
// their titles; a lookup left out (no lookup module) is left off the grid.
void gradeTransporte(DataSet& ds, std::initializer_list<std::pair<const char*, const char*>> colunas)
{
    std::vector<std::pair<QString, QString>> mostra;
    for (const auto& [campo, titulo] : colunas)
        if (ds.findFieldDef(QString::fromLatin1(campo)))
            mostra.emplace_back(QString::fromLatin1(campo), QString::fromUtf8(titulo));
    ds.showFields(mostra);
}

}  // namespace

void TdmProdutos::DeclaraCamposTransporte()
{
    data::declareTableFields(IBQ_Situacao_Orcamento, QStringLiteral("FIX_SITUACAO_ORCAMENTO"));
    data::declareTableFields(IBQ_OrdemCarregamento, QStringLiteral("MOV_ORDEM_CARREGAMENTO"));
    data::declareTableFields(IBQ_RegistroPesagem, QStringLiteral("MOV_PESAGEM"));
    data::declareTableFields(IBQ_MOV_CTE, QStringLiteral("MOV_CTE"));
    data::declareTableFields(IBQ_Mov_c_Transporte, QStringLiteral("MOV_C_TRANSPORTE"));
    // Only told apart bills that shared a key before keys were unique.
    IBQ_Mov_c_Transporte.fieldDef(QStringLiteral("NO_REPETICAO_CHV_CTE")).visible = false;
    data::declareTableFields(IBQ_MOV_MDF, QStringLiteral("MOV_MDF"));
    data::declareTableFields(IBQ_CAD_VEICULO, QStringLiteral("CAD_VEICULO"));
    data::declareTableFields(IBQ_CAD_VEICULO_REBOQUE, QStringLiteral("CAD_VEICULO_REBOQUE"));

    // Phases.
    rotuloTransporte(IBQ_Situacao_Orcamento, "DS_SITUACAO_ORCAMENTO", "Fases do Processo");
    rotuloTransporte(IBQ_Situacao_Orcamento, "ST_PAGAR_COMISSAO", "Pagar Comissão");
    rotuloTransporte(IBQ_Situacao_Orcamento, "ST_LIBERADO_COMERCIAL", "Liberado pelo Comercial");
    rotuloTransporte(IBQ_Situacao_Orcamento, "ST_NAO_PERMITE_EDITAR_DOC", "Edição Bloqueada");
    rotuloTransporte(IBQ_Situacao_Orcamento, "ST_RESERVAR_ESTOQUE", "Reservar Estoque");
    rotuloTransporte(IBQ_Situacao_Orcamento, "ID_DEPTO_EMPRESA", "Pendente Depto");
    lookupTransporte(IBQ_Situacao_Orcamento, "lkPendenciaDepto", "ID_DEPTO_EMPRESA", "IBQ_PendenciaDepto", "Pendente Depto");

    // Loading orders.
    rotuloTransporte(IBQ_OrdemCarregamento, "NR_ORDEM_CARREGAMENTO", "Nº Ordem de Carregamento");
    rotuloTransporte(IBQ_OrdemCarregamento, "DT_EMISSAO", "Emissão");
    IBQ_OrdemCarregamento.fieldDef(QStringLiteral("DT_EMISSAO")).displayFormat = QStringLiteral("dd/mm/yyyy");
    IBQ_OrdemCarregamento.fieldDef(QStringLiteral("HR_EMISSAO")).displayFormat = QStringLiteral("hh:nn");
    rotuloTransporte(IBQ_OrdemCarregamento, "ID_OPERADOR", "Expedição");
    rotuloTransporte(IBQ_OrdemCarregamento, "NM_RESPONSAVEL", "Carregamento");
    FieldDef situacao;
    situacao.name = QStringLiteral("calcSituacaoCancelada");
    situacao.kind = FieldKind::Calculated;
    situacao.type = FieldType::VarChar;
    situacao.size = 15;
    situacao.displayLabel = QStringLiteral("Situação");
    IBQ_OrdemCarregamento.addField(situacao);
    lookupTransporte(IBQ_OrdemCarregamento, "lkOperador", "ID_OPERADOR", "IBQ_Usuarios", "Expedição");
    lookupTransporte(IBQ_OrdemCarregamento, "lkUsuarioCancelamento", "ID_USUARIO_CANCELAMENTO", "IBQ_Usuarios", "Cancelada por");
    lookupTransporte(IBQ_OrdemCarregamento, "lkVeiculo", "ID_VEICULO", "IBQ_Veiculo", "Veículo");
    lookupTransporte(IBQ_OrdemCarregamento, "lkCondutor", "ID_CONDUTOR", "IBQ_Motorista", "Motorista");
    rotuloTransporte(IBQ_OrdemCarregamento, "HR_EMISSAO", "Hora");
    rotuloTransporte(IBQ_OrdemCarregamento, "DS_OBSERVACOES", "Observações");

    // Weighing tickets: weights in the scale's unit.
    exigeTransporte(IBQ_RegistroPesagem, {"ID_EMPRESA", "ID_VEICULO", "NM_CONDUTOR", "ID_TRANSPORTADORA", "ID_CLIENTE_FORNECEDOR",
                                          "ID_PRODUTO", "DT_ENTRADA", "HR_ENTRADA"});
    for (const char* peso : {"VL_PESO_INICIAL", "VL_PESO_FINAL", "VL_PESO_DESCONTO", "VL_PESO_LIQUIDO"})
        IBQ_RegistroPesagem.fieldDef(QString::fromLatin1(peso)).displayFormat = QStringLiteral("#,###,##0");
    rotuloTransporte(IBQ_RegistroPesagem, "ID_EMPRESA", "Emitente");
    rotuloTransporte(IBQ_RegistroPesagem, "NM_CONDUTOR", "Motorista");
    lookupTransporte(IBQ_RegistroPesagem, "lkVeiculo", "ID_VEICULO", "IBQ_Veiculo", "Placa");
    // The grid shows the names; the keys stay for the record view.
    lookupTransporte(IBQ_RegistroPesagem, "lkEmpresa", "ID_EMPRESA", "IBQ_Empresa", "Emitente");
    lookupTransporte(IBQ_RegistroPesagem, "lkTransportadora", "ID_TRANSPORTADORA", "IBQ_Transportador", "Transportadora");
    lookupTransporte(IBQ_RegistroPesagem, "lkClienteFornecedor", "ID_CLIENTE_FORNECEDOR", "IBQ_ClienteFornecedor",
                     "Cliente / Fornecedor");
    lookupTransporte(IBQ_RegistroPesagem, "lkProduto", "ID_PRODUTO", "IBQ_Produto", "Produto");
    lookupTransporte(IBQ_RegistroPesagem, "lkOperador", "ID_OPERADOR", "IBQ_Usuarios", "Operador");
    rotuloTransporte(IBQ_RegistroPesagem, "NR_TICKET", "Nr do Ticket");
    rotuloTransporte(IBQ_RegistroPesagem, "DT_ENTRADA", "Entrada");
    rotuloTransporte(IBQ_RegistroPesagem, "HR_ENTRADA", "Hora Entrada");
    rotuloTransporte(IBQ_RegistroPesagem, "DT_SAIDA", "Saída");
    rotuloTransporte(IBQ_RegistroPesagem, "HR_SAIDA", "Hora Saída");
    rotuloTransporte(IBQ_RegistroPesagem, "VL_PESO_INICIAL", "Peso Inicial");
    rotuloTransporte(IBQ_RegistroPesagem, "VL_PESO_FINAL", "Peso Final");
    rotuloTransporte(IBQ_RegistroPesagem, "VL_PESO_DESCONTO", "Desconto");
    rotuloTransporte(IBQ_RegistroPesagem, "VL_PESO_LIQUIDO", "Líquido Corrigido");
    rotuloTransporte(IBQ_RegistroPesagem, "ID_NF_COMERCIO", "ID Operação Comercial");
    for (const char* oculto : {"ID_PESAGEM", "ID_EMPRESA", "ID_SITUACAO", "ID_VEICULO", "ID_TRANSPORTADORA", "ID_CLIENTE_FORNECEDOR",
                               "ID_PRODUTO", "ID_OPERADOR", "DS_OBSERVACAO"})
        IBQ_RegistroPesagem.fieldDef(QString::fromLatin1(oculto)).visible = false;

    // Transport documents.
    exigeTransporte(IBQ_MOV_CTE, {"ID_EMPRESA_CTE", "ID_REMETENTE_CTE", "ID_DESTINATARIO_CTE", "ID_NAT_OPERACAO_CTE", "ID_ST_CTE"});
    rotuloTransporte(IBQ_MOV_CTE, "ID_EMPRESA_CTE", "Emitente");
    rotuloTransporte(IBQ_MOV_CTE, "DT_EMISSAO_CTE", "Emissão");
    rotuloTransporte(IBQ_MOV_CTE, "ID_NAT_OPERACAO_CTE", "Natureza de Operação");
    lookupTransporte(IBQ_MOV_CTE, "lkSituacaoCTe", "ID_ST_CTE", "IBQ_SituacaoCTe", "Situação");
    // The parties by their search names from every person: an emitter, a
    // sender or a recipient keeps its name after its categories change.
    lookupTransporte(IBQ_MOV_CTE, "lkEmitenteCTe", "ID_EMPRESA_CTE", "IBQ_Pessoas", "Emitente");
    lookupTransporte(IBQ_MOV_CTE, "lkRemetenteCTe", "ID_REMETENTE_CTE", "IBQ_Pessoas", "Remetente");
    lookupTransporte(IBQ_MOV_CTE, "lkDestinatarioCTe", "ID_DESTINATARIO_CTE", "IBQ_Pessoas", "Destinatário");
    lookupTransporte(IBQ_MOV_CTE, "lkNaturezaOperacao", "ID_NAT_OPERACAO_CTE", "IBQ_NaturezaOperacaoCTe", "Natureza de Operação");
    for (const char* v : {"VL_TOTAL_PREST", "VL_TOTAL_CARGA"})
        IBQ_MOV_CTE.fieldDef(QString::fromLatin1(v)).displayFormat = QStringLiteral("#,###,##0.00");
    for (const char* q : {"VL_TOTAL_PESO_BRUT", "VL_TOTAL_VOLUMES"})
        IBQ_MOV_CTE.fieldDef(QString::fromLatin1(q)).displayFormat = QStringLiteral("#,###,##0.####");
    gradeTransporte(IBQ_MOV_CTE, {{"lkEmitenteCTe", "Emitente"},
                                  {"DT_EMISSAO_CTE", "Emissão"},
                                  {"DS_SERIE_CTE", "Série"},
                                  {"NO_DOC_CTE", "Nº Doc"},
                                  {"lkRemetenteCTe", "Remetente"},
                                  {"lkDestinatarioCTe", "Destinatário"},
                                  {"lkNaturezaOperacao", "Natureza de Operação"},
                                  {"VL_TOTAL_PREST", "Valor da Prestação do Serviço"},
                                  {"QT_NFE", "Qtde NF-e Vinculadas"},
                                  {"VL_TOTAL_PESO_BRUT", "Peso Bruto Total"},
                                  {"VL_TOTAL_VOLUMES", "Qtde Total de Volumes"},
                                  {"VL_TOTAL_CARGA", "Valor Total da Carga"},
                                  {"lkSituacaoCTe", "Situação"}});

    exigeTransporte(IBQ_Mov_c_Transporte, {"ID_TRANSPORTADORA", "ID_NAT_OPERACAO", "DT_EMISSAO"});
    rotuloTransporte(IBQ_Mov_c_Transporte, "ID_EMPRESA", "Nossa Zodurad");
    rotuloTransporte(IBQ_Mov_c_Transporte, "NO_CHV_CTE", "Chave do CT-e");
    rotuloTransporte(IBQ_Mov_c_Transporte, "DS_SERIE_CT", "Série CT");
    rotuloTransporte(IBQ_Mov_c_Transporte, "NO_CT", "Nº CT");
    rotuloTransporte(IBQ_Mov_c_Transporte, "DT_AQUISICAO_PRESTACAO", "Data Aquisição/Prestação");
    rotuloTransporte(IBQ_Mov_c_Transporte, "DT_INCLUSAO", "Data Inclusão");
    for (const char* v : {"VL_LIQ_FRETE", "VL_SERVICO", "VL_BC_ICMS", "VL_ICMS"})
        IBQ_Mov_c_Transporte.fieldDef(QString::fromLatin1(v)).displayFormat = QStringLiteral("#,###,##0.00");
    lookupTransporte(IBQ_Mov_c_Transporte, "lkEmpresa", "ID_EMPRESA", "IBQ_Pessoas", "Nossa Zodurad");
    lookupTransporte(IBQ_Mov_c_Transporte, "lkTransportadora", "ID_TRANSPORTADORA", "IBQ_Pessoas", "Transportadora");
    lookupTransporte(IBQ_Mov_c_Transporte, "lkNatureza", "ID_NAT_OPERACAO", "IBQ_NaturezaOperacaoCTe", "Nat. Operação");
    lookupTransporte(IBQ_Mov_c_Transporte, "lkRemetente", "ID_REMETENTE", "IBQ_Pessoas", "Remetente");
    lookupTransporte(IBQ_Mov_c_Transporte, "lkDestinatario", "ID_DESTINATARIO", "IBQ_Pessoas", "Destinatário");
    lookupTransporte(IBQ_Mov_c_Transporte, "lkTipoFrete", "ID_TP_FRETE", "IBQ_Tipo_Frete", "Tipo de Frete");
    IBQ_Mov_c_Transporte.fieldDef(QStringLiteral("PO_ALIQ_ICMS")).displayFormat = QStringLiteral("#,##0.00");
    gradeTransporte(IBQ_Mov_c_Transporte, {{"lkEmpresa", "Nossa Zodurad"},
                                           {"lkTransportadora", "Transportadora"},
                                           {"lkNatureza", "Nat. Operação"},
                                           {"NO_CHV_CTE", "Chave do CT-e"},
                                           {"DS_SERIE_CT", "Série CT"},
                                           {"NO_CT", "Nº CT"},
                                           {"DT_EMISSAO", "Data Emissão"},
                                           {"DT_AQUISICAO_PRESTACAO", "Data Aquisição/Prestação"},
                                           {"lkRemetente", "Remetente"},
                                           {"lkDestinatario", "Destinatário"},
                                           {"lkTipoFrete", "Tipo de Frete"},
                                           {"VL_LIQ_FRETE", "Valor Total"},
                                           {"CD_CST_ICMS", "CST"},
                                           {"PO_ALIQ_ICMS", "Alíq. ICMS"},
                                           {"VL_ICMS", "Valor ICMS"},
                                           {"DT_VENCTO", "Vencimento"},
                                           {"DT_INCLUSAO", "Data Inclusão"}});

    exigeTransporte(IBQ_MOV_MDF, {"ID_EMPRESA", "SG_ESTADO_EMIT", "SG_ESTADO_INI", "ID_CIDADE_CARREGAMENTO", "ID_END_PESSOA_EMIT",
                                  "ID_VEICULO", "DT_EMISSAO_MDF", "HR_EMISSAO_MDF", "ID_ST_MDF"});
    rotuloTransporte(IBQ_MOV_MDF, "DT_PREV_VIAGEM", "Início da Viagem");
    lookupTransporte(IBQ_MOV_MDF, "lkSituacaoMDf", "ID_ST_MDF", "IBQ_FIX_ST_MDF", "Situação");
    // The grid of the MDF-e list: the parties and vehicles by their names
    // and plates.
    lookupTransporte(IBQ_MOV_MDF, "lkEmpresaMDF", "ID_EMPRESA", "IBQ_Pessoas", "Empresa");
    lookupTransporte(IBQ_MOV_MDF, "lkPlacaVeiculoMDF", "ID_VEICULO", "IBQ_Veiculo", "Placa");
    lookupTransporte(IBQ_MOV_MDF, "lkCondutorMDF", "ID_CONDUTOR", "IBQ_Pessoas", "Condutor");
    lookupTransporte(IBQ_MOV_MDF, "lkReboqueMDF", "ID_VEICULO_REBOQUE", "IBQ_Veiculo_Reboque", "Reboque");
    gradeTransporte(IBQ_MOV_MDF, {{"lkEmpresaMDF", "Empresa"},
                                  {"DT_EMISSAO_MDF", "Emissão"},
                                  {"HR_EMISSAO_MDF", "Hora Emissão"},
                                  {"DS_SERIE_MDF", "Série"},
                                  {"NO_DOC_MDF", "Nº Doc"},
                                  {"DT_PREV_VIAGEM", "Início da Viagem"},
                                  {"HR_PREV_VIAGEM", "Hora Viagem"},
                                  {"lkPlacaVeiculoMDF", "Placa"},
                                  {"lkCondutorMDF", "Condutor"},
                                  {"lkReboqueMDF", "Reboque"},
                                  {"lkSituacaoMDf", "Situação"}});

    // Vehicles and trailers.
    for (DataSet* veiculo : {&IBQ_CAD_VEICULO, &IBQ_CAD_VEICULO_REBOQUE}) {
        rotuloTransporte(*veiculo, "DS_PLACA_VEICULO", "Placa");
        rotuloTransporte(*veiculo, "VL_TARA_VEICULO", "Tara em KG");
        rotuloTransporte(*veiculo, "ID_TIPO_CARROCERIA", "Tipo de Carroceria");
        rotuloTransporte(*veiculo, "SG_ESTADO_LICENCIADO", "UF do Veículo");
        rotuloTransporte(*veiculo, "ID_PROPRIETARIO", "Proprietário");
        rotuloTransporte(*veiculo, "ID_TP_PROPRIETARIO", "Tipo de Proprietário");
        veiculo->fieldDef(QStringLiteral("VL_TARA_VEICULO")).displayFormat = QStringLiteral("#,###,##0");
    }
    exigeTransporte(IBQ_CAD_VEICULO, {"DS_PLACA_VEICULO"});
    rotuloTransporte(IBQ_CAD_VEICULO, "ID_TIPO_RODADO", "Tipo de Rodado");
    rotuloTransporte(IBQ_CAD_VEICULO, "ID_CONDUTOR", "Condutor");
    rotuloTransporte(IBQ_CAD_VEICULO_REBOQUE, "VL_CAPACIDADE_VEIC", "Capacidade em KG");
    IBQ_CAD_VEICULO_REBOQUE.fieldDef(QStringLiteral("VL_CAPACIDADE_VEIC")).displayFormat = QStringLiteral("#,###,##0");
    // The grids name the wheel and body types, the state, the driver and
    // the owner, not their keys.
    lookupTransporte(IBQ_CAD_VEICULO, "lkTipoRodado", "ID_TIPO_RODADO", "IBQ_Tipo_Rodado", "Tipo de Rodado");
    lookupTransporte(IBQ_CAD_VEICULO, "lkCondutor", "ID_CONDUTOR", "IBQ_Motorista", "Condutor");
    for (DataSet* veiculo : {&IBQ_CAD_VEICULO, &IBQ_CAD_VEICULO_REBOQUE}) {
        lookupTransporte(*veiculo, "lkTipoCarroceria", "ID_TIPO_CARROCERIA", "IBQ_Tipo_Carroceria", "Tipo de Carroceria");
        lookupTransporte(*veiculo, "lkEstado", "SG_ESTADO_LICENCIADO", "IBQ_EstadoMDFe", "UF do Veículo");
        lookupTransporte(*veiculo, "lkProprietario", "ID_PROPRIETARIO", "IBQ_Proprietario", "Proprietário");
        lookupTransporte(*veiculo, "lkTipoProprietario", "ID_TP_PROPRIETARIO", "IBQ_Tipo_Proprietario", "Tipo de Proprietário");
    }
    gradeTransporte(IBQ_CAD_VEICULO, {{"DS_PLACA_VEICULO", "Placa"},
                                      {"VL_TARA_VEICULO", "Tara em KG"},
                                      {"lkTipoRodado", "Tipo de Rodado"},
                                      {"lkTipoCarroceria", "Tipo de Carroceria"},
                                      {"lkEstado", "UF do Veículo"},
                                      {"lkCondutor", "Condutor"},
                                      {"lkProprietario", "Proprietário"},
                                      {"lkTipoProprietario", "Tipo de Proprietário"}});
    gradeTransporte(IBQ_CAD_VEICULO_REBOQUE, {{"DS_PLACA_VEICULO", "Placa"},
                                              {"VL_TARA_VEICULO", "Tara em KG"},
                                              {"VL_CAPACIDADE_VEIC", "Capacidade em KG"},
                                              {"lkTipoCarroceria", "Tipo de Carroceria"},
                                              {"lkEstado", "UF do Veículo"},
                                              {"lkProprietario", "Proprietário"},
                                              {"lkTipoProprietario", "Tipo de Proprietário"}});
}
