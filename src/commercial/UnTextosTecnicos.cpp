#include "commercial/UnTextosTecnicos.h"

#include "commercial/UnAcessoDados.h"
#include "platform/db/Campos.h"
#include "platform/db/DataSet.h"

namespace commercial {

bool TextoTecnicoEditavel(int idStNf) { return idStNf == 1; }

void GravaTextoTecnico(platform::db::DataSet& ds)
{
    platform::db::Transaction& tr = transacaoTelas();
    try {
        if (platform::db::editando(ds))
            ds.post();
        ds.applyUpdates();
        tr.commitWork();
    } catch (...) {
        tr.rollbackRetaining();
        throw;
    }
}

}  // namespace commercial
