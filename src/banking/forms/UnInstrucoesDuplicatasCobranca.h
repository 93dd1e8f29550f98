#pragma once

#include "platform/report/RowSource.h"
#include "shell/forms/UnFormPadrao.h"
#include "shell/forms/UnParametroRelatorio.h"
#include "shell/forms/UnRelatorioPadrao2.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QTableWidget;

// "Instruções de Cobrança": the banks' instruction codes, only consulted.
class TfrmConsultaInstrucaoCobranca : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmConsultaInstrucaoCobranca(QWidget* parent = nullptr);
    QTableWidget* DBGrid1 = nullptr;
    QLabel *lblBanco = nullptr, *lblCodigo = nullptr, *lblInstrucao = nullptr;

protected:
    void FormShow() override;
};

// The layout of "Relatório de Duplicatas para Cobrança", over the second
// base of the layouts: its own column header and detail band.
class TfrmRelatorioDuplicataCobranca : public TfrmRelatorioPadrao2 {
    Q_OBJECT
public:
    explicit TfrmRelatorioDuplicataCobranca(QWidget* parent = nullptr);
    platform::report::Band* DetailBand1;
    void Abre(const QString& conta, const QDate& inicial, const QDate& final);
    int linhas() const { return fonte_.rowCount(); }

private:
    platform::report::MemoryRowSource fonte_;
};

// "Relatório de Duplicatas para Cobrança".
class TfrmParRelDuplicataCobranca : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelDuplicataCobranca(QWidget* parent = nullptr);
    QComboBox* lkConta = nullptr;
    QDateEdit *dtInicial = nullptr, *dtFinal = nullptr;
    // The report previewed (null without rows).
    TfrmRelatorioDuplicataCobranca* btnConfirmarClick();

protected:
    void FormActivate() override;
};

namespace banking::forms {
void installInstrucoesDuplicatasCobranca();
}
