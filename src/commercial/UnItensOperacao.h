#pragma once

#include "data/UnDmProdutos.h"
#include "platform/core/Decimal.h"

#include <QString>
#include <functional>

// The item lines of a commercial operation (tab "2.Produtos" of the
// operation form) without widgets: what choosing a product fills in, the
// proposed price, the checks and the save of one line, its delete, and the
// grouping proposed for the next line. Lines live in dmProdutos'
// IBQ_NF_Comercio_Item for the header's current row; each save or delete is
// posted, applied and committed retaining at once, independently of the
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

// The decimals of a numeric display mask ("#,##0.00" has 2; none: 0).
int CasasDecimaisMascara(const QString& mascara);

// The unit price that makes up a typed total: total / quantity rounded
// half up, exactly, to the decimals of the value mask.
platform::Decimal UnitarioPeloTotal(platform::Decimal total, platform::Decimal quantidade, const QString& mascaraValor);

// The largest total a line may carry.
inline constexpr platform::Decimal kLimiteTotalItem = platform::Decimal::fromUnits(1'000'000'000LL * 10000);

// The stock of the product in the company from the lines of documents that
// move stock (types 1 and 2), leaving out the line given.
platform::Decimal EstoqueAtualProduto(int idEmpresa, int idProduto, int idNfComercioItem);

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
    // "Excluir (1)". A failure rolls back (retaining) and keeps the line.
    void Excluir();
    // GuardaAgrupamentoItem: the grouping of the current line, or the first
    // grouping when the document has no lines.
    void GuardaAgrupamentoItem();

    bool emEdicao() const;

private:
    platform::db::DataSet& linhas() const;
    int documento() const;
    void posicionaEm(int idItem);
    void lembraVizinho();

    TdmProdutos& dm_;
    TelaItensOperacao& tela_;
};

}  // namespace commercial
