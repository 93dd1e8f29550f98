#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace platform::db {
class Transaction;
}

// The split of an open document into a part and its balance: the part is a
// new document of its own (open, or settled at once), linked to the origin
// by ID_DOC_ORIGEM; the origin goes on with the balance under the next
// number. Both carry a reference block "<| ... |>" in their notes, and both
// get cost-centre shares on their new amounts.

namespace finance {

// The numbers of a split: the part's and the origin's new one. A number
// with a dash counts on from the integer after it (4711-2 gives the part
// 4711-2 and the origin 4711-3); one without takes its first eight
// characters and "-1" / "-2". A text after the dash that is not an integer
// is refused.
struct NumerosParcelamento {
    QString parcela;
    QString origem;
};
NumerosParcelamento numerosParcelamento(const QString& numero);

// The part's notes: the origin's without its first "<| ... |>" block, then
// the reference to the original document.
QString observacaoParcela(const QString& notasOrigem, const QString& numeroParcela, platform::Decimal valorOriginal,
                          const QDate& emissao);
// The origin's notes: its own, then the reference to the part.
QString observacaoSaldo(const QString& notasOrigem, const QString& numeroParcela, platform::Decimal parcial,
                        const QDate& hoje);

// Shares of an amount by percentages, in the order given: each
// amount x percentage / 100 rounded to cents, the difference between the
// amount and their sum added to the last one.
std::vector<platform::Decimal> valoresRateio(const std::vector<platform::Decimal>& percentuais, platform::Decimal total);

// What the split dialog shows of the origin.
struct DocumentoParcelamento {
    int id = 0;
    int tipoMov = 0;
    platform::Decimal valorTotal;  // VL_BAIXA
    int idTpPagto = 0;
    int idConta = 0;
    QString cheque;
    QString banco;
    QDate vencimento;
    QDate baixa;
};
// Reads the origin and checks that it may be split: a transfer motive, a
// settled document and one whose boleto was issued are refused.
DocumentoParcelamento CarregaDocumentoOrigem(platform::db::Transaction& tr, int idFinanceiro);

// Types 2, 4 and 6 are received; the others paid (the dialog's captions).
bool recebimentoParcela(int tipoMov);
// The cheque fields the dialog shows for a payment form on a side: a
// cheque (-5) or a post-dated cheque (-6) shows its number, a received one
// its bank, a post-dated one its due date.
struct CamposPagamentoParcela {
    bool cheque = false;
    bool banco = false;
    bool vencimento = false;
};
CamposPagamentoParcela camposPagamentoParcela(int formaPagto, int tipoMov);

// The part as typed in the dialog.
struct DadosParcela {
    platform::Decimal valor;
    std::optional<int> conta;        // none: no account
    std::optional<int> formaPagto;   // none: no payment form
    QString cheque;                  // empty: the origin's
    QString banco;                   // empty: the origin's
    QDate vencimento;                // invalid: the origin's
    QDate baixa;                     // invalid: the part stays open
};

// The split as one unit of work on a transaction of its own: the part, the
// origin's reduction and renumbering and both documents' cost-centre shares
// commit together, or nothing is written. A part not above zero, or not
// below the origin's net amount, is refused. Returns the part's id.
int GeraParcelaParcial(int idOrigem, const DadosParcela& dados);
// The same inside the caller's unit of work (nothing committed).
int GeraParcelaParcial(platform::db::Transaction& tr, int idOrigem, const DadosParcela& dados);

}  // namespace finance
