#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QLineEdit;
class QToolButton;

// "Processamento do Retorno dos Identificadores" and "Processamento do
// Retorno dos Depósitos": the bank's answers to the identifier file
// (banking's UnRetornoDepositoIdentificado), each file one unit of work.
class TfrmRetornoDepositoBase : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    QLineEdit* edtArquivo = nullptr;
    QToolButton* btnArquivo = nullptr;

protected:
    TfrmRetornoDepositoBase(const QString& titulo, const QString& rotulo, const QString& botao, QWidget* parent);
    virtual void processa() = 0;
};

class TfrmProcessamentoRetornoIdentificadores : public TfrmRetornoDepositoBase {
    Q_OBJECT
public:
    explicit TfrmProcessamentoRetornoIdentificadores(QWidget* parent = nullptr);

protected:
    void processa() override;
};

class TfrmProcessamentoRetornoDeposito : public TfrmRetornoDepositoBase {
    Q_OBJECT
public:
    explicit TfrmProcessamentoRetornoDeposito(QWidget* parent = nullptr);

protected:
    void processa() override;
};

namespace banking::forms {
void installRetornoDepositoIdentificado();
}
