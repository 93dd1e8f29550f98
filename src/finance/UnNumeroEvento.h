#pragma once

#include "platform/db/Sql.h"

#include <QString>

// The event (trip) number of a financial document, or of a commercial
// operation and all its documents, and the notes appended to a document.
// Every statement binds its values and runs on the caller's transaction,
// which commits the change with its log rows or none of it.
namespace finance {

inline constexpr int kEventoNumeroEventoOperacao = 24;
inline constexpr int kEventoNumeroEvento = 25;
inline constexpr int kCampoNumeroEvento = 47;

// What the dialog serves: a document (idFinanceiro), an operation
// (idNfComercio), or a document of an operation (both).
struct AlvoNumeroEvento {
    int idFinanceiro = 0;
    int idNfComercio = 0;
};

// The number the document or the operation carries now (0 without one).
int NumeroEventoAtual(platform::db::Transaction& tr, const AlvoNumeroEvento& alvo);

// Sets the number typed (digits only). Refusals, nothing written: an empty
// or non-numeric text, a number without a trip while the parameters ask for
// one, a document of an operation (its number follows the operation's).
// Empty when written.
QString GravaNumeroEvento(platform::db::Transaction& tr, const AlvoNumeroEvento& alvo, const QString& texto, int usuario);

// Clears the number: the document's own, or the operation's and all its
// documents'.
void ApagaNumeroEvento(platform::db::Transaction& tr, const AlvoNumeroEvento& alvo, int usuario);

// The document's notes with the text appended on a line of its own
// (a carriage return between them).
QString AnotacoesAcrescidas(const QString& atuais, const QString& texto);

}  // namespace finance
