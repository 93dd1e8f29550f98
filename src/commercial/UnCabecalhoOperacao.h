#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/DataSet.h"

#include <QDate>
#include <QString>
#include <optional>
#include <utility>

// The header of a commercial operation: how the operation type shapes the
// form, and what choosing the operation type, the recipient/sender and the
// carrier write into the header row (dmProdutos' IBQ_NF_Comercio). No
// widgets here: the screen reads the answers and moves its controls.
//
// Keys read from the header or the registers go into SQL as digits; every
// statement runs on the forms' transaction, so rows the form applied but
// has not committed yet are seen.

namespace commercial {

// The columns of an operation type that shape the form.
struct NaturezaTela {
    bool encontrada = false;
    int idTpMovEstoque = 0;
    QString dsSerieNf;
    QString stImprimeNota;
    QString stFinanceiro;
    QString stAlterarComissao;
    QString txMsgFisco;
    QString stComissao;
    int idModeloDup = 0;
    int idModeloEtiquetaEmb = 0;
    QString stAlterarDocumento;
    QString ctFrete;
    QString stAlterarImpostos;
    QString stCalcularImpostos;
    int idSugerirComissao = 0;
    int idOpcaoAcao = 0;
    QString stAtualizaEstoqueArmazenagem;
    QString stSomarIcms;
    QString stEditarSerieNumero;
};

// The operation type's row; `encontrada` false (everything empty) for 0 or
// a key without a row.
NaturezaTela LeNaturezaTela(int idNatOperacao);

// The captions that follow the direction of the stock movement.
struct RotulosMovimento {
    QString vendedor;            // the seller label
    QString referencia;          // "Ref. Fornec." / "Ref. Cliente"
    QString data;                // "Entrada" / "Saída"
    QString parte;               // "Remetente" / "Destinatário"
    QString hintIncluirVendedor;
    QString hintConsultarVendedor;
};

// The captions of a stock movement type: entries (1, 3, 5) speak of the
// buyer and the sender, exits (2, 4, 6) of the seller (its category name
// given) and the recipient; nothing for any other value (the captions stay).
std::optional<RotulosMovimento> RotulosTipoMovimento(int idTpMovEstoque, const QString& nomeCategoriaVendedor);

// What the form does with an operation type in a situation.
struct AdaptacaoNatureza {
    std::optional<RotulosMovimento> rotulos;
    QString sLancarNF;
    QString sLancarDuplicata;
    QString sTXTNatureza;
    QString sCalcularImpostos;
    QString sAlterarImpostos;
    QString sSomarICMSTotalDocumento;
    bool impostosItemSomenteLeitura = true;  // CST, CSOSN, IPI rate and value, ICMS rate of the item
    bool totaisEditaveis = false;            // the header totals (ConfiguraEdicaoTotais)
    bool mostraCancelarPendencia = false;    // "Cancelar E/S Pendente" shown
    bool habilitaCriarPendencia = false;     // "Criar E/S Pendente" enabled
    std::optional<bool> canalPesquisa;       // the market-research lookup (situations 1 and 6 only)
    bool serieNumeroSomenteLeitura = false;
    bool comissaoItemEditavel = false;
    bool detalhesHabilitados = false;        // Incluir/Salvar/Excluir of the detail lines, where allowed
    bool duplicatas = false;                 // where allowed
    bool sugerirComissao = false;            // where allowed
    // Where the item's commission comes from under the type: a few words
    // beside the item's "% Comissão" and the whole sentence as its tip.
    QString origemComissaoItem, origemComissaoItemDica;
    bool abrir = false;
    bool armazenagem = false;                // where allowed
    std::optional<bool> valorFrete;          // nothing: the freight edit stays as it was
};

// "Fixar valor do frete" clicked (DBCheckBox20Click): whether the header's
// freight edit is enabled. Kept freight is typed by hand; otherwise the
// operation type's freight category decides: "C" and "P" lock it, "I"
// opens it, and any other leaves the edit as it is (nothing).
std::optional<bool> HabilitaEditFrete(bool manterFrete, const QString& ctFrete);

// Where the commission of an item comes from under a type that calculates
// commission (stComissao) and suggests it by the kind given (the type's
// "Sugerir Comissão"): {the few words, the sentence naming the register and
// the field where the rate is typed}.
std::pair<QString, QString> OrigemComissaoItem(const QString& stComissao, int idSugerirComissao);

// ConfiguraTelaNatureza's decisions for a type shown in the lookup, a
// document situation and the document's "keep freight" mark.
AdaptacaoNatureza AdaptaNatureza(const NaturezaTela& natureza, int idStNf, bool manterFrete,
                                 const QString& nomeCategoriaVendedor);

// What changing the operation type leaves for the form.
struct ResultadoNatureza {
    int idNatOperacaoControle = 0;  // it_iID_NAT_OPERACAO_CONTROLE_ALTERACAO: the stored type of a header being edited
    int idTpMovEstoqueControle = 0; // it_iID_TP_MOV_ESTOQUE_CONTROLE_ALTERACAO
    QString cfop;
    QString stfinanceiro;
    QString stcomissao;
    bool mostrarLimiteCredito = false;  // ST_MOSTRAR_LIMITE_CRED_DISP = "S"
};

// The header (being edited or inserted) after the user chose another
// operation type (the value already in ID_NAT_OPERACAO): a new header, or
// one without a stock movement type, takes the type's; the print and fiscal models and
// the two print options always follow the type; empty observations, brand
// and species and a missing freight type take the type's defaults (the
// freight type, when the type has none, the parameters'). The form shows
// the credit-limit window when the answer asks for it.
// `idNatAnterior`: on a new header, the type it had before this change; what
// that type suggested and the header still holds (freight type, brand,
// species, observations) gives way to what the new type suggests.
ResultadoNatureza AlteraNatureza(platform::db::DataSet& nf, int idNatAnterior = 0);

// What choosing the recipient/sender left for the form to do.
struct ResultadoDestinatario {
    bool padroesEncontrados = false;
    int naturezaEscolhida = 0;     // the operation type filled from the defaults (0: none)
    bool transportadoraMudou = false;
    bool vendedorMudou = false;
    bool sugerirServico = false;   // suggest, save and calculate the person's services
};

// The header after the user chose the recipient/sender (the value already
// in ID_DESTINATARIO_REMETENTE); the header is put in edit when browsing.
// Contact and fax from the person's contacts; the credit notices (blocked,
// then restricted, then the balance) through the message gate; the
// person's and the system's defaults only where the header is still empty,
// except the seller, which the person's always replaces; the series of a
// type filled here; billing and delivery addresses. A carrier filled here
// runs AlteraTransportadora.
ResultadoDestinatario AlteraDestinatario(platform::db::DataSet& nf);

// The header after the carrier changed: a header without freight type
// takes the carrier's when not 0; the plate and its state always take the
// carrier's, empty ones included. Nothing for no carrier.
void AlteraTransportadora(platform::db::DataSet& nf);

// The announcement of the client's balance of credit payments at the
// company (every own company when 0): the credit it may use, or the
// negative balance it must settle; nothing at zero.
void AvisaSaldoCreditoCliente(int idPessoa, int idEmpresa);
// The text of that announcement; empty at zero.
QString TextoSaldoCreditoCliente(platform::Decimal saldo);

// The state of a city of the recipient's billing address, for the address
// check of the calculation. A header without recipient/sender, or no city
// or an unknown one, shows its error (the first line `erroPadrao`) and
// aborts; for the city `sRetorno` becomes "Erro" first.
QString RetornaUFCidadeFaturamento(const platform::db::DataSet& nf, int idCidade, const QString& erroPadrao,
                                   QString* sRetorno = nullptr);

// --- document change -----------------------------------------------------------------------------

// The header's values the installment generator and the buttons read,
// taken whenever the form shows another document.
struct ValoresDocumento {
    int idParcCliente = 0;
    int idParcEmpresa = 0;
    int idNatOperacao = 0;
    // The values before an edit: only taken while the header is neither in
    // edit nor in insert.
    std::optional<int> idNatOperacaoControle;
    std::optional<int> idTpMovEstoqueControle;
    int idParcMotivoFinanc = 0;
    QString stfinanceiro;
    QString stcomissao;
    int iParcNoDoc = 0;
    QDate dParcDtEmissao;
    QString sStFreteParc;
    QString sStImpostosAntec;
    platform::Decimal cValorPrimeiraParc;
    int idParcFormaPagto = 0;
    int idParcContaCobranca = 0;
    QDate dDataPrimeiraParc;
    int idTpMovEstoque = 0;
    bool mostraCancelarPendencia = false;  // btnCancelarPendencia visible (3, 4)
    bool mostraCriarPendencia = false;     // btnCriarPendencia visible (5, 6)
};

// The values of the header's current row (all empty without one).
ValoresDocumento LeValoresDocumento(const platform::db::DataSet& nf);

// --- item price exit -----------------------------------------------------------------------------

// The controls the unit-price exit moves.
class TelaPrecoItem {
public:
    virtual ~TelaPrecoItem() = default;
    virtual void focaQuantidade() {}  // only when the quantity edit is enabled
    virtual void focaPreco() {}
};

// The check when the user leaves an item's unit price (the current row of
// the item dataset): a total above 1,000,000,000.00 is refused (warning,
// abort); an empty line is left alone (silent abort); a stale total is
// recalculated while the row is edited; a negative price or one above the
// product's positive maximum is told, and kept.
void SaidaPrecoUnitario(platform::db::DataSet& item, TelaPrecoItem& tela);

}  // namespace commercial
