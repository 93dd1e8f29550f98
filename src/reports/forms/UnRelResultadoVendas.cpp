#include "reports/forms/UnRelResultadoVendas.h"
#include "reports/forms/RestricaoRelatorio.h"
#include "shared/EntregaPlanilha.h"
#include "shared/UnDatas.h"

#include "data/UndmLookUp.h"
#include "platform/core/Messages.h"
#include "platform/core/Paths.h"
#include "platform/db/DataSet.h"
#include "platform/report/Renderer.h"
#include "platform/ui/ReportPreview.h"
#include "platform/workbook/Workbook.h"
#include "reports/UnRelComissoes.h"
#include "reports/UnSelecaoOperacoes.h"
#include "shared/MainConnection.h"
#include "shared/UnFuncaoQuorvel.h"
#include "shared/UnLog.h"
#include "shared/UnNumeros.h"
#include "shared/UnSeleciona.h"
#include "shared/UnTexto.h"
#include "shared/UnWeb.h"
#include "shell/UnErroSistema.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnSugestaoData.h"
#include "stock/UnFuncoesEstoque.h"

#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include <QKeyEvent>
#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QUrl>

namespace res = reports::resultado;

namespace {

// A date that may be left empty: Delete or Backspace over the whole date
// empties it (the edit's lowest date, shown blank).
class DataRes : public QDateEdit {
public:
    using QDateEdit::QDateEdit;

protected:
    void keyPressEvent(QKeyEvent* e) override
    {
        if ((e->key() == Qt::Key_Delete || e->key() == Qt::Key_Backspace) && lineEdit()->selectedText() == lineEdit()->text()) {
            setDate(minimumDate());
            return;
        }
        QDateEdit::keyPressEvent(e);
    }
};

QDateEdit* dataRes(QWidget* pai, const char* nome)
{
    auto* e = new DataRes(pai);
    e->setObjectName(QLatin1String(nome));
    e->setCalendarPopup(true);
    e->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    e->setMinimumDate(platform::db::zeroDate());
    e->setSpecialValueText(QStringLiteral(" "));
    return e;
}

bool semDataRes(const QDateEdit* e) { return !e->date().isValid() || e->date() == e->minimumDate(); }

QComboBox* comboRes(QWidget* pai, const char* nome)
{
    auto* c = new QComboBox(pai);
    c->setObjectName(QLatin1String(nome));
    c->setMinimumWidth(360);
    return c;
}

QPushButton* botaoRes(QWidget* pai, const char* nome, const QString& dica)
{
    auto* b = new QPushButton(QStringLiteral("..."), pai);
    b->setObjectName(QLatin1String(nome));
    b->setToolTip(dica);
    b->setFixedWidth(32);
    return b;
}

// A lookup: "<TODOS>"-like entry (key 0) first, then the list's rows.
void carregaLookupRes(QComboBox* combo, const QString& lista, const QString& chave, const QString& nome, const QString& todos)
{
    const QVariant atual = combo->currentData();
    combo->clear();
    combo->addItem(todos, 0);
    platform::db::DataSet& ds = dmLookUp->Reabre(lista);
    for (ds.first(); !ds.eof(); ds.next())
        combo->addItem(ds.fieldByName(nome).asString().trimmed(), ds.fieldByName(chave).asInteger());
    const int i = combo->findData(atual);
    if (i >= 0)
        combo->setCurrentIndex(i);
    else if (atual.isValid() && atual.toInt() == -1)
        TfrmParRelResultadoVendaProduto::defineChave(combo, -1);
    else
        combo->setCurrentIndex(0);
}

// The configured name of a person category; the caption as designed when
// none is configured.
QString categoriaRes(const char* chave, const char* padrao)
{
    const QString nome = NomeCategoriaPessoa(QLatin1String(chave)).trimmed();
    return nome.isEmpty() ? QString::fromUtf8(padrao) : nome;
}

std::optional<int> chaveRes(const QComboBox* c)
{
    const int k = c->currentData().toInt();
    return k == 0 ? std::nullopt : std::optional<int>(k);
}

QHBoxLayout* linhaRes(QWidget* a, QWidget* b = nullptr)
{
    auto* h = new QHBoxLayout;
    h->addWidget(a);
    if (b)
        h->addWidget(b);
    h->addStretch(1);
    return h;
}

}  // namespace

TfrmParRelResultadoVendaProduto::TfrmParRelResultadoVendaProduto(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelResultadoVendaProduto"));
    setWindowTitle(QStringLiteral("Resultado das Vendas por Produto"));
    btnConfirmar->setText(QStringLiteral("&Gerar Planilha"));
    btnConfirmar->setFixedWidth(150);
    auto* raiz = new QVBoxLayout(areaParametros());
    PageControl1 = new QTabWidget(areaParametros());
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    raiz->addWidget(PageControl1);

    auto* pagina1 = new QWidget;
    pagina1->setObjectName(QStringLiteral("TabSheet1"));
    auto* form = new QFormLayout(pagina1);
    lkEmpresa = comboRes(pagina1, "lkEmpresa");
    Label1 = new QLabel(QStringLiteral("Nossa Zodurad"), pagina1);
    Label1->setBuddy(lkEmpresa);
    form->addRow(Label1, lkEmpresa);
    dtInicio = dataRes(pagina1, "dtInicio");
    dtFinal = dataRes(pagina1, "dtFinal");
    btnSugerirDataVenda = botaoRes(pagina1, "btnSugerirDataVenda", QStringLiteral("Criar Período de Vendas"));
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicio);
    auto* ate = new QLabel(QStringLiteral("até"), pagina1);
    ate->setBuddy(dtFinal);
    periodo->addWidget(ate);
    periodo->addWidget(dtFinal);
    periodo->addWidget(btnSugerirDataVenda);
    periodo->addStretch(1);
    auto* lVendas = new QLabel(QStringLiteral("&Vendas"), pagina1);
    lVendas->setBuddy(dtInicio);
    form->addRow(lVendas, periodo);
    lkCliente = comboRes(pagina1, "lkCliente");
    btnPesquisarCliente = botaoRes(pagina1, "btnPesquisarCliente", QStringLiteral("Pesquisar Cliente"));
    Label4 = new QLabel(QStringLiteral("Cliente"), pagina1);
    Label4->setBuddy(lkCliente);
    form->addRow(Label4, linhaRes(lkCliente, btnPesquisarCliente));
    lkVendedor = comboRes(pagina1, "lkVendedor");
    btnPesquisarVendedor = botaoRes(pagina1, "btnPesquisarVendedor", QStringLiteral("Pesquisar Vendedor"));
    Label5 = new QLabel(QStringLiteral("Vendedor"), pagina1);
    Label5->setBuddy(lkVendedor);
    form->addRow(Label5, linhaRes(lkVendedor, btnPesquisarVendedor));
    lkProduto = comboRes(pagina1, "lkProduto");
    btnPesquisarProduto = botaoRes(pagina1, "btnPesquisarProduto", QStringLiteral("Pesquisar Produto"));
    auto* lProduto = new QLabel(QStringLiteral("&Produto"), pagina1);
    lProduto->setBuddy(lkProduto);
    form->addRow(lProduto, linhaRes(lkProduto, btnPesquisarProduto));
    auto* grupo = new QGroupBox(QStringLiteral("Opção de Estoque"), pagina1);
    grupo->setObjectName(QStringLiteral("rgpCustoConsiderado"));
    rgpCustoConsiderado = grupo;
    auto* hEstoque = new QHBoxLayout(grupo);
    const QString opcoesEstoque[] = {QStringLiteral("Com Controle de Estoque"), QStringLiteral("Sem Controle de Estoque"),
                                     QStringLiteral("Todos Produtos")};
    for (int i = 0; i < 3; ++i) {
        rbEstoque[i] = new QRadioButton(opcoesEstoque[i], grupo);
        hEstoque->addWidget(rbEstoque[i]);
    }
    rbEstoque[2]->setChecked(true);
    form->addRow(grupo);
    cbCustoConsiderado = comboRes(pagina1, "cbCustoConsiderado");
    cbCustoConsiderado->addItems({QStringLiteral("Custo Médio na data da venda"), QStringLiteral("Custo da tabela de produtos"),
                                  QStringLiteral("Custo informado na venda")});
    auto* lCusto = new QLabel(QStringLiteral("C&usto Considerado"), pagina1);
    lCusto->setBuddy(cbCustoConsiderado);
    form->addRow(lCusto, cbCustoConsiderado);
    cbPrecoTabelaConsiderado = comboRes(pagina1, "cbPrecoTabelaConsiderado");
    cbPrecoTabelaConsiderado->addItems({QStringLiteral("Preço de Atacado da Tabela de Produtos"),
                                        QStringLiteral("Preço de Varejo da Tabela de Produtos"),
                                        QStringLiteral("Menor Preço Disponível para Venda"), QStringLiteral("Tabela de Preços do Cliente")});
    auto* lPreco = new QLabel(QStringLiteral("Preço de &Tabela Considerado"), pagina1);
    lPreco->setBuddy(cbPrecoTabelaConsiderado);
    form->addRow(lPreco, cbPrecoTabelaConsiderado);
    mskNomeArquivo = new QLineEdit(QStringLiteral("Resultado das Vendas por Produto"), pagina1);
    mskNomeArquivo->setObjectName(QStringLiteral("mskNomeArquivo"));
    mskNomeArquivo->setFocusPolicy(Qt::ClickFocus);
    auto* lNome = new QLabel(QStringLiteral("Nome da Planilha"), pagina1);
    form->addRow(lNome, mskNomeArquivo);
    PageControl1->addTab(pagina1, QStringLiteral("1. Parâmetros Gerais"));

    auto* pagina2 = new QWidget;
    pagina2->setObjectName(QStringLiteral("TabSheet2"));
    pagina2->setMinimumWidth(900);
    auto* v2 = new QVBoxLayout(pagina2);
    v2->addWidget(new QLabel(QStringLiteral("Selecione as colunas que serão geradas na  planilha"), pagina2));
    auto* grade = new QGridLayout;
    grade->setVerticalSpacing(1);
    const auto& defs = res::ColunasResultadoVenda();
    constexpr int kLinhasGrade = 17;
    for (int i = 0; i < res::kColunasResultadoVenda; ++i) {
        auto* c = new QCheckBox(QString::fromUtf8(defs[i].caption), pagina2);
        c->setObjectName(QLatin1String(defs[i].checkBox));
        c->setToolTip(QString::fromUtf8(defs[i].hint));
        c->setChecked(defs[i].marcada);
        colunas[i] = c;
        grade->addWidget(c, i % kLinhasGrade, i / kLinhasGrade);
    }
    v2->addLayout(grade);
    btnMarcarTodos = new QPushButton(QStringLiteral("&Marcar Todos"), pagina2);
    btnMarcarTodos->setObjectName(QStringLiteral("btnMarcarTodos"));
    btnDesmarcarTodos = new QPushButton(QStringLiteral("&Desmarcar Todos"), pagina2);
    btnDesmarcarTodos->setObjectName(QStringLiteral("btnDesmarcarTodos"));
    v2->addLayout(linhaRes(btnMarcarTodos, btnDesmarcarTodos));
    v2->addStretch(1);
    PageControl1->addTab(pagina2, QStringLiteral("2. Colunas da Planilha"));

    criaAguarde(QStringLiteral("Aguarde"));
    btnAbrirPasta = new QPushButton(QStringLiteral("&Abrir Pasta"), Panel1);
    btnAbrirPasta->setObjectName(QStringLiteral("btnAbrirPasta"));
    if (QLayoutItem* item = Panel1->layout()->itemAt(1); item && qobject_cast<QBoxLayout*>(item->layout())) {
        auto* barra = qobject_cast<QBoxLayout*>(item->layout());
        barra->insertWidget(barra->indexOf(btnFechar), btnAbrirPasta);
    }

    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    connect(btnAbrirPasta, &QPushButton::clicked, this, [this] { btnAbrirPastaClick(); });
    connect(btnPesquisarCliente, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnPesquisarClienteClick(); }); });
    connect(btnPesquisarVendedor, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnPesquisarVendedorClick(); }); });
    connect(btnPesquisarProduto, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnPesquisarProdutoClick(); }); });
    connect(btnSugerirDataVenda, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnSugerirDataVendaClick(); }); });
    connect(lkProduto, &QComboBox::currentIndexChanged, this, [this] { lkProdutoChange(); });
    connect(dtInicio, &QDateEdit::editingFinished, this, [this] { dtInicioExit(); });
    connect(dtFinal, &QDateEdit::editingFinished, this, [this] { dtFinalExit(); });
    connect(btnMarcarTodos, &QPushButton::clicked, this, [this] { marcaColunas(true); });
    connect(btnDesmarcarTodos, &QPushButton::clicked, this, [this] { marcaColunas(false); });
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int i) {
        if (i == 0)
            captions();
    });

    setTabOrder(lkEmpresa, dtInicio);
    setTabOrder(dtInicio, dtFinal);
    setTabOrder(dtFinal, btnSugerirDataVenda);
    setTabOrder(btnSugerirDataVenda, lkCliente);
    setTabOrder(lkCliente, btnPesquisarCliente);
    setTabOrder(btnPesquisarCliente, lkVendedor);
    setTabOrder(lkVendedor, btnPesquisarVendedor);
    setTabOrder(btnPesquisarVendedor, lkProduto);
    setTabOrder(lkProduto, btnPesquisarProduto);
    setTabOrder(btnPesquisarProduto, rbEstoque[0]);
    setTabOrder(rbEstoque[0], rbEstoque[1]);
    setTabOrder(rbEstoque[1], rbEstoque[2]);
    setTabOrder(rbEstoque[2], cbCustoConsiderado);
    setTabOrder(cbCustoConsiderado, cbPrecoTabelaConsiderado);
}

void TfrmParRelResultadoVendaProduto::captions()
{
    Label1->setText(categoriaRes("NOSSA EMPRESA", "Nossa Zodurad"));
    Label5->setText(categoriaRes("Vendedor", "Vendedor"));
}

void TfrmParRelResultadoVendaProduto::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    carregaLookupRes(lkEmpresa, QStringLiteral("IBQ_Empresa"), QStringLiteral("ID_PESSOA"), QStringLiteral("NM_PESQUISA"),
                     QStringLiteral("<TODAS>"));
    carregaLookupRes(lkCliente, QStringLiteral("IBQ_Pessoas"), QStringLiteral("ID_PESSOA"), QStringLiteral("NM_PESQUISA"),
                     QStringLiteral("<TODOS>"));
    carregaLookupRes(lkVendedor, QStringLiteral("IBQ_Vendedor"), QStringLiteral("ID_PESSOA"), QStringLiteral("NM_PESQUISA"),
                     QStringLiteral("<TODOS>"));
    carregaLookupRes(lkProduto, QStringLiteral("IBQ_Produto"), QStringLiteral("ID_PRODUTO"), QStringLiteral("NM_PRODUTO"),
                     QStringLiteral("<TODOS>"));
}

void TfrmParRelResultadoVendaProduto::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    FormActivate();
    captions();
    Label4->setText(categoriaRes("Cliente", "Cliente"));
    dtInicio->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
    cbCustoConsiderado->setCurrentIndex(0);
    cbPrecoTabelaConsiderado->setCurrentIndex(0);
    PageControl1->setCurrentIndex(0);
    lkEmpresa->setFocus();
}

void TfrmParRelResultadoVendaProduto::defineChave(QComboBox* combo, int chave)
{
    int i = combo->findData(chave);
    if (i < 0 && chave == -1) {
        // No person was chosen: an entry that matches no document.
        combo->addItem(QString(), -1);
        i = combo->count() - 1;
    }
    if (i >= 0)
        combo->setCurrentIndex(i);
}

void TfrmParRelResultadoVendaProduto::btnPesquisarClienteClick() { defineChave(lkCliente, SelecionaIDPessoa(QStringLiteral("C"))); }

void TfrmParRelResultadoVendaProduto::btnPesquisarVendedorClick() { defineChave(lkVendedor, SelecionaIDPessoa(QStringLiteral("V"))); }

void TfrmParRelResultadoVendaProduto::btnPesquisarProdutoClick()
{
    const int id = SelecionaProduto(true, false, 0);
    if (id != 0 && lkProduto->findData(id) >= 0)
        lkProduto->setCurrentIndex(lkProduto->findData(id));
}

void TfrmParRelResultadoVendaProduto::btnSugerirDataVendaClick()
{
    QDate inicio = dtInicio->date(), fim = dtFinal->date();
    shell::forms::SugerePeriodo(inicio, fim, 1);
    dtInicio->setDate(inicio);
    dtFinal->setDate(fim);
}

void TfrmParRelResultadoVendaProduto::lkProdutoChange() { rgpCustoConsiderado->setEnabled(lkProduto->currentData().toInt() == 0); }

// Leaving a date of the period: clearing it clears the other; otherwise the
// other follows it when it would stand on the wrong side, and an empty one
// takes its date.
void TfrmParRelResultadoVendaProduto::dtInicioExit()
{
    if (semDataRes(dtInicio)) {
        dtFinal->setDate(dtFinal->minimumDate());
        return;
    }
    if (semDataRes(dtFinal) || dtFinal->date() < dtInicio->date())
        dtFinal->setDate(dtInicio->date());
}

void TfrmParRelResultadoVendaProduto::dtFinalExit()
{
    if (semDataRes(dtFinal)) {
        dtInicio->setDate(dtInicio->minimumDate());
        return;
    }
    if (semDataRes(dtInicio) || dtInicio->date() > dtFinal->date())
        dtInicio->setDate(dtFinal->date());
}

void TfrmParRelResultadoVendaProduto::marcaColunas(bool marcar)
{
    for (QCheckBox* c : colunas)
        c->setChecked(marcar);
}

void TfrmParRelResultadoVendaProduto::btnAbrirPastaClick()
{
    shared::openDesktopUrl(QUrl::fromLocalFile(QDir(platform::programFolder()).filePath(QStringLiteral("Excel"))));
}

QString TfrmParRelResultadoVendaProduto::btnConfirmarClick()
{
    if (semDataRes(dtInicio))
        platform::ui::refuse(QStringLiteral("Informe a Data Inicial"));
    if (semDataRes(dtFinal))
        platform::ui::refuse(QStringLiteral("Informe a Data Final"));
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    res::FiltroResultadoVendaProduto f;
    f.codusuario = shared::logUser();
    const reports::RestricaoVendedor r = reports::LeRestricaoVendedor(tr, f.codusuario);
    if (r.restrito) {
        if (r.pessoa == 0)
            platform::ui::refuse(QStringLiteral(
                "Não será possível gerar este relatório, pois o acesso está restrito apenas às operações comerciais do "
                "vendedor logado e o usuário logado não possui vendedor vinculado."));
        f.vendedorRestrito = r.pessoa;
    }
    stock::RecalculaEstoqueCustoMedio(0, dtFinal->date(), shared::mainConnection().IBDezeridi);
    const QString caminho = shared::workbookPath(platform::programFolder(), mskNomeArquivo->text().trimmed());
    const QString pasta = QFileInfo(caminho).absolutePath();
    if (!QDir().mkpath(pasta))
        platform::ui::refuse(QStringLiteral("Não pode ser Criado o Diretório ") + QDir::toNativeSeparators(pasta), platform::ui::Icon::Error);
    f.inicial = dtInicio->date();
    f.final = dtFinal->date();
    f.empresa = chaveRes(lkEmpresa);
    f.cliente = chaveRes(lkCliente);
    f.vendedor = chaveRes(lkVendedor);
    f.produto = chaveRes(lkProduto);
    for (int i = 0; i < 3; ++i)
        if (rbEstoque[i]->isChecked())
            f.estoque = static_cast<res::OpcaoEstoque>(i);
    const std::vector<res::ItemResultadoVenda> itens = res::LeItensResultadoVenda(tr, f);
    if (itens.empty())
        platform::ui::refuse(QStringLiteral("Não foi encontrado nenhum registro para geração do arquivo."));
    res::OpcoesPlanilhaResultado o;
    for (int i = 0; i < res::kColunasResultadoVenda; ++i)
        o.colunas[i] = colunas[i]->isChecked();
    o.custo = static_cast<res::CustoConsiderado>(cbCustoConsiderado->currentIndex());
    o.preco = static_cast<res::PrecoConsiderado>(cbPrecoTabelaConsiderado->currentIndex());
    o.dataFinal = dtFinal->date();
    o.mascaraQuantidade = shared::displayMasks().sMascaraQuantidade;
    o.mascaraValor = shared::displayMasks().sMascaraValor;
    o.restricao = reports::TextoRestricaoOperacoes(tr, {f.codusuario, f.vendedorRestrito});
    {
        const Aguardando esconde = mostraAguarde(int(itens.size()) + 1);
        try {
            res::GravaPlanilhaResultadoVenda(tr, caminho, itens, o, [this] { Gauge1->setValue(Gauge1->value() + 1); });
        } catch (const std::exception& e) {
            platform::ui::refuse(QStringLiteral("O sistema não conseguiu criar o Arquivo, verifique se existe o\nprograma Excel instalado nesta maquina.")
                                 + QStringLiteral("\n\n") + QString::fromUtf8(e.what()));
        }
    }
    shared::entregaPlanilha(caminho);
    return caminho;
}

// --- the cost of the goods that left stock ---------------------------------------------------

namespace {

const QStringList kColunasCustoSaida{QStringLiteral("ID_CLASSE_OPERACAO"), QStringLiteral("DS_CLASSE_OPERACAO"),
                                     QStringLiteral("NM_PRODUTO"), QStringLiteral("CD_PRODUTO"), QStringLiteral("QTDE_VENDA"),
                                     QStringLiteral("CUSTO_UNIT"), QStringLiteral("CUSTO_TOTAL")};
const QString kMascaraCustoSaida = QStringLiteral("###,###,##0.00");

// The firm's logo of the parameters; none when not set or not a picture.
QImage logoResultado(platform::db::Transaction& tr)
{
    const QByteArray bytes = reports::comissoes::LeParametrosImpressao(tr).logo;
    return bytes.isEmpty() ? QImage() : QImage::fromData(bytes);
}

QString classeLinhaCusto(const platform::report::Context& c)
{
    return res::NomeClasseCustoSaida(c.row().value(QStringLiteral("DS_CLASSE_OPERACAO")).toString());
}

}  // namespace

TfrmRelatorioCustoVendas::TfrmRelatorioCustoVendas(const std::vector<res::LinhaCustoSaida>& linhas, const QString& titulo,
                                                   const QString& rotuloEmpresa, const QString& empresa, const QString& periodo,
                                                   const QString& nomeEmpresaParametro, const QString& mascaraQuantidade,
                                                   QObject* parent)
    : QObject(parent), fonte_(kColunasCustoSaida)
{
    using platform::report::BandKind;
    using platform::report::SystemData;
    for (const res::LinhaCustoSaida& l : linhas)
        fonte_.append({l.idClasse, l.classe, l.nmProduto, l.cdProduto, QVariant::fromValue(l.qtde), QVariant::fromValue(l.custoUnitario),
                       QVariant::fromValue(l.custoTotal)});
    qr.title = titulo;
    qr.source = &fonte_;
    qr.baseFont = QFont(QStringLiteral("Arial"), 8);
    const int w = qr.page.printableWidth();
    const QString mascQ = mascaraQuantidade.trimmed().isEmpty() ? QStringLiteral("###,##0.000") : mascaraQuantidade.trimmed();
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;

    auto& titulo1 = qr.addBand(BandKind::Title, 190);
    // The firm's logo at the right of the title, when the parameters hold one.
    const int largLogo = 330;
    imgLogoMarca = &titulo1.addImage(w - largLogo, 0, largLogo, 130);
    imgLogoMarca->name = QStringLiteral("imgLogoMarca");
    imgLogoMarca->fit = platform::report::ImageFit::KeepAspect;
    lblTitulo = &titulo1.addText(largLogo, 0, w - 2 * largLogo, 70, titulo).withSize(12).bold().align(Qt::AlignCenter);
    lblTitulo->name = QStringLiteral("lblTitulo");
    titulo1.addText(0, 90, 350, 40, rotuloEmpresa + QStringLiteral(":")).bold();
    qrlEmpresa = &titulo1.addText(360, 90, w - largLogo - 370, 40, empresa);
    qrlEmpresa->name = QStringLiteral("qrlEmpresa");
    titulo1.addText(0, 135, 350, 40, QStringLiteral("Emissão de:")).bold();
    qrlPeriodo = &titulo1.addText(360, 135, 800, 40, periodo);
    qrlPeriodo->name = QStringLiteral("qrlPeriodo");
    titulo1.addLine(0, 185, w, 0);

    // Columns: product, code, quantity, unit cost, cost.
    const int xCod = 900, xQt = 1150, xUnit = 1400, xTot = 1650, wNum = 230;
    auto& grupo = qr.addGroup(QStringLiteral("ID_CLASSE_OPERACAO"), 110, 60);
    grupo.header->addText(0, 10, 380, 40, QStringLiteral("Classe de Operação:")).bold();
    grupo.header->addExpression(390, 10, 1200, 40, [](const platform::report::Context& c) { return classeLinhaCusto(c); }).bold();
    grupo.header->addText(0, 60, 890, 40, QStringLiteral("Produto")).bold();
    grupo.header->addText(xCod, 60, 240, 40, QStringLiteral("Código")).bold();
    grupo.header->addText(xQt, 60, wNum, 40, QStringLiteral("Qtde")).bold().align(direita);
    grupo.header->addText(xUnit, 60, wNum, 40, QStringLiteral("Custo Unit.")).bold().align(direita);
    grupo.header->addText(xTot, 60, w - xTot, 40, QStringLiteral("Custo Total")).bold().align(direita);
    grupo.header->addLine(0, 105, w, 0);

    auto& detalhe = qr.addBand(BandKind::Detail, 42);
    detalhe.addField(0, 0, 890, 40, QStringLiteral("NM_PRODUTO"));
    detalhe.addField(xCod, 0, 240, 40, QStringLiteral("CD_PRODUTO"));
    detalhe.addField(xQt, 0, wNum, 40, QStringLiteral("QTDE_VENDA")).withMask(mascQ).align(direita);
    detalhe.addField(xUnit, 0, wNum, 40, QStringLiteral("CUSTO_UNIT")).withMask(kMascaraCustoSaida).align(direita);
    detalhe.addField(xTot, 0, w - xTot, 40, QStringLiteral("CUSTO_TOTAL")).withMask(kMascaraCustoSaida).align(direita);

    grupo.footer->addLine(xQt, 2, w - xQt, 0);
    grupo.footer->addExpression(0, 10, 1140, 40, [](const platform::report::Context& c) {
        return QStringLiteral("Total de ") + classeLinhaCusto(c) + QStringLiteral(" :");
    }).bold();
    grupo.footer->addSum(xQt, 10, wNum, 40, QStringLiteral("QTDE_VENDA"), 0).withMask(mascQ).align(direita).bold();
    grupo.footer->addSum(xTot - 100, 10, w - xTot + 100, 40, QStringLiteral("CUSTO_TOTAL"), 0)
        .withMask(kMascaraCustoSaida)
        .align(direita)
        .bold();

    auto& resumo = qr.addBand(BandKind::Summary, 70);
    resumo.addLine(0, 5, w, 0);
    resumo.addText(0, 20, 600, 40, QStringLiteral("Total Geral:")).bold();
    resumo.addSum(xQt, 20, wNum, 40, QStringLiteral("QTDE_VENDA")).withMask(mascQ).align(direita).bold();
    resumo.addSum(xTot - 100, 20, w - xTot + 100, 40, QStringLiteral("CUSTO_TOTAL")).withMask(kMascaraCustoSaida).align(direita).bold();

    auto& rodape = qr.addBand(BandKind::PageFooter, 60);
    rodape.addLine(0, 5, w, 0);
    rodape.addSystem(0, 15, 500, 40, SystemData::DateTime);
    rodape.addText(520, 15, 900, 40, nomeEmpresaParametro).align(Qt::AlignCenter);
    rodape.addSystem(w - 400, 15, 400, 40, SystemData::PageOfCount).align(direita);
}

QWidget* TfrmRelatorioCustoVendas::Preview(QWidget* parent)
{
    auto paginas = std::make_unique<platform::report::Pagination>(qr);
    paginas->document().title = qr.title;
    auto* preview = new platform::ui::ReportPreview(std::move(paginas), parent);
    preview->setWindowFlag(Qt::Window);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(qr.title);
    // The layout goes with its preview, after the pagination that reads its
    // report (a widget's children outlive its members).
    setParent(preview);
    preview->showMaximized();
    preview->fitPage();
    return preview;
}

TfrmParRelCustoVendas::TfrmParRelCustoVendas(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelCustoVendas"));
    setWindowTitle(QStringLiteral("Relatório de Custo das Saídas do Estoque"));
    auto* form = new QFormLayout(areaParametros());
    lkEmpresa = comboRes(areaParametros(), "lkEmpresa");
    Label1 = new QLabel(QStringLiteral("Nossa Zodurad"), areaParametros());
    Label1->setBuddy(lkEmpresa);
    form->addRow(Label1, lkEmpresa);
    dtInicio = dataRes(areaParametros(), "dtInicio");
    dtFinal = dataRes(areaParametros(), "dtFinal");
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicio);
    auto* a = new QLabel(QStringLiteral("à"), areaParametros());
    a->setBuddy(dtFinal);
    periodo->addWidget(a);
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* lEmissao = new QLabel(QStringLiteral("&Emissão de"), areaParametros());
    lEmissao->setBuddy(dtInicio);
    form->addRow(lEmissao, periodo);
    EdtTitulo = new QLineEdit(QStringLiteral("Relatório de Custo das Saídas do Estoque"), areaParametros());
    EdtTitulo->setObjectName(QStringLiteral("EdtTitulo"));
    auto* lTitulo = new QLabel(QStringLiteral("&Título"), areaParametros());
    lTitulo->setBuddy(EdtTitulo);
    form->addRow(lTitulo, EdtTitulo);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(lkEmpresa, dtInicio);
    setTabOrder(dtInicio, dtFinal);
    setTabOrder(dtFinal, EdtTitulo);
    setTabOrder(EdtTitulo, btnConfirmar);
}

void TfrmParRelCustoVendas::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    carregaLookupRes(lkEmpresa, QStringLiteral("IBQ_Empresa"), QStringLiteral("ID_PESSOA"), QStringLiteral("NM_PESQUISA"),
                     QStringLiteral("<TODAS>"));
}

void TfrmParRelCustoVendas::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    FormActivate();
    Label1->setText(categoriaRes("NOSSA EMPRESA", "Nossa Zodurad"));
    dtInicio->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
    lkEmpresa->setFocus();
}

TfrmRelatorioCustoVendas* TfrmParRelCustoVendas::btnConfirmarClick()
{
    if (semDataRes(dtInicio))
        platform::ui::refuse(QStringLiteral("Informe a data Inicial"));
    if (semDataRes(dtFinal))
        platform::ui::refuse(QStringLiteral("Informe a data Final"));
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    res::FiltroCustoSaidas f;
    stock::RecalculaEstoqueCustoMedio(0, dtFinal->date(), shared::mainConnection().IBDezeridi);
    f.inicial = dtInicio->date();
    f.final = dtFinal->date();
    f.empresa = chaveRes(lkEmpresa);
    const std::vector<res::LinhaCustoSaida> linhas = res::LeCustoSaidas(tr, f);
    if (linhas.empty()) {
        platform::ui::messageBox(QStringLiteral("Não existem dados que atendam as condições para geração deste relatório."));
        return nullptr;
    }
    const QString nomeEmpresa = shell::NomeEmpresaRelatorio(tr);
    auto* layout = new TfrmRelatorioCustoVendas(linhas, EdtTitulo->text(), Label1->text(), lkEmpresa->currentText(),
                                                dtInicio->text() + QStringLiteral(" à ") + dtFinal->text(), nomeEmpresa,
                                                shared::displayMasks().sMascaraQuantidade, this);
    layout->imgLogoMarca->image = logoResultado(tr);
    layout->Preview(this);
    return layout;
}

// --- the sales result report ---------------------------------------------------------------

namespace {

const QStringList kColunasResultadoDoc{
    QStringLiteral("DT_EMISSAO"),   QStringLiteral("DS_SERIE_NF"), QStringLiteral("NR_NOTA_FISCAL"), QStringLiteral("CD_INTERNO"),
    QStringLiteral("NM_PLANO_PAGTO"), QStringLiteral("VL_TOTAL_NF"), QStringLiteral("CUSTO_PRODUTO"), QStringLiteral("COMISSAO"),
    QStringLiteral("IMPOSTOS"),     QStringLiteral("DESPESAS"),    QStringLiteral("LUCRO_BRUTO"),   QStringLiteral("MARGEM")};
const QString kMascaraResultado = QStringLiteral("###,##0.00");

}  // namespace

TfrmRelatorioResultadoVenda::TfrmRelatorioResultadoVenda(const std::vector<res::DocumentoResultadoVenda>& docs, const Cabecalho& c,
                                                         QObject* parent)
    : QObject(parent), fonte_(kColunasResultadoDoc)
{
    using platform::report::BandKind;
    using platform::report::SystemData;
    for (const res::DocumentoResultadoVenda& d : docs)
        fonte_.append({d.emissao, d.serie, d.numero, d.operacao, d.planoPagto, QVariant::fromValue(d.valorVenda),
                       QVariant::fromValue(d.custoProduto), QVariant::fromValue(d.comissao), QVariant::fromValue(d.impostos),
                       QVariant::fromValue(d.despesas), QVariant::fromValue(d.lucroBruto),
                       res::TextoMargemResultado(d.lucroBruto, d.valorVenda)});
    qr.title = c.titulo;
    qr.source = &fonte_;
    qr.page.landscape = true;
    qr.baseFont = QFont(QStringLiteral("Arial"), 8);
    const int w = qr.page.printableWidth();
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;

    auto& cab = qr.addBand(BandKind::PageHeader, 230);
    cab.addText(0, 0, w / 2, 40, c.nomeEmpresa).bold();
    // The firm's logo at the right of every page's heading, when the
    // parameters hold one; the page number goes to the footer.
    const int largLogo = 360;
    imgLogoMarca = &cab.addImage(w - largLogo, 0, largLogo, 105);
    imgLogoMarca->name = QStringLiteral("imgLogoMarca");
    imgLogoMarca->fit = platform::report::ImageFit::KeepAspect;
    imgLogoMarca->image = c.logo;
    cab.addText(largLogo + 10, 45, w - 2 * largLogo - 20, 60, c.titulo).withSize(12).bold().align(Qt::AlignCenter);
    cab.addText(0, 115, 300, 40, c.rotuloEmpresa + QStringLiteral(":")).bold();
    cab.addText(310, 115, 900, 40, c.empresa);
    cab.addText(1300, 115, 300, 40, c.rotuloVendedor + QStringLiteral(":")).bold();
    cab.addText(1610, 115, w - 1610, 40, c.vendedor);
    cab.addText(0, 160, 300, 40, c.rotuloCliente + QStringLiteral(":")).bold();
    cab.addText(310, 160, 900, 40, c.cliente);
    cab.addText(1300, 160, 300, 40, QStringLiteral("Vendas de:")).bold();
    cab.addText(1610, 160, w - 1610, 40, c.periodo);
    cab.addLine(0, 220, w, 0);

    // Emissão, Série, Documento, Operação, Plano, then seven figures.
    struct Col {
        const char* titulo;
        int x, largura;
    };
    const int xNum = 1120, wNum = (w - xNum) / 7;
    const Col cols[] = {{"Emissão", 0, 170},        {"Série", 180, 80},  {"Documento", 270, 170}, {"Operação", 450, 170},
                        {"Plano de Pagamento", 630, 480}};
    const char* const numeros[] = {"Valor Venda", "Custo Produto", "Comissões", "Impostos", "Despesas", "Lucro Bruto", "Margem"};
    auto& titulos = qr.addBand(BandKind::ColumnHeader, 50);
    for (const Col& col : cols)
        titulos.addText(col.x, 5, col.largura, 40, QString::fromUtf8(col.titulo)).bold();
    for (int i = 0; i < 7; ++i)
        titulos.addText(xNum + i * wNum, 5, wNum - 10, 40, QString::fromUtf8(numeros[i])).bold().align(direita);
    titulos.addLine(0, 48, w, 0);

    auto& detalhe = qr.addBand(BandKind::Detail, 42);
    detalhe.addField(0, 0, 170, 40, QStringLiteral("DT_EMISSAO")).withMask(QStringLiteral("dd/mm/yyyy"));
    detalhe.addField(180, 0, 80, 40, QStringLiteral("DS_SERIE_NF"));
    detalhe.addField(270, 0, 170, 40, QStringLiteral("NR_NOTA_FISCAL"));
    detalhe.addField(450, 0, 170, 40, QStringLiteral("CD_INTERNO"));
    detalhe.addField(630, 0, 480, 40, QStringLiteral("NM_PLANO_PAGTO"));
    const char* const campos[] = {"VL_TOTAL_NF", "CUSTO_PRODUTO", "COMISSAO", "IMPOSTOS", "DESPESAS", "LUCRO_BRUTO"};
    for (int i = 0; i < 6; ++i)
        detalhe.addField(xNum + i * wNum, 0, wNum - 10, 40, QLatin1String(campos[i])).withMask(kMascaraResultado).align(direita);
    detalhe.addField(xNum + 6 * wNum, 0, wNum - 10, 40, QStringLiteral("MARGEM")).align(direita);

    auto& resumo = qr.addBand(BandKind::Summary, 70);
    resumo.addLine(0, 5, w, 0);
    resumo.addText(0, 20, 200, 40, QStringLiteral("Total")).bold();
    resumo.addExpression(630, 20, 480, 40, [](const platform::report::Context& ctx) {
        return QStringLiteral("(") + QString::number(ctx.count()) + QStringLiteral(")");
    }).bold();
    for (int i = 0; i < 6; ++i)
        resumo.addSum(xNum + i * wNum, 20, wNum - 10, 40, QLatin1String(campos[i])).withMask(kMascaraResultado).align(direita).bold();
    resumo.addExpression(xNum + 6 * wNum, 20, wNum - 10, 40, [](const platform::report::Context& ctx) {
        return res::TextoMargemResultado(ctx.sum(QStringLiteral("LUCRO_BRUTO")), ctx.sum(QStringLiteral("VL_TOTAL_NF")));
    }).align(direita).bold();

    auto& rodape = qr.addBand(BandKind::PageFooter, 50);
    rodape.addLine(0, 5, w, 0);
    rodape.addSystem(0, 10, 600, 40, SystemData::DateTime);
    rodape.addSystem(w - 500, 10, 500, 40, SystemData::PageOfCount).align(direita);
}

QWidget* TfrmRelatorioResultadoVenda::Preview(QWidget* parent)
{
    auto paginas = std::make_unique<platform::report::Pagination>(qr);
    paginas->document().title = qr.title;
    auto* preview = new platform::ui::ReportPreview(std::move(paginas), parent);
    preview->setWindowFlag(Qt::Window);
    preview->setAttribute(Qt::WA_DeleteOnClose);
    preview->setWindowTitle(qr.title);
    // The layout goes with its preview, after the pagination that reads its
    // report (a widget's children outlive its members).
    setParent(preview);
    preview->showMaximized();
    preview->fitPage();
    return preview;
}

TfrmParRelResultadoVenda::TfrmParRelResultadoVenda(QWidget* parent) : TfrmParametroRelatorio(parent)
{
    setObjectName(QStringLiteral("frmParRelResultadoVenda"));
    setWindowTitle(QStringLiteral("Relatório de Resultado das Vendas"));
    QWidget* area = areaParametros();
    auto* form = new QFormLayout(area);
    lkEmpresa = comboRes(area, "lkEmpresa");
    Label1 = new QLabel(QStringLiteral("Nossa Zodurad"), area);
    Label1->setBuddy(lkEmpresa);
    form->addRow(Label1, lkEmpresa);
    dtInicio = dataRes(area, "dtInicio");
    dtFinal = dataRes(area, "dtFinal");
    auto* periodo = new QHBoxLayout;
    periodo->addWidget(dtInicio);
    auto* a = new QLabel(QStringLiteral("à"), area);
    a->setBuddy(dtFinal);
    periodo->addWidget(a);
    periodo->addWidget(dtFinal);
    periodo->addStretch(1);
    auto* lVendas = new QLabel(QStringLiteral("&Vendas de"), area);
    lVendas->setBuddy(dtInicio);
    form->addRow(lVendas, periodo);
    auto* situacao = new QGroupBox(QStringLiteral("Situação do Documento"), area);
    auto* hs = new QHBoxLayout(situacao);
    ckbFechado = new QCheckBox(QStringLiteral("Calculado"), situacao);
    ckbFechado->setObjectName(QStringLiteral("ckbFechado"));
    ckbImpresso = new QCheckBox(QStringLiteral("Impresso / Arquivado"), situacao);
    ckbImpresso->setObjectName(QStringLiteral("ckbImpresso"));
    hs->addWidget(ckbFechado);
    hs->addWidget(ckbImpresso);
    hs->addStretch(1);
    form->addRow(situacao);
    lkCliente = comboRes(area, "lkCliente");
    Label4 = new QLabel(QStringLiteral("Cliente"), area);
    Label4->setBuddy(lkCliente);
    form->addRow(Label4, lkCliente);
    lkVendedor = comboRes(area, "lkVendedor");
    Label5 = new QLabel(QStringLiteral("Vendedor"), area);
    Label5->setBuddy(lkVendedor);
    form->addRow(Label5, lkVendedor);
    cbCustoConsiderado = comboRes(area, "cbCustoConsiderado");
    cbCustoConsiderado->addItems({QStringLiteral("Custo informado na venda"), QStringLiteral("Custo médio na data da venda"),
                                  QStringLiteral("Custo da tabela de produtos")});
    auto* lCusto = new QLabel(QStringLiteral("C&usto Considerado"), area);
    lCusto->setBuddy(cbCustoConsiderado);
    form->addRow(lCusto, cbCustoConsiderado);
    mskNomeRelatorio = new QLineEdit(QStringLiteral("Relatório de Resultado das Vendas"), area);
    mskNomeRelatorio->setObjectName(QStringLiteral("mskNomeRelatorio"));
    auto* lNome = new QLabel(QStringLiteral("&Nome do Relatório"), area);
    lNome->setBuddy(mskNomeRelatorio);
    form->addRow(lNome, mskNomeRelatorio);
    connect(btnConfirmar, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnConfirmarClick(); }); });
    setTabOrder(lkEmpresa, dtInicio);
    setTabOrder(dtInicio, dtFinal);
    setTabOrder(dtFinal, ckbFechado);
    setTabOrder(ckbFechado, ckbImpresso);
    setTabOrder(ckbImpresso, lkCliente);
    setTabOrder(lkCliente, lkVendedor);
    setTabOrder(lkVendedor, cbCustoConsiderado);
    setTabOrder(cbCustoConsiderado, mskNomeRelatorio);
    setTabOrder(mskNomeRelatorio, btnConfirmar);
}

void TfrmParRelResultadoVenda::FormActivate()
{
    TfrmParametroRelatorio::FormActivate();
    carregaLookupRes(lkEmpresa, QStringLiteral("IBQ_Empresa"), QStringLiteral("ID_PESSOA"), QStringLiteral("NM_PESQUISA"),
                     QStringLiteral("<Todas>"));
    carregaLookupRes(lkCliente, QStringLiteral("IBQ_CLIENTE"), QStringLiteral("ID_PESSOA"), QStringLiteral("NM_PESQUISA"),
                     QStringLiteral("<Todos>"));
    carregaLookupRes(lkVendedor, QStringLiteral("IBQ_Vendedor"), QStringLiteral("ID_PESSOA"), QStringLiteral("NM_PESQUISA"),
                     QStringLiteral("<Todos>"));
}

void TfrmParRelResultadoVenda::FormShow()
{
    TfrmParametroRelatorio::FormShow();
    FormActivate();
    Label1->setText(categoriaRes("NOSSA EMPRESA", "Nossa Zodurad"));
    Label4->setText(categoriaRes("Cliente", "Cliente"));
    Label5->setText(categoriaRes("Vendedor", "Vendedor"));
    dtInicio->setDate(shared::hoje());
    dtFinal->setDate(shared::hoje());
    ckbFechado->setChecked(true);
    ckbImpresso->setChecked(true);
    cbCustoConsiderado->setCurrentIndex(0);
    lkEmpresa->setFocus();
}

TfrmRelatorioResultadoVenda* TfrmParRelResultadoVenda::btnConfirmarClick()
{
    if (!ckbFechado->isChecked() && !ckbImpresso->isChecked())
        platform::ui::refuse(QStringLiteral("Informe a Situação do Documento."));
    platform::db::Transaction& tr = shared::mainConnection().IBTransaction;
    res::FiltroResultadoVenda f;
    f.codusuario = shared::logUser();
    const reports::RestricaoVendedor r = reports::LeRestricaoVendedor(tr, f.codusuario);
    if (r.restrito) {
        if (r.pessoa == 0)
            platform::ui::refuse(QStringLiteral(
                "Não será possível gerar este relatório, pois o acesso está restrito apenas às operações comerciais do "
                "vendedor logado e o usuário logado não possui vendedor vinculado."));
        f.vendedorRestrito = r.pessoa;
    }
    f.inicial = dtInicio->date();
    f.final = dtFinal->date();
    f.calculado = ckbFechado->isChecked();
    f.impressoArquivado = ckbImpresso->isChecked();
    f.empresa = chaveRes(lkEmpresa);
    f.cliente = chaveRes(lkCliente);
    f.vendedor = chaveRes(lkVendedor);
    f.custo = static_cast<res::BaseCustoDocumento>(cbCustoConsiderado->currentIndex() + 1);
    // The average costs read below must be current up to the period's end.
    if (f.custo == res::BaseCustoDocumento::CustoMedio)
        stock::RecalculaEstoqueCustoMedio(0, f.final, shared::mainConnection().IBDezeridi);
    const std::vector<res::DocumentoResultadoVenda> docs = res::LeResultadoVendas(tr, f);
    if (docs.empty()) {
        platform::ui::messageBox(QStringLiteral("Não existem dados que atendam as condições para geração deste relatório."));
        return nullptr;
    }
    TfrmRelatorioResultadoVenda::Cabecalho c;
    c.titulo = mskNomeRelatorio->text();
    c.rotuloEmpresa = Label1->text();
    c.empresa = lkEmpresa->currentText();
    c.rotuloVendedor = Label5->text();
    c.vendedor = lkVendedor->currentText();
    c.rotuloCliente = Label4->text();
    c.cliente = lkCliente->currentText();
    c.periodo = dtInicio->date().toString(QStringLiteral("dd/MM/yyyy")) + QStringLiteral(" à ")
                + dtFinal->date().toString(QStringLiteral("dd/MM/yyyy"));
    c.nomeEmpresa = shell::NomeEmpresaRelatorio(tr);
    c.logo = logoResultado(tr);
    auto* layout = new TfrmRelatorioResultadoVenda(docs, c, this);
    reports::forms::AcrescentaRestricaoOperacoes(layout->qr, reports::TextoRestricaoOperacoes(tr, {f.codusuario, f.vendedorRestrito}));
    layout->Preview(this);
    return layout;
}

namespace reports::forms {

void installRelResultadoVendas()
{
    shell::registerForm(QStringLiteral("TfrmParRelResultadoVenda"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelResultadoVenda(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelCustoVendas"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelCustoVendas(parent); });
    shell::registerForm(QStringLiteral("TfrmParRelResultadoVendaProduto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmParRelResultadoVendaProduto(parent); });
}

}  // namespace reports::forms
