#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <array>
#include <compare>
#include <functional>
#include <optional>
#include <vector>

// The rules of the products' demand, free of the database: the monthly
// demand of the history, the forecast methods, the forecast over a number of
// days and the days of cover, the evaluation of the stock, the ABC classes,
// the monthly average of the sales and the stock status of the purchase
// suggestion. Quantities are four-place fixed point; every product and
// quotient rounds to 0.0001 as the Decimal does.

namespace stock {

using platform::Decimal;

// A month of a year.
struct MesAno {
    int mes = 0;
    int ano = 0;
    friend constexpr bool operator==(MesAno, MesAno) = default;
    friend constexpr auto operator<=>(const MesAno& a, const MesAno& b)
    {
        if (auto c = a.ano <=> b.ano; c != 0)
            return c;
        return a.mes <=> b.mes;
    }
};

MesAno ProximoMes(MesAno m);
MesAno MesAnterior(MesAno m);
MesAno MesDe(const QDate& dia);
// "MM/YYYY".
QString TextoMesAno(MesAno m);
// A "mm/yyyy" text read as a month ("01/" plus it must be a date).
std::optional<MesAno> LeMesAno(const QString& texto);
// The months from `de` to `ate`, both included, in order (none when `ate`
// comes before `de`).
std::vector<MesAno> MesesPeriodo(MesAno de, MesAno ate);
// The month before the current one, as the period fields start.
MesAno MesAnteriorAoAtual(const QDate& hoje);

// Checks of a closed-months period ("Período de" ... "até"): the message
// of the first that fails and which field takes the focus (0 the first, 1
// the last); empty when the period is good.
struct FalhaPeriodo {
    QString mensagem;
    int campo = 0;
};
std::optional<FalhaPeriodo> ValidaPeriodoFechado(const QString& inicio, const QString& fim, const QDate& hoje);

// --- the demand history ----------------------------------------------------------------------

struct OpcoesHistoricoDemanda {
    bool marcaAtipicas = false;    // re-mark the atypical items before summing
    bool deduzAtipicas = true;     // subtract the atypical quantity
    bool adicionaPerdas = true;    // add the losses
    bool perdasLancadas = true;    // the losses posted (else the estimated)
    bool adicionaPerdidas = true;  // add the sales lost for lack of stock
};

// What a product's month holds before its demand is worked out.
struct FigurasMesDemanda {
    Decimal vendido;        // S
    Decimal atipico;        // A
    Decimal perdaLancada;   // P (0 when the losses are not added)
    Decimal previsao;       // the month's forecast, 0 when none
    Decimal poPerdaEstoque; // the product's loss percentage
    int diasMes = 30;       // D
    int diasZerado = 0;     // Z
};

struct DemandaCalculada {
    Decimal vendaPerdida;  // L
    Decimal perdaEstoque;  // E
    Decimal demanda;       // C
};

DemandaCalculada CalculaDemandaMes(const FigurasMesDemanda& f, const OpcoesHistoricoDemanda& o);

// The normal quantity of a sale item, from the product's row of the same
// month of the year before (0 when there is none or its divisor is not
// positive); a missing factor counts as 0, so nothing is atypical then.
struct HistoricoAnterior {
    bool existe = false;
    int operacoes = 0;
    int operacoesAtacado = 0;
    Decimal vendido;
    Decimal vendidoAtacado;
};
Decimal QuantidadeNormal(const HistoricoAnterior& h, bool atacado, const Decimal& fator);
// The mark an item gets ("S"/"N").
bool VendaAtipica(bool tipoMarcaAtipica, const Decimal& quantidade, const Decimal& normal);

// --- the forecast -----------------------------------------------------------------------------

// Forecast methods and calculation situations.
enum MetodoPrevisao {
    kSazonal = -183, kCrescimento13 = -182, kCrescimento7 = -181, kCrescimento4 = -180, kUltimoCrescimento = -179,
    kMesmoMesAnoAnterior = -178, kMedia12 = -177, kMedia6 = -176, kMedia3 = -175, kUltimoMes = -174
};
enum SituacaoPrevisao {
    kSituacaoCriada = -189, kSituacaoHistorico = -190, kSituacaoComPrevisao = -191, kSituacaoIncompleta = -192,
    kSituacaoSemValor = -193, kSituacaoManual = -194, kSituacaoExcedida = -195
};

// The 13 months before the target, D1 first.
std::array<MesAno, 13> MesesAnteriores(MesAno alvo);

// A month's value: from the history, from an earlier forecast, or none.
struct ValorMesPrevisao {
    enum class Origem { Nenhuma, Historico, Previsao };
    Origem origem = Origem::Nenhuma;
    Decimal valor;
};

struct ResultadoPrevisao {
    enum class Escrita { Nada, Situacao, Quantidade };
    Escrita escrita = Escrita::Nada;
    int situacao = kSituacaoCriada;
    Decimal quantidade;  // two places, when written
};

// The forecast by the method over D1..D13 (index 0 is D1).
ResultadoPrevisao CalculaPrevisao(int metodo, const std::array<ValorMesPrevisao, 13>& d);

// --- the evaluation of the stock ----------------------------------------------------------

// The forecast of a month; empty when the month has none.
using PrevisaoDoMes = std::function<std::optional<Decimal>(MesAno)>;

// The forecast demand over `dias` days from `hoje`; -1 when a month the
// period touches has no forecast.
int DemandaPrevista(const QDate& hoje, int dias, const PrevisaoDoMes& previsao);
// The days the stock lasts against the forecasts; 999 when undetermined.
int PrazoFimEstoque(const QDate& hoje, const Decimal& estoque, const PrevisaoDoMes& previsao);

enum AcaoSugerida { kAcaoComprar = -184, kAcaoNormal = -185, kAcaoExcesso = -186, kAcaoIndeterminada = -187 };

// The stock summed over the companies, each company's values taken as
// whole numbers (halves to even).
struct PosicaoEmpresaDemanda {
    Decimal estoque, saidaPendente, entradaPendente;
};
struct PosicaoDemanda {
    Decimal estoque;          // A
    Decimal saidaPendente;    // B
    Decimal disponivel;       // C
    Decimal entradaPendente;  // D
    Decimal estoqueFinal;     // E
};
PosicaoDemanda SomaPosicoes(const std::vector<PosicaoEmpresaDemanda>& empresas);

struct AvaliacaoEstoque {
    int demandaPrevista = 0;         // I (-1: incomplete)
    std::optional<Decimal> estoquePrevisto;  // J; none when I is incomplete
    int diasEstoque = 0;             // never below 0
    Decimal sugestaoCompra;          // whole number
    int acao = kAcaoIndeterminada;
};
// Days of cover and I already counted; F the minimum stock. An incomplete
// I suggests no purchase; the product's own evaluation then calls the action
// undetermined, while the situation update of many products takes the action
// from the cover (`OndeAvalia`).
enum class OndeAvalia { Produto, AtualizacaoSituacao };
AvaliacaoEstoque AvaliaEstoque(const Decimal& estoqueFinal, const Decimal& estoqueMinimo, int demandaPrevista,
                               int diasCobertura, int diasGiro, OndeAvalia onde = OndeAvalia::Produto);

// --- the ABC classes --------------------------------------------------------------------------

enum ClasseAbc { kClasseA = -171, kClasseB = -172, kClasseC = -173 };

struct ProdutoAbc {
    int idProduto = 0;
    Decimal valor;       // the measure, two places
    Decimal acumulado;   // running total
    Decimal percentual;  // of the grand total, two places
    char classe = 'C';
};
// Ranks the products (descending measure; equal measures by product key)
// and classifies them: by value (A and B shares of the accumulated value)
// or by count of items (A% and B% of the list, rounded halves to even).
std::vector<ProdutoAbc> ClassificaAbc(std::vector<ProdutoAbc> produtos, bool porValor, const Decimal& a,
                                      const Decimal& b);
// The month's measure on a demand row by criterion (0 quantity, 1 value,
// 2 net result); a month without sales measures 0 under 1 and 2.
Decimal MedidaDemandaAbc(int criterio, const Decimal& demanda, const Decimal& qtVenda, const Decimal& vlVenda,
                         const Decimal& vlCmv);

// --- the average sales ----------------------------------------------------------------------

// (sold / days) x 30, rounded to a whole number (halves away from zero);
// days must be above 0.
int VendaMedia30Dias(const Decimal& vendido, int dias);

// --- the purchase suggestion ------------------------------------------------------------

struct SituacaoEstoqueSugestao {
    QString texto;
    int corBgr = 0;  // the spreadsheet's colour number (blue-green-red)
};
SituacaoEstoqueSugestao AvaliaSituacaoEstoque(int idProduto, const Decimal& atual, const Decimal& minimo,
                                              const Decimal& maximo);
// A BGR colour number as 0xRRGGBB.
int CorRgb(int corBgr);

}  // namespace stock
