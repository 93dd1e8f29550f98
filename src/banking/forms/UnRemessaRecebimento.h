#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QLabel;
class QProgressBar;

// "Remessa de Recebimentos": the receivables file for the credit bureau
// (banking's UnRemessaRecebimento), written and marked in one unit of work.
class TfrmRemessaRecebimento : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmRemessaRecebimento(QWidget* parent = nullptr);

    QLabel *lblNota = nullptr, *lblAguarde = nullptr;
    QProgressBar* pbProgresso = nullptr;
    // The file written by the last run.
    QString arquivoGerado;

    void btnConfirmarClick();
};

namespace banking::forms {
void installRemessaRecebimento();
}
