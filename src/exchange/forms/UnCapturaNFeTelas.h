#pragma once

#include "exchange/UnCapturaNFe.h"
#include "shell/forms/UnParametroRelatorio.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QToolButton;

// "Importação de Xml": the run window. Shown modally, it starts the run once
// by a single-shot timer after it shows, follows the file at hand and its
// classification, then tells the summary and closes itself.
class TFXmlCompra : public QDialog {
    Q_OBJECT
public:
    TFXmlCompra(const QString& pasta, exchange::OpcoesCaptura opcoes, QWidget* parent = nullptr);

    QLabel* lblNomeArquivo = nullptr;
    QLabel* lblTipoDocumento = nullptr;

    // The run's result, once it ran.
    exchange::ResumoCaptura resumo;
    bool executou = false;

    void PImportacaoXml();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString pasta_;
    exchange::OpcoesCaptura opcoes_;
    bool iniciado_ = false;
    bool rodando_ = false;
};

// "Capturar NF-e via XML": the reading folder, the run's options and
// "&Capturar NF-e".
class TfrmImportarNfeXml : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmImportarNfeXml(QWidget* parent = nullptr);

    QTabWidget* pcParametros = nullptr;
    QLineEdit* edPastaXml = nullptr;
    QToolButton* btnAlterarPastaLeituraXML = nullptr;
    QPushButton* btnAbrirPasta = nullptr;
    QComboBox* lkFormaPagto = nullptr;
    QComboBox* lkContaCobranca = nullptr;
    QCheckBox* ckbBaixarPagtos = nullptr;
    QRadioButton* rbDataXml = nullptr;
    QRadioButton* rbDataFixa = nullptr;
    QDateEdit* DateTimePicker1 = nullptr;
    QCheckBox* ckbIncluirProdutoNaoCadastrado = nullptr;

    void btnAlterarPastaLeituraXMLClick();
    void btnAbrirPastaClick();
    void RadioGroup1Click();
    void btnConfirmarClick();
    // The run's options as the screen holds them.
    exchange::OpcoesCaptura opcoes() const;

protected:
    void FormShow() override;
};

namespace exchange::forms {
void installCapturaNFe();
}  // namespace exchange::forms
