#pragma once

#include "reports/UnRelContasPagasRecebidas.h"
#include "reports/forms/UnRelContasPagarReceber.h"

class QCheckBox;

// "Relatório de Contas Pagas" and "Relatório de Contas Recebidas": the
// documents settled in a period, with the second line of due date and
// values, the totals and the average delay; the paid report is followed
// by its summary by motive.
class TfrmParRelContasPagasBase : public TfrmParRelFinanceiro {
    Q_OBJECT
public:
    QCheckBox* ckbValores = nullptr;
    QCheckBox* chkHistorico = nullptr;
    QCheckBox* chkMotivo = nullptr;
    QCheckBox* chkInformacoesComplementares = nullptr;

    reports::OpcoesContasPagas opcoes() const;
    // Builds and previews the run; null when it has no document.
    platform::ui::ReportPreview* BitBtn1Click();

protected:
    TfrmParRelContasPagasBase(bool recebidas, QWidget* parent);
    void FormShow() override;
    bool recebidas_;
    // The received dialog's own controls (null in the paid one).
    QLabel* Label8 = nullptr;
    TRelLookup* lkVendedorBase = nullptr;
    QCheckBox* ckbCobrancaBase = nullptr;
    QCheckBox* ckbSituacaoCobrancaBase = nullptr;
};

class TfrmParRelContasPagas : public TfrmParRelContasPagasBase {
    Q_OBJECT
public:
    explicit TfrmParRelContasPagas(QWidget* parent = nullptr);
};

class TfrmParRelContasRecebidas : public TfrmParRelContasPagasBase {
    Q_OBJECT
public:
    explicit TfrmParRelContasRecebidas(QWidget* parent = nullptr);
    TRelLookup* lkVendedor = nullptr;
    QCheckBox* ckbCobranca = nullptr;
    QCheckBox* ckbSituacaoCobranca = nullptr;
};

// "Relatório de Livro Caixa": the payments and receipts settled in the
// period with the opening balance on the first page, the optional day
// footers, the final balance and the summary by payment form.
class TfrmParRelMovFinanceiro : public TfrmParRelFinanceiro {
    Q_OBJECT
public:
    explicit TfrmParRelMovFinanceiro(QWidget* parent = nullptr);
    QCheckBox* CheckBox1 = nullptr;  // day footers
    QCheckBox* chkHistorico = nullptr;
    QCheckBox* chkMotivo = nullptr;
    QCheckBox* chkInformacoes = nullptr;

    platform::ui::ReportPreview* BitBtn1Click();

protected:
    void FormShow() override;
};

// "Contas a Pagar por Fornecedor" and "Contas a Receber por Cliente": the
// open documents of a due-date range grouped by person, with the person's
// collection contact, count and amount, and the totals.
class QListWidget;
class QRadioButton;
class TfrmParRelContasPorPessoa : public TfrmParRelFinanceiro {
    Q_OBJECT
public:
    QLabel* Label5 = nullptr;  // the person category's name
    QRadioButton* rdb_Movimento = nullptr;
    QRadioButton* rdb_Historico = nullptr;
    QCheckBox* ckbMostrarConfirmar = nullptr;  // ckbMostrarPagto / ckbMostrarRecebto
    QCheckBox* chkInformacoes = nullptr;
    QCheckBox* ckbSituacaoCobranca = nullptr;  // receivables only
    QListWidget* DBGrid1 = nullptr;            // situations to ignore, receivables only

    platform::ui::ReportPreview* BitBtn1Click();

protected:
    TfrmParRelContasPorPessoa(bool receber, QWidget* parent);
    void FormShow() override;
    bool receber_;
};

class TfrmParRelContasAPagarFornecedor : public TfrmParRelContasPorPessoa {
    Q_OBJECT
public:
    explicit TfrmParRelContasAPagarFornecedor(QWidget* parent = nullptr) : TfrmParRelContasPorPessoa(false, parent) {}

protected:
    // Each activation starts from the company.
    void FormActivate() override;
};

class TfrmParRelContasAReceberCliente : public TfrmParRelContasPorPessoa {
    Q_OBJECT
public:
    explicit TfrmParRelContasAReceberCliente(QWidget* parent = nullptr) : TfrmParRelContasPorPessoa(true, parent) {}
};

// "Relatório de Pendências por Período": the open payables and
// receivables summed into the eighteen due-date ranges counted from today.
class TfrmParRelPrevisaoFinanceira : public TfrmParRelFinanceiro {
    Q_OBJECT
public:
    explicit TfrmParRelPrevisaoFinanceira(QWidget* parent = nullptr);
    QCheckBox* ckbMostrarRecebto = nullptr;
    QListWidget* DBGrid1 = nullptr;

    reports::FiltroPendencias filtro() const;
    platform::ui::ReportPreview* btnConfirmarClick();

protected:
    void FormShow() override;
};

// "Relatório de Resumo do Fluxo de Caixa" (open documents by due date) and
// "Relatório de Resumo do Livro Caixa" (settled documents): one side's
// amounts by motive group and motive with the monthly average and the
// incidence, previewed or written as a workbook.
class TfrmParRelResumoMotivo : public TfrmParRelFinanceiro {
    Q_OBJECT
public:
    QRadioButton* rbPagamento = nullptr;   // rgTipoMov's first item
    QRadioButton* rbRecebimento = nullptr;
    TRelLookup* lkGrupoMotivo = nullptr;
    QListWidget* DBGrid1 = nullptr;  // cash flow only

    reports::FiltroResumoMotivo filtro() const;
    platform::ui::ReportPreview* btnConfirmarClick();
    // Writes the workbook and opens it; the path written.
    QString btnGeraPlanilhaClick();

protected:
    TfrmParRelResumoMotivo(bool livroCaixa, QWidget* parent);
    void FormShow() override;
    bool livroCaixa_;
};

class TfrmParRelResumoFluxoCaixa : public TfrmParRelResumoMotivo {
    Q_OBJECT
public:
    explicit TfrmParRelResumoFluxoCaixa(QWidget* parent = nullptr) : TfrmParRelResumoMotivo(false, parent) {}
};

class TfrmParRelResumoMovimentos : public TfrmParRelResumoMotivo {
    Q_OBJECT
public:
    explicit TfrmParRelResumoMovimentos(QWidget* parent = nullptr) : TfrmParRelResumoMotivo(true, parent) {}
};

namespace reports::forms {
void installRelContasPagasRecebidas();
}
