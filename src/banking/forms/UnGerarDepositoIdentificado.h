#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QComboBox;
class QLabel;

// "Geração do Arquivo de Depósitos Identificados": DEPBB.TXT of the chosen
// bank 001 account (banking's UnDepositoIdentificado), in one unit of work.
class TfrmGerarDepositoIdentificado : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmGerarDepositoIdentificado(QWidget* parent = nullptr);

    QComboBox* lkConta = nullptr;
    QLabel* lblNota = nullptr;
    void btnConfirmarClick();

protected:
    void FormActivate() override;
};

namespace banking::forms {
void installGerarDepositoIdentificado();
}
