#include "products/forms/UnCadastroProdutos.h"
#include "data/UnCamposLista.h"
#include "shell/forms/Aberturas.h"
#include "shell/forms/unPesquisaPessoa.h"
#include "shell/forms/UnRegistroAlteracoesDados.h"
#include "data/forms/ListaLookUpTela.h"
#include "shell/forms/BotoesTela.h"

#include "shell/forms/Abas.h"
#include "data/UnDmProdutos.h"
#include "data/UndmLookUp.h"
#include "people/forms/UnCadastroPessoas.h"
#include "people/forms/UnRegistroOcorrencias.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/DataSet.h"
#include "products/UnPesquisaProduto.h"
#include "platform/ui/FieldBinder.h"
#include "products/UnCadastroProdutos.h"
#include "products/UnCadastrosClassificacao.h"
#include "products/forms/UnCadastrosClassificacao.h"
#include "products/UnCodigosProduto.h"
#include "products/UnPrecosProduto.h"
#include "products/forms/UnCodigosProdutoAba.h"
#include "products/forms/UnEstoqueProdutoAbas.h"
#include "products/forms/UnFotoAnexoProdutoAbas.h"
#include "products/forms/UnPublicacaoAppAbas.h"
#include "products/forms/UnCodigosProdutoDialogos.h"
#include "products/forms/UnPrecosQuantidadeProdutoAba.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shared/UnSeleciona.h"
#include "shared/UnTexto.h"
#include "shared/UnTutorial.h"
#include "shared/UnValoresPessoa.h"
#include "shell/UnProdutosUsuario.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnDireitos.h"
#include "shell/forms/UnFormularios.h"
#include "shell/forms/UnMenuPrincipal.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QScrollArea>
#include <QStackedLayout>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

const QString kRestrito = QStringLiteral("CONTEÚDO DE ACESSO RESTRITO");

// Letters typed in lower case become capitals as they are typed.
class Maiusculas : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int&) const override
    {
        input = input.toUpper();
        return Acceptable;
    }
};

// The buttons of the lists placed on the tabs follow their lists' state,
// but never past the group's right to each of them.
class DireitoDoBotao : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::EnabledChange) {
            auto* b = static_cast<QWidget*>(objeto);
            if (b->isEnabled() && shell::TagComponente(b) != 1)
                b->setEnabled(false);
        }
        return false;
    }
};

void sujeitaAoDireito(QObject* dono, std::initializer_list<QPushButton*> botoes)
{
    auto* filtro = new DireitoDoBotao(dono);
    for (QPushButton* b : botoes)
        b->installEventFilter(filtro);
}

// The seven prices in the order of their change panels.
const char* const kPainelPreco[] = {"Compra", "Custo", "Mínimo", "Máximo", "Atacado", "Varejo", "Base"};

// The buttons of a tab that its lock disables and its unlock enables (when
// the group may use them).
const char* const kBotoesTravados[] = {
    "btnPesquisarPessoas",  "btnManterCusto",       "btnIncluirPrecoQtd",        "btnAlteraPreco",
    "btnExcluirPreco",      "btnPesquisaProduto",   "btnIncluirFornecedor",      "btnAlterarFornecedorProduto",
    "btnExcluirFornecedor", "btnIncluirFoto",       "btnAtualizarEstoqueProdutoAPI", "btnAtualizarEntradaPrevistaProdutoAPI"};

// Each field as "COLUMN|Caption" with an optional third part: "M" memo,
// "C" flag, "R" shown only, "U" capitals, "D" digits only, "N" NCM,
// "L:list" a lookup list of dmLookUp, "O:value=text;..." fixed options
// (numeric values stored as numbers), "T:value=text;..." the same for a
// text column (the values stored as written).
const QStringList kFicha = {
    "NO_REGISTRO|Nº Registro", "CD_PRODUTO|Código Interno|U", "CD_PRODUTO_FAB|Código p/ NF|U",
    "NM_PRODUTO|Nome do Produto", "DS_PRODUTO_NF|Descrição p/ NF", "NM_PRODUTO_REDUZIDO|Nome Reduzido",
    "DS_UNIDADE|Unidade|U", "DS_QTDE_EMBALAGEM|Qtde da Embalagem", "ID_TP_PRODUTO|Tipo do Produto|L:IBQ_TipoProduto",
    "ID_GR_PRODUTO|Grupo do Produto|L:IBQ_GrupoProduto", "ID_ATIVIDADE|Aplicação do Produto|L:IBQ_Atividade",
    "ID_CENTRO_CUSTO|Centro de Custo|L:IBQ_CentroCusto", "ID_CLIENTE|Cliente|L:IBQ_CLIENTE",
    "DT_CADASTRO|Data do Cadastro", "CT_OUTROS_2|Segmento 1|C", "CT_OUTROS_3|Segmento 2|C",
    "CT_OUTROS_4|Segmento 3|C", "CT_OUTROS_5|Segmento 4|C", "CT_OUTROS_6|Segmento 5|C", "CT_OUTROS_7|Segmento 6|C",
    "CT_OUTROS_8|Segmento 7|C", "CT_OUTROS_9|Segmento 8|C"};
const QStringList k2A = {
    "PESO_BRUTO|Peso Bruto", "PESO_LIQUIDO|Peso Líquido", "VL_COMPRIMENTO|Medidas (C x L x A)", "VL_LARGURA|Largura",
    "VL_ALTURA|Altura", "VL_VOLUME_UNIT|Volume Unitário", "QT_DA_CAIXA|Qtde da Caixa",
    "ID_MODELO_ETIQUETA|Etiqueta p/ Embalagem|L:IBQ_Etiqueta_Embalagem", "DS_FINALIDADE|Indicação / Finalidade",
    "ID_ESPECIFICACAO_ADICIONAL|Especificação Adicional|L:IBQ_Especificacao_Adicional", "QT_VALIDADE|Validade",
    "ID_TP_VALIDADE|Unidade da Validade|L:IBQ_Validade", "QT_MESES_GARANTIA|Garantia (meses)",
    "ST_RASTREAR_NO_SERIE|Fazer o rastreamento pelo Nº de Série|C"};
const QStringList k2B = {"TX_DADOS_ADICIONAIS|Informações Complementares (para uso internto)|M",
                         "TX_ESPECIFICACOES|Especificações Técnicas|M", "DS_MODO_USAR|Modo de Usar|M",
                         "DS_COMPOSICAO|Composição|M", "TX_PRECAUCOES|Precauções|M",
                         "TX_OBS_NF|Informações Complementares (para incluir nas Operações Comerciais)|M"};
const QStringList k3A = {
    "ID_ORIGEM_MERC|Origem da Mercadoria|L:IBQ_OrigemMercadoria", "DS_CODIGO_IPI|Código NCM|N",
    "ID_GRUPO_ICMS|Grupo de Produtos para ICMS|L:IBQ_Grupo_ICMS",
    "ID_GRUPO_IBS_CBS|Grupo de Produtos para IBS e CBS|L:IBQ_GRUPO_IBS_CBS", "CD_CEST|Código CEST",
    "ST_ANEXO_27_CONV_52_2017|Produto relacionado no Anexo XXVII do Convênio ICMS 52/2017|C",
    "CD_BENEF_FISCAL|Código de Benefício Fiscal na UF", "CD_CST_IPI_ENT|CST IPI de Entrada",
    "CD_CST_IPI_SAI|CST IPI de Saída", "PO_ALIQUOTA_IPI|Alíquota", "CD_ENQUADRAMENTO_IPI|Código de Enquadramento Legal do IPI|D",
    "CD_FORMA_OBTENCAO|Forma de Obtenção|O:T=Produto de Terceiros;P=Produção Própria",
    "ID_UNID_TRIB|Unidade para Tributação|L:IBQ_UnidadeMedidaTrib", "VL_FATOR_UNID_TRIB|Fator de Conversão",
    "CD_GTIN|Código GTIN|U", "CD_EX_TIPI|Código EX da TIPI"};
const QStringList k3B = {"CD_ATIVIDADE_PREVIDENCIA|Código da Atividade", "PO_CONTRIB_PREVIDENCIA|Alíquota de Contribuição",
                         "CD_NATUREZA_RECEITA_CST_PIS|PIS", "CD_NATUREZA_RECEITA_CST_COFINS|COFINS",
                         "ID_CLAS_IBS_ZFM|Classificação para IBS na ZFM|L:IBQ_ClassificacaoIBS_ZFM"};
QStringList pisCofins()
{
    QStringList campos;
    for (const auto& [imposto, nome] : {std::pair{"PIS", "PIS"}, std::pair{"COFINS", "COFINS"}})
        for (const auto& [sufixo, direcao] : {std::pair{"SAI", "de Saída"}, std::pair{"ENT", "de Entrada"}}) {
            const QString t = QString::fromLatin1(nome) + QLatin1Char(' ') + QString::fromUtf8(direcao);
            const QString s = QString::fromLatin1(sufixo);
            const QString i = QString::fromLatin1(imposto);
            campos << QStringLiteral("CD_CST_%1_%2|%3: CST").arg(i, s, t) << QStringLiteral("PO_%1_%2|%3: Alíquota").arg(i, s, t)
                   << QStringLiteral("PO_RED_BC_%1_%2|%3: Redução da Base").arg(i, s, t)
                   << QStringLiteral("PO_%1_ST_%2|%3: Alíquota ST").arg(i, s, t)
                   << QStringLiteral("PO_RED_BC_%1_ST_%2|%3: Redução da Base ST").arg(i, s, t);
        }
    return campos;
}
const QStringList kPrecos = {
    "VL_COMPRA|Compra", "VL_COMPRA_ANT|Compra anterior|R", "VL_CUSTO|Custo", "VL_CUSTO_ANT|Custo anterior|R",
    "VL_MINIMO|Mínimo", "VL_MINIMO_ANT|Mínimo anterior|R", "VL_MAXIMO|Máximo", "VL_MAXIMO_ANT|Máximo anterior|R",
    "VL_ATACADO|Atacado", "VL_ATACADO_ANT|Atacado anterior|R", "VL_VENDA|Varejo", "VL_VENDA_ANT|Varejo anterior|R",
    "VL_PRECO_BASE|Base", "VL_PRECO_BASE_ANT|Base anterior|R", "VL_MARKUP_ATACADO|Mark-up Atacado",
    "VL_MARKUP_VAREJO|Mark-up Varejo", "VL_MARKUP_MINIMO|Mark-up Mínimo", "VL_PROMOCAO|Preço Promocional",
    "DT_INI_PROMOCAO|Validade de", "DT_FIM_PROMOCAO|a", "ST_DESCONTO_VENDA|Permitir Desconto na Venda|C",
    "PO_COMISSAO|Comissão de Venda", "PO_COMISSAO_SUPERVISOR|Comissão Supervisor"};
const QStringList k5A = {"CD_LOCAL|Local de Armazenagem|U", "ID_ACAO_SUGERIDA_ESTOQUE|Ação Sugerida para Estoque"};
const QStringList k5C = {"ST_CONTROLAR_LOTE_FABRIC|Controle de Lote de Fabricação|C", "NO_LOTE|Nº do Lote",
                         "DT_FABRICACAO|Data de Fabricação", "DT_VALIDADE|Validade",
                         "ST_CONTROLAR_LOTE_VENDA|Controle de Lote de Venda|C", "NO_LOTE_VENDA|Nº do Lote de Venda",
                         "DT_CRIACAO_LOTE_VENDA|Criação do Lote", "DT_VALIDADE_VENDA|Validade do Lote"};
const QStringList k5F = {
    "ST_CONTROLAR_ESTOQUE|Controlar o Estoque deste Produto|C", "ST_MOSTRA_ESTOQUE_LOJA_VIRTUAL|Mostrar Estoque na Loja Virtual|C",
    "ST_MOSTRAR_ESTOQUE_COMPOSICAO|Mostrar estoque conforme composição|C",
    "ST_MONTAGEM|Incluir na Montagem / Desmontagem de kits|C", "QT_ESTOQUE_MIN|Estoque Mínimo",
    "QT_ESTOQUE_MAX|Estoque Máximo", "PO_PERDA_ESTOQUE|Perda de Estoque",
    "CD_PUBLICAR_ESTOQUE_APP|Publicar o estoque no APP|T:1=1. Não publicar o estoque;2=2. Publicar estoque real sem "
    "limite;3=3. Publicar estoque real até qtde limite;4=4. Publicar estoque com qtde fixa",
    "QT_LIMITE_APP|Qtde Limite", "QT_FIXA_APP|Qtde Fixa", "QT_ESTOQUE_PUBLICADO_APP|Estoque Publicado|R",
    "ST_PUBLICAR_ENTRADA_PREVISTA|Publicar Entrada Prevista|C"};
const QStringList kCompra = {
    "ID_PRODUTO_ENTRADA_ESTOQUE|Produto Substituto", "QT_PRODUTO_ENTRADA_ESTOQUE|Multiplicador da Qtde",
    "ID_PREVISAO_DEMANDA|Método p/ Previsão de Demanda", "QT_PRAZO_ENTREGA_COMPRA|Prazo de Entrega na Compra",
    "QT_DIAS_PROVISAO_ESTOQUE|Período para Provisionar Estoque", "ST_DISPONIVEL_COMPRA|Disponível para Compra|C",
    "QT_DIAS_ESTOQUE|Estoque Suficiente para|R", "QT_SUGESTAO_COMPRA|Sugestão de Compra|R"};
const QStringList kVenda = {
    "PO_PERDA_INCLUIR|Incluir Perda na Qtde (%)", "QT_PERDA_INCLUIR|Incluir Perda na Qtde",
    "QT_MINIMA_EXIGIR|Exigir Qtde Miníma",
    "TP_CALCULO_QTDE|Opções para Cálculo da Qtde|O:N=Não Calcular;Q=Calcular Qtde;C=Calcular Comprimento;A=Calcular "
    "Área;P=Calcular Perímetro",
    "QT_VENDA_MEDIA|Venda Média ", "ID_TP_DEMANDA|Tipo de Demanda", "ID_CLASSE_ABC|Classificação ABC",
    "ST_VENDA|Disponível para Venda|C", "ST_LOJA_VIRTUAL|Disponível para Loja Virtual / APP|C",
    "ID_PRODUTO_BASE|Produto Base|L:IBQ_ProdutoBase", "QT_EMBALAGEM|Qtde da Embalagem"};
const QStringList kFornecedores = {
    "ID_TP_PARTICIPACAO|Tipo de Participação|O:-1=Fixa;-2=Variável", "PO_PARTICIPACAO_FIXA|Participação Fixa",
    "PO_PARTICIPACAO_POR1|Participação por R$ 1,00", "PO_PARTICIPACAO_MIN|Participação Mínima",
    "PO_PARTICIPACAO_MAX|Participação Máxima", "VL_ROY_DESPESA1|Valor Despesa 1 em R$",
    "VL_ROY_DESPESA2|Valor Despesa 2 em US$", "ID_FABRICA|Fabricante|L:IBQ_Fabricante"};
const QStringList kAnexos = {"NM_WEB_SITE|Documento Anexo",
                             "ID_SITUACAO_ESPECIFICACAO|Situação das especificações|L:IBQ_Sit_Especificacoes",
                             "ID_SITUACAO_FOTO|Situação da Foto|L:IBQ_Sit_Foto",
                             "ID_SITUACAO_ANEXO|Situação do Anexo|L:IBQ_Sit_Anexo"};
const QStringList kApp = {"ID_APP_FORCA_VENDA|ID do APP|R", "DS_RETORNO_API_APP|Retorno da API|R",
                          "DS_MENSAGEM_API_APP|Mensagem da API|R", "lkDescricaoSituacaoApp|Situação no APP|R"};

}  // namespace

TfrmCadastroProdutos::TfrmCadastroProdutos(QWidget* parent) : TfrmCadastroPadrao(parent)
{
    setObjectName(QStringLiteral("frmCadastroProdutos"));
    setWindowTitle(QStringLiteral("Produtos"));
    resize(1200, 640);
    if (dmProdutos)
        NomeDataSet = &dmProdutos->IBQ_Produto;
    binder_ = new platform::ui::FieldBinder(dsPadrao, this);

    pc->addTab(montaFicha(), QStringLiteral("&1.Dados Gerais"));
    DBGrid1 = montaTabela(QString(), [this] { ExibeFicha(); });

    auto subAbas = [this](QTabWidget*& interno, const QString& nome,
                          const std::vector<std::tuple<QString, QStringList, QString, QString>>& paginas) {
        interno = new QTabWidget;
        interno->setObjectName(nome);
        for (const auto& [titulo, campos, desbloqueio, nomeBotao] : paginas)
            interno->addTab(montaPagina(titulo, campos, desbloqueio, nomeBotao), titulo);
        connect(interno, &QTabWidget::currentChanged, this, [this] { trocaSubPagina(); });
        return interno;
    };

    tsEspecificacoes = envolveRestrita(
        subAbas(pc2, QStringLiteral("pc2"),
                {{QStringLiteral("2A. Especificações Gerais"), k2A,
                  QStringLiteral("Alterar Especificações / Especificações Gerais"), QStringLiteral("btnAlterarEspecificacoesGerais")},
                 {QStringLiteral("2B. Textos Complementares"), k2B,
                  QStringLiteral("Alterar Especificações / Textos Complementares"), QStringLiteral("btnAlterarTextosComplementares")},
                 {QStringLiteral("2C. Gestão de Riscos"), {}, QString(), QString()}}),
        QStringLiteral("btnAcessarAbaEspecificacoes"), QStringLiteral("Acessar a aba Especifcações"));
    pc->addTab(tsEspecificacoes, QStringLiteral("&2.Especificações"));

    tsTributacao = envolveRestrita(
        subAbas(pc3, QStringLiteral("pc3"),
                {{QStringLiteral("3A. Informações Gerais"), k3A, QStringLiteral("Alterar Tributação / Informações Gerais"),
                  QStringLiteral("btnAlterarTributacaoInformacoesGerais")},
                 {QStringLiteral("3B. Outras Classificações"), k3B, QStringLiteral("Alterar Tributação / Outras Classificações"),
                  QStringLiteral("btnAlterarTributacaoOutrasClassificacoes")},
                 {QStringLiteral("3C. PIS / COFINS"), pisCofins(), QStringLiteral("Alterar Tributação / PIS / COFINS"),
                  QStringLiteral("btnAlterarTributacaoPisCofins")}}),
        QStringLiteral("btnAcessarAbaTributacao"), QStringLiteral("Acessar a aba Tributação"));
    pc->addTab(tsTributacao, QStringLiteral("&3.Tributação"));

    QWidget* precos = montaPagina(QStringLiteral("tsPrecoConteudo"), kPrecos, QStringLiteral("Alterar Preços"),
                                  QStringLiteral("btnAlterarPrecos"));
    // What each price and markup is for, shown when the mouse rests on it.
    for (const auto& [coluna, dica] :
         {std::pair{"VL_COMPRA", "Preço de tabela de compra"}, std::pair{"VL_CUSTO", "Preço de compra incluindo impostos e despesas"},
          std::pair{"VL_MINIMO", "Preço mínimo de venda (opcional)"}, std::pair{"VL_MAXIMO", "Preço máximo de venda (opcional)"},
          std::pair{"VL_ATACADO", "Preço padrão para venda no atacado"}, std::pair{"VL_VENDA", "Preço padrão para venda no varejo"},
          std::pair{"VL_PRECO_BASE", "Preço base para precificação do produto"},
          std::pair{"VL_MARKUP_ATACADO", "Multiplicador do Preço Base para atualizar o Preço de Atacado"},
          std::pair{"VL_MARKUP_VAREJO", "Multiplicador do Preço Base para atualizar o Preço de Varejo"},
          std::pair{"VL_MARKUP_MINIMO", "Multiplicador do Preço Base para atualizar o Preço Mínimo"}})
        if (QWidget* w = editores_.value(QLatin1String(coluna)))
            w->setToolTip(QString::fromUtf8(dica));
    {
        // The quantity prices come in their own list, put here at start-up.
        pnlPrecoQuantidade = new QWidget(precos);
        pnlPrecoQuantidade->setObjectName(QStringLiteral("pnlPrecoQuantidade"));
        auto* lista = new QVBoxLayout(pnlPrecoQuantidade);
        lista->setContentsMargins(0, 0, 0, 0);
        fraPrecosQuantidade = new TfraPrecosQuantidadeProduto(pnlPrecoQuantidade);
        lista->addWidget(fraPrecosQuantidade);
        sujeitaAoDireito(this, {fraPrecosQuantidade->btnIncluirPrecoQtd, fraPrecosQuantidade->btnAlterarPrecoQtd,
                                fraPrecosQuantidade->btnExcluirPrecoQtd});
        montaReajustes(precos);
        auto* manter = botao(QStringLiteral("btnManterCusto"), QStringLiteral("Manter o preço de custo atual"), precos);
        auto* outras = botao(QStringLiteral("btnConsultarOutrasTabelas"), QStringLiteral("Consultar Outras Tabelas de Preço"), precos);
        aoClicar(manter, [this] { btnManterCustoClick(); });
        aoClicar(outras, [this] {
            salvaSeEditando();
            abreTela(QStringLiteral("TfrmConsultarPrecoProduto"));
        });
        auto* layout = static_cast<QVBoxLayout*>(precos->layout());
        auto* linha = new QHBoxLayout;
        linha->addWidget(manter);
        linha->addWidget(outras);
        linha->addStretch();
        layout->addLayout(linha);
        layout->addWidget(pnlPrecoQuantidade, 1);
    }
    tsPreco = envolveRestrita(precos, QStringLiteral("btnAcessarConteudoPreco"), QStringLiteral("Acessar o conteúdo de Preços"));
    pc->addTab(tsPreco, QStringLiteral("&4.Preços"));

    tsEstoque = envolveRestrita(
        subAbas(pc5, QStringLiteral("pc5"),
                {{QStringLiteral("5A. Estoque Atual"), k5A, QStringLiteral("Alterar Estoque / Estoque Atual"),
                  QStringLiteral("btnAlterarEstoqueAtual")},
                 {QStringLiteral("5B. Armazenagem"), {}, QString(), QString()},
                 {QStringLiteral("5C. Controle de Lote"), k5C, QStringLiteral("Alterar Estoque / Controle de Lote"),
                  QStringLiteral("btnAlterarControleLote")},
                 {QStringLiteral("5D. Previsão de Estoque"), {"QT_PRAZO_ENTREGA_COMPRA|Prazo de Entrega na Compra|R"}, QString(),
                  QString()},
                 {QStringLiteral("5E. Estoque do Fabricante"), {"QT_PRAZO_ENTREGA_COMPRA|Prazo de Entrega na Compra|R"},
                  QString(), QString()},
                 {QStringLiteral("5F. Controle de Estoque"), k5F, QStringLiteral("Alterar Estoque / Configurações"),
                  QStringLiteral("btnAlterarEstoqueConfiguracoes")}}),
        QStringLiteral("btnAcessarAbaEstoque"), QStringLiteral("Acessar a aba Estoque"));
    pc->addTab(tsEstoque, QStringLiteral("&5.Estoque"));

    tsCompra = envolveRestrita(montaPagina(QStringLiteral("tsCompraConteudo"), kCompra, QStringLiteral("Alterar Compra"),
                                           QStringLiteral("btnAlterarCompra")),
                               QStringLiteral("btnAcessarAbaCompra"), QStringLiteral("Acessar a aba Compra"));
    pc->addTab(tsCompra, QStringLiteral("&6.Compra"));
    // The purchase conversion beside the multiplier, and the search that
    // picks the substitute product.
    if (QWidget* multiplicador = editores_.value(QStringLiteral("QT_PRODUTO_ENTRADA_ESTOQUE"))) {
        QWidget* substituto = editores_.value(QStringLiteral("ID_PRODUTO_ENTRADA_ESTOQUE"));
        auto* grade = qobject_cast<QGridLayout*>(multiplicador->parentWidget()->layout());
        auto* lblUnidadeConversao = new QLabel(multiplicador->parentWidget());
        lblUnidadeConversao->setObjectName(QStringLiteral("lblUnidadeConversao"));
        auto* btnPesquisarSubstituto = botao(QStringLiteral("btnPesquisarProdutoSubstituto"), QStringLiteral("Pesquisar Produto"),
                                             multiplicador->parentWidget());
        int linha = 0, coluna = 0, linhas = 0, colunas = 0;
        if (grade && substituto) {
            grade->getItemPosition(grade->indexOf(multiplicador), &linha, &coluna, &linhas, &colunas);
            grade->addWidget(lblUnidadeConversao, linha, coluna + 1);
            grade->getItemPosition(grade->indexOf(substituto), &linha, &coluna, &linhas, &colunas);
            grade->addWidget(btnPesquisarSubstituto, linha, coluna + 1);
        }
        auto atualiza = [this, lblUnidadeConversao] {
            DataSet* ds = dsPadrao->dataSet();
            if (!ds || !ds->active() || (ds->isEmpty() && ds->state() != DataSetState::Insert)) {
                lblUnidadeConversao->clear();
                return;
            }
            lblUnidadeConversao->setText(products::RotuloUnidadeConversao(
                shared::mainConnection().IBTransaction, ds->fieldByName(QStringLiteral("ID_PRODUTO_ENTRADA_ESTOQUE")).asInteger(),
                ds->fieldByName(QStringLiteral("DS_UNIDADE")).asString()));
        };
        connect(dsPadrao, &platform::db::DataSource::dataChanged, lblUnidadeConversao, atualiza);
        aoClicar(btnPesquisarSubstituto, [this, atualiza] {
            DataSet* ds = dsPadrao->dataSet();
            if (!ds || !ds->active())
                return;
            const int escolhido = SelecionaProduto(false, false, 0);
            if (escolhido <= 0)
                return;
            if (ds->state() == DataSetState::Browse)
                ds->edit();
            ds->setFieldValue(QStringLiteral("ID_PRODUTO_ENTRADA_ESTOQUE"), escolhido);
            atualiza();
        });
    }
    tsVenda = envolveRestrita(montaPagina(QStringLiteral("tsVendaConteudo"), kVenda, QStringLiteral("Alterar Venda"),
                                          QStringLiteral("btnAlterarVenda")),
                              QStringLiteral("btnAcessarAbaVenda"), QStringLiteral("Acessar a aba Venda"));
    pc->addTab(tsVenda, QStringLiteral("&7.Venda"));
    fraEstoque = new TfraEstoqueProduto(pc5, findChild<QWidget*>(QStringLiteral("tsCompraConteudo")),
                                        findChild<QWidget*>(QStringLiteral("tsVendaConteudo")), this);
    QWidget* fornecedores = montaPagina(QStringLiteral("tsFornecedoresConteudo"), kFornecedores,
                                        QStringLiteral("Alterar Fornecedores"), QStringLiteral("btnAlterarFornecedores"));
    montaFornecedores(fornecedores);
    tsFornecedores = envolveRestrita(fornecedores, QStringLiteral("btnAcessarAbaFornecedor"),
                                     QStringLiteral("Acessar a aba Fornecedores"));
    pc->addTab(tsFornecedores, QStringLiteral("&8.Fornecedores"));
    tsAnexos = envolveRestrita(montaPagina(QStringLiteral("tsAnexosConteudo"), kAnexos, QStringLiteral("Alterar Anexos"),
                                           QStringLiteral("btnAlterarAnexos")),
                               QStringLiteral("btnAcessarAbaAnexos"), QStringLiteral("Acessar a aba Anexos"));
    pc->addTab(tsAnexos, QStringLiteral("&9.Anexos"));
    fraFotoAnexo = new TfraFotoAnexoProduto(findChild<QWidget*>(QStringLiteral("tsAnexosConteudo")), pc2->widget(2), dsPadrao, this);

    QWidget* codigos = montaPagina(QStringLiteral("tsCodigosConteudo"), {"ID_PRODUTO|ID Produto|R"}, QString(), QString());
    pnlCodigos = new QWidget(codigos);
    pnlCodigos->setObjectName(QStringLiteral("pnlCodigos"));
    auto* listaCodigos = new QVBoxLayout(pnlCodigos);
    listaCodigos->setContentsMargins(0, 0, 0, 0);
    fraCodigos = new TfraCodigosProduto(pnlCodigos);
    listaCodigos->addWidget(fraCodigos);
    sujeitaAoDireito(this, {fraCodigos->btnIncluirCodigo, fraCodigos->btnAlterarCodigo, fraCodigos->btnExcluiCodigo});
    connect(fraCodigos, &TfraCodigosProduto::codigosAlterados, this,
            [this] { shell::runGuarded([this] { AtualizaGridCodigoProduto(); }); });
    static_cast<QVBoxLayout*>(codigos->layout())->addWidget(pnlCodigos, 1);
    tsCodigos = envolveRestrita(codigos, QStringLiteral("btnAcessarAbaCodigos"), QStringLiteral("Acessar a aba Códigos"));
    pc->addTab(tsCodigos, QStringLiteral("&A. Códigos"));
    tsAcoes = montaAcoes();
    pc->addTab(tsAcoes, QStringLiteral("&B. Ações"));
    fraPublicacaoApp = new TfraPublicacaoAppProduto(
        tsAcoes, pc5->widget(5), dsPadrao, [this] { salvaSeEditando(); },
        [this] {
            if (DataSet* ds = dsPadrao->dataSet(); ds && ds->active() && !ds->isEmpty())
                ds->refreshRecord();
        },
        this);
    for (const char* coluna : {"CD_PUBLICAR_ESTOQUE_APP", "QT_LIMITE_APP", "QT_FIXA_APP", "ST_PUBLICAR_ENTRADA_PREVISTA"}) {
        QWidget* w = editor(QLatin1String(coluna));
        auto recalcula = [this] { mostraPublicacao(true); };
        if (auto* ed = qobject_cast<QLineEdit*>(w))
            connect(ed, &QLineEdit::editingFinished, this, recalcula);
        else if (auto* cb = qobject_cast<QComboBox*>(w))
            connect(cb, &QComboBox::activated, this, recalcula);
        else if (auto* ck = qobject_cast<QCheckBox*>(w))
            connect(ck, &QCheckBox::clicked, this, recalcula);
    }

    // The volume follows the dimensions, the defaults follow the name and
    // the codes, the participation fields follow their type.
    auto aoSair = [this](const char* coluna, std::function<void()> acao) {
        if (auto* ed = qobject_cast<QLineEdit*>(editor(QString::fromLatin1(coluna))))
            connect(ed, &QLineEdit::editingFinished, this, [acao = std::move(acao)] { shell::runGuarded(acao); });
    };
    auto* ds = NomeDataSet;
    auto noDataSet = [ds](void (*regra)(DataSet&)) {
        return [ds, regra] {
            if (ds && ds->active())
                regra(*ds);
        };
    };
    aoSair("NM_PRODUTO", [this, preenche = noDataSet(&products::PreencheNomesProduto)] {
        auto* focado = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        const bool vazio = focado && focado->text().isEmpty();
        preenche();
        // The name proposed into the field the user went to is replaced by
        // what he types first, instead of taking it in the middle where he
        // clicked.
        if (vazio && (focado == editor(QStringLiteral("DS_PRODUTO_NF")) || focado == editor(QStringLiteral("NM_PRODUTO_REDUZIDO"))))
            substituiProposta(focado);
    });
    for (const char* c : {"VL_COMPRIMENTO", "VL_LARGURA", "VL_ALTURA"})
        aoSair(c, noDataSet(&products::CalculaVolumeProduto));
    if (auto* grupo = qobject_cast<QComboBox*>(editor(QStringLiteral("ID_GR_PRODUTO"))))
        connect(grupo, &QComboBox::activated, this,
                [f = noDataSet(&products::PropoeCentroCustoGrupo)] { shell::runGuarded(f); });
    if (auto* tipo = qobject_cast<QComboBox*>(editor(QStringLiteral("ID_TP_PARTICIPACAO"))))
        connect(tipo, &QComboBox::activated, this, [this] { participacao(); });
    connect(DBEdit2, &QLineEdit::editingFinished, this, [this] { saiCodigo(DBEdit2, true); });
    connect(Edt_CodigoFabricante, &QLineEdit::editingFinished, this, [this] { saiCodigo(Edt_CodigoFabricante, false); });
    connect(DBEdit2, &QLineEdit::textChanged, this, [this](const QString& t) { btnMostrarFoto->setEnabled(!t.isEmpty()); });

    connect(pc, &QTabWidget::currentChanged, this, &TfrmCadastroProdutos::trocaPagina);
    connect(dsPadrao, &platform::db::DataSource::stateChanged, this, &TfrmCadastroProdutos::estadoMudou);
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int coluna) {
        if (coluna < 0)
            registroMudou();
        MostraUnidadesSugestao();
        participacao();
        if (pc->currentWidget() == tsPreco)
            MostraReajustes();
    });
    poeBotoesCadastros();
    poeUnidades();
    products::setTelaCadastroProdutos(this);
    BloqueiaAbas();
}

// Beside a field that another register keeps: a button that opens that
// register on a new record and one that opens it on the field's value; the
// help pages go beside the fields they explain.
void TfrmCadastroProdutos::poeBotoesCadastros()
{
    struct Atalho {
        const char *coluna, *nome, *incluir, *consultar, *classe, *chave;
    };
    static const Atalho atalhos[] = {
        {"ID_TP_PRODUTO", "TipoProduto", "Incluir um novo Tipo de Produto", "Consultar Tipo do Produto", "TfrmCadastroTipoProduto",
         "ID_TP_PRODUTO"},
        {"ID_GR_PRODUTO", "GrupoProduto", "Incluir um novo Grupo de Produto", "Consultar o Grupo do Produto",
         "TfrmCadastroGrupoProduto", "ID_GR_PRODUTO"},
        {"ID_ATIVIDADE", "AplicacaoProduto", "Incluir uma nova Aplicação do Produto", "Consultar Aplicação do Produto",
         "TfrmTabelaAtividades", "ID_ATIVIDADE"},
        {"ID_CENTRO_CUSTO", "CentroCusto", "Incluir um novo Centro de Custo", "Consultar Centro de Custo do Produto",
         "TfrmCadastroCentroCusto", "ID_CENTRO_CUSTO"},
        {"ID_CLIENTE", "Cliente", "Incluir um novo Cliente", "Consultar Cliente", "TfrmCadastroPessoas", "ID_PESSOA"},
        {"ID_FABRICA", "Fabricante", "Incluir um novo Fabricante", "Consultar Fabricante", "TfrmCadastroPessoas", "ID_PESSOA"},
        {"ID_GRUPO_ICMS", "GrupoICMS", "Incluir um novo grupo de produtos para ICMS", "Consultar Grupo de Produtos para ICMS",
         "TfrmTabelaGrupoICMS", "ID_GRUPO_ICMS"},
        {"ID_GRUPO_IBS_CBS", "GrupoIBSCBS", "Incluir um novo grupo de produtos para IBS e CBS",
         "Consultar Grupo de Produtos para IBS e CBS", "TfrmGrupoProdutoIBSeCBS", "ID_GRUPO_IBS_CBS"},
        {"ID_PRODUTO_BASE", "ProdutoBase", "Incluir um novo Produto Base", "Consultar Produto Base", "TfrmProdutoBase",
         "ID_PRODUTO_BASE"},
        {"ID_ESPECIFICACAO_ADICIONAL", "Especificacao", "Incluir uma nova Especificação", nullptr,
         "TfrmCadastroEspecificacaoAdicional", nullptr},
    };
    struct Ajuda {
        const char *coluna, *nome, *dica;
        int topico;
    };
    static const Ajuda ajudas[] = {
        {"DS_CODIGO_IPI", "PesquisarNCM", "Pesquisar NCM no Portal Único Siscomex", 2},
        {"TX_OBS_NF", "TutorialObservacoes", "TUTORIAL: Como Incluir Automaticamente Observações do Produto na NF-e", 1},
        {"ST_ANEXO_27_CONV_52_2017", "ConvenioICMS52", "Consultar o Convênio ICMS 52/2017", 3},
    };
    // The field's editor moves into a row of its own with the buttons after it.
    auto linhaDe = [this](const char* coluna) -> QHBoxLayout* {
        QWidget* w = editor(QLatin1String(coluna));
        auto* grade = w ? qobject_cast<QGridLayout*>(w->parentWidget()->layout()) : nullptr;
        const int indice = grade ? grade->indexOf(w) : -1;
        if (indice < 0)
            return nullptr;
        int linha = 0, coluna_ = 0, linhas = 0, colunas = 0;
        grade->getItemPosition(indice, &linha, &coluna_, &linhas, &colunas);
        auto* caixa = new QWidget(w->parentWidget());
        caixa->setObjectName(QStringLiteral("pnl_") + QLatin1String(coluna));
        auto* h = new QHBoxLayout(caixa);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(2);
        grade->removeWidget(w);
        h->addWidget(w, 1);
        grade->addWidget(caixa, linha, coluna_, linhas, colunas);
        return h;
    };
    auto botaoPequeno = [this](QHBoxLayout* h, const QString& nome, const QString& texto, const QString& dica) {
        auto* b = botao(nome, texto, h->parentWidget());
        b->setToolTip(dica);
        b->setFocusPolicy(Qt::NoFocus);
        b->setFixedWidth(b->fontMetrics().horizontalAdvance(texto) + 16);
        h->addWidget(b);
        return b;
    };
    for (const Atalho& a : atalhos) {
        QHBoxLayout* h = linhaDe(a.coluna);
        if (!h)
            continue;
        const QString classe = QLatin1String(a.classe);
        QPushButton* incluir = botaoPequeno(h, QStringLiteral("btnIncluir") + QLatin1String(a.nome), QStringLiteral("+"),
                                            QString::fromUtf8(a.incluir));
        aoClicar(incluir, [this, classe] {
            salvaSeEditando();
            AbreFormulario(classe, telasCadastros_[classe], 1);
            AbrirDataSet = QStringLiteral("N");
            // A new base product takes the product's name.
            if (auto* base = qobject_cast<TfrmProdutoBase*>(telasCadastros_[classe].data()); base && NomeDataSet
                && NomeDataSet->active())
                base->propoeNome(NomeDataSet->fieldByName(QStringLiteral("NM_PRODUTO")).asString());
        });
        if (!a.consultar)
            continue;
        QPushButton* consultar = botaoPequeno(h, QStringLiteral("btnConsultar") + QLatin1String(a.nome), QStringLiteral("..."),
                                              QString::fromUtf8(a.consultar));
        const QString coluna = QLatin1String(a.coluna), chave = QLatin1String(a.chave);
        aoClicar(consultar, [this, classe, coluna, chave] {
            DataSet* ds = dsPadrao ? dsPadrao->dataSet() : nullptr;
            const int valor = ds && ds->active() && !ds->isEmpty() ? ds->fieldValue(coluna).toInt() : 0;
            // Nothing chosen, nothing to open: the user is told, not left
            // with a button that does nothing.
            if (valor == 0) {
                const auto* rotulo = findChild<QLabel*>(QStringLiteral("lbl_") + coluna);
                QString campo = rotulo ? rotulo->text() : coluna;
                campo.remove(QLatin1Char('&'));
                if (campo.endsWith(QLatin1Char(':')))
                    campo.chop(1);
                platform::ui::refuse(QStringLiteral("Nada escolhido em \"%1\" para consultar: escolha na lista, ou inclua pelo botão \"+\".")
                                         .arg(campo),
                                     platform::ui::Icon::Information);
            }
            salvaSeEditando();
            AbreFormulario(classe, telasCadastros_[classe], 2, chave, valor);
            AbrirDataSet = QStringLiteral("N");
        });
        if (coluna == QLatin1String("ID_FABRICA")) {
            btnPesquisarPessoas = botaoPequeno(h, QStringLiteral("btnPesquisarPessoas"), QStringLiteral("P"),
                                               QStringLiteral("Pesquisar Cliente"));
            aoClicar(btnPesquisarPessoas, [this] { btnPesquisarPessoasClick(); });
        }
    }
    for (const Ajuda& a : ajudas) {
        QHBoxLayout* h = linhaDe(a.coluna);
        if (!h)
            continue;
        const int topico = a.topico;
        aoClicar(botaoPequeno(h, QStringLiteral("btnAjuda") + QLatin1String(a.nome), QStringLiteral("?"), QString::fromUtf8(a.dica)),
                 [topico] { AbreTutorialFormulario(QStringLiteral("frmCadastroProdutos"), topico); });
    }
}

TfrmCadastroProdutos::~TfrmCadastroProdutos()
{
    if (dsPadrao)
        disconnect(dsPadrao, nullptr, this, nullptr);
    products::setTelaCadastroProdutos(nullptr);
}

// --- building the tabs --------------------------------------------------------------------------------

QPushButton* TfrmCadastroProdutos::botao(const QString& nome, const QString& texto, QWidget* pai)
{
    return shell::forms::botaoNomeado(nome, texto, pai);
}

void TfrmCadastroProdutos::aoClicar(QAbstractButton* b, std::function<void()> acao)
{
    shell::forms::aoClicar(this, b, std::move(acao));
}

void TfrmCadastroProdutos::habilita(QAbstractButton* b, bool ligar) { shell::forms::habilitaPorDireito(b, ligar); }

QWidget* TfrmCadastroProdutos::montaCampos(QWidget* pagina, const QStringList& campos)
{
    auto* area = new QWidget(pagina);
    auto* grade = new QGridLayout(area);
    int n = 0;
    const int colunas = campos.size() > 12 ? 2 : 1;
    // Filled down each column, then the next: the editors follow one another
    // by Tab as a person reads them.
    const int linhas = (int(campos.size()) + colunas - 1) / colunas;
    for (const QString& especificacao : campos) {
        const QStringList partes = especificacao.split(QLatin1Char('|'));
        const QString coluna = partes.value(0);
        const QString rotulo = partes.value(1);
        const QString tipo = partes.value(2);
        QWidget* w = nullptr;
        if (tipo == QLatin1String("M")) {
            auto* memo = new QPlainTextEdit(area);
            memo->setTabChangesFocus(true);
            memo->setMaximumHeight(70);
            binder_->bind(memo, coluna);
            w = memo;
        } else if (tipo == QLatin1String("C")) {
            auto* ck = new QCheckBox(rotulo, area);
            binder_->bind(ck, coluna);
            w = ck;
        } else if (tipo.startsWith(QLatin1String("L:")) || tipo.startsWith(QLatin1String("O:"))
                   || tipo.startsWith(QLatin1String("T:"))) {
            auto* combo = new QComboBox(area);
            if (!tipo.startsWith(QLatin1String("L:"))) {
                const bool texto = tipo.startsWith(QLatin1String("T:"));
                combo->addItem(QString(), QVariant());
                for (const QString& opcao : tipo.mid(2).split(QLatin1Char(';'))) {
                    const int igual = opcao.indexOf(QLatin1Char('='));
                    // Numeric keys go to their integer columns as numbers.
                    bool numero = false;
                    const int chave = opcao.left(igual).toInt(&numero);
                    combo->addItem(opcao.mid(igual + 1),
                                   numero && !texto ? QVariant(chave) : QVariant(opcao.left(igual)));
                }
            } else {
                combos_.push_back({combo, tipo.mid(2)});
            }
            binder_->bind(combo, coluna);
            w = combo;
        } else {
            auto* ed = new QLineEdit(area);
            if (tipo == QLatin1String("U"))
                ed->setValidator(new Maiusculas(ed));
            else if (tipo == QLatin1String("D"))
                ed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), ed));
            else if (tipo == QLatin1String("N"))
                ed->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]{0,10}")), ed));
            binder_->bind(ed, coluna);
            if (tipo == QLatin1String("R"))
                ed->setFocusPolicy(Qt::ClickFocus);
            w = ed;
        }
        w->setObjectName(QStringLiteral("edt_") + coluna);
        if (!editores_.contains(coluna))
            editores_.insert(coluna, w);
        const int linha = n % linhas;
        const int col = (n / linhas) * 2;
        if (tipo == QLatin1String("C"))
            grade->addWidget(w, linha, col + 1);
        else {
            auto* label = new QLabel(rotulo + QLatin1Char(':'), area);
            label->setObjectName(QStringLiteral("lbl_") + coluna);
            label->setBuddy(w);
            grade->addWidget(label, linha, col);
            grade->addWidget(w, linha, col + 1);
        }
        ++n;
    }
    grade->setRowStretch(linhas, 1);
    // The editors take the width the page has, the captions what they need.
    for (int c = 0; c < colunas; ++c)
        grade->setColumnStretch(c * 2 + 1, 1);
    return area;
}

QWidget* TfrmCadastroProdutos::montaPagina(const QString& nome, const QStringList& campos, const QString& desbloqueio,
                                          const QString& nomeBotao)
{
    auto* pagina = new QWidget;
    pagina->setObjectName(nome);
    auto* layout = new QVBoxLayout(pagina);
    Trava t;
    t.pagina = pagina;
    if (!desbloqueio.isEmpty()) {
        t.btnAlterar = botao(nomeBotao, desbloqueio, pagina);
        auto* linha = new QHBoxLayout;
        linha->addWidget(t.btnAlterar);
        linha->addStretch();
        layout->addLayout(linha);
        aoClicar(t.btnAlterar, [this, pagina] {
            DataSet* ds = dsPadrao->dataSet();
            if (!ds || !ds->active() || (ds->isEmpty() && ds->state() != DataSetState::Insert))
                return;
            LiberaEdicaoAba(pagina, true);
        });
    }
    layout->addWidget(montaCampos(pagina, campos));
    travas_.push_back(t);
    return pagina;
}

// A tab whose content the group may be kept from seeing: the content and
// the covering panel in one stack, and the hidden button whose right opens it.
QWidget* TfrmCadastroProdutos::envolveRestrita(QWidget* conteudo, const QString& nomeBotao, const QString& caption)
{
    auto* aba = new QWidget;
    aba->setObjectName(QStringLiteral("ts_") + conteudo->objectName());
    AbaRestrita r;
    r.aba = aba;
    r.conteudo = conteudo;
    r.cobertura = new QStackedLayout(aba);
    r.cobertura->addWidget(conteudo);
    auto* painel = new QLabel(kRestrito, aba);
    painel->setObjectName(QStringLiteral("pnlRestrito_") + nomeBotao.mid(3));
    painel->setAlignment(Qt::AlignCenter);
    painel->setAutoFillBackground(true);
    QPalette pal = painel->palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 192));
    painel->setPalette(pal);
    QFont fonte = painel->font();
    fonte.setBold(true);
    painel->setFont(fonte);
    r.cobertura->addWidget(painel);
    r.painel = painel;
    r.btnAcesso = botao(nomeBotao, caption, conteudo);
    r.btnAcesso->setFocusPolicy(Qt::NoFocus);
    abasRestritas.push_back(r);
    return aba;
}

QWidget* TfrmCadastroProdutos::montaFicha()
{
    QWidget* ficha = montaPagina(QStringLiteral("TabSheet1"), kFicha, QStringLiteral("Alterar Dados Gerais"),
                                 QStringLiteral("btnAlterarDadosGerais"));
    TabSheet1 = ficha;
    DBEdit1 = qobject_cast<QLineEdit*>(editor(QStringLiteral("NO_REGISTRO")));
    DBEdit2 = qobject_cast<QLineEdit*>(editor(QStringLiteral("CD_PRODUTO")));
    DBEdit2->setObjectName(QStringLiteral("DBEdit2"));
    Edt_CodigoFabricante = qobject_cast<QLineEdit*>(editor(QStringLiteral("CD_PRODUTO_FAB")));
    Edt_CodigoFabricante->setObjectName(QStringLiteral("Edt_CodigoFabricante"));
    edtNome = qobject_cast<QLineEdit*>(editor(QStringLiteral("NM_PRODUTO")));
    editor(QStringLiteral("DT_CADASTRO"))->setFocusPolicy(Qt::ClickFocus);
    auto* linha = new QHBoxLayout;
    btnGerarCodigo = botao(QStringLiteral("btnGerarCodigo"), QStringLiteral("Gerar novo Código Interno"), ficha);
    btnMostrarFoto = botao(QStringLiteral("btnMostrarFoto"), QStringLiteral("Mostrar Foto"), ficha);
    auto* log = botao(QStringLiteral("btnConsultarLogEvento"), QStringLiteral("Consultar Log de Eventos"), ficha);
    for (QPushButton* b : {btnGerarCodigo, btnMostrarFoto, log})
        linha->addWidget(b);
    linha->addStretch();
    static_cast<QVBoxLayout*>(ficha->layout())->addLayout(linha);
    aoClicar(btnGerarCodigo, [this] { btnGerarCodigoClick(); });
    aoClicar(btnMostrarFoto, [this] { fraFotoAnexo->MostrarFoto(); });
    aoClicar(log, [this] {
        salvaSeEditando();
        if (const int id = idProduto(); id > 0)
            shell::forms::ConsultaLogEventos(7, id);
    });
    return ficha;
}

QWidget* TfrmCadastroProdutos::montaAcoes()
{
    QWidget* pagina = montaPagina(QStringLiteral("tsAcoes"), kApp, QString(), QString());
    auto* grade = new QGridLayout;
    // Each button opens its screen through the registry: a screen not built
    // yet says so.
    struct Acao {
        const char* nome;
        const char* texto;
        const char* classe;
    };
    static const Acao acoes[] = {
        {"btnConsultarOcorrencias", "Consultar Ocorrências", "TfrmRegistroOcorrencias"},
        {"btnIncluirOcorrencia", "Incluir Nova Ocorrência", "TfrmRegistroOcorrencias"},
        {"btnHistoricoCompras", "Consultar Histórico de Compras", "TfrmConsultarHistoricoMovimento"},
        {"btnHistoricoVendas", "Consultar Histórico de Vendas", "TfrmConsultarHistoricoMovimento"},
        {"btnResumoMovimentos", "Consultar Resumo dos Movimentos", "TfrmConsultaResumoMovimento"},
        {"btnDemandaEstoque", "Consultar Demanda e Estoque", "TfrmAvaliacaoDemanda"},
        {"btnDuplicar", "Duplicar este Produto", "TfrmParametroDuplicarProduto"},
        {"btnImprimirEtiqueta", "Imprimir Etiqueta", "TfrmParRelEtiquetaProduto"},
        {"btnFichaTecnica", "Ficha Técnica", "TfrmPrecificacaoProduto"},
    };
    int n = 0;
    for (const Acao& a : acoes) {
        auto* b = botao(QString::fromLatin1(a.nome), QString::fromUtf8(a.texto), pagina);
        grade->addWidget(b, n / 3, n % 3);
        ++n;
        botoesProduto_ << b;
        const QString classe = QString::fromLatin1(a.classe);
        if (b->objectName() == QLatin1String("btnDuplicar")) {
            btnDuplicar = b;
            aoClicar(b, [this] { btnDuplicarClick(); });
        } else if (classe == QLatin1String("TfrmConsultarHistoricoMovimento")) {
            // The purchase (class -1) or sales (class -2) history of the product.
            const int classeOperacao = b->objectName() == QLatin1String("btnHistoricoCompras") ? -1 : -2;
            aoClicar(b, [this, classe, classeOperacao] {
                salvaSeEditando();
                const int id = idProduto();
                if (auto* historico = shell::forms::abreTela<shell::HistoricoComercial>(classe))
                    historico->HistoricoProduto(id, classeOperacao);
            });
        } else if (classe == QLatin1String("TfrmRegistroOcorrencias")) {
            // The product's occurrences, or a new one of the product.
            const bool nova = b->objectName() == QLatin1String("btnIncluirOcorrencia");
            aoClicar(b, [this, classe, nova] {
                salvaSeEditando();
                auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
                if (!menu || !shell::formFactory(classe)) {
                    rotinaIndisponivel();
                    return;
                }
                if (nova)
                    menu->ProcuraRegistro = QStringLiteral("id_ocorrencia,0");
                if (auto* registro = qobject_cast<TfrmRegistroOcorrencias*>(menu->AbreTelaRegistrada(classe)))
                    registro->AbrePeloProduto(idProduto(), !nova);
            });
        } else {
            aoClicar(b, [this, classe] {
                salvaSeEditando();
                abreTela(classe, QStringLiteral("id_produto,") + QString::number(idProduto()));
            });
        }
    }
    static_cast<QVBoxLayout*>(pagina->layout())->insertLayout(0, grade);
    return pagina;
}

// --- the locks -------------------------------------------------------------------------------------

TfrmCadastroProdutos::Trava* TfrmCadastroProdutos::trava(QWidget* pagina)
{
    for (auto& t : travas_)
        if (t.pagina == pagina)
            return &t;
    return nullptr;
}

bool TfrmCadastroProdutos::liberada(QWidget* pagina) const
{
    for (const auto& t : travas_)
        if (t.pagina == pagina)
            return t.liberada;
    return false;
}

void TfrmCadastroProdutos::LiberaEdicaoAba(QWidget* pagina, bool liberar)
{
    Trava* t = trava(pagina);
    if (!t)
        return;
    t->liberada = liberar;
    binder_->setReadOnly(pagina, !liberar);
    for (const char* nome : kBotoesTravados)
        for (auto* b : pagina->findChildren<QAbstractButton*>(QString::fromLatin1(nome)))
            habilita(b, liberar);
    // The lists placed on the tab follow its lock.
    if (fraPrecosQuantidade && pagina->isAncestorOf(fraPrecosQuantidade))
        fraPrecosQuantidade->setSomenteLeitura(!liberar);
    if (grdFornecedores && pagina->isAncestorOf(grdFornecedores))
        botoesFornecedores();
    // The codes stay closed outside an insert, whatever the tab.
    if (pagina == TabSheet1) {
        DataSet* ds = dsPadrao->dataSet();
        HabilitaDesabilitaCodigoInternoFabricante(liberar && ds && (ds->state() == DataSetState::Insert || copiaEmEdicao_));
    }
}

void TfrmCadastroProdutos::BloqueiaAbas()
{
    for (auto& t : travas_)
        LiberaEdicaoAba(t.pagina, false);
}

TfrmCadastroProdutos::Trava* TfrmCadastroProdutos::travaEmVista()
{
    QWidget* atual = pc->currentWidget();
    for (const AbaRestrita& r : abasRestritas)
        if (r.aba == atual) {
            atual = r.conteudo;
            break;
        }
    if (auto* interno = qobject_cast<QTabWidget*>(atual))
        atual = interno->currentWidget();
    return trava(atual);
}

void TfrmCadastroProdutos::AplicaAcessoRestrito()
{
    for (AbaRestrita& r : abasRestritas) {
        // The rights check has enabled the buttons the group may use.
        const bool restrita = !r.btnAcesso->isEnabled();
        r.cobertura->setCurrentWidget(restrita ? r.painel : r.conteudo);
        r.btnAcesso->hide();
        if (r.aba == tsCodigos && fraCodigos)
            fraCodigos->setSomenteLeitura(restrita);
    }
}

void TfrmCadastroProdutos::HabilitaDesabilitaCodigoInternoFabricante(bool bEstado)
{
    for (QLineEdit* ed : {DBEdit2, Edt_CodigoFabricante}) {
        binder_->setReadOnly(ed, !bEstado);
        QPalette pal = ed->palette();
        pal.setColor(QPalette::Base, bEstado ? QColor(Qt::white) : QColor(192, 192, 192));
        ed->setPalette(pal);
    }
    habilita(btnGerarCodigo, bEstado);
}

// --- the rules' side ------------------------------------------------------------------------------

void TfrmCadastroProdutos::focaCodigoInterno() { DBEdit2->setFocus(); }
void TfrmCadastroProdutos::focaCodigoNF() { Edt_CodigoFabricante->setFocus(); }
void TfrmCadastroProdutos::mostraTributacao() { pc->setCurrentWidget(tsTributacao); }
void TfrmCadastroProdutos::mostraPublicacaoApp(bool limite)
{
    pc->setCurrentWidget(tsEstoque);
    pc5->setCurrentIndex(pc5->count() - 1);
    if (QWidget* w = editor(limite ? QStringLiteral("QT_LIMITE_APP") : QStringLiteral("QT_FIXA_APP")))
        w->setFocus();
}
bool TfrmCadastroProdutos::mostraPrecos() { return pc->currentWidget() == tsPreco; }
void TfrmCadastroProdutos::PopulaGridPrecoQtd()
{
    if (fraPrecosQuantidade)
        fraPrecosQuantidade->mostraProduto(idProduto());
}

products::ContextoGravacaoProduto TfrmCadastroProdutos::contextoGravacao() const
{
    products::ContextoGravacaoProduto c;
    c.temValoresIniciais = temValoresIniciais;
    c.vl_compra = vl_compra;
    c.vl_custo = vl_custo;
    c.vl_minimo = vl_minimo;
    c.vl_maximo = vl_maximo;
    c.vl_atacado = vl_atacado;
    c.vl_venda = vl_venda;
    c.vl_preco_base = vl_preco_base;
    c.nome_antigo = nome_antigo;
    c.focoCodigoInterno = DBEdit2->hasFocus();
    c.focoCodigoNF = Edt_CodigoFabricante->hasFocus();
    return c;
}

void TfrmCadastroProdutos::salvaRegistro()
{
    if (!dmProdutos)
        return;
    const products::ContextoGravacaoProduto contexto = contextoGravacao();
    binder_->commitAll();
    products::SalvaProduto(*dmProdutos, contexto);
    binder_->refresh();
    BloqueiaAbas();
    if (pc->currentWidget() == tsPreco)
        MostraReajustes();
}

bool TfrmCadastroProdutos::ValidaProdutoFabricante(const QString& CdProdutoFab, int) const
{
    return products::CodigoNFEmOutroProduto(shared::mainConnection().IBTransaction, CdProdutoFab, idProduto());
}

// --- reactions ------------------------------------------------------------------------------------

int TfrmCadastroProdutos::idProduto() const
{
    DataSet* ds = dsPadrao ? dsPadrao->dataSet() : nullptr;
    return ds && ds->active() && !ds->isEmpty() ? ds->fieldValue(QStringLiteral("ID_PRODUTO")).toInt() : 0;
}

void TfrmCadastroProdutos::saiCodigo(QLineEdit* edit, bool interno)
{
    shell::runGuarded([&] {
        DataSet* ds = dsPadrao->dataSet();
        if (!ds || !ds->active())
            return;
        const bool editando = ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert;
        const QString coluna = interno ? QStringLiteral("CD_PRODUTO") : QStringLiteral("CD_PRODUTO_FAB");
        if (editando && products::CodigoProdutoForaPadraoNFe(ds->fieldByName(coluna).asString())) {
            platform::ui::messageBox((interno ? QStringLiteral("O Código Interno do produto") : QStringLiteral("O Código p/ NF do produto"))
                                         + QStringLiteral(" está fora dos padrões estabelecidos pela Sefaz para a NF-e. São aceitos "
                                                          "apenas letras, números e os caracteres especiais :.+-/(). Não é "
                                                          "permitido espaço em branco."),
                                     platform::ui::Icon::Warning);
            edit->setFocus();
            throw platform::SilentAbort{};
        }
        if (interno && Edt_CodigoFabricante->text().isEmpty())
            products::PreencheCodigoNF(*ds);
    });
}

void TfrmCadastroProdutos::participacao()
{
    DataSet* ds = dsPadrao->dataSet();
    const QVariant tipo = ds && ds->active() ? ds->fieldValue(QStringLiteral("ID_TP_PARTICIPACAO")) : QVariant();
    const products::CamposParticipacao campos = products::CamposParticipacaoEditaveis(tipo);
    auto ajusta = [this](const char* coluna, bool aberto) {
        auto* ed = qobject_cast<QLineEdit*>(editor(QString::fromLatin1(coluna)));
        if (!ed)
            return;
        const bool pode = aberto && liberada(tsFornecedores->findChild<QWidget*>(QStringLiteral("tsFornecedoresConteudo")));
        binder_->setReadOnly(ed, !pode);
        ed->setFocusPolicy(aberto ? Qt::StrongFocus : Qt::NoFocus);
        QPalette pal = ed->palette();
        pal.setColor(QPalette::Base, aberto ? QColor(Qt::white) : QColor(192, 192, 192));
        ed->setPalette(pal);
    };
    ajusta("PO_PARTICIPACAO_FIXA", campos.fixa);
    for (const char* c : {"PO_PARTICIPACAO_POR1", "PO_PARTICIPACAO_MIN", "PO_PARTICIPACAO_MAX"})
        ajusta(c, campos.variavel);
}

void TfrmCadastroProdutos::estadoMudou()
{
    DataSet* ds = dsPadrao->dataSet();
    const DataSetState estado = ds ? ds->state() : DataSetState::Inactive;
    if (estado == DataSetState::Edit && estadoAnterior_ != DataSetState::Edit) {
        // The prices and the code as the edit finds them, for the save.
        auto v = [ds](const char* c) { return ds->fieldByName(QString::fromLatin1(c)).asDecimal(); };
        vl_compra = v("VL_COMPRA");
        vl_custo = v("VL_CUSTO");
        vl_minimo = v("VL_MINIMO");
        vl_maximo = v("VL_MAXIMO");
        vl_atacado = v("VL_ATACADO");
        vl_venda = v("VL_VENDA");
        vl_preco_base = v("VL_PRECO_BASE");
        nome_antigo = ds->fieldByName(QStringLiteral("CD_PRODUTO")).asString();
        temValoresIniciais = true;
    } else if (estado != DataSetState::Edit) {
        vl_compra = vl_custo = vl_minimo = vl_maximo = vl_atacado = vl_venda = vl_preco_base = platform::Decimal();
        temValoresIniciais = false;
    }
    if (estado == DataSetState::Insert && estadoAnterior_ != DataSetState::Insert) {
        BloqueiaAbas();
        if (Trava* t = travaEmVista())
            LiberaEdicaoAba(t->pagina, true);
        HabilitaDesabilitaCodigoInternoFabricante(true);
        if (pc->currentWidget() == TabSheet1)
            DBEdit2->setFocus();
    } else if (estado == DataSetState::Browse && estadoAnterior_ != DataSetState::Browse) {
        // A copy saved or cancelled keeps its codes from now on.
        copiaEmEdicao_ = false;
        BloqueiaAbas();
    }
    estadoAnterior_ = estado;
    participacao();
}

void TfrmCadastroProdutos::registroMudou()
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active())
        return;
    const bool inserindo = ds->state() == DataSetState::Insert;
    HabilitaDesabilitaCodigoInternoFabricante(inserindo || copiaEmEdicao_);
    const int id = idProduto();
    for (QAbstractButton* b : std::as_const(botoesProduto_))
        habilita(b, id > 0);
    setWindowTitle(ds->isEmpty() && !inserindo ? QStringLiteral("Produtos")
                                               : QStringLiteral("Produtos - ") + ds->fieldByName(QStringLiteral("CD_PRODUTO")).asString()
                                                     + QStringLiteral(" - ") + ds->fieldByName(QStringLiteral("NM_PRODUTO")).asString());
    if (ds->state() == DataSetState::Browse)
        nome_antigo = ds->fieldByName(QStringLiteral("CD_PRODUTO")).asString();
    btnMostrarFoto->setEnabled(!DBEdit2->text().isEmpty());
    mostraListas(false);
    if (pc->currentWidget() == tsPreco)
        MostraReajustes();
    mostraEstoque();
    if (fraFotoAnexo)
        shell::runGuarded([this] { fraFotoAnexo->mostra(); });
    mostraPublicacao(false);
}

void TfrmCadastroProdutos::poeUnidades()
{
    // The label goes after the editor, in a row of its own with it.
    static const char* const colunas[] = {"QT_VENDA_MEDIA", "ID_PRODUTO_BASE", "QT_ESTOQUE_MIN", "QT_ESTOQUE_MAX",
                                          "QT_LIMITE_APP", "QT_FIXA_APP", "QT_ESTOQUE_PUBLICADO_APP", "QT_DIAS_ESTOQUE",
                                          "QT_SUGESTAO_COMPRA"};
    for (const char* c : colunas) {
        const QString coluna = QLatin1String(c);
        QWidget* w = editor(coluna);
        if (!w)
            continue;
        // A field that has its register's buttons beside it already sits in
        // a row of its own: the label goes right after the editor.
        if (auto* linhaPropria = qobject_cast<QHBoxLayout*>(w->parentWidget()->layout())) {
            auto* rotulo = new QLabel(w->parentWidget());
            rotulo->setObjectName(QStringLiteral("lblUnidade_") + coluna);
            linhaPropria->insertWidget(linhaPropria->indexOf(w) + 1, rotulo);
            unidades_.insert(coluna, rotulo);
            continue;
        }
        auto* grade = qobject_cast<QGridLayout*>(w->parentWidget()->layout());
        const int indice = grade ? grade->indexOf(w) : -1;
        if (indice < 0)
            continue;
        int linha = 0, col = 0, linhas = 0, cols = 0;
        grade->getItemPosition(indice, &linha, &col, &linhas, &cols);
        auto* caixa = new QWidget(w->parentWidget());
        auto* h = new QHBoxLayout(caixa);
        h->setContentsMargins(0, 0, 0, 0);
        grade->removeWidget(w);
        h->addWidget(w, 1);
        auto* rotulo = new QLabel(caixa);
        rotulo->setObjectName(QStringLiteral("lblUnidade_") + coluna);
        h->addWidget(rotulo);
        grade->addWidget(caixa, linha, col, linhas, cols);
        unidades_.insert(coluna, rotulo);
    }
    if (DataSet* ds = NomeDataSet)
        if (const platform::db::FieldDef* def = ds->findFieldDef(QStringLiteral("QT_SUGESTAO_COMPRA")))
            const_cast<platform::db::FieldDef*>(def)->displayFormat = QStringLiteral("###,##0");
}

void TfrmCadastroProdutos::MostraUnidadesSugestao()
{
    DataSet* ds = dsPadrao->dataSet();
    const bool comProduto = ds && ds->active() && (!ds->isEmpty() || ds->state() == DataSetState::Insert);
    const QString un = comProduto ? ds->fieldByName(QStringLiteral("DS_UNIDADE")).asString().trimmed() : QString();
    for (auto it = unidades_.cbegin(); it != unidades_.cend(); ++it)
        it.value()->setText(un);
    if (QLabel* l = unidade(QStringLiteral("QT_VENDA_MEDIA")))
        l->setText(un.isEmpty() ? QString() : un + QStringLiteral(" / Mês"));
    if (QLabel* l = unidade(QStringLiteral("QT_DIAS_ESTOQUE")))
        l->setText(comProduto ? QStringLiteral("dias") : QString());
    // A base product shows its own unit.
    const int base = comProduto ? ds->fieldByName(QStringLiteral("ID_PRODUTO_BASE")).asInteger() : 0;
    if (QLabel* l = unidade(QStringLiteral("ID_PRODUTO_BASE")); l && base > 0)
        l->setText(products::UnidadeProdutoBase(shared::mainConnection().IBTransaction, base));
}

// The app panels; entering 5F (or changing what it publishes) recomputes
// the stock and the text to publish.
void TfrmCadastroProdutos::mostraPublicacao(bool entrando)
{
    if (!fraPublicacaoApp || !fraEstoque)
        return;
    const bool controle = pc->currentWidget() == tsEstoque && pc5->currentIndex() == 5;
    shell::runGuarded([this, entrando, controle] {
        fraPublicacaoApp->mostra(entrando && controle, fraEstoque->estoqueAtual().toBrazilian(4, true));
    });
}

// The stock views of the tab in view follow the product.
void TfrmCadastroProdutos::mostraEstoque()
{
    QWidget* atual = pc->currentWidget();
    if (!fraEstoque || (atual != tsEstoque && atual != tsCompra && atual != tsVenda))
        return;
    DataSet* ds = dsPadrao->dataSet();
    const QString unidade = ds && ds->active() && !ds->isEmpty() ? ds->fieldByName(QStringLiteral("DS_UNIDADE")).asString() : QString();
    shell::runGuarded([this, unidade] { fraEstoque->mostra(idProduto(), unidade); });
}

// The lists of the tabs show the register's product; they are read again
// when the product changes, or on demand.
void TfrmCadastroProdutos::mostraListas(bool forcar)
{
    const int id = idProduto();
    if (!forcar && id == produtoListado_)
        return;
    produtoListado_ = id;
    fraCodigos->mostraProduto(id);
    fraPrecosQuantidade->mostraProduto(id);
    AtualizaFornecedores();
}

namespace {

// The first character typed into a field holding a proposed text replaces
// the proposal; a key that moves, or leaving the field, keeps it.
class SubstituiProposta : public QObject {
public:
    explicit SubstituiProposta(QLineEdit* edit) : QObject(edit), edit_(edit), proposta_(edit->text()) {}

protected:
    bool eventFilter(QObject* alvo, QEvent* evento) override
    {
        if (alvo != edit_ || (evento->type() != QEvent::FocusOut && evento->type() != QEvent::KeyPress))
            return false;
        if (evento->type() == QEvent::KeyPress) {
            const auto* tecla = static_cast<QKeyEvent*>(evento);
            const bool caractere = !tecla->text().isEmpty() && tecla->text().front().isPrint()
                                   && !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
            if (caractere && edit_->text() == proposta_)
                edit_->selectAll();
        }
        edit_->removeEventFilter(this);
        deleteLater();
        return false;
    }

private:
    QLineEdit* edit_;
    QString proposta_;
};

}  // namespace

void TfrmCadastroProdutos::substituiProposta(QLineEdit* edit)
{
    if (edit && !edit->text().isEmpty())
        edit->installEventFilter(new SubstituiProposta(edit));
}

void TfrmCadastroProdutos::salvaSeEditando()
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || (ds->state() != DataSetState::Edit && ds->state() != DataSetState::Insert))
        return;
    TfrmClassePrincipal* mw = principal();
    if (!mw)
        throw platform::SilentAbort{};
    mw->dsAtual = dsPadrao;
    mw->bttSalvarClick();
    if (ds->state() == DataSetState::Edit || ds->state() == DataSetState::Insert)
        throw platform::SilentAbort{};
}

void TfrmCadastroProdutos::trocaPagina(int indice)
{
    if (trocandoPagina_)
        return;
    // A pending edit is saved before another tab shows; a refused save
    // keeps the tab where the user was.
    bool salvo = true;
    if (!semSalvarAoTrocar_)
        shell::runGuarded([&] {
            salvo = false;
            salvaSeEditando();
            salvo = true;
        });
    if (!salvo) {
        trocandoPagina_ = true;
        pc->setCurrentIndex(paginaAnterior_);
        trocandoPagina_ = false;
        return;
    }
    paginaAnterior_ = indice;
    mostraBotoesBarra(indice <= 1);
    // The record view shows every tab but the grid; the grid shows alone.
    for (int i = 0; i < pc->count(); ++i)
        if (i <= 1)
            shell::defineAbaVisivel(pc, i, i == 0 && indice != 1);
        else if (indice <= 1)
            shell::defineAbaVisivel(pc, i, indice == 0);
    if (pc->currentWidget() == tsEspecificacoes)
        pc2->setCurrentIndex(0);
    BloqueiaAbas();
    if (indice == 0 && DBEdit1 && DBEdit1->isEnabled())
        DBEdit1->setFocus();
    // The tab entered shows its lists as they are now.
    shell::runGuarded([this] {
        QWidget* atual = pc->currentWidget();
        if (atual == tsPreco) {
            PopulaGridPrecoQtd();
            MostraReajustes();
        } else if (atual == tsCodigos) {
            AtualizaGridCodigoProduto();
        } else if (atual == tsFornecedores) {
            AtualizaFornecedores();
        }
    });
    mostraEstoque();
    mostraPublicacao(true);
}

void TfrmCadastroProdutos::trocaSubPagina()
{
    if (trocandoPagina_)
        return;
    shell::runGuarded([this] { salvaSeEditando(); });
    BloqueiaAbas();
    mostraEstoque();
    mostraPublicacao(true);
}

void TfrmCadastroProdutos::mostraBotoesBarra(bool mostrar)
{
    TfrmClassePrincipal* mw = principal();
    if (!mw)
        return;
    if (mostrar) {
        for (auto& [b, visivel] : barraOculta_)
            b->setVisible(visivel);
        barraOculta_.clear();
        return;
    }
    // The activation shows the toolbar again: hidden again, keeping what
    // was shown before the first hiding.
    const bool guarda = barraOculta_.empty();
    for (QToolButton* b : {mw->bttPrimeiro, mw->bttAnterior, mw->bttSeguinte, mw->bttUltimo, mw->bttIncluir, mw->bttSalvar,
                           mw->bttExcluir, mw->bttCancelar, mw->bttAtualiza, mw->bttMostrarTodos, mw->bttOrdena,
                           mw->bttPesquisa, mw->bttFechar}) {
        if (guarda)
            barraOculta_.emplace_back(b, b->isVisibleTo(b->parentWidget()));
        b->setVisible(false);
    }
}

void TfrmCadastroProdutos::carregaLookups()
{
    if (!dmLookUp)
        return;
    for (const auto& c : combos_)
        data::forms::encheListaLookUp(c.combo, c.lista);
    binder_->refresh();
}

void TfrmCadastroProdutos::btnPesquisarPessoasClick()
{
    // The person search over the makers, while the maker's list shows one;
    // the register waits disabled until the search goes.
    auto* fabricante = qobject_cast<QComboBox*>(editor(QStringLiteral("ID_FABRICA")));
    if (!fabricante || fabricante->currentText().trimmed().isEmpty())
        return;
    shell::forms::AbrePesquisaPessoas(this, {shell::Fabricante});
}

void TfrmCadastroProdutos::rotinaIndisponivel() { shell::forms::AvisaRotinaIndisponivel(); }

void TfrmCadastroProdutos::abreTela(const QString& classe, const QString& procura)
{
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (!menu || !shell::formFactory(classe)) {
        rotinaIndisponivel();
        return;
    }
    if (!procura.isEmpty())
        menu->ProcuraRegistro = procura;
    // A screen that works on one product takes this one.
    if (auto* noProduto = dynamic_cast<shell::AbertaNoProduto*>(menu->AbreTelaRegistrada(classe)))
        noProduto->abreNoProduto(idProduto());
}

// --- life of the screen ---------------------------------------------------------------------------

void TfrmCadastroProdutos::FormShow()
{
    TfrmClassePrincipal* mw = principal();
    // A user who sees only some products does not open the register.
    if (mw && VerificaRestricaoProdutosUsuario(mw->codusuario, shared::mainConnection().IBDezeridi)) {
        platform::ui::messageBox(
            QStringLiteral("Acesso negado. O seu usuário não tem permissão para acessar o cadastro deste produto."),
            platform::ui::Icon::Warning);
        PermissaoAcesso = false;
        liberaRecusado();
        return;
    }
    if (dmProdutos) {
        dmProdutos->DeclaraCampos();
        NomeDataSet = &dmProdutos->IBQ_Produto;
    }
    const bool ficha = mw && mw->it_sConfiguracaoAberturaTela == QLatin1String("FICHA");
    TfrmCadastroPadrao::FormShow();
    if (!PermissaoAcesso)
        return;
    if (ficha)
        pc->setCurrentIndex(0);
    for (int i = 2; i <= 9; ++i)
        if (auto* ck = qobject_cast<QCheckBox*>(editor(QStringLiteral("CT_OUTROS_%1").arg(i))))
            ck->setText(NomeCategoriaPessoa(QStringLiteral("Outros %1").arg(i)));
    if (auto* l = findChild<QLabel*>(QStringLiteral("lbl_ID_FABRICA")))
        l->setText(NomeCategoriaPessoa(QStringLiteral("Fabricante")) + QLatin1Char(':'));
    for (const auto& [coluna, parametro] : {std::pair{"DS_FINALIDADE", "DS_INDICACAO_FINALIDADE"},
                                            std::pair{"ID_ESPECIFICACAO_ADICIONAL", "DS_ESPECIFICACAO_ADICIONAL"}}) {
        const QString texto = LeParametro(QString::fromLatin1(parametro)).trimmed();
        if (auto* l = findChild<QLabel*>(QStringLiteral("lbl_") + QString::fromLatin1(coluna)); l && !texto.isEmpty())
            l->setText(texto + QLatin1Char(':'));
    }
    carregaLookups();
    AplicaAcessoRestrito();
    VerificaTabelaCodigos();
    trocaPagina(pc->currentIndex());
    registroMudou();
    DataSet* ds = dsPadrao->dataSet();
    estadoAnterior_ = DataSetState::Inactive;
    estadoMudou();
    if (!ds || ds->state() != DataSetState::Insert)
        BloqueiaAbas();
}

void TfrmCadastroProdutos::FormActivate()
{
    // A register opened from one of the tabs' buttons had the toolbar while
    // it was active; back here the toolbar, its keys and the close's
    // question about a pending change are this register's again.
    if (AbrirDataSet == QLatin1String("N"))
        AbrirDataSet.clear();
    TfrmCadastroPadrao::FormActivate();
    if (!PermissaoAcesso)
        return;
    TfrmClassePrincipal* mw = principal();
    if (mw && (RestricaoProdutosVenda(mw->codusuario) == QLatin1String("S")
               || RestricaoProdutosSegmento(mw->codusuario) == QLatin1String("S"))) {
        mywhere = products::CondicaoListaProdutosUsuario(mw->codusuario);
        mw->mywhere = mywhere;
    }
    mostraBotoesBarra(pc->currentIndex() <= 1);
    // A type, group, ICMS group or maker added in its own register (the
    // "+" beside the field) is on the lists when the register comes back.
    carregaLookups();
    if (dmLookUp && dmProdutos)
        data::reabreCamposLista(dmProdutos->IBQ_Produto, data::camposListaSituacaoApp());
    registroMudou();
    // The rights are known now: the lists' buttons take them.
    shell::runGuarded([this] { mostraListas(true); });
}

bool TfrmCadastroProdutos::FormClose()
{
    if (!TfrmCadastroPadrao::FormClose())
        return false;
    mostraBotoesBarra(true);
    if (TfrmClassePrincipal* mw = principal()) {
        for (QToolButton* b : {mw->bttPrimeiro, mw->bttAnterior, mw->bttSeguinte, mw->bttUltimo, mw->bttIncluir, mw->bttSalvar,
                               mw->bttExcluir, mw->bttCancelar, mw->bttAtualiza, mw->bttMostrarTodos, mw->bttOrdena,
                               mw->bttPesquisa, mw->bttFechar, mw->bttFicha, mw->bttExcel})
            b->hide();
    }
    return true;
}

// --- the lists and actions of the tabs ------------------------------------------------------------

QWidget* TfrmCadastroProdutos::telaPai() const
{
    // A dialog of the register is a window of the main window: the register
    // itself is disabled while it is open.
    if (TfrmClassePrincipal* mw = principal())
        return mw;
    return nullptr;
}

void TfrmCadastroProdutos::AtualizaGridCodigoProduto()
{
    DataSet* ds = dsPadrao->dataSet();
    if (ds && ds->active() && !ds->isEmpty() && ds->state() == DataSetState::Browse) {
        ds->refreshRecord();
        binder_->refresh();
    }
    fraCodigos->mostraProduto(idProduto());
}

void TfrmCadastroProdutos::VerificaTabelaCodigos()
{
    if (!products::TabelaCodigosVazia())
        return;
    TfrmAtualizaCodigoProduto atualiza(telaPai());
    atualiza.exec();
}

void TfrmCadastroProdutos::MostraReajustes()
{
    DataSet* ds = dsPadrao->dataSet();
    std::vector<products::AlteracaoPreco> alteracoes;
    if (ds && ds->active() && !ds->isEmpty())
        alteracoes = products::AlteracoesPrecos(*ds);
    for (size_t i = 0; i < reajustes.size(); ++i) {
        const PainelReajuste& p = reajustes[i];
        if (i < alteracoes.size()) {
            p.percentual->setText(alteracoes[i].percentual.toBrazilian(2, false));
            p.atualizacao->setText(alteracoes[i].dataHora);
            p.usuario->setText(alteracoes[i].usuario);
        } else {
            p.percentual->clear();
            p.atualizacao->clear();
            p.usuario->clear();
        }
    }
}

void TfrmCadastroProdutos::btnManterCustoClick()
{
    DataSet* ds = dsPadrao->dataSet();
    if (!ds || !ds->active() || idProduto() <= 0)
        return;
    // A price being typed is saved first with its own history, so the
    // confirmation is not taken for a change of the cost.
    salvaSeEditando();
    if (!products::ManterPrecoCustoAtual(*ds))
        return;
    binder_->refresh();
    salvaSeEditando();
    MostraReajustes();
}

void TfrmCadastroProdutos::btnDuplicarClick()
{
    salvaSeEditando();
    if (idProduto() <= 0)
        return;
    auto* dialogo = new TfrmParametroDuplicarProduto(telaPai());
    setEnabled(false);
    connect(dialogo, &QObject::destroyed, this, [this] { setEnabled(true); });
    connect(dialogo, &TfrmParametroDuplicarProduto::produtoDuplicado, this, [this](int) {
        // The copy is in edit for the user to complete: showing tab 1 must
        // not save it, and its codes stay open until it is saved.
        copiaEmEdicao_ = true;
        semSalvarAoTrocar_ = true;
        pc->setCurrentWidget(TabSheet1);
        semSalvarAoTrocar_ = false;
        binder_->refresh();
        registroMudou();
        mostraListas(true);
        HabilitaDesabilitaCodigoInternoFabricante(true);
    });
    dialogo->show();
}

void TfrmCadastroProdutos::btnGerarCodigoClick()
{
    binder_->commitAll();
    auto* dialogo = new TfrmGerarCodigoProduto(telaPai());
    dialogo->iOpcaoCodigo = products::OrigemCodigo::Produto;
    QPointer<TfrmCadastroProdutos> cadastro(this);
    dialogo->entrega = [cadastro](const QString& codigo) {
        if (!cadastro)
            return;
        DataSet* ds = cadastro->dsPadrao->dataSet();
        if (!ds || !ds->active())
            return;
        if (ds->state() != DataSetState::Edit && ds->state() != DataSetState::Insert)
            ds->edit();
        ds->setFieldValue(QStringLiteral("CD_PRODUTO"), codigo.left(60).trimmed());
        cadastro->binder_->refresh();
    };
    dialogo->show();
}

void TfrmCadastroProdutos::montaReajustes(QWidget* precos)
{
    auto* grupo = new QGroupBox(QStringLiteral("Reajustes"), precos);
    grupo->setObjectName(QStringLiteral("gbReajustes"));
    auto* grade = new QGridLayout(grupo);
    int coluna = 1;
    for (const char* titulo : {"Reajuste (%)", "Atualização", "Usuário"})
        grade->addWidget(new QLabel(QString::fromUtf8(titulo), grupo), 0, coluna++);
    static const char* const colunas[] = {"VL_COMPRA", "VL_CUSTO", "VL_MINIMO", "VL_MAXIMO", "VL_ATACADO", "VL_VENDA", "VL_PRECO_BASE"};
    for (int i = 0; i < 7; ++i) {
        PainelReajuste p;
        p.coluna = QString::fromLatin1(colunas[i]);
        p.percentual = new QLabel(grupo);
        p.percentual->setObjectName(QStringLiteral("pnlReajuste%1").arg(i + 1));
        p.percentual->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        p.percentual->setFrameShape(QFrame::Panel);
        p.percentual->setFrameShadow(QFrame::Sunken);
        p.atualizacao = new QLineEdit(grupo);
        p.atualizacao->setObjectName(QStringLiteral("edtAtualizacao%1").arg(i + 1));
        p.usuario = new QLineEdit(grupo);
        p.usuario->setObjectName(QStringLiteral("edtUsuario%1").arg(i + 1));
        for (QLineEdit* e : {p.atualizacao, p.usuario}) {
            e->setReadOnly(true);
            e->setFocusPolicy(Qt::NoFocus);
        }
        grade->addWidget(new QLabel(QString::fromUtf8(kPainelPreco[i]) + QLatin1Char(':'), grupo), i + 1, 0);
        grade->addWidget(p.percentual, i + 1, 1);
        grade->addWidget(p.atualizacao, i + 1, 2);
        grade->addWidget(p.usuario, i + 1, 3);
        reajustes.push_back(p);
    }
    // The adjustments stand beside the prices they follow.
    auto* layout = static_cast<QVBoxLayout*>(precos->layout());
    QWidget* campos = layout->itemAt(layout->count() - 1)->widget();
    layout->removeWidget(campos);
    auto* lado = new QHBoxLayout;
    lado->addWidget(campos, 1);
    lado->addWidget(grupo, 0, Qt::AlignTop);
    layout->addLayout(lado);
}

void TfrmCadastroProdutos::montaFornecedores(QWidget* fornecedores)
{
    grdFornecedores = new QTableWidget(0, 3, fornecedores);
    grdFornecedores->setObjectName(QStringLiteral("grdFornecedores"));
    grdFornecedores->setHorizontalHeaderLabels(
        {QStringLiteral("Fornecedor"), QStringLiteral("Participação"), QStringLiteral("Gerar Royalties")});
    grdFornecedores->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grdFornecedores->setSelectionBehavior(QAbstractItemView::SelectRows);
    grdFornecedores->setSelectionMode(QAbstractItemView::SingleSelection);
    grdFornecedores->horizontalHeader()->setStretchLastSection(true);
    auto* layout = static_cast<QVBoxLayout*>(fornecedores->layout());
    layout->addWidget(grdFornecedores, 1);
    auto* linha = new QHBoxLayout;
    auto* incluir = botao(QStringLiteral("btnIncluirFornecedor"), QStringLiteral("Incluir (2)"), fornecedores);
    auto* alterar = botao(QStringLiteral("btnAlterarFornecedorProduto"), QStringLiteral("Alterar (2)"), fornecedores);
    btnExcluirFornecedor = botao(QStringLiteral("btnExcluirFornecedor"), QStringLiteral("Excluir (2)"), fornecedores);
    btnConsultarFornecedor = botao(QStringLiteral("btnConsultarFornecedor"), QStringLiteral("Consultar"), fornecedores);
    for (QPushButton* b : {incluir, alterar, btnExcluirFornecedor, btnConsultarFornecedor})
        linha->addWidget(b);
    linha->addStretch();
    layout->addLayout(linha);
    auto chave = [this](int coluna) {
        const int r = grdFornecedores->currentRow();
        QTableWidgetItem* item = r >= 0 ? grdFornecedores->item(r, 0) : nullptr;
        return item ? item->data(Qt::UserRole + coluna).toInt() : 0;
    };
    aoClicar(incluir, [this] {
        salvaSeEditando();
        abreTela(QStringLiteral("TfrmProdutoFornecedor"));
    });
    aoClicar(alterar, [this, chave] {
        salvaSeEditando();
        abreTela(QStringLiteral("TfrmProdutoFornecedor"), QStringLiteral("id_produto_fornecedor,") + QString::number(chave(0)));
    });
    aoClicar(btnExcluirFornecedor, [this] { btnExcluirFornecedorClick(); });
    auto consultar = [this, chave] {
        if (chave(1) > 0)
            abreTela(QStringLiteral("TfrmCadastroPessoas"), QStringLiteral("id_pessoa,") + QString::number(chave(1)));
    };
    aoClicar(btnConsultarFornecedor, consultar);
    // The double click is the button's way in: nothing while the button is off.
    connect(grdFornecedores, &QTableWidget::cellDoubleClicked, btnConsultarFornecedor, &QAbstractButton::click);
}

void TfrmCadastroProdutos::AtualizaFornecedores()
{
    grdFornecedores->setRowCount(0);
    const int id = idProduto();
    auto& c = shared::mainConnection();
    if (id > 0 && c.IBDezeridi.connected()) {
        for (const products::FornecedorProduto& f : products::FornecedoresProduto(c.IBTransaction, id)) {
            const int r = grdFornecedores->rowCount();
            grdFornecedores->insertRow(r);
            auto* nome = new QTableWidgetItem(f.nome);
            nome->setData(Qt::UserRole, f.idProdutoFornecedor);
            nome->setData(Qt::UserRole + 1, f.idFornecedor);
            grdFornecedores->setItem(r, 0, nome);
            auto* po = new QTableWidgetItem(f.participacao ? f.participacao->toBrazilian(2, false) + QLatin1Char('%') : QString());
            po->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grdFornecedores->setItem(r, 1, po);
            grdFornecedores->setItem(r, 2, new QTableWidgetItem(f.gerarRoyalties));
        }
        if (grdFornecedores->rowCount() > 0)
            grdFornecedores->setCurrentCell(0, 0);
    }
    botoesFornecedores();
}

void TfrmCadastroProdutos::botoesFornecedores()
{
    const bool linhas = grdFornecedores->rowCount() > 0;
    habilita(btnExcluirFornecedor,
             linhas && liberada(tsFornecedores ? tsFornecedores->findChild<QWidget*>(QStringLiteral("tsFornecedoresConteudo")) : nullptr));
    habilita(btnConsultarFornecedor, linhas);
}

void TfrmCadastroProdutos::btnExcluirFornecedorClick()
{
    const int r = grdFornecedores->currentRow();
    QTableWidgetItem* item = r >= 0 ? grdFornecedores->item(r, 0) : nullptr;
    if (!item)
        return;
    if (!platform::ui::askYesNo(QStringLiteral("Deseja excluir este Fornecedor do Produto ?"), platform::ui::No))
        return;
    products::ExcluiFornecedorProduto(shared::mainConnection().IBTransaction, item->data(Qt::UserRole).toInt());
    AtualizaFornecedores();
}

void TfrmCadastroProdutos::excluiRegistro()
{
    if (!dmProdutos)
        return;
    products::ExcluiProduto(*dmProdutos);
    mostraListas(true);
}

namespace products::forms {

void installCadastroProdutos()
{
    shell::registerForm(QStringLiteral("TfrmCadastroProdutos"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroProdutos(parent); });
}

}  // namespace products::forms
