#include "products/forms/UnSelecionarProdutosExportar.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnLog.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/report/Renderer.h"
#include "platform/ui/ReportPreview.h"
#include "products/UnExportarSelecao.h"
#include "products/UnFotoAnexoProduto.h"
#include "products/UnVisoesEstoqueProduto.h"
#include "products/forms/UnRelEtiquetaSelProd.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnProgressoGeral.h"
#include "shell/forms/Application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

platform::db::Transaction& spxTransacao() { return shared::mainConnection().IBT_Gen; }

QPushButton* spxBotao(const QString& texto, const char* nome)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QLineEdit* spxEdit(const char* nome, const QString& texto, int caracteres = 40)
{
    auto* e = new QLineEdit(texto);
    e->setObjectName(QLatin1String(nome));
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QString(caracteres, QLatin1Char('n'))));
    return e;
}

QComboBox* spxCombo(const char* nome, const QStringList& itens)
{
    auto* c = new QComboBox;
    c->setObjectName(QLatin1String(nome));
    c->addItems(itens);
    c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    return c;
}

void spxGuarda(QPushButton* b, QObject* alvo, std::function<void()> acao)
{
    QObject::connect(b, &QPushButton::clicked, alvo, [acao] { shell::runGuarded(acao); });
}

// The general progress over one pass, closed whatever happens.
struct ProgressoExportacao {
    explicit ProgressoExportacao(int total)
    {
        MostraProgressoGeral();
        IniciaProgressoGeral(QStringLiteral("Aviso Sistema"), QStringLiteral("Processando..."), QString(), 0, total);
    }
    ~ProgressoExportacao() { FechaProgressoGeral(); }
    products::ProgressoSelecao passo()
    {
        return [](int, int) { IncrementaProgressoGeral(); };
    }
};

std::vector<int> spxIdsOuRecusa(const IdsDaListaSelecao& ids)
{
    std::vector<int> lista = ids();
    if (lista.empty())
        platform::ui::refuse(QStringLiteral("Nenhum registro encontrado !"), platform::ui::Icon::Information);
    return lista;
}

void spxConcluiPlanilha(const QString& caminho)
{
    shared::entregaPlanilha(caminho, products::MensagemPlanilhaGravada(caminho), platform::ui::Icon::Warning);
}

}  // namespace

TfraImprimirSelecao::TfraImprimirSelecao(IdsDaListaSelecao ids, QWidget* parent) : QWidget(parent), ids_(std::move(ids))
{
    setObjectName(QStringLiteral("tsImprimir"));
    auto* v = new QVBoxLayout(this);
    auto* grupo = new QGroupBox(QStringLiteral("Imprimir Etiquetas"));
    auto* g = new QGridLayout(grupo);
    cboModeloEtiqueta = spxCombo("cboModeloEtiqueta", products::forms::TextosModeloEtiqueta());
    edtObservacoes = spxEdit("edtObservacoes", QString(), 43);
    edtObservacoes->setMaxLength(43);
    btnImprimir = spxBotao(QStringLiteral("&Imprimir"), "btnImprimir");
    auto* l1 = new QLabel(QStringLiteral("Modelo de Etiqueta"));
    l1->setBuddy(cboModeloEtiqueta);
    auto* l2 = new QLabel(QStringLiteral("Observações"));
    l2->setBuddy(edtObservacoes);
    g->addWidget(l1, 0, 0);
    g->addWidget(cboModeloEtiqueta, 0, 1);
    g->addWidget(l2, 1, 0);
    g->addWidget(edtObservacoes, 1, 1);
    g->addWidget(btnImprimir, 2, 1, Qt::AlignLeft);
    g->setColumnStretch(2, 1);
    v->addWidget(grupo);
    v->addStretch();
    spxGuarda(btnImprimir, this, [this] { btnImprimirClick(); });
}

void TfraImprimirSelecao::btnImprimirClick()
{
    spxIdsOuRecusa(ids_);
    const auto modelo = products::forms::ModeloEtiqueta(std::max(0, cboModeloEtiqueta->currentIndex()));
    const auto etiquetas = products::EtiquetasSelecionados(spxTransacao(), shared::logUser(), products::PastaFotosProdutos(),
                                                           modelo == products::forms::ModeloEtiqueta::PrecosQtde);
    if (etiquetas.empty())
        platform::ui::refuse(QStringLiteral("Nenhum registro encontrado !"), platform::ui::Icon::Information);
    const QString obs = modelo == products::forms::ModeloEtiqueta::ComFoto ? QString() : edtObservacoes->text();
    std::shared_ptr<products::forms::RelatorioEtiquetas> relatorio = products::forms::MontaRelatorioEtiquetas(modelo, obs, etiquetas);
    auto* preview = new platform::ui::ReportPreview(platform::report::render(relatorio->report));
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setObjectName(QStringLiteral("previewEtiquetas"));
    preview->setWindowModality(Qt::ApplicationModal);
    // The document refers to the report's elements: both live as long as the preview.
    connect(preview, &QObject::destroyed, preview, [relatorio] {});
    preview->showMaximized();
}

TfraExportarSelecao::TfraExportarSelecao(IdsDaListaSelecao ids, QWidget* parent) : QWidget(parent), ids_(std::move(ids))
{
    setObjectName(QStringLiteral("tsExportar"));
    auto* g = new QGridLayout(this);

    auto* g1 = new QGroupBox(QStringLiteral("Exportar Produtos para Operação Comercial"));
    auto* l1 = new QGridLayout(g1);
    mskNomeArquivo = spxEdit("mskNomeArquivo", QStringLiteral("Produtos para Operação Comercial"));
    auto* ident = new QGroupBox(QStringLiteral("Identificação do Produto"));
    auto* li = new QHBoxLayout(ident);
    rbCodigoInterno = new QRadioButton(QStringLiteral("Código Interno"));
    rbCodigoInterno->setObjectName(QStringLiteral("rbCodigoInterno"));
    rbCodigoInterno->setChecked(true);
    rbCodigoFabricante = new QRadioButton(QStringLiteral("Código Fabricante"));
    rbCodigoFabricante->setObjectName(QStringLiteral("rbCodigoFabricante"));
    li->addWidget(rbCodigoInterno);
    li->addWidget(rbCodigoFabricante);
    cboColunaQtde = spxCombo("cboColunaQtde", {QStringLiteral("Não Gravar"), QStringLiteral("Gravar Zero"), QStringLiteral("Gravar Um"),
                                               QStringLiteral("Gravar Sugestão de Compra"), QStringLiteral("Gravar Estoque Atual")});
    cboColunaPreco = spxCombo("cboColunaPreco", {QStringLiteral("Não Gravar"), QStringLiteral("Gravar Zero"), QStringLiteral("Preço de Compra"),
                                                 QStringLiteral("Preço de Custo"), QStringLiteral("Preço Mínimo"),
                                                 QStringLiteral("Preço Máximo"), QStringLiteral("Preço de Atacado"),
                                                 QStringLiteral("Preço de Varejo")});
    btnGerarArquivo = spxBotao(QStringLiteral("&Gerar Arquivo do Excel (1)"), "btnGerarArquivo");
    l1->addWidget(new QLabel(QStringLiteral("Nome do Arquivo")), 0, 0);
    l1->addWidget(mskNomeArquivo, 0, 1, 1, 3);
    l1->addWidget(ident, 1, 0, 1, 2);
    l1->addWidget(new QLabel(QStringLiteral("Qtde")), 2, 0);
    l1->addWidget(cboColunaQtde, 2, 1);
    l1->addWidget(new QLabel(QStringLiteral("Valor Unitário")), 2, 2);
    l1->addWidget(cboColunaPreco, 2, 3);
    l1->addWidget(btnGerarArquivo, 3, 3, Qt::AlignRight);

    auto grupoSimples = [](const QString& titulo, QLineEdit* nome, QPushButton* botao) {
        auto* grupo = new QGroupBox(titulo);
        auto* l = new QGridLayout(grupo);
        l->addWidget(new QLabel(QStringLiteral("Nome do Arquivo")), 0, 0);
        l->addWidget(nome, 0, 1);
        l->addWidget(botao, 1, 1, Qt::AlignRight);
        return grupo;
    };
    mskProdutoTransferencia = spxEdit("mskProdutoTransferencia", QStringLiteral("Produtos para Transferência de Dados"));
    btnExportaProdutoTransferencia = spxBotao(QStringLiteral("Gerar &Arquivo do Excel (2)"), "btnExportaProdutoTransferencia");
    mskExpPrecoProdutoQuantidade = spxEdit("mskExpPrecoProdutoQuantidade", QStringLiteral("Preços por Quantidade"));
    btnExpPrecoProdutoQuantidade = spxBotao(QStringLiteral("Gerar Arquivo do &Excel (3)"), "btnExpPrecoProdutoQuantidade");

    auto* g4 = new QGroupBox(QStringLiteral("APP Força de Vendas"));
    auto* l4 = new QVBoxLayout(g4);
    ckbIgnorarProdutosAtualizadosAppForcaVenda = new QCheckBox(QStringLiteral("Ignorar produtos já atualizados"));
    ckbIgnorarProdutosAtualizadosAppForcaVenda->setObjectName(QStringLiteral("ckbIgnorarProdutosAtualizadosAppForcaVenda"));
    ckbIgnorarProdutosAtualizadosAppForcaVenda->setChecked(true);
    btnAtualizarProdutoAppForcaVenda = spxBotao(QStringLiteral("Atualizar no APP"), "btnAtualizarProdutoAppForcaVenda");
    l4->addWidget(ckbIgnorarProdutosAtualizadosAppForcaVenda);
    l4->addWidget(btnAtualizarProdutoAppForcaVenda, 0, Qt::AlignLeft);

    auto* g5 = new QGroupBox(QStringLiteral("Exportar Fotos dos Produtos"));
    auto* l5 = new QGridLayout(g5);
    mskExpFotoProduto = spxEdit("mskExpFotoProduto", QStringLiteral("Exportar Fotos dos Produtos"));
    chkLimpaPasta = new QCheckBox(QStringLiteral("Limpar a pasta de fotos antes de incluir as novas fotos"));
    chkLimpaPasta->setObjectName(QStringLiteral("chkLimpaPasta"));
    chkLimpaPasta->setChecked(true);
    btnExportaFotoProduto = spxBotao(QStringLiteral("Exportar Fotos"), "btnExportaFotoProduto");
    l5->addWidget(new QLabel(QStringLiteral("Nome da Pasta")), 0, 0);
    l5->addWidget(mskExpFotoProduto, 0, 1);
    l5->addWidget(chkLimpaPasta, 1, 0, 1, 2);
    l5->addWidget(btnExportaFotoProduto, 2, 1, Qt::AlignRight);

    auto* g6 = new QGroupBox(QStringLiteral("Exportação Tralvena"));
    auto* l6 = new QVBoxLayout(g6);
    btExporta = spxBotao(QStringLiteral("Exportar"), "btExporta");
    l6->addWidget(btExporta, 0, Qt::AlignLeft);

    g->addWidget(g1, 0, 0, 2, 1);
    g->addWidget(grupoSimples(QStringLiteral("Exportar Produtos para Tranferência de Dados"), mskProdutoTransferencia,
                              btnExportaProdutoTransferencia),
                 2, 0);
    g->addWidget(grupoSimples(QStringLiteral("Exportar Preços do Produto por Quantidade"), mskExpPrecoProdutoQuantidade,
                              btnExpPrecoProdutoQuantidade),
                 3, 0);
    g->addWidget(g4, 0, 1);
    g->addWidget(g5, 1, 1, 2, 1);
    g->addWidget(g6, 3, 1);
    g->setRowStretch(4, 1);

    spxGuarda(btnGerarArquivo, this, [this] { btnGerarArquivoClick(); });
    spxGuarda(btnExportaProdutoTransferencia, this, [this] { btnExportaProdutoTransferenciaClick(); });
    spxGuarda(btnExpPrecoProdutoQuantidade, this, [this] { btnExpPrecoProdutoQuantidadeClick(); });
    spxGuarda(btnAtualizarProdutoAppForcaVenda, this, [this] { btnAtualizarProdutoAppForcaVendaClick(); });
    spxGuarda(btnExportaFotoProduto, this, [this] { btnExportaFotoProdutoClick(); });
    spxGuarda(btExporta, this, [this] { btExportaClick(); });
}

void TfraExportarSelecao::btnGerarArquivoClick()
{
    const std::vector<int> ids = spxIdsOuRecusa(ids_);
    const QString caminho = products::CaminhoPlanilhaSelecao(mskNomeArquivo->text());
    products::OpcoesOperacaoComercial o;
    o.identificacao = rbCodigoFabricante->isChecked() ? products::IdentificacaoProduto::CodigoFabricante
                                                      : products::IdentificacaoProduto::CodigoInterno;
    o.qtde = products::ColunaQtde(std::max(0, cboColunaQtde->currentIndex()));
    o.preco = products::ColunaPreco(std::max(0, cboColunaPreco->currentIndex()));
    o.estoqueAtual = [](int id) {
        products::VisoesEstoqueProduto* v = products::visoesEstoqueProduto();
        return v ? v->EstoqueAtualProduto(id).atual : platform::Decimal();
    };
    {
        ProgressoExportacao p(int(ids.size()));
        products::ExportaProdutosOperacaoComercial(spxTransacao(), ids, caminho, o, p.passo());
    }
    spxConcluiPlanilha(caminho);
}

void TfraExportarSelecao::btnExportaProdutoTransferenciaClick()
{
    const std::vector<int> ids = spxIdsOuRecusa(ids_);
    const QString caminho = products::CaminhoPlanilhaSelecao(mskProdutoTransferencia->text());
    {
        ProgressoExportacao p(int(ids.size()));
        products::ExportaProdutosTransferencia(spxTransacao(), ids, caminho, p.passo());
    }
    spxConcluiPlanilha(caminho);
}

void TfraExportarSelecao::btnExpPrecoProdutoQuantidadeClick()
{
    const std::vector<int> ids = spxIdsOuRecusa(ids_);
    const QString caminho = products::CaminhoPlanilhaSelecao(mskExpPrecoProdutoQuantidade->text());
    {
        ProgressoExportacao p(int(ids.size()));
        products::ExportaPrecosQuantidade(spxTransacao(), ids, caminho, [](int, int) {});
    }
    spxConcluiPlanilha(caminho);
}

void TfraExportarSelecao::btnAtualizarProdutoAppForcaVendaClick()
{
    const std::vector<int> ids = ids_();
    QString frase;
    {
        MostraProgressoGeral();
        struct Fecha {
            ~Fecha() { FechaProgressoGeral(); }
        } fecha;
        IniciaProgressoGeral(QStringLiteral("Aguarde ..."), QStringLiteral("Atualizando produtos selecionados..."),
                             QStringLiteral("Aguarde o processamento..."), 1, std::max<int>(1, int(ids.size())));
        frase = products::AtualizaProdutosAppForcaVenda(spxTransacao(), ids, ckbIgnorarProdutosAtualizadosAppForcaVenda->isChecked(),
                                                        products::ChamadasAppPadrao(),
                                                        [](int, int) { IncrementaProgressoGeral(); });
    }
    platform::ui::messageBox(frase, platform::ui::Icon::Warning);
}

void TfraExportarSelecao::btnExportaFotoProdutoClick()
{
    const QString pasta = products::PastaExportacaoFotos(platform::programFolder(), mskExpFotoProduto->text());
    const auto r = products::ExportaFotosProdutos(spxTransacao(), ids_(), products::PastaFotosProdutos(), pasta,
                                                  chkLimpaPasta->isChecked());
    for (int i = 0; i < r.naoExcluidos.size(); ++i)
        platform::ui::messageBox(QStringLiteral("Não pode ser excluidos os arquivos de ") + pasta, platform::ui::Icon::Warning);
    platform::ui::messageBox(
        QStringLiteral("Processamento concluído com sucesso. As fotos foram copiadas para a pasta escolhida."),
        platform::ui::Icon::Information);
}

void TfraExportarSelecao::btExportaClick()
{
    products::MarcaProdutosTralvena(spxTransacao(), ids_());
    platform::ui::messageBox(QStringLiteral("Os produtos foram marcados para a exportação que será feita pelo módulo quorvel Tralvena"),
                             platform::ui::Icon::Warning);
}
