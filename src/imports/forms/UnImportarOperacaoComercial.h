#pragma once

#include "imports/forms/UnQuadroImportacao.h"

// "Importar Operações Comerciais": the frame's screen for the operations
// workbook (imports/UnImportaOperacaoComercial); no options of its own.
class TfrmImportarOperacaoComercial : public TfrmQuadroImportacao {
    Q_OBJECT
public:
    explicit TfrmImportarOperacaoComercial(QWidget* parent = nullptr);

protected:
    imports::ResultadoQuadro ExecutaImportacao(const QString& arquivo) override;
};

namespace imports::forms {
// Registers the operation, item and financial movement import screens.
void installImportsOperacoesForms();
}  // namespace imports::forms
