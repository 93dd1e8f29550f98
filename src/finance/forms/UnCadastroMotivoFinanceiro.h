#pragma once

#include "finance/UnRegrasCadastrosFinanceiros.h"
#include "finance/forms/UnCadastroFinanceiroBase.h"

#include "platform/db/DataSet.h"

class QPushButton;

// "Motivos de Movimento Financeiro": the motives of dmFinanceiro, with
// their group and accounting class, the suggestions for new documents,
// the options and the accounting accounts per own company (page 4).
class TfrmCadastroMotivoFinanceiro : public TfrmCadastroFinanceiro, public finance::TelasCadastrosFinanceiros {
    Q_OBJECT
public:
    explicit TfrmCadastroMotivoFinanceiro(QWidget* parent = nullptr);
    ~TfrmCadastroMotivoFinanceiro() override;

    QLineEdit* edDescricao = nullptr;
    QLineEdit* edHistorico = nullptr;
    QComboBox* lkGrupo = nullptr;
    QLabel* lblGrupoContabil = nullptr;
    QCheckBox* ckTransferencia = nullptr;
    QCheckBox* ckMesmoTitular = nullptr;
    QTableView* grdContas = nullptr;
    QPushButton* btnIncluirConta = nullptr;
    QPushButton* btnAlterarConta = nullptr;
    QPushButton* btnExcluirConta = nullptr;
    QPushButton* btnConsultarGrupo = nullptr;

    // The accounts of the current motive, read again.
    void AbreContasContabeis();
    void MostraGrupoContabil();
    void btnExcluirContaClick();
    void mostraPrimeiraAbaMotivo() override;

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;

private:
    void registroMudou();
    void abreContaContabil(int idConta);
    int motivoAtual() const;
    platform::db::DataSet contas_;
    platform::db::DataSource* dsContas_ = nullptr;
};

// "Grupos de Motivo do Financeiro".
class TfrmCadastroGruposMotivo : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    explicit TfrmCadastroGruposMotivo(QWidget* parent = nullptr);
};

// "Cadastro Conta Contábil Motivo Financeiro": the accounting accounts of
// the motive the motive register shows, one per own company.
class TfrmCadastroContaContabilMotivoFinanceiro : public TfrmCadastroFinanceiro {
    Q_OBJECT
public:
    explicit TfrmCadastroContaContabilMotivoFinanceiro(QWidget* parent = nullptr);
    int idMotivo = 0;

protected:
    void FormShow() override;
    bool FormClose() override;
};

namespace finance::forms {
void installCadastroMotivoFinanceiro();
}
