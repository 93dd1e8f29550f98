#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Connection.h"

#include <QDate>
#include <QStringList>
#include <functional>

// The period tools over the commercial operations' commissions:
// - the parameter update copies each seller's commission settings from the
//   people register into the operations of a period (and, for the types
//   that take them from the payment-condition or manufacturer tables, the
//   percentages);
// - the recalculation works out again the result of the sale on which a
//   commission of kind 5 is paid.
// Each run is one unit of work on a transaction of its own: committed at
// its end, or nothing of it. Operations whose commission was paid
// (id_comissao_gerada set) are left as they are.

namespace finance {

enum class DataAvaliadaComissao { Pedido, NotaFiscal };

struct ParametrosAtualizaComissao {
    QDate inicial, final;
    DataAvaliadaComissao data = DataAvaliadaComissao::NotaFiscal;
    int idVendedor = 0;    // 0: every seller
    bool alterar = false;  // rewrite documents whose percentage is already set
};

struct ResultadoAtualizaComissao {
    int documentos = 0;   // documents of the period (not paid)
    int atualizados = 0;  // documents rewritten
    QStringList avisos;   // items without a payment-condition percentage
};

// Called after each document: done, of how many.
using ProgressoAtualizaComissao = std::function<void(int feitos, int total)>;

// Refuses "Data inicial inválida" / "Data Final inválida" before anything.
ResultadoAtualizaComissao AtualizaParametrosComissao(platform::db::Database& database, const ParametrosAtualizaComissao& p,
                                                     const ProgressoAtualizaComissao& progresso = {});

// The payment-condition percentages of one document's items (kind 4), on
// the caller's unit of work; the items without one are told in `avisos`.
void DefineComissaoPlanoPagto(platform::db::Transaction& tr, int idNfComercio, QStringList& avisos);

// The manufacturer-table percentages of one document's persons (kind 6),
// each divided by the number of persons with one, on the caller's unit.
void AtualizaComissaoFabricante(platform::db::Transaction& tr, int idNfComercio);

struct ParametrosRecalculaComissao {
    QDate inicial, final;
    DataAvaliadaComissao data = DataAvaliadaComissao::NotaFiscal;
    int idEmpresa = 0;  // 0: every own company
};

// The number of documents updated.
int RecalculaValoresComissao(platform::db::Database& database, const ParametrosRecalculaComissao& p,
                             const ProgressoAtualizaComissao& progresso = {});

// The net products value of a document: products less discount less the
// freight included in the item prices.
platform::Decimal CalculaValorLiquidoProdutos(platform::db::Transaction& tr, int idNfComercio);

}  // namespace finance
