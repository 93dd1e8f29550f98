#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QCheckBox;
class QLineEdit;
class QPushButton;

// "Configurações da Estação": this workstation's DANFE program and its
// answer monitor (exchange's UnConfiguracoesEstacao), kept in the program
// ini.
class TfrmConfiguracoesEstacao : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmConfiguracoesEstacao(QWidget* parent = nullptr);

    QLineEdit* edtComandoDANFE = nullptr;
    QPushButton* btnProcurarComando = nullptr;
    QCheckBox* chkMonitorAtivo = nullptr;

    // "&Salvar": true when written.
    bool btnConfirmarClick();

protected:
    void FormShow() override;
};

namespace exchange::forms {
void installConfiguracoesEstacao();
}
