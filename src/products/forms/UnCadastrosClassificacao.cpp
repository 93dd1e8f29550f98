#include "products/forms/UnCadastrosClassificacao.h"

#include "data/UnDmDezeridi.h"
#include "data/UnDmProdutos.h"
#include "data/UnDmServicos.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "products/UnCadastrosClassificacao.h"
#include "products/UnPublicacaoAppProduto.h"
#include "products/UnRegrasTipoGrupoProduto.h"
#include "products/forms/UnCadastroProdutos.h"
#include "shared/MainConnection.h"
#include "shared/UnShell.h"
#include "shared/UnValoresProduto.h"
#include "shell/forms/Abas.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnClassePrincipal.h"
#include "shell/forms/BotoesTela.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "people/forms/UnCadastrosPessoasTabelas.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QMdiSubWindow>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QToolButton>
#include <QTabWidget>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QVBoxLayout>

using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

QPushButton* botaoClassificacao(QWidget* pai, const char* nome, const QString& texto, const QString& dica = {})
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    if (!dica.isEmpty())
        b->setToolTip(dica);
    return b;
}

QCheckBox* caixaClassificacao(QWidget* pai, platform::ui::FieldBinder* binder, const char* campo, const QString& texto)
{
    auto* c = new QCheckBox(texto, pai);
    c->setObjectName(QLatin1String(campo));
    binder->bind(c, QLatin1String(campo));
    return c;
}

void emEdicaoClassificacao(DataSet& ds)
{
    if (ds.state() == DataSetState::Browse)
        ds.edit();
}

}  // namespace

// --- product groups ---------------------------------------------------------------------

TfrmCadastroGrupoProduto::TfrmCadastroGrupoProduto(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmCadastroGrupoProduto"), QStringLiteral("Grupos de Produto"))
{
    if (dmProdutos) {
        dmProdutos->DeclaraCampos();
        usaDados(dmProdutos->IBQ_GrupoProduto);
    }
    texto("NM_GR_PRODUTO", QStringLiteral("Grupo de Produto:"));
    texto("SG_GR_PRODUTO", QStringLiteral("Sigla do Grupo:"));
    lkCentroCusto = lista("ID_CENTRO_CUSTO", QStringLiteral("Centro de Custo:"));
    btnCentroCusto = botaoClassificacao(ficha, "btnCentroCusto", QStringLiteral("Incluir um novo Centro de Custo"),
                                        QStringLiteral("Incluir um novo Centro de Custo"));
    formulario->addRow(btnCentroCusto);
    texto("QT_MINIMA_VENDA_ATACADO", QStringLiteral("Qtde mínima para venda no atacado:"));

    // The app's side, a page of its own: what the last publication answered.
    pc->setTabText(0, QStringLiteral("1. Dados Gerais"));
    TabSheet3 = new QWidget;
    TabSheet3->setObjectName(QStringLiteral("TabSheet3"));
    auto* paginaApp = new QVBoxLayout(TabSheet3);
    auto* app = new QGroupBox(QStringLiteral("APP Força de Vendas"), TabSheet3);
    paginaApp->addWidget(app);
    paginaApp->addStretch();
    auto* appForm = new QFormLayout(app);
    for (const auto& [campo, rotulo] : {std::pair{"ID_APP_FORCA_VENDA", "ID do APP:"},
                                        std::pair{"lkDescricaoSituacaoApp", "Situação no APP:"},
                                        std::pair{"DS_RETORNO_API_APP", "Retorno da API:"},
                                        std::pair{"DS_MENSAGEM_API_APP", "Mensagem da API:"}}) {
        auto* ed = new QLineEdit(app);
        ed->setObjectName(QLatin1String(campo));
        ed->setReadOnly(true);
        binder->bind(ed, QLatin1String(campo));
        appForm->addRow(QString::fromUtf8(rotulo), ed);
        titulo(campo, QString::fromUtf8(rotulo));
    }
    auto* botoes = new QHBoxLayout;
    btnAtualizarMensagemAPI = botaoClassificacao(app, "btnAtualizarMensagemAPI", QStringLiteral("Atualizar no APP"));
    btnExcluirGrupoAPI = botaoClassificacao(app, "btnExcluirGrupoAPI", QStringLiteral("Excluir no APP"));
    botoes->addWidget(btnAtualizarMensagemAPI);
    botoes->addWidget(btnExcluirGrupoAPI);
    appForm->addRow(botoes);
    pc->addTab(TabSheet3, QStringLiteral("2. APP Força de Vendas"));
    cresceParaAFicha();
    connect(pc, &QTabWidget::currentChanged, this, [this](int i) { shell::runGuarded([&] { pcChange(i); }); });

    connect(btnCentroCusto, &QPushButton::clicked, this, [this] {
        if (dados && (dados->state() == DataSetState::Edit || dados->state() == DataSetState::Insert))
            if (TfrmClassePrincipal* mw = principal())
                mw->bttSalvarClick();
        abreTela(QStringLiteral("TfrmCadastroCentroCusto"));
    });
    connect(btnAtualizarMensagemAPI, &QPushButton::clicked, this, [this] { acaoApp(false); });
    connect(btnExcluirGrupoAPI, &QPushButton::clicked, this, [this] { acaoApp(true); });
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this] {
        estadoExcluirApp();
        if (dados && dados->active() && !dados->isEmpty() && !txt(*dados, QStringLiteral("NM_GR_PRODUTO")).isEmpty())
            setWindowTitle(QStringLiteral("Grupos de Produto - ") + txt(*dados, QStringLiteral("NM_GR_PRODUTO")));
    });
}

void TfrmCadastroGrupoProduto::FormShow()
{
    enche(lkCentroCusto, products::SqlListaCentrosCusto());
    TfrmCadastroTabelaPessoas::FormShow();
    pcChange(pc->currentIndex());
    estadoExcluirApp();
}

void TfrmCadastroGrupoProduto::HabilitaBotoes(bool mostrar)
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
    if (!barraOculta_.empty())
        return;
    for (QToolButton* b : {mw->bttPrimeiro, mw->bttAnterior, mw->bttSeguinte, mw->bttUltimo, mw->bttIncluir, mw->bttSalvar,
                           mw->bttExcluir, mw->bttCancelar, mw->bttAtualiza, mw->bttMostrarTodos, mw->bttOrdena,
                           mw->bttPesquisa, mw->bttFechar, mw->bttFicha, mw->bttExcel}) {
        barraOculta_.emplace_back(b, b->isVisibleTo(b->parentWidget()));
        b->setVisible(false);
    }
}

void TfrmCadastroGrupoProduto::pcChange(int indice)
{
    // The grid stands alone; the two record pages show their tabs.
    for (int i = 0; i < pc->count(); ++i)
        shell::defineAbaVisivel(pc, i, i != 1 && indice != 1);
    HabilitaBotoes(indice != pc->indexOf(TabSheet3));
    if (indice == pc->indexOf(TabSheet3))
        estadoExcluirApp();
}

void TfrmCadastroGrupoProduto::FormActivate()
{
    TfrmCadastroTabelaPessoas::FormActivate();
    enche(lkCentroCusto, products::SqlListaCentrosCusto());
    binder->refresh();
}

void TfrmCadastroGrupoProduto::estadoExcluirApp()
{
    const QString situacao =
        dados && dados->active() && !dados->isEmpty() ? txt(*dados, QStringLiteral("ST_SITUACAO_APP")).trimmed() : QString();
    shell::forms::habilitaPorDireito(btnExcluirGrupoAPI, products::PodeExcluirNoApp(situacao));
}

void TfrmCadastroGrupoProduto::acaoApp(bool excluir)
{
    if (!dados || !dados->active() || dados->isEmpty())
        return;
    if (dados->state() == DataSetState::Edit || dados->state() == DataSetState::Insert)
        if (TfrmClassePrincipal* mw = principal())
            mw->bttSalvarClick();
    const int grupo = dados->fieldByName(QStringLiteral("ID_GR_PRODUTO")).asInteger();
    if (grupo <= 0)
        return;
    if (excluir)
        products::ExcluiGrupoApp(grupo);
    else
        products::EnviaGrupoApp(grupo);
    // The outcome the call wrote into the row shows at once.
    dados->refresh();
    binder->refresh();
    estadoExcluirApp();
}

// --- product types ----------------------------------------------------------------------

TfrmCadastroTipoProduto::TfrmCadastroTipoProduto(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmCadastroTipoProduto"), QStringLiteral("Tipos de Produto"))
{
    if (dmProdutos) {
        dmProdutos->DeclaraCampos();
        usaDados(dmProdutos->IBQ_TipoProduto);
    }
    texto("NM_TP_PRODUTO", QStringLiteral("Nome do Tipo de Produto:"));
    cbTipoItem = lista("ID_TIPO_ITEM_EFD", QStringLiteral("Tipo de item para EFD:"));
    people::ItensLista tipos;
    for (const auto& [valor, nome] :
         {std::pair{0, "00 - Mercadoria para Revenda"}, std::pair{1, "01 - Matéria-Prima"}, std::pair{2, "02 - Embalagem"},
          std::pair{3, "03 - Produto em Processo"}, std::pair{4, "04 - Produto Acabado"}, std::pair{5, "05 - Subproduto"},
          std::pair{6, "06 - Produto Intermediário"}, std::pair{7, "07 - Material de Uso e Consumo"},
          std::pair{8, "08 - Ativo Imobilizado"}, std::pair{9, "09 - Serviços"}, std::pair{10, "10 - Outros insumos"},
          std::pair{99, "99 - Outras"}})
        tipos.append({valor, QString::fromUtf8(nome)});
    enche(cbTipoItem, tipos);
    formulario->addRow(caixaClassificacao(ficha, binder, "CT_AVALIACAO_META_VENDA",
                                          QStringLiteral("Incluir os produtos deste tipo na Meta de Venda")));
    formulario->addRow(caixaClassificacao(ficha, binder, "ST_INVENTARIO",
                                          QStringLiteral("Incluir os produtos deste tipo no Registro de Inventário")));
    formulario->addRow(caixaClassificacao(ficha, binder, "ST_EXIGE_ESPECIFICACAO",
                                          QStringLiteral("Exigir especificações técnicas na venda")));
    titulo("CT_AVALIACAO_META_VENDA", QStringLiteral("Meta de Venda"));
    titulo("ST_INVENTARIO", QStringLiteral("Registro de Inventário"));
    titulo("ST_EXIGE_ESPECIFICACAO", QStringLiteral("Exige Especificações"));
    cresceParaAFicha();
}

// --- the small tables -------------------------------------------------------------------

TfrmGrupoProdutoIBSeCBS::TfrmGrupoProdutoIBSeCBS(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmGrupoProdutoIBSeCBS"), QStringLiteral("Grupos de Produtos para IBS e CBS"))
{
    auto& ds = criaDados(QStringLiteral("IBQ_GrupoProdutoIBS_CBS"), QStringLiteral("TAB_GRUPO_IBS_CBS"), products::SqlGruposIBSCBS(),
                         {"DS_GRUPO_IBS_CBS"});
    ds.setGenerator({QStringLiteral("GEN_TAB_GRUPO_IBS_CBS_ID"), QStringLiteral("ID_GRUPO_IBS_CBS"), 1,
                     DataSet::GeneratorApply::OnNewRecord});
    texto("DS_GRUPO_IBS_CBS", QStringLiteral("Descrição do Grupo:"));
}

TfrmTabelaAtividades::TfrmTabelaAtividades(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmTabelaAtividades"), QStringLiteral("Tabela de Atividades"))
{
    if (DmDezeridi) {
        DmDezeridi->DeclaraCampos();
        usaDados(DmDezeridi->IBQ_Atividade);
    }
    texto("NM_ATIVIDADE", QStringLiteral("Atividade:"));
}

TfrmProdutoBase::TfrmProdutoBase(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmProdutoBase"), QStringLiteral("Produtos Base"))
{
    auto& ds = criaDados(QStringLiteral("IBQ_ProdutoBase"), QStringLiteral("CAD_PRODUTO_BASE"), products::SqlProdutosBase(),
                         {"NM_PRODUTO_BASE", "DS_UNIDADE"});
    ds.setGenerator({QStringLiteral("GEN_CAD_PRODUTO_BASE_ID"), QStringLiteral("ID_PRODUTO_BASE"), 1,
                     DataSet::GeneratorApply::OnNewRecord});
    texto("NM_PRODUTO_BASE", QStringLiteral("Nome do Produto Base:"));
    texto("DS_UNIDADE", QStringLiteral("Unidade do Produto Base:"), 0, true)->setMaximumWidth(80);
}

void TfrmProdutoBase::propoeNome(const QString& nomeProduto)
{
    if (!dados || dados->state() != DataSetState::Insert)
        return;
    dados->setFieldValue(QStringLiteral("NM_PRODUTO_BASE"), nomeProduto.left(50).trimmed());
    binder->refresh();
}

TfrmCadastroUnidadeMedida::TfrmCadastroUnidadeMedida(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmCadastroUnidadeMedida"), QStringLiteral("Unidades de Medida"))
{
    auto& ds = criaDados(QStringLiteral("IBQ_TAB_UNID_MEDIDA"), QStringLiteral("TAB_UNID_MEDIDA"), products::SqlUnidadesMedida(),
                         {"CD_UNID_MEDIDA", "DS_UNID_MEDIDA"});
    ds.setGenerator({QStringLiteral("GEN_TAB_UNID_MEDIDA_ID"), QStringLiteral("ID_UNID_MEDIDA"), 1,
                     DataSet::GeneratorApply::OnNewRecord});
    ds.BeforePost = [](DataSet& d) { products::VerificaCodigoUnidadeMedida(d); };
    texto("CD_UNID_MEDIDA", QStringLiteral("Código:"), 0, true)->setMaximumWidth(80);
    texto("DS_UNID_MEDIDA", QStringLiteral("Descrição:"));
}

TfrmCadastroEspecificacaoAdicional::TfrmCadastroEspecificacaoAdicional(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmCadastroEspecificacaoAdicional"), QStringLiteral("Especificações Adicionais"))
{
    auto& ds = criaDados(QStringLiteral("IBQ_Especificacao_Adicional"), QStringLiteral("TAB_ESPECIFICACAO_ADICIONAL"),
                         products::SqlEspecificacoesAdicionais(), {"NM_ESPECIFICACAO_ADICIONAL"});
    ds.setGenerator({QStringLiteral("GEN_TAB_ESPEC_ADICIONAL_ID"), QStringLiteral("ID_ESPECIFICACAO_ADICIONAL"), 1,
                     DataSet::GeneratorApply::OnNewRecord});
    auto* ed = texto("NM_ESPECIFICACAO_ADICIONAL", QStringLiteral("Nome da Especificação Adicional:"));
    lblNome = qobject_cast<QLabel*>(formulario->labelForField(ed));
}

void TfrmCadastroEspecificacaoAdicional::FormShow()
{
    TfrmCadastroTabelaPessoas::FormShow();
    const QString rotulo = products::RotuloEspecificacaoAdicional(shared::mainConnection().IBTransaction,
                                                                  QStringLiteral("Nome da Especificação Adicional"));
    if (lblNome)
        lblNome->setText(rotulo + QLatin1Char(':'));
    titulo("NM_ESPECIFICACAO_ADICIONAL", rotulo);
}

// --- services ---------------------------------------------------------------------------

TfrmCadastroServicos::TfrmCadastroServicos(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmCadastroServicos"), QStringLiteral("Serviços"))
{
    if (DmServicos) {
        DmServicos->DeclaraCampos();
        usaDados(DmServicos->IBQ_Servicos);
    }
    DBEdit1 = texto("NM_SERVICO", QStringLiteral("Nome do Serviço:"));
    texto("CD_SERVICO", QStringLiteral("Código Interno:"), 0, true);
    texto("DS_SERVICO_NF", QStringLiteral("Descrição p/ NF:"));
    texto("DS_UNIDADE", QStringLiteral("Unidade:"), 0, true)->setMaximumWidth(80);
    lkGrupo = lista("ID_GRUPO_SERVICO", QStringLiteral("Grupo de Serviço:"));
    auto* grupos = new QHBoxLayout;
    auto* Btn_TipoProduto = botaoClassificacao(ficha, "Btn_TipoProduto", QStringLiteral("Novo Grupo"),
                                               QStringLiteral("Incluir um novo Grupo de Serviços"));
    auto* btnConsultaGrupo = botaoClassificacao(ficha, "btnConsultaGrupo", QStringLiteral("Consultar Grupo"),
                                                QStringLiteral("Consultar o grupo de serviço"));
    grupos->addWidget(Btn_TipoProduto);
    grupos->addWidget(btnConsultaGrupo);
    formulario->addRow(grupos);
    texto("VL_SERVICO", QStringLiteral("Valor Unitário:"));
    auto* especificacoes = new QPlainTextEdit(ficha);
    especificacoes->setObjectName(QStringLiteral("TX_COMPLEMENTAR"));
    especificacoes->setFixedHeight(60);
    binder->bind(especificacoes, QStringLiteral("TX_COMPLEMENTAR"));
    formulario->addRow(QStringLiteral("Especificações Técnicas:"), especificacoes);
    auto* tributacoes = new QWidget(ficha);
    tributacoes->setObjectName(QStringLiteral("GroupBox1"));
    auto* linhaTrib = new QHBoxLayout(tributacoes);
    linhaTrib->setContentsMargins(0, 0, 0, 0);
    linhaTrib->addWidget(caixaClassificacao(tributacoes, binder, "ST_RETENCAO_PIS", QStringLiteral("Retenção do PIS")));
    linhaTrib->addWidget(caixaClassificacao(tributacoes, binder, "ST_RETENCAO_COFINS", QStringLiteral("Retenção da COFINS")));
    linhaTrib->addWidget(caixaClassificacao(tributacoes, binder, "ST_RETENCAO_CSLL", QStringLiteral("Retenção da CSLL")));
    formulario->addRow(QStringLiteral("Tributações Aceitas:"), tributacoes);
    texto("PO_COMISSAO", QStringLiteral("Comissão (%):"))->setMaximumWidth(100);
    DBEdit7 = texto("CD_SERVICO_NFE", QStringLiteral("Código ISSQN:"), 0, true);
    DBEdit7->setToolTip(QStringLiteral("Conforme Lei Complementar 116/03"));
    DBEdit7->installEventFilter(this);
    texto("CD_NBS", QStringLiteral("Código NBS:"), 0, true)->setToolTip(QStringLiteral("Conforme Lei 12.741/2012"));
    lkCentroCusto = lista("ID_CENTRO_CUSTO", QStringLiteral("Centro de Custo:"));
    auto* centros = new QHBoxLayout;
    auto* BitBtn3 = botaoClassificacao(ficha, "BitBtn3", QStringLiteral("Novo Centro de Custo"),
                                       QStringLiteral("Incluir um novo Centro de Custo"));
    auto* BitBtn4 = botaoClassificacao(ficha, "BitBtn4", QStringLiteral("Consultar Centro de Custo"),
                                       QStringLiteral("Consultar o Centro de Custo"));
    centros->addWidget(BitBtn3);
    centros->addWidget(BitBtn4);
    formulario->addRow(centros);
    people::ItensLista municipios{{QStringLiteral("P"), QStringLiteral("Prestador")}, {QStringLiteral("T"), QStringLiteral("Tomador")}};
    enche(lista("CD_TP_PRESTADOR_SERVICO", QStringLiteral("Município da Prestação do Serviço:")), municipios);
    enche(lista("CD_TP_INCIDENCIA_IMPOSTO", QStringLiteral("Município da Incidência dos Impostos:")), municipios);
    lkTributacao = lista("ID_TRIBUTACAO_ISSQN", QStringLiteral("Tributação do ISSQN:"));
    // The service keeps no ISS rate of its own: the calculation takes the
    // company's, and the document's withholding the taker's city's.
    auto* ondeIss = new QLabel(QStringLiteral("Alíquota do ISS: a da empresa, em Pessoas, (2B) Tributação"), ficha);
    ondeIss->setObjectName(QStringLiteral("lblOndeAliquotaISS"));
    ondeIss->setToolTip(QStringLiteral("A alíquota do ISS é a da empresa que presta o serviço: cadastro de Pessoas, aba "
                                       "\"2.Dados Complementares\", quadro \"(2B) Tributação\", campos \"Tributa ISS\" e "
                                       "\"Alíquota ISS\". A retenção do ISS é a da cidade do tomador: cadastro de Cidades, "
                                       "campo \"Retenção do ISS\"."));
    formulario->addRow(QString(), ondeIss);
    texto("CD_ISSQN_MUNICIPAL", QStringLiteral("Código Complementar:"), 0, true)
        ->setToolTip(QStringLiteral("Código de 3 dígitos definido pela Prefeitura Municipal"));
    formulario->addRow(caixaClassificacao(ficha, binder, "ST_INCLUIR_DADOS_OBRA_NFSE", QStringLiteral("Incluir dados da obra na NFS-e")));
    auto* paginas = new QHBoxLayout;
    auto* BitBtn1 = botaoClassificacao(ficha, "BitBtn1", QStringLiteral("Consultar a Lei Complementar 116/03"));
    auto* BitBtn2 = botaoClassificacao(ficha, "BitBtn2", QStringLiteral("Consultar Tabela NBS"));
    auto* btnConsultarListaServico = botaoClassificacao(ficha, "btnConsultarListaServico", QStringLiteral("Consultar Lista de Serviços"));
    paginas->addWidget(BitBtn1);
    paginas->addWidget(BitBtn2);
    paginas->addWidget(btnConsultarListaServico);
    formulario->addRow(paginas);
    titulo("ST_RETENCAO_PIS", QStringLiteral("Retenção do PIS"));
    titulo("ST_RETENCAO_COFINS", QStringLiteral("Retenção da COFINS"));
    titulo("ST_RETENCAO_CSLL", QStringLiteral("Retenção da CSLL"));
    titulo("ST_INCLUIR_DADOS_OBRA_NFSE", QStringLiteral("Dados da Obra"));
    titulo("TX_COMPLEMENTAR", QStringLiteral("Especificações Técnicas"));
    cresceParaAFicha();

    // Leaving the name: by focus or by Enter.
    connect(DBEdit1, &QLineEdit::editingFinished, this, [this] { DBEdit1Exit(); });
    connect(Btn_TipoProduto, &QPushButton::clicked, this, [this] { abreTela(QStringLiteral("TfrmGrupoServico")); });
    connect(btnConsultaGrupo, &QPushButton::clicked, this, [this] { consulta("ID_GRUPO_SERVICO", QStringLiteral("TfrmGrupoServico")); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { abreTela(QStringLiteral("TfrmCadastroCentroCusto")); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { consulta("ID_CENTRO_CUSTO", QStringLiteral("TfrmCadastroCentroCusto")); });
    // The official pages are settings of the installation, opened only as http(s).
    connect(BitBtn1, &QPushButton::clicked, this, [] {
        people::forms::AbrePaginaConfigurada(QStringLiteral("Web/LeiComplementar116"), QStringLiteral("Lei Complementar 116/03"));
    });
    connect(BitBtn2, &QPushButton::clicked, this,
            [] { people::forms::AbrePaginaConfigurada(QStringLiteral("Web/TabelaNBS"), QStringLiteral("Tabela NBS")); });
    connect(btnConsultarListaServico, &QPushButton::clicked, this, [] {
        people::forms::AbrePaginaConfigurada(QStringLiteral("Web/ListaServicosNFSe"), QStringLiteral("Lista de Serviços da NFS-e"));
    });
}

void TfrmCadastroServicos::abreListas()
{
    enche(lkGrupo, products::SqlListaGruposServico());
    enche(lkCentroCusto, products::SqlListaCentrosCusto());
    enche(lkTributacao, products::SqlListaTributacaoISSQN());
}

void TfrmCadastroServicos::FormShow()
{
    abreListas();
    TfrmCadastroTabelaPessoas::FormShow();
}

void TfrmCadastroServicos::FormActivate()
{
    TfrmCadastroTabelaPessoas::FormActivate();
    abreListas();
    binder->refresh();
}

void TfrmCadastroServicos::DBEdit1Exit()
{
    if (!dados || (dados->state() != DataSetState::Edit && dados->state() != DataSetState::Insert))
        return;
    if (txt(*dados, QStringLiteral("DS_SERVICO_NF")).trimmed().isEmpty()) {
        dados->setFieldValue(QStringLiteral("DS_SERVICO_NF"), txt(*dados, QStringLiteral("NM_SERVICO")));
        binder->refresh();
    }
}

bool TfrmCadastroServicos::eventFilter(QObject* alvo, QEvent* evento)
{
    // Leaving the name is told by editingFinished, once the binder has
    // written the typed name into the record: a focus-out filter ran before
    // it and put the empty field back into the editor.
    if (alvo == DBEdit7 && evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString t = tecla->text();
        // Digits and backspace; the other keys that type something are ignored.
        if (!t.isEmpty() && tecla->key() != Qt::Key_Backspace && products::SomenteDigitosISSQN(t) != t)
            return true;
    }
    return TfrmCadastroTabelaPessoas::eventFilter(alvo, evento);
}

void TfrmCadastroServicos::consulta(const char* campo, const QString& classe)
{
    if (!dados || !dados->active() || dados->isEmpty() || dados->fieldByName(QLatin1String(campo)).isNull())
        return;
    if (TfrmClassePrincipal* mw = principal())
        mw->ProcuraRegistro = QLatin1String(campo) + QLatin1Char(',')
                              + QString::number(dados->fieldByName(QLatin1String(campo)).asInteger());
    abreTela(classe);
}

TfrmGrupoServico::TfrmGrupoServico(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmGrupoServico"), QStringLiteral("Grupos de Serviço"))
{
    if (DmServicos) {
        DmServicos->DeclaraCampos();
        usaDados(DmServicos->IBQ_GrupoServicos);
    }
    texto("NM_GRUPO_SERVICO", QStringLiteral("Nome do Grupo de Serviços:"));
    formulario->addRow(caixaClassificacao(ficha, binder, "ST_SERVICO_TRANSP_CTE", QStringLiteral("Conhecimento de transporte")));
    titulo("ST_SERVICO_TRANSP_CTE", QStringLiteral("Conhecimento de transporte"));
    cresceParaAFicha();
}

TfrmTipoServico::TfrmTipoServico(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmTipoServico"), QStringLiteral("Tipos de Serviço Técnico"))
{
    if (DmDezeridi) {
        DmDezeridi->DeclaraCampos();
        usaDados(DmDezeridi->IBQ_Fix_TP_Operacao);
    } else {
        criaDados(QStringLiteral("IBQ_Fix_TP_Operacao"), QStringLiteral("FIX_TP_OPERACAO"), products::SqlTiposServico(),
                  {"DS_TP_OPERACAO"});
    }
    texto("DS_TP_OPERACAO", QStringLiteral("Tipo de Serviço:"));
}

// --- protective equipment and risk signs ------------------------------------------------

TfrmCadastroImagemRotulo::TfrmCadastroImagemRotulo(QWidget* parent, const QString& nome, const QString& titulo, bool risco)
    : TfrmCadastroTabelaPessoas(parent, nome, titulo), risco_(risco)
{
    if (dmProdutos) {
        dmProdutos->DeclaraCampos();
        usaDados(risco ? dmProdutos->IBQ_SinalizacaoRisco : dmProdutos->IBQ_EPI);
    }
    texto(campoNome(), risco ? QStringLiteral("Nome do Risco:") : QStringLiteral("Nome do EPI:"));
    const char* descricao = risco ? "TX_DESCRICAO_RISCO" : "TX_DESCRICAO_EPI";
    auto* memo = new QPlainTextEdit(ficha);
    memo->setObjectName(QLatin1String(descricao));
    memo->setFixedHeight(70);
    binder->bind(memo, QLatin1String(descricao));
    formulario->addRow(risco ? QStringLiteral("Descrição do Risco:") : QStringLiteral("Descrição do EPI:"), memo);
    TfrmCadastroTabelaPessoas::titulo(descricao, risco ? QStringLiteral("Descrição do Risco") : QStringLiteral("Descrição do EPI"));
    TfrmCadastroTabelaPessoas::titulo("TX_CODIGO_IMAGEM_ZPL", QStringLiteral("Código ZPL da Imagem"));
    auto* quadro = new QGroupBox(QStringLiteral("Imagem (JPEG de 62 x 62 pixels)"), ficha);
    auto* linha = new QHBoxLayout(quadro);
    imgImagem = new QLabel(quadro);
    imgImagem->setObjectName(QStringLiteral("imgImagem"));
    imgImagem->setFixedSize(66, 66);
    imgImagem->setFrameShape(QFrame::Box);
    imgImagem->setAlignment(Qt::AlignCenter);
    btnSelecionarImagem = botaoClassificacao(quadro, "btnSelecionarImagem", QStringLiteral("Escolher Imagem"));
    linha->addWidget(imgImagem);
    linha->addWidget(btnSelecionarImagem);
    linha->addStretch(1);
    formulario->addRow(quadro);
    cresceParaAFicha();
    connect(btnSelecionarImagem, &QPushButton::clicked, this, [this] {
        const QString arquivo = QFileDialog::getOpenFileName(this, QStringLiteral("Indique o arquivo de imagem"), QString(),
                                                             QStringLiteral("JPEG Image File (*.jpg)"));
        if (!arquivo.isEmpty())
            GravaImagem(arquivo);
    });
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this] { mostraImagem(); });
}

QString TfrmCadastroImagemRotulo::pasta() const
{
    return risco_ ? RetornaPastaSinalizacoesRisco() : RetornaPastaEPIs();
}

void TfrmCadastroImagemRotulo::FormShow()
{
    TfrmCadastroTabelaPessoas::FormShow();
    if (risco_)
        CriaPastaSinalizacoesRisco();
    else
        CriaPastaEPIs();
    mostraImagem();
}

void TfrmCadastroImagemRotulo::mostraImagem()
{
    imgImagem->clear();
    if (!dados || !dados->active() || dados->isEmpty())
        return;
    const QString arquivo = products::NomeArquivoImagem(txt(*dados, QLatin1String(campoNome())));
    if (arquivo.isEmpty())
        return;
    const QPixmap imagem(QDir(pasta()).filePath(arquivo));
    if (!imagem.isNull())
        imgImagem->setPixmap(imagem.scaled(imgImagem->size() - QSize(4, 4), Qt::KeepAspectRatio));
}

void TfrmCadastroImagemRotulo::GravaImagem(const QString& arquivo)
{
    if (!dados || !dados->active())
        return;
    // A file that is no picture ends here, before anything is written.
    const QImage imagem(arquivo, "JPG");
    if (imagem.isNull()) {
        platform::ui::showError(QStringLiteral("O arquivo escolhido não é uma imagem JPEG válida: ") + arquivo);
        throw platform::SilentAbort{};
    }
    const QString nome = products::NomeArquivoImagem(txt(*dados, QLatin1String(campoNome())));
    if (nome.isEmpty()) {
        platform::ui::showError(QStringLiteral("Informe o nome antes de escolher a imagem."));
        throw platform::SilentAbort{};
    }
    QDir().mkpath(pasta());
    const QString destino = QDir(pasta()).filePath(nome);
    if (!imagem.save(destino, "JPG")) {
        platform::ui::showError(QStringLiteral("Não foi possível gravar a imagem em ") + destino);
        throw platform::SilentAbort{};
    }
    emEdicaoClassificacao(*dados);
    // The label service takes PNG.
    QTemporaryDir temporaria;
    const QString png = temporaria.filePath(QStringLiteral("imagem.png"));
    imagem.save(png, "PNG");
    QString erro;
    const QString anterior = txt(*dados, QStringLiteral("TX_CODIGO_IMAGEM_ZPL"));
    const QString codigo = products::CodigoZPLImagem(png, anterior, &erro);
    mostraImagem();
    if (!erro.isEmpty()) {
        // The entry stays in editing with its previous code.
        binder->refresh();
        platform::ui::showError(QStringLiteral("Não foi possível converter a imagem para a etiqueta; o código anterior foi "
                                               "mantido.\n")
                                + erro);
        throw platform::SilentAbort{};
    }
    dados->setFieldValue(QStringLiteral("TX_CODIGO_IMAGEM_ZPL"), codigo);
    salvaRegistro();
    mostraImagem();
}

void TfrmCadastroImagemRotulo::salvaRegistro()
{
    if (!dmProdutos)
        return;
    if (risco_)
        products::SalvaSinalizacaoRisco(*dmProdutos);
    else
        products::SalvaEPI(*dmProdutos);
    binder->refresh();
    mostraImagem();
}

void TfrmCadastroImagemRotulo::excluiRegistro()
{
    if (!dmProdutos)
        return;
    if (risco_)
        products::ExcluiSinalizacaoRisco(*dmProdutos);
    else
        products::ExcluiEPI(*dmProdutos);
    mostraImagem();
}

TfrmCadastroEPI::TfrmCadastroEPI(QWidget* parent)
    : TfrmCadastroImagemRotulo(parent, QStringLiteral("frmCadastroEPI"), QStringLiteral("EPIs"), false)
{
}

TfrmCadastroSinalizacaoRisco::TfrmCadastroSinalizacaoRisco(QWidget* parent)
    : TfrmCadastroImagemRotulo(parent, QStringLiteral("frmCadastroSinalizacaoRisco"), QStringLiteral("Sinalizações de Risco"), true)
{
}

// --- suppliers of a product --------------------------------------------------------------

TfrmProdutoFornecedor::TfrmProdutoFornecedor(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmProdutoFornecedor"), QStringLiteral("Fornecedor do Produto"))
{
    if (dmProdutos) {
        dmProdutos->DeclaraCampos();
        usaDados(dmProdutos->IBQ_ProdutoFornecedor);
        sqlOriginal_ = dmProdutos->IBQ_ProdutoFornecedor.sqlText();
        dmProdutos->IBQ_ProdutoFornecedor.fieldDef(QStringLiteral("ID_FORNECEDOR")).required = true;
    }
    lkFornecedor = lista("ID_FORNECEDOR", QStringLiteral("Fornecedor:"));
    auto* Btn_Produto = botaoClassificacao(ficha, "Btn_Produto", QStringLiteral("Incluir um novo fornecedor"),
                                           QStringLiteral("Incluir um novo fornecedor."));
    formulario->addRow(Btn_Produto);
    texto("PO_PARTICIPACAO", QStringLiteral("Participação (%):"))->setMaximumWidth(100);
    auto* royalties = caixaClassificacao(ficha, binder, "ST_GERAR_ROYALTIES", QStringLiteral("Gerar Royalties"));
    royalties->setToolTip(QStringLiteral("Gerar Royalties nas operações comerciais com este Fornecedor"));
    formulario->addRow(royalties);
    titulo("ST_GERAR_ROYALTIES", QStringLiteral("Gerar Royalties"));
    titulo("ID_PRODUTO", QStringLiteral("Produto"));
    if (dados)
        dados->fieldDef(QStringLiteral("PO_PARTICIPACAO")).displayFormat = QStringLiteral("##0.00");
    cresceParaAFicha();
    connect(Btn_Produto, &QPushButton::clicked, this, [this] {
        auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
        if (!menu || !shell::formFactory(QStringLiteral("TfrmCadastroPessoas")))
            return;
        menu->AbreTelaRegistrada(QStringLiteral("TfrmCadastroPessoas"), "INC");
        // A new person, ready to be a supplier.
        if (DmDezeridi && DmDezeridi->IBQ_Pessoas.state() == DataSetState::Insert)
            DmDezeridi->IBQ_Pessoas.setFieldValue(QStringLiteral("CT_FORNECEDOR"), QStringLiteral("S"));
    });
}

TfrmProdutoFornecedor::~TfrmProdutoFornecedor()
{
    liberaCadastroProdutos();
    if (dmProdutos && !sqlOriginal_.isEmpty() && dmProdutos->IBQ_ProdutoFornecedor.state() == DataSetState::Browse) {
        dmProdutos->IBQ_ProdutoFornecedor.close();
        dmProdutos->IBQ_ProdutoFornecedor.setSql(sqlOriginal_);
    }
}

void TfrmProdutoFornecedor::FormShow()
{
    // Only the suppliers of the product the register shows; a new row when
    // the register asked for none in particular.
    const bool pedido = principal() && !principal()->ProcuraRegistro.isEmpty();
    int produto = 0;
    if (dmProdutos && dmProdutos->IBQ_Produto.active() && !dmProdutos->IBQ_Produto.isEmpty())
        produto = dmProdutos->IBQ_Produto.fieldByName(QStringLiteral("ID_PRODUTO")).asInteger();
    if (dados) {
        dados->close();
        dados->setSql(products::SqlFornecedoresDoProduto(produto));
    }
    MostrarTodos = QStringLiteral("S");
    enche(lkFornecedor, products::SqlListaFornecedores());
    TfrmCadastroTabelaPessoas::FormShow();
    // The register stays on its product until this form closes.
    if (TfrmClassePrincipal* mw = principal()) {
        if (auto* cadastro = mw->findChild<TfrmCadastroProdutos*>()) {
            QWidget* janela = qobject_cast<QMdiSubWindow*>(cadastro->parentWidget()) ? cadastro->parentWidget() : cadastro;
            janela->setEnabled(false);
            cadastroProdutos_ = janela;
        }
    }
    if (!pedido && produto > 0 && dados && dados->active() && dados->state() == DataSetState::Browse)
        dados->append();
    binder->refresh();
}

bool TfrmProdutoFornecedor::FormClose()
{
    if (!TfrmCadastroTabelaPessoas::FormClose())
        return false;
    liberaCadastroProdutos();
    return true;
}

void TfrmProdutoFornecedor::liberaCadastroProdutos()
{
    if (cadastroProdutos_)
        cadastroProdutos_->setEnabled(true);
    cadastroProdutos_ = nullptr;
}

void TfrmProdutoFornecedor::FormActivate()
{
    TfrmCadastroTabelaPessoas::FormActivate();
    enche(lkFornecedor, products::SqlListaFornecedores());
    binder->refresh();
}

// --- the users' product lists -----------------------------------------------------------

TfrmParAtualizarListaProdutos::TfrmParAtualizarListaProdutos(QWidget* parent, bool todos)
    : TfrmParametroProcessamento(parent), todos_(todos)
{
    setObjectName(todos ? QStringLiteral("frmParAtualizarListaProdutoTodosUsuarios")
                        : QStringLiteral("frmParAtualizarListaProdutosUsuario"));
    setWindowTitle(todos ? QStringLiteral("Atualizar a lista de produtos de todos usuários")
                         : QStringLiteral("Atualizar a minha lista de produtos"));
    QWidget* area = areaParametros();
    auto* layout = new QVBoxLayout(area);
    auto* explica = new QLabel(todos ? QStringLiteral("Este processamento irá atualizar a lista de produtos de todos os usuários "
                                                      "respeitando as restrições de acesso definidas para cada usuário.")
                                     : QStringLiteral("Este processamento irá atualizar a minha lista de produtos respeitando as "
                                                      "restrições de acesso definidas para o meu usuário."),
                               area);
    explica->setWordWrap(true);
    explica->setMinimumWidth(380);
    layout->addWidget(explica);
    ckbForcarAtt = new QCheckBox(QStringLiteral("Forçar a atualização"), area);
    ckbForcarAtt->setObjectName(QStringLiteral("ckbForcarAtt"));
    layout->addWidget(ckbForcarAtt);
    layout->addStretch(1);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { btnConfirmarClick(); });
}

void TfrmParAtualizarListaProdutos::btnConfirmarClick()
{
    int usuario = 0;
    if (!todos_) {
        auto* mw = frmMenuPrincipal();
        usuario = mw ? mw->codusuario : 0;
        if (usuario <= 0)
            return;
    }
    platform::ui::messageBox(products::AtualizaListaProdutos(usuario, ckbForcarAtt->isChecked()), platform::ui::Icon::Warning);
}

namespace products::forms {

namespace {
template <class T>
void registraClassificacao(const char* classe)
{
    shell::registerForm(QLatin1String(classe), [](QWidget* parent) -> QWidget* { return new T(parent); });
}
}  // namespace

void installCadastrosClassificacao()
{
    registraClassificacao<TfrmCadastroGrupoProduto>("TfrmCadastroGrupoProduto");
    registraClassificacao<TfrmCadastroTipoProduto>("TfrmCadastroTipoProduto");
    registraClassificacao<TfrmGrupoProdutoIBSeCBS>("TfrmGrupoProdutoIBSeCBS");
    registraClassificacao<TfrmTabelaAtividades>("TfrmTabelaAtividades");
    registraClassificacao<TfrmProdutoBase>("TfrmProdutoBase");
    registraClassificacao<TfrmCadastroUnidadeMedida>("TfrmCadastroUnidadeMedida");
    registraClassificacao<TfrmCadastroEspecificacaoAdicional>("TfrmCadastroEspecificacaoAdicional");
    registraClassificacao<TfrmCadastroServicos>("TfrmCadastroServicos");
    registraClassificacao<TfrmGrupoServico>("TfrmGrupoServico");
    registraClassificacao<TfrmTipoServico>("TfrmTipoServico");
    registraClassificacao<TfrmCadastroEPI>("TfrmCadastroEPI");
    registraClassificacao<TfrmCadastroSinalizacaoRisco>("TfrmCadastroSinalizacaoRisco");
    registraClassificacao<TfrmProdutoFornecedor>("TfrmProdutoFornecedor");
    shell::registerForm(QStringLiteral("TfrmParAtualizarListaProdutosUsuario"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParAtualizarListaProdutos(parent, false); });
    shell::registerForm(QStringLiteral("TfrmParAtualizarListaProdutoTodosUsuarios"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParAtualizarListaProdutos(parent, true); });
}

}  // namespace products::forms
