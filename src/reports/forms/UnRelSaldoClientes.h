#pragma once

#include "reports/UnRelSaldoClientes.h"
#include "shell/forms/UnParametroRelatorio.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <memory>

class QLineEdit;

namespace platform::report {
class MemoryRowSource;
}

// The layout of "Relatório de Saldo dos Clientes": name, credit and debit
// of each person, the totals and the net balance.
class TfrmRelatorioSaldoClientes : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmRelatorioSaldoClientes(const reports::SaldoClientes& dados, const QString& titulo, QWidget* parent = nullptr);
    ~TfrmRelatorioSaldoClientes() override;

    platform::report::Element* qrlSaldoCredito = nullptr;
    platform::report::Element* qrlSaldoDebito = nullptr;

private:
    std::unique_ptr<platform::report::MemoryRowSource> linhas_;
};

// "Relatório de Saldo dos Clientes": the report's name; "Confirmar"
// previews it.
class TfrmParRelSaldoCliente : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelSaldoCliente(QWidget* parent = nullptr);

    QLineEdit* mskNomeRelatorio = nullptr;

    // The layout previewed; null when there was nothing to show.
    TfrmRelatorioSaldoClientes* btnConfirmarClick();
};

namespace reports::forms {
void installRelSaldoClientes();
}
