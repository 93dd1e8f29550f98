#include "reports/forms/UnDetalhesRelatorio.h"
#include "shell/forms/BotoesTela.h"

#include "data/UnDmDezeridi.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The smallest date of the period edits stands for "no date".
const QDate kSemDataDetalhes(1899, 12, 30);

QDate dataDetalhes(const QDateEdit* edit) { return edit->date() == kSemDataDetalhes ? QDate() : edit->date(); }

void poeDataDetalhes(QDateEdit* edit, const QDate& data) { edit->setDate(data.isValid() ? data : kSemDataDetalhes); }

QDateEdit* criaDataDetalhes(const char* nome)
{
    auto* edit = new QDateEdit;
    edit->setObjectName(QLatin1String(nome));
    edit->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    edit->setCalendarPopup(true);
    edit->setMinimumDate(kSemDataDetalhes);
    edit->setSpecialValueText(QStringLiteral(" "));
    edit->setDate(kSemDataDetalhes);
    return edit;
}

QPushButton* botaoDetalhes(const char* nome, const QString& texto)
{
    auto* b = new QPushButton(texto);
    b->setObjectName(QLatin1String(nome));
    return b;
}

platform::db::Transaction& leituraDetalhes() { return shared::mainConnection().IBTransaction; }
platform::db::Database& bancoDetalhes() { return shared::mainConnection().IBDezeridi; }

constexpr int kPapelId = Qt::UserRole;
constexpr int kPapelSigla = Qt::UserRole + 1;

}  // namespace

TfrmDetalhesRelatorio::TfrmDetalhesRelatorio(int idRelatorio, QWidget* parent) : TfrmFormPadrao(parent), iidRelatorio(idRelatorio)
{
    setObjectName(QStringLiteral("frmDetalhesRelatorio"));
    setWindowTitle(QStringLiteral("Configurações da Planilha"));
    cdsPadrao = new QStandardItemModel(0, 2, this);
    cdsPadrao->setObjectName(QStringLiteral("cdsPadrao"));
    cdsPadrao->setHorizontalHeaderLabels({QStringLiteral("Situação"), QStringLiteral("Descrição")});
    cdsOrdem = new QStandardItemModel(0, 3, this);
    cdsOrdem->setObjectName(QStringLiteral("cdsOrdem"));
    cdsOrdem->setHorizontalHeaderLabels({QStringLiteral("Informações"), QStringLiteral("Prioridade"), QStringLiteral("Decrescente")});

    pc = new QTabWidget;
    pc->setObjectName(QStringLiteral("pcDetalhes"));

    // --- tabs 1 to 4 ---------------------------------------------------------------
    chkExigirCategorias = new QCheckBox(QStringLiteral("Exigir todas as categorias marcadas"));
    chkExigirCategorias->setObjectName(QStringLiteral("chkExigirCategorias"));
    pnlPeriodo = new QGroupBox(QStringLiteral("Período"));
    pnlPeriodo->setObjectName(QStringLiteral("pnlPeriodo"));
    dtCadastroInicial = criaDataDetalhes("dtCadastroInicial");
    dtCadastroFinal = criaDataDetalhes("dtCadastroFinal");
    btnLimparPeriodo = new QToolButton;
    btnLimparPeriodo->setObjectName(QStringLiteral("btnLimparPeriodo"));
    btnLimparPeriodo->setText(QStringLiteral("Limpar"));
    btnLimparPeriodo->setToolTip(QStringLiteral("Limpar o período"));
    {
        auto* l = new QHBoxLayout(pnlPeriodo);
        l->addWidget(dtCadastroInicial);
        l->addWidget(new QLabel(QStringLiteral("à")));
        l->addWidget(dtCadastroFinal);
        l->addWidget(btnLimparPeriodo);
        l->addStretch();
    }
    auto* extrasClientes = new QWidget;
    {
        auto* l = new QVBoxLayout(extrasClientes);
        l->setContentsMargins(0, 0, 0, 0);
        l->addWidget(chkExigirCategorias);
        l->addWidget(pnlPeriodo);
    }
    chkDisponivelVenda = new QCheckBox(QStringLiteral("Disponível para Venda"));
    chkDisponivelVenda->setObjectName(QStringLiteral("chkDisponivelVenda"));
    abas[0] = criaAbaFiltro(1, QStringLiteral("Filtro de Clientes"), extrasClientes);
    abas[1] = criaAbaFiltro(2, QStringLiteral("Filtro de Produtos"), chkDisponivelVenda);
    abas[2] = criaAbaFiltro(3, QStringLiteral("Filtro de Vendedores"), nullptr);
    abas[3] = criaAbaFiltro(4, QStringLiteral("Filtro de Naturezas de Operação"), nullptr);
    const char* const titulos[] = {"&1.Clientes", "&2.Produtos", "&3.Vendedores", "&4.Naturezas de Operação"};
    for (int i = 0; i < 4; ++i)
        pc->addTab(abas[size_t(i)].pagina, QString::fromUtf8(titulos[i]));

    // --- tab 5: the columns ------------------------------------------------------------
    auto* aba5 = new QWidget;
    aba5->setObjectName(QStringLiteral("TabSheet5"));
    edtPesquisa = new QLineEdit;
    edtPesquisa->setObjectName(QStringLiteral("edtPesquisa"));
    btnPesquisar = new QToolButton;
    btnPesquisar->setObjectName(QStringLiteral("btnPesquisar"));
    btnPesquisar->setText(QStringLiteral("Pesquisar"));
    btnPesquisar->setToolTip(QStringLiteral("Pesquisar as Informações Disponíveis"));
    btnCancelarPesquisa = new QToolButton;
    btnCancelarPesquisa->setObjectName(QStringLiteral("btnCancelarPesquisa"));
    btnCancelarPesquisa->setText(QStringLiteral("Limpar"));
    btnCancelarPesquisa->setToolTip(QStringLiteral("Cancelar a pesquisa de Informações Disponíveis"));
    tlbListaDisponivel = new QListWidget;
    tlbListaDisponivel->setObjectName(QStringLiteral("tlbListaDisponivel"));
    tlbListaSelecionada = new QListWidget;
    tlbListaSelecionada->setObjectName(QStringLiteral("tlbListaSelecionada"));
    btnIncluirColuna = botaoDetalhes("btnIncluirColuna", QStringLiteral("Incluir Colunas"));
    btnIncluirTodas = botaoDetalhes("btnIncluirTodas", QStringLiteral("Incluir todas as colunas"));
    btnExcluirColuna = botaoDetalhes("btnExcluirColuna", QStringLiteral("Excluir Coluna"));
    btnExcluirTodas = botaoDetalhes("btnExcluirTodas", QStringLiteral("Excluir todas as colunas"));
    btnMoverCima = botaoDetalhes("btnMoverCima", QStringLiteral("Mover para Cima"));
    btnMoverBaixo = botaoDetalhes("btnMoverBaixo", QStringLiteral("Mover para Baixo"));
    chkNaoTotalizar = new QCheckBox(QStringLiteral("Não totalizar as colunas contendo campos numéricos"));
    chkNaoTotalizar->setObjectName(QStringLiteral("chkNaoTotalizar"));
    {
        auto* l = new QVBoxLayout(aba5);
        auto* pesquisa = new QHBoxLayout;
        pesquisa->addWidget(new QLabel(QStringLiteral("Pesquisar:")));
        pesquisa->addWidget(edtPesquisa, 1);
        pesquisa->addWidget(btnPesquisar);
        pesquisa->addWidget(btnCancelarPesquisa);
        l->addLayout(pesquisa);
        auto* listas = new QHBoxLayout;
        auto* disponiveis = new QVBoxLayout;
        disponiveis->addWidget(new QLabel(QStringLiteral("Informações Disponíveis")));
        disponiveis->addWidget(tlbListaDisponivel);
        listas->addLayout(disponiveis, 1);
        auto* botoes = new QVBoxLayout;
        botoes->addStretch();
        for (QPushButton* b : {btnIncluirColuna, btnIncluirTodas, btnExcluirColuna, btnExcluirTodas, btnMoverCima, btnMoverBaixo})
            botoes->addWidget(b);
        botoes->addStretch();
        listas->addLayout(botoes);
        auto* selecionadas = new QVBoxLayout;
        selecionadas->addWidget(new QLabel(QStringLiteral("Informações Selecionadas")));
        selecionadas->addWidget(tlbListaSelecionada);
        listas->addLayout(selecionadas, 1);
        l->addLayout(listas, 1);
        l->addWidget(chkNaoTotalizar);
    }
    pc->addTab(aba5, QStringLiteral("&5.Informações"));

    // --- tab 6: the sort keys ------------------------------------------------------------
    auto* aba6 = new QWidget;
    aba6->setObjectName(QStringLiteral("TabSheet6"));
    grdOrdem = new QTableView;
    grdOrdem->setObjectName(QStringLiteral("grdOrdem"));
    grdOrdem->setModel(cdsOrdem);
    grdOrdem->verticalHeader()->hide();
    grdOrdem->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    grdOrdem->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grdOrdem->installEventFilter(this);
    {
        auto* l = new QVBoxLayout(aba6);
        auto* rotulo = new QLabel(QStringLiteral("Informe o nível de prioridade (1, 2, 3, ...) das informações para ordenação da planilha"));
        rotulo->setWordWrap(true);
        l->addWidget(rotulo);
        l->addWidget(grdOrdem, 1);
    }
    pc->addTab(aba6, QStringLiteral("&6.Ordenação"));

    // --- bottom panel --------------------------------------------------------------------
    lblAguarde = new QLabel(QStringLiteral("Aguarde..."));
    lblAguarde->setObjectName(QStringLiteral("lblAguarde"));
    pbProgresso = new QProgressBar;
    pbProgresso->setObjectName(QStringLiteral("pbProgresso"));
    btnMarcarTodas = botaoDetalhes("btnMarcarTodas", QStringLiteral("Marcar Todas"));
    btnDesmarcarTodas = botaoDetalhes("btnDesmarcarTodas", QStringLiteral("Desmarcar Todas"));
    btnInverterSelecao = botaoDetalhes("btnInverterSelecao", QStringLiteral("Inverter Seleção"));
    btnSalvar = botaoDetalhes("btnSalvar", QStringLiteral("Salvar"));
    btnCancelar = botaoDetalhes("btnCancelar", QStringLiteral("Cancelar"));
    btnFechar = botaoDetalhes("btnFechar", QStringLiteral("Fechar"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(pc, 1);
    auto* rodape = new QHBoxLayout;
    rodape->addWidget(lblAguarde);
    rodape->addWidget(pbProgresso, 1);
    rodape->addStretch();
    for (QPushButton* b : {btnMarcarTodas, btnDesmarcarTodas, btnInverterSelecao, btnSalvar, btnCancelar, btnFechar}) {
        b->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
        rodape->addWidget(b);
    }
    layout->addLayout(rodape);

    // --- events ------------------------------------------------------------------------
    connect(pc, &QTabWidget::currentChanged, this, [this] { pcChange(); });
    connect(btnSalvar, &QPushButton::clicked, this, [this] { btnSalvarClick(); });
    connect(btnCancelar, &QPushButton::clicked, this, [this] { btnCancelarClick(); });
    connect(btnFechar, &QPushButton::clicked, this, [this] {
        if (QWidget* j = janela())
            j->close();
    });
    connect(btnMarcarTodas, &QPushButton::clicked, this, [this] { MarcaOpcoes(0); });
    connect(btnDesmarcarTodas, &QPushButton::clicked, this, [this] { MarcaOpcoes(1); });
    connect(btnInverterSelecao, &QPushButton::clicked, this, [this] { MarcaOpcoes(2); });
    for (int i = 0; i < 4; ++i) {
        const int aba = i + 1;
        connect(abas[size_t(i)].lista, &QListWidget::currentRowChanged, this, [this, aba](int linha) {
            if (!carregando_ && linha >= 0)
                SelecionaFiltro(aba, linha);
        });
        connect(abas[size_t(i)].grade, &QTableView::clicked, this, [this](const QModelIndex& i) {
            if (i.column() == 0)
                AlternaOpcao(i.row());
        });
    }
    connect(chkExigirCategorias, &QCheckBox::clicked, this, [this] { marcaEdicao(); });
    connect(chkDisponivelVenda, &QCheckBox::clicked, this, [this] { marcaEdicao(); });
    for (QDateEdit* d : {dtCadastroInicial, dtCadastroFinal})
        connect(d, &QDateEdit::dateChanged, this, [this] {
            if (!carregando_)
                marcaEdicao();
        });
    connect(btnLimparPeriodo, &QToolButton::clicked, this, [this] {
        poeDataDetalhes(dtCadastroInicial, QDate());
        poeDataDetalhes(dtCadastroFinal, QDate());
        marcaEdicao();
    });

    connect(edtPesquisa, &QLineEdit::returnPressed, this, [this] { Pesquisa(); });
    connect(btnPesquisar, &QToolButton::clicked, this, [this] { Pesquisa(); });
    connect(btnCancelarPesquisa, &QToolButton::clicked, this, [this] { CancelaPesquisa(); });
    connect(btnIncluirColuna, &QPushButton::clicked, this, [this] { IncluiColuna(); });
    // The double clicks are the buttons' way in: nothing while a button is off.
    connect(tlbListaDisponivel, &QListWidget::itemDoubleClicked, btnIncluirColuna, &QAbstractButton::click);
    connect(btnIncluirTodas, &QPushButton::clicked, this, [this] { IncluiTodasColunas(); });
    connect(btnExcluirColuna, &QPushButton::clicked, this, [this] { ExcluiColuna(); });
    connect(tlbListaSelecionada, &QListWidget::itemDoubleClicked, btnExcluirColuna, &QAbstractButton::click);
    connect(btnExcluirTodas, &QPushButton::clicked, this, [this] { ExcluiTodasColunas(); });
    connect(btnMoverCima, &QPushButton::clicked, this, [this] { MoveColuna(-1); });
    connect(btnMoverBaixo, &QPushButton::clicked, this, [this] { MoveColuna(+1); });
    connect(chkNaoTotalizar, &QCheckBox::clicked, this, [this] {
        colunasEditadas_ = true;
        shell::forms::habilitaPorDireito(btnSalvar, true);
        shell::forms::habilitaPorDireito(btnCancelar, true);
    });

    connect(grdOrdem, &QTableView::clicked, this, [this](const QModelIndex& i) {
        if (i.column() == 2)
            AlternaDecrescente(i.row());
    });
    connect(cdsOrdem, &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
        if (!carregando_ && item->column() == 1)
            ordemEditada_ = true;
    });
    resize(820, 560);
}

TfrmDetalhesRelatorio::~TfrmDetalhesRelatorio() = default;

TfrmDetalhesRelatorio::AbaFiltro TfrmDetalhesRelatorio::criaAbaFiltro(int aba, const QString& titulo, QWidget* extra)
{
    AbaFiltro a;
    a.pagina = new QWidget;
    a.pagina->setObjectName(QStringLiteral("TabSheet%1").arg(aba));
    a.lista = new QListWidget;
    a.lista->setObjectName(QStringLiteral("cbSelecao%1").arg(aba));
    a.grupo = new QGroupBox;
    a.grupo->setObjectName(QStringLiteral("gbSelecao%1").arg(aba));
    a.grade = new QTableView;
    a.grade->setObjectName(QStringLiteral("DBGrid%1").arg(aba));
    a.grade->verticalHeader()->hide();
    a.grade->setEditTriggers(QAbstractItemView::NoEditTriggers);
    a.grade->setSelectionBehavior(QAbstractItemView::SelectRows);
    a.grade->setSelectionMode(QAbstractItemView::SingleSelection);
    a.grade->installEventFilter(this);
    auto* g = new QVBoxLayout(a.grupo);
    if (extra)
        g->addWidget(extra);
    g->addWidget(a.grade, 1);
    auto* l = new QHBoxLayout(a.pagina);
    auto* esquerda = new QVBoxLayout;
    esquerda->addWidget(new QLabel(titulo));
    esquerda->addWidget(a.lista, 1);
    l->addLayout(esquerda, 1);
    l->addWidget(a.grupo, 2);
    return a;
}

void TfrmDetalhesRelatorio::FormShow()
{
    TfrmFormPadrao::FormShow();
    escondeProgresso();
    it_iIndexListaIncluirDeletar = 0;
    if (iidRelatorio == 0 && DmDezeridi && DmDezeridi->IBQ_TabelaRelatorio.active() && !DmDezeridi->IBQ_TabelaRelatorio.isEmpty())
        iidRelatorio = inteiro(DmDezeridi->IBQ_TabelaRelatorio, "ID_RELATORIO");
    abaAnterior_ = 0;
    if (pc->currentIndex() != 0) {
        pc->setCurrentIndex(0);  // runs pcChange
        return;
    }
    pcChange();
}

// --- tabs -----------------------------------------------------------------------------------

int TfrmDetalhesRelatorio::abaAtual() const { return pc->currentIndex() + 1; }

bool TfrmDetalhesRelatorio::pendente(int aba) const
{
    if (aba >= 1 && aba <= 4)
        return opcoesEditadas_;
    if (aba == 5)
        return colunasEditadas_;
    if (aba == 6)
        return ordemEditada_;
    return false;
}

void TfrmDetalhesRelatorio::pcChange()
{
    // The tab left keeps what was changed on it.
    if (abaAnterior_ != 0 && abaAnterior_ != abaAtual() && pendente(abaAnterior_))
        GravaConfiguracaoAba(abaAnterior_);
    abaAnterior_ = abaAtual();
    opcoesEditadas_ = colunasEditadas_ = ordemEditada_ = false;
    carregando_ = true;
    for (AbaFiltro& a : abas) {
        a.lista->clear();
        a.lista->setEnabled(true);
    }
    carregando_ = false;
    for (QPushButton* b : {btnMarcarTodas, btnDesmarcarTodas, btnInverterSelecao, btnSalvar, btnCancelar})
        b->setVisible(true);
    shell::forms::habilitaPorDireito(btnSalvar, true);
    shell::forms::habilitaPorDireito(btnCancelar, true);
    cdsPadrao->removeRows(0, cdsPadrao->rowCount());
    CarregaAba(abaAtual());
    if (abaAtual() == 5)
        for (QPushButton* b : {btnMarcarTodas, btnDesmarcarTodas, btnInverterSelecao, btnSalvar, btnCancelar})
            b->setVisible(false);
    if (abaAtual() == 6)
        for (QPushButton* b : {btnMarcarTodas, btnDesmarcarTodas, btnInverterSelecao})
            b->setVisible(false);
    if (abaAtual() >= 5)
        escondeProgresso();
}

void TfrmDetalhesRelatorio::CarregaAba(int aba)
{
    if (aba >= 1 && aba <= 4) {
        mostraFiltros(aba);
        posicaoFiltro_[aba - 1] = -1;
        idFiltro = 0;
        chkExigirCategorias->setVisible(false);
        pnlPeriodo->setVisible(false);
        chkDisponivelVenda->setVisible(false);
        AbaFiltro& a = abas[size_t(aba - 1)];
        a.grupo->setTitle(QString());
        cdsPadrao->setHorizontalHeaderLabels({QStringLiteral("Situação"), QStringLiteral("Descrição")});
        a.grade->setVisible(true);
        a.grade->setModel(cdsPadrao);
    } else if (aba == 5) {
        chkNaoTotalizar->setChecked(reports::NaoTotalizaRelatorio(leituraDetalhes(), iidRelatorio));
        carregaColunas();
    } else if (aba == 6) {
        carregaOrdem();
    }
}

void TfrmDetalhesRelatorio::GravaConfiguracaoAba(int aba)
{
    if (aba >= 1 && aba <= 4) {
        const int posicao = posicaoFiltro_[aba - 1];
        if (idFiltro == 0 || posicao < 0)
            return;
        reports::ValoresFiltro v;
        v.opcoes = opcoes();
        v.inicial = dataDetalhes(dtCadastroInicial);
        v.final_ = dataDetalhes(dtCadastroFinal);
        v.disponivelVenda = chkDisponivelVenda->isChecked();
        v.exigirTodasCategorias = chkExigirCategorias->isChecked();
        reports::GravaFiltro(bancoDetalhes(), iidRelatorio, aba, idFiltro, v);
        opcoesEditadas_ = false;
        if (aba == 1 && posicao == 0)
            atualizaModelo();
    } else if (aba == 5) {
        gravaColunas();
    } else if (aba == 6) {
        // A priority being typed counts.
        grdOrdem->setCurrentIndex(QModelIndex());
        reports::GravaOrdem(bancoDetalhes(), iidRelatorio, linhasOrdem());
        ordemEditada_ = false;
    }
}

void TfrmDetalhesRelatorio::btnSalvarClick()
{
    const int aba = abaAtual();
    if (aba >= 1 && aba <= 4) {
        travaFiltros(aba, false);
        GravaConfiguracaoAba(aba);
        // The entry of the filter tells whether it is set now.
        const int posicao = posicaoFiltro_[aba - 1];
        AbaFiltro& a = abas[size_t(aba - 1)];
        for (const reports::FiltroAba& f : reports::FiltrosAba(leituraDetalhes(), iidRelatorio, aba))
            if (f.posicao == posicao && a.lista->item(posicao))
                a.lista->item(posicao)->setText(f.entrada());
        a.grade->setCurrentIndex(cdsPadrao->index(0, 0));
        return;
    }
    GravaConfiguracaoAba(aba);
    if (aba == 5) {
        btnSalvar->setEnabled(false);
        btnCancelar->setEnabled(false);
    }
}

void TfrmDetalhesRelatorio::btnCancelarClick()
{
    const int aba = abaAtual();
    if (aba >= 1 && aba <= 4) {
        travaFiltros(aba, false);
        if (posicaoFiltro_[aba - 1] >= 0)
            preencheOpcoes(aba, posicaoFiltro_[aba - 1]);
        return;
    }
    if (aba == 6)
        carregaOrdem();
}

// --- filters ---------------------------------------------------------------------------------

void TfrmDetalhesRelatorio::mostraFiltros(int aba)
{
    AbaFiltro& a = abas[size_t(aba - 1)];
    carregando_ = true;
    a.lista->clear();
    for (const reports::FiltroAba& f : reports::FiltrosAba(leituraDetalhes(), iidRelatorio, aba))
        a.lista->addItem(f.entrada());
    a.lista->setCurrentRow(-1);
    carregando_ = false;
}

void TfrmDetalhesRelatorio::SelecionaFiltro(int aba, int posicao)
{
    idFiltro = reports::IdFiltro(leituraDetalhes(), aba, posicao);
    preencheOpcoes(aba, posicao);
}

void TfrmDetalhesRelatorio::preencheOpcoes(int aba, int posicao)
{
    carregando_ = true;
    struct Fim {
        TfrmDetalhesRelatorio* f;
        ~Fim() { f->carregando_ = false; }
    } fim{this};
    posicaoFiltro_[aba - 1] = posicao;
    opcoesEditadas_ = false;
    cdsPadrao->removeRows(0, cdsPadrao->rowCount());
    for (size_t i = 0; i < abas.size(); ++i)
        abas[i].grade->setModel(int(i) == aba - 1 ? cdsPadrao : nullptr);
    AbaFiltro& a = abas[size_t(aba - 1)];
    a.grupo->setTitle(reports::TituloFiltro(aba, posicao));
    cdsPadrao->setHorizontalHeaderLabels({QStringLiteral("Situação"), reports::TituloColunaFiltro(aba, posicao)});
    const reports::TipoFiltro tipo = reports::TipoDoFiltro(aba, posicao);
    chkExigirCategorias->setVisible(aba == 1 && posicao == 0);
    pnlPeriodo->setVisible(aba == 1 && tipo == reports::TipoFiltro::Periodo);
    chkDisponivelVenda->setVisible(aba == 2 && tipo == reports::TipoFiltro::DisponivelVenda);
    a.grade->setVisible(tipo != reports::TipoFiltro::Periodo && tipo != reports::TipoFiltro::DisponivelVenda);

    platform::db::Transaction& tr = leituraDetalhes();
    if (aba == 1 && posicao == 0) {
        reports::AtualizaNomesCategorias(tr);
        chkExigirCategorias->setChecked(reports::ExigeTodasCategorias(tr, iidRelatorio));
    }
    if (tipo == reports::TipoFiltro::Periodo) {
        const auto periodo = reports::PeriodoSalvo(tr, iidRelatorio, idFiltro);
        poeDataDetalhes(dtCadastroInicial, periodo ? periodo->first : QDate());
        poeDataDetalhes(dtCadastroFinal, periodo ? periodo->second : QDate());
        return;
    }
    if (tipo == reports::TipoFiltro::DisponivelVenda) {
        chkDisponivelVenda->setChecked(reports::DisponivelVendaSalvo(tr, iidRelatorio, idFiltro).value_or(false));
        return;
    }
    const std::vector<reports::Opcao> lidas = reports::OpcoesFiltro(tr, iidRelatorio, aba, posicao);
    mostraProgresso(int(lidas.size()));
    for (const reports::Opcao& o : lidas) {
        auto* marca = new QStandardItem;
        marca->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        marca->setData(o.marcada ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        marca->setData(o.id, kPapelId);
        marca->setData(o.sigla, kPapelSigla);
        auto* texto = new QStandardItem(o.descricao);
        texto->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        cdsPadrao->appendRow({marca, texto});
        pbProgresso->setValue(pbProgresso->value() + 1);
    }
    escondeProgresso();
    a.grade->horizontalHeader()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    a.grade->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    a.grade->setCurrentIndex(cdsPadrao->index(0, 0));
}

std::vector<reports::Opcao> TfrmDetalhesRelatorio::opcoes() const
{
    std::vector<reports::Opcao> lista;
    for (int r = 0; r < cdsPadrao->rowCount(); ++r) {
        const QStandardItem* marca = cdsPadrao->item(r, 0);
        lista.push_back({marca->data(kPapelId).toInt(), cdsPadrao->item(r, 1)->text(),
                         marca->data(Qt::CheckStateRole).toInt() == Qt::Checked, marca->data(kPapelSigla).toString()});
    }
    return lista;
}

void TfrmDetalhesRelatorio::travaFiltros(int aba, bool travar)
{
    if (aba >= 1 && aba <= 4)
        abas[size_t(aba - 1)].lista->setEnabled(!travar);
}

void TfrmDetalhesRelatorio::marcaEdicao()
{
    if (carregando_)
        return;
    const int aba = abaAtual();
    if (aba < 1 || aba > 4)
        return;
    opcoesEditadas_ = true;
    // A changed selection is saved or cancelled before another filter shows.
    travaFiltros(aba, true);
}

void TfrmDetalhesRelatorio::AlternaOpcao(int linha)
{
    QStandardItem* marca = cdsPadrao->item(linha, 0);
    if (!marca)
        return;
    const bool marcada = marca->data(Qt::CheckStateRole).toInt() == Qt::Checked;
    marca->setData(marcada ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    marcaEdicao();
}

void TfrmDetalhesRelatorio::MarcaOpcoes(int modo)
{
    if (cdsPadrao->rowCount() == 0)
        return;
    for (int r = 0; r < cdsPadrao->rowCount(); ++r) {
        QStandardItem* marca = cdsPadrao->item(r, 0);
        const bool marcada = marca->data(Qt::CheckStateRole).toInt() == Qt::Checked;
        const bool nova = modo == 0 ? true : modo == 1 ? false : !marcada;
        marca->setData(nova ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
    }
    marcaEdicao();
    const int aba = abaAtual();
    if (aba >= 1 && aba <= 4)
        abas[size_t(aba - 1)].grade->setCurrentIndex(cdsPadrao->index(0, 0));
}

// --- columns ---------------------------------------------------------------------------------

void TfrmDetalhesRelatorio::carregaColunas()
{
    tlbListaDisponivel->clear();
    tlbListaDisponivel->addItems(reports::InformacoesDisponiveis(leituraDetalhes(), iidRelatorio, edtPesquisa->text()));
    tlbListaDisponivel->setCurrentRow(tlbListaDisponivel->count() > 0 ? 0 : -1);
    tlbListaSelecionada->clear();
    tlbListaSelecionada->addItems(reports::InformacoesSelecionadas(leituraDetalhes(), iidRelatorio));
    tlbListaSelecionada->setCurrentRow(tlbListaSelecionada->count() > 0 ? 0 : -1);
    colunasEditadas_ = false;
    ajustaBotoesColunas();
}

void TfrmDetalhesRelatorio::ajustaBotoesColunas()
{
    const bool disponiveis = tlbListaDisponivel->count() > 0;
    const bool selecionadas = tlbListaSelecionada->count() > 0;
    btnIncluirColuna->setEnabled(disponiveis);
    btnIncluirTodas->setEnabled(disponiveis);
    btnExcluirColuna->setEnabled(selecionadas);
    btnExcluirTodas->setEnabled(selecionadas);
}

void TfrmDetalhesRelatorio::gravaColunas()
{
    QStringList colunas;
    for (int i = 0; i < tlbListaSelecionada->count(); ++i)
        colunas << tlbListaSelecionada->item(i)->text();
    mostraProgresso(int(colunas.size()));
    struct Fim {
        TfrmDetalhesRelatorio* f;
        ~Fim() { f->escondeProgresso(); }
    } fim{this};
    reports::GravaColunas(bancoDetalhes(), iidRelatorio, colunas, chkNaoTotalizar->isChecked());
    colunasEditadas_ = false;
    btnSalvar->setEnabled(false);
    btnCancelar->setEnabled(false);
    atualizaModelo();
}

void TfrmDetalhesRelatorio::IncluiColuna()
{
    QListWidgetItem* item = tlbListaDisponivel->currentItem();
    if (!item)
        return;
    it_iIndexListaIncluirDeletar = tlbListaDisponivel->currentRow();
    tlbListaSelecionada->addItem(tlbListaDisponivel->takeItem(it_iIndexListaIncluirDeletar));
    if (tlbListaDisponivel->count() > 0)
        tlbListaDisponivel->setCurrentRow(std::min(it_iIndexListaIncluirDeletar, tlbListaDisponivel->count() - 1));
    tlbListaSelecionada->setCurrentRow(tlbListaSelecionada->count() - 1);
    ajustaBotoesColunas();
    gravaColunas();
}

void TfrmDetalhesRelatorio::ExcluiColuna()
{
    QListWidgetItem* item = tlbListaSelecionada->currentItem();
    if (!item)
        return;
    it_iIndexListaIncluirDeletar = tlbListaSelecionada->currentRow();
    tlbListaDisponivel->addItem(tlbListaSelecionada->takeItem(it_iIndexListaIncluirDeletar));
    if (tlbListaSelecionada->count() > 0)
        tlbListaSelecionada->setCurrentRow(std::min(it_iIndexListaIncluirDeletar, tlbListaSelecionada->count() - 1));
    tlbListaDisponivel->setCurrentRow(tlbListaDisponivel->count() - 1);
    ajustaBotoesColunas();
    gravaColunas();
}

void TfrmDetalhesRelatorio::IncluiTodasColunas()
{
    while (tlbListaDisponivel->count() > 0)
        tlbListaSelecionada->addItem(tlbListaDisponivel->takeItem(0));
    tlbListaSelecionada->setCurrentRow(tlbListaSelecionada->count() > 0 ? 0 : -1);
    ajustaBotoesColunas();
    gravaColunas();
}

void TfrmDetalhesRelatorio::ExcluiTodasColunas()
{
    while (tlbListaSelecionada->count() > 0)
        tlbListaDisponivel->addItem(tlbListaSelecionada->takeItem(0));
    tlbListaDisponivel->setCurrentRow(tlbListaDisponivel->count() > 0 ? 0 : -1);
    ajustaBotoesColunas();
    gravaColunas();
}

void TfrmDetalhesRelatorio::MoveColuna(int direcao)
{
    QStringList colunas;
    for (int i = 0; i < tlbListaSelecionada->count(); ++i)
        colunas << tlbListaSelecionada->item(i)->text();
    const int atual = tlbListaSelecionada->currentRow();
    if (!reports::MoveColuna(colunas, atual, direcao))
        return;
    QListWidgetItem* item = tlbListaSelecionada->takeItem(atual);
    tlbListaSelecionada->insertItem(atual + (direcao < 0 ? -1 : 1), item);
    tlbListaSelecionada->setCurrentItem(item);
    gravaColunas();
}

void TfrmDetalhesRelatorio::Pesquisa()
{
    tlbListaDisponivel->clear();
    tlbListaDisponivel->addItems(reports::InformacoesDisponiveis(leituraDetalhes(), iidRelatorio, edtPesquisa->text()));
    tlbListaDisponivel->setCurrentRow(tlbListaDisponivel->count() > 0 ? 0 : -1);
    ajustaBotoesColunas();
}

void TfrmDetalhesRelatorio::CancelaPesquisa()
{
    edtPesquisa->clear();
    Pesquisa();
}

// --- sort keys -------------------------------------------------------------------------------

void TfrmDetalhesRelatorio::carregaOrdem()
{
    carregando_ = true;
    cdsOrdem->removeRows(0, cdsOrdem->rowCount());
    for (const reports::LinhaOrdem& l : reports::LinhasOrdem(leituraDetalhes(), iidRelatorio)) {
        auto* informacao = new QStandardItem(l.informacao);
        informacao->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        informacao->setData(l.campo, kPapelId);
        auto* prioridade = new QStandardItem;
        prioridade->setData(l.prioridade, Qt::EditRole);
        prioridade->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
        auto* decrescente = new QStandardItem;
        decrescente->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        decrescente->setData(l.decrescente ? Qt::Checked : Qt::Unchecked, Qt::CheckStateRole);
        cdsOrdem->appendRow({informacao, prioridade, decrescente});
    }
    carregando_ = false;
    ordemEditada_ = false;
    grdOrdem->resizeColumnToContents(2);
    grdOrdem->setCurrentIndex(cdsOrdem->index(0, 1));
}

std::vector<reports::LinhaOrdem> TfrmDetalhesRelatorio::linhasOrdem() const
{
    std::vector<reports::LinhaOrdem> linhas;
    for (int r = 0; r < cdsOrdem->rowCount(); ++r) {
        reports::LinhaOrdem l;
        l.campo = cdsOrdem->item(r, 0)->data(kPapelId).toInt();
        l.informacao = cdsOrdem->item(r, 0)->text();
        l.prioridade = cdsOrdem->item(r, 1)->data(Qt::EditRole).toInt();
        l.decrescente = cdsOrdem->item(r, 2)->data(Qt::CheckStateRole).toInt() == Qt::Checked;
        linhas.push_back(l);
    }
    return linhas;
}

void TfrmDetalhesRelatorio::AlternaDecrescente(int linha)
{
    QStandardItem* marca = cdsOrdem->item(linha, 2);
    if (!marca)
        return;
    const bool marcada = marca->data(Qt::CheckStateRole).toInt() == Qt::Checked;
    marca->setData(marcada ? Qt::Unchecked : Qt::Checked, Qt::CheckStateRole);
    ordemEditada_ = true;
}

// --- helpers ---------------------------------------------------------------------------------

bool TfrmDetalhesRelatorio::eventFilter(QObject* watched, QEvent* event)
{
    // Space marks the current row's check cell, as a click on it does.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        if (watched == grdOrdem && grdOrdem->currentIndex().isValid() && grdOrdem->currentIndex().column() != 1) {
            AlternaDecrescente(grdOrdem->currentIndex().row());
            return true;
        }
        for (AbaFiltro& a : abas)
            if (watched == a.grade && a.grade->currentIndex().isValid()) {
                AlternaOpcao(a.grade->currentIndex().row());
                return true;
            }
    }
    return TfrmFormPadrao::eventFilter(watched, event);
}

void TfrmDetalhesRelatorio::mostraProgresso(int maximo)
{
    pbProgresso->setRange(0, std::max(maximo, 1));
    pbProgresso->setValue(0);
    lblAguarde->setVisible(true);
    pbProgresso->setVisible(true);
}

void TfrmDetalhesRelatorio::escondeProgresso()
{
    pbProgresso->setValue(pbProgresso->maximum());
    lblAguarde->setVisible(false);
    pbProgresso->setVisible(false);
}

void TfrmDetalhesRelatorio::atualizaModelo()
{
    // The models register shows the flags this screen wrote.
    if (!DmDezeridi)
        return;
    platform::db::DataSet& ds = DmDezeridi->IBQ_TabelaRelatorio;
    if (ds.active() && !ds.isEmpty() && !editando(ds) && !ds.updatesPending() && inteiro(ds, "ID_RELATORIO") == iidRelatorio)
        ds.refreshRecord();
}
