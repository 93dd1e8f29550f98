#pragma once

#include <QDateTime>
#include <QString>
#include <functional>

// The cancellation of a commercial operation, once the user or the
// authority confirmed it, and the deadlines checked before asking: the
// document leaves the stock position, its open installments are settled
// with nothing paid, its commissions are cancelled or deleted, its storage
// documents removed, its phase moved, its situation set to CANCELADO and
// the event logged. The return mode (a document marked as returned) only
// settles the installments not yet sent to the bank.
//
// Everything is one unit of work: a failure at any step leaves the
// document, its installments, commissions, tasks and storage documents as
// they were.

namespace commercial {

// The clock the deadlines are checked against (the machine's unless a
// test sets one; an empty function restores it).
void setRelogioCancelamento(std::function<QDateTime()> relogio);
QDateTime agoraCancelamento();

// The text of the acknowledgement window for an action (lower case):
// "devolucao" (marking when `marcarDevolucao`, unmarking otherwise),
// "cancelamentodoc", "financeiropendente"; empty for any other. Lines are
// separated by a carriage return.
QString TextoMsgCiente(const QString& acao, bool marcarDevolucao = true);

// What the cancellation came to, for the form.
struct ResultadoCancelamento {
    bool executado = false;          // false: the gate was closed
    bool duplicatasBaixadas = false; // bDuplicatasBaixadas
    bool comissoesPagas = false;
    int tipoCancelado = 0;           // 5 or 6
    int parcelasBaixadas = 0;
    QString faseProcesso;            // sIdFaseProcessoNatOperacao
};

// CancelarDocumento(observation text, return mode) on the document, when
// `bCancelarDocumento` is true; the observation reads
// <observation><text><today dd/mm/yyyy>. Valor Original = R$ <1.234,56>.
ResultadoCancelamento CancelarDocumento(int idNfComercio, const QString& textoObservacao, bool devolvido,
                                        bool bCancelarDocumento, int usuario);

}  // namespace commercial
