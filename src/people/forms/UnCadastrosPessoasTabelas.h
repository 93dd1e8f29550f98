#pragma once

#include "people/forms/UnCadastroTabelaPessoas.h"
#include "shell/forms/Capacidades.h"

#include <functional>

class QLabel;
class QPushButton;

// The small registers the persons and cities refer to: countries, states,
// sales regions, person situations, financial groups and the accounting
// codes of a person per own company.

// "Países": countries with their central-bank code.
class TfrmCadastroPais : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmCadastroPais(QWidget* parent = nullptr);
    QPushButton* btnProcuraCodigoPais = nullptr;  // "Pesquisar Código do BACEN"
};

// "Estados": the states over DmDezeridi->IBQ_Estado, whose key is the typed
// abbreviation.
class TfrmCadastroEstado : public TfrmCadastroTabelaPessoas, public shell::KeyTypedByUser {
    Q_OBJECT
public:
    explicit TfrmCadastroEstado(QWidget* parent = nullptr);
    ~TfrmCadastroEstado() override;
    QComboBox* lkTipoEstado = nullptr;
    QComboBox* lkPais = nullptr;
    QPushButton* btnEstado = nullptr;          // "Incluir um novo País"
    QPushButton* btnConsultarPais = nullptr;   // "Consultar o País"
    QPushButton* btnMesmaPessoa = nullptr;     // "Preencher Código do IBGE"
    // The state's CD_ESTADO from its abbreviation (empty when it is none of
    // the federative units); the state goes into edit first.
    void btnMesmaPessoaClick();
    void btnConsultarPaisClick();
    // Whether a states register is the active screen (its reserved rows are
    // edited there freely).
    static bool ativo();

protected:
    void FormShow() override;
    void FormActivate() override;
};

// "Regiões de Venda".
class TfrmRegiaoVenda : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmRegiaoVenda(QWidget* parent = nullptr);
};

// "Tabela de Situações": the situations a person can be in.
class TfrmTabelaSituacao : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmTabelaSituacao(QWidget* parent = nullptr);
};

// "Grupo Financeiro": financial groups of companies, under the name the
// installation gives the category "Grupo".
class TfrmCadastrogrupoempresa : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmCadastrogrupoempresa(QWidget* parent = nullptr);
    QLabel* lblGrupo = nullptr;

protected:
    void FormShow() override;
};

// "Contas Contábeis para Identificação de Cliente e Fornecedor": the
// client and supplier accounts of the person the people register names
// (its condition " and ID_PESSOA = " is the main window's mywhere), one row
// per own company.
class TfrmCadastroContaContabilClienteFornecedor : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmCadastroContaContabilClienteFornecedor(QWidget* parent = nullptr);
    QComboBox* lkNossaEmpresa = nullptr;
    QLabel* lblNossaEmpresa = nullptr;

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;

private:
    void abreEmpresas();
    int idPessoa_ = 0;
};

namespace people::forms {
// Opens in the browser the page the setting names ("Web/CodigosPaisesBACEN"
// for the central bank's country codes, "Web/PesquisaMunicipiosIBGE" for
// the IBGE municipality search); a setting left empty is told, and nothing
// opens.
void AbrePaginaConfigurada(const QString& chave, const QString& descricao);

// Called when the accounting-code form closes, so that whoever lists the
// person's codes reads them again (whoever lists them sets it).
void setContasContabeisAlteradas(std::function<void()> aviso);
}  // namespace people::forms
