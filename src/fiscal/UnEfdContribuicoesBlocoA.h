#pragma once

#include "fiscal/UnEfdContribuicoes.h"
#include "platform/core/Decimal.h"

#include <vector>

// Block A of the EFD-Contribuições file: the period's service documents of
// the company (documents of the operation types marked for the file, of a
// model outside block C, with service lines), one A100 each with an A170 a
// service line. The PIS and COFINS of a line are the line's value at the
// company's service rates ("Alíquota PIS" and "Alíquota COFINS" of its
// register, tab "(2B) Tributação"), CST 01; block M adds them to the
// period's contribution.
namespace fiscal::efdcontrib {

struct ItemServicoEfd {
    int idDocumento = 0;
    int numero = 0;
    QString codigo, descricao, conta;
    platform::Decimal valor, aliquotaPis, pis, aliquotaCofins, cofins;
};

// The service lines block A writes, in document and line order. Refuses
// (RecusaEfdContrib) a service document of a company without its rates.
std::vector<ItemServicoEfd> LeItensServicoEfd(GeracaoEfdContrib& g);

// The condition of the period's service documents on "mov_nf_comercio mc"
// joined to its operation type "tno" (parameters :empresa, :ini, :fim).
extern const char* const kDocumentosBlocoA;

// The CST of every A170 line (taxed at the basic rate).
inline constexpr const char* kCstServicoEfd = "01";

}  // namespace fiscal::efdcontrib
