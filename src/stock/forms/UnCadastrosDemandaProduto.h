#pragma once

#include "shell/forms/UnCadastroPadrao.h"

#include <QList>

class QComboBox;
class QLabel;
class QLineEdit;
class QTableView;

namespace platform::ui {
class FieldBinder;
}  // namespace platform::ui

// "Demandas de Produtos": the monthly demand history, read only.
class TfrmParConsultaHistoricoDemandaProduto : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmParConsultaHistoricoDemandaProduto(QWidget* parent = nullptr);

    QLabel* lblProduto = nullptr;
    QLineEdit *DBEditMes = nullptr, *DBEditAno = nullptr;
    QList<QLineEdit*> campos;      // A) to T), in order
    QList<QLabel*> unidades;       // the unit labels beside the quantities
    QTableView* DBGrid1 = nullptr;

    // The product's unit beside the quantities of the current row.
    void DBEdit13Change();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    platform::ui::FieldBinder* binder_ = nullptr;
    int produtoMostrado_ = -1;
};

// "Demandas Previstas de Produtos": the forecasts; only the quantity edits.
class TfrmConsultarDemandaPrevistaProduto : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmConsultarDemandaPrevistaProduto(QWidget* parent = nullptr);

    QLabel* lblProduto = nullptr;
    QLineEdit *DBEditMes = nullptr, *DBEditAno = nullptr, *DBEditQtde = nullptr;
    QLabel* lblUnidade = nullptr;
    QComboBox *cbMetodo = nullptr, *cbSituacao = nullptr;
    QTableView* DBGrid1 = nullptr;

    void DBEdit1Change();
    void HabilitaQtdeDemandaPrevista(bool habilita);

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void estado();
    platform::ui::FieldBinder* binder_ = nullptr;
};
