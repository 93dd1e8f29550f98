#pragma once

// The daily export for the head office ("Exportar Operações Diárias"): four
// workbooks in the folder "Transferência" of the program folder, named by
// the run day, with the people created or changed since the last export,
// the numbered operations dated from that day on, their items and the
// financial movements created since. The operations, items and movements
// workbooks are read by the exchange imports of the other installation.
//
// Each workbook reads its rows in a fixed number of statements (the names
// and codes behind the keys come through outer joins), all on one read-only
// snapshot, so the four files describe one moment. They are written under
// temporary names and take their real names together once all four are
// whole; only then does the last-export mark move, to midnight of the run
// day. A failure leaves the day's earlier files and the mark as they were.

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <functional>
#include <stdexcept>

namespace platform::db {
class Database;
class Field;
class Rows;
class Transaction;
}  // namespace platform::db

namespace platform::workbook {
struct CellFormat;
class Sheet;
class Writer;
}  // namespace platform::workbook

namespace integrations {

// A run refused before anything is written (daily mode with operations of
// today, a folder that cannot be made); the text is the user's message.
class ExportacaoRecusada : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A workbook that could not be written whole; nothing of the run is kept.
class ErroExportacaoDados : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// What the rows of a run are selected by.
struct FiltroExportacao {
    // The window start: people changed strictly after it (minutes, no
    // seconds); operations and movements from its day on.
    QDateTime inicio;
    // "Exportar Apenas Documentos para Contabilidade": operations whose type
    // names a fiscal model, movements whose motive is marked for accounting.
    bool apenasContabil = true;
};

// The two settings of the export in the system parameters.
struct ParametroExportacao {
    QDateTime ultimaExportacao;  // invalid when never exported
    bool diario = false;         // ST_EXPORTAR_DIARIAMENTE = "S"
};

ParametroExportacao LeParametroExportacao(platform::db::Transaction& tr);
// The window start for a mark: the mark, or 01/01/1901 when there is none.
QDateTime InicioExportacao(const QDateTime& ultimaExportacao);

// "<program folder>/Transferência".
QString PastaTransferenciaDados(const QString& pastaPrograma);
// "yyyy-mm-dd 1 Pessoas.xls" .. "yyyy-mm-dd 4 Movimentos Financeiros.xls"
// (passo 0 to 3).
QString NomePlanilhaDiaria(const QDate& dia, int passo);

// Called with the workbook (0 people .. 3 movements) and its rows written.
using ProgressoExportacao = std::function<void(int passo, int linhas)>;

struct ResultadoExportacao {
    int linhas[4] = {0, 0, 0, 0};  // rows of each workbook
    QString pasta;
};

// The run. Refuses with ExportacaoRecusada in daily mode while operations
// dated `hoje` or later exist, or when the folder cannot be made; throws
// ErroExportacaoDados when a workbook cannot be written.
ResultadoExportacao ExportaDados(platform::db::Database& database, const FiltroExportacao& filtro, const QDate& hoje,
                                 const QString& pastaPrograma, const ProgressoExportacao& progresso = {});

// The same on the program's connection, folder and today's date, for the
// screen.
ParametroExportacao LeParametroExportacaoPrograma();
ResultadoExportacao ExportaDadosPrograma(const FiltroExportacao& filtro, const ProgressoExportacao& progresso = {});

// --- shared by the four workbooks -------------------------------------------

// How a column shows its value.
enum class CelulaDiaria {
    Texto,          // a text; integers as numbers, fixed-point as "1234,5", dates "dd/mm/yyyy"
    Apostrofo,      // a text kept as text (codes with leading zeros); empty: no cell
    Data,           // a date cell; empty when null
    DataTexto,      // "dd/mm/yyyy" as text
    DataHoraTexto,  // "dd/mm/yyyy hh:mm:ss" as text
    Valor,          // an amount: a number with four places at most
    Inteiro,        // an integer number, 0 when null
};

// The format of the amount cells.
platform::workbook::CellFormat FormatoValorDiario();

// Writes a field into a cell (row and column from 1).
void EscreveCelulaDiaria(platform::workbook::Sheet& folha, int linha, int coluna, CelulaDiaria tipo,
                         const platform::db::Field& campo);

// A workbook of the run, created when its first row comes: a step without
// rows leaves no file.
class PlanilhaDiaria {
public:
    explicit PlanilhaDiaria(QString caminho);
    ~PlanilhaDiaria();
    PlanilhaDiaria(const PlanilhaDiaria&) = delete;
    PlanilhaDiaria& operator=(const PlanilhaDiaria&) = delete;
    platform::workbook::Sheet& folha();
    // Fits the columns and writes the file (nothing without rows).
    void fecha();
    bool criada() const { return writer_ != nullptr; }

private:
    QString caminho_;
    platform::workbook::Writer* writer_ = nullptr;
    platform::workbook::Sheet* folha_ = nullptr;
};

// The progress of one workbook, told once per row.
using ProgressoPlanilha = std::function<void(int linhas)>;

// A column of a workbook: the expression of the select list and its cell.
struct ColunaDiaria {
    const char* expressao;
    CelulaDiaria tipo;
};

// The select list of a table of columns, in order.
QString ListaColunasDiaria(const ColunaDiaria* colunas, int quantas);

// Writes one row per row of the statement (rows from 1): the table's
// columns from column 1, then `resto` with the row's number and the fields
// after the table's (the keys the writer needs, its further columns). With
// `titulos` they fill row 1 and the rows start in row 2. The number of rows
// written; no file without rows.
int EscrevePlanilhaDiaria(platform::db::Transaction& tr, const QString& sql, const QVariantMap& parametros,
                          const ColunaDiaria* colunas, int quantas, const QString& caminho,
                          const ProgressoPlanilha& progresso,
                          const std::function<void(platform::workbook::Sheet& folha, int linha, platform::db::Rows& r)>& resto = {},
                          const QStringList& titulos = {});

}  // namespace integrations
