#pragma once

#include "platform/core/Decimal.h"
#include "platform/workbook/SheetPlan.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QTime>

#include <functional>

// "Planilha de Ordens de Carregamento": the items of the loading orders
// issued in a period, one row each.
namespace commercial {

struct FiltroOrdensCarregamento {
    QDate inicial, final;
    int veiculo = 0, motorista = 0, produto = 0;  // 0: all
};

struct LinhaOrdemCarregamento {
    QDate emissao;
    QTime hora;
    QString numero, placa, motorista, documento, classe, produto, expedicao, responsavel;
    platform::Decimal quantidade, peso;  // peso: quantity x the product's gross weight
};

// By the order's issue date and number; cancelled orders have no items.
QList<LinhaOrdemCarregamento> LinhasOrdensCarregamento(const FiltroOrdensCarregamento& f);

// The sheet's name from the typed name: trimmed, the characters a sheet
// name cannot hold replaced, at most 31 characters.
QString NomeAbaPlanilha(const QString& nome);

// `passo` is called once a line, before its row is written.
platform::workbook::SheetPlan PlanilhaOrdensCarregamento(const QList<LinhaOrdemCarregamento>& linhas, const QString& mascaraQuantidade,
                                                         const std::function<void()>& passo = {});

struct OpcaoOrdemCarregamento {
    int id = 0;
    QString nome;
};
QList<OpcaoOrdemCarregamento> VeiculosOrdemCarregamento();
QList<OpcaoOrdemCarregamento> MotoristasOrdemCarregamento();

}  // namespace commercial
