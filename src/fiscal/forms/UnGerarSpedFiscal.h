#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QButtonGroup;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QPushButton;

// "Gerar SPED Fiscal": the EFD ICMS/IPI file of one own company and one
// period, written in the "SPED Fiscal" folder beside the program.
class TfrmGerarSpedFiscal2 : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmGerarSpedFiscal2(QWidget* parent = nullptr);

    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QComboBox* lkEmpresa = nullptr;
    QGroupBox* rgTipoEnvio = nullptr;
    QButtonGroup* grupoTipoEnvio = nullptr;
    QGroupBox* rgInventario = nullptr;
    QButtonGroup* grupoInventario = nullptr;
    QPushButton* btnConsultarSped = nullptr;
    QPushButton* btnMostrarArquivosGerados = nullptr;

    // The period's default: the month of the day 30 days before `hoje`.
    static std::pair<QDate, QDate> PeriodoPadrao(const QDate& hoje);

    // The run; the full path of the file written (empty when a check or an
    // error stopped it).
    QString btnConfirmarClick();
    void btnConsultarSpedClick();
    void btnMostrarArquivosGeradosClick();

protected:
    void FormShow() override;
    // The list of companies is read again each time the screen comes back.
    void FormActivate() override;

private:
    void carregaEmpresas();
};
