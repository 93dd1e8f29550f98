#pragma once

#include "platform/core/Decimal.h"
#include "platform/db/Sql.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// "Relatório de Faturamento das Vendas" (the receivable installments of the
// sales issued in a period, the returned sales and the net sales) and
// "Relatório dos Conhecimentos de Transporte" (the period's transport
// documents with the destination city and the freight).
namespace reports::faturamento {

struct FiltroFaturamento {
    QDate inicial, final;
    std::optional<int> empresa, representante, cliente, conta, tipoProduto;
    // The login: his operation types and, when restricted, his seller.
    int codusuario = 0;
    int vendedorRestrito = 0;
};

// One installment of a printed or archived sale that has items.
struct ParcelaFaturamento {
    int idNfComercio = 0;
    QDate emissao;
    QString serie, cliente, noDocumento;
    int numero = 0;
    platform::Decimal valor;
    QDate vencimento;
    bool devolvido = false;
};

// Every installment once, by issue date, series, number and document, then
// due date. The product type asks for an item of that type.
std::vector<ParcelaFaturamento> LeFaturamentoVendas(platform::db::Transaction& tr, const FiltroFaturamento& f);

// The sum of the document totals of the returned sales that match the same
// filters, each operation once.
platform::Decimal TotalVendasDevolvidas(platform::db::Transaction& tr, const FiltroFaturamento& f);

struct FiltroTransporte {
    QDate inicial, final;
    std::optional<int> transportadora;
};

struct LinhaTransporte {
    QDate emissao;
    QString cliente, motorista, cidade, uf;
    platform::Decimal valorServico;
    int noCt = 0;
    bool temNumero = false;
};

// The transport documents issued in the period (of the carrier, when one is
// chosen), by issue date; the city and state of the recipient's delivery
// address (its first one), empty when he has none.
std::vector<LinhaTransporte> LeConhecimentosTransporte(platform::db::Transaction& tr, const FiltroTransporte& f);

}  // namespace reports::faturamento
