#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

// An action of the operation form run as a list of named steps (the
// calculation, the print). A step ends the action early in one of two ways:
// `ParaAcao()` stops it (the user was told, a calling action goes on) and
// `platform::SilentAbort` aborts it (the calling action ends too). The
// final blocks run however the action ends, a database error included,
// which then goes on to the error screen.

namespace commercial {

enum class FimAcao { Concluida, Parada, Abortada };

// Thrown by ParaAcao; caught by AcaoEmPassos::executa.
struct ParadaAcao {};
[[noreturn]] void ParaAcao();

struct ResultadoAcao {
    FimAcao fim = FimAcao::Concluida;
    QString passo;           // code of the step that ended the action (empty when it completed)
    QStringList executados;  // codes of the steps run, in order
};

class AcaoEmPassos {
public:
    explicit AcaoEmPassos(QString nome);

    // A step: its code (shown by the error screen while it runs, through
    // DefineCodigoErro) and its body.
    AcaoEmPassos& passo(const QString& codigo, std::function<void()> corpo);
    // A block that runs after the steps, whatever the ending, in the order
    // added.
    AcaoEmPassos& aoFim(std::function<void(FimAcao)> bloco);

    // Runs the steps in order. A stop or abort is returned; any other
    // exception runs the final blocks and is thrown again.
    ResultadoAcao executa();

    const QString& nome() const { return nome_; }

private:
    struct Passo {
        QString codigo;
        std::function<void()> corpo;
    };
    QString nome_;
    std::vector<Passo> passos_;
    std::vector<std::function<void(FimAcao)>> finais_;
};

}  // namespace commercial
