#include "shell/UnProdutosUsuario.h"

#include "platform/db/Error.h"
#include "platform/db/Query.h"
#include "shared/UnProgressoGeral.h"
#include "shared/UnValorUnico.h"

#include <vector>

using platform::db::Database;
using platform::db::Query;
using platform::db::quotedSql;
using platform::db::Transaction;
using shared::sqlId;

namespace {

const QString kS = QStringLiteral("S");

// The general progress is closed on every way out, an exception included.
struct ProgressoAberto {
    ProgressoAberto() { MostraProgressoGeral(); }
    ~ProgressoAberto() { FechaProgressoGeral(); }
    ProgressoAberto(const ProgressoAberto&) = delete;
    ProgressoAberto& operator=(const ProgressoAberto&) = delete;
};

// The statement of the products a restricted user may use.
QString selecaoProdutosPermitidos(const QString& chave, bool porSegmento, bool porVenda)
{
    QString sql = QStringLiteral(" select cp.id_produto from cad_produto cp inner join sis_usuario su on (su.id_usuario = ")
                  + chave + QStringLiteral(")") + QStringLiteral(" where 0=0 ");
    if (porSegmento) {
        sql += QStringLiteral(" and (");
        for (int n = 2; n <= 9; ++n) {
            const QString flag = QStringLiteral("ct_outros_") + QString::number(n);
            sql += QStringLiteral(" (cp.") + flag + QStringLiteral(" = ") + quotedSql(kS) + QStringLiteral(" and su.") + flag
                   + QStringLiteral(" = ") + quotedSql(kS) + (n < 9 ? QStringLiteral(") or") : QStringLiteral(")"));
        }
        sql += QStringLiteral(")");
    }
    if (porVenda)
        sql += QStringLiteral(" and (cp.st_venda = ") + quotedSql(kS) + QStringLiteral(")");
    return sql + QStringLiteral(" order by cp.id_produto");
}

int contaMarcados(Query& verifica, const QString& chave)
{
    verifica.close();
    verifica.setSql(QStringLiteral(" select count(*) as qtde from cad_produto_usuario cpu where cpu.st_situacao = ")
                    + quotedSql(QStringLiteral("A")) + QStringLiteral(" and cpu.id_usuario = ") + chave);
    verifica.open();
    return verifica.fieldByName(QStringLiteral("qtde")).asInteger();
}

void executa(Query& grava, const QString& sql)
{
    grava.close();
    grava.setSql(sql);
    grava.exec();
}

void commitRetain(Query& grava) { executa(grava, QStringLiteral("commit retain")); }

}  // namespace

QString AtualizaProdutosUsuario(int idUsuario, const QString& forcar, Database& conexao)
{
    // Its own transaction for the writes, so each product is committed at
    // once without touching the caller's work; the other queries read on the
    // connection's default transaction (read committed: they see each commit).
    Transaction transacao(&conexao, Transaction::EndAction::CommitRetaining);
    Query usuarios(&conexao);
    Query grava(&conexao, &transacao);
    Query verifica(&conexao);
    Query produtos(&conexao);
    QString status = QStringLiteral("OK");

    QString sql = QStringLiteral(" select id_usuario, nm_usuario, NM_ACESSO, ST_RESTRICAO_PRO_SEG, ST_RESTRICAO_PRO_VENDA from sis_usuario");
    if (idUsuario != 0)
        sql += QStringLiteral(" where id_usuario = ") + sqlId(idUsuario);
    usuarios.setSql(sql);
    usuarios.open();
    usuarios.fetchAll();

    const ProgressoAberto progresso;
    for (usuarios.first(); !usuarios.eof(); usuarios.next()) {
        const QString chave = sqlId(usuarios.fieldByName(QStringLiteral("id_usuario")).asInteger());
        IniciaProgressoGeral(QStringLiteral("Aguarde ..."),
                             QStringLiteral("Atualizando tabela de produtos do usuário ")
                                 + usuarios.fieldByName(QStringLiteral("NM_ACESSO")).asString(),
                             QStringLiteral("Aguarde o processamento..."), 0, 1);
        const bool porSegmento = usuarios.fieldByName(QStringLiteral("ST_RESTRICAO_PRO_SEG")).asString() == kS;
        const bool porVenda = usuarios.fieldByName(QStringLiteral("ST_RESTRICAO_PRO_VENDA")).asString() == kS;

        if (!porSegmento && !porVenda) {
            // An unrestricted user has no list.
            try {
                executa(grava, QStringLiteral(" delete from cad_produto_usuario where id_usuario = ") + chave);
                commitRetain(grava);
            } catch (const platform::db::DatabaseError&) {
                transacao.rollback();
                return QStringLiteral("E1");
            }
            if (contaMarcados(verifica, chave) > 0)
                status = QStringLiteral("E1");
            continue;
        }

        // Rows still marked from a run that stopped half-way: only a forced
        // run may start the marking again.
        if (forcar != kS && contaMarcados(verifica, chave) > 0) {
            status = QStringLiteral("E2");
            continue;
        }

        try {
            executa(grava, QStringLiteral(" update cad_produto_usuario set st_situacao = ") + quotedSql(QStringLiteral("A"))
                               + QStringLiteral(" where id_usuario = ") + chave);
            commitRetain(grava);
        } catch (const platform::db::DatabaseError&) {
            transacao.rollback();
            return QStringLiteral("E4");
        }

        produtos.close();
        produtos.setSql(selecaoProdutosPermitidos(chave, porSegmento, porVenda));
        produtos.open();
        produtos.fetchAll();
        for (produtos.first(); !produtos.eof(); produtos.next()) {
            const QString produto = sqlId(produtos.fieldByName(QStringLiteral("id_produto")).asInteger());
            verifica.close();
            verifica.setSql(QStringLiteral(" select cpu.id_produto from cad_produto_usuario cpu where cpu.id_usuario = ") + chave
                            + QStringLiteral(" and cpu.id_produto = ") + produto);
            verifica.open();
            if (!verifica.eof())
                executa(grava, QStringLiteral(" update cad_produto_usuario cpu set cpu.st_situacao = ") + quotedSql(QStringLiteral("M"))
                                   + QStringLiteral(" where cpu.id_usuario = ") + chave + QStringLiteral(" and cpu.id_produto = ")
                                   + produto);
            else
                executa(grava, QStringLiteral(" INSERT INTO CAD_PRODUTO_USUARIO (ID_USUARIO, ID_PRODUTO, ST_SITUACAO) VALUES (") + chave
                                   + QStringLiteral(",") + produto + QStringLiteral(",") + quotedSql(QStringLiteral("I"))
                                   + QStringLiteral(")"));
            commitRetain(grava);
        }

        // What is still marked is no longer allowed.
        executa(grava, QStringLiteral(" delete from cad_produto_usuario cpu where cpu.st_situacao = ") + quotedSql(QStringLiteral("A"))
                           + QStringLiteral(" and cpu.id_usuario = ") + chave);
        commitRetain(grava);
        if (contaMarcados(verifica, chave) > 0)
            status = QStringLiteral("E3");
        IncrementaProgressoGeral();
    }
    return status;
}

bool VerificaRestricaoProdutosUsuario(int idUsuario, Database& conexao)
{
    Query q(&conexao);
    q.setSql(QStringLiteral(" select id_usuario, st_restricao_pro_seg, st_restricao_pro_venda from sis_usuario where id_usuario = ")
             + sqlId(idUsuario));
    q.open();
    if (q.eof())
        return false;
    return q.fieldByName(QStringLiteral("st_restricao_pro_seg")).asString() == kS
           || q.fieldByName(QStringLiteral("st_restricao_pro_venda")).asString() == kS;
}

QString MensagemRestricaoProdutos()
{
    return QStringLiteral(
        "Acesso negado. O seu usuário tem restrições de acesso ao cadastro de produtos que impedem a utilização desta rotina.");
}
