#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QComboBox;
class QLineEdit;
class QPushButton;

// "Cadastrar CIOT": one CIOT (the code of a road haulage operation) with
// its contracting party added to an MDF-e, beside the MDF-e form. It closes
// once the CIOT is written and tells the MDF-e form to show it; a refusal
// keeps the dialog open with what was typed.
class TfrmCadastrarCIOTMDF : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmCadastrarCIOTMDF(QWidget* parent = nullptr);

    int it_iidMDF = 0;

    QLineEdit* mskNumeroCIOT = nullptr;
    QComboBox* lkTomadorServico = nullptr;
    QPushButton* btnPesquisaPessoa = nullptr;

    void btnPesquisaPessoaClick();
    void btnConfirmarClick();

signals:
    // The MDF-e whose CIOT list changed.
    void ciotIncluido(int idMdf);

protected:
    void FormShow() override;
};

namespace exchange::forms {
void installCadastrarCIOTMDF();
}
