#pragma once

#include "shell/forms/UnParametroRelatorio.h"

#include <QDateTime>

class QCheckBox;
class QLabel;
class QLineEdit;
class QProgressBar;

// "Exportar Operações Diárias": the last-export mark, the accounting-only
// option and "&Exportar" (integrations::ExportaDados), with a counter per
// workbook and the folder they went to.
class TfrmParExportarDados : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParExportarDados(QWidget* parent = nullptr);

    QLabel* Label3 = nullptr;
    QLineEdit* mskDataRegistros = nullptr;
    QCheckBox* chkExportarApenasDocContab = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* lblPastaTransferencia = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblPessoas = nullptr;
    QLabel* lblOperacaoComercial = nullptr;
    QLabel* lblProdutoOperacaoComercial = nullptr;
    QLabel* lblFinanceiro = nullptr;

    // The window start: the mark, or 01/01/1901. Kept while the form stays
    // open, as the next run's start.
    QDateTime dDataParametro;

    void btnConfirmarClick();

protected:
    void FormShow() override;

private:
    // Shows the stored mark; the window start set from it when `inicio`.
    void mostraMarca(bool inicio);
    QLabel* contador(int passo) const;
    bool executando_ = false;
};

namespace integrations::forms {
void installExportarDadosForms();
}
