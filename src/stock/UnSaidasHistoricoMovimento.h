#pragma once

#include "platform/workbook/SheetPlan.h"

#include <functional>
#include "stock/UnConsultarHistoricoMovimento.h"

#include <QList>
#include <QString>

// The history inquiry's outputs: the summary by operation class of the
// printed list and the workbooks of the product and document tabs, all
// made from the rows the inquiry's last searches returned (its filters,
// seller restriction and price visibility included).
namespace stock {

// One operation class of the printed summary.
struct LinhaClasseHistorico {
    QString classe;  // "<Não Informada>" for items without one
    qint64 operacoes = 0;
    Decimal quantidade, valor;
    bool valorVisivel = true;  // false when a price of the class is barred to the user
};
struct ResumoClassesHistorico {
    QList<LinhaClasseHistorico> linhas;  // by class
    qint64 operacoes = 0;
    Decimal quantidade, valor;
    bool valorVisivel = true;
};
// The product items by operation class: items, quantity and stored total
// (VL_TOTAL as the search returned it, 0 where barred).
ResumoClassesHistorico ResumoClasses(const TabelaHistorico& itens);

// "Gerar planilha do histórico de produtos": one row per item from row 2,
// titles in bold on row 1; dates as dates, quantities and prices as numbers
// (`mascaraQuantidade` the system's quantity display mask), codes, terms
// and phases as texts.
// `passo` is told of each row (its number from 1, and the count) before the
// row is written.
using PassoPlanilhaHistorico = std::function<void(int linha, int total)>;
platform::workbook::SheetPlan PlanilhaHistoricoProdutos(const TabelaHistorico& itens, const QString& mascaraQuantidade,
                                                        const PassoPlanilhaHistorico& passo = {});
// "Gerar planilha do histórico de documentos".
platform::workbook::SheetPlan PlanilhaHistoricoDocumentos(const TabelaHistorico& documentos,
                                                          const PassoPlanilhaHistorico& passo = {});

// The names of the two workbooks in the "Excel" folder.
QString NomePlanilhaHistoricoProdutos();
QString NomePlanilhaHistoricoDocumentos();

// Writes the sheet at `caminho`, replacing a file of that name.
void GravaPlanilhaHistorico(const platform::workbook::SheetPlan& plano, const QString& caminho);

}  // namespace stock
