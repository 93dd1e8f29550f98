#include "support/Referencias.h"

namespace testsupport {

QString caminhoFonte(const char* relativo)
{
    return QStringLiteral(ERP_SOURCE_DIR) + QString::fromUtf8(relativo);
}

}  // namespace testsupport
