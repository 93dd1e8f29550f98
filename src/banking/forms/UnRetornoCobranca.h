/*
 * Declares the return file form, whose widgets are plain pointers owned through Qt's parent tree
 * and whose handlers are ordinary methods that the constructor connects to the widgets' signals.
 */
#pragma once

#include "shell/forms/UnFormPadrao.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

// "Processar Arquivo de Retorno da Cobrança": the return file of one
// collection account; the run itself is banking::processaRetorno.
class TfrmProcessarRetornoCobrancaRegistrada : public TfrmFormPadrao {
    Q_OBJECT
public:
    explicit TfrmProcessarRetornoCobrancaRegistrada(QWidget* parent = nullptr);

    QComboBox* lkContaCobranca = nullptr;
    QLineEdit* edtCaminhoPasta = nullptr;
    QLineEdit* fedtArquivoRetorno = nullptr;
    QToolButton* btnArquivoRetorno = nullptr;
    // Read-only; follows the text of fedtArquivoRetorno.
    QLineEdit* edtNomeArquivo = nullptr;
    QCheckBox* ckbDFataBaixa = nullptr;
    // Enabled only while ckbDFataBaixa is checked.
    QLineEdit* dtDataBaixa = nullptr;
    QCheckBox* ckbGerarMovContaCorrente = nullptr;
    QProgressBar* Progresso = nullptr;
    QPushButton* BitBtn2 = nullptr;
    QPushButton* BitBtn1 = nullptr;

    void lkContaCobrancaChange();
    void fedtArquivoRetornoButtonClick();
    void fedtArquivoRetornoChange();
    void ckbDFataBaixaClick();
    void BitBtn2Click();

protected:
    // Rebuilds the account list, so accounts added since the last showing appear.
    void FormShow() override;
};
