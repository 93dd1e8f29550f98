#pragma once

#include <QString>

// The NFS-e of city 4104907 (Castro): the flat `nfse` document (amounts
// with a decimal comma, no lot, no namespace), its cancellation request and
// the follow-up task a confirmed cancellation leaves in the agenda.

namespace exchange {

// Writes the document ("-env-loterps.xml", a substituting operation
// "-ped-substnfse.xml"); returns the file.
QString GerarNFSeCastro(int idNfComercio);

// Writes the cancellation request ("-ped-cannfse.xml") into the company's
// existing "Envio" folder, named by the request's key; returns the file.
// An operation without its NFS-e record is refused.
QString GerarCancelamentoNFSeCastro(int idNfComercio, const QString& motivo);

// Leaves the user the task to confirm the cancellation (once per
// operation): true when a task was inserted.
bool CriarTarefaCancelamentoNFSe(int idUsuario, int idNfComercio);

}  // namespace exchange
