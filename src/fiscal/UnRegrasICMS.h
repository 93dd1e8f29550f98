#pragma once

#include "data/UnDmDezeridi.h"

#include <QString>
#include <functional>

// The rules of the fiscal rule datasets of DmDezeridi: the ICMS groups (app
// marks), the ICMS rule bodies (CSOSN, benefit code, IPI legal
// classification against its CST), the ICMS group rules (validity, state
// and operation-type lists, duplicates, priority) and the IBS/CBS rules
// (validity, operation-type list, priority), and the states' reserved rows.
//
// Priorities: a rule's number is its ceiling minus a distinct power of two
// for each criterion it restricts, so a more specific rule always has the
// smaller number, and the rule queries take the smallest first.

namespace fiscal {

// The list checks of the areas above, set at start-up: the states of a
// ";"-separated list and the operation-type codes of a ";"-framed list, each
// warning about the first unknown entry and answering false. Unset, a
// non-empty list is refused (nothing can vouch for it).
struct ServicosRegrasICMS {
    std::function<bool(const QString&)> ValidaListaEstados;
    std::function<bool(const QString&)> FValidarNatOperacoes;
};
void setServicosRegrasICMS(ServicosRegrasICMS servicos);

// What the group-rule check reads from the register's controls; without a
// screen the row's own values.
class TelaRegrasGrupoICMS {
public:
    virtual ~TelaRegrasGrupoICMS() = default;
    // The key shown by the ICMS-group combo (null: none).
    virtual QVariant grupoICMS(const platform::db::DataSet& ds);
    // The value of the use radio group (empty: none).
    virtual QString uso(const platform::db::DataSet& ds);
};
void setTelaRegrasGrupoICMS(TelaRegrasGrupoICMS* tela);
// Whether the states register is the active form (its own rows are edited
// there without the reserved-row check); unset, it is not.
void setCadastroEstadoAtivo(std::function<bool()> ativo);

// The priority of an ICMS group rule and of an IBS/CBS rule from the
// criteria the row restricts.
int PrioridadeRegraGrupo(const platform::db::DataSet& ds);
int PrioridadeRegraIBSCBS(const platform::db::DataSet& ds);

// Attaches the rules to IBQ_Grupo_ICMS, IBQ_Regra_ICMS, IBQ_Regra_Grupo,
// IBQ_GrupoProdutoIBS_CBS and IBQ_Estado.
void InstalaRegrasICMS(TDmDezeridi& dm);

}  // namespace fiscal
