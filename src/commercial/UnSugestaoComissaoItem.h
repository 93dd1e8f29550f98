#pragma once

// "Sugerir a comissão do produto (Alt + S)" on the products tab: the
// commission the operation type's kind suggests for one product line, put
// to the user as a question and written on Yes.

namespace fiscal {
class DecisoesCalculo;
}

namespace commercial {

// Runs the line suggestion, asking, on the forms' transaction and commits
// it; a refusal (a line without product) or a failure writes nothing.
void SugereComissaoItem(int idNfComercioItem, fiscal::DecisoesCalculo& decisoes);

}  // namespace commercial
