#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// "Recalcular Rateio do Centro de Custo dos Produtos": the financial
// documents of commercial operations split over the cost centres of the
// operation's items (each item without a centre takes its product's).
namespace finance {

struct ParteCentroCusto {
    int idCentroCusto = 0;
    platform::Decimal valorItens;  // the items' total in the centre
};
struct RateioCalculado {
    int idCentroCusto = 0;
    platform::Decimal percentual;  // two places
    platform::Decimal valor;       // two places
};

// A document's shares: each centre's percentage of the items' total
// rounded half up to two places, its amount the document's value times the
// percentage rounded to the cent, the last centre taking what the others
// leave so that the shares add up to the value exactly. Empty when the
// items' total is 0.
std::vector<RateioCalculado> CalculaRateioDocumento(const std::vector<ParteCentroCusto>& partes,
                                                    const platform::Decimal& valorDocumento);

struct ResultadoRateioProduto {
    int operacoes = 0;           // operations picked
    int documentos = 0;          // documents split
    QStringList semCentro;       // operations left as they were: no item in an existing centre, or a total of 0
};

// The run over the operations with receivables issued in the period not
// yet apportioned. Each operation is one unit of work on a transaction of
// its own: its items' centres, every document's shares deleted and
// written again (keys from SP_MOV_FINANC_CENTRO_CUSTO_ID) and the mark -2;
// an operation whose items in existing centres add up to 0 is left as it
// was and named. `progresso`(done, total) after each operation.
ResultadoRateioProduto RecalculaRateioCentroCustoProduto(platform::db::Database& database, const QDate& inicial,
                                                         const QDate& final,
                                                         const std::function<void(int, int)>& progresso = {});

// The closing message of a run.
QString MensagemRateioProduto(const ResultadoRateioProduto& r);

}  // namespace finance
