#pragma once

#include "stock/UnDemandaRegras.h"
#include "shared/UnDatas.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <functional>
#include <vector>

// The demand of the products on the database: the monthly history
// (MOV_DEMANDA_PRODUTO), the forecasts (MOV_DEMANDA_PREVISTA), the
// evaluation of the stock of one product or many, the ABC classes and the
// monthly average sales. Each run that clears and rebuilds is one unit of
// work: a failure undoes all of it and says so (platform::ui::refuse).

namespace stock {

// What a run tells its screen as it goes.
struct AcompanhaDemanda {
    std::function<void(const QString&)> fase;         // a phase begins ("MM/YYYY", "Progresso 1/4")
    std::function<void(int feitos, int total)> passo; // one more product done
    std::function<void(const QString&)> aviso;        // what is read before the products' count is known
};

// The daily stock rows, alias m, whose position lasts to the day :ini or
// later or has no end (" from ... where 0 = 0", for the caller's
// conditions): found company by company through the index of company and
// last day, the rows of the positions from that day on.
QString DiariasEstoqueDesde();

// --- the history and the forecast ----------------------------------------------------------

// Rebuilds the history of every product for sale for the months of the
// period (already checked by ValidaPeriodoFechado); returns the rows written.
int AtualizaHistoricoDemanda(MesAno de, MesAno ate, const OpcoesHistoricoDemanda& opcoes,
                             const AcompanhaDemanda& a = {});

// Checks the target month of the forecast ("mm/yyyy"); the message when it
// is no month.
std::optional<QString> ValidaMesPrevisao(const QString& texto);
// Computes the forecast of every product for sale for the month; the rows written.
int CalculaDemandaPrevista(MesAno alvo, const AcompanhaDemanda& a = {});

// --- the evaluation of the stock ----------------------------------------------------------

// The product's position summed over the own companies (each company's
// stock, pending exits and entries as whole numbers).
PosicaoDemanda PosicaoProdutoDemanda(int idProduto);
// The product's forecast of the month, empty when none (read on the
// general transaction).
PrevisaoDoMes PrevisoesProduto(int idProduto, const QDate& hoje);

// The evaluation of one product as its demand screen shows it; the product
// is written (cover, suggestion, action, moment) when `grava` is set.
struct AvaliacaoProduto {
    PosicaoDemanda posicao;
    Decimal estoqueMinimo;
    AvaliacaoEstoque avaliacao;
};
AvaliacaoProduto AvaliaProduto(int idProduto, int diasProvisao, bool grava, const QDate& hoje = shared::hoje());

struct FiltroAvaliacao {
    bool disponivelVenda = true;
    bool selecionados = false;  // the products of the list of `usuario`
    int usuario = 0;
    std::vector<int> tiposDemanda{-167, -168, -169, -170};
};
// Evaluates the products under the filter, each in a unit of work of its
// own; the number evaluated. Refuses an empty list of demand types.
int AtualizaSituacaoEstoque(const FiltroAvaliacao& filtro, const AcompanhaDemanda& a = {},
                            const QDate& hoje = shared::hoje());

// --- the product's demand screen ---------------------------------------------------------

struct CabecalhoDemanda {
    bool existe = false;
    QString codigo, codigoFabricante, unidade, nome, classeAbc;
    int tipoDemanda = 0, metodoPrevisao = 0, diasProvisao = 0, diasEstoque = 0, acao = 0;
    Decimal estoqueMinimo, estoqueMaximo, sugestaoCompra;
    QString descricaoAcao;
};
CabecalhoDemanda LeCabecalhoDemanda(int idProduto);
// Saves the demand settings, only the columns that changed.
void GravaConfiguracaoDemanda(int idProduto, const CabecalhoDemanda& antes, int tipoDemanda, int metodoPrevisao,
                              int diasProvisao);

struct LinhaDemanda {
    int ano = 0, mes = 0;
    std::optional<Decimal> previsto, realizado;
};
// History and forecasts of the years and months asked: a year's history
// under `reais`, its forecast under `previstos`.
std::vector<LinhaDemanda> CarregaDemandas(int idProduto, const std::vector<int>& anosPrevistos,
                                          const std::vector<int>& anosReais, const std::vector<int>& meses);

// The product's quantity in pending quotes: operations printed on a quote
// model (code "OR...", the operation's own model or its type's) that are
// neither cancelled, archived nor deleted.
Decimal QuantidadeOrcamentosPendentes(int idProduto);

// "Comprar": a task for the purchasing department to buy `quantidade` of
// the product, warned today; the task's id.
int CriaTarefaCompraProduto(int idProduto, int idUsuario, const Decimal& quantidade, const QDateTime& agora);

// "Fazer Promoção": the product's promotional price and its validity.
struct PromocaoProduto {
    Decimal preco;
    QDate inicio, fim;
};
PromocaoProduto LePromocaoProduto(int idProduto);
// Checks and writes the promotion; the reason when it is refused.
std::optional<QString> GravaPromocaoProduto(int idProduto, const PromocaoProduto& p);

struct OpcaoLista {
    int id = 0;
    QString nome;
};
// The options of a list of TAB_OPCAO_TABELA (59 demand types, 60 ABC
// classes, 61 forecast methods, 62 actions).
std::vector<OpcaoLista> OpcoesTabela(int idTabela);

// Writes the history workbook of the grid ("Histórico de Demanda-<code>.xlsx").
struct LinhaPlanilhaDemanda {
    QString titulo;  // "Prev 2024", "Real 2024"
    std::array<QString, 12> meses;
};
// `passo` runs once per row written (the progress).
void GravaPlanilhaDemanda(const QString& caminho, const std::vector<LinhaPlanilhaDemanda>& linhas,
                          const std::function<void()>& passo = {});

// --- the ABC classes ------------------------------------------------------------------------

struct ParametrosAbc {
    bool porDemanda = false;  // else the sales of the period
    QDate inicio, fim;        // sales
    MesAno mesInicio, mesFim; // demand
    int criterio = 0;
    bool disponivelVenda = false;
    bool selecionados = false;  // the products of the list of `usuario`
    int usuario = 0;
    bool porValor = false;    // else by count of items
    Decimal a = Decimal(20), b = Decimal(30);
};
// Checks the shares and, for the demand, the months; the message when wrong.
std::optional<QString> ValidaParametrosAbc(const ParametrosAbc& p, const QString& mesInicio, const QString& mesFim,
                                           const QDate& hoje = shared::hoje());
// Ranks and classifies; the products classified.
std::vector<ProdutoAbc> AtualizaClassificacaoAbc(const ParametrosAbc& p, const AcompanhaDemanda& a = {});

// --- the average sales ----------------------------------------------------------------------

struct FiltroVendaMedia {
    int produto = 0, fabricante = 0, tipoProduto = 0, grupoProduto = 0, atividade = 0;
    QDate inicio, fim;
};
// Stores every product's 30-day average over the period (0 for those
// without sales or outside the filter); the products with sales.
int AtualizaVendaMedia(const FiltroVendaMedia& f, const AcompanhaDemanda& a = {});

}  // namespace stock

namespace stock {
// The suppliers (people marked as such), by short name.
std::vector<OpcaoLista> ListaFornecedoresDemanda();
}  // namespace stock
