// The parameters row and the print models of DmDezeridi: statements and
// field declarations.

#include "data/UnDmDezeridi.h"
#include "data/UnModelosDocumento.h"

using platform::db::DataSet;
using platform::db::FieldDef;
using platform::db::FieldKind;
using platform::db::FieldType;

namespace {

FieldDef campoLookup(const char* nome, const char* chave, platform::db::Query* lista, const char* resultado)
{
    FieldDef def;
    def.name = QString::fromLatin1(nome);
    def.kind = FieldKind::Lookup;
    def.size = 30;
    def.keyFields = QString::fromLatin1(chave);
    def.lookupDataSet = lista;
    def.lookupKeyFields = QString::fromLatin1(chave);
    def.lookupResultField = QString::fromLatin1(resultado);
    return def;
}

}  // namespace

void TDmDezeridi::PreparaParametrosModelos()
{
    IBQ_Parametros.objectName = QStringLiteral("IBQ_Parametros");
    // Only the row every reader reads; a second row added by hand is not
    // edited here.
    IBQ_Parametros.setSql(QStringLiteral("select * from TAB_PARAMETRO where ID_PARAMETRO = 1"));
    IBQ_Modelo_Documento.objectName = QStringLiteral("IBQ_Modelo_Documento");
    IBQ_Modelo_Documento.setSql(QStringLiteral("select * from FIX_MODELO_DOC order by DS_MODELO_DOC"));
    IBQ_Impressora.objectName = QStringLiteral("IBQ_Impressora");
    IBQ_Impressora.setSql(QStringLiteral("select * from FIX_IMPRESSORA order by NM_IMPRESSORA"));
    IBQ_ImpressoraLookup.setSql(QStringLiteral("select id_impressora, nm_impressora from fix_impressora order by nm_impressora"));
    IBQ_TP_Documento.setSql(
        QStringLiteral("select id_tp_documento, ds_tp_documento from fix_tp_documento order by ds_tp_documento"));
}

void TDmDezeridi::DeclaraCamposParametrosModelos()
{
    data::declareTableFields(IBQ_Parametros, QStringLiteral("TAB_PARAMETRO"));
    data::declareTableFields(IBQ_Modelo_Documento, QStringLiteral("FIX_MODELO_DOC"));
    data::declareTableFields(IBQ_Impressora, QStringLiteral("FIX_IMPRESSORA"));

    auto& m = IBQ_Modelo_Documento;
    for (const char* campo : {"ID_MODELO_DOC", "CD_MODELO_DOC", "DS_MODELO_DOC", "QT_MAX_ITEM", "QT_MAX_PARCELA", "ID_TP_DOCUMENTO"})
        m.fieldDef(QString::fromLatin1(campo)).required = true;
    m.fieldDef(QStringLiteral("CD_MODELO_DOC")).displayLabel = QStringLiteral("Código do modelo");
    m.fieldDef(QStringLiteral("DS_MODELO_DOC")).displayLabel = QStringLiteral("Descrição do modelo");
    DeclaraCamposModeloImpressao(m);
    m.addField(campoLookup("nmTpDocumento", "ID_TP_DOCUMENTO", &IBQ_TP_Documento, "DS_TP_DOCUMENTO"));
}

void TDmDezeridi::DeclaraCamposModeloImpressao(DataSet& modelos)
{
    // The printer family's name and the printer type's, shown beside the
    // codes both print-model registers keep.
    modelos.addField(campoLookup("nmImpressora", "ID_IMPRESSORA", &IBQ_ImpressoraLookup, "NM_IMPRESSORA"));
    FieldDef tipo;
    tipo.name = QStringLiteral("TipoImpressora");
    tipo.kind = FieldKind::Calculated;
    tipo.size = 30;
    modelos.addField(tipo);
    // The grids' titles (the codes and descriptions keep the labels their
    // checks name).
    for (const auto& [campo, rotulo] : {std::pair{"NM_IMPRESSORA", "Impressora"}, std::pair{"QT_MAX_ITEM", "Qtde. Itens"},
                                        std::pair{"QT_MAX_PARCELA", "Qtde. Parcelas"}})
        if (modelos.findFieldDef(QLatin1String(campo)))
            modelos.fieldDef(QLatin1String(campo)).displayLabel = QString::fromUtf8(rotulo);
    modelos.OnCalcFields = [](DataSet& ds) {
        ds.setFieldValue(QStringLiteral("TipoImpressora"),
                         data::NomeTipoImpressora(ds.fieldByName(QStringLiteral("TP_IMPRESSORA")).asString()));
    };
}
