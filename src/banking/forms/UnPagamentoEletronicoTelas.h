#pragma once

#include "shell/forms/UnFormPadrao.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Gerar Arquivo de Pagamento Eletrônico": one debit account of bank 341,
// a range of payment dates and optionally one company; "Avaliar Arquivo"
// runs the checks only, "Gerar Arquivo" writes the file
// (banking::geraPagtoEletronico).
class TfrmGerarArquivoPagtoEletronico : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmGerarArquivoPagtoEletronico(QWidget* parent = nullptr);

    QLabel* Label3 = nullptr;
    QComboBox* lkEmpresa = nullptr;
    QLineEdit* DateEdit1 = nullptr;
    QLineEdit* DateEdit2 = nullptr;
    QComboBox* lkConta = nullptr;
    QCheckBox* ckOpcionais = nullptr;
    QPushButton* BitBtn3 = nullptr;  // Avaliar Arquivo
    QPushButton* BitBtn2 = nullptr;  // Gerar Arquivo
    QPushButton* BitBtn1 = nullptr;  // Fechar

    void BitBtn2Click();
    void BitBtn3Click();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void executa(bool gerar);
};

// "Processar Arquivo EDI de Retorno": the bank's answer to a payment file.
class TfrmArquivoEDIRetorno : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmArquivoEDIRetorno(QWidget* parent = nullptr);

    QLineEdit* nm_Arquivo = nullptr;
    QToolButton* btnArquivo = nullptr;
    QPushButton* BitBtn2 = nullptr;  // Executar
    QPushButton* BitBtn1 = nullptr;  // Fechar

    void btnArquivoClick();
    void BitBtn2Click();
};

// "Cancelar Arquivo de Pagto Eletrônico": puts the payables of a file the
// bank has not answered back to "to send".
class TfrmCancelarArquivoEDI : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmCancelarArquivoEDI(QWidget* parent = nullptr);

    QLineEdit* edtNumArquivoEDI = nullptr;
    QLineEdit* dtGeracaoArquivo = nullptr;
    QPushButton* BitBtn2 = nullptr;  // Executar
    QPushButton* BitBtn1 = nullptr;  // Fechar

    void BitBtn2Click();

protected:
    void FormShow() override;
};
