#pragma once

#include "data/UnDmFinanceiro.h"
#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>
#include <utility>
#include <vector>

namespace platform::db {
class Transaction;
}

// Settlement of the current document of the movement screen
// (dmFinanceiro.IBQ_Financeiro) and its cancellation, with what the screen
// and the confirmation dialog show around them: the deductions and
// additions as percentages of the principal, a typed paid amount booked as
// an addition or a deduction, the principal compared with the previous
// document of its kind and the client's credit after a customer-credit
// settlement.

namespace finance {

// part / total x 100, four places; 0 for a total of zero.
platform::Decimal CalculaPercentual(platform::Decimal parte, platform::Decimal total);
// The percentage as the screen shows it: "10,00%".
QString textoPercentual(platform::Decimal percentual);

// A paid amount typed over the one kept when the box was entered: a raise
// goes to VL_OUTROS_ACRESCIMOS, a cut to VL_OUTRAS_REDUCOES (the row is put
// into edit); an unchanged amount books nothing. True when it booked.
bool CalcularValorDescontoAcrescimoBaixa(platform::db::DataSet& ds, platform::Decimal anterior);

// The change of the principal over the previous document of the same
// company, person and motive falling due before today, in percent (four
// places); none when there is no previous document or its principal is 0.
std::optional<platform::Decimal> CalculaVariacaoValor(platform::db::Transaction& tr, int idFinanceiro, platform::Decimal principal);
// "Aumentou 25,00% sobre o valor anterior", "Manteve o valor anterior",
// "Reduziu ...", "Não existem valores anteriores".
QString textoVariacaoValor(const std::optional<platform::Decimal>& variacao);

// --- the settlement of a document ---------------------------------------
//
// Every writer that settles a document goes through GravaBaixaDocumento
// (the movement screen's dataset post runs the same effects through
// EfeitosBaixaDocumento), so a settlement always carries the same marks:
//  - DT_BAIXA written only while the document is still open;
//  - VL_BAIXA the amount the writer paid, or else the net value of the row;
//  - DT_EXTRATO by the writer's rule, or else the payment form's rule
//    (DataExtratoDaBaixa) when the document has none yet;
//  - the cost-centre shares rebuilt;
//  - the commission postings not yet paid dropped and the calculation mark
//    set from the operation's type (paid postings are kept and reported);
//  - the documents grouped into it settled (BaixaDocumentosAgrupados).
// The account movement is the writer's: the batch payoff's total, the
// return's credit, the movement screen's own row (whose date the document
// takes); the document screen's save keeps a linked movement in step.
// Everything runs on the caller's transaction; nothing is committed here.

// The statement date a settlement on `baixa` takes from the payment form's
// rule: 2 the settlement date; 3 the settlement date moved by the account's
// floating days (backwards for a person who anticipates due dates), the
// settlement date itself without an account; any other rule none.
std::optional<QDate> DataExtratoDaBaixa(int idTpPagto, int idConta, int idPessoa, const QDate& baixa);

struct BaixaDocumento {
    enum class Extrato {
        PelaFormaPagto,  // DataExtratoDaBaixa, when the document has no statement date yet
        Informado,       // `extrato` as given (an invalid date writes null)
        Mantido,         // the statement date stays as it is
    };
    int idFinanceiro = 0;
    QDate data;
    Extrato modoExtrato = Extrato::PelaFormaPagto;
    QDate extrato;
    // Further columns written in the same statement: the amounts the writer
    // settled with (VL_BAIXA among them), account, payment form, movement,
    // origin, return marks. Names are the program's own, never typed text.
    std::vector<std::pair<QString, QVariant>> colunas;
};

struct ResultadoBaixa {
    bool baixado = false;       // false: the document was no longer open (or does not exist); nothing written
    bool comissaoPaga = false;  // its commission postings were paid and were kept
};

ResultadoBaixa GravaBaixaDocumento(platform::db::Transaction& tr, const BaixaDocumento& baixa);

// The statement date of a document just settled, by the payment form's rule,
// when it has none yet (for a writer that saved the settlement in its own
// row, as the plan's installments are).
void GravaDataExtratoDaBaixa(platform::db::Transaction& tr, int idFinanceiro);

// What follows a settlement already written (the cost-centre shares, the
// commissions, the grouped documents);
// true when the commission postings were paid and kept. Running it again
// changes nothing.
bool EfeitosBaixaDocumento(platform::db::Transaction& tr, int idFinanceiro);

// The account check of a settlement: without an account it refuses with
// "Informe a Conta Corrente para Débito/Crédito".
void VerificaContaInformada(const platform::db::DataSet& ds);

// Settles the current document on the date given as one unit of work on the
// forms' transaction: the document re-read under lock (one settled
// meanwhile by another workstation is refused and nothing is written), the
// settlement date posted with the document's rules, the documents grouped
// into it settled, then committed. Any failure leaves everything open and the
// row as it was.
void ConfirmaBaixa(TdmFinanceiro& dm, const QDate& data);

// Cancels the settlement of the current document (saved, in browse): refused
// for a transfer motive and while a current-account movement is linked;
// otherwise clears DT_BAIXA and DT_EXTRATO and logs the old date (event 25,
// field 9) in one unit of work, then refreshes the row.
void CancelaBaixa(TdmFinanceiro& dm);

// A settlement cancelled: the document's commission postings not paid yet
// said it was received, and go; the next posting run posts it open. Paid
// ones stay (their payment is cancelled on its own).
void ExcluiComissaoRecebimentoCancelado(platform::db::Transaction& tr, int idFinanceiro);

// Whether the commission payment of the current document may be cancelled:
// a settled receipt that generated a commission payment.
bool HabilitaBtnCancelarPagtoComissao(platform::db::Transaction& tr, const platform::db::DataSet& ds);
// Cancels it: the document loses ID_COMISSAO_GERADA and its commission rows
// their payment mark, in one unit of work.
void CancelaPagamentoComissao(TdmFinanceiro& dm);

// The client-credit notice of a balance with the company's search name.
QString mensagemSaldoCredito(platform::Decimal saldo, const QString& empresa);
// Whether a payment form is customer credit (NF-e payment kind -454).
bool formaPagtoCreditoCliente(int idTpPagto);

}  // namespace finance
