#pragma once

#include <QString>

// The consult requests dropped into a company's "Envio" folder for the
// transmitter: the situation of an NF-e and, for the NFS-e, the consult by
// RPS and the lot consult in the layout of the company's city. Each file is
// written whole and closed in one call; values are escaped for XML.

namespace exchange {

// The NF-e namespace of the national layout.
extern const char* const kNamespaceNFe;

// The situation query of the NF-e stored under `chave` ("NFe" + 44 digits):
// "<44 digits>-ped-sit.xml" in the "Envio" folder of the loaded NF-e
// company context, logged on the operation. A key without a register row
// (or whose row has no environment) writes nothing: the query would carry
// no tpAmb. Returns the file written (empty: none).
QString GerarConsultaSituacaoNFe(const QString& chave);

// The consult by RPS of the NFS-e sent under `chaveEnvio`
// (mov_nfse.CD_CHAVE_ENVIO_DPS); for a company of the national system
// billed in city 4100400 the DPS status consult. A city without a
// layout, or a key without a row, writes nothing. Returns the file written.
QString GerarConsultaNFSePorRPS(const QString& chaveEnvio);

// The lot consult of the NFS-e `chaveNFSe` (mov_nfse.CD_CHAVE_ACESSO_NFSE).
// Nothing for a company of the national system, for a city without a
// layout, or for 4100400 (its lot consult is not available: the user is
// told). Returns the file written.
QString GerarConsultaLoteNFSe(const QString& chaveNFSe);

// Registers the NF-e situation query with the operation form's print.
void InstalaConsultasNFe();

}  // namespace exchange
