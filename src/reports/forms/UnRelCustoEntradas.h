#pragma once

#include "reports/UnRelCustoEntradas.h"
#include "shell/forms/UnParametroRelatorio.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;

namespace platform::report {
class MemoryRowSource;
}

// The layout of "Relatório de Custo das Entradas no Estoque": the products
// by operation class with class totals and "Total Geral:".
class TfrmRelatorioCustoEntradas : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    TfrmRelatorioCustoEntradas(const std::vector<reports::custoentradas::LinhaCustoEntrada>& linhas, const QString& titulo,
                               const QString& rotuloEmpresa, const QString& empresa, const QString& dataInicio,
                               const QString& dataFinal, const QString& mascaraQuantidade, const QString& mascaraValor,
                               QWidget* parent = nullptr);
    ~TfrmRelatorioCustoEntradas() override;

    platform::report::Element* lblTitulo = nullptr;
    platform::report::Element* qrlEmpresa = nullptr;
    platform::report::Element* qrlDataInicio = nullptr;
    platform::report::Element* qrlDataFinal = nullptr;

private:
    std::unique_ptr<platform::report::MemoryRowSource> linhas_;
};

// "Relatório de Custo das Entradas no Estoque".
class TfrmParRelCustoEntradas : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelCustoEntradas(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* lkEmpresa = nullptr;
    QDateEdit* dtInicio = nullptr;
    QDateEdit* dtFinal = nullptr;
    QLineEdit* EdtTitulo = nullptr;

    // The layout previewed; null when the run stopped.
    TfrmRelatorioCustoEntradas* btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
};

namespace reports::forms {
void installRelCustoEntradas();
}
