#include "commercial/UnDialogosOperacao.h"

#include "platform/core/Messages.h"
#include "platform/db/Sql.h"
#include "shared/MainConnection.h"

using platform::Decimal;
using platform::db::exec;
using platform::db::open;
using platform::db::Rows;
using platform::db::Transaction;

namespace commercial {

std::vector<EquipamentoCliente> EquipamentosCliente(Transaction& tr, int idCliente)
{
    std::vector<EquipamentoCliente> lista;
    for (Rows r = open(tr,
                       QStringLiteral("select id_produto, cd_produto, no_registro, nm_produto from cad_produto"
                                      " where id_cliente = :cliente order by cd_produto"),
                       {{"cliente", idCliente}});
         !r.eof(); r.next())
        lista.push_back({r[0].asInteger(), r[1].asString(), r[2].asString(), r[3].asString()});
    return lista;
}

}  // namespace commercial
