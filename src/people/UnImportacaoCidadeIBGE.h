#pragma once

#include <QString>
#include <array>
#include <functional>
#include <vector>

namespace platform::db {
class Transaction;
}  // namespace platform::db

// The city table filled from the IBGE municipalities database
// (people::BancoMunicipios, on the installation's own connection): each
// municipality updates the city of its state holding its IBGE code, else
// the city of the same name (its first 30 characters) written with or
// without accents, in any case, or becomes a new city.

namespace people {

struct ResultadoCidadesIBGE {
    int incluidas = 0, atualizadas = 0;
    QString estadoAusente;  // an all-states import stopped at a state missing in tab_estado
};

// The municipalities as BancoMunicipios::municipios gives them (code, name,
// state). `todosEstados`: the states must exist in tab_estado. Each city is
// committed by itself. `passo(n, total)` follows the rows.
ResultadoCidadesIBGE ImportaCidadesIBGE(platform::db::Transaction& tr, const std::vector<std::array<QString, 3>>& municipios,
                                        bool todosEstados, bool maiusculas,
                                        const std::function<void(int, int)>& passo = {});

// The states of tab_estado (initials, name) by name.
std::vector<std::pair<QString, QString>> EstadosImportacaoIBGE(platform::db::Transaction& tr);

}  // namespace people
