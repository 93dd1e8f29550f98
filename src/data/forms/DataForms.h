#pragma once

#include "data/UnModelosDocumento.h"

namespace data::forms {

// Registers the data screens (the print models, the document numbering)
// under the class names the menu uses. The program calls it at start-up;
// screen tests too.
void installDataForms();

// The system's print queues: the printer dialog starts at the model's
// printer when the system still has it; the queue confirmed is the answer.
// A file output (no queue) or a cancelled dialog chooses nothing.
class FilasImpressaoSistema : public data::FilasImpressao {
public:
    std::optional<QString> escolheImpressora(const QString& atual) override;
};

// Installs the system's print queues as the printer chooser (the program,
// at start-up).
void installFilasImpressaoSistema();

}  // namespace data::forms
