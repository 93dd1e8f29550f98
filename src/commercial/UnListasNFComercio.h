#pragma once

#include "commercial/UnAcessoDados.h"

#include <QString>
#include <optional>

// What the commercial operation screen reads to fill its lists and labels:
// each routine reads on the transaction it is given (the screen passes the
// forms' transaction, so a row it has just applied shows).
namespace commercial {

// The operation types the user reaches (the per-user table filled at
// login): by internal name, or as "code - name" by code.
OpcoesLista NaturezasDoUsuario(platform::db::Transaction& tr, int idUsuario, bool porCodigo);
// The lists read whole, without a parameter.
enum class ListaOperacao {
    TiposMovimentoEstoque,
    Empresas,
    // People a document may be addressed to: clients, suppliers and anyone
    // who is not an employee.
    Destinatarios,
    SituacoesDocumento,
    Vendedores,
    Contas,
    PlanosPagamento,
    TiposPagamento,
    // Products of a type marked as equipment, by name.
    Equipamentos,
    // The same products by their internal code, and those with a maker's
    // code by that code.
    EquipamentosPorCodigo,
    EquipamentosPorCodigoFabricante,
    // Employees, who quote and repair on a service order.
    Tecnicos,
    // Kinds of service of a service order (fix_tp_operacao).
    TiposOperacaoTecnica,
    // How the request came (fix_solicitacao).
    ModosSolicitacao,
    // The freight types (fix_tp_frete), by their code.
    TiposFrete,
};
OpcoesLista LeLista(platform::db::Transaction& tr, ListaOperacao lista);
// Carriers and others, and the document's own carrier whatever it is.
OpcoesLista Transportadores(platform::db::Transaction& tr, int idNfComercio);
// The products the operation type and the user may use (FiltraProdutosNatureza;
// without a type, every product) whose name starts with `nome`, capitals or
// not: the first `limite` by name, read through the name's index, so that
// the line's product list reads a page of the register as the name is
// typed, however many products the firm has.
OpcoesLista ProdutosDaNatureza(platform::db::Transaction& tr, int idNatOperacao, int idUsuario, const QString& nome,
                               int limite);
// The products of the document's lines, by name: the ones its lines show.
OpcoesLista ProdutosDasLinhas(platform::db::Transaction& tr, int idNfComercio);

// The captions the firm gives the requester and the request mode
// (DS_SOLICITANTE, DS_MODO_SOLICITACAO of the parameters); empty when unset.
struct LegendasSolicitacao {
    QString solicitante;
    QString modo;
};
LegendasSolicitacao LeLegendasSolicitacao(platform::db::Transaction& tr);

// The parameter that asks before saving on close ("S"), empty without one.
QString ConfirmaSairParametro(platform::db::Transaction& tr);
// The name of a document situation; empty when there is none.
QString NomeSituacaoDocumento(platform::db::Transaction& tr, int idStNf);
// The search name of a person; empty when there is none.
QString NomePesquisaPessoa(platform::db::Transaction& tr, int idPessoa);
// The product's name; empty when there is none.
QString NomeProduto(platform::db::Transaction& tr, int idProduto);
// The product's unit; nothing when the product does not exist.
std::optional<QString> UnidadeProduto(platform::db::Transaction& tr, int idProduto);
// The payment plan stored on the document (0 when none).
int PlanoPagamentoGravado(platform::db::Transaction& tr, int idNfComercio);

// What the operation type says of printing, for the situation buttons.
struct ImpressaoNatureza {
    bool imprimeNota = false;        // ST_IMPRIME_NOTA = "S"
    bool temModeloAuxiliar = false;  // ID_MODELO_DOC_AUX not zero
    bool alterarDocumento = true;    // ST_ALTERAR_DOCUMENTO is not "N"
};
// Nothing when the type does not exist.
std::optional<ImpressaoNatureza> LeImpressaoNatureza(platform::db::Transaction& tr, int idNatOperacao);

// The statement the screen's document dataset is left with when it closes.
QString SqlDocumentosComerciais();

}  // namespace commercial
