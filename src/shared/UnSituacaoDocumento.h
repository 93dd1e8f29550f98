#pragma once

#include "platform/db/Connection.h"

// The situation of a commercial operation (mov_nf_comercio.ID_ST_NF) and
// what goes with each change of it, whoever changes it: the cancellation
// time (cleared when the document opens again, set when it is cancelled,
// kept when already set) and, under a type that exports to the sibling
// program, the export marks of the document, its recipient and its
// products, refused when the seller is not one of that program's. The operation form's StatusNF applies the
// same decisions to the document it shows.

namespace shared {

struct EfeitosSituacao {
    bool recusaVendedor = false;     // the export needs a seller of the sibling program
    bool marcaExportacao = false;    // ST_ENVIAR_TRALVENA and the recipient's and products' marks
    bool limpaCancelamento = false;  // DH_CANCEL_NFE := null
    bool marcaCancelamento = false;  // DH_CANCEL_NFE := now
};

// What situation `iStatus` carries for a document whose type exports (or
// not) and whose seller is (or not) one of the sibling program's.
EfeitosSituacao EfeitosMudancaSituacao(int iStatus, bool naturezaExporta, bool vendedorExporta);

// The refusal of an export whose seller does not export.
QString MensagemVendedorSemExportacao();

// The recipient's and the products' export marks, on the transaction given.
void MarcaPessoaExportacao(platform::db::Transaction& tr, int idPessoa);
void MarcaProdutosExportacao(platform::db::Transaction& tr, int idNfComercio);

// The one write of a document's situation outside the form's dataset, with
// its effects, on the transaction given (the caller's unit of work). A
// refusal shows its message and throws platform::SilentAbort before
// anything is written.
void GravaSituacaoDocumento(platform::db::Transaction& tr, int idNfComercio, int iStatus);

}  // namespace shared
