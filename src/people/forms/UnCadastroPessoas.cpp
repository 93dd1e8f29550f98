#include "people/forms/UnCadastroPessoas.h"

#include "shell/forms/Aberturas.h"
#include "people/forms/UnAgendaTarefas.h"
#include "people/forms/UnRegistroOcorrencias.h"
#include "shell/forms/UnRegistroAlteracoesDados.h"
#include "data/UnCamposLista.h"
#include "data/forms/ListaLookUpTela.h"
#include "shell/forms/BotoesTela.h"

#include "people/forms/PeopleForms.h"
#include "people/forms/UnPesquisarCEP.h"
#include "people/forms/UnVerificaDocumentosPessoa.h"
#include "people/forms/UnCadastroEnderecoPessoas.h"
#include "people/forms/UnGerarCodigoPessoa.h"
#include "people/forms/UnPadroesOperacaoPagina.h"
#include "people/forms/UnSituacaoCreditoPagina.h"
#include "people/forms/UnTabelaPrecoPessoaBotoes.h"
#include "people/forms/UnConsultasPessoaBotoes.h"
#include "people/forms/UnLadosPessoaPagina.h"
#include "people/forms/UnNossaEmpresaPagina.h"
#include "platform/db/DataSet.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "shell/forms/FormRegistry.h"
#include "data/UndmLookUp.h"
#include "platform/db/Connection.h"
#include "platform/db/Error.h"
#include "shell/forms/Abas.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnDireitos.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "people/UnCategoriaEmpresa.h"
#include "people/UnConsultaCNPJ.h"
#include "people/UnAppForcaVenda.h"
#include "people/UnValidarPessoaNFe.h"
#include "people/forms/UnDialogosPessoa.h"
#include "people/forms/UnInformacoesEmpresa.h"
#include "people/forms/UnPesquisaPessoaComercio.h"
#include "people/UnSituacaoCreditoPessoa.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "shared/MainConnection.h"
#include "shared/forms/SelecionaAoEntrar.h"
#include "shared/UnTexto.h"
#include "shared/UnValoresTarefa.h"
#include "people/UnCadastroPessoa.h"
#include "people/UnEnderecoPessoa.h"
#include "people/UnFotoPessoa.h"
#include "people/UnPlanilhaPersonalizada.h"
#include "shared/UnMapas.h"

#include <algorithm>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QTableWidget>

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedLayout>
#include <QStackedWidget>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

const char* const kDocumentacaoPF = "Documentação PF";
const char* const kDocumentacaoPJ = "Documentação PJ";

// The grid of the register: the employees' CPF/CNPJ and RG/IE are blank
// for users outside HR, as the record view covers them. Done in the model,
// so no view, copy or export of the grid reaches them.
class ModeloPessoas : public platform::ui::DataSetModel {
public:
    ModeloPessoas(TfrmCadastroPessoas* tela, platform::db::DataSource* fonte)
        : DataSetModel(fonte, tela), tela_(tela)
    {
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if ((role == Qt::DisplayRole || role == Qt::EditRole || role == Qt::ToolTipRole) && oculto(index))
            return {};
        return DataSetModel::data(index, role);
    }

private:
    bool oculto(const QModelIndex& index) const
    {
        if (!index.isValid() || tela_->usuarioDoRH())
            return false;
        DataSet* ds = tela_->dsPadrao->dataSet();
        const int coluna = datasetColumn(index.column());
        if (!ds || coluna < 0 || size_t(coluna) >= ds->fieldDefs().size())
            return false;
        const QString& campo = ds->fieldDefs().at(size_t(coluna)).name;
        if (campo != QLatin1String("NO_CNPJ_CPF") && campo != QLatin1String("NO_IE_RG"))
            return false;
        return value(index.row(), QStringLiteral("CT_FUNCIONARIO")).toString() == QLatin1String("S");
    }
    TfrmCadastroPessoas* tela_;
};

// The grid's columns, in order, with their titles (empty: the field's own).
const std::pair<const char*, const char*> kColunasGradePessoas[] = {
    {"TP_PESSOA", "Tipo"}, {"NM_PESSOA", "Nome"}, {"NM_PESQUISA", "Nome Fantasia / Social"}, {"CD_PESSOA", "Código"},
    {"CT_CLIENTE", ""}, {"CT_FORNECEDOR", ""}, {"CT_FABRICA", ""}, {"CT_EMPRESA", ""}, {"CT_OUTROS", ""},
    {"CT_TRANSPORT", ""}, {"CT_FUNCIONARIO", ""}, {"CT_REPRESENT", ""}, {"CT_OUTROS_2", ""}, {"CT_OUTROS_3", ""},
    {"CT_OUTROS_4", ""}, {"CT_OUTROS_5", ""}, {"CT_OUTROS_6", ""}, {"CT_OUTROS_7", ""}, {"CT_OUTROS_8", ""},
    {"CT_OUTROS_9", ""}, {"DT_CADASTRO", "Data Cadastro"}, {"lkSituacao", ""}, {"ST_ATIVO_INATIVO", "Ativa"},
    {"ST_SELECIONADO", "Selecionada"}, {"NO_CNPJ_CPF", "CNPJ / CPF"}, {"NO_IE_RG", "Insc. Est./RG"},
    {"nmRegiaoVenda", "Região"}, {"nm_atividade", "Atividade"}, {"nm_potencial", "Potencial"}, {"lkGrupoEmpresa", ""},
    {"CT_CATEGORIA", "Revenda/Indústria/Consumo"}, {"CT_CONTRIBUINTE_ICMS", "Contribuinte ICMS"},
    {"VL_LIMITE_CREDITO", "Limite de Crédito"}, {"DT_VALIDADE_CREDITO", "Data de Validade"},
    {"lkSituacaoCredito", "Situação do Crédito"}, {"CT_AVALIACAO_META_VENDA", ""},
    {"lkDescricaoSituacaoApp", "Situação no APP"}, {"ID_APP_FORCA_VENDA", "ID do APP"}, {"DS_RETORNO_API_APP", "Retorno da API"},
    {"DS_MENSAGEM_API_APP", "Mensagem da API"}};

// The categories in the order of the Tab key, with their default names.
const std::pair<const char*, const char*> kCategorias[] = {
    {"CT_CLIENTE", "Cliente"},         {"CT_FORNECEDOR", "Fornecedor"}, {"CT_FABRICA", "Fabricante"},
    {"CT_EMPRESA", "Nossa Zodurad"},   {"CT_OUTROS", "Outros"},         {"CT_TRANSPORT", "Transportadora"},
    {"CT_FUNCIONARIO", "Funcionario"}, {"CT_REPRESENT", "Vendedor"},    {"CT_OUTROS_2", "Outros 2"},
    {"CT_OUTROS_3", "Outros 3"},       {"CT_OUTROS_4", "Outros 4"},     {"CT_OUTROS_5", "Outros 5"},
    {"CT_OUTROS_6", "Outros 6"},       {"CT_OUTROS_7", "Outros 7"},     {"CT_OUTROS_8", "Outros 8"},
    {"CT_OUTROS_9", "Outros 9"}};

// The name the firm gave a category in the parameters, or the register's
// own name for it while none is given.
QString nomeCategoria(const char* campo, const char* padrao)
{
    using N = shared::CategoryNames;
    static const std::pair<const char*, QString N::*> nomes[] = {
        {"CT_CLIENTE", &N::NomeCategoriaCliente},
        {"CT_FORNECEDOR", &N::NomeCategoriaFornecedor},
        {"CT_FABRICA", &N::NomeCategoriaFabricante},
        {"CT_EMPRESA", &N::NomeCategoriaNossaEmpresa},
        {"CT_OUTROS", &N::NomeCategoriaOutros},
        {"CT_TRANSPORT", &N::NomeCategoriaTransportadora},
        {"CT_FUNCIONARIO", &N::NomeCategoriaFuncionario},
        {"CT_REPRESENT", &N::NomeCategoriaVendedor},
        {"CT_OUTROS_2", &N::NomeCategoriaOutros_2},
        {"CT_OUTROS_3", &N::NomeCategoriaOutros_3},
        {"CT_OUTROS_4", &N::NomeCategoriaOutros_4},
        {"CT_OUTROS_5", &N::NomeCategoriaOutros_5},
        {"CT_OUTROS_6", &N::NomeCategoriaOutros_6},
        {"CT_OUTROS_7", &N::NomeCategoriaOutros_7},
        {"CT_OUTROS_8", &N::NomeCategoriaOutros_8},
        {"CT_OUTROS_9", &N::NomeCategoriaOutros_9},
    };
    for (const auto& [coluna, nome] : nomes)
        if (qstrcmp(coluna, campo) == 0) {
            const QString dado = (shared::categoryNames().*nome).trimmed();
            return dado.isEmpty() ? QString::fromUtf8(padrao) : dado;
        }
    return QString::fromUtf8(padrao);
}

bool ehFlag(const QString& campo)
{
    return campo.startsWith(QLatin1String("CT_")) || campo.startsWith(QLatin1String("ST_"));
}

}  // namespace

TfrmCadastroPessoas::TfrmCadastroPessoas(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmCadastroPessoas"));
    setWindowTitle(QStringLiteral("Pessoas"));
    resize(900, 620);
    if (DmDezeridi)
        NomeDataSet = &DmDezeridi->IBQ_Pessoas;
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    // The pages are reached with Alt and their number.
    pc->addTab(montaFicha(), QStringLiteral("&1.Dados Gerais"));
    modelo_ = new ModeloPessoas(this, dsPadrao);
    DBGrid1 = montaTabela(QString(), [this] { ExibeFicha(); }, modelo_);

    // Each field as "COLUMN|Label" ("COLUMN|Label|list" for a lookup combo
    // over that list of dmLookUp).
    pc->addTab(montaPagina(QStringLiteral("2.Dados Complementares"), pc2,
                           {{QString::fromUtf8(kDocumentacaoPF),
                             {"NO_CNPJ_CPF|CPF", "NO_IE_RG|RG", "DS_EMISSOR_RG|Órgão Emissor",
                              "UF_EMISSOR_RG_IE|UF Emissor", "CD_PRODUTOR|Inscrição de Produtor Rural",
                              "NO_REG_CONS_REGIONAL|Registro no Conselho Regional", "NO_REG_SUFRAMA|Inscrição SUFRAMA",
                              "CD_CONTABIL|Código Contábil", "DT_NASCIMENTO|Data de Nascimento", "TP_SEXO|Sexo (M/F)",
                              "ID_ESTADO_CIVIL|Estado Civil|IBQ_estadoCivil", "DS_NATURALIDADE|Naturalidade",
                              "NM_PAI|Nome do Pai", "NM_MAE|Nome da Mãe"}},
                            {QString::fromUtf8(kDocumentacaoPJ),
                             {"NO_CNPJ_CPF|CNPJ", "NO_IE_RG|Inscrição Estadual",
                              "UF_EMISSOR_RG_IE|UF da Inscrição Estadual", "NO_REG_SUFRAMA|Inscrição SUFRAMA",
                              "NO_INSC_MUNICIPAL|Inscrição Municipal", "NO_REG_MAPA|Registro no MAPA", "NO_NIRE|NIRE",
                              "CD_CONTABIL|Código Contábil", "CD_CNAE_FISCAL|CNAE Fiscal",
                              "DT_NASCIMENTO|Data de Fundação", "QT_FUNCIONARIOS|Nº de Funcionários",
                              "VL_FATURAMENTO|Faturamento"}},
                            {QStringLiteral("(2B) Tributação"),
                             {"ID_REGIME_TRIBUTARIO_FEDERAL|Regime Tributário Federal|IBQ_RegimeTributarioFederal",
                              "CT_CONTRIBUINTE_ICMS|Contribuinte ICMS|codigos:S=Sim;N=Não",
                              "CT_CATEGORIA|Revenda/Indústria/Consumo|codigos:R=Revenda;I=Indústria;C=Consumo",
                              "PO_CARGA_MEDIA|Carga Média (%)", "VL_MINIMO_RETENCAO|Valor Mínimo para Retenção",
                              "VL_FAT_MIN_PCCS|Faturamento Mínimo p/ Retenção PIS/COFINS/CSLL",
                              "VL_MIN_RET_PCCS|Retenção Mínima de PIS/COFINS/CSLL", "ST_TRIB_PIS|Tributa PIS",
                              "PO_ALIQUOTA_PIS|Alíquota PIS", "ST_TRIB_COFINS|Tributa COFINS",
                              "PO_ALIQUOTA_COFINS|Alíquota COFINS", "ST_TRIB_CSLL|Tributa CSLL",
                              "PO_ALIQUOTA_CSLL|Alíquota CSLL", "ST_TRIB_IRPJ|Tributa IRPJ", "PO_ALIQUOTA_IR|Alíquota IR",
                              "PO_RETENCAO_PIS|Retenção PIS (%)", "PO_RETENCAO_COFINS|Retenção COFINS (%)",
                              "PO_RETENCAO_CSLL|Retenção CSLL (%)", "PO_RETENCAO_IR|Retenção IR (%)",
                              "PO_ALIQUOTA_SIMPLES|Alíquota do Simples (%)", "ST_TRIB_ISS|Tributa ISS",
                              "PO_ALIQUOTA_ISS|Alíquota ISS",
                              "ST_INCLUIR_VALOR_PROD_BASE_ISS|Incluir o valor dos produtos na base do ISS"}},
                            {QStringLiteral("(2C) Situação de Crédito"),
                             {"VL_LIMITE_CREDITO|Limite de Crédito", "ID_ST_CREDITO|Situação do Crédito|IBQ_SituacaoCredito",
                              "TX_RESTRICAO|Motivo da Restrição/Bloqueio do Crédito", "DT_VALIDADE_CREDITO|Data de Validade"}},
                            {QStringLiteral("(2E) Operações Comerciais"),
                             {"ID_NAT_OPERACAO|Natureza de Operação|IBQ_Nat_Operacao",
                              "ID_PLANO_PAGTO|Plano de Pagamento|IBQ_PlanoPagamento", "ID_CONTA|Conta p/ Cobrança|IBQ_Conta",
                              "ID_TP_PAGTO|Forma de Pagamento|IBQ_TP_Pagto",
                              "ID_TABELA_PRECO|Tabela de Preço|IBQ_TabelaPrecoCadPessoa",
                              "ID_VENDEDOR|Vendedor|IBQ_Vendedor", "ID_TP_FRETE|Tipo de Frete|IBQ_Tipo_Frete",
                              "ID_TRANSPORTADORA|Transportadora|IBQ_Transportador",
                              "DS_PLACA_VEICULO|Placa do Veículo", "DS_UF_PLACA|UF da Placa",
                              "CT_AVALIACAO_META_VENDA|Incluir esta pessoa na Meta de Venda",
                              "ID_EMPRESA|Faturar pela Nossa Zodurad|IBQ_Empresa"}},
                            {QStringLiteral("(2D) Perfil Comercial"),
                             {"ID_REGIAO_VENDA|Região|IBQ_Regiao_Venda", "ID_REGIAO_VENDA2|Região 2|IBQ_Regiao_Venda",
                              "ID_ATIVIDADE|Atividade|IBQ_Atividade", "ID_POTENCIAL|Potencial|IBQ_Potencial",
                              "ID_GRUPO_EMPRESA|Grupo|IBQ_Grupo_Empresa",
                              "ID_CONTROLADORA|Controladora|IBQ_OutrosComissionados", "VL_AVALIACAO_1|Avaliação 1",
                              "VL_AVALIACAO_2|Avaliação 2", "VL_AVALIACAO_3|Avaliação 3",
                              "VL_AVALIACAO_GERAL|Potencial de Venda",
                              "ST_ATUALIZAR_POTENCIAL|Atualizar o potencial de venda"}},
                            {QStringLiteral("(2F) Comissão de Venda"),
                             {"ID_VENDEDOR|Vendedor|IBQ_Vendedor", "PO_COMISSAO|Comissão (%)",
                              "ST_CREDITO_FAT|Crédito no faturamento", "ID_REPRESENTANTE|Supervisor|IBQ_Vendedor",
                              "PO_COMISS_SUPER|Comissão do Supervisor (%)",
                              "ST_COMIISAO_AD2|Comissão do Supervisor adicional à do Vendedor",
                              "ST_CREDITO_FAT2|Crédito no faturamento (Supervisor)",
                              "ID_COMISSIONADO3|Comissionado 3|IBQ_OutrosComissionados", "PO_COMISSAO3|Comissão 3 (%)",
                              "ST_COMIISAO_AD3|Comissão 3 adicional", "ST_CREDITO_FAT3|Crédito no faturamento (3)",
                              "ID_COMISSIONADO4|Comissionado 4|IBQ_OutrosComissionados", "PO_COMISSAO4|Comissão 4 (%)",
                              "ST_COMIISAO_AD4|Comissão 4 adicional", "ST_CREDITO_FAT4|Crédito no faturamento (4)",
                              "ID_COMISSIONADO5|Comissionado 5|IBQ_OutrosComissionados", "PO_COMISSAO5|Comissão 5 (%)",
                              "ST_COMIISAO_AD5|Comissão 5 adicional", "ST_CREDITO_FAT5|Crédito no faturamento (5)"}},
                            {QStringLiteral("(2G) Outras Informações"),
                             {"TX_OBS_PESSOA|Anotações Gerais", "NM_WEB_SITE|Site", "NM_DOC_ANEXO|Documento Anexo"}}}),
               QStringLiteral("&2.Dados Complementares"));
    pc->addTab(montaPagina(QStringLiteral("3.Dados Específicos"), pc3,
                           {{QStringLiteral("(3A) Fornecedor"),
                             {"QT_DIAS_PEDIDO|Dias para Pedido", "QT_DIAS_ENTREGA|Dias para Entrega",
                              "ST_GENERICO_CAPTURA_XML|Fornecedor genérico na captura de XML"}},
                            {QStringLiteral("(3E) Nossa empresa"),
                             {"#Opções para Emissão de Documentos Fiscais", "NO_PROXIMO_NSU|Próximo NSU",
                              "ST_EMITENTE_NFE|Zodurad Emitente de NF-e", "ST_EMITENTE_NFSE|Zodurad Emitente de NFS-e",
                              "ST_EMITENTE_MDFE|Zodurad Emitente de MDF-e", "ST_EMITENTE_CTE|Zodurad Emitente de CT-e",
                              "ST_EMISSOR_NACIONAL_NFSE|Emissor Nacional de NFS-e",
                              "NO_INDICADOR_MUNICIPAL_NFSE|Indicador Municipal para a NFS-e",
                              "NO_CNPJ_CPF_XML_NFE|CNPJ ou CPF autorizado a acessar o XML da NF-e",
                              "# Tributos Recolhidos pela Zodurad ", "CT_TRIBUTACAO_ICMS|ICMS", "CT_TRIBUTACAO_IPI|IPI",
                              "#Informações Comerciais", "PO_INADIMPLENCIA_VENDAS|Inadimplência sobre as vendas",
                              "#Opções para NF-e (Comércio)", "ID_REGIME_TRIBUTARIO|Regime Tributário|IBQ_RegimeTributario",
                              "PO_CREDITO_ICMS|Crédito do ICMS",
                              "ST_CLAU_23_CONV_52_2017|Cláusula 23 do Convênio ICMS 52/2017",
                              "ST_REGIME_TRIBUT_SIMPLES_HIBRID|Simples Híbrido", "#Opções para NFS-e (Serviços)",
                              "ID_REGIME_ESPECIAL_TRIBUTACAO|Regime Especial Municipal|IBQ_RegimeEspecial",
                              "ID_REGIME_ESPECIAL_TRIBUT_MUN|Regime Especial\u00a0Nacional|IBQ_RegimeEspecialNacional",
                              "ID_REGIME_TRIBUTACAO_SERVICOS|Situação Simples Nacional|"
                              "IBQ_TabelaSituacaoSimplesNacionalServico",
                              "ID_REGIME_APUR_TRIBUT_SIMP_NAC|Regime Tributário|IBQ_RegimeApuracaoTributSimplesNacional",
                              "CD_EMPRESA_SISTEMA_CONTABIL|Código da Zodurad no Sistema Contábil"}},
                            {QStringLiteral("(3C) Motorista"),
                             {"NO_REGISTRO_CNH|Registro CNH", "CT_CNH|Categoria CNH", "DT_EMISSAO_CNH|Emissão CNH",
                              "DT_VALIDADE_CNH|Validade CNH", "DT_HABILITACAO1_CNH|Primeira Habilitação",
                              "TX_OBS_CNH|Observações da CNH", "DS_PLACA_VEICULO|Placa do Veículo",
                              "DS_UF_PLACA|UF da Placa"}},
                            {QStringLiteral("(3D) Transportador"),
                             {"ID_NAT_OPERACAO_CT|Natureza de Operação (código)|IBQ_NaturezaOperacaoCodigoCTe",
                              "ID_NAT_OPERACAO_CT|Natureza de Operação|IBQ_NaturezaOperacaoCTe",
                              "VL_FRETE_TONELADA|Valor do Frete por Tonelada", "ID_TP_PAGTO_CT|Forma de Pagamento|IBQ_TP_Pagto",
                              "ID_CONTA_CT|Conta|IBQ_Conta", "CD_RNTRC|Código RNTRC"}},
                            {QStringLiteral("(3B) Vendedor"),
                             {"ID_COMISSAO_VENDEDOR|Tabela de Comissão|IBQ_TabelaComissao",
                              "ID_COMISSAO_ESCALONAMENTO|Comissão Escalonada|IBQ_TabelaEscalonamentoComissao",
                              "ST_VENDEDOR_TRALVENA|Este vendedor utiliza o sistema Tralvena CRM",
                              "ID_VENDEDOR_APP_FORCA_VENDA|ID do Vendedor no APP",
                              "DS_SERIE_PEDIDO_APP_FORCA_VENDA|Série dos Pedidos do APP"}}}),
               QStringLiteral("&3.Dados Específicos"));
    pc->addTab(montaPagina(QStringLiteral("4.Dados Operacionais"), pc4,
                           {{QStringLiteral("(4A) Financeiro"),
                             {"ID_MOTIVO_FINANC|Motivo|IBQ_Tab_Motivo_Financ",
                              "ID_EMPRESA_PARA_FINANCEIRO|Nossa Zodurad|IBQ_Empresa", "DS_HISTORICO|Histórico",
                              "ID_CENTRO_CUSTO|Centro de Custo|IBQ_CentroCusto", "DIA_VENCIMENTO|Dia do Vencimento",
                              "VL_DOCUMENTO|Valor do Documento", "VL_IRRF|Valor do IRRF", "VL_DESCONTO|Valor do Desconto",
                              "ID_TP_PAGTO|Forma de Pagamento|IBQ_TP_Pagto", "ID_CONTA|Conta p/ Cobrança|IBQ_Conta",
                              "ST_ANTECIPAR_VENCTO_DIA_UTIL|Antecipar dia do vencimento se não for um dia útil bancário",
                              "TX_INSTRUCOES_PAGTO|Instruções p/ Pagto"}},
                            {QStringLiteral("(4B) Pagamentos"),
                             {"ID_EDI_FINALIDADE_DOC|Finalidade DOC|IBQ_Finalidade_doc",
                              "ID_EDI_FINALIDADE_TED|Finalidade TED|IBQ_Finalidade_Ted",
                              "CD_EDI_RECEITA|Código Receita / Pagamento", "NO_EDI_REFERENCIA|Nº Referência",
                              "CD_EDI_BANCO|Banco", "CD_EDI_AGENCIA|Agência", "CD_EDI_CONTA|Conta Corrente",
                              "DV_EDI_CONTA|Dígito da Conta"}},
                            {QStringLiteral("(4C) Serviços"),
                             {"ID_SERVICO|Serviço|IBQ_Servicos", "DS_SERVICO_NF|Descrição p/ NF", "QT_SERVICO|Quantidade",
                              "VL_UNITARIO|Valor Unitário", "TX_COMPLEMENTAR|Especificações Técnicas"}},
                            {QStringLiteral("(4D) Contrato"),
                             {"ST_CONTRATO|Tem Contrato", "CT_MENSALISTA|Mensalista",
                              "DS_OBJETO_CONTRATO|Objeto do Contrato", "DT_INI_CONTRATO|Início",
                              "DT_FIM_CONTRATO|Fim", "ST_RENOVACAO_AUTOMATICA|Renovação Automática",
                              "VL_CONTRATO|Valor", "TP_VALOR_CONTRATO|Tipo de Valor|codigos:M=Mensal;A=Anual;U=Único",
                              "DS_INDICE_CORRECAO|Índice de Correção", "NM_RESPONSAVEL_CONTRATO|Responsável",
                              "DS_OBSERVACAO_CONTRATO|Observações"}},
                            {QStringLiteral("(4E) Cidades Atendidas"), {}},
                            {QStringLiteral("(4F) Integração"), {"CD_INTERNO_AUVO|Código Interno Auvo"}},
                            {QStringLiteral("(4G) Contabilidade"), {}}}),
               QStringLiteral("&4.Dados Operacionais"));
    pc->addTab(montaAcoes(), QStringLiteral("&5. Ações"));

    // The photo of the person: not a field, so not part of the group's lock.
    if (auto* g = grupo(QStringLiteral("(2G) Outras Informações"))) {
        auto* fotos = new QHBoxLayout;
        btnIncluirFoto = botao(QStringLiteral("btnIncluirFoto"), QStringLiteral("Incluir Logo / Foto"), g->conteudo);
        btnMostrarFoto = botao(QStringLiteral("btnMostrarFoto"), QStringLiteral("Mostrar Logo / Foto"), g->conteudo);
        btnExcluirFoto = botao(QStringLiteral("btnExcluirFoto"), QStringLiteral("Excluir Logo / Foto"), g->conteudo);
        for (QPushButton* b : {btnIncluirFoto, btnMostrarFoto, btnExcluirFoto})
            fotos->addWidget(b);
        fotos->addStretch();
        static_cast<QFormLayout*>(g->conteudo->layout())->addRow(fotos);
        aoClicar(btnIncluirFoto, [this] { incluiFoto(); });
        aoClicar(btnExcluirFoto, [this] {
            if (DataSet* ds = dsPadrao->dataSet(); ds && ds->active() && !ds->isEmpty())
                people::ExcluiFotoPessoa(ds->fieldValue(QStringLiteral("CD_PESSOA")).toString(),
                                         QFileInfo(arquivoIni()).absolutePath());
        });
        aoClicar(btnMostrarFoto, [this] { abreTela(QStringLiteral("TfrmFotoPessoas")); });

        // The web site and the attached document open with the desktop's
        // applications; the picker is locked with the group's fields.
        auto* deSite = g->conteudo->findChild<QLineEdit*>(QStringLiteral("(2G) Outras Informações|NM_WEB_SITE"));
        auto* deDocAnexo = g->conteudo->findChild<QLineEdit*>(QStringLiteral("(2G) Outras Informações|NM_DOC_ANEXO"));
        auto* ligacoes = new QHBoxLayout;
        btnConsultaSite = botao(QStringLiteral("btnConsultaSite"), QStringLiteral("Abrir Web Site"), g->conteudo);
        FilenameEdit1 = botao(QStringLiteral("FilenameEdit1"), QStringLiteral("Selecionar Documento Anexo"), g->conteudo);
        btnConsultaDocumento =
            botao(QStringLiteral("btnConsultaDocumento"), QStringLiteral("Abrir Documento Anexo"), g->conteudo);
        for (QPushButton* b : {btnConsultaSite, FilenameEdit1, btnConsultaDocumento}) {
            b->setToolTip(b->text());
            ligacoes->addWidget(b);
        }
        ligacoes->addStretch();
        static_cast<QFormLayout*>(g->conteudo->layout())->addRow(ligacoes);
        g->campos << FilenameEdit1;
        if (deSite && deDocAnexo) {
            const auto segue = [this, deSite, deDocAnexo] {
                btnConsultaSite->setEnabled(!deSite->text().trimmed().isEmpty());
                btnConsultaDocumento->setEnabled(!deDocAnexo->text().trimmed().isEmpty());
            };
            connect(deSite, &QLineEdit::textChanged, this, segue);
            connect(deDocAnexo, &QLineEdit::textChanged, this, segue);
            segue();
            aoClicar(btnConsultaSite, [deSite] { people::AbreSitePessoa(deSite->text()); });
            aoClicar(btnConsultaDocumento, [deDocAnexo] { people::AbreDocumentoAnexo(deDocAnexo->text()); });
            aoClicar(FilenameEdit1, [this, deDocAnexo] {
                const QString arquivo = QFileDialog::getOpenFileName(this, QStringLiteral("Selecionar Documento Anexo"),
                                                                     deDocAnexo->text());
                DataSet* ds = dsPadrao->dataSet();
                if (arquivo.isEmpty() || !ds || !ds->active())
                    return;
                if (ds->state() != DataSetState::Edit && ds->state() != DataSetState::Insert)
                    ds->edit();
                ds->setFieldValue(QStringLiteral("NM_DOC_ANEXO"), QDir::toNativeSeparators(arquivo));
            });
        }
    }

    // (2D): the overall potential is the save's to compute; its button saves.
    if (auto* g = grupo(QStringLiteral("(2D) Perfil Comercial"))) {
        if (auto* geral = g->conteudo->findChild<QLineEdit*>(g->nome + QStringLiteral("|VL_AVALIACAO_GERAL"))) {
            geral->setReadOnly(true);
            somenteLeitura_ << geral;
        }
        btnCalcularPotencial = botao(QStringLiteral("btnCalcularPotencial"), QStringLiteral("Calcular o potencial de venda"),
                                     g->conteudo);
        static_cast<QFormLayout*>(g->conteudo->layout())->addRow(btnCalcularPotencial);
        g->campos << btnCalcularPotencial;
        aoClicar(btnCalcularPotencial, [this] { salvaSeEditando(); });
    }

    // (3E) is covered unless the person is one of our companies.
    if (auto* g = grupo(QStringLiteral("(3E) Nossa empresa"))) {
        auto* painel = new QLabel(QStringLiteral("Disponível apenas para pessoas da categoria Nossa Zodurad"), g->pagina);
        painel->setObjectName(QStringLiteral("pnNossaEmpresa"));
        painel->setAlignment(Qt::AlignCenter);
        g->pagina->layout()->addWidget(painel);
        g->painel = painel;
        pnNossaEmpresa = painel;
    }

    people::forms::MontaSituacaoCredito(*this);
    people::forms::MontaTabelaPrecoPessoa(*this);
    people::forms::MontaPadroesOperacao(*this);
    people::forms::MontaNossaEmpresa(*this);
    people::forms::MontaConsultasPessoa(*this);
    people::forms::MontaLadosPessoa(*this);
    connect(pc, &QTabWidget::currentChanged, this, &TfrmCadastroPessoas::trocaPagina);
    // The binder shows the row itself and keeps what is being typed; the
    // locks come back on top of what it sets.
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int coluna) {
        reaplicaTravas();
        if (coluna < 0)
            registroMudou();
        for (QLineEdit* ed : std::as_const(somenteLeitura_))
            ed->setReadOnly(true);
        atualizaNossaEmpresa();
        AcessoRestrito();
    });
    connect(dsPadrao, &platform::db::DataSource::stateChanged, this, &TfrmCadastroPessoas::estadoMudou);
    people::setTelaCadastroPessoas(this);
    people::forms::LigaVerificacoesDocumento(this);
}

TfrmCadastroPessoas::~TfrmCadastroPessoas()
{
    // The data source outlives this part of the screen by a moment: nothing
    // of it may reach the handlers here any more.
    if (dsPadrao)
        disconnect(dsPadrao, nullptr, this, nullptr);
    grupos_.clear();
    people::setTelaCadastroPessoas(nullptr);
}

QWidget* TfrmCadastroPessoas::montaFicha()
{
    auto* ficha = new QWidget;
    ficha->setObjectName(QStringLiteral("TabSheet1"));
    auto* layout = new QVBoxLayout(ficha);
    auto* form = new QFormLayout;
    Grupo geral;
    geral.nome = QStringLiteral("Dados Gerais");
    geral.pagina = ficha;

    cbTipoPessoa = new QComboBox(ficha);
    cbTipoPessoa->setObjectName(QStringLiteral("cbTipoPessoa"));
    cbTipoPessoa->addItem(QStringLiteral("Física"), QStringLiteral("F"));
    cbTipoPessoa->addItem(QStringLiteral("Jurídica"), QStringLiteral("J"));
    binder_->bind(cbTipoPessoa, QStringLiteral("TP_PESSOA"));
    connect(cbTipoPessoa, &QComboBox::activated, this, &TfrmCadastroPessoas::tipoPessoaMudou);
    form->addRow(QStringLiteral("Tipo:"), cbTipoPessoa);

    DBEdit1 = new QLineEdit(ficha);
    DBEdit1->setMaximumWidth(160);
    DBEdit1->setObjectName(QStringLiteral("DBEdit1"));
    binder_->bind(DBEdit1, QStringLiteral("CD_PESSOA"));
    // The next free code goes into the row being edited; Salvar stores it.
    auto* linhaCodigo = new QHBoxLayout;
    linhaCodigo->addWidget(DBEdit1);
    btnGerarCodigo = botao(QStringLiteral("btnGerarCodigo"), QStringLiteral("Gerar Novo Código"), ficha);
    linhaCodigo->addWidget(btnGerarCodigo);
    linhaCodigo->addStretch();
    form->addRow(QStringLiteral("Código:"), linhaCodigo);
    aoClicar(btnGerarCodigo, [this] {
        DataSet* ds = dsPadrao->dataSet();
        if (!ds || !ds->active())
            return;
        binder_->commitAll();
        QWidget* dialogo = abreTela(QStringLiteral("TfrmGerarCodigoPessoa"));
        if (!dialogo)
            return;
        // The dialog stands over this register, whole inside the main window.
        QWidget* janelaDialogo = dialogo->parentWidget() ? dialogo->parentWidget() : dialogo;
        if (QWidget* area = janelaDialogo->parentWidget()) {
            const QRect registro = janela()->geometry();
            QRect g = janelaDialogo->geometry();
            g.moveCenter(registro.center());
            g.moveLeft(std::clamp(g.left(), 0, std::max(0, area->width() - g.width())));
            g.moveTop(std::clamp(g.top(), 0, std::max(0, area->height() - g.height())));
            janelaDialogo->move(g.topLeft());
        }
        // When it goes, the register takes the focus back in the name, the
        // next thing to type.
        connect(janelaDialogo, &QObject::destroyed, this, [registro = QPointer<TfrmCadastroPessoas>(this)] {
            if (!registro)
                return;
            if (TfrmClassePrincipal* mw = registro->principal())
                if (QMdiSubWindow* sub = registro->subJanela())
                    mw->mdiArea->setActiveSubWindow(sub);
            registro->DBEdit2->setFocus();
        });
    });
    DBEdit2 = new QLineEdit(ficha);
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    binder_->bind(DBEdit2, QStringLiteral("NM_PESSOA"));
    lbNome = new QLabel(QStringLiteral("Nome Completo:"), ficha);
    form->addRow(lbNome, DBEdit2);
    DBEdit3 = new QLineEdit(ficha);
    DBEdit3->setObjectName(QStringLiteral("DBEdit3"));
    binder_->bind(DBEdit3, QStringLiteral("NM_PESQUISA"));
    lbNomeReduzido = new QLabel(QStringLiteral("Nome Reduzido:"), ficha);
    form->addRow(lbNomeReduzido, DBEdit3);
    geral.campos << cbTipoPessoa << DBEdit1 << DBEdit2 << DBEdit3;
    connect(DBEdit1, &QLineEdit::textChanged, this, &TfrmCadastroPessoas::HabilitaBotoesCampoObrigatorio);
    connect(DBEdit1, &QLineEdit::editingFinished, this, &TfrmCadastroPessoas::HabilitaBotoesCampoObrigatorio);
    connect(DBEdit2, &QLineEdit::textChanged, this, &TfrmCadastroPessoas::nomeMudou);
    connect(DBEdit3, &QLineEdit::textChanged, this, &TfrmCadastroPessoas::nomeMudou);
    // The short name proposed from the full name (its first 40 characters)
    // fills the edit: entering it selects the proposal, so what the user
    // types replaces it instead of finding no room left.
    new shared::forms::SelecionaAoEntrar(DBEdit3, [this] {
        return !DBEdit3->isReadOnly() && !DBEdit3->text().isEmpty()
               && DBEdit3->text() == DBEdit2->text().left(DBEdit3->maxLength());
    });
    // The names and the dates side by side: the contacts and addresses below get the height.
    auto* topo = new QHBoxLayout;
    topo->addLayout(form, 1);
    layout->addLayout(topo);

    // Categories in the order of the Tab key.
    auto* caixaCategorias = new QGroupBox(QStringLiteral("Categorias da Pessoa"), ficha);
    auto* cats = new QGridLayout(caixaCategorias);
    int i = 0;
    for (const auto& [campo, texto] : kCategorias) {
        auto* ck = new QCheckBox(QString::fromUtf8(texto), ficha);
        ck->setObjectName(QStringLiteral("ck_") + QString::fromLatin1(campo));
        binder_->bind(ck, QString::fromLatin1(campo));
        cats->addWidget(ck, i / 8, i % 8);
        ++i;
        categorias << ck;
        if (QLatin1String(campo) == QLatin1String("CT_FUNCIONARIO"))
            ckFuncionario_ = ck;
        if (QLatin1String(campo) == QLatin1String("CT_EMPRESA")) {
            // Changes only through the own-company actions.
            ckNossaEmpresa = ck;
            ck->setEnabled(false);
            ck->setToolTip(QStringLiteral("Habilitar/Desabilitar a Nossa Zodurad pela aba 5 Ações"));
        } else {
            geral.campos << ck;
        }
    }
    layout->addWidget(caixaCategorias);

    auto* datas = new QFormLayout;
    auto* dtCadastro = new QLineEdit(ficha);
    dtCadastro->setMaximumWidth(120);
    dtCadastro->setObjectName(QStringLiteral("edtDtCadastro"));
    binder_->bind(dtCadastro, QStringLiteral("DT_CADASTRO"));
    datas->addRow(QStringLiteral("Data Cadastro:"), dtCadastro);
    auto* ativa = new QCheckBox(QStringLiteral("Ativa"), ficha);
    ativa->setObjectName(QStringLiteral("ckAtiva"));
    binder_->bind(ativa, QStringLiteral("ST_ATIVO_INATIVO"));
    auto* selecionada = new QCheckBox(QStringLiteral("Selecionada"), ficha);
    selecionada->setObjectName(QStringLiteral("ckSelecionada"));
    binder_->bind(selecionada, QStringLiteral("ST_SELECIONADO"));
    datas->addRow(ativa, selecionada);
    cbSituacao_ = new QComboBox(ficha);
    cbSituacao_->setObjectName(QStringLiteral("cbSituacao"));
    cbSituacao_->setMinimumContentsLength(30);
    binder_->bind(cbSituacao_, QStringLiteral("ID_ST_PESSOA"));
    combos_.push_back({cbSituacao_, QStringLiteral("IBQ_Situacao")});
    datas->addRow(QStringLiteral("Situação:"), cbSituacao_);
    geral.campos << dtCadastro << ativa << selecionada << cbSituacao_;
    topo->addLayout(datas);

    // The price option belongs to the commercial defaults, where
    // MontaPadroesOperacao places it; the person's post rule stores it.
    cbOpcaoPreco = new QComboBox(ficha);
    cbOpcaoPreco->setObjectName(QStringLiteral("cbOpcaoPreco"));
    cbOpcaoPreco->addItems({QStringLiteral("Usar Preço Normal"), QStringLiteral("Usar Preço Promocional 1"),
                            QStringLiteral("Usar Preço Promocional 2")});
    layout->addWidget(montaPainelContatosEnderecos(), 1);

    // The bottom bar: the person's tasks and occurrences, the quick
    // registration of legal persons, and the unlock of the general data.
    auto* barra = new QHBoxLayout;
    btnTarefas = botao(QStringLiteral("btnTarefas"), QStringLiteral("Tarefas"), ficha);
    btnIncluirTarefa = botao(QStringLiteral("btnIncluirTarefa"), QString(), ficha);
    btnIncluirTarefa->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    btnIncluirTarefa->setToolTip(QStringLiteral("Incluir uma nova Tarefa da Pessoa"));
    BtnOcorrencias = botao(QStringLiteral("BtnOcorrencias"), QStringLiteral("Ocorrências"), ficha);
    BtnIncluirOcorrencia = botao(QStringLiteral("BtnIncluirOcorrencia"), QString(), ficha);
    BtnIncluirOcorrencia->setIcon(style()->standardIcon(QStyle::SP_FileDialogNewFolder));
    BtnIncluirOcorrencia->setToolTip(QStringLiteral("Incluir uma nova Ocorrência da Pessoa"));
    btnInclusaoRapidaPessoa = botao(QStringLiteral("btnInclusaoRapidaPessoa"), QStringLiteral("Inclusão Rápida de PJ"), ficha);
    btnInclusaoRapidaPessoa->setToolTip(QStringLiteral("Inclusão rápida de Pessoas Jurídicas"));
    btnHistoricoCompras = botao(QStringLiteral("btnHistoricoCompras"), QStringLiteral("Histórico de Compras"), ficha);
    btnHistoricoVendas = botao(QStringLiteral("btnHistoricoVendas"), QStringLiteral("Histórico de Vendas"), ficha);
    for (QPushButton* b : {btnTarefas, btnIncluirTarefa, BtnOcorrencias, BtnIncluirOcorrencia, btnHistoricoCompras,
                           btnHistoricoVendas, btnInclusaoRapidaPessoa})
        barra->addWidget(b);
    // The commercial history of the person since 120 days ago; the register
    // waits, off, while the inquiry is open.
    for (QPushButton* b : {btnHistoricoCompras, btnHistoricoVendas})
        aoClicar(b, [this] {
            salvaSeEditando();
            const int id = idPessoa();
            if (id <= 0)
                return;
            auto* historico = shell::forms::abreTela<shell::HistoricoComercial>(QStringLiteral("TfrmConsultarHistoricoMovimento"));
            if (!historico)
                return;
            setEnabled(false);
            connect(dynamic_cast<QObject*>(historico), &QObject::destroyed, this, [this] { setEnabled(true); });
            historico->HistoricoPessoa(id);
        });
    aoClicar(btnTarefas, [this] { tarefas(false); });
    aoClicar(btnIncluirTarefa, [this] { tarefas(true); });
    aoClicar(BtnOcorrencias, [this] { ocorrencias(false); });
    aoClicar(BtnIncluirOcorrencia, [this] { ocorrencias(true); });
    aoClicar(btnInclusaoRapidaPessoa, [this] {
        // A new person without a name yet is given up rather than saved.
        DataSet* ds = dsPadrao->dataSet();
        if (ds && (ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert)) {
            binder_->commitAll();
            if (ds->fieldValue(QStringLiteral("NM_PESSOA")).toString().trimmed().isEmpty())
                principal()->bttCancelar->click();
            else
                salvaSeEditando();
        }
        abreTela(QStringLiteral("TfrmCadastroRapidoPessoa"));
    });
    barra->addStretch();

    btnAlterarDadosGerais = new QPushButton(QStringLiteral("Alterar Dados Gerais"), ficha);
    btnAlterarDadosGerais->setObjectName(QStringLiteral("btnAlterarDadosGerais"));
    geral.btnAlterar = btnAlterarDadosGerais;
    connect(btnAlterarDadosGerais, &QPushButton::clicked, this, [this] { Habilita(QStringLiteral("Dados Gerais"), true); });
    barra->addWidget(btnAlterarDadosGerais);
    layout->addStretch();
    layout->addLayout(barra);
    grupos_.push_back(geral);
    return ficha;
}

QWidget* TfrmCadastroPessoas::montaPagina(const QString& titulo, QStackedWidget*& interno,
                                          const std::vector<std::pair<QString, QStringList>>& grupos)
{
    auto* pagina = new QWidget;
    pagina->setObjectName(titulo);
    auto* layout = new QHBoxLayout(pagina);
    auto* botoes = new QVBoxLayout;
    auto* exclusivos = new QButtonGroup(pagina);
    interno = new QStackedWidget(pagina);
    QStackedWidget* pilha = interno;
    for (const auto& [nome, campos] : grupos) {
        Grupo g;
        g.nome = nome;
        // A group page shows its fields, or a panel that covers them.
        g.pagina = new QWidget;
        g.pagina->setObjectName(nome);
        auto* cobertura = new QStackedLayout(g.pagina);
        // The fields scroll when the group holds more than the screen shows.
        auto* rolagem = new QScrollArea(g.pagina);
        rolagem->setObjectName(nome + QStringLiteral("|rolagem"));
        rolagem->setWidgetResizable(true);
        rolagem->setFrameShape(QFrame::NoFrame);
        g.conteudo = new QWidget;
        rolagem->setWidget(g.conteudo);
        cobertura->addWidget(rolagem);
        auto* form = new QFormLayout(g.conteudo);
        for (const QString& entrada : campos) {
            // "#Title" opens a box of the group's fields under that caption.
            if (entrada.startsWith(QLatin1Char('#'))) {
                auto* titulo = new QLabel(entrada.mid(1), g.conteudo);
                titulo->setObjectName(nome + QStringLiteral("|") + entrada);
                titulo->setStyleSheet(QStringLiteral("font-weight: bold"));
                form->addRow(titulo);
                continue;
            }
            const QStringList partes = entrada.split(QLatin1Char('|'));
            const QString nomeCampo = partes.at(0);
            const QString rotulo = partes.value(1, nomeCampo);
            QWidget* editor = nullptr;
            if (partes.size() > 2) {
                auto* combo = new QComboBox(g.pagina);
                combo->setMinimumContentsLength(30);
                // "codigos:S=Sim;N=Não": a coded column offers its codes, each
                // with its meaning; any other name is a list of dmLookUp.
                if (partes.at(2).startsWith(QLatin1String("codigos:"))) {
                    for (const QString& par : partes.at(2).mid(8).split(QLatin1Char(';'))) {
                        const QString codigo = par.section(QLatin1Char('='), 0, 0);
                        combo->addItem(codigo + QStringLiteral(" - ") + par.section(QLatin1Char('='), 1), codigo);
                    }
                } else {
                    combos_.push_back({combo, partes.at(2)});
                }
                binder_->bind(combo, nomeCampo);
                editor = combo;
                form->addRow(rotulo + QLatin1Char(':'), editor);
            } else if (ehFlag(nomeCampo) && !nomeCampo.startsWith(QLatin1String("CT_C"))) {
                auto* ck = new QCheckBox(rotulo, g.pagina);
                binder_->bind(ck, nomeCampo);
                editor = ck;
                form->addRow(QString(), editor);
            } else {
                auto* ed = new QLineEdit(g.pagina);
                // The CPF / CNPJ shows its mask, takes it or not, and keeps the bare number.
                binder_->bind(ed, nomeCampo,
                              nomeCampo == QLatin1String("NO_CNPJ_CPF") ? platform::ui::TextKind::CpfCnpj
                                                                        : platform::ui::TextKind::Automatic);
                ed->setMaximumWidth(360);
                editor = ed;
                form->addRow(rotulo + QLatin1Char(':'), editor);
            }
            editor->setObjectName(nome + QLatin1Char('|') + nomeCampo);
            g.campos << editor;
        }
        // The documentation of an employee, covered for users outside HR.
        if (nome == QString::fromUtf8(kDocumentacaoPF) || nome == QString::fromUtf8(kDocumentacaoPJ)) {
            auto* painel = new QLabel(QStringLiteral("Acesso Restrito ao RH"), g.pagina);
            painel->setObjectName(nome == QString::fromUtf8(kDocumentacaoPF) ? QStringLiteral("pnAcessoRestritoPF")
                                                                         : QStringLiteral("pnAcessoRestritoPJ"));
            painel->setAlignment(Qt::AlignCenter);
            painel->setAutoFillBackground(true);
            cobertura->addWidget(painel);
            g.painel = painel;
        }
        g.btnAlterar = new QPushButton(QStringLiteral("Alterar ") + nome, g.conteudo);
        g.btnAlterar->setObjectName(QStringLiteral("btnAlterar ") + nome);
        form->addRow(g.btnAlterar);
        connect(g.btnAlterar, &QPushButton::clicked, this, [this, nome = nome] { Habilita(nome, true); });
        pilha->addWidget(g.pagina);
        // Both documentation pages hang on the one "(2A)" button.
        if (nome != QString::fromUtf8(kDocumentacaoPJ)) {
            g.botao = new QToolButton(pagina);
            g.botao->setCheckable(true);
            g.botao->setText(nome == QString::fromUtf8(kDocumentacaoPF) ? QStringLiteral("(2A) Documentação") : nome);
            g.botao->setObjectName(QStringLiteral("btn") + g.botao->text());
            exclusivos->addButton(g.botao);
            botoes->addWidget(g.botao);
            connect(g.botao, &QToolButton::clicked, this, &TfrmCadastroPessoas::SelecionaPageControl);
        } else {
            g.botao = grupos_.back().botao;
        }
        grupos_.push_back(g);
    }
    botoes->addStretch();
    layout->addLayout(botoes);
    layout->addWidget(interno, 1);
    return pagina;
}

TfrmCadastroPessoas::Grupo* TfrmCadastroPessoas::grupo(const QString& nome)
{
    for (auto& g : grupos_)
        if (g.nome == nome)
            return &g;
    return nullptr;
}

bool TfrmCadastroPessoas::usuarioDoRH() const
{
    const TfrmClassePrincipal* mw = principal();
    return mw && mw->contextoLogin().DepartamentoRH == QLatin1String("S");
}

void TfrmCadastroPessoas::Habilita(const QString& nome, bool liberar)
{
    Grupo* g = grupo(nome);
    if (!g)
        return;
    g->desbloqueado = liberar;
    aplicaTrava(*g);
}

void TfrmCadastroPessoas::aplicaTrava(Grupo& g)
{
    const bool liberar = g.desbloqueado;
    for (QWidget* w : g.campos) {
        if (auto* ed = qobject_cast<QLineEdit*>(w)) {
            // Unlocked, an editor takes input again wherever the row does.
            DataSet* ds = dsPadrao ? dsPadrao->dataSet() : nullptr;
            if (!liberar)
                ed->setReadOnly(true);
            else if (!somenteLeitura_.contains(ed))
                ed->setReadOnly(!ds || !ds->active());
            QPalette pal = ed->palette();
            pal.setColor(QPalette::Base, liberar ? QColor(Qt::white) : QColor(Qt::lightGray));
            ed->setPalette(pal);
        } else {
            // Check boxes and combos take no input while locked, and look
            // it, as the locked editors do: grey until the group's button.
            w->setAttribute(Qt::WA_TransparentForMouseEvents, !liberar);
            w->setFocusPolicy(liberar ? Qt::StrongFocus : Qt::NoFocus);
            QPalette pal = w->palette();
            const QPalette normal = QApplication::palette(w);
            for (const QPalette::ColorRole papel : {QPalette::Base, QPalette::Button})
                pal.setColor(papel, liberar ? normal.color(papel) : QColor(Qt::lightGray));
            w->setPalette(pal);
        }
    }
}

// The editors show each row writable or not by the dataset; the locks of
// the groups come on top of that.
void TfrmCadastroPessoas::reaplicaTravas()
{
    for (auto& g : grupos_)
        if (!g.desbloqueado)
            aplicaTrava(g);
}

void TfrmCadastroPessoas::BloqueiaGrupos()
{
    for (const auto& g : grupos_)
        Habilita(g.nome, false);
}

void TfrmCadastroPessoas::Pc_HabiltaBotaoDasAba()
{
    for (const auto& g : grupos_)
        if (g.nome != QLatin1String("Dados Gerais") && g.nome != QLatin1String("(3A) Fornecedor")
            && g.nome != QLatin1String("(3E) Nossa empresa"))
            Habilita(g.nome, true);
}

void TfrmCadastroPessoas::SelecionaPrimeiroGrupo()
{
    QStackedWidget* pilha = pc->currentIndex() == 2 ? pc2 : pc->currentIndex() == 3 ? pc3 : pc->currentIndex() == 4 ? pc4 : nullptr;
    if (!pilha)
        return;
    for (auto& g : grupos_) {
        if (g.botao && pilha->indexOf(g.pagina) >= 0 && g.botao->isEnabled()) {
            pilha->show();
            g.botao->setChecked(true);
            SelecionaPageControl();
            return;
        }
    }
    pilha->hide();
}

void TfrmCadastroPessoas::SelecionaPageControl()
{
    for (auto& g : grupos_) {
        if (!g.botao || !g.botao->isChecked() || g.nome == QString::fromUtf8(kDocumentacaoPJ))
            continue;
        QStackedWidget* pilha = qobject_cast<QStackedWidget*>(g.pagina->parentWidget());
        if (!pilha)
            continue;
        if (g.nome == QString::fromUtf8(kDocumentacaoPF)) {
            DataSet* ds = dsPadrao->dataSet();
            const QString tipo = ds && ds->active() ? ds->fieldValue(QStringLiteral("TP_PESSOA")).toString() : QString();
            // An empty type shows the legal-entity page.
            pilha->setCurrentWidget(tipo == QLatin1String("F") ? g.pagina : grupo(QString::fromUtf8(kDocumentacaoPJ))->pagina);
        } else {
            pilha->setCurrentWidget(g.pagina);
        }
        pilha->show();
    }
}

void TfrmCadastroPessoas::trocaPagina(int indice)
{
    // The record toolbar stays on every page: the groups belong to the same record.
    mostraBotoesBarra(true);
    for (int i = 0; i < pc->count(); ++i)
        shell::defineAbaVisivel(pc, i, i != 1 && indice != 1);
    if (indice >= 2)
        SelecionaPrimeiroGrupo();
}

void TfrmCadastroPessoas::mostraBotoesBarra(bool mostrar)
{
    TfrmClassePrincipal* mw = principal();
    if (!mw)
        return;
    if (mostrar) {
        for (auto& [botao, visivel] : barraOculta_)
            botao->setVisible(visivel);
        barraOculta_.clear();
        return;
    }
    if (!barraOculta_.empty())
        return;
    for (QToolButton* b : {mw->bttAnterior, mw->bttAtualiza, mw->bttCancelar, mw->bttExcluir, mw->bttFechar,
                           mw->bttIncluir, mw->bttMostrarTodos, mw->bttOrdena, mw->bttPesquisa, mw->bttPrimeiro,
                           mw->bttSalvar, mw->bttSeguinte, mw->bttUltimo}) {
        barraOculta_.emplace_back(b, b->isVisibleTo(b->parentWidget()));
        b->setVisible(false);
    }
}

void TfrmCadastroPessoas::cobre(Grupo& g, bool cobrir)
{
    if (!g.painel)
        return;
    auto* cobertura = static_cast<QStackedLayout*>(g.pagina->layout());
    // The fields' scroll area is the layout's first page.
    if (cobrir)
        cobertura->setCurrentWidget(g.painel);
    else
        cobertura->setCurrentIndex(0);
}

void TfrmCadastroPessoas::AcessoRestrito()
{
    DataSet* ds = dsPadrao->dataSet();
    const bool rh = usuarioDoRH();
    const bool oculta = ds && ds->active() && !ds->isEmpty()
                        && people::OcultaDadosFuncionario(rh, ds->fieldValue(QStringLiteral("CT_FUNCIONARIO")).toString());
    for (const char* nome : {kDocumentacaoPF, kDocumentacaoPJ})
        if (Grupo* g = grupo(QString::fromUtf8(nome)))
            cobre(*g, oculta);
    if (ckFuncionario_)
        ckFuncionario_->setEnabled(rh);
    AcessoRestritoPainel(oculta);
    // The grid repaints its hidden cells.
    if (DBGrid1)
        DBGrid1->viewport()->update();
}

void TfrmCadastroPessoas::CarregaLookups()
{
    if (!dmLookUp)
        return;
    for (const auto& c : combos_)
        data::forms::encheListaLookUp(c.combo, c.lista);
    binder_->refresh();
    reaplicaTravas();
}

// The grid shows the register's columns, in their order, under their titles.
void TfrmCadastroPessoas::ajustaGrade()
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !modelo_)
        return;
    for (const auto& [campo, titulo] : kColunasGradePessoas)
        if (*titulo && ds->findFieldDef(QString::fromLatin1(campo)))
            ds->fieldDef(QString::fromLatin1(campo)).displayLabel = QString::fromUtf8(titulo);
    for (const auto& [campo, texto] : kCategorias) {
        const QString nome = nomeCategoria(campo, texto);
        if (auto* ck = findChild<QCheckBox*>(QStringLiteral("ck_") + QLatin1String(campo)))
            ck->setText(nome);
        if (ds->findFieldDef(QString::fromLatin1(campo)))
            ds->fieldDef(QString::fromLatin1(campo)).displayLabel = nome + QStringLiteral(" (S/N)");
    }
    // The situation and the financial group are titled as the firm names them.
    const std::pair<const char*, const char*> nomeados[] = {{"lkSituacao", "Situacao"}, {"lkGrupoEmpresa", "Grupo"}};
    for (const auto& [campo, chave] : nomeados)
        if (ds->findFieldDef(QString::fromLatin1(campo)))
            ds->fieldDef(QString::fromLatin1(campo)).displayLabel = NomeCategoriaPessoa(QString::fromLatin1(chave));
    QHeaderView* cabecalho = DBGrid1->horizontalHeader();
    int destino = 0;
    for (const auto& [campo, titulo] : kColunasGradePessoas) {
        for (int col = 0; col < modelo_->columnCount(); ++col) {
            // By name: the model's columns are the statement's, not the declared fields' order.
            if (modelo_->columnName(col).compare(QLatin1String(campo), Qt::CaseInsensitive) != 0)
                continue;
            cabecalho->moveSection(cabecalho->visualIndex(col), destino++);
            break;
        }
    }
    for (int visual = 0; visual < modelo_->columnCount(); ++visual)
        DBGrid1->setColumnHidden(cabecalho->logicalIndex(visual), visual >= destino);
}

void TfrmCadastroPessoas::atualizaNossaEmpresa()
{
    if (!pnNossaEmpresa)
        return;
    DataSet* ds = dsPadrao->dataSet();
    const bool empresa = ds && ds->active() && ds->fieldValue(QStringLiteral("CT_EMPRESA")).toString() == QLatin1String("S");
    if (auto* g = grupo(QStringLiteral("(3E) Nossa empresa")))
        cobre(*g, !empresa);
    if (auto* g = grupo(QStringLiteral("(3E) Nossa empresa")))
        g->btnAlterar->setEnabled(empresa);
}

void TfrmCadastroPessoas::registroMudou()
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active())
        return;
    const int id = ds->fieldValue(QStringLiteral("ID_PESSOA")).toInt();
    const bool outraPessoa = id != ultimoId_;
    mudancaLabel();
    ajustaDireitoAlterar();
    if (ds->state() == DataSetState::Browse && outraPessoa)
        BloqueiaGrupos();
    ultimoId_ = id;
    AtualizaPainel();
    HabilitaBotoesCampoObrigatorio();
    HabilitaExclusaoApp();
    // The price option shows the person's stored one; while the person is
    // edited it keeps the user's choice, which Salvar stores.
    if (outraPessoa || ds->state() == DataSetState::Browse) {
        const QString opcao = ds->fieldValue(QStringLiteral("CD_OP_PRECO_PRODUTO")).toString();
        cbOpcaoPreco->setCurrentIndex(opcao == QLatin1String("1") ? 1 : opcao == QLatin1String("2") ? 2 : 0);
    }
}

void TfrmCadastroPessoas::estadoMudou()
{
    reaplicaTravas();
    DataSet* ds = dsPadrao->dataSet();
    if (ds && ds->state() == DataSetState::Insert) {
        Habilita(QStringLiteral("Dados Gerais"), true);
        Pc_HabiltaBotaoDasAba();
    } else if (ds && ds->state() == DataSetState::Browse) {
        BloqueiaGrupos();
        ajustaDireitoAlterar();
    }
}

// Without the group's right to change, a person the user inserted while the
// register is open may still be edited.
void TfrmCadastroPessoas::ajustaDireitoAlterar()
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active() || alterarDoGrupo_)
        return;
    alterar = people::PermiteEditarSemDireito(ds->fieldValue(QStringLiteral("ID_PESSOA")).toInt());
}

void TfrmCadastroPessoas::FormCreate()
{
    TfrmCadastroPadrao::FormCreate();
    BloqueiaGrupos();
}

void TfrmCadastroPessoas::FormShow()
{
    iIdPessoas = 0;
    if (DmDezeridi) {
        DmDezeridi->DeclaraCampos();
        NomeDataSet = &DmDezeridi->IBQ_Pessoas;
        // The register's statement: every person, by the short name; the
        // opening mode and the user's restriction narrow it as it opens.
        // The module's own text comes back when the register closes.
        sqlModulo_ = DmDezeridi->IBQ_Pessoas.sql().join(QLatin1Char('\n'));
        if (DmDezeridi->IBQ_Pessoas.active())
            DmDezeridi->IBQ_Pessoas.close();
        DmDezeridi->IBQ_Pessoas.setSql(people::SqlCadastroPessoas());
    }
    const bool ficha = principal() && principal()->it_sConfiguracaoAberturaTela == QLatin1String("FICHA");
    TfrmCadastroPadrao::FormShow();
    if (!PermissaoAcesso)
        return;
    if (ficha)
        pc->setCurrentIndex(0);
    trocaPagina(pc->currentIndex());
    ajustaGrade();
    CarregaLookups();
    CarregaNomesAvaliacao();
    CarregaNomesRotulos();
    mudancaLabel();
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || ds->state() != DataSetState::Insert)
        Habilita(QStringLiteral("Dados Gerais"), false);
    atualizaNossaEmpresa();
    AcessoRestrito();
    people::VerificaRestricoesCredito(idPessoa());
}

void TfrmCadastroPessoas::CarregaNomesRotulos()
{
    // The labels that name a category carry the name the firm gave it; an
    // unnamed one keeps the register's caption.
    using N = shared::CategoryNames;
    struct Rotulo {
        const char* grupo;  // empty: the general data
        const char* campo;
        QString N::*nome;
        const char* prefixo;
    };
    static const Rotulo rotulos[] = {
        {"", "ID_ST_PESSOA", &N::NomeSituacao, ""},
        {"(2D) Perfil Comercial", "ID_GRUPO_EMPRESA", &N::NomeGrupo, ""},
        {"(2F) Comissão de Venda", "ID_REPRESENTANTE", &N::NomeSupervisor, ""},
        {"(2F) Comissão de Venda", "ID_VENDEDOR", &N::NomeCategoriaVendedor, ""},
        {"(2E) Operações Comerciais", "ID_VENDEDOR", &N::NomeCategoriaVendedor, ""},
        {"(2E) Operações Comerciais", "ID_TRANSPORTADORA", &N::NomeCategoriaTransportadora, ""},
        {"(2E) Operações Comerciais", "ID_EMPRESA", &N::NomeCategoriaNossaEmpresa, "Faturar pela "},
    };
    for (const Rotulo& r : rotulos) {
        const QString nome = (shared::categoryNames().*r.nome).trimmed();
        if (nome.isEmpty())
            continue;
        QWidget* editor = nullptr;
        QFormLayout* form = nullptr;
        if (!*r.grupo) {
            editor = cbSituacao_;
            form = editor ? qobject_cast<QFormLayout*>(editor->parentWidget()->layout()) : nullptr;
            if (editor && !form)
                for (QFormLayout* f : editor->parentWidget()->findChildren<QFormLayout*>())
                    if (f->labelForField(editor))
                        form = f;
        } else if (Grupo* g = grupo(QString::fromUtf8(r.grupo))) {
            editor = g->conteudo->findChild<QWidget*>(g->nome + QLatin1Char('|') + QLatin1String(r.campo));
            form = qobject_cast<QFormLayout*>(g->conteudo->layout());
        }
        if (auto* rotulo = editor && form ? qobject_cast<QLabel*>(form->labelForField(editor)) : nullptr)
            rotulo->setText(QString::fromUtf8(r.prefixo) + nome + QLatin1Char(':'));
    }
}

void TfrmCadastroPessoas::CarregaNomesAvaliacao()
{
    Grupo* g = grupo(QStringLiteral("(2D) Perfil Comercial"));
    auto* form = g ? qobject_cast<QFormLayout*>(g->conteudo->layout()) : nullptr;
    if (!form)
        return;
    const QStringList titulos = people::TitulosAvaliacaoPessoa(shared::mainConnection().IBTransaction);
    const char* const campos[] = {"VL_AVALIACAO_1", "VL_AVALIACAO_2", "VL_AVALIACAO_3", "VL_AVALIACAO_GERAL"};
    for (int i = 0; i < 4 && i < titulos.size(); ++i) {
        QWidget* ed = g->conteudo->findChild<QWidget*>(g->nome + QLatin1Char('|') + QLatin1String(campos[i]));
        if (auto* rotulo = ed ? qobject_cast<QLabel*>(form->labelForField(ed)) : nullptr)
            rotulo->setText(titulos.at(i) + QLatin1Char(':'));
    }
}

void TfrmCadastroPessoas::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    alterarDoGrupo_ = alterar;
    // Back from a satellite: the person it worked on, refreshed unless the
    // register was left editing.
    if (iIdPessoas > 0) {
        const int volta = iIdPessoas;
        iIdPessoas = 0;
        if (DataSet* ds = dsPadrao->dataSet(); ds && ds->active()) {
            if (ds->state() == DataSetState::Browse && principal())
                principal()->bttAtualizaClick();
            ds->locate(QStringLiteral("ID_PESSOA"), volta);
        }
    }
    ajustaDireitoAlterar();
    if (PermissaoAcesso) {
        CarregaLookups();
        // The grid's names follow the lists as other screens left them.
        if (DmDezeridi && dmLookUp)
            data::reabreCamposLista(DmDezeridi->IBQ_Pessoas, data::camposListaPessoas());
        AcessoRestrito();
    }
    HabilitaBotoesCampoObrigatorio();
    HabilitaExclusaoApp();
}

bool TfrmCadastroPessoas::FormClose()
{
    if (!TfrmCadastroPadrao::FormClose())
        return false;
    mostraBotoesBarra(true);
    if (TfrmClassePrincipal* mw = principal())
        mw->it_bPermiteEditarEnquantoTelaAberta = false;
    devolveBotoesOutrasTelas();
    if (DmDezeridi && !sqlModulo_.isEmpty()) {
        DmDezeridi->IBQ_Pessoas.close();
        DmDezeridi->IBQ_Pessoas.setSql(sqlModulo_);
    }
    // The edit of the persons inserted here ends with the register.
    people::estadoPessoas().pessoasInseridas.clear();
    return true;
}

void TfrmCadastroPessoas::salvaRegistro()
{
    binder_->commitAll();
    people::SalvaPessoa(*DmDezeridi);
    // The lists of persons on this same register (the customer's seller,
    // carrier, supervisor) offer the person just saved: a seller registered
    // a moment ago is chosen on the next customer without closing the screen.
    if (dmLookUp)
        for (const auto& c : combos_)
            if (dmLookUp->possui(c.lista) && dmLookUp->descricao(c.lista).sql.contains(QLatin1String("cad_pessoa"), Qt::CaseInsensitive))
                data::forms::encheListaLookUp(c.combo, c.lista);
    binder_->refresh();
}

void TfrmCadastroPessoas::voltaPrimeiraPagina() { pc->setCurrentIndex(0); }
bool TfrmCadastroPessoas::alterarDadosGeraisHabilitado() { return btnAlterarDadosGerais->isEnabled(); }
void TfrmCadastroPessoas::alterarDadosGerais() { btnAlterarDadosGerais->click(); }
void TfrmCadastroPessoas::focaNome() { DBEdit2->setFocus(); }
void TfrmCadastroPessoas::focaCodigo() { DBEdit1->setFocus(); }
int TfrmCadastroPessoas::opcaoPreco() { return cbOpcaoPreco->currentIndex(); }

void TfrmCadastroPessoas::mudancaLabel()
{
    DataSet* ds = dsPadrao->dataSet();
    const QString tipo = ds && ds->active() ? ds->fieldValue(QStringLiteral("TP_PESSOA")).toString() : QString();
    if (tipo == QLatin1String("F")) {
        lbNome->setText(QStringLiteral("Nome Completo"));
        lbNomeReduzido->setText(QStringLiteral("Nome Social"));
    } else if (tipo == QLatin1String("J")) {
        lbNome->setText(QStringLiteral("Razão Social"));
        lbNomeReduzido->setText(QStringLiteral("Nome Fantasia"));
    }
}

// --- page "5. Ações" and the buttons of the frame -------------------------------------

namespace {


}  // namespace

QPushButton* TfrmCadastroPessoas::botao(const QString& nome, const QString& texto, QWidget* pai)
{
    return shell::forms::botaoNomeado(nome, texto, pai);
}

void TfrmCadastroPessoas::aoClicar(QAbstractButton* b, std::function<void()> acao)
{
    shell::forms::aoClicar(this, b, std::move(acao));
}

void TfrmCadastroPessoas::habilita(QAbstractButton* b, bool ligar) { shell::forms::habilitaPorDireito(b, ligar); }

QWidget* TfrmCadastroPessoas::montaAcoes()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("tsAcoes"));
    auto* layout = new QGridLayout(pagina);

    auto* cadastro = new QGroupBox(QStringLiteral("Cadastro"), pagina);
    auto* lc = new QVBoxLayout(cadastro);
    btnConsultarLogEvento = botao(QStringLiteral("btnConsultarLogEvento"), QStringLiteral("Consultar Log de Eventos"), pagina);
    btnDuplicar = botao(QStringLiteral("btnDuplicar"), QStringLiteral("Copiar os dados desta Pessoa"), pagina);
    btnCadastro = botao(QStringLiteral("btnCadastro"), QStringLiteral("Imprimir Ficha Cadastral"), pagina);
    btnFichaFinanceira = botao(QStringLiteral("btnFichaFinanceira"), QStringLiteral("Ficha Financeira"), pagina);
    for (QPushButton* b : {btnConsultarLogEvento, btnDuplicar, btnCadastro, btnFichaFinanceira})
        lc->addWidget(b);
    lc->addStretch();
    aoClicar(btnConsultarLogEvento, [this] { consultaLogEventos(); });
    aoClicar(btnDuplicar, [this] {
        salvaSeEditando();
        if (auto* tela = qobject_cast<TfrmDuplicarPessoa*>(abreTela(QStringLiteral("TfrmDuplicarPessoa"))))
            tela->setPessoaAtual(idPessoa());
    });
    aoClicar(btnCadastro, [this] { abreTela(QStringLiteral("TfrmRelCadastroPessoas")); });
    aoClicar(btnFichaFinanceira, [this] { btnFichaFinanceiraClick(); });

    auto* validacao = new QGroupBox(QStringLiteral("Validação do Cadastro"), pagina);
    auto* lv = new QFormLayout(validacao);
    btnValidarNFe = botao(QStringLiteral("btnValidarNFe"), QStringLiteral("Validar o cadastro para NF-e"), pagina);
    btnVerificarCadastroReceitaFederal = botao(QStringLiteral("btnVerificarCadastroReceitaFederal"),
                                               QStringLiteral("Atualizar Cadastro com a Receita Federal"), pagina);
    auto* ultimaRfb = new QLineEdit(validacao);
    ultimaRfb->setObjectName(QStringLiteral("edtUltimaAtualizacaoRFB"));
    ultimaRfb->setMaximumWidth(180);
    binder_->bind(ultimaRfb, QStringLiteral("DH_ULTIMA_ATUALIZACAO_RFB"));
    ultimaRfb->setReadOnly(true);
    somenteLeitura_ << ultimaRfb;
    lv->addRow(btnValidarNFe);
    lv->addRow(btnVerificarCadastroReceitaFederal);
    lv->addRow(QStringLiteral("Última atualização:"), ultimaRfb);
    aoClicar(btnValidarNFe, [this] {
        salvaSeEditando();
        if (idPessoa() > 0 && people::ValidarDadosPessoaNFe(idPessoa(), 1, QString(), true))
            throw platform::SilentAbort{};
    });
    aoClicar(btnVerificarCadastroReceitaFederal, [this] { atualizaCadastroReceita(); });

    auto* administrativas = new QGroupBox(QStringLiteral("Funções Administrativas"), pagina);
    auto* la = new QVBoxLayout(administrativas);
    btnMarcarCategoriaEmpresaPessoa = botao(QStringLiteral("btnMarcarCategoriaEmpresaPessoa"),
                                            QStringLiteral("Atribuir a Categoria Nossa Zodurad para esta pessoa"), pagina);
    btnDesmarcarCategoriaEmpresaPessoa = botao(QStringLiteral("btnDesmarcarCategoriaEmpresaPessoa"),
                                               QStringLiteral("Retirar a Categoria Nossa Zodurad desta pessoa"), pagina);
    la->addWidget(btnMarcarCategoriaEmpresaPessoa);
    la->addWidget(btnDesmarcarCategoriaEmpresaPessoa);
    la->addStretch();
    for (QPushButton* b : {btnMarcarCategoriaEmpresaPessoa, btnDesmarcarCategoriaEmpresaPessoa})
        aoClicar(b, [this, atribuir = b == btnMarcarCategoriaEmpresaPessoa] {
            salvaSeEditando();
            if (idPessoa() > 0)
                people::AlteraCategoriaNossaEmpresa(*dsPadrao->dataSet(), atribuir, [this] { salvaSeEditando(); },
                                                    shared::mainConnection().IBDezeridi);
        });

    auto* app = new QGroupBox(QStringLiteral("APP Força de Vendas"), pagina);
    auto* lp = new QFormLayout(app);
    // The state of the last call in words (lkDescricaoSituacaoApp, the description
    // of ST_SITUACAO_APP's code) beside its returns.
    for (const auto& [campo, rotulo] : {std::pair{"ID_APP_FORCA_VENDA", "ID do APP"},
                                        std::pair{"lkDescricaoSituacaoApp", "Situação no APP"},
                                        std::pair{"DS_RETORNO_API_APP", "Retorno da API"},
                                        std::pair{"DS_MENSAGEM_API_APP", "Mensagem da API"}}) {
        auto* ed = new QLineEdit(app);
        ed->setObjectName(QLatin1String(campo) == QLatin1String("lkDescricaoSituacaoApp")
                              ? QStringLiteral("lkDescricaoSituacaoApp")
                              : QStringLiteral("edt_") + QString::fromLatin1(campo));
        binder_->bind(ed, QString::fromLatin1(campo));
        ed->setReadOnly(true);
        somenteLeitura_ << ed;
        lp->addRow(QString::fromUtf8(rotulo) + QLatin1Char(':'), ed);
    }
    btnAtualizarMensagemAPI = botao(QStringLiteral("btnAtualizarMensagemAPI"), QStringLiteral("Atualizar no APP"), pagina);
    btnExcluirPessoaAPI = botao(QStringLiteral("btnExcluirPessoaAPI"), QStringLiteral("Excluir no APP"), pagina);
    auto* lb = new QHBoxLayout;
    lb->addWidget(btnAtualizarMensagemAPI);
    lb->addWidget(btnExcluirPessoaAPI);
    lb->addStretch();
    lp->addRow(lb);
    // The app's calls record their outcome in the row; the refresh shows it.
    auto apos = [this](void (*acao)(int)) {
        const int id = idPessoa();
        if (id <= 0)
            return;
        auto atualiza = [this, id] {
            if (TfrmClassePrincipal* mw = principal())
                mw->bttAtualizaClick();
            dsPadrao->dataSet()->locate(QStringLiteral("ID_PESSOA"), id);
            HabilitaExclusaoApp();
        };
        try {
            acao(id);
        } catch (const platform::SilentAbort&) {
            throw;
        } catch (...) {
            atualiza();
            throw;
        }
        atualiza();
    };
    aoClicar(btnAtualizarMensagemAPI, [this, apos] {
        salvaSeEditando();
        apos(people::AtualizaPessoaApp);
    });
    aoClicar(btnExcluirPessoaAPI, [apos] { apos(people::ExcluiPessoaApp); });

    layout->addWidget(cadastro, 0, 0);
    layout->addWidget(validacao, 0, 1);
    layout->addWidget(administrativas, 1, 0);
    layout->addWidget(app, 1, 1);
    layout->setRowStretch(2, 1);
    return pagina;
}

int TfrmCadastroPessoas::idPessoa() const
{
    DataSet* ds = dsPadrao ? dsPadrao->dataSet() : nullptr;
    return ds && ds->active() && !ds->isEmpty() ? ds->fieldValue(QStringLiteral("ID_PESSOA")).toInt() : 0;
}

void TfrmCadastroPessoas::salvaSeEditando()
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || (ds->state() != DataSetState::Edit && ds->state() != DataSetState::Insert))
        return;
    TfrmClassePrincipal* mw = principal();
    if (!mw)
        throw platform::SilentAbort{};
    mw->bttSalvar->click();
    // The save was refused (its message is shown): nothing works on a
    // person that is not stored as the user sees it.
    if (ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert)
        throw platform::SilentAbort{};
}

void TfrmCadastroPessoas::rotinaIndisponivel() { shell::forms::AvisaRotinaIndisponivel(); }

void TfrmCadastroPessoas::marcaCategoria(const char* campo)
{
    if (auto* ck = findChild<QCheckBox*>(QStringLiteral("ck_") + QLatin1String(campo)))
        ck->setChecked(true);
}

QWidget* TfrmCadastroPessoas::abreTela(const QString& classe)
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!menu || !shell::formFactory(classe)) {
        rotinaIndisponivel();
        return nullptr;
    }
    return menu->AbreTelaRegistrada(classe);
}

void TfrmCadastroPessoas::btnFichaFinanceiraClick()
{
    salvaSeEditando();
    const int id = idPessoa();
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (id <= 0 || !menu)
        return;
    if (!shell::formFactory(QStringLiteral("TfrmConsultarHistoricoFinanceiro"))) {
        rotinaIndisponivel();
        return;
    }
    if (auto* historico = shell::forms::abreTela<shell::AbertaNaPessoa>(QStringLiteral("TfrmConsultarHistoricoFinanceiro"), "FICHA"))
        historico->abreNaPessoa(id);
}

QWidget* TfrmCadastroPessoas::AbreSatelite(const QString& classe, const QString& procura, bool desabilita)
{
    salvaSeEditando();
    const int id = idPessoa();
    TfrmClassePrincipal* mw = principal();
    if (!mw || !shell::formFactory(classe)) {
        rotinaIndisponivel();
        return nullptr;
    }
    if (!procura.isEmpty())
        mw->ProcuraRegistro = procura;
    mw->mywhere = people::CondicaoPessoa(id);
    if (desabilita)
        setEnabled(false);
    QPointer<TfrmCadastroPessoas> eu(this);
    QWidget* tela = abreTela(classe);
    if (!eu)
        return tela;
    iIdPessoas = id;
    if (!desabilita)
        return tela;
    if (!tela) {
        setEnabled(true);
        return nullptr;
    }
    connect(tela, &QObject::destroyed, this, [this] { setEnabled(true); });
    return tela;
}

void TfrmCadastroPessoas::ocorrencias(bool nova)
{
    const int id = idPessoa();
    if (!nova && ContaOcorrenciasPessoa(id) == 0) {
        platform::ui::showWarning(QStringLiteral("Não existem ocorrências vinculadas a esta pessoa"));
        throw platform::SilentAbort{};
    }
    QWidget* tela = AbreSatelite(QStringLiteral("TfrmRegistroOcorrencias"),
                                 nova ? QStringLiteral("id_ocorrencia,0") : QString(), true);
    // The screen works on this person: it lists the person's occurrences
    // (in the grid) or starts one for the person.
    if (auto* registro = qobject_cast<TfrmRegistroOcorrencias*>(tela))
        registro->AbrePelaPessoa(id, !nova);
}

void TfrmCadastroPessoas::tarefas(bool nova)
{
    const int id = idPessoa();
    if (!nova && ContaTarefasPessoa(id) == 0) {
        platform::ui::showWarning(QStringLiteral("Não existem tarefas vinculadas a esta pessoa"));
        throw platform::SilentAbort{};
    }
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!menu)
        return;
    if (!shell::formFactory(QStringLiteral("TfrmAgendaTarefas"))) {
        rotinaIndisponivel();
        return;
    }
    // An open agenda only comes forward; a new task still takes the person
    // while its person lookup shows "<Nenhuma>".
    const bool aberta = menu->VerificaFormAtivo(QStringLiteral("TfrmAgendaTarefas"), QStringLiteral("frmAgendaTarefas"));
    if (aberta && !nova)
        return;
    menu->setControlPanelVisible(false);
    if (!nova)
        menu->ProcuraRegistro = QStringLiteral("id_pessoa,") + QString::number(id);
    iIdPessoas = id;
    if (auto* agenda = shell::forms::abreTela<TfrmAgendaTarefas>(QStringLiteral("TfrmAgendaTarefas")); agenda && nova)
        agenda->novaTarefaDaPessoa(id);
}

void TfrmCadastroPessoas::consultaLogEventos()
{
    const int id = idPessoa();
    if (id <= 0)
        return;
    // The person table's log, of this person.
    shell::forms::ConsultaLogEventos(2, id);
}

void TfrmCadastroPessoas::atualizaCadastroReceita()
{
    salvaSeEditando();
    const int id = idPessoa();
    if (id <= 0)
        return;
    platform::ui::showInfo(
        QStringLiteral("Esta atualização pode demorar alguns segundos e está sujeita à disponibilidade deste serviço."));
    TfrmClassePrincipal* mw = principal();
    const int status = ConsultarCNPJReceita(id, mw ? mw->codusuario : 0, shared::mainConnection().IBDezeridi);
    const QString mensagem = MensagemConsultaCNPJ(status);
    if (status == CNPJ_ATUALIZADO || status == CNPJ_ATUALIZADO_COM_LOG) {
        // The update may have added cities, a billing address and contacts.
        if (mw)
            mw->bttAtualizaClick();
        dsPadrao->dataSet()->locate(QStringLiteral("ID_PESSOA"), id);
        CarregaLookups();
        if (status == CNPJ_ATUALIZADO)
            platform::ui::showInfo(mensagem);
        else
            platform::ui::messageBox(mensagem, platform::ui::Icon::Error);
        return;
    }
    if (mensagem.isEmpty())
        return;
    platform::ui::messageBox(mensagem, status == CNPJ_JA_ATUALIZADO_HOJE ? platform::ui::Icon::Warning
                                                                                 : platform::ui::Icon::Error);
    throw platform::SilentAbort{};
}

void TfrmCadastroPessoas::HabilitaBotoesCampoObrigatorio()
{
    if (!DBEdit1 || !BtnOcorrencias)
        return;
    const bool nomeada = !DBEdit1->text().isEmpty() && !DBEdit2->text().isEmpty() && !DBEdit3->text().isEmpty();
    for (QPushButton* b : {BtnOcorrencias, BtnIncluirOcorrencia, btnDuplicar, btnIncluirFoto, btnMostrarFoto, btnExcluirFoto,
                           btnTarefas, btnIncluirTarefa, btnHistoricoCompras, btnHistoricoVendas})
        habilita(b, nomeada);
    habilitaFichaCadastral(nomeada);
}

// The record card shows an employee's contacts, addresses and documents:
// outside HR it stays off for an employee, whatever enables the others.
void TfrmCadastroPessoas::habilitaFichaCadastral(bool nomeada)
{
    habilita(btnCadastro, nomeada && !painelRestrito_);
}

// "Incluir Logo / Foto": a JPEG chosen by the user becomes the person's
// photo file, replacing an earlier one.
void TfrmCadastroPessoas::incluiFoto()
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    const QString arquivo = QFileDialog::getOpenFileName(
        this, QStringLiteral("Indique o arquivo de imagem da pessoa"), QString(),
        QStringLiteral("All (*.jpg *.jpeg);;JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)"));
    if (arquivo.isEmpty())
        return;
    const people::ResultadoFoto r = people::IncluiFotoPessoa(ds->fieldValue(QStringLiteral("CD_PESSOA")).toString(),
                                                             QFileInfo(arquivoIni()).absolutePath(), arquivo);
    if (r != people::ResultadoFoto::Gravada)
        platform::ui::showError(people::MensagemFoto(r));
}

// Typing the names: the buttons that need them follow both names.
void TfrmCadastroPessoas::nomeMudou()
{
    if (!BtnOcorrencias)
        return;
    const bool nomeada = !DBEdit2->text().isEmpty() && !DBEdit3->text().isEmpty();
    for (QPushButton* b : {BtnOcorrencias, BtnIncluirOcorrencia, btnDuplicar, btnIncluirFoto, btnMostrarFoto, btnExcluirFoto,
                           btnHistoricoCompras, btnHistoricoVendas})
        habilita(b, nomeada);
    habilitaFichaCadastral(nomeada);
}

// The print and copy of the person wait for the next refresh after a change
// of the person type.
void TfrmCadastroPessoas::tipoPessoaMudou()
{
    btnCadastro->setEnabled(false);
    btnDuplicar->setEnabled(false);
    mudancaLabel();
}

void TfrmCadastroPessoas::HabilitaExclusaoApp()
{
    DataSet* ds = dsPadrao->dataSet();
    const QString situacao = ds && ds->active() && !ds->isEmpty()
                                 ? ds->fieldValue(QStringLiteral("ST_SITUACAO_APP")).toString().trimmed()
                                 : QString();
    habilita(btnExcluirPessoaAPI, !situacao.isEmpty() && situacao != QLatin1String("E"));
}

void TfrmCadastroPessoas::devolveBotoesOutrasTelas()
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!menu)
        return;
    const QString grupo = QString::number(menu->grupousuario);
    for (QWidget* tela : menu->listaFormularios())
        if (auto* espera = dynamic_cast<shell::EsperaCadastroPessoas*>(tela)) {
            if (QAbstractButton* b = espera->botaoCadastroPessoas())
                b->setEnabled(EstadoBotao(grupo, tela->objectName(), b->objectName()));
            tela->setEnabled(true);
            espera->cadastroPessoasFechado();
        }
}


// --- contacts and addresses of the person ----------------------------------------------

namespace {

const char* const kRestritoRH = "Acesso Restrito ao RH";

// Shows the content, or covers it with the HR panel.
QWidget* cobertura(QWidget* conteudo, QWidget*& painel, const QString& nome)
{
    auto* w = new QWidget;
    auto* pilha = new QStackedLayout(w);
    pilha->addWidget(conteudo);
    auto* p = new QLabel(QString::fromUtf8(kRestritoRH), w);
    p->setObjectName(nome);
    p->setAlignment(Qt::AlignCenter);
    p->setAutoFillBackground(true);
    pilha->addWidget(p);
    painel = p;
    return w;
}

// Contact columns: shown in the grid, then the flags below it.
const char* const kColunasContato[] = {"ID_CONTATO_PESSOA", "NM_CONTATO", "NO_FONE", "NM_E_MAIL", "DS_DEPARTAMENTO",
                                       "DS_CARGO", "NM_EMPRESA", "ST_CONTATO_COBRANCA", "ST_CONTATO_COMERCIAL",
                                       "ST_FONE_PRINCIPAL", "ST_FAX_PRINCIPAL", "ST_RECEBEDOR_ENTREGA"};
const char* const kTitulosContato[] = {"Nome Contato", "Fone", "e-mail", "Depto", "Cargo", "Zodurad"};
const char* const kFlagsContato[] = {"Contato Financeiro", "Contato Comercial", "Fone Principal", "Fone 2",
                                     "Recebedor para Entrega"};
// Address columns: the shown edits, then the flags.
const char* const kCamposEndereco[] = {"NM_LOGRADOURO", "DS_NUMERO", "DS_COMPLEMENTO", "NM_BAIRRO", "NO_CEP",
                                       "NM_CIDADE", "SG_ESTADO"};
const std::pair<const char*, const char*> kFlagsEndereco[] = {
    {"ST_FATURA", "Faturamento"},     {"ST_ENTREGA", "Entrega/Prestação"}, {"ST_COBRANCA", "Cobrança"},
    {"ST_CORRESP", "Correspondência"}, {"ST_RESIDENCIAL", "Residêncial"},   {"ST_COMERCIAL", "Comercial"},
    {"ST_CONJUGE", "Cônjuge"}};

}  // namespace

QWidget* TfrmCadastroPessoas::montaPainelContatosEnderecos()
{
    auto* painel = new QWidget;
    painel->setObjectName(QStringLiteral("pnContatosEnderecos"));
    auto* lp = new QHBoxLayout(painel);
    lp->setContentsMargins(0, 0, 0, 0);

    // Contacts
    auto* caixaContatos = new QGroupBox(QStringLiteral("Contatos"));
    auto* lc = new QVBoxLayout(caixaContatos);
    auto* contatos = new QWidget;
    auto* lcc = new QVBoxLayout(contatos);
    lcc->setContentsMargins(0, 0, 0, 0);
    RxDBGrid1 = new QTableWidget(contatos);
    RxDBGrid1->setObjectName(QStringLiteral("RxDBGrid1"));
    RxDBGrid1->setSelectionBehavior(QAbstractItemView::SelectRows);
    RxDBGrid1->setSelectionMode(QAbstractItemView::SingleSelection);
    RxDBGrid1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    RxDBGrid1->setColumnCount(int(std::size(kTitulosContato)));
    QStringList titulos;
    for (const char* t : kTitulosContato)
        titulos << QString::fromUtf8(t);
    RxDBGrid1->setHorizontalHeaderLabels(titulos);
    lcc->addWidget(RxDBGrid1);
    auto* flags = new QHBoxLayout;
    for (const char* t : kFlagsContato) {
        auto* ck = new QCheckBox(QString::fromUtf8(t), contatos);
        ck->setAttribute(Qt::WA_TransparentForMouseEvents);
        ck->setFocusPolicy(Qt::NoFocus);
        flagsContato << ck;
        flags->addWidget(ck);
    }
    lcc->addLayout(flags);
    lc->addWidget(cobertura(contatos, pnRestritoContatos, QStringLiteral("pnAcessoRestritoContatos")), 1);
    auto* bc = new QHBoxLayout;
    BtnContato = botao(QStringLiteral("BtnContato"), QStringLiteral("Incluir (1)"), caixaContatos);
    btnFonesContatos = botao(QStringLiteral("btnFonesContatos"), QStringLiteral("Alterar (1)"), caixaContatos);
    BtnExcluiContato = botao(QStringLiteral("BtnExcluiContato"), QStringLiteral("Excluir (1)"), caixaContatos);
    btnCopiarEmail = botao(QStringLiteral("btnCopiarEmail"), QStringLiteral("Copiar e-mail"), caixaContatos);
    for (QPushButton* b : {BtnContato, btnFonesContatos, BtnExcluiContato, btnCopiarEmail})
        bc->addWidget(b);
    bc->addStretch();
    lblQtdeContato = new QLabel(QStringLiteral("0"), caixaContatos);
    lblQtdeContato->setObjectName(QStringLiteral("lblQtdeContato"));
    bc->addWidget(lblQtdeContato);
    lc->addLayout(bc);
    lp->addWidget(caixaContatos, 3);

    // Addresses, one at a time
    auto* caixaEnderecos = new QGroupBox(QStringLiteral("Endereços"));
    auto* le = new QVBoxLayout(caixaEnderecos);
    auto* enderecos = new QWidget;
    auto* lee = new QFormLayout(enderecos);
    lee->setContentsMargins(0, 0, 0, 0);
    const char* const rotulos[] = {"Endereço", "Número", "Complemento", "Bairro", "CEP", "Cidade", "UF"};
    // Number and complement, and CEP, city and state, share a line.
    const int inicioLinha[] = {1, 1, 0, 1, 1, 0, 0};
    int i = 0;
    QHBoxLayout* linhaEndereco = nullptr;
    for (const char* campo : kCamposEndereco) {
        auto* ed = new QLineEdit(enderecos);
        ed->setObjectName(QStringLiteral("edtEndereco_") + QString::fromLatin1(campo));
        // A display of the current address: it is edited through "Incluir (2)"
        // and "Alterar (2)", so it takes no focus and looks read-only.
        ed->setReadOnly(true);
        ed->setFocusPolicy(Qt::NoFocus);
        QPalette cores = ed->palette();
        cores.setColor(QPalette::Base, cores.color(QPalette::Window));
        ed->setPalette(cores);
        camposEndereco << ed;
        if (inicioLinha[i]) {
            linhaEndereco = new QHBoxLayout;
            lee->addRow(QString::fromUtf8(rotulos[i]), linhaEndereco);
        } else {
            linhaEndereco->addWidget(new QLabel(QString::fromUtf8(rotulos[i]), enderecos));
        }
        linhaEndereco->addWidget(ed, 1);
        ++i;
    }
    auto* fe = new QGridLayout;
    i = 0;
    for (const auto& [campo, texto] : kFlagsEndereco) {
        auto* ck = new QCheckBox(QString::fromUtf8(texto), enderecos);
        ck->setObjectName(QStringLiteral("ckEndereco_") + QString::fromLatin1(campo));
        ck->setAttribute(Qt::WA_TransparentForMouseEvents);
        ck->setFocusPolicy(Qt::NoFocus);
        flagsEndereco << ck;
        fe->addWidget(ck, i / 4, i % 4);
        ++i;
    }
    lee->addRow(fe);
    auto* nav = new QHBoxLayout;
    btnEnderecoAnterior = new QToolButton(enderecos);
    btnEnderecoAnterior->setObjectName(QStringLiteral("btnEnderecoAnterior"));
    btnEnderecoAnterior->setArrowType(Qt::LeftArrow);
    btnEnderecoAnterior->setToolTip(QStringLiteral("Endereço Anterior"));
    btnEnderecoSeguinte = new QToolButton(enderecos);
    btnEnderecoSeguinte->setObjectName(QStringLiteral("btnEnderecoSeguinte"));
    btnEnderecoSeguinte->setArrowType(Qt::RightArrow);
    btnEnderecoSeguinte->setToolTip(QStringLiteral("Endereço Seguinte"));
    lblQtdeEndereco = new QLabel(QStringLiteral("0"), enderecos);
    lblQtdeEndereco->setObjectName(QStringLiteral("lblQtdeEndereco"));
    lblQtdeEndereco2 = new QLabel(QStringLiteral("/0"), enderecos);
    lblQtdeEndereco2->setObjectName(QStringLiteral("lblQtdeEndereco2"));
    nav->addWidget(btnEnderecoAnterior);
    nav->addWidget(btnEnderecoSeguinte);
    nav->addStretch();
    nav->addWidget(lblQtdeEndereco);
    nav->addWidget(lblQtdeEndereco2);
    lee->addRow(nav);
    le->addWidget(cobertura(enderecos, pnRestritoEnderecos, QStringLiteral("pnAcessoRestritoEnderecos")), 1);
    auto* be = new QHBoxLayout;
    BtnEndereco = botao(QStringLiteral("BtnEndereco"), QStringLiteral("Incluir (2)"), caixaEnderecos);
    btnEnderecos = botao(QStringLiteral("btnEnderecos"), QStringLiteral("Alterar (2)"), caixaEnderecos);
    BtnExcluirEndereco = botao(QStringLiteral("BtnExcluirEndereco"), QStringLiteral("Excluir (2)"), caixaEnderecos);
    btnVerMapa = botao(QStringLiteral("btnVerMapa"), QStringLiteral("Ver no Mapa"), caixaEnderecos);
    btnConsultarCidade = botao(QStringLiteral("btnConsultarCidade"), QStringLiteral("..."), caixaEnderecos);
    btnConsultarCidade->setToolTip(QStringLiteral("Consultar Cidade"));
    for (QPushButton* b : {BtnEndereco, btnEnderecos, BtnExcluirEndereco, btnVerMapa, btnConsultarCidade})
        be->addWidget(b);
    be->addStretch();
    le->addLayout(be);
    lp->addWidget(caixaEnderecos, 2);

    connect(RxDBGrid1, &QTableWidget::currentCellChanged, this, [this](int linha) {
        const QVariantList l = contatos_.value(linha);
        for (int f = 0; f < flagsContato.size(); ++f)
            flagsContato[f]->setChecked(l.value(7 + f).toString() == QLatin1String("S"));
        AtualizaBotoes();
    });
    connect(RxDBGrid1, &QTableWidget::cellDoubleClicked, this, [this] {
        if (shell::TagComponente(btnFonesContatos) == 1 && idContatoAtual() != 0 && !painelRestrito_)
            shell::runGuarded([this] { abreContatos(false); });
    });
    connect(btnEnderecoAnterior, &QToolButton::clicked, this, [this] {
        if (linhaEndereco_ > 0)
            MostraEndereco(linhaEndereco_ - 1);
    });
    connect(btnEnderecoSeguinte, &QToolButton::clicked, this, [this] {
        if (linhaEndereco_ + 1 < iqtdEndereco && linhaEndereco_ + 1 < enderecos_.size())
            MostraEndereco(linhaEndereco_ + 1);
    });
    aoClicar(BtnContato, [this] { abreContatos(true); });
    aoClicar(btnFonesContatos, [this] { abreContatos(false); });
    aoClicar(BtnExcluiContato, [this] { excluiContato(); });
    aoClicar(btnCopiarEmail, [this] {
        const QString email = contatos_.value(RxDBGrid1->currentRow()).value(3).toString().trimmed();
        if (email.isEmpty()) {
            platform::ui::showWarning(QStringLiteral("Este contato não tem e-mail cadastrado"));
            return;
        }
        QApplication::clipboard()->setText(email);
    });
    aoClicar(BtnEndereco, [this] { abreEndereco(true); });
    aoClicar(btnEnderecos, [this] { abreEndereco(false); });
    aoClicar(BtnExcluirEndereco, [this] { excluiEndereco(); });
    aoClicar(btnVerMapa, [this] {
        if (idEnderecoAtual() > 0)
            AbreMapaEndereco(idEnderecoAtual(), shared::mainConnection().IBDezeridi);
    });
    aoClicar(btnConsultarCidade, [this] {
        const int cidade = enderecos_.value(linhaEndereco_).value(colunasEndereco_.indexOf(QStringLiteral("ID_CIDADE"))).toInt();
        if (cidade <= 0 || !principal())
            return;
        principal()->ProcuraRegistro = QStringLiteral("id_cidade,") + QString::number(cidade);
        abreTela(QStringLiteral("TfrmCadastroCidades"));
    });
    return painel;
}

void TfrmCadastroPessoas::AtualizaPainel()
{
    const int id = idPessoa();
    const int contatoAntes = idContatoAtual();
    contatos_.clear();
    enderecos_.clear();
    if (id > 0) {
        QStringList colunas;
        for (const char* c : kColunasContato)
            colunas << QString::fromLatin1(c);
        auto& tr = shared::mainConnection().IBTransaction;
        contatos_ = people::ContatosPainelPessoa(tr, id, colunas);
        people::LinhasPainel enderecos = people::EnderecosPainelPessoa(tr, id);
        enderecos_ = std::move(enderecos.linhas);
        colunasEndereco_ = std::move(enderecos.colunas);
    }
    {
        const QSignalBlocker bloqueio(RxDBGrid1);
        RxDBGrid1->setRowCount(int(contatos_.size()));
        for (int r = 0; r < contatos_.size(); ++r)
            for (int c = 0; c < int(std::size(kTitulosContato)); ++c)
                RxDBGrid1->setItem(r, c, new QTableWidgetItem(contatos_[r].value(c + 1).toString()));
        int atual = contatos_.isEmpty() ? -1 : 0;
        for (int r = 0; r < contatos_.size(); ++r)
            if (contatos_[r].value(0).toInt() == contatoAntes)
                atual = r;
        RxDBGrid1->setCurrentCell(atual, atual < 0 ? -1 : 0);
    }
    const QVariantList l = contatos_.value(RxDBGrid1->currentRow());
    for (int f = 0; f < flagsContato.size(); ++f)
        flagsContato[f]->setChecked(l.value(7 + f).toString() == QLatin1String("S"));
    // The counters come from the table, as other workstations left it.
    lblQtdeContato->setText(QString::number(id > 0 ? people::ContaContatosPessoa(id) : 0));
    iqtdEndereco = id > 0 ? people::ContaEnderecosPessoa(id) : 0;
    lblQtdeEndereco2->setText(QStringLiteral("/") + QString::number(iqtdEndereco));
    MostraEndereco(enderecos_.isEmpty() ? -1 : 0);
    AcessoRestritoPainel(painelRestrito_);
}

void TfrmCadastroPessoas::MostraEndereco(int linha)
{
    linhaEndereco_ = linha;
    const QVariantList l = enderecos_.value(linha);
    int i = 0;
    for (const char* campo : kCamposEndereco) {
        QString valor = l.value(colunasEndereco_.indexOf(QString::fromLatin1(campo))).toString().trimmed();
        camposEndereco[i++]->setText(valor);
    }
    i = 0;
    for (const auto& [campo, texto] : kFlagsEndereco)
        flagsEndereco[i++]->setChecked(l.value(colunasEndereco_.indexOf(QString::fromLatin1(campo))).toString()
                                       == QLatin1String("S"));
    lblQtdeEndereco->setText(QString::number(linha < 0 || iqtdEndereco == 0 ? 0 : linha + 1));
    AtualizaBotoes();
}

void TfrmCadastroPessoas::ContaEnderecos()
{
    const int id = idPessoa();
    iqtdEndereco = id > 0 ? people::ContaEnderecosPessoa(id) : 0;
    lblQtdeEndereco->setText(QString::number(iqtdEndereco > 0 ? 1 : 0));
    lblQtdeEndereco2->setText(QStringLiteral("/") + QString::number(iqtdEndereco));
}

int TfrmCadastroPessoas::idContatoAtual() const
{
    return RxDBGrid1 ? contatos_.value(RxDBGrid1->currentRow()).value(0).toInt() : 0;
}

int TfrmCadastroPessoas::idEnderecoAtual() const
{
    return enderecos_.value(linhaEndereco_).value(colunasEndereco_.indexOf(QStringLiteral("ID_END_PESSOA"))).toInt();
}

QString TfrmCadastroPessoas::NomeContatoAtual() const
{
    return RxDBGrid1 ? contatos_.value(RxDBGrid1->currentRow()).value(1).toString() : QString();
}

// The restriction and the buttons: for a user outside HR an employee's
// contacts and addresses are covered and nothing on them is enabled;
// otherwise each button follows its right and whether there is a row for it.
void TfrmCadastroPessoas::AcessoRestritoPainel(bool restrito)
{
    painelRestrito_ = restrito;
    if (!pnRestritoContatos)
        return;
    for (QWidget* p : {pnRestritoContatos, pnRestritoEnderecos}) {
        auto* pilha = static_cast<QStackedLayout*>(p->parentWidget()->layout());
        pilha->setCurrentIndex(restrito ? 1 : 0);
    }
    if (restrito) {
        for (QAbstractButton* b : std::initializer_list<QAbstractButton*>{
                 BtnContato, btnFonesContatos, BtnExcluiContato, btnCopiarEmail, BtnEndereco, btnEnderecos,
                 BtnExcluirEndereco, btnCadastro, btnConsultarCidade, btnVerMapa, btnEnderecoAnterior, btnEnderecoSeguinte})
            if (b)
                b->setEnabled(false);
        return;
    }
    habilita(BtnContato, idPessoa() > 0);
    habilita(BtnEndereco, idPessoa() > 0);
    habilita(btnEnderecoAnterior, true);
    habilita(btnEnderecoSeguinte, true);
    AtualizaBotoes();
    HabilitaBotoesCampoObrigatorio();
}

void TfrmCadastroPessoas::AtualizaBotoes()
{
    if (!btnFonesContatos || painelRestrito_)
        return;
    const bool contato = idContatoAtual() > 0;
    habilita(btnFonesContatos, contato);
    habilita(BtnExcluiContato, contato);
    habilita(btnCopiarEmail, contato);
    const bool endereco = !camposEndereco.value(0)->text().trimmed().isEmpty() && idEnderecoAtual() > 0;
    habilita(btnEnderecos, endereco);
    habilita(BtnExcluirEndereco, endereco);
    habilita(btnVerMapa, endereco);
    habilita(btnConsultarCidade, endereco);
}

void TfrmCadastroPessoas::abreContatos(bool novo)
{
    const QString procura = QStringLiteral("id_contato_pessoa,") + QString::number(novo ? 0 : idContatoAtual());
    QWidget* tela = AbreSatelite(QStringLiteral("TfrmCadastroFonesContatos"), procura, !novo);
    if (tela && novo && DmDezeridi && DmDezeridi->IBQ_FonesContatos.active()
        && DmDezeridi->IBQ_FonesContatos.state() == DataSetState::Browse)
        DmDezeridi->IBQ_FonesContatos.insert();
    if (tela)
        connect(tela, &QObject::destroyed, this, [this] { AtualizaPainel(); });
}

void TfrmCadastroPessoas::abreEndereco(bool novo)
{
    if (!novo) {
        DataSet* ds = dsPadrao->dataSet();
        if (!ds || ds->fieldValue(QStringLiteral("TP_PESSOA")).toString().trimmed().isEmpty())
            return;
    }
    const QString procura = QStringLiteral("id_end_pessoa,") + QString::number(novo ? 0 : idEnderecoAtual());
    QWidget* tela = AbreSatelite(QStringLiteral("TfrmCadastroEnderecoPessoas"), procura, true);
    if (!tela)
        return;
    if (novo && DmDezeridi && DmDezeridi->IBQ_EnderecosPessoas.active()
        && DmDezeridi->IBQ_EnderecosPessoas.state() == DataSetState::Browse)
        DmDezeridi->IBQ_EnderecosPessoas.insert();
    connect(tela, &QObject::destroyed, this, [this] { AtualizaPainel(); });
}

void TfrmCadastroPessoas::excluiContato()
{
    const int id = idContatoAtual();
    if (id <= 0)
        return;
    if (!platform::ui::askYesNo(QStringLiteral("Deseja excluir este contato ?"), platform::ui::No))
        return;
    people::ExcluiContatoPessoa(shared::mainConnection().IBTransaction, id);
    AtualizaPainel();
}

void TfrmCadastroPessoas::excluiEndereco()
{
    const int id = idEnderecoAtual();
    if (id <= 0)
        return;
    if (!platform::ui::askYesNo(QStringLiteral("Deseja excluir este Endereço ?"), platform::ui::No))
        return;
    // Refused (with its message) while documents need the address.
    if (!people::ExcluiEnderecoPessoa(id))
        return;
    AtualizaPainel();
    ContaEnderecos();
    AtualizaBotoes();
}

namespace people::forms {

void installPeopleForms()
{
    shell::registerForm(QStringLiteral("TfrmCadastroPessoas"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroPessoas(parent); });
    shell::registerForm(QStringLiteral("TfrmCadastroEnderecoPessoas"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroEnderecoPessoas(parent); });
    installDialogosPessoa();
    installInformacoesEmpresa();
    installPesquisaPessoaComercio();
    installEnviarSMSCidades();
    installPesquisarCEP();
    shell::registerForm(QStringLiteral("TfrmGerarCodigoPessoa"),
                        [](QWidget* parent) -> QWidget* { return new TfrmGerarCodigoPessoa(parent); });
}

}  // namespace people::forms
