/*
 * Turns the flags of sis_usuario into what limits a user's data: conditions in SQL, lookup
 * statements and the user's temporary list of operation types. Some functions return a condition
 * for the caller to add, others store it in the one object behind userDataRestrictions().
 * CarregaRestricaoFinanceiraUsuario has to fill its structure before
 * MontaFiltroRestricaoFinanceira can translate it. The product lookups rely on cad_produto_usuario
 * having been filled beforehand. Throughout, a flag counts only when it is exactly "S".
 */
#include "shell/UnRestricoesUsuario.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Query.h"
#include "shared/UnComandos.h"
#include "shared/UnFuncoes.h"
#include "shared/UnValorUnico.h"

#include <vector>

using platform::db::quotedSql;
using shared::sqlId;

namespace {

const QString kSimRestricao = QStringLiteral("S");

bool marcado(const Query& q, const char* coluna) { return q.fieldByName(QLatin1String(coluna)).asString() == kSimRestricao; }

}  // namespace

// Limits only the customers: records whose CT_CLIENTE is a value other than 'S' pass for everyone,
// while customers pass only if the user's linked person is their ID_VENDEDOR.
QString MontaRestricaoCadPessoa(int idUsuario, platform::db::Database& conexao)
{
    Query q(&conexao);
    q.setSql(QStringLiteral(" select su.ID_PESSOA from sis_usuario su where su.id_usuario = ") + sqlId(idUsuario));
    q.open();
    // A missing user is treated like one without a linked person and gets the narrower condition,
    // which lets no customer through.
    const int idPessoa = q.eof() ? 0 : q.fieldByName(QStringLiteral("ID_PESSOA")).asInteger();
    const QString naoCliente = QStringLiteral("(cad_pessoa.CT_CLIENTE <> ") + quotedSql(kSimRestricao) + QLatin1Char(')');
    if (idPessoa == 0)
        return naoCliente;
    // The outer brackets keep the "or" together when the caller joins this with other conditions
    // by "and".
    return QStringLiteral(" ((cad_pessoa.ID_VENDEDOR = ") + sqlId(idPessoa) + QStringLiteral(") or ") + naoCliente
           + QLatin1Char(')');
}

void AplicaRestricaoProdutosLookUp(int codusuario)
{
    // Both flags are read afresh: the list of cad_produto_usuario serves a
    // user restricted by either of them.
    Query q(&shared::mainConnection().IBDezeridi);
    q.setSql(QStringLiteral(" select ST_RESTRICAO_PRO_VENDA, ST_RESTRICAO_PRO_SEG from sis_usuario where id_usuario = ")
             + sqlId(codusuario));
    q.open();
    const bool restrito = !q.eof() && (marcado(q, "ST_RESTRICAO_PRO_VENDA") || marcado(q, "ST_RESTRICAO_PRO_SEG"));

    QString sql = QStringLiteral(" select id_produto, nm_produto, cd_produto, cd_produto_fab, ds_unidade, cd_local from cad_produto where 0=0");
    // The subselect is evaluated when a lookup runs, so changes to the product list show without
    // another call. A change of the user's flags does need one, as it decides whether this part is
    // present.
    if (restrito)
        sql += QStringLiteral("\n and id_produto in (select id_produto from cad_produto_usuario where id_usuario = ")
               + sqlId(codusuario) + QLatin1Char(')');
    sql += QStringLiteral("\n order by nm_produto");
    auto& lookups = shell::userDataRestrictions();
    lookups.sqlProduto = sql;
    lookups.sqlProdutoNF = sql;
}

// For these two group keys AtualizaNaturezasUsuario ignores the area flags and takes every
// operation type.
bool GrupoAlcancaTudo(int idGrUsuario) { return idGrUsuario == 1 || idGrUsuario == -1; }

void AtualizaNaturezasUsuario(int codusuario)
{
    Query q(&shared::mainConnection().IBDezeridi);
    AbreConsulta(q, QStringLiteral(" select st_compra, st_comercial, st_operacional, id_gr_usuario, st_financeiro,"
                                   " st_faturamento, st_os, st_administrativo, st_rh from sis_usuario where id_usuario = ")
                        + sqlId(codusuario));

    // The user's business area and the operation type's column that holds it.
    static const struct {
        // The names agree, apart from letter case, except that st_financeiro of the user selects
        // by st_conta_pagar of the operation type.
        const char* usuario;
        const char* natureza;
    } areas[] = {
        {"st_compra", "st_compra"},         {"st_comercial", "st_Comercial"},   {"st_operacional", "st_operacional"},
        {"st_financeiro", "st_conta_pagar"}, {"st_faturamento", "st_faturamento"}, {"st_os", "st_os"},
        {"st_administrativo", "st_administrativo"}, {"st_rh", "st_rh"},
    };
    const bool administrador = !q.eof() && GrupoAlcancaTudo(q.fieldByName(QStringLiteral("id_gr_usuario")).asInteger());
    QString condicoes;
    // Areas add up: st_compra and st_os set give " st_compra = 'S' or st_os = 'S'", so a type
    // needs only one of them.
    if (!q.eof() && !administrador)
        for (const auto& area : areas)
            if (marcado(q, area.usuario))
                condicoes += (condicoes.isEmpty() ? QStringLiteral(" ") : QStringLiteral(" or "))
                             + QLatin1String(area.natureza) + QStringLiteral(" = ") + quotedSql(kSimRestricao);

    QString selecao = QStringLiteral(" select id_nat_operacao from tab_nat_operacao");
    if (administrador) {
        // every type
    } else if (!condicoes.isEmpty()) {
        selecao += QStringLiteral(" where (") + condicoes + QLatin1Char(')');
    } else {
        // An unknown user or one without areas gets no types; leaving the condition out would
        // select them all.
        selecao += QStringLiteral(" where 0=1");
    }
    // Reuses the query, so the user's flags must have been evaluated before this point.
    AbreConsulta(q, selecao);
    std::vector<int> naturezas;
    for (q.first(); !q.eof(); q.next())
        naturezas.push_back(q.fieldByName(QStringLiteral("id_nat_operacao")).asInteger());

    // One batch on the general transaction, committed at the end.
    ExcluiNaturezasUsuarioTemp(codusuario);
    for (const int id : naturezas)
        IncluiNaturezaUsuarioTemp(codusuario, id);
    // Reached only if the delete and all the inserts went through without an exception, so a
    // partial list is not committed here.
    shared::mainConnection().IBT_Gen.commitWork();
}

void CarregaRestricaoFinanceiraUsuario(int codusuario, TRestricaoAcessoFinanceiroUsuario& restricao)
{
    // Cleared first because the messages below are appended; otherwise those of a previously
    // loaded user would remain.
    restricao = TRestricaoAcessoFinanceiroUsuario();
    Query q(&shared::mainConnection().IBDezeridi);
    AbreConsulta(q, QStringLiteral(" select su.ST_FINANCEIRO, su.ST_FATURAMENTO, su.ST_CATEGORIA_LIBERADO from sis_usuario su"
                                   " where su.id_usuario = ")
                        + sqlId(codusuario));
    const bool pagar = marcado(q, "ST_FINANCEIRO");
    const bool receber = marcado(q, "ST_FATURAMENTO");
    if (!pagar && !receber) {
        restricao.TipoAcessoFinanceiro = opSemAcesso;
        restricao.sTextoRestricao = QStringLiteral(" Acesso não autorizado aos movimentos financeiros.");
    } else {
        // At least one of the flags is set in this branch, so at most one of the next two
        // conditions holds and neither overwrites the other's type.
        if (!pagar) {
            restricao.TipoAcessoFinanceiro = opSomenteReceber;
            restricao.sTextoRestricao += QStringLiteral(" Acesso autorizado apenas às Contas a Receber.");
        }
        if (!receber) {
            restricao.TipoAcessoFinanceiro = opSomentePagar;
            restricao.sTextoRestricao += QStringLiteral(" Acesso autorizado apenas às Contas a Pagar.");
        }
        // Independent of the access type: it adds its own sentence and condition to full or
        // one-sided access.
        if (marcado(q, "ST_CATEGORIA_LIBERADO")) {
            restricao.bSomenteCategoriaLiberado = true;
            restricao.sTextoRestricao += QStringLiteral(" Acesso autorizado apenas aos motivos da Categoria Liberado.");
        }
    }
    // Derived last, from the final values of the two fields.
    restricao.bTemRestricao = restricao.TipoAcessoFinanceiro != opCompleto || restricao.bSomenteCategoriaLiberado;
}

QString MontaFiltroRestricaoFinanceira(const TRestricaoAcessoFinanceiroUsuario& restricao, const QString& campoTipo,
                                       const QString& campoCategoria)
{
    // Stays empty for full access without the category limit, so the caller must not add an "and"
    // unconditionally. Payables only plus the category gives the type column " = 1 and " the
    // category column " = 'S'".
    QString filtro;
    switch (restricao.TipoAcessoFinanceiro) {
    case opSomentePagar:
        // Column names cannot be bound as parameters, hence the check before they enter the text.
        filtro = shared::checkedIdentifier(campoTipo) + QStringLiteral(" = 1");
        break;
    case opSomenteReceber:
        filtro = shared::checkedIdentifier(campoTipo) + QStringLiteral(" = 2");
        break;
    case opSemAcesso:
        filtro = QStringLiteral("0 = 1");
        break;
    case opCompleto:
        break;
    }
    if (restricao.bSomenteCategoriaLiberado) {
        if (!filtro.isEmpty())
            filtro += QStringLiteral(" and ");
        filtro += shared::checkedIdentifier(campoCategoria) + QStringLiteral(" = ") + quotedSql(kSimRestricao);
    }
    return filtro;
}

void ValidaPessoaUsuarioUnica(int idUsuario, int idPessoa)
{
    QString sql = QStringLiteral(" select count(*) as qtde from sis_usuario su where su.id_pessoa = ") + sqlId(idPessoa);
    // An existing user is left out of the count, so saving it again with its own person is
    // accepted; 0 compares against all users.
    if (idUsuario != 0)
        sql += QStringLiteral(" and su.id_usuario <> ") + sqlId(idUsuario);
    Query q(&shared::mainConnection().IBDezeridi);
    AbreConsulta(q, sql);
    // count(*) gives one row even when nothing matches, so no test for an empty result is needed.
    if (q.fieldByName(QStringLiteral("qtde")).asInteger() > 0) {
        platform::ui::showWarning(QStringLiteral("Este usuário já está cadastrado"));
        throw platform::SilentAbort();
    }
}

void DefineRestricaoFinanceiroUsuario(const QString& condicao) { shell::userDataRestrictions().restricaoFinanceiro = condicao; }

namespace shell {

// Created on the first call and shared by the whole process: a change through the reference is
// seen by all later readers and replaces what was set for an earlier user.
UserDataRestrictions& userDataRestrictions()
{
    static UserDataRestrictions restricoes;
    return restricoes;
}

QString financialRestriction(const QString& stFinanceiro, const QString& stFaturamento, const QString& stCompra,
                             const QString& stComercial)
{
    const QString S = QStringLiteral("S");
    // Both flags together mean no restriction, expressed as an empty text.
    if (stFinanceiro == S && stFaturamento == S)
        return QString();
    // Kept apart so that the tests below can tell whether a condition was already added and an
    // "Or" is due. It leaves two brackets open, which the last line closes.
    const QString abertura = QStringLiteral(" ((1 = 1) and ( ");
    QString texto = abertura;
    // Payables: all of them, or only those of commercial operations.
    if (stFinanceiro == S)
        texto += QStringLiteral(" (mf.id_tp_mov_financ in(1,3,5) ) ");
    else if (stCompra == S)
        texto += QStringLiteral(" (mf.id_tp_mov_financ in(1,3,5) and id_nf_comercio > 0) ");
    // Receivables, likewise.
    if (stFaturamento == S) {
        if (texto != abertura)
            texto += QStringLiteral(" Or ");
        texto += QStringLiteral(" (mf.id_tp_mov_financ in(2,4,6) ) ");
    } else if (stComercial == S) {
        if (texto != abertura)
            texto += QStringLiteral(" Or ");
        texto += QStringLiteral(" (mf.id_tp_mov_financ in(2,4,6) and id_nf_comercio > 0) ");
    }
    // Also leaves two brackets open, so the common ending gives "(( (0 = 1) ) )".
    if (stFinanceiro != S && stFaturamento != S && stCompra != S && stComercial != S)
        texto = QStringLiteral("(( (0 = 1) ");  // no financial document at all
    if (texto == abertura)
        return QString();
    return texto + QStringLiteral(") )");
}

// Starts with "and", so it can only follow an existing condition, in a statement that refers to
// mov_nf_comercio by its full name.
QString RestricaoOperacaoVendedor(int idPessoa)
{
    return QStringLiteral(" and (mov_nf_comercio.id_Vendedor = ") + QString::number(idPessoa) + QStringLiteral(") ");
}

}  // namespace shell
