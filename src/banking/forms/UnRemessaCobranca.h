#pragma once

#include "shell/forms/UnFormPadrao.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Gerar Arquivo para Cobrança Registrada": one account, the last issue date
// and optionally one company; the run itself is banking::geraRemessa.
class TfrmGerarArquivoCobrancaRegistrada : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmGerarArquivoCobrancaRegistrada(QWidget* parent = nullptr);

    QComboBox* lkConta = nullptr;
    QToolButton* btnConsultarContaCorrente = nullptr;
    QLabel* lblSugestao = nullptr;
    QLineEdit* dtFim = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;  // the requirements of a title sent
    QComboBox* lkEmpresa = nullptr;
    QLabel* lblProximoNumeroRem = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QPushButton* btnAbrirPastaRemessa = nullptr;
    QPushButton* bttGerarArquivo = nullptr;
    QPushButton* BitBtn1 = nullptr;

    void lkContaChange();
    void btnAbrirPastaRemessaClick();
    void btnConsultarContaCorrenteClick();
    void bttGerarArquivoClick();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    int contaEscolhida() const;
    void mostraProximoNumero();
};

// "Cancelar Arquivo de Cobrança Bancaria": frees the titles of one file.
class TfrmCancelarArquivoCobranca : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmCancelarArquivoCobranca(QWidget* parent = nullptr);

    QComboBox* lkConta = nullptr;
    QLineEdit* edtNumArquivoEDI = nullptr;
    QLineEdit* dtGeracaoArquivo = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    void lkContaChange();
    void BitBtn2Click();

protected:
    void FormShow() override;
    void FormActivate() override;
};
