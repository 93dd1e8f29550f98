#include "support/EstadoGlobal.h"

#include "platform/core/Paths.h"
#include "shared/MainConnection.h"
#include "shared/UnLog.h"
#include "shared/UnWeb.h"

namespace testsupport {

EstadoGlobal::EstadoGlobal()
    : usuarioLog_(shared::logUserSource()),
      mascaras_(shared::displayMasks()),
      configuracoes_(shared::settingOverrides()),
      iniServidor_(shared::serverIniSource()),
      pastaPrograma_(platform::programFolder())
{
}

EstadoGlobal::~EstadoGlobal()
{
    shared::setLogUserSource(usuarioLog_);
    shared::displayMasks() = mascaras_;
    shared::setSettingOverrides(configuracoes_);
    shared::setServerIniSource(iniServidor_);
    platform::setProgramFolder(pastaPrograma_);
}

}  // namespace testsupport
