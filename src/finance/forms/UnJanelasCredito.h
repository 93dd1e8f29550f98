#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Query.h"

#include <QDateTime>
#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

// The credit windows of the financial movements. Each frees itself once
// closed: create it with new and show it modally (platform::ui::execDialog).

// Writes the legend of a credit validity date into a label: the caption
// and, unless the caption is emptied, its colour.
void MostraValidadeCredito(QLabel& label, const QDateTime& validade);

// "Restrições de Crédito do Cliente": the headline set by the caller, the
// person's limit, credit status and the reason of the restriction.
class TfrmRestricoesCreditoCliente : public QDialog {
    Q_OBJECT
public:
    explicit TfrmRestricoesCreditoCliente(QWidget* parent = nullptr);

    // Shows the row of IBQ_LimiteCredito, which the caller opened.
    void MostraDados();

    QLabel* Label1;
    QLabel* Image1;  // stop icon
    QLabel* Image2;  // warning icon
    QLabel* lblLimite;
    QLabel* lblSituacao;
    QPlainTextEdit* mmRestricao;
    QPushButton* btnFechar;
    // "id_pessoa": the person shown.
    platform::db::Query IBQ_LimiteCredito;
};

// "Limite de Crédito Vencido ou Insuficiente": the limit, the credit in use,
// what is available, what the operation will use and the excess.
class TfrmLimiteCreditoVencidoPessoa : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLimiteCreditoVencidoPessoa(QWidget* parent = nullptr);

    void pc_SetValorCreditoUtilizado(platform::Decimal valor) { creditoUtilizado_ = valor; }
    void pc_SetValorCreditoAUtilizar(platform::Decimal valor) { creditoAUtilizar_ = valor; }
    void pc_PreencheDadosTela(int idPessoa);

    QLabel* lblLimite;
    QLabel* lblUtilizado;
    QLabel* lblDisponivel;
    QLabel* lblAUtilizar;
    QLabel* lblExcesso;
    QLabel* lblValidade;
    QLabel* lblLegendaValidade;
    QPushButton* btnFechar;

private:
    platform::Decimal creditoUtilizado_;
    platform::Decimal creditoAUtilizar_;
};

// "Limite de Crédito do Cliente": the limit, the open receivables and what
// is available.
class TfrmLimiteCreditoUtilizadoPessoa : public QDialog {
    Q_OBJECT
public:
    explicit TfrmLimiteCreditoUtilizadoPessoa(QWidget* parent = nullptr);

    void pc_PreencheDadosTela(int idPessoa);

    QLabel* lblLimite;
    QLabel* lblUtilizado;
    QLabel* lblDisponivel;
    QLabel* lblValidade;
    QLabel* lblLegendaValidade;
    QPushButton* btnFechar;
};
