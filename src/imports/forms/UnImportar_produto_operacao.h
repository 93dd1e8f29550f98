#pragma once

#include "imports/forms/UnQuadroImportacao.h"

// "Importar Produtos das Operações Comerciais": the frame's screen for the
// items workbook (imports/UnImportaItensOperacao); no options of its own.
class TfrmImportar_produto_operacao : public TfrmQuadroImportacao {
    Q_OBJECT
public:
    explicit TfrmImportar_produto_operacao(QWidget* parent = nullptr);

protected:
    imports::ResultadoQuadro ExecutaImportacao(const QString& arquivo) override;
};
