#pragma once

#include "platform/core/Decimal.h"
#include "platform/workbook/SheetPlan.h"
#include "stock/UnEstoquePrevistoFabricante.h"

#include <QDate>
#include <QList>
#include <QString>

// "Planilha do Estoque Previsto": for one manufacturer, the firm's own
// forecast of its products' stock on each date with pending movements.
namespace commercial {

// The manufacturers, as the forecast import lists them.
using stock::FabricantePrevisao;
using stock::ListaFabricantesPrevisao;

struct LinhaEstoquePrevisto {
    QString codigo;
    QDate data;
    platform::Decimal entrada, saida, estoque;
};

// Each product and expected date with something pending: the pending
// entries (kinds 3 and 5) and exits (4 and 6) of that date, and a running
// stock that starts from the product's stock (all companies) on its first
// listed date.
QList<LinhaEstoquePrevisto> LinhasEstoquePrevisto(int idFabrica);

// "Previsão do Estoque - <code>.xls" (xlsx content: the
// manufacturer's import downloads that name and reads the file by content).
QString NomePlanilhaEstoquePrevisto(const QString& codigoFabricante);

// Titles in bold; the date as a date cell; the quantities as the text the
// quantity mask gives (the layout the manufacturers' side reads).
platform::workbook::SheetPlan PlanilhaEstoquePrevisto(const QList<LinhaEstoquePrevisto>& linhas, const QString& mascaraQuantidade);

// The folder of the FTP files of the parameters (empty without one).
QString PastaArquivosFTP();

}  // namespace commercial
