#pragma once

#include "platform/report/Report.h"
#include "platform/report/RowSource.h"
#include "products/UnExportarSelecao.h"

#include <QStringList>
#include <memory>

// The bar-code labels of the listed products on A4: two a page with the
// photo and a box for hand-written entries, ten a page (two columns) with
// the wholesale price, or five a page with the first eight prices by
// quantity. Every label carries the product's code in Code 128 and its
// photo when the product has one.
namespace products::forms {

enum class ModeloEtiqueta { ComFoto = 0, PrecoAtacado, PrecosQtde };
QStringList TextosModeloEtiqueta();

// A label report and the rows it prints.
struct RelatorioEtiquetas {
    platform::report::Report report;
    std::unique_ptr<platform::report::MemoryRowSource> linhas;
};

// The report of the labels in their order; the observation (at most 43
// characters) prints on the layouts with price and with quantity prices.
std::unique_ptr<RelatorioEtiquetas> MontaRelatorioEtiquetas(ModeloEtiqueta modelo, const QString& observacao,
                                                            const std::vector<products::EtiquetaProduto>& etiquetas);

}  // namespace products::forms
