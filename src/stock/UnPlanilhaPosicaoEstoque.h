#pragma once

#include "platform/workbook/SheetPlan.h"
#include "stock/UnPosicaoEstoque.h"

#include <QHash>
#include <QList>
#include <QString>
#include <functional>

namespace platform::db {
class Transaction;
}

// The stock position as a workbook: one row per product of the position
// with its classification, codes, stock, the chosen prices and formulas for
// the totals and the margin.
namespace stock {

// The register fields the workbook shows beside the position's own.
struct CadastroPlanilhaPosicao {
    QString fabricante, sgGrupo, atividade, centroCusto, codigoFabricante, ncm;
    QString outros[8];  // CT_OUTROS_2 .. CT_OUTROS_9
};

// The fields of the products of the lines, read by key in lists of keys.
QHash<int, CadastroPlanilhaPosicao> CadastrosPlanilhaPosicao(const QList<LinhaPosicaoEstoque>& linhas,
                                                             platform::db::Transaction& tr);

// The sheet: headings in bold on row 1, products from row 2. Columns A to S
// are texts (codes keep their leading zeros); the stock, the prices and the
// formulas (with "," between arguments) are numbers. A price of
// "<NENHUM>" leaves its cell empty, so its totals and the margin give 0.
// `mascaraQuantidade` and `mascaraValor` are the system's display masks.
// `passo` is told of each product (its number from 1, and the count)
// before its row is written.
using PassoPlanilhaPosicao = std::function<void(int linha, int total)>;
platform::workbook::SheetPlan PlanilhaPosicaoEstoque(const ParametrosPosicaoEstoque& p, const QList<LinhaPosicaoEstoque>& linhas,
                                                     const QHash<int, CadastroPlanilhaPosicao>& cadastros,
                                                     const QString& mascaraQuantidade, const QString& mascaraValor,
                                                     const PassoPlanilhaPosicao& passo = {});

// The position recalculated and read, its sheet written at `caminho`
// (replacing a file of the same name). Returns the number of products; 0
// writes nothing.
int GeraPlanilhaPosicaoEstoque(const ParametrosPosicaoEstoque& p, const QString& caminho, const PassoPlanilhaPosicao& passo = {});
// The same for the lines of a position already read (PosicaoEstoqueAtualizada).
int GeraPlanilhaPosicaoEstoque(const ParametrosPosicaoEstoque& p, const QList<LinhaPosicaoEstoque>& linhas,
                               const QString& caminho, const PassoPlanilhaPosicao& passo = {});

}  // namespace stock
