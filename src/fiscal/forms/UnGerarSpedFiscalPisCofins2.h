#pragma once

#include "fiscal/UnEfdContribuicoes.h"
#include "shell/forms/UnParametroProcessamento.h"

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;

// "Gerar Arquivo EFD Contribuições": the EFD-Contribuições file of one own
// company and one period.
class TfrmGerarSpedFiscalPisCofins2 : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmGerarSpedFiscalPisCofins2(QWidget* parent = nullptr);

    QTabWidget* pc = nullptr;
    // 1. Dados Gerais
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QComboBox* lkEmpresa = nullptr;
    QPushButton* btnConsultarSped = nullptr;
    QGroupBox* rgTipoEnvio = nullptr;
    QButtonGroup* grupoTipoEnvio = nullptr;
    QLineEdit* edtNumeroReciboAnterior = nullptr;
    QGroupBox* rgTipoOperacao = nullptr;
    QButtonGroup* grupoTipoOperacao = nullptr;
    // 2. PIS
    QLineEdit* ceVL_RET_NC_M200 = nullptr;
    QLineEdit* ceVL_OUT_DED_NC_M200 = nullptr;
    QLineEdit* ceVL_RET_CUM_M200 = nullptr;
    QLineEdit* ceVL_OUT_DED_CUM_M200 = nullptr;
    QSpinBox* ceNumeroCampo_M205 = nullptr;
    QLineEdit* mskCOD_REC_M205 = nullptr;
    QSpinBox* ceContribSocialPIS = nullptr;
    // 3. COFINS
    QLineEdit* ceVL_RET_NC_M600 = nullptr;
    QLineEdit* ceVL_OUT_DED_NC_M600 = nullptr;
    QLineEdit* ceVL_RET_CUM_M600 = nullptr;
    QLineEdit* ceVL_OUT_DED_CUM_M600 = nullptr;
    QSpinBox* ceNumeroCampo_M605 = nullptr;
    QLineEdit* mskCOD_REC_M605 = nullptr;
    QSpinBox* ceContribSocialCOFINS = nullptr;
    // 4. Arquivo Contábil
    QLineEdit* feArquivoContabil = nullptr;
    QPushButton* btnArquivoContabil = nullptr;

    // The choices of the form as a run takes them.
    fiscal::efdcontrib::GeracaoEfdContrib Geracao() const;

    // The run; the full path of the file written (empty when a check or an
    // error stopped it).
    QString btnConfirmarClick();
    void btnConsultarSpedClick();
    void rgTipoEnvioClick();
    void CarregaParametrosBlocoM();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void carregaEmpresas();
};
