#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTabWidget;

namespace stock {
struct ParametrosFtpFabricante;
}

// "Importar Estoque Previsto do Fabricante": the manufacturer and the FTP
// settings (kept in the parameters, saved as the form closes); "Importar"
// downloads the manufacturer's forecast workbook and loads its rows.
class TFrmParImportacaoEstoqPrevisto : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TFrmParImportacaoEstoqPrevisto(QWidget* parent = nullptr);

    QTabWidget* PageControl1 = nullptr;
    QWidget* tbsParametros = nullptr;
    QWidget* tbsFTP = nullptr;
    QComboBox* lkFabricante = nullptr;
    QLineEdit* edServidor = nullptr;
    QLineEdit* edConta = nullptr;
    QLineEdit* edSenha = nullptr;
    QLineEdit* spPorta = nullptr;
    QPushButton* btConectar = nullptr;
    QLabel* lblSemTls = nullptr;
    QProgressBar* Gauge1 = nullptr;

    void btConectarClick();
    void btnConfirmarClick();
    bool ValidaParametros();
    bool TestaConexaoFTP(bool mostraSucesso);
    void ImportaEstoquePrevisto();
    void CarregaParametrosFTP();
    void GravaParametrosFTP();
    // The folder the workbook is downloaded into ("Downloads" beside the program).
    QString pastaDownload;

protected:
    void FormShow() override;
    void FormActivate() override;
    bool FormClose() override;

private:
    stock::ParametrosFtpFabricante parametros() const;
    void atualizaAvisoSemTls();
};

namespace stock::forms {
void installImportacaoEstoquePrevisto();
}
