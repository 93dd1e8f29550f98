#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QString>

namespace fiscal {
class DecisoesCalculo;
}

// Checks of a commercial operation as a whole, before it is calculated,
// printed or reopened: the vehicle plate, the company's IPI setting, the
// dates, the operation type's own settings, the retroactive NF-e, the lock
// of a protocolled NF-e and the limits of a complementary NF-e. A refusal
// shows its message ("Aviso do Sistema") and throws platform::SilentAbort;
// warnings and questions go through the decisions given. Reads run on the
// transaction given (the calculation's or the print's).

namespace fiscal {

// A plate without its state: "Faltou informar a UF da Placa do Veículo",
// true. Then a state that is no abbreviation: "UF da Placa inválido", true.
bool ExigeUFPlaca(platform::db::Transaction& tr, int idNfComercio);
bool ValidaUFPlaca(platform::db::Transaction& tr, int idNfComercio);

// False when the company is of the Simples Nacional (-158, -159) and flagged
// to pay IPI.
bool VerificaEmpresaSimplesIPI(platform::db::Transaction& tr, int idNfComercio);

// The emission date against the entry/exit date and today. The refusals set
// `sRetorno` to "Erro"; a date before today is only told, and not for a
// document imported from XML.
void ValidaDatas(platform::db::Transaction& tr, int idNfComercio, const QDate& hoje, bool xmlImportado,
                 DecisoesCalculo& decisoes, QString& sRetorno);

// True when the person's billing address is in a state abroad
// (tab_estado.id_st_estado 3).
bool VerificaPessoaExterior(platform::db::Transaction& tr, int idPessoa);

// A series of an NF-e: a whole number from 0 to 999 (trimmed).
bool SerieNFeValida(const QString& serie);

// The operation type's own checks, in order: active, series and finality of
// an NF-e, seller for a commissioned type, the recipient's document and
// name, transport services, minimum prices, unreturned packaging, the K235
// origin, unidentified products (a question; No aborts). Answers the type's
// SPED record kind.
int ValidaNaturezaDocumento(platform::db::Transaction& tr, int idNfComercio, DecisoesCalculo& decisoes);

// The condition that the print model in `colunaModelo` (an SQL column) is
// the NF-e's: key 50, or the NF-e print model a new database installs
// ("NFE55"), whose key is the next free one.
QString SqlModeloImpressaoNFe(const QString& colunaModelo);

// Printing: an NF-e of the NF-e print model without protocol is not issued
// with a date before `hoje` when the parameters forbid retroactive NF-e. A
// document without its NF-e row is not checked.
void ValidaNFeDataRetroativa(platform::db::Transaction& tr, int idNfComercio, const QDate& hoje);

// Printing: a document of the storage print model ("RM6") needs its storage
// details ("Este documento não será impresso pois não existem os detalhes de
// armazenagem necessários de cada produto.", error); then the retroactive
// NF-e. `modeloAuxiliar` is the print model the auxiliary-model window
// chose; when empty the operation type's model is read.
void ValidaImpressaoDocumento(platform::db::Transaction& tr, int idNfComercio, const QString& modeloAuxiliar,
                              const QDate& hoje);
// The storage lines of the operation's storage document.
void ExigeDetalhesArmazenagem(platform::db::Transaction& tr, int idNfComercio);

// Reopening: a protocolled NF-e of a type that prints it is refused.
void VerificaNFeProtocolada(platform::db::Transaction& tr, int idNfComercio);

// A complementary NF-e takes no services, serial lines or expenses.
void ValidaNFeComplementar(platform::db::Transaction& tr, int idNfComercio);

// When the operation type asks for it, the recipient is refreshed from the
// public company registry on an attachment of its own (its commits stay out
// of the calculation's unit of work). Important changes and the lookup
// limit are told as errors; the calculation goes on in every case, also
// when the service cannot be reached.
void AtualizaCadastroReceita(platform::db::Transaction& tr, int idNfComercio, int idUsuario);

// Clears the lines' IPI rate and value: every line's, or only those of
// lines without a product of the register (`soSemProduto`).
void ZeraIPIItens(platform::db::Transaction& tr, int idNfComercio, bool soSemProduto = false);

}  // namespace fiscal
