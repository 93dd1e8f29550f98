/*
 * Declares a Qt form whose state lives in two places: the widgets, which hold what the user typed
 * or ticked, and the vector lista, which holds the product rows. filtro() hands the criteria over
 * as one products::FiltroSelecaoProdutos value, so the rules in products need not know any widget.
 * The click handlers take no arguments, so what they act on has to come from the members of the
 * form. The private monta methods each receive the page they work on. No behaviour is defined
 * here.
 */
#pragma once

#include "shell/forms/Aberturas.h"

#include "products/UnSelecionarProdutos.h"
#include "shell/forms/UnFormPadrao.h"

#include <array>
#include <vector>

// Forward declarations are enough because the members are only pointers; code that calls into a
// widget must include its Qt header.
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QTabWidget;
class QTableWidget;

// "Selecionar Produtos": the filter of tab 1 builds the one list of listed
// products (shared by every workstation), tab 2 shows it in memory and acts
// on one product, tab 3 changes every listed product at once. The rules are
// those of products/UnSelecionarProdutos.
class TfrmSelecionarProdutos : public TfrmFormPadrao, public shell::AbertaPeloMenu {
    Q_OBJECT
public:
    // Qt's moc needs the QObject-derived base first in the base list, so TfrmFormPadrao has to
    // stay ahead of the plain interface. A non-null parent owns the form and deletes it.
    explicit TfrmSelecionarProdutos(QWidget* parent = nullptr);
    // From the menu the filter starts at the maker.
    void abertaPeloMenu() override;

    // Every widget pointer here starts null, so none may be dereferenced before its widget has
    // been created.
    QTabWidget* pcMain = nullptr;
    QTabWidget* pcParametros = nullptr;
    QTabWidget* pcAlterar = nullptr;

    // 1A
    QLabel* lblFabricante = nullptr;
    QComboBox *lkFabricante = nullptr, *lkTipoProduto = nullptr, *lkGrupoProduto = nullptr, *lkAplicacaoProduto = nullptr;
    QComboBox *lkCentroCusto = nullptr, *lkFornecedor = nullptr, *lkTipoDemanda = nullptr, *lkClassificacaoABC = nullptr;
    QLineEdit* mskParteNome = nullptr;
    QCheckBox* ckbPrazoEntregaCompra = nullptr;
    // A QSpinBox always holds a number and can't be blank. Its default range is 0 to 99: without a
    // higher maximum, setting 120 days would leave 99.
    QSpinBox *ceQtdeDiasInicialPrazoEntrega = nullptr, *ceQtdeDiasFinalPrazoEntrega = nullptr;
    QCheckBox* ckbProvisionarEstoque = nullptr;
    QSpinBox *ceQtdeDiasInicialProvisaoEstoque = nullptr, *ceQtdeDiasFinalProvisaoEstoque = nullptr;
    QCheckBox* ckbApenasSegmentos = nullptr;
    std::array<QCheckBox*, 8> ckbOutros{};
    // 1B
    QCheckBox *ckVenda = nullptr, *ckNaoVenda = nullptr, *ckCompra = nullptr, *ckNaoCompra = nullptr;
    // These are independent check boxes, not radio buttons, so an opposed pair such as ckLoja and
    // ckNaoLoja has four states, including both ticked and neither ticked.
    QCheckBox *ckLoja = nullptr, *ckNaoLoja = nullptr, *ckComEstoque = nullptr, *ckControlaEstoque = nullptr;
    QCheckBox *ckUnidade = nullptr, *ckSemSubstituto = nullptr, *ckCustoDesatualizado = nullptr;
    QCheckBox *ckPeso = nullptr, *ckMedidas = nullptr;
    QCheckBox* chkProdutoCadastradoPeriodo = nullptr;
    // A QDateEdit always holds a date, so "no period" can't be read from the dates; only a
    // separate control such as the check box can express it.
    QDateEdit *dtCadastroIni = nullptr, *dtCadastroFim = nullptr;
    QCheckBox* chkProdutoPrecoAlt = nullptr;
    QComboBox* cboPreco = nullptr;
    QDateEdit *dtAlteracaoIni = nullptr, *dtAlteracaoFim = nullptr;
    QCheckBox* chkApenasProdutoPreco = nullptr;
    QComboBox* cboPrecoIntervaloValor = nullptr;
    QLineEdit *edtValorIni = nullptr, *edtValorFinal = nullptr;
    QCheckBox* chkProdutoSairamEstoqueZerado = nullptr;
    QDateEdit *dtZeradoIni = nullptr, *dtZeradoFim = nullptr;
    QLineEdit* edtLocal = nullptr;
    // 1C
    QComboBox *lkAcaoSugerida = nullptr, *lkSituacaoEspecificacao = nullptr, *lkSituacaoFoto = nullptr;
    QComboBox *lkSituacaoAnexo = nullptr, *lkSituacaoApp = nullptr;
    // 1D
    QComboBox *lkOrigem = nullptr, *lkGrupoIcms = nullptr;
    QCheckBox *ckOrigemNaoInformada = nullptr, *ckOrigemInformada = nullptr;
    QCheckBox *ckIcmsNaoInformado = nullptr, *ckIcmsInformado = nullptr;
    std::array<QLineEdit*, 6> mskCst{};  // IPI, PIS, COFINS; entry then exit
    QCheckBox *ckIpiSemAliquota = nullptr, *ckPisSaiSem = nullptr, *ckPisEntSem = nullptr, *ckCofinsSaiSem = nullptr,
              *ckCofinsEntSem = nullptr;
    QLineEdit* mskNcm = nullptr;
    QCheckBox *ckSemNcm = nullptr, *ckAtividadeSemContrib = nullptr, *ckContribSemAtividade = nullptr;
    // 1E
    std::array<QCheckBox*, 11> cbxFaixa{};
    // Both limit arrays have the 11 positions of cbxFaixa; a new range means changing all three
    // sizes together.
    std::array<QLineEdit*, 11> edFaixaMin{}, edFaixaMax{};
    QPushButton *btnCriarNovaLista = nullptr, *btnIncluirLista = nullptr;

    // 2
    QComboBox* cboOrdem = nullptr;
    QTableWidget* DBGrid1 = nullptr;
    QPushButton *btnIncluirProduto = nullptr, *btnExcluirProdutoMarcado = nullptr;
    QComboBox* cbConsultar = nullptr;
    QPushButton* btnConsultarProduto = nullptr;

    // 3A
    QCheckBox *ckbAlterarUnidadeTributacao = nullptr, *ckbAlterarFatorConversao = nullptr, *ckbAlterarUnidade = nullptr;
    QComboBox *lkAlterarUnidadeTributacao = nullptr, *lkAlterarGrupoProduto = nullptr;
    QLineEdit *ceAlterarFatorConversao = nullptr, *mskAlterarUnidade = nullptr;
    QPushButton* BitBtn15 = nullptr;
    // 3B
    QComboBox* cboTipoPreco = nullptr;
    QLineEdit* edtPercentualReajuste = nullptr;
    QPushButton* btnAplicarReajuste = nullptr;
    QComboBox* cboMarkup = nullptr;
    QLineEdit* edtValorMarkUp = nullptr;
    QPushButton* btnAlteraMarkUp = nullptr;
    QLineEdit* edtValorMarkUpPromocional = nullptr;
    QDateEdit *dtPromocaoIni = nullptr, *dtPromocaoFim = nullptr;
    QPushButton* btnAlteraMarkUpPromocional = nullptr;
    // 3C
    QComboBox *lkAlteraInfoTipoDemanda = nullptr, *lkAlteraInfoPrevisaoDemanda = nullptr;
    QSpinBox *edtPrazoEntrega = nullptr, *edtProvisionarEstoque = nullptr;
    QLineEdit* edtPerdaEstoque = nullptr;
    std::array<QPushButton*, 5> btnEstoque{};
    // 3D
    QComboBox* cbAtualizaFlags = nullptr;
    // Qt makes radio buttons under the same parent exclusive, so ticking one clears the other;
    // until one is set, both can be off.
    QRadioButton *rbMarcado = nullptr, *rbDesmarcado = nullptr;
    QPushButton* BitBtn1 = nullptr;
    // 3E: the 22 boxes in the order of their assignments; the PIS and
    // COFINS boxes enable four edits each.
    std::array<QCheckBox*, 22> ckbTrib{};
    QComboBox *lkAlterarOrigemMercadoria = nullptr, *lkAlterarGrupoICMS = nullptr;
    // The offset skips boxes 0 and 1: box 2 uses edTrib[0], box 5 uses edTrib[3] and box 17 uses
    // edTrib[15]. Moving a box in ckbTrib therefore also moves its editor.
    std::array<QLineEdit*, 18> edTrib{};  // the single editor of boxes 2 to 17 (by box index - 2)
    // Four rows of four edits, 16 in all, kept apart because the one-editor offset of edTrib can't
    // address them.
    std::array<std::array<QLineEdit*, 4>, 4> edTaxasPisCofins{};
    QPushButton* BitBtn2 = nullptr;
    // 3F
    std::array<QCheckBox*, 11> cbxAltera{};
    std::array<QLineEdit*, 11> edAltera{};
    QPushButton* btAlteraPrecificacao = nullptr;

    QLabel *lblSelecionados = nullptr, *lblNaoSelecionados = nullptr, *lblTotal = nullptr;
    QPushButton* btnFechar = nullptr;

    // The in-memory list of tab 2.
    std::vector<products::ProdutoSelecionado> lista;

    // The filter is returned by value, a snapshot: later edits on the form don't reach it until
    // this is called again.
    products::FiltroSelecaoProdutos filtro() const;
    std::vector<int> idsDaLista() const;
    // The handlers are ordinary methods, not declared slots, so they must be connected by method
    // pointer or lambda; the string-based SLOT() form won't find them.
    void btnCriarNovaListaClick();
    void btnIncluirListaClick();
    void btnIncluirProdutoClick();
    void btnExcluirProdutoMarcadoClick();
    void btnConsultarProdutoClick();
    void CarregaGradeSelecionados();
    void AtualizaTotais();
    // Qt counts table rows from 0 and reports -1 when no row is current, so a row taken from
    // currentRow() can be negative.
    void AlternaExcluir(int linha);
    void BitBtn15Click();
    void BitBtn2Click();
    void btnAplicarReajusteClick();
    void btnAlteraMarkUpClick();
    void btnAlteraMarkUpPromocionalClick();
    // One method serves the several buttons of btnEstoque, with botao telling which was pressed,
    // so the numbers passed must keep in step with the order of that array.
    void AlteraEstoque(int botao);
    void BitBtn1Click();
    void btAlteraPrecificacaoClick();

protected:
    // Both hooks are virtual in a base class; override turns a changed signature there into a
    // compile error instead of a hook that silently stops running.
    void FormShow() override;
    void FormActivate() override;

private:
    void montaDadosGerais(QWidget* aba);
    void montaOutrasCondicoes(QWidget* aba);
    void montaSituacoes(QWidget* aba);
    void montaTributacao(QWidget* aba);
    void montaPrecificacao(QWidget* aba);
    void montaLista(QWidget* aba);
    void montaAlterar(QWidget* aba);
    void AbreTabelasAuxiliares();
    void MostraNomesPrecificacao();
    void concluido();
};
