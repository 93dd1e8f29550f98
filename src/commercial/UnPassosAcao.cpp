/*
 * Runs an action's steps in order and turns a stop or abort thrown by a step into a returned
 * result, with the final blocks run once on each path.
 */
#include "commercial/UnPassosAcao.h"

#include "platform/core/Abort.h"
#include "shared/UnMsg.h"

namespace commercial {

void ParaAcao() { throw ParadaAcao{}; }

AcaoEmPassos::AcaoEmPassos(QString nome) : nome_(std::move(nome)) {}

AcaoEmPassos& AcaoEmPassos::passo(const QString& codigo, std::function<void()> corpo)
{
    passos_.push_back({codigo, std::move(corpo)});
    return *this;
}

AcaoEmPassos& AcaoEmPassos::aoFim(std::function<void(FimAcao)> bloco)
{
    finais_.push_back(std::move(bloco));
    return *this;
}

ResultadoAcao AcaoEmPassos::executa()
{
    ResultadoAcao resultado;
    const auto finaliza = [this](FimAcao fim) {
        DefineCodigoErro(QString());
        for (auto& bloco : finais_)
            bloco(fim);
    };
    try {
        for (auto& p : passos_) {
            // The code is recorded before the body runs, so a step that throws is still named in
            // passo and is the last entry of executados.
            resultado.passo = p.codigo;
            resultado.executados << p.codigo;
            DefineCodigoErro(p.codigo);
            p.corpo();
        }
        // Reached only when no step threw.
        resultado.passo.clear();
    } catch (const ParadaAcao&) {
        resultado.fim = FimAcao::Parada;
    } catch (const platform::SilentAbort&) {
        resultado.fim = FimAcao::Abortada;
    } catch (...) {
        finaliza(FimAcao::Abortada);
        throw;
    }
    finaliza(resultado.fim);
    return resultado;
}

}  // namespace commercial
