#pragma once

// The billing and delivery addresses a calculation points the operation at.
//
// A step of the calculation: it writes on the forms' transaction and
// commits nothing. A refusal shows its message and throws
// platform::SilentAbort.

namespace commercial {

// Fills the operation's billing reference (ID_END_FATURAMENTO, ID_CIDADE,
// SG_ESTADO) from the recipient's billing address when the reference or its
// city is empty, and the delivery reference (ID_END_ENTREGA,
// ID_CIDADE_ENTREGA, SG_ESTADO_ENTREGA) from its delivery address when that
// reference is empty; a reference already set is never overwritten.
// Refuses a billing address whose postal code has fewer than 8 characters,
// and a recipient without billing address when the operation type requires
// one or issues a fiscal model. Returns whether the recipient has a billing
// address.
bool PreencheEnderecosDocumento(int idNfComercio);

}  // namespace commercial
