#include "shared/forms/SelecionaAoEntrar.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace shared::forms {

SelecionaAoEntrar::SelecionaAoEntrar(QLineEdit* edit, std::function<bool()> quando)
    : QObject(edit), edit_(edit), quando_(std::move(quando))
{
    edit->installEventFilter(this);
}

void SelecionaAoEntrar::seleciona(QLineEdit* edit)
{
    QTimer::singleShot(0, edit, [edit] { edit->selectAll(); });
}

bool SelecionaAoEntrar::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::FocusIn && (!quando_ || quando_()))
        seleciona(edit_);
    return false;
}

}  // namespace shared::forms
