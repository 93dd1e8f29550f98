/*
 * Answers three small lookups, each with one parameterised select on the caller's transaction, so
 * rows which that transaction has written but not yet committed are seen as well.
 */
#include "fiscal/UnLeitoresIBSCBS.h"

#include "platform/db/Sql.h"

namespace fiscal {

int RetornaIdClassTribIBSCBS(platform::db::Transaction& tr, const QString& codigo)
{
    // The code is trimmed so that padding around it does not spoil the match. The coalesce covers
    // a row whose key is NULL, the last argument covers no row.
    return platform::db::scalarOr<int>(
        tr,
        QStringLiteral("select first 1 coalesce(id_class_trib_ibs_cbs, 0) from fix_class_trib_ibs_cbs"
                       " where cd_class_trib_ibs_cbs = :codigo"),
        {{QStringLiteral("codigo"), codigo.trimmed()}}, 0);
}

bool ExisteIBSCBSItem(platform::db::Transaction& tr, int idNfComercioItem)
{
    return platform::db::exists(tr, QStringLiteral("select 1 from mov_nf_comercio_ibs_cbs where id_nf_comercio_item = :item"),
                                {{QStringLiteral("item"), idNfComercioItem}});
}

int RetornaClassTribIBSCBSItem(platform::db::Transaction& tr, int idNfComercioItem)
{
    return platform::db::scalarOr<int>(
        tr,
        QStringLiteral("select first 1 coalesce(id_class_trib_ibs_cbs, 0) from mov_nf_comercio_ibs_cbs"
                       " where id_nf_comercio_item = :item"),
        {{QStringLiteral("item"), idNfComercioItem}}, 0);
}

}  // namespace fiscal
