#pragma once

#include "people/UnEnderecoPessoa.h"
#include "shell/forms/UnParametroProcessamento.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

// "Enviar SMS": the SMS batch file of the selected persons
// (people/UnEnviarSMS).
class TfrmEnviarSMS : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmEnviarSMS(QWidget* parent = nullptr);

    QLineEdit *edtTextoSMS = nullptr, *edtCodigoArea = nullptr, *edtNomeArquivo = nullptr, *edtRemetente = nullptr;
    QLabel* lblPessoasSelecionadas = nullptr;
    QPushButton* btnSelecionarPessoas = nullptr;
    QPushButton* btnAcessarSite = nullptr;

    void GeraArquivo();

protected:
    void FormShow() override;
    void FormActivate() override;
};

// "Importar Tabela de Cidades do IBGE" (people/UnImportacaoCidadeIBGE).
class TfrmParImportacaoCidadeIBGE : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmParImportacaoCidadeIBGE(QWidget* parent = nullptr);

    QComboBox* dbEstados = nullptr;
    QCheckBox* chkLetraMaiuscula = nullptr;
    QProgressBar* gg = nullptr;
    QLabel* Label2 = nullptr;

    void Importa();

protected:
    void FormActivate() override;

private:
    // Offers the municipalities file from the file server; true when it
    // was downloaded.
    bool OfereceDownload();
    std::unique_ptr<people::BancoMunicipios> municipios_;
};

namespace people::forms {
void installEnviarSMSCidades();
}  // namespace people::forms
