#pragma once

#include "shell/forms/UnParametroRelatorio.h"

class QCheckBox;
class QComboBox;

// "Planilha do Estoque Previsto": a manufacturer's forecast-stock workbook.
class TfrmRelatorioEstoquePrevisto : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmRelatorioEstoquePrevisto(QWidget* parent = nullptr);

    QComboBox* lkFabricante = nullptr;
    QCheckBox* ckbEnviarFTP = nullptr;  // "Enviar planilha ao fabricante via FTP"

    // The workbook written (its path; empty when refused or nothing to write).
    QString btnConfirmarClick();

protected:
    void FormShow() override;
};

namespace commercial::forms {
// Registers the commercial tools' screens of the stock and registers work.
void installFerramentasEstoqueComercial();
}  // namespace commercial::forms
