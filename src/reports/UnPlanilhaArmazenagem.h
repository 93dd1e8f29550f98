#pragma once

#include "platform/db/Sql.h"
#include "reports/UnSelecaoOperacoes.h"

#include <QString>
#include <functional>
#include <optional>

// "Planilha de Armazenagem": the product lines of the storage documents
// attached to commercial operations, with their operation, people, phase
// and the prices of the operation's first item of the product, written to a
// workbook.
namespace reports::armazenagem {

// "Tipo de Movimento de Estoque".
enum class MovimentoArmazenagem { Entradas = 0, Saidas = 1, Todos = 2 };

struct FiltroArmazenagem {
    std::optional<int> empresa, representante, pessoa, fase, produto, tipoEstoque;
    std::optional<PeriodoOperacoes> emissao, saida;  // each when its box is ticked
    MovimentoArmazenagem movimento = MovimentoArmazenagem::Todos;
    // The login: his operation types and, when restricted, his seller.
    int codusuario = 0;
    int vendedorRestrito = 0;
};

// The statement of the lines (one row per storage line; a line without
// location, quality standard, presentation, stock type or nature is left
// out) and its parameters; ordered by request date, request hour, issue
// date and document number.
struct ConsultaArmazenagem {
    QString sql, sqlConta;
    platform::db::Params params;
};
ConsultaArmazenagem MontaConsultaArmazenagem(const FiltroArmazenagem& f);

// The 25 headings of row 1.
extern const char* const kCabecalhosArmazenagem[25];

struct OpcoesPlanilhaArmazenagem {
    QString mascaraQuantidade, mascaraValor;  // the screens' Brazilian masks
    // Called with the number of lines (before the first) and then with each
    // line written.
    std::function<void(int total)> inicio;
    std::function<void(int linha)> avanca;
    // Written two rows below the last line when the user's rights leave
    // operations out (reports::TextoRestricaoOperacoes).
    QString restricao;
};

// Writes the workbook at `caminho` (the first sheet, default name): the
// headings, bold, then one row per line. Returns the number of lines; with
// none the file holds the heading row only. Throws
// platform::workbook::WorkbookError when the file cannot be written.
int GravaPlanilhaArmazenagem(platform::db::Transaction& tr, const QString& caminho, const FiltroArmazenagem& f,
                             const OpcoesPlanilhaArmazenagem& o = {});

}  // namespace reports::armazenagem
