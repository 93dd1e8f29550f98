#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <tuple>
#include <map>
#include <optional>
#include <vector>

// The sales result by product: the sold items of a period, the values of
// each item (a pure function of the item row, its unit cost and its
// reference price), the running totals and the workbook. Every reader takes
// the transaction given; dates and keys are bound.
namespace reports::resultado {

using platform::Decimal;

// "Custo Considerado".
enum class CustoConsiderado { CustoMedio = 0, CustoTabela, CustoVenda };
// "Preço de Tabela Considerado".
enum class PrecoConsiderado { Atacado = 0, Varejo, MenorPreco, TabelaCliente };
// "Opção de Estoque".
enum class OpcaoEstoque { ComControle = 0, SemControle, Todos };

struct FiltroResultadoVendaProduto {
    QDate inicial, final;
    std::optional<int> empresa, cliente, vendedor, produto;
    OpcaoEstoque estoque = OpcaoEstoque::Todos;
    // The login: his operation types and, when restricted, his seller.
    int codusuario = 0;
    int vendedorRestrito = 0;
};

// One sold item with its document.
struct ItemResultadoVenda {
    QString cdProduto, nmProduto, grupoProduto, centroCusto;
    Decimal qtProduto, vlUnitario, vlFreteUnit, vlTotalAjustado, vlAtacado, vlVenda;
    QString stFreteIncluso;
    Decimal vlFretePago, vlTotalNf, vlFrete, vlDesconto, vlProdutos;
    QString nmPlanoPagto;
    Decimal poDespesaFinanc, comissaoItem;
    std::array<Decimal, 5> poComissao{};       // po_comissao .. po_comissao5
    std::array<QString, 4> stComissaoAd{};     // st_comissao_ad2 .. ad5
    QDate dtEmissao;
    QString serie;
    int nrNotaFiscal = 0;
    QString codigoCliente, codigoVendedor, nomeVendedor, nomeCliente, tipoProduto;
    int idEmpresa = 0, idProduto = 0, idCliente = 0;
    Decimal vlCustoVenda, vlCustoTabela;
};

// The values of one item row.
struct ValoresResultadoItem {
    Decimal precoCobrado;        // H
    Decimal freteCobrado;        // I
    Decimal totalCobrado;        // J
    Decimal precoConsiderado;    // L
    Decimal variacaoTabela;      // M
    Decimal fretePago;           // N
    Decimal diferencaFrete;      // O
    Decimal despesaFinanceira;   // S
    Decimal comissaoOutros;      // U
    Decimal totalComissao;       // V
    Decimal custoUnitario;       // F
    Decimal custoProduto;        // G
    Decimal lucroBruto;          // W
    Decimal margemBruta;         // X
    Decimal margemCusto;         // Y
    double markupVenda = 0;      // Z, six decimals
};

// The values of an item, given the unit cost read for it (by the chosen
// basis) and its reference price. Divisions by a zero quantity, document
// total, products value, price or cost give 0.
ValoresResultadoItem CalculaValores(const ItemResultadoVenda& item, Decimal custoUnitario, Decimal precoConsiderado);

struct TotaisResultadoVenda {
    Decimal qtde, vendaTotal, diferencaFreteTotal, despesaFinanceira, comissao, custo, lucroBruto;
    // The quantity times the price without freight, summed per row.
    Decimal valorTotalSemFrete;
    void soma(const ItemResultadoVenda& item, const ValoresResultadoItem& v);
    // Margins of the totals row; empty when the divisor is not above zero.
    std::optional<Decimal> margemPreco() const;
    std::optional<Decimal> margemCusto() const;
};

// The sold items of the period, by product code, date and number.
std::vector<ItemResultadoVenda> LeItensResultadoVenda(platform::db::Transaction& tr, const FiltroResultadoVendaProduto& f);

// The average unit cost of products on days, as rpe_individual gives it
// (mode 4) for one company: every position of a company valid on a day is
// read once, through the validity of the daily rows.
class CustosMediosDia {
public:
    explicit CustosMediosDia(platform::db::Transaction& tr) : tr_(tr) {}
    Decimal unitario(int empresa, int produto, const QDate& dia);

private:
    struct Posicao {
        QDate dia;
        qint64 id = 0;
        Decimal unitario;
    };
    const std::map<int, Posicao>& posicoes(int empresa, const QDate& dia);
    platform::db::Transaction& tr_;
    std::map<std::pair<int, QDate>, std::map<int, Posicao>> cache_;
};

// The reference price of an item by the chosen option, each distinct
// question asked once.
class PrecosReferencia {
public:
    PrecosReferencia(platform::db::Transaction& tr, PrecoConsiderado opcao) : tr_(tr), opcao_(opcao) {}
    Decimal preco(const ItemResultadoVenda& item);

private:
    platform::db::Transaction& tr_;
    PrecoConsiderado opcao_;
    std::map<int, int> tabelaCliente_;
    std::map<std::tuple<int, int, QDate>, Decimal> cache_;
};

// The unit cost of an item by the chosen basis; the average cost falls back
// to the period's final date when it is not above zero on the sale date.
Decimal CustoUnitarioItem(const ItemResultadoVenda& item, CustoConsiderado custo, CustosMediosDia& custos, const QDate& dataFinal);

// The 33 optional columns, in the workbook's order.
struct ColunaResultadoVenda {
    const char* checkBox;
    const char* caption;
    const char* hint;
    bool marcada;
    const char* cabecalho;
};
constexpr int kColunasResultadoVenda = 33;
const std::array<ColunaResultadoVenda, kColunasResultadoVenda>& ColunasResultadoVenda();

struct OpcoesPlanilhaResultado {
    std::array<bool, kColunasResultadoVenda> colunas{};
    CustoConsiderado custo = CustoConsiderado::CustoMedio;
    PrecoConsiderado preco = PrecoConsiderado::Atacado;
    QDate dataFinal;
    QString mascaraQuantidade, mascaraValor;
    // Written two rows below "Totais:" when the user's rights leave
    // operations out (reports::TextoRestricaoOperacoes).
    QString restricao;
};

// Writes the workbook at `caminho` (the first sheet, default name): the
// headers, one row per item, "Totais:". The file is written whole or not at
// all (platform::workbook::WorkbookError). `avanca` is called once per row
// and once after the last.
TotaisResultadoVenda GravaPlanilhaResultadoVenda(platform::db::Transaction& tr, const QString& caminho,
                                                 const std::vector<ItemResultadoVenda>& itens,
                                                 const OpcoesPlanilhaResultado& o, const std::function<void()>& avanca = {});

// --- the cost of the goods that left stock ----------------------------------------

struct FiltroCustoSaidas {
    QDate inicial, final;
    std::optional<int> empresa;
};

// One product of one company within an operation class.
struct LinhaCustoSaida {
    int idClasse = 0;  // 0: none
    QString classe;    // empty: none
    QString nmProduto, cdProduto;
    int idEmpresa = 0, idProduto = 0;
    Decimal qtde, custoUnitario, custoTotal;
};

// The exits of the period (documents of stock-movement type 2, whatever
// their situation) by operation class, product and company: the greatest
// average unit cost over the sale dates values the whole quantity (the
// total to the cent); a product without one is valued at its average cost
// at the final date (the total to four places). By class description, then
// product name.
std::vector<LinhaCustoSaida> LeCustoSaidas(platform::db::Transaction& tr, const FiltroCustoSaidas& f);
// "<Não Informado>" for a class without description.
QString NomeClasseCustoSaida(const QString& classe);

// --- the sales result report, one line per document --------------------------------

// "Custo informado na venda", "Custo médio na data da venda", "Custo da
// tabela de produtos".
enum class BaseCustoDocumento { CustoVenda = 1, CustoMedio = 2, CustoTabela = 3 };

struct FiltroResultadoVenda {
    QDate inicial, final;
    bool calculado = true;           // situation 2
    bool impressoArquivado = true;   // situations 3 and 5
    std::optional<int> empresa, cliente, vendedor;
    BaseCustoDocumento custo = BaseCustoDocumento::CustoVenda;
    int codusuario = 0;
    int vendedorRestrito = 0;
};

// The situation condition: "(mc.id_st_nf = 2 or ( (mc.id_st_nf = 3) or
// (mc.id_st_nf = 5) ))" or the one ticked; empty when neither is.
QString CondicaoSituacaoResultado(bool calculado, bool impressoArquivado);

struct DocumentoResultadoVenda {
    int idNfComercio = 0;
    QDate emissao;
    QString serie, operacao, planoPagto;
    int numero = 0;
    Decimal valorVenda, custoProduto, comissao, impostos, despesas, lucroBruto;
    // Lucro Bruto over the sale, percent (4 places); 0 when the sale is not
    // above zero.
    Decimal margem;
};

// The documents of the period with items, by emission date: each one's
// product cost under the basis (each quantity times unit cost to four
// places), commissions over the items without the discount and the
// included freight, taxes (ICMS, IPI, ICMS ST and the services' taxes),
// expenses (freight, insurance, other expenses, the included freight and
// the payment plan's financial expense) and gross profit. One statement
// over the items of the selected documents.
std::vector<DocumentoResultadoVenda> LeResultadoVendas(platform::db::Transaction& tr, const FiltroResultadoVenda& f);

// "40,0%" (one decimal, a literal "%"); "0.0%" when the base is not above zero.
QString TextoMargemResultado(Decimal lucro, Decimal base);

}  // namespace reports::resultado
