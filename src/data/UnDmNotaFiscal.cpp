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
    // The grid names the equipment by its internal code (filled by the
    // serial-number rules); the document's and the product's ids stay off it.
    platform::db::FieldDef codigo;
    codigo.name = QStringLiteral("lkCD_Produto");
    codigo.kind = platform::db::FieldKind::Calculated;
    codigo.type = platform::db::FieldType::VarChar;
    codigo.size = 13;
    codigo.displayLabel = QStringLiteral("Código");
    IBQ_NoSerie.addField(codigo);
    for (const char* c : {"ID_NF_COMERCIO", "ID_PRODUTO"})
        IBQ_NoSerie.fieldDef(QString::fromLatin1(c)).visible = false;
    declarados_ = true;
}
