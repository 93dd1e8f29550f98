#pragma once

#include <QString>
#include <functional>

class QAbstractButton;
class QObject;
class QPushButton;
class QWidget;

// Small helpers the screens share for their own buttons.
namespace shell::forms {

// A push button with the name the rights catalogue knows it by.
QPushButton* botaoNomeado(const QString& nome, const QString& texto, QWidget* pai);

// Runs `acao` on a click, guarded: a refusal inside it ends it with its
// message and nothing escapes the click. The connection lives as long as
// `contexto`.
void aoClicar(QObject* contexto, QAbstractButton* b, std::function<void()> acao);

// Enables the button when `ligar` and the user's group holds it.
void habilitaPorDireito(QAbstractButton* b, bool ligar);

// Tells the user that the routine a button or entry leads to is not part of
// this version yet.
void AvisaRotinaIndisponivel();

}  // namespace shell::forms
