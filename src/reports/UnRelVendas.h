#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// The sales reports by product, region, state, payment plan, seller,
// product group and base product. A sale is a document of the period
// whose operation type counts in the sales statistics, printed or archived
// (situations 3 and 5) and not returned; the user's operation types and his
// seller restriction apply through the operation selection
// (MontaSelecaoOperacoes). Every key, state and date is bound.
namespace reports::vendas {

using platform::Decimal;

// What the rows are grouped by.
enum class AgrupamentoVendas {
    Produto,         // summary by product: code, name (24.124 summary)
    Regiao,          // the customer's sales region, then product
    Estado,          // the state of the document's city, then product
    PlanoPagamento,  // documents by payment plan
    Vendedor,        // documents by main seller
    GrupoProduto,    // product type, then product group
    ProdutoBase,     // base product and its unit
};

// The summary by product's order ("Código do Produto", "Nome do Produto",
// "Qtde Venda", "Valor da Venda"), and the seller summary's ("Nome do
// Vendedor", "Qtde de Vendas", "Valor das Vendas").
enum class OrdemVendas { Codigo, Nome, Quantidade, Valor };

struct FiltroVendas {
    QDate inicial, final;
    std::optional<int> empresa, grupoProduto, tipoProduto, atividade, produto, produtoBase, vendedor, grupoEmpresa;
    QString estado;  // state code; empty: any
    // The group summary: bonus and donation operations add quantity (never
    // value), under the same situation and return rules as the sales.
    bool bonificacao = false, doacao = false;
    OrdemVendas ordem = OrdemVendas::Nome;
    // The login: his operation types and, when restricted, his seller.
    int codusuario = 0;
    int vendedorRestrito = 0;
};

// One row of a summary. Which fields a grouping fills:
// - Produto: codigo, nome, quantidade, valor and the profit components;
// - Regiao / Estado: grupo (region name / state code, empty when none),
//   codigo, nome, quantidade, valor;
// - PlanoPagamento: nome (the plan, empty when none), vendas, valor;
// - Vendedor: nome (the seller's search name, empty when none), vendas, valor;
// - GrupoProduto: idGrupo/grupo (type), idLinha/nome (group), sigla,
//   quantidade, valor (sales only);
// - ProdutoBase: nome, sigla (unit), quantidade (in base units), valor.
struct LinhaVendas {
    int idGrupo = 0, idLinha = 0;
    QString grupo, codigo, nome, sigla;
    Decimal quantidade, valor;
    int vendas = 0;
    Decimal valorProdutos, desconto, custo, comissao;
    Decimal lucro() const { return valorProdutos - desconto - custo - comissao; }
};

std::vector<LinhaVendas> LeResumoVendas(platform::db::Transaction& tr, AgrupamentoVendas a, const FiltroVendas& f);

// Every sold item line of the period (sales by product), by product name
// and date.
struct ItemVendido {
    int idProduto = 0;
    QDate emissao;
    QString serie, produto, cliente;
    int numero = 0;
    Decimal quantidade, valor;
};
std::vector<ItemVendido> LeItensVendidos(platform::db::Transaction& tr, const FiltroVendas& f);

// Does any item of the period, whatever its document, lack a sale cost?
bool ExistemItensSemCusto(platform::db::Transaction& tr, const QDate& inicial, const QDate& final);

// What the layouts print from tab_parametro: the firm's name, its logo and
// the quantity and value masks (trimmed; "###,##0.00" when empty).
struct ParametrosRelVendas {
    QString nomeEmpresa;
    QByteArray logo;
    QString mascaraQuantidade, mascaraValor;
};
ParametrosRelVendas LeParametrosRelVendas(platform::db::Transaction& tr);

// a / b, 0 when b is 0 (four places); a / b x 100 likewise.
Decimal DivideVendas(Decimal a, Decimal b);
Decimal PercentualVendas(Decimal parte, Decimal total);
// Profit over value x 100, 0 when the value is not above 0.
Decimal MargemVendas(Decimal lucro, Decimal valor);

// The group captions: "INDEFINIDA" for a blank region, "INDEFINIDO" for a
// blank state, "<Não Informado>" for a blank seller.
QString NomeRegiaoVendas(const QString& regiao);
QString NomeEstadoVendas(const QString& estado);
QString NomeVendedorVendas(const QString& vendedor);

}  // namespace reports::vendas
