#pragma once

#include "commercial/UnAcessoDados.h"
#include "platform/core/Decimal.h"

#include <QDate>
#include <QString>
#include <functional>
#include <vector>

namespace platform::db {
class Transaction;
}

// Documents made from another one: the return of a shipment ("Gerar Retorno
// de Remessa" of the per-document actions: what a trip neither returned nor
// sold), the raw-material write-off ("Baixar Estoque de Matéria-Prima": the
// compositions of the document's products, with losses when the type asks)
// and the return of what is left of a remittance ("Geração do Retorno da
// Remessa": remitted minus sold under the same "Nosso Pedido"). Each
// generation is one unit of work on a transaction of its own: the new
// document, its lines, the origin's marks and the event rows commit
// together. Keys come from the generators.

namespace commercial {

// --- return of a shipment ---

struct RetornoRemessaValidado {
    int idNatDup = 0;      // FIdNatOperDup: the return's type
    int idTpMovEst = 0;    // FIdTipoMovEst: its stock movement kind
    int idViagem = 0;      // the shipment's trip event; 0 when none
};
// The checks in their order, each a warning and the silent abort; a
// shipment without trip event is told its return is whole and goes on.
RetornoRemessaValidado VerificaRetornoRemessa(platform::db::Transaction& tr, int idNfComercio);
// The return (status 1, dated `hoje`); returns its id. `passo` is told after
// each copied item.
int GeraRetornoRemessa(int idNfComercio, const RetornoRemessaValidado& v, int usuario, const QDate& hoje,
                       const std::function<void()>& passo = {});
int GeraRetornoRemessa(platform::db::Transaction& tr, int idNfComercio, const RetornoRemessaValidado& v, int usuario,
                       const QDate& hoje, const std::function<void()>& passo = {});
// What is still to return of a product on the trip: shipped minus returned
// (but the item given) minus sold, over printed or archived operations.
platform::Decimal CalculaQtdeRetorno(platform::db::Transaction& tr, int idViagem, int idProduto, int idItemExcluido);

// --- raw-material write-off ---

struct LinhaBaixaMateriaPrima {
    int idItemOrigem = 0;
    int idProduto = 0;
    platform::Decimal quantidade;  // four places
    QString controlaEstoque;
    QString codigo;
    QString descricao;
    QString tipo;  // "M" raw material, "I" input
};
// The checks: printed or archived, a duplication type; warnings and abort.
void ValidaBaixaMateriaPrima(platform::db::Transaction& tr, int idNfComercio);
// The raw materials and inputs of the document's products, the losses
// applied when the type's st_incluir_perda_duplica is "S". `produto` is told
// the code of each product expanded.
std::vector<LinhaBaixaMateriaPrima> CarregaComposicaoItens(platform::db::Transaction& tr, int idNfComercio,
                                                          const std::function<void(const QString&)>& produto = {});
// The write-off document (status 1, the origin's dates, the duplication
// type) with the lines above 0; returns its id.
int GeraDocumentoBaixaMateriaPrima(platform::db::Transaction& tr, int idNfComercio,
                                   const std::vector<LinhaBaixaMateriaPrima>& linhas);
// Checks, list and document in one unit of work.
int BaixaEstoqueMateriaPrima(int idNfComercio, const std::function<void(const QString&)>& produto = {});

// --- return of a remittance ---

struct PedidoRetornoRemessa {
    int idEmpresa = 0;
    QString numero;  // typed: digits
    QString serie;
    QDate data;
    int idNatRetorno = 0;
    int usuario = 0;
};
// The form's lists: the firm's companies, the entry operation types
// (stock kind 1), and the default company of the parameters (0 when none).
OpcoesLista EmpresasRetorno(platform::db::Transaction& tr);
OpcoesLista NaturezasEntradaRetorno(platform::db::Transaction& tr);
int EmpresaPadraoRetorno(platform::db::Transaction& tr);
// The return; returns its id. Refuses an invalid number, a remittance not
// found, one without "Nosso Pedido" and one whose return was made.
int GeraRetornoNossoPedido(const PedidoRetornoRemessa& pedido);
int GeraRetornoNossoPedido(platform::db::Transaction& tr, const PedidoRetornoRemessa& pedido);

}  // namespace commercial
