#pragma once

#include "finance/UnSaldosContas.h"
#include "shell/forms/UnFormPadrao.h"
#include "shell/forms/UnParametroRelatorio.h"

#include <functional>
#include <vector>

class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;

namespace finance::forms {
class ModeloSaldos;
}

// "Consulta Saldo das Contas Correntes": per account the current, future
// and statement balances of the balance procedures with the date of the
// latest movement of each; ticked, unticked and all in the summary.
class TfrmConsultaSaldoContasCorrentes : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmConsultaSaldoContasCorrentes(QWidget* parent = nullptr);

    QDateEdit* DateEdit1 = nullptr;
    QComboBox* lkGrupoConta = nullptr;
    QPushButton *BitBtn1 = nullptr, *BitBtn2 = nullptr, *BitBtn3 = nullptr;
    QTableView* DBGrid1 = nullptr;
    QLabel* lblBase = nullptr;  // what the balances count
    // Rows: ticked, unticked, all; columns: count, current, future, statement.
    QLineEdit* CurrencyEdit[3][4] = {};

    std::vector<finance::SaldoContaMovimento> mmTable;
    finance::ResumoMarcacao resumo;

    void BitBtn1Click();  // reload
    void BitBtn2Click();  // reload, tick every row
    void BitBtn3Click();  // reload, every row unticked
    // Ticks or unticks the row, moving it in the summary.
    void Marca(int linha, bool marcada);
    void LimpaMemoryTable();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void mostraResumo();
    finance::forms::ModeloSaldos* modelo_ = nullptr;
};

// "Saldo das Contas Correntes": per account the current and statement
// balances from the settled titles, the account's details, the tick summary
// and the balance objective.
class TfrmPesquisaSaldoContaCorrente : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmPesquisaSaldoContaCorrente(QWidget* parent = nullptr);

    QDateEdit* dtReferencia = nullptr;
    QComboBox* lkGrupoConta = nullptr;
    QPushButton *btnAtualizarSaldo = nullptr, *btnMarcarTodos = nullptr, *btnDesmarcarTodos = nullptr,
                *btnInverterSelecao = nullptr;
    QPushButton *btnConsultarBanco = nullptr, *btnConsultarTitular = nullptr, *btnConsultarContaCorrente = nullptr;
    QTableView* DBGrid1 = nullptr;
    QLabel* lblBase = nullptr;  // what the balances count
    // Rows: ticked, unticked, all; columns: count, current, statement.
    QLineEdit* ceResumo[3][3] = {};
    QRadioButton *rbSaldoExtrato = nullptr, *rbSaldoAtual = nullptr;  // rgTipoSaldo
    QLineEdit* ceObjetivoSaldo = nullptr;
    QLabel* lblObjetivoSaldo = nullptr;
    QLabel *lblNomeContaCorrente = nullptr, *lblCodigoBanco = nullptr, *lblDadosContaCorrente = nullptr, *lblTitularConta = nullptr;

    std::vector<finance::SaldoContaTitulos> cdsContaCorrente;
    finance::ResumoMarcacao resumo;

    void AtualizaSaldos();
    // "S", "N" or "I".
    void MarcaContas(QChar modo);
    void Marca(int linha, bool marcada);
    void MostraDetalhesConta(int linha);
    // The objective as the financial screen hands it over.
    void setObjetivoSaldo(platform::Decimal valor);
    Q_INVOKABLE void pc_CalculaObjetivoSaldo();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void mostraResumo();
    int linhaAtual() const;
    void abre(const QString& classe, const QString& campo, int id);
    finance::forms::ModeloSaldos* modelo_ = nullptr;
};

namespace finance::forms {
void installSaldoContasCorrentes();
}
