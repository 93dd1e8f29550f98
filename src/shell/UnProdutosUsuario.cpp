/*
 * Rebuilds the rows of cad_produto_usuario by marking and sweeping. For each restricted user the
 * existing rows are set to 'A', each permitted product is then turned to 'M' or inserted as 'I',
 * and what is still 'A' is deleted. Writes and reads run on different transactions, so a read sees
 * a step only after its commit. Rows left at 'A' double as the sign of an interrupted run, which
 * the next call checks before it starts.
 */
#include "shell/UnProdutosUsuario.h"

#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "platform/db/Sql.h"
#include "shared/UnProgressoGeral.h"

#include <vector>

using platform::db::Database;
using platform::db::exec;
using platform::db::exists;
using platform::db::firstRow;
using platform::db::open;
using platform::db::Params;
using platform::db::Rows;
using platform::db::scalarOr;
using platform::db::quotedSql;
using platform::db::Transaction;

namespace {

const QString kS = QStringLiteral("S");

// The general progress is closed on every way out, an exception included.
struct ProgressoAberto {
    ProgressoAberto() { MostraProgressoGeral(); }
    ~ProgressoAberto() { FechaProgressoGeral(); }
    // A copy would close the progress a second time when destroyed.
    ProgressoAberto(const ProgressoAberto&) = delete;
    ProgressoAberto& operator=(const ProgressoAberto&) = delete;
};

// The statement of the products a restricted user may use (:usuario).
QString selecaoProdutosPermitidos(bool porSegmento, bool porVenda)
{
    // The join brings in the one row of the user, so the conditions below can compare product and
    // user flags side by side; an unknown user gives no products. "where 0=0" lets each condition
    // start with "and".
    QString sql = QStringLiteral(" select cp.id_produto from cad_produto cp inner join sis_usuario su on (su.id_usuario = :usuario)"
                                 " where 0=0 ");
    if (porSegmento) {
        sql += QStringLiteral(" and (");
        // One shared segment is enough, as the eight pairs are joined by "or". For n = 2 the piece
        // is "(cp.ct_outros_2 = 'S' and su.ct_outros_2 = 'S') or"; the piece for 9 ends without
        // the "or".
        for (int n = 2; n <= 9; ++n) {
            const QString flag = QStringLiteral("ct_outros_") + QString::number(n);
            sql += QStringLiteral(" (cp.") + flag + QStringLiteral(" = ") + quotedSql(kS) + QStringLiteral(" and su.") + flag
                   + QStringLiteral(" = ") + quotedSql(kS) + (n < 9 ? QStringLiteral(") or") : QStringLiteral(")"));
        }
        sql += QStringLiteral(")");
    }
    // Added with "and": a user with both restrictions gets only products that share a segment and
    // are for sale.
    if (porVenda)
        sql += QStringLiteral(" and (cp.st_venda = ") + quotedSql(kS) + QStringLiteral(")");
    return sql + QStringLiteral(" order by cp.id_produto");
}

// Counts only rows at 'A'. Before a rebuild a count above zero means an unfinished run, after it a
// removal that did not take effect.
int contaMarcados(Transaction& tr, int usuario)
{
    return scalarOr<int>(tr,
                         QStringLiteral(" select count(*) as qtde from cad_produto_usuario cpu where cpu.st_situacao = 'A'"
                                        " and cpu.id_usuario = :usuario"),
                         {{"usuario", usuario}}, 0);
}

// The connection's default transaction, on which the reads of the update run.
Transaction& transacaoLeitura(Database& conexao)
{
    Transaction* tr = conexao.defaultTransaction();
    if (!tr)
        throw platform::db::DatabaseError(QStringLiteral("AtualizaProdutosUsuario: the connection has no default transaction"));
    return *tr;
}

}  // namespace

QString AtualizaProdutosUsuario(int idUsuario, const QString& forcar, Database& conexao)
{
    // Its own transaction for the writes, so each product is committed at
    // once without touching the caller's work; the reads run on the
    // connection's default transaction (read committed: they see each commit).
    Transaction transacao(&conexao, Transaction::EndAction::CommitRetaining);
    Transaction& leitura = transacaoLeitura(conexao);
    // Holds the last error met: a later user's error replaces it, a later success does not set it
    // back to "OK".
    QString status = QStringLiteral("OK");

    QString sql = QStringLiteral(" select id_usuario, nm_usuario, NM_ACESSO, ST_RESTRICAO_PRO_SEG, ST_RESTRICAO_PRO_VENDA from sis_usuario");
    Params filtro;
    if (idUsuario != 0) {
        sql += QStringLiteral(" where id_usuario = :usuario");
        filtro = {{"usuario", idUsuario}};
    }
    Rows usuarios = open(leitura, sql, filtro);
    usuarios.query().fetchAll();

    // Declared outside the loop so that the early returns with "E1" and "E4" close the progress
    // too.
    const ProgressoAberto progresso;
    for (usuarios.query().first(); !usuarios.eof(); usuarios.next()) {
        const int usuario = usuarios["id_usuario"].asInteger();
        const Params chave{{"usuario", usuario}};
        IniciaProgressoGeral(QStringLiteral("Aguarde ..."),
                             QStringLiteral("Atualizando tabela de produtos do usuário ") + usuarios["NM_ACESSO"].asString(),
                             QStringLiteral("Aguarde o processamento..."), 0, 1);
        const bool porSegmento = usuarios["ST_RESTRICAO_PRO_SEG"].asString() == kS;
        const bool porVenda = usuarios["ST_RESTRICAO_PRO_VENDA"].asString() == kS;

        if (!porSegmento && !porVenda) {
            // An unrestricted user has no list.
            try {
                exec(transacao, QStringLiteral(" delete from cad_produto_usuario where id_usuario = :usuario"), chave);
                transacao.commitWork();
            } catch (const platform::db::DatabaseError&) {
                transacao.rollback();
                return QStringLiteral("E1");
            }
            if (contaMarcados(leitura, usuario) > 0)
                status = QStringLiteral("E1");
            continue;
        }

        // Rows still marked from a run that stopped half-way: only a forced
        // run may start the marking again.
        if (forcar != kS && contaMarcados(leitura, usuario) > 0) {
            status = QStringLiteral("E2");
            continue;
        }

        try {
            // Rows at 'M' and 'I' from the previous rebuild go back to 'A' as well. The commit
            // must come before the loop below, whose lookups run on the other transaction.
            exec(transacao, QStringLiteral(" update cad_produto_usuario set st_situacao = 'A' where id_usuario = :usuario"), chave);
            transacao.commitWork();
        } catch (const platform::db::DatabaseError&) {
            transacao.rollback();
            return QStringLiteral("E4");
        }

        // With 10, 11 and 12 listed and 11 and 13 permitted, 11 becomes 'M', 13 is inserted as
        // 'I', and 10 and 12 stay 'A' until the final delete.
        Rows produtos = open(leitura, selecaoProdutosPermitidos(porSegmento, porVenda), chave);
        produtos.query().fetchAll();
        for (produtos.query().first(); !produtos.eof(); produtos.next()) {
            const Params item{{"usuario", usuario}, {"produto", produtos["id_produto"].asInteger()}};
            // Looks for the row whatever its state, so a product already listed is updated and not
            // inserted twice.
            if (exists(leitura,
                       QStringLiteral(" select cpu.id_produto from cad_produto_usuario cpu where cpu.id_usuario = :usuario"
                                      " and cpu.id_produto = :produto"),
                       item))
                exec(transacao,
                     QStringLiteral(" update cad_produto_usuario cpu set cpu.st_situacao = 'M'"
                                    " where cpu.id_usuario = :usuario and cpu.id_produto = :produto"),
                     item);
            else
                exec(transacao,
                     QStringLiteral(" INSERT INTO CAD_PRODUTO_USUARIO (ID_USUARIO, ID_PRODUTO, ST_SITUACAO) VALUES (:usuario, :produto, 'I')"),
                     item);
            // A database error in this loop is not caught here; the products not yet reached keep
            // their 'A', which makes the next unforced call answer "E2".
            transacao.commitWork();
        }

        // What is still marked is no longer allowed.
        exec(transacao, QStringLiteral(" delete from cad_produto_usuario cpu where cpu.st_situacao = 'A' and cpu.id_usuario = :usuario"),
             chave);
        transacao.commitWork();
        if (contaMarcados(leitura, usuario) > 0)
            status = QStringLiteral("E3");
        // Reached only for users whose list was rebuilt; the branches that continue skip it.
        IncrementaProgressoGeral();
    }
    return status;
}

bool VerificaRestricaoProdutosUsuario(int idUsuario, Database& conexao)
{
    Rows q = firstRow(transacaoLeitura(conexao),
                      QStringLiteral(" select id_usuario, st_restricao_pro_seg, st_restricao_pro_venda from sis_usuario"
                                     " where id_usuario = :usuario"),
                      {{"usuario", idUsuario}});
    // An unknown user counts as unrestricted.
    if (q.eof())
        return false;
    return q["st_restricao_pro_seg"].asString() == kS || q["st_restricao_pro_venda"].asString() == kS;
}

QString MensagemRestricaoProdutos()
{
    return QStringLiteral(
        "Acesso negado. O seu usuário tem restrições de acesso ao cadastro de produtos que impedem a utilização desta rotina.");
}
