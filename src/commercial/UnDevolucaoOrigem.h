#pragma once

#include <QString>

// Returns and origin documents: a document marked or unmarked as returned,
// the origin a document points to, and the commissions of a printed copy
// carried into the document named in its "Nossa Ref.".

namespace commercial {

// The observation the cancellation of a returned document starts with.
inline const QString kObservacaoDevolucao = QStringLiteral(" DOCUMENTO CANCELADO POR MOTIVO DE DEVOLUÇÃO DA MERCADORIA EM ");

// "Marcar como Devolvido" / "Desmarcar como Devolvido" before the
// cancellation: ST_DEVOLVIDO, the commission mark, the log row (6 or 7) and
// the phase (event -149 or -150) of the document; marking also applies
// event -156 to the document it was copied from. One unit of work on the
// forms' transaction, committed. Answers the new phase ("" when
// the type has none for the event).
QString MarcaDevolucao(int idNfComercio, bool devolvido, int usuario);


// After the print shows the origin of a printed copy: the origin keeps the
// copy's id in ID_DOC_DUPLICA1 when the copy's type is the origin type's
// first copy type (ID_NAT_OPER_DUP), otherwise in ID_DOC_DUPLICA2, each only
// when empty. Committed on the forms' transaction.
void VinculaCopiaOrigem(int idOrigem, int idCopia);

// The series and number typed in "Nossa Ref." (series, one blank, number).
// The number must be digits; otherwise nothing is found.
struct ReferenciaOrigem {
    QString serie;
    QString numero;
    bool valida = false;
};
ReferenciaOrigem LeReferenciaOrigem(const QString& nossoPedido);

// IncluiComissaoDocumentoOrigem: the sellers of the printed document go to
// the origin found by "Nossa Ref." and DT_DOC_ORIGEM: a seller already there
// is recalculated in his slot, a new one takes the first free slot (with
// its additional and credit flags), each as this document's commission over
// the origin's base (products less discount). Messages per seller; the
// origin's commissions are rebuilt when it is printed. On the forms'
// transaction, committed.
void IncluiComissaoDocumentoOrigem(int idNfComercio, int usuario);

}  // namespace commercial
