#include "data/UnDmFinanceiro.h"

#include "data/UnDmDezeridi.h"
#include "shared/MainConnection.h"

using platform::db::DataSet;

TdmFinanceiro* dmFinanceiro = nullptr;

namespace {

platform::db::Database* banco() { return &shared::mainConnection().IBDezeridi; }
platform::db::Transaction* transacao() { return &shared::mainConnection().IBTransaction; }

}  // namespace

TdmFinanceiro::TdmFinanceiro()
    : IBQ_Gen(banco(), transacao()),
      IBQ_Procura(banco(), transacao())
{
    PreparaContas();
    if (shared::mainConnection().IBDezeridi.connected())
        DeclaraCampos();
}

void TdmFinanceiro::DeclaraCampos()
{
    if (declarados_)
        return;
    DeclaraCamposContas();
    declarados_ = true;
}
