#pragma once

#include <QString>

#include <functional>

namespace platform::db {
class Database;
}

// The stock rebuild: checks the summary row of each product against the
// daily rows and the open orders, recomputes it (ATUALIZA_ESTOQUE), marks
// products for a full recalculation and keeps each user's selection of the
// products that diverge.
namespace stock {

// The products the lookups narrow to (0: any).
struct SelecaoAtualizaEstoque {
    int produto = 0;
    int fabricante = 0;
    int tipoProduto = 0;
    int grupoProduto = 0;
    int atividade = 0;
};

struct DivergenciasEstoque {
    int estoque = 0;
    int saidasPendentes = 0;
    int entradasPendentes = 0;
    bool nenhuma() const { return estoque == 0 && saidasPendentes == 0 && entradasPendentes == 0; }
};

// Phase texts and the step of the bar; both optional.
struct AcompanhaAtualizaEstoque {
    std::function<void(const QString& fase)> fase;
    std::function<void(int feitos, int total)> passo;
};

// The five options of "Atualiza Estoque dos Produtos". Each first brings the
// daily rows up to date (RecalculaEstoqueCustoMedio, all products, today).
// Option 1: the selected products that diverge, by check.
DivergenciasEstoque VerificaEstoques(const SelecaoAtualizaEstoque& s, const AcompanhaAtualizaEstoque& a = {});
// Option 2: every selected product's summary row recomputed, each in a unit
// of work of its own. A failure stops the run there: the products before it
// stay updated; the message names the product that failed.
void AtualizacaoRapida(const SelecaoAtualizaEstoque& s, const AcompanhaAtualizaEstoque& a = {});
// Option 3: the selected products' summary rows marked for the complete
// recalculation from their first day, recomputed, then recalculated.
void AtualizacaoCompleta(const SelecaoAtualizaEstoque& s, const AcompanhaAtualizaEstoque& a = {});
// Option 4: the user's selection becomes every product that diverges (the
// lookups do not apply); the number selected.
int SelecionaProdutosDivergentes(int idUsuario, const AcompanhaAtualizaEstoque& a = {});
// Option 5: option 3 over the user's selection (narrowed by the lookups);
// false, with nothing done, when the user has no product selected.
bool AtualizaProdutosSelecionados(int idUsuario, const SelecaoAtualizaEstoque& s, const AcompanhaAtualizaEstoque& a = {});

// The products of a user's selection.
int ContaProdutosSelecionados(int idUsuario);

}  // namespace stock
