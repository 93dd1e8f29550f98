// The payment plans and payment forms of DmDezeridi: statements and field
// declarations.

#include "data/UnDmDezeridi.h"

#include "data/UnCamposLista.h"
#include "shared/MainConnection.h"

using platform::db::DataSet;
using platform::db::FieldDef;
using platform::db::FieldKind;
using platform::db::FieldType;

void TDmDezeridi::PreparaPagamento()
{
    auto& c = shared::mainConnection();
    for (DataSet* ds : {&IBQ_PlanoPagamento, &IBQ_FormaPagamento}) {
        ds->setDatabase(&c.IBDezeridi);
        ds->setTransaction(&c.IBTransaction);
    }
    IBQ_PlanoPagamento.objectName = QStringLiteral("IBQ_PlanoPagamento");
    IBQ_PlanoPagamento.setSql(QStringLiteral("select * from TAB_PLANO_PAGTO\norder by  nm_plano_pagto"));
    IBQ_FormaPagamento.objectName = QStringLiteral("IBQ_FormaPagamento");
    IBQ_FormaPagamento.setSql(QStringLiteral("select * from FIX_TP_PAGTO order by ds_tp_pagto"));
}

void TDmDezeridi::DeclaraCamposPagamento()
{
    data::declareTableFields(IBQ_PlanoPagamento, QStringLiteral("TAB_PLANO_PAGTO"));
    data::declareTableFields(IBQ_FormaPagamento, QStringLiteral("FIX_TP_PAGTO"));
    for (const char* c : {"ID_PLANO_PAGTO", "NM_PLANO_PAGTO", "QT_PARCELAS"})
        IBQ_PlanoPagamento.fieldDef(QString::fromLatin1(c)).required = true;
    for (const char* c : {"ID_TP_PAGTO", "DS_TP_PAGTO"})
        IBQ_FormaPagamento.fieldDef(QString::fromLatin1(c)).required = true;
    IBQ_PlanoPagamento.fieldDef(QStringLiteral("NM_PLANO_PAGTO")).displayLabel =
        QStringLiteral("Nome do Plano de Pagamento:");
    IBQ_FormaPagamento.fieldDef(QStringLiteral("DS_TP_PAGTO")).displayLabel = QStringLiteral("Forma de Pagamento");

    FieldDef texto;
    texto.name = QStringLiteral("calcGravaDataExtrato");
    texto.kind = FieldKind::Calculated;
    texto.type = FieldType::VarChar;
    texto.size = 30;
    texto.displayLabel = QStringLiteral("Data do Extrato");
    IBQ_FormaPagamento.addField(texto);
    // Kept with the row, never on the registers' pages nor in their grids.
    IBQ_PlanoPagamento.fieldDef(QStringLiteral("ID_FORMA_PAGTO_NFE")).visible = false;
    for (const char* c : {"ST_USO_PAGTO", "ST_USO_RECEBTO"})
        IBQ_FormaPagamento.fieldDef(QString::fromLatin1(c)).visible = false;
    // The grid names the NF-e payment type, where the row keeps its key.
    data::declaraCamposLista(IBQ_FormaPagamento, data::camposListaFormasPagamento());
    IBQ_FormaPagamento.fieldDef(QStringLiteral("lkTipoPagtoNFe")).displayLabel = QStringLiteral("Tipo de Pagamento");
    IBQ_FormaPagamento.fieldDef(QStringLiteral("ID_TP_PAGTO_NFE")).visible = false;
}
