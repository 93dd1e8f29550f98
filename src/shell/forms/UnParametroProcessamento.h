#pragma once

#include "shell/forms/UnParametroPadrao.h"

// The base of the dialogs that take a process's parameters and run it:
// "&Processar" is the confirm button.
class TfrmParametroProcessamento : public TfrmParametroPadrao {
    Q_OBJECT
public:
    explicit TfrmParametroProcessamento(QWidget* parent = nullptr);
};
