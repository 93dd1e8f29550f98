#pragma once

#include <QAbstractItemModel>
#include <QHeaderView>
#include <QMap>
#include <QStringList>
#include <QTableView>

namespace testsupport {

// What a person reads on a grid: the titles of the shown columns from left
// to right (the header's visual order, not the model's) and, by title, the
// texts of one row's cells.
struct GradeVisual {
    QStringList titulos;
    QMap<QString, QString> celulas;
};

inline GradeVisual leGrade(const QTableView* grade, int linha)
{
    GradeVisual g;
    const QHeaderView* cabecalho = grade->horizontalHeader();
    const QAbstractItemModel* modelo = grade->model();
    for (int v = 0; v < cabecalho->count(); ++v) {
        const int coluna = cabecalho->logicalIndex(v);
        if (cabecalho->isSectionHidden(coluna))
            continue;
        const QString titulo = modelo->headerData(coluna, Qt::Horizontal, Qt::DisplayRole).toString();
        g.titulos << titulo;
        g.celulas.insert(titulo, modelo->index(linha, coluna).data(Qt::DisplayRole).toString());
    }
    return g;
}

}  // namespace testsupport
