#pragma once

#include <QString>

#include "platform/core/Messages.h"

#include <functional>

// The standard notices that the forms show by number, the acknowledgement of
// a free text, and the code of the step in progress that the error report
// quotes.

namespace shared {

// One numbered notice: its number, icon and fixed text. Numbers 8 and 9 have
// no fixed text: they show the text of the form that asks for them.
struct NumberedMessage {
    qint16 numero;
    platform::ui::Icon icon;
    QString texto;
};

// The notice of that number, or null outside 1-13.
const NumberedMessage* numberedMessage(qint16 numero);

// The code stored by DefineCodigoErro; empty when none is set.
const QString& errorCode();

// What shows the acknowledgement dialog; the forms register it at start-up.
// Without one the text goes through the message gate with an OK button.
void setAcknowledgeDialog(std::function<void(const QString&)> show);

}  // namespace shared

// Shows notice `numero` in a message box titled "Aviso do Sistema" with a
// single OK button and the notice's icon; any other number shows nothing.
// Numbers 8 and 9 belong to the postal-code import and the city-code update
// forms: those pass the current text of their `sgArquivo` / `sgAviso` as
// `textoFormulario`, and exactly that text is shown (even when empty). The
// button pressed is not reported.
void MostraMensagem(qint16 numero, const QString& textoFormulario = QString());

// Shows `texto` modally in the acknowledgement dialog TfrmMensagemConfirmarGenerica,
// which the user leaves with "OK" after ticking "Estou ciente destas
// informações."; the dialog is freed afterwards.
void MostraMensagemConfirmar(const QString& texto);

// Stores the code of the step in progress (an empty text clears it); the
// error report adds "Código do Erro: " and this code to what it sends.
void DefineCodigoErro(const QString& codigo);
