#pragma once

#include "finance/UnCentrosCustoFinanceiro.h"
#include "finance/UnDuplicaLancamento.h"
#include "finance/UnParcelamentoFinanceiro.h"
#include "finance/UnRenegociacaoFinanceiro.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTableWidget;

// The dialogs that act on one financial document by its id: they read and
// write through the finance rules and commit their own work. Each static
// abre() checks the document first (a refusal shows its message and opens
// nothing), shows the dialog modally and answers whether it wrote.

// "Parcelamento de Movimento Financeiro": splits a part off an open document.
class TfrmParcelamentoMovimentoFinanceiro : public QDialog {
    Q_OBJECT
public:
    TfrmParcelamentoMovimentoFinanceiro(int idFinanceiro, QWidget* parent = nullptr);
    static bool abre(int idFinanceiro, QWidget* parent);

    int iidFinanceiroDocOrigem = 0;
    int iidTipoMovFinanc = 0;
    QLineEdit* ceValorTotal = nullptr;
    QLineEdit* ceValorParcial = nullptr;
    QComboBox* lkContaCorrente = nullptr;
    QComboBox* lkFormaPagto = nullptr;
    QLineEdit* edtNumCheque = nullptr;
    QLineEdit* edtCodigoBanco = nullptr;
    QLineEdit* deVencimento = nullptr;
    QLineEdit* deBaixa = nullptr;
    QPushButton* BitBtn6 = nullptr;   // today
    QPushButton* BitBtn7 = nullptr;   // yesterday
    QPushButton* BitBtn15 = nullptr;  // on the due date
    QPushButton* BitBtn16 = nullptr;  // cancel
    QPushButton* btnGerarParcela = nullptr;
    QPushButton* btnSair = nullptr;

    void CarregaDocumentoOrigem(int idFinanceiro);
    void AjustaCamposPagamento();
    void HabilitaBotoesBaixa();
    // "Gerar Parcela": the split; true when it wrote.
    bool btnGerarParcelaClick();

private:
    QLabel* lblBaixa_ = nullptr;
    QLabel* lblConta_ = nullptr;
    QLabel* lblForma_ = nullptr;
    QLabel* lblCheque_ = nullptr;
    QLabel* lblBanco_ = nullptr;
    QLabel* lblVencimento_ = nullptr;
    bool gerou_ = false;
};

// "Renegociação": a new due date with fine and interest.
class TfrmRenegociacao : public QDialog {
    Q_OBJECT
public:
    TfrmRenegociacao(const finance::DocumentoRenegociacao& doc, QWidget* parent = nullptr);
    static bool abre(int idFinanceiro, QWidget* parent);

    QLineEdit* edVenctoOriginal = nullptr;
    QLineEdit* edValorOriginal = nullptr;
    QLineEdit* edPrazoOriginal = nullptr;
    QLineEdit* dtInicio = nullptr;  // "Novo Vencto"
    QLineEdit* edPrazoNovo = nullptr;
    QLineEdit* edAtraso = nullptr;
    QLabel* lblDiaSemana = nullptr;
    QLineEdit* edComplementar = nullptr;
    QLineEdit* edMulta = nullptr;
    QLabel* lblMulta = nullptr;
    QLineEdit* edMonetaria = nullptr;
    QLineEdit* edOutrosAcrescimos = nullptr;
    QLineEdit* edVariacao = nullptr;
    QLineEdit* edJuros = nullptr;
    QLabel* lblJuros = nullptr;
    QLineEdit* edDesconto = nullptr;
    QLineEdit* edAbatimento = nullptr;
    QLineEdit* edOutrasDeducoes = nullptr;
    QLineEdit* edRetencao = nullptr;
    QLabel* lblStatus = nullptr;
    QLineEdit* edValorAtualizado = nullptr;
    QComboBox* cbSituacao = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* btnConfirmar = nullptr;

    // "Novo Vencto" changed: terms, fine, interest, updated value, weekday.
    void dtInicioChange();
    // Leaving "Novo Vencto": moved to a business day when the parameter asks.
    void dtInicioExit();
    void PCalculaValorAtualizado();
    void btCopiarClick();
    // "Confirmar Renegociação"; true when it wrote.
    bool PGravaAlteracao();

private:
    finance::ValoresRenegociacao valores() const;
    finance::DocumentoRenegociacao doc_;
    QDate anterior_;
    bool gravou_ = false;
};

// "Copiar o Movimento Financeiro": copies of a document.
class TfrmDuplicaLancamento : public QDialog {
    Q_OBJECT
public:
    TfrmDuplicaLancamento(int idFinanceiro, QWidget* parent = nullptr);
    // Shown modally; true when copies were made. `rotuloPessoa` receives the
    // person label's text for the movement form.
    static bool abre(int idFinanceiro, QWidget* parent, QString* rotuloPessoa = nullptr);
    // What the movement form shows of the person: the label's text, whether
    // the person and the motive may be changed there.
    void tomaEstadoFormulario(const QString& rotulo, bool pessoaLiberada, bool motivoLiberado);

    QSpinBox* seCopias = nullptr;
    QCheckBox* ckNumero = nullptr;
    QCheckBox* ckEmissao = nullptr;
    QSpinBox* seDiasEmissao = nullptr;
    QCheckBox* ckVencimento = nullptr;
    QSpinBox* seDiasVencimento = nullptr;
    QCheckBox* ckMesmoDia = nullptr;
    QComboBox* lkMotivo = nullptr;
    QComboBox* lkPessoa = nullptr;
    QLabel* lblPessoa = nullptr;
    QPushButton* btnPesquisaMotivo = nullptr;
    QPushButton* btnPesquisaPessoa = nullptr;
    QRadioButton* rbNovaParcela = nullptr;
    QRadioButton* rbNovoDocumento = nullptr;
    QRadioButton* rbMesmoDocumento = nullptr;
    QProgressBar* pbCopias = nullptr;
    QPushButton* btnGerar = nullptr;

    void aplicaPerfil(finance::PerfilCopia perfil);
    // "Gerar Cópias"; true when it wrote.
    bool btnGerarClick();

private:
    void habilitaDias();
    void motivoMudou();
    int id_ = 0;
    bool gerou_ = false;
};

// "Centros de Custo do Movimento Financeiro": a document's split by hand.
class TfrmCentrosCusto_MovFinanceiro : public QDialog {
    Q_OBJECT
public:
    TfrmCentrosCusto_MovFinanceiro(int idFinanceiro, bool somenteLeitura, QWidget* parent = nullptr);

    QTableWidget* grade = nullptr;
    QComboBox* lkCentroCusto = nullptr;
    QLineEdit* edValor = nullptr;
    QLineEdit* edPercentual = nullptr;
    QLabel* lblValorTotal = nullptr;
    QLabel* lblPercentualTotal = nullptr;
    QPushButton* btnIncluir = nullptr;
    QPushButton* btnSalvar = nullptr;
    QPushButton* btnExcluir = nullptr;
    QPushButton* btnFechar = nullptr;

    void carrega();
    void btnIncluirClick();
    void btnSalvarClick();
    void btnExcluirClick();
    // "Fechar": refused while a settled document's shares do not add up.
    void btnFecharClick();
    void percentualSaiu();
    void valorSaiu();

private:
    void mostraAtual();
    int id_ = 0;
    int atual_ = 0;  // the share being edited; 0 for a new one
    bool editando_ = false;
    finance::TotalRateio total_;
    std::vector<finance::RateioCentroCusto> rateios_;
};
