#pragma once

#include "data/UnDmFinanceiro.h"
#include "platform/core/Decimal.h"

#include <QString>

namespace platform::db {
class Transaction;
}

// What the financial-movements screen decides without a window: its
// caption, the layout of the collection tab by payment form and side, the
// statements that choose which documents it lists, and which fields a
// document's state locks. The screen only applies these answers.

namespace finance {

// "Movimentos Financeiros", and for a saved document " - Doc <number> -
// Vencto <dd/mm/yyyy> - R$ <net amount> - <person>".
QString captionMovimento(const platform::db::DataSet& ds, const QString& pessoa);

// What tab 3 ("3. Cobrança") and tab 5 ("5. Baixa") show for a payment form
// (ID_TP_PAGTO) of a document of side `tipoMov` (ID_TP_MOV_FINANC).
struct LayoutCobranca {
    enum class Detalhes { Mostra, Esconde, Mantem };
    bool numeroVisivel = false;        // the number label and edit (NO_CHEQUE)
    QString numeroRotulo;              // "Nº Cheque", "Nº Comprovante", "Código da Transação"
    int numeroLargura = 0;
    bool vencimentoVisivel = false;    // the cheque's due date
    bool bancoVisivel = false;         // the counterpart's bank code
    bool nossoNumeroVisivel = false;   // "Nosso Número"
    bool linhaVisivel = false;         // "Linha Digitável"
    bool linhaAoLado = false;          // -12: the line beside the number, wider
    Detalhes detalhes = Detalhes::Esconde;
    QString detalhesRotulo;
    // Tab 5.
    bool chequeBaixaVisivel = false;
    bool bancoBaixaVisivel = false;
    bool vencimentoBaixaVisivel = false;
};
LayoutCobranca AjustaCamposFormaPagto(int formaPagto, int tipoMov);

// Whether the details button may be enabled for the payment form (-1, -2
// or -3; the user's right is the screen's to add).
bool formaPagtoComDetalhes(int formaPagto);

// What a document's state locks.
struct BloqueiosDocumento {
    bool baixado = false;          // settled: everything but the statement date
    bool origem = false;           // an operation's or a CT-e's: person, number, emission, company, principal
    bool cobrancaEmitida = false;  // bank collection with a number: payment forms, accounts, number, line
};
BloqueiosDocumento bloqueiosDocumento(const platform::db::DataSet& ds);

// The condition of OpcaoMenu: the open documents of one type, of one person
// (or of all for -1), by due date.
QString OpcaoMenu(int pessoa, int opcao);
// The statement FiltraMovimentos gives the documents' dataset for a clause
// (a where and an order, or empty).
QString sqlFiltraMovimentos(const QString& clausula);

// A motive chosen for the document being edited: the motive fixes its type
// and side (ID_TP_MOV_FINANC); returns that type (0 without a motive).
int motivoEscolhido(platform::db::DataSet& ds);

// Whether the current-account movement a document points to exists.
bool existeMovimentoConta(platform::db::Transaction& tr, int idMovConta);

// The user's released-motive flag (sis_usuario.st_categoria_liberado): "S"
// or "N" (also for a user not found).
QString RetornaCategoriaLiberadaUsuario(platform::db::Transaction& tr, int idUsuario);
// The condition on the documents (alias mf) of a user restricted to
// released motives.
QString condicaoMotivoLiberado();
// The motive list of the screen for that user.
QString sqlMotivosMovimento(bool somenteLiberados);
// The documents' row restriction while the screen is open: the login's
// financial restriction and, for a released-motive user, the motive
// condition, joined by "and"; empty when neither holds.
QString restricaoMovimentos(const QString& restricaoLogin, bool somenteLiberados);

}  // namespace finance
