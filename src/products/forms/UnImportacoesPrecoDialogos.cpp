#include "products/forms/UnImportacoesPrecoDialogos.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "products/UnImportacoesPreco.h"
#include "products/UnSelecionarProdutos.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnLog.h"
#include "shared/UnProgressoGeral.h"
#include "shared/UnValoresPessoa.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

platform::db::Transaction& ipdTransacao() { return shared::mainConnection().IBTransaction; }

products::ContextoImportacao ipdContexto()
{
    products::ContextoImportacao c;
    c.usuario = shared::logUser();
    c.nomeUsuario = RetornaNomeUsuario(c.usuario);
    c.agora = shared::agoraEmpresa();
    return c;
}

QLabel* ipdTexto(const QString& texto)
{
    auto* l = new QLabel(texto);
    l->setWordWrap(true);
    return l;
}

void ipdGuarda(QPushButton* b, QObject* alvo, std::function<void()> acao)
{
    QObject::connect(b, &QPushButton::clicked, alvo, [acao] { shell::runGuarded(acao); });
}

// The general progress while an import runs, closed whatever happens.
struct ipdProgresso {
    ipdProgresso(const QString& titulo, int total)
    {
        MostraProgressoGeral();
        IniciaProgressoGeral(QStringLiteral("Aguarde ..."), titulo, QStringLiteral("Aguarde o processamento..."), 0, std::max(1, total));
    }
    ~ipdProgresso() { FechaProgressoGeral(); }
};

}  // namespace

TfraArquivoImportacao::TfraArquivoImportacao(const QString& filtro, const QString& titulo, QWidget* parent)
    : QWidget(parent), filtro_(filtro), titulo_(titulo)
{
    auto* h = new QHBoxLayout(this);
    h->setContentsMargins(0, 0, 0, 0);
    edtArquivo = new QLineEdit;
    edtArquivo->setObjectName(QStringLiteral("edtArquivo"));
    edtArquivo->setMinimumWidth(edtArquivo->fontMetrics().horizontalAdvance(QString(48, QLatin1Char('n'))));
    btnEscolher = new QPushButton(QStringLiteral("..."));
    btnEscolher->setObjectName(QStringLiteral("btnEscolher"));
    btnEscolher->setFixedWidth(btnEscolher->fontMetrics().horizontalAdvance(QStringLiteral("....")) + 20);
    h->addWidget(edtArquivo, 1);
    h->addWidget(btnEscolher);
    connect(btnEscolher, &QPushButton::clicked, this, [this] {
        const QString f = QFileDialog::getOpenFileName(this, titulo_, pastaInicial.isEmpty() ? edtArquivo->text() : pastaInicial, filtro_);
        if (!f.isEmpty())
            edtArquivo->setText(QDir::toNativeSeparators(f));
    });
}

QString TfraArquivoImportacao::arquivo() const { return QDir::fromNativeSeparators(edtArquivo->text().trimmed()); }

// --- price sheet into a table ---

TfrmImportarPlanilhaPreco::TfrmImportarPlanilhaPreco(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmImportarPlanilhaPreco"));
    setWindowTitle(QStringLiteral("Importar Planilha de Preços"));
    btnConfirmar->setText(QStringLiteral("&Importar"));
    auto* v = new QVBoxLayout(areaParametros());
    v->addWidget(ipdTexto(QStringLiteral("A planilha deve ser um arquivo do Excel com o código do produto na coluna \"A\" e o preço "
                                         "na coluna \"B\"; a primeira linha é reservada para os títulos. Os produtos serão incluídos "
                                         "na tabela ou terão o preço atualizado. Confira o LOG ao final.")));
    auto* l = new QLabel(QStringLiteral("Arquivo para Importação"));
    feArquivo = new TfraArquivoImportacao(QStringLiteral("Arquivos do Excel (*.xlsx *.xls)"), QStringLiteral("Arquivo XLS"));
    feArquivo->setObjectName(QStringLiteral("feArquivo"));
    l->setBuddy(feArquivo->edtArquivo);
    v->addWidget(l);
    v->addWidget(feArquivo);
    btnConsultarLog = new QPushButton(QStringLiteral("Consultar Último LOG"));
    btnConsultarLog->setObjectName(QStringLiteral("btnConsultarLog"));
    v->addWidget(btnConsultarLog, 0, Qt::AlignLeft);
    v->addStretch();
    ipdGuarda(btnConfirmar, this, [this] { ExecutaImportacao(); });
    ipdGuarda(btnConsultarLog, this, [this] { AbreLogImportacao(); });
    resize(sizeHint().expandedTo(QSize(560, 260)));
}

void TfrmImportarPlanilhaPreco::ExecutaImportacao()
{
    if (feArquivo->arquivo().isEmpty())
        platform::ui::refuse(QStringLiteral("Informe o arquivo a ser importado."), platform::ui::Icon::Error);
    QString log;
    {
        ipdProgresso p(QStringLiteral("Importando a planilha de preços... ..."), 0);
        log = products::ImportaPlanilhaPreco(ipdTransacao(), it_iTabelaPreco, feArquivo->arquivo(), it_LogImportacao, ipdContexto(),
                                             [] { IncrementaProgressoGeral(); });
    }
    platform::ui::messageBox(QStringLiteral("Importação realizada com sucesso. Veja a seguir um LOG do que foi atualizado."),
                             platform::ui::Icon::Warning);
    shared::openWorkbook(log);
}

void TfrmImportarPlanilhaPreco::AbreLogImportacao()
{
    const QString log = products::CaminhoLogPlanilhaPreco(it_iTabelaPreco);
    if (!QFileInfo::exists(log))
        platform::ui::refuse(QStringLiteral("Não foi encontrado o LOG da última importação"), platform::ui::Icon::Error);
    shared::openWorkbook(log);
}

// --- sale prices ---

TfrmImportarPlanilhaPrecoVenda::TfrmImportarPlanilhaPrecoVenda(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmImportarPlanilhaPrecoVenda"));
    setWindowTitle(QStringLiteral("Importar Preços de Venda"));
    btnConfirmar->hide();
    auto* v = new QVBoxLayout(areaParametros());
    auto* g1 = new QGroupBox(QStringLiteral("Etapa 1 - Gerar Planilha"));
    auto* l1 = new QGridLayout(g1);
    l1->addWidget(ipdTexto(QStringLiteral("Gerar a planilha modelo com os preços atuais dos produtos disponíveis para venda.")), 0, 0, 1, 2);
    mskNomePlanilhaPreco = new QLineEdit(QStringLiteral("Preços de Venda"));
    mskNomePlanilhaPreco->setObjectName(QStringLiteral("mskNomePlanilhaPreco"));
    mskNomePlanilhaPreco->setMinimumWidth(mskNomePlanilhaPreco->fontMetrics().horizontalAdvance(QString(36, QLatin1Char('n'))));
    auto* nome = new QLabel(QStringLiteral("Nome da planilha modelo"));
    nome->setBuddy(mskNomePlanilhaPreco);
    l1->addWidget(nome, 1, 0);
    l1->addWidget(mskNomePlanilhaPreco, 1, 1);
    btnGerarPlanilha = new QPushButton(QStringLiteral("&Gerar Planilha Modelo"));
    btnGerarPlanilha->setObjectName(QStringLiteral("btnGerarPlanilha"));
    l1->addWidget(btnGerarPlanilha, 2, 1, Qt::AlignRight);
    auto* g2 = new QGroupBox(QStringLiteral("Etapa 2 - Atualizar Planilha"));
    auto* l2 = new QVBoxLayout(g2);
    l2->addWidget(ipdTexto(QStringLiteral(
        "Altere os preços na planilha modelo, mantendo as colunas geradas e seus títulos. Novas colunas podem ser incluídas no "
        "final, e os preços podem ser calculados por fórmulas. Outros produtos podem ser incluídos informando pelo menos o código "
        "interno. Deixe o preço em branco (ou zero) para não alterá-lo.")));
    auto* g3 = new QGroupBox(QStringLiteral("Etapa 3 - Importar Preços de Venda"));
    auto* l3 = new QGridLayout(g3);
    feArquivo = new TfraArquivoImportacao(QStringLiteral("Arquivos do Excel (*.xlsx *.xls)"), QStringLiteral("Arquivo XLS"));
    feArquivo->setObjectName(QStringLiteral("feArquivo"));
    auto* arq = new QLabel(QStringLiteral("Arquivo para Importação"));
    arq->setBuddy(feArquivo->edtArquivo);
    l3->addWidget(arq, 0, 0);
    l3->addWidget(feArquivo, 0, 1);
    btnImportar = new QPushButton(QStringLiteral("Importar Planilha de Preços"));
    btnImportar->setObjectName(QStringLiteral("btnImportar"));
    l3->addWidget(btnImportar, 1, 1, Qt::AlignRight);
    v->addWidget(g1);
    v->addWidget(g2);
    v->addWidget(g3);
    v->addStretch();
    feArquivo->pastaInicial = platform::joinPath(platform::programFolder(), QStringLiteral("Preços de Venda"));
    resize(sizeHint().expandedTo(QSize(640, 480)));
    ipdGuarda(btnGerarPlanilha, this, [this] { GeraPlanilhaModelo(); });
    ipdGuarda(btnImportar, this, [this] { ExecutaImportacao(); });
}

void TfrmImportarPlanilhaPrecoVenda::GeraPlanilhaModelo()
{
    mskNomePlanilhaPreco->setText(products::NomePlanilhaPrecoVenda(mskNomePlanilhaPreco->text()));
    const QString caminho = products::CaminhoPlanilhaPrecoVenda(mskNomePlanilhaPreco->text());
    {
        ipdProgresso p(QStringLiteral("Gerando Planilha..."), 0);
        products::GeraPlanilhaPrecoVenda(ipdTransacao(), caminho);
    }
    shared::entregaPlanilha(caminho, QStringLiteral("Planilha gerada com sucesso!"), platform::ui::Icon::Warning);
}

void TfrmImportarPlanilhaPrecoVenda::ExecutaImportacao()
{
    QString log;
    {
        ipdProgresso p(QStringLiteral("Importando a planilha de preços... ..."), 0);
        log = products::ImportaPlanilhaPrecoVenda(ipdTransacao(), feArquivo->arquivo(), it_LogImportacao, ipdContexto(),
                                                  [] { IncrementaProgressoGeral(); });
    }
    shared::openWorkbook(log);
    platform::ui::messageBox(QStringLiteral("Importação de dados realizada com sucesso!"), platform::ui::Icon::Warning);
}

// --- the manufacturer's list ---

TfrmParImportarTabelaFabricante::TfrmParImportarTabelaFabricante(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmParImportarTabelaFabricante"));
    setWindowTitle(QStringLiteral("Importar Tabela do Fabricante"));
    auto* g = new QGridLayout(areaParametros());
    lkFabricante = new QComboBox;
    lkFabricante->setObjectName(QStringLiteral("lkFabricante"));
    lkFabricante->setMinimumContentsLength(30);
    FilenameEdit1 = new TfraArquivoImportacao(QStringLiteral("Arquivos do Excel (*.xls *.xlsx)"), QStringLiteral("Arquivo XLS"));
    FilenameEdit1->setObjectName(QStringLiteral("FilenameEdit1"));
    auto* l1 = new QLabel(QStringLiteral("Fabricante"));
    l1->setBuddy(lkFabricante);
    auto* l2 = new QLabel(QStringLiteral("Arquivo para Importação:"));
    l2->setBuddy(FilenameEdit1->edtArquivo);
    g->addWidget(l1, 0, 0);
    g->addWidget(lkFabricante, 0, 1);
    g->addWidget(l2, 1, 0);
    g->addWidget(FilenameEdit1, 1, 1);
    auto* layout = new QGroupBox(QStringLiteral("Layout p/ Importação"));
    auto* ll = new QVBoxLayout(layout);
    ll->addWidget(ipdTexto(QStringLiteral(
        "Coluna A: Código Fabricante (Obrigatório)\nColuna B: Nome do Produto (Obrigatório para produtos novos)\n"
        "Coluna C: Unidade (Obrigatório para produtos novos)\nColuna D: Qtde da Caixa\nColuna E: Preço de Compra da Caixa\n"
        "Coluna F: Peso Bruto da Caixa (kg)\nColuna G: Comprimento da Caixa (cm)\nColuna H: Largura da Caixa (cm)\n"
        "Coluna I: Altura da Caixa (cm)")));
    g->addWidget(layout, 2, 0, 1, 2);
    g->setRowStretch(3, 1);
    ipdGuarda(btnConfirmar, this, [this] { ImportaTabela(); });
    resize(sizeHint().expandedTo(QSize(600, 420)));
}

void TfrmParImportarTabelaFabricante::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    shell::runGuarded([this] {
        const QVariant atual = lkFabricante->currentData();
        QSignalBlocker b(lkFabricante);
        lkFabricante->clear();
        lkFabricante->addItem(QStringLiteral("<NENHUM>"), QVariant());
        for (const auto& [id, texto] : products::OpcoesSelecao(ipdTransacao(), products::ListaSelecao::Fabricantes))
            lkFabricante->addItem(texto, id);
        const int i = atual.isValid() ? lkFabricante->findData(atual) : 0;
        lkFabricante->setCurrentIndex(std::max(0, i));
    });
}

void TfrmParImportarTabelaFabricante::ImportaTabela()
{
    if (FilenameEdit1->arquivo().isEmpty()) {
        FilenameEdit1->edtArquivo->setFocus();
        platform::ui::refuse(QStringLiteral("Informe o arquivo para importação !"));
    }
    if (!lkFabricante->currentData().isValid()) {
        lkFabricante->setFocus();
        platform::ui::refuse(QStringLiteral("Informe o fabricante dos produtos !"));
    }
    products::ResumoTabelaFabricante r;
    {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        struct Cursor {
            ~Cursor() { QGuiApplication::restoreOverrideCursor(); }
        } cursor;
        r = products::ImportaTabelaFabricante(ipdTransacao(), FilenameEdit1->arquivo(), lkFabricante->currentData().toInt(),
                                              ipdContexto(), [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    }
    platform::ui::messageBox(r.mensagem(), platform::ui::Icon::Information);
}

// --- prices by quantity ---

TfrmParImportacaoTabelaPrecoQtd::TfrmParImportacaoTabelaPrecoQtd(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmParImportacaoTabelaPrecoQtd"));
    setWindowTitle(QStringLiteral("Importar Tabela de Preços por Quantidade"));
    btnConfirmar->setText(QStringLiteral("&Importar"));
    auto* v = new QVBoxLayout(areaParametros());
    fileArquivo = new TfraArquivoImportacao(QStringLiteral("Arquivos XLS (*.xls *.xlsx)"), QStringLiteral("Arquivo XLS"));
    fileArquivo->setObjectName(QStringLiteral("fileArquivo"));
    auto* l = new QLabel(QStringLiteral("Arquivo para Importação:"));
    l->setBuddy(fileArquivo->edtArquivo);
    v->addWidget(l);
    v->addWidget(fileArquivo);
    lblProg = new QLabel(QStringLiteral("Transferindo planilha para o Banco de Dados..."));
    lblProg->setObjectName(QStringLiteral("lblProg"));
    lblProg->hide();
    v->addWidget(lblProg);
    v->addStretch();
    ipdGuarda(btnConfirmar, this, [this] { ExecutaImportacao(); });
    resize(sizeHint().expandedTo(QSize(560, 200)));
}

void TfrmParImportacaoTabelaPrecoQtd::ExecutaImportacao()
{
    if (fileArquivo->arquivo().isEmpty()) {
        fileArquivo->edtArquivo->setFocus();
        platform::ui::refuse(QStringLiteral("Informe o arquivo para importação !"));
    }
    products::ResultadoPrecosQtde r;
    {
        lblProg->show();
        struct Esconde {
            QLabel* l;
            ~Esconde() { l->hide(); }
        } esconde{lblProg};
        r = products::ImportaPrecosQuantidadePlanilha(ipdTransacao(), fileArquivo->arquivo(),
                                                      [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
    }
    platform::ui::messageBox(r.mensagem(), platform::ui::Icon::Information);
    if (!r.log.isEmpty())
        shared::openWorkbook(r.log);
}

namespace products::forms {

void installImportacoesPreco()
{
    shell::registerForm(QStringLiteral("TfrmImportarPlanilhaPreco"),
                        [](QWidget* parent) -> QWidget* { return new TfrmImportarPlanilhaPreco(parent); });
    shell::registerForm(QStringLiteral("TfrmImportarPlanilhaPrecoVenda"),
                        [](QWidget* parent) -> QWidget* { return new TfrmImportarPlanilhaPrecoVenda(parent); });
    shell::registerForm(QStringLiteral("TfrmParImportarTabelaFabricante"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParImportarTabelaFabricante(parent); });
    shell::registerForm(QStringLiteral("TfrmParImportacaoTabelaPrecoQtd"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParImportacaoTabelaPrecoQtd(parent); });
}

}  // namespace products::forms
