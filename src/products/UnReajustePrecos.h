#pragma once

#include "platform/core/Decimal.h"

#include <QDateTime>
#include <QString>
#include <utility>
#include <vector>

namespace platform::db {
class DataSet;
class Transaction;
}  // namespace platform::db

// Readjusting and copying the prices of the price tables. Each run is one
// set-based unit of work on the transaction given: it commits whole or,
// failing, leaves every price as it was and nothing pending.

namespace products {

using platform::Decimal;

// The readjustment's selection; 0 leaves a criterion open.
struct SelecaoReajuste {
    int tabela = 0;
    int produto = 0;
    int fabricante = 0;
    int tipo = 0;
    int grupo = 0;
    int atividade = 0;
};

enum class OpcaoReajuste {
    AplicarPorFora = 0,     // new = old x (1 + p / 100)
    AplicarPorDentro = 1,   // new = old / (1 - p / 100)
    DesfazerPorFora = 2,    // new = old / (1 + p / 100)
    DesfazerPorDentro = 3,  // new = old x (1 - p / 100)
};

// The option's formula, a blank line and its example (the screen's legend).
QString LegendaFormulaReajuste(OpcaoReajuste opcao);

// Refuses a percentage of 0 ("Informe o valor do reajuste") and, for the
// option by inside, one of 100 or more.
void ValidaReajuste(OpcaoReajuste opcao, const Decimal& percentual);

// Opens on the price-row dataset the rows the selection reaches (what the
// consultation lists), ordered by price and product, all fetched.
void AbreSelecaoReajuste(platform::db::DataSet& ds, const SelecaoReajuste& s);

// Readjusts every selected price row: the new price, the former one kept,
// the product's base price, now, the validity (today + `prazoDias`) and
// the user. The rows changed.
int ReajustaPrecos(platform::db::Transaction& tr, const SelecaoReajuste& s, OpcaoReajuste opcao,
                   const Decimal& percentual, int usuario, int prazoDias, const QDateTime& agora);

// "Executar o Reajuste" on the forms' transaction with the user and period
// of the system; tells "Reajuste executado com sucesso" when some row changed.
int ExecutaReajuste(const SelecaoReajuste& s, OpcaoReajuste opcao, const Decimal& percentual);

// Copies into `destino` the prices of every product of `origem` times
// (1 + p / 100), rounded to cents: a product already there keeps its row
// (discount, flag) with the new price, the former one, the validity, the
// user and now; another gets a new active row without discount. The rows
// written.
int CopiaPrecos(platform::db::Transaction& tr, int origem, int destino, const Decimal& percentual, int usuario,
                int prazoDias, const QDateTime& agora);

// "Copiar os Preços": refuses a missing source ("Selecione a tabela de
// origem dos preços"), copies on the forms' transaction, logs event 50 in
// the same unit and says "Preços copiados com sucesso".
void ExecutaCopiaPrecos(int origem, int destino, const Decimal& percentual);

// The choice lists of the readjustment and the copy (key, text), by text.
enum class ListaReajuste { Tabelas, Fabricantes, Tipos, Grupos, Atividades, TabelasOrigem };
std::vector<std::pair<int, QString>> OpcoesReajuste(ListaReajuste lista, int destino = 0);

}  // namespace products
