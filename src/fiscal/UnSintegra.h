#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"
#include "platform/db/Sql.h"

#include <QByteArray>
#include <QDate>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>
#include <stdexcept>

// The Sintegra file (layout of Convênio ICMS 57/95, code "3") of one own
// company and one period: the fixed-width fields every record writer uses,
// the file kept in memory with its counters per record type, the records
// 10, 11 and 90, the critique file, and the run that prepares the period's
// documents and writes the record families in order into a file replaced
// whole.
namespace fiscal::sintegra {

// The width of every line.
constexpr int kTamanhoLinha = 126;

// Field rules.
// Each of "(", ")", ".", "," and "-" replaced by one blank.
QString RetiraPontuacao(const QString& texto);
// Each of "(", ")", ".", "," and "-" removed.
QString RemovePontuacao(const QString& texto);
// Numeric field: only the digits, zero-filled on the left; a longer number
// keeps its last digits (document numbers above 999999).
QString FormataNumerico(const QString& texto, int tamanho);
QString FormataNumerico(qint64 numero, int tamanho);
// Alphanumeric field: punctuation to blanks, accents to plain letters,
// blank-filled on the right, cut to the width.
QString FormataAlfanumerico(const QString& texto, int tamanho);
// An amount with `casas` implied decimals (rounded half up), zero-filled.
// A negative amount or one that does not fit refuses the record (ErroSintegra).
QString FormataValor(const platform::Decimal& valor, int casas, int tamanho, const QString& registro);
// "yyyymmdd"; an invalid date gives zeros.
QString FormataData(const QDate& data);
// Blanks.
QString Brancos(int tamanho);
// Serves the window system's pending events during long reads (every
// 256 calls).
void ProcessaEventosSintegra();

// A refusal that ends the run, naming what could not be written.
class ErroSintegra : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file being built: lines of 126 characters, Windows-1252, CR LF, each
// counted under its two-digit type (60M to 60R under "60", 61R under "61").
class ArquivoSintegra {
public:
    // Adds one line; a line of another width is refused (ErroSintegra).
    void grava(const QString& linha);
    int linhas(const QString& tipo) const { return contagem_.value(tipo); }
    int totalLinhas() const { return total_; }
    // The types written, in the order of their first line.
    const QStringList& tipos() const { return tipos_; }
    const QByteArray& conteudo() const { return conteudo_; }

private:
    QByteArray conteudo_;
    QHash<QString, int> contagem_;
    QStringList tipos_;
    int total_ = 0;
};

// The choices of the form and what a run reads once.
struct GeracaoSintegra {
    platform::db::Transaction* tr = nullptr;
    int idEmpresa = 0;
    QDate dtInicial;
    QDate dtFinal;
    QString finalidade = QStringLiteral("1");  // "1" normal, "2" total rectification
    bool tipo60 = false;
    bool tipo60D = false;
    bool tipo60I = false;
    bool tipo61 = false;
    bool tipo61R = false;
    bool tipo74 = false;
    QDate dtInventario;
    bool apenasDisponiveisVenda = false;  // record 74: products with st_venda "S"
    bool apenasDocumentosVenda = false;   // operation types counted as sales
    int idNatOperacao75 = 0;              // the in-state sale type of record 75's rates
    QString pasta;                        // empty: the folder of the setting (PastaSintegra)
    bool recalculaEstoque = true;         // record 74 recalculates the stock first
    // The run's progress, 0 to 21 (the screen's gauge); may be empty.
    std::function<void(int)> progresso;

    // Read by the run.
    QString sCodigoEmpresa;
    QString sCnpj;
    QString sInscricao;
    QString sNome;
    QString sContribuinteIPI;
    QString sResponsavel;
    QString sFoneResponsavel;
    QString sLogradouro, sNumero, sComplemento, sBairro, sCep, sCidade, sEstado;
    QString sFax;
    int idExecucao = 0;  // the run's key in the work table of record 75
    ArquivoSintegra arquivo;
};

// :empresa, :ini and :fim of the run.
platform::db::Params ParametrosPeriodo(const GeracaoSintegra& g);
// The condition on the operation type (alias tno) when only sales are asked.
QString CondicaoVenda(const GeracaoSintegra& g);

// The record families in file order; each writer is registered by the unit
// that owns it.
using FamiliaSintegra = std::function<void(GeracaoSintegra&)>;
const QStringList& ordemFamiliasSintegra();
void registraFamiliaSintegra(const QString& familia, FamiliaSintegra escritor);
void removeFamiliaSintegra(const QString& familia);

// Header and closing records.
void GravaRegistro10(GeracaoSintegra& g);
void GravaRegistro11(GeracaoSintegra& g);
// The type-90 lines: the total of every type written but 10 and 11, nine
// per line, then "99" with all lines; the number of type-90 lines at 126.
void GravaRegistro90(GeracaoSintegra& g);

// "SINTEGRA-<code>-mm-yyyy.txt" and its "-Criticas" twin, the code cleaned
// of path separators.
QString NomeArquivoSintegra(const QString& codigoEmpresa, const QDate& dtInicial);
QString NomeArquivoCriticas(const QString& codigoEmpresa, const QDate& dtInicial);
// The folder of the setting "Sintegra/Pasta" of the program's ini file
// (`arquivoIni` in its place when given; a relative folder is taken from the
// program's folder), or the program's folder.
QString PastaSintegra(const QString& arquivoIni = {});

// The documents to correct before a file can be written (the critique
// file's lines with its heading): issued invoices of the company and
// period without billing city (records 50 to 54 need it; the printers' and
// consumer invoices' records do not), and documents with a negative amount
// the file would carry. Empty when there is none.
QStringList CriticaDocumentos(GeracaoSintegra& g);

// The own companies and the in-state sale types (cd_interno) for the form.
std::vector<std::pair<int, QString>> EmpresasSintegra(platform::db::Transaction& tr);
std::vector<std::pair<int, QString>> NaturezasVendaSintegra(platform::db::Transaction& tr);

// What a run gave: the file written, or the critique file when documents
// must be corrected (then no Sintegra file is written).
struct ResultadoSintegra {
    QString arquivo;
    QString criticas;
    QStringList problemas;
};

// Checks the company's Sintegra contact, prepares the period's documents
// (one unit of work, committed), writes the critique file and stops when it
// has lines, else writes every record family in order and replaces the file
// only when all succeeded. A family that fails ends the run with a message
// naming it (ErroSintegra).
ResultadoSintegra GeraArquivoSintegra(GeracaoSintegra& g);

}  // namespace fiscal::sintegra
