#pragma once

#include "imports/UnQuadroImportacao.h"

#include <QHash>
#include <QPair>

// "Importar Produtos das Operações Comerciais": one item a row of the first
// sheet from row 1 (the items workbook of the daily export), attached to
// the operation whose outside id is column 1 (kept by the operation
// import). A product code not registered creates the product with the
// row's name and code (unit "UN"). Amounts and taxes copied; the item total
// is quantity × unit price at the column's two decimals. Each row one unit
// of work on the import's own transaction.

namespace imports {

class ImportaItensOperacao {
public:
    // Sheet "Movimento Financeiro", headings "Código do Produto" and
    // "Numero Documento" (columns 2 and 1), stop column 1, first row 1.
    ConfiguracaoQuadro configuracao();
    void ImportaLinha(QuadroImportacao& q, platform::db::Transaction& tr);
    static QString ValidaLayout(const PlanilhaQuadro& p);

    // The tax situation: the origin one digit wide, the ICMS code two
    // (zeros on the left, the last characters of a longer text).
    static QString SituacaoTributaria(const QString& origem, const QString& tributacao);

private:
    QHash<QString, QPair<int, QString>> produtos_;  // code in capitals -> key, name
};

QString MensagemContagemItens(int lidos, int gravados);

ResultadoQuadro ImportaPlanilhaItensOperacao(const QString& arquivo, platform::db::Database& banco,
                                             const QuadroImportacao::Progresso& progresso = {});

}  // namespace imports
