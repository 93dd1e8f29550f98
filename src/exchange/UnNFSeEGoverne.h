#pragma once

#include <QString>

namespace exchange {

// Writes the NFS-e request of the operation into its company's NFS-e
// "Envio" folder; returns the file.
QString GerarNFSeEGoverne(int idNfComercio);

}  // namespace exchange
