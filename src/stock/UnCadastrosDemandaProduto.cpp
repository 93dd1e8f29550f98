#include "stock/UnCadastrosDemandaProduto.h"

#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

namespace stock {

NomeUnidadeProduto LeNomeUnidadeProduto(int idProduto)
{
    NomeUnidadeProduto n;
    if (idProduto <= 0)
        return n;
    platform::db::Transaction tr(&shared::mainConnection().IBDezeridi, platform::db::Transaction::EndAction::Rollback);
    const platform::db::Rows r = platform::db::open(
        tr, QStringLiteral("select NM_PRODUTO, DS_UNIDADE from CAD_PRODUTO where ID_PRODUTO = :id"), {{QStringLiteral("id"), idProduto}});
    if (!r.eof()) {
        n.nome = r[0].asString().trimmed();
        n.unidade = r[1].asString().trimmed();
    }
    return n;
}

}  // namespace stock
