#pragma once

#include "fiscal/UnSintegra.h"

// Record 74 (the company's stock on the inventory date, read for every
// product at once) and record 75 (every product of the file once, with its
// NCM, description, unit and rates). The products of record 75 are rows of
// the work table TMP_SINTEGRA_PRODUTO under the run's own key, so runs of
// several workstations never mix.
namespace fiscal::sintegra {

// The ICMS rule of an ICMS group for a state, an operation type's internal
// code and a use letter ("R" reseller; rules of "T" match too) on a day: the
// first application by priority, 0 when none matches. Values bound.
int BuscaRegraICMS(platform::db::Transaction& tr, int idGrupoIcms, const QString& estado, const QString& cdInterno,
                   const QString& consumidorRevendedor, const QDate& data);

// The run's key in the work table (taken from the generator on first use).
int ExecucaoSintegra(GeracaoSintegra& g);
// Deletes the run's rows of the work table.
void LimpaProdutosSintegra(GeracaoSintegra& g);

// Only when asked for: recalculates the stock up to the inventory date,
// then one line per product with stock above 0.
void GravaRegistro74(GeracaoSintegra& g);
void GravaRegistro75(GeracaoSintegra& g);

}  // namespace fiscal::sintegra
