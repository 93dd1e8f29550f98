#pragma once

#include "data/UnDmFinanceiro.h"

#include <QDate>
#include <QString>

namespace platform::db {
class Transaction;
}

// What a new financial document takes from its person, its motive and its
// current account, and the texts the movement screen shows about its dates
// and situation. The screen calls these on the document it edits
// (IBQ_Financeiro) and only paints the answers.

namespace finance {

// The due date of a due day: that day of the reference month, or of the next
// month when the day is earlier than the reference day; a day past the
// month's end gives the month's last day.
QDate DiaVencimento(int dia, const QDate& referencia);

// The person's defaults copied into the document being edited (company,
// account with its collection instructions, history, cost centre, values,
// dates, payment data) where the document has none, then the person's
// motive when the document has none (with the motive's defaults). Does
// nothing for a person of 0.
void PadroesPessoa(platform::db::Transaction& tr, platform::db::DataSet& ds, int idPessoa, const QDate& hoje);

// The motive's side and defaults copied into the document being edited:
// ID_TP_MOV_FINANC always; history, cost centre, principal, emission and
// the due date of its due day where the document has none. Returns the side
// (0 for a motive not found).
int PadroesMotivo(platform::db::Transaction& tr, platform::db::DataSet& ds, int idMotivo, const QDate& hoje);

// The account's collection instructions copied into the document being
// edited (coded instructions, their days, title kind, identification and
// the instruction text). Nothing for an account of 0.
void InstrucoesContaCobranca(platform::db::Transaction& tr, platform::db::DataSet& ds, int idConta);

enum class CorTexto { Preto, Vermelho, Verde, Azul, Oliva };

// The texts of the document's dates and situation.
struct TextosData {
    QString diaSemana;                 // of the due date; empty without one
    CorTexto corDiaSemana = CorTexto::Preto;
    bool feriado = false;              // the due date is not a business day
    bool comPrazo = false;
    int prazo = 0;                     // due date - emission, in days
    bool comDias = false;              // false: nothing to say about the days
    QString dias;
    CorTexto corDias = CorTexto::Preto;
    bool comSituacao = false;          // a side of 1 to 8
    QString situacao;
    CorTexto corSituacao = CorTexto::Preto;
    // Captions by side.
    QString rotuloPessoa;              // "Credor" / "Devedor"
    QString rotuloValor;               // "Valor Pago" ... "Valor a Receber"
    QString rotuloBaixa;               // "Pagar" / "Receber"
    QString rotuloDataBaixa;           // "Data do Pagamento" / "Data do Recebimento"
    QString rotuloConta;               // "Conta Débito" / "Conta Crédito"
    QString rotuloFormaPagto;          // "Forma de Pagto" / "Forma de Recebto"
    QString rotuloGrupoBaixa;          // tab 4: "Informações de Pagamento" / "... de Recebimento"
    QString rotuloDetalhesBaixa;       // tab 5: "Detalhes do Pagamento" / "... do Recebimento"
};

// The texts for a due date, emission and settlement date (each may be
// invalid) of a document of side `lado` on the day `hoje`.
TextosData MensagemData(const QDate& vencimento, const QDate& emissao, const QDate& baixa, int lado, const QDate& hoje);

// The web page of the bank holidays.
QString enderecoFeriadosBancarios();

}  // namespace finance
