#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QComboBox;
class QLabel;
class QProgressBar;

// "Excluir Pessoas Duplicadas": moves every reference of one person to
// another, step by step, and deletes the first.
class TfrmExcluirPessoasDuplicadas : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmExcluirPessoasDuplicadas(QWidget* parent = nullptr);

    QComboBox* lkPessoaExcluida = nullptr;
    QComboBox* lkPessoaSubstituta = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QLabel* lblAguarde = nullptr;
    QLabel* lblAtualizacao = nullptr;

    void btnConfirmarClick();
    void AbreListas();

protected:
    void FormActivate() override;
};

namespace people::forms {
void installExcluirPessoasDuplicadas();
}
