#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QString>
#include <functional>
#include <map>
#include <optional>

// The sales targets of each seller per month (tab_meta_venda) and the
// results obtained: the month's counted sales (natures counted in the sales
// statistics, documents printed or archived and not returned, product types
// and customers not marked "N" for the targets, a main seller given),
// summed per seller, or split among the document's sellers when the setting
// ST_DIVIDIR_VENDA_VENDEDOR is "S".
namespace reports::metas {

// The month evaluated: the "mm/yyyy" text, its first and its last day
// (DiasDoMes: February has 29 days in every year divisible by 4).
struct MesAvaliacao {
    int mes = 0, ano = 0;
    QDate inicial, final;
};
// Empty when the text is not a month.
std::optional<MesAvaliacao> MesDeAvaliacao(const QString& mesAno);
// "mm/yyyy" of the month before the date's.
QString MesAnteriorAvaliacao(const QDate& hoje);

struct ResultadoObtido {
    platform::Decimal valor;  // to the cent
    qint64 unidades = 0;
};
// Seller -> obtained value and units. Split mode: each seller of a
// document group (main and 2 to 5, a person set twice taking two shares)
// gets value / n to the cent and units / n to a whole unit, halves away
// from zero, rounded at each share.
using ResultadosObtidos = std::map<int, ResultadoObtido>;
ResultadosObtidos CalculaResultadosObtidos(platform::db::Transaction& tr, const MesAvaliacao& m, bool dividir);

// Steps of the processing, for the progress window: the range once known,
// then one step per group.
struct ProgressoMetas {
    std::function<void(int maximo)> inicia;
    std::function<void()> avanca;
    // Called after the month was zeroed, before the month's sums are read
    // (the tests make it fail).
    std::function<void()> aposZerar;
};

// Recomputes the month in one transaction of its own: zeroes the obtained
// columns of the month's rows, then writes each seller's results (every
// row of the seller and month updated; a new row, key from the generator,
// when he has none). Any failure rolls the whole month back and is thrown.
void AtualizaResultadosObtidos(platform::db::Database& database, const MesAvaliacao& m, bool dividir,
                               const ProgressoMetas& p = {});

// Is the seller split setting on (tab_parametro.ST_DIVIDIR_VENDA_VENDEDOR "S")?
bool DividirVendaVendedor(platform::db::Transaction& tr);

}  // namespace reports::metas
