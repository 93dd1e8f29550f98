#pragma once

#include "finance/forms/UnCadastroFinanceiroBase.h"

class QComboBox;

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

    // The motives of the rule's type (both types when it has none).
    void AtualizaMotivosTipo();
    // A new rule from a statement line: the bank zero-padded, the history,
    // the type; the motive is left to the user.
    Q_INVOKABLE void novaRegra(const QString& banco, const QString& historico, int tipo);

protected:
    void FormShow() override;
    void FormActivate() override;
};

namespace banking::forms {
void installConverteHistoricoConta();
}
