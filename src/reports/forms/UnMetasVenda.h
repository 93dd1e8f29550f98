#pragma once

#include "shell/forms/UnCadastroPadrao.h"
#include "shell/forms/UnParametroProcessamento.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableView;

namespace platform::ui {
class FieldBinder;
}  // namespace platform::ui

// "Metas de Venda": the target value and units of each seller per month
// (dmProdutos->IBQ_MetaVenda), beside them the results obtained and their
// evaluation, which the database computes and "Recalcular Valores" shows.
class TfrmConsultarMetasVenda : public TfrmCadastroPadrao {
    Q_OBJECT
public:
    explicit TfrmConsultarMetasVenda(QWidget* parent = nullptr);

    QComboBox* lkVendedor = nullptr;
    QLineEdit *edtMes = nullptr, *edtAno = nullptr;
    QLineEdit *edtMetaVenda = nullptr, *edtMetaUnidade = nullptr, *edtMetaPreco = nullptr;
    QLineEdit *edtObtidoVenda = nullptr, *edtObtidaUnidade = nullptr, *edtObtidoPreco = nullptr;
    QLineEdit *edtPoVenda = nullptr, *edtPoUnidade = nullptr, *edtPoPreco = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QTableView* DBGrid1 = nullptr;

    // "Recalcular Valores": saves a row being edited, then refreshes.
    void BitBtn1Click();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void carregaVendedores();
    platform::ui::FieldBinder* binder_ = nullptr;
};

// "Atualizar Resultados Obtidos": recomputes one month's obtained values.
class TfrmAtualizarResuladosObtidos : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmAtualizarResuladosObtidos(QWidget* parent = nullptr);

    QLineEdit* mskMesAno = nullptr;

    // True when the month was recomputed.
    bool btnConfirmarClick();

protected:
    void FormShow() override;

private:
    void devolveFoco();
};

namespace reports::forms {
void installMetasVenda();
}
