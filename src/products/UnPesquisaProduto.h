#pragma once

#include "platform/db/Connection.h"
#include "platform/db/Query.h"
#include "shell/UnPesquisaDialogos.h"

#include <QString>
#include <optional>
#include <vector>

// The statements of the two product searches: the product search that picks
// one product (`TfrmPesquisaProdutoComercio`) and the advanced search that
// hands its statement to the main window's product grid
// (`TfrmPesquisaAvancadaProduto`). Both read the same criteria; whatever the
// user typed reaches the engine as a parameter (the advanced search hands
// its statement with the values to the main window, which binds them), and
// a "%" or "_" typed in a box matches itself. Keys and fixed texts are the only
// statement text.

namespace products {

// The criteria as the user left them. A text counts when it is not empty
// (blanks count); a lookup counts when an entry is chosen.
struct CriteriosPesquisaProduto {
    QString partesNome;        // mePalavraChave: every word somewhere in the name or NF description
    QString inicioNome;        // meProduto
    QString codigo;            // meCodigo: the exact internal code
    QString inicioCodigo;      // meCodigoInterno
    QString codigoFabricante;  // meCodigoFabricante: start of the code for NF
    QString numeroRegistro;    // mskNumeroRegistro
    std::optional<int> idFabrica;
    std::optional<int> idTpProduto;
    std::optional<int> idGrProduto;
    std::optional<int> idAtividade;
    bool apenasDisponivelVenda = false;   // ckbProdutoInativo
    bool apenasDisponivelCompra = false;  // ckbProdutoDispCompra / ckbApenasProdutoDisponivelCompra
};

// What bounds every search of a dialog, whatever the boxes say: the
// operation type's flags (product search only) and the user's own list of
// products.
struct RestricoesPesquisaProduto {
    bool apenasVendaNatureza = false;   // it_bST_APENAS_PROD_DISP_VENDA
    bool apenasCompraNatureza = false;  // it_bST_APENAS_PROD_DISP_COMPRA
    // The user whose CAD_PRODUTO_USUARIO rows are all he may see; empty for
    // a user without a product restriction.
    std::optional<int> usuarioComLista;
};

enum class PesquisaProduto { Comercio, Avancada };

// The search statement of either dialog, ordered by name. The product
// search's rows carry the current stock over all companies (the per-product
// figure of VW_PRODUTO_ESTOQUE, 0 without one) as CALCESTOQUEATUAL.
shell::PesquisaSql SqlPesquisaProduto(PesquisaProduto dialogo, const CriteriosPesquisaProduto& criterios,
                                      const RestricoesPesquisaProduto& restricoes);

// "Confirmar" with a code typed and no row to confirm: the product of that
// exact code (as typed) within the operation type's flags and the user's
// list, with the same columns as the product search.
shell::PesquisaSql SqlProdutoPorCodigo(const QString& codigo, const RestricoesPesquisaProduto& restricoes);

// The words of `texto` each somewhere in the upper-cased NM_PRODUTO or
// DS_PRODUTO_NF of the alias, as MontaFiltroNomeProduto splits them, with
// the words bound as parameters: " (...)", or empty for a text without words.
QString FiltroNomeProdutoParametros(shell::PesquisaSql& sql, const QString& alias, const QString& texto);

// Whether the user's ST_RESTRICAO_PRO is "S": the dialogs then start with
// "Apenas produtos disponíveis para venda" marked.
bool SugereApenasDisponivelVenda(int idUsuario, platform::db::Database& database);

// The user's product list restriction: the user when his
// ST_RESTRICAO_PRO_VENDA or ST_RESTRICAO_PRO_SEG is "S", else empty.
std::optional<int> UsuarioComListaProdutos(int idUsuario, platform::db::Database& database);

// The operation type's ST_APENAS_PROD_DISP_VENDA / _COMPRA into the flags; an
// unknown type (0 included) sets neither.
void LeRestricoesNatureza(int idNatOperacao, RestricoesPesquisaProduto& restricoes,
                          platform::db::Database& database);

// The condition that keeps a statement on the products of a user's own list
// (CAD_PRODUTO_USUARIO), appended to its where clause; `prefixo` is the
// products' alias with its point, or empty.
QString CondicaoListaProdutosUsuario(int idUsuario, const QString& prefixo = QString());

// One choice of a search's list: the key and the text shown.
struct OpcaoPesquisa {
    int chave = 0;
    QString texto;
};
using OpcoesPesquisa = std::vector<OpcaoPesquisa>;

// The lists the product searches choose from, each by its text.
enum class ListaPesquisaProduto { Fabricantes, GruposProduto, TiposProduto, Aplicacoes };
OpcoesPesquisa OpcoesPesquisaProduto(platform::db::Transaction& tr, ListaPesquisaProduto lista);

// The rows of a list statement (a lookup list's text), by its key and
// display columns, in its order.
OpcoesPesquisa LeOpcoesPesquisa(platform::db::Transaction& tr, const QString& sql, const QString& chave, const QString& exibe);
// The rows of a list already open, from its first.
OpcoesPesquisa LeOpcoesPesquisa(platform::db::Query& lista, const QString& chave, const QString& exibe);

// The parameters' display masks of values and quantities, trimmed (the
// first parameter row), read in the database's own transaction.
struct MascarasPesquisaProduto {
    QString valor;
    QString quantidade;
};
MascarasPesquisaProduto LeMascarasPesquisaProduto(platform::db::Database& database);

}  // namespace products
