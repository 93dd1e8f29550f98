#pragma once

#include "shared/forms/UnProgressoForm.h"

// The general progress window: a twin of the progress window with its own
// reference, so that two progress windows can be on screen at once. Reports,
// price lists, imports and exports of the whole application use it.

class TfrmProgressoGeral : public shared::ProgressWindow {
    Q_OBJECT
public:
    explicit TfrmProgressoGeral(QWidget* parent = nullptr);
};

// The shown general progress window, or null while there is none.
TfrmProgressoGeral* frmProgressoGeral();

