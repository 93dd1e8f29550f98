#include "commercial/UnRegrasFasesCarregamento.h"
#include "platform/db/Campos.h"

#include "platform/core/Messages.h"
#include "shared/UnLog.h"

using platform::db::DataSet;
using platform::ui::Icon;

namespace commercial {

namespace {

void faseDepoisInserir(DataSet& ds)
{
    for (const char* flag : {"ST_PAGAR_COMISSAO", "ST_LIBERADO_COMERCIAL", "ST_NAO_PERMITE_EDITAR_DOC", "ST_RESERVAR_ESTOQUE"})
        poe(ds, flag, QStringLiteral("N"));
}

void faseAntesGravar(DataSet& ds)
{
    if (txt(ds, "DS_SITUACAO_ORCAMENTO").trimmed().isEmpty())
        platform::ui::refuse(QStringLiteral("Informe a Fase do Processo"), Icon::Error);
}

void ordemDepoisInserir(DataSet& ds) { poe(ds, "ID_OPERADOR", shared::logUser()); }

void ordemCalculos(DataSet& ds)
{
    // A moment of zero (30/12/1899, how older tools write "none") is no cancellation.
    const QDateTime cancelamento = ds.fieldByName(QStringLiteral("DH_CANCELAMENTO")).asDateTime();
    const bool cancelada = cancelamento.isValid() && cancelamento.date() > QDate(1899, 12, 30);
    ds.setFieldValue(QStringLiteral("calcSituacaoCancelada"), cancelada ? QStringLiteral("Cancelada") : QStringLiteral("Normal"));
}

}  // namespace

void InstalaRegrasFasesCarregamento(TdmProdutos& dm)
{
    dm.IBQ_Situacao_Orcamento.AfterInsert = faseDepoisInserir;
    dm.IBQ_Situacao_Orcamento.BeforePost = faseAntesGravar;
    dm.IBQ_OrdemCarregamento.AfterInsert = ordemDepoisInserir;
    dm.IBQ_OrdemCarregamento.OnCalcFields = ordemCalculos;
}

}  // namespace commercial
