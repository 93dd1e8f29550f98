#pragma once

#include "platform/core/Decimal.h"

#include <QHash>
#include <QString>
#include <QStringList>

// "Valores Totais" of an operation: every total and IBS/CBS value of its
// header, the import expenses and retained taxes typed there, and the
// adjustment that sets a calculated document's ICMS base or ICMS value to a
// typed total, spreading the difference over the items.

namespace commercial {

// The header's totals by column name (upper case); a null column reads 0.
struct ValoresTotais {
    int situacao = 0;
    QHash<QString, platform::Decimal> valores;
    platform::Decimal valor(const QString& coluna) const { return valores.value(coluna); }
};

// The columns the dialog shows, in the order read.
const QStringList& ColunasValoresTotais();
// The seven columns typed in the dialog (import expenses, retained taxes).
const QStringList& ColunasValoresDigitados();

// Read on the forms' transaction, where the screen saves the header.
ValoresTotais LeValoresTotais(int idNfComercio);
int SituacaoOperacao(int idNfComercio);

// The typed values may change while the document is open (1) or being
// edited (6).
inline bool ValoresTotaisEditaveis(int situacao) { return situacao == 1 || situacao == 6; }

// What the adjustment sets: the ICMS base or the ICMS value.
enum class ValorAjustado { BaseICMS = 0, ValorICMS = 1 };

// The document's current total of that kind.
platform::Decimal ValorAtualAjuste(int idNfComercio, ValorAjustado tipo);

struct ResultadoAjuste {
    platform::Decimal diferenca;  // new minus current
    platform::Decimal restante;   // the part of the difference no item could take (ICMS value only)
    QString mensagem;             // what the user is told
};

// Sets the total to `novoValor` as one unit of work on the forms'
// transaction. Base: each item with a base above 0 takes its share of the
// difference in proportion to its base (cents, rounded), the cents left go
// to the item with the largest base, and the header base becomes the new
// value. ICMS value: the items with a minimum ICMS take the difference one
// after the other, none going below its minimum (a rise goes to the items
// not yet a cent above it); the header ICMS moves by what the items took,
// and so does the document total when the operation type adds the ICMS to
// it. Refused, nothing written, for a document that is not CALCULADO and
// when there is no difference.
ResultadoAjuste AjustaValoresTotais(int idNfComercio, ValorAjustado tipo, platform::Decimal novoValor);

}  // namespace commercial
