// The operation classes of DmDezeridi: statement and field declarations.

#include "data/UnDmDezeridi.h"

#include "shared/MainConnection.h"

using platform::db::DataSet;

void TDmDezeridi::PreparaClasseOperacao()
{
    auto& c = shared::mainConnection();
    IBQ_Classe_Operacao.setDatabase(&c.IBDezeridi);
    IBQ_Classe_Operacao.setTransaction(&c.IBTransaction);
    IBQ_Classe_Operacao.objectName = QStringLiteral("IBQ_Classe_Operacao");
    IBQ_Classe_Operacao.setSql(QStringLiteral("select * from TAB_CLASSE_OPERACAO\norder by DS_CLASSE_OPERACAO"));
    // The key is taken at the post, so the saved row shows it at once and
    // two workstations never take the same one.
    IBQ_Classe_Operacao.setGenerator(
        {QStringLiteral("GEN_TAB_CLASSE_OPERACAO_ID"), QStringLiteral("ID_CLASSE_OPERACAO"), 1, DataSet::GeneratorApply::OnPost});
}

void TDmDezeridi::DeclaraCamposClasseOperacao()
{
    data::declareTableFields(IBQ_Classe_Operacao, QStringLiteral("TAB_CLASSE_OPERACAO"));
    IBQ_Classe_Operacao.fieldDef(QStringLiteral("DS_CLASSE_OPERACAO")).displayLabel = QStringLiteral("Classe de Operação");
    IBQ_Classe_Operacao.fieldDef(QStringLiteral("ID_CLASSE_OPERACAO")).visible = false;
}
