#pragma once

#include "banking/UnLeitorOFX.h"
#include "finance/UnCadastrosContaMotivo.h"
#include "platform/core/Decimal.h"
#include "platform/db/MemoryTable.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// "Conciliação Bancária via OFX" without a window: the account and file
// checks, the statement's lines as a work table, their motives by the
// history conversion rules of the account's bank, the summary, and the
// import of the identified lines into settled financial documents (one
// unit of work per file; a line already imported into the account, known
// by its FITID, is skipped) and its undoing (only what an import made).

namespace banking {

// The current account a statement is read for.
struct ContaOFX {
    int idConta = 0;
    QString nome;
    int codigoBanco = 0;  // CD_BANCO as a number (001 is 1)
    int idTitular = 0;
    int idBanco = 0;
    QString conta;        // CD_CONTA and DV_CONTA, digits only
    QString numero;       // CD_CONTA alone, digits only
};

// The account's data, refused with the register's message when it lacks
// the holder (or the holder is not one of the firm's companies), the bank
// or the bank code.
ContaOFX VerificaContaCorrente(platform::db::Transaction& tr, int idConta);

// The statement must be of the account's bank and of the account itself
// (its ACCTID ends with the account's number, with or without the check
// digit, whether the account was registered with its digit or not).
void VerificaArquivoConta(const LeitorOFX& leitor, const ContaOFX& conta);

// The condition of the rules of a bank (TAB_CONVERTE_HISTORICO_CONTA), the
// code read as a number: "1" and "001" alike.
QString CondicaoRegrasDoBanco(const QString& banco);

// The current accounts to choose from, by name (the names trimmed).
finance::ItensEscolha ContasCorrentesOFX(platform::db::Transaction& tr);

// What the import screen shows of the chosen account: its holder's and its
// bank's search names and its bank code, each trimmed (empty when not
// informed); none for no such account.
struct DadosContaOFX {
    QString titular;
    QString codigoBanco;
    QString banco;
};
std::optional<DadosContaOFX> DadosContaCorrenteOFX(platform::db::Transaction& tr, int idConta);

// The work table `cdsDados`: DATA, HISTORICO (50), VALOR (absolute), TIPO
// ("Crédito" for zero or more, "Débito"), MOTIVO, ID_MOTIVO_FINANC, BANCO,
// FITID.
void PreparaLinhasOFX(platform::db::MemoryTable& cdsDados);
void CarregaLinhasOFX(const LeitorOFX& leitor, const ContaOFX& conta, platform::db::MemoryTable& cdsDados);
// "yyyymmdd..." as a date; an invalid text gives no date.
QDate ConverteDataOFX(const QString& texto);
// The statement reference date: year x 10000 + month x 100 + day.
int DataReferenciaOFX(const QDate& data);

// Gives each line the motive of the rules of the bank (the code compared as
// a number): the rules longest text first, so the shortest rule matching a
// line's beginning decides; a blank rule matches every line.
void ConverteHistoricoMotivo(platform::db::Transaction& tr, int codigoBanco, platform::db::MemoryTable& cdsDados);

// The conversion rules register's lists: the movement types a rule may
// give (1 and 2, by description) and the motives of a type (of both when
// the type is 0), by description.
finance::ItensEscolha TiposMovimentoConversao(platform::db::Transaction& tr);
finance::ItensEscolha MotivosConversao(platform::db::Transaction& tr, int tipoMovimento);

struct ResumoOFX {
    int qtdeTotal = 0, qtdeComMotivo = 0, qtdeDocFinanc = 0;
    platform::Decimal valorDebito, valorCredito;
    QDate inicio, fim;  // the identified lines' first and last dates
};
// The summary; `qtdeDocFinanc` counts the documents an import made for
// the account in the identified lines' period.
ResumoOFX PreencheResumo(platform::db::Transaction& tr, const ContaOFX& conta, platform::db::MemoryTable& cdsDados);

struct ResultadoImportacao {
    int incluidos = 0;
    int jaImportados = 0;  // lines whose FITID the account already holds
};
// Writes one settled document per identified line, all in the one
// transaction given (committed by the caller); keys from the generator.
ResultadoImportacao IncluiMovimentosIdentificados(platform::db::Transaction& tr, const ContaOFX& conta,
                                                  platform::db::MemoryTable& cdsDados, int usuario);
// Deletes the documents an import made for the account in the identified
// lines' period; the count deleted.
int ExcluiMovimentosIdentificados(platform::db::Transaction& tr, const ContaOFX& conta, platform::db::MemoryTable& cdsDados);

// --- divergences ---------------------------------------------------------------------------------

// The groups of statement lines and settled documents of the account by
// date, value and type: Data, Valor, Tipo ("Crédito", "Débito"), QtdeOFX,
// QtdeFinanceiro, QtdeDiferente (QtdeOFX - QtdeFinanceiro), ordered by
// date, type and value. The documents counted are those of types 1, 2, 7
// and 8 with a paid value above zero and a statement date in the period;
// without a period none.
void PreparaDivergencias(platform::db::MemoryTable& grupos);
void ProcuraDivergencias(platform::db::Transaction& tr, int idConta, const QDate& inicio, const QDate& fim,
                         const platform::db::MemoryTable& cdsDados, platform::db::MemoryTable& grupos);

// "Apenas Créditos", "Apenas Débitos", "Créditos e Débitos"; "Faltando
// movimentos financeiros", "Sobrando movimentos financeiros", "Todas as
// divergências". Groups whose counts agree are never shown; the count of
// groups shown.
enum class TipoDivergencia { Creditos = 0, Debitos = 1, Todos = 2 };
enum class LadoDivergencia { Faltando = 0, Sobrando = 1, Todas = 2 };
int AplicaFiltroDivergencias(platform::db::MemoryTable& grupos, TipoDivergencia tipo, LadoDivergencia lado);

// The account's holder; 0 for none or no such account.
int TitularContaCorrente(platform::db::Transaction& tr, int idConta);

// The settled documents of a group: the account's documents with the
// group's statement date and paid value, of types 1 and 7 for a debit, 2
// and 8 for a credit. Texts trimmed, empty when not informed.
struct DocumentoDivergencia {
    int idFinanceiro = 0;
    QString formaPagto;
    QString documento;
    QString motivo;
    QString pessoa;
};
std::vector<DocumentoDivergencia> DocumentosGrupoDivergencia(platform::db::Transaction& tr, int idConta, const QDate& data,
                                                             const platform::Decimal& valor, bool debito);

}  // namespace banking
