#pragma once

#include "platform/core/Decimal.h"
#include "shell/forms/Capacidades.h"
#include "shell/forms/UnCadastroPadrao.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace platform::ui {
class FieldBinder;
}  // namespace platform::ui

// "Preço do Produto por Quantidade": one price by minimum quantity of a
// product over dmProdutos->IBQ_ProdutoPrecoQtd. The opener names the row in
// the main window's ProcuraRegistro ("ID_PRODUTO_PRECO_QTD,<key>", 0 for a
// new one) and the product in its mywhere (" and id_produto = <key>"), which
// every activation sets again. Leaving the unit price, the discount or the
// markup with a changed value recomputes the other two from the product's
// retail and base prices as they were when the dialog opened. Salvar and
// closing with a row still being changed save it as one unit of work.
class TfrmPrecoProQuantidade : public TfrmCadastroPadrao, public shell::SavesOwnRecord {
    Q_OBJECT
public:
    explicit TfrmPrecoProQuantidade(QWidget* parent = nullptr);
    ~TfrmPrecoProQuantidade() override;

    QLineEdit* edtQtdeMinima = nullptr;
    QLineEdit* edtPrecoUnitario = nullptr;
    QLineEdit* edtDesconto = nullptr;
    QLineEdit* edtMarkup = nullptr;
    QCheckBox* ckLojaVirtual = nullptr;
    QPushButton* btnSair = nullptr;  // "&Fechar"
    QTableView* DBGrid1 = nullptr;

    platform::Decimal PrecoVarejo;  // the product's retail price
    platform::Decimal PrecoCusto;   // the product's base price

    // The product whose rows the dialog edits; takes its prices.
    void defineProduto(int idProduto);
    int produto() const { return idProduto_; }

    // --- Salvar (shell::SavesOwnRecord) ------------------------------------------
    void salvaRegistro() override;

    void btnSairClick();

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;
    void FormKeyDown(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void campoMudou(int coluna);
    void guardaValores();

    platform::ui::FieldBinder* binder_ = nullptr;
    int idProduto_ = 0;
    bool recalculando_ = false;
    // The row's last known values: a field left unchanged recomputes nothing.
    platform::Decimal cValorUnitario;
    platform::Decimal cValorDesconto;
    double dValorMarkup = 0;  // a ratio, stored as double precision
};
