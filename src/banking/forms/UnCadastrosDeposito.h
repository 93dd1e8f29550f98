#pragma once

#include "finance/forms/UnCadastroFinanceiroBase.h"

#include <utility>
#include <vector>

class QComboBox;
class QLineEdit;

// "Identificadores para Depósito": the codes a payer quotes when depositing
// (DmDezeridi->IBQ_DepositoIdentificado), kept through the record toolbar.
// The code takes digits only and is stored zero-filled to 17; what the
// bank answered is shown, not edited, with the answer code's meaning.
class TfrmIdentificadoresDeposito : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    explicit TfrmIdentificadoresDeposito(QWidget* parent = nullptr);

    QComboBox* lkDepositante = nullptr;
    QLineEdit* edtCodigo = nullptr;
    QLineEdit* edtDescricaoRetorno = nullptr;

    // The meaning of the answer code of the row shown.
    void MostraDescricaoRetorno();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    QString codigoRetorno_;
    bool descricaoLida_ = false;
};

// "Depósitos Recebidos": the deposits the bank reported
// (DmDezeridi->IBQ_DepositoRecebido), for reading only: every field is
// read-only and the toolbar's editing buttons stay hidden.
class TfrmDepositoRecebido : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    explicit TfrmDepositoRecebido(QWidget* parent = nullptr);

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    std::vector<std::pair<QString, QString>> colunas_;
};

namespace banking::forms {
void installCadastrosDeposito();
}
