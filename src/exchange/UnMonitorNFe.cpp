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

bool VerificaPastasTrocaNFe(int idEmpresa, bool gravacao)
{
    const QStringList pastas = PastasTrocaNFe(idEmpresa);
    if (pastas.isEmpty()) {
        platform::ui::showError(QStringLiteral("Não foi possível localizar as pastas do transmissor de NF-e desta empresa. "
                                               "Verifique a pasta raiz da NF-e nos parâmetros e o CNPJ da empresa."));
        return false;
    }
    for (const QString& pasta : pastas) {
        const QFileInfo info(pasta);
        if (!info.exists() || !info.isDir()) {
            platform::ui::showError(QStringLiteral("A pasta do transmissor de NF-e não foi encontrada: ") + pasta);
            return false;
        }
        if (gravacao && !info.isWritable()) {
            platform::ui::showError(QStringLiteral("A pasta do transmissor de NF-e não permite gravação: ") + pasta);
            return false;
        }
    }
    return true;
}

void InstalaMonitorDocumentosFiscais()
{
    auto& m = commercial::monitorDocumentosFiscais();
    m.IniciarMonitorDANFE = &IniciarMonitorDANFE;
    m.VerificarUniDANFE = &VerificarUniDANFE;
    m.IniciarMonitorNFSe = &IniciarMonitorNFSe;
}

}  // namespace exchange
