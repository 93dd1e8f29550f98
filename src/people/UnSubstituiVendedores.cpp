#include "people/UnSubstituiVendedores.h"

#include "platform/db/Sql.h"

namespace people {

using platform::db::Params;
using platform::db::Transaction;

ResultadoSubstituicaoVendedores SubstituiVendedores(platform::db::Database& banco, int idDupla, int idVendedor1, int idVendedor2,
                                                    const std::function<void(int, int)>& passo)
{
    const Params p{{QStringLiteral("dupla"), idDupla}, {QStringLiteral("v1"), idVendedor1}, {QStringLiteral("v2"), idVendedor2}};
    ResultadoSubstituicaoVendedores r;
    Transaction tr(&banco, Transaction::EndAction::Rollback);
    try {
        // People who have the pair as seller: the first seller and, as
        // representative, the second. People whose representative is the
        // pair are left as they are.
        r.pessoas = platform::db::exec(
            tr, QStringLiteral("update cad_pessoa set id_vendedor = :v1, id_representante = :v2 where id_vendedor = :dupla"), p);
        if (passo)
            passo(1, r.pessoas);
        // Operations of any type, date and situation; the third to fifth
        // sellers stay.
        r.operacoes = platform::db::exec(
            tr, QStringLiteral("update mov_nf_comercio set id_vendedor = :v1, id_vendedor2 = :v2 where id_vendedor = :dupla"), p);
        if (passo)
            passo(2, r.operacoes);
        tr.commit();
    } catch (...) {
        tr.rollback();
        throw;
    }
    return r;
}

}  // namespace people
