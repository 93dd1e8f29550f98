#pragma once

#include "imports/UnQuadroImportacao.h"

#include <QHash>
#include <QVariant>
#include <stdexcept>

// "Importar Operações Comerciais": one operation header a row of the first
// sheet, 103 columns from row 1 (the operations workbook of the daily
// export), column 1 the sending installation's key, kept as the outside id
// `ID_EXTERNO` by which the item and financial imports find the operation.
// Codes in place of the company, type, people, kind and payment keys; every
// amount copied as it stands. Each row one unit of work on the import's own
// transaction; the outside ids of earlier imports are reset to 0 first.

namespace imports {

// How a sheet cell becomes a column's value (explicit pt-BR forms, never
// the workstation's): text as it stands, an integer, a decimal "1.234,56"
// or "1234,56", a date "dd/mm/yyyy".
enum class TipoCelula { Texto, Inteiro, Decimal, Data };

// A cell that does not convert: the row is refused with this text.
class CelulaInvalida : public std::runtime_error {
public:
    explicit CelulaInvalida(const QString& texto) : std::runtime_error(texto.toStdString()), texto_(texto) {}
    const QString& texto() const { return texto_; }

private:
    QString texto_;
};

// The value of a cell's text for its column: null for an empty text; a
// text that is not of its kind throws CelulaInvalida naming the column.
QVariant ConverteCelulaImportacao(const QString& texto, TipoCelula tipo, int coluna);
// The integer of a text (blanks around ignored); none when it is not one.
std::optional<qint64> InteiroCelulaImportacao(const QString& texto);

// The count message of the operation and financial imports.
QString MensagemContagemOperacoes(int lidos, int gravados);

class ImportaOperacaoComercial {
public:
    // Sheet "Operação Comercial", headings "Data Emissão" and "Nr Nota
    // Fiscal" (columns 9 and 5), stop column 1, first row 1, the sheet row
    // in "Linha", "<input less 4 characters>_Log.xls"; the reset of the
    // outside ids before the first row.
    ConfiguracaoQuadro configuracao();
    void ImportaLinha(QuadroImportacao& q, platform::db::Transaction& tr);

    // Refuses a sheet whose first row does not start with an operation's
    // outside id, or with cells past column 103.
    static QString ValidaLayout(const PlanilhaQuadro& p);

    // True when an operation of the company with the series, number,
    // recipient and issue date is stored (seen on the row's transaction,
    // so the rows this run wrote count).
    static bool VerificaDocumentoCadastrado(platform::db::Transaction& tr, int idEmpresa, const QString& serie, const QVariant& numero,
                                            const QDate& emissao, int idPessoa);

private:
    int localizaTipoOperacao(platform::db::Transaction& tr, const QString& descricao);
    int localizaTipoPagto(platform::db::Transaction& tr, const QString& descricao);

    QHash<QString, int> tiposOperacao_, tiposPagto_;  // upper-case name -> key
};

ResultadoQuadro ImportaPlanilhaOperacoes(const QString& arquivo, platform::db::Database& banco,
                                         const QuadroImportacao::Progresso& progresso = {});

}  // namespace imports
