#pragma once

#include "accounting/UnBalanceteGerencial.h"
#include "platform/report/RowSource.h"
#include "shell/forms/UnParametroProcessamento.h"
#include "shell/forms/UnParametroRelatorio.h"
#include "shell/forms/UnRelatorioPadrao.h"

#include <memory>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QProgressBar;
class QSpinBox;

namespace platform::ui {
class ReportPreview;
}

// "Balanço Patrimonial": one month of the balance sheet, results
// statement, sales-goal figures and cost-of-goods-sold summary, for one own
// company or all of them.
class TfrmAtualizarBalancoPatrimonial : public TfrmParametroProcessamento {
    Q_OBJECT
public:
    explicit TfrmAtualizarBalancoPatrimonial(QWidget* parent = nullptr);
    QComboBox* lkNossaEmpresa = nullptr;
    QLineEdit* mskMes = nullptr;
    QLineEdit* mskAno = nullptr;

    void SpinButton1UpClick();
    void SpinButton1DownClick();
    void SpinButton2UpClick();
    void SpinButton2DownClick();
    void btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
};

// "Planilha de Balanço Patrimonial": the stored months of a range written
// as the balance-sheet workbook, then opened.
class TfrmGerarPlanilhaBalancoPatrimonial : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmGerarPlanilhaBalancoPatrimonial(QWidget* parent = nullptr);
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QComboBox* lkNossaEmpresa = nullptr;
    QLabel* lblAguarde = nullptr;
    QProgressBar* Gauge1 = nullptr;
    QString sNomeArquivo;

    void btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;
};

// The management trial balance's layout: the position, the period's
// results and the analysis, one line per row.
class TfrmRelBalanceteGerencial : public TfrmRelatorioPadrao {
    Q_OBJECT
public:
    TfrmRelBalanceteGerencial(const accounting::DadosBalanceteGerencial& dados, const QString& nomeRelatorio,
                              const QString& empresa, const QString& periodo, QWidget* parent = nullptr);
    ~TfrmRelBalanceteGerencial() override;

private:
    std::unique_ptr<platform::report::MemoryRowSource> linhas_;
};

// "Balancete Gerencial": company, period and the stock option; previews
// the layout.
class TfrmParRelBalanceteGerencial : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParRelBalanceteGerencial(QWidget* parent = nullptr);
    ~TfrmParRelBalanceteGerencial() override;
    QComboBox* lkNossaEmpresa = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QLineEdit* mskNomeRelatorio = nullptr;
    QCheckBox* ckbNaoConsiderarEstoque = nullptr;

    platform::ui::ReportPreview* btnConfirmarClick();
    TfrmRelBalanceteGerencial* layout() const { return layout_.get(); }

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    std::unique_ptr<TfrmRelBalanceteGerencial> layout_;
};
