/*
 * Builds the registers for cost groups, cost centres and apportionment types over datasets of
 * dmFinanceiro, leaving the editing of the main record to the shared base. The apportionment
 * screen adds a second level: the percentage lines of the current type, held in linhas_ and
 * mirrored in a grid. Moving to another record reloads those lines; picking a centre or typing a
 * percentage sets editando_, and a save or delete writes one line and then reloads all of them.
 * The grid must keep the order of linhas_, because a grid row number is used directly as an index
 * into that vector.
 */
#include "finance/forms/UnCadastrosCentroCusto.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"
#include "shared/MainConnection.h"
#include "shell/forms/Application.h"
#include "shell/forms/FormRegistry.h"

#include <QComboBox>
#include <QGroupBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

using platform::Decimal;

namespace {

// Lists and percentage lines are read through the main connection's own transaction, returned by
// reference so that no second one is opened here.
platform::db::Transaction& ccTransacao() { return shared::mainConnection().IBTransaction; }

}  // namespace

// --- cost groups --------------------------------------------------------------------------------

TfrmCadastroGruposCusto::TfrmCadastroGruposCusto(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmCadastroGruposCusto"), QStringLiteral("Grupos de Custo"))
{
    // With no data module the page is still built, and NomeDataSet is simply not set here.
    if (dmFinanceiro)
        NomeDataSet = &dmFinanceiro->IBQ_GrupoCusto;
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    campo(p, "NM_GRUPO_CUSTO", QStringLiteral("Nome do Grupo de Custo:"));
    titulo("ID_GRUPO_CUSTO", QStringLiteral("Código"));
    titulo("NM_GRUPO_CUSTO", QStringLiteral("Nome do Grupo de Custo"));
    resize(620, 260);
}

// --- cost centres -------------------------------------------------------------------------------

TfrmCadastroCentroCusto::TfrmCadastroCentroCusto(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmCadastroCentroCusto"), QStringLiteral("Centros de Custo"))
{
    if (dmFinanceiro)
        NomeDataSet = &dmFinanceiro->IBQ_CentroCusto;
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    campo(p, "NM_CENTRO_CUSTO", QStringLiteral("Nome do Centro de Custo:"));
    lista(p, "ID_GRUPO_CUSTO", QStringLiteral("Grupo de Custo:"), QStringLiteral("gruposCusto"));
    campo(p, "CD_CENTRO_CUSTO", QStringLiteral("Código Contábil:"), true);
    auto* novoGrupo = new QPushButton(QStringLiteral("Incluir novo Grupo de Custo"), p);
    novoGrupo->setObjectName(QStringLiteral("btnIncluirGrupoCusto"));
    linha(p, novoGrupo, 1);
    // The screen is found by name, so this text must equal the one registered in
    // installCadastrosCentroCusto. A group added there reaches the combo when FormActivate refills
    // the lists.
    connect(novoGrupo, &QPushButton::clicked, this, [this] { abreTela(QStringLiteral("TfrmCadastroGruposCusto")); });
    titulo("ID_CENTRO_CUSTO", QStringLiteral("Código"));
    titulo("NM_CENTRO_CUSTO", QStringLiteral("Nome do Centro de Custo"));
    titulo("ID_GRUPO_CUSTO", QStringLiteral("Grupo de Custo"));
    titulo("CD_CENTRO_CUSTO", QStringLiteral("Código Contábil"));
    resize(680, 300);
}

// The lists are filled before the base show, so the group combo already has entries when the base
// brings up the record.
void TfrmCadastroCentroCusto::FormShow()
{
    encheListas();
    TfrmCadastroFinanceiro::FormShow();
}

// Coming back to the screen refills the lists to pick up new groups, but not during an edit, where
// rebuilding the combo could disturb a choice not yet saved.
void TfrmCadastroCentroCusto::FormActivate()
{
    TfrmCadastroFinanceiro::FormActivate();
    if (NomeDataSet && !editando(*NomeDataSet))
        encheListas();
}

// --- apportionment types ------------------------------------------------------------------------

TfrmCadastroTpRateio::TfrmCadastroTpRateio(QWidget* parent)
    : TfrmCadastroFinanceiro(parent, QStringLiteral("frmCadastroTpRateio"), QStringLiteral("Tipos de Rateio"))
{
    if (dmFinanceiro)
        NomeDataSet = &dmFinanceiro->IBQ_tp_Rateio;
    QWidget* p = pagina(QStringLiteral("1. Dados Gerais"), "TabSheet1");
    campo(p, "DS_TP_RATEIO", QStringLiteral("Nome do Tipo de Rateio:"));
    auto* caixa = new QGroupBox(QStringLiteral("Porcentagens dos Centros de Custo"), p);
    caixa->setObjectName(QStringLiteral("gbPorcentagens"));
    auto* g = new QGridLayout(caixa);
    lkCentroCustoTipo = new QComboBox(caixa);
    lkCentroCustoTipo->setObjectName(QStringLiteral("lkCentroCustoTipo"));
    lkCentroCustoTipo->setMinimumContentsLength(30);
    edPercentualTipo = new QLineEdit(caixa);
    edPercentualTipo->setObjectName(QStringLiteral("edPercentualTipo"));
    edPercentualTipo->setMinimumWidth(90);
    auto* l1 = new QLabel(QStringLiteral("Centro de Custo:"), caixa);
    l1->setBuddy(lkCentroCustoTipo);
    auto* l2 = new QLabel(QStringLiteral("% do Centro de Custo:"), caixa);
    l2->setBuddy(edPercentualTipo);
    g->addWidget(l1, 0, 0);
    g->addWidget(lkCentroCustoTipo, 0, 1);
    g->addWidget(l2, 1, 0);
    g->addWidget(edPercentualTipo, 1, 1);
    gradeCentros = new QTableWidget(0, 2, caixa);
    gradeCentros->setObjectName(QStringLiteral("gradeCentros"));
    gradeCentros->setHorizontalHeaderLabels({QStringLiteral("Centro de Custo"), QStringLiteral("Porcentagem")});
    // Cells are not editable in place; a line changes only through the combo and the percentage
    // field, which is what keeps editando_ accurate.
    gradeCentros->setEditTriggers(QAbstractItemView::NoEditTriggers);
    gradeCentros->setSelectionBehavior(QAbstractItemView::SelectRows);
    gradeCentros->setSelectionMode(QAbstractItemView::SingleSelection);
    gradeCentros->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    gradeCentros->setMinimumHeight(150);
    g->addWidget(gradeCentros, 2, 0, 1, 2);
    auto* botoes = new QHBoxLayout;
    btnIncluir1 = new QPushButton(QStringLiteral("Incluir (1)"), caixa);
    btnIncluir1->setObjectName(QStringLiteral("btnIncluir1"));
    btnSalvar1 = new QPushButton(QStringLiteral("Salvar (1)"), caixa);
    btnSalvar1->setObjectName(QStringLiteral("btnSalvar1"));
    btnExcluir1 = new QPushButton(QStringLiteral("Excluir (1)"), caixa);
    btnExcluir1->setObjectName(QStringLiteral("btnExcluir1"));
    for (QPushButton* b : {btnIncluir1, btnSalvar1, btnExcluir1})
        botoes->addWidget(b);
    botoes->addStretch(1);
    auto* lt = new QLabel(QStringLiteral("Porcentagem Total:"), caixa);
    lblTotalTipo = new QLabel(caixa);
    lblTotalTipo->setObjectName(QStringLiteral("lblTotalTipo"));
    lblTotalTipo->setMinimumWidth(70);
    botoes->addWidget(lt);
    botoes->addWidget(lblTotalTipo);
    g->addLayout(botoes, 3, 0, 1, 2);
    linha(p, caixa, 0, 4);
    titulo("ID_TP_RATEIO", QStringLiteral("Código"));
    titulo("DS_TP_RATEIO", QStringLiteral("Nome do Tipo de Rateio"));

    connect(gradeCentros, &QTableWidget::currentCellChanged, this, [this](int linha) {
        // Qt reports row -1 when no cell is current, and the size test keeps the index inside
        // linhas_. During an edit the move is ignored, so the typed values and the id in linha_
        // stay together.
        if (linha >= 0 && size_t(linha) < linhas_.size() && !editando_) {
            linha_ = linhas_[size_t(linha)].id;
            const int i = lkCentroCustoTipo->findData(linhas_[size_t(linha)].idCentroCusto);
            // A centre that is not in the list falls back to entry 0, the blank one added first by
            // carregaCentros.
            lkCentroCustoTipo->setCurrentIndex(i < 0 ? 0 : i);
            edPercentualTipo->setText(linhas_[size_t(linha)].percentual.toBrazilian(2, true));
        }
    });
    // activated, like textEdited below, fires only on user action. The code can therefore fill
    // both fields with setCurrentIndex and setText without marking the line as edited.
    connect(lkCentroCustoTipo, &QComboBox::activated, this, [this] {
        editando_ = true;
        habilita();
    });
    connect(edPercentualTipo, &QLineEdit::textEdited, this, [this] {
        editando_ = true;
        habilita();
    });
    connect(btnIncluir1, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnIncluir1Click(); }); });
    connect(btnSalvar1, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnSalvar1Click(); }); });
    connect(btnExcluir1, &QPushButton::clicked, this, [this] { shell::runGuarded([&] { btnExcluir1Click(); }); });
    connect(dsPadrao, &platform::db::DataSource::dataChanged, this, [this](int coluna) {
        // Only a negative column reloads the lines. A notice for a single field, such as the
        // type's name, must not, because the reload would throw away a line being typed.
        if (coluna < 0)
            shell::runGuarded([&] { carregaCentros(); });
    });
    resize(720, 480);
}

// Gives 0 when there is no type that could own lines: no dataset, a closed or empty one, or a
// record still being inserted. The rest of the class treats 0 as "no type".
int TfrmCadastroTpRateio::tipoAtual() const
{
    if (!NomeDataSet || !NomeDataSet->active() || NomeDataSet->isEmpty() || NomeDataSet->state() == platform::db::DataSetState::Insert)
        return 0;
    return inteiro(*NomeDataSet, "ID_TP_RATEIO");
}

void TfrmCadastroTpRateio::FormShow()
{
    TfrmCadastroFinanceiro::FormShow();
    carregaCentros();
}

// An unfinished line survives a switch to another screen and back, since the reload is skipped
// while editando_ is set.
void TfrmCadastroTpRateio::FormActivate()
{
    TfrmCadastroFinanceiro::FormActivate();
    if (!editando_)
        carregaCentros();
}

// Rebuilds combo, vector, grid, total and buttons from the database and drops any pending line
// edit. Callers with something to keep must save it or test editando_ first.
void TfrmCadastroTpRateio::carregaCentros()
{
    tipo_ = tipoAtual();
    lkCentroCustoTipo->clear();
    lkCentroCustoTipo->addItem(QString(), QVariant());
    for (const finance::ItemEscolha& i : finance::itensLista(ccTransacao(), QStringLiteral("centrosCusto")))
        lkCentroCustoTipo->addItem(i.texto, i.chave);
    linhas_ = tipo_ == 0 ? std::vector<finance::LinhaTipoRateio>() : finance::LinhasTipoRateio(ccTransacao(), tipo_);
    // Signals are held while rows are replaced, so the row handler does not run against a
    // half-built grid; the earlier blocking state is put back afterwards.
    const bool b = gradeCentros->blockSignals(true);
    gradeCentros->setRowCount(int(linhas_.size()));
    for (size_t i = 0; i < linhas_.size(); ++i) {
        gradeCentros->setItem(int(i), 0, new QTableWidgetItem(linhas_[i].nomeCentroCusto));
        auto* p = new QTableWidgetItem(linhas_[i].percentual.toBrazilian(2, true));
        p->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        gradeCentros->setItem(int(i), 1, p);
    }
    gradeCentros->blockSignals(b);
    const Decimal total = finance::totalLinhasTipo(linhas_);
    lblTotalTipo->setText(total.toBrazilian(2, false));
    // Blue needs exactly 100: a total of 60 + 40 is blue, while 99.99 or 100.01 is red.
    lblTotalTipo->setStyleSheet(total == Decimal(100) ? QStringLiteral("color: blue;") : QStringLiteral("color: red;"));
    // Cleared before a cell is selected below, because the row handler does nothing while this
    // flag is set.
    editando_ = false;
    linha_ = 0;
    lkCentroCustoTipo->setCurrentIndex(0);
    edPercentualTipo->clear();
    if (!linhas_.empty())
        gradeCentros->setCurrentCell(0, 0);
    habilita();
}

// Buttons follow tipo_, editando_ and linhas_. With a type of two lines and no edit, Incluir and
// Excluir are on and Salvar is off; after a keystroke Salvar turns on and Incluir off. Call it
// after changing any of the three.
void TfrmCadastroTpRateio::habilita()
{
    const bool comTipo = tipo_ != 0;
    btnSalvar1->setEnabled(comTipo && editando_);
    btnIncluir1->setEnabled(comTipo && !editando_);
    btnExcluir1->setEnabled(comTipo && !linhas_.empty());
    lkCentroCustoTipo->setEnabled(comTipo);
    edPercentualTipo->setEnabled(comTipo);
}

// Only prepares the fields: linha_ 0 marks a new line, and nothing is written until
// btnSalvar1Click. editando_ is set by hand because filling the fields from code raises neither of
// the user signals.
void TfrmCadastroTpRateio::btnIncluir1Click()
{
    if (tipo_ == 0)
        return;
    // The suggestion is worked out from the line count and the total already assigned, and can be
    // overtyped.
    const Decimal proposta = finance::propostaPercentualTipo(tipo_, int(linhas_.size()), finance::totalLinhasTipo(linhas_));
    linha_ = 0;
    editando_ = true;
    lkCentroCustoTipo->setCurrentIndex(0);
    edPercentualTipo->setText(proposta.toBrazilian(2, true));
    lkCentroCustoTipo->setFocus();
    habilita();
}

void TfrmCadastroTpRateio::btnSalvar1Click()
{
    if (!editando_ || tipo_ == 0)
        return;
    finance::LinhaTipoRateio l;
    l.id = linha_;
    // The blank entry carries an empty QVariant, which toInt turns into 0, so a line with no
    // centre chosen goes to GravaLinhaTipoRateio with idCentroCusto 0.
    l.idCentroCusto = lkCentroCustoTipo->currentData().toInt();
    const auto po = Decimal::parseBrazilian(edPercentualTipo->text().trimmed());
    // po is dereferenced right after this, so the code depends on refuse not returning. The reload
    // is then not reached either, and the typed text stays in the field.
    if (!po)
        platform::ui::refuse(QStringLiteral("Informe a % do Centro de Custo."));
    l.percentual = *po;
    finance::GravaLinhaTipoRateio(tipo_, l);
    carregaCentros();
}

void TfrmCadastroTpRateio::btnExcluir1Click()
{
    if (editando_)
        btnSalvar1Click();
    const int atual = gradeCentros->currentRow();
    // currentRow is -1 when nothing is selected, for instance in a type without lines.
    if (atual < 0 || size_t(atual) >= linhas_.size())
        return;
    finance::ExcluiLinhaTipoRateio(linhas_[size_t(atual)].id);
    carregaCentros();
}

namespace finance::forms {

// The registered texts are the keys by which screens are opened, so renaming one means changing
// each abreTela call that uses it.
void installCadastrosCentroCusto()
{
    shell::registerForm(QStringLiteral("TfrmCadastroGruposCusto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroGruposCusto(parent); });
    shell::registerForm(QStringLiteral("TfrmCadastroCentroCusto"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroCentroCusto(parent); });
    shell::registerForm(QStringLiteral("TfrmCadastroTpRateio"),
                        [](QWidget* parent) -> QWidget* { return new TfrmCadastroTpRateio(parent); });
}

}  // namespace finance::forms
