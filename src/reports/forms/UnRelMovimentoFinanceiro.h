#pragma once

#include "reports/UnRelMovimentoFinanceiro.h"
#include "reports/forms/UnRelContasPagarReceber.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTableWidget;

// "Relatório de Movimentos Financeiros": the documents issued in a period
// with their values, then the summary by motive of each side with its
// average term and, with "Todos", the period's result.
class TfrmParRelMovimentoFinanceiro : public TfrmParRelFinanceiro {
    Q_OBJECT
public:
    explicit TfrmParRelMovimentoFinanceiro(QWidget* parent = nullptr);

    QRadioButton* rbPagamentos = nullptr;
    QRadioButton* rbRecebimentos = nullptr;
    QRadioButton* RadioButton5 = nullptr;  // "Todos"
    QCheckBox* CheckBox1 = nullptr;        // complementary information
    QCheckBox* ckbCobranca = nullptr;      // account and collection document

    reports::OpcoesMovimentoFinanceiro opcoes() const;
    // The preview of the list and the summary; null without documents.
    platform::ui::ReportPreview* btnConfirmarClick();
    // The motive list of the side chosen.
    void recarregaMotivos();

protected:
    void FormShow() override;
};

// "Relatório de Atualizações no Movimento Financeiro": the documents
// included or last changed in a period, optionally by one user, then the
// summary by motive.
class TfrmParRelAlteracaoMovimentoFinanceiro : public TfrmParRelFinanceiro {
    Q_OBJECT
public:
    explicit TfrmParRelAlteracaoMovimentoFinanceiro(QWidget* parent = nullptr);

    TRelLookup* lkUsuario = nullptr;
    QRadioButton* rbIncluisao = nullptr;
    QRadioButton* rbAlteracao = nullptr;
    QRadioButton* rbPagamentos = nullptr;
    QRadioButton* rbRecebimentos = nullptr;
    QRadioButton* RadioButton5 = nullptr;
    QCheckBox* CheckBox1 = nullptr;

    reports::OpcoesAlteracaoMovimento opcoes() const;
    platform::ui::ReportPreview* btnConfirmarClick();

protected:
    void FormShow() override;
};

// "Relatório de Cheques Pré-Datados": received and delivered cheques by
// the date chosen, with count and total.
class TfrmParRelCheque : public TfrmParRelFinanceiro {
    Q_OBJECT
public:
    explicit TfrmParRelCheque(QWidget* parent = nullptr);
    // A shortcut's person: a client received the cheques, anybody else was
    // handed them.
    void recebeEscolhaPainel(const shell::EscolhaPainel& escolha) override;

    QComboBox* ComboBox1 = nullptr;  // the date column
    QCheckBox* CheckBox_Recebido = nullptr;
    QCheckBox* CheckBox_Entregue = nullptr;
    TRelLookup* LkRecebido = nullptr;
    TRelLookup* LkEntregue = nullptr;
    QLineEdit* mskCodigoBanco = nullptr;

    // Empty message when valid.
    reports::OpcoesCheque opcoes() const;
    platform::ui::ReportPreview* btnConfirmarClick();

protected:
    void FormShow() override;
};

// "Relatório de Contas a Receber por Representante": the open receivables
// of commercial operations, one seller per page with count and total.
class TfrmParRelPendenciaVendedor : public TfrmParRelFinanceiro {
    Q_OBJECT
public:
    explicit TfrmParRelPendenciaVendedor(QWidget* parent = nullptr);

    TRelLookup* LK_Vendedor = nullptr;
    QCheckBox* ckbVendedor = nullptr;
    TGradeIgnorarSituacoes* DBGrid1 = nullptr;
    QCheckBox* ckbMostrarRecebto = nullptr;
    QCheckBox* ckbContato = nullptr;
    QCheckBox* chkImprimirSituacaoCobranca = nullptr;

    reports::OpcoesPendenciaVendedor opcoes() const;
    platform::ui::ReportPreview* btnConfirmarClick();

protected:
    void FormShow() override;
};

namespace reports::forms {
void installRelMovimentoFinanceiro();
}
