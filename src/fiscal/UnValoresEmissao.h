#pragma once

#include <QString>

// Readers of the people register that the fiscal documents of an operation
// need: whether a company issues its NFS-e through the national system and
// the delivery-place text of a recipient. One statement each on the general
// transaction; an unknown person gives false or empty text.

namespace fiscal {

// True when the company's cad_pessoa.ST_EMISSOR_NACIONAL_NFSE is "S".
bool EmissorNacionalNFSe(int idEmpresa);

// "Local de Entrega: " and the person's delivery address (street, number,
// complement and district when present, city, state and "CEP: 00000-000"),
// cleaned for the XML (TratarTextoXML), cut to 130 characters and trimmed. Empty when the person has no delivery
// address or the delivery address is its billing address.
QString RetornaEnderecoEntrega(int idPessoa);

}  // namespace fiscal
