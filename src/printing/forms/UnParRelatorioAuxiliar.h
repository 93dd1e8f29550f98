#pragma once

#include <QDialog>
#include <QString>

class QPushButton;

// "Modelos para Impressão do Documento": prints an operation by its type's
// main or auxiliary model, restarting the operation form's print with the
// model chosen. Opened without waiting by the print action (property
// `iidNfComercio`).
class TfrmParRelatorioAuxiliar : public QDialog {
    Q_OBJECT
public:
    explicit TfrmParRelatorioAuxiliar(QWidget* parent = nullptr);

    QPushButton* btnImpressaoAux;
    QPushButton* btnImpressao;
    QPushButton* BitBtn2;  // "&Fechar"
    QString NmImpressao;
    QString NmImpressaoAux;

    // The titles, captions and buttons of the document's models; the code
    // of the auxiliary model when `auxiliar`, else the main one.
    QString CarregaModelos(bool auxiliar);
    void btnImpressaoAuxClick();
    void btnImpressaoClick();

protected:
    void showEvent(QShowEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

private:
    int documento() const;
    void imprime(bool auxiliar);
};

namespace printing::forms {
// Registers the chooser and the layouts' opening routines, and puts the
// print by model code in the operation form's print.
void installPrintingForms();
}
