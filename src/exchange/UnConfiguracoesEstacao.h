#pragma once

#include <QString>

// The settings of this workstation that the fiscal-document exchange reads
// from the program ini: the program that prints the DANFE ("DANFE/comando")
// and whether the answer monitor of NF-e, NFS-e, CT-e and MDF-e runs here
// ("MonitorNFe/Ativo"). Typed on "Configurações da Estação"
// (TfrmConfiguracoesEstacao), which the messages that ask for them name.

namespace exchange {

// Where the messages send the user.
inline constexpr const char16_t* kTelaConfiguracoesEstacao = u"Arquivo > Configurações da Estação";

struct ConfiguracoesEstacao {
    QString comandoDANFE;
    bool monitorAtivo = true;
};

ConfiguracoesEstacao LeConfiguracoesEstacao();

// The DANFE program must be an existing executable file (or empty: no DANFE
// printed here); a refusal is shown and nothing is written. The monitor
// starts or stops at once. False when refused.
bool GravaConfiguracoesEstacao(const ConfiguracoesEstacao& c);

// True when this workstation's monitor was switched off on that screen.
bool MonitorDesligadoNaEstacao();

// What a CT-e or MDF-e request tells when no monitor runs here (`tipo`
// "CTe" or "MDFe"): switched off on the screen, or not there at all.
QString MensagemMonitorDesligado(const QString& tipo);

}  // namespace exchange
