#include "data/UnDmNotaFiscal.h"

#include "data/UnDmDezeridi.h"
#include "shared/MainConnection.h"

using platform::db::DataSet;

TdmNotaFiscal* dmNotaFiscal = nullptr;

TdmNotaFiscal::TdmNotaFiscal() : IBQ_NoSerie(&shared::mainConnection().IBDezeridi, &shared::mainConnection().IBTransaction)
{
    IBQ_NoSerie.objectName = QStringLiteral("IBQ_NoSerie");
    IBQ_NoSerie.setSql(QStringLiteral("select * from mov_nf_comercio_serie where id_nf_comercio = :id_nf_comercio "
                                      "order by id_nf_comercio_serie"));
    IBQ_NoSerie.setGenerator({QStringLiteral("GEN_MOV_NF_COMERCIO_SERIE_ID"), QStringLiteral("ID_NF_COMERCIO_SERIE"), 1,
                              DataSet::GeneratorApply::OnNewRecord});
    if (shared::mainConnection().IBDezeridi.connected())
        DeclaraCampos();
}

void TdmNotaFiscal::DeclaraCampos()
{
    if (declarados_)
        return;
    data::declareTableFields(IBQ_NoSerie, QStringLiteral("MOV_NF_COMERCIO_SERIE"));
    IBQ_NoSerie.fieldDef(QStringLiteral("ID_NF_COMERCIO_SERIE")).required = true;
    IBQ_NoSerie.fieldDef(QStringLiteral("NO_SERIE")).displayLabel = QStringLiteral("Nº Série");
    declarados_ = true;
}
