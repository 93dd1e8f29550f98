#pragma once

#include "shell/forms/UnParametroRelatorio.h"

class QCheckBox;
class QDateEdit;
class QLabel;
class QProgressBar;

// "Atualizar Situação Ativo das Pessoas": every person inactive, then
// active again when it has a movement of the ticked kinds in the period.
class TfrmAtualizarSituacaoPessoa : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmAtualizarSituacaoPessoa(QWidget* parent = nullptr);

    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QCheckBox* ckbOperacaoComercial = nullptr;
    QCheckBox* ckbMovimentoFinanceiro = nullptr;
    QCheckBox* ckbAgendaTarefas = nullptr;
    QCheckBox* ckbOcorrencias = nullptr;
    QLabel* Label4 = nullptr;  // "Aguarde"
    QProgressBar* Gauge1 = nullptr;

    void btnConfirmarClick();

protected:
    void FormShow() override;
};
