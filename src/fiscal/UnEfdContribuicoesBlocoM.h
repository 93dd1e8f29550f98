#pragma once

#include "fiscal/UnEfdContribuicoes.h"
#include "platform/core/Decimal.h"

// Block M of the EFD-Contribuições file: the assessment of PIS/Pasep
// (M200, M205, M210, M400, M410) and of COFINS (M600, M605, M610, M800,
// M810) from the items of the documents block C writes and the service
// lines of block A, and the amounts and codes of the tabs "2. PIS" and
// "3. COFINS".
namespace fiscal::efdcontrib {

void GeraBlocoM(GeracaoEfdContrib& g);

// The totals of M200 (M600) from the period's contribution S and the
// typed contribution code and deductions.
struct TotaisM200 {
    platform::Decimal naoCumulativo;      // NC: S for codes 1, 2, 3, 4, 32, 71
    platform::Decimal cumulativo;         // CUM: S for codes 31, 32, 51, 52, 53, 54, 72
    platform::Decimal liquidoNaoCumulativo;  // NC less its two deductions
    platform::Decimal liquidoCumulativo;     // CUM less its two deductions
    platform::Decimal total;              // the two net values together (M205's debit)
};
TotaisM200 CalculaTotaisM200(platform::Decimal contribuicao, int codigo, platform::Decimal retidoNc, platform::Decimal outrasNc,
                             platform::Decimal retidoCum, platform::Decimal outrasCum);

}  // namespace fiscal::efdcontrib
