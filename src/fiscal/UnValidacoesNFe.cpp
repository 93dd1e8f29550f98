#include "fiscal/UnValidacoesNFe.h"

#include "platform/core/Abort.h"
#include "platform/core/Messages.h"

#include <QStringList>

namespace fiscal {

void ValidarCSOSN(const QString& csosn)
{
    static const QStringList validos = {QStringLiteral("101"), QStringLiteral("102"), QStringLiteral("103"),
                                        QStringLiteral("201"), QStringLiteral("202"), QStringLiteral("203"),
                                        QStringLiteral("300"), QStringLiteral("400"), QStringLiteral("500"),
                                        QStringLiteral("900")};
    if (validos.contains(csosn))
        return;
    platform::ui::showWarning(QStringLiteral("Código de Situação no Simples Nacional inválido. Aceita apenas os códigos 101, "
                                             "102, 103, 201, 202, 203, 300, 400, 500 ou 900."));
    throw platform::SilentAbort{};
}

bool ValidarCodigoBeneficio(const QString& codigo)
{
    if (codigo.isEmpty())
        return false;
    for (const char* sem : {"NULO", "VAZIO", "SEM CBENEF", "SEM cBenef"})
        if (codigo == QLatin1String(sem))
            return false;
    return codigo.length() != 8 && codigo.length() != 10;
}

}  // namespace fiscal
