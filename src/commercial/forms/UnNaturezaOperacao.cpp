#include "commercial/forms/UnNaturezaOperacao.h"

#include "commercial/UnCadastroNatureza.h"
#include "commercial/forms/UnAtualizacaoFaseProcesso.h"
#include "data/UnCamposLista.h"
#include "data/UndmLookUp.h"
#include "shared/UnSeleciona.h"
#include "shared/UnTexto.h"
#include "shared/UnTutorial.h"
#include "shell/forms/FormRegistry.h"
#include "data/UnDmDezeridi.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "commercial/UnListasNFComercio.h"
#include "platform/ui/DataSetModel.h"
#include "platform/ui/FieldBinder.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/UnDireitos.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "platform/core/Abort.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QGridLayout>
#include <QGroupBox>
#include <QSignalBlocker>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using platform::db::DataSet;

namespace {

// One editor of a tab: a flag (check box "S"/"N"), a line, a list, a text.
enum class Tipo { Flag, Linha, Digitos, Lista, Texto };
struct Campo {
    Tipo tipo;
    const char* coluna;
    const char* rotulo;
    const char* lista = "";  // dmLookUp's list, or "opcoes:" and a list of the register's own
};

constexpr Tipo Fl = Tipo::Flag, Li = Tipo::Linha, Di = Tipo::Digitos, Ls = Tipo::Lista, Tx = Tipo::Texto;

const Campo k1A[] = {
    {Ls, "ID_MODELO_DOC_FISCAL", "Modelo do Documento Fiscal", "opcoes:ModelosDocFiscal"},
    {Ls, "ID_TP_DOC_ISS", "Tipo de Documento do ISS", "opcoes:TiposDocISS"},
    {Fl, "ST_ATIVA", "Ativa"},
};
// The departments that may use the type.
const Campo k1ADepartamentos[] = {
    {Fl, "ST_COMPRA", "Compra"},
    {Fl, "ST_COMERCIAL", "Venda"},
    {Fl, "ST_OPERACIONAL", "Estoque"},
    {Fl, "ST_CONTA_PAGAR", "Conta a Pagar"},
    {Fl, "ST_FATURAMENTO", "Conta a Receber"},
    {Fl, "ST_OS", "Produção"},
    {Fl, "ST_ADMINISTRATIVO", "Administração"},
    {Fl, "ST_RH", "RH"},
};
// "Tipos Especiais"
const Campo k1AEspeciais[] = {
    {Fl, "ST_SERVICO_REQUISITADO", "Serviço Requisitado"}, {Fl, "ST_SERVICO_PRESTADO", "Serviço Prestado"},
    {Fl, "ST_SERVICO_TRANSPORTE", "Transporte"}, {Fl, "ST_VENDA_ATACADO", "Venda Atacado"},
    {Fl, "ST_HIST_COMPRA", "Compra"}, {Fl, "ST_DEVOLUCAO", "Devolução Venda"}, {Fl, "ST_RETORNO", "Retorno"},
    {Fl, "ST_ESTAT_VENDA", "Venda"}, {Fl, "ST_PERDA", "Perda/Descarte"}, {Fl, "ST_REMESSA", "Remessa"},
    {Fl, "ST_BONIFICACAO", "Bonificação"}, {Fl, "ST_DOACAO", "Doação"}, {Fl, "ST_SOMAR_ICMS", "Importação"},
    {Fl, "ST_DEVOLUCAO_COMPRA", "Devolução Compra"},
};
const Campo k1B[] = {
    {Ls, "ID_FINALIDADE_NFE", "Finalidade da NF-e", "IBQ_FinalidadeEmissaoNFe"},
    {Fl, "ST_NFE_DENEGADA", "NFe Denegada"},
    {Ls, "ID_INDIC_PRES_COMPRADOR", "Presença do Comprador", "IBQ_IndicadorPresencaComprador"},
    {Ls, "ID_INDIC_INTERMEDIADOR", "Indicativo de Intermediador", "IBQ_IndicativoIntermediador"},
    {Di, "NO_CNPJ_INTERMEDIADOR", "CNPJ do Intermediador"},
    {Li, "NM_USUARIO_INTERMEDIADOR", "Usuário no Intermediador"},
    {Ls, "ID_TP_NF_DEBITO", "Tipo de Nota de Débito", "IBQ_TipoNFDebito"},
    {Ls, "ID_TP_NF_CREDITO", "Tipo de Nota de Crédito", "IBQ_TipoNFCredito"},
    {Ls, "ID_TP_ENTE_GOVERNAMENTAL", "Tipo de Ente Governamental", "IBQ_TipoEnteGovernamental"},
    {Li, "PO_REDUCAO_ALIQ_ENTE_GOVERN", "% Redução da Alíquota do Ente Governamental"},
    {Ls, "ID_TP_OPERACAO_GOVERNAMENTAL", "Tipo de Operação Governamental", "IBQ_TipoOperacaoGovernamental"},
};
const Campo k1C[] = {
    {Ls, "ID_CODIGO_OPERACAO_NFSE", "Código da Operação da NFS-e", "IBQ_CodigoOperacaoNFSe"},
    {Fl, "ST_NFSE_SUBSTITUTA", "NFSe Substituta"},
};
const Campo k1D[] = {
    {Fl, "ST_EXIGIR_CNPJ_CPF", "CNPJ/CPF"}, {Fl, "ST_EXIGIR_IE_RG", "Inscrição Estadual/RG"},
    {Fl, "ST_EXIGIR_FONE", "Telefone"}, {Fl, "ST_EXIGIR_EMAIL", "E-mail"},
    {Fl, "ST_EXIGIR_DT_NASCIMENTO", "Data de Nascimento"}, {Fl, "ST_EXIGIR_ENDERECO", "Endereço de Faturamento"},
    {Fl, "ST_EXIGIR_END_ENTREGA", "Endereço de Entrega"}, {Fl, "ST_EXIGIR_END_COBRANCA", "Endereço de Cobrança"},
    {Fl, "ST_EXIGIR_REGIAO_1", "Região 1"}, {Fl, "ST_EXIGIR_REGIAO_2", "Região 2"},
    {Fl, "ST_EXIGIR_TRANSPORTADORA", "Transportadora"}, {Fl, "ST_EXIGIR_TP_PAGTO", "Forma de Pagamento"},
    {Fl, "ST_QTDE_VOLUMES", "Quantidade de Volumes"}, {Fl, "ST_EXIGIR_FASE", "Fase do Processo"},
    {Fl, "ST_EXIGIR_LOTE_FABRIC", "Lote de Fabricação"}, {Fl, "ST_EXIGIR_LOTE_VENDA", "Lote de Venda"},
};
// "Tributações Aceitas" and the calculation
const Campo k2A[] = {
    {Fl, "ST_TRIB_ICMS", "ICMS"}, {Fl, "ST_TRIB_ISS", "ISS"}, {Fl, "ST_TRIB_PIS", "PIS"}, {Fl, "ST_TRIB_CSLL", "CSLL"},
    {Fl, "ST_TRIB_IPI", "IPI"}, {Fl, "ST_TRIB_IRPJ", "IRPJ"}, {Fl, "ST_TRIB_COFINS", "COFINS"},
    {Fl, "ST_TRIB_IBS_CBS", "IBS e CBS"},
    {Fl, "ST_SUBTRAIR_ICMS_PIS_COFINS", "Deduzir o ICMS da Base de Cálculo do PIS e COFINS"},
    {Fl, "ST_ALTERAR_IMPOSTOS", "Permitir editar os valores e códigos para tributação"},
    {Fl, "ST_CALCULAR_IMPOSTOS", "Calcular automaticamente todos os impostos"},
    {Fl, "ST_INFORMAR_IMPOSTOS_MANUAL", "Informar manualmente e não calcular os impostos"},
};
const Campo k2B[] = {
    {Fl, "ST_ATUALIZAR_LOTE_VENDA", "Atualizar o Lote de Venda"},
    {Fl, "ST_VERIFICA_ESTOQUE", "Avisar em caso de estoque insuficiente para saída do produto"},
    {Fl, "ST_MARCAR_ATIPICA", "Marcar vendas atípicas"},
    {Li, "VL_FATOR_ATIPICA", "Fator para Venda Atípica"},
    {Fl, "ST_CONFIRMAR_ATIPICA", "Pedir confirmação de venda atípica"},
    {Fl, "ST_ATUALIZAR_LOTE_FABRI", "Atualizar o Lote de Fabricação"},
    {Fl, "ST_GERAR_TAREFA_ESTOQUE_ZERO", "Gerar tarefa quando o estoque ficar zerado"},
    {Fl, "ST_ESTOQUE_DISPONIVEL", "Exigir estoque disponível para saída do produto"},
    {Fl, "ST_AVISAR_RESERVA_INSUFIC", "Avisar em caso de reserva insuficiente"},
};
const Campo k2C[] = {
    {Fl, "ST_FINANCEIRO", "Informar Parcelas para Recebimento"},
    {Fl, "ST_BAIXA_A_VISTA", "Baixar Parcelas à Vista"},
    {Ls, "ID_MOTIVO_FINANC", "Motivo Financeiro"},
    {Fl, "ST_AVISAR_CANCELA", "Avisar depto Financeiro em caso de Cancel. ou Devolução "},
    {Fl, "ST_BAIXAR_PARC_DT_VENCTO", "Baixar todas as parcelas com a data do vencimento"},
    {Fl, "ST_SOMAR_FRETE_FOB_FINANC", "Somar o frete FOB às parcelas"},
    {Fl, "ST_AVISA_CREDITO_VENCIDO", "Avisar quando o crédito estiver vencido"},
    {Fl, "ST_EXIGE_CREDITO_VALIDO", "Exigir crédito válido"},
    {Fl, "ST_MOSTRAR_LIMITE_CRED_DISP", "Mostrar o limite de crédito disponível"},
    {Fl, "ST_EXIGIR_CRED_SUFICIENTE", "Exigir crédito suficiente"},
    {Fl, "ST_PAGAR_ROYALTIES", "Pagar Royalties"},
};
const Campo k2D[] = {
    {Fl, "ST_COMISSAO", "Calcular Comissão"},
    {Ls, "ID_SUGERIR_COMISSAO", "Sugerir Comissão", "IBQ_Sugerir_Comissao"},
    {Fl, "ST_COMISSAO_PAGAR", "Gerar crédito da comissão"},
    {Fl, "ST_ALTERAR_COMISSAO", "Permitir Alterar Comissão"},
    {Fl, "ST_GERA_COMIS_DOC_ORIGEM", "Gerar comissão no documento de origem"},
    {Fl, "ST_VERIFICA_FASE", "Bloquear a comissão conforme a fase do processo"},
    {Fl, "ST_COMISSAO_SUPERV_VARIA_PROD", "Comissão do Supervisor com variação por produto"},
    {Fl, "ST_DESCONTAR_COMISSAO", "Gerar débito da comissão"},
};
// The storage lists come with the storage registers; their keys are typed meanwhile.
const Campo k2E[] = {
    {Fl, "ST_ATUALIZA_ESTOQUE_ARMAZENAGEM", "Atualizar Estoque da Armazenagem"},
    {Di, "ID_MOTIVO_SAIDA_ARMAZENAGEM", "Motivo de Saída da Armazenagem"},
    {Di, "ID_LOCAL_ARMAZENA_SAIDA", "Local de Saída da Armazenagem"},
    {Di, "ID_MOTIVO_ENTRADA_ARMAZENAGEM", "Motivo de Entrada na Armazenagem"},
    {Di, "ID_LOCAL_ARMAZENA_ENTRADA", "Local de Entrada na Armazenagem"},
    {Fl, "ST_AVISAR_EMBAL_NAO_DEVOL", "Avisar embalagens não devolvidas"},
};
const Campo k2F[] = {
    {Fl, "ST_SPED_PIS_COFINS", "Incluir na EFD Contribuições"},
    {Ls, "ID_PLANO_CONTA_CONTAB", "Conta Contábil (à vista)", "IBQ_PlanoContaContab"},
    {Ls, "ID_PLANO_CONTA_CONTAB_PRAZO", "Conta Contábil (a prazo)", "IBQ_PlanoContaContab"},
    {Fl, "ST_SPED_FISCAL", "Incluir no SPED Fiscal"},
    {Ls, "ID_TP_REGISTRO_SPED", "Tipo de Registro do SPED", "IBQ_Tp_Registro_SPED"},
};
const Campo k2G[] = {
    {Fl, "ST_VERIFICAR_INTEGRIDADE_DOC", "Verificar a integridade do documento"},
    {Fl, "ST_APENAS_PROD_DISP_VENDA", "Apenas produtos disponíveis para venda"},
    {Fl, "ST_APENAS_PROD_DISP_COMPRA", "Apenas produtos disponíveis para compra"},
    {Fl, "ST_EXIGIR_QTDE_MIN", "Exigir a quantidade mínima"},
    {Fl, "ST_EXIGIR_CUSTO_ATUALIZADO", "Exigir o custo atualizado"},
    {Fl, "ST_VERIFICA_MINIMO", "Não aceita preço abaixo do Preço Mínimo"},
    {Fl, "ST_VERIFICA_SEGMENTO_EMPRESA", "Verificar se o Produto pertence aos Segmentos de Atuação da Empresa"},
    {Fl, "ST_VERIFICA_SEGMENTO_VENDEDOR", "Verificar se o Produto pertence aos Segmentos de Atuação do Vendedor"},
    {Fl, "ST_VERIFICA_PRECO_ZERO", "Não aceitar preço zero"},
};
const Campo k2H[] = {
    {Fl, "ST_ATUALIZA_FORNECEDOR", "Atualizar o fornecedor do produto"},
    {Fl, "ST_AVISA_CUSTO_DESATUALIZADO", "Avisar custo desatualizado"},
    {Fl, "ST_PEDIR_MEDIDAS", "Pedir as medidas"},
    {Fl, "ST_INCLUIR_PERDAS", "Incluir as perdas"},
    {Fl, "ST_CONFERENCIA_ENTRADA", "Fazer conferência para entrada"},
    {Fl, "ST_MOSTRAR_DOC_ORIGEM", "Mostrar o documento de origem"},
    {Fl, "ST_AVISA_PRECO_TAB_CLIENTE", "Avisar o preço da tabela do cliente"},
    {Fl, "ST_EXPORTAR_TRALVENA", "Exportar para Tralvena após a impressão ou cancelamento"},
    {Fl, "ST_SUGERIR_SERVICO_CLIENTE_CALC", "Sugerir os serviços do cliente no cálculo"},
    {Fl, "ST_USAR_ID_OPER_COM_EVENTO", "Usar o número da operação no evento"},
    {Fl, "ST_AVISAR_OPERACAO_PENDENTE_CLI", "Avisar operações pendentes do cliente"},
    {Fl, "ST_ATUALIZAR_CADASTRO_PJ_RFB", "Atualizar o cadastro da pessoa jurídica pela Receita Federal"},
    {Ls, "ID_OPCAO_ACAO", "Ação da Pesquisa de Mercado", "IBQ_OpcaoAcao"},
    {Fl, "ST_SINCRONIZAR_SISTEMA_AUVO", "Sincronizar com o Sistema Auvo"},
    {Di, "CD_TIPO_TAREFA_AUVO", "Código do Tipo de Tarefa"},
    {Di, "CD_USUARIO_CRIA_TAREFA_AUVO", "Código do Usuário que cria a Tarefa"},
};
const Campo k3A[] = {
    {Ls, "ID_TP_PRECO", "Tipo de Preço", "IBQ_Tipo_Preco"},
    {Li, "VL_MULTIPLICADOR_PRECO", "Multiplicador do Preço"},
    {Fl, "ST_ATUALIZA_PRODUTO", "Atualizar o cadastro dos produtos"},
    {Fl, "ST_ATUALIZA_PRECO", "Atualizar o preço sugerido da tabela de produtos para o novo preço informado"},
    {Fl, "ST_ATUALIZA_MINIMO", "Atualizar o Preço Mínimo"},
    {Fl, "ST_ATUALIZA_ATACADO", "Atualizar o Preço de Atacado"},
    {Fl, "ST_ATUALIZA_CUSTO", "Atualizar o Preço de Custo dos produtos"},
    {Fl, "ST_DEDUZIR_ICMS_CUSTO_REAL", "Deduzir o ICMS do Custo Real"},
    {Fl, "ST_DEDUZIR_IPI_CUSTO_REAL", "Deduzir o IPI do Custo Real"},
    {Fl, "ST_ATUALIZAR_PRECO_BASE", "Atualizar o Preço Base para precificação dos produtos"},
    {Fl, "ST_DEDUZIR_ICMS_PRECO_BASE", "Deduzir o ICMS do Preço Base"},
    {Fl, "ST_DEDUZIR_IPI_PRECO_BASE", "Deduzir o IPI do Preço Base"},
};
const Campo k3B[] = {
    {Ls, "ID_NAT_OPER_DUP", "Natureza da Operação da Cópia", "IBQ_Nat_Operacao"},
    {Ls, "ID_NAT_OPER_DUP_2", "Natureza da Operação da 2ª Cópia", "IBQ_Nat_Operacao"},
    {Fl, "ST_COMPOSICAO_DUP", "Copiar a composição dos produtos"},
    {Fl, "ST_ZERAR_QTDE", "Zerar as quantidades"},
    {Fl, "ST_NAO_DUPLICAR_PARCELAS", "Não copiar as parcelas"},
    {Fl, "ST_DUPLICAR_SEM_CONFIRMACAO", "Copiar sem confirmação"},
    {Fl, "ST_IMPRIMIR_APOS_DUPLICAR", "Imprimir após copiar"},
    {Fl, "ST_INCLUIR_PERDA_DUPLICA", "Incluir as perdas na cópia"},
    {Fl, "ST_APENAS_PCE_DUPLICA", "Copiar apenas as peças"},
    {Fl, "ST_OPERACAO_ENTRE_EMPRESAS", "Operação entre empresas"},
    {Fl, "ST_INCLUIR_SALDO_PRODUTO", "Incluir o saldo dos produtos"},
    {Fl, "ST_USAR_PROD_SUBSTITUTO_ESTOQUE", "Usar o produto substituto do estoque"},
    {Fl, "ST_NAO_COPIAR_REF_DOC_ORIGEM", "Não copiar a referência do documento de origem"},
    {Fl, "ST_NAO_CRIAR_VINCULO_DO_ORIGEM", "Não criar vínculo com o documento de origem"},
    {Fl, "ST_COPIAR_TEXTO_INF_COMPLEMENT", "Copiar o texto das informações complementares"},
};
const Campo k3C[] = {
    {Tx, "TX_INFORMACAO_IMPRESSAO", "Informações para Impressão"},
    {Tx, "TX_USO_INTERNO", "Uso Interno"},
};
const Campo k3D[] = {
    {Ls, "CT_FRETE", "Valor do Frete", "opcoes:OpcoesFrete"},
    {Ls, "ID_TP_FRETE", "Tipo de Frete", "IBQ_Tipo_Frete"},
    {Ls, "ID_VOLUME", "Volume", "IBQ_Volume"},
    {Li, "DS_ESPECIE", "Espécie"},
    {Li, "DS_MARCA", "Marca"},
};
const Campo k3E[] = {
    {Ls, "ID_SERVICO", "Serviço de Transporte", "IBQ_ServicoCTe"},
    {Li, "DS_PRODUTO_PRED", "Produto Predominante"},
    {Ls, "ID_PAPEL_TOMADOR_SERV", "Tomador do Serviço", "IBQ_PapelTomadorServico"},
};
const Campo k3F[] = {
    {Ls, "ID_SUGESTAO_PRODUTO", "Sugestão de Produtos", "IBQ_SugestaoProduto"},
    {Tx, "TX_OBSERVACOES", "Observações"},
};
const Campo k4[] = {
    {Ls, "ID_MODELO_DOC", "Modelo de Impressão", "IBQ_ModeloDocNF"},
    {Li, "NM_IMPRESSAO", "Nome do Documento"},
    {Fl, "ST_ALTERAR_DOCUMENTO", "Permitir editar o documento após a impressão"},
    {Fl, "ST_EDITAR_SERIE_NUMERO", "Permitir editar a Série e Nº Doc"},
    {Tx, "TX_MSG_FISCO", "Mensagem ao Fisco"},
    {Fl, "ST_CONFIG_UNIDANFE", "Configurar o UniDANFE"},
    {Ls, "ID_MODELO_ETIQUETA_EMB", "Etiqueta da Embalagem", "IBQ_Etiqueta_Embalagem"},
    {Ls, "ID_MODELO_DUP", "Modelo da Duplicata", "IBQ_Modelo_Duplicata"},
    {Ls, "ID_MODELO_DOC_AUX", "Documento Auxiliar", "IBQ_Fix_Modelo_Doc"},
    {Li, "NM_IMPRESSAO_AUX", "Nome do Documento Auxiliar"},
};
const Campo k4Opcionais[] = {
    {Fl, "ST_IMPRIMIR_DATA_ENT_SAI", "Data de Entrada/Saída"}, {Fl, "ST_IMPRIMIR_HORA_SAIDA", "Hora de Saída"},
    {Fl, "ST_IMPRIMIR_PL_PAGTO", "Plano de Pagamento"}, {Fl, "ST_IMPRIMIR_FM_PAGTO", "Forma de Pagamento"},
    {Fl, "ST_IMPRIMIR_REF_CLI", "Referência do Cliente"}, {Fl, "ST_IMPRIMIR_NOSSA_REF", "Nossa Referência"},
    {Fl, "ST_IMPRIMIR_VALOR", "Valor"}, {Fl, "ST_IMPRIMIR_VEND", "VENDEDOR"},
    {Fl, "ST_IMPRIMIR_COMISSAO", "Comissão"}, {Fl, "ST_IMPRIMIR_LOCAL", "Local"},
    {Fl, "ST_IMPRIMIR_OBJETO_CONTRATO", "Objeto do Contrato"}, {Fl, "ST_IMPRIMIR_ESPEC_TECNICAS", "Especificações Técnicas"},
};
const Campo k5[] = {
    {Tx, "TX_INICIAL", "Texto Inicial"},
    {Tx, "TX_FINAL", "Texto Final"},
    {Fl, "ST_IMPRIMIR_USO_INTERNO", "Imprimir o texto de uso interno"},
};

bool ehEntrada(int mov) { return mov == 1 || mov == 3 || mov == 5; }
bool ehSaida(int mov) { return mov == 2 || mov == 4 || mov == 6; }

}  // namespace

TfrmNaturezaOperacao::TfrmNaturezaOperacao(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmNaturezaOperacao"));
    setWindowTitle(QStringLiteral("Naturezas de Operação"));
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    // Puts the editors of a table of columns into a form layout.
    auto poe = [this](QFormLayout* f, const auto& campos) {
        for (const Campo& c : campos) {
            const QString coluna = QLatin1String(c.coluna);
            const QString rotulo = QString::fromUtf8(c.rotulo);
            QWidget* w = nullptr;
            switch (c.tipo) {
            case Tipo::Flag: {
                auto* b = new QCheckBox(rotulo);
                b->setObjectName(QStringLiteral("chk") + coluna);
                binder_->bind(b, coluna);
                // The user's click only (the binder writes the value first).
                connect(b, &QCheckBox::clicked, this, [this, coluna] {
                    shell::runGuarded([this, coluna] { AtualizaControles(coluna); });
                });
                f->addRow(b);
                w = b;
                break;
            }
            case Tipo::Linha:
            case Tipo::Digitos: {
                auto* e = new QLineEdit;
                e->setObjectName(QStringLiteral("edt") + coluna);
                if (c.tipo == Tipo::Digitos)
                    e->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), e));
                binder_->bind(e, coluna);
                f->addRow(rotulo, e);
                w = e;
                break;
            }
            case Tipo::Lista: {
                auto* cb = new QComboBox;
                cb->setObjectName(QStringLiteral("lc") + coluna);
                binder_->bind(cb, coluna);
                connect(cb, QOverload<int>::of(&QComboBox::activated), this, [this, coluna] {
                    shell::runGuarded([this, coluna] { AtualizaControles(coluna); });
                });
                const QString origem = QString::fromUtf8(c.lista);
                if (origem.startsWith(QLatin1String("opcoes:")))
                    listas_.push_back({cb, QString(), origem.mid(7)});
                else if (!origem.isEmpty())
                    listas_.push_back({cb, origem, QString()});
                f->addRow(rotulo, cb);
                w = cb;
                break;
            }
            case Tipo::Texto: {
                auto* t = new QPlainTextEdit;
                t->setObjectName(QStringLiteral("mm") + coluna);
                t->setMaximumHeight(90);
                binder_->bind(t, coluna);
                f->addRow(rotulo, t);
                w = t;
                break;
            }
            }
            campos_.insert(coluna, w);
        }
    };
    auto novaAba = [](QTabWidget* pai, const QString& titulo) {
        auto* pagina = new QWidget;
        auto* f = new QFormLayout(pagina);
        auto* rolagem = new QScrollArea;
        rolagem->setWidgetResizable(true);
        rolagem->setWidget(pagina);
        pai->addTab(rolagem, titulo);
        return f;
    };
    auto subAbas = [](QTabWidget* pai, const char* nome, const QString& titulo) {
        auto* t = new QTabWidget;
        t->setObjectName(QLatin1String(nome));
        pai->addTab(t, titulo);
        return t;
    };

    auto* ficha = new QWidget;
    ficha->setObjectName(QStringLiteral("TabSheet1"));
    auto* coluna = new QVBoxLayout(ficha);
    pcNatureza = new QTabWidget;
    pcNatureza->setObjectName(QStringLiteral("pcNatureza"));
    coluna->addWidget(pcNatureza);
    pcCadastro = subAbas(pcNatureza, "pcCadastro", QStringLiteral("&1. Cadastro"));
    pcRegras = subAbas(pcNatureza, "pcRegras", QStringLiteral("&2. Regras"));
    pcSugestoes = subAbas(pcNatureza, "pcSugestoes", QStringLiteral("&3. Sugestões"));

    // 1A. the base register
    QFormLayout* f1 = novaAba(pcCadastro, QStringLiteral("1A. Cadastro Base"));
    edtNome = new QLineEdit;
    edtNome->setObjectName(QStringLiteral("DBEdit1"));
    edtCodigo = new QLineEdit;
    edtCodigo->setObjectName(QStringLiteral("DBEdit2"));
    cmbMovEstoque = new QComboBox;
    cmbMovEstoque->setObjectName(QStringLiteral("RxDBLookupCombo1"));
    f1->addRow(QStringLiteral("Nome Interno"), edtNome);
    f1->addRow(QStringLiteral("Código Interno"), edtCodigo);
    f1->addRow(QStringLiteral("Tipo de Movimento de Estoque"), cmbMovEstoque);
    binder_->bind(edtNome, QStringLiteral("NM_NATUREZA_INTERNO"));
    binder_->bind(edtCodigo, QStringLiteral("CD_INTERNO"));
    binder_->bind(cmbMovEstoque, QStringLiteral("ID_TP_MOV_ESTOQUE"));
    campos_.insert(QStringLiteral("NM_NATUREZA_INTERNO"), edtNome);
    campos_.insert(QStringLiteral("CD_INTERNO"), edtCodigo);
    campos_.insert(QStringLiteral("ID_TP_MOV_ESTOQUE"), cmbMovEstoque);
    connect(cmbMovEstoque, QOverload<int>::of(&QComboBox::activated), this,
            [this] { shell::runGuarded([this] { AtualizaControles(QStringLiteral("ID_TP_MOV_ESTOQUE")); }); });
    cmbClasse = new QComboBox;
    cmbClasse->setObjectName(QStringLiteral("lcClasseOperacao"));
    btnClasse = new QPushButton(QStringLiteral("Incluir uma nova Classe de Operação"));
    btnClasse->setObjectName(QStringLiteral("btnClasse"));
    auto* linhaClasse = new QHBoxLayout;
    linhaClasse->addWidget(cmbClasse, 1);
    linhaClasse->addWidget(btnClasse);
    f1->addRow(QStringLiteral("Classe de Operação"), linhaClasse);
    binder_->bind(cmbClasse, QStringLiteral("ID_CLASSE_OPERACAO"));
    campos_.insert(QStringLiteral("ID_CLASSE_OPERACAO"), cmbClasse);
    connect(btnClasse, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnClasseClick(); }); });
    poe(f1, k1A);
    // The departments and the special kinds each in a titled box, four
    // flags a line: the department "Venda" (who may use the type) and the
    // special kind "Venda" (what the sales statistics count) are told apart
    // by their boxes.
    auto grupoFlags = [this, &poe](QFormLayout* f, const char* nome, const QString& titulo, const auto& campos) {
        auto* grupo = new QGroupBox(titulo);
        grupo->setObjectName(QLatin1String(nome));
        auto* grade = new QGridLayout(grupo);
        QFormLayout provisorio;
        poe(&provisorio, campos);
        int i = 0;
        for (const Campo& c : campos)
            if (QWidget* w = campo(QLatin1String(c.coluna))) {
                grade->addWidget(w, i / 4, i % 4);
                ++i;
            }
        f->addRow(grupo);
    };
    grupoFlags(f1, "grpDepartamentos", QStringLiteral("Departamentos que podem ter acesso"), k1ADepartamentos);
    grupoFlags(f1, "grpTiposEspeciais", QStringLiteral("Tipos Especiais"), k1AEspeciais);
    if (QWidget* estatistica = campo(QStringLiteral("ST_ESTAT_VENDA")))
        estatistica->setToolTip(QStringLiteral("Conta como venda nas estatísticas e nos relatórios de vendas"));
    poe(novaAba(pcCadastro, QStringLiteral("1B. Opções da NF-e")), k1B);
    poe(novaAba(pcCadastro, QStringLiteral("1C. Opções da NFS-e")), k1C);
    poe(novaAba(pcCadastro, QStringLiteral("1D. Informações Obrigatórias")), k1D);

    poe(novaAba(pcRegras, QStringLiteral("2A. Tributação")), k2A);
    poe(novaAba(pcRegras, QStringLiteral("2B. Estoque")), k2B);
    QFormLayout* f2c = novaAba(pcRegras, QStringLiteral("2C. Financeiro"));
    poe(f2c, k2C);
    btnMotivo = new QPushButton(QStringLiteral("Incluir um novo Motivo Financeiro"));
    btnMotivo->setObjectName(QStringLiteral("btnMotivo"));
    f2c->addRow(btnMotivo);
    connect(btnMotivo, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnMotivoClick(); }); });
    poe(novaAba(pcRegras, QStringLiteral("2D. Comissões")), k2D);
    poe(novaAba(pcRegras, QStringLiteral("2E. Armazenagem")), k2E);
    poe(novaAba(pcRegras, QStringLiteral("2F. Contabilidade")), k2F);
    poe(novaAba(pcRegras, QStringLiteral("2G. Outras Validações")), k2G);
    QFormLayout* f2h = novaAba(pcRegras, QStringLiteral("2H. Outras Ações"));
    btnFase = new QPushButton(QStringLiteral("Alteração da Fase do Documento"));
    btnFase->setObjectName(QStringLiteral("btnFase"));
    poe(f2h, k2H);
    f2h->addRow(btnFase);
    connect(btnFase, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnFaseClick(); }); });
    // The motives of the type's direction, each time the tab is entered.
    connect(pcRegras, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 2)
            shell::runGuarded([this] { carregaMotivos(); });
    });

    poe(novaAba(pcSugestoes, QStringLiteral("3A. Preços")), k3A);
    QFormLayout* f3b = novaAba(pcSugestoes, QStringLiteral("3B. Copiar Documento"));
    poe(f3b, k3B);
    for (int i = 0; i < 2; ++i) {
        btnPesquisaDup[i] = new QPushButton(QStringLiteral("Pesquisar"));
        btnPesquisaDup[i]->setObjectName(i == 0 ? QStringLiteral("btnPesquisaDup") : QStringLiteral("btnPesquisaDup2"));
        f3b->insertRow(i * 2 + 1, btnPesquisaDup[i]);
        connect(btnPesquisaDup[i], &QPushButton::clicked, this, [this, i] { shell::runGuarded([this, i] { btnPesquisaDupClick(i); }); });
    }
    poe(novaAba(pcSugestoes, QStringLiteral("3C. Textos")), k3C);
    poe(novaAba(pcSugestoes, QStringLiteral("3D. Transporte")), k3D);
    poe(novaAba(pcSugestoes, QStringLiteral("3E. CT-e")), k3E);
    QFormLayout* f3f = novaAba(pcSugestoes, QStringLiteral("3F. Outras Sugestões"));
    poe(f3f, k3F);
    auto* tutorial = new QToolButton;
    tutorial->setObjectName(QStringLiteral("imgTutorial"));
    tutorial->setText(QStringLiteral("?"));
    tutorial->setToolTip(QStringLiteral("TUTORIAL - Preenchimento das informações da Natureza de Operação"));
    f3f->addRow(tutorial);
    connect(tutorial, &QToolButton::clicked, this,
            [] { shell::runGuarded([] { AbreTutorialFormulario(QStringLiteral("frmNaturezaOperacao"), 1); }); });

    // 4. print options and CFOPs
    QFormLayout* f4 = novaAba(pcNatureza, QStringLiteral("&4. Opções para Impressão"));
    chkNotaEmpresa = new QCheckBox(QStringLiteral("Usar Documento Próprio"));
    chkNotaEmpresa->setObjectName(QStringLiteral("chkNotaEmpresa"));
    chkImprimeNota = new QCheckBox(QStringLiteral("Imprimir Documento"));
    chkImprimeNota->setObjectName(QStringLiteral("chkImprimeNota"));
    edtSerie = new QLineEdit;
    edtSerie->setObjectName(QStringLiteral("edtSerie"));
    f4->addRow(chkNotaEmpresa);
    f4->addRow(chkImprimeNota);
    binder_->bind(chkNotaEmpresa, QStringLiteral("ST_NOTA_EMPRESA"));
    binder_->bind(chkImprimeNota, QStringLiteral("ST_IMPRIME_NOTA"));
    campos_.insert(QStringLiteral("ST_NOTA_EMPRESA"), chkNotaEmpresa);
    campos_.insert(QStringLiteral("ST_IMPRIME_NOTA"), chkImprimeNota);
    for (QCheckBox* b : {chkNotaEmpresa, chkImprimeNota}) {
        const QString col = b == chkNotaEmpresa ? QStringLiteral("ST_NOTA_EMPRESA") : QStringLiteral("ST_IMPRIME_NOTA");
        connect(b, &QCheckBox::clicked, this, [this, col] { shell::runGuarded([this, col] { AtualizaControles(col); }); });
    }
    poe(f4, k4);
    f4->addRow(QStringLiteral("Série"), edtSerie);
    binder_->bind(edtSerie, QStringLiteral("DS_SERIE_NF"));
    campos_.insert(QStringLiteral("DS_SERIE_NF"), edtSerie);
    auto* copias = new QLineEdit;
    copias->setObjectName(QStringLiteral("edtQT_COPIAS"));
    copias->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), copias));
    binder_->bind(copias, QStringLiteral("QT_COPIAS"));
    campos_.insert(QStringLiteral("QT_COPIAS"), copias);
    btnCopiasMais = new QPushButton(QStringLiteral("+"));
    btnCopiasMais->setObjectName(QStringLiteral("btnCopiasMais"));
    btnCopiasMenos = new QPushButton(QStringLiteral("-"));
    btnCopiasMenos->setObjectName(QStringLiteral("btnCopiasMenos"));
    auto* linhaCopias = new QHBoxLayout;
    linhaCopias->addWidget(copias, 1);
    linhaCopias->addWidget(btnCopiasMais);
    linhaCopias->addWidget(btnCopiasMenos);
    f4->addRow(QStringLiteral("Cópias"), linhaCopias);
    connect(btnCopiasMais, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnCopiasClick(1); }); });
    connect(btnCopiasMenos, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnCopiasClick(-1); }); });
    const char* cfops[] = {"CD_CFOP", "CD_CFOP2", "CD_CFOP3", "CD_CFOP4", "CD_CFOP5"};
    // The third is the CFOP of the services a document lists.
    const char* rotulosCfop[] = {"CFOP", "2º CFOP", "3º CFOP (Serviços)", "4º CFOP", "5º CFOP"};
    for (int i = 0; i < 5; ++i) {
        edtCfop[i] = new QLineEdit;
        edtCfop[i]->setObjectName(QStringLiteral("edt") + QLatin1String(cfops[i]));
        // Digits only.
        edtCfop[i]->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), edtCfop[i]));
        edtCfop[i]->setMaxLength(4);
        binder_->bind(edtCfop[i], QLatin1String(cfops[i]));
        campos_.insert(QLatin1String(cfops[i]), edtCfop[i]);
        if (i > 0) {
            f4->addRow(QString::fromUtf8(rotulosCfop[i]), edtCfop[i]);
            continue;
        }
        // The first CFOP goes with the description the document prints as its operation.
        edtNmCfop = new QLineEdit;
        edtNmCfop->setObjectName(QStringLiteral("edtNM_CFOP"));
        edtNmCfop->setMaxLength(60);
        binder_->bind(edtNmCfop, QStringLiteral("NM_CFOP"));
        campos_.insert(QStringLiteral("NM_CFOP"), edtNmCfop);
        auto* linhaCfop = new QHBoxLayout;
        linhaCfop->addWidget(edtCfop[i]);
        linhaCfop->addWidget(new QLabel(QStringLiteral("Descrição da Natureza de Operação")));
        linhaCfop->addWidget(edtNmCfop, 1);
        f4->addRow(QString::fromUtf8(rotulosCfop[i]), linhaCfop);
    }
    // Leaving CD_CFOP4 fills the empty CFOPs with it.
    connect(edtCfop[3], &QLineEdit::editingFinished, this, [this] {
        shell::runGuarded([this] {
            DataSet* ds = dsPadrao->dataSet();
            if (!ds || !ds->active())
                return;
            binder_->commitAll();
            commercial::PreencheCFOPs(*ds);
            mostraRegistro();
        });
    });
    f4->addRow(new QLabel(QStringLiteral("Impressões Opcionais")));
    poe(f4, k4Opcionais);

    // 5. texts of the print
    poe(novaAba(pcNatureza, QStringLiteral("&5. Texto para Impressão")), k5);

    // 6. header and footer images
    auto* imagens = new QWidget;
    auto* f6 = new QVBoxLayout(imagens);
    imgCabecalho = new QLabel;
    imgCabecalho->setObjectName(QStringLiteral("imgCabecalho"));
    imgRodape = new QLabel;
    imgRodape->setObjectName(QStringLiteral("imgRodape"));
    auto escolhe = [this](commercial::ImagemNatureza tipo) {
        shell::runGuarded([this, tipo] {
            const QString arquivo = QFileDialog::getOpenFileName(this, QString(), QString(),
                                                                 QStringLiteral("JPEG Image File (*.jpg)"));
            if (!arquivo.isEmpty())
                gravaImagem(tipo, arquivo);
        });
    };
    const std::tuple<const char*, const char*, commercial::ImagemNatureza, bool> botoesImagem[] = {
        {"btnImagemCabecalho", "Selecionar Imagem para Cabeçalho", commercial::ImagemNatureza::Cabecalho, true},
        {"btnSemImagemCabecalho", "Não Usar Imagem (1)", commercial::ImagemNatureza::Cabecalho, false},
        {"btnImagemRodape", "Selecionar Imagem para Rodapé", commercial::ImagemNatureza::Rodape, true},
        {"btnSemImagemRodape", "Não Usar Imagem (2)", commercial::ImagemNatureza::Rodape, false},
    };
    for (const auto& [nome, texto, tipo, escolher] : botoesImagem) {
        auto* b = new QPushButton(QString::fromUtf8(texto));
        b->setObjectName(QLatin1String(nome));
        if (escolher)
            connect(b, &QPushButton::clicked, this, [escolhe, tipo = tipo] { escolhe(tipo); });
        else
            connect(b, &QPushButton::clicked, this, [this, tipo = tipo] { shell::runGuarded([&] { removeImagem(tipo); }); });
        f6->addWidget(b);
        if (tipo == commercial::ImagemNatureza::Cabecalho && !escolher)
            f6->addWidget(imgCabecalho);
        if (tipo == commercial::ImagemNatureza::Rodape && !escolher)
            f6->addWidget(imgRodape);
    }
    pcNatureza->addTab(imagens, QStringLiteral("&6. Cabeçalho e Rodapé"));

    btnDuplicar = new QPushButton(QStringLiteral("Duplicar Natureza da Operação"));
    btnDuplicar->setObjectName(QStringLiteral("btnDuplicar"));
    pnlRodape = new QWidget;
    pnlRodape->setObjectName(QStringLiteral("pnlRodape"));
    auto* rodape = new QHBoxLayout(pnlRodape);
    rodape->setContentsMargins(0, 0, 0, 0);
    rodape->addWidget(btnDuplicar);
    rodape->addStretch();
    auto* btnFechar = new QPushButton(QStringLiteral("Fechar"));
    btnFechar->setObjectName(QStringLiteral("btnFechar"));
    rodape->addWidget(btnFechar);
    coluna->addWidget(pnlRodape);
    connect(btnFechar, &QPushButton::clicked, this, [this] {
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });
    connect(pcNatureza, &QTabWidget::currentChanged, this, [this](int i) { shell::runGuarded([this, i] { pcNaturezaChange(i); }); });
    connect(pcCadastro, &QTabWidget::currentChanged, this, [this](int i) { shell::runGuarded([this, i] { pcCadastroChange(i); }); });
    connect(pc, &QTabWidget::currentChanged, this, [this](int i) { shell::runGuarded([this, i] { pcChange(i); }); });
    connect(btnDuplicar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnDuplicarClick(); }); });
    pc->addTab(ficha, QStringLiteral("Ficha"));

    DBGrid1 = montaTabela();
    // As the first tab lists them, then the CFOPs with their description.
    platform::ui::keepColumnOrder(
        DBGrid1, {QStringLiteral("NM_NATUREZA_INTERNO"), QStringLiteral("CD_INTERNO"), QStringLiteral("ds_tp_mov_estoque"),
                  QStringLiteral("ST_ATIVA"), QStringLiteral("CD_CFOP"), QStringLiteral("CD_CFOP2"), QStringLiteral("CD_CFOP3"),
                  QStringLiteral("CD_CFOP4"), QStringLiteral("CD_CFOP5"), QStringLiteral("NM_CFOP")});
    dsPadrao->OnStateChange = [this](platform::db::DataSource&) { dsPadraoStateChange(); };
    dsPadrao->OnDataChange = [this](platform::db::DataSource&, int coluna) {
        if (coluna < 0)
            dsPadraoDataChange();
    };
    // After the binder has shown the row (it enables every editor), the
    // dependent editors are set again.
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this] { habilitaControles(); });
    connect(dsPadrao, &platform::db::DataSource::stateChanged, this, [this] { habilitaControles(); });
    commercial::setTelaNaturezaOperacao(this);
    // An empty field shows a list's empty first item rather than no item,
    // so that Down from an empty list reaches its first entry (from no item
    // Qt lands on the empty one, which the empty field puts back to none).
    for (QComboBox* lista : findChildren<QComboBox*>())
        connect(lista, &QComboBox::currentIndexChanged, lista, [lista](int indice) {
            if (indice < 0 && lista->count() > 0 && !lista->itemData(0).isValid())
                lista->setCurrentIndex(0);
        });
    resize(920, 580);
}

TfrmNaturezaOperacao::~TfrmNaturezaOperacao()
{
    commercial::setTelaNaturezaOperacao(nullptr);
    dsPadrao->OnStateChange = nullptr;
    dsPadrao->OnDataChange = nullptr;
}

void TfrmNaturezaOperacao::FormShow()
{
    if (DmDezeridi)
        NomeDataSet = &DmDezeridi->IBQ_Nat_Operacao;
    // The categories' names the company gave its sellers and supervisors.
    if (auto* b = qobject_cast<QCheckBox*>(campo(QStringLiteral("ST_VERIFICA_SEGMENTO_VENDEDOR"))))
        b->setText(QStringLiteral("Verificar se o Produto pertence aos Segmentos de Atuação do ")
                   + NomeCategoriaPessoa(QStringLiteral("VENDEDOR")));
    if (auto* b = qobject_cast<QCheckBox*>(campo(QStringLiteral("ST_COMISSAO_SUPERV_VARIA_PROD"))))
        b->setText(QStringLiteral("Comissão do ") + NomeCategoriaPessoa(QStringLiteral("SUPERVISOR"))
                   + QStringLiteral(" com variação por produto"));
    carregaListas();
    if (NomeDataSet)
        data::reabreCamposLista(*NomeDataSet, data::camposListaNaturezas());
    TfrmCadastroPadrao::FormShow();
    if (permissaoAcesso()) {
        mostraRegistro();
        dsPadraoDataChange();
        habilitaControles();
    }
}

void TfrmNaturezaOperacao::FormActivate()
{
    TfrmCadastroPadrao::FormActivate();
    if (!permissaoAcesso())
        return;
    // What other registers added meanwhile (a class, a motive) shows here;
    // what the user typed reaches the row first.
    binder_->commitAll();
    carregaListas();
    if (NomeDataSet)
        data::reabreCamposLista(*NomeDataSet, data::camposListaNaturezas());
    if (auto* b = qobject_cast<QCheckBox*>(campo(QStringLiteral("ST_IMPRIMIR_VEND"))))
        b->setText(NomeCategoriaPessoa(QStringLiteral("VENDEDOR")).toUpper());
    mostraRegistro();
    habilitaControles();
}

bool TfrmNaturezaOperacao::FormClose()
{
    if (!TfrmCadastroPadrao::FormClose())
        return false;
    if (TfrmClassePrincipal* mw = principal())
        mw->MostraBarraRegistro(true);
    return true;
}

bool TfrmNaturezaOperacao::salvaEdicao()
{
    platform::db::DataSet* ds = NomeDataSet;
    if (!ds || !ds->active() || !(ds->state() == platform::db::DataSetState::Edit || ds->state() == platform::db::DataSetState::Insert))
        return true;
    binder_->commitAll();
    if (ds->fieldByName(QStringLiteral("ID_TP_MOV_ESTOQUE")).isNull()) {
        platform::ui::showWarning(QStringLiteral("Tipo de Movimento de Estoque é Obrigatório"));
        {
            const QSignalBlocker b1(pcNatureza);
            const QSignalBlocker b2(pcCadastro);
            pcNatureza->setCurrentIndex(0);
            pcCadastro->setCurrentIndex(0);
        }
        if (TfrmClassePrincipal* mw = principal())
            mw->MostraBarraRegistro(true);
        cmbMovEstoque->setFocus();
        return false;
    }
    if (TfrmClassePrincipal* mw = principal())
        mw->bttSalvarClick();
    return true;
}

void TfrmNaturezaOperacao::pcNaturezaChange(int indice)
{
    if (trocandoAba_)
        return;
    trocandoAba_ = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{trocandoAba_};
    // The record toolbar stays whole on every page, even when the save of
    // the page left is refused: the flags of the other pages are edited
    // there too, and their Save (F3) and Cancel are at hand.
    struct Barra {
        TfrmNaturezaOperacao* tela;
        ~Barra()
        {
            if (TfrmClassePrincipal* mw = tela->principal())
                mw->MostraBarraRegistro(true);
        }
    } barra{this};
    if (!salvaEdicao())
        return;
    if (indice == 1)
        pcRegras->setCurrentIndex(0);
}

void TfrmNaturezaOperacao::pcCadastroChange(int)
{
    if (trocandoAba_)
        return;
    trocandoAba_ = true;
    struct Fim {
        bool& f;
        ~Fim() { f = false; }
    } fim{trocandoAba_};
    salvaEdicao();
}

void TfrmNaturezaOperacao::pcChange(int indice)
{
    const bool ficha = indice == 0;
    if (ficha) {
        const QSignalBlocker bloqueio(pcNatureza);
        pcNatureza->setCurrentIndex(0);
    }
    pnlRodape->setVisible(ficha);
    if (TfrmClassePrincipal* mw = principal())
        mw->MostraBarraRegistro(true);
}

void TfrmNaturezaOperacao::carregaLista(const Lista& l)
{
    const QSignalBlocker bloqueio(l.combo);
    l.combo->clear();
    l.combo->addItem(QString(), QVariant());
    if (!l.lista.isEmpty()) {
        // Without the lookup module (a tool started without it) the list stays empty.
        if (!dmLookUp || !dmLookUp->possui(l.lista))
            return;
        const data::ListaLookUp& d = dmLookUp->descricao(l.lista);
        DataSet& ds = dmLookUp->Reabre(l.lista);
        for (ds.first(); !ds.eof(); ds.next())
            l.combo->addItem(ds.fieldByName(d.exibe).asString(), ds.fieldByName(d.chave).value());
    } else {
        for (const commercial::OpcaoLista& o : commercial::OpcoesCadastroNatureza(commercial::transacaoTelas(), l.opcoes))
            l.combo->addItem(o.texto, o.chave);
    }
}

void TfrmNaturezaOperacao::carregaListas()
{
    {
        const QSignalBlocker bloqueio(cmbMovEstoque);
        cmbMovEstoque->clear();
        cmbMovEstoque->addItem(QString(), QVariant());
        for (const commercial::OpcaoLista& o :
             commercial::LeLista(commercial::transacaoTelas(), commercial::ListaOperacao::TiposMovimentoEstoque))
            cmbMovEstoque->addItem(o.texto, o.chave.toInt());
    }
    {
        // A class created meanwhile in its register shows here on the way back.
        const QSignalBlocker bloqueio(cmbClasse);
        cmbClasse->clear();
        cmbClasse->addItem(QString(), QVariant());  // the type belongs to no class
        for (const commercial::OpcaoLista& o : commercial::ClassesOperacao(commercial::transacaoTelas()))
            cmbClasse->addItem(o.texto, o.chave.toInt());
    }
    for (const Lista& l : listas_)
        carregaLista(l);
    carregaMotivos();
}

void TfrmNaturezaOperacao::carregaMotivos()
{
    // Payment motives for entry types, receipt motives for the others.
    auto* cb = qobject_cast<QComboBox*>(campo(QStringLiteral("ID_MOTIVO_FINANC")));
    DataSet* ds = dsPadrao->dataSet();
    const int mov = ds && ds->active() && !ds->isEmpty() ? ds->fieldByName(QStringLiteral("ID_TP_MOV_ESTOQUE")).asInteger() : 0;
    carregaLista({cb, ehEntrada(mov) ? QStringLiteral("IBQ_MotivoFinancPagto") : QStringLiteral("IBQ_MotivoFinancRecebto"), QString()});
    if (ds && ds->active()) {
        binder_->commitAll();
        mostraRegistro();
    }
}

void TfrmNaturezaOperacao::AtualizaControles(const QString& origem)
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active() || ds->isEmpty() || atualizando_)
        return;
    struct Guarda {
        bool& b;
        ~Guarda() { b = false; }
    } guarda{atualizando_};
    atualizando_ = true;
    binder_->commitAll();
    const bool editando = ds->state() == platform::db::DataSetState::Edit || ds->state() == platform::db::DataSetState::Insert;
    auto sim = [ds](const char* c) { return ds->fieldByName(QLatin1String(c)).asString() == QLatin1String("S"); };
    auto poe = [ds, editando](const char* c, const QVariant& v) {
        if (editando && ds->fieldByName(QLatin1String(c)).value() != v)
            ds->setFieldValue(QLatin1String(c), v);
    };
    const QString N = QStringLiteral("N");

    // What a change implies, only while editing and only for the change made.
    if (editando) {
        // Printing belongs to the firm's own document: a type of another
        // one's is stored as the register shows it, unticked.
        if (!sim("ST_NOTA_EMPRESA"))
            poe("ST_IMPRIME_NOTA", N);
        if ((origem == QLatin1String("ST_IMPRIME_NOTA") || origem == QLatin1String("ST_NOTA_EMPRESA")) && !sim("ST_IMPRIME_NOTA")) {
            poe("ID_MODELO_DOC", QVariant());
            poe("NM_IMPRESSAO", QVariant());
        }
        if (origem == QLatin1String("ID_MODELO_DOC") && ds->fieldByName(QStringLiteral("ID_MODELO_DOC")).asInteger() == 2)
            poe("NM_IMPRESSAO", QStringLiteral("Pedido de Venda"));
        if (origem == QLatin1String("ST_COMISSAO") && !sim("ST_COMISSAO")) {
            for (const char* c : {"ST_COMISSAO_PAGAR", "ST_DESCONTAR_COMISSAO", "ST_ALTERAR_COMISSAO",
                                  "ST_COMISSAO_SUPERV_VARIA_PROD", "ST_VERIFICA_FASE", "ST_GERA_COMIS_DOC_ORIGEM"})
                poe(c, N);
            poe("ID_SUGERIR_COMISSAO", QVariant());
        }
        if (origem == QLatin1String("ST_COMISSAO_PAGAR") && sim("ST_COMISSAO_PAGAR"))
            poe("ST_GERA_COMIS_DOC_ORIGEM", N);
        if (origem == QLatin1String("ST_GERA_COMIS_DOC_ORIGEM") && sim("ST_GERA_COMIS_DOC_ORIGEM"))
            poe("ST_COMISSAO", QStringLiteral("S"));
        if (origem == QLatin1String("ST_CALCULAR_IMPOSTOS") && sim("ST_CALCULAR_IMPOSTOS"))
            poe("ST_INFORMAR_IMPOSTOS_MANUAL", N);
        if (origem == QLatin1String("ST_INFORMAR_IMPOSTOS_MANUAL") && sim("ST_INFORMAR_IMPOSTOS_MANUAL"))
            poe("ST_CALCULAR_IMPOSTOS", N);
        if (origem == QLatin1String("ST_MARCAR_ATIPICA") && !sim("ST_MARCAR_ATIPICA"))
            poe("ST_CONFIRMAR_ATIPICA", N);
    }
    atualizando_ = false;
    habilitaControles();
    if (origem == QLatin1String("ID_TP_MOV_ESTOQUE"))
        carregaMotivos();
}

void TfrmNaturezaOperacao::habilitaControles()
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    auto sim = [ds](const char* c) { return ds->fieldByName(QLatin1String(c)).asString() == QLatin1String("S"); };
    auto habilita = [this](const char* c, bool on) {
        if (QWidget* w = campo(QLatin1String(c)))
            w->setEnabled(on);
    };
    // Shown unticked and off, without touching the row.
    auto desmarca = [this](const char* c) {
        if (auto* b = qobject_cast<QCheckBox*>(campo(QLatin1String(c)))) {
            const QSignalBlocker bloqueio(b);
            b->setChecked(false);
            b->setEnabled(false);
        }
    };
    auto somenteLeitura = [this](const char* c, bool ro) {
        if (auto* e = qobject_cast<QLineEdit*>(campo(QLatin1String(c)))) {
            e->setReadOnly(ro);
            e->setStyleSheet(ro ? QStringLiteral("background-color: silver") : QStringLiteral("background-color: white"));
            e->setFocusPolicy(ro ? Qt::NoFocus : Qt::StrongFocus);
        }
    };
    const int mov = ds->fieldByName(QStringLiteral("ID_TP_MOV_ESTOQUE")).asInteger();

    // Bonus and donation only on entry types.
    habilita("ST_BONIFICACAO", ehEntrada(mov));
    habilita("ST_DOACAO", ehEntrada(mov));
    // Own document, print, model and name.
    edtSerie->setEnabled(sim("ST_NOTA_EMPRESA"));
    if (sim("ST_NOTA_EMPRESA"))
        habilita("ST_IMPRIME_NOTA", true);
    else
        desmarca("ST_IMPRIME_NOTA");
    habilita("ID_MODELO_DOC", sim("ST_IMPRIME_NOTA") && sim("ST_NOTA_EMPRESA"));
    habilita("NM_IMPRESSAO", sim("ST_IMPRIME_NOTA") && sim("ST_NOTA_EMPRESA"));
    // Commissions.
    const bool comissao = sim("ST_COMISSAO");
    for (const char* c : {"ST_COMISSAO_PAGAR", "ST_ALTERAR_COMISSAO", "ID_SUGERIR_COMISSAO", "ST_COMISSAO_SUPERV_VARIA_PROD",
                          "ST_VERIFICA_FASE", "ST_DESCONTAR_COMISSAO"})
        habilita(c, comissao);
    if (!comissao) {
        desmarca("ST_COMISSAO_PAGAR");
        desmarca("ST_ALTERAR_COMISSAO");
    }
    if (sim("ST_COMISSAO_PAGAR") && comissao)
        desmarca("ST_GERA_COMIS_DOC_ORIGEM");
    else
        habilita("ST_GERA_COMIS_DOC_ORIGEM", true);
    // Storage: an exit type takes the motives only.
    const bool armazena = sim("ST_ATUALIZA_ESTOQUE_ARMAZENAGEM");
    habilita("ID_MOTIVO_SAIDA_ARMAZENAGEM", armazena);
    habilita("ID_MOTIVO_ENTRADA_ARMAZENAGEM", armazena);
    habilita("ID_LOCAL_ARMAZENA_SAIDA", armazena && !ehSaida(mov));
    habilita("ID_LOCAL_ARMAZENA_ENTRADA", armazena && !ehSaida(mov));
    // Installments.
    const bool financeiro = sim("ST_FINANCEIRO");
    for (const char* c : {"ID_MOTIVO_FINANC", "ID_MODELO_DUP", "ST_BAIXA_A_VISTA", "ST_AVISAR_CANCELA", "ST_BAIXAR_PARC_DT_VENCTO"})
        habilita(c, financeiro);
    btnMotivo->setEnabled(financeiro);
    if (auto* b = qobject_cast<QCheckBox*>(campo(QStringLiteral("ST_FINANCEIRO")))) {
        if (ehEntrada(mov))
            b->setText(QStringLiteral("Informar Parcelas para Pagamento"));
        else if (ehSaida(mov))
            b->setText(QStringLiteral("Informar Parcelas para Recebimento"));
    }
    // Prices.
    const bool preco = !ds->fieldByName(QStringLiteral("ID_TP_PRECO")).isNull()
                       && ds->fieldByName(QStringLiteral("ID_TP_PRECO")).asInteger() != 0;
    habilita("VL_MULTIPLICADOR_PRECO", preco);
    habilita("ST_ATUALIZA_PRECO", preco);
    habilita("ST_DEDUZIR_ICMS_CUSTO_REAL", sim("ST_ATUALIZA_CUSTO"));
    habilita("ST_DEDUZIR_IPI_CUSTO_REAL", sim("ST_ATUALIZA_CUSTO"));
    habilita("ST_DEDUZIR_ICMS_PRECO_BASE", sim("ST_ATUALIZAR_PRECO_BASE"));
    habilita("ST_DEDUZIR_IPI_PRECO_BASE", sim("ST_ATUALIZAR_PRECO_BASE"));
    // Atypical sales.
    somenteLeitura("VL_FATOR_ATIPICA", !sim("ST_MARCAR_ATIPICA"));
    if (sim("ST_MARCAR_ATIPICA"))
        habilita("ST_CONFIRMAR_ATIPICA", true);
    else
        desmarca("ST_CONFIRMAR_ATIPICA");
    // Field-service synchronisation.
    somenteLeitura("CD_TIPO_TAREFA_AUVO", !sim("ST_SINCRONIZAR_SISTEMA_AUVO"));
    somenteLeitura("CD_USUARIO_CRIA_TAREFA_AUVO", !sim("ST_SINCRONIZAR_SISTEMA_AUVO"));
}

void TfrmNaturezaOperacao::mostraRegistro()
{
    // The binder enables every editor as it shows the row.
    binder_->refresh();
    habilitaControles();
}

void TfrmNaturezaOperacao::btnMotivoClick()
{
    TfrmMenuPrincipal* mw = frmMenuPrincipal();
    // The financial motives register is registered by the program at start-up; while unset the button says it is not available.
    if (!shell::formFactory(QStringLiteral("TfrmCadastroMotivoFinanceiro"))) {
        platform::ui::showWarning(QStringLiteral("O cadastro de Motivos Financeiros ainda não está disponível."));
        return;
    }
    if (mw)
        mw->AbreTelaRegistrada(QStringLiteral("TfrmCadastroMotivoFinanceiro"), "INC");
}

void TfrmNaturezaOperacao::btnCopiasClick(int passo)
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    binder_->commitAll();
    const int atual = ds->fieldByName(QStringLiteral("QT_COPIAS")).asInteger();
    // Never below 0.
    if (passo < 0 && atual <= 0)
        return;
    if (ds->state() == platform::db::DataSetState::Browse)
        ds->edit();
    ds->setFieldValue(QStringLiteral("QT_COPIAS"), atual + passo);
    mostraRegistro();
}

void TfrmNaturezaOperacao::btnPesquisaDupClick(int qual)
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    const int escolhida = SelecionaNaturezaOperacao();
    if (escolhida == 0)
        return;
    binder_->commitAll();
    if (ds->state() == platform::db::DataSetState::Browse)
        ds->edit();
    ds->setFieldValue(qual == 0 ? QStringLiteral("ID_NAT_OPER_DUP") : QStringLiteral("ID_NAT_OPER_DUP_2"), escolhida);
    mostraRegistro();
}

void TfrmNaturezaOperacao::btnClasseClick()
{
    // The register of classes is brought forward when it is open already.
    if (TfrmMenuPrincipal* mw = frmMenuPrincipal())
        mw->AbreTelaRegistrada(QStringLiteral("TfrmClasseOperacao"), "FICHA");
}

void TfrmNaturezaOperacao::dsPadraoDataChange()
{
    DataSet* ds = dsPadrao->dataSet();
    const int id = ds && ds->active() && !ds->isEmpty() ? ds->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger() : 0;
    const bool temId = id > 0 && ds->state() != platform::db::DataSetState::Insert;
    for (QPushButton* b : findChildren<QPushButton*>())
        if (b == btnDuplicar || b->objectName().contains(QLatin1String("Imagem")))
            b->setEnabled(temId && (shell::TagComponente(b) == 1 || !principal()));
    if (temId) {
        setWindowTitle(QStringLiteral("Naturezas de Operação - ") + ds->fieldByName(QStringLiteral("CD_INTERNO")).asString()
                       + QStringLiteral(" - ") + ds->fieldByName(QStringLiteral("NM_NATUREZA_INTERNO")).asString());
        const QString pasta = commercial::pastaImagensNatureza();
        const QString cab = commercial::ArquivoImagemNatureza(pasta, commercial::ImagemNatureza::Cabecalho, id);
        const QString rod = commercial::ArquivoImagemNatureza(pasta, commercial::ImagemNatureza::Rodape, id);
        mostraImagens(QFile::exists(cab) ? cab : QString(), QFile::exists(rod) ? rod : QString());
    } else {
        // A new type (or none) is not the record shown before it.
        setWindowTitle(QStringLiteral("Naturezas de Operação"));
        mostraImagens(QString(), QString());
    }
}

void TfrmNaturezaOperacao::btnDuplicarClick()
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    binder_->commitAll();
    commercial::DuplicaNatureza(*ds);
    mostraRegistro();
}

void TfrmNaturezaOperacao::btnFaseClick()
{
    DataSet* ds = dsPadrao->dataSet();
    if (fase_ || !ds || !ds->active() || ds->isEmpty())
        return;
    fase_ = new TfrmAtualizacaoFaseProcesso;
    fase_->iidNatOperacao = ds->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger();
    // The register waits while its phases are configured.
    setEnabled(false);
    connect(fase_, &QObject::destroyed, this, [this] { setEnabled(true); });
    if (TfrmClassePrincipal* mw = principal())
        mw->AbreFilhoMDI(fase_);
    else
        fase_->show();
}

void TfrmNaturezaOperacao::gravaImagem(commercial::ImagemNatureza tipo, const QString& arquivo)
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    const QString pasta = commercial::pastaImagensNatureza();
    if (pasta.isEmpty() || !QDir().mkpath(pasta)) {
        platform::ui::showError(QStringLiteral("Não pode ser Criado o Diretório ") + pasta);
        throw platform::SilentAbort();
    }
    QImage imagem;
    if (!imagem.load(arquivo, "JPG")) {
        platform::ui::showError(QStringLiteral("Não foi possível ler a imagem ") + arquivo);
        throw platform::SilentAbort();
    }
    const int id = ds->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger();
    const QString destino = commercial::ArquivoImagemNatureza(pasta, tipo, id);
    if (!imagem.save(destino, "JPG")) {
        platform::ui::showError(QStringLiteral("Não foi possível gravar a imagem ") + destino);
        throw platform::SilentAbort();
    }
    dsPadraoDataChange();
}

void TfrmNaturezaOperacao::removeImagem(commercial::ImagemNatureza tipo)
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active() || ds->isEmpty())
        return;
    const QString pasta = commercial::pastaImagensNatureza();
    if (!pasta.isEmpty() && QDir(pasta).exists())
        QFile::remove(commercial::ArquivoImagemNatureza(pasta, tipo, ds->fieldByName(QStringLiteral("ID_NAT_OPERACAO")).asInteger()));
    dsPadraoDataChange();
}

void TfrmNaturezaOperacao::mostraDadosGerais() { pcNatureza->setCurrentIndex(0); }

void TfrmNaturezaOperacao::mostraImagens(const QString& cabecalho, const QString& rodape)
{
    imgCabecalho->setPixmap(cabecalho.isEmpty() ? QPixmap() : QPixmap(cabecalho));
    imgRodape->setPixmap(rodape.isEmpty() ? QPixmap() : QPixmap(rodape));
}
