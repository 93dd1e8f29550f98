#pragma once

#include <QString>

// The choice lists of the ICMS registers (key, text), by text: the product
// groups for ICMS, the calculation rules and the ICMS tax situations.

namespace products {

QString SqlListaGruposICMS();
QString SqlListaRegrasICMS();
QString SqlListaTributacoesICMS();

}  // namespace products
