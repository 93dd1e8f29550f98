#include "shell/forms/BotoesTela.h"

#include "platform/core/Messages.h"
#include "shell/forms/Application.h"
#include "shell/forms/UnDireitos.h"

#include <QAbstractButton>
#include <QPushButton>

namespace shell::forms {

QPushButton* botaoNomeado(const QString& nome, const QString& texto, QWidget* pai)
{
    auto* b = new QPushButton(texto, pai);
    b->setObjectName(nome);
    return b;
}

void aoClicar(QObject* contexto, QAbstractButton* b, std::function<void()> acao)
{
    QObject::connect(b, &QAbstractButton::clicked, contexto, [acao = std::move(acao)] { shell::runGuarded(acao); });
}

void habilitaPorDireito(QAbstractButton* b, bool ligar)
{
    if (b)
        b->setEnabled(ligar && shell::TagComponente(b) == 1);
}

// The message of a routine whose screen or step no area has registered.
void AvisaRotinaIndisponivel()
{
    platform::ui::showInfo(QStringLiteral("Esta rotina ainda não está disponível nesta versão do sistema."));
}

}  // namespace shell::forms
