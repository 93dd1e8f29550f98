#pragma once

#include "shared/UnComandos.h"

#include <QString>

// States and cities met by the importers: the fixed names and IBGE codes of
// the states, and the routines that make sure a state or a city is
// registered, creating it when missing. They run on the general transaction
// IBT_Gen of the main connection and commit it retaining.

// The state's name for its abbreviation (exact upper case); empty when unknown.
QString NomeEstadoPorSigla(const QString& sigla);
// The IBGE code of the state (exact upper case); 0 when unknown.
int CodigoIBGEEstado(const QString& sigla);

// The abbreviation, after registering the state (upper-cased name, country 1,
// situation 2) when tab_estado has no state of that abbreviation in any case.
QString GaranteEstadoCadastrado(const QString& sigla);

// ID_CIDADE of the city of that name (accents folded, any case) and state,
// after registering it under the next key with the folded name when missing.
int GaranteCidadeCadastrada(const QString& nomeCidade, const QString& sigla, const QString& codigoMunicipio);

