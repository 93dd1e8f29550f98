#pragma once

#include "platform/core/Decimal.h"

#include <QString>
#include <array>
#include <optional>

namespace platform::db {
class DataSet;
class Transaction;
}  // namespace platform::db

// The costing of a product by its composition ("Ficha Técnica do Produto"):
// the totals of its three lists (components and inputs at the member's
// base price, services at the service's value, each line rounded to cents
// before summing), the shares of each line in the cost and in the weight,
// and the pricing stages: tax and other-cost totals, markup, calculated
// price and the margins of the calculated, competitor and negotiated
// prices, and the proposals for new base, wholesale and retail prices.
//
// Where the formulas have no value (total cost 0, or the percentages adding
// up to 100 or more) the shares, the markup and the new prices are 0 and
// the price updates are not offered.

namespace products {

using platform::Decimal;

// What the pricing stages start from.
struct EntradaCusteio {
    Decimal componentes;  // C1
    Decimal insumos;      // C2
    Decimal servicos;     // C3
    std::array<Decimal, 4> impostos{};
    std::array<Decimal, 12> outrosCustos{};
    Decimal custoFixo;
    Decimal margem;          // retail (PO_MARGEM)
    Decimal margemAtacado;   // PO_MARGEM_ATACADO
    Decimal concorrente;
    Decimal negociado;
    Decimal precoBase;  // current VL_PRECO_BASE
    Decimal atacado;    // current VL_ATACADO
    Decimal varejo;     // current VL_VENDA
};

struct MargemPreco {
    Decimal preco;
    Decimal margem;
    Decimal porcentagem;
};

struct Custeio {
    Decimal totalImpostos;      // I
    Decimal totalOutrosCustos;  // O
    Decimal porcentagemTotal;   // F + I + O
    Decimal custoTotal;         // CT
    Decimal markup;
    MargemPreco calculado, concorrente, negociado;
    // "7. Atualizar Preços"
    Decimal precoBaseAtual, reajusteBase, novoPrecoBase, variacaoBase;
    Decimal atacadoAtual, lucroAtacadoAtual, novoAtacado, reajusteAtacado, variacaoAtacado;
    Decimal varejoAtual, lucroVarejoAtual, novoVarejo, reajusteVarejo, variacaoVarejo;
    bool atualizaBase = false;
    bool atualizaAtacado = false;
    bool atualizaVarejo = false;
};

// Stages 4 to 8: a pure function of totals, percentages and prices.
Custeio CalculaCusteio(const EntradaCusteio& e);

// "de <old> para <new>".
QString LegendaVariacao(const Decimal& antigo, const Decimal& novo);

struct TotaisComposicao {
    Decimal componentes, insumos, servicos;
    Decimal pesoComponentes, pesoInsumos;
};

// The list totals and weights of the product, read in `tr`.
TotaisComposicao LeTotaisComposicao(platform::db::Transaction& tr, int idProduto);

// Stages 1 to 3: writes each line's cost share (and, for components and
// inputs, weight share) into its row, in `tr` (not committed).
void GravaParticipacoes(platform::db::Transaction& tr, int idProduto, const TotaisComposicao& t);

// The costing input of the product as stored (percentages, prices) with the
// list totals given.
EntradaCusteio LeEntradaCusteio(platform::db::Transaction& tr, int idProduto, const TotaisComposicao& t);

enum class PrecoAtualizado { Base, Atacado, Varejo };

// Writes the new price into the product keeping the previous value, the
// time and the user of the change, as the product's save does; in `tr`
// (not committed). A price equal to the stored one changes nothing.
void AtualizaPrecoCusteio(platform::db::Transaction& tr, int idProduto, PrecoAtualizado preco, const Decimal& valor,
                          int usuario);

// The lists of a composition, by the index used on the screen.
enum class ListaComposicao { Componentes = 1, Insumos = 2, Servicos = 3 };

// After the line numbered `antigo` of a list of `idProduto` was deleted
// (key `chaveExcluida`), the lines from it up to `novo` move up one (or,
// when `novo` is below `antigo`, down one from `novo` up to `antigo`).
// Services keep their numbers.
void RenumeraItens(platform::db::Transaction& tr, ListaComposicao lista, int idProduto, int chaveExcluida, int antigo,
                   int novo);

// Deletes one line of a list and renumbers the rest, as one unit of work
// committed on `tr`.
void ExcluiLinhaComposicao(platform::db::Transaction& tr, ListaComposicao lista, int idProduto, int chave);

// Whether another line of the list of the product has the number / the member.
bool NumeroItemRepetido(platform::db::Transaction& tr, ListaComposicao lista, int idProduto, int numero, int chave);
bool MembroRepetido(platform::db::Transaction& tr, ListaComposicao lista, int idProduto, int membro, int chave);

// The next item number of the list of the product (1 for the first line).
int Fc_NrItemLista(ListaComposicao lista, int idProduto);

// What the detail panel of a list shows of a line's member: its internal
// code and unit and, for a product, its net weight as the unit weight;
// nothing when the member does not exist.
struct MembroComposicao {
    QString codigo;
    QString unidade;
    Decimal pesoUnitario;
};
std::optional<MembroComposicao> LeMembroComposicao(platform::db::Transaction& tr, ListaComposicao lista, int idMembro);
// The line's weight: quantity x unit weight, each taken at four places.
Decimal PesoTotalMembro(const Decimal& quantidade, const Decimal& pesoUnitario);

// Saves the line being inserted or edited of a composition list dataset
// (dmProdutos) of `idProduto` as one unit of work: refuses, in this order, a
// line without member, a quantity of 0, a number below 1 and a number
// another line has (the line stays in edit); warns when the member is
// already listed and saves it all the same. A saved component marks its
// product as part of this one (ID_PRODUTO_MONTAGEM). The saved line's key.
int SalvaLinhaComposicao(platform::db::DataSet& ds, ListaComposicao lista, int idProduto);

// The new price written into the product as one unit of work on the forms'
// transaction, committed, by the logged-in user.
void GravaPrecoCusteio(int idProduto, PrecoAtualizado preco, const Decimal& valor);

// Reads the totals, rewrites the lines' shares (committed) and gives the
// costing input of the product: stages 1 to 3 of the sheet.
EntradaCusteio RecalculaComposicao(int idProduto, TotaisComposicao* totais = nullptr);

// The statements of the sheet's own rows: the product (:idProduto) and the
// parameters.
QString SqlProdutoCusteio();
QString SqlParametroCusteio();

// The statements of the printed technical sheet, by the parameter
// :idProduto: the product with its type, group, activity and cost centre,
// and its three lists by item number (NO_ITEM, NM_MEMBRO, CD_MEMBRO,
// DS_UNIDADE, QT_UTILIZADA).
QString SqlFichaProduto();
QString SqlFichaLista(ListaComposicao lista);

}  // namespace products
