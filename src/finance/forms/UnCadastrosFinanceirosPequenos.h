#pragma once

#include "finance/forms/UnCadastroFinanceiroBase.h"

// The small registers of the financial area and the billing forecasts.

// "Tabela de Contas para Cobrança": the old collection accounts, now
// replaced by the current accounts; rows are shown and never changed.
class TfrmCadastroTipoCobranca : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    explicit TfrmCadastroTipoCobranca(QWidget* parent = nullptr);

protected:
    bool FormClose() override;

private:
    void bloqueia();
    bool bloqueando_ = false;
};

// "Grupos de Conta Corrente": groups with a negative key belong to the
// system and are read-only.
class TfrmCadastroGrupoConta : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    explicit TfrmCadastroGrupoConta(QWidget* parent = nullptr);
    QLineEdit* edNome = nullptr;
    void AtualizaGrupoSistema();

protected:
    void FormActivate() override;
};

// "Motivos de Movimento de Conta Corrente".
class TfrmMotivoMovimentoConta : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    explicit TfrmMotivoMovimentoConta(QWidget* parent = nullptr);
};

// "Motivo da Ocorrência" (options table 64) and "Situação da Ocorrência"
// (table 63).
class TfrmOpcaoOcorrencia : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    TfrmOpcaoOcorrencia(QWidget* parent, int tabela);

protected:
    void FormActivate() override;

private:
    int tabela_;
};

// "Situações de Cobrança".
class TfrmSituacaoCobranca : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    explicit TfrmSituacaoCobranca(QWidget* parent = nullptr);
};

// "Moedas Estrangeiras".
class TfrmCadastroMoedasEstrangeiras : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    explicit TfrmCadastroMoedasEstrangeiras(QWidget* parent = nullptr);
};

// "Cotações de Moedas Estrangeiras": quotes are only added.
class TfrmCotacaoMoedaEstrangeira : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    explicit TfrmCotacaoMoedaEstrangeira(QWidget* parent = nullptr);

protected:
    void FormShow() override;
    void FormActivate() override;
};

// "Faturamentos Previstos": the expected billing of an own company per
// month and its working days.
class TfrmFaturamentoPrevisto : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    explicit TfrmFaturamentoPrevisto(QWidget* parent = nullptr);

protected:
    void FormShow() override;
    void FormActivate() override;
};

namespace finance::forms {
void installCadastrosFinanceirosPequenos();
}
