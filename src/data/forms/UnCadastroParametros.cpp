#include "data/forms/UnCadastroParametros.h"

#include "data/UnCadastroParametros.h"
#include "data/UnDmDezeridi.h"
#include "data/UndmLookUp.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/Error.h"
#include "platform/ui/FieldBinder.h"
#include "platform/ui/Messages.h"
#include "shared/UnSegredo.h"
#include "shared/UnSeleciona.h"
#include "shared/UnTexto.h"
#include "shared/UnTutorial.h"
#include "shared/UnWeb.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnRegistroAlteracoesDados.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTabWidget>
#include <QToolButton>
#include <QUrl>
#include <QVBoxLayout>

using platform::db::DataSet;

namespace {

// Where each column sits: "tab|sub-tab|group" (no sub-tab: "tab||group"),
// the column, its caption and its kind: T text, N number, F flag, M memo,
// L a list of the lookup module (lista), O an option list of tab_opcao_tabela
// (lista is its number), R fixed choices ("1=Text;2=Text"), P a folder with
// its "Abrir Pasta (n)" button (lista is n), K a link with its
// "Abrir Link (n)" button (lista is n).
struct CampoParametro {
    const char* lugar;
    const char* coluna;
    const char* rotulo;
    char tipo;
    const char* lista;
};

constexpr CampoParametro kCamposParametros[] = {
    {"1.Dados Gerais|1A. Opções Gerais|Opções para Edição de Dados", "ST_USAR_ENTER",
     "Usar a tecla ENTER para avançar para o próximo campo", 'F', nullptr},
    {"1.Dados Gerais|1A. Opções Gerais|Opções para Edição de Dados", "ST_CONFIRMA_SAIR",
     "Pedir confirmação antes de salvar os dados", 'F', nullptr},
    {"1.Dados Gerais|1A. Opções Gerais|Opções para Busca Rápida", "ST_PESQUISA_EXATA_PESSOA",
     "Pesquisa exata pelo código da pessoa", 'F', nullptr},
    {"1.Dados Gerais|1A. Opções Gerais|Opções para Busca Rápida", "ST_PESQUISA_EXATA_PRODUTO",
     "Pesquisa exata pelo código do produto", 'F', nullptr},
    {"1.Dados Gerais|1A. Opções Gerais|Opções para GED", "NM_PASTA_EDI", "Pasta para GED", 'T', nullptr},
    {"1.Dados Gerais|1A. Opções Gerais|Opções para Eventos Vinculados", "ST_EXIGIR_CADASTRO_EVENTO",
     "Exigir o cadastro dos eventos, para vincular no Financeiro e Operações Comerciais", 'F', nullptr},
    {"1.Dados Gerais|1C. Controle de E-mail|E-mail", "NM_PASTA_EMAIL", "Pasta para controle de e-mail", 'P', "1"},
    {"1.Dados Gerais|1D. Quorvel Assistente|Assistente", "ST_AVISAR_FINANCEIRO_ASSIST",
     "Avisar o financeiro quando houverem pendências financeiras", 'F', nullptr},
    {"1.Dados Gerais|1E. Tarefas|Tarefas", "DS_ACAO_TAREFA_1", "Título da Ação 1", 'T', nullptr},
    {"1.Dados Gerais|1E. Tarefas|Tarefas", "DS_ACAO_TAREFA_2", "Título da Ação 2", 'T', nullptr},
    {"1.Dados Gerais|1E. Tarefas|Tarefas", "DS_ACAO_TAREFA_3", "Título da Ação 3", 'T', nullptr},
    {"1.Dados Gerais|1E. Tarefas|Tarefas", "DS_ACAO_TAREFA_4", "Título da Ação 4", 'T', nullptr},

    {"2.Pessoas|2A. Legendas|Categorias", "NM_CT_CLIENTE", "Cliente", 'T', nullptr},
    {"2.Pessoas|2A. Legendas|Categorias", "NM_CT_FORNECEDOR", "Fornecedor", 'T', nullptr},
    {"2.Pessoas|2A. Legendas|Categorias", "NM_CT_FABRICA", "Fabricante", 'T', nullptr},
    {"2.Pessoas|2A. Legendas|Categorias", "NM_CT_TRANSPORT", "Transportadora", 'T', nullptr},
    {"2.Pessoas|2A. Legendas|Categorias", "NM_CT_EMPRESA", "Nossa Zodurad", 'T', nullptr},
    {"2.Pessoas|2A. Legendas|Categorias", "NM_CT_FUNCIONARIO", "Funcionário", 'T', nullptr},
    {"2.Pessoas|2A. Legendas|Categorias", "NM_CT_REPRESENT", "Vendedor", 'T', nullptr},
    {"2.Pessoas|2A. Legendas|Categorias", "NM_CT_OUTROS", "Motorista", 'T', nullptr},
    {"2.Pessoas|2A. Legendas|Segmentos", "NM_CT_OUTROS_2", "Segmento 1", 'T', nullptr},
    {"2.Pessoas|2A. Legendas|Segmentos", "NM_CT_OUTROS_3", "Segmento 2", 'T', nullptr},
    {"2.Pessoas|2A. Legendas|Segmentos", "NM_CT_OUTROS_4", "Segmento 3", 'T', nullptr},
    {"2.Pessoas|2A. Legendas|Segmentos", "NM_CT_OUTROS_5", "Segmento 4", 'T', nullptr},
    {"2.Pessoas|2A. Legendas|Segmentos", "NM_CT_OUTROS_6", "Segmento 5", 'T', nullptr},
    {"2.Pessoas|2A. Legendas|Segmentos", "NM_CT_OUTROS_7", "Segmento 6", 'T', nullptr},
    {"2.Pessoas|2A. Legendas|Segmentos", "NM_CT_OUTROS_8", "Segmento 7", 'T', nullptr},
    {"2.Pessoas|2A. Legendas|Segmentos", "NM_CT_OUTROS_9", "Segmento 8", 'T', nullptr},
    {"2.Pessoas|2A. Legendas|Outras Legendas", "NM_GR_PESSOA", "Grupo Financeiro", 'T', nullptr},
    {"2.Pessoas|2A. Legendas|Outras Legendas", "NM_ST_PESSOA", "Situação da Pessoa", 'T', nullptr},
    {"2.Pessoas|2B. Links da Internet|Links", "NM_LINK_CONSULTA_CPF", "Consulta CPF", 'K', "1"},
    {"2.Pessoas|2B. Links da Internet|Links", "NM_LINK_CONSULTA_CNPJ", "Consulta CNPJ", 'K', "2"},
    {"2.Pessoas|2B. Links da Internet|Links", "NM_LINK_CONSULTA_IE", "Consulta IE", 'K', "3"},
    {"2.Pessoas|2B. Links da Internet|Links", "NM_LINK_CONSULTA_CCC", "Consulta CCC", 'K', "4"},
    {"2.Pessoas|2B. Links da Internet|Links", "NM_LINK_CONSULTA_SIMEI", "Consulta Simples Nacional SIMEI", 'K', "5"},
    {"2.Pessoas|2B. Links da Internet|Links", "NM_LINK_CONSULTA_SUFRAMA", "Consulta SUFRAMA", 'K', "6"},
    {"2.Pessoas|2B. Links da Internet|Links", "NM_LINK_GOOGLE_MAPS", "Localiza pelo Google Maps", 'K', "7"},
    {"2.Pessoas|2C. Potencial de Vendas|Avaliações", "NM_AVALIACAO_1", "Avaliação 1", 'T', nullptr},
    {"2.Pessoas|2C. Potencial de Vendas|Avaliações", "VL_FATOR_AVALIACAO_1", "Fator da Avaliação 1", 'N', nullptr},
    {"2.Pessoas|2C. Potencial de Vendas|Avaliações", "NM_AVALIACAO_2", "Avaliação 2", 'T', nullptr},
    {"2.Pessoas|2C. Potencial de Vendas|Avaliações", "VL_FATOR_AVALIACAO_2", "Fator da Avaliação 2", 'N', nullptr},
    {"2.Pessoas|2C. Potencial de Vendas|Avaliações", "NM_AVALIACAO_3", "Avaliação 3", 'T', nullptr},
    {"2.Pessoas|2C. Potencial de Vendas|Avaliações", "VL_FATOR_AVALIACAO_3", "Fator da Avaliação 3", 'N', nullptr},
    {"2.Pessoas|2C. Potencial de Vendas|Avaliações", "NM_AVALIACAO_GERAL", "Potencial de Venda", 'T', nullptr},
    {"2.Pessoas|2D. Situação de Crédito|Bloqueio", "TX_BLOQUEIO", "Texto padrão para bloqueio de clientes em lote", 'M',
     nullptr},
    {"2.Pessoas|2E. Diversos|CPF / CNPJ já usado por outra pessoa", "TP_TRATAMENTO_CNPJ_CPF", "Tratamento", 'R',
     "1=Aceita sem avisar;2=Aceita mas avisa;3=Aceita com autorização do administrador;4=Não aceita"},

    {"3. Produtos||Gestão de Estoque", "PO_CUSTO_EXTRA_COMPRA", "Custos Extras nas Compras (%)", 'N', nullptr},
    {"3. Produtos||Gestão de Estoque", "PO_DESPESA_EXTRA_VENDA", "Despesas Extras nas Vendas (%)", 'N', nullptr},
    {"3. Produtos||Gestão de Estoque", "PO_CUSTO_FIXO", "Custo Fixo da Zodurad (%)", 'N', nullptr},
    {"3. Produtos||Gestão de Estoque", "QT_DIAS_COMPRA", "Frequência de Compra (dias)", 'N', nullptr},
    {"3. Produtos||Gestão de Estoque", "QT_DIAS_GIRO", "Sugerir Liquidação para Giro Acima de (dias)", 'N', nullptr},
    {"3. Produtos||Gestão de Estoque", "ID_ETIQUETA_PRODUTO", "Etiqueta do Produto", 'O', "68"},
    {"3. Produtos||Preços e Legendas", "PZ_ATUALIZA_PRECO", "Prazo sugerido para atualização dos preços (dias)", 'N',
     nullptr},
    {"3. Produtos||Preços e Legendas", "PZ_MAX_ATUALIZA_PRECO", "Prazo máximo para atualização dos preços (dias)", 'N',
     nullptr},
    {"3. Produtos||Preços e Legendas", "DS_INDICACAO_FINALIDADE", "Indicação / Finalidade", 'T', nullptr},
    {"3. Produtos||Preços e Legendas", "DS_ESPECIFICACAO_ADICIONAL", "Especificação Adicional", 'T', nullptr},

    {"4. Operações Comerciais|4A. Sugestão de Dados|Sugestão de Dados", "ID_EMPRESA", "Nossa Zodurad", 'L', "IBQ_Empresa"},
    {"4. Operações Comerciais|4A. Sugestão de Dados|Sugestão de Dados", "ID_TP_FRETE", "Tipo de Frete", 'L', "IBQ_Tipo_Frete"},
    {"4. Operações Comerciais|4A. Sugestão de Dados|Sugestão de Dados", "ID_TP_PAGTO", "Forma de Pagto", 'L', "IBQ_TP_Pagto"},
    {"4. Operações Comerciais|4A. Sugestão de Dados|Sugestão de Dados", "ID_PLANO_PAGTO", "Plano de Pagto", 'L',
     "IBQ_PlanoPagamento"},
    {"4. Operações Comerciais|4A. Sugestão de Dados|Sugestão de Dados", "ID_CONTA", "Conta p/ Cobrança", 'L', "IBQ_Conta"},
    {"4. Operações Comerciais|4A. Sugestão de Dados|Sugestão de Dados", "ID_NAT_OPERACAO_SUG_OP_COM", "Natureza de Operação",
     'L', "IBQ_Nat_Operacao"},
    {"4. Operações Comerciais|4A. Sugestão de Dados|Motivos Financeiros", "ID_MOTIVO_PAGO_ANTEC",
     "Motivo financeiro para pago antecipadamente ( Pagto s/ Movimento )", 'L', "IBQ_MOV_FINANC_PAGTO_SM"},
    {"4. Operações Comerciais|4A. Sugestão de Dados|Motivos Financeiros", "ID_MOTIVO_RECEBIDO_ANTEC",
     "Motivo financeiro para recebido antecipadamente ( Recebto s/ Movimento )", 'L', "IBQ_MOV_FINANC_RECBTO_SM"},
    {"4. Operações Comerciais|4A. Sugestão de Dados|Entradas", "ID_APRES_PRODUTO", "Apresentação p/ Entrada", 'L',
     "IBQ_ApresentacaoProduto"},
    {"4. Operações Comerciais|4A. Sugestão de Dados|Entradas", "ID_PADRAO_QUALIDADE", "Padrão p/ Entrada", 'O', "51"},
    {"4. Operações Comerciais|4A. Sugestão de Dados|Entradas", "ST_GRAVA_LOTE_DT_EMISSAO",
     "Gravar Lote das Entradas com a Data de Emissão", 'F', nullptr},
    {"4. Operações Comerciais|4A. Sugestão de Dados|Entradas", "QT_DIAS_ATUALIZA_PRECO",
     "Prazo para atualização do preço de custo (dias)", 'N', nullptr},
    {"4. Operações Comerciais|4B. Outras Opções|Opções", "ST_CONVERTER_PRODUTO_COMPOSTO",
     "Converter os produtos usando a sua composição", 'F', nullptr},
    {"4. Operações Comerciais|4B. Outras Opções|Opções", "ST_CONTROLAR_ESTOQUE_PREVISTO",
     "Controlar o Estoque Previsto (considerando as entradas e saídas pendentes)", 'F', nullptr},
    {"4. Operações Comerciais|4B. Outras Opções|Opções", "ST_DIVIDIR_VENDA_VENDEDOR",
     "Dividir a venda entre os vendedores com meta de venda", 'F', nullptr},
    {"4. Operações Comerciais|4B. Outras Opções|Opções", "ST_VERIFICA_IMPRESSAO1",
     "Na duplicação do documento, não permitir gerar o documento com a segunda sugestão de natureza de operação sem "
     "que o documento da primeira sugestão esteja impresso",
     'F', nullptr},
    {"4. Operações Comerciais|4B. Outras Opções|Comissão de Venda", "TP_BASE_COMISSAO_OUTROS", "Base da comissão", 'R',
     "P=Valor Líquido dos Produtos (% Fixa);C=Valor da Comissão dos Produtos (% Variável)"},
    {"4. Operações Comerciais|4B. Outras Opções|Comissão de Venda", "PO_CREDITO_FAT",
     "Antecipar % do valor da comissão no faturamento", 'N', nullptr},
    {"4. Operações Comerciais|4B. Outras Opções|Comissão de Venda", "PO_COMISSAO_MAX", "Comissão máxima de venda (%)", 'N',
     nullptr},
    {"4. Operações Comerciais|4B. Outras Opções|Comissão de Venda", "ST_COMISSAO_FRETE_DESPESA",
     "Pagar Comissão sobre Frete e Outras Despesas", 'F', nullptr},
    {"4. Operações Comerciais|4B. Outras Opções|Comissão de Venda", "ST_COMISSAO_IPI_ICMSST",
     "Pagar Comissão sobre IPI e ICMS/ST", 'F', nullptr},
    {"4. Operações Comerciais|4B. Outras Opções|Legendas", "DS_SOLICITANTE", "Solicitante", 'T', nullptr},
    {"4. Operações Comerciais|4B. Outras Opções|Legendas", "DS_MODO_SOLICITACAO", "Modo de Solicitação", 'T', nullptr},
    {"4. Operações Comerciais|4B. Outras Opções|Legendas", "DS_SUPERVISOR", "Supervisor", 'T', nullptr},
    {"4. Operações Comerciais|4B. Outras Opções|Opções Financeiras", "ST_AVISO_PENDENCIA_FINANCEIRA",
     "Desabilitar aviso de Pendências Financeiras", 'F', nullptr},
    {"4. Operações Comerciais|4B. Outras Opções|Opções Financeiras", "ST_EXIGIR_PAGTO_DIA_VENDA_CRED",
     "Exigir pagtos em dia para vendas a crédito", 'F', nullptr},

    {"5. Documentos Fiscais|5A. NF-e|NF-e", "ID_FORMATO_IMP_DANFE", "Formato de impressão da DANFE", 'O', "40"},
    {"5. Documentos Fiscais|5A. NF-e|NF-e", "ID_AMBIENTE_NFE", "Ambiente", 'O', "42"},
    {"5. Documentos Fiscais|5A. NF-e|NF-e", "NO_VERSAO_EMISSOR_NFE", "Versão do aplicativo emissor da NF-e", 'T', nullptr},
    {"5. Documentos Fiscais|5A. NF-e|NF-e", "ID_FORMA_EMISSAO_NFE", "Tipo de Emissão", 'O', "41"},
    {"5. Documentos Fiscais|5A. NF-e|NF-e", "QT_HORAS_CANCELAR", "Prazo para cancelamento de NF-e (horas)", 'N', nullptr},
    {"5. Documentos Fiscais|5A. NF-e|NF-e", "NM_CAMINHO_RAIZ_NFE", "Pasta para controle de NF-e", 'P', "2"},
    {"5. Documentos Fiscais|5A. NF-e|NF-e", "ID_FUSO_HORARIO", "Fuso Horário para NF-e", 'O', "77"},
    {"5. Documentos Fiscais|5A. NF-e|NF-e", "NM_SITE_SERVICOS_NFE", "Consultar disponibilidade dos serviços", 'K', "8"},
    {"5. Documentos Fiscais|5A. NF-e|NF-e", "NM_SITE_CONSULTA_NFE", "Consultar NF-e na Receita Estadual", 'K', "9"},
    {"5. Documentos Fiscais|5A. NF-e|Opções", "ST_TAG_VTOTTRIB", "Incluir no XML o Valor Total dos Tributos  (Lei 12.741/2012)",
     'F', nullptr},
    {"5. Documentos Fiscais|5A. NF-e|Opções", "ST_HORARIO_DE_VERAO", "Horário de Verão", 'F', nullptr},
    {"5. Documentos Fiscais|5A. NF-e|Opções", "ST_EXCLUIR_TRANSPORTA_XML",
     "Excluir do XML o grupo de tags do Veículo ( Rejeição 868 )", 'F', nullptr},
    {"5. Documentos Fiscais|5A. NF-e|Opções", "ST_AJUSTE_AUTO_HR_VERAO",
     "Ajustar automaticamente o Horário de Verão pela configuração do Windows", 'F', nullptr},
    {"5. Documentos Fiscais|5A. NF-e|Opções", "ST_ENVIAR_NFE_EMPRESA", "Enviar NF-e com cópia para a Nossa Zodurad", 'F',
     nullptr},
    {"5. Documentos Fiscais|5A. NF-e|Opções", "ST_ENVIAR_NFE_CONTAB", "Enviar NF-e com cópia oculta para a Contabilidade", 'F',
     nullptr},
    {"5. Documentos Fiscais|5A. NF-e|Opções", "ST_ENVIAR_NFE_TRANSP", "Enviar NF-e com cópia oculta para a Transportadora",
     'F', nullptr},
    {"5. Documentos Fiscais|5A. NF-e|Opções", "ST_INCLUIR_USO_PRODUTO_DANFE", "Incluir no DANFE a indicação do uso dos produtos",
     'F', nullptr},
    {"5. Documentos Fiscais|5A. NF-e|Opções", "ST_PERMITIR_NF_DATA_RETROATIVA", "Permitir emissão de NF-e com data retroativa",
     'F', nullptr},
    {"5. Documentos Fiscais|5A. NF-e|Responsável Técnico", "NO_CNPJ_RESP_TEC", "CNPJ", 'T', nullptr},
    {"5. Documentos Fiscais|5A. NF-e|Responsável Técnico", "NM_CONTATO_RESP_TEC", "Contato", 'T', nullptr},
    {"5. Documentos Fiscais|5A. NF-e|Responsável Técnico", "DS_EMAIL_RESP_TEC", "E-mail", 'T', nullptr},
    {"5. Documentos Fiscais|5A. NF-e|Responsável Técnico", "NO_FONE_RESP_TEC", "Telefone", 'T', nullptr},
    {"5. Documentos Fiscais|5B. NFS-e|NFS-e", "QT_HORAS_CANCELAR_NFSE", "Prazo para cancelamento da NFS-e (horas)", 'N',
     nullptr},
    {"5. Documentos Fiscais|5B. NFS-e|NFS-e", "NM_CAMINHO_RAIZ_NFSE", "Pasta para controle de NFS-e", 'P', "3"},
    {"5. Documentos Fiscais|5B. NFS-e|NFS-e", "ID_AMBIENTE_NFSE", "Ambiente", 'O', "42"},
    {"5. Documentos Fiscais|5B. NFS-e|NFS-e", "NO_VERSAO_EMISSOR_NFSE", "Versão do aplicativo emissor da NFS-e", 'T', nullptr},
    {"5. Documentos Fiscais|5C. Importação de XML|Importação de XML", "NM_PASTA_NFE", "Pasta para leitura de XML de NF-e", 'P',
     "4"},
    {"5. Documentos Fiscais|5C. Importação de XML|Importação de XML", "NM_PASTA_CTE", "Pasta para leitura de XML de CT-e", 'P',
     "5"},
    {"5. Documentos Fiscais|5D. MDF-e|MDF-e", "NM_CAMINHO_RAIZ_MDFE", "Pasta para controle de MDF-e", 'P', "6"},
    {"5. Documentos Fiscais|5E. CT-e|CT-e", "NO_VERSAO_EMISSOR_CTE", "Versão do aplicativo emissor da CT-e", 'T', nullptr},
    {"5. Documentos Fiscais|5E. CT-e|CT-e", "ID_FORMATO_IMP_CTE", "Formato de impressão da DANFE", 'O', "40"},
    {"5. Documentos Fiscais|5E. CT-e|CT-e", "ID_AMBIENTE_CTE", "Ambiente", 'O', "42"},
    {"5. Documentos Fiscais|5E. CT-e|CT-e", "ID_FORMA_EMISSAO_CTE", "Tipo de Emissão", 'O', "41"},
    {"5. Documentos Fiscais|5E. CT-e|CT-e", "NM_CAMINHO_RAIZ_CTE", "Pasta para controle de CT-e", 'P', "7"},

    {"6. Financeiro||Renegociação de Contas a Receber", "PO_MULTA", "Multa por Atraso (%)", 'N', nullptr},
    {"6. Financeiro||Renegociação de Contas a Receber", "PO_JUROS", "Juros de Mora (% ao mês)", 'N', nullptr},
    {"6. Financeiro||Renegociação de Contas a Receber", "VL_REEMISSAO_BOLETO", "Taxa para Reemissão de Boleto", 'N', nullptr},
    {"6. Financeiro||Cobrança", "QT_DIAS_REGISTRAR_COB",
     "Aguardar n dias úteis antes de gerar a remessa dos títulos ao Banco", 'N', nullptr},
    {"6. Financeiro||Cobrança", "ST_TITULAR_DIFERENTE_NF", "Não permitir cobrança com C/C de titularidade diferente da NF", 'F',
     nullptr},
    {"6. Financeiro||Cobrança", "ST_VERIFICA_IMPRESSAO2",
     "Não permitir imprimir os boletos sem estarem impressos todos os documentos da Operação Comercial duplicados a "
     "partir do documento de origem",
     'F', nullptr},
    {"6. Financeiro||Cobrança", "ST_VENCTO_CONTA_PAGAR_RECEBER",
     "Ajustar o vencimento de contas a pagar e a receber para um dia útil bancário", 'F', nullptr},
    {"6. Financeiro||Aviso de Vencimento", "DS_ASSUNTO_EMAIL_AVISO_VENCTO", "Assunto do E-mail", 'T', nullptr},

    {"7. Sistemas Externos|7A. PDV|Módulo quorvel PDV 2", "ID_EMPRESA_MT", "Nossa Zodurad", 'L', "IBQ_Empresa"},
    {"7. Sistemas Externos|7A. PDV|Módulo quorvel PDV 2", "ID_OPER_VENDA_MT", "Natureza de Operação", 'L', "IBQ_Nat_Operacao"},
    {"7. Sistemas Externos|7A. PDV|Módulo quorvel PDV 2", "ID_CONSUMIDOR_MT", "Cliente Consumidor Final", 'L', "IBQ_Pessoas"},
    {"7. Sistemas Externos|7A. PDV|Módulo quorvel PDV 2", "ID_TP_PAGTO_MT", "Forma de Pagamento", 'L', "IBQ_TP_Pagto"},
    {"7. Sistemas Externos|7A. PDV|Módulo quorvel PDV 2", "DS_DESPESA1_PDV", "Despesa Extra 1", 'T', nullptr},
    {"7. Sistemas Externos|7A. PDV|Módulo quorvel PDV 2", "PO_DESPESA1_PDV", "% Despesa 1", 'N', nullptr},
    {"7. Sistemas Externos|7A. PDV|Módulo quorvel PDV 2", "DS_DESPESA2_PDV", "Despesa Extra 2", 'T', nullptr},
    {"7. Sistemas Externos|7A. PDV|Módulo quorvel PDV 2", "VL_DESPESA2_PDV", "Valor Despesa 2", 'N', nullptr},
    {"7. Sistemas Externos|7A. PDV|Módulo quorvel PDV", "ST_ALTERAR_PRECO", "Permitir alterar o preço dos Produtos", 'F',
     nullptr},
    {"7. Sistemas Externos|7B. Venda Externa|Sistema de Integração Movel ( RE-DEZ )", "ID_EMPRESA_WSSIM", "Nossa Zodurad", 'L',
     "IBQ_Empresa"},
    {"7. Sistemas Externos|7B. Venda Externa|Sistema de Integração Movel ( RE-DEZ )", "ID_NAT_OPERACAO_WSSIM",
     "Natureza de Operação para Pedido", 'L', "IBQ_Nat_Operacao"},
    {"7. Sistemas Externos|7B. Venda Externa|Sistema de Integração Movel ( RE-DEZ )", "ID_NAT_OPERACAO_WSSIM_BON",
     "Natureza de Operação para Bonificação", 'L', "IBQ_Nat_Operacao"},
    {"7. Sistemas Externos|7B. Venda Externa|Sistema de Integração Movel ( RE-DEZ )", "ID_USUARIO_WSSIM",
     "Usuário Padrão para RE-DEZ", 'L', "IBQ_Usuarios"},
    {"7. Sistemas Externos|7B. Venda Externa|APP Força de Vendas", "ST_SINCRONIZAR_APP_FORCA_VENDA",
     "Ativar sincronização de dados com o APP Força de Vendas", 'F', nullptr},
    {"7. Sistemas Externos|7B. Venda Externa|APP Força de Vendas", "ID_EMPRESA_APP_FORCA_VENDA", "Nossa Zodurad", 'L',
     "IBQ_Empresa"},
    {"7. Sistemas Externos|7B. Venda Externa|APP Força de Vendas", "ID_NAT_OPER_SUG_OP_COM_APP_VEND",
     "Natureza de Operação para Pedido", 'L', "IBQ_Nat_Operacao"},
    {"7. Sistemas Externos|7C. E-Commerce|Loja Virtual", "NM_PASTA_PEDIDO_LOJA", "Pasta para Leitura dos Pedidos", 'P', "8"},
    {"7. Sistemas Externos|7C. E-Commerce|Loja Virtual", "ID_EMPRESA_LOJA", "Nossa Zodurad dos Pedidos", 'L', "IBQ_Empresa"},
    {"7. Sistemas Externos|7C. E-Commerce|Loja Virtual", "ID_NAT_OPERACAO_LOJA", "Natureza de Operação dos Pedidos", 'L',
     "IBQ_Nat_Operacao_Venda"},
    {"7. Sistemas Externos|7C. E-Commerce|Loja Virtual", "ID_VENDEDOR_LOJA", "Vendedor da Loja Virtual", 'L', "IBQ_Vendedor"},
    {"7. Sistemas Externos|7C. E-Commerce|Loja Virtual", "ID_USUARIO_LOJA", "Usuário da Loja Virtual", 'L', "IBQ_Usuarios"},
    {"7. Sistemas Externos|7D. Sistemas BI|Exportação Z2E", "HR_ATUALIZAR_Z2E", "Hora de Execução", 'T', nullptr},
    {"7. Sistemas Externos|7D. Sistemas BI|Exportação Z2E", "ID_MODELO_EXPORTACAO_Z2E", "Modelo de Exportação", 'O', "72"},
    {"7. Sistemas Externos|7D. Sistemas BI|Exportação Z2E", "DT_EXPORTACAO_Z2E", "Exportar as Vendas a partir de", 'T', nullptr},
    {"7. Sistemas Externos|7E. Integração Matriz|Exportação de Operações Diárias", "ST_EXPORTAR_DIARIAMENTE",
     "Executar a exportação diariamente", 'F', nullptr},
    {"7. Sistemas Externos|7E. Integração Matriz|Exportação de Operações Diárias", "DH_ULTIMA_EXPORTACAO",
     "Exportar dados apartir de", 'T', nullptr},
    {"7. Sistemas Externos|7F. CRM / Etiqueta|CRM", "NM_PASTA_ARQUIVO_FTP", "Pasta raiz dos arquivos à serem enviados ao FTP",
     'P', "9"},
    {"7. Sistemas Externos|7F. CRM / Etiqueta|Monitoramento de Etiquetas Argox", "NM_PASTA_LEITURA_ARGOX",
     "Pasta raiz para a geração do arquivo TXT", 'P', "11"},
    {"7. Sistemas Externos|7F. CRM / Etiqueta|FTP do Fabricante", "NM_SERVIDOR_FTP_FAB", "Servidor", 'T', nullptr},
    {"7. Sistemas Externos|7F. CRM / Etiqueta|FTP do Fabricante", "NO_PORTA_FTP_FAB", "Porta", 'N', nullptr},
    {"7. Sistemas Externos|7F. CRM / Etiqueta|FTP do Fabricante", "NM_CONTA_FTP_FAB", "Conta", 'T', nullptr},
    {"7. Sistemas Externos|7G. Balança|Balança", "NM_PASTA_LEITURA_PESO_BALANCA", "Pasta para leitura do arquivo", 'P', "10"},
    {"7. Sistemas Externos|7G. Balança|Balança", "NM_ARQUIVO_PESO_BALANCA", "Arquivo para leitura do peso", 'T', nullptr},
};

const char* const kAbas[] = {"1.Dados Gerais", "2.Pessoas", "3. Produtos", "4. Operações Comerciais",
                             "5. Documentos Fiscais", "6. Financeiro", "7. Sistemas Externos", "8. Controle"};
const char* const kSubAbas[] = {
    "1.Dados Gerais|1A. Opções Gerais", "1.Dados Gerais|1B. Imagens", "1.Dados Gerais|1C. Controle de E-mail",
    "1.Dados Gerais|1D. Quorvel Assistente", "1.Dados Gerais|1E. Tarefas", "2.Pessoas|2A. Legendas",
    "2.Pessoas|2B. Links da Internet", "2.Pessoas|2C. Potencial de Vendas", "2.Pessoas|2D. Situação de Crédito",
    "2.Pessoas|2E. Diversos", "4. Operações Comerciais|4A. Sugestão de Dados", "4. Operações Comerciais|4B. Outras Opções",
    "5. Documentos Fiscais|5A. NF-e", "5. Documentos Fiscais|5B. NFS-e", "5. Documentos Fiscais|5C. Importação de XML",
    "5. Documentos Fiscais|5D. MDF-e", "5. Documentos Fiscais|5E. CT-e", "7. Sistemas Externos|7A. PDV",
    "7. Sistemas Externos|7B. Venda Externa", "7. Sistemas Externos|7C. E-Commerce", "7. Sistemas Externos|7D. Sistemas BI",
    "7. Sistemas Externos|7E. Integração Matriz", "7. Sistemas Externos|7F. CRM / Etiqueta", "7. Sistemas Externos|7G. Balança"};

QWidget* linhaParametro(std::initializer_list<QWidget*> ws)
{
    auto* w = new QWidget;
    auto* l = new QHBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    bool primeiro = true;
    for (QWidget* x : ws) {
        l->addWidget(x, primeiro ? 1 : 0);
        primeiro = false;
    }
    return w;
}

QGroupBox* grupoParametro(QWidget* pagina, const QString& titulo)
{
    for (QGroupBox* g : pagina->findChildren<QGroupBox*>())
        if (g->title() == titulo)
            return g;
    auto* g = new QGroupBox(titulo);
    g->setObjectName(QStringLiteral("gb") + titulo);
    new QFormLayout(g);
    static_cast<QVBoxLayout*>(pagina->layout())->insertWidget(pagina->layout()->count() - 1, g);
    return g;
}

void encheComboParametro(QComboBox* combo, const QList<data::ItemParametro>& itens)
{
    const QSignalBlocker bloqueio(combo);
    combo->clear();
    combo->addItem(QString(), QVariant());
    for (const auto& i : itens)
        combo->addItem(i.texto, i.chave);
}

QList<data::ItemParametro> itensLookUpParametro(const QString& nome)
{
    QList<data::ItemParametro> itens;
    if (!dmLookUp || !dmLookUp->possui(nome))
        return itens;
    const data::ListaLookUp& d = dmLookUp->descricao(nome);
    try {
        DataSet& ds = dmLookUp->Reabre(nome);
        for (ds.first(); !ds.eof(); ds.next())
            itens.append({ds.fieldByName(d.chave).value(), ds.fieldByName(d.exibe).asString()});
    } catch (const platform::db::DatabaseError&) {
        // A list this database lacks stays empty.
    }
    return itens;
}

}  // namespace

TfrmCadastroParametros::TfrmCadastroParametros(QWidget* parent) : TfrmFormPadrao(parent)
{
    setObjectName(QStringLiteral("frmCadastroParametros"));
    setWindowTitle(QStringLiteral("Configurações Gerais"));
    dsParametros = new platform::db::DataSource(this);
    dsParametros->setObjectName(QStringLiteral("dsParametros"));
    if (DmDezeridi)
        dsParametros->setDataSet(&DmDezeridi->IBQ_Parametros);
    binder_ = new platform::ui::FieldBinder(dsParametros, this);

    auto* coluna = new QVBoxLayout(this);
    pcParametros = new QTabWidget(this);
    pcParametros->setObjectName(QStringLiteral("pcParametros"));
    coluna->addWidget(pcParametros, 1);
    btnFechar = shell::forms::botaoNomeado(QStringLiteral("btnFechar"), QStringLiteral("&Fechar"), this);
    auto* rodape = new QHBoxLayout;
    rodape->addStretch();
    rodape->addWidget(btnFechar);
    coluna->addLayout(rodape);
    montaPaginas();
    shell::forms::aoClicar(this, btnFechar, [this] { btnFecharClick(); });
    dsParametros->OnStateChange = [this](platform::db::DataSource&) { ControlesDependentes(); };
    connect(dsParametros, &platform::db::DataSource::dataChanged, this, [this](int coluna) {
        if (coluna < 0 || !carregando_)
            ControlesDependentes();
    });
    resize(1120, 640);
}

TfrmCadastroParametros::~TfrmCadastroParametros() { data::setTelaParametros(nullptr); }

DataSet* TfrmCadastroParametros::parametros() const { return dsParametros->dataSet(); }

void TfrmCadastroParametros::editaParametros()
{
    DataSet* ds = parametros();
    if (ds && ds->active() && !platform::db::editando(*ds))
        ds->edit();
}

QWidget* TfrmCadastroParametros::pagina(const QString& aba, const QString& sub)
{
    const QString chave = aba + QLatin1Char('|') + sub;
    if (QWidget* p = paginas_.value(chave))
        return p;
    auto* conteudo = new QWidget;
    auto* l = new QVBoxLayout(conteudo);
    l->addStretch();
    auto* rolagem = new QScrollArea;
    rolagem->setWidgetResizable(true);
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidget(conteudo);
    QTabWidget* subs = subPaginas.value(aba);
    if (sub.isEmpty()) {
        rolagem->setObjectName(aba);
        pcParametros->addTab(rolagem, aba);
    } else {
        if (!subs) {
            subs = new QTabWidget;
            subs->setObjectName(QStringLiteral("pc") + aba);
            subPaginas.insert(aba, subs);
            pcParametros->addTab(subs, aba);
        }
        rolagem->setObjectName(sub);
        subs->addTab(rolagem, sub);
    }
    paginas_.insert(chave, conteudo);
    return conteudo;
}

void TfrmCadastroParametros::montaPaginas()
{
    // Tabs and sub-tabs in their order.
    for (const char* a : kAbas) {
        const QString aba = QString::fromUtf8(a);
        bool temSub = false;
        for (const char* s : kSubAbas)
            if (QString::fromUtf8(s).startsWith(aba + QLatin1Char('|'))) {
                pagina(aba, QString::fromUtf8(s).section(QLatin1Char('|'), 1));
                temSub = true;
            }
        if (!temSub)
            pagina(aba, QString());
    }
    const DataSet* ds = parametros();
    for (const CampoParametro& c : kCamposParametros) {
        const QStringList lugar = QString::fromUtf8(c.lugar).split(QLatin1Char('|'));
        const QString coluna = QLatin1String(c.coluna);
        if (ds && !ds->fieldDefs().empty() && !ds->findFieldDef(coluna))
            continue;  // a column this database does not have
        QGroupBox* g = grupoParametro(pagina(lugar.at(0), lugar.at(1)), lugar.at(2));
        auto* form = static_cast<QFormLayout*>(g->layout());
        const QString rotulo = QString::fromUtf8(c.rotulo);
        switch (c.tipo) {
        case 'F': {
            auto* ck = new QCheckBox(rotulo, g);
            ck->setObjectName(coluna);
            binder_->bind(ck, coluna);
            form->addRow(ck);
            break;
        }
        case 'M': {
            auto* m = new QPlainTextEdit(g);
            m->setObjectName(coluna);
            m->setTabChangesFocus(true);
            m->setMinimumHeight(120);
            binder_->bind(m, coluna);
            form->addRow(rotulo + QLatin1Char(':'), m);
            break;
        }
        case 'L':
        case 'O':
        case 'R': {
            auto* cb = new QComboBox(g);
            cb->setObjectName(coluna);
            cb->setMinimumContentsLength(30);
            if (c.tipo == 'R') {
                cb->addItem(QString(), QVariant());
                for (const QString& par : QString::fromUtf8(c.lista).split(QLatin1Char(';')))
                    cb->addItem(par.section(QLatin1Char('='), 1), par.section(QLatin1Char('='), 0, 0));
            } else {
                listas_.append({cb, c.tipo == 'O' ? QStringLiteral("#") + QLatin1String(c.lista) : QLatin1String(c.lista)});
            }
            binder_->bind(cb, coluna);
            form->addRow(rotulo + QLatin1Char(':'), cb);
            break;
        }
        default: {
            auto* ed = new QLineEdit(g);
            ed->setObjectName(coluna);
            // Folders and files are never cut to their column: a longer one
            // is refused where it is typed or picked.
            const bool caminho = c.tipo == 'P' || coluna.startsWith(QLatin1String("NM_PASTA_"))
                                 || coluna.startsWith(QLatin1String("NM_CAMINHO_")) || coluna.startsWith(QLatin1String("NM_ARQUIVO_"));
            binder_->bind(ed, coluna, caminho ? platform::ui::TextKind::Path : platform::ui::TextKind::Automatic);
            if (c.tipo == 'P' || c.tipo == 'K') {
                const QString n = QLatin1String(c.lista);
                auto* b = shell::forms::botaoNomeado(
                    (c.tipo == 'P' ? QStringLiteral("btnAbrirPasta") : QStringLiteral("btnAbrirLink")) + n,
                    c.tipo == 'P' ? QStringLiteral("...") : QStringLiteral("Abrir"), g);
                b->setToolTip((c.tipo == 'P' ? QStringLiteral("Abrir Pasta (") : QStringLiteral("Abrir Link (")) + n
                              + QLatin1Char(')'));
                QWidget* linha = linhaParametro({ed, b});
                form->addRow(rotulo + QLatin1Char(':'), linha);
                // The caption names the editor (in its refusals too), not the row.
                if (auto* legenda = qobject_cast<QLabel*>(form->labelForField(linha)))
                    legenda->setBuddy(ed);
                if (c.tipo == 'P') {
                    const char* col = c.coluna;
                    const QString titulo = n == QLatin1String("10") ? QStringLiteral("Selecione a pasta para leitura do arquivo")
                                                                    : QStringLiteral("Selecionar pasta");
                    shell::forms::aoClicar(this, b, [this, col, titulo] { escolhePasta(col, titulo); });
                } else {
                    shell::forms::aoClicar(this, b, [this, ed] {
                        // Only web pages open from here.
                        binder_->commitAll();
                        data::AbreLinkParametro(ed->text());
                    });
                }
            } else {
                form->addRow(rotulo + QLatin1Char(':'), ed);
            }
            break;
        }
        }
    }

    // 1A: the GED place.
    if (QGroupBox* g = grupoParametro(pagina(QStringLiteral("1.Dados Gerais"), QStringLiteral("1A. Opções Gerais")),
                                      QStringLiteral("Opções para GED"))) {
        BitBtn19 = shell::forms::botaoNomeado(QStringLiteral("BitBtn19"), QStringLiteral("Capturar LInk da Pasta GED"), g);
        BitBtn2 = shell::forms::botaoNomeado(QStringLiteral("BitBtn2"), QStringLiteral("Selecionar a Pasta GED"), g);
        BitBtn35 = shell::forms::botaoNomeado(QStringLiteral("BitBtn35"), QStringLiteral("Desativar"), g);
        BitBtn35->setToolTip(QStringLiteral("Desativar pasta GED"));
        btnAbrirPastaGED = shell::forms::botaoNomeado(QStringLiteral("btnAbrirPastaGED"), QStringLiteral("Abrir pasta GED"), g);
        static_cast<QFormLayout*>(g->layout())->addRow(linhaParametro({BitBtn19, BitBtn2, BitBtn35, btnAbrirPastaGED}));
        shell::forms::aoClicar(this, BitBtn19, [this] {
            DataSet* ds = parametros();
            if (!ds)
                return;
            data::CapturaLinkGED(*ds, QApplication::clipboard()->text());
            if (TfrmClassePrincipal* mw = principal())
                mw->bttSalvarClick();
            ControlesDependentes();
        });
        shell::forms::aoClicar(this, BitBtn2, [this] {
            escolhePasta("NM_PASTA_EDI", QStringLiteral("Selecionar pasta"));
            ControlesDependentes();
        });
        shell::forms::aoClicar(this, BitBtn35, [this] {
            editaParametros();
            if (DataSet* ds = parametros(); ds && platform::db::editando(*ds))
                poe(*ds, "NM_PASTA_EDI", QString());
            if (TfrmClassePrincipal* mw = principal())
                mw->bttSalvarClick();
            ControlesDependentes();
        });
        shell::forms::aoClicar(this, btnAbrirPastaGED, [this] {
            if (DataSet* ds = parametros())
                data::AbrePastaGED(txt(*ds, "NM_PASTA_EDI"));
        });
    }

    // 1B: the pictures.
    {
        QWidget* p = pagina(QStringLiteral("1.Dados Gerais"), QStringLiteral("1B. Imagens"));
        QGroupBox* logo = grupoParametro(p, QStringLiteral("Logo Marca"));
        imgLogo = new QLabel(logo);
        imgLogo->setObjectName(QStringLiteral("imgLogo"));
        imgLogo->setFixedSize(240, 120);
        imgLogo->setFrameShape(QFrame::Box);
        imgLogo->setAlignment(Qt::AlignCenter);
        btnSelecionar = shell::forms::botaoNomeado(QStringLiteral("btnSelecionar"), QStringLiteral("Selecionar Logo Marca"), logo);
        static_cast<QFormLayout*>(logo->layout())->addRow(linhaParametro({imgLogo, btnSelecionar}));
        QGroupBox* cartao = grupoParametro(p, QStringLiteral("Imagem para Cartão de Identificação"));
        imgCarteirinha = new QLabel(cartao);
        imgCarteirinha->setObjectName(QStringLiteral("imgCarteirinha"));
        imgCarteirinha->setFixedSize(240, 120);
        imgCarteirinha->setFrameShape(QFrame::Box);
        imgCarteirinha->setAlignment(Qt::AlignCenter);
        BitBtn1 = shell::forms::botaoNomeado(QStringLiteral("BitBtn1"), QStringLiteral("Selecionar Imagem"), cartao);
        static_cast<QFormLayout*>(cartao->layout())->addRow(linhaParametro({imgCarteirinha, BitBtn1}));
        shell::forms::aoClicar(this, btnSelecionar, [this] {
            escolheImagem("LOGO_EMPRESA", QStringLiteral("Selecione a Logomarca da Zodurad"),
                          QStringLiteral("JPEG Image File (*.jpg);;JPEG Image File (*.jpeg)"));
        });
        shell::forms::aoClicar(this, BitBtn1, [this] {
            escolheImagem("IMAGEM_CARTEIRINHA", QStringLiteral("Selecione a Imagem para as Carteirinhas"),
                          QStringLiteral("Arquivos jpg (*.jpg)"));
        });
    }

    // 1C: the boleto e-mail text.
    {
        QGroupBox* g = grupoParametro(pagina(QStringLiteral("1.Dados Gerais"), QStringLiteral("1C. Controle de E-mail")),
                                      QStringLiteral("E-mail"));
        auto* b = shell::forms::botaoNomeado(QStringLiteral("btEditar"), QStringLiteral("Editar Texto do E-mail"), g);
        static_cast<QFormLayout*>(g->layout())->addRow(b);
        shell::forms::aoClicar(this, b, [this] { textoEmail(QStringLiteral("Email Boletos.txt")); });
    }

    // 2A: the group's caption follows the installation's name for it.
    if (auto* ed = findChild<QLineEdit*>(QStringLiteral("NM_GR_PESSOA")))
        if (auto* form = qobject_cast<QFormLayout*>(ed->parentWidget()->layout()))
            lblGrupoPessoa = qobject_cast<QLabel*>(form->labelForField(ed));

    // 2D: the day counters, kept apart until the close.
    {
        QGroupBox* g = grupoParametro(pagina(QStringLiteral("2.Pessoas"), QStringLiteral("2D. Situação de Crédito")),
                                      QStringLiteral("Crédito"));
        spAtrasoCredito = new QSpinBox(g);
        spAtrasoCredito->setObjectName(QStringLiteral("spAtrasoCredito"));
        spValidarCredito = new QSpinBox(g);
        spValidarCredito->setObjectName(QStringLiteral("spValidarCredito"));
        for (QSpinBox* s : {spAtrasoCredito, spValidarCredito}) {
            s->setRange(0, 9999);
            s->setMinimumWidth(90);
            connect(s, &QSpinBox::valueChanged, this, [this] {
                if (!carregando_)
                    editaParametros();
            });
        }
        auto* form = static_cast<QFormLayout*>(g->layout());
        form->addRow(QStringLiteral("Atraso máximo para bloqueio automático do crédito dos clientes:"),
                     linhaParametro({spAtrasoCredito, new QLabel(QStringLiteral("dias"))}));
        form->addRow(QStringLiteral("Validar o Limite de Crédito do Cliente a cada"),
                     linhaParametro({spValidarCredito,
                                     new QLabel(QStringLiteral("dias. Deixe zero para não validar."))}));
    }

    // 3: the decimal places.
    {
        QGroupBox* g = grupoParametro(pagina(QStringLiteral("3. Produtos"), QString()), QStringLiteral(" Formato de Apresentação"));
        auto* form = static_cast<QFormLayout*>(g->layout());
        auto casas = [this, g, form](const char* nome, const QString& rotulo, const char* setas, QToolButton*& acima,
                                     QToolButton*& abaixo, int qual) {
            auto* ed = new QLineEdit(g);
            ed->setObjectName(QLatin1String(nome));
            ed->setReadOnly(true);
            ed->setFocusPolicy(Qt::NoFocus);
            ed->setMaximumWidth(60);
            acima = new QToolButton(g);
            acima->setObjectName(QLatin1String(setas) + QStringLiteral("Up"));
            acima->setArrowType(Qt::UpArrow);
            abaixo = new QToolButton(g);
            abaixo->setObjectName(QLatin1String(setas) + QStringLiteral("Down"));
            abaixo->setArrowType(Qt::DownArrow);
            form->addRow(rotulo, linhaParametro({ed, acima, abaixo, new QLabel(QStringLiteral("decimais"))}));
            connect(acima, &QToolButton::clicked, this, [this, qual] { passoCasas(qual, +1); });
            connect(abaixo, &QToolButton::clicked, this, [this, qual] { passoCasas(qual, -1); });
            return ed;
        };
        edtCasasPreco = casas("edtCasasPreco", QStringLiteral("Preço Unitário:"), "SpinButton1", SpinButton1Up, SpinButton1Down, 0);
        edtCasasQuantidade =
            casas("edtCasasQuantidade", QStringLiteral("Qtde p/ Produtos:"), "SpinButton2", SpinButton2Up, SpinButton2Down, 1);
        edtCasasServico =
            casas("edtCasasServico", QStringLiteral("Qtde p/ Serviços:"), "SpinButton3", SpinButton3Up, SpinButton3Down, 2);
    }

    // 4A: the own company posts at once; the operation types by search.
    lkEmpresa = findChild<QComboBox*>(QStringLiteral("ID_EMPRESA"));
    if (lkEmpresa)
        connect(lkEmpresa, &QComboBox::activated, this, [this] {
            // The company is posted at once (saved with the rest at the close).
            if (DataSet* ds = parametros(); ds && platform::db::editando(*ds)) {
                try {
                    binder_->commitAll();
                    ds->post();
                } catch (const platform::SilentAbort&) {
                }
            }
        });
    auto pesquisaNatureza = [this](const char* nome, const char* coluna, const QString& dica) {
        QComboBox* cb = findChild<QComboBox*>(QLatin1String(coluna));
        if (!cb)
            return;
        auto* b = shell::forms::botaoNomeado(QLatin1String(nome), QStringLiteral("..."), cb->parentWidget());
        b->setToolTip(dica);
        auto* form = qobject_cast<QFormLayout*>(cb->parentWidget()->layout());
        int linha = -1;
        QFormLayout::ItemRole papel;
        form->getWidgetPosition(cb, &linha, &papel);
        QString rotulo;
        if (auto* l = qobject_cast<QLabel*>(form->labelForField(cb)))
            rotulo = l->text();
        const QFormLayout::TakeRowResult tirada = form->takeRow(linha);
        if (tirada.labelItem) {
            delete tirada.labelItem->widget();
            delete tirada.labelItem;
        }
        delete tirada.fieldItem;
        form->insertRow(linha, rotulo, linhaParametro({cb, b}));
        shell::forms::aoClicar(this, b, [this, coluna] {
            const int id = SelecionaNaturezaOperacao();
            if (id <= 0)
                return;
            editaParametros();
            if (DataSet* ds = parametros())
                poe(*ds, coluna, id);
        });
    };
    pesquisaNatureza("btnPesquisarNaturezaOperacao", "ID_NAT_OPERACAO_SUG_OP_COM",
                     QStringLiteral("Pesquisar Natureza de Operacao"));

    // 5A: the emission type goes to the transmitter.
    RxDBLookupCombo15 = findChild<QComboBox*>(QStringLiteral("ID_FORMA_EMISSAO_NFE"));
    if (RxDBLookupCombo15)
        connect(RxDBLookupCombo15, &QComboBox::activated, this, [this] {
            DataSet* ds = parametros();
            if (!ds)
                return;
            binder_->commitAll();
            data::TipoEmissaoNFeMudou(txt(*ds, "NM_CAMINHO_RAIZ_NFE"), RxDBLookupCombo15->currentText(),
                                      RxDBLookupCombo15->currentData().toInt());
        });

    // 6: the due-date notice.
    {
        QGroupBox* g = grupoParametro(pagina(QStringLiteral("6. Financeiro"), QString()), QStringLiteral("Aviso de Vencimento"));
        auto* form = static_cast<QFormLayout*>(g->layout());
        ckbEnviarEmailAvisoVencto = new QCheckBox(QStringLiteral("Enviar E-mail com aviso de vencimento aos clientes, diariamente às "), g);
        ckbEnviarEmailAvisoVencto->setObjectName(QStringLiteral("ST_ENVIAR_EMAIL_AVISO_VENCTO"));
        edtHoraAvisoVencto = new QLineEdit(g);
        edtHoraAvisoVencto->setObjectName(QStringLiteral("HR_ENVIAR_EMAIL_VENCTO"));
        edtHoraAvisoVencto->setMaximumWidth(90);
        edtDiasAvisoVencto = new QLineEdit(g);
        edtDiasAvisoVencto->setObjectName(QStringLiteral("QT_DIAS_ENVIAR_EMAIL_VENCTO"));
        edtDiasAvisoVencto->setMaximumWidth(60);
        binder_->bind(ckbEnviarEmailAvisoVencto, QStringLiteral("ST_ENVIAR_EMAIL_AVISO_VENCTO"));
        binder_->bind(edtHoraAvisoVencto, QStringLiteral("HR_ENVIAR_EMAIL_VENCTO"));
        binder_->bind(edtDiasAvisoVencto, QStringLiteral("QT_DIAS_ENVIAR_EMAIL_VENCTO"));
        form->insertRow(0, ckbEnviarEmailAvisoVencto);
        form->insertRow(1, linhaParametro({edtHoraAvisoVencto, new QLabel(QStringLiteral("h, com ")), edtDiasAvisoVencto,
                                           new QLabel(QStringLiteral("dias úteis de antecedência do vencimento."))}));
        lblUltimoAviso = new QLabel(data::TextoUltimoAvisoVencimento(QDate()), g);
        lblUltimoAviso->setObjectName(QStringLiteral("lblUltimoAviso"));
        form->addRow(lblUltimoAviso);
        auto* aviso = shell::forms::botaoNomeado(QStringLiteral("btnEditarTextoEmailAvisoVencto"),
                                                 QStringLiteral("Editar Texto do Aviso"), g);
        auto* manual = shell::forms::botaoNomeado(QStringLiteral("BitBtn3"), QStringLiteral("Manual de Instruções"), g);
        form->addRow(linhaParametro({aviso, manual}));
        connect(ckbEnviarEmailAvisoVencto, &QCheckBox::clicked, this, [this] { avisoVencimento(); });
        shell::forms::aoClicar(this, aviso, [this] { textoEmail(QStringLiteral("Email Aviso.txt")); });
        shell::forms::aoClicar(this, manual, [] { AbreTutorialFormulario(QStringLiteral("frmCadastroParametros"), 1); });
    }

    // 7B: the app's settings, with its token.
    DBCheckBox28 = findChild<QCheckBox*>(QStringLiteral("ST_SINCRONIZAR_APP_FORCA_VENDA"));
    lkEmpresaApp = findChild<QComboBox*>(QStringLiteral("ID_EMPRESA_APP_FORCA_VENDA"));
    if (lkEmpresaApp) {
        auto* form = qobject_cast<QFormLayout*>(lkEmpresaApp->parentWidget()->layout());
        edtTokenApp = new QLineEdit(lkEmpresaApp->parentWidget());
        edtTokenApp->setObjectName(QStringLiteral("edtTokenApp"));
        edtTokenApp->setEchoMode(QLineEdit::Password);
        form->addRow(QStringLiteral("Token da Zodurad:"), edtTokenApp);
        connect(edtTokenApp, &QLineEdit::textEdited, this, [this](const QString& texto) {
            editaParametros();
            if (DataSet* ds = parametros(); ds && platform::db::editando(*ds))
                poe(*ds, "DS_TOKEN_APP_FORCA_VENDA", texto);
        });
    }
    if (DBCheckBox28)
        connect(DBCheckBox28, &QCheckBox::clicked, this, [this] { ControlesDependentes(); });
    pesquisaNatureza("btnPesquisarNaturezaAppForcaVenda", "ID_NAT_OPER_SUG_OP_COM_APP_VEND",
                     QStringLiteral("Pesquisar Natureza de Operacao (2)"));
    // 7F: the factory FTP password.
    if (auto* conta = findChild<QLineEdit*>(QStringLiteral("NM_CONTA_FTP_FAB"))) {
        auto* form = qobject_cast<QFormLayout*>(conta->parentWidget()->layout());
        edtSenhaFtp = new QLineEdit(conta->parentWidget());
        edtSenhaFtp->setObjectName(QStringLiteral("edtSenhaFtp"));
        edtSenhaFtp->setEchoMode(QLineEdit::Password);
        form->addRow(QStringLiteral("Senha:"), edtSenhaFtp);
        connect(edtSenhaFtp, &QLineEdit::textEdited, this, [this](const QString& texto) {
            editaParametros();
            if (DataSet* ds = parametros(); ds && platform::db::editando(*ds))
                poe(*ds, "DS_SENHA_FTP_FAB", texto);
        });
    }

    // 5A: the technician's CSRT tokens, kept encrypted like the other
    // secrets handed to a server.
    if (auto* fone = findChild<QLineEdit*>(QStringLiteral("NO_FONE_RESP_TEC"))) {
        auto* form = qobject_cast<QFormLayout*>(fone->parentWidget()->layout());
        const std::pair<QLineEdit**, std::pair<const char*, const char*>> tokens[] = {
            {&edtCsrtProducao, {"edtCsrtProducao", "DS_CSRT_PRODUCAO"}},
            {&edtCsrtHomologacao, {"edtCsrtHomologacao", "DS_CSRT_HOMOLOGACAO"}}};
        for (const auto& [edit, nomes] : tokens) {
            *edit = new QLineEdit(fone->parentWidget());
            (*edit)->setObjectName(QLatin1String(nomes.first));
            (*edit)->setEchoMode(QLineEdit::Password);
            form->addRow(*edit == edtCsrtProducao ? QStringLiteral("CSRT (Produção):") : QStringLiteral("CSRT (Homologação):"),
                         *edit);
            const char* coluna = nomes.second;
            connect(*edit, &QLineEdit::textEdited, this, [this, coluna](const QString& texto) {
                editaParametros();
                if (DataSet* ds = parametros(); ds && platform::db::editando(*ds))
                    poe(*ds, coluna, texto);
            });
        }
    }

    // 5C: the access token of the DI conversion service (the import
    // declaration capture), kept encrypted.
    {
        QGroupBox* g = grupoParametro(pagina(QStringLiteral("5. Documentos Fiscais"), QStringLiteral("5C. Importação de XML")),
                                      QStringLiteral("Conversão da DI"));
        edtTokenServicoDI = new QLineEdit(g);
        edtTokenServicoDI->setObjectName(QStringLiteral("edtTokenServicoDI"));
        edtTokenServicoDI->setEchoMode(QLineEdit::Password);
        static_cast<QFormLayout*>(g->layout())->addRow(QStringLiteral("Token de acesso:"), edtTokenServicoDI);
        connect(edtTokenServicoDI, &QLineEdit::textEdited, this, [this](const QString& texto) {
            editaParametros();
            if (DataSet* ds = parametros(); ds && platform::db::editando(*ds))
                poe(*ds, "DS_TOKEN_SERVICO_DI", texto);
        });
    }

    // 5C: the IBPT service's token (the approximate-tax update), kept
    // encrypted; its address and account are settings of the ini.
    {
        QGroupBox* g = grupoParametro(pagina(QStringLiteral("5. Documentos Fiscais"), QStringLiteral("5C. Importação de XML")),
                                      QStringLiteral("Impostos Aproximados (IBPT)"));
        edtTokenIBPT = new QLineEdit(g);
        edtTokenIBPT->setObjectName(QStringLiteral("edtTokenIBPT"));
        edtTokenIBPT->setEchoMode(QLineEdit::Password);
        static_cast<QFormLayout*>(g->layout())->addRow(QStringLiteral("Token do IBPT:"), edtTokenIBPT);
        connect(edtTokenIBPT, &QLineEdit::textEdited, this, [this](const QString& texto) {
            editaParametros();
            if (DataSet* ds = parametros(); ds && platform::db::editando(*ds))
                poe(*ds, "DS_TOKEN_IBPT", texto);
        });
    }

    // 8: the change log of the parameters.
    {
        QGroupBox* g = grupoParametro(pagina(QStringLiteral("8. Controle"), QString()), QStringLiteral("Controle"));
        auto* b = shell::forms::botaoNomeado(QStringLiteral("btnConsultarLogEvento"), QStringLiteral("Consultar Log de Eventos"), g);
        static_cast<QFormLayout*>(g->layout())->addRow(b);
        shell::forms::aoClicar(this, b, [] { shell::forms::ConsultaLogEventos(9, 0); });
    }
}

void TfrmCadastroParametros::FormShow()
{
    TfrmFormPadrao::FormShow();
    if (!PermissaoAcesso)
        return;
    data::setTelaParametros(this);
    if (QTabWidget* s = subPaginas.value(QStringLiteral("2.Pessoas")))
        s->setCurrentIndex(0);
    carregando_ = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{carregando_};
    if (DmDezeridi) {
        DataSet& ds = DmDezeridi->IBQ_Parametros;
        if (platform::db::editando(ds))
            ds.cancel();
        ds.close();
        ds.open();
        ds.first();
    }
    // The lists come again at every activation, keeping what is typed.
    listaReabertaNaAtivacao(pcParametros, [this] {
        binder_->commitAll();
        carregaListas();
        binder_->refresh();
    });
    DataSet* ds = parametros();
    if (ds && ds->active() && !ds->isEmpty()) {
        mostraImagem(imgLogo, "LOGO_EMPRESA");
        spAtrasoCredito->setValue(inteiro(*ds, "QT_DIAS_ATRASO_BLOQ_CRED"));
        spValidarCredito->setValue(inteiro(*ds, "QT_DIAS_VALIDA_CREDITO"));
        casasPreco = data::CasasDecimaisMascara(txt(*ds, "FM_MASCARA_VALOR"), true);
        casasQuantidade = data::CasasDecimaisMascara(txt(*ds, "FM_MASCARA_QUANTIDADE"), false);
        casasServico = data::CasasDecimaisMascara(txt(*ds, "FM_MASCARA_QTDE_SERV"), false);
        edtCasasPreco->setText(QString::number(casasPreco));
        edtCasasQuantidade->setText(QString::number(casasQuantidade));
        edtCasasServico->setText(QString::number(casasServico));
        if (!nulo(*ds, "IMAGEM_CARTEIRINHA"))
            mostraImagem(imgCarteirinha, "IMAGEM_CARTEIRINHA");
        lblUltimoAviso->setText(data::TextoUltimoAvisoVencimento(ds->fieldByName(QStringLiteral("DT_ULTIMO_EMAIL_AVISO_ENVIADO")).asDate()));
    }
    if (lblGrupoPessoa) {
        const QString nome = NomeCategoriaPessoa(QStringLiteral("Grupo"));
        if (!nome.isEmpty())
            lblGrupoPessoa->setText(nome + QLatin1Char(':'));
    }
    carregaSegredos();
    ControlesDependentes();
    avisoVencimento();
}

void TfrmCadastroParametros::FormActivate()
{
    TfrmFormPadrao::FormActivate();
    pcParametros->setCurrentIndex(0);
}

void TfrmCadastroParametros::carregaListas()
{
    for (const Lista& l : std::as_const(listas_)) {
        const QVariant atual = l.combo->currentData();
        encheComboParametro(l.combo, l.nome.startsWith(QLatin1Char('#')) ? data::OpcoesTabelaParametro(l.nome.mid(1).toInt())
                                                                       : itensLookUpParametro(l.nome));
        l.combo->setCurrentIndex(std::max(0, l.combo->findData(atual)));
    }
}

void TfrmCadastroParametros::carregaSegredos()
{
    DataSet* ds = parametros();
    const std::pair<QLineEdit*, const char*> segredos[] = {{edtTokenApp, "DS_TOKEN_APP_FORCA_VENDA"},
                                                           {edtSenhaFtp, "DS_SENHA_FTP_FAB"},
                                                           {edtCsrtProducao, "DS_CSRT_PRODUCAO"},
                                                           {edtCsrtHomologacao, "DS_CSRT_HOMOLOGACAO"},
                                                           {edtTokenServicoDI, "DS_TOKEN_SERVICO_DI"},
                                                           {edtTokenIBPT, "DS_TOKEN_IBPT"}};
    for (auto [edit, coluna] : segredos) {
        if (!edit)
            continue;
        edit->clear();
        if (!ds || !ds->active() || ds->isEmpty() || !PermissaoAcesso)
            continue;
        try {
            edit->setText(shared::decifraSegredo(txt(*ds, coluna)));
            edit->setEnabled(true);
        } catch (const std::runtime_error& e) {
            // Not readable with this installation's key: shown empty and
            // kept from being overwritten.
            edit->setEnabled(false);
            edit->setToolTip(QString::fromUtf8(e.what()));
        }
    }
}

void TfrmCadastroParametros::ControlesDependentes()
{
    DataSet* ds = parametros();
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    const bool ged = !txt(*ds, "NM_PASTA_EDI").isEmpty();
    if (BitBtn2) {
        // Each only where the group holds it.
        shell::forms::habilitaPorDireito(BitBtn2, !ged);
        shell::forms::habilitaPorDireito(BitBtn19, !ged);
        shell::forms::habilitaPorDireito(BitBtn35, ged);
        shell::forms::habilitaPorDireito(btnAbrirPastaGED, ged);
    }
    const bool app = txt(*ds, "ST_SINCRONIZAR_APP_FORCA_VENDA") == QLatin1String("S")
                     || (DBCheckBox28 && DBCheckBox28->isChecked());
    if (lkEmpresaApp)
        lkEmpresaApp->setEnabled(app);
    if (edtTokenApp && edtTokenApp->toolTip().isEmpty())
        edtTokenApp->setEnabled(app);
}

void TfrmCadastroParametros::avisoVencimento()
{
    const bool ligado = ckbEnviarEmailAvisoVencto->isChecked();
    edtHoraAvisoVencto->setEnabled(ligado);
    edtDiasAvisoVencto->setEnabled(ligado);
}

void TfrmCadastroParametros::mostraImagem(QLabel* alvo, const char* coluna)
{
    DataSet* ds = parametros();
    alvo->clear();
    if (!ds || nulo(*ds, coluna))
        return;
    QPixmap figura;
    if (figura.loadFromData(ds->fieldByName(QLatin1String(coluna)).asBytes(), "JPEG"))
        alvo->setPixmap(figura.scaled(alvo->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
}

void TfrmCadastroParametros::escolheImagem(const char* coluna, const QString& titulo, const QString& filtro)
{
    QFileDialog dialogo(this, titulo, QString(), filtro);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    if (platform::ui::execDialog(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    const QString arquivo = dialogo.selectedFiles().constFirst();
    if (arquivo.isEmpty())
        return;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        platform::ui::refuse(QStringLiteral("Não foi possível ler o arquivo ") + arquivo);
    editaParametros();
    if (DataSet* ds = parametros(); ds && platform::db::editando(*ds))
        poe(*ds, coluna, f.readAll());
    mostraImagem(qstrcmp(coluna, "LOGO_EMPRESA") == 0 ? imgLogo : imgCarteirinha, coluna);
}

void TfrmCadastroParametros::escolhePasta(const char* coluna, const QString& titulo)
{
    const QString pasta = SelecionaPasta(titulo, QString());
    if (pasta.isEmpty())
        return;
    editaParametros();
    DataSet* ds = parametros();
    auto* ed = findChild<QLineEdit*>(QLatin1String(coluna));
    if (ds && ed && platform::db::editando(*ds))
        binder_->enterText(ed, data::PastaComBarra(pasta));  // as if typed: a longer one is refused, never cut
}

void TfrmCadastroParametros::passoCasas(int qual, int passo)
{
    editaParametros();
    if (qual == 0) {
        casasPreco = data::AvancaCasasDecimais(casasPreco, passo, 2, 4);
        edtCasasPreco->setText(QString::number(casasPreco));
    } else if (qual == 1) {
        casasQuantidade = data::AvancaCasasDecimais(casasQuantidade, passo, 0, 3);
        edtCasasQuantidade->setText(QString::number(casasQuantidade));
    } else {
        casasServico = data::AvancaCasasDecimais(casasServico, passo, 0, 3);
        edtCasasServico->setText(QString::number(casasServico));
    }
}

void TfrmCadastroParametros::textoEmail(const QString& arquivo)
{
    DataSet* ds = parametros();
    if (!ds)
        return;
    binder_->commitAll();
    const QString caminho = data::ArquivoTextoEmail(txt(*ds, "NM_PASTA_EMAIL"), arquivo);
    shared::openDesktopUrl(QUrl::fromLocalFile(caminho));
}

void TfrmCadastroParametros::mostraVendaExterna()
{
    for (int i = 0; i < pcParametros->count(); ++i)
        if (pcParametros->tabText(i) == QLatin1String("7. Sistemas Externos"))
            pcParametros->setCurrentIndex(i);
    if (QTabWidget* s = subPaginas.value(QStringLiteral("7. Sistemas Externos")))
        for (int i = 0; i < s->count(); ++i)
            if (s->tabText(i) == QLatin1String("7B. Venda Externa"))
                s->setCurrentIndex(i);
}

void TfrmCadastroParametros::btnFecharClick()
{
    DataSet* ds = parametros();
    if (ds && ds->active() && !ds->isEmpty()) {
        binder_->commitAll();
        shared::CategoryNames& nomes = shared::categoryNames();
        nomes.NomeCategoriaCliente = txt(*ds, "NM_CT_CLIENTE").trimmed();
        nomes.NomeCategoriaFornecedor = txt(*ds, "NM_CT_FORNECEDOR").trimmed();
        nomes.NomeCategoriaFabricante = txt(*ds, "NM_CT_FABRICA").trimmed();
        nomes.NomeCategoriaTransportadora = txt(*ds, "NM_CT_TRANSPORT").trimmed();
        nomes.NomeCategoriaNossaEmpresa = txt(*ds, "NM_CT_EMPRESA").trimmed();
        nomes.NomeCategoriaFuncionario = txt(*ds, "NM_CT_FUNCIONARIO").trimmed();
        nomes.NomeCategoriaVendedor = txt(*ds, "NM_CT_REPRESENT").trimmed();
        nomes.NomeCategoriaOutros = txt(*ds, "NM_CT_OUTROS").trimmed();
        nomes.NomeSituacao = txt(*ds, "NM_ST_PESSOA").trimmed();
        nomes.NomeGrupo = txt(*ds, "NM_GR_PESSOA").trimmed();
    }
    janela()->close();
}

bool TfrmCadastroParametros::FormClose()
{
    DataSet* ds = parametros();
    if (ds && platform::db::editando(*ds)) {
        binder_->commitAll();
        try {
            data::GravaParametros(*ds, {spAtrasoCredito->value(), spValidarCredito->value(), casasPreco, casasQuantidade,
                                        casasServico});
        } catch (const platform::SilentAbort&) {
            // A refusal of the rules keeps the screen open on its page.
            return false;
        }
    }
    if (TfrmClassePrincipal* mw = principal()) {
        if (ds && ds->active() && !ds->isEmpty()) {
            mw->sUsarEnter = txt(*ds, "ST_USAR_ENTER").trimmed();
            mw->sMascaraValor = txt(*ds, "FM_MASCARA_VALOR").trimmed();
            mw->sMascaraQuantidade = txt(*ds, "FM_MASCARA_QUANTIDADE").trimmed();
            mw->sMascaraQuantidadeServ = txt(*ds, "FM_MASCARA_QTDE_SERV").trimmed();
        }
        // The logo, the names and the captions the main window shows take
        // the values just saved.
        mw->AplicaParametros();
        mw->setControlPanelVisible(mw->mdiArea->subWindowList().size() < 2);
    }
    data::setTelaParametros(nullptr);
    return TfrmFormPadrao::FormClose();
}
