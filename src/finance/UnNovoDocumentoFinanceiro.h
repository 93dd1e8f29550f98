#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QVariant>
#include <optional>

namespace platform::db {
class Transaction;
}

// A financial document the batch actions create (a batch payoff's total,
// a grouping, an early receipt, the two halves of a transfer): every
// column named, the value columns not given written as 0, every value
// bound, the key from the documents' generator and, when none is given,
// the number from the document-number generator (or no number at all, for
// a document that has none of its own).

namespace finance {

struct NovoDocumentoFinanceiro {
    std::optional<QString> numero;  // none: drawn from the number generator
    bool semNumero = false;          // NO_DOCUMENTO left null, no number drawn
    int pessoa = 0;
    int empresa = 0;
    int tipo = 0;              // ID_TP_MOV_FINANC; 0 writes null
    int motivo = 0;            // 0 writes null
    QVariant historico;
    QDate emissao, vencimento;
    QDate baixa, extrato;      // invalid: null
    platform::Decimal documento, valorBaixa;
    int tpPagto = 0;
    std::optional<int> conta, centroCusto, docOrigem;
    std::optional<int> comissaoGerada;    // the commission payment run that created it
    std::optional<int> situacaoCobranca;  // none: 0, without a date; given: dated the issue date
    int usuario = 0;           // ID_LOG, and the log of event 40 when not 0
    QString cheque, observacao;
    // The other value columns (VL_DESCONTO ...) by name; those not given are
    // 0. The columns of ColunasValorOpcionais are written only when given.
    QMap<QString, platform::Decimal> valores;
};

// The value columns a new document carries besides VL_DOCUMENTO and VL_BAIXA.
const QStringList& ColunasValorDocumento();

// The value columns a document writes only when it gives them (the
// commission and base values of a payable; null otherwise).
const QStringList& ColunasValorOpcionais();

// Inserts the document on `tr` (never commits) and answers its key; with
// `usuario` the creation is logged (event 40).
int InsereDocumentoFinanceiro(platform::db::Transaction& tr, const NovoDocumentoFinanceiro& d);

}  // namespace finance
