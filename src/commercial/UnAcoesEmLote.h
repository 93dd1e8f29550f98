#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <QTime>
#include <QStringList>
#include <vector>

namespace platform::db {
class MemoryTable;
class Transaction;
}  // namespace platform::db

// "Ações em Lote para os Documentos Marcados": what the batch-actions dialog
// does to the operations marked in the search's list. Every routine takes the
// marked ids; each operation is one unit of work on a transaction of its own
// (a failure undoes that operation only and the run goes on with the next),
// and a run answers which operations were done and which were not.

namespace commercial {

// The tests of the pending-items actions.
enum class TipoPendencia {
    Nulo = 1,             // no number, no value, no financial entry, no NF-e or NFS-e key
    CalculadoNumerado,    // calculated (2) with a number
    PendenciaNFe,         // id_doc_duplica1 = 0
    PendenciaNFSe,        // id_doc_duplica2 = 0
    NFeNaoAutorizada      // an NF-e key whose status is not an authorisation or a denial
};

// Whether the operation qualifies for the action, read on the caller's unit.
bool QualificaPendencia(platform::db::Transaction& tr, int idNfComercio, TipoPendencia tipo);

// The counting pass: how many of the operations qualify (the general
// progress window over the list).
int ContaDocumentos(const std::vector<int>& ids, TipoPendencia tipo);

// What a run did: the operations changed and those a failure left as they
// were, with its message.
struct ResultadoLote {
    std::vector<int> feitos;
    std::vector<std::pair<int, QString>> recusados;
};

// The closing message followed, when some operation failed, by the list of
// those left as they were.
QString TextoResultadoLote(const QString& conclusao, const ResultadoLote& r);

// The pending-items actions of tab "4. Pendências": counts, asks, then
// changes each qualifying operation (the test is repeated inside its unit).
// "Excluir Nulos" deletes the items, services and serial numbers with the
// header. Answers the run (empty when nothing qualified or the user said no).
ResultadoLote ExecutaPendencias(const std::vector<int>& ids, TipoPendencia tipo);

// The same change on one operation inside the caller's unit, when it
// qualifies; true when changed.
bool AplicaPendencia(platform::db::Transaction& tr, int idNfComercio, TipoPendencia tipo);

// "Atualizar Tipo de Movimento de Estoque": the stock movement type of the
// operation type, on every operation not cancelled (4) or excluded (7). The
// stock marks of the header follow through the database.
ResultadoLote AtualizaTipoMovEstoqueMarcados(const std::vector<int>& ids);

// "Atualizar Estoque Previsto": the forecast stock of each operation.
ResultadoLote AtualizaEstoquePrevistoMarcados(const std::vector<int>& ids);

// "Marcar / Desmarcar a Atualização da Comissão": st_calc_comissao of the
// operation and its financial entries set to `valor` ("S" or "N").
ResultadoLote MarcaAtualizacaoComissao(const std::vector<int>& ids, const QString& valor);

// "Exportar" for the sibling program: operations printed (3) or cancelled
// (4) whose operation type and seller are both marked for it get
// st_enviar_tralvena "S", with their person and products. The others are
// skipped (neither done nor refused).
ResultadoLote MarcaExportacaoTralvena(const std::vector<int>& ids);

// --- product summary ---------------------------------------------------------------------------

// The rules of "1. Resumir". All but rule 7 are kept in the parameter row
// (shared by every user); a key 0 means "keep the sources' own".
struct OpcoesResumo {
    int destinatario = 0;             // 1. the summaries' sender / recipient
    int natureza1 = 0;                // 2. operation type 1
    bool usarCusto = false;           // 3. the product's cost as unit value
    bool apenasHorario = false;       // 4. print time window
    QTime horaInicio, horaFim;        // 4. the window, both ends inside
    int natureza2 = 0;                // 5. operation type outside the window
    bool permitirProcessados = false; // 7. sources already summarised may go again
};

OpcoesResumo LeOpcoesResumo();
// Rule 4's window checked: type 2, both hours, the end not before the
// start; refuses with its message.
void ValidaHorarioResumo(const OpcoesResumo& o);
// Rules 1-5 into the parameter row; rule 4 unchecked keeps the window's
// hours and type 2 as they were.
void GravaOpcoesResumo(const OpcoesResumo& o);

extern const char* const kResumoNenhumGerado;

// "Resumir": one new operation (ABERTO, zero totals) per adjusted emission
// date and operation type of the marked operations, its items their
// products added up (one line per product and unit price, or per product
// at its cost with rule 3; only EFD item types 3 and 4 for a type of the
// K230 register). Cancelled sources are skipped; any other not printed or
// filed, already summarised (without rule 7) or of another company,
// sender/recipient (without rule 1) or type (without rule 2) refuses the
// run. The sources point to their summary and take its phase. Events 30
// per summary and 31 per source. One unit of work: a refusal or a failure
// leaves nothing. Answers the summaries created, in date and type order.
std::vector<int> ResumeProdutos(const std::vector<int>& ids, const OpcoesResumo& o, int usuario);

// "Resumir" as the dialog runs it: the window checked, the options saved,
// the summary made, then the closing message (or kResumoNenhumGerado when
// no summary was made). Answers the summaries created.
std::vector<int> ResumirMarcados(const std::vector<int>& ids, const OpcoesResumo& o, int usuario);

// --- grouping ----------------------------------------------------------------------------------

// "Agrupar": the marked operations (all pending, type 3 or 4, of one
// company, sender/recipient, operation type and stock type, else refused
// with its message before anything is written) go into one new operation,
// a copy of the first one's header with the amounts of all of them added up
// (a null amount as 0). Their items (observation prefixed with the source's
// series, a blank and its number) and installments (renumbered "/A".."/Z",
// or "/01".."/nn" from 27 on, by due date; NO_REFERENCIA the source's
// number, else the installment's own) move to it; the sources become stock
// type 5 or 6. Events 22 per source and 23 for the new operation. One unit
// of work: a failure leaves every source as it was. Answers the new id.
int AgrupaOperacoes(const std::vector<int>& ids, int usuario);

// The document number of installment `n` (from 1) of `total`.
QString NumeroParcelaAgrupada(int n, int total);

// --- the workbook of the marked operations ---------------------------------------------------

extern const char* const kNomePlanilhaOperacoes;  // "Pesquisa de Operações Comerciais"

// The workbook's name checked: not empty ("Informe o Nome da Planilha") and
// without path separators or characters a file name cannot hold; refuses.
// Answers the trimmed name.
QString ValidaNomePlanilhaOperacoes(const QString& nome);

// Writes the sheet "Movimentos" of the list's rows as they are shown (the
// marked ones while the dialog is open): 18 columns, the values as numbers,
// the dates as dates, and a totals row of formulas. Answers the number of
// rows written; none: nothing is written. Throws WorkbookError.
int GeraPlanilhaOperacoes(platform::db::MemoryTable& lista, const QString& caminho);

}  // namespace commercial
