#pragma once

#include <QString>

// The transmitter of the NF-e and NFS-e runs beside the system and talks
// to it through folders: a request is dropped into the company's "Envio"
// and its answer read from "Retorno". It cannot be started from here, so
// before a print issues or reprints an electronic document these checks
// make sure the exchange folders of the company can be used.

namespace exchange {

// The company's exchange folders (under the transmitter root of the
// parameters, one folder per CNPJ): "Envio" and "Retorno". Empty when the
// root is not set or the company's CNPJ is missing or not letters and
// digits only.
QStringList PastasTrocaNFe(int idEmpresa);

// True when the company's exchange folders exist and (with `gravacao`) are
// writable; otherwise the user is told which folder fails and why.
bool VerificaPastasTrocaNFe(int idEmpresa, bool gravacao);

// Sets the operation print's transmitter checks (commercial::
// monitorDocumentosFiscais): the answer monitor is on, and a first print
// needs the folders writable, a reprint only reachable.
void InstalaMonitorDocumentosFiscais();

}  // namespace exchange
