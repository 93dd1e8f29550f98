#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QLabel;
class QLineEdit;

// Sends a copy of the database to support (UnEnviarBancoDados). The
// archive's password, made for this upload, is shown only here, in a
// read-only field the user reads out or copies; no message, mail or log
// carries it.
class TfrmEnviarBancoDadosQuorvel : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmEnviarBancoDadosQuorvel(QWidget* parent = nullptr);

    void EnviaBancoDados();

    QLabel* lblTexto = nullptr;
    QLabel* lblSenha = nullptr;
    QLineEdit* edSenhaArquivo = nullptr;
};
