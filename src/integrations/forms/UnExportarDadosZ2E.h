#pragma once

#include "shell/forms/UnParametroRelatorio.h"

class QDateEdit;
class QLabel;
class QPlainTextEdit;
class QProgressBar;

// "Exportar Dados para Z2E": the sales of a period ending yesterday, with
// their cities and clients, as the three files of "Exportação Z2E"
// (integrations::LeDadosZ2E, GravaArquivosZ2E).
class TfrmExportarDadosZ2E : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmExportarDadosZ2E(QWidget* parent = nullptr);

    QPlainTextEdit* RichEdit1 = nullptr;
    QLabel* Label6 = nullptr;
    QDateEdit* dtInicial = nullptr;
    QLabel* Label7 = nullptr;
    QDateEdit* dtFinal = nullptr;
    QLabel* lblAguarde = nullptr;
    QProgressBar* Andamento = nullptr;

    // True when the three files were written.
    bool btnConfirmarClick();

protected:
    void FormShow() override;
};

namespace integrations::forms {
void installExportarDadosZ2E();
}
