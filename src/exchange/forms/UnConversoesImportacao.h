#pragma once

#include "shell/forms/UnCadastroPadrao.h"

class QComboBox;
class QLineEdit;
class QTableView;

namespace platform::ui {
class FieldBinder;
}  // namespace platform::ui

// "Conversões de Naturezas de Operação": the rules that turn a supplier's
// nature text into our operation type (DmDezeridi->IBQ_Conversao_Natureza),
// kept through the record toolbar. The supplier's document takes letters
// and digits only; the data module accepts a valid CNPJ or CPF.
class TfrmCadastroConversaoNatureza : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmCadastroConversaoNatureza(QWidget* parent = nullptr);

    QLineEdit* DBEdit1 = nullptr;      // NO_CNPJ_CPF
    QLineEdit* DBEdit2 = nullptr;      // DS_NATUREZA
    QComboBox* lkNatureza = nullptr;   // ID_NAT_OPERACAO
    QTableView* DBGrid1 = nullptr;


protected:
    void FormShow() override;

private:
    void carregaNaturezas();
    platform::ui::FieldBinder* binder_ = nullptr;
};

// "Conversões de CFOP": the supplier's CFOP and ours
// (DmDezeridi->IBQ_Converte_Cfop).
class TfrmConversaoCFOp : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmConversaoCFOp(QWidget* parent = nullptr);

    QLineEdit* DBEdit1 = nullptr;  // NO_CNPJ_CPF
    QLineEdit* DBEdit2 = nullptr;  // CD_CFOP
    QLineEdit* DBEdit3 = nullptr;  // CD_NOSSO_CFOP
    QTableView* DBGrid1 = nullptr;


protected:
    void FormShow() override;

private:
    platform::ui::FieldBinder* binder_ = nullptr;
};

namespace exchange::forms {
// Registers both screens with the shell.
void installConversoesImportacao();
}  // namespace exchange::forms
