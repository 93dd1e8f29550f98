#include "commercial/UnSugestaoComissaoItem.h"

#include "commercial/UnAcessoDados.h"
#include "commercial/UnComissaoDocumento.h"
#include "fiscal/UnMotorFiscal.h"
#include "platform/db/Connection.h"

namespace commercial {

void SugereComissaoItem(int idNfComercioItem, fiscal::DecisoesCalculo& decisoes)
{
    platform::db::Transaction& tr = transacaoTelas();
    // The split rates of kind 6 belong to a calculation; a matrix of its own
    // keeps the one of the last Calcular as it was.
    MatrizComissao matriz;
    try {
        SugereComissaoFaixaPreco(tr, idNfComercioItem, true, decisoes, matriz);
        tr.commitWork();
    } catch (...) {
        tr.rollbackRetaining();
        throw;
    }
}

}  // namespace commercial
