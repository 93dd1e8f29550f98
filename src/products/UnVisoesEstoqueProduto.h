#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <vector>

// What the product register shows of a product's stock, purchases and
// sales. The figures are computed by the stock area, which sits above this
// one and installs its implementation at start-up; without one the views
// stay empty.
namespace products {

using platform::Decimal;

// Stock of the product in one company that issues operations.
struct PosicaoEmpresa {
    QString empresa;
    Decimal estoque, saidaPendente, disponivel, entradaPendente, estoqueFinal;
};

// An operation line behind a pending entry or exit.
struct ItemPendente {
    QDate emissao;
    QString empresa, serie, numero, pessoa, prazo;
    Decimal quantidade;
};

struct PosicaoEstoque {
    std::vector<PosicaoEmpresa> empresas;
    PosicaoEmpresa total;  // the five sums over the companies
    std::vector<ItemPendente> saidas, entradas;
};

// The current stock of every company: available never below 0.
struct EstoqueAtual {
    Decimal atual, entradaPendente, saidaPendente, disponivel, estoqueFinal;
};

// A text shown in a colour.
enum class Cor { Preto, Vermelho, Verde, Prata };
struct TextoCor {
    QString texto;
    Cor cor = Cor::Preto;
};

// One storage row of the product.
struct LinhaArmazenagem {
    QDate dataLote;
    QString apresentacao, lote, padrao, local;
    Decimal quantidade;
};

// One day of the stock forecast.
struct DiaPrevisao {
    QDate data;
    Decimal entrada, saida, previsto, sugestao;
    QDate limiteCompra;  // null when no purchase is needed
    Decimal ajustado;
    int prazoEntrega = 0;  // days from today to the purchase limit (to the day itself without one)
};

struct PrevisaoEstoque {
    bool semPrazoCompra = false;  // the product has no purchase lead time
    std::vector<DiaPrevisao> dias;
};

// One row of the manufacturer's forecast.
struct PrevisaoFabricante {
    QDate data;
    Decimal producao, venda, estoque;
    QDate entregaPossivel;
};

// One operation that moves the product on a day.
struct MovimentoDia {
    QDate emissao;
    QString serie, numero, pessoa;
    Decimal quantidade;
};

// The storage orders offered, first the default.
QStringList OrdensArmazenagem();

class VisoesEstoqueProduto {
public:
    virtual ~VisoesEstoqueProduto() = default;
    // Recomputes the product's daily stock, then the position per company.
    virtual PosicaoEstoque PosicaoPorEmpresa(int idProduto) = 0;
    virtual EstoqueAtual EstoqueAtualProduto(int idProduto) = 0;
    // Situation and average turnover of the current stock.
    virtual TextoCor SituacaoEstoque(int idProduto, const Decimal& atual) = 0;
    virtual TextoCor GiroMedio(int idProduto, const Decimal& atual) = 0;
    // Storage rows in the order of OrdensArmazenagem()'s index; the balance
    // the storage movements leave.
    virtual std::vector<LinhaArmazenagem> Armazenagem(int idProduto, int ordem) = 0;
    virtual Decimal SaldoArmazenado(int idProduto) = 0;
    // The day-by-day forecast from the stock given, as of today.
    virtual PrevisaoEstoque Previsao(int idProduto, const Decimal& estoqueAtual, const QDate& hoje) = 0;
    virtual std::vector<PrevisaoFabricante> EstoqueFabricante(int idProduto) = 0;
    // Entries (above zero) and exits (shown positive) of the product on a day.
    virtual std::vector<MovimentoDia> MovimentosDia(int idProduto, const QDate& dia, bool entradas) = 0;
};

void setVisoesEstoqueProduto(VisoesEstoqueProduto* visoes);
VisoesEstoqueProduto* visoesEstoqueProduto();

}  // namespace products
