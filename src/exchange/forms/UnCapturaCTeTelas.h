#pragma once

#include "exchange/UnCapturaNFe.h"
#include "shell/forms/UnParametroRelatorio.h"

#include <QDialog>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;

// "Importação de Xml de CTe": the run window. Shown modally, it starts the
// run once by a single-shot timer about a second after it shows, follows
// it on its progress bar, tells the summary and closes itself.
class TfrmImportacaoCte : public QDialog {
    Q_OBJECT
public:
    explicit TfrmImportacaoCte(const QString& pasta, QWidget* parent = nullptr);

    QProgressBar* ProgressBar1 = nullptr;

    // The run's result, once it ran.
    exchange::ResumoCaptura resumo;
    bool executou = false;

    void PImportacaoXml();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString pasta_;
    bool iniciado_ = false;
    bool rodando_ = false;
};

// "Capturar CT-e de Terceiros via XML": the CT-e reading folder, opening it
// on the desktop, "&Capturar CT-e" and the register of carriers' CT-e on
// today's inclusions.
class TfrmImportarCteXml : public TfrmParametroRelatorio {
    Q_OBJECT
public:
    explicit TfrmImportarCteXml(QWidget* parent = nullptr);

    QLineEdit* edPastaXml = nullptr;
    QToolButton* btnAlterarPastaLeituraXML = nullptr;
    QPushButton* btnAbrirPasta = nullptr;
    QPushButton* btnConsultarListaCTe = nullptr;

    void edPastaXmlExit();
    void btnAlterarPastaLeituraXMLClick();
    void btnAbrirPastaClick();
    void btnConfirmarClick();
    // The register "CT-e de Terceiros" on the bills included today (an open
    // one is brought forward).
    void btnConsultarListaCTeClick();

    // Stores a non-blank folder; a blank one is not written.
    void pc_GravarPastaLeitura(const QString& pasta);
    // The stored folder, or the warning asking for it (false).
    bool fc_VerificarPastaLeitura();

protected:
    void FormShow() override;
};

namespace exchange::forms {
void installCapturaCTe();
}  // namespace exchange::forms
