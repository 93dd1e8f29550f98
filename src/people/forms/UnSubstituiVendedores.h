#pragma once

#include "shell/forms/UnParametroRelatorio.h"

class QComboBox;
class QProgressBar;

// "Substituir Dupla de Vendedores": puts the two sellers of a pair in its
// place on people (seller and representative) and on commercial
// operations (seller and second seller), in one unit of work
// (people/UnSubstituiVendedores).
class TfrmSubstituiVendedores : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmSubstituiVendedores(QWidget* parent = nullptr);

    QComboBox* RxDBLookupCombo1 = nullptr;  // "Dupla de Vendedores"
    QComboBox* RxDBLookupCombo2 = nullptr;  // "Vendedor 1"
    QComboBox* RxDBLookupCombo3 = nullptr;  // "Vendedor 2"
    QProgressBar* ProgressBar1 = nullptr;

    // "Executar": the checks, the question, the substitution; the bar is
    // hidden whatever happens.
    void btnConfirmarClick();
    // True when the three are chosen; otherwise the message and the focus
    // on the first one missing.
    bool ValidaVendedores();
    void SubstituiVendedores();

protected:
    void FormActivate() override;
};

namespace people::forms {
void installSubstituiVendedores();
}
