#pragma once

#include <QDialog>
#include <array>

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

// "Importar / Exportar Produtos": saves the operation's items to a workbook
// in the "Excel" folder beside the program and opens it, captures a product
// list from a workbook into the (open) operation, or opens a chosen
// workbook. The opener sets the proposed name (`sNomeArquivo`), the action
// (`rgAcao`: 0 save, 1 capture, 2 open) and the operation
// (`iidNfComercio`), and reloads the operation's items afterwards.
class TfrmImportarExportarProdutoOperacaoComercial : public QDialog {
    Q_OBJECT
    Q_PROPERTY(QString sNomeArquivo MEMBER sNomeArquivo)
    Q_PROPERTY(int rgAcao READ acao WRITE setAcao)
    Q_PROPERTY(int iidNfComercio MEMBER iidNfComercio)
public:
    explicit TfrmImportarExportarProdutoOperacaoComercial(QWidget* parent = nullptr);

    QString sNomeArquivo;
    int iidNfComercio = 0;

    int acao() const;
    void setAcao(int acao);

    QGroupBox* rgAcao = nullptr;
    std::array<QRadioButton*, 3> acoes{};
    QGroupBox* rgIdentificacaoProduto = nullptr;
    QRadioButton* rbCodigoInterno = nullptr;
    QRadioButton* rbCodigoFabricante = nullptr;
    QCheckBox* ckbSalvarPrecoProduto = nullptr;
    QCheckBox* ckbDetalhesICMS = nullptr;
    QLabel* lblArquivo = nullptr;
    QLineEdit* feArquivo = nullptr;
    QToolButton* btnProcurarArquivo = nullptr;
    QLabel* lblNomeArquivo = nullptr;
    QLineEdit* mskNomeArquivo = nullptr;
    QPushButton* BitBtn2 = nullptr;  // "&Executar"
    QPushButton* BitBtn1 = nullptr;  // "&Fechar"

    void rgAcaoClick();
    void BitBtn2Click();

protected:
    void showEvent(QShowEvent* event) override;

private:
    void procuraArquivo();
    int usuario() const;
    QButtonGroup* grupoAcoes_ = nullptr;
};

namespace commercial::forms {
void installImportarExportarProdutoOperacaoComercial();
}  // namespace commercial::forms
