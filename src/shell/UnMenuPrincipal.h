#pragma once

#include "platform/db/Connection.h"

#include <QDate>
#include <QString>

// What the main window reads and writes besides its screens: the logged
// user's row, the parameters, the daily-export reminder, the roles of a
// person a launcher opens a screen for and the commission monitor's mark.

namespace shell {

// The statements of the main window's datasets: the users (the logged one
// is located by key) and the parameters' one row.
QString sqlUsuarioLogado();
QString sqlParametros();

// How many commercial operations moved on or after the day.
int operacoesComerciaisDesde(platform::db::Transaction& tr, const QDate& dia);

// The roles of a person (all false when there is no such person).
struct PapeisPessoa {
    bool cliente = false;
    bool fornecedor = false;
    bool funcionario = false;
};
PapeisPessoa papeisPessoa(platform::db::Transaction& tr, int idPessoa);

// The commission monitor's mark in the parameters ("S" while a monitor
// runs): written and committed, read as stored (trimmed; empty
// without parameters).
void gravaMarcaMonitorComissao(platform::db::Transaction& tr, bool ativo);
QString marcaMonitorComissao(platform::db::Transaction& tr);

}  // namespace shell
