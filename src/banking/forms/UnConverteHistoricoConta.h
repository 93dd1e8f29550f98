#pragma once

#include "finance/forms/UnCadastroFinanceiroBase.h"

class QComboBox;
class QPushButton;

// "Conversão do Histórico de Conta Corrente": the rules that give a bank
// statement line its financial motive (TAB_CONVERTE_HISTORICO_CONTA): the
// bank's code, the beginning of the history, the movement type (which
// narrows the motives offered) and the motive. Opened by the OFX
// reconciliation to create a rule from a line or to show a bank's rules.
class TfrmConverteHistoricoConta : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    explicit TfrmConverteHistoricoConta(QWidget* parent = nullptr);

    QComboBox* lkTipoMovimento = nullptr;
    QComboBox* lkMotivoMovimento = nullptr;
    QPushButton* btnIncluirMotivoMovimento = nullptr;
    QPushButton* btnConsultarMotivoMovimento = nullptr;

    // The motives of the type shown (both types when there is none).
    void AtualizaMotivosTipo();
    // Another rule became current: its type's motives, and the motive's
    // register offered when it has one.
    void RegraAtualMudou();
    // "Incluir um novo Motivo de Movimento": the motives register.
    void btnIncluirMotivoMovimentoClick();
    // "Consultar o Motivo de Movimento": the motives register on the rule's motive.
    void btnConsultarMotivoMovimentoClick();
    // A new rule from a statement line: the bank zero-padded, the history,
    // the type; the motive is left to the user.
    Q_INVOKABLE void novaRegra(const QString& banco, const QString& historico, int tipo);

protected:
    // A request for a bank's rules ("CD_BANCO,1") finds them however the
    // code was typed ("1", "001").
    QString condicaoProcura(const platform::db::DataSet& ds, const QString& pedido) const override;
    void FormShow() override;
    void FormActivate() override;
    // Closing refreshes the summary of an open OFX import.
    bool FormClose() override;

private:
    int motivoAtual() const;
    void habilitaConsulta();
};

namespace banking::forms {
void installConverteHistoricoConta();
}
