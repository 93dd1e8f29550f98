/*
 * Returns fixed SQL texts without parameters, so a caller can run them as they are; nothing here
 * opens a query or touches the database.
 */
#include "products/UnTabelasICMS.h"

namespace products {

QString SqlListaGruposICMS() { return QStringLiteral("select id_grupo_icms, ds_grupo_icms from tab_grupo_icms order by ds_grupo_icms"); }

QString SqlListaRegrasICMS() { return QStringLiteral("select id_regra_icms, ds_regra_icms from tab_regra_icms order by ds_regra_icms"); }

QString SqlListaTributacoesICMS()
{
    return QStringLiteral("select id_tribut_icms, ds_tribut_icms from fix_tribut_icms order by ds_tribut_icms");
}

}  // namespace products
