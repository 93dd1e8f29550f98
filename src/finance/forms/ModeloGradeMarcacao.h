#pragma once

#include "finance/UnGestaoFinanceira.h"
#include "platform/db/MemoryTable.h"

#include <QAbstractTableModel>
#include <vector>

namespace finance::forms {

// A grid's view of a work table with marks ("Gestão Financeira", the batch
// payoff): the columns given with their titles, dates "dd/mm/yyyy", money
// "#,##0.00", the `seleciona` field as a check box. The table's changes
// reach the view through its callbacks.
class ModeloGradeMarcacao : public QAbstractTableModel {
public:
    ModeloGradeMarcacao(platform::db::MemoryTable& tabela, const std::vector<ColunaGestao>& colunas, QObject* parent);
    ~ModeloGradeMarcacao() override;

    int rowCount(const QModelIndex& p = {}) const override;
    int columnCount(const QModelIndex& p = {}) const override;
    bool colunaMarca(int coluna) const;
    platform::db::FieldType tipo(int coluna) const;
    QVariant data(const QModelIndex& i, int role) const override;
    QVariant headerData(int s, Qt::Orientation o, int role) const override;

private:
    struct Coluna {
        int campo;
        QString titulo;
        platform::db::FieldType tipo;
    };
    platform::db::MemoryTable& tabela_;
    std::vector<Coluna> colunas_;
    int marca_ = -1;
};

}  // namespace finance::forms
