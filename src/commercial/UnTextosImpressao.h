#pragma once

#include "platform/db/Connection.h"

#include <QString>

// Texts a commercial operation carries when it is printed or issued: the
// DIFAL value and its legal remark, the information text printed on the
// document, the import text, and the check that an import states its
// transport volumes. The document is the operation's id_nf_comercio.
//
// The information text (mov_nf_comercio.TX_INFORMACAO_IMPRESSAO) is free
// text in which the system keeps entries "label value;" and finds an entry
// by its label alone, so users may type their own text around them. Amounts
// are written "###,###,##0.00" with the Brazilian separators. Database
// errors reach the caller. The builders the calculation calls read on the
// unit of work they are given, so they see what it has written.

// "Valor do DIFAL R$ <total>; " when the recipient pays ICMS and the items'
// ICMS due to the destination state adds up to more than 0; empty otherwise.
QString MontaTextoValorDIFAL(int idNfComercio, platform::db::Transaction& transacao);

// The legal remark of an NF-e exit to a final consumer in a state of the
// country: for a consumer who does not pay ICMS, with a DIFAL total, the
// remark that the DIFAL was collected; for a consumer with a state
// registration in one of the states that charge the DIFAL to the recipient,
// the remark that the recipient collects it; otherwise empty.
QString MontaTextoLegalDIFAL(int idNfComercio, platform::db::Transaction& transacao);

// The text without the entries of the label: each from the label through
// the first ";" after it (and one blank after that), or to the end of the
// text when no ";" follows; trimmed after each removal.
QString RemoveItemTextoInformacao(const QString& texto, const QString& rotulo);

// The text with the label's entry moved to the end with the new value
// ("...; label value;"), or only removed when the value is blank.
QString AtualizaItemTextoInformacao(const QString& texto, const QString& rotulo, const QString& valor);

// The document's information text refreshed from its data: the entries its
// operation type prints (payment plan, payment type, client and own
// reference, seller) and the products' remarks for fiscal documents, around
// whatever else the stored text holds; cleaned to "part; part; ".
QString MontaTextoInformacaoImpressao(int idNfComercio);

// "DI: <number> - Liberação: <dd/mm/yyyy> - II: R$ <tax> - PIS: R$ <pis> -
// COFINS: R$ <cofins>"; the clearance part is left out when the document has
// no clearance date.
QString MontaTextoDI(int idNfComercio, platform::db::Transaction& transacao);

// Stops the current action (an error box, then the silent abort) at the
// first transport field an import document lacks: volumes, their species,
// gross weight, net weight.
void ValidaVolumesImportacao(int idNfComercio);

// --- fixed-width lines and control codes of the matrix-printer layouts ---------------------------

// The text cut to `largura` characters, or padded with blanks on the right
// to that width (the operation form's AlinhaEsquerda).
QString AlinhaTextoEsquerda(const QString& texto, int largura);
// The text cut to `largura` characters, or padded with blanks on the left
// to that width (the operation form's AlinhaDireita).
QString AlinhaTextoDireita(const QString& texto, int largura);
// The characters of a stored control code: decimal codes each closed by
// ";" ("27;69;" gives ESC and "E"); a last number without its ";" is a
// code too ("27;69" also gives ESC and "E"). A piece that is not a number
// from 0 to 255 throws platform::ConversionError. The operation form's
// ConverteCodigos.
QString ConverteCodigosImpressora(const QString& codigos);
