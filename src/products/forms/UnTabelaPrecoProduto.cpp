#include "products/forms/UnTabelaPrecoProduto.h"
#include "products/forms/UnPrecificacaoProduto.h"
#include "shared/UnDatas.h"

#include "data/UnDmProdutos.h"
#include "platform/core/Abort.h"
#include "platform/core/Format.h"
#include "platform/core/Messages.h"
#include "platform/db/Connection.h"
#include "platform/db/DataSet.h"
#include "platform/ui/FieldBinder.h"
#include "products/UnPesquisaProduto.h"
#include "products/UnPrecoTabelaProduto.h"
#include "products/UnRegrasTabelaPreco.h"
#include "shared/MainConnection.h"
#include "shared/UnNumeros.h"
#include "shared/UnSeleciona.h"
#include "shared/UnValoresNatureza.h"
#include "shared/UnValoresPessoa.h"
#include "shared/UnValoresProduto.h"
#include "shell/forms/FormRegistry.h"
#include "shell/forms/UnDireitos.h"
#include "shell/forms/UnMenuPrincipal.h"
#include "shell/forms/UnRegistroAlteracoesDados.h"
#include "shell/forms/Application.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

using platform::Decimal;
using platform::db::DataSet;
using platform::db::DataSetState;

namespace {

QPushButton* botaoTabela(const char* nome, const QString& texto, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(QLatin1String(nome));
    return b;
}

QLineEdit* leitura(const char* nome, QWidget* pai)
{
    auto* e = new QLineEdit(pai);
    e->setObjectName(QLatin1String(nome));
    e->setReadOnly(true);
    return e;
}

QDateEdit* campoData(const char* nome, QWidget* pai)
{
    auto* d = new QDateEdit(pai);
    d->setObjectName(QLatin1String(nome));
    d->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    d->setCalendarPopup(true);
    return d;
}

const QString kPercentual = QStringLiteral("###,##0.00");
const QString kQuatroCasas = QStringLiteral("###,##0.0000");

}  // namespace

TfrmTabelaPrecoProduto::TfrmTabelaPrecoProduto(QWidget* parent)
    : TfrmCadastroTabelaPessoas(parent, QStringLiteral("frmTabelaPrecoProduto"), QStringLiteral("Preços de Produtos"))
{
    if (dmProdutos)
        usaDados(dmProdutos->IBQ_Tabela_Preco_Produto);
    // The base's record page becomes the first of the record view's pages.
    auto* paginas = new QWidget;
    auto* lp = new QVBoxLayout(paginas);
    lp->setContentsMargins(0, 0, 0, 0);
    pcFicha = new QTabWidget(paginas);
    pcFicha->setObjectName(QStringLiteral("pcFicha"));
    lp->addWidget(pcFicha);
    pc->removeTab(0);
    pc->insertTab(0, paginas, QStringLiteral("Ficha"));
    pcFicha->addTab(ficha, QStringLiteral("1. Preço"));
    montaPaginaPreco();
    montaPaginaValidade();
    montaPaginaReajuste();
    montaPaginaPesquisa();
    pc->setCurrentIndex(0);
    resize(760, 440);

    carregaListas();
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int coluna) {
        if (coluna < 0)
            registroMudou();
        edtValidade->setReadOnly(true);
        if (pcFicha->currentWidget() == tbsValidade || pcFicha->currentWidget() == tbsControle)
            Pc_AtualizaInformacoes();
    });
    connect(pcFicha, &QTabWidget::currentChanged, this, [this] {
        mostraBotoesBarra();
        if (pcFicha->currentWidget() == tbsValidade || pcFicha->currentWidget() == tbsControle)
            Pc_AtualizaInformacoes();
    });
    connect(pc, &QTabWidget::currentChanged, this, [this] { mostraBotoesBarra(); });
}

// --- the pages ----------------------------------------------------------------------------------------------

void TfrmTabelaPrecoProduto::montaPaginaPreco()
{
    lkTabelaPreco = lista("ID_TABELA_PRECO", QStringLiteral("Tabela de Preço:"));
    lkTabelaPreco->setObjectName(QStringLiteral("lkTabelaPreco"));
    lkProduto = lista("ID_PRODUTO", QStringLiteral("Produto:"));
    lkProduto->setObjectName(QStringLiteral("lkProduto"));
    btnPesquisaProdutoAntigo = botaoTabela("btnPesquisaProdutoAntigo", QStringLiteral("Pesquisar produto"), ficha);
    formulario->addRow(QString(), btnPesquisaProdutoAntigo);
    edtCodigoProduto = leitura("edtCodigoProduto", ficha);
    formulario->addRow(QStringLiteral("Código Interno:"), edtCodigoProduto);
    edtPreco = texto("VL_PRECO", QStringLiteral("Preço do Produto:"));
    chkAtivo = new QCheckBox(QStringLiteral("Preço Ativo"), ficha);
    chkAtivo->setObjectName(QStringLiteral("chkAtivo"));
    binder->bind(chkAtivo, QStringLiteral("ST_ATIVO"));
    formulario->addRow(QString(), chkAtivo);
    edtValidade = texto("DT_VALIDADE_PRECO", QStringLiteral("Válido até:"));
    edtValidade->setReadOnly(true);
    lblValidadePreco = new QLabel(ficha);
    lblValidadePreco->setObjectName(QStringLiteral("lblValidadePreco"));
    formulario->addRow(QString(), lblValidadePreco);

    auto* grade = new QGridLayout;
    btnDuplicarPreco = botaoTabela("btnDuplicarPreco", QStringLiteral("Duplicar Preço"), ficha);
    btnConsultarTabelaPreco = botaoTabela("btnConsultarTabelaPreco", QStringLiteral("Consultar a Tabela de Preços"), ficha);
    btnConsultarProduto = botaoTabela("btnConsultarProduto", QStringLiteral("Consultar o Produto"), ficha);
    btnFichaTecnica = botaoTabela("btnFichaTecnica", QStringLiteral("Ficha Técnica do Produto"), ficha);
    btnPesquisarProdutosTabela =
        botaoTabela("btnPesquisarProdutosTabela", QStringLiteral("Pesquisar outros produtos desta mesma tabela"), ficha);
    btnPesquisarTabelasProduto =
        botaoTabela("btnPesquisarTabelasProduto", QStringLiteral("Pesquisar outras tabelas deste mesmo produto"), ficha);
    btnConsultarLogEventos = botaoTabela("btnConsultarLogEventos", QStringLiteral("Consultar Log de Eventos"), ficha);
    const QList<QPushButton*> botoes{btnDuplicarPreco,          btnConsultarTabelaPreco,    btnConsultarProduto,
                                     btnFichaTecnica,           btnPesquisarProdutosTabela, btnPesquisarTabelasProduto,
                                     btnConsultarLogEventos};
    for (int i = 0; i < botoes.size(); ++i)
        grade->addWidget(botoes[i], i / 2, i % 2);
    formulario->addRow(grade);

    connect(lkProduto, &QComboBox::activated, this, [this] {
        edtCodigoProduto->setText(RetornaCdProduto(lkProduto->currentData().toInt()));
    });
    connect(btnPesquisaProdutoAntigo, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { pesquisaProduto(); }); });
    connect(btnDuplicarPreco, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { DuplicaPreco(); }); });
    connect(btnConsultarTabelaPreco, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { consultaTabela(); }); });
    connect(btnConsultarProduto, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { consultaProduto(); }); });
    connect(btnFichaTecnica, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { fichaTecnica(); }); });
    connect(btnPesquisarProdutosTabela, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { FiltraPrecos(false); }); });
    connect(btnPesquisarTabelasProduto, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { FiltraPrecos(true); }); });
    connect(btnConsultarLogEventos, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { consultaLog(); }); });
}

void TfrmTabelaPrecoProduto::montaPaginaValidade()
{
    tbsValidade = new QWidget;
    tbsValidade->setObjectName(QStringLiteral("tbsValidade"));
    auto* l = new QVBoxLayout(tbsValidade);
    auto* f = new QFormLayout;
    edtValidadeRenovacao = leitura("edtValidadeRenovacao", tbsValidade);
    binder->bind(edtValidadeRenovacao, QStringLiteral("DT_VALIDADE_PRECO"));
    f->addRow(QStringLiteral("Validade do Preço:"), edtValidadeRenovacao);
    lblSituacaoPreco = new QLabel(tbsValidade);
    lblSituacaoPreco->setObjectName(QStringLiteral("lblSituacaoPreco"));
    f->addRow(QString(), lblSituacaoPreco);
    btnRenovarValidade = botaoTabela("btnRenovarValidade", QStringLiteral("Validar este preço"), tbsValidade);
    f->addRow(QString(), btnRenovarValidade);
    l->addLayout(f);

    auto* lote = new QGroupBox(QStringLiteral("Validação de Preços em Lote"), tbsValidade);
    auto* fl = new QFormLayout(lote);
    lblQtdeAtualizarValidade = new QLabel(lote);
    lblQtdeAtualizarValidade->setObjectName(QStringLiteral("lblQtdeAtualizarValidade"));
    fl->addRow(lblQtdeAtualizarValidade);
    dtValidarAteDia = campoData("dtValidarAteDia", lote);
    fl->addRow(QStringLiteral("Validar estes preços até o dia"), dtValidarAteDia);
    btnValidarLotePreco = botaoTabela("btnValidarLotePreco", QStringLiteral("Validar este Lote de Preços"), lote);
    fl->addRow(QString(), btnValidarLotePreco);
    l->addWidget(lote);
    l->addStretch();
    pcFicha->addTab(tbsValidade, QStringLiteral("2. Atualizar a Validade"));

    connect(btnRenovarValidade, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { RenovaValidadePreco(); }); });
    connect(btnValidarLotePreco, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { ValidaLotePrecos(); }); });
}

void TfrmTabelaPrecoProduto::montaPaginaReajuste()
{
    tbsControle = new QWidget;
    tbsControle->setObjectName(QStringLiteral("tbsControle"));
    auto* g = new QGridLayout(tbsControle);
    int linha = 0;
    auto rotulo = [this](const QString& texto) { return new QLabel(texto, tbsControle); };
    auto poe = [&](QLabel* r, QWidget* w, QLabel* sufixo = nullptr) {
        g->addWidget(r, linha, 0);
        g->addWidget(w, linha, 1);
        if (sufixo)
            g->addWidget(sufixo, linha, 2);
        ++linha;
    };
    edtResponsavelReajuste = leitura("edtResponsavelReajuste", tbsControle);
    poe(rotulo(QStringLiteral("Responsável pelo Último Reajuste")), edtResponsavelReajuste);
    edtDataUltimoReajuste = leitura("edtDataUltimoReajuste", tbsControle);
    binder->bind(edtDataUltimoReajuste, QStringLiteral("DT_ULTIMO_REAJUSTE"));
    poe(rotulo(QStringLiteral("Data do Último Reajuste")), edtDataUltimoReajuste);
    edtPrecoAnterior = leitura("edtPrecoAnterior", tbsControle);
    binder->bind(edtPrecoAnterior, QStringLiteral("VL_ULTIMO_PRECO"));
    poe(rotulo(QStringLiteral("Preço Anterior ao Reajuste")), edtPrecoAnterior);
    edUltReajuste = leitura("edUltReajuste", tbsControle);
    poe(rotulo(QStringLiteral("Tempo Sem Reajuste")), edUltReajuste, rotulo(QStringLiteral("dias")));
    edVlrUltReajuste = leitura("edVlrUltReajuste", tbsControle);
    poe(rotulo(QStringLiteral("% do Último Reajuste")), edVlrUltReajuste, rotulo(QStringLiteral("%")));
    edtPrecoBaseUtilizado = leitura("edtPrecoBaseUtilizado", tbsControle);
    binder->bind(edtPrecoBaseUtilizado, QStringLiteral("VL_PRECO_BASE"));
    poe(rotulo(QStringLiteral("Preço Base Utilizado")), edtPrecoBaseUtilizado);
    ceMargemBrutaUtilizada = leitura("ceMargemBrutaUtilizada", tbsControle);
    lblMargemBrutaUtilizada = rotulo(QStringLiteral("Margem Bruta Utilizada"));
    lblMargemBrutaPercentual = rotulo(QStringLiteral("%"));
    poe(lblMargemBrutaUtilizada, ceMargemBrutaUtilizada, lblMargemBrutaPercentual);
    cePrecoBaseAtual = leitura("cePrecoBaseAtual", tbsControle);
    poe(rotulo(QStringLiteral("Preço Base Atual")), cePrecoBaseAtual);
    ceVariacaoPrecoBaseAtual = leitura("ceVariacaoPrecoBaseAtual", tbsControle);
    lblVariacaoPrecoBase = rotulo(QStringLiteral("Variação do Preço Base"));
    lblVariacaoPrecoBasePercentual = rotulo(QStringLiteral("%"));
    poe(lblVariacaoPrecoBase, ceVariacaoPrecoBaseAtual, lblVariacaoPrecoBasePercentual);
    ceNovoPrecoSugerido = leitura("ceNovoPrecoSugerido", tbsControle);
    lblNovoPrecoSugerido = rotulo(QStringLiteral("Novo Preço Sugerido"));
    poe(lblNovoPrecoSugerido, ceNovoPrecoSugerido);
    btnAtualizarPrecoProduto = botaoTabela("btnAtualizarPrecoProduto", QStringLiteral("Aplicar o Novo Preço Sugerido"), tbsControle);
    g->addWidget(btnAtualizarPrecoProduto, linha++, 1);
    g->setRowStretch(linha, 1);
    pcFicha->addTab(tbsControle, QStringLiteral("3. Reajuste do Preço"));

    connect(btnAtualizarPrecoProduto, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { AplicaPrecoSugerido(); }); });
}

void TfrmTabelaPrecoProduto::montaPaginaPesquisa()
{
    auto* pagina = new QWidget;
    pagina->setObjectName(QStringLiteral("tbsPesquisa"));
    auto* l = new QVBoxLayout(pagina);
    auto* grupo = new QGroupBox(QStringLiteral("Critérios para a pesquisa de preços"), pagina);
    auto* g = new QGridLayout(grupo);
    auto marca = [grupo](const char* nome, const QString& texto) {
        auto* c = new QCheckBox(texto, grupo);
        c->setObjectName(QLatin1String(nome));
        return c;
    };
    auto dias = [grupo](const char* nome) {
        auto* s = new QSpinBox(grupo);
        s->setObjectName(QLatin1String(nome));
        s->setRange(0, 99999);
        s->setGroupSeparatorShown(true);
        return s;
    };
    chkPrecoForaValidade = marca("chkPrecoForaValidade", QStringLiteral("Preços que perderam ou perderão a validade até"));
    dtPrecoForaValidade = campoData("dtPrecoForaValidade", grupo);
    g->addWidget(chkPrecoForaValidade, 0, 0);
    g->addWidget(dtPrecoForaValidade, 0, 1);
    chkSemReajuste = marca("chkSemReajuste", QStringLiteral("Preços sem reajuste a mais de"));
    ceQtdeDiasSemReajuste = dias("ceQtdeDiasSemReajuste");
    lblLegendaSugestaoSemReajsute = new QLabel(grupo);
    lblLegendaSugestaoSemReajsute->setObjectName(QStringLiteral("lblLegendaSugestaoSemReajsute"));
    g->addWidget(chkSemReajuste, 1, 0);
    g->addWidget(ceQtdeDiasSemReajuste, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("dias"), grupo), 1, 2);
    g->addWidget(lblLegendaSugestaoSemReajsute, 1, 3);
    chkVariacaoPrecoBase = marca("chkVariacaoPrecoBase", QStringLiteral("Preços com variação do Preço Base acima de"));
    cePoVariacaoPrecoBase = new QLineEdit(QStringLiteral("0,000"), grupo);
    cePoVariacaoPrecoBase->setObjectName(QStringLiteral("cePoVariacaoPrecoBase"));
    // Digits, thousands dots and up to three decimals: a percentage and
    // nothing else reaches the search.
    cePoVariacaoPrecoBase->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("^\\d{1,3}(\\.?\\d{3})*(,\\d{0,3})?$")), cePoVariacaoPrecoBase));
    g->addWidget(chkVariacaoPrecoBase, 2, 0);
    g->addWidget(cePoVariacaoPrecoBase, 2, 1);
    g->addWidget(new QLabel(QStringLiteral("%"), grupo), 2, 2);
    chkAtualizacaoPrecoBase =
        marca("chkAtualizacaoPrecoBase", QStringLiteral("Produtos com atualização do Preço Base nos últimos"));
    ceQtdeDiasAtualizacaoPrecoBase = dias("ceQtdeDiasAtualizacaoPrecoBase");
    g->addWidget(chkAtualizacaoPrecoBase, 3, 0);
    g->addWidget(ceQtdeDiasAtualizacaoPrecoBase, 3, 1);
    g->addWidget(new QLabel(QStringLiteral("dias"), grupo), 3, 2);
    chkApenasTabelasAtivas =
        marca("chkApenasTabelasAtivas", QStringLiteral("Apenas das Tabelas de Preço disponíveis para uso nas vendas"));
    g->addWidget(chkApenasTabelasAtivas, 4, 0, 1, 4);
    btnPesquisarPrecos = botaoTabela("btnPesquisarPrecos", QStringLiteral("Pesquisar Preços"), grupo);
    g->addWidget(btnPesquisarPrecos, 5, 0);
    l->addWidget(grupo);
    l->addStretch();
    pcFicha->addTab(pagina, QStringLiteral("4. Pesquisa de Preços"));

    connect(btnPesquisarPrecos, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { PesquisaPrecos(); }); });
}

// --- life cycle ---------------------------------------------------------------------------------------------

void TfrmTabelaPrecoProduto::carregaListas()
{
    enche(lkTabelaPreco, products::SqlListaTabelasPreco());
    enche(lkProduto, products::SqlListaProdutosTabelaPreco());
    binder->refresh();
}

void TfrmTabelaPrecoProduto::FormShow()
{
    TfrmCadastroTabelaPessoas::FormShow();
    mascaraValor_ = products::LeMascarasPesquisaProduto(shared::mainConnection().IBDezeridi).valor;
    if (dados && !mascaraValor_.isEmpty())
        for (const char* campo : {"VL_PRECO", "VL_ULTIMO_PRECO", "VL_PRECO_BASE"})
            if (auto* def = const_cast<platform::db::FieldDef*>(dados->findFieldDef(QLatin1String(campo))))
                def->displayFormat = mascaraValor_;
    IniciaCriteriosPesquisa();
    HabilitaRenovarValidade();
    dtValidarAteDia->setDate(shared::hoje().addDays(RetornaPrazoAtualizaPreco()));
    binder->refresh();
    registroMudou();
    mostraBotoesBarra();
}

// Tables and products created elsewhere are offered when the screen comes
// back to the front.
void TfrmTabelaPrecoProduto::FormActivate()
{
    TfrmCadastroTabelaPessoas::FormActivate();
    carregaListas();
    mostraBotoesBarra();
}

bool TfrmTabelaPrecoProduto::FormClose()
{
    // The toolbar goes back whole to whichever screen comes next.
    pcFicha->setCurrentIndex(0);
    return TfrmCadastroTabelaPessoas::FormClose();
}

// The record toolbar serves the first page (and the grid) only.
void TfrmTabelaPrecoProduto::mostraBotoesBarra()
{
    TfrmClassePrincipal* mw = principal();
    if (!mw || mw->dsAtual != dsPadrao || AbrirDataSet == QLatin1String("N"))
        return;
    const bool mostra = pc->currentIndex() != 0 || pcFicha->currentIndex() == 0;
    for (QToolButton* b : {mw->bttPrimeiro, mw->bttAnterior, mw->bttSeguinte, mw->bttUltimo, mw->bttIncluir, mw->bttExcluir,
                           mw->bttCancelar, mw->bttAtualiza, mw->bttMostrarTodos, mw->bttOrdena, mw->bttPesquisa,
                           mw->bttFechar})
        b->setVisible(mostra);
    mw->bttSalvar->setVisible(mostra && mw->sFichaTabela == QLatin1String("F"));
}

int TfrmTabelaPrecoProduto::campoInteiro(const char* campo) const
{
    if (!dados || !dados->active() || (dados->isEmpty() && dados->state() != DataSetState::Insert))
        return 0;
    return dados->fieldValue(QLatin1String(campo)).toInt();
}

void TfrmTabelaPrecoProduto::registroMudou()
{
    const int produto = campoInteiro("ID_PRODUTO");
    const QString codigo = produto > 0 ? RetornaCdProduto(produto) : QString();
    edtCodigoProduto->setText(codigo);
    setWindowTitle(produto > 0 ? QStringLiteral("Preços de Produtos - ") + codigo + QStringLiteral(" - ") +
                                     RetornaNomeProdutoID(produto)
                               : QStringLiteral("Preços de Produtos"));
    MostraValidadePreco();
    const int usuario = campoInteiro("ID_USUARIO");
    edtResponsavelReajuste->setText(usuario != 0 ? RetornaNomeUsuario(usuario) : QString());
}

void TfrmTabelaPrecoProduto::MostraValidadePreco()
{
    DataSet* ds = dados && dados->active() && !dados->isEmpty() ? dados : nullptr;
    const QDate validade = ds ? ds->fieldValue(QStringLiteral("DT_VALIDADE_PRECO")).toDate() : QDate();
    const products::TextoValidade t = products::TextoValidadePreco(validade, shared::hoje());
    lblValidadePreco->setText(t.texto);
    lblValidadePreco->setStyleSheet(t.vencido ? QStringLiteral("color: red") : QStringLiteral("color: black"));
    lblQtdeAtualizarValidade->setText(products::TextoLoteValidade(dados && dados->active() ? dados->recordCount() : 0));
}

void TfrmTabelaPrecoProduto::mostraValor(QLineEdit* editor, const Decimal& valor, const QString& formato)
{
    editor->setText(shared::formatMasked(valor, formato));
}

void TfrmTabelaPrecoProduto::Pc_AtualizaInformacoes()
{
    if (!dados)
        return;
    const products::InformacoesReajuste r =
        products::CalculaInformacoesReajuste(products::LeDadosPrecoTabela(*dados), shared::agoraEmpresa());
    const QString quatro = mascaraValor_.isEmpty() ? kQuatroCasas : mascaraValor_;
    mostraValor(cePrecoBaseAtual, r.precoBaseAtual, quatro);
    lblSituacaoPreco->setText(r.situacao);
    mostraValor(edVlrUltReajuste, r.percentualUltimoReajuste, kPercentual);
    edUltReajuste->setText(platform::formatFloat(Decimal(r.diasSemReajuste), QStringLiteral("###,##0")));
    mostraValor(ceMargemBrutaUtilizada, r.margemBruta, kPercentual);
    for (QWidget* w : {static_cast<QWidget*>(ceMargemBrutaUtilizada), static_cast<QWidget*>(lblMargemBrutaUtilizada),
                       static_cast<QWidget*>(lblMargemBrutaPercentual)})
        w->setVisible(r.mostraMargem);
    mostraValor(ceVariacaoPrecoBaseAtual, r.variacaoPrecoBase, kPercentual);
    for (QWidget* w : {static_cast<QWidget*>(ceVariacaoPrecoBaseAtual), static_cast<QWidget*>(lblVariacaoPrecoBase),
                       static_cast<QWidget*>(lblVariacaoPrecoBasePercentual)})
        w->setVisible(r.mostraVariacao);
    mostraValor(ceNovoPrecoSugerido, r.precoSugerido, quatro);
    ceNovoPrecoSugerido->setVisible(r.mostraSugerido);
    lblNovoPrecoSugerido->setVisible(r.mostraSugerido);
    sugestao_ = r.precoSugerido;
    btnAtualizarPrecoProduto->setEnabled(r.podeAplicar && shell::TagComponente(btnAtualizarPrecoProduto) == 1);
}

void TfrmTabelaPrecoProduto::IniciaCriteriosPesquisa()
{
    const int prazo = RetornaPrazoAtualizaPreco();
    dtPrecoForaValidade->setDate(shared::hoje());
    ceQtdeDiasSemReajuste->setValue(prazo);
    ceQtdeDiasAtualizacaoPrecoBase->setValue(1);
    chkPrecoForaValidade->setChecked(false);
    chkSemReajuste->setChecked(false);
    chkVariacaoPrecoBase->setChecked(false);
    chkAtualizacaoPrecoBase->setChecked(false);
    chkApenasTabelasAtivas->setChecked(true);
    lblLegendaSugestaoSemReajsute->setText(products::LegendaSugestaoSemReajuste(prazo, RetornaPrazoMaxAtualizaPreco()));
}

void TfrmTabelaPrecoProduto::HabilitaRenovarValidade()
{
    const products::RenovacaoValidade r = products::RenovacaoPorPrazo(RetornaPrazoAtualizaPreco());
    if (!r.permitida) {
        btnRenovarValidade->setEnabled(false);
        return;
    }
    btnRenovarValidade->setText(r.legenda);
    btnRenovarValidade->setEnabled(shell::TagComponente(btnRenovarValidade) == 1);
}

// --- saving and the actions of the pages ----------------------------------------------------------------------

void TfrmTabelaPrecoProduto::salvaRegistro()
{
    if (!dmProdutos)
        return;
    binder->commitAll();
    products::SalvaPrecoPendente(*dmProdutos);
    binder->refresh();
}

void TfrmTabelaPrecoProduto::RenovaValidadePreco()
{
    if (!dmProdutos || campoInteiro("ID_PRECO_TABELA") <= 0)
        return;
    binder->commitAll();
    products::RenovaValidadePreco(*dmProdutos, shared::hoje());
    binder->refresh();
    registroMudou();
    Pc_AtualizaInformacoes();
}

void TfrmTabelaPrecoProduto::ValidaLotePrecos()
{
    if (!dmProdutos || !dados->active() || dados->isEmpty())
        return;
    salvaRegistro();
    DBGrid1->setEnabled(false);
    try {
        products::ValidaLotePrecos(*dmProdutos, dtValidarAteDia->date());
    } catch (...) {
        DBGrid1->setEnabled(true);
        binder->refresh();
        throw;
    }
    DBGrid1->setEnabled(true);
    binder->refresh();
    registroMudou();
    Pc_AtualizaInformacoes();
    platform::ui::showWarning(QStringLiteral("Lote de preço validado com sucesso"));
}

void TfrmTabelaPrecoProduto::AplicaPrecoSugerido()
{
    if (!dmProdutos || campoInteiro("ID_PRECO_TABELA") <= 0)
        return;
    Pc_AtualizaInformacoes();
    if (!(sugestao_ > Decimal()))
        return;
    binder->commitAll();
    products::AplicaPrecoSugerido(*dmProdutos, sugestao_);
    binder->refresh();
    registroMudou();
    Pc_AtualizaInformacoes();
    platform::ui::showWarning(QStringLiteral("O Preço do Produto foi atualizado com sucesso"));
}

void TfrmTabelaPrecoProduto::DuplicaPreco()
{
    if (!dmProdutos || campoInteiro("ID_PRECO_TABELA") <= 0)
        return;
    // 1. A pending row is saved first.
    salvaRegistro();
    // 2. The copy needs a table, a product and a price.
    QWidget* controle = nullptr;
    QString texto;
    switch (products::VerificaDuplicacao(*dados)) {
    case products::FaltaDuplicacao::Tabela:
        controle = lkTabelaPreco;
        texto = QStringLiteral("Informe a Tabela de Preço");
        break;
    case products::FaltaDuplicacao::Produto:
        controle = lkProduto;
        texto = QStringLiteral("Informe o Produto");
        break;
    case products::FaltaDuplicacao::Preco:
        controle = edtPreco;
        texto = QStringLiteral("Informe o Preço do Produto");
        break;
    case products::FaltaDuplicacao::Nada:
        break;
    }
    if (controle) {
        pcFicha->setCurrentIndex(0);
        controle->setFocus();
        platform::ui::showWarning(texto);
        throw platform::SilentAbort{};
    }
    // 3-4. The copy waits in insert for its product.
    try {
        products::DuplicaPreco(*dmProdutos);
    } catch (const platform::SilentAbort&) {
        throw;
    } catch (...) {
        platform::ui::showWarning(QStringLiteral("Erro na Duplicação !"));
        throw platform::SilentAbort{};
    }
    binder->refresh();
    registroMudou();
    platform::ui::showWarning(QStringLiteral("Duplicação Realizada com Sucesso!"));
    lkProduto->setFocus();
}

void TfrmTabelaPrecoProduto::paraGrade()
{
    binder->refresh();
    registroMudou();
    TfrmClassePrincipal* mw = principal();
    if (mw && mw->sFichaTabela == QLatin1String("F"))
        mw->bttFichaClick();
}

void TfrmTabelaPrecoProduto::FiltraPrecos(bool porProduto)
{
    if (!dados || campoInteiro("ID_PRECO_TABELA") <= 0)
        return;
    const int id = campoInteiro(porProduto ? "ID_PRODUTO" : "ID_TABELA_PRECO");
    products::AbreListaPrecos(
        *dados, products::SqlFiltraPrecos(porProduto ? products::FiltroPrecos::PorProduto : products::FiltroPrecos::PorTabela, id));
    paraGrade();
}

void TfrmTabelaPrecoProduto::PesquisaPrecos()
{
    if (!dados)
        return;
    products::CriteriosPesquisaPrecos c;
    if (chkPrecoForaValidade->isChecked())
        c.foraValidadeAte = dtPrecoForaValidade->date();
    if (chkSemReajuste->isChecked())
        c.diasSemReajuste = ceQtdeDiasSemReajuste->value();
    if (chkVariacaoPrecoBase->isChecked()) {
        const QString t = cePoVariacaoPrecoBase->text().trimmed();
        c.variacaoPrecoBase = t.isEmpty() ? Decimal() : Decimal::parseBrazilian(t).value_or(Decimal());
    }
    if (chkAtualizacaoPrecoBase->isChecked())
        c.diasAtualizacaoPrecoBase = ceQtdeDiasAtualizacaoPrecoBase->value();
    c.apenasTabelasAtivas = chkApenasTabelasAtivas->isChecked();
    if (dados->state() == DataSetState::Edit || dados->state() == DataSetState::Insert)
        dados->cancel();
    products::AbreListaPrecos(*dados, products::SqlPesquisaPrecos(c));
    paraGrade();
}

// --- tab 1's consultations -------------------------------------------------------------------------------------

void TfrmTabelaPrecoProduto::pesquisaProduto()
{
    const int produto = SelecionaProduto(true, false, 0);
    if (produto <= 0 || !dados)
        return;
    if (dados->state() != DataSetState::Edit && dados->state() != DataSetState::Insert)
        dados->edit();
    dados->setFieldValue(QStringLiteral("ID_PRODUTO"), produto);
    binder->refresh();
    edtCodigoProduto->setText(RetornaCdProduto(produto));
}

void TfrmTabelaPrecoProduto::consultaTabela()
{
    const int tabela = campoInteiro("ID_TABELA_PRECO");
    if (tabela <= 0)
        return;
    salvaRegistro();
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (menu && menu->VerificaFormAtivo(QStringLiteral("TfrmTabelaPreco"), QStringLiteral("frmTabelaPreco")))
        return;
    if (menu && shell::formFactory(QStringLiteral("TfrmTabelaPreco")))
        menu->ProcuraRegistro = QStringLiteral("ID_TABELA_PRECO,") + QString::number(tabela);
    abreTela(QStringLiteral("TfrmTabelaPreco"));
}

void TfrmTabelaPrecoProduto::consultaProduto()
{
    const int produto = campoInteiro("ID_PRODUTO");
    if (produto <= 0)
        return;
    salvaRegistro();
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (menu && menu->VerificaFormAtivo(QStringLiteral("TfrmCadastroProdutos"), QStringLiteral("frmCadastroProdutos")))
        return;
    if (menu && shell::formFactory(QStringLiteral("TfrmCadastroProdutos")))
        menu->ProcuraRegistro = QStringLiteral("ID_PRODUTO,") + QString::number(produto);
    abreTela(QStringLiteral("TfrmCadastroProdutos"));
}

void TfrmTabelaPrecoProduto::fichaTecnica()
{
    const int produto = campoInteiro("ID_PRODUTO");
    if (campoInteiro("ID_PRECO_TABELA") <= 0)
        return;
    salvaRegistro();
    auto* menu = dynamic_cast<TfrmMenuPrincipal*>(principal());
    if (menu && menu->VerificaFormAtivo(QStringLiteral("TfrmPrecificacaoProduto"), QStringLiteral("frmPrecificacaoProduto")))
        return;
    if (auto* tela = qobject_cast<TfrmPrecificacaoProduto*>(abreTela(QStringLiteral("TfrmPrecificacaoProduto"))))
        tela->setItIdProduto(produto);
}

void TfrmTabelaPrecoProduto::novoPrecoNaTabela(int idTabelaPreco)
{
    shell::forms::escolheNaLista(lkTabelaPreco, idTabelaPreco);
    chkAtivo->setChecked(true);
    lkProduto->setFocus();
}

void TfrmTabelaPrecoProduto::consultaLog()
{
    const int id = campoInteiro("ID_PRECO_TABELA");
    if (id <= 0)
        return;
    // The price rows' log, of this row.
    shell::forms::ConsultaLogEventos(11, id);
}
