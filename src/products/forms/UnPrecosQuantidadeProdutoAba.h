#pragma once

#include "platform/db/DataSet.h"

#include <QPointer>
#include <QWidget>

class QPushButton;
class QTableView;

namespace platform::ui {
class DataSetModel;
}

// The prices by minimum quantity of one product, as the price tab of the
// product register lists them: quantity, unit price (value mask), discount,
// markup and the online-store flag, by quantity. "Incluir (1)", "Alterar
// (1)" and a double click open the dialog TfrmPrecoProQuantidade on the
// product (a new row, the row in edit, the row shown); "Excluir (1)" asks
// and deletes. The register waits, disabled, while the dialog is open, and
// the list is read again when it closes. Rows left with nothing filled are
// removed whenever the list is read.
class TfraPrecosQuantidadeProduto : public QWidget {
    Q_OBJECT
public:
    explicit TfraPrecosQuantidadeProduto(QWidget* parent = nullptr);
    ~TfraPrecosQuantidadeProduto() override;

    // The product listed (0: none).
    void mostraProduto(int idProduto);
    // Read-only: the list only shows, its buttons are off.
    void setSomenteLeitura(bool somenteLeitura);
    // Reads the list again.
    void PopulaGridPrecoQtd();

    int produto() const { return idProduto_; }
    platform::db::DataSet& lista() { return lista_; }

    QTableView* DBGridPrecoQtd = nullptr;
    QPushButton* btnIncluirPrecoQtd = nullptr;   // "Incluir (1)"
    QPushButton* btnAlterarPrecoQtd = nullptr;   // "Alterar (1)"
    QPushButton* btnExcluirPrecoQtd = nullptr;   // "Excluir (1)"

    void btnIncluirPrecoQtdClick();
    void btnAlterarPrecoQtdClick();
    void btnExcluirPrecoQtdClick();
    void DBGridPrecoQtdDblClick();
    // The open dialog, if any.
    QWidget* dialogo() const { return dialogo_; }

private:
    QWidget* abreDialogo(int idLinha);
    int linhaAtual() const;
    void atualizaBotoes();

    platform::db::DataSet lista_;
    platform::db::DataSource* fonte_ = nullptr;
    platform::ui::DataSetModel* modelo_ = nullptr;
    int idProduto_ = 0;
    bool somenteLeitura_ = false;
    bool declarado_ = false;
    QPointer<QWidget> dialogo_;
};
