#pragma once

#include "shell/forms/UnParametroRelatorio.h"

class QComboBox;
class QDateEdit;
class QLabel;
class QProgressBar;

// "Exportar NFs de Entrada e Saída": the incoming and then the outgoing
// invoices of one own company and a period of issue dates, as the two
// transfer files of the "Transferência" folder.
class TfrmParExportarNFEntradaSaida : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmParExportarNFEntradaSaida(QWidget* parent = nullptr);

    QLabel* Label1 = nullptr;
    QComboBox* lkNossaEmpresa = nullptr;
    QDateEdit* dtInicial = nullptr;
    QDateEdit* dtFinal = nullptr;
    QLabel* lblAguarde = nullptr;
    QProgressBar* Gauge1 = nullptr;

    // The run: the files written, in order (none when a check or a No
    // stopped it before the first; a file that failed is reported and left
    // out, and the run goes on to the next).
    QStringList btnConfirmarClick();

protected:
    void FormShow() override;
    void FormActivate() override;

private:
    void carregaEmpresas();
    // Writes one file after the question about an existing one; false only
    // when the user keeps the old file, which ends the run. A failure is
    // reported and the run goes on.
    bool exporta(bool entradas, const QString& pasta, QStringList& gravados);
};

namespace exchange::forms {
void installParExportarNFEntradaSaida();
}
