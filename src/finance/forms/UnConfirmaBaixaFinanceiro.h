#pragma once

#include "platform/core/Decimal.h"

#include <QDate>
#include <array>
#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TfrmMovimentoFinanceiro;
namespace platform::ui {
class FieldBinder;
}

// "Pagamento / Recebimento": checks and corrects the current document of the
// financial-movements screen (principal, fine, interest, paid amount,
// payment form, account, due date) and settles it on a date. It has no
// dataset of its own: its editors write the screen's current row.
class TfrmConfirmaBaixaFinanceiro : public QDialog {
    Q_OBJECT
public:
    explicit TfrmConfirmaBaixaFinanceiro(TfrmMovimentoFinanceiro& movimento);

    // Sets the settlement date and confirms (the "Hoje", "Ontem" and "No
    // Vencimento" buttons).
    void confirmaNaData(const QDate& data);
    // "Confirmar": settles on the typed date, the pending changes of the row
    // posted by the settlement's own unit of work; without a date it only
    // saves, then checks the account.
    void btnConfirmarClick();
    void MostraVariacaoValor();
    // The attachment buttons from the row's stored path or link and the
    // rights of the matching buttons of tab 2.
    void HabilitaBotoesAnexos();

    QLineEdit* DBEdit4 = nullptr;   // principal
    QLineEdit* DBEdit11 = nullptr;  // fine
    QLineEdit* DBEdit1 = nullptr;   // interest
    QLineEdit* DBEdit2 = nullptr;   // paid amount
    QComboBox* RxDBLookupCombo4 = nullptr;
    QComboBox* lkTipoCobranca = nullptr;
    QLineEdit* DBDateEdit1 = nullptr;
    QLineEdit* dtDiaBaixa = nullptr;
    QLabel* lblVariacaoValor = nullptr;
    QLabel* lblMensagemVencto = nullptr;
    QPushButton* btnHoje = nullptr;
    QPushButton* btnOntem = nullptr;
    QPushButton* btnNoVencimento = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnSair = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void recalcula();
    void cola(int qual);

    TfrmMovimentoFinanceiro& movimento_;
    platform::ui::FieldBinder* binder_ = nullptr;
    platform::Decimal valorBaixaAnterior_;
    // Capture, show and unlink of slot 2 and slot 3.
    std::array<std::array<QPushButton*, 3>, 2> botoesAnexo_{};
};
