#pragma once

#include "shell/forms/Aberturas.h"

#include "platform/core/Decimal.h"
#include "platform/db/DataSet.h"
#include "products/UnRegrasProduto.h"
#include "shell/forms/Capacidades.h"
#include "shell/forms/UnCadastroPadrao.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <QString>
#include <functional>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QStackedLayout;
class QTabWidget;
class QToolButton;
class QTableView;
class QTableWidget;
class QWidget;
class TfraCodigosProduto;
class TfraPrecosQuantidadeProduto;
class TfraEstoqueProduto;
class TfraFotoAnexoProduto;
class TfraPublicacaoAppProduto;

namespace platform::ui {
class FieldBinder;
}  // namespace platform::ui

// The product register ("Produtos") over dmProdutos->IBQ_Produto: eleven
// tabs, each read-only until its own unlock button (a right of its own) is
// pressed or a product is being inserted; tabs the user's group may not see
// are covered. The lock is the field binder's read-only contract over the
// tab's page. Salvar hands the product's save rules
// (products::SalvaProduto) the register's context: the prices and code as
// the edit found them and which code editor is being typed in. Excluir
// deletes the product with its suppliers in one unit of work.
class TfrmCadastroProdutos : public TfrmCadastroPadrao,
                             public products::TelaCadastroProdutos,
                             public shell::SavesOwnRecord,
                             public shell::DeletesOwnRecord,
                             public shell::EsperaCadastroPessoas {
    Q_OBJECT
public:
    explicit TfrmCadastroProdutos(QWidget* parent = nullptr);
    ~TfrmCadastroProdutos() override;

    // One lockable page: a tab, or a sub-tab, with its unlock button (none
    // for the pages that only show).
    struct Trava {
        QWidget* pagina = nullptr;
        QPushButton* btnAlterar = nullptr;
        bool liberada = false;
    };
    // One main tab that a hidden button's right lets the group see.
    struct AbaRestrita {
        QWidget* aba = nullptr;
        QStackedLayout* cobertura = nullptr;
        QWidget* conteudo = nullptr;
        QWidget* painel = nullptr;  // "CONTEÚDO DE ACESSO RESTRITO"
        QPushButton* btnAcesso = nullptr;
    };

    // --- the rules' side (products::TelaCadastroProdutos) ------------------------
    void focaCodigoInterno() override;
    void focaCodigoNF() override;
    void mostraTributacao() override;
    void mostraPublicacaoApp(bool limite) override;
    bool mostraPrecos() override;
    void PopulaGridPrecoQtd() override;
    void HabilitaDesabilitaCodigoInternoFabricante(bool bEstado) override;

    // --- Salvar (shell::SavesOwnRecord) ---------------------------------------------
    void salvaRegistro() override;
    // What Salvar hands the save rules.
    products::ContextoGravacaoProduto contextoGravacao() const;

    // --- Excluir (shell::DeletesOwnRecord) ------------------------------------------
    void excluiRegistro() override;

    // Reads the product again (the code rules may have changed its codes)
    // unless it is being typed, then the code list.
    void AtualizaGridCodigoProduto();
    // An empty code table is filled once, modally.
    void VerificaTabelaCodigos();
    // The seven change panels with the date-time and user of each price.
    void MostraReajustes();
    // "Manter o preço de custo atual": confirms the current cost and saves.
    void btnManterCustoClick();
    // "Duplicar este Produto" and "Gerar novo Código Interno".
    void btnDuplicarClick();
    // The person search with its "Fabricante" box ticked.
    void btnPesquisarPessoasClick();
    void btnGerarCodigoClick();
    // The supplier rows of the product on tab 8.
    void AtualizaFornecedores();
    void btnExcluirFornecedorClick();

    // Locks (false) or unlocks (true) a page: its fields through the
    // binder, its listed buttons by their rights.
    void LiberaEdicaoAba(QWidget* pagina, bool liberar);
    // Locks every page.
    void BloqueiaAbas();
    // The page in view that a lock applies to (the sub-tab of a tab with
    // sub-tabs), or null.
    Trava* travaEmVista();
    Trava* trava(QWidget* pagina);
    bool liberada(QWidget* pagina) const;
    // Covers each tab whose access button the group lacks, then hides the
    // access buttons.
    void AplicaAcessoRestrito();
    // Another product already has this code for NF (the manufacturer takes
    // no part in the test).
    bool ValidaProdutoFabricante(const QString& CdProdutoFab, int IdFabrica = 0) const;

    // The edit of a column on the screen (null when none).
    // The unit label beside a field's editor ("lblUnidade_" + column).
    QLabel* unidade(const QString& coluna) const { return unidades_.value(coluna); }
    QWidget* editor(const QString& coluna) const { return editores_.value(coluna); }

    // The pages.
    QWidget* TabSheet1 = nullptr;  // "&1.Dados Gerais"
    QWidget* tsEspecificacoes = nullptr;
    QWidget* tsTributacao = nullptr;
    QWidget* tsPreco = nullptr;
    QWidget* tsEstoque = nullptr;
    QWidget* tsCompra = nullptr;
    QWidget* tsVenda = nullptr;
    QWidget* tsFornecedores = nullptr;
    QWidget* tsAnexos = nullptr;
    QWidget* tsCodigos = nullptr;
    QWidget* tsAcoes = nullptr;
    QTabWidget* pc2 = nullptr;  // sub-tabs of 2, 3 and 5
    QTabWidget* pc3 = nullptr;
    QTabWidget* pc5 = nullptr;
    QTableView* DBGrid1 = nullptr;
    // Where the code list of tab A and the quantity prices of tab 4 go.
    QWidget* pnlCodigos = nullptr;
    QWidget* pnlPrecoQuantidade = nullptr;
    TfraCodigosProduto* fraCodigos = nullptr;
    TfraPrecosQuantidadeProduto* fraPrecosQuantidade = nullptr;
    // The stock views of tabs 5 to 7.
    TfraEstoqueProduto* fraEstoque = nullptr;
    // The photo and attachment of tab 9, the risk signs and protective equipment of 2C.
    TfraFotoAnexoProduto* fraFotoAnexo = nullptr;
    // The sales-force app buttons of tab B and sub-tab 5F.
    TfraPublicacaoAppProduto* fraPublicacaoApp = nullptr;
    // The change of each price (pnlReajuste1 ... 7) and when and by whom.
    struct PainelReajuste {
        QString coluna;
        QLabel* percentual = nullptr;
        QLineEdit* atualizacao = nullptr;
        QLineEdit* usuario = nullptr;
    };
    std::vector<PainelReajuste> reajustes;
    // The suppliers of tab 8.
    QTableWidget* grdFornecedores = nullptr;
    QPushButton* btnExcluirFornecedor = nullptr;
    QPushButton* btnConsultarFornecedor = nullptr;

    QLineEdit* DBEdit1 = nullptr;               // NO_REGISTRO, the first of tab 1
    QLineEdit* DBEdit2 = nullptr;               // CD_PRODUTO, "Código Interno"
    QLineEdit* Edt_CodigoFabricante = nullptr;  // CD_PRODUTO_FAB, "Código p/ NF"
    QLineEdit* edtNome = nullptr;               // NM_PRODUTO
    QPushButton* btnGerarCodigo = nullptr;      // "Gerar novo Código Interno"
    QPushButton* btnDuplicar = nullptr;         // "Duplicar este Produto"
    QPushButton* btnPesquisarPessoas = nullptr;  // "Pesquisar Cliente", beside the maker
    QPushButton* btnMostrarFoto = nullptr;

    // The access buttons of algorithm "restricted tabs", by tab.
    std::vector<AbaRestrita> abasRestritas;

    // The seven prices and the internal code as the edit found them.
    platform::Decimal vl_compra, vl_custo, vl_minimo, vl_maximo, vl_atacado, vl_venda, vl_preco_base;
    QString nome_antigo;
    bool temValoresIniciais = false;

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;

private:
    QWidget* montaPagina(const QString& nome, const QStringList& campos, const QString& desbloqueio,
                         const QString& nomeBotao);
    QWidget* montaCampos(QWidget* pagina, const QStringList& campos);
    QWidget* montaFicha();
    QWidget* montaAcoes();
    QWidget* envolveRestrita(QWidget* conteudo, const QString& nomeBotao, const QString& caption);
    QPushButton* botao(const QString& nome, const QString& texto, QWidget* pai);
    void aoClicar(QAbstractButton* b, std::function<void()> acao);
    static void habilita(QAbstractButton* b, bool ligar);
    void abreTela(const QString& classe, const QString& procura = QString());
    void poeBotoesCadastros();
    void rotinaIndisponivel();
    // The text the register proposed into the field is replaced by the
    // first character typed there.
    void substituiProposta(QLineEdit* edit);
    void salvaSeEditando();
    int idProduto() const;
    void trocaPagina(int indice);
    void trocaSubPagina();
    void mostraBotoesBarra(bool mostrar);
    void estadoMudou();
    void registroMudou();
    void participacao();
    void carregaLookups();
    void saiCodigo(QLineEdit* edit, bool interno);
    void montaReajustes(QWidget* precos);
    void montaFornecedores(QWidget* fornecedores);
    void mostraListas(bool forcar);
    void botoesFornecedores();
    void mostraEstoque();
    void mostraPublicacao(bool entrando);
    // The unit labels beside the stock, sales, app and purchase quantities
    // and the base product, the purchase suggestion's days.
    void poeUnidades();
    void MostraUnidadesSugestao();
    QWidget* telaPai() const;

    platform::ui::FieldBinder* binder_ = nullptr;
    std::vector<Trava> travas_;
    QMap<QString, QWidget*> editores_;
    QMap<QString, QLabel*> unidades_;
    // The registers opened from the buttons beside the fields, one per class.
    QMap<QString, QPointer<QWidget>> telasCadastros_;
    struct ComboLookUp {
        QComboBox* combo;
        QString lista;
    };
    std::vector<ComboLookUp> combos_;
    std::vector<std::pair<QToolButton*, bool>> barraOculta_;
    QList<QAbstractButton*> botoesProduto_;  // need a saved product
    platform::db::DataSetState estadoAnterior_ = platform::db::DataSetState::Inactive;
    int paginaAnterior_ = 0;
    bool trocandoPagina_ = false;
    bool semSalvarAoTrocar_ = false;
    bool copiaEmEdicao_ = false;  // a duplicated product not saved yet: its codes stay open
    int produtoListado_ = -1;
};

namespace products::forms {
void installCadastroProdutos();
}  // namespace products::forms
