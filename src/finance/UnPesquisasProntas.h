#pragma once

#include "finance/UnGestaoFinanceira.h"
#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <QStringList>

// "PESQUISAS PRONTAS" of "Gestão Financeira": the numbered ready-made
// searches (filters applied on top of the reset) and the day's panel.
namespace finance {

// Search `numero` (0 to 25) as filters, starting from the reset's; `hoje`
// is the workstation's date. Numbers outside the list give the reset.
FiltrosGestaoFinanceira FiltroPreDefinido(int numero, const QDate& hoje);
// The name of a search in the hidden list; empty for those without one
// (17, 23, 24, 25).
QString NomeFiltroPreDefinido(int numero);
// The hidden list's names, in its order (searches 0 to 16 and 18 to 22),
// and the search number of an entry of it.
QStringList ListaFiltrosPreDefinidos();
int NumeroFiltroPreDefinido(int indiceLista);

// The twelve figures of the day: for payables (type 1) and receivables
// (type 2) the sum of VL_BAIXA and the count of the open documents due
// today, of those paid today and of the open ones due in the 31 days
// before today. One statement, limited by the login's and the user's
// financial access (CondicaoAcessoGestao), as the search is.
struct FiguraDia {
    platform::Decimal valor;
    qint64 qtde = 0;
};
struct ResumoDia {
    FiguraDia aPagarDia, aReceberDia, pagoDia, recebidoDia, aPagarAtraso, aReceberAtraso;
};
ResumoDia LeResumoDia(platform::db::Transaction& tr, const QDate& hoje, const AcessoGestao& acesso);

// What a label of the panel shows.
struct TextoPainel {
    QString texto;
    bool negrito = false;
    enum class Cor { Preto, Vermelho, Verde } cor = Cor::Preto;
};
extern const char* const kNadaConsta;  // "- Nada Consta -"
// A sum and its count: "1.234,56 (3)" bold in the side's colour (red
// payables, green receivables) when there is something.
TextoPainel TextoFiguraDia(const FiguraDia& f, bool pagar);
// receipts - payments: the absolute value and " C" green when the receipts
// are at least the payments, " D" red otherwise; 0 is "- Nada Consta -".
TextoPainel TextoSaldoDia(const platform::Decimal& receitas, const platform::Decimal& despesas);

}  // namespace finance
