#pragma once

#include "finance/UnAtualizaComissao.h"
#include "shell/forms/UnParametroRelatorio.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;
class QRadioButton;

// "Atualizar Parâmetros da Comissão das Operações": copies the sellers'
// commission settings into the operations of a period.
class TfrmAtualizaComissao : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmAtualizaComissao(QWidget* parent = nullptr);

    QDateEdit* dt_ini = nullptr;
    QDateEdit* dt_fim = nullptr;
    QComboBox* cbDataAvaliada = nullptr;
    QComboBox* lkVendedor = nullptr;
    QLabel* lblVendedor = nullptr;
    QRadioButton* rbManter = nullptr;
    QRadioButton* rbAlterar = nullptr;
    QLabel* lblProcessando = nullptr;
    QProgressBar* Prog = nullptr;

    void btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// "Recalcula Valores da Comissão das Operações": the result of the sale of
// the operations of a period whose commission is paid on it.
class TfrmRecalculaComissao : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmRecalculaComissao(QWidget* parent = nullptr);

    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QComboBox* lkNossaEmpresa = nullptr;
    QLabel* lblNossaEmpresa = nullptr;
    QComboBox* cbDataAvaliada = nullptr;
    QLabel* lblAguarde = nullptr;
    QProgressBar* Progressao = nullptr;

    void btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

namespace finance::forms {
void installAtualizaComissao();
}
