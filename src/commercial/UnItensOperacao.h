#pragma once

#include "data/UnDmProdutos.h"
#include "platform/core/Decimal.h"

#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

// The item lines of a commercial operation (tab "2.Produtos" of the
// operation form) without widgets: what choosing a product fills in, the
// proposed price, the checks and the save of one line, its delete, and the
// grouping proposed for the next line. Lines live in dmProdutos'
// IBQ_NF_Comercio_Item for the header's current row; each save or delete is
// posted, applied and committed at once, independently of the
// header.

namespace commercial {

// What the rules move on the screen. Unset members do nothing.
class TelaItensOperacao {
public:
    virtual ~TelaItensOperacao() = default;
    virtual void focaProduto() {}
    virtual void focaQuantidade() {}
    virtual void focaUnitario() {}
    // lblItens: the number of lines of the document.
    virtual void mostraContagemItens(int /*quantidade*/) {}
    // The grid enabled (or not) and repainted.
    virtual void habilitaGradeLinhas(bool /*sim*/) {}
    // The unit label beside the quantity.
    virtual void mostraUnidade(const QString& /*unidade*/) {}
    // The quick quantity edit takes the text.
    virtual void quantidadeRapida(const QString& /*texto*/) {}
};

// The goods-receipt conference of the current line ("Conferência para
// Entrada de Produtos"), shown modally by the commercial-operation tools;
// true when the user cancelled it. Registered by the screen that owns the
// dialog; while none is, the user is told it is not available and the line
// stays.
using ConferenciaEntradaProduto = std::function<bool(int idNfComercio, int idProduto)>;
void setConferenciaEntradaProduto(ConferenciaEntradaProduto conferencia);

// The grouping of a line proposed for the next one (the form's Kit).
struct AgrupamentoItem {
    int idItem = 0;                // the line to return to
    int noItem = 1;
    int noKit = 1;
    int qtKit = 1;
    QString observacoes;
    QString pedidoCliente;
    int itemPedidoCliente = 1;
};

// The unit price that makes up a typed total: total / quantity rounded
// half up, exactly, to the decimals of the value mask; when quantity x that
// price misses the total by more than 0.01, to three decimals, and when
// that still misses, to four. So the price takes the fewest decimals that
// give the total back (100.00 for 6: 16.667; 1.00 for 1000: 0.001).
platform::Decimal UnitarioPeloTotal(platform::Decimal total, platform::Decimal quantidade, const QString& mascaraValor);

// The largest total a line may carry.
inline constexpr platform::Decimal kLimiteTotalItem = platform::Decimal::fromUnits(1'000'000'000LL * 10000);

// The stock of the product in the company from the lines of documents that
// move stock (types 1 and 2), leaving out the line given.
platform::Decimal EstoqueAtualProduto(int idEmpresa, int idProduto, int idNfComercioItem);

// What the items tab may do (the wanted state; the screen enables a button
// only where the user's group holds it).
struct HabilitacaoItens {
    bool linhasEditaveis = false;  // the line buttons of every tab, service and equipment controls
    bool incluir = false;          // "Incluir (1)"
    bool salvar = false;           // "Salvar (1)"
    bool excluir = false;          // "Excluir (1)"
    bool detalhes = false;         // "Detalhes"
};
// The situation of the document (ID_ST_NF) and the state of the current line.
HabilitacaoItens HabilitaBotoesItens(int situacao, platform::db::DataSetState estado, bool temLinhas, bool temDescricao);

// The product list of the line editor for an operation type: only products
// for sale or for purchase as the type says, only the user's own list when
// he is restricted to it. Values go as parameters.
struct ConsultaProdutos {
    QString sql;
    QVariantMap parametros;
};
ConsultaProdutos FiltraProdutosNatureza(int idNatOperacao, int idUsuario);
// Its conditions alone ("and ..." over cad_produto, with their parameters),
// for a reading of its own.
ConsultaProdutos CondicoesProdutosNatureza(int idNatOperacao, int idUsuario);

// The alert occurrences of a product: asks whether to show them when there
// are any. Registered as the calculation's VerificaOcorrenciaProduto.
void VerificaOcorrenciaProduto(int idProduto, const QString& nmProduto);
// Shows the alert occurrences of the product (the occurrences screen,
// registered by the screens of the area); unset: not available yet.
void setMostraOcorrenciasProduto(std::function<void(int idProduto)> mostra);

// Leaving the header's gross weight (DBEdit59Exit): a saved header whose
// weight now differs from `pesoAnterior` (its value when the edit began,
// nothing for an empty weight) is
// put in edit and marked CT_CALCULAR_PESO = "S", so the calculation keeps
// the typed weight. True when marked.
bool MarcaPesoInformado(platform::db::DataSet& cabecalho, const std::optional<platform::Decimal>& pesoAnterior);

// Statements sent by the item rules so far (the benchmark reads it).
long long ComandosItens();

class ItensOperacao {
public:
    ItensOperacao(TdmProdutos& dm, TelaItensOperacao& tela);

    AgrupamentoItem Kit;
    bool bConfEntrada = false;               // the line needs the conference
    bool bCancelarConferenciaProduto = false;
    bool bMostrarPesquisaProduto = true;     // adding a line opens the product search
    QString mascaraValor = QStringLiteral("#,##0.00");  // sMascaraValor

    // Reopens the lines of the header's current document.
    void StartTabela();
    int contagem() const;

    // "Incluir (1)": a line being edited is saved first, then a new line is
    // inserted; the model's limits warn, and the product search opens.
    void Incluir();
    // RxDBLookupCombo11Change: the line takes the product.
    void ProdutoEscolhido(int idProduto);
    // SugerePrecoItem: the unit price of the operation type's price kind.
    void SugerePrecoItem();
    // Leaving the quantity or unit price: the total is quantity x unit price
    // rounded half up to two decimals.
    void RecalculaTotal();
    // "Salvar (1)". Refusals abort with their message and leave the line in
    // edit; a cancelled conference deletes the line being saved.
    void Salvar();
    // "Excluir (1)". A failure rolls back and keeps the line.
    void Excluir();
    // GuardaAgrupamentoItem: the grouping of the current line, or the first
    // grouping when the document has no lines.
    void GuardaAgrupamentoItem();

    bool emEdicao() const;

    // The quick inclusion ("INCLUSÃO RÁPIDA"): the product of the scanned
    // or typed code gets a new line of the quantity, or the first line that
    // already has it is topped up; the line is saved. A blank quantity
    // counts 1. An unknown code is refused with "Produto não Cadastrado !".
    void InclusaoRapida(const QString& codigo, const QString& quantidade);
    // Leaving the quantity (DBEdit16Exit): limit and sign checks, the
    // quantity per kit, the price by quantity (kind 8) unless fixed, the
    // total. A refusal aborts with focus back on the quantity.
    void SaidaQuantidade();
    // Leaving the total (DBEdit32Exit): a total that does not agree with
    // the line sets the unit price from it.
    void SaidaTotal();
    // Enter in a line editor (ConfirmaCampoItem): the exit rule of the
    // field, then the line saved while it is being edited.
    void ConfirmaCampoItem(const QString& campo);
    // "Pesquisar Produto (Alt + P)": a pending line with a product is saved,
    // one without is cancelled; refused outside ABERTO and EM EDIÇÃO; the
    // product search opens with the operation type's "available for sale /
    // for purchase" flags, and the chosen product fills the current line
    // (a document without lines gets its first one). Nothing while the
    // header has no key.
    void PesquisaProduto();
    // "Excluir todos os produtos": a pending line saved first; refused
    // outside ABERTO and EM EDIÇÃO, without lines, and while a product has
    // expenses on the document; after the confirmation all lines go at once.
    void ExcluirTodos();
    // The situation (ID_ST_NF) of the header's document.
    int situacao() const;

    // GuardaDadosKit: the context of the current line for the next one.
    void GuardaDadosKit() { GuardaAgrupamentoItem(); }
    // The line after the current one (the one before, from the last) is
    // remembered in Kit.idItem.
    void GuardaItemVizinho();
    // The lines on Kit.idItem (nothing when no line has it).
    void ReposicionaItem();
    // The largest line key of the document.
    static int RetornaMaiorIdItem(int idNfComercio);  // RetornaUltimoItem
    // The number of a new line: one past the document's largest stored.
    static int ProximoNumeroItem(int idNfComercio);
    // After another window changed lines: reopened on Kit.idItem, which is
    // then cleared. Nothing when Kit.idItem is 0.
    void AtualizaGrid();

private:
    platform::db::DataSet& linhas() const;
    int documento() const;
    void posicionaEm(int idItem);
    void lembraVizinho();

    TdmProdutos& dm_;
    TelaItensOperacao& tela_;
};

}  // namespace commercial
