#pragma once

#include "finance/UnImpressaoCheque.h"
#include "platform/report/RowSource.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <QDialog>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

// The dialog that tells which cheque sheet of which account goes into the
// printer before the face ("Impressão de Cheque") or the back ("Impressão do
// Verso do Cheque") prints. "&Confirmar" accepts it; the caller then
// previews the print.
class TfrmParImpressaoCheque : public QDialog {
    Q_OBJECT
public:
    TfrmParImpressaoCheque(finance::PecaCheque peca, const QString& numero, const finance::ContaCheque& conta,
                           QWidget* parent = nullptr);

    // The holder's city, printed as the cheque's place.
    QString sNmCidade;

    QLabel* lblInstrucao = nullptr;
    QLineEdit* edNumero = nullptr;
    QLineEdit* edConta = nullptr;
    QLineEdit* edBanco = nullptr;
    QLineEdit* edDvBanco = nullptr;
    QLineEdit* edNomeBanco = nullptr;
    QLineEdit* edAgencia = nullptr;
    QLineEdit* edDvAgencia = nullptr;
    QLineEdit* edNumeroConta = nullptr;
    QLineEdit* edDvConta = nullptr;
    QPushButton* btnConfirmar = nullptr;
    QPushButton* btnFechar = nullptr;
};

// The cheque's face on the account's cheque form (1 "Cheque Avulso", 2
// "Formulário Contínuo"), A4 landscape, moved on the sheet by the account's
// margins.
class TfrmRelImpressaoCheque : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    TfrmRelImpressaoCheque(const finance::FrenteCheque& frente, const finance::ContaCheque& conta, QWidget* parent = nullptr);
    ~TfrmRelImpressaoCheque() override;

private:
    std::unique_ptr<platform::report::MemoryRowSource> linha_;
};

// The back: what the cheque pays for.
class TfrmRelImpressaoVersoCheque : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    TfrmRelImpressaoVersoCheque(const finance::MovimentoCheque& movimento, const finance::ContaCheque& conta,
                                QWidget* parent = nullptr);
    ~TfrmRelImpressaoVersoCheque() override;

private:
    std::unique_ptr<platform::report::MemoryRowSource> linha_;
};

// "Cópia de Cheque": the full-page copy under the firm's header.
class TfrmRelCopiaCheque : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    TfrmRelCopiaCheque(const finance::MovimentoCheque& movimento, const finance::ContaCheque& conta, const QString& favorecido,
                       QWidget* parent = nullptr);
    ~TfrmRelCopiaCheque() override;

private:
    std::unique_ptr<platform::report::MemoryRowSource> linha_;
};
