#include "commercial/UnRegrasMotivosCanais.h"

#include "platform/core/Messages.h"
#include "platform/db/Campos.h"

using platform::db::DataSet;

namespace commercial {

void InstalaRegrasMotivosCanais(TDmDezeridi& dm)
{
    dm.IBQ_MotivoCancelamento.BeforePost = [](DataSet& ds) {
        poe(ds, "ID_TABELA", 45);
        if (txt(ds, "DS_OPCAO_TABELA").trimmed().size() < kMinimoMotivoCancelamento)
            platform::ui::refuse(QStringLiteral("O Motivo do Cancelamento deve ter no mínimo 15 caracteres."));
    };
    dm.IBQ_CanalDivulgacao.AfterInsert = [](DataSet& ds) { poe(ds, "ST_ATIVO", QStringLiteral("S")); };
}

}  // namespace commercial
