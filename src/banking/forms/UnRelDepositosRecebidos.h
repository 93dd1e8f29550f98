#pragma once

#include "shell/forms/UnParametroRelatorio.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <memory>

class QDateEdit;

namespace platform::report {
class MemoryRowSource;
}

// "Depósitos Recebidos": the received deposits of a period, each deposit
// once, with the total and the count.
class TfrmRelDepositosRecebidos : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmRelDepositosRecebidos(QWidget* parent = nullptr);
    ~TfrmRelDepositosRecebidos() override;

    platform::report::Element *lblPeriodo = nullptr, *lblTotal = nullptr, *lblQtde = nullptr;
    // Fills the rows; false when there is none.
    bool Carrega(const QDate& de, const QDate& ate);

private:
    std::unique_ptr<platform::report::MemoryRowSource> linhas_;
};

// "Relatório de Depósitos Recebidos": the period, then the report.
class TfrmParRelDepositosRecebidos : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelDepositosRecebidos(QWidget* parent = nullptr);

    QDateEdit *deInicial = nullptr, *deFinal = nullptr;
    TfrmRelDepositosRecebidos* relatorio = nullptr;  // the last one shown
    void btnConfirmarClick();

protected:
    void FormShow() override;
};

// "Identificadores para Depósito": every identifier with its depositor and
// the total to be deposited.
class TfrmRelDepositoIdentificado : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmRelDepositoIdentificado(QWidget* parent = nullptr);
    ~TfrmRelDepositoIdentificado() override;

    platform::report::Element* lblTotal = nullptr;
    bool Carrega();

private:
    std::unique_ptr<platform::report::MemoryRowSource> linhas_;
};

// "Relatório de Identificadores para Depósito".
class TfrmParRelDepositoIdentificado : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelDepositoIdentificado(QWidget* parent = nullptr);
    TfrmRelDepositoIdentificado* relatorio = nullptr;
    void btnConfirmarClick();
};

namespace banking::forms {
void installRelDepositosRecebidos();
}
