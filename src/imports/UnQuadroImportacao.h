#pragma once

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

// The frame every workbook import runs in: the input read whole (never
// written back), the first data row, the loop down the stop column, one
// guarded step per row on a unit of work of its own, the refused rows kept
// in memory and written to a log workbook beside the input at the end, the
// count messages and the open-failure texts. What a row holds and how it is
// written is each importer's row step; the frame's values (sheet name,
// headings, first row, stop column, log name, texts) are each importer's
// `ConfiguracaoQuadro`. Rows and columns count from 1, as the sheet shows
// them.

namespace imports {

class QuadroImportacao;

// The input sheet: every cell as the text the spreadsheet shows (numbers as
// plain decimals with a comma and no exponent, dates "dd/mm/yyyy").
class PlanilhaQuadro {
public:
    // The untrimmed text of a cell; empty outside the sheet.
    QString texto(int linha, int coluna) const;
    // The last row and column holding a cell (0 for an empty sheet).
    int ultimaLinha() const { return int(celulas_.size()); }
    int ultimaColuna() const { return ultimaColuna_; }
    // Each row of cells, column 1 first; what the reader gave, converted.
    std::vector<QStringList> celulas_;
    int ultimaColuna_ = 0;
};

// The text of a number cell as the spreadsheet shows it to a Brazilian
// workstation: "12", "1234,56", never an exponent.
QString TextoNumeroPlanilha(double valor);

// How the log's file name is made from the input's.
enum class NomeLog {
    AteUltimoPonto,  // the name up to, not including, its last "." (none: ""), then the suffix, in the input's folder
    SemUltimos4,     // the name without its last four characters, then the suffix
};
QString NomeArquivoLog(const QString& entrada, NomeLog regra, const QString& sufixo);

struct EntradaLog;

// An importer's values for the frame.
struct ConfiguracaoQuadro {
    QString folhaLog;                  // "Pessoas"
    QString tituloCodigo, tituloNome;  // headings 2 and 3 of the log
    int colunaCodigo = 0;              // input columns copied to the log's 2 and 3 (trimmed)
    int colunaNome = 0;
    int colunaParada = 1;              // the first row whose cell here is empty (untrimmed) ends the run
    NomeLog regraNomeLog = NomeLog::AteUltimoPonto;
    QString sufixoLog = QStringLiteral("_Log.xlsx");
    // The first data row: given the sheet, 1 unless the importer knows a heading.
    std::function<int(const PlanilhaQuadro&)> primeiraLinha;
    // A layout check before any row: the reason the sheet is refused, empty when it fits.
    std::function<QString(const PlanilhaQuadro&)> validaLayout;
    // "Linha" of the log: the data row's ordinal (1 = first data row) or the sheet row.
    bool linhaLogOrdinal = true;
    // A row the importer skips without reading it (a repeated heading row).
    std::function<bool(const QuadroImportacao&)> pulaLinha;
    // The entry written when a row step fails with an error; `erro` is its text.
    QString tipoErroLinha = QStringLiteral("Erro Importação");
    std::function<QString(const QString& erro)> descricaoErroLinha;
    // After a failing row: true goes on with the next row (the default), false ends the loop.
    std::function<bool(const QString& erro)> continuaAposErro;
    // After a loop ended by a failing row: the count messages all the same.
    bool mensagensAposInterrupcao = false;
    // The count message; empty gives the frame's.
    std::function<QString(int lidos, int gravados)> mensagemContagem;
    // Run once the input is read and checked, before the first row, on a
    // transaction of its own that commits when it returns.
    std::function<void(platform::db::Transaction& tr)> antesDoLoop;
    // Rows per commit: 1, each row a unit of work of its own; more, the rows
    // share a transaction committed every so many rows and at the end, each
    // row under a savepoint (a refused or failing row still leaves nothing).
    int linhasPorTransacao = 1;
    // Told when the work of rows was undone (a refused or failing row, or
    // the rows of a batch whose commit failed): what the importer keeps in
    // memory of those rows (keys it created) is no longer in the database.
    std::function<void()> aoDesfazerLinha;
    // Shapes the code and name of a log entry once they are copied (the
    // importer's own cut of those columns); none keeps them whole.
    std::function<void(EntradaLog& entrada)> ajustaEntradaLog;
};

// One line of the log workbook.
struct EntradaLog {
    int linha = 0;
    QString codigo, nome, tipo, descricao;
};

// What a run ended with.
struct ResultadoQuadro {
    enum class Fim { Abandonado, Concluido, Interrompido } fim = Fim::Abandonado;
    int lidos = 0;
    int gravados = 0;
    QString log;                  // the log's path; empty when none was written
    std::vector<EntradaLog> entradas;
    bool logAberto = false;       // handed to the workbook opener
};

// The texts of the frame.
QString MensagemArquivoNaoInformado();   // "Informe o arquivo para importação !"
QString MensagemFalhaAbertura();         // the input could not be opened
QString MensagemFalhaLog();              // the log could not be created or written
QString MensagemOcorrencias();           // "Algumas ocorrências foram registradas no log de processamento."
QString MensagemContagem(int lidos, int gravados);
// The count message of the product and operation-item imports, worded as
// those screens have always shown it.
QString MensagemContagemProdutos(int lidos, int gravados);

// The largest input file the frame reads (bytes).
constexpr qint64 kTamanhoMaximoPlanilha = qint64(50) * 1024 * 1024;

// Reads the input whole: xlsx, or binary xls by its content. None, with the
// reason, for a file that is missing, over 50 MB, not a workbook or past
// the reader's limits.
std::optional<PlanilhaQuadro> LePlanilhaQuadro(const QString& caminho, QString* motivo);

class QuadroImportacao {
public:
    // The row step: reads the current row through the frame and writes it on
    // `tr` (the row's unit of work). It completes, refuses the row
    // (`RecusaLinha`), or throws; a refused or failing row is rolled back.
    using PassoLinha = std::function<void(QuadroImportacao& quadro, platform::db::Transaction& tr)>;
    // Progress: the row being read and the sheet's last row; the screens
    // repaint and serve events here.
    using Progresso = std::function<void(int posicao, int maximo)>;

    QuadroImportacao(ConfiguracaoQuadro configuracao, platform::db::Database& banco);

    // A run over the file (the check of an empty name first: the refusal
    // "Informe o arquivo para importação !"). Messages through the message
    // gate; the log handed to the workbook opener when it holds entries.
    ResultadoQuadro Executa(const QString& arquivo, const PassoLinha& passo, const Progresso& progresso = {});
    bool emExecucao() const { return emExecucao_; }

    // Services of the row step.
    const PlanilhaQuadro& planilha() const { return planilha_; }
    // The current row's cell, untrimmed, and trimmed.
    QString celula(int coluna) const { return planilha_.texto(LinhaAtual, coluna); }
    QString celulaAparada(int coluna) const { return celula(coluna).trimmed(); }
    // A log entry for the current row (its code and name columns trimmed).
    void EscreveLog(const QString& tipo, const QString& descricao);
    // The entry, and the row refused: nothing of it is kept.
    void RecusaLinha(const QString& tipo, const QString& descricao);
    // The row's main record was posted (counted once per row).
    void ContaGravado();
    // An occurrence with no entry (the log is handed over at the end all the same).
    void MarcaOcorrencia() { HouveOcorrencia = true; }

    // The run state.
    QString NomeArquivo;
    QString NomeLogArquivo;
    int LinhaAtual = 0;
    QString ValorParada;
    int QtdeLidos = 0;
    int QtdeGravados = 0;
    int LinhaLog = 2;
    bool HouveOcorrencia = false;
    bool LinhaRecusada = false;

private:
    bool gravaLog(std::vector<EntradaLog>& entradas, QString* motivo) const;

    ConfiguracaoQuadro cfg_;
    platform::db::Database& banco_;
    PlanilhaQuadro planilha_;
    std::vector<EntradaLog> entradas_;
    bool gravadoNaLinha_ = false;
    bool emExecucao_ = false;
};

}  // namespace imports
