#pragma once

#include "platform/core/Decimal.h"

#include <QString>

namespace platform::db {
class Transaction;
}

// The service lines of a commercial operation on calculation: the model's
// service limit and the service CFOP, each line's checks, its tax amount
// and approximate taxes, and the header's service totals. Everything runs
// on the calculation's transaction (it never commits).

namespace fiscal {

class DecisoesCalculo;

// What the calculation already knows of the company and the operation.
struct ContextoServicos {
    QString sCalcularImpostos;  // the type's ST_CALCULAR_IMPOSTOS
    // the company's "S"/"N" flags per tax
    QString sEmpTribPis, sEmpTribCofins, sEmpTribCsll, sEmpTribIr, sEmpTribIss;
    // the recipient's consumer category ("C" final consumer)
    QString sCategoriaConsumidorRevendedor;
};

struct ResultadoServicos {
    int iQtdeServico = 0;
    platform::Decimal nValorServicos;       // sum of quantity x unit value
    platform::Decimal nVlImpostosServicos;  // sum of the lines' VL_IMPOSTOS
    platform::Decimal nPoImpostos;          // the company's combined service rate
    QString sRetorno;                       // "Erro" when the typed total was kept
};

// The company's service tax rate: its PIS, COFINS, CSLL and IR rates, each
// when it is flagged for that tax, plus its ISS rate when flagged for ISS.
platform::Decimal CalculaPercentualImpostosServicos(platform::db::Transaction& tr, int idEmpresa,
                                                    const ContextoServicos& contexto);

// The step itself. A refusal shows its message and aborts
// (platform::ui::refuse); warnings go through `decisoes`, and so does the
// question about a typed service total that does not agree. With the
// recipient's ISS-base flag the products' value enters the tax of the first
// service line only.
ResultadoServicos ValidaServicosCalculo(platform::db::Transaction& tr, int idNfComercio,
                                        const ContextoServicos& contexto, DecisoesCalculo& decisoes);

}  // namespace fiscal
