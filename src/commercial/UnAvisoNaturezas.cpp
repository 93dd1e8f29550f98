#include "commercial/UnAvisoNaturezas.h"

#include "platform/core/Messages.h"
#include "shared/UnLog.h"
#include "shell/UnRestricoesUsuario.h"

#include <exception>

namespace commercial {

void AvisoNaturezas::avisa()
{
    if (pendente_)
        return;
    pendente_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            pendente_ = false;
            // The lists show the types of the user's rows of
            // tmp_nat_operacao_usuario, filled at login.
            try {
                AtualizaNaturezasUsuario(shared::logUser());
            } catch (const std::exception& e) {
                // The lists keep what they showed; the user is told why.
                platform::ui::showError(QString::fromUtf8(e.what()));
            }
            emit naturezasAlteradas();
        },
        Qt::QueuedConnection);
}

AvisoNaturezas& avisoNaturezas()
{
    static AvisoNaturezas aviso;
    return aviso;
}

}  // namespace commercial
