#pragma once

#include "shell/forms/Capacidades.h"
#include "shell/forms/UnParametroPadrao.h"

// The base of the dialogs that take a report's parameters and print it:
// "&Imprimir" is the confirm button. While one is open the control panel
// stays hidden and the toolbar is kept when another screen closes.
class TfrmParametroRelatorio : public TfrmParametroPadrao, public shell::UsesRecordToolbar {
    Q_OBJECT
public:
    explicit TfrmParametroRelatorio(QWidget* parent = nullptr);
};
