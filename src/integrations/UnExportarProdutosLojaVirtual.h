#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <optional>
#include <vector>

namespace platform::db {
class Transaction;
}

// The online store's product workbook: one row per product with its price
// or running promotion, weight, available stock, discounts, stock location
// and up to eleven quantity price tiers, in "Excel/<name>.xls".
namespace integrations {

using platform::Decimal;

struct FaixaLojaVirtual {
    int qtMinima = 0;
    Decimal pcVenda;
};

struct ProdutoLojaVirtual {
    int idProduto = 0;
    QString cdProduto;
    Decimal vlVenda, vlAtacado, pesoBruto, vlPromocao;
    QDate dtIniPromocao, dtFimPromocao;  // invalid: none
    QString cdLocal;
    QString mostraEstoque;  // ST_MOSTRA_ESTOQUE_LOJA_VIRTUAL: "N" hides the stock
    Decimal estoque;        // current stock
    Decimal pendente;       // pending quantity
    std::vector<FaixaLojaVirtual> faixas;  // the store's tiers, ascending minimum
};

// A cell of a product row: a text or a number, with its number format code.
struct CelulaLojaVirtual {
    bool texto = false;
    QString valor;   // a text cell's text
    Decimal numero;  // a number cell's value
    QString formato;
};

constexpr int kColunasLojaVirtual = 30;
constexpr int kFaixasLojaVirtual = 11;

QStringList CabecalhosLojaVirtual();

// On promotion: a promotional price above zero, its start empty or not
// after today and its end empty or not before today.
bool EmPromocaoLojaVirtual(const ProdutoLojaVirtual& p, const QDate& hoje);
// The wholesale discount against the retail price, "###,##0.00"; "0,00"
// without a retail price.
QString DescontoAtacadoLojaVirtual(const Decimal& venda, const Decimal& atacado);
// The 30 cells of a product's row. The masks are the system's value and
// quantity display masks ("###,##0.00").
std::array<CelulaLojaVirtual, kColunasLojaVirtual> LinhaProdutoLojaVirtual(const ProdutoLojaVirtual& p, const QDate& hoje,
                                                                           const QString& mascaraValor,
                                                                           const QString& mascaraQuantidade);

// The typed name's refusal: it names the file inside "Excel" and the sheet,
// so no folder, no "..", none of the characters a sheet name cannot hold,
// at most 31 characters. None when it is fine.
std::optional<QString> RecusaNomeArquivoLojaVirtual(const QString& nome);
// "<program folder>/Excel/<name>.xls".
QString CaminhoPlanilhaLojaVirtual(const QString& nome);

struct OpcoesLojaVirtual {
    bool apenasLoja = true;         // only products sold in the store
    bool apenasAlterados = false;   // only products changed since `alteracoesDesde`
    QDate alteracoesDesde;
    QString nomeArquivo = QStringLiteral("Versions");
    QDate hoje;
    QString mascaraValor;
    QString mascaraQuantidade;
};

// The selected products, ordered by code, with stock, pending quantity and
// tiers.
std::vector<ProdutoLojaVirtual> LeProdutosLojaVirtual(platform::db::Transaction& tr, const OpcoesLojaVirtual& o);

// Writes the workbook (a temporary file renamed at the end: a failure keeps
// the earlier workbook). `avanca` is called after each product row.
void GravaPlanilhaLojaVirtual(const QString& caminho, const QString& nomeFolha, const std::vector<ProdutoLojaVirtual>& produtos,
                              const OpcoesLojaVirtual& o, const std::function<void(int feitos)>& avanca = {});

// The whole run: refusals (a bad name, nothing selected, a workbook that
// cannot be replaced) end it with their message; with the changed-products
// option the stock positions are brought up to date first. `inicia` gets
// the number of products. Returns the workbook's path.
QString ExportaProdutosLojaVirtual(platform::db::Transaction& tr, const OpcoesLojaVirtual& o,
                                   const std::function<void(int total)>& inicia = {},
                                   const std::function<void(int feitos)>& avanca = {});

}  // namespace integrations
