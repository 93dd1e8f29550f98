#pragma once

#include "platform/db/Connection.h"
#include "shared/MainConnection.h"

#include <QString>

// What data a user may see besides his rights to screens and buttons: only
// the clients whose seller he is, only the products listed for him, only the
// operation types of his business areas, only payables or only receivables,
// only the financial motives of the category "Liberado". The routines turn
// the user's flags (sis_usuario) into SQL conditions, into the statements of
// the lookups and into the user's rows of tmp_nat_operacao_usuario. They run
// at login and when the main window opens; a change of the flags takes
// effect at the user's next start.

enum TOpcoesAcessoFinanceiroUsuario { opCompleto = 0, opSomentePagar = 1, opSomenteReceber = 2, opSemAcesso = 3 };

struct TRestricaoAcessoFinanceiroUsuario {
    TOpcoesAcessoFinanceiroUsuario TipoAcessoFinanceiro = opCompleto;
    bool bSomenteCategoriaLiberado = false;
    bool bTemRestricao = false;
    QString sTextoRestricao;  // sentences for the screens' notices
};

// The condition on cad_pessoa of a user restricted to his clients: the
// clients whose seller is the user's person and every person who is not a
// client; without a person, no clients at all. Read on the connection given
// (the login's while the main window does not exist yet).
QString MontaRestricaoCadPessoa(int idUsuario, platform::db::Database& conexao = shared::connectionForLogin());

// Sets the statements of the product lookups (IBQ_Produto, IBQ_ProdutoNF)
// for the user: a user restricted by segments or to products for sale sees
// only his list of cad_produto_usuario. The lookups open when a screen
// uses them.
void AplicaRestricaoProdutosLookUp(int codusuario);

// The groups whose users reach every department and operation type and
// pass the department rules (the human-resources one among them): the
// administrators (group 1) and the built-in support group (-1).
bool GrupoAlcancaTudo(int idGrUsuario);

// Refills the user's rows of tmp_nat_operacao_usuario: every operation type
// for the groups of GrupoAlcancaTudo, otherwise the types of the user's
// business areas, none without an area. Committed as one batch.
void AtualizaNaturezasUsuario(int codusuario);

// Fills the record from the user's financial flags.
void CarregaRestricaoFinanceiraUsuario(int codusuario, TRestricaoAcessoFinanceiroUsuario& restricao);

// The condition for the financial screens on their type and category
// columns (names of the caller's own): empty when unrestricted.
QString MontaFiltroRestricaoFinanceira(const TRestricaoAcessoFinanceiroUsuario& restricao, const QString& campoTipo,
                                       const QString& campoCategoria);

// Refuses a second user for one person: warns "Este usuário já está
// cadastrado" and ends the save silently. A user id of 0 is a new user.
void ValidaPessoaUsuarioUnica(int idUsuario, int idPessoa);

// Sets the login's condition on the financial documents (alias mf), which
// their dataset keeps apart from its statement (Query::setRowRestriction).
void DefineRestricaoFinanceiroUsuario(const QString& condicao);

namespace shell {

// What the login's restrictions leave for datasets built later: each
// dataset reads its statement or its row restriction here when it is
// created, and the financial screens read the user's financial restriction.
struct UserDataRestrictions {
    QString sqlProduto;    // TdmLookUp.IBQ_Produto
    QString sqlProdutoNF;  // TdmLookUp.IBQ_ProdutoNF
    QString restricaoFinanceiro;  // rows of TdmFinanceiro.IBQ_Financeiro (alias mf); empty: every row
    TRestricaoAcessoFinanceiroUsuario restricaoFinanceira;
};

// The logged-in user's, the one instance.
UserDataRestrictions& userDataRestrictions();

// The condition on financial documents (alias mf) for a user's flags
// ST_FINANCEIRO, ST_FATURAMENTO, ST_COMPRA and ST_COMERCIAL: empty when the
// user sees payables and receivables alike.
QString financialRestriction(const QString& stFinanceiro, const QString& stFaturamento, const QString& stCompra,
                             const QString& stComercial);

// The condition on commercial operations of a user restricted to his own
// sales: " and (mov_nf_comercio.id_Vendedor = <person>) ".
QString RestricaoOperacaoVendedor(int idPessoa);

}  // namespace shell
