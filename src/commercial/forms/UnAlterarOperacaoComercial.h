#pragma once

#include "commercial/UnAlterarOperacoes.h"
#include "shell/forms/UnParametroProcessamento.h"

#include <vector>

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;
class QTableWidget;

// "Alterar Operações Comerciais": the criteria page, the result page with
// the selectable list, the selection totals and what to set. The search and
// the changes are commercial's UnAlterarOperacoes; each selected operation
// is changed in a unit of its own.
class TfrmAlterarOperacaoComercial : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmAlterarOperacaoComercial(QWidget* parent = nullptr);

    QTabWidget* pcPaginas = nullptr;  // "Parâmetros para Pesquisa", "Resultado da Pesquisa"
    QComboBox *RxDBLookupCombo1 = nullptr, *RxDBLookupCombo9 = nullptr, *RxDBLookupCombo5 = nullptr,
              *RxDBLookupCombo3 = nullptr, *RxDBLookupCombo4 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QLineEdit *DateEdit1 = nullptr, *DateEdit2 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    // "Pesquisar Natureza de Operacao": the type search; its choice goes
    // into the code selector.
    QPushButton* btnPesquisarNaturezaOperacao = nullptr;
    QTableWidget* grid = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
    QLineEdit *edtQtdeSel = nullptr, *edtValorSel = nullptr, *edtQtdeNaoSel = nullptr, *edtValorNaoSel = nullptr,
              *edtQtdeTotal = nullptr, *edtValorTotal = nullptr;
    QComboBox *RxDBLookupCombo6 = nullptr, *RxDBLookupCombo8 = nullptr;
    QLineEdit *DateEdit7 = nullptr, *DateEdit8 = nullptr;
    QCheckBox *ckbRecalcularVencto = nullptr, *CheckBox5 = nullptr;

    std::vector<commercial::OperacaoAlteravel> lista;

    void BitBtn4Click();
    void btnPesquisarNaturezaOperacaoClick();
    void MarcaTodas(const QString& valor);
    void AlternaSelecao(int linha);
    void BitBtn3Click();
    void LimpaTela();

protected:
    void FormShow() override;
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostraLista();
    void mostraTotais();
    void faseChange();
    void baixarChange();
    void periodoChange();
    commercial::CriteriosAlteracaoOperacoes criterios_;
};

namespace commercial::forms {
void installAlterarOperacaoComercial();
}
