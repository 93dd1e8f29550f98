#pragma once

#include "shell/forms/UnParametroProcessamento.h"
#include "shell/forms/UnParametroRelatorio.h"

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QRadioButton;
class QLineEdit;

// "Gerar Arquivo Cordilheira": one month of an own company's outgoing
// documents as the accounting system's "NOTASAI.txt".
class TfrmParGeraArquivoCordilheira : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmParGeraArquivoCordilheira(QWidget* parent = nullptr);
    QComboBox* lkEmpresa = nullptr;
    QLineEdit* mskDataInicio = nullptr;
    QCheckBox* chkIncluirRegistroTipo4 = nullptr;
    QCheckBox* chkIncluirRegistroTipo2 = nullptr;
    QString sArquivo;  // the file last written

    void btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
};

// "Lançamentos Contábeis para Cordilheira": a period's receipts and
// cost-centre payments of an own company as the accounting system's entries
// file with its log of missing codes.
class TfrmParLancamentoContabilCordilheira : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmParLancamentoContabilCordilheira(QWidget* parent = nullptr);
    QComboBox* lkNossaEmpresa = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QString it_sArquivo;  // the CSV last written

    void btnConfirmarClick();

protected:
    void FormShow() override;
};

// "Relatório de Conciliação Contábil": the period's entries or exits with
// their values and costs by cost centre in a workbook.
class TfrmParRelConciliacaoContabel : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelConciliacaoContabel(QWidget* parent = nullptr);
    QComboBox* lkEmpresa = nullptr;
    QDateEdit* dtInicio = nullptr;
    QDateEdit* dtFinal = nullptr;
    QGroupBox* RadioGroup1 = nullptr;
    QRadioButton* rbEntrada = nullptr;
    QRadioButton* rbSaida = nullptr;
    QComboBox* lkDestinatario = nullptr;
    QComboBox* lkNaturezaOperacao = nullptr;
    QLineEdit* mskNomeRelatorio = nullptr;
    QString sArquivo;  // the workbook last written

    void btnConfirmarClick();

protected:
    void FormShow() override;
};
