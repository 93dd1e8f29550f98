#pragma once

#include "platform/core/Decimal.h"
#include "platform/workbook/SheetPlan.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

namespace platform::db {
class Transaction;
}

// "Consultar Resumo dos Movimentos": the daily stock rows (one per product,
// company and day with movement) of a period or the latest ones, with the
// day's opening stock, the entries' cost and the stock's value.
namespace stock {

struct FiltroResumoMovimento {
    bool ultimos = false;  // "Últimos Movimentos": the `registros` most recent rows
    QDate inicial, final;
    int registros = 5;
    int produto = 0;  // 0: every product
    int empresa = 0;  // 0: every company
    enum Tipo { Entradas = 0, Saidas = 1, EntradasSaidas = 2 } tipo = EntradasSaidas;
};

struct LinhaResumoMovimento {
    int idProdutoEstoque = 0, idProduto = 0, idEmpresa = 0;
    QDate dia;
    QString codigo, produto, unidade, empresa;
    platform::Decimal inicial, entradas, saidas, final;
    platform::Decimal custoEntradas;  // VL_CUSTO_REAL_ENTRADA
    platform::Decimal medioEntrada;   // custoEntradas / entradas, 0 without entries
    platform::Decimal valorEstoque;   // final x custoMedio
    platform::Decimal custoMedio;
};

struct ResultadoResumoMovimento {
    QList<LinhaResumoMovimento> linhas;  // newest first, then by product name and company
    qint64 registros = 0;
    platform::Decimal entradas, saidas;
};

// The rows and their totals on the transaction given: the totals are those
// of the rows listed (so "Últimos Movimentos" totals exactly the rows it
// shows).
ResultadoResumoMovimento ResumoMovimento(platform::db::Transaction& tr, const FiltroResumoMovimento& f);
// The daily rows brought up to date to the period's end (or today) first.
ResultadoResumoMovimento ResumoMovimentoAtualizado(const FiltroResumoMovimento& f);

// "Resumo do Movimento do Estoque": one row per line, from row 2; `passo` is
// told of each line (its number from 1, and the count) before it is written.
platform::workbook::SheetPlan PlanilhaResumoMovimento(const QList<LinhaResumoMovimento>& linhas, const QString& mascaraQuantidade,
                                                      const std::function<void(int linha, int total)>& passo = {});
QString NomePlanilhaResumoMovimento();

}  // namespace stock
