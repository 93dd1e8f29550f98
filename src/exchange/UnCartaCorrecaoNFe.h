#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// Correction letters (event 110110) of an authorised NF-e: the letter the
// window offers, the request written into the company's "Envio" and its
// register row, the answer the monitor writes, and the print of a
// registered letter through the DANFE printer.

namespace exchange {

// The fixed condition-of-use text of the event.
QString CondicaoUsoCartaCorrecao();

// What "Criar Carta de Correção" shows: the 44-digit key, the sequence
// (1 for the first letter, the next after a registered one, the same for a
// letter without protocol) and the text of the newest letter.
struct CartaCorrecao {
    QString chave;
    int sequencia = 1;
    QString texto;
};
CartaCorrecao CarregarCartaCorrecao(int idNfComercio);

// The newest row of the operation's letter of that sequence.
struct StatusCartaCorrecao {
    bool existe = false;
    QString situacao;  // CD_ST_CORRECAO ("135": registered)
    QString motivo;
    QDateTime autorizacao;
    QString protocolo;
};
StatusCartaCorrecao AbrirStatusCarta(int idNfComercio, int sequencia);

// "Enviar Carta de Correção": the checks (emission type 1 in the
// parameters, 15 to 1000 characters, not already registered, the company's
// NF-e settings), then the request and its row. The row is written first
// and the file after it in one unit of work: a failure leaves neither.
// Returns the file written; a refusal is told and aborts.
QString EnviarCartaCorrecao(int idNfComercio, int sequencia, const QString& texto);

// The operation's letters, newest sequence first, for the consult window.
struct LinhaCartaCorrecao {
    int sequencia = 0;
    QDateTime envio;
    QString situacao, motivo, protocolo, texto;
    QDateTime autorizacao;
};
QList<LinhaCartaCorrecao> ListaCartasCorrecao(int idNfComercio);

// The stored access key of the operation's NF-e, as stored.
QString ChaveArmazenadaNFe(int idNfComercio);

// "Consultar Situação": the situation query of the key.
void ConsultarSituacaoCarta(const QString& chave44);

// "Imprimir Carta de Correção" of the consult window: the letter of that
// sequence with the authorised NF-e, through the DANFE printer.
void ImprimirCartaCorrecao(int idNfComercio, int sequencia);

}  // namespace exchange
