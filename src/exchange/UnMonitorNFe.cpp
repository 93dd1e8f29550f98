/*
 * Works out which transmitter folders belong to a company and tells the user when they cannot be
 * used. The folder list is built from the parameter root and the company's CNPJ, and the check
 * walks that same list, so unusable settings reach it as an empty list. A separate install step
 * stores functions in a holder of the commercial module, so that module can call them through it.
 */
#include "exchange/UnMonitorNFe.h"

#include "commercial/UnImpressaoOperacao.h"
#include "exchange/UnPastasNFe.h"
#include "exchange/UnRotinasNFe.h"
#include "platform/core/Messages.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace exchange {

QStringList PastasTrocaNFe(int idEmpresa)
{
    const QString raiz = RetornaPastaRaizNFe();
    // A root that is only a separator counts as not set; otherwise the company folders would be
    // looked for directly under the top of the drive.
    if (QDir::fromNativeSeparators(raiz) == QLatin1String("/"))
        return {};
    // The CNPJ names a folder: only letters and digits may reach the path.
    static const QRegularExpression nomeSimples(QStringLiteral("^[0-9A-Za-z]+$"));
    const QString cnpj = LeDadosConfiguracaoUninfe(idEmpresa).cnpj.trimmed();
    if (!nomeSimples.match(cnpj).hasMatch())
        return {};
    const QString base = raiz + cnpj + QDir::separator();
    return {RetornaPastaUniNFe(1, base), RetornaPastaUniNFe(3, base)};
}

namespace {

const QString kCadastreTransmissor = QStringLiteral(
    "\rCadastre a empresa no transmissor com a pasta para envio que a tela \"Configurações do UniNFe\" mostra: "
    "ele cria as pastas de envio e de retorno.");

}  // namespace

bool VerificaPastasTrocaNFe(int idEmpresa, bool gravacao)
{
    const QStringList pastas = PastasTrocaNFe(idEmpresa);
    // An empty list has to stop here: the loop below would find nothing wrong and the answer would
    // be true.
    if (pastas.isEmpty()) {
        platform::ui::showError(QStringLiteral("Não foi possível localizar as pastas do transmissor de NF-e desta empresa. "
                                               "Verifique a pasta raiz da NF-e nos parâmetros e o CNPJ da empresa."));
        return false;
    }
    // Every folder that is missing is named at once: the transmitter makes
    // them when the company is registered in it.
    QStringList faltam, semGravacao;
    for (const QString& pasta : pastas) {
        const QFileInfo info(pasta);
        if (!info.exists() || !info.isDir())
            faltam << pasta;
        else if (gravacao && !info.isWritable())
            semGravacao << pasta;
    }
    // At most one message is shown: with "Envio" missing and "Retorno" read-only, only the missing
    // folder is named, and the answer is false either way.
    if (faltam.size() == 1)
        platform::ui::showError(QStringLiteral("A pasta do transmissor de NF-e não foi encontrada: ") + faltam.first()
                                + kCadastreTransmissor);
    else if (!faltam.isEmpty())
        platform::ui::showError(QStringLiteral("As pastas do transmissor de NF-e não foram encontradas: ")
                                + faltam.join(QStringLiteral(", ")) + kCadastreTransmissor);
    else if (!semGravacao.isEmpty())
        platform::ui::showError(QStringLiteral("A pasta do transmissor de NF-e não permite gravação: ")
                                + semGravacao.join(QStringLiteral(", ")));
    return faltam.isEmpty() && semGravacao.isEmpty();
}

void InstalaMonitorDocumentosFiscais()
{
    auto& m = commercial::monitorDocumentosFiscais();
    m.IniciarMonitorDANFE = &IniciarMonitorDANFE;
    m.VerificarUniDANFE = &VerificarUniDANFE;
    m.IniciarMonitorNFSe = &IniciarMonitorNFSe;
}

}  // namespace exchange
