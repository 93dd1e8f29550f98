#include "commercial/UnSituacaoAdministrativa.h"
#include "shared/UnDatas.h"

#include "shared/UnLog.h"

#include <QDateTime>

namespace commercial {

QString componenteSituacaoAdministrativa(SituacaoAdministrativa s)
{
    return s == SituacaoAdministrativa::Aberto ? QStringLiteral("btnAlterarSituacaoAberto")
                                               : QStringLiteral("btnAlterarSituacaoImpresso");
}

int eventoSituacaoAdministrativa(SituacaoAdministrativa s) { return s == SituacaoAdministrativa::Aberto ? 36 : 37; }

QString observacaoSituacaoAdministrativa(SituacaoAdministrativa s)
{
    return s == SituacaoAdministrativa::Aberto ? QStringLiteral("Alterada Situação para Aberto")
                                               : QStringLiteral("Alterada Situação para Impresso");
}

void GravaLogSituacaoAdministrativa(SituacaoAdministrativa s, int idNfComercio, int usuario,
                                    platform::db::Transaction* transacao)
{
    const QDateTime agora = shared::agoraEmpresa();
    GravaLogEvento(eventoSituacaoAdministrativa(s), usuario, idNfComercio, QVariant(), QVariant(), agora, agora,
                   observacaoSituacaoAdministrativa(s), QString(), transacao);
}

}  // namespace commercial
