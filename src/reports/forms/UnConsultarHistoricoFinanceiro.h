#pragma once

#include "shell/forms/Aberturas.h"

#include "reports/UnConsultarHistoricoFinanceiro.h"
#include "reports/forms/UnRelContasPagarReceber.h"
#include "shell/forms/UnFormPadrao.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace reports::forms {
class ModeloHistoricoFinanceiro;
}

// "Consultar Histórico Financeiro": a person, or the person's company
// group, gives the payables and receivables on "1. Resultado da Pesquisa"
// and the open, settled and general summaries on "2. Resumo Financeiro".
// Other screens open it on a person (abreNaPessoa, the control panel's
// shortcuts); a change of person searches once the presets of the same
// turn are in.
class TfrmConsultarHistoricoFinanceiro : public TfrmFormPadrao,
                                         public shell::AbertaNaPessoa,
                                         public shell::AbertaPeloPainel,
                                         public shell::RefazPesquisa {
    Q_OBJECT
    // The commercial operation's Calcular opens it by these (its area lies below).
    Q_PROPERTY(int lkCredorDevedor READ pessoa WRITE setPessoa)
    Q_PROPERTY(bool CheckBoxContasPendentes READ apenasPendentes WRITE setApenasPendentes)
    Q_PROPERTY(bool ckbContasEmAtraso READ apenasAtraso WRITE setApenasAtraso)
public:
    explicit TfrmConsultarHistoricoFinanceiro(QWidget* parent = nullptr);
    ~TfrmConsultarHistoricoFinanceiro() override;

    QTabWidget* pc = nullptr;
    TRelLookup* lkCredorDevedor = nullptr;
    QComboBox* lkOrdenarPor = nullptr;
    QPushButton *btnConsultarCredorDevedor = nullptr, *sbPesquisar = nullptr, *btnImprimir = nullptr;
    QCheckBox *CheckBoxContasPendentes = nullptr, *ckbContasEmAtraso = nullptr, *ckbPessoaMesmoGrupo = nullptr;
    QTableView* GridResultadoPesquisa = nullptr;
    // "Resumo das Contas Pendentes": receivable overdue 30/60/total, due
    // 30/60/total, then the payable six; the two totals.
    QLineEdit* pendentes[12] = {};
    QLineEdit *CEdt_TOTAL_PENDENTE_RECEBER = nullptr, *CEdt_TOTAL_PAGAR = nullptr;
    // "Resumo das Contas Baixadas": received then paid, 30/60/90 days,
    // 12 months, total.
    QLineEdit* baixados[10] = {};
    // "Resumo Geral das Contas", receipts then payments: first, last,
    // count, total, average value, average term, average delay.
    QLineEdit* geral[2][7] = {};

    // The person's history, searched.
    void abreNaPessoa(int idPessoa) override;
    // "Consultar PENDÊNCIAS FINANCEIRAS" ticks the open documents only.
    void recebeEscolhaPainel(const shell::EscolhaPainel& escolha) override;
    void refazPesquisa() override { sbPesquisarClick(); }

    int pessoa() const;
    void setPessoa(int idPessoa);
    bool apenasPendentes() const;
    void setApenasPendentes(bool v);
    bool apenasAtraso() const;
    void setApenasAtraso(bool v);

    // The day every date rule reads (the workstation's; tests set it).
    QDate hoje;
    const reports::HistoricoFinanceiro& historico() const { return historico_; }
    reports::FiltroHistoricoFinanceiro filtro() const;

public slots:
    void sbPesquisarClick();
    void HabilitaBotoes();
    // Builds the print of the listing; the caller previews or saves it.
    TfrmRelatorioPadrao* MontaImpressao();
    void btnImprimirClick();
    void GridResultadoPesquisaDblClick();
    void btnConsultarCredorDevedorClick();

protected:
    void FormShow() override;

private:
    void lkCredorDevedorChange();
    void enchePessoas();
    void mostraResumos();

    reports::HistoricoFinanceiro historico_;
    reports::forms::ModeloHistoricoFinanceiro* modelo_ = nullptr;
    bool pesquisaAgendada_ = false;
};

// The print of the listing ("Histórico Financeiro"): the person and the
// boxes' notes in the header, one line per document, and the totals of
// receipts and payments (overdue, due, pending, settled, total).
struct ImpressaoHistoricoFinanceiro {
    QString credorDevedor;
    bool apenasPendentes = false, mesmoGrupo = false;
    std::vector<reports::DocumentoHistorico> documentos;
    // Receipts then payments: "Vencido", "A Vencer", "Pendente", "Baixado", "Total".
    std::array<platform::Decimal, 5> recebimentos{}, pagamentos{};
};
class TfrmImpressaoHistoricoFinanceiro : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    explicit TfrmImpressaoHistoricoFinanceiro(const ImpressaoHistoricoFinanceiro& dados, QWidget* parent = nullptr);
    ~TfrmImpressaoHistoricoFinanceiro() override;

private:
    std::unique_ptr<platform::report::MemoryRowSource> linhas_;
};

namespace reports::forms {
void installConsultarHistoricoFinanceiro();
}
