#pragma once

#include <QDate>
#include <QSet>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

// The definition of a spreadsheet model: its columns, sort keys and filter
// values, as the configuration screen loads and saves them. Readers run on
// the transaction given; every save is one unit of work in a transaction of
// its own on the database, so a failure half-way leaves the saved
// definition as it was. Texts the user typed or chose (search text,
// captions, state codes) reach SQL as parameters; the only names taken
// into a statement are catalogue column names that pass
// NomeColunaCatalogoRelatorio.

namespace platform::db {
class Database;
class Transaction;
}  // namespace platform::db

namespace reports {

// --- columns ------------------------------------------------------------------

// The catalogue captions the model does not show yet, by caption; with a
// search text (blanks alone count as none), only those that contain it in
// any letter case, "%" and "_" taken as themselves.
QStringList InformacoesDisponiveis(platform::db::Transaction& tr, int idRelatorio, const QString& pesquisa);
// The model's columns in sheet order.
QStringList InformacoesSelecionadas(platform::db::Transaction& tr, int idRelatorio);
// The model's "no totals" flag ("S").
bool NaoTotalizaRelatorio(platform::db::Transaction& tr, int idRelatorio);

// Saves the columns as a whole, numbered 1 to n in the order given, with the
// "no totals" flag, and drops the sort keys of columns the model no longer
// shows. A caption the catalogue does not hold refuses the save (nothing
// written).
void GravaColunas(platform::db::Database& database, int idRelatorio, const QStringList& colunas, bool naoTotalizar);

// Moves the item at `indice` one place up (-1) or down (+1); false (nothing
// moved) when the list has fewer than two items or there is no neighbour.
bool MoveColuna(QStringList& colunas, int indice, int direcao);

// --- sort keys ----------------------------------------------------------------

struct LinhaOrdem {
    int campo = 0;
    QString informacao;  // the caption, up to 90 characters
    int prioridade = 0;  // 0: no sort key
    bool decrescente = false;
};
// One row per column of the model, in column order, with its sort key.
std::vector<LinhaOrdem> LinhasOrdem(platform::db::Transaction& tr, int idRelatorio);
// Saves the sort keys as a whole: a row of priority above 0 is stored as
// typed (gaps and repeats included), the others not.
void GravaOrdem(platform::db::Database& database, int idRelatorio, const std::vector<LinhaOrdem>& linhas);

// --- filters ------------------------------------------------------------------

// The filters of a tab (1 clients, 2 products, 3 sellers, 4 operation
// types) in their order, each with whether the model has values saved for it.
struct FiltroAba {
    int id = 0;
    int posicao = 0;
    QString nome;
    bool configurado = false;
    // "(X) " + name when configured, "( ) " + name otherwise.
    QString entrada() const;
};
std::vector<FiltroAba> FiltrosAba(platform::db::Transaction& tr, int idRelatorio, int aba);
// The key of the filter at that place of the tab; 0 when there is none.
int IdFiltro(platform::db::Transaction& tr, int aba, int posicao);

// What a filter keeps: keys of options, a period, states or the "available
// for sale" flag.
enum class TipoFiltro { Opcoes, Periodo, Estados, DisponivelVenda };
TipoFiltro TipoDoFiltro(int aba, int posicao);
// The caption of the option group and the title of the grid's text column.
QString TituloFiltro(int aba, int posicao);
QString TituloColunaFiltro(int aba, int posicao);
// The "Seleção Individual" place of a tab.
int PosicaoSelecaoIndividual(int aba);

struct Opcao {
    int id = 0;
    QString descricao;
    bool marcada = false;
    QString sigla;  // the state code of a state option
};
// The options of a filter, marked as saved for the model. The individual
// selection lists what the tab's other saved filters let through.
std::vector<Opcao> OpcoesFiltro(platform::db::Transaction& tr, int idRelatorio, int aba, int posicao);

// The saved period and "available for sale" value of a filter, if any.
std::optional<std::pair<QDate, QDate>> PeriodoSalvo(platform::db::Transaction& tr, int idRelatorio, int idFiltro);
std::optional<bool> DisponivelVendaSalvo(platform::db::Transaction& tr, int idRelatorio, int idFiltro);
// The model's "every category" flag ("S").
bool ExigeTodasCategorias(platform::db::Transaction& tr, int idRelatorio);

// What the screen holds for one filter when it saves it.
struct ValoresFiltro {
    std::vector<Opcao> opcoes;  // the marked ones are stored
    QDate inicial;              // the period: stored only when both are set
    QDate final_;
    bool disponivelVenda = false;  // stored ("S") only when set
    bool exigirTodasCategorias = false;  // written with the category filter
};
// Replaces the model's values of the filter with the ones given.
void GravaFiltro(platform::db::Database& database, int idRelatorio, int aba, int idFiltro, const ValoresFiltro& valores);

// Refreshes the display names of the person categories of the filters
// after the names configured in the parameters, each row paired with its
// own category by its NM_CATEGORIA (a name left empty takes the category's
// default), and commits.
void AtualizaNomesCategorias(platform::db::Transaction& tr);

}  // namespace reports
