#pragma once

#include "platform/core/Decimal.h"
#include "stock/UnPosicaoEstoque.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

// A physical stock count of one own company at a date and the adjustment
// documents it produces.
namespace stock {

// A product of the count's selection.
struct ProdutoContagem {
    int id = 0;
    QString codigo, codigoFabricante, nome, unidade, nomeCompleto;
    Decimal custo;  // VL_CUSTO
};

enum class OrdemContagem { Nome = 0, CodigoInterno, CodigoFabricante };

struct SelecaoContagem {
    int fabricante = 0, tipoProduto = 0, grupoProduto = 0, atividade = 0;
    OrdemContagem ordem = OrdemContagem::Nome;
};

// The selected products (every value bound): by name, or by internal code
// for both code orders.
QList<ProdutoContagem> ProdutosContagem(const SelecaoContagem& s);

// One product whose count differs from its stock.
struct DiferencaContagem {
    int idProduto = 0;
    QString codigo, nome;
    Decimal estoque, contagem, custo;
    Decimal diferenca() const { return contagem - estoque; }
};

// The differences of a count, one row per product.
class ListaContagem {
public:
    const QList<DiferencaContagem>& linhas() const { return linhas_; }
    bool vazia() const { return linhas_.isEmpty(); }
    void limpa() { linhas_.clear(); }
    // A count equal to the stock removes the product's row (true); any
    // other replaces it (false).
    bool registra(const DiferencaContagem& d);
    // Every product with a stock other than 0 goes to 0 at unit cost 1,
    // replacing its row; products at 0 are skipped. `estoque` reads a
    // product's stock; `passo` is told each product done.
    void zera(const QList<ProdutoContagem>& produtos, const std::function<Decimal(int)>& estoque,
              const std::function<void(int)>& passo = {});
    bool temPositivas() const;
    bool temNegativas() const;

private:
    QList<DiferencaContagem> linhas_;
};

// The operation types an adjustment can take: movement type 1 (entries) or
// 2 (exits), by internal name.
struct NaturezaAcerto {
    int id = 0;
    QString codigo, nome;
};
QList<NaturezaAcerto> NaturezasAcerto(int tipoMovimento);

// Writes the entry document (positive differences, when `naturezaEntrada`
// is not 0) and the exit document (negative ones, when `naturezaSaida` is
// not 0) of the company at the date, in one unit of work: keys from the
// generators, items at the row's unit cost with their real cost (quantity x
// cost) so the count's cost reaches the average, and the creation event of
// each. The ids of the documents written, entry first.
QList<int> GeraAcertosEstoque(int empresa, const QDate& data, const QList<DiferencaContagem>& linhas,
                              int naturezaEntrada, int naturezaSaida);

// The company of the parameters (tab_parametro.ID_EMPRESA); 0 when none.
int EmpresaParametro();

// The record request that opens the operation form on exactly these
// documents ("id_nf_comercio,<id>;<id>").
QString PedidoOperacoes(const QList<int>& ids);

}  // namespace stock
