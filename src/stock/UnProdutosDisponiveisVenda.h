#pragma once

#include "platform/core/Decimal.h"
#include "platform/workbook/SheetPlan.h"

#include <QList>
#include <QString>

#include <functional>

namespace platform::db {
class Transaction;
}

// "Estoque Contábil Disponível para Venda": the products for sale with their
// book stock today (all companies), the pending exits and entries, what is
// available and the forecast stock, by type and group.
namespace stock {

struct ParametrosDisponiveisVenda {
    int tipoProduto = 0;
    int grupoProduto = 0;
    bool ordemCodigo = false;
    bool incluirSemMovimento = false;  // also products without stock nor pending movement
};

struct LinhaDisponivelVenda {
    int idProduto = 0;
    QString codigo, nome, unidade, local, tipo, grupo, sgGrupo, fabricante, atividade, centroCusto;
    QString outros[8];
    platform::Decimal estoque, saidaPendente, entradaPendente;
    platform::Decimal disponivel;  // stock - pending exits, never below 0
    platform::Decimal previsto;    // stock - pending exits + pending entries
};

QList<LinhaDisponivelVenda> ProdutosDisponiveisVenda(const ParametrosDisponiveisVenda& p, platform::db::Transaction& tr);
// The daily rows brought up to today first, then the rows.
QList<LinhaDisponivelVenda> ProdutosDisponiveisVendaAtualizado(const ParametrosDisponiveisVenda& p);

// The workbook's sheet: texts for the classification and codes, numbers for
// the quantities; "Reservado" and "Estoque" only with `reservado`,
// "Entrada Prevista" and "Estoque Previsto" only with `previsto`.
// `passo` is called once a product, before its row is written.
platform::workbook::SheetPlan PlanilhaDisponiveisVenda(const QList<LinhaDisponivelVenda>& linhas, bool reservado, bool previsto,
                                                       const QString& mascaraQuantidade, const std::function<void()>& passo = {});

}  // namespace stock
