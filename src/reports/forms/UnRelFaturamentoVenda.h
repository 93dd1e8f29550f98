#pragma once

#include "reports/UnRelFaturamentoVenda.h"
#include "shell/forms/UnParametroRelatorio.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <memory>

class QComboBox;
class QDateEdit;
class QLabel;

namespace platform::report {
class MemoryRowSource;
}

// The layout of "Relatório de Faturamento das Vendas": one block per
// operation (kept on the page with its first installment), its
// installments, "Total Geral:" and, when the period has returned sales,
// "Vendas Devolvidas:" and "Venda Líquida:".
class TfrmRelatorioFaturamentoVenda : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    struct Cabecalho {
        QString titulo, rotuloEmpresa, empresa, periodo, representante, tipoProduto;
    };
    TfrmRelatorioFaturamentoVenda(const std::vector<reports::faturamento::ParcelaFaturamento>& parcelas,
                                  platform::Decimal totalDevolvido, const Cabecalho& c, QWidget* parent = nullptr);
    ~TfrmRelatorioFaturamentoVenda() override;

    // The grand total as printed and the returned-sales total.
    platform::Decimal itTotalDocumento, ItTotalDevolvido;
    platform::report::Element* qrlTextDevolvido = nullptr;
    platform::report::Element* qrlTextValorLiquida = nullptr;
    platform::report::Element* qrlValorDevoldida = nullptr;
    platform::report::Element* qrlValorLiquida = nullptr;

private:
    std::unique_ptr<platform::report::MemoryRowSource> linhas_;
};

// "Relatório de Faturamento das Vendas".
class TfrmParRelFaturamentoVenda : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelFaturamentoVenda(QWidget* parent = nullptr);

    QLabel* lblEmpresa = nullptr;
    QLabel* lblRepresentante = nullptr;
    QComboBox* lkEmpresa = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QComboBox* lkRepresentante = nullptr;
    QComboBox* lkCliente = nullptr;
    QComboBox* lkContaCobranca = nullptr;
    QComboBox* lkTipoProduto = nullptr;

    // The layout previewed; null when there was nothing to show.
    TfrmRelatorioFaturamentoVenda* btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
};

// The layout of "Relatório dos Conhecimentos de Transporte", A4 landscape.
class TfrmRelatorioConhecimentoTransporte : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    TfrmRelatorioConhecimentoTransporte(const std::vector<reports::faturamento::LinhaTransporte>& linhas, const QString& titulo,
                                        const QString& rotuloEmpresa, const QString& empresa, const QString& periodo,
                                        QWidget* parent = nullptr);
    ~TfrmRelatorioConhecimentoTransporte() override;

private:
    std::unique_ptr<platform::report::MemoryRowSource> linhas_;
};

// "Relatório dos Conhecimentos de Transporte".
class TfrmParRelConhecimentoTransporte : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelConhecimentoTransporte(QWidget* parent = nullptr);

    QLabel* lblEmpresa = nullptr;
    QComboBox* lkEmpresa = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;

    TfrmRelatorioConhecimentoTransporte* btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
};

namespace reports::forms {
void installRelFaturamentoVenda();
}
