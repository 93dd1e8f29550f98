#include "exchange/UnConfiguracoesEstacao.h"

#include "exchange/UnMonitorRetornoNFe.h"
#include "platform/core/Messages.h"
#include "shared/UnWeb.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

namespace exchange {

namespace {
const QString kChaveComando = QStringLiteral("DANFE/comando");
const QString kChaveMonitor = QStringLiteral("MonitorNFe/Ativo");
}  // namespace

ConfiguracoesEstacao LeConfiguracoesEstacao()
{
    ConfiguracoesEstacao c;
    c.comandoDANFE = shared::settingValue(kChaveComando);
    c.monitorAtivo = !MonitorDesligadoNaEstacao();
    return c;
}

bool GravaConfiguracoesEstacao(const ConfiguracoesEstacao& c)
{
    const QString comando = c.comandoDANFE.trimmed();
    if (!comando.isEmpty()) {
        const QFileInfo programa(comando);
        if (!programa.isFile() || !programa.isExecutable()) {
            platform::ui::showWarning(QStringLiteral("O programa de impressão do DANFE não foi encontrado ou não pode ser executado: ")
                                      + QDir::toNativeSeparators(comando));
            return false;
        }
    }
    QSettings ini(shared::programIni(), QSettings::IniFormat);
    ini.setValue(kChaveComando, comando);
    ini.setValue(kChaveMonitor, c.monitorAtivo ? QStringLiteral("S") : QStringLiteral("N"));
    ini.sync();
    if (ini.status() != QSettings::NoError) {
        platform::ui::showWarning(QStringLiteral("Não foi possível gravar as configurações no arquivo ")
                                  + QDir::toNativeSeparators(shared::programIni()));
        return false;
    }
    if (c.monitorAtivo) {
        if (!MonitorNFeLigado())
            IniciaMonitorRetornosNFe();
    } else {
        ParaMonitorRetornosNFe();
    }
    return true;
}

bool MonitorDesligadoNaEstacao()
{
    return shared::settingValue(kChaveMonitor).compare(QLatin1String("N"), Qt::CaseInsensitive) == 0;
}

QString MensagemMonitorDesligado(const QString& tipo)
{
    const QString efeito = QStringLiteral("\nA comunicação com a Receita não funcionará.");
    if (MonitorDesligadoNaEstacao())
        return QStringLiteral("O quorvel Monitor %1 está desligado nesta estação: ligue-o em %2.").arg(tipo, QString::fromUtf16(kTelaConfiguracoesEstacao))
               + efeito;
    return QStringLiteral("O quorvel Monitor %1 não está instalado neste computador.").arg(tipo) + efeito;
}

}  // namespace exchange
