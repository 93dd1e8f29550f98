#pragma once

#include <QString>
#include <functional>

namespace people {

class BancoMunicipios;

struct ResultadoCodigoCidade {
    bool executado = false;  // false: the municipalities database is missing
    int atualizadas = 0;     // cities found in the municipalities database
    int restantes = 0;       // cities still without code at the end
};

// Fills the IBGE code of the cities without one from the municipalities
// database: each city's upper-case name with accents folded (an apostrophe
// stays) and its state are looked up in "tab_municipio", and every city of that name (any case) and
// state gets the code, committed city by city on a transaction of its own.
// Without the database, "Não foi encontrado o arquivo MunicipiosIBGE.FDB" is
// shown and nothing changes. `passo(posicao, total)` follows the cities.
ResultadoCodigoCidade AtualizaCodigosMunicipio(BancoMunicipios& municipios,
                                               const std::function<void(int, int)>& passo = {});

// The closing message of a run.
QString MensagemCodigosMunicipio(const ResultadoCodigoCidade& resultado);

}  // namespace people
