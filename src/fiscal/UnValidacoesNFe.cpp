#include "fiscal/UnValidacoesNFe.h"

#include "fiscal/UnLinhasCalculo.h"
#include "platform/core/Abort.h"
#include "platform/core/Messages.h"
#include "platform/db/Sql.h"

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

void ValidarEnquadramentoIPI(platform::db::Transaction& tr, int idNfComercioItem, int noItem)
{
    const platform::db::Rows r = platform::db::firstRow(
        tr, QStringLiteral("select CD_CST_IPI, CD_ENQUADRAMENTO_IPI from mov_nf_comercio_item where id_nf_comercio_item = :id"),
        {{QStringLiteral("id"), idNfComercioItem}});
    if (r.eof())
        return;
    // Under Calcular the product step's CST and classification, not yet written.
    const LinhasCalculo* retidas = LinhasEmCalculo();
    const QString cst = (retidas ? retidas->texto(idNfComercioItem, QStringLiteral("cd_cst_ipi"), r[0]) : r[0].asString()).trimmed();
    if (cst.isEmpty())
        return;
    const QString texto =
        (retidas ? retidas->texto(idNfComercioItem, QStringLiteral("cd_enquadramento_ipi"), r[1]) : r[1].asString()).trimmed();
    bool numero = true;
    const int enquadramento = texto.isEmpty() ? 0 : texto.toInt(&numero);
    const QString item = QStringLiteral("No item ") + QString::number(noItem);
    if (!numero)
        platform::ui::refuse(item + QStringLiteral(", o Código de Enquadramento do IPI deve ser um número"), platform::ui::Icon::Error);
    auto fora = [&](int de, int ate, const char* texto) {
        if (enquadramento < de || enquadramento > ate)
            platform::ui::refuse(item + QString::fromUtf8(texto), platform::ui::Icon::Error);
    };
    if (cst == QLatin1String("02") || cst == QLatin1String("52"))
        fora(301, 399, ", para IPI com CST 02 ou 52 o Código de Enquadramento deve estar na faixa de 301 a 399");
    else if (cst == QLatin1String("04") || cst == QLatin1String("54"))
        fora(1, 99, ", para IPI com CST 04 ou 54 o Código de Enquadramento deve estar na faixa de 001 a 099");
    else if (cst == QLatin1String("05") || cst == QLatin1String("55"))
        fora(101, 199, ", para IPI com CST 05 ou 55 o Código de Enquadramento deve estar na faixa de 101 a 199");
    else if (enquadramento != 0 && enquadramento != 999)
        platform::ui::refuse(item + QStringLiteral(", para IPI com este CST o Código de Enquadramento não deve ser informado"),
                             platform::ui::Icon::Error);
}

}  // namespace fiscal
