#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QLabel;
class QLineEdit;
class QProgressBar;

// "Atualização da Participação dos Proprietários": rebuilds one month of
// the owners' participation in the items sold (mov_participa_nf).
class TfrmAtualizaParticipacaoProprietario : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmAtualizaParticipacaoProprietario(QWidget* parent = nullptr);

    QLineEdit* mskMes = nullptr;

    void btnConfirmarClick();

protected:
    void FormShow() override;
};

namespace reports::forms {
void installParticipacaoProprietarios();
}
