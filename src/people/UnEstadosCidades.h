#pragma once

#include "platform/db/Connection.h"
#include "shared/UnComandos.h"

#include <QString>

// States and cities met by the importers: the fixed names and IBGE codes of
// the states, and the routines that make sure a state or a city is
// registered, creating it when missing. They run on the general transaction
// IBT_Gen of the main connection and commit it when they create.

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

namespace people {

// The one lookup of a city by every importer, on the caller's transaction
// (which commits it): in the state (any case), the city holding the
// municipality code when one is given, else the first city whose name
// matches without accents, case or surrounding blanks. When none matches,
// the city is inserted as named, under the next key of GEN_TAB_CIDADE_ID,
// with the code (null when not a number), and *incluida is set. A name
// longer than the column is refused (std::invalid_argument) before anything
// is read or written.
int LocalizaOuIncluiCidade(platform::db::Transaction& tr, const QString& nomeCidade, const QString& uf,
                           const QString& codigoMunicipio, bool* incluida = nullptr);

// A city's name as the lookup compares it: no accents, upper case, trimmed.
QString ChaveNomeCidade(const QString& nome);

}  // namespace people

