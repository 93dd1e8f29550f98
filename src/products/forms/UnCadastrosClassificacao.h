#pragma once

#include <QPointer>

#include <utility>
#include <vector>

class QToolButton;

#include "people/forms/UnCadastroTabelaPessoas.h"
#include "shell/forms/Capacidades.h"
#include "shell/forms/UnParametroProcessamento.h"

class QCheckBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

// The registers that classify products and services, and the dialogs that
// rebuild the users' product lists.

// "Grupos de Produto": the group's cost centre and its publication as a
// category of the sales-force app.
class TfrmCadastroGrupoProduto : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmCadastroGrupoProduto(QWidget* parent = nullptr);
    QComboBox* lkCentroCusto = nullptr;
    QPushButton* btnCentroCusto = nullptr;
    QPushButton* btnAtualizarMensagemAPI = nullptr;  // "Atualizar no APP"
    QPushButton* btnExcluirGrupoAPI = nullptr;       // "Excluir no APP"
    QWidget* TabSheet3 = nullptr;                    // "2. APP Força de Vendas"
    void estadoExcluirApp();
    // The record toolbar shows on "1. Dados Gerais" and the grid, and is
    // hidden on "2. APP Força de Vendas".
    void pcChange(int indice);

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void acaoApp(bool excluir);
    void HabilitaBotoes(bool mostrar);
    std::vector<std::pair<QToolButton*, bool>> barraOculta_;
};

// "Tipos de Produto": the SPED item type and the flags of the type.
class TfrmCadastroTipoProduto : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmCadastroTipoProduto(QWidget* parent = nullptr);
    QComboBox* cbTipoItem = nullptr;
};

class TfrmGrupoProdutoIBSeCBS : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmGrupoProdutoIBSeCBS(QWidget* parent = nullptr);
};

class TfrmTabelaAtividades : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmTabelaAtividades(QWidget* parent = nullptr);
};

class TfrmProdutoBase : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmProdutoBase(QWidget* parent = nullptr);
    // A new base product opened from a product: its name proposed from the
    // product's (its first 50 characters), while the row is new.
    void propoeNome(const QString& nomeProduto);
};

class TfrmCadastroUnidadeMedida : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmCadastroUnidadeMedida(QWidget* parent = nullptr);
};

// The firm names its extra product attribute (parameter
// DS_ESPECIFICACAO_ADICIONAL): the label and the grid title follow it.
class TfrmCadastroEspecificacaoAdicional : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmCadastroEspecificacaoAdicional(QWidget* parent = nullptr);
    QLabel* lblNome = nullptr;

protected:
    void FormShow() override;
};

// "Serviços".
class TfrmCadastroServicos : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmCadastroServicos(QWidget* parent = nullptr);
    QLineEdit* DBEdit1 = nullptr;  // name
    QLineEdit* DBEdit7 = nullptr;  // ISSQN code
    QComboBox* lkGrupo = nullptr;
    QComboBox* lkCentroCusto = nullptr;
    QComboBox* lkTributacao = nullptr;
    void DBEdit1Exit();

protected:
    void FormShow() override;
    void FormActivate() override;
    bool eventFilter(QObject* alvo, QEvent* evento) override;

private:
    void abreListas();
    void consulta(const char* campo, const QString& classe);
};

class TfrmGrupoServico : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmGrupoServico(QWidget* parent = nullptr);
};

class TfrmTipoServico : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmTipoServico(QWidget* parent = nullptr);
};

// "EPIs" and "Sinalizações de Risco": a name, a description and a picture,
// kept as a JPEG named after the entry and as label-printer code.
class TfrmCadastroImagemRotulo : public TfrmCadastroTabelaPessoas, public shell::SavesOwnRecord, public shell::DeletesOwnRecord {
    Q_OBJECT
public:
    QLabel* imgImagem = nullptr;
    QPushButton* btnSelecionarImagem = nullptr;
    // Stores the picture file: copied under the entry's name, converted, the
    // code kept in the row (the previous one when the conversion fails).
    void GravaImagem(const QString& arquivo);
    void mostraImagem();

protected:
    TfrmCadastroImagemRotulo(QWidget* parent, const QString& nome, const QString& titulo, bool risco);
    void FormShow() override;
    void salvaRegistro() override;
    void excluiRegistro() override;

private:
    bool risco_;
    QString pasta() const;
    const char* campoNome() const { return risco_ ? "NM_RISCO" : "NM_EPI"; }
};

class TfrmCadastroEPI : public TfrmCadastroImagemRotulo {
    Q_OBJECT
public:
    explicit TfrmCadastroEPI(QWidget* parent = nullptr);
};

class TfrmCadastroSinalizacaoRisco : public TfrmCadastroImagemRotulo {
    Q_OBJECT
public:
    explicit TfrmCadastroSinalizacaoRisco(QWidget* parent = nullptr);
};

// "Atualizar a minha lista de produtos" (todos = false) and "Atualizar a
// lista de produtos de todos usuários".
class TfrmParAtualizarListaProdutos : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    TfrmParAtualizarListaProdutos(QWidget* parent, bool todos);
    QCheckBox* ckbForcarAtt = nullptr;
    void btnConfirmarClick();

private:
    bool todos_;
};

// "Fornecedor do Produto": the suppliers of the product open in the
// product register, which waits for it.
class TfrmProdutoFornecedor : public TfrmCadastroTabelaPessoas {
    Q_OBJECT
public:
    explicit TfrmProdutoFornecedor(QWidget* parent = nullptr);
    ~TfrmProdutoFornecedor() override;
    QComboBox* lkFornecedor = nullptr;

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;

private:
    // The product register, off while this form is open: its rows belong
    // to the product it shows.
    void liberaCadastroProdutos();

    QString sqlOriginal_;
    QPointer<QWidget> cadastroProdutos_;
};

namespace products::forms {
void installCadastrosClassificacao();
}
