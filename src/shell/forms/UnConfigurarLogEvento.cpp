/*
 * Lets the user pick a logged table and switch its events and fields on or off. Choosing a table
 * builds one statement for each grid. The two statements are kept and run again after each change,
 * so a flag on screen is read back from the database instead of being flipped in the grid. A click
 * on a column header replaces the order inside the kept statement, and later refills keep that
 * order until lkTabelaChange builds the statements anew. The grid handlers therefore depend on a
 * table having been chosen first.
 */
#include "shell/forms/UnConfigurarLogEvento.h"

#include "shared/MainConnection.h"
#include "shared/UnFuncoes.h"
#include "shell/UnConfigurarLogEvento.h"
#include "shell/forms/Application.h"

#include <QComboBox>
#include <algorithm>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>

namespace {

// Column 0 is the flag, column 1 the name; the key travels in the row's data.
QTableWidget* novaGrade(const QString& nome, const QString& titulo, QWidget* pai)
{
    auto* g = new QTableWidget(0, 2, pai);
    g->setObjectName(nome);
    g->setHorizontalHeaderLabels({QStringLiteral("Log Ativo"), titulo});
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    // By default a double click would open the cell's editor. With no edit triggers it only
    // reaches cellDoubleClicked, which the form uses to toggle the row.
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->verticalHeader()->hide();
    g->horizontalHeader()->setStretchLastSection(true);
    return g;
}

}  // namespace

TfrmConfigurarLogEvento::TfrmConfigurarLogEvento(QWidget* parent) : TfrmParametroProcessamento(parent)
{
    setObjectName(QStringLiteral("frmConfigurarLogEvento"));
    setWindowTitle(QStringLiteral("Configurar Log de Eventos"));
    btnConfirmar->hide();

    auto* grade = new QGridLayout(areaParametros());
    grade->addWidget(new QLabel(QStringLiteral("Tabela"), areaParametros()), 0, 0);
    lkTabela = new QComboBox(areaParametros());
    lkTabela->setObjectName(QStringLiteral("lkTabela"));
    grade->addWidget(lkTabela, 0, 1);
    lblObservacao = new QLabel(QStringLiteral("Use o duplo-clique para ativar/desativar as opções abaixo.\n\n"
                                              "IMPORTANTE: Para que os campos sejam monitorados precisa estar ativo o evento "
                                              "Alteração no Campo."),
                               areaParametros());
    lblObservacao->setWordWrap(true);
    grade->addWidget(lblObservacao, 1, 0, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Eventos da Tabela"), areaParametros()), 2, 0, 1, 2);
    dbGridEventoTabela = novaGrade(QStringLiteral("dbGridEventoTabela"), QStringLiteral("Evento"), areaParametros());
    grade->addWidget(dbGridEventoTabela, 3, 0, 1, 2);
    grade->addWidget(new QLabel(QStringLiteral("Campos Monitorados"), areaParametros()), 4, 0, 1, 2);
    dbGridCampoTabela = novaGrade(QStringLiteral("dbGridCampoTabela"), QStringLiteral("Campo"), areaParametros());
    grade->addWidget(dbGridCampoTabela, 5, 0, 1, 2);
    btnMarcarTodosCampos = new QPushButton(QStringLiteral("&Marcar Todos os Campos"), areaParametros());
    btnMarcarTodosCampos->setObjectName(QStringLiteral("btnMarcarTodosCampos"));
    btnDesmarcarTodosCampo = new QPushButton(QStringLiteral("&Desmarcar Todos os Campos"), areaParametros());
    btnDesmarcarTodosCampo->setObjectName(QStringLiteral("btnDesmarcarTodosCampo"));
    grade->addWidget(btnMarcarTodosCampos, 6, 0);
    grade->addWidget(btnDesmarcarTodosCampo, 6, 1);

    // Does not fire while abreTabelas reloads the list, because that method blocks the combo's
    // signals; the grids thus stay empty until a table is chosen.
    connect(lkTabela, &QComboBox::currentIndexChanged, this, [this] { shell::runGuarded([this] { lkTabelaChange(); }); });
    connect(dbGridEventoTabela, &QTableWidget::cellDoubleClicked, this,
            [this] { shell::runGuarded([this] { dbGridEventoTabelaDblClick(); }); });
    connect(dbGridCampoTabela, &QTableWidget::cellDoubleClicked, this,
            [this] { shell::runGuarded([this] { dbGridCampoTabelaDblClick(); }); });
    connect(dbGridEventoTabela->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { shell::runGuarded([this, c] { dbGridEventoTabelaTitleClick(c); }); });
    connect(dbGridCampoTabela->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int c) { shell::runGuarded([this, c] { dbGridCampoTabelaTitleClick(c); }); });
    connect(btnMarcarTodosCampos, &QPushButton::clicked, this, [this] { shell::runGuarded([this] { btnMarcarTodosCamposClick(); }); });
    connect(btnDesmarcarTodosCampo, &QPushButton::clicked, this,
            [this] { shell::runGuarded([this] { btnDesmarcarTodosCampoClick(); }); });

    resize(520, 520);
    abreTabelas();
}

void TfrmConfigurarLogEvento::FormActivate()
{
    TfrmParametroProcessamento::FormActivate();
    abreTabelas();
}

// Reloads the table list and keeps the chosen table by its key, not by its position. If key 12
// stood at index 3 and a new table now sorts before it, findData(12) gives 4 and the same table
// stays chosen.
void TfrmConfigurarLogEvento::abreTabelas()
{
    // Must be read before clear(), which drops the current item and its data. It is an invalid
    // QVariant when nothing is chosen.
    const QVariant atual = lkTabela->currentData();
    // Filling an empty combo makes its first item current, which would run lkTabelaChange for a
    // table nobody chose. The blocker lasts to the end of the method, so it also covers the final
    // setCurrentIndex.
    QSignalBlocker bloqueio(lkTabela);
    lkTabela->clear();
    auto& c = shared::mainConnection();
    Query q(&c.IBDezeridi, &c.IBT_Gen);
    AbreConsulta(q, shell::SqlListaTabelasLog());
    for (; !q.eof(); q.next())
        lkTabela->addItem(q.field(1).asString(), q.field(0).asInteger());
    // With no earlier choice the index goes back to -1, undoing the automatic selection of the
    // first item.
    lkTabela->setCurrentIndex(atual.isValid() ? lkTabela->findData(atual) : -1);
}

// Gives 0 when no table is chosen, since an invalid QVariant converts to 0; the callers test
// currentIndex() first.
int TfrmConfigurarLogEvento::tabelaAtual() const { return lkTabela->currentData().toInt(); }

// Serves both grids: the grid passed in decides which columns are read, so the statement must be
// the one for that grid. Rows are rebuilt from nothing, and item pointers taken before the call
// are no longer valid after it.
void TfrmConfigurarLogEvento::preenche(QTableWidget* grid, const QString& sql)
{
    it_sSql = sql;
    const bool eventos = grid == dbGridEventoTabela;
    // Taken before the rows are removed, because emptying the grid loses the current row. A grid
    // without one reports -1, which becomes 0.
    const int linhaAtual = std::max(0, grid->currentRow());
    auto& c = shared::mainConnection();
    Query q(&c.IBDezeridi, &c.IBT_Gen);
    AbreConsulta(q, sql);
    grid->setRowCount(0);
    for (; !q.eof(); q.next()) {
        const int r = grid->rowCount();
        grid->insertRow(r);
        auto* flag = new QTableWidgetItem;
        const QString valor = q.fieldByName(eventos ? QStringLiteral("ST_LOG_ATIVO") : QStringLiteral("ST_REGISTRAR_ALTERACAO")).asString();
        // Anything but exactly "S", an empty value included, shows as unchecked.
        flag->setCheckState(valor == QLatin1String("S") ? Qt::Checked : Qt::Unchecked);
        // ItemIsUserCheckable is left out on purpose of these flags: a click on the box cannot
        // change it, so the box shows what the query returned.
        flag->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        // The double-click handlers read the key back from column 0 under this same role; moving
        // it to another column or role would break them.
        flag->setData(Qt::UserRole,
                      q.fieldByName(eventos ? QStringLiteral("ID_LOG_EVENTO") : QStringLiteral("ID_LOG_CAMPO")).asInteger());
        grid->setItem(r, 0, flag);
        grid->setItem(r, 1, new QTableWidgetItem(q.fieldByName(eventos ? QStringLiteral("NM_EVENTO") : QStringLiteral("DS_CAMPO")).asString()));
    }
    // Puts the user back on the same row, or on the last one if the list got shorter: row 7 with 5
    // rows left gives min(7, 4) = 4. An empty result leaves no current row, which the double-click
    // handlers check for.
    if (grid->rowCount() > 0)
        grid->setCurrentCell(std::min(linhaAtual, grid->rowCount() - 1), 0);
}

void TfrmConfigurarLogEvento::lkTabelaChange()
{
    if (lkTabela->currentIndex() < 0)
        return;
    // Both statements are replaced together, so the two grids describe the same table. An order
    // chosen by a header click on the previous table is dropped here.
    sqlEventos_ = shell::SqlEventosTabela(tabelaAtual());
    sqlCampos_ = shell::SqlCamposTabela(tabelaAtual());
    preenche(dbGridEventoTabela, sqlEventos_);
    preenche(dbGridCampoTabela, sqlCampos_);
}

// Toggles the current row's event by its key, then runs the kept statement again. The refill keeps
// the row position, so when the list is ordered by the flag, another event may be under the
// selection afterwards.
void TfrmConfigurarLogEvento::dbGridEventoTabelaDblClick()
{
    const int r = dbGridEventoTabela->currentRow();
    if (r < 0)
        return;
    shell::AlternaEventoAtivo(dbGridEventoTabela->item(r, 0)->data(Qt::UserRole).toInt());
    preenche(dbGridEventoTabela, sqlEventos_);
}

// Same path as the event grid, with the field's key and the field statement; the event grid is not
// reloaded.
void TfrmConfigurarLogEvento::dbGridCampoTabelaDblClick()
{
    const int r = dbGridCampoTabela->currentRow();
    if (r < 0)
        return;
    shell::AlternaRegistroCampo(dbGridCampoTabela->item(r, 0)->data(Qt::UserRole).toInt());
    preenche(dbGridCampoTabela, sqlCampos_);
}

// Works on the whole table in one call, whatever row is selected, and needs a chosen table because
// tabelaAtual() would otherwise pass 0.
void TfrmConfigurarLogEvento::btnMarcarTodosCamposClick()
{
    if (lkTabela->currentIndex() < 0)
        return;
    shell::MarcaTodosCampos(tabelaAtual(), true);
    preenche(dbGridCampoTabela, sqlCampos_);
    // preenche has just restored the former row; after a change to the whole list the selection
    // goes to the top instead.
    if (dbGridCampoTabela->rowCount() > 0)
        dbGridCampoTabela->setCurrentCell(0, 0);
}

void TfrmConfigurarLogEvento::btnDesmarcarTodosCampoClick()
{
    if (lkTabela->currentIndex() < 0)
        return;
    shell::MarcaTodosCampos(tabelaAtual(), false);
    preenche(dbGridCampoTabela, sqlCampos_);
    if (dbGridCampoTabela->rowCount() > 0)
        dbGridCampoTabela->setCurrentCell(0, 0);
}

// Column 0 orders by the flag and column 1 by the name. The order goes into the statement, not
// into the grid, so it survives the refill after each toggle. Before a table is chosen the
// statement is empty and the click does nothing.
void TfrmConfigurarLogEvento::dbGridEventoTabelaTitleClick(int coluna)
{
    if (sqlEventos_.isEmpty())
        return;
    sqlEventos_ = shell::TrocaOrdenacao(sqlEventos_, shell::OrdemEventos(coluna == 0 ? QStringLiteral("ST_LOG_ATIVO") : QStringLiteral("NM_EVENTO")));
    preenche(dbGridEventoTabela, sqlEventos_);
}

// The kept field statement is rewritten in the same way, independently of the order in the event
// grid.
void TfrmConfigurarLogEvento::dbGridCampoTabelaTitleClick(int coluna)
{
    if (sqlCampos_.isEmpty())
        return;
    sqlCampos_ = shell::TrocaOrdenacao(sqlCampos_,
                                       shell::OrdemCampos(coluna == 0 ? QStringLiteral("ST_REGISTRAR_ALTERACAO") : QStringLiteral("DS_CAMPO")));
    preenche(dbGridCampoTabela, sqlCampos_);
}
