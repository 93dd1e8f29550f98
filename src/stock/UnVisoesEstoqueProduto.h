#pragma once

#include "products/UnVisoesEstoqueProduto.h"

// The stock, purchase and sale views of the product register, computed
// from the stock positions and the open operations. Read-only: nothing here
// writes but the daily stock's recalculation before the position.
namespace stock {

using platform::Decimal;
using products::Cor;
using products::TextoCor;

// The five panels of the current stock: available is never below 0, the
// final stock is the current less the exits plus the entries.
products::EstoqueAtual CompoeEstoqueAtual(const Decimal& atual, const Decimal& entradaPendente,
                                          const Decimal& saidaPendente);

// The situation of a current stock against the product's limits (0: none).
TextoCor SituacaoDoEstoque(bool temProduto, const Decimal& atual, const Decimal& minimo, const Decimal& maximo);
// Days of sales the stock covers, from the monthly average.
TextoCor GiroDoEstoque(bool temProduto, const Decimal& atual, const Decimal& vendaMensal);

// Entry and exit planned for one day.
struct PendenteDia {
    QDate data;
    Decimal entrada, saida;
};
// The forecast of algorithm "stock forecast" over the planned days; the
// lead time in days (none: the limit is the day itself).
std::vector<products::DiaPrevisao> CalculaPrevisao(const Decimal& estoqueAtual, const std::vector<PendenteDia>& dias,
                                                   int prazoCompra, const QDate& hoje);

// The register's views on the main connection's general transaction.
class VisoesEstoque : public products::VisoesEstoqueProduto {
public:
    products::PosicaoEstoque PosicaoPorEmpresa(int idProduto) override;
    products::EstoqueAtual EstoqueAtualProduto(int idProduto) override;
    TextoCor SituacaoEstoque(int idProduto, const Decimal& atual) override;
    TextoCor GiroMedio(int idProduto, const Decimal& atual) override;
    std::vector<products::LinhaArmazenagem> Armazenagem(int idProduto, int ordem) override;
    Decimal SaldoArmazenado(int idProduto) override;
    products::PrevisaoEstoque Previsao(int idProduto, const Decimal& estoqueAtual, const QDate& hoje) override;
    std::vector<products::PrevisaoFabricante> EstoqueFabricante(int idProduto) override;
    std::vector<products::MovimentoDia> MovimentosDia(int idProduto, const QDate& dia, bool entradas) override;
};

// The instance the program installs.
VisoesEstoque& visoesEstoque();

}  // namespace stock
