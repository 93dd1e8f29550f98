#pragma once

#include "reports/UnRelFluxoCaixaPrevisto.h"
#include "reports/forms/UnRelContasPagarReceber.h"

class QCheckBox;
class QLabel;
class QProgressBar;
class QTableWidget;

// "Relatório de Fluxo de Caixa": the open payables and receivables due in
// a period with the opening balance of the overdue ones, the running
// balance, optional day totals and the final balance; or the same
// documents as a workbook with the period's totals.
class TfrmParRelFluxoCaixaPrevisto : public TfrmParRelFinanceiro {
    Q_OBJECT
public:
    explicit TfrmParRelFluxoCaixaPrevisto(QWidget* parent = nullptr);

    TGradeIgnorarSituacoes* DBGrid1 = nullptr;  // situations to ignore
    QCheckBox* CheckBox1 = nullptr;   // day totals
    QCheckBox* ckbMostrarRecebto = nullptr;
    QCheckBox* chkHistorico = nullptr;
    QCheckBox* chkMotivo = nullptr;
    QCheckBox* chkInformacoes = nullptr;
    QLabel* lblMensagem = nullptr;
    QProgressBar* PrgBProgressao = nullptr;

    reports::OpcoesFluxoCaixaPrevisto opcoes() const;
    // The preview; null without documents.
    platform::ui::ReportPreview* BitBtn1Click();
    // Writes the workbook and opens it; the path written.
    QString BitBtn2Click();
    // The coming Friday seen from `hoje` (a Saturday gives the next one).
    static QDate ProximaSextaFeira(const QDate& hoje);

protected:
    void FormShow() override;
};

namespace reports::forms {
void installRelFluxoCaixaPrevisto();
}
