#pragma once

#include <QString>

#include <optional>

namespace testsupport {

// xmllint against a schema and, for a document that carries IBS/CBS, the
// technical notes' rules over its values (conferencia::confereDFeRTC): an
// empty text when the file passes both, the complaint otherwise, nullopt when the check is left out
// because xmllint or the schema is missing (see referenciaAusente).
std::optional<QString> validaEsquema(const QString& arquivo, const QString& xsd);

// A copy, in `pasta`, of the schemas of a folder under ../shared/xsd
// ("nfe-v4_0") with ds:Signature made optional: the transmitter signs the
// request, so an unsigned one is checked as the program writes it. Returns
// the copy's folder, or an empty text when the schemas are missing.
QString esquemasSemAssinatura(const QString& origem, const QString& pasta);

}  // namespace testsupport
