#pragma once

#include "reports/UnAvaliacaoComercial.h"
#include "reports/forms/UnRelContasPagarReceber.h"
#include "shell/forms/UnParametroRelatorio.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include "platform/report/RowSource.h"

#include <memory>

class QComboBox;
class QDateEdit;
class QLineEdit;
class QTabWidget;

namespace platform::ui {
class ReportPreview;
}

// --- "Avaliação dos Canais de Divulgação" ---------------------------------------------------

// The layout: the sales of the period per channel with count, value and
// their shares, "100,00%" in the summary. It lives as long as its preview.
class TfrmRelatorioAvaliacaoCanalDivulgacao : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    TfrmRelatorioAvaliacaoCanalDivulgacao(const reports::AvaliacaoCanais& dados, QWidget* parent = nullptr);

    int iQtdeTotal = 0;
    platform::Decimal cValorTotal;
    platform::report::Element* qrlEmpresa = nullptr;
    platform::report::Element* qrlPeriodo = nullptr;
    platform::report::Element* qrlNaturezaOperacao = nullptr;

private:
    platform::report::MemoryRowSource fonte_;
};

class TfrmParRelAvaliacaoCanalDivulgacao : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelAvaliacaoCanalDivulgacao(QWidget* parent = nullptr);

    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QComboBox* lkNossaEmpresa = nullptr;
    QComboBox* lkNaturezaOperacao = nullptr;

    // The preview, or null when nothing was found or the run was refused.
    platform::ui::ReportPreview* btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
};

// --- "Relatórios de Avaliação de Operações Comerciais" --------------------------------------

// The list of the operations with their phase (Letter).
class TfrmRelAvaliacaoOperacoesComerciais : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    TfrmRelAvaliacaoOperacoesComerciais(const std::vector<reports::OperacaoAvaliacao>& operacoes,
                                        const std::vector<reports::FaseAvaliacao>& fases, const QString& periodo,
                                        QWidget* parent = nullptr);

    platform::report::Element* qrlPeriodo = nullptr;
    // The summary per phase, laid out after the list in one document.
    platform::report::Report resumo;

private:
    platform::report::MemoryRowSource fonte_;
    platform::report::MemoryRowSource fonteResumo_;
};

class TfrmParAvaliacaoOperacoesComerciais : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParAvaliacaoOperacoesComerciais(QWidget* parent = nullptr);

    QDateEdit* DataInicial = nullptr;
    QDateEdit* DataFinal = nullptr;
    QComboBox* lkNatureza = nullptr;
    QComboBox* lkClasse = nullptr;
    QComboBox* lkPessoa = nullptr;
    QComboBox* lkVendedor = nullptr;
    QComboBox* lkFase = nullptr;

    platform::ui::ReportPreview* btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
};

// --- "Recebimentos por Canal de Divulgação" -------------------------------------------------

class TfrmRelatorioRecebimentoCanalDivulgacao : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    TfrmRelatorioRecebimentoCanalDivulgacao(const reports::SelecaoRecebimentosCanal& selecao, const QString& rotuloEmpresa,
                                            QWidget* parent = nullptr);

    platform::report::Element* qrlNossaEmpresa = nullptr;
    platform::report::Element* qrlPeriodo = nullptr;
    platform::report::Element* qrlCanalDivulgacao = nullptr;
    bool vazio() const { return fonte_.rowCount() == 0; }

private:
    platform::report::MemoryRowSource fonte_;
};

class TfrmParRelRecebimentosCanalDivulgacao : public TfrmParRelFinanceiro {
    Q_OBJECT
public:
    explicit TfrmParRelRecebimentosCanalDivulgacao(QWidget* parent = nullptr);

    QTabWidget* pc = nullptr;
    TRelLookup* lkCanalDivulgacao = nullptr;
    TRelLookup* lkNossaEmpresa = nullptr;  // the frame's company lookup
    QLineEdit* mskNomeRelatorio = nullptr;  // the frame's report name

    platform::ui::ReportPreview* btnConfirmarClick();

protected:
    void FormShow() override;
};

namespace reports::forms {
// The four screens of the evaluation reports and the product tracking.
void installAvaliacaoComercial();
}
