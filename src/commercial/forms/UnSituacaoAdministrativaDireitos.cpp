#include "commercial/forms/UnSituacaoAdministrativaDireitos.h"

#include "shell/forms/UnDireitos.h"

namespace commercial::forms {

bool GrupoPodeAlterarSituacao(int grupo, SituacaoAdministrativa s)
{
    return shell::GrupoTemDireito(grupo, QStringLiteral("frmNFComercio"), componenteSituacaoAdministrativa(s));
}

}  // namespace commercial::forms
