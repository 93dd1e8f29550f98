#include "commercial/UnChancelaModalidade.h"

#include "platform/core/Paths.h"
#include "shared/MainConnection.h"

namespace commercial {

QString ArquivoChancelaModalidade(int idModalidade)
{
    const QString pasta = shared::serverIniFolder();
    if (idModalidade <= 0 || pasta.isEmpty())
        return {};
    return platform::joinPath(platform::joinPath(pasta, QStringLiteral("Anexos")), QStringLiteral("Modalidade %1.JPG").arg(idModalidade));
}

}  // namespace commercial
