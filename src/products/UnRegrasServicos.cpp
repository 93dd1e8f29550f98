#include "products/UnRegrasServicos.h"

#include "platform/db/Campos.h"

using platform::db::DataSet;

namespace products {

void InstalaRegrasServicos(TDmServicos& dm)
{
    dm.IBQ_GrupoServicos.AfterInsert = [](DataSet& ds) { poe(ds, "ST_SERVICO_TRANSP_CTE", QStringLiteral("N")); };
    dm.IBQ_Servicos.AfterInsert = [](DataSet& ds) {
        for (const char* flag : {"ST_RETENCAO_COFINS", "ST_RETENCAO_CSLL", "ST_RETENCAO_PIS", "ST_INCLUIR_DADOS_OBRA_NFSE"})
            poe(ds, flag, QStringLiteral("N"));
        poe(ds, "CD_TP_PRESTADOR_SERVICO", QStringLiteral("T"));
        poe(ds, "CD_TP_INCIDENCIA_IMPOSTO", QStringLiteral("T"));
    };
}

}  // namespace products
