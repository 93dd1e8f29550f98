#pragma once

#include <QString>
#include <QtGlobal>
#include <functional>

class QProcess;
namespace platform::db {
class Transaction;
}

// Single-statement commands and small auxiliary routines that the data
// modules, the operation form and other shared routines call: detaching
// rows from a deleted current-account movement, the manufacturer code of a
// product, the event-log test, the user's temporary list of operation
// types, the NF-e emission-type code, the wait for an outside program, the
// text routines of document numbers and city names, and the inserts of the
// states and cities register. Everything runs on the main connection.

// Clears ID_MOV_CONTA of the rows of the table that point at the movement,
// committed. Only tables that link to a movement are accepted
// ("mov_financeiro"); any other name throws before anything runs.
void DesvinculaMovConta(const QString& tabela, int idMovConta);
// The same inside the caller's transaction, uncommitted, so the unlinking
// and the movement's delete stand or fall together.
void DesvinculaMovConta(const QString& tabela, int idMovConta, platform::db::Transaction& transacao);
// Sets the product's manufacturer code, committed.
void AtualizaCodigoFabricante(int idProduto, const QString& codigo);
// True when the change log holds an event 19 for the record (read on the
// forms' transaction, so it sees what the forms applied).
bool VerificaLogEvento19(int idRegistro);
// The user's rows of tmp_nat_operacao_usuario: deleted / one inserted, on
// the general transaction, left uncommitted for the caller's commit.
void ExcluiNaturezasUsuarioTemp(int idUsuario);
void IncluiNaturezaUsuarioTemp(int idUsuario, int idNatOperacao);
// Shows the person's payment-instructions window modally. The window lives
// with the financial screens, which register how it opens; until one is
// registered the user is told it is not available yet.
void AbreInstrucoesPagtoPessoa(int idPessoa);
// cd_opcao_tabela of the emission-type option (table 41) as an integer; 0
// when there is no row.
int RetornaCodigoTipoEmissao(int idOpcao);

// True when the text holds ".", "-" or "/".
bool ContemSeparadorDocumento(const QString& texto);
// The text without "." and "-"; every other character stays, in order.
QString RemovePontoTraco(const QString& texto);
// Each accented letter of "àâêôûãõáéíóúçüÀÂÊÔÛÃÕÁÉÍÓÚÇÜ" becomes its plain
// letter, case kept; every other character stays as it is.
QString TiraAcentosCidade(const QString& texto);

// Inserts a state, committed on the general transaction.
void IncluiEstado(const QString& sgEstado, const QString& nmEstado, int idPais, int idStEstado);
// The longest city name TAB_CIDADE holds (the official list's longest is 32).
inline constexpr int kTamanhoNomeCidade = 60;
// Refuses (std::invalid_argument with the message) a longer name.
void VerificaTamanhoNomeCidade(const QString& nmCidade);
// Inserts a city (id 0: the next key of its generator), committed on
// the general transaction. The municipality code is a text of digits; an
// empty one stores null. A name longer than kTamanhoNomeCidade is refused
// (std::invalid_argument with the message) and nothing is written.
void IncluiCidade(int idCidade, const QString& nmCidade, const QString& sgEstado, const QString& cdMunicipio);

// The text of one column of the row whose key column holds the value:
// table and columns are plain identifiers of the caller's own making (any
// other text throws), the key value is bound as a parameter, so it is
// passed as it is, unquoted. Empty when there is no row or the column is
// null. Read on the general transaction.
QString RetornaCampoTexto(const QString& tabela, const QString& campo, const QString& campoChave,
                          const QString& valorChave);

namespace shared {

// What a long wait runs between its looks at the awaited process, so the
// screens keep painting and answering. The default serves the pending
// events of the application's event loop; the program may register its own
// and a test a counting one.
class EventServer {
public:
    virtual ~EventServer() = default;
    // Serves what is pending, for at most about the given milliseconds.
    virtual void serveEvents(int milliseconds) = 0;
};

EventServer& defaultEventServer();
// Replaces the default (null: back to the application's event loop).
void setDefaultEventServer(EventServer* server);

// How the payment-instructions window of a person is opened (null: none).
void setPaymentInstructionsOpener(std::function<void(int idPessoa)> opener);

}  // namespace shared

// Returns when the process has finished (at once when it is not running),
// serving events between its looks at it instead of freezing the screen.
void AguardaFechamentoJanela(QProcess& processo, shared::EventServer& servidor = shared::defaultEventServer());
// The same for a process known by its id only (a program started detached):
// returns when no process of that id exists any more.
void AguardaFechamentoJanela(qint64 pid, shared::EventServer& servidor = shared::defaultEventServer());
