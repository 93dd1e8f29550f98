#pragma once

#include "platform/core/Decimal.h"
#include "stock/UnPosicaoEstoque.h"

#include <QDate>
#include <QList>
#include <QString>

namespace platform::db {
class Transaction;
}

// "Relatório de Movimentos no Estoque": the product items of the operations
// that move the stock (types 1 and 2) in a period, by operation class.
namespace stock {

enum class PrecoMovimento { Informado = 0, CustoReal, Ajustado };
const QStringList& PrecosMovimento();

struct ParametrosMovimentosEstoque {
    QDate inicial, final;
    int empresa = 0;
    int classeOperacao = 0;
    bool entrada = true, saida = true;
    PrecoMovimento preco = PrecoMovimento::Informado;
};

struct LinhaMovimentoEstoque {
    int idClasse = 0;
    QString classe;
    QDate emissao;
    QString serie, documento, operacao, pessoa, vendedor, codigoProduto, produto, situacao;
    platform::Decimal quantidade, unitario, total;  // the unit price and line total of the price option
    platform::Decimal totalAjustado;                // what the class and overall totals add
};

// "Entrada", "Saída" or "Entrada e Saída".
QString TextoTipoMovimento(const ParametrosMovimentosEstoque& p);

// The rows, by class, date, series, number and product code. A zero
// quantity gives unit prices of 0 rather than a division by it. Refuses
// (message) a choice without movement type.
QList<LinhaMovimentoEstoque> MovimentosEstoque(const ParametrosMovimentosEstoque& p, platform::db::Transaction& tr);
QList<LinhaMovimentoEstoque> MovimentosEstoque(const ParametrosMovimentosEstoque& p);

QList<ItemLista> ListaClassesOperacao();

}  // namespace stock
