#pragma once

#include "finance/UnPlanilhaMovimentos.h"
#include "shell/forms/UnParametroProcessamento.h"

#include <map>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QTabWidget;

// "Planilha de Movimentos Financeiros": the filters on four tabs and the
// column options on the fifth; the checks, the statement and the workbook
// are finance's (UnPlanilhaMovimentos).
class TfrmGerarPlanilhaMovimento : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmGerarPlanilhaMovimento(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    // A period: its check box and the two dates.
    struct Periodo {
        QCheckBox* caixa = nullptr;
        QDateEdit* inicial = nullptr;
        QDateEdit* final = nullptr;
    };
    Periodo chkDtEmissao, chkDtVecto, chkDtPagto, ckbDebitoCredito, chkDtInclusao, chkDtAlteracao, chkDtCobranca,
        chkDtRemessa, chkDtRetorno;
    QCheckBox *chkPagamento = nullptr, *chkPagtoConfirma = nullptr, *chkPagtSmovto = nullptr, *chkRecebimento = nullptr,
              *chkRecebtoConfirma = nullptr, *chkRectSmovto = nullptr;
    QCheckBox *chkPagoRecebido = nullptr, *chkPagarReceber = nullptr;
    QComboBox *lkMotivoMovimento = nullptr, *lkGrupoMotivoMovimento = nullptr, *lkCentroCusto = nullptr,
              *lkGrupoCusto = nullptr, *lkFormaPagamento = nullptr, *lkContaCobranca = nullptr,
              *lkSituacaoCobranca = nullptr, *cbOperacaoComercial = nullptr;
    QComboBox *lkEmpresa = nullptr, *lkCredorDevedor = nullptr, *lkVendedor = nullptr, *rxlCobrador = nullptr,
              *lkRegiao = nullptr, *lkGrupoPessoa = nullptr, *lkUsuarioIncluido = nullptr, *lkUsuarioAlterado = nullptr;
    QLabel *lblVendedor = nullptr, *lbGrupoPessoa = nullptr;
    QCheckBox* chkSelecionados = nullptr;
    QPushButton* btmSelecaoPessoas = nullptr;
    // Tab 4: the bold group box of each option (1 to 8) and every item by
    // its object name.
    QCheckBox* grupo[finance::kOpcoesPlanilhaMovimento + 1] = {};
    std::map<QString, QCheckBox*> itens;
    QLineEdit* mskNomeRelatorio = nullptr;
    QComboBox* cboOrdem = nullptr;
    QCheckBox *ckSubTotal = nullptr, *ckTotalGeral = nullptr, *chkDtReferencia = nullptr;
    QDateEdit* dtReferencia = nullptr;
    QCheckBox *ckbValorDoc = nullptr, *ckbValorPagto = nullptr;
    QLineEdit *ceValorDocIni = nullptr, *ceValorDocFim = nullptr, *ceValorPagtoIni = nullptr, *ceValorPagtoFim = nullptr;

    // The choices as the controls hold them, and back (after the checks'
    // adjustments).
    finance::OpcoesPlanilhaMovimento opcoes() const;
    void mostraOpcoes(const finance::OpcoesPlanilhaMovimento& o);
    void MarcaOpcoesGrupo(int opcao, bool marcado);
    void btnConfirmarClick();
    void btmSelecaoPessoasClick();
    // The path of the last workbook written.
    QString sNomeArquivo;

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    QWidget* montaPeriodos();
    QWidget* montaClassificacao();
    QWidget* montaPessoas();
    QWidget* montaConteudo();
    QWidget* montaOutras();
};

namespace finance::forms {
void installGerarPlanilhaMovimento();
}
