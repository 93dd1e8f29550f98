#pragma once

#include "people/forms/UnCadastroTabelaPessoas.h"
#include "shell/forms/UnParametroProcessamento.h"

class QLabel;
class QLineEdit;

// "Impostos do IBPT": the approximate-tax percentages of each NCM and NBS
// code. The rows come from the IBPT update; here the user corrects the
// percentages (and the Simples Nacional one, which only this register
// writes) or deletes rows.
class TfrmTabelaCodigosNCMNBS : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmTabelaCodigosNCMNBS(QWidget* parent = nullptr);
    QLineEdit* edtTabela = nullptr;
    QLineEdit* mskValidadeTabela = nullptr;
    QLabel* Label16 = nullptr;

    // The kind of the current row in words; an unknown kind leaves the text.
    void DBEdit3Change();
    // No new rows here: they come from the update.
    void OcultaBotoesEdicao();

protected:
    void FormShow() override;
    void FormActivate() override;
};

// "Atualizar Tabela de Impostos do IBPT": rebuilds the table from the codes
// the products for sale and the services use, with the service's rates.
class TfrmAtualizarTabelaImpostosIBPT : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmAtualizarTabelaImpostosIBPT(QWidget* parent = nullptr);
    QLabel* lblExplicacao = nullptr;

    void btnConfirmarClick();
};

namespace fiscal::forms {
void installTabelaCodigosNCMNBS();
}
