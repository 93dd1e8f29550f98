/*
 * Declares a parameter form that offers three date ranges, each paired with a check box, plus two
 * combo boxes and a text line, with btnConfirmarClick as the public slot-like entry for
 * confirming.
 */
#pragma once

#include "shell/forms/UnParametroRelatorio.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;

// "Relatório de Participação de Fornecedores": the owners' participation
// workbooks, one per owner and product, in "Excel/Participação de
// Fornecedores".
class TfrmParRelParticipacaoFornecedores : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelParticipacaoFornecedores(QWidget* parent = nullptr);

    // The widget pointers start null, so nothing may use them before they have been assigned.
    QCheckBox* ckbRecebimento = nullptr;
    QDateEdit* dtInicialRecebto = nullptr;
    QDateEdit* dtFinalRecebto = nullptr;
    QCheckBox* ckbEmissao = nullptr;
    QDateEdit* dtInicialEmissao = nullptr;
    QDateEdit* dtFinalEmissao = nullptr;
    QCheckBox* ckbVencto = nullptr;
    QDateEdit* dtInicialVencto = nullptr;
    QDateEdit* dtFinalVencto = nullptr;
    QComboBox* lkFornecedor = nullptr;
    QComboBox* lkProduto = nullptr;
    QLineEdit* mskNomeRelatorio = nullptr;

    void btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
};

namespace reports::forms {
void installRelParticipacaoFornecedores();
}
