#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <QList>
#include <QString>
#include <functional>

namespace platform::db {
class Database;
}

// "Ratear Despesas Indiretas da Importação": one indirect expense of an
// import spread over the stock-entry documents of its declaration (DI or
// DUIMP) in proportion to their totals, the real cost of their items
// recomputed so that the products' average cost follows.
namespace commercial {

struct DocumentoDI {
    int id = 0;
    QString empresa, operacao, fornecedor, situacao;
    int numero = 0;  // nr_nota_fiscal (0: none)
    QDate emissao;
    platform::Decimal valor, percentual;
};

struct PesquisaDI {
    QList<DocumentoDI> documentos;  // newest issue first
    platform::Decimal total;        // the sum of their totals
};

// The stock entries (id_tp_mov_estoque 1) with a positive total whose
// declaration number is the one given (trimmed), each with its share of
// the total.
PesquisaDI PesquisaDocumentosDI(platform::db::Database& database, const QString& numero);

// The document's percentage of the declaration's total, rounded half up
// to two places (0 for a total of 0).
platform::Decimal PercentualDocumentoDI(platform::Decimal valorDocumento, platform::Decimal totalDI);
// The document's share of the expense: the expense times the percentage
// over 100, stored with two places. Each share is rounded by itself: what
// the rounding leaves over is charged to no document.
platform::Decimal ParcelaDespesaDI(platform::Decimal despesa, platform::Decimal percentual);

struct DespesaImportacao {
    QString descricao;    // up to 50 characters
    platform::Decimal valor;
    QDate data;
    QString comprovante;  // blank: none
};

// Adds one expense row per document (not included in the document's
// value, no product) and recomputes the real cost of every item of those
// documents, in one transaction; then folds their stock marks so the
// average cost takes the new costs. Running it again adds the expense
// again. `passo` is told after each document.
void RateiaDespesaImportacao(platform::db::Database& database, const PesquisaDI& pesquisa, const DespesaImportacao& despesa,
                             const std::function<void(int)>& passo = {});

}  // namespace commercial
