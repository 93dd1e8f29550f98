#pragma once

#include "platform/report/RowSource.h"
#include "shell/forms/UnParametroProcessamento.h"
#include "shell/forms/UnParametroRelatorio.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <QDateTime>
#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;

// "Relatório de Alterações na Situação de Crédito dos Clientes": the logged
// credit-status changes of a period, by client, each with its reason and
// time on a line of its own.
class TfrmRelatorioSituacaoCredito : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmRelatorioSituacaoCredito(QWidget* parent = nullptr);
    ~TfrmRelatorioSituacaoCredito() override;

    int itCodUsuario = 0;  // 0: every user
    platform::report::Element* lblPeriodoInicial = nullptr;
    platform::report::Element* lblPeriodoFinal = nullptr;
    platform::report::Element* lblUsuario = nullptr;

    // Reads the changes of the period (by `usuario`, or everyone's for 0).
    void PcMontaSql(int usuario, const QDate& final, const QDate& inicial);

private:
    std::unique_ptr<platform::report::MemoryRowSource> linhas_;
};

// "Atualizar Situação de Crédito dos Clientes": blocks the clients with
// receivables overdue beyond the system's days and releases those in day,
// then shows the day's changes.
class TfrmAtualizarSitCredito : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmAtualizarSitCredito(QWidget* parent = nullptr);

    QLabel* lblBloqueio = nullptr;
    QLabel* lblDesbloqueio = nullptr;
    QDateTime agora;  // the run's time stamp; now when not set

    void btnConfirmarClick();

protected:
    void FormActivate() override;
};

// "Relatório de Alterações na Situação de Crédito dos Clientes": the period
// and the user whose changes to list ("<Todos>" for everyone's).
class TfrmParRelatorioSitCredito : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelatorioSitCredito(QWidget* parent = nullptr);

    QDateEdit* deInicial = nullptr;
    QDateEdit* deFinal = nullptr;
    QComboBox* dblUsuario = nullptr;

    void btnConfirmarClick();

protected:
    void FormShow() override;
};

namespace finance::forms {
void installSituacaoCredito();
}
