#pragma once

#include "platform/db/MemoryTable.h"

#include <QDialog>
#include <array>

class QLabel;
class QLineEdit;
class QPushButton;

// "Detalhes do Valor Recebido / Pago": the deductions and additions of one
// row of the batch payoff and the amount they give, with a target and the
// hint of what to enter to reach it. The dialog works on a copy of the row;
// "&Fechar" hands it back, Esc or "&Cancelar" leaves the row as it was.
class TfrmDetalhesValorRecebidoPago : public QDialog {
    Q_OBJECT
public:
    // `linha` of `mt`, the caller's work table.
    TfrmDetalhesValorRecebidoPago(platform::db::MemoryTable& mt, int linha, QWidget* parent = nullptr);

    // Deductions: IR, PIS, COFINS, CSLL, ISS, discount, rebate, others.
    std::array<QLineEdit*, 8> deducoes{};
    // Additions: monetary update, fine, interest, others.
    std::array<QLineEdit*, 4> acrescimos{};
    QLineEdit *ceTotalDeducoes = nullptr, *ceTotalAcrescimos = nullptr, *ceValorPrincipal = nullptr,
              *ceValorOutros = nullptr, *ceValorBaixa = nullptr, *ceValorObjetivo = nullptr;
    QLabel *Label9 = nullptr, *lblObjetivo = nullptr;
    QPushButton *BitBtn1 = nullptr, *btnCancelar = nullptr;

    // The totals and the amount from the edits; the hint.
    void Recalcula();
    void AtualizaObjetivo();

    void accept() override;

private:
    platform::db::MemoryTable& mt_;
    int linha_;
    platform::db::MemoryTable copia_;
};
