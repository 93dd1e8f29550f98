#pragma once

#include "people/forms/UnCadastroTabelaPessoas.h"
#include "shell/forms/UnParametroProcessamento.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class TfraArquivoImportacao;

// "Contas Contábeis": the chart of accounts of the accounting system
// (DmDezeridi->IBQ_TAB_PLANO_CONTA_CONTAB).
class TfrmPlanoContaContabeis : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmPlanoContaContabeis(QWidget* parent = nullptr);
    QComboBox* lkTipoConta = nullptr;
    QComboBox* lkNaturezaConta = nullptr;
    QCheckBox* ckbContaEmpresa = nullptr;

protected:
    void FormShow() override;
};

// "Contas Contábeis Específicas": each own company's payment and receipt
// accounts of the accounting items (dmFinanceiro->IBQ_CAD_CONTA_CONTABIL_ESPECIFICA).
class TfrmCadastroContaContabilEspecifica : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmCadastroContaContabilEspecifica(QWidget* parent = nullptr);
    QComboBox* lkNossaEmpresa = nullptr;
    QComboBox* lkInformacaoContabil = nullptr;

protected:
    void FormActivate() override;

private:
    void abreListas();
};

// "Atualizar Conta Contábil de Clientes e Fornecedores": the accounting
// system's client or supplier list read into the persons' codes.
class TfrmAtualizarContaContabilClienteFornecedor : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmAtualizarContaContabilClienteFornecedor(QWidget* parent = nullptr);
    TfraArquivoImportacao* feArquivo = nullptr;
    QLabel* lblTituloNossaEmpresa = nullptr;
    QLabel* lblNossaEmpresa = nullptr;
    QLabel* lblTituloTipoArquivo = nullptr;
    QLabel* lblTipoArquivo = nullptr;

    void btnConfirmarClick();

private:
    void mostraIdentificacao(bool visivel);
};
