#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

namespace platform::db {
class Database;
class Transaction;
}  // namespace platform::db

// "Excluir Lista de Produtos": products found by a few filters, and the
// deletion of the marked ones with every row that refers to them.
namespace stock {

// The filters of the search; 0 or an empty keyword leaves a filter out.
struct FiltroListaProdutos {
    int fabricante = 0;
    int tipo = 0;
    int grupo = 0;
    int atividade = 0;
    QString palavraChave;
    enum Ordem { Nome, CodigoInterno, CodigoFabricante } ordem = Nome;
};

struct ProdutoListaExclusao {
    int id = 0;
    QString nome;
    QString codigo;
    QString codigoFabricante;
};

struct OpcaoFiltroProduto {
    int id = 0;
    QString nome;
};

enum class ListaFiltroProduto { Fabricantes, Tipos, Grupos, Atividades };
QList<OpcaoFiltroProduto> OpcoesFiltroProduto(ListaFiltroProduto lista, platform::db::Transaction& tr);
// The same on a read transaction of the main connection (the screen's).
QList<OpcaoFiltroProduto> OpcoesFiltroProduto(ListaFiltroProduto lista);

// The keyword as a LIKE pattern for anywhere in the text, lower case, with
// "%", "_" and "\" escaped (used with escape '\').
QString PadraoPalavraChave(const QString& palavra);

QList<ProdutoListaExclusao> PesquisaListaProdutos(const FiltroListaProdutos& filtro, platform::db::Transaction& tr);
QList<ProdutoListaExclusao> PesquisaListaProdutos(const FiltroListaProdutos& filtro);

// The names of the products among `ids` with an item on a printed or
// archived document, or on one with an authorised NF-e: these are never
// deleted.
QStringList ProdutosEmDocumentosEmitidos(const QList<int>& ids, platform::db::Transaction& tr);

// A column that holds a product's key: table and column, in capitals.
struct ColunaProduto {
    QString tabela;
    QString coluna;
    bool operator==(const ColunaProduto&) const = default;
};

// Every column ExcluiListaProdutos clears or deletes the products' rows by.
QList<ColunaProduto> ColunasProdutoExclusao();

// The number of steps ExcluiListaProdutos reports.
int PassosExcluiListaProdutos();

// Deletes the products and every row that refers to them (operation items
// of documents not yet issued included; a register's pointer to one is
// cleared) in one unit of work: a failure leaves everything in place.
// Refuses, listing them, products on issued documents, before any change.
// Returns the number of products deleted.
int ExcluiListaProdutos(const QList<int>& ids, platform::db::Database& database,
                        const std::function<void(int)>& passo = {});
int ExcluiListaProdutos(const QList<int>& ids, const std::function<void(int)>& passo = {});

}  // namespace stock
