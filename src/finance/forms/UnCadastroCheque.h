#pragma once

#include "shell/forms/Aberturas.h"

#include "finance/forms/UnCadastroFinanceiroBase.h"

#include <QDialog>

class QCheckBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;

// "Cadastro de Cheques Pré-Datados": the cheques received from clients and
// passed on to suppliers, who issued each, its bank data, value and dates,
// from whom it came and to whom it went, and the financial document it
// settles.
class TfrmCadastroCheque : public TfrmCadastroFinanceiro, public shell::AbertaPeloPainel {
    Q_OBJECT
public:
    explicit TfrmCadastroCheque(QWidget* parent = nullptr);
    // A shortcut of the control panel: the person handed the cheque over,
    // received today.
    void recebeEscolhaPainel(const shell::EscolhaPainel& escolha) override;

    QLineEdit* dbCnpjCpf = nullptr;
    QComboBox* LkRecebido = nullptr;
    QComboBox* LkEntregue = nullptr;
    QComboBox* LkEmpresa = nullptr;
    QLabel* lblEmpresa = nullptr;
    QPushButton* btnIncluirCliente = nullptr;
    QPushButton* btnIncluirEmpresa = nullptr;
    QPushButton* btnIncluirFornecedor = nullptr;
    QPushButton* btnConsultarCliente = nullptr;
    QPushButton* btnConsultarFornecedor = nullptr;
    QPushButton* btnConsultarFinanceiro = nullptr;
    QPushButton* btnDuplicarCheque = nullptr;
    QPushButton* btnCancelarRecebimento = nullptr;
    QPushButton* btnCancelarEntrega = nullptr;

    void HabilitaBotoes();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    bool salvaPendente();
    void cancela(const char* pessoa, const char* data);
    void incluiPessoa(const char* categoria);
};

// "Duplicar Cheque Pré-Datado": n copies of a cheque, each a number and a
// month after the one before.
class TfrmDuplicarCheque : public QDialog {
    Q_OBJECT
public:
    TfrmDuplicarCheque(int idCheque, QWidget* parent = nullptr);

    QSpinBox* edCopias = nullptr;
    QCheckBox* ckbNumero = nullptr;
    QCheckBox* ckbMesEmissao = nullptr;
    QCheckBox* ckbMesVencimento = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QPushButton* btnGerar = nullptr;
    QPushButton* btnSair = nullptr;

    void btnGerarClick();

private:
    int idCheque_;
};

namespace finance::forms {
void installCadastroCheque();
}
