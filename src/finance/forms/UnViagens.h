#pragma once

#include "finance/UnFechamentoViagem.h"
#include "platform/report/RowSource.h"
#include "shell/forms/UnParametroRelatorio.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <memory>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Fechamento Financeiro": the trip and the period of a trip's closing.
class TfrmFechamentoFinanceiro : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmFechamentoFinanceiro(QWidget* parent = nullptr);

    void edNrViagemExit();
    void btnConfirmarClick();

    QTabWidget* PageControl1 = nullptr;
    QLineEdit* edNrViagem = nullptr;
    QLineEdit* dtInicial = nullptr;
    QLineEdit* dtFinal = nullptr;
    QLineEdit* edNomeRelatorio = nullptr;

protected:
    void FormShow() override;
    void FormActivate() override;
};

// "Relatório Fechamento Financeiro": the sections and the financial summary
// of a trip's closing, as CalculaFechamentoViagem worked them out.
class TfrmRelFechamentoFinanceiro : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    TfrmRelFechamentoFinanceiro(const finance::Viagem& viagem, const QString& numeroViagem, const QString& inicio, const QString& fim,
                                const finance::FechamentoViagem& fechamento, const QString& titulo, QWidget* parent = nullptr);
    ~TfrmRelFechamentoFinanceiro() override;

private:
    std::unique_ptr<platform::report::MemoryRowSource> linhas_;
};

// "Transferência de Saldo de Viagem": carries a trip's balance to another
// trip of the same collaborator as two settled cash documents.
class TfrmTransfSaldo : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmTransfSaldo(QWidget* parent = nullptr);

    void btAlterarClick();
    void btSalvarClick();
    void btnConfirmarClick();

    QTabWidget* PageControl1 = nullptr;
    QLineEdit* edNrViagemOrig = nullptr;
    QLineEdit* edNrViagemTransfDestino = nullptr;
    QComboBox* lkMotivoSaida = nullptr;
    QComboBox* lkMotivoEntrada = nullptr;
    QPushButton* btAlterar = nullptr;
    QPushButton* btSalvar = nullptr;

protected:
    void FormActivate() override;

private:
    void encheMotivos();
};

namespace finance::forms {
void installViagens();
}
