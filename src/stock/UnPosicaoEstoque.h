#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace platform::db {
class Transaction;
}

// The stock position report: the stock of each product at a date, of one
// own company or of all, valued at a chosen cost and sale price with the
// margin, by product type and group.
namespace stock {

using platform::Decimal;

// "Situação do Estoque", in the order of the choices (also the mode of the
// position procedures for the stock columns).
enum class SituacaoEstoque { ComEstoque = 0, SemEstoque = 1, Positivo = 2, Negativo = 3, Todos = 4 };
const QStringList& SituacoesEstoque();

// "Preço de Custo:" and "Preço de Venda:", in the order of the choices.
enum class PrecoCusto { Nenhum = 0, Compra, Custo, Base, CustoMedio };
enum class PrecoVenda { Nenhum = 0, Minimo, Maximo, Atacado, Varejo, TabelaPreco };
const QStringList& PrecosCusto();
const QStringList& PrecosVenda();

struct ParametrosPosicaoEstoque {
    QDate data;
    int empresa = 0;  // 0: every own company
    int tipoProduto = 0;
    int grupoProduto = 0;
    int centroCusto = 0;
    QString local;  // the start of the stock location, as typed
    bool apenasDisponiveisVenda = false;
    bool apenasInventario = false;
    bool ordemCodigo = false;  // false: by name
    SituacaoEstoque situacao = SituacaoEstoque::ComEstoque;
    PrecoCusto custo = PrecoCusto::CustoMedio;
    PrecoVenda venda = PrecoVenda::Varejo;
    int tabelaNormal = 0;
    int tabelaPromocional = 0;
};

// One product of the position, with the prices and totals the report prints.
struct LinhaPosicaoEstoque {
    int idProduto = 0;
    QString codigo, nome, unidade, tipo, grupo, local;
    Decimal estoque;         // ESTOQUEATUAL
    Decimal custoMedio;      // CUSTOMEDIO: the value at average cost, to 2 places
    Decimal custoUnit, custoTotal, vendaUnit, vendaTotal;
    Decimal lucro;  // % on the cost, 2 places; 0 when not computable
};

// Sums of a group or of the whole report: the stock above 0, the cost and
// the sale totals, and the margin of the totals. The margin is taken over
// the lines that have both a cost and a sale total: a product with no sale
// price (or no cost) has no margin of its own, and counting its cost against
// a sale of 0 would print a loss the firm does not have.
struct TotaisPosicaoEstoque {
    Decimal estoque, custo, venda;
    Decimal custoMargem, vendaMargem;  // the totals of the lines with a margin
    Decimal lucro() const;
    void soma(const LinhaPosicaoEstoque& l);
};

// Whether the line's totals enter the margin of the group and report totals.
bool EntraNaMargem(const LinhaPosicaoEstoque& l);

// The position, ordered by type, group and then name or code, on the
// transaction given (every value bound). Up to `limiteProdutoAProduto`
// products read the position procedure one by one; more read the daily
// rows in force at the date in one pass. The caller brings the daily rows
// up to date first (PosicaoEstoqueAtualizada does).
QList<LinhaPosicaoEstoque> PosicaoEstoque(const ParametrosPosicaoEstoque& p, platform::db::Transaction& tr,
                                          int limiteProdutoAProduto = 300);
// The recalculation up to the date, then the position on a transaction of
// its own.
QList<LinhaPosicaoEstoque> PosicaoEstoqueAtualizada(const ParametrosPosicaoEstoque& p);

// The margin of a sale price over a cost: (venda - custo) / custo x 100 to
// two places, 0 unless both are above 0.
Decimal MargemLucro(Decimal custo, Decimal venda);

// A LIKE pattern matching texts that start with `inicio`, with "%", "_" and
// "\" escaped (for "escape '\'").
QString PadraoInicio(const QString& inicio);

// The lists of the report's choices: key and name.
struct ItemLista {
    int id = 0;
    QString nome;
};
QList<ItemLista> ListaEmpresasProprias();
QList<ItemLista> ListaTiposProduto();
QList<ItemLista> ListaGruposProduto();
QList<ItemLista> ListaCentrosCusto();
QList<ItemLista> ListaFabricantes();
QList<ItemLista> ListaAtividades();
// Active price tables valid today.
QList<ItemLista> ListaTabelasPrecoVigentes();

}  // namespace stock
