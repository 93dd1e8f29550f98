#pragma once

#include "shell/forms/UnParametroProcessamento.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QToolButton;

// "Gerar Lançamentos Contábeis": one month of one current account's settled
// documents written as the accountant's entries workbook.
class TfrmParGerarLancamentosContabeis : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmParGerarLancamentosContabeis(QWidget* parent = nullptr);
    QComboBox* lkContaCorrente = nullptr;
    QToolButton* btnConsultarContaCorrente = nullptr;
    QLabel* lblNomeContaCorrente = nullptr;
    QToolButton* btnConsultarTitular = nullptr;
    QLineEdit* meMesAno = nullptr;
    QLineEdit* mskNomeArquivo = nullptr;
    QString it_sNomeArquivo;

    void AtualizaTitularENomePlanilha();
    void btnConfirmarClick();
    void btnConsultarContaCorrenteClick();
    void btnConsultarTitularClick();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    int conta() const;
};

// "Exportar XML para Contabilidade": the month's NF-e XML of one own
// company packed for the accountant.
class TfrmExportarXMLContabilidade : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmExportarXMLContabilidade(QWidget* parent = nullptr);
    QComboBox* lkNossaEmpresa = nullptr;
    QLineEdit* mskCompetencia = nullptr;
    QCheckBox* ckbEnviarEmail = nullptr;
    QProgressBar* prgCompactacao = nullptr;  // shown while the files are packed

    void btnConfirmarClick();

protected:
    void FormShow() override;
};
