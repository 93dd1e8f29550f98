/*
 * Builds the statement for the login's user list, checks a typed password against the stored
 * hashes and writes new ones. The functions keep no state and work on the transaction handed in.
 * confereLogin only reads and leaves that transaction open, while the two writers commit it
 * themselves, so whatever else the caller has pending on it is committed too.
 */
#include "shell/UnLogin.h"

#include "platform/db/Sql.h"
#include "shell/UnSenha.h"

namespace shell::login {

QString sqlUsuarios()
{
    return QStringLiteral(
        "select U.ID_USUARIO, U.ID_GR_USUARIO, U.NM_ACESSO, U.ID_PESSOA, U.ST_RH, U.ST_RESTRICAO_NF, U.ST_RESTRICAO_CLI,\n"
        "       U.ST_FINANCEIRO, U.ST_FATURAMENTO, U.ST_COMPRA, U.ST_COMERCIAL,\n"
        "       case when coalesce(U.DS_SENHA, '') = '' then 'N' else 'S' end as ST_SENHA_DEFINIDA,\n"
        "       G.nm_Gr_usuario\n"
        "from sis_usuario U\n"
        "left join sis_gr_usuario G on U.id_gr_usuario = G.id_gr_usuario");
}

// Access names may repeat, so each row of that name is tried and the first whose hash matches
// wins. The ids stay 0 unless a password matched: encontrado true with confere false means the
// name exists but the password fits none of its users.
ConferenciaLogin confereLogin(platform::db::Transaction& tr, const QString& usuario, const QString& senha)
{
    ConferenciaLogin r;
    platform::db::Rows q = platform::db::open(
        tr, QStringLiteral(" select id_gr_usuario, id_usuario, ds_senha from sis_usuario where nm_acesso = :nm_acesso"),
        {{"nm_acesso", usuario}});
    for (; !q.eof(); q.next()) {
        r.encontrado = true;
        if (verifyPassword(senha, q["ds_senha"].asString())) {
            r.confere = true;
            r.idUsuario = q["id_usuario"].asInteger();
            r.idGrupo = q["id_gr_usuario"].asInteger();
            break;
        }
    }
    return r;
}

void gravaSenha(platform::db::Transaction& tr, int idUsuario, const QString& senha)
{
    platform::db::exec(tr, QStringLiteral(" update sis_usuario set ds_senha = :ds_senha where id_usuario = :id_usuario"),
                       {{"ds_senha", hashPassword(senha)}, {"id_usuario", idUsuario}});
    tr.commit();
}

// The test for an empty password sits in the update's own where, so checking and writing are one
// step. Null and empty both count as no password, as in sqlUsuarios.
bool gravaPrimeiraSenha(platform::db::Transaction& tr, int idUsuario, const QString& senha)
{
    const int gravadas = platform::db::exec(tr,
                                            QStringLiteral(" update sis_usuario set ds_senha = :ds_senha where id_usuario = :id_usuario"
                                                           " and coalesce(ds_senha, '') = ''"),
                                            {{"ds_senha", hashPassword(senha)}, {"id_usuario", idUsuario}});
    tr.commit();
    return gravadas > 0;
}

}  // namespace shell::login
