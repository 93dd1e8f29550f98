#pragma once

#include <QString>
#include <QStringList>
#include <functional>

// Merging a duplicate cost centre into another: every reference to the one
// removed moves to the substitute, then the removed one is deleted, all in
// one unit of work.

namespace shell {

// The tables whose ID_CENTRO_CUSTO the merge rewrites, in order.
const QStringList& TabelasCentroCusto();

// Runs the merge on a transaction of its own and commits it whole; the
// passo callback hears each step's label ("Atualizando <table>") before the
// step. A table not present in this database is passed over. When any step
// fails (typically a reference the updates do not cover), nothing of the
// merge stays and the refusal is shown: "Não foi possível excluir o centro
// de custo selecionado pois ainda existem dependências deste centro de
// custo." (error icon), then the silent abort. The same cost centre on both
// sides is refused before anything runs.
void SubstituiCentroCusto(int excluido, int novo, const std::function<void(int passo, const QString& rotulo)>& passo = {});

}  // namespace shell
