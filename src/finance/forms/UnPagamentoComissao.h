#pragma once

#include "finance/UnPagamentoComissao.h"
#include "shell/forms/UnParametroProcessamento.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QPushButton;
class QTableWidget;

// "Gerar Contas a Pagar das Comissões": the period, the own company and
// what the payables take (motive, due date, collection situation); the
// grid shows, per seller, what a run would pay now and, after the run, the
// payables it created.
class TfrmGerarContasPagarComissaoMod2 : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmGerarContasPagarComissaoMod2(QWidget* parent = nullptr);

    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QComboBox* lkEmpresa = nullptr;
    QLabel* lblEmpresa = nullptr;
    QComboBox* lkMotivo = nullptr;
    QDateEdit* dtVencto = nullptr;
    QComboBox* lkSituacaoCobranca = nullptr;
    QTableWidget* gradeVendedores = nullptr;
    QLabel* lblPrevia = nullptr;

    void btnConfirmarClick();
    // Shows what a run would pay with the period and company chosen.
    void AtualizaPrevia();
    finance::ParametrosPagamentoComissao parametros() const;

protected:
    void FormShow() override;
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void mostra(const std::vector<finance::ContaPagarVendedor>& contas, bool gerados);
};

// "Cancelar Contas a Pagar das Comissões": the payment runs, newest first;
// the chosen one is undone as a whole.
class TfrmCancelaComissaoGerada : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmCancelaComissaoGerada(QWidget* parent = nullptr);

    QTableWidget* DBGrid1 = nullptr;
    QPushButton* BitBtn2 = nullptr;  // "&Cancelar Comissão Gerada"
    QPushButton* BitBtn1 = nullptr;  // "&Fechar"
    QProgressBar* Progressao = nullptr;

    void Reabre();
    void BitBtn2Click();

protected:
    void FormShow() override;

private:
    std::vector<finance::ComissaoGerada> geracoes_;
};

namespace finance::forms {
void installPagamentoComissao();
}
