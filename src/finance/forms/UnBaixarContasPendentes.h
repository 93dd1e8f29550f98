#pragma once

#include "finance/UnBaixaLote.h"
#include "platform/db/MemoryTable.h"
#include "shell/forms/UnParametroRelatorio.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableView;

namespace finance::forms {
class ModeloGradeMarcacao;
}

// "Baixar Contas Pendentes por Lote": open payables or receivables searched
// on "1.Pesquisar", marked against a target on "2.Resultado da Pesquisa"
// (a row's paid value worked out in "Detalhes do Valor Recebido / Pago"),
// and on "3.Baixar Contas" settled at one date in one unit of work, with
// one account movement and one new document for the total, the chosen
// alterations and the payment or receipt bordereau. The rules are
// finance's (UnBaixaLote).
class TfrmBaixarContasPendentes : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmBaixarContasPendentes(QWidget* parent = nullptr);
    ~TfrmBaixarContasPendentes() override;

    platform::db::MemoryTable mt;
    finance::ContadoresMarcacao contadores;
    finance::ObjetivosMarcacao objetivos;
    // The run's state: the settled ids, the new document and movement.
    QList<int> sIdFinanceiro;
    int IdFinanceiroGerado = 0;
    int iidMovConta = 0;

    QTabWidget* pc = nullptr;
    // 1.Pesquisar
    QComboBox* lkTipoMovimento = nullptr;
    QCheckBox *CheckBox1 = nullptr, *CheckBox2 = nullptr, *ckbDataLimitePagto = nullptr;
    QLineEdit *DateEdit1 = nullptr, *DateEdit2 = nullptr, *DateEdit3 = nullptr, *DateEdit4 = nullptr;
    QLineEdit *mskPesquisaNumDoc = nullptr, *mskPesquisaRefCliente = nullptr;
    QLabel *lblNossaEmpresa = nullptr, *lblGrupo = nullptr;
    QComboBox *RxDBLookupCombo1 = nullptr, *RxDBLookupCombo2 = nullptr, *RxDBLookupCombo3 = nullptr,
              *RxDBLookupCombo4 = nullptr, *RxDBLookupCombo5 = nullptr, *RxDBLookupCombo7 = nullptr,
              *lkSituacaoCobranca = nullptr, *RxDBLookupCombo9 = nullptr, *ComboBox1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    // 2.Resultado da Pesquisa
    QTableView* DBGrid1 = nullptr;
    QLineEdit *CurrencyEdit1 = nullptr, *CurrencyEdit2 = nullptr, *CurrencyEdit3 = nullptr, *CurrencyEdit4 = nullptr,
              *CurrencyEdit5 = nullptr, *CurrencyEdit6 = nullptr;
    QLineEdit *ceQtdeObjetivo = nullptr, *ceValorObjetivo = nullptr, *ceQtdeFalta = nullptr, *ceValorFalta = nullptr,
              *ceQtdeSobra = nullptr, *ceValorSobra = nullptr;
    QPushButton *BitBtn4 = nullptr, *BitBtn5 = nullptr, *BitBtn6 = nullptr, *BitBtn7 = nullptr, *BitBtn2 = nullptr;
    // 3.Baixar Contas
    QCheckBox* cbxDataBaixa = nullptr;
    QLineEdit* DateEdit5 = nullptr;
    QCheckBox* ckbGerarMovimentoCC = nullptr;
    QGroupBox* gbMovimentoCC = nullptr;
    QComboBox *lkContaCorrente = nullptr, *lkMotivoMovimento = nullptr;
    QLineEdit *mskNumDocumento = nullptr, *dtExtrato = nullptr, *mskHistorico = nullptr;
    QCheckBox* ckbGerarMovFinanceiro = nullptr;
    QGroupBox* gbMovFinanceiro = nullptr;
    QComboBox *lkMotivoFinanceiro = nullptr, *dbNossaEmpresa = nullptr, *dbCredor = nullptr;
    QLineEdit *mskDocFinanceiro = nullptr, *dtVencto = nullptr;
    QComboBox *RxDBLookupCombo6 = nullptr, *RxDBLookupCombo8 = nullptr, *lkAlterarContaCorrente = nullptr;
    QLineEdit* dtSituacaoCobranca = nullptr;
    QCheckBox* cbxNfTransporte = nullptr;
    QLineEdit* mskNFTransporte = nullptr;
    QLineEdit *ceQtdeContaSelecionada = nullptr, *ceValorContaSelecionada = nullptr;
    QPushButton* btExecutarAcoes = nullptr;

    finance::FiltrosBaixaLote filtros() const;
    finance::AcoesBaixaLote acoes() const;

    void BitBtn1Click();      // "Pesquisar"
    void LimpaTela();
    void AlternaMarcaLinha(int linha);
    void BitBtn4Click();      // "Selecionar Todas"
    void BitBtn5Click();      // "Desmarcar Todas"
    void BitBtn6Click();      // "Alterar Valores"
    void BitBtn7Click();      // "Confirmar a Marcação"
    void BitBtn2Click();      // "Consultar Credor/Devedor"
    void pcChange();
    void AvaliaObjetivo();
    bool ExisteDocumentoSelecionado();
    void btExecutarAcoesClick();

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormKeyPress(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* montaPesquisa();
    QWidget* montaResultado();
    QWidget* montaBaixa();
    void AtualizaListas();
    void mostraContadores();
    void focaCampo(const QString& nome);
    void ImprimeBordero(const finance::ResultadoBaixaLote& r, const finance::AcoesBaixaLote& a);

    finance::forms::ModeloGradeMarcacao* modelo_ = nullptr;
    finance::AcessoGestao acesso_;
};

namespace finance::forms {
void installBaixarContasPendentes();
}
