#pragma once

#include "data/UnDmProdutos.h"
#include "platform/core/Decimal.h"

#include <QDate>
#include <QDateTime>
#include <QString>
#include <optional>

// The work of the "Preços de Produtos" screen on the price rows of
// dmProdutos->IBQ_Tabela_Preco_Produto: the validity texts, the
// readjustment figures against the product's current base price, the
// filtered lists and the price search, the renewal of one price or of the
// whole list, the suggested price applied and a row duplicated.

namespace products {

// --- validity --------------------------------------------------------------------------------------------

// "(Hoje)", "(Próximos n dias)" or, in red, "(Venceu a n dias)"; empty
// without a date.
struct TextoValidade {
    QString texto;
    bool vencido = false;
};
TextoValidade TextoValidadePreco(const QDate& validade, const QDate& hoje);

// "Atualizar a validade deste lote de n preços".
QString TextoLoteValidade(int linhas);

// The single renewal: enabled only with a positive renewal period, and its
// caption "Validar este preço por mais n dias".
struct RenovacaoValidade {
    bool permitida = false;
    QString legenda;
};
RenovacaoValidade RenovacaoPorPrazo(int prazo);

// "(Sugestão = n dias, Máximo = m dias)" of the search by days without
// readjustment.
QString LegendaSugestaoSemReajuste(int prazo, int prazoMaximo);

// Whole days between two moments, either order, the fraction dropped.
int DiasEntre(const QDateTime& a, const QDateTime& b);

// --- readjustment figures ----------------------------------------------------------------------------------

// What the figures are computed from: the row as stored and the product's
// base price now.
struct DadosPrecoTabela {
    bool temProduto = false;
    platform::Decimal preco;           // VL_PRECO
    platform::Decimal ultimoPreco;     // VL_ULTIMO_PRECO
    platform::Decimal precoBase;       // VL_PRECO_BASE recorded with the price
    platform::Decimal precoBaseAtual;  // the product's VL_PRECO_BASE now
    QDate validade;                    // DT_VALIDADE_PRECO
    QDateTime ultimoReajuste;          // DT_ULTIMO_REAJUSTE
};

struct InformacoesReajuste {
    platform::Decimal precoBaseAtual;
    QString situacao;  // "Situação do Preço: ..."; empty without validity
    platform::Decimal percentualUltimoReajuste;
    int diasSemReajuste = 0;
    platform::Decimal margemBruta;
    bool mostraMargem = false;
    platform::Decimal variacaoPrecoBase;
    bool mostraVariacao = false;
    platform::Decimal precoSugerido;
    bool mostraSugerido = false;
    bool podeAplicar = false;  // before the user's right is considered
};

// The current row of the dataset with the product's base price now (0 for
// a row without product).
DadosPrecoTabela LeDadosPrecoTabela(const platform::db::DataSet& ds);
InformacoesReajuste CalculaInformacoesReajuste(const DadosPrecoTabela& d, const QDateTime& agora);

// --- lists ----------------------------------------------------------------------------------------------

enum class FiltroPrecos { PorProduto, PorTabela };
// The rows of one product or of one table, in table and product order.
QString SqlFiltraPrecos(FiltroPrecos filtro, int id);

// The criteria of "Pesquisa de Preços"; an empty one is not checked.
struct CriteriosPesquisaPrecos {
    std::optional<QDate> foraValidadeAte;       // validity before this day
    std::optional<int> diasSemReajuste;         // not readjusted for more days
    std::optional<platform::Decimal> variacaoPrecoBase;  // % above, three places
    std::optional<int> diasAtualizacaoPrecoBase;  // base price changed in the last days
    bool apenasTabelasAtivas = false;           // tables in use for sales only
};
// The search statement. Every value enters as a number or a date of its own
// type, so nothing typed reaches the text as typed.
QString SqlPesquisaPrecos(const CriteriosPesquisaPrecos& c);

// Replaces the list by the statement's rows, all fetched, on the first.
void AbreListaPrecos(platform::db::DataSet& ds, const QString& sql);

// --- actions --------------------------------------------------------------------------------------------

// Gives a new row its key from the price-row generator and saves the row
// being inserted or edited (products::SalvaPrecoTabela).
void SalvaPrecoPendente(TdmProdutos& dm);

// The current price valid for another renewal period from today, saved.
void RenovaValidadePreco(TdmProdutos& dm, const QDate& hoje);

// Every row of the list valid until the day, as one unit of work: a row
// refused or a failed write leaves every price as it was and the list
// without pending changes, and the error goes on. Returns the rows renewed.
int ValidaLotePrecos(TdmProdutos& dm, const QDate& ate);

// Asks "Confirma a alteração ..." (No aborts), stores the suggestion
// rounded to four places as the price and saves it; the dataset rules mark
// the readjustment.
void AplicaPrecoSugerido(TdmProdutos& dm, platform::Decimal sugestao);

// Which of the required values the current row lacks for a duplication.
enum class FaltaDuplicacao { Nada, Tabela, Produto, Preco };
FaltaDuplicacao VerificaDuplicacao(const platform::db::DataSet& ds);
// Inserts a copy of the current row (table, product, price, discount and
// active flag), left in insert for the user to choose its product.
void DuplicaPreco(TdmProdutos& dm);

}  // namespace products
